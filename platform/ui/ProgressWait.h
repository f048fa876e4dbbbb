#pragma once
// The please-wait window around long loops: ShowProgress before, SetProgressText while it
// runs, HideProgress after. Each lets pending window events run so the window paints;
// a click waiting in the queue can run at those points too.

#include <QString>

class QWidget;

// Optionally hides the calling window, gives it the busy pointer and opens the please-wait
// window with the text (followed by "...") over the main window. While the window is
// open, a second call changes neither its text nor anything else but its place.
void ShowProgress(QWidget* caller, const QString& text, bool hideCaller);
// Puts the text, as it is, into the open please-wait window; does nothing when none is open.
void SetProgressText(const QString& text);
// Closes the please-wait window, gives the caller its usual pointer back and shows the
// caller again when asked.
void HideProgress(QWidget* caller, bool showCaller);

// The please-wait window for the life of a scope (closed however the scope ends, an
// exception included); the caller stays on screen.
class ProgressScope {
public:
    ProgressScope(QWidget* caller, const QString& text) : caller_(caller) { ShowProgress(caller, text, false); }
    ~ProgressScope() { HideProgress(caller_, false); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    QWidget* caller_;
};
