#include "KeyedRows.h"

#include "../DatabaseError.h"
#include "../DateText.h"
#include "../Transaction.h"
#include "ProcedureSql.h"

namespace KeyedRows {

namespace {

QVariant bound(Database& db, const Statement& s, const Column& column, const SqlValue& value)
{
    if (column.amount)
        return qlonglong(ProcedureSql::amountOf(value).raw());
    if (!column.date)
        return db.bindable(value);
    if (value.kind() == SqlValue::Kind::Date || value.kind() == SqlValue::Kind::Null)
        return value.kind() == SqlValue::Kind::Null || !value.asDate().isValid()
                   ? QVariant()
                   : db.bindable(SqlValue::date(value.asDate()));
    const QString text = value.asText().trimmed();
    if (text.isEmpty())
        return QVariant();
    const QDate d = DateText::toDate(text);
    if (!d.isValid())
        throw DatabaseError(s.procedure(), QStringLiteral("\"%1\" is not a date").arg(text));
    return db.bindable(SqlValue::date(d));
}

void expectCount(const Statement& s, int n)
{
    if (s.values().size() != n)
        throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(s.values().size()));
}

// "A = :A AND B IS NULL": an empty key date matches the rows without one.
QString whereKey(const QStringList& key, const QVariantMap& params)
{
    QStringList terms;
    for (const QString& k : key)
        terms << (!params.value(k).isValid() ? k + QStringLiteral(" IS NULL") : k + QStringLiteral(" = :") + k);
    return terms.join(QStringLiteral(" AND "));
}

// The key values to bind: a NULL key is written IS NULL and binds nothing.
QVariantMap keyValues(const QVariantMap& params, const QStringList& key)
{
    QVariantMap out;
    for (const QString& k : key)
        if (params.value(k).isValid())
            out.insert(k, params.value(k));
    return out;
}

} // namespace

Recordset save(Database& db, const Statement& s, const QString& table, const QVector<Column>& given,
               const QStringList& key, int fewestValues)
{
    const int n = int(s.values().size());
    if (fewestValues < 0 || n < fewestValues || n > given.size())
        expectCount(s, int(given.size()));
    const QVector<Column> columns = given.mid(0, n);
    QVariantMap params;
    QStringList names;
    QStringList sets;
    for (int i = 0; i < columns.size(); ++i) {
        params.insert(columns[i].name, bound(db, s, columns[i], s.values()[i]));
        names << columns[i].name;
        if (!key.contains(columns[i].name))
            sets << columns[i].name + QStringLiteral(" = :") + columns[i].name;
    }
    Transaction t(db);
    Recordset out;
    if (!sets.isEmpty()) {
        QVariantMap updateParams = keyValues(params, key);
        for (int i = 0; i < columns.size(); ++i)
            if (!key.contains(columns[i].name))
                updateParams.insert(columns[i].name, params.value(columns[i].name));
        out = db.query(s.procedure(),
                       QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), whereKey(key, params)),
                       updateParams);
    } else {
        out = db.query(s.procedure(), QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(table, whereKey(key, params)),
                       keyValues(params, key));
        out.setAffectedRows(out.rowCount());
    }
    if (out.affectedRows() == 0) {
        QStringList placeholders;
        for (const QString& n : names)
            placeholders << QLatin1Char(':') + n;
        out = db.query(s.procedure(),
                       QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
                       params);
    }
    t.commit();
    return out;
}

Recordset remove(Database& db, const Statement& s, const QString& table, const QVector<Column>& key)
{
    expectCount(s, int(key.size()));
    QVariantMap params;
    QStringList names;
    for (int i = 0; i < key.size(); ++i) {
        params.insert(key[i].name, bound(db, s, key[i], s.values()[i]));
        names << key[i].name;
    }
    return db.query(s.procedure(), QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, whereKey(names, params)),
                    keyValues(params, names));
}

} // namespace KeyedRows
