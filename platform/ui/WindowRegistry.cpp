#include "WindowRegistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace Windows {

QWidget* frameOf(QWidget* window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return frame;
    return window;
}

bool closeWindow(QWidget* window)
{
    return frameOf(window)->close();
}

void bringForward(QWidget* window)
{
    QWidget* frame = frameOf(window);
    frame->show();
    frame->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea()) {
        sub->mdiArea()->setActiveSubWindow(sub);
        // The main window as well: a dialog that has just closed (and a please-wait panel it
        // held) may have left no window of the program active, and the keys would go nowhere.
        if (!sub->window()->isActiveWindow())
            sub->window()->activateWindow();
    } else {
        frame->activateWindow();
    }
}

bool detail::unloadWidget(QWidget* window)
{
    QWidget* frame = frameOf(window);
    if (!frame->close())
        return false;
    // Deleted later, not now: the window may be unloading itself from its own handler.
    frame->deleteLater();
    return true;
}

} // namespace Windows
