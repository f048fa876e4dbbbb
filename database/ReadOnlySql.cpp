/*
 * Tokenises a report's query in the backend's dialect, refuses it unless it is one SELECT or WITH
 * statement whose calls name only listed functions, and rewrites each ":Name" mark as a numbered
 * placeholder. check hands straight to the file-local read, which walks the tokens once. A ";"
 * marks the end of the statement, and any later token refuses the text. Each "(" is judged by
 * refusedCall from the tokens before it. The output is copied from the source between parameter
 * marks, so quoted texts and comments pass through unchanged.
 */
#include "ReadOnlySql.h"

#include "SqlTokens.h"

#include <QHash>
#include <QSet>

namespace {

// Words that may stand before "(" without calling anything.
const QSet<QString>& keywordsBeforeParenthesis()
{
    // A "(" after one of these words opens a subquery, a list, a window or a type's size rather
    // than a call, so refusedCall lets it pass; the set is built once, on first use.
    static const QSet<QString> words = {
        QStringLiteral("ALL"),    QStringLiteral("AND"),     QStringLiteral("ANY"),       QStringLiteral("AS"),
        QStringLiteral("BETWEEN"), QStringLiteral("BY"),     QStringLiteral("CASE"),      QStringLiteral("DISTINCT"),
        QStringLiteral("ELSE"),   QStringLiteral("ESCAPE"),  QStringLiteral("EXCEPT"),    QStringLiteral("EXISTS"),
        QStringLiteral("FILTER"), QStringLiteral("FROM"),    QStringLiteral("HAVING"),    QStringLiteral("IN"),
        QStringLiteral("INTERSECT"), QStringLiteral("IS"),   QStringLiteral("JOIN"),      QStringLiteral("LATERAL"),
        QStringLiteral("LIKE"),   QStringLiteral("LIMIT"),   QStringLiteral("NOT"),       QStringLiteral("OFFSET"),
        QStringLiteral("ON"),     QStringLiteral("OR"),      QStringLiteral("OVER"),      QStringLiteral("ROW"),
        QStringLiteral("SELECT"), QStringLiteral("SOME"),    QStringLiteral("THEN"),      QStringLiteral("UNION"),
        QStringLiteral("USING"),  QStringLiteral("VALUES"),  QStringLiteral("WHEN"),      QStringLiteral("WHERE"),
        // type names in a CAST (VARCHAR(20), NUMERIC(12, 2)) convert a value and do nothing else
        QStringLiteral("CHAR"),   QStringLiteral("CHARACTER"), QStringLiteral("DECIMAL"), QStringLiteral("NUMERIC"),
        QStringLiteral("VARCHAR"),
    };
    return words;
}

// "(" after a name is a call: only the allowed functions, by their plain names. A name after a
// "." is qualified, and a call through it or through a quoted name is refused alike.
QString refusedCall(const QList<SqlToken>& ts, qsizetype open)
{
    // At index 0 nothing stands before the parenthesis, so it only groups.
    if (open == 0)
        return {};
    const SqlToken& callee = ts.at(open - 1);
    if (callee.kind == SqlToken::QuotedName)
        return QStringLiteral("it calls a function by a quoted name, which a report may not do");
    // After a number, an operator, a comma or another "(", the parenthesis groups and calls
    // nothing.
    if (callee.kind != SqlToken::Word)
        return {};
    // "x.COUNT(" is refused even though COUNT is listed, because a "." stands before the name.
    if (open >= 2 && ts.at(open - 2).isPunct('.'))
        return QStringLiteral("it calls %1 by a qualified name, which a report may not do").arg(callee.text);
    // Both lists hold upper case, so "count(" and "Count(" both match COUNT.
    const QString upper = callee.text.toUpper();
    if (!keywordsBeforeParenthesis().contains(upper) && !ReadOnlySql::allowedFunctions().contains(upper))
        return QStringLiteral("it calls %1, which a report may not call").arg(callee.text);
    return {};
}

ReadOnlySql read(const QString& sql, Backend backend)
{
    const bool pg = backend == Backend::PostgreSQL;
    const SqlTokens read = ReadSqlTokens(sql, pg ? SqlDialect::PostgreSQL : SqlDialect::SQLite);
    ReadOnlySql out;
    const auto refuse = [&](const QString& why) {
        out.refusal = why;
        return out;
    };
    const QList<SqlToken>& ts = read.tokens;
    // With no token read at all, the open quote or comment is the more exact reason to give.
    if (ts.isEmpty() && !read.unclosed.isEmpty())
        return refuse(read.unclosed);
    if (ts.isEmpty() || !(ts.first().is("SELECT") || ts.first().is("WITH")))
        return refuse(QStringLiteral("it is not one SELECT statement"));
    out.text.reserve(sql.size());
    // A name is looked up upper-cased, so ":Dept" and ":dept" share one number.
    QHash<QString, int> numberOf;   // upper-cased name -> its $n
    qsizetype copied = 0;
    qsizetype end = sql.size();     // where the statement ends (its closing ";" or the text's end)
    for (qsizetype k = 0; k < ts.size(); ++k) {
        const SqlToken& t = ts.at(k);
        // This is checked at the top of the following token: once a ";" has set end, any token
        // after it is a second statement, while a ";" as the last token passes.
        if (end < sql.size())
            return refuse(QStringLiteral("it holds more than one statement"));
        if (t.isPunct(';')) {
            // end takes the ";"'s start, so the ";" itself is never copied into the text.
            end = t.start;
        } else if (t.isPunct('(')) {
            if (const QString why = refusedCall(ts, k); !why.isEmpty())
                return refuse(why);
        } else if (t.kind == SqlToken::Parameter) {
            // Only named marks are renumbered here, so any other form of mark is refused.
            if (!t.text.startsWith(QLatin1Char(':')))
                return refuse(QStringLiteral("it holds a parameter mark other than :Name"));
            const QString name = t.text.mid(1);
            const QString key = name.toUpper();
            // For ":Dept ... :dept ... :Since", names becomes ["Dept", "Since"]; both dept marks
            // become "$1" (":p1" on SQLite) and :Since becomes "$2".
            if (!numberOf.contains(key)) {
                out.names << name;
                numberOf.insert(key, int(out.names.size()));
            }
            // The source is copied from the last copied position up to the mark, then the
            // placeholder is added, and copying resumes after the mark.
            out.text += QStringView(sql).mid(copied, t.start - copied);
            out.text += (pg ? QStringLiteral("$") : QStringLiteral(":p")) + QString::number(numberOf.value(key));
            copied = t.end;
        }
    }
    // What the text holds up to a quote or a comment left open is read: nothing in it may run.
    if (!read.unclosed.isEmpty())
        return refuse(read.unclosed);
    // The tail after the last mark, up to the ";" or the text's end, is copied, and the white
    // space around the statement is trimmed.
    out.text += QStringView(sql).mid(copied, end - copied);
    out.text = out.text.trimmed();
    return out;
}

} // namespace

// Upper-case names, built once on first use and matched by refusedCall.
const QStringList& ReadOnlySql::allowedFunctions()
{
    static const QStringList names = {
        QStringLiteral("ABS"),    QStringLiteral("AVG"),    QStringLiteral("CAST"),   QStringLiteral("COALESCE"),
        QStringLiteral("COUNT"),  QStringLiteral("LENGTH"), QStringLiteral("LOWER"),  QStringLiteral("LTRIM"),
        QStringLiteral("MAX"),    QStringLiteral("MIN"),    QStringLiteral("NULLIF"), QStringLiteral("REPLACE"),
        QStringLiteral("ROUND"),  QStringLiteral("RTRIM"),  QStringLiteral("SUBSTR"), QStringLiteral("SUBSTRING"),
        QStringLiteral("SUM"),    QStringLiteral("TRIM"),   QStringLiteral("UPPER"),
    };
    return names;
}

ReadOnlySql ReadOnlySql::check(const QString& sql, Backend backend)
{
    return read(sql, backend);
}
