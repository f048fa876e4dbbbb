// The column registry read from the migrations' statements. Each statement is read as tokens,
// the way the backends read it (database/SqlTokens.h), so a column is taken in any form a
// migration may write it: in CREATE TABLE, on the line of its opening parenthesis or several to a
// line, in ALTER TABLE ... ADD [COLUMN] [IF NOT EXISTS], in a function's body (a DO block), and
// under the name an ALTER TABLE ... RENAME [COLUMN] gives it. A type placeholder the reader cannot
// place in a column definition (in a quoted text run by EXECUTE, say), a rename it cannot read and
// a new type given in place (ALTER [COLUMN] ... TYPE) to an amount, date or bytes column fail the
// build, naming migration and line, instead of leaving an amount or a date to be read back as
// text, or a plain column to be read as an amount.

#include "DatabaseError.h"
#include "Migrations.h"
#include "SqlTokens.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using Token = SqlToken;

// The places of the tokens between the parenthesis at `open` and its match, split at the commas
// of that level.
QList<QList<qsizetype>> parenthesisItems(const QList<Token>& ts, qsizetype open, qsizetype* close = nullptr)
{
    QList<QList<qsizetype>> items(1);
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
            items.last().push_back(i);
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
// covers it), each column a key or an index covers, and each column renamed. What it cannot place
// (a type placeholder outside a column definition or a cast, a renamed column it never saw)
// fails the build, naming the migration and line.
class StatementReader {
public:
    using ColumnSink = std::function<void(const QString& name, ColumnKind kind, bool keyed)>;
    using IndexSink = std::function<void(const QString& name)>;
    using RenameSink = std::function<void(const QString& from, const QString& to)>;
    // A column given a new type in place: its name and the line, to refuse where the registry
    // reads the column as more than text.
    using RetypeSink = std::function<void(const QString& name, int line)>;

    StatementReader(ColumnSink column, IndexSink indexed, RenameSink renamed, RetypeSink retyped)
        : column_(std::move(column)), indexed_(std::move(indexed)), renamed_(std::move(renamed)), retyped_(std::move(retyped))
    {
    }

    void read(const Migration& m)
    {
        version_ = m.version;
        for (const Migrations::ScriptStatement& statement : Migrations::scriptStatements(m.text))
            readScript(ReadSqlTokens(statement.text, SqlDialect::Portable, statement.line).tokens);
    }

private:
    [[noreturn]] void refuse(int line, const QString& why) const
    {
        throw DatabaseError(QStringLiteral("migration %1").arg(version_), QStringLiteral("line %1: %2").arg(line).arg(why));
    }

    // One statement's tokens; then every type placeholder in them that it did not place, and the
    // statements a function's dollar-quoted body holds (a DO block's ALTER TABLE ... ADD COLUMN).
    void readScript(const QList<Token>& ts)
    {
        // A backend's mark ({{SQLITE}}, {{POSTGRESQL}}) stands before its statement.
        readScript(ts, !ts.isEmpty() && ts.first().kind == Token::Placeholder && !placeholderKind(ts.first().text) ? 1 : 0);
    }
    void readScript(const QList<Token>& ts, qsizetype from)
    {
        QSet<qsizetype> placed;
        readStatement(ts, from, placed);
        for (qsizetype k = 0; k < ts.size(); ++k) {
            const Token& t = ts.at(k);
            if (t.kind == Token::Placeholder && placeholderKind(t.text) && !placed.contains(k)
                && !(k > 0 && ts.at(k - 1).is("AS")))   // a cast's type
                refuse(t.line, QStringLiteral("{{%1}} is not in a column definition the column registry reads; write "
                                              "CREATE TABLE t (..., Name {{%1}}, ...) or ALTER TABLE t ADD COLUMN Name {{%1}}")
                                   .arg(t.text));
            if (t.kind == Token::Text && t.dollarQuoted)
                readBody(t);
            else if (t.kind == Token::Text)
                refusePlaceholderIn(t);
        }
    }

    // A body's statements, each from the CREATE or ALTER that opens it (after a BEGIN, a THEN...).
    void readBody(const Token& body)
    {
        const QList<Token> ts = ReadSqlTokens(body.text, SqlDialect::Portable, body.line).tokens;
        qsizetype first = 0;
        for (qsizetype k = 0; k <= ts.size(); ++k) {
            if (k < ts.size() && !ts.at(k).isPunct(';'))
                continue;
            const QList<Token> statement = ts.mid(first, k - first);
            qsizetype open = 0;
            while (open < statement.size() && !statement.at(open).is("CREATE") && !statement.at(open).is("ALTER"))
                ++open;
            readScript(statement, open);
            first = k + 1;
        }
    }

    // A quoted text is run as it stands (EXECUTE '...'): a type placeholder in it would become a
    // column the registry never sees.
    void refusePlaceholderIn(const Token& text) const
    {
        for (qsizetype at = text.text.indexOf(QLatin1String("{{")); at >= 0; at = text.text.indexOf(QLatin1String("{{"), at + 2)) {
            const qsizetype close = text.text.indexOf(QLatin1String("}}"), at);
            if (close < 0 || !placeholderKind(text.text.mid(at + 2, close - at - 2)))
                continue;
            refuse(text.line + int(QStringView(text.text).first(at).count(QLatin1Char('\n'))),
                   QStringLiteral("%1 stands in a quoted text, where the column registry cannot read it; write the "
                                  "column's statement itself").arg(text.text.mid(at, close + 2 - at)));
        }
    }

    void readStatement(const QList<Token>& ts, qsizetype i, QSet<qsizetype>& placed)
    {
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
        const auto items = [&](qsizetype open, qsizetype* close = nullptr) {
            return parenthesisItems(ts, open, close);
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
                    for (const QList<qsizetype>& item : items(i))
                        readDefinition(ts, item, placed);
            } else if (at(i, "INDEX")) {
                readIndex(ts, i + 1);
            }
        } else if (at(i, "ALTER") && at(i + 1, "TABLE")) {
            i += 2;
            if (at(i, "IF") && at(i + 1, "EXISTS"))
                i += 2;
            skipWords({"ONLY"});
            skipName();
            // Its actions, separated by commas.
            QList<qsizetype> action;
            int depth = 0;
            for (; i <= ts.size(); ++i) {
                if (i == ts.size() || (depth == 0 && ts.at(i).isPunct(','))) {
                    readAlterAction(ts, action, placed);
                    action.clear();
                    continue;
                }
                depth += ts.at(i).isPunct('(') ? 1 : ts.at(i).isPunct(')') ? -1 : 0;
                action.push_back(i);
            }
        }
    }

    // ADD [COLUMN] [IF NOT EXISTS] name type ..., ADD [CONSTRAINT name] PRIMARY KEY / UNIQUE (...),
    // RENAME [COLUMN] old TO new (the new name takes the old one's kind; the registry tells
    // spellings and kinds, not which table has them now, so the old name stays known).
    void readAlterAction(const QList<Token>& ts, const QList<qsizetype>& action, QSet<qsizetype>& placed)
    {
        const auto is = [&](qsizetype k, const char* word) { return k < action.size() && ts.at(action.at(k)).is(word); };
        if (is(0, "RENAME")) {
            if (is(1, "TO") || is(1, "CONSTRAINT"))
                return;   // the table's or a constraint's name
            const qsizetype from = is(1, "COLUMN") ? 2 : 1;
            const auto nameAt = [&](qsizetype k) -> const Token* {
                if (k >= action.size())
                    return nullptr;
                const Token& t = ts.at(action.at(k));
                return t.kind == Token::Word || t.kind == Token::QuotedName ? &t : nullptr;
            };
            const Token* old = nameAt(from);
            const Token* renamed = nameAt(from + 2);
            const int line = ts.at(action.first()).line;
            if (!old || !renamed || !is(from + 1, "TO") || action.size() != from + 3)
                refuse(line, QStringLiteral("the column registry cannot read this RENAME; write ALTER TABLE t RENAME COLUMN "
                                            "Old TO New"));
            if (!declared_.contains(old->text.toUpper()))
                refuse(line, QStringLiteral("%1 is renamed, but no migration before declares it").arg(old->text));
            declared_.insert(renamed->text.toUpper());
            renamed_(old->text, renamed->text);
            return;
        }
        // ALTER [COLUMN] name [SET DATA] TYPE type ...
        if (is(0, "ALTER")) {
            const qsizetype name = is(1, "COLUMN") ? 2 : 1;
            const qsizetype type = is(name + 1, "SET") && is(name + 2, "DATA") ? name + 3 : name + 1;
            if (is(type, "TYPE"))
                retyped_(ts.at(action.at(name)).text, ts.at(action.first()).line);
            return;
        }
        if (!is(0, "ADD"))
            return;
        qsizetype i = 1;
        if (is(i, "COLUMN"))
            ++i;
        if (is(i, "IF") && is(i + 1, "NOT") && is(i + 2, "EXISTS"))
            i += 3;
        readDefinition(ts, action.mid(i), placed);
    }

    // One item of a table's definition (the statement's tokens by their place): a column, or a
    // constraint of the table. Of the constraints, a primary key and a unique one are an index
    // on both backends; a foreign key or a check is none.
    void readDefinition(const QList<Token>& ts, const QList<qsizetype>& item, QSet<qsizetype>& placed)
    {
        if (item.isEmpty())
            return;
        const auto tokenAt = [&](qsizetype k) -> const Token& { return ts.at(item.at(k)); };
        if (startsConstraint(tokenAt(0))) {
            for (qsizetype k = 0; k + 1 < item.size(); ++k) {
                const bool primary = k > 0 && tokenAt(k - 1).is("PRIMARY") && tokenAt(k).is("KEY");
                if ((primary || tokenAt(k).is("UNIQUE")) && tokenAt(k + 1).isPunct('(')) {
                    readIndexedColumns(ts, parenthesisItems(ts, item.at(k + 1)));
                    return;
                }
            }
            return;
        }
        // "name type [constraints]".
        if (item.size() < 2 || (tokenAt(0).kind != Token::Word && tokenAt(0).kind != Token::QuotedName))
            return;
        declared_.insert(tokenAt(0).text.toUpper());
        const Token& type = tokenAt(1);
        ColumnKind kind = ColumnKind::Text;
        if (type.kind == Token::Placeholder) {
            const auto k = placeholderKind(type.text);
            if (!k)
                return;
            kind = *k;
            placed.insert(item.at(1));
        } else if (type.is("INTEGER") || type.is("BIGINT") || type.is("SMALLINT") || type.is("INT")) {
            kind = ColumnKind::Number;
        } else if (!(type.is("TEXT") || type.is("VARCHAR") || type.is("CHAR"))) {
            // A floating rate (DOUBLE PRECISION) or another type is read as the driver gives it;
            // a procedure that reads one declares its kind in its result's shape.
            return;
        }
        bool keyed = type.kind == Token::Placeholder && type.text == QLatin1String("IDENTITY");
        for (qsizetype k = 2; k < item.size(); ++k)
            keyed = keyed || tokenAt(k).is("UNIQUE") || (tokenAt(k).is("PRIMARY") && k + 1 < item.size() && tokenAt(k + 1).is("KEY"));
        column_(tokenAt(0).text, kind, keyed);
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
        readIndexedColumns(ts, parenthesisItems(ts, i, &close));
        if (close + 2 < ts.size() && ts.at(close + 1).is("INCLUDE") && ts.at(close + 2).isPunct('('))
            readIndexedColumns(ts, parenthesisItems(ts, close + 2));
    }

    void readIndexedColumns(const QList<Token>& ts, const QList<QList<qsizetype>>& items)
    {
        static const char* const keywords[] = {"ASC", "DESC", "NULLS", "FIRST", "LAST", "COLLATE", "AS", "CASE", "WHEN",
                                               "THEN", "ELSE", "END", "AND", "OR", "NOT", "NULL", "IS", "TEXT"};
        for (const QList<qsizetype>& item : items)
            for (qsizetype k = 0; k < item.size(); ++k) {
                const Token& t = ts.at(item.at(k));
                if ((t.kind != Token::Word && t.kind != Token::QuotedName)
                    || (k + 1 < item.size() && ts.at(item.at(k + 1)).isPunct('('))   // a function
                    || (k > 0 && ts.at(item.at(k - 1)).is("COLLATE"))                 // a collation
                    || std::any_of(std::begin(keywords), std::end(keywords), [&](const char* w) { return t.is(w); }))
                    continue;
                indexed_(t.text);
            }
    }

    ColumnSink column_;
    IndexSink indexed_;
    RenameSink renamed_;
    RetypeSink retyped_;
    int version_ = 0;
    QSet<QString> declared_;   // every column declared so far, of any type (upper case)
};

} // namespace

