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
// decimals, no leading zero (0 and the empty text give ".00"); a text that is no amount (or
// one beyond the largest amount) stays as typed, for the save to refuse by its row and cell.
QString FormatRate(const QString& text);

// A grid row as its cells read.
struct Row {
    QString department;
    QString rates[4];   // monthly, daily, hourly, minute
};
// Saved when it names a department and one of its rates is above 0 (every rate an amount).
bool Qualifies(const Row& row);
// Neither a department nor a rate: an empty line of the grid (its rates empty or 0), left
// out of the save.
bool IsBlank(const Row& row);
// Whether a department code is in column 0 of a row already.
bool DepartmentInGrid(const QStringList& departments, const QString& code);
// The first row (0-based) that cannot be saved, the grid column of the cell at fault and
// what the clerk is told: a rate cell that holds no amount, one beyond the largest amount or
// one below 0 ("Nothing was saved: row 2, DAILY RATE: ..."), else a row that is neither blank
// nor qualifies ("Nothing was saved: row 2 lacks ..."); none when every row may be saved.
struct RowRefusal {
    int row;
    int column;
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
