#pragma once
// Sample payroll results, as the payroll module would have left them: a few semi-monthly
// periods up to the sample companies' current payroll date, and for each sample employee on
// the payroll then the pay of each period (time, earnings, contributions, tax, loans, net pay)
// with its payslip lines and loan amortizations. The figures follow the employee's monthly
// rate; the same employee number always gives the same figures.

#include "database/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

class Database;

struct SamplePayee {
    QString empnum;
    QString company;
    QString department;
    Currency monthRate;
    Currency dayRate;       // as on the 201 file: what an absence and a late hour cost
    Currency hourRate;
    QDate hired;
    QDate resigned;     // null while employed
    QString bankAccount;
};

// The periods the sample pays, oldest first: the half-months ending on their payroll date.
QList<QDate> SamplePayrollDates();

// Records the sample periods (a period on file already is kept as it is).
void WriteSamplePayrollPeriods(Database& db);

// The payee's results for each sample period in which they were employed.
void WriteSamplePayroll(Database& db, const SamplePayee& payee);
