#include "DateText.h"

#include <QStringList>

namespace DateText {

QString fromDate(const QDate& date)
{
    return date.isValid() ? date.toString(QLatin1String(Format)) : QString();
}

QDate toDate(const QString& input)
{
    const QStringList parts = input.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3 || parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() != 4)
        return {};
    bool okMonth = false, okDay = false, okYear = false;
    const int month = parts[0].toInt(&okMonth);
    const int day = parts[1].toInt(&okDay);
    const int year = parts[2].toInt(&okYear);
    if (!okMonth || !okDay || !okYear || year < 1)
        return {};
    const QDate date(year, month, day);
    return date.isValid() ? date : QDate();
}

bool isDate(const QString& text)
{
    return toDate(text).isValid();
}

} // namespace DateText
