/*
 * Implements Currency's parsing, rounding, multiplication, division and text forms on its raw
 * count of ten-thousandths. Each step that can lose digits goes through divRound, which works in
 * 128-bit integers so a product of two raw values fits before it is scaled back, and rounds half
 * away from zero. The text forms reduce the raw value to a sign and an unsigned magnitude, then
 * hand the whole and fraction parts to fixedText, which writes digits leftwards from the end of a
 * buffer.
 */
#include "Currency.h"

#include <cmath>
#include <limits>

namespace {

// Divides with rounding half away from zero.
std::int64_t divRound(__int128 num, __int128 den)
{
    // A zero divisor gives 0; this is why both Currency division operators return zero when
    // dividing by nothing.
    if (den == 0)
        return 0;
    const bool negative = (num < 0) != (den < 0);
    __int128 n = num < 0 ? -num : num;
    __int128 d = den < 0 ? -den : den;
    __int128 q = n / d;
    // With num -25 and den 10: n 25, q 2, remainder 5 doubled is 10 >= 10, so q becomes 3 and the
    // result is -3 (-2.5 rounds to -3).
    if ((n % d) * 2 >= d)
        ++q;
    return std::int64_t(negative ? -q : q);
}

// "[-]whole.fraction" with the fraction's digits given, the whole part grouped by threes when
// asked. Amounts are formatted for every box and report cell: written by hand, not by arg().
QString fixedText(bool negative, std::uint64_t whole, std::uint64_t fraction, int fractionDigits, bool grouped)
{
    char text[48];
    char* p = text + sizeof text;
    for (int i = 0; i < fractionDigits; ++i, fraction /= 10)
        *--p = char('0' + fraction % 10);
    *--p = '.';
    int written = 0;
    // A do-while loop, so a whole part of 0 still writes "0". A comma goes before every fourth
    // digit: 1234567 becomes "1,234,567".
    do {
        if (grouped && written > 0 && written % 3 == 0)
            *--p = ',';
        *--p = char('0' + whole % 10);
        whole /= 10;
        ++written;
    } while (whole != 0);
    if (negative)
        *--p = '-';
    return QString::fromLatin1(p, text + sizeof text - p);
}

} // namespace

