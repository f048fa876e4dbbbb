/*
 * Reads the salary and tax schedules for the pay table windows and formats their numbers. The date
 * of the table in force comes from a replaceable source function, falling back to a stored
 * procedure only when the procedure catalogue lists it; schedule dates and grids are read
 * directly.
 */
#include "modPayTables.h"

#include "database/Database.h"
#include "database/DisplayFormat.h"
#include "database/ProcedureCatalogue.h"
#include "modPersonnel.h"

namespace PayTables {

namespace {

QString tableDateFromDatabase(QChar kind)
{
    const QString procedure = QStringLiteral("sp_GetTableCurrentDate");
    // Checked first, so a database without the procedure gives NoDate without running it.
    if (!ProcedureCatalogue::instance().contains(procedure))
        return NoDate;
    const Recordset rs = PayrollConnection().run(Statement(procedure).text(QString(kind)));
    if (rs.isEmpty())
        return NoDate;
    // Only the first row's CurrentDate is read.
    return rs.text(0, QStringLiteral("CurrentDate"));
}

TableDateSource& tableDateSource()
{
    static TableDateSource source;
    return source;
}

} // namespace

QStringList ScheduleDates(QChar kind)
{
    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("sp_GetTableDates")).text(QString(kind)));
    QStringList dates;
    // Found by name once, so the procedure's column order does not matter.
    const int col = rs.requireColumn(QStringLiteral("SchedDate"));
    for (int r = 0; r < rs.rowCount(); ++r)
        dates << rs.text(r, col);
    return dates;
}

Recordset LoadSchedule(const QString& procedure, const QString& dateText)
{
    return PayrollConnection().run(Statement(procedure).text(dateText));
}

QString CurrentTableDate(QChar kind)
{
    const TableDateSource& source = tableDateSource();
    return source ? source(kind) : tableDateFromDatabase(kind);
}

void SetTableDateSource(TableDateSource source)
{
    tableDateSource() = std::move(source);
}

QString FormatWholeNumber(const QString& text)
{
    const std::optional<Currency> number = Currency::parse(text);
    // Text that does not parse as a number comes back unchanged.
    if (!number)
        return text;
    try {
        return number->rounded(0).toString();
    } catch (const AmountOutOfRange&) {
        // A number too large to round shows the display format's out-of-range text.
        return DisplayFormat::outOfRangeText();
    }
}

QString AmountCellText(Currency amount)
{
    // 1500.5 equals its two-place rounding and shows two decimals; 0.125 does not and shows every
    // decimal.
    return amount.rounded(2) == amount ? amount.toFixed2() : amount.toString();
}

} // namespace PayTables
