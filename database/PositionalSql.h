#pragma once
// A statement's ":Name" placeholders turned into positional "?" marks, once per SQL text, so
// that each run binds its values by position instead of looking every name up again.

#include <QString>
#include <QStringList>

struct PositionalSql {
    QString text;          // the statement with "?" in place of each ":Name"
    QStringList names;     // the name behind each "?", in order (a name used twice appears twice)
    bool writes = false;   // an INSERT or UPDATE: its texts go into columns and their indexes

    // Read as the backends read SQL (SqlTokens): "::" casts, quoted texts and names, comments
    // and function bodies are left as they are.
    static PositionalSql from(const QString& sql);
};
