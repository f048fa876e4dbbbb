/*
 * Turns a call into its traditional text: each value is rendered by its kind, then the values are
 * joined after the procedure name with per-index or default separators.
 */
#include "Statement.h"

#include "DateText.h"

QString SqlValue::rendered() const
{
    switch (kind_) {
    case Kind::Text:
        return QLatin1Char('\'') + value_.toString() + QLatin1Char('\'');
    case Kind::Date:
        // An empty date (a date box left empty) is written as two quotes.
        return QLatin1Char('\'') + DateText::fromDate(value_.toDate()) + QLatin1Char('\'');
    case Kind::Amount:
        return value_.value<Currency>().toFixed2();
    case Kind::Number:
        return value_.toString();
    case Kind::Flag:
        return value_.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case Kind::Null:
        return QStringLiteral("NULL");
    case Kind::Bytes:
        return QStringLiteral("<%1 bytes>").arg(value_.toByteArray().size());
    }
    return {};
}

QString Statement::text() const
{
    QString out = before_ + procedure_;
    if (!values_.isEmpty() || trailingBlank_)
        out += QLatin1Char(' ');
    for (int i = 0; i < values_.size(); ++i) {
        // An index with its own separator uses it, else separator_; with "," and ", " set before
        // value 2, values a, b, c read 'a','b', 'c'.
        if (i > 0)
            out += ownSeparators_.value(i, separator_);
        out += values_[i].rendered();
    }
    return out + after_;
}
