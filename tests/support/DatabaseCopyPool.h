#pragma once
// The PostgreSQL databases a test program's tests work in, made and dropped off the tests' path:
// a thread of the pool's own, on a server connection of its own (DatabaseCopies), keeps a copy of
// the template ready ahead of the next test and drops the copies that tests are done with. A test
// waits only when none is ready yet (the program's first test, or tests quicker than a copy).
//
// Dropping right after a test closed its connection would wait for that connection's server
// process to end (the server looks again only after a tenth of a second), so the copy a test gave
// back last is dropped only after the next test's end. The last copies are dropped when the application
// object goes (a post routine), so every program that takes a copy has a QCoreApplication.

#include <QString>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

class DatabaseCopyPool {
public:
    // serverUrl: a postgresql:// address; key: the template's key (DatabaseCopies::copy).
    DatabaseCopyPool(const QString& serverUrl, const QString& key);
    ~DatabaseCopyPool();
    DatabaseCopyPool(const DatabaseCopyPool&) = delete;
    DatabaseCopyPool& operator=(const DatabaseCopyPool&) = delete;

    struct Copy {
        QString name;
        QString url;
    };
    // A fresh copy of the template, waiting for it when none is ready. Raises DatabaseError when
    // the copy could not be made.
    Copy take();
    // The test is done with the copy `name` (its connections closed or not): it is dropped.
    void giveBack(const QString& name);
    // Drops every copy still held and ends the thread; the pool makes none after it.
    void finish();

private:
    void work();
    void makeOne(class DatabaseCopies& copies, std::unique_lock<std::mutex>& lock);

    const QString serverUrl_;
    const QString key_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Copy> ready_;
    std::deque<QString> done_;
    int waiting_ = 0;         // tests in take() with nothing ready
    bool taken_ = false;      // from the first take on, copies are made ahead
    bool finishing_ = false;
    std::exception_ptr error_;   // the last copy that failed, for the test that waits for it
    std::thread thread_;
};
