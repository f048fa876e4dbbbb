#pragma once
// The SQL behind the employee walks ("sp_GetEmployeeByDepartment", "sp_GetEmployeeByA2Z"),
// for every company or for one; empty for any other name. Tests read its query plan.

#include <QString>

QString EmployeeWalkSql(const QString& procedure, bool oneCompany);
