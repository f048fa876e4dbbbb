#include "DateText.h"

namespace DateText {

namespace {

// A part of a date's text: ASCII digits, the usual case, read by hand; anything else as
// QString::toInt reads it (a sign, other digits), which is what the reading always took.
int partValue(QStringView part, bool* ok)
{
    int n = 0;
    for (QChar c : part) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return part.toInt(ok);
        n = n * 10 + (c.unicode() - '0');
    }
    *ok = !part.isEmpty();
    return n;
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
    // Formatting and reading dates is on the path of every display and report row: the parts
    // are taken as views of the text, not split into strings.
    const QStringView text = QStringView(input).trimmed();
    const qsizetype first = text.indexOf(QLatin1Char('/'));
    const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char('/'), first + 1);
    if (second < 0 || text.indexOf(QLatin1Char('/'), second + 1) >= 0)
        return {};
    const QStringView monthText = text.first(first);
    const QStringView dayText = text.sliced(first + 1, second - first - 1);
    const QStringView yearText = text.sliced(second + 1);
    if (monthText.size() > 2 || dayText.size() > 2 || yearText.size() != 4)
        return {};
    bool okMonth = false, okDay = false, okYear = false;
    const int month = partValue(monthText, &okMonth);
    const int day = partValue(dayText, &okDay);
    const int year = partValue(yearText, &okYear);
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
