#pragma once
// One run of an action for one press of its button or key, for an action that asks and then
// writes something that must not be written twice (a batch raise). A press while the action
// runs (a click or key reaching the window from a question's event loop) does nothing, and so
// do the presses that were already queued when it ended: keys typed ahead of the question, a
// second Return on the button that still has the focus.

#include <functional>
#include <memory>

class SinglePress {
public:
    SinglePress() = default;
    SinglePress(const SinglePress&) = delete;
    SinglePress& operator=(const SinglePress&) = delete;

    // Runs the action unless a run is under way; false when the press was dropped.
    bool run(const std::function<void()>& action);

private:
    // Shared with a run under way: the window that owns this may close while the queued
    // events are delivered.
    std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
};
