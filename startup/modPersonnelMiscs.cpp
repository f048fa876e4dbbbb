#include "modPersonnelMiscs.h"

#include "database/Database.h"
#include "modPersonnel.h"

namespace {

int fillWalkList(const Recordset& rs, QStringList& employeeNumbers, QString& counterText)
{
    const int n = rs.rowCount();
    if (n == 0)
        return 0;
    employeeNumbers.clear();
    employeeNumbers.reserve(n);
    const int col = rs.requireColumn(QStringLiteral("Empnum"));
    for (int r = 0; r < n; ++r)
        employeeNumbers << rs.text(r, col);
    counterText = QStringLiteral("1 of ") + QString::number(n);
    return n;
}

} // namespace

int LoadEmployeeNumbersByDepartment(const QString& departmentCode, QStringList& employeeNumbers, QString& counterText)
{
    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("sp_GetEmployeeByDepartment")).text(departmentCode));
    return fillWalkList(rs, employeeNumbers, counterText);
}

int LoadAllEmployeeNumbers(QStringList& employeeNumbers, QString& counterText)
{
    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("sp_GetEmployeeByA2Z")));
    return fillWalkList(rs, employeeNumbers, counterText);
}

bool EmployeeNumberExists(const QString& employeeNumber)
{
    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("EmployeeNumberCount")).text(employeeNumber));
    return !rs.isEmpty() && rs.number(0, QStringLiteral("ctr")) != 0;
}
