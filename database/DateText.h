#pragma once
// Dates travel between windows, statements and reports as "MM/dd/yyyy" texts.
// These helpers are the one place that converts between such texts and QDate.

#include <QDate>
#include <QString>

namespace DateText {

inline constexpr const char* Format = "MM/dd/yyyy";

// "MM/dd/yyyy", or the empty text for a null or invalid date.
QString fromDate(const QDate& date);
// A strict read of "MM/dd/yyyy" (one-digit month and day accepted, as typed);
// a text that names no real day (02/30/2024) gives a null date.
QDate toDate(const QString& text);
// True when the text names a real day.
bool isDate(const QString& text);

} // namespace DateText
