#include "PositionalSql.h"

#include <QRegularExpression>

PositionalSql PositionalSql::from(const QString& sql)
{
    static const QRegularExpression write(QStringLiteral("^\\s*(INSERT|UPDATE)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    PositionalSql out;
    out.writes = write.match(sql).hasMatch();
    out.text.reserve(sql.size());
    bool inQuote = false;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\''))
            inQuote = !inQuote;
        if (inQuote || c != QLatin1Char(':')) {
            out.text += c;
            continue;
        }
        if (i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char(':')) {
            out.text += QLatin1String("::");
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
            ++j;
        if (j == i + 1) {
            out.text += c;
            continue;
        }
        out.names << sql.mid(i + 1, j - i - 1);
        out.text += QLatin1Char('?');
        i = j - 1;
    }
    return out;
}
