/*
 * Builds and runs the SQL for a table's keyed history rows: each statement's values are bound by
 * column (amounts and dates read strictly), a bit mask records which key values are empty, and
 * that mask picks between one upsert or insert on the unique index and an IS NULL match run inside
 * a transaction. form() makes each SQL text the first time a kind, value count and mask ask for
 * it, and keeps it in a cache that copies of the Table share. save(), add() and remove() each bind
 * their values, fetch a form, and pass the values in the order of its marks.
 */
#include "KeyedRows.h"

#include "../DatabaseError.h"
#include "../Transaction.h"
#include "ProcedureSql.h"
#include "VersionedRows.h"

namespace KeyedRows {

namespace {

// Amount columns bind as the amount's raw integer and date columns as a strictly read date; any
// other column binds as given. An empty date can bind as NULL, which is what marks an empty key.
QVariant bound(Database& db, const Statement& s, const Column& column, const SqlValue& value)
{
    if (column.amount)
        return qlonglong(ProcedureSql::amountOf(value, s.procedure(), column.name).raw());
    if (!column.date)
        return db.bindable(value);
    return db.bindable(SqlValue::date(ProcedureSql::dateOf(value, s.procedure(), column.name)));
}

ProcedureValues typedColumns(const QVector<Column>& columns)
{
    // Marks each amount and date column by its place, so the values are checked before the
    // procedure runs.
    ProcedureValues values = ProcedureValues::plain();
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].amount)
            values.amount(i, columns[i].name);
        else if (columns[i].date)
            values.date(i, columns[i].name);
    }
    return values;
}

void expectCount(const Statement& s, qsizetype n)
{
    // An exact count: a delete, or a save whose short forms are not allowed or whose count is out
    // of range.
    if (s.values().size() != n)
        throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(s.values().size()));
}

int indexOf(const QVector<Column>& columns, const QString& name)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name == name)
            return i;
    return -1;
}

} // namespace

// Rejects a versioned table and any kept column that is unknown or part of the key. A key column
// missing from columns gets -1 and always counts as empty.
Table::Table(QString table, QVector<Column> columns, QVector<Column> key, int fewestValues,
             const QStringList& keptByShortForm)
    : table_(std::move(table)), columns_(std::move(columns)), key_(std::move(key)), fewestValues_(fewestValues),
      forms_(std::make_shared<QHash<quint64, std::shared_ptr<const Form>>>())
{
    // Its updates would not move a row's version: VersionedRows makes those.
    if (VersionedRows::isVersioned(table_))
        throw DatabaseError(table_, QStringLiteral("a versioned row is written through VersionedRows"));
    for (const Column& k : key_)
        keyColumn_ << indexOf(columns_, k.name);
    for (const QString& name : keptByShortForm) {
        const int at = indexOf(columns_, name);
        if (at < 0 || keyColumn_.contains(at))
            throw DatabaseError(table_, QStringLiteral("%1 is no column a short statement can keep").arg(name));
        keptByShortForm_ << at;
    }
}

// "A = :A AND B IS NULL": an empty key value matches the rows without one.
QString Table::whereKey(quint32 emptyKeys) const
{
    QStringList terms;
    for (int k = 0; k < key_.size(); ++k)
        terms << key_[k].name + ((emptyKeys >> k) & 1 ? QStringLiteral(" IS NULL") : QStringLiteral(" = :") + key_[k].name);
    return terms.join(QStringLiteral(" AND "));
}