SchemaColumns SchemaColumns::fromMigrations(const QVector<Migration>& migrations)
{
    SchemaColumns s;
    int version = 0;
    const auto addColumn = [&](const QString& name, ColumnKind kind, bool keyed) {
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
    };
    StatementReader reader(
        addColumn, [&](const QString& name) { s.indexed_.insert(name.toUpper()); },
        [&](const QString& from, const QString& to) {
            // A column of a type the registry leaves to the results' shapes stays unknown.
            const QString key = from.toUpper();
            if (s.names_.contains(key))
                addColumn(to, s.kinds_.value(key, ColumnKind::Text), s.indexed_.contains(key));
        },
        [&](const QString& name, int line) {
            // The registry keeps one kind per name, whatever the table: an amount, a date or bytes
            // given another type in place would still be read back as one.
            if (s.kinds_.contains(name.toUpper()))
                throw DatabaseError(QStringLiteral("migration %1").arg(version),
                                    QStringLiteral("line %1: %2 is an amount, a date or bytes to the column registry, which "
                                                   "cannot follow a new type given in place; add a column of the new type "
                                                   "under a name of its own and copy the values")
                                        .arg(line)
                                        .arg(name));
        });
    for (const Migration& m : migrations) {
        version = m.version;
        reader.read(m);
    }
    return s;
}
