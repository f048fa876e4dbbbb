#pragma once
// Where the PAYROLL database lives, as the command line or the settings name it:
//   sqlite:PATH                                  the embedded database (one file)
//   postgresql://user@host:port/dbname           a PostgreSQL server
//   postgresql://user@/dbname?host=/socket/dir   the same over a local socket
// A password is never part of the address: libpq finds it itself (PGPASSWORD,
// ~/.pgpass or a service file), so no secret is ever kept in the program's files.

#include <QString>

enum class Backend { SQLite, PostgreSQL };

struct DatabaseUrl {
    Backend backend = Backend::SQLite;
    QString path;        // SQLite file
    QString user;        // PostgreSQL
    QString host;
    int port = 0;        // 0: libpq's default
    QString database;
    QString schema;      // optional ?schema=NAME: the schema to work in (tests isolate themselves with it)

    // Raises DatabaseError on an address it cannot read, or one that carries a password.
    static DatabaseUrl parse(const QString& text);
    // sqlite:<the user's data folder>/payroll.sqlite
    static QString defaultUrl();
    // The address as it may be shown to a person or logged.
    QString display() const;
};
