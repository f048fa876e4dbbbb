// The employee walk lists and the employee-number test.

#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "EmployeeNumberSql.h"
#include "ProcedureAreas.h"

#include <QHash>

// The numbers the employee file checks on leaving a box, and the column each is kept in.
const QStringList& EmployeeNumberFields()
{
    static const QStringList fields = {QStringLiteral("TIN"),        QStringLiteral("GSNumber"),  QStringLiteral("PHICNumber"),
                                       QStringLiteral("PagNumber"),  QStringLiteral("PRCNumber"), QStringLiteral("BankAccount"),
                                       QStringLiteral("PeraaNumber")};
    return fields;
}

// The number as compared: blanks and hyphens aside. Written once here so the statement and
// the index on each column (migration 0852) are the same expression, which the database needs
// to read the index.
QString EmployeeNumberDigits(const QString& operand)
{
    return QStringLiteral("REPLACE(REPLACE(%1, '-', ''), ' ', '')").arg(operand);
}

QString EmployeeNumberHeldSql(const QString& field)
{
    if (!EmployeeNumberFields().contains(field))
        return QString();
    return QStringLiteral("SELECT COALESCE(Empnum, '') AS Empnum, "
                          "COALESCE(Lastname, '') || ' ' || COALESCE(Firstname, '') AS EmployeeName "
                          "FROM tbpMaster WHERE %1 = %2 AND Empnum <> :Empnum ORDER BY Empnum")
        .arg(EmployeeNumberDigits(field), EmployeeNumberDigits(QStringLiteral(":Number")));
}

namespace {

// 'Empnum', 'NumberField', 'Number': another employee holding the same government or bank
// number, blanks and hyphens aside on both sides. The field names one of the columns above
// (each its own statement, read through that column's index); any other name finds nobody.
Recordset numberHeldByOther(Database& db, const Statement& s)
{
    const auto& values = s.values();
    if (values.size() != 3)
        throw DatabaseError(s.procedure(), QStringLiteral("expects 3 values, was given %1").arg(values.size()));
    static const ResultShape shape{{QStringLiteral("Empnum"), QStringLiteral("EmployeeName")}, {}};
    const QString sql = EmployeeNumberHeldSql(values.at(1).asText());
    if (sql.isEmpty())
        return Recordset(s.procedure(), shape.columns, {ColumnKind::Text, ColumnKind::Text});
    return db.query(s.procedure(), sql,
                    {{QStringLiteral("Empnum"), db.bindable(values.at(0))}, {QStringLiteral("Number"), db.bindable(values.at(2))}},
                    shape);
}

} // namespace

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

    c.add(QStringLiteral("EmployeeNumberHeldByOther"), numberHeldByOther);
}
