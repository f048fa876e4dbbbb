#include "ProgressWait.h"

#include "WindowRegistry.h"
#include "frmProgressWait.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

namespace {

// The caller's own window when it stays on screen as a window of its own (a dialog over
// the main window, which would cover a panel in the main window); else the main window
// when there is one on screen; else the caller's own window.
QWidget* hostFor(QWidget* caller)
{
    if (caller && caller->isVisible() && !qobject_cast<QMainWindow*>(caller->window()))
        return caller->window();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top) && top->isVisible())
            return top;
    if (caller && caller->window()->isVisible())
        return caller->window();
    return nullptr;
}

} // namespace

void ShowProgress(QWidget* caller, const QString& text, bool hideCaller)
{
    if (caller && hideCaller)
        caller->hide();
    if (caller)
        caller->setCursor(Qt::WaitCursor);
    QApplication::processEvents();

    frmProgressWait::setDisplayText(text);
    QApplication::processEvents();
    const bool loading = !Windows::IsLoaded<frmProgressWait>();
    frmProgressWait& wait = Windows::Default<frmProgressWait>();
    QWidget* host = hostFor(caller);
    if (loading) {
        if (host)
            wait.setParent(host);   // a panel inside the main window, not a window of its own
        else
            wait.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    }
    wait.placeOver(host);
    wait.show();
    wait.raise();
    QApplication::processEvents();
}

void SetProgressText(const QString& text)
{
    if (frmProgressWait* wait = Windows::IfLoaded<frmProgressWait>())
        wait->lblDisplay()->setText(text);
}

void HideProgress(QWidget* caller, bool showCaller)
{
    Windows::Unload<frmProgressWait>();
    if (caller)
        caller->unsetCursor();
    QApplication::processEvents();
    if (caller && showCaller)
        caller->show();
}
