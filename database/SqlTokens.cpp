/*
 * Splits SQL text into tokens for one dialect and feeds the statement readers and the select-list
 * splitter. Tokenizer walks the string once: it skips blanks and comments, then picks a reader
 * from the token's first character, and each reader ends by calling add, which records the token's
 * text, span and line and moves the position past it. An unclosed comment, quote or placeholder
 * ends the reading, stores the reason in unclosed and, except for a comment, keeps the rest of the
 * text as one last token. ReadSqlTokens is the only way in; SqlSelectListExpressions builds on it.
 */
#include "SqlTokens.h"

bool IsSqlNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool IsSqlNamePart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

namespace {

class Tokenizer {
public:
    Tokenizer(const QString& s, SqlDialect dialect, int firstLine)
        : s_(s), n_(s.size()), sqlite_(dialect == SqlDialect::SQLite), portable_(dialect == SqlDialect::Portable),
          line_(firstLine)
    {
    }

    SqlTokens read()
    {
        // A set reason means the last token already took the rest of the text, so reading cannot
        // go on past it.
        while (out_.unclosed.isEmpty()) {
            skipBlanks();
            if (i_ >= n_)
                break;
            readToken();
        }
        return std::move(out_);
    }

private:
    QChar at(qsizetype k) const { return k < n_ ? s_.at(k) : QChar(); }

    // The line of position p; positions are asked for in increasing order.
    int lineAt(qsizetype p)
    {
        for (; counted_ < p && counted_ < n_; ++counted_)
            line_ += s_.at(counted_) == QLatin1Char('\n');
        return line_;
    }

    void add(SqlToken::Kind kind, qsizetype start, qsizetype end, QString text, bool dollar = false)
    {
        SqlToken t;
        t.kind = kind;
        t.text = std::move(text);
        t.start = start;
        t.end = end;
        t.line = lineAt(start);
        t.dollarQuoted = dollar;
        out_.tokens.push_back(std::move(t));
        // Moving the position here is what lets each reader finish with a single call to add.
        i_ = end;
    }

    void skipBlanks()
    {
        while (i_ < n_) {
            const QChar c = s_.at(i_);
            if (c.isSpace()) {
                ++i_;
            } else if (c == QLatin1Char('-') && at(i_ + 1) == QLatin1Char('-')) {
                // The comment stops before its line break, which the next pass then skips as a
                // blank.
                while (i_ < n_ && s_.at(i_) != QLatin1Char('\n') && s_.at(i_) != QLatin1Char('\r'))
                    ++i_;
            } else if (c == QLatin1Char('/') && at(i_ + 1) == QLatin1Char('*')) {
                skipBlockComment();
                if (!out_.unclosed.isEmpty())
                    return;
            } else {
                return;
            }
        }
    }

    // PostgreSQL nests block comments; SQLite ends one at the first "*/".
    void skipBlockComment()
    {
        int depth = 0;
        while (i_ < n_) {
            if (s_.at(i_) == QLatin1Char('/') && at(i_ + 1) == QLatin1Char('*') && (depth == 0 || !sqlite_)) {
                ++depth;
                i_ += 2;
            } else if (s_.at(i_) == QLatin1Char('*') && at(i_ + 1) == QLatin1Char('/')) {
                i_ += 2;
                if (--depth == 0)
                    return;
            } else {
                ++i_;
            }
        }
        // No token is added for an open comment; skipBlanks sees the reason and returns, and read
        // stops.
        out_.unclosed = QStringLiteral("a comment is not closed");
    }

