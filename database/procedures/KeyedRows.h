#pragma once
// Saves and deletes of the history rows that a window names by their key values (employee,
// a code, a date), where a key date may be empty. A unique index cannot tell two rows with
// an empty date apart (NULL is never equal to NULL), so an upsert would add a second row;
// a row with an empty key date is matched with IS NULL instead. The SQL texts are made from
// the fixed column names below, once per table and form; every value is bound.

#include "../Database.h"
#include "../PositionalSql.h"
#include "../ProcedureValues.h"
#include "../Statement.h"

#include <QHash>
#include <QStringList>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace KeyedRows {

struct Column {
    QString name;
    bool date = false;     // "MM/dd/yyyy" or empty (NULL); any other text is refused
    bool amount = false;   // an exact amount, whatever form the value came in ("12,345.50", 0)
};

// One table's rows. `key` names the columns that name a row; a unique index on exactly those
// columns must back them (a save whose key values are all given is one upsert on it).
class Table {
public:
    // A statement may stop after `fewestValues` values (when given): the columns it does not
    // reach keep what an existing row holds, and a new row takes their defaults. So do the
    // columns named in `keptByShortForm` on an existing row: such a statement writes them only
    // into a new row (a writer that owns fewer of the row's figures never writes over the rest).
    Table(QString table, QVector<Column> columns, QVector<Column> key, int fewestValues = -1,
          const QStringList& keptByShortForm = {});

    // The statement's values in the order of the columns. The row its key values name is
    // replaced, else one is added; one statement, or an update and an insert in one
    // transaction when a key value is empty.
    Recordset save(Database& db, const Statement& s) const;
    // Adds the row the statement's values give (as save() takes them) only when no row with its
    // key values is on file: never replaces one. One insert that the unique index turns away,
    // or, when a key value is empty (which the index cannot match), a look for the row and the
    // insert in one transaction, after `turnFirst` (the caller's lock that makes two such adds
    // take turns). The result's affected rows: 1 added, 0 a row with this key is on file.
    Recordset add(Database& db, const Statement& s, const std::function<void()>& turnFirst = {}) const;
    // Deletes the row named by the statement's values, in the order of the key. The result's
    // affected rows say whether one went.
    Recordset remove(Database& db, const Statement& s) const;

    // What a save's values are: its amount and date columns, each read strictly, and, when
    // `row` is given, a row the employee of the first value owns (called `row` in the refusal).
    ProcedureValues saveValues(const QString& row = QString()) const;
    // The same of a delete's values, the key's.
    ProcedureValues removeValues() const;

private:
    enum class Kind { Upsert, Update, Find, Insert, Delete, InsertIfFree };
    // A statement's SQL with the column (or key column, for a delete) each mark takes.
    struct Form {
        PositionalSql sql;
        QVector<int> valueOfMark;
    };
    const Form& form(Kind kind, int values, quint32 emptyKeys) const;
    QString formText(Kind kind, int values, quint32 emptyKeys) const;
    QString whereKey(quint32 emptyKeys) const;
    // The statement's values bound, and which key values are empty (a bit per key column).
    QVector<QVariant> boundValues(Database& db, const Statement& s, quint32* emptyKeys) const;

    QString table_;
    QVector<Column> columns_;
    QVector<Column> key_;
    QVector<int> keyColumn_;   // each key column's place among the columns
    int fewestValues_;
    QVector<int> keptByShortForm_;   // places of the columns a short statement writes only into a new row
    // The SQL texts, made as each form is first needed: by kind, number of values and which
    // key values are empty.
    std::shared_ptr<QHash<quint64, std::shared_ptr<const Form>>> forms_;
};

} // namespace KeyedRows
