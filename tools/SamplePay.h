#pragma once
// The sample's pay by the program's own rules, read once the company set-up is on file: each
// company's salary table in force (as its profile names it), its calendar, and the signatory
// the notice window puts on a notice; an employee's steps on that table; and the rates the
// employee file derives from a monthly rate.

#include "database/Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class Database;
class clsCompanySetup;

// Loads the profile of each company in turn (only the first while the company chooser is
// off: the profile is then the one company's) and hands it to `visit` with its code; the
// selected company and payroll switches are as before afterwards.
void ForEachSampleCompanyProfile(const QStringList& companies,
                                 const std::function<void(const QString& code, clsCompanySetup& profile)>& visit);

// One step of an employee's career: from when it is paid, the step and its monthly rate.
struct SampleStep {
    QDate from;
    int step = 1;
    Currency monthRate;
};

// The allowances paid beside the rate of an employee's n-th step (from 0), as the service
// record and the salary history keep them: a longevity pay that grows with each step.
struct SampleAllowances {
    Currency longevity, hazardPay, pera, adCom, laundry, subsistence;
};
inline SampleAllowances SampleAllowancesAt(int stepIndex)
{
    return {Currency::fromUnits(500 * stepIndex), Currency::fromUnits(1000), Currency::fromUnits(2000),
            Currency::fromUnits(1500), Currency::fromUnits(150), Currency::fromUnits(1500)};
}

// The daily, hourly and minute rates of a monthly rate, as the employee file's boxes show them.
struct SampleRates {
    QString month, day, hour, minute;
};

class SamplePayRules {
public:
    // Reads each company's profile, the salary tables they name and the notice's signatory.
    SamplePayRules(Database& db, const QStringList& companies);

    // The salary table's amount for a grade and step, in the company's table in force.
    Currency salary(const QString& company, int grade, int step) const;
    // The steps of an employee of that grade hired then, up to `lastDay`: step 1 from the day
    // hired, one step more after every three years of service, up to the table's last step.
    QList<SampleStep> career(const QString& company, int grade, const QDate& hired, const QDate& lastDay) const;
    // The employee file's conversion of a monthly rate by the company's calendar.
    SampleRates rates(const QString& company, Currency month) const;
    // Who signs a notice of step increment of the company's employees, as the notice window fills it.
    QString noticeSignatory(const QString& company) const;
    // The company's attendance date ("MM/dd/yyyy"), the attendance window's month and pay date.
    QString attendanceDate(const QString& company) const;

    static constexpr int Steps = 8;
    static constexpr int YearsPerStep = 3;

private:
    struct Company {
        int yearDays = 0;
        int dayHours = 0;
        QString signatory;
        QString attendanceDate;
        QHash<int, std::array<Currency, Steps>> table;   // by grade
    };
    const Company& company(const QString& code) const;
    QHash<QString, Company> companies_;
};
