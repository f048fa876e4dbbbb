#pragma once
// How a pay rate of one kind becomes a rate of another: a rate is paid per unit (a month, a
// day, an hour, a minute), and two rates are equal when they pay the same over a year of the
// employee's calendar (12 months; the year's days; their hours; their minutes). The amount is
// multiplied and divided in whole numbers and rounded once, to the cent, a half away from 0.
//
// The employee file converts typed rates with convert(); a set-based update of many
// employees (the batch salary update) writes the same rule into its SQL with sqlConvert().

#include "Currency.h"

#include <QString>
#include <optional>

namespace RateConversion {

enum Kind { Monthly = 1, Daily = 2, Hourly = 3, Minutely = 4 };

// The rate of kind `to` that pays what `amount` of kind `from` pays. Nothing for a kind
// outside 1..4, a calendar that would divide by 0 (or by less), or a result beyond what an
// amount holds.
std::optional<Currency> convert(Currency amount, int from, int to, int yearDays, int dayHours);

// The same conversion as an SQL expression over raw amounts (ten-thousandths, as the MONEY
// columns keep them): `amount` a non-negative raw amount expression, `yearDays` and `dayHours`
// whole-number expressions the caller has made sure are above 0. Both backends divide whole
// numbers the same way, so it gives what convert() gives.
QString sqlConvert(const QString& amount, int from, int to, const QString& yearDays, const QString& dayHours);

} // namespace RateConversion
