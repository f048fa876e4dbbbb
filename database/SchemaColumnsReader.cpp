// The column registry read from the migrations' statements. Each statement is read as tokens,
// the way the backends read it (comments, quoted texts and names, dollar-quoted bodies), so a
// column is taken in any form a migration may write it: in CREATE TABLE, on the line of its
// opening parenthesis or several to a line, and in ALTER TABLE ... ADD [COLUMN] [IF NOT EXISTS].
// A type placeholder the reader cannot place in a column definition fails the build instead
// of leaving an amount or a date to be read back as text.

#include "DatabaseError.h"
#include "Migrations.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

struct Token {
    enum Kind { Word, Placeholder, Punct, Literal } kind = Punct;
    QString text;         // a word's spelling (quotes taken off), a placeholder's name ("MONEY"), the punctuation
    bool quoted = false;  // a "quoted" name keeps its letter case and is no keyword
    int line = 0;
    qsizetype index = 0;  // its place in the statement

    bool is(const char* keyword) const { return kind == Word && !quoted && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0; }
    bool isPunct(char c) const { return kind == Punct && text.size() == 1 && text.at(0) == QLatin1Char(c); }
};

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isWordPart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// The statement's tokens; comments and white space are dropped.
QList<Token> tokens(const QString& s, int firstLine)
{
    QList<Token> out;
    int line = firstLine;
    const qsizetype n = s.size();
    const auto countLines = [&](qsizetype from, qsizetype to) { line += int(QStringView(s).mid(from, to - from).count(QLatin1Char('\n'))); };
    for (qsizetype i = 0; i < n;) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            line += c == QLatin1Char('\n');
            ++i;
        } else if (s.mid(i, 2) == QLatin1String("--")) {
            while (i < n && s.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (s.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype to = end < 0 ? n : end + 2;
            countLines(i, to);
            i = to;
        } else if (s.mid(i, 2) == QLatin1String("{{")) {
            const qsizetype end = s.indexOf(QLatin1String("}}"), i + 2);
            const qsizetype to = end < 0 ? n : end + 2;
            out.push_back({Token::Placeholder, s.mid(i + 2, (end < 0 ? n : end) - i - 2), false, line});
            i = to;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A text or a quoted name; a doubled quote stands for itself.
            QString text;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (s.at(j) == c) {
                    if (j + 1 < n && s.at(j + 1) == c) {
                        text += c;
                        ++j;
                        continue;
                    }
                    break;
                }
                text += s.at(j);
            }
            out.push_back({c == QLatin1Char('"') ? Token::Word : Token::Literal, text, c == QLatin1Char('"'), line});
            countLines(i, j);
            i = j + 1;
        } else if (c == QLatin1Char('$')) {
            // A dollar-quoted body ($$ ... $$ or $tag$ ... $tag$): one literal.
            qsizetype j = i + 1;
            while (j < n && isWordPart(s.at(j)) && s.at(j) != QLatin1Char('$'))
                ++j;
            if (j < n && s.at(j) == QLatin1Char('$')) {
                const QString tag = s.mid(i, j - i + 1);
                const qsizetype end = s.indexOf(tag, j + 1);
                const qsizetype to = end < 0 ? n : end + tag.size();
                out.push_back({Token::Literal, s.mid(i, to - i), false, line});
                countLines(i, to);
                i = to;
            } else {
                out.push_back({Token::Punct, QString(c), false, line});
                ++i;
            }
        } else if (isWordStart(c)) {
            qsizetype j = i;
            while (j < n && isWordPart(s.at(j)))
                ++j;
            out.push_back({Token::Word, s.mid(i, j - i), false, line});
            i = j;
        } else if (c.isDigit()) {
            qsizetype j = i;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('.')))
                ++j;
            out.push_back({Token::Literal, s.mid(i, j - i), false, line});
            i = j;
        } else {
            out.push_back({Token::Punct, QString(c), false, line});
            ++i;
        }
    }
    for (qsizetype k = 0; k < out.size(); ++k)
        out[k].index = k;
    return out;
}

// The tokens between the parenthesis at `open` and its match, split at the commas of that level.
QList<QList<Token>> parenthesisItems(const QList<Token>& ts, qsizetype open, qsizetype* close = nullptr)
{
    QList<QList<Token>> items(1);
    int depth = 0;
    qsizetype i = open;
    for (; i < ts.size(); ++i) {
        const Token& t = ts.at(i);
        if (t.isPunct('(') && depth++ == 0)
            continue;
        if (t.isPunct(')') && --depth == 0)
            break;
        if (depth == 1 && t.isPunct(','))
            items.push_back({});
        else
            items.last().push_back(t);
    }
    if (close)
        *close = i;
    return items;
}

