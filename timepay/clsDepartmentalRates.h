#pragma once
// One employee's pay rates per department: a monthly, a daily, an hourly and a minute rate
// for each department, each typed on its own. Save replaces the employee's rows in one
// transaction. Numbers are read and written the same way whatever the machine's locale.

#include "database/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace clsDepartmentalRates {

// The grid's headings: code, name and the four rates.
const QStringList& Headings();
Recordset Load(const QString& empnum);

// A typed rate as its cell shows it, "###,###,###.00": digits grouped by commas, two
// decimals, no leading zero (0 gives ".00"); a text that is no number counts as 0.
QString FormatRate(const QString& text);

// A grid row as its cells read.
struct Row {
    QString department;
    QString rates[4];   // monthly, daily, hourly, minute
};
// Saved when it names a department and one of its rates is above 0.
bool Qualifies(const Row& row);
// Whether a department code is in column 0 of a row already.
bool DepartmentInGrid(const QStringList& departments, const QString& code);
// Deletes the employee's rows and saves those that qualify: all of it, or on a failure
// nothing, the old rows staying.
void SaveAll(const QString& empnum, const QVector<Row>& rows);

} // namespace clsDepartmentalRates
