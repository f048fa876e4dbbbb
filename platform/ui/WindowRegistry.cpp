#include "WindowRegistry.h"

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
