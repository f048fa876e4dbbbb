#pragma once
// How a report shows a value: the number formats "0", "0.00", "#,##0.00" (any count of
// decimals), date formats made of d, M and y ("MM/dd/yyyy"), and the {Name} / {Name:format}
// fields of header, footer, group and total templates.

#include "database/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace ReportFormat {

bool isValid(const QString& format);
bool isDateFormat(const QString& format);
bool isNumberFormat(const QString& format);
// A number format with decimals ("0.00", "#,##0.000"): the format of an amount. Every decimal
// figure the database keeps (pay, rates, days, hours) is an amount, a count of ten-thousandths.
bool isAmountFormat(const QString& format);

// The value as a column with this format shows it. A value the format does not fit (a name
// under a number format) is shown as it is; NULL shows as nothing. An amount that the number
// format cannot hold once rounded, or a number beyond the range of an amount, shows
// DisplayFormat::outOfRangeText(), never a wrapped figure.
QString apply(const QVariant& value, const QString& format);

// The value as a number, when it is one (an amount, a whole or decimal number, or a text that
// reads as one). Exact: amounts keep their four decimals. Nothing for a number beyond the
// range of an amount.
std::optional<Currency> toAmount(const QVariant& value);
// The value as a date, when it is one (a date, or a "MM/dd/yyyy" or ISO text).
QDate toDate(const QVariant& value);

// The same format as the spreadsheet writes it ("MM/dd/yyyy" -> "mm/dd/yyyy").
QString spreadsheetFormat(const QString& format);

// "today", "today+30", "today-7" or "MM/dd/yyyy" relative to the given day; empty text gives
// a null date; anything else gives nothing.
std::optional<QDate> resolveDate(const QString& text, const QDate& today);

// Replaces each {Name} or {Name:format} with the value the lookup gives for Name (any letter
// case); a name the lookup does not know stays as written, so a misspelt field shows.
using FieldLookup = std::function<std::optional<QVariant>(const QString& name)>;
QString expand(const QString& templateText, const FieldLookup& lookup);
// A template split once into its texts and fields, for one expanded many times (a group's
// heading, for every group of a long report): each part a text, or a field with its format and
// the mark as written (shown when nothing gives the field).
struct TemplatePart {
    QString text;   // the text, or the field's mark as written
    QString name;   // empty for a text
    QString format;
};
QVector<TemplatePart> split(const QString& templateText);
// True when the template names that field.
bool mentions(const QString& templateText, const QString& name);
// The fields the template shows with an amount's format ("{NetPay:#,##0.00}").
QStringList amountFields(const QString& templateText);

} // namespace ReportFormat
