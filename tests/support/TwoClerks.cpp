/*
 * Runs one save by each of two connections at the same moment, once per round, each on its own
 * worker thread. The constructor starts both threads and waits until each has tried to open its
 * connection. run() resets the shared counters and raises the generation for each round, then
 * waits until both clerks report done. stop() sets quit and joins the threads. Every counter is
 * read and written under the one mutex, and each change is followed by notify_all on the one
 * condition variable.
 */
#include "TwoClerks.h"

#include "database/DatabaseError.h"
#include "startup/modPersonnel.h"

#include <QDeadlineTimer>
#include <QStringList>
#include <QThread>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

// One worker thread per clerk. The caller's thread hands out rounds by raising `round`; each
// clerk runs the save once per raised round, after both have arrived at the start line, and
// counts itself done. `quit` ends the threads.
struct TwoClerks::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    int generation = 0;    // raised to hand out a round
    int round = 0;         // the round handed out, as the save is told
    int arrived = 0;       // clerks at the start line of the current round
    int done = 0;          // clerks finished with the current round
    int opened = 0;        // clerks whose connection is open (or failed to open)
    bool quit = false;
    const Save* save = nullptr;
    std::array<Outcome, 2> outcome;
    QString openError;
    std::array<std::thread, 2> threads;

    void clerk(const QString& url, int index)
    {
        std::unique_ptr<Database> db;
        try {
            db = Database::open(url);
        } catch (const std::exception& e) {
            std::lock_guard lock(mutex);
            openError = QString::fromUtf8(e.what());
        }
        // The thread's connection is set even when opening failed and db is null; the constructor
        // then stops the thread before any round runs.
        SetPayrollConnectionOfThisThread(db.get());
        {
            std::lock_guard lock(mutex);
            // Counted on failure too, so the constructor's wait for opened == 2 always ends.
            ++opened;
        }
        changed.notify_all();
        int seen = 0;
        for (;;) {
            int current;
            {
                std::unique_lock lock(mutex);
                // seen starts at 0, as generation does, so nothing runs until run() raises
                // generation; each raise gives exactly one save per clerk.
                changed.wait(lock, [&] { return quit || generation != seen; });
                if (quit)
                    break;
                seen = generation;
                current = round;
                // The start line: both saves begin together.
                ++arrived;
                changed.notify_all();
                // Example: clerk 0 arrives (arrived = 1) and waits here, releasing the lock; clerk
                // 1 arrives (arrived = 2) and notifies; both pass together.
                changed.wait(lock, [&] { return quit || arrived == 2; });
                if (quit)
                    break;
            }
            Outcome result;
            // The save runs outside the lock so both clerks can be in the database at once.
            try {
                (*save)(*db, index, current);
                result.saved = true;
            } catch (const std::exception& e) {
                result.error = QString::fromUtf8(e.what());
            } catch (...) {
                result.error = QStringLiteral("an exception that is not a std::exception");
            }
            {
                std::lock_guard lock(mutex);
                // The outcome is stored before done is counted, under the lock, so run() copies
                // both outcomes only after both are in.
                outcome[size_t(index)] = result;
                ++done;
            }
            changed.notify_all();
        }
        SetPayrollConnectionOfThisThread(nullptr);
        db.reset();
    }
};

TwoClerks::TwoClerks(const QString& url) : shared_(std::make_unique<Shared>())
{
    for (int i = 0; i < 2; ++i)
        shared_->threads[size_t(i)] = std::thread([this, url, i] { shared_->clerk(url, i); });
    QString openError;
    {
        std::unique_lock lock(shared_->mutex);
        // openError keeps the text of the last clerk whose open failed.
        shared_->changed.wait(lock, [&] { return shared_->opened == 2; });
        openError = shared_->openError;
    }
    if (!openError.isEmpty()) {
        // The destructor does not run when a constructor throws, so the threads must be joined
        // here; destroying a joinable std::thread terminates the program.
        stop();
        throw DatabaseError(QStringLiteral("second clerk's connection"), openError);
    }
}

TwoClerks::~TwoClerks()
{
    stop();
}

void TwoClerks::stop()
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->quit = true;
    }
    shared_->changed.notify_all();
    for (auto& t : shared_->threads) {
        // Threads already joined are skipped, so a second stop() joins nothing.
        if (t.joinable())
            t.join();
    }
}

QVector<TwoClerks::Round> TwoClerks::run(int rounds, const Save& save, const BeforeRound& beforeRound,
                                         const AfterRound& afterRound)
{
    QVector<Round> result;
    for (int r = 0; r < rounds; ++r) {
        if (beforeRound)
            beforeRound(r);
        {
            std::lock_guard lock(shared_->mutex);
            // The pointer stays valid because run() does not return until both clerks are done
            // with the round.
            shared_->save = &save;
            shared_->arrived = 0;
            shared_->done = 0;
            shared_->outcome = {};
            shared_->round = r;
            // All counters are reset before generation is raised, within the same lock, so no
            // clerk sees the previous round's counts.
            ++shared_->generation;
        }
        shared_->changed.notify_all();
        Round round;
        {
            std::unique_lock lock(shared_->mutex);
            shared_->changed.wait(lock, [&] { return shared_->done == 2; });
            round.clerk = shared_->outcome;
        }
        result << round;
        if (afterRound)
            afterRound(r, round);
    }
    return result;
}

QString TwoClerks::describe(const QVector<Round>& rounds)
{
    QStringList lines;
    for (int r = 0; r < rounds.size(); ++r) {
        QStringList clerks;
        for (const Outcome& o : rounds[r].clerk)
            clerks << (o.saved ? QStringLiteral("saved") : QStringLiteral("refused: ") + o.error);
        lines << QStringLiteral("round %1: %2").arg(r).arg(clerks.join(QStringLiteral(" | ")));
    }
    return lines.join(QLatin1Char('\n'));
}

void TwoClerks::awaitRound(const std::atomic<int>& flag, int round)
{
    // Polls every 2 ms and returns quietly after 10000 ms even if the flag never reached `round`.
    QDeadlineTimer deadline(10000);
    while (flag.load() < round && !deadline.hasExpired())
        QThread::msleep(2);
}
