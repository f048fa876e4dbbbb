#pragma once
// SQL text read as tokens, the way the backends' own parsers read it: white space and comments
// between tokens (PostgreSQL nests block comments, SQLite ends one at the first "*/"), quoted
// texts and names with their doubled quotes, PostgreSQL's dollar-quoted and E'...' texts,
// SQLite's [name] and `name`, parameter marks, and the migrations' {{PLACEHOLDER}} marks.
// The migrations' splitter, the column registry, the report queries' check and the lists'
// measure of their columns all read SQL through it, so a comment, a quote or a function's body
// means the same to each.

#include <QList>
#include <QString>
#include <QStringList>

// How a text is read: a backend's rules, or those of a text written for both (a migration, a
// procedure's statement): both backends' quotes and bodies, and the migrations' placeholders.
enum class SqlDialect { SQLite, PostgreSQL, Portable };

struct SqlToken {
    enum Kind {
        Word,         // a keyword or a plain name, as written
        QuotedName,   // "name" (and SQLite's [name], `name`): text is the name, quotes taken off
        Text,         // '...', E'...', $tag$...$tag$: text is the content
        Number,
        Parameter,    // ":Name", "?", "$1", "@a", "$a": text is the mark as written
        Placeholder,  // a migration's {{NAME}}: text is NAME
        Punct,        // one character, or "::"
    };
    Kind kind = Punct;
    QString text;
    qsizetype start = 0;   // where the token stands in the source: [start, end)
    qsizetype end = 0;
    int line = 0;          // the source's line it begins on
    bool dollarQuoted = false;

    bool is(const char* keyword) const
    {
        return kind == Word && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }
    bool isPunct(char c) const { return kind == Punct && text.size() == 1 && text.at(0) == QLatin1Char(c); }
};

struct SqlTokens {
    QList<SqlToken> tokens;
    QString unclosed;   // "a quoted text is not closed" (a comment, a quoted name) where the text ends inside one
};

// The tokens of text; firstLine is the line the text begins on in its file.
SqlTokens ReadSqlTokens(const QString& text, SqlDialect dialect, int firstLine = 1);

// The expressions of a select list ("a, COALESCE(b, ',') AS \"B, C\"" gives "a" and
// "COALESCE(b, ',')"): split at its commas outside parentheses, quotes and comments, each
// without its name ("AS Name") and the white space around it.
QStringList SqlSelectListExpressions(const QString& selectList);

// A name's first character and its others, as both backends take them unquoted.
bool IsSqlNameStart(QChar c);
bool IsSqlNamePart(QChar c);
