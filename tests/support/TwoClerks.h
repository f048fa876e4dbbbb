#pragma once
// Two clerks saving at once, for the tests that show a save is safe with many users.
//
// Each clerk is a connection of its own to the test database (TestDatabase::url()), opened on
// a thread of its own and kept for every round: Qt SQL connections serve only the thread that
// opened them. On a clerk's thread the program's connection (PayrollConnection()) is that
// clerk's, so a record's save runs there as it runs in the program.
//
// In each round: `beforeRound(round)` runs first on the caller's thread (reset or load what the
// round needs, on the test's own connection); then both clerks' saves are released together,
// each `save(db, clerk, round)` with clerk 0 or 1, and both are awaited; then
// `afterRound(round, outcome)` runs on the caller's thread (read what the round left, on the
// test's own connection: a check there may fail, the rounds go on). What each did is kept:
// `saved` when the save returned, else `error` holds the exception's text (a DatabaseError's
// message()). A save that reports a refusal without throwing returns normally; it can keep what
// it saw in the test's own per-clerk, per-round variables (each clerk writes only its own).
// After the rounds, check the database on the test's connection: the second writer must have
// been refused or applied to the first's result, never lost or doubled.
//
//   TestDatabase t;
//   TwoClerks clerks(t.url());
//   const auto rounds = clerks.run(20, [&](Database& db, int clerk, int round) {
//       db.run(Statement(QStringLiteral("SomeSave")).text(...));
//   }, [&](int round) { /* reset rows on t.db() */ });
//   for (const TwoClerks::Round& r : rounds) QVERIFY(r.clerk[0].saved || r.clerk[1].saved);
//
// Message boxes and QTest's checks are not for these threads: drive the save below the window
// (a record or a procedure), keep what it saw, and check on the caller's thread.
//
// The clerks' threads make their connection the program's one through
// SetPayrollConnectionOfThisThread (startup/modPersonnel), which comes with this file.

#include "database/Database.h"

#include <QString>
#include <QVector>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

class TwoClerks {
public:
    struct Outcome {
        bool saved = false;
        QString error;   // empty when saved
    };
    struct Round {
        std::array<Outcome, 2> clerk;
        int savedCount() const { return int(clerk[0].saved) + int(clerk[1].saved); }
    };
    using Save = std::function<void(Database& db, int clerk, int round)>;
    using BeforeRound = std::function<void(int round)>;
    using AfterRound = std::function<void(int round, const Round& outcome)>;

    // Opens both clerks' connections (raises DatabaseError when one cannot be opened).
    explicit TwoClerks(const QString& url);
    ~TwoClerks();
    TwoClerks(const TwoClerks&) = delete;
    TwoClerks& operator=(const TwoClerks&) = delete;

    // Runs `rounds` rounds as described above and gives back each round's outcomes, in order.
    QVector<Round> run(int rounds, const Save& save, const BeforeRound& beforeRound = {},
                       const AfterRound& afterRound = {});

    // A short text of every round's outcomes, for a failing check's message.
    static QString describe(const QVector<Round>& rounds);

    // For a save that must wait, inside its round, for the other clerk's step: waits until
    // `flag` (set by the other clerk) reaches `round`, at most ten seconds, longer than a lock
    // wait, so that a save held by a lock fails before the wait gives up.
    static void awaitRound(const std::atomic<int>& flag, int round);

private:
    void stop();
    struct Shared;
    std::unique_ptr<Shared> shared_;
};
