/*
 * Reads typed amount text strictly: read picks the Fault, faultText words it after a box's name,
 * and quoted shortens long input inside those words.
 */
#include "TypedAmount.h"

#include "DisplayFormat.h"

namespace TypedAmount {

Reading read(const QString& text, bool negativeAllowed)
{
    if (text.trimmed().isEmpty())
        return {};
    const std::optional<Currency> amount = Currency::parse(text);
    if (!amount)
        return {std::nullopt, DisplayFormat::isNumeric(text) ? Fault::BeyondRange : Fault::NoAmount};
    if (!negativeAllowed && amount->raw() < 0)
        return {std::nullopt, Fault::Negative};
    return {amount, Fault::None};
}

QString faultText(const QString& text, Fault fault)
{
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::NoAmount:
        return QStringLiteral("holds \"%1\", which is no amount").arg(quoted(text.trimmed()));
    case Fault::BeyondRange:
        return QStringLiteral("holds a number beyond the largest amount");
    case Fault::Negative:
        return QStringLiteral("is below 0");
    }
    return {};
}

QString quoted(const QString& text)
{
    constexpr int Longest = 40;
    // Texts over 40 characters keep their first 40 plus "...".
    return text.size() > Longest ? text.left(Longest) + QStringLiteral("...") : text;
}

} // namespace TypedAmount
