#pragma once
// The tables that hold rows of one employee, keyed by Empnum. "sp_DeleteEmployee" with '1'
// removes the employee's rows from every one of them, in the same transaction as the master
// row, so nothing is left behind that names a number nobody has. Every table with an
// Empnum column, tbpMaster aside, belongs in one of the two lists; a test holds them to the
// schema.

#include <QStringList>

const QStringList& employeeRowTables();

// The payroll module's results of an employee: the pay history this program only reads. They
// are never deleted here; "sp_DeleteEmployee" with '1' refuses an employee who has any.
const QStringList& employeePayTables();
