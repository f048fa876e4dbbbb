/*
 * Reads each sample company's calendar, notice signatory, attendance date and salary table once,
 * so that later pricing of steps and rates comes from memory rather than the database.
 * ForEachSampleCompanyProfile switches the selected company and the payroll switches to each
 * profile in turn and puts them back even when the visit throws. The SamplePayRules constructor
 * also points the payroll connection at db while it reads, then restores whatever connection was
 * there before. The lookups then answer from companies_, and an unknown company code falls back to
 * an entry of that map.
 */
#include "SamplePay.h"

#include "database/Database.h"
#include "employee/clsEmployeeFile.h"
#include "positions/clsStepIncrement.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modPayTables.h"
#include "startup/modPersonnel.h"

#include <cmath>

void ForEachSampleCompanyProfile(const QStringList& companies,
                                 const std::function<void(const QString& code, clsCompanySetup& profile)>& visit)
{
    // Saved first so that both the normal path and the catch can put the caller's company and
    // switches back.
    const QString selectedBefore = SelectedCompanyCode;
    const clsPayrollSetup setupBefore = objPayrollSetup();
    const auto restore = [&] {
        SelectedCompanyCode = selectedBefore;
        objPayrollSetup() = setupBefore;
    };
    objPayrollSetup().PayrollSetup();
    // With an empty list the count is 0 and nothing is visited; with the chooser off, at most the
    // first code is visited.
    const int count = objPayrollSetup().MultipleCompanies() ? int(companies.size()) : qMin(1, int(companies.size()));
    try {
        for (int i = 0; i < count; ++i) {
            SelectedCompanyCode = companies.at(i);
            clsCompanySetup profile;
            profile.RefreshCompany();
            visit(companies.at(i), profile);
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

SamplePayRules::SamplePayRules(Database& db, const QStringList& companies)
{
    Database* previous = nullptr;
    // PayrollConnection may throw when no connection is set; previous then stays null, and null is
    // what gets restored.
    try { previous = &PayrollConnection(); } catch (...) {}
    SetPayrollConnection(&db);
    // A calendar figure as the employee file reads the profile's ("261.00" is 261).
    const auto figure = [](const QString& text) { return int(std::lround(Currency::parseOrZero(text).toDouble())); };
    try {
        ForEachSampleCompanyProfile(companies, [&](const QString& code, clsCompanySetup& profile) {
            Company c;
            c.yearDays = figure(profile.YearDays());
            c.dayHours = figure(profile.DayHours());
            c.signatory = clsStepIncrement::Signatory(profile.Administrator());
            c.attendanceDate = profile.AttendanceDate();
            // The schedule as the salary table window shows it: a row per grade, column n step n.
            const Recordset grid = PayTables::LoadSchedule(QStringLiteral("sp_GetSalaryTable"), profile.GetSalaryDate());
            for (int r = 0; r < grid.rowCount(); ++r) {
                std::array<Currency, Steps> steps{};
                // Column 0 holds the grade and columns 1 to Steps hold the steps. A grid with
                // fewer columns leaves the missing steps at the zero the array was initialised
                // with.
                for (int s = 1; s <= Steps && s < grid.columnCount(); ++s)
                    steps[std::size_t(s - 1)] = grid.amount(r, s);
                c.table.insert(int(grid.number(r, 0)), steps);
            }
            companies_.insert(code, c);
        });
    } catch (...) {
        SetPayrollConnection(previous);
        throw;
    }
    SetPayrollConnection(previous);
}

const SamplePayRules::Company& SamplePayRules::company(const QString& code) const
{
    // With the company chooser off, every company is paid by the one profile.
    const auto it = companies_.constFind(code);
    // While the chooser is off only one company was read, so every code resolves to it.
    return it != companies_.cend() ? *it : *companies_.cbegin();
}

Currency SamplePayRules::salary(const QString& code, int grade, int step) const
{
    const Company& c = company(code);
    const auto row = c.table.constFind(grade);
    // An unknown grade, or a step outside 1..8, gives a zero amount (for example, step 9).
    return row == c.table.cend() || step < 1 || step > Steps ? Currency() : row->at(std::size_t(step - 1));
}

QList<SampleStep> SamplePayRules::career(const QString& code, int grade, const QDate& hired, const QDate& lastDay) const
{
    QList<SampleStep> steps;
    for (int step = 1; step <= Steps; ++step) {
        // Step n starts 3·(n−1) years after hiring. For someone hired on 2010-03-01, step 3 starts
        // on 2016-03-01. A hire date after lastDay gives an empty list.
        const QDate from = hired.addYears(YearsPerStep * (step - 1));
        if (from > lastDay)
            break;
        steps.push_back({from, step, salary(code, grade, step)});
    }
    return steps;
}

SampleRates SamplePayRules::rates(const QString& code, Currency month) const
{
    const Company& c = company(code);
    // The monthly rate goes in as two-decimal text, and each unit is converted from it by the
    // employee file's own rule, using the company's year days and day hours.
    const QString monthly = month.toFixed2();
    const auto convert = [&](int to) {
        return clsEmployeeFile::ComputeRate(to, monthly, clsEmployeeFile::Monthly, c.yearDays, c.dayHours);
    };
    return {monthly, convert(clsEmployeeFile::Daily), convert(clsEmployeeFile::Hourly), convert(clsEmployeeFile::Minutely)};
}

QString SamplePayRules::noticeSignatory(const QString& code) const { return company(code).signatory; }

QString SamplePayRules::attendanceDate(const QString& code) const { return company(code).attendanceDate; }
