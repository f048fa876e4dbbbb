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
