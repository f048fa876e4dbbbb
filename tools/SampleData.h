#pragma once
// Realistic sample employees for demonstrations and benchmarks: names, 201 files, rates,
// dependents, leave ledgers, skills, offenses, provincial addresses and service records, the
// payroll results of a few pay periods (SamplePayroll.h), their time, pay, position and
// appraisal records (SampleTimePay.h), with the code lists and companies they refer to.
// Everything is written through the program's own statements (the record's group saves and
// the rows' procedures) and by its own rules (rates from the salary table, amounts as the
// windows compute them: SamplePay.h), and the same seed always gives the same data.

#include <QString>
#include <functional>

class Database;

struct SampleDataOptions {
    int employees = 300;
    quint32 seed = 20240601;
    bool histories = true;     // the per-employee lists; off gives bare 201 files
    bool payroll = true;       // with the histories, the payroll results of the sample periods
    int firstNumber = 1;       // employee numbers count up from here ("000001")
    // The planner's statistics gathered at the end, as the program does after a large write;
    // off leaves the tables as a bulk load does (for the plans a database without them gets).
    bool statistics = true;
};

// Writes the code lists and the two companies the sample employees use, each code with its
// description, through the lookup component. Codes (and descriptions) already on file are
// left as they are, so it may run on any database, any number of times.
void WriteSampleCodeLists(Database& db);

// The code lists and companies (WriteSampleCodeLists), the time, pay and position set-up
// (WriteSampleTimePaySetup), then the companies' profiles (address, employer numbers,
// signatories, payroll dates) and the salary and tax tables they name.
// A profile or a table schedule already on file is left as it is.
void WriteSampleCompanySetup(Database& db);

// Writes the company set-up (WriteSampleCompanySetup), then the sample employees, into db (which becomes the
// program's connection while it runs), in transactions of a few thousand employees, then (with the
// histories) the plantilla items their first employees hold. progress, when given, hears the count written.
void GenerateSampleData(Database& db, const SampleDataOptions& options,
                        const std::function<void(int)>& progress = {});