std::optional<Currency> Currency::parse(const QString& input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    int i = 0;
    bool negative = false;
    if (text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('+')) {
        negative = text.at(0) == QLatin1Char('-');
        ++i;
    }
    __int128 whole = 0;
    int wholeDigits = 0;
    bool sawPoint = false;
    __int128 fraction = 0;   // first four decimals
    int fractionDigits = 0;
    int roundDigit = -1;     // the fifth decimal decides rounding
    // This is 922337203685478. Stopping once the whole part passes it keeps a long digit string
    // from growing without end; the exact range is checked after the sign is applied.
    constexpr __int128 limit = __int128(std::numeric_limits<std::int64_t>::max()) / Scale + 1;
    // Thousands commas group the whole digits by three ("1,234,567"); "1,2,3" is no number.
    bool grouped = false;
    int groupDigits = 0;   // whole digits since the last comma (or the start)
    const auto groupsEnd = [&] { return !grouped || groupDigits == 3; };
    for (; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // QChar::isDigit also accepts digits of other scripts; the < 128 test leaves only ASCII
        // ones.
        if (ch.isDigit() && ch.unicode() < 128) {
            const int d = ch.unicode() - '0';
            if (!sawPoint) {
                whole = whole * 10 + d;
                ++wholeDigits;
                ++groupDigits;
                if (whole > limit)
                    return std::nullopt;
            } else if (fractionDigits < 4) {
                fraction = fraction * 10 + d;
                ++fractionDigits;
            } else if (roundDigit < 0) {
                roundDigit = d;
            }
        } else if (ch == QLatin1Char(',') && !sawPoint && wholeDigits > 0) {
            // The first group may hold 1 to 3 digits, every later one exactly 3. "1234,567" fails
            // here. "12,34" passes here but fails at the end because its last group has 2 digits.
            if (grouped ? groupDigits != 3 : groupDigits > 3)
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else if (ch == QLatin1Char('.') && !sawPoint) {
            if (!groupsEnd())
                return std::nullopt;
            sawPoint = true;
        } else {
            return std::nullopt;
        }
    }
    // "." and "-" alone are refused; ".5" and "5." are accepted.
    if ((wholeDigits == 0 && fractionDigits == 0) || (!sawPoint && !groupsEnd()))
        return std::nullopt;
    // Pads to four decimals: ".5" gives fraction 5000.
    for (int k = fractionDigits; k < 4; ++k)
        fraction *= 10;
    __int128 value = whole * Scale + fraction;
    if (roundDigit >= 5)
        ++value;
    if (negative)
        value = -value;
    // Checked after negation, so "-922337203685477.5808", exactly the int64 minimum, is accepted,
    // while the same text without the sign is refused.
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return fromRaw(std::int64_t(value));
}

Currency Currency::parseOrZero(const QString& text)
{
    // Invalid text and a real zero both give zero; a caller cannot tell them apart.
    return parse(text).value_or(Currency());
}

Currency Currency::fromDouble(double value)
{
    return fromRaw(std::int64_t(std::llround(value * Scale)));
}

Currency Currency::rounded(int decimals) const
{
    if (decimals >= 4)
        return *this;
    if (decimals < 0)
        decimals = 0;
    // unit is 10^(4 - decimals). For two decimals it is 100: raw 12345 gives 123, back to 12300
    // (1.23), and raw 12350 gives 124, so 1.24.
    std::int64_t unit = 1;
    for (int k = decimals; k < 4; ++k)
        unit *= 10;
    const __int128 result = __int128(divRound(raw_, unit)) * unit;
    if (result > std::numeric_limits<std::int64_t>::max() || result < std::numeric_limits<std::int64_t>::min())
        throw AmountOutOfRange();
    return fromRaw(std::int64_t(result));
}

Currency Currency::operator*(Currency o) const
{
    // 1.5 times 2.25: 15000 × 22500 = 337500000, divided by 10000 is 33750, so 3.375.
    return fromRaw(divRound(__int128(raw_) * o.raw_, Scale));
}

Currency Currency::operator/(Currency o) const
{
    // The dividend is pre-scaled to keep four decimals: 1/3 gives 100000000 / 30000 = 3333.33,
    // rounded to 3333, so 0.3333.
    return fromRaw(divRound(__int128(raw_) * Scale, o.raw_));
}

Currency Currency::operator/(std::int64_t n) const
{
    return fromRaw(divRound(raw_, n));
}

QString Currency::toFixed2() const
{
    // Rounding to cents first means raw -49 gives 0 cents and prints "0.00", never "-0.00".
    const std::int64_t cents = divRound(raw_, 100);
    const std::uint64_t mag = cents < 0 ? std::uint64_t(-(cents + 1)) + 1 : std::uint64_t(cents);
    return fixedText(cents < 0, mag / 100, mag % 100, 2, false);
}

QString Currency::toGrouped2() const
{
    const std::int64_t cents = divRound(raw_, 100);
    const std::uint64_t mag = cents < 0 ? std::uint64_t(-(cents + 1)) + 1 : std::uint64_t(cents);
    return fixedText(cents < 0, mag / 100, mag % 100, 2, true);
}

QString Currency::toFixed4() const
{
    // Negating raw+1 and adding 1 in unsigned arithmetic turns the int64 minimum into 2^63 without
    // a signed overflow.
    const std::uint64_t mag = raw_ < 0 ? std::uint64_t(-(raw_ + 1)) + 1 : std::uint64_t(raw_);
    return fixedText(raw_ < 0, mag / Scale, mag % Scale, 4, false);
}

QString Currency::toString() const
{
    QString s = toFixed4();
    // The point toFixed4 always writes stops this chopping before any whole-part zero, as in
    // "1500".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}