    void readToken()
    {
        const QChar c = s_.at(i_);
        if (c == QLatin1Char('\'')) {
            readQuoted(SqlToken::Text, QLatin1Char('\''), i_, i_ + 1, false);
        } else if (c == QLatin1Char('"')) {
            readQuoted(SqlToken::QuotedName, QLatin1Char('"'), i_, i_ + 1, false);
        } else if (sqlite_ && c == QLatin1Char('`')) {
            readQuoted(SqlToken::QuotedName, QLatin1Char('`'), i_, i_ + 1, false);
        } else if (sqlite_ && c == QLatin1Char('[')) {
            const qsizetype close = s_.indexOf(QLatin1Char(']'), i_ + 1);
            if (close < 0)
                unclosed(SqlToken::QuotedName, QStringLiteral("a quoted name is not closed"));
            else
                add(SqlToken::QuotedName, i_, close + 1, s_.mid(i_ + 1, close - i_ - 1));
        } else if (portable_ && c == QLatin1Char('{') && at(i_ + 1) == QLatin1Char('{')) {
            // Only the portable dialect has {{NAME}} placeholders; the token keeps the text
            // between the braces.
            const qsizetype close = s_.indexOf(QLatin1String("}}"), i_ + 2);
            if (close < 0)
                unclosed(SqlToken::Placeholder, QStringLiteral("a placeholder is not closed"));
            else
                add(SqlToken::Placeholder, i_, close + 2, s_.mid(i_ + 2, close - i_ - 2));
        } else if (c == QLatin1Char('$')) {
            readDollar();
        } else if (c == QLatin1Char(':')) {
            // "::" is a cast and stays one token; ":name" is a parameter, and a lone ":" is
            // punctuation. A "$" ends the name here.
            if (at(i_ + 1) == QLatin1Char(':')) {
                add(SqlToken::Punct, i_, i_ + 2, QStringLiteral("::"));
                return;
            }
            qsizetype j = i_ + 1;
            while (j < n_ && IsSqlNamePart(s_.at(j)) && s_.at(j) != QLatin1Char('$'))
                ++j;
            add(j > i_ + 1 ? SqlToken::Parameter : SqlToken::Punct, i_, j, s_.mid(i_, j - i_));
        } else if (c == QLatin1Char('?') || (sqlite_ && c == QLatin1Char('@'))) {
            qsizetype j = i_ + 1;
            while (j < n_ && IsSqlNamePart(s_.at(j)))
                ++j;
            add(SqlToken::Parameter, i_, j, s_.mid(i_, j - i_));
        } else if (IsSqlNameStart(c)) {
            qsizetype j = i_;
            while (j < n_ && IsSqlNamePart(s_.at(j)))
                ++j;
            // PostgreSQL's E'...' takes a backslash before any character.
            if (!sqlite_ && j == i_ + 1 && (c == QLatin1Char('E') || c == QLatin1Char('e')) && at(j) == QLatin1Char('\''))
                readQuoted(SqlToken::Text, QLatin1Char('\''), i_, j + 1, true);
            else
                add(SqlToken::Word, i_, j, s_.mid(i_, j - i_));
        } else if (c.isDigit()) {
            qsizetype j = i_;
            // A number takes letters, dots and underscores as well, so "1.5e3" is a single token.
            while (j < n_ && (IsSqlNamePart(s_.at(j)) || s_.at(j) == QLatin1Char('.')))
                ++j;
            add(SqlToken::Number, i_, j, s_.mid(i_, j - i_));
        } else {
            add(SqlToken::Punct, i_, i_ + 1, QString(c));
        }
    }

    // A quoted text or name from its opening at start, its content from `from`; a doubled quote
    // stands for itself.
    void readQuoted(SqlToken::Kind kind, QChar quote, qsizetype start, qsizetype from, bool backslashes)
    {
        QString content;
        for (qsizetype j = from; j < n_; ++j) {
            const QChar c = s_.at(j);
            if (backslashes && c == QLatin1Char('\\')) {
                content += at(++j);
            } else if (c == quote) {
                // A doubled quote adds one quote and reads on, so 'it''s' gives it's.
                if (at(j + 1) != quote) {
                    add(kind, start, j + 1, content);
                    return;
                }
                content += c;
                ++j;
            } else {
                content += c;
            }
        }
        // Going back to the opening quote makes the unclosed token cover the quote as well.
        i_ = start;
        unclosed(kind, kind == SqlToken::Text ? QStringLiteral("a quoted text is not closed")
                                              : QStringLiteral("a quoted name is not closed"));
    }

