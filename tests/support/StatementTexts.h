#pragma once
// The SQL text of each statement a logic class would run, in order: what a test compares.

#include "database/Statement.h"

#include <QStringList>
#include <QVector>

inline QStringList StatementTexts(const QVector<Statement>& statements)
{
    QStringList out;
    for (const Statement& s : statements)
        out << s.text();
    return out;
}
