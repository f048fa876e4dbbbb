#include "DateText.h"

#include <QStringList>

namespace DateText {

namespace {

// Formatting and reading dates is on the path of every display and report row: the usual
// shapes are done by hand, the rare ones by Qt's own routines.
bool asciiDigits(QStringView part)
{
    for (QChar c : part)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}

int digitsValue(QStringView part)
{
    int n = 0;
    for (QChar c : part)
        n = n * 10 + (c.unicode() - '0');
    return n;
}

// The general read: any text QString::toInt takes as a part.
QDate toDateByParts(const QString& trimmed)
{
    const QStringList parts = trimmed.split(QLatin1Char('/'));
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

} // namespace

QString fromDate(const QDate& date)
{
    if (!date.isValid())
        return {};
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return date.toString(QLatin1String(Format));
    const char text[10] = {char('0' + month / 10), char('0' + month % 10), '/',
                           char('0' + day / 10),   char('0' + day % 10),   '/',
                           char('0' + year / 1000), char('0' + year / 100 % 10),
                           char('0' + year / 10 % 10), char('0' + year % 10)};
    return QString::fromLatin1(text, 10);
}

QDate toDate(const QString& input)
{
    const QStringView text = QStringView(input).trimmed();
    const qsizetype first = text.indexOf(QLatin1Char('/'));
    const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char('/'), first + 1);
    if (second >= 0 && text.indexOf(QLatin1Char('/'), second + 1) < 0) {
        const QStringView month = text.first(first);
        const QStringView day = text.sliced(first + 1, second - first - 1);
        const QStringView year = text.sliced(second + 1);
        if (!month.isEmpty() && !day.isEmpty() && asciiDigits(month) && asciiDigits(day) && asciiDigits(year)) {
            if (month.size() > 2 || day.size() > 2 || year.size() != 4)
                return {};
            const int y = digitsValue(year);
            if (y < 1)
                return {};
            const QDate date(y, digitsValue(month), digitsValue(day));
            return date.isValid() ? date : QDate();
        }
    }
    return toDateByParts(input.trimmed());
}

bool isDate(const QString& text)
{
    return toDate(text).isValid();
}

} // namespace DateText
