#include "LeaveDays.h"

Currency LeaveDays(const QDate& start, const QDate& end, bool halfDay)
{
    if (!start.isValid() || !end.isValid() || end < start)
        return {};
    const Currency days = Currency::fromUnits(start.daysTo(end) + 1);
    return halfDay ? days / 2 : days;
}
