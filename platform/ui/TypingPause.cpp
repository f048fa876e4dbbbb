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
    connect(timer_, &QTimer::timeout, this, &TypingPause::search);
    connect(box, &QLineEdit::textEdited, this, &TypingPause::edited);
}

void TypingPause::edited()
{
    // A key after a pause searches at once; one hard on another starts the pause again, so
    // the search of the text before it is dropped.
    if (!timer_->isActive() && (!quiet_.isValid() || quiet_.elapsed() >= PauseMs)) {
        search();
        return;
    }
    quiet_.start();
    timer_->start();
}

void TypingPause::search()
{
    search_();
    // Keys typed while the search ran wait for the pause after it.
    quiet_.start();
}

bool TypingPause::runPending()
{
    if (!timer_->isActive())
        return false;
    timer_->stop();
    search();
    return true;
}

bool TypingPause::isPending() const
{
    return timer_->isActive();
}
