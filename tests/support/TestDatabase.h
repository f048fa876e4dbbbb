#pragma once
// A fresh, migrated PAYROLL database for one test: an SQLite file in a temporary folder, or,
// when the environment variable PERSONNEL_TEST_PG holds a postgresql:// address, a database
// of its own on that server, dropped again at the end. While it lives it is the program's
// connection (PayrollConnection()).
//
// The migrations do not run for every test: they run once into a template, and each test gets
// a copy of it. On SQLite the template is a file made once per test program; on PostgreSQL it
// is a template database on the server, made once for each content of the database layer
// (DatabaseCopies) and copied by the server ahead of the test that takes it (DatabaseCopyPool),
// which drops it again in the background. Once a test is done, its copy is made like new again in
// place (DatabaseReset) and serves the next test, connection and all, so a program's tests mostly
// share one copy and one server session; a copy whose schema a test changed is dropped instead.
// A test of the migrations themselves asks for an
// empty database instead (FromNothing): an SQLite file not there yet, or on PostgreSQL an
// empty schema of its own in the server address's database.

#include "database/Database.h"

#include <QTemporaryDir>
#include <memory>

class TestDatabase {
public:
    enum Start { Migrated, FromNothing };
    explicit TestDatabase(Start start = Migrated);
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

    // A bare 201 file for each employee number not on file yet, for a test that saves rows an
    // employee owns (saved only for an employee on file).
    void fileEmployees(const QStringList& empnums);

    static bool onPostgres();
    static QString backendName();

private:
    QTemporaryDir dir_;
    QString url_;
    QString copyName_;   // PostgreSQL: the database copied for this test, dropped at the end
    std::unique_ptr<Database> db_;
    QStringList statements_;
};
