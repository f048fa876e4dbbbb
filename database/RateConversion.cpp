/*
 * Converts a rate by paying it over a year: amount × units(from) ÷ (units(to) × raw per cent),
 * rounded once to whole cents and scaled back to raw. sqlConvert builds the same formula as SQL
 * text from the same table of units.
 */
#include "RateConversion.h"

#include <limits>

namespace RateConversion {

namespace {

// __int128 keeps raw × units from overflowing; default serves Minutely, the only kind convert lets
// reach it.
__int128 unitsPerYear(int kind, int yearDays, int dayHours)
{
    switch (kind) {
    case Monthly: return 12;
    case Daily: return yearDays;
    case Hourly: return __int128(yearDays) * dayHours;
    default: return __int128(yearDays) * dayHours * 60;
    }
}

QString sqlUnitsPerYear(int kind, const QString& yearDays, const QString& dayHours)
{
    switch (kind) {
    case Monthly: return QStringLiteral("12");
    case Daily: return QStringLiteral("(%1)").arg(yearDays);
    case Hourly: return QStringLiteral("(%1) * (%2)").arg(yearDays, dayHours);
    default: return QStringLiteral("(%1) * (%2) * 60").arg(yearDays, dayHours);
    }
}

constexpr std::int64_t RawPerCent = Currency::Scale / 100;

} // namespace

std::optional<Currency> convert(Currency amount, int from, int to, int yearDays, int dayHours)
{
    if (from < Monthly || from > Minutely || to < Monthly || to > Minutely)
        return std::nullopt;
    const __int128 numerator = __int128(amount.raw()) * unitsPerYear(from, yearDays, dayHours);
    const __int128 denominator = unitsPerYear(to, yearDays, dayHours) * RawPerCent;
    // A yearDays or dayHours of 0 or less makes the daily, hourly or minutely units 0 or negative.
    if (denominator <= 0)
        return std::nullopt;
    // Rounding the magnitude sends a half away from 0. Example: 30,000.00 monthly to daily over
    // 365 days is raw 300,000,000 × 12 ÷ 36,500, giving 98,630 cents and a remainder of 5,000.
    // Twice 5,000 is below 36,500, so no round-up, and the result is 986.30.
    const bool negative = numerator < 0;
    const __int128 n = negative ? -numerator : numerator;
    __int128 cents = n / denominator;
    if ((n % denominator) * 2 >= denominator)
        ++cents;
    // This bound keeps cents × RawPerCent within int64.
    if (cents > std::numeric_limits<std::int64_t>::max() / RawPerCent)
        return std::nullopt;
    return Currency::fromRaw(std::int64_t(negative ? -cents : cents) * RawPerCent);
}

QString sqlConvert(const QString& amount, int from, int to, const QString& yearDays, const QString& dayHours)
{
    // floor((2n + d) / 2d) is n / d rounded a half up, for n >= 0; then back to raw.
    const QString n = QStringLiteral("(%1) * %2").arg(amount, sqlUnitsPerYear(from, yearDays, dayHours));
    const QString d = QStringLiteral("%1 * %2").arg(sqlUnitsPerYear(to, yearDays, dayHours)).arg(RawPerCent);
    // SQL whole-number division floors a non-negative quotient. Example: n = 5, d = 2 gives 12 / 4
    // = 3, which is 2.5 rounded up.
    return QStringLiteral("((2 * %1 + %2) / (2 * %2) * %3)").arg(n, d).arg(RawPerCent);
}

} // namespace RateConversion
