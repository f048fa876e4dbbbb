#include "clsAge.h"

#include "database/DateText.h"
#include "database/DisplayFormat.h"

#include <utility>

void clsAge::ComputeAge(const QString& birthDate, QString& currentDate)
{
    if (currentDate.isEmpty())
        currentDate = DateText::fromDate(QDate::currentDate());
    ComputeAge(birthDate, std::as_const(currentDate));
}

void clsAge::ComputeAge(const QString& birthDate, const QString& currentDate)
{
    const QDate birth = DisplayFormat::looseDate(birthDate);
    const QDate current = currentDate.isEmpty() ? QDate::currentDate() : DisplayFormat::looseDate(currentDate);
    years_ = months_ = days_ = 0;
    // No age for dates that are missing or for someone not yet born.
    if (!birth.isValid() || !current.isValid() || current < birth)
        return;
    // Whole months first: one fewer when the current day of the month has not reached the
    // birth day. The days are then counted from the last monthly anniversary; a birth day
    // that month lacks (the 31st, February 30) falls on its last day, so the days never go
    // negative: 01/31/2000 to 03/01/2024 is 24 years, 1 month (to 02/29/2024) and 1 day.
    int totalMonths = (current.year() - birth.year()) * 12 + (current.month() - birth.month());
    if (current.day() < birth.day())
        --totalMonths;
    years_ = totalMonths / 12;
    months_ = totalMonths % 12;
    days_ = int(birth.addMonths(totalMonths).daysTo(current));
}
