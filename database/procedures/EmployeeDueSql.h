#pragma once
// The SQL behind the due lists and counts ("sp_GetEmployeeExpiringPRCList",
// "EmployeeExpiringPRCCount", ...), for all companies or one; empty for any other name.
// Tests read its query plan.

#include <QString>

QString EmployeeDueSql(const QString& procedure, bool oneCompany);
