#include "WindowRegistry.h"

#include <QMdiSubWindow>

namespace Windows::detail {

bool unloadWidget(QWidget* window)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QWidget* top = frame ? static_cast<QWidget*>(frame) : window;
    if (!top->close())
        return false;
    // Deleted later, not now: the window may be unloading itself from its own handler.
    top->deleteLater();
    return true;
}

} // namespace Windows::detail
