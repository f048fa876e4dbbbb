#include "ProcedureSql.h"

namespace ProcedureSql {

QString upsert(const QString& table, const QStringList& key, const QStringList& columns)
{
    const QStringList all = key + columns;
    QStringList params;
    QStringList sets;
    for (const QString& c : all)
        params << QLatin1Char(':') + c;
    for (const QString& c : columns)
        sets << c + QStringLiteral(" = excluded.") + c;
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) ")
                      .arg(table, all.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")),
                           key.join(QStringLiteral(", ")));
    sql += sets.isEmpty() ? QStringLiteral("DO NOTHING") : QStringLiteral("DO UPDATE SET ") + sets.join(QStringLiteral(", "));
    return sql;
}

QString upsertMaster(const QStringList& columns, const QString& extraSet, const QStringList& extraInsert)
{
    QStringList params;
    QStringList sets;
    for (const QString& c : columns + extraInsert)
        params << QLatin1Char(':') + c;
    for (const QString& c : columns)
        sets << c + QStringLiteral(" = excluded.") + c;
    return QStringLiteral("INSERT INTO tbpMaster (Empnum, %1) VALUES (:Empnum, %2) ON CONFLICT (Empnum) DO UPDATE SET %3%4")
        .arg((columns + extraInsert).join(QStringLiteral(", ")), params.join(QStringLiteral(", ")),
             sets.join(QStringLiteral(", ")), extraSet);
}

QString describe(const QString& list, const QString& codeExpression)
{
    // The code lists live with the lookup component; until its table is on hand a list's
    // description column shows the code itself.
    Q_UNUSED(list);
    return codeExpression;
}

QString nullsFirst(const QString& column)
{
    return QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1").arg(column);
}

Currency amountOf(const SqlValue& value)
{
    switch (value.kind()) {
    case SqlValue::Kind::Amount:
        return value.asAmount();
    case SqlValue::Kind::Number:
        return value.value().typeId() == QMetaType::Double ? Currency::fromDouble(value.value().toDouble())
                                                           : Currency::fromUnits(value.value().toLongLong());
    case SqlValue::Kind::Text:
        return Currency::parseOrZero(value.asText());
    default:
        return {};
    }
}

} // namespace ProcedureSql
