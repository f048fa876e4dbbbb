#include "PositionalSql.h"

#include "SqlTokens.h"

PositionalSql PositionalSql::from(const QString& sql)
{
    // Every procedure's texts pass here when the catalogue is built at start-up: the text is
    // copied in runs between placeholders rather than a token at a time.
    PositionalSql out;
    const QList<SqlToken> ts = ReadSqlTokens(sql, SqlDialect::Portable).tokens;
    out.writes = !ts.isEmpty() && (ts.first().is("INSERT") || ts.first().is("UPDATE"));
    out.text.reserve(sql.size());
    qsizetype copiedTo = 0;
    for (const SqlToken& t : ts) {
        if (t.kind != SqlToken::Parameter || !t.text.startsWith(QLatin1Char(':')))
            continue;
        out.text += QStringView(sql).mid(copiedTo, t.start - copiedTo);
        out.names << t.text.mid(1);
        out.text += QLatin1Char('?');
        copiedTo = t.end;
    }
    out.text += QStringView(sql).mid(copiedTo);
    return out;
}