// The kind a type placeholder gives its column ({{TIMESTAMP}} is read back as text); nothing for
// a placeholder that is no type (the backend marks).
std::optional<ColumnKind> placeholderKind(const QString& name)
{
    if (name == QLatin1String("MONEY"))
        return ColumnKind::Amount;
    if (name == QLatin1String("DATE"))
        return ColumnKind::Date;
    if (name == QLatin1String("BLOB"))
        return ColumnKind::Blob;
    if (name == QLatin1String("IDENTITY"))
        return ColumnKind::Number;
    if (name == QLatin1String("TIMESTAMP"))
        return ColumnKind::Text;
    return std::nullopt;
}

bool startsConstraint(const Token& t)
{
    return t.is("CONSTRAINT") || t.is("PRIMARY") || t.is("UNIQUE") || t.is("FOREIGN") || t.is("CHECK") || t.is("EXCLUDE")
        || t.is("LIKE");
}

// Reads one migration's statements, telling each column (name, kind, whether a key of its own
// covers it) and each column a key or an index covers.
class StatementReader {
public:
    using ColumnSink = std::function<void(const QString& name, ColumnKind kind, bool keyed)>;
    using IndexSink = std::function<void(const QString& name)>;

    StatementReader(ColumnSink column, IndexSink indexed) : column_(std::move(column)), indexed_(std::move(indexed)) {}

    void read(const Migration& m)
    {
        qsizetype from = 0;
        int line = 1;
        for (QString statement : Migrations::splitStatements(m.text)) {
            // The line the statement begins on, for the message below.
            const qsizetype at = m.text.indexOf(statement.section(QLatin1Char('\n'), 0, 0), from);
            if (at >= 0) {
                line += int(QStringView(m.text).mid(from, at - from).count(QLatin1Char('\n')));
                from = at;
            }
            for (const QLatin1String mark : {QLatin1String("{{SQLITE}}"), QLatin1String("{{POSTGRESQL}}")})
                if (statement.startsWith(mark))
                    statement = statement.mid(mark.size());
            const QList<Token> ts = tokens(statement, line);
            placed_.clear();
            readStatement(ts);
            for (const Token& t : ts) {
                if (t.kind != Token::Placeholder || !placeholderKind(t.text) || placed_.contains(t.index)
                    || (t.index > 0 && ts.at(t.index - 1).is("AS")))   // a cast's type
                    continue;
                throw DatabaseError(QStringLiteral("migration %1").arg(m.version),
                                    QStringLiteral("line %1: {{%2}} is not in a column definition the column registry reads; "
                                                   "write CREATE TABLE t (..., Name {{%2}}, ...) or ALTER TABLE t ADD COLUMN Name {{%2}}")
                                        .arg(t.line)
                                        .arg(t.text));
            }
        }
    }

private:
    void readStatement(const QList<Token>& ts)
    {
        qsizetype i = 0;
        const auto at = [&](qsizetype k, const char* word) { return k < ts.size() && ts.at(k).is(word); };
        const auto skipWords = [&](std::initializer_list<const char*> words) {
            while (std::any_of(words.begin(), words.end(), [&](const char* w) { return at(i, w); }))
                ++i;
        };
        const auto skipName = [&] {   // a name, or schema.name
            ++i;
            while (i + 1 < ts.size() && ts.at(i).isPunct('.'))
                i += 2;
        };
        if (at(i, "CREATE")) {
            ++i;
            skipWords({"GLOBAL", "LOCAL", "TEMP", "TEMPORARY", "UNLOGGED", "UNIQUE"});
            if (at(i, "TABLE")) {
                ++i;
                if (at(i, "IF") && at(i + 1, "NOT") && at(i + 2, "EXISTS"))
                    i += 3;
                skipName();
                if (i < ts.size() && ts.at(i).isPunct('('))
                    for (const QList<Token>& item : parenthesisItems(ts, i))
                        readDefinition(item);
            } else if (at(i, "INDEX")) {
                readIndex(ts, i + 1);
            }
        } else if (at(i, "ALTER") && at(i + 1, "TABLE")) {
            i += 2;
            if (at(i, "IF") && at(i + 1, "EXISTS"))
                i += 2;
            skipWords({"ONLY"});
            skipName();
            // Its actions, separated by commas. A renamed or dropped column leaves the names the
            // registry knows: it tells spellings and kinds, not which table has them now.
            QList<Token> action;
            int depth = 0;
            for (; i <= ts.size(); ++i) {
                if (i == ts.size() || (depth == 0 && ts.at(i).isPunct(','))) {
                    readAlterAction(action);
                    action.clear();
                    continue;
                }
                depth += ts.at(i).isPunct('(') ? 1 : ts.at(i).isPunct(')') ? -1 : 0;
                action.push_back(ts.at(i));
            }
        }
    }

    // ADD [COLUMN] [IF NOT EXISTS] name type ..., or ADD [CONSTRAINT name] PRIMARY KEY / UNIQUE (...).
    void readAlterAction(const QList<Token>& action)
    {
        if (action.isEmpty() || !action.first().is("ADD"))
            return;
        qsizetype i = 1;
        if (i < action.size() && action.at(i).is("COLUMN"))
            ++i;
        if (i + 2 < action.size() && action.at(i).is("IF") && action.at(i + 1).is("NOT") && action.at(i + 2).is("EXISTS"))
            i += 3;
        readDefinition(action.mid(i));
    }

