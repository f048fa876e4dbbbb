#include "TypingPause.h"

#include <QLineEdit>
#include <QTimer>

TypingPause::TypingPause(QLineEdit* box, std::function<void()> search)
    : QObject(box), timer_(new QTimer(this)), search_(std::move(search))
{
    timer_->setSingleShot(true);
    // A coarse timer may fire a twentieth of the pause late; the pause is what the user waits.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(PauseMs);
    connect(timer_, &QTimer::timeout, this, [this] { search_(); });
    // Each change starts the pause again: the search of the text before it is dropped.
    connect(box, &QLineEdit::textEdited, timer_, qOverload<>(&QTimer::start));
}

bool TypingPause::runPending()
{
    if (!timer_->isActive())
        return false;
    timer_->stop();
    search_();
    return true;
}

bool TypingPause::isPending() const
{
    return timer_->isActive();
}
