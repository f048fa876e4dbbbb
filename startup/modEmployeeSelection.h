#pragma once
// What the employee picker asks of the database, without a widget: the list of the
// company's employees and the permanent deletion of one employee.

#include "database/Recordset.h"
#include "database/Statement.h"

#include <QString>
#include <QStringList>
#include <functional>

class LookupList;

namespace EmployeeSelection {

// Which company's employees the list shows: the payroll switch IsMultipleCompany and the
// selected company's code, as start-up and the company chooser leave them.
struct CompanyScope {
    QString isMultipleCompany;
    QString selectedCompanyCode;
};
// Where the scope comes from. Until one is set the program keeps one company ({"", ""}).
using CompanyScopeSource = std::function<CompanyScope()>;
void SetCompanyScopeSource(CompanyScopeSource source);
CompanyScope CurrentCompanyScope();

// The pick dialog of the employee list `employees` (the lookup lists' objEmployee) for a
// window that reads the picked employee within the selected company: the employees the user
// may see, of that company only when the payroll keeps several, filtered by startText at
// first; true when one was picked.
bool PickEmployee(LookupList& employees, const QString& userCode, const QString& startText = QString());

// "sp_GetEmployeeSelectionList 'CODE'" when the switch is exactly "1", else the name alone.
Statement ListStatement(const CompanyScope& scope);
// The rows of the list: employee number, last, first and middle name, then the rest.
Recordset LoadList();

// The list as the picker reads it while it scrolls: `count` rows from `offset` in the
// list's order, the number of rows, and the place (0-based) of the first employee whose
// last name begins with the text, letter case aside (-1 when nobody's does).
Recordset LoadListPage(const CompanyScope& scope, int offset, int count);
// `count` rows that follow `row` (employee number, last, first and middle name, as the list
// holds them) in the list's order, and `count` rows before it (in the list's order).
Recordset LoadListPageAfter(const CompanyScope& scope, const QStringList& row, int count);
Recordset LoadListPageBefore(const CompanyScope& scope, const QStringList& row, int count);
int CountList(const CompanyScope& scope);
// The employee found, by place (-1 when nobody's last name begins with the text) and by the
// row's texts as the list holds them.
struct FoundRow {
    int position = -1;
    QStringList row;
};
FoundRow FindLastName(const CompanyScope& scope, const QString& text);

// "Are you sure you want to permanently DELETE Employee #000001: CRUZ, JUAN D?"
QString DeleteQuestion(const QString& empnum, const QString& lastName, const QString& firstName, const QString& middleName);
// Deletes the employee and every row of theirs ("sp_DeleteEmployee '000001','1'").
// Returns false when the database had no such employee; an employee the payroll has paid is
// refused (DatabaseError, in words) and nothing is deleted.
bool DeleteEmployee(const QString& empnum);

} // namespace EmployeeSelection
