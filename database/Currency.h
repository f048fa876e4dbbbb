#pragma once
// An exact money amount: a signed 64-bit count of ten-thousandths, the way the
// payroll database has always held amounts (four decimals). Never a double.

#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

// A result that no amount can hold: rounding to units or tenths at the very ends of the range
// (922337203685477.5 and up). Raised, never wrapped into a figure of the other sign.
class AmountOutOfRange : public std::overflow_error {
public:
    AmountOutOfRange() : std::overflow_error("The amount is out of range.") {}
};

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { Currency c; c.raw_ = tenThousandths; return c; }
    static constexpr Currency fromUnits(std::int64_t units) { return fromRaw(units * Scale); }

    // Exact parse of a decimal text: optional sign, thousands commas (groups of three only:
    // "1,234" but not "1,2,3" or "12,34"), a point,
    // any number of decimals (more than four round half away from zero).
    // Blanks around the text are ignored. Empty, non-numeric or out-of-range text gives nothing.
    static std::optional<Currency> parse(const QString& text);
    // parse() or zero.
    static Currency parseOrZero(const QString& text);
    // The nearest amount to a double (for values that arrive as doubles from outside).
    static Currency fromDouble(double value);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / Scale; }
    bool isZero() const { return raw_ == 0; }

    // Rounded to the given number of decimals (0..4), half away from zero. Raises
    // AmountOutOfRange when the rounded amount lies beyond the range (only rounding to units
    // or tenths at the very ends can; cents always fit).
    Currency rounded(int decimals) const;

    // "0.00": two decimals, no thousands separator.
    QString toFixed2() const;
    // "#,##0.00": two decimals with thousands separated by commas.
    QString toGrouped2() const;
    // The shortest exact text: "1500", "12.5", "-0.0001", "0".
    QString toString() const;
    // Four decimals always: "1500.0000" (for exchange with the database and files).
    QString toFixed4() const;

    Currency operator-() const { return fromRaw(-raw_); }
    Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
    Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
    // Products and quotients keep four decimals, rounding half away from zero.
    Currency operator*(Currency o) const;
    Currency operator*(std::int64_t n) const { return fromRaw(raw_ * n); }
    // Division by zero gives zero: a rate of nothing is nothing.
    Currency operator/(Currency o) const;
    Currency operator/(std::int64_t n) const;

    friend bool operator==(Currency a, Currency b) { return a.raw_ == b.raw_; }
    friend auto operator<=>(Currency a, Currency b) { return a.raw_ <=> b.raw_; }

private:
    std::int64_t raw_ = 0;
};

Q_DECLARE_METATYPE(Currency)
