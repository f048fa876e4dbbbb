#pragma once
// The custom calendar status table, edited whole: one row per employee with three whole
// numbers. The window's grid keeps a fixed column 0; columns 1 to 6 are the department, the
// employee number, the name and the three numbers. Save replaces the table in one transaction.

#include "database/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace clsCustomCalendarStatus {

// The grid's headings, whether the table has rows or not (column 0 is the fixed column).
const QStringList& Headings();
Recordset Load();

// A grid row as saved: the employee number and the three number cells, as the cells hold them.
struct Row {
    QString empnum, value1, value2, value3;
};

// Why the rows cannot be saved, or empty: rows with some but not all of the four cells
// (named by their grid row), a cell that is no whole number, an employee number twice.
// Rows with all four cells blank are left out of the save.
QString CheckRows(const QVector<Row>& rows);
// The rows of a Load as a save compares them: "employee|n1|n2|n3".
QStringList RowsOnFile(const Recordset& table);
// Replaces the table with the rows (CheckRows first): all of them or, on a failure, none,
// the old table staying as it was. `loaded` is RowsOnFile of the table the grid was loaded
// with: when the table on file is no longer that (another user saved since), the save is
// refused and nothing is written, so no row saved meanwhile is dropped or replaced.
void SaveAll(const QVector<Row>& rows, const QStringList& loaded);

} // namespace clsCustomCalendarStatus
