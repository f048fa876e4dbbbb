/*
 * Builds and runs the employee picker's database statements: the whole list, pages of it by offset
 * or beside a known row, its count, a last-name search and permanent deletion. The list statements
 * follow the current CompanyScope, read from a replaceable source function; the company code is
 * added as a text argument only when the multiple-company switch is exactly "1".
 */
#include "modEmployeeSelection.h"

#include "database/Database.h"
#include "database/procedures/ProcedureSql.h"
#include "modPersonnel.h"
#include "platform/lookup/LookupList.h"

namespace EmployeeSelection {

namespace {

CompanyScopeSource& scopeSource()
{
    // A function-local static, so it exists on first use whatever the order of start-up; it starts
    // empty.
    static CompanyScopeSource source;
    return source;
}

} // namespace

void SetCompanyScopeSource(CompanyScopeSource source)
{
    scopeSource() = std::move(source);
}

CompanyScope CurrentCompanyScope()
{
    const CompanyScopeSource& source = scopeSource();
    // An empty source gives an empty switch, which the "1" test treats as one company.
    return source ? source() : CompanyScope{};
}

bool PickEmployee(LookupList& employees, const QString& userCode, const QString& startText)
{
    const CompanyScope scope = CurrentCompanyScope();
    // The switch becomes a bool here; any value but "1" counts as one company.
    return employees.ShowList(startText, true, QString(), QStringLiteral("1"), userCode,
                              scope.isMultipleCompany == QLatin1String("1"), scope.selectedCompanyCode);
}

Statement ListStatement(const CompanyScope& scope)
{
    Statement s(QStringLiteral("sp_GetEmployeeSelectionList"));
    // An exact match: "0" or an empty switch adds no code, leaving the procedure name alone.
    if (scope.isMultipleCompany == QLatin1String("1"))
        s.text(scope.selectedCompanyCode);
    return s;
}

Recordset LoadList()
{
    return PayrollConnection().run(ListStatement(CurrentCompanyScope()));
}

namespace {

// ListStatement's rule for any statement: the code is appended after the statement's own
// arguments, so it is always the last one.
Statement scoped(Statement s, const CompanyScope& scope)
{
    if (scope.isMultipleCompany == QLatin1String("1"))
        s.text(scope.selectedCompanyCode);
    return s;
}

} // namespace

Recordset LoadListPage(const CompanyScope& scope, int offset, int count)
{
    // Offset comes before count: offset 200, count 100 skips the first 200 rows and asks for the
    // next 100.
    return PayrollConnection().run(scoped(Statement(QStringLiteral("EmployeeSelectionPage")).number(offset).number(count), scope));
}

namespace {

// The block read next to a row: its names and number, then the count.
Recordset pageBeside(const char* procedure, const CompanyScope& scope, const QStringList& row, int count)
{
    // Order: last, first, middle name, employee number, count, then the code when scoped.
    // QStringList::value gives an empty text for a missing index, so a short row sends empty
    // texts.
    return PayrollConnection().run(scoped(Statement(QLatin1String(procedure))
                                              .text(row.value(1))
                                              .text(row.value(2))
                                              .text(row.value(3))
                                              .text(row.value(0))
                                              .number(count),
                                          scope));
}

} // namespace

Recordset LoadListPageAfter(const CompanyScope& scope, const QStringList& row, int count)
{
    return pageBeside("EmployeeSelectionPageAfter", scope, row, count);
}

Recordset LoadListPageBefore(const CompanyScope& scope, const QStringList& row, int count)
{
    return pageBeside("EmployeeSelectionPageBefore", scope, row, count);
}

int CountList(const CompanyScope& scope)
{
    const Recordset rs = PayrollConnection().run(scoped(Statement(QStringLiteral("EmployeeSelectionCount")), scope));
    // An empty result counts as no rows.
    return rs.isEmpty() ? 0 : int(rs.number(0, 0));
}

FoundRow FindLastName(const CompanyScope& scope, const QString& text)
{
    const QString pattern = ProcedureSql::searchPattern(text, false);
    // With an empty pattern no query runs and the default FoundRow, position -1 with no texts,
    // comes back.
    if (pattern.isEmpty())
        return {};
    const Recordset rs = PayrollConnection().run(scoped(Statement(QStringLiteral("EmployeeSelectionPosition")).text(pattern), scope));
    if (rs.isEmpty())
        return {};
    // Column 0 is the place; every later column becomes one of the row's texts, in column order.
    FoundRow found{int(rs.number(0, 0)), {}};
    for (int c = 1; c < rs.columnCount(); ++c)
        found.row << rs.text(0, c);
    return found;
}

QString DeleteQuestion(const QString& empnum, const QString& lastName, const QString& firstName, const QString& middleName)
{
    // Only the middle name's first letter, upper-cased, is shown: "dela" gives "JUAN D?", an empty
    // middle name "JUAN ?".
    return QStringLiteral("Are you sure you want to permanently DELETE Employee #") + empnum + QStringLiteral(": ") + lastName
        + QStringLiteral(", ") + firstName + QLatin1Char(' ') + middleName.left(1).toUpper() + QLatin1Char('?');
}

bool DeleteEmployee(const QString& empnum)
{
    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("sp_DeleteEmployee")).text(empnum).text(QStringLiteral("1")));
    // More than zero affected rows counts as deleted.
    return rs.affectedRows() > 0;
}

} // namespace EmployeeSelection
