#include "PositionalSql.h"

namespace {

// The statement's first word is INSERT or UPDATE (any letter case).
bool startsWithWrite(const QString& sql)
{
    qsizetype i = 0;
    while (i < sql.size() && sql.at(i).isSpace())
        ++i;
    qsizetype end = i;
    while (end < sql.size() && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
        ++end;
    const QStringView word = QStringView(sql).mid(i, end - i);
    return word.compare(QLatin1StringView("INSERT"), Qt::CaseInsensitive) == 0
        || word.compare(QLatin1StringView("UPDATE"), Qt::CaseInsensitive) == 0;
}

} // namespace

PositionalSql PositionalSql::from(const QString& sql)
{
    // Every procedure's texts pass here when the catalogue is built at start-up: the text is
    // copied in runs between placeholders rather than a character at a time.
    PositionalSql out;
    out.writes = startsWithWrite(sql);
    out.text.reserve(sql.size());
    bool inQuote = false;
    qsizetype copiedTo = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\''))
            inQuote = !inQuote;
        if (inQuote || c != QLatin1Char(':'))
            continue;
        if (i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char(':')) {
            ++i;   // a "::" cast stays as it is
            continue;
        }
        qsizetype j = i + 1;
        while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
            ++j;
        if (j == i + 1)
            continue;
        out.text += QStringView(sql).mid(copiedTo, i - copiedTo);
        out.names << sql.mid(i + 1, j - i - 1);
        out.text += QLatin1Char('?');
        copiedTo = j;
        i = j - 1;
    }
    out.text += QStringView(sql).mid(copiedTo);
    return out;
}
