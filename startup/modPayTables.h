#pragma once
// What the salary and tax table windows read of the database, without a widget: the
// schedule dates, the date of the table in force, and the "0" number format of a pick.

#include "database/Recordset.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>

namespace PayTables {

// What the date list shows when the database has no schedule date.
inline const QString NoDate = QStringLiteral("N-O-N-E");
// The kinds of "sp_GetTableDates" and of the table date in force.
inline constexpr QChar Salary = u'S';
inline constexpr QChar Tax = u'T';

// The schedule dates of one kind ("sp_GetTableDates 'S'" or 'T'), as "MM/dd/yyyy" texts in the order returned.
QStringList ScheduleDates(QChar kind);

// The grid of one schedule ("sp_GetSalaryTable 'date'" or "sp_GetTaxTable 'date'").
Recordset LoadSchedule(const QString& procedure, const QString& dateText);

// The date of the table in force, as the company profile gives it; NoDate when there is none.
QString CurrentTableDate(QChar kind);
// Where CurrentTableDate asks (the company profile's GetSalaryDate / GetTaxDate). Until one is
// set it runs "sp_GetTableCurrentDate" when the database offers it, and gives NoDate otherwise.
// Tests set their own. An empty function restores the default.
using TableDateSource = std::function<QString(QChar kind)>;
void SetTableDateSource(TableDateSource source);

// The number format "0": a number becomes its nearest whole number (half away from zero),
// any other text stays as it is. "12.00" -> "12", "11.5" -> "12", "IV" -> "IV".
QString FormatWholeNumber(const QString& text);

// How a grid shows an amount: two decimals, or every decimal it has when it has more (a rate).
QString AmountCellText(Currency amount);

} // namespace PayTables
