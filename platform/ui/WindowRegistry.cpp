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
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        frame->activateWindow();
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
