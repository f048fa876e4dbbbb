#pragma once
// Saves and deletes of the history rows that a window names by their key values (employee,
// a code, a date), where a key date may be empty. A unique index cannot tell two rows with
// an empty date apart (NULL is never equal to NULL), so an upsert would add a second row;
// these match an empty date with IS NULL instead. The SQL texts are made from the fixed
// column names below; every value is bound.

#include "../Database.h"
#include "../Statement.h"

#include <QString>
#include <QVector>

namespace KeyedRows {

struct Column {
    QString name;
    bool date = false;     // "MM/dd/yyyy" or empty (NULL); any other text is refused
    bool amount = false;   // an exact amount, whatever form the value came in ("12,345.50", 0)
};

// The statement's values in the order of `columns`; the ones named in `key` name the row.
// An existing row is updated, else one is inserted, in one transaction. A statement may stop
// after `fewestValues` values (when given): the columns it does not reach keep what an
// existing row holds, and a new row takes their defaults.
Recordset save(Database& db, const Statement& s, const QString& table, const QVector<Column>& columns,
               const QStringList& key, int fewestValues = -1);

// Deletes the row named by the statement's values, in the order of `key`. The result's
// affected rows say whether one went.
Recordset remove(Database& db, const Statement& s, const QString& table, const QVector<Column>& key);

} // namespace KeyedRows
