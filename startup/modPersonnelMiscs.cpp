/*
 * Shared helpers: loading employee-number lists for record-by-record browsing, checking whether an
 * employee number exists, and turning amounts, names, dates and flags into display or statement
 * text. Both list loaders run a stored procedure on PayrollConnection. They bind the selected
 * company code when one is chosen and pass the rows to fillWalkList, which fills the caller's list
 * and counter text. The formatting helpers use only DisplayFormat and DateText.
 */
#include "modPersonnelMiscs.h"

#include "database/Database.h"
#include "database/DateText.h"
#include "database/DisplayFormat.h"
#include "modPersonnel.h"
#include "platform/ui/IconStore.h"

#include <QCoreApplication>
#include <QPixmap>
#include <utility>

namespace {

int fillWalkList(const Recordset& rs, QStringList& employeeNumbers, QString& counterText)
{
    const int n = rs.rowCount();
    // Returning before clear() leaves the caller's previous list and counter untouched when the
    // query finds nobody.
    if (n == 0)
        return 0;
    employeeNumbers.clear();
    employeeNumbers.reserve(n);
    // The column is looked up once before the loop, and each row's Empnum text is appended in the
    // procedure's row order.
    const int col = rs.requireColumn(QStringLiteral("Empnum"));
    for (int r = 0; r < n; ++r)
        employeeNumbers << rs.text(r, col);
    // e.g. 42 rows gives "1 of 42": the walk starts on the first employee.
    counterText = QStringLiteral("1 of ") + QString::number(n);
    return n;
}

// A walk holds the employees of the selected company, the ones the display shows; with no
// company chosen (one company only) it holds everybody.
Statement ofSelectedCompany(Statement walk)
{
    // The company code is appended after any argument already bound, so the department walk passes
    // the department first, then the company.
    if (!SelectedCompanyCode.isEmpty())
        walk.text(SelectedCompanyCode);
    return walk;
}

} // namespace

int LoadEmployeeNumbersByDepartment(const QString& departmentCode, QStringList& employeeNumbers, QString& counterText)
{
    const Recordset rs = PayrollConnection().run(
        ofSelectedCompany(Statement(QStringLiteral("sp_GetEmployeeByDepartment")).text(departmentCode)));
    return fillWalkList(rs, employeeNumbers, counterText);
}

int LoadAllEmployeeNumbers(QStringList& employeeNumbers, QString& counterText)
{
    const Recordset rs = PayrollConnection().run(ofSelectedCompany(Statement(QStringLiteral("sp_GetEmployeeByA2Z"))));
    return fillWalkList(rs, employeeNumbers, counterText);
}

bool EmployeeNumberExists(const QString& employeeNumber)
{
    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("EmployeeNumberCount")).text(employeeNumber));
    // No row counts as absent; otherwise the "ctr" column of the first row decides.
    return !rs.isEmpty() && rs.number(0, QStringLiteral("ctr")) != 0;
}

QString FormatAmountText(QString& text, int style)
{
    // Writes "0" back into the caller's variable; std::as_const then selects the const overload,
    // so this call does not recurse.
    if (text.isEmpty())
        text = QStringLiteral("0");
    return FormatAmountText(std::as_const(text), style);
}

QString FormatAmountText(const QString& text, int style)
{
    const QString value = text.isEmpty() ? QStringLiteral("0") : text;
    // A non-numeric text gives "0.00" whatever the style, even a style that DisplayFormat would
    // answer with an empty text.
    if (!DisplayFormat::isNumeric(value))
        return QStringLiteral("0.00");
    return DisplayFormat::number(value, style);
}

QString FormatNumberText(double number, int style)
{
    return DisplayFormat::number(number, style);
}

QString FormatEmployeeName(int style, const QString& firstName, const QString& middleName, const QString& lastName)
{
    // left(1) of an empty middle name is empty, so style 1 gives e.g. "Cruz, Ana ." with the blank
    // and dot kept.
    const QString initial = middleName.left(1);
    switch (style) {
    case 1: return lastName + QStringLiteral(", ") + firstName + QLatin1Char(' ') + initial + QLatin1Char('.');
    case 2: return firstName + QLatin1Char(' ') + initial + QStringLiteral(". ") + lastName;
    default: return {};
    }
}

QString SqlDateOrNull(const QString& value, bool appendComma)
{
    const QDate date = DisplayFormat::looseDate(value);
    // A text looseDate cannot read gives the bare keyword NULL, unquoted, while a valid date is
    // wrapped in single quotes for the statement text.
    const QString text = date.isValid() ? QLatin1Char('\'') + DateText::fromDate(date) + QLatin1Char('\'') : QStringLiteral("NULL");
    return appendComma ? text + QLatin1Char(',') : text;
}

QString BoolToFlag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

int DaysInMonth(int month, const QString& dateText)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: {
        const QDate date = DisplayFormat::looseDate(dateText);
        // Only February reads the date text, e.g. month 2 with a 2024 date gives 29, and an
        // unreadable text counts as a non-leap year.
        return date.isValid() && QDate::isLeapYear(date.year()) ? 29 : 28;
    }
    default: return 0;
    }
}

QPixmap GetImageFromList(const QString& key)
{
    // Pending events run before the lookup, so window code may run during this call.
    QCoreApplication::processEvents();
    return IconStore::image(key);
}
