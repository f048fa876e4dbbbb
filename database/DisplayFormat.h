#pragma once
// How values are shown to people and written into statement texts: the numeric test of
// the window run time, the two amount patterns and a forgiving date read. Kept beside
// DateText and Currency so that the grid fill and the shared routines agree exactly.

#include <QDate>
#include <QString>

namespace DisplayFormat {

// What a display or report format shows for an amount it cannot hold after rounding
// (see AmountOutOfRange): a plain error, never a figure.
QString outOfRangeText();

// The amount patterns callers choose by number.
enum Style { Fixed2 = 1 /* "0.00" */, Grouped2 = 2 /* "#,##0.00" */ };

// True when the text reads as a number: blanks around it, an optional sign, digits with
// thousands commas, an optional decimal point. The empty text is no number.
bool isNumeric(const QString& text);

// A numeric text in the style's pattern; an empty text for any other style and for a
// text that is no number. Exact: the value is never taken through binary floating point
// unless it is beyond the range of an amount.
QString number(const QString& text, int style);
// The same for a number; a value that is not finite counts as 0.
QString number(double value, int style);

// A date from "M/d/yyyy" (one- or two-digit month and day) or ISO "yyyy-MM-dd"; a null
// date when the text names no real day.
QDate looseDate(const QString& text);

} // namespace DisplayFormat
