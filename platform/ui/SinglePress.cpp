#include "SinglePress.h"

#include <QCoreApplication>

bool SinglePress::run(const std::function<void()>& action)
{
    if (*running_)
        return false;
    *running_ = true;
    struct Release {
        std::shared_ptr<bool> running;
        ~Release() { *running = false; }
    } release{running_};
    action();
    // What was queued while the action ran (posted events and the window system's input) is
    // delivered now, while the run still counts as under way, so a queued press finds it
    // running and does nothing. Events posted meanwhile wait for the event loop as usual.
    QCoreApplication::processEvents();
    return true;
}
