#pragma once
// The please-wait window: a borderless light blue panel over the main window with one line
// of text and a busy indicator, shown by ShowProgress around long loops and closed by
// HideProgress (ProgressWait.h). One default instance (WindowRegistry.h).

#include <QFrame>

class BusyIndicator;
class QLabel;

class frmProgressWait : public QFrame {
    Q_OBJECT
public:
    struct Properties { QString DisplayText; };

    explicit frmProgressWait(QWidget* parent = nullptr);

    // Only stored: the text shows, followed by "...", when the window next loads.
    static void setDisplayText(const QString& text);

    QLabel* lblDisplay() const { return lblDisplay_; }
    BusyIndicator* busyIndicator() const { return busy_; }

    // Puts the window at the middle of the host's width and a third of its height.
    void placeOver(QWidget* host);

private:
    QLabel* lblDisplay_;
    BusyIndicator* busy_;
};
