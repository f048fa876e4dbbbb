#pragma once
// A report definition's query read the way the backend's own parser reads it: quoted texts
// and names, comments (PostgreSQL nests them), PostgreSQL's dollar-quoted and E'...' texts.
// What it finds decides whether the text may run as a report's query at all:
//   - one SELECT (or WITH ... SELECT) statement, nothing after its closing ";";
//   - every call is to a function of the short list below, so no report can take a lock,
//     end a session, sleep or reach anything that changes the database; a call through a
//     quoted or schema-qualified name is refused alike.
// The check is a first gate: the query then runs on a connection of its own that can only
// read (ReadOnlyCursor), where a second statement or a write is refused by the database.

#include "DatabaseUrl.h"

#include <QString>
#include <QStringList>

struct ReadOnlySql {
    QString text;         // the statement to prepare: its ":Name" placeholders numbered, "$1", "$2"...
                          // on PostgreSQL and ":p1", ":p2"... on SQLite (a name used twice keeps its
                          // number, whatever its letter case)
    QStringList names;    // the placeholders' names, each once, in order of first use ($n is names[n-1])
    QString refusal;      // why the text may not run as a report's query; empty when it may

    static ReadOnlySql check(const QString& sql, Backend backend);
    // The functions a report's query may call (upper case).
    static const QStringList& allowedFunctions();
};
