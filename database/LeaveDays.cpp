/*
 * Counts leave days one way for every caller. LeaveDays counts one range, LeaveDaysUsedWithPay
 * sums it over the ledger's paid vacation and sick rows, and WithDaysTaken copies a list with each
 * row's count written under "Days".
 */
#include "LeaveDays.h"

#include "Recordset.h"

Currency LeaveDays(const QDate& start, const QDate& end, bool halfDay)
{
    // A missing date or a reversed range gives the default Currency, so such a row adds nothing to
    // a total.
    if (!start.isValid() || !end.isValid() || end < start)
        return {};
    // Both ends count: a start and end two days apart give 2 + 1 = 3 days, and a half day halves
    // that to 1.5.
    const Currency days = Currency::fromUnits(start.daysTo(end) + 1);
    return halfDay ? days / 2 : days;
}

LeaveDaysUsed LeaveDaysUsedWithPay(const Recordset& ledger)
{
    // The ledger's columns as its list heads them.
    const int code = ledger.requireColumn(QStringLiteral("Leave"));
    const int start = ledger.requireColumn(QStringLiteral("Start"));
    const int end = ledger.requireColumn(QStringLiteral("End"));
    const int halfDay = ledger.requireColumn(QStringLiteral("Half Day"));
    const int withoutPay = ledger.requireColumn(QStringLiteral("Without Pay"));
    LeaveDaysUsed used;
    for (int r = 0; r < ledger.rowCount(); ++r) {
        // Only the exact text "1" marks a leave without pay; any other value counts as paid.
        if (ledger.text(r, withoutPay) == QLatin1String("1"))
            continue;
        const QString leave = ledger.text(r, code);
        // Any other code leaves total null, so the row is passed over.
        Currency* total = leave == QLatin1String(LeaveCodes::Vacation) ? &used.vacation
                          : leave == QLatin1String(LeaveCodes::Sick)   ? &used.sick
                                                                        : nullptr;
        if (total)
            *total += LeaveDays(ledger.date(r, start), ledger.date(r, end), ledger.text(r, halfDay) == QLatin1String("1"));
    }
    return used;
}

Recordset WithDaysTaken(const Recordset& rows)
{
    const int days = rows.requireColumn(QStringLiteral("Days"));
    const int start = rows.requireColumn(QStringLiteral("Start"));
    const int end = rows.requireColumn(QStringLiteral("End"));
    const int halfDay = rows.requireColumn(QStringLiteral("Half Day"));
    QVector<ColumnKind> kinds;
    for (int c = 0; c < rows.columnCount(); ++c)
        kinds << (c == days ? ColumnKind::Text : rows.columnKind(c));
    Recordset out(rows.source(), rows.columnNames(), kinds);
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < rows.columnCount(); ++c)
            row << rows.value(r, c);
        row[days] = LeaveDays(rows.date(r, start), rows.date(r, end), rows.text(r, halfDay) == QLatin1String("1")).toString();
        out.appendRow(std::move(row));
    }
    return out;
}
