#include "LeaveDays.h"

#include "Recordset.h"

Currency LeaveDays(const QDate& start, const QDate& end, bool halfDay)
{
    if (!start.isValid() || !end.isValid() || end < start)
        return {};
    const Currency days = Currency::fromUnits(start.daysTo(end) + 1);
    return halfDay ? days / 2 : days;
}

LeaveDaysUsed LeaveDaysUsedWithPay(const Recordset& ledger)
{
    const int code = ledger.requireColumn(QStringLiteral("LeaveCode"));
    const int start = ledger.requireColumn(QStringLiteral("DateStart"));
    const int end = ledger.requireColumn(QStringLiteral("DateEnd"));
    const int halfDay = ledger.requireColumn(QStringLiteral("HalfDay"));
    const int withoutPay = ledger.requireColumn(QStringLiteral("WithoutPay"));
    LeaveDaysUsed used;
    for (int r = 0; r < ledger.rowCount(); ++r) {
        if (ledger.text(r, withoutPay) == QLatin1String("1"))
            continue;
        const QString leave = ledger.text(r, code);
        Currency* total = leave == QLatin1String(LeaveCodes::Vacation) ? &used.vacation
                          : leave == QLatin1String(LeaveCodes::Sick)   ? &used.sick
                                                                        : nullptr;
        if (total)
            *total += LeaveDays(ledger.date(r, start), ledger.date(r, end), ledger.text(r, halfDay) == QLatin1String("1"));
    }
    return used;
}
