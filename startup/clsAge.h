#pragma once
// An age in whole years, months and days between a birth date and a current date, kept
// until the next computation. One shared instance: objAge() (modPersonnel.h).

#include <QString>

class clsAge {
public:
    // Both dates are "MM/dd/yyyy" texts. An empty current date means today, and today's
    // date is written back into the caller's variable.
    void ComputeAge(const QString& birthDate, QString& currentDate);
    void ComputeAge(const QString& birthDate, const QString& currentDate);

    int Years() const { return years_; }
    int Months() const { return months_; }
    int Days() const { return days_; }

private:
    int years_ = 0;
    int months_ = 0;
    int days_ = 0;
};
