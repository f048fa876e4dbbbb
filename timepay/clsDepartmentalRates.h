#pragma once
// One employee's pay rates per department: a monthly, a daily, an hourly and a minute rate
// for each department, each typed on its own. Save replaces the employee's rows in one
// transaction. Numbers are read and written the same way whatever the machine's locale.

#include "database/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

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
// Neither a department nor a rate above 0: an empty line of the grid, left out of the save.
bool IsBlank(const Row& row);
// Whether a department code is in column 0 of a row already.
bool DepartmentInGrid(const QStringList& departments, const QString& code);
// The first row (0-based) that is neither blank nor qualifies, and what the clerk is told:
// "Nothing was saved: row 2 lacks ..."; none when every row may be saved.
struct RowRefusal {
    int row;
    QString message;
};
std::optional<RowRefusal> CheckRows(const QVector<Row>& rows);
// The rows of a Load as a save compares them: "code|monthly|daily|hourly|minute", exact.
QStringList RowsOnFile(const Recordset& rates);
// Deletes the employee's rows and saves the others, every one of which qualifies (CheckRows
// first: a refusal raises DatabaseError and writes nothing): all of it, or on a failure
// nothing, the old rows staying. `loaded` is RowsOnFile of the rows the grid was loaded
// with: when the employee's rows on file are no longer those (another user saved since), the
// save is refused and nothing is written, so no rate saved meanwhile is dropped or replaced.
void SaveAll(const QString& empnum, const QVector<Row>& rows, const QStringList& loaded);

} // namespace clsDepartmentalRates
