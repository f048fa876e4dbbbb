// The employee walk lists and the employee-number test.

#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "EmployeeNumberSql.h"
#include "EmployeeWalkSql.h"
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

QString EmployeeWalkSql(const QString& procedure, bool oneCompany)
{
    // A company's walk holds the employees the display shows for it: its own, and those filed
    // under no company. The two forms are two statements, so the company's index serves the one.
    const QString ofCompany = QStringLiteral("CompanyCode IN (:CompanyCode, '')");
    QStringList conditions;
    if (procedure.compare(QLatin1String("sp_GetEmployeeByDepartment"), Qt::CaseInsensitive) == 0)
        conditions << QStringLiteral("DepartmentCode = :DepartmentCode");
    else if (procedure.compare(QLatin1String("sp_GetEmployeeByA2Z"), Qt::CaseInsensitive) != 0)
        return {};
    if (oneCompany)
        conditions << ofCompany;
    return QStringLiteral("SELECT Empnum, Lastname, Firstname, Middlename FROM tbpMaster")
        + (conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")))
        + QStringLiteral(" ORDER BY Lastname, Firstname, Middlename, Empnum");
}

void registerEmployeeListProcedures(ProcedureCatalogue& c)
{
    // The walks: a department's employees, or every employee, in name order. A last value,
    // the selected company's code, keeps a walk to that company's employees.
    const auto addWalk = [&c](const QString& name, const QStringList& parameters) {
        const QStringList sql = {EmployeeWalkSql(name, false), EmployeeWalkSql(name, true)};
        c.add(name, [name, parameters, sql](Database& db, const Statement& s) {
            const auto& values = s.values();
            if (values.size() != parameters.size() && values.size() != parameters.size() + 1)
                throw DatabaseError(name, QStringLiteral("expects %1 or %2 values, was given %3")
                                              .arg(parameters.size()).arg(parameters.size() + 1).arg(values.size()));
            QVariantMap params;
            for (int i = 0; i < parameters.size(); ++i)
                params.insert(parameters.at(i), db.bindable(values.at(i)));
            const bool oneCompany = values.size() > parameters.size();
            if (oneCompany)
                params.insert(QStringLiteral("CompanyCode"), db.bindable(values.last()));
            return db.query(name, sql.at(oneCompany ? 1 : 0), params);
        });
    };
    addWalk(QStringLiteral("sp_GetEmployeeByDepartment"), {QStringLiteral("DepartmentCode")});
    addWalk(QStringLiteral("sp_GetEmployeeByA2Z"), {});

    // How many employees carry a number (0 or 1): counted by the database.
    c.add({QStringLiteral("EmployeeNumberCount"), {QStringLiteral("Empnum")},
           {QStringLiteral("SELECT COUNT(*) AS ctr FROM tbpMaster WHERE Empnum = :Empnum")},
           {{QStringLiteral("ctr")}, {}}});

    c.add(QStringLiteral("EmployeeNumberHeldByOther"), numberHeldByOther);
}
