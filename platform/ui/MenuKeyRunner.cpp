/*
 * Keeps one process-wide runner; each SetMenuKeyRunner call replaces it, and RunMenuKeyByKey calls
 * whichever is current.
 */
#include "MenuKeyRunner.h"

namespace {
// A function-local static exists from its first use, so setting or running works whatever the
// start-up order.
std::function<void(const QString&)>& keyRunner()
{
    static std::function<void(const QString&)> runner;
    return runner;
}
} // namespace

void SetMenuKeyRunner(std::function<void(const QString& key)> runner)
{
    keyRunner() = std::move(runner);
}

void RunMenuKeyByKey(const QString& key)
{
    if (keyRunner())
        keyRunner()(key);
}
