#pragma once
// Waiting on a report's reading without freezing the program. A report's statement can keep
// its database busy for seconds before its first row (a sort or a grouping of every row);
// while a ReadWait is in scope on the main thread, the report readings of ReadOnlyCursor give
// it a pulse while they wait:
//   - SQLite: the report connection's progress handler, every few thousand steps of its
//     virtual machine, inside the statement (same thread, same connection: nothing moves);
//   - PostgreSQL: the fetch that waits for the server runs in a thread of its own (but for a
//     batch after one that came within a turn, fetched in place), and a row not yet come is
//     waited for on the session's socket, while the main thread pulses.
// A pulse runs the wait's `turn` (the caller's progress window and its events) once
// TurnEveryMs have gone since the last turn. cancel() stops the reading for real: SQLite's
// statement is interrupted by its progress handler, PostgreSQL's is cancelled on the server
// (PQcancel); the reading then raises ReadCancelled, and the report's connection is kept for
// the next report (its transaction rolled back) as after any reading.
// While `turn` runs the wait is set aside, so a reading that an event starts meanwhile (another
// viewer's) waits as it would without one, and a cancel reaches only this wait's own reading.

#include <QString>

#include <exception>
#include <functional>

// The clerk stopped the reading: not a failure, so nothing says it.
class ReadCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the report's reading was cancelled"; }
};

class ReadWait {
public:
    static constexpr int TurnEveryMs = 15;

    explicit ReadWait(std::function<void()> turn);
    ~ReadWait();
    ReadWait(const ReadWait&) = delete;
    ReadWait& operator=(const ReadWait&) = delete;

    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

    // The wait of this thread, or null (none, or its turn is running).
    static ReadWait* current();
    // For a reading that waits: turns the current wait when one is due. False once the current
    // wait has been cancelled (the reading stops); true without a wait.
    static bool pulse();
    // Raises ReadCancelled when the current wait has been cancelled: a reading that failed
    // then failed because its statement was interrupted.
    static void throwIfCancelled();

    // A reading that hands no row on for a while tells the current wait how far it has come
    // ("2,500 employees read", while a summary adds up its employees a turn at a time), so that
    // the wait's `turn` can show it; an empty `what` says the reading hands rows on again.
    // Nothing without a wait.
    static void tellRead(int count, const QString& what);
    int toldCount() const { return toldCount_; }
    const QString& toldWhat() const { return toldWhat_; }

private:
    std::function<void()> turn_;
    ReadWait* outer_;
    long long lastTurn_ = 0;   // ms on the wait's clock
    bool cancelled_ = false;
    int toldCount_ = 0;
    QString toldWhat_;
};
