/*
 * Keeps a per-thread chain of ReadWait objects through currentWait. Each constructor makes itself
 * current and remembers the outer wait, and each destructor puts that outer wait back, so waits
 * must end in the reverse order of their creation. pulse runs the current wait's turn at most once
 * per TurnEveryMs.
 */
#include "ReadWait.h"

#include <QElapsedTimer>

namespace {

thread_local ReadWait* currentWait = nullptr;

qint64 now()
{
    // One clock for the whole process, started on first use, so every lastTurn_ is measured
    // against the same start.
    static const QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

} // namespace

ReadWait::ReadWait(std::function<void()> turn) : turn_(std::move(turn)), outer_(currentWait), lastTurn_(now())
{
    currentWait = this;
}

ReadWait::~ReadWait()
{
    currentWait = outer_;
}

ReadWait* ReadWait::current()
{
    return currentWait;
}

bool ReadWait::pulse()
{
    ReadWait* wait = currentWait;
    if (!wait)
        return true;
    if (wait->cancelled_)
        return false;
    const qint64 t = now();
    if (t - wait->lastTurn_ < TurnEveryMs)
        return true;
    // Set aside while it turns: whatever reads meanwhile is no part of this wait.
    currentWait = nullptr;
    // Puts the wait back even when turn_ throws.
    struct Restore {
        ReadWait* wait;
        ~Restore() { currentWait = wait; }
    } restore{wait};
    wait->turn_();
    wait->lastTurn_ = now();
    return !wait->cancelled_;
}

void ReadWait::throwIfCancelled()
{
    if (currentWait && currentWait->cancelled_)
        throw ReadCancelled();
}

void ReadWait::tellRead(int count, const QString& what)
{
    if (ReadWait* wait = currentWait) {
        wait->toldCount_ = count;
        wait->toldWhat_ = what;
    }
}
