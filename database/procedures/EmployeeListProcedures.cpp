// The employee walk lists and the employee-number test.

#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"

void registerEmployeeListProcedures(ProcedureCatalogue& c)
{
    // A department's employees, in name order: the walk of a department's records.
    c.add({QStringLiteral("sp_GetEmployeeByDepartment"), {QStringLiteral("DepartmentCode")},
           {QStringLiteral("SELECT Empnum, Lastname, Firstname, Middlename FROM tbpMaster "
                           "WHERE DepartmentCode = :DepartmentCode "
                           "ORDER BY Lastname, Firstname, Middlename, Empnum")}});

    // Every employee from A to Z.
    c.add({QStringLiteral("sp_GetEmployeeByA2Z"), {},
           {QStringLiteral("SELECT Empnum, Lastname, Firstname, Middlename FROM tbpMaster "
                           "ORDER BY Lastname, Firstname, Middlename, Empnum")}});

    // Writes an employee's number, names and department (adds the employee, or updates one on file).
    c.add({QStringLiteral("EmployeeNameSave"),
           {QStringLiteral("Empnum"), QStringLiteral("Lastname"), QStringLiteral("Firstname"), QStringLiteral("Middlename"),
            QStringLiteral("DepartmentCode")},
           {QStringLiteral("INSERT INTO tbpMaster (Empnum, Lastname, Firstname, Middlename, DepartmentCode) "
                           "VALUES (:Empnum, :Lastname, :Firstname, :Middlename, :DepartmentCode) "
                           "ON CONFLICT (Empnum) DO UPDATE SET Lastname = excluded.Lastname, "
                           "Firstname = excluded.Firstname, Middlename = excluded.Middlename, "
                           "DepartmentCode = excluded.DepartmentCode")}});

    // How many employees carry a number (0 or 1): counted by the database.
    c.add({QStringLiteral("EmployeeNumberCount"), {QStringLiteral("Empnum")},
           {QStringLiteral("SELECT COUNT(*) AS ctr FROM tbpMaster WHERE Empnum = :Empnum")},
           {{QStringLiteral("ctr")}, {}}});

    // Another employee holding the same government or bank number, blanks and hyphens aside
    // on both sides. The field is named by the caller and chosen by CASE, so the statement
    // stays one text with every value bound.
    c.add({QStringLiteral("EmployeeNumberHeldByOther"),
           {QStringLiteral("Empnum"), QStringLiteral("NumberField"), QStringLiteral("Number")},
           {QStringLiteral("SELECT COALESCE(Empnum, '') AS Empnum, "
                           "COALESCE(Lastname, '') || ' ' || COALESCE(Firstname, '') AS EmployeeName "
                           "FROM tbpMaster WHERE Empnum <> :Empnum "
                           "AND REPLACE(REPLACE(CASE :NumberField WHEN 'TIN' THEN TIN WHEN 'GSNumber' THEN GSNumber "
                           "WHEN 'PHICNumber' THEN PHICNumber WHEN 'PagNumber' THEN PagNumber "
                           "WHEN 'PRCNumber' THEN PRCNumber WHEN 'BankAccount' THEN BankAccount "
                           "WHEN 'PeraaNumber' THEN PeraaNumber END, '-', ''), ' ', '') "
                           "= REPLACE(REPLACE(:Number, '-', ''), ' ', '') "
                           "ORDER BY Empnum")},
           {{QStringLiteral("Empnum"), QStringLiteral("EmployeeName")}, {}}});
}