QString Table::formText(Kind kind, int values, quint32 emptyKeys) const
{
    QStringList names, marks, sets, excluded;
    // Only the first `values` columns appear, so an insert from a short statement leaves the rest
    // to their defaults, and an update leaves them as they are.
    for (int i = 0; i < values; ++i) {
        const QString& name = columns_[i].name;
        names << name;
        marks << QLatin1Char(':') + name;
        // A short statement's kept columns go into a new row only.
        const bool kept = values < columns_.size() && keptByShortForm_.contains(i);
        if (!keyColumn_.contains(i) && !kept) {
            sets << name + QStringLiteral(" = :") + name;
            excluded << name + QStringLiteral(" = excluded.") + name;
        }
    }
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table_, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    switch (kind) {
    case Kind::Upsert: {
        QStringList keyNames;
        for (const Column& k : key_)
            keyNames << k.name;
        // A row of key columns only is replaced by itself: the upsert still counts it.
        if (excluded.isEmpty())
            excluded << keyNames.first() + QStringLiteral(" = excluded.") + keyNames.first();
        // The update runs only when the unique index on the key reports a conflict, so the key
        // must match that index exactly.
        return insert + QStringLiteral(" ON CONFLICT (%1) DO UPDATE SET %2")
                            .arg(keyNames.join(QStringLiteral(", ")), excluded.join(QStringLiteral(", ")));
    }
    case Kind::Update:
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table_, sets.join(QStringLiteral(", ")), whereKey(emptyKeys));
    case Kind::Find:
        return QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(table_, whereKey(emptyKeys));
    case Kind::Insert:
        return insert;
    case Kind::InsertIfFree: {
        QStringList keyNames;
        for (const Column& k : key_)
            keyNames << k.name;
        return insert + QStringLiteral(" ON CONFLICT (%1) DO NOTHING").arg(keyNames.join(QStringLiteral(", ")));
    }
    case Kind::Delete:
        return QStringLiteral("DELETE FROM %1 WHERE %2").arg(table_, whereKey(emptyKeys));
    }
    return {};
}

const Table::Form& Table::form(Kind kind, int values, quint32 emptyKeys) const
{
    // Kind fills the bits from 48 up, the value count bits 32 to 47 and the mask the low 32; e.g.
    // Update (1) with 8 values and mask 8 gives (1<<48)|(8<<32)|8.
    const quint64 id = (quint64(kind) << 48) | (quint64(values) << 32) | emptyKeys;
    auto it = forms_->constFind(id);
    if (it == forms_->constEnd()) {
        auto f = std::make_shared<Form>(Form{PositionalSql::from(formText(kind, values, emptyKeys)), {}});
        // A delete's values are the key's; every other form's are the columns'.
        const QVector<Column>& from = kind == Kind::Delete ? key_ : columns_;
        // Each mark's name is looked up among the values the form is given, so valueFor() can put
        // them in the order the positional SQL needs.
        for (const QString& name : f->sql.names)
            f->valueOfMark << indexOf(from, name);
        it = forms_->insert(id, std::move(f));
    }
    // The Form sits behind its own shared_ptr, so the reference stays valid when later inserts
    // grow the hash.
    return *it.value();
}

namespace {

QVector<QVariant> valuesFor(const QVector<int>& valueOfMark, const QVector<QVariant>& values)
{
    QVector<QVariant> out;
    out.reserve(valueOfMark.size());
    for (int i : valueOfMark)
        out << values.at(i);
    return out;
}

} // namespace

QVector<QVariant> Table::boundValues(Database& db, const Statement& s, quint32* emptyKeys) const
{
    const int n = int(s.values().size());
    // With fewestValues_ set, any count from it up to the full column count passes; outside that
    // range, or without it, only the full count does.
    if (fewestValues_ < 0 || n < fewestValues_ || n > columns_.size())
        expectCount(s, columns_.size());
    QVector<QVariant> values;
    values.reserve(n);
    for (int i = 0; i < n; ++i)
        values << bound(db, s, columns_[i], s.values()[i]);
    *emptyKeys = 0;
    // A key value is empty when its column is not among the columns, lies past the values given,
    // or bound as NULL.
    for (int k = 0; k < key_.size(); ++k)
        if (keyColumn_[k] < 0 || keyColumn_[k] >= n || !values[keyColumn_[k]].isValid())
            *emptyKeys |= 1u << k;
    return values;
}

