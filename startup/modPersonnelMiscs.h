#pragma once
// Shared routines every window calls.

#include <QString>
#include <QStringList>

// A department's employee numbers, in name order, at positions 0..N-1. With rows, the
// counter text becomes "1 of N"; with none, neither the list nor the counter changes.
// Returns N.
int LoadEmployeeNumbersByDepartment(const QString& departmentCode, QStringList& employeeNumbers, QString& counterText);
// The same for every employee, A to Z.
int LoadAllEmployeeNumbers(QStringList& employeeNumbers, QString& counterText);
// True when the employee number is already in the employee master.
bool EmployeeNumberExists(const QString& employeeNumber);

// Formatting for display and for statement texts. Styles: 1 "0.00", 2 "#,##0.00"
// (DisplayFormat::Style); any other style gives an empty text.

// An amount given as text. An empty text is first replaced by "0" in the caller's own
// variable; a text that is no number gives "0.00" whatever the style.
QString FormatAmountText(QString& text, int style);
// The same for a value the caller does not need written back (a temporary).
QString FormatAmountText(const QString& text, int style);
// An amount given as a number.
QString FormatNumberText(double number, int style);
// Style 1 "Last, First M.", style 2 "First M. Last"; any other style gives an empty text.
// An empty middle name leaves its blank and dot in place.
QString FormatEmployeeName(int style, const QString& firstName, const QString& middleName, const QString& lastName);
// "'MM/dd/yyyy'" for a text that names a real day, else NULL; a comma follows when asked.
QString SqlDateOrNull(const QString& value, bool appendComma);
// "1" or "0".
QString BoolToFlag(bool value);
// Days of the month (1..12) in the year of the date text; 0 for any other month number.
// February of a text that names no date counts 28 days.
int DaysInMonth(int month, const QString& dateText);

class QPixmap;
// The picture stored under the key in the main window's icon store (IconStore); a null
// picture when the store lacks the key. Lets pending window events run first.
QPixmap GetImageFromList(const QString& key);
