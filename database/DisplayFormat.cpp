/*
 * Formats number texts and doubles as two-decimal display text, either plain (Fixed2) or grouped
 * by thousands (Grouped2), and reads dates loosely. Values that Currency can hold are formatted by
 * Currency. Larger or unparsable ones that still have a number's shape go through a double and
 * groupThousands. Any other style gives the empty text.
 */
#include "DisplayFormat.h"

#include "Currency.h"
#include "DateText.h"

#include <QRegularExpression>
#include <cmath>

namespace DisplayFormat {

namespace {

// Numbers beyond the range of an amount still count as numbers; they are shown through
// a double, which is all the precision such a figure can carry anyway.
bool readHuge(const QString& text, double& value)
{
    // Accepts an optional sign, then either comma groups of exactly three or plain digits, with an
    // optional fraction, or just a fraction: "1,234,567.5" and ".5" match, "12,34" does not.
    static const QRegularExpression shape(QStringLiteral(R"(^\s*[+-]?((\d{1,3}(,\d{3})+|\d+)(\.\d*)?|\.\d+)\s*$)"));
    if (!shape.match(text).hasMatch())
        return false;
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    bool ok = false;
    value = plain.toDouble(&ok);
    return ok && std::isfinite(value);
}

QString groupThousands(const QString& fixed)
{
    const bool negative = fixed.startsWith(QLatin1Char('-'));
    const QString body = negative ? fixed.mid(1) : fixed;
    const qsizetype point = body.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? body : body.left(point);
    const QString rest = point < 0 ? QString() : body.mid(point);
    QString out;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A comma goes before each digit where the count of digits still to write is a multiple of
        // three: for "1234567", i=1 leaves 6 and i=4 leaves 3, giving "1,234,567".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += whole.at(i);
    }
    return (negative ? QStringLiteral("-") : QString()) + out + rest;
}

QString hugeNumber(double value, int style)
{
    const QString fixed = QString::number(value, 'f', 2);
    return style == Fixed2 ? fixed : groupThousands(fixed);
}

QString amount(Currency value, int style)
{
    switch (style) {
    case Fixed2: return value.toFixed2();
    case Grouped2: return value.toGrouped2();
    default: return {};
    }
}

constexpr double AmountLimit = 9.0e14;   // well inside Currency's range

} // namespace

QString outOfRangeText()
{
    return QStringLiteral("Out of range");
}

bool isNumeric(const QString& text)
{
    double huge = 0;
    // readHuge only counts where Currency::parse gives nothing.
    return Currency::parse(text).has_value() || readHuge(text, huge);
}

QString number(const QString& text, int style)
{
    if (style != Fixed2 && style != Grouped2)
        return {};
    if (const auto value = Currency::parse(text))
        return amount(*value, style);
    double huge = 0;
    return readHuge(text, huge) ? hugeNumber(huge, style) : QString();
}

QString number(double value, int style)
{
    if (style != Fixed2 && style != Grouped2)
        return {};
    // A NaN or an infinity is shown as zero ("0.00").
    if (!std::isfinite(value))
        value = 0;
    // From 9e14 up in size, the value skips Currency::fromDouble and is formatted straight from
    // the double.
    if (std::fabs(value) >= AmountLimit)
        return hugeNumber(value, style);
    return amount(Currency::fromDouble(value), style);
}

QDate looseDate(const QString& text)
{
    const QDate usual = DateText::toDate(text);
    if (usual.isValid())
        return usual;
    // When the text is not "MM/dd/yyyy", an ISO "yyyy-MM-dd" text is tried; otherwise the result
    // is a null date.
    return QDate::fromString(text.trimmed(), Qt::ISODate);
}

} // namespace DisplayFormat
