#pragma once
// The libsqlite3 handle under a Qt SQL connection: the driver is built on the same libsqlite3
// the program links, so its handle is that library's.

#include <QSqlDatabase>

struct sqlite3;

// Null when the connection is not SQLite's or not open.
sqlite3* SqliteHandle(const QSqlDatabase& db);
