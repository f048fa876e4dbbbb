#pragma once
// An amount a clerk typed into a box or a grid cell, read strictly, with the reason it is
// refused: a check before a save reads it so, and a text that is no amount ("1,2,3", "9e14", "NaN"),
// one beyond the largest amount (twenty digits, "1e309" written out) or a figure below 0 where
// none may be is refused in words, never stored as 0. What reads as an amount is what
// Currency::parse takes: blanks around it, a sign, digits with commas between thousands, one point.

#include "Currency.h"

#include <QString>
#include <optional>

namespace TypedAmount {

enum class Fault {
    None,
    NoAmount,     // not digits, commas between thousands and one point
    BeyondRange,  // written as a number, but larger than any amount
    Negative,     // below 0 where a figure may not be
};

struct Reading {
    std::optional<Currency> amount;   // set when Fault::None and the text is not empty
    Fault fault = Fault::None;
};

// The text read as an amount; the empty text (blanks only) is no fault and no amount.
Reading read(const QString& text, bool negativeAllowed = true);

// What is wrong with the text, after the name of its box: "holds \"1,2,3\", which is no
// amount", "holds a number beyond the largest amount", "is below 0"; empty for Fault::None.
QString faultText(const QString& text, Fault fault);

// A typed value as a message quotes it: the whole of a short one, the start of a long one.
QString quoted(const QString& text);

} // namespace TypedAmount
