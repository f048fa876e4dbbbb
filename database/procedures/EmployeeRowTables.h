#pragma once
// The tables that hold rows of one employee, keyed by Empnum. "sp_DeleteEmployee" with '1'
// removes the employee's rows from every one of them, in the same transaction as the master
// row, so nothing is left behind that names a number nobody has. Every table with an
// Empnum column, tbpMaster aside, belongs in this list; a test holds the list to the schema.

#include <QStringList>

const QStringList& employeeRowTables();
