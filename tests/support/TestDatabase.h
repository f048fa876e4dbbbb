#pragma once
// A fresh, migrated PAYROLL database for one test: an SQLite file in a temporary folder,
// or, when the environment variable PERSONNEL_TEST_PG holds a postgresql:// address, a
// schema of its own on that server, dropped again at the end. While it lives it is the
// program's connection (PayrollConnection()).

#include "database/Database.h"

#include <QTemporaryDir>
#include <memory>

class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    Database& db() { return *db_; }
    Database* operator->() { return db_.get(); }
    // The address this database was opened with; another Database::open() on it sees the same data.
    const QString& url() const { return url_; }
    // Closes and opens the database again on the same address.
    void reopen();

    // From now on, the traditional text of every statement run is kept here, in order.
    QStringList& recordStatements();

    static bool onPostgres();
    static QString backendName();

private:
    QTemporaryDir dir_;
    QString url_;
    std::unique_ptr<Database> db_;
    QStringList statements_;
};
