#pragma once
// Fresh migrated PAYROLL databases on a PostgreSQL server without running the migrations for
// each one: they run once into a template database named after a key of what made it, and every
// new database is the server's own copy of that template (CREATE DATABASE ... TEMPLATE), which
// takes a fraction of the migrations' time. The tests get their databases so; the program never
// makes a database.
//
// Programs on one server take turns making a template (an advisory lock), so several suites run
// at once, even of different sources (other keys), each find the template of their own. Nobody
// connects to a template once it is made: the server refuses to copy a database someone is in.

#include <QString>

#include <memory>

class Database;

class DatabaseCopies {
public:
    // serverUrl: a postgresql:// address; its database is only where these statements run.
    explicit DatabaseCopies(const QString& serverUrl);
    ~DatabaseCopies();
    DatabaseCopies(const DatabaseCopies&) = delete;
    DatabaseCopies& operator=(const DatabaseCopies&) = delete;

    // Makes the database `name` (letters, digits and underscores) as a copy of the template of
    // `key` (the same), making that template first, by opening it as the program does, when the
    // server has none yet. Returns the new database's address. Raises DatabaseError.
    QString copy(const QString& key, const QString& name);
    // Drops the database `name`, ending any connection still open on it.
    void drop(const QString& name);

    // The template database of a key.
    static QString templateName(const QString& key);
    // serverUrl's address with another database (and no schema).
    QString addressOf(const QString& database) const;

private:
    bool templateReady(const QString& templateDatabase);
    void makeTemplate(const QString& key);

    QString serverUrl_;
    std::unique_ptr<Database> server_;
    bool fileCopyNamed_ = false;   // the server chooses how to copy (PostgreSQL 15 on): ask for a file copy
};