    // $tag$ ... $tag$ (a text) on PostgreSQL and in migrations; $1 (PostgreSQL) and $name
    // (SQLite) are parameter marks; any other "$" stands alone.
    void readDollar()
    {
        qsizetype j = i_ + 1;
        // Outside SQLite, "$1" is a positional parameter.
        if (!sqlite_ && at(j).isDigit()) {
            while (j < n_ && at(j).isDigit())
                ++j;
            add(SqlToken::Parameter, i_, j, s_.mid(i_, j - i_));
            return;
        }
        while (j < n_ && IsSqlNamePart(s_.at(j)) && s_.at(j) != QLatin1Char('$'))
            ++j;
        if (sqlite_) {
            add(SqlToken::Parameter, i_, j, s_.mid(i_, j - i_));
            return;
        }
        if (at(j) != QLatin1Char('$')) {
            add(SqlToken::Punct, i_, i_ + 1, QStringLiteral("$"));
            return;
        }
        // The tag keeps both dollar signs, so "$fn$" or, with no name, "$$". The text ends at the
        // next place the same tag appears, and the content is what lies between the two tags.
        const QString tag = s_.mid(i_, j - i_ + 1);
        const qsizetype close = s_.indexOf(tag, j + 1);
        if (close < 0) {
            unclosed(SqlToken::Text, QStringLiteral("a quoted text is not closed"));
            return;
        }
        // The dollarQuoted mark lets a reader take the content as a body of statements of its own.
        add(SqlToken::Text, i_, close + tag.size(), s_.mid(j + 1, close - j - 1), true);
    }

    // The rest of the text as one token of the kind that is not closed.
    void unclosed(SqlToken::Kind kind, const QString& why)
    {
        // The token starts at the current position, which readQuoted has set back to the opening
        // quote.
        add(kind, i_, n_, s_.mid(i_));
        out_.unclosed = why;
    }

    const QString& s_;
    const qsizetype n_;
    const bool sqlite_;
    const bool portable_;
    qsizetype i_ = 0;
    qsizetype counted_ = 0;
    int line_;
    SqlTokens out_;
};

} // namespace

SqlTokens ReadSqlTokens(const QString& text, SqlDialect dialect, int firstLine)
{
    return Tokenizer(text, dialect, firstLine).read();
}

QStringList SqlSelectListExpressions(const QString& selectList)
{
    const QList<SqlToken> tokens = ReadSqlTokens(selectList, SqlDialect::Portable).tokens;
    QStringList out;
    QList<SqlToken> item;
    const auto close = [&] {
        qsizetype last = item.size();
        // A trailing AS alias is cut off, so "SUM(x) AS total" gives "SUM(x)". The cut is taken
        // from the original text by token positions, so spacing inside the expression is kept. An
        // empty item, as in "a,,b", gives an empty string.
        if (last >= 2 && item.at(last - 2).is("AS")
            && (item.at(last - 1).kind == SqlToken::Word || item.at(last - 1).kind == SqlToken::QuotedName))
            last -= 2;
        out << (last == 0 ? QString() : selectList.mid(item.first().start, item.at(last - 1).end - item.first().start));
        item.clear();
    };
    int depth = 0;
    for (const SqlToken& t : tokens) {
        if (t.isPunct(',') && depth == 0) {
            close();
            continue;
        }
        // Parentheses are counted so that commas inside a call such as COALESCE(a, b) do not split
        // the item.
        depth += t.isPunct('(') ? 1 : t.isPunct(')') ? -1 : 0;
        item << t;
    }
    close();
    return out;
}
