#include "ReadOnlySql.h"

#include <QHash>
#include <QSet>

namespace {

// Words that may stand before "(" without calling anything.
const QSet<QString>& keywordsBeforeParenthesis()
{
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

bool isIdentifierStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentifierPart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

class Reader {
public:
    Reader(const QString& sql, Backend backend) : s_(sql), pg_(backend == Backend::PostgreSQL) {}

    ReadOnlySql read()
    {
        ReadOnlySql out;
        out.text.reserve(s_.size());
        QHash<QString, int> numberOf;   // upper-cased name -> its $n
        qsizetype copied = 0;
        qsizetype end = s_.size();       // where the statement ends (its closing ";" or the text's end)
        bool first = true;
        while (refusal_.isEmpty()) {
            skipBlanks();
            if (i_ >= s_.size())
                break;
            const QChar c = s_.at(i_);
            if (afterEnd_) {
                refusal_ = QStringLiteral("it holds more than one statement");
                break;
            }
            if (first) {
                first = false;
                const QString word = peekWord().toUpper();
                if (word != QLatin1String("SELECT") && word != QLatin1String("WITH")) {
                    refusal_ = QStringLiteral("it is not one SELECT statement");
                    break;
                }
            }
            if (c == QLatin1Char(';')) {
                end = i_;
                afterEnd_ = true;
                ++i_;
                continue;
            }
            if (c == QLatin1Char('\'')) {
                readText(false);
                previous_ = Token::Other;
            } else if (c == QLatin1Char('"') || (!pg_ && (c == QLatin1Char('[') || c == QLatin1Char('`')))) {
                readQuotedName(c);
                previous_ = Token::QuotedName;
            } else if (pg_ && c == QLatin1Char('$')) {
                readDollar();
            } else if (c == QLatin1Char('?') || (!pg_ && (c == QLatin1Char('$') || c == QLatin1Char('@')))) {
                refusal_ = QStringLiteral("it holds a parameter mark other than :Name");
            } else if (c == QLatin1Char(':')) {
                if (i_ + 1 < s_.size() && s_.at(i_ + 1) == QLatin1Char(':')) {
                    i_ += 2;   // a cast
                    previous_ = Token::Other;
                    continue;
                }
                qsizetype j = i_ + 1;
                while (j < s_.size() && isIdentifierPart(s_.at(j)) && s_.at(j) != QLatin1Char('$'))
                    ++j;
                if (j == i_ + 1) {
                    ++i_;
                    previous_ = Token::Other;
                    continue;
                }
                const QString name = s_.mid(i_ + 1, j - i_ - 1);
                const QString key = name.toUpper();
                if (!numberOf.contains(key)) {
                    out.names << name;
                    numberOf.insert(key, int(out.names.size()));
                }
                out.text += QStringView(s_).mid(copied, i_ - copied);
                out.text += (pg_ ? QStringLiteral("$") : QStringLiteral(":p")) + QString::number(numberOf.value(key));
                copied = j;
                i_ = j;
                previous_ = Token::Other;
            } else if (isIdentifierStart(c)) {
                readWord();
            } else if (c.isDigit()) {
                while (i_ < s_.size() && (isIdentifierPart(s_.at(i_)) || s_.at(i_) == QLatin1Char('.')))
                    ++i_;
                previous_ = Token::Other;
            } else if (c == QLatin1Char('(')) {
                checkCall();
                ++i_;
                previous_ = Token::Other;
            } else if (c == QLatin1Char('.')) {
                ++i_;
                previous_ = Token::Dot;
            } else {
                ++i_;
                previous_ = Token::Other;
            }
        }
        if (first && refusal_.isEmpty())
            refusal_ = QStringLiteral("it is not one SELECT statement");
        if (!refusal_.isEmpty()) {
            out.refusal = refusal_;
            return out;
        }
        out.text += QStringView(s_).mid(copied, end - copied);
        out.text = out.text.trimmed();
        return out;
    }

private:
    enum class Token { None, Word, QualifiedWord, QuotedName, Dot, Other };

    QString peekWord() const
    {
        qsizetype j = i_;
        while (j < s_.size() && isIdentifierPart(s_.at(j)))
            ++j;
        return s_.mid(i_, j - i_);
    }

    // Blanks and comments, which separate tokens and mean nothing else.
    void skipBlanks()
    {
        while (i_ < s_.size() && refusal_.isEmpty()) {
            const QChar c = s_.at(i_);
            if (c.isSpace()) {
                ++i_;
            } else if (c == QLatin1Char('-') && i_ + 1 < s_.size() && s_.at(i_ + 1) == QLatin1Char('-')) {
                while (i_ < s_.size() && s_.at(i_) != QLatin1Char('\n') && s_.at(i_) != QLatin1Char('\r'))
                    ++i_;
            } else if (c == QLatin1Char('/') && i_ + 1 < s_.size() && s_.at(i_ + 1) == QLatin1Char('*')) {
                skipBlockComment();
            } else {
                break;
            }
        }
    }

    // PostgreSQL nests block comments; SQLite ends one at the first "*/".
    void skipBlockComment()
    {
        int depth = 0;
        while (i_ < s_.size()) {
            if (s_.at(i_) == QLatin1Char('/') && i_ + 1 < s_.size() && s_.at(i_ + 1) == QLatin1Char('*')
                && (depth == 0 || pg_)) {
                ++depth;
                i_ += 2;
            } else if (s_.at(i_) == QLatin1Char('*') && i_ + 1 < s_.size() && s_.at(i_ + 1) == QLatin1Char('/')) {
                i_ += 2;
                if (--depth == 0)
                    return;
            } else {
                ++i_;
            }
        }
        refusal_ = QStringLiteral("a comment is not closed");
    }

    // '...' with '' for a quote; PostgreSQL's E'...' also takes a backslash before any character.
    void readText(bool backslashEscapes)
    {
        ++i_;
        while (i_ < s_.size()) {
            const QChar c = s_.at(i_);
            if (backslashEscapes && c == QLatin1Char('\\')) {
                i_ += 2;
            } else if (c == QLatin1Char('\'')) {
                if (i_ + 1 < s_.size() && s_.at(i_ + 1) == QLatin1Char('\'')) {
                    i_ += 2;
                } else {
                    ++i_;
                    return;
                }
            } else {
                ++i_;
            }
        }
        refusal_ = QStringLiteral("a quoted text is not closed");
    }

    void readQuotedName(QChar open)
    {
        const QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : open;
        ++i_;
        while (i_ < s_.size()) {
            if (s_.at(i_) == close) {
                if (close != QLatin1Char(']') && i_ + 1 < s_.size() && s_.at(i_ + 1) == close) {
                    i_ += 2;
                    continue;
                }
                ++i_;
                return;
            }
            ++i_;
        }
        refusal_ = QStringLiteral("a quoted name is not closed");
    }

    // PostgreSQL: $tag$ ... $tag$ (a text), or $1 (a numbered parameter, which a report does
    // not write: its values are named).
    void readDollar()
    {
        qsizetype j = i_ + 1;
        if (j < s_.size() && s_.at(j).isDigit()) {
            refusal_ = QStringLiteral("it holds a parameter mark other than :Name");
            return;
        }
        while (j < s_.size() && isIdentifierPart(s_.at(j)) && s_.at(j) != QLatin1Char('$'))
            ++j;
        if (j >= s_.size() || s_.at(j) != QLatin1Char('$')) {
            ++i_;
            previous_ = Token::Other;
            return;
        }
        const QString tag = s_.mid(i_, j - i_ + 1);
        const qsizetype close = s_.indexOf(tag, j + 1);
        if (close < 0) {
            refusal_ = QStringLiteral("a quoted text is not closed");
            return;
        }
        i_ = close + tag.size();
        previous_ = Token::Other;
    }

    void readWord()
    {
        const qsizetype start = i_;
        while (i_ < s_.size() && isIdentifierPart(s_.at(i_)))
            ++i_;
        word_ = s_.mid(start, i_ - start);
        if (pg_ && i_ - start == 1 && (word_ == QLatin1String("E") || word_ == QLatin1String("e")) && i_ < s_.size()
            && s_.at(i_) == QLatin1Char('\'')) {
            readText(true);
            previous_ = Token::Other;
            return;
        }
        previous_ = previous_ == Token::Dot ? Token::QualifiedWord : Token::Word;
    }

    // "(" after a name is a call: only the allowed functions, by their plain names.
    void checkCall()
    {
        switch (previous_) {
        case Token::Word: {
            const QString upper = word_.toUpper();
            if (!keywordsBeforeParenthesis().contains(upper) && !ReadOnlySql::allowedFunctions().contains(upper))
                refusal_ = QStringLiteral("it calls %1, which a report may not call").arg(word_);
            break;
        }
        case Token::QualifiedWord:
            refusal_ = QStringLiteral("it calls %1 by a qualified name, which a report may not do").arg(word_);
            break;
        case Token::QuotedName:
            refusal_ = QStringLiteral("it calls a function by a quoted name, which a report may not do");
            break;
        default:
            break;
        }
    }

    const QString& s_;
    const bool pg_;
    qsizetype i_ = 0;
    Token previous_ = Token::None;
    QString word_;
    bool afterEnd_ = false;
    QString refusal_;
};

} // namespace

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
    return Reader(sql, backend).read();
}
