#include "DatabaseCopyPool.h"

#include "UniqueName.h"
#include "database/fixtures/DatabaseCopies.h"
#include "database/DatabaseError.h"

#include <memory>
#include <utility>

namespace {

// Copies kept ready once the program has taken one. One is enough: a test takes longer than a
// copy, and each copy made ahead is one more made and dropped for nothing at the program's end.
constexpr std::size_t Ahead = 1;
// Copies given back and not dropped yet: the newest waits for the next test's end, when the
// server process of its connection has long ended.
constexpr std::size_t KeptBack = 1;

} // namespace

DatabaseCopyPool::DatabaseCopyPool(const QString& serverUrl, const QString& key) : serverUrl_(serverUrl), key_(key)
{
    thread_ = std::thread([this] { work(); });
}

DatabaseCopyPool::~DatabaseCopyPool()
{
    finish();
}

DatabaseCopyPool::Copy DatabaseCopyPool::take()
{
    std::unique_lock lock(mutex_);
    if (finishing_)
        throw DatabaseError(QStringLiteral("copy the template database"), QStringLiteral("the program is ending"));
    taken_ = true;
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !ready_.empty() || error_; });
    --waiting_;
    if (ready_.empty()) {
        const std::exception_ptr error = std::exchange(error_, nullptr);
        changed_.notify_all();
        std::rethrow_exception(error);
    }
    Copy copy = ready_.front();
    ready_.pop_front();
    changed_.notify_all();
    return copy;
}

void DatabaseCopyPool::giveBack(const QString& name)
{
    std::lock_guard lock(mutex_);
    done_.push_back(name);
    changed_.notify_all();
}

void DatabaseCopyPool::finish()
{
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
}

void DatabaseCopyPool::makeOne(DatabaseCopies& copies, std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    Copy copy;
    std::exception_ptr error;
    try {
        copy.name = UniqueName(QStringLiteral("personnel_test"));
        copy.url = copies.copy(key_, copy.name);
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    if (error)
        error_ = error;
    else
        ready_.push_back(copy);
    changed_.notify_all();
}

void DatabaseCopyPool::work()
{
    // The server connection belongs to this thread: Qt SQL connections stay in the thread that
    // opened them.
    std::unique_ptr<DatabaseCopies> copies;
    std::unique_lock lock(mutex_);
    const auto wantsCopy = [this] {
        return !error_ && ((waiting_ > 0 && ready_.empty()) || (taken_ && ready_.size() < Ahead));
    };
    const auto drop = [&](const QString& name) {
        lock.unlock();
        try {
            if (copies)
                copies->drop(name);
        } catch (const DatabaseError&) {
            // A copy left behind is a few megabytes on a test server; the tests go on.
        }
        lock.lock();
    };
    for (;;) {
        changed_.wait(lock, [&] { return finishing_ || wantsCopy() || done_.size() > KeptBack; });
        if (finishing_)
            break;
        if (wantsCopy()) {
            if (!copies) {
                lock.unlock();
                try {
                    copies = std::make_unique<DatabaseCopies>(serverUrl_);
                } catch (...) {
                    lock.lock();
                    error_ = std::current_exception();
                    changed_.notify_all();
                    continue;
                }
                lock.lock();
            }
            makeOne(*copies, lock);
        } else {
            const QString name = done_.front();
            done_.pop_front();
            drop(name);
        }
    }
    // The program ends: nothing of it stays on the server.
    while (!ready_.empty()) {
        const QString name = ready_.front().name;
        ready_.pop_front();
        drop(name);
    }
    while (!done_.empty()) {
        const QString name = done_.front();
        done_.pop_front();
        drop(name);
    }
    lock.unlock();
    copies.reset();
}
