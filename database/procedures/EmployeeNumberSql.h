#pragma once
// The statement that finds another employee holding a government or bank number (TIN, GSIS,
// bank account, ...), one per column so each reads that column's index; empty for a name
// that is no such column. Tests read its query plan.

#include <QString>
#include <QStringList>

const QStringList& EmployeeNumberFields();
QString EmployeeNumberDigits(const QString& operand);
QString EmployeeNumberHeldSql(const QString& field);