Recordset Table::save(Database& db, const Statement& s) const
{
    quint32 emptyKeys = 0;
    const QVector<QVariant> values = boundValues(db, s, &emptyKeys);
    const int n = int(values.size());
    // Every key value given: the unique index names the row, one upsert replaces or adds it.
    if (emptyKeys == 0) {
        const Form& upsert = form(Kind::Upsert, n, 0);
        return db.query(s.procedure(), upsert.sql, valuesFor(upsert.valueOfMark, values));
    }
    bool anySet = false;
    // Only values past the key columns give an update something to set; with none, the row is
    // looked for instead.
    for (int i = 0; i < n && !anySet; ++i)
        anySet = !keyColumn_.contains(i);
    Transaction t(db);
    Recordset out;
    if (anySet) {
        const Form& update = form(Kind::Update, n, emptyKeys);
        out = db.query(s.procedure(), update.sql, valuesFor(update.valueOfMark, values));
    } else {
        const Form& find = form(Kind::Find, n, emptyKeys);
        out = db.query(s.procedure(), find.sql, valuesFor(find.valueOfMark, values));
        // A SELECT changes no rows, so the found rows count as affected, and a row that is already
        // there is not inserted again.
        out.setAffectedRows(out.rowCount());
    }
    if (out.affectedRows() == 0) {
        // The insert text does not depend on the mask, so every save shares the form made with
        // mask 0.
        const Form& insert = form(Kind::Insert, n, 0);
        out = db.query(s.procedure(), insert.sql, valuesFor(insert.valueOfMark, values));
    }
    t.commit();
    return out;
}

Recordset Table::add(Database& db, const Statement& s, const std::function<void()>& turnFirst) const
{
    quint32 emptyKeys = 0;
    const QVector<QVariant> values = boundValues(db, s, &emptyKeys);
    const int n = int(values.size());
    // With every key value given, the unique index turns away a duplicate: affected rows is 1 when
    // added and 0 when not.
    if (emptyKeys == 0) {
        const Form& add = form(Kind::InsertIfFree, n, 0);
        return db.query(s.procedure(), add.sql, valuesFor(add.valueOfMark, values));
    }
    Transaction t(db);
    // The caller's lock is taken inside the transaction, before the look, so two adds with an
    // empty key cannot both find nothing and both insert.
    if (turnFirst)
        turnFirst();
    const Form& find = form(Kind::Find, n, emptyKeys);
    Recordset out;
    if (db.query(s.procedure(), find.sql, valuesFor(find.valueOfMark, values)).isEmpty()) {
        const Form& insert = form(Kind::Insert, n, 0);
        out = db.query(s.procedure(), insert.sql, valuesFor(insert.valueOfMark, values));
    }
    t.commit();
    return out;
}

ProcedureValues Table::saveValues(const QString& row) const
{
    ProcedureValues values = typedColumns(columns_);
    if (!row.isEmpty()) {
        // The ownership check reads the employee from value 0, so it needs Empnum to be the first
        // column.
        if (columns_.first().name != QLatin1String("Empnum"))
            throw DatabaseError(table_, QStringLiteral("a row an employee owns starts with the employee's number"));
        values.ownedByEmployee(0, row);
    }
    return values;
}

ProcedureValues Table::removeValues() const
{
    return typedColumns(key_);
}

Recordset Table::remove(Database& db, const Statement& s) const
{
    // A delete takes the key values alone, in key order, and every one must be given.
    expectCount(s, key_.size());
    QVector<QVariant> values;
    quint32 emptyKeys = 0;
    for (int k = 0; k < key_.size(); ++k) {
        values << bound(db, s, key_[k], s.values()[k]);
        if (!values.last().isValid())
            emptyKeys |= 1u << k;
    }
    const Form& remove = form(Kind::Delete, int(key_.size()), emptyKeys);
    return db.query(s.procedure(), remove.sql, valuesFor(remove.valueOfMark, values));
}

} // namespace KeyedRows
