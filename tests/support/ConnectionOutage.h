#pragma once
// The program's connection cut off as a clerk meets it, and given back:
// - PostgreSQL: the server ends every session on the test's database (as a restart does) and
//   takes no new one until it is back;
// - SQLite: the program's handle on the file closes and the file is gone from its folder (as a
//   drive or share that went away), until it is back.
// While it is cut every statement of the program fails; once back, the program's next action
// opens the connection again. The destructor gives it back.

#include <QString>

#include <memory>

class Database;
class TestDatabase;

class ConnectionOutage {
public:
    explicit ConnectionOutage(TestDatabase& database);
    ~ConnectionOutage();
    ConnectionOutage(const ConnectionOutage&) = delete;
    ConnectionOutage& operator=(const ConnectionOutage&) = delete;

    void cut();
    void restore();
    bool isCut() const { return cut_; }

private:
    TestDatabase& t_;
    std::unique_ptr<Database> admin_;   // PostgreSQL: a session of the test's on the server's own database
    QString databaseName_;
    bool cut_ = false;
};