    // One item of a table's definition: a column, or a constraint of the table.
    void readDefinition(const QList<Token>& item)
    {
        if (item.isEmpty())
            return;
        if (startsConstraint(item.first())) {
            for (qsizetype i = 0; i + 1 < item.size(); ++i)
                if ((item.at(i).is("UNIQUE") || item.at(i).is("KEY")) && item.at(i + 1).isPunct('(')) {
                    readIndexedColumns(parenthesisItems(item, i + 1));
                    return;
                }
            return;
        }
        // "name type [constraints]".
        if (item.size() < 2 || item.at(0).kind != Token::Word)
            return;
        const Token& type = item.at(1);
        ColumnKind kind = ColumnKind::Text;
        if (type.kind == Token::Placeholder) {
            const auto k = placeholderKind(type.text);
            if (!k)
                return;
            kind = *k;
            placed_.insert(type.index);
        } else if (type.is("INTEGER") || type.is("BIGINT") || type.is("SMALLINT") || type.is("INT")) {
            kind = ColumnKind::Number;
        } else if (!(type.is("TEXT") || type.is("VARCHAR") || type.is("CHAR"))) {
            // A floating rate (DOUBLE PRECISION) or another type is read as the driver gives it;
            // a procedure that reads one declares its kind in its result's shape.
            return;
        }
        bool keyed = type.kind == Token::Placeholder && type.text == QLatin1String("IDENTITY");
        for (qsizetype i = 2; i < item.size(); ++i)
            keyed = keyed || item.at(i).is("UNIQUE") || (item.at(i).is("PRIMARY") && i + 1 < item.size() && item.at(i + 1).is("KEY"));
        column_(item.at(0).text, kind, keyed);
    }

    // CREATE [UNIQUE] INDEX ... ON table [USING method] (expressions) [INCLUDE (columns)] [WHERE ...]:
    // each column an expression names (a function's name is none) or the index includes.
    void readIndex(const QList<Token>& ts, qsizetype i)
    {
        while (i < ts.size() && !ts.at(i).is("ON"))
            ++i;
        while (i < ts.size() && !ts.at(i).isPunct('('))
            ++i;
        if (i >= ts.size())
            return;
        qsizetype close = 0;
        readIndexedColumns(parenthesisItems(ts, i, &close));
        if (close + 2 < ts.size() && ts.at(close + 1).is("INCLUDE") && ts.at(close + 2).isPunct('('))
            readIndexedColumns(parenthesisItems(ts, close + 2));
    }

    void readIndexedColumns(const QList<QList<Token>>& items)
    {
        static const char* const keywords[] = {"ASC", "DESC", "NULLS", "FIRST", "LAST", "COLLATE", "AS", "CASE", "WHEN",
                                               "THEN", "ELSE", "END", "AND", "OR", "NOT", "NULL", "IS", "TEXT"};
        for (const QList<Token>& item : items)
            for (qsizetype i = 0; i < item.size(); ++i) {
                const Token& t = item.at(i);
                if (t.kind != Token::Word || (i + 1 < item.size() && item.at(i + 1).isPunct('('))   // a function
                    || (i > 0 && item.at(i - 1).is("COLLATE"))                                        // a collation
                    || (!t.quoted && std::any_of(std::begin(keywords), std::end(keywords), [&](const char* w) { return t.is(w); })))
                    continue;
                indexed_(t.text);
            }
    }

    ColumnSink column_;
    IndexSink indexed_;
    QSet<qsizetype> placed_;   // the placeholders read as a column's type
};

} // namespace

SchemaColumns SchemaColumns::fromMigrations(const QVector<Migration>& migrations)
{
    SchemaColumns s;
    int version = 0;
    StatementReader reader(
        [&](const QString& name, ColumnKind kind, bool keyed) {
            // Only amounts, dates and bytes need converting on the way out; a name that is one of
            // those in one table and something else in another would read wrongly, so it is refused.
            const QString key = name.toUpper();
            const bool special = kind == ColumnKind::Amount || kind == ColumnKind::Date || kind == ColumnKind::Blob;
            const bool clash = special ? (s.plain_.contains(key) || (s.kinds_.contains(key) && s.kinds_.value(key) != kind))
                                       : s.kinds_.contains(key);
            if (clash)
                throw DatabaseError(QStringLiteral("migration %1").arg(version),
                                    QStringLiteral("column %1 is declared with two different types").arg(name));
            if (special)
                s.kinds_.insert(key, kind);
            else
                s.plain_.insert(key);
            if (!s.names_.contains(key))
                s.names_.insert(key, name);
            if (keyed)
                s.indexed_.insert(key);
        },
        [&](const QString& name) { s.indexed_.insert(name.toUpper()); });
    for (const Migration& m : migrations) {
        version = m.version;
        reader.read(m);
    }
    return s;
}
