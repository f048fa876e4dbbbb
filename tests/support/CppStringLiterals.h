#pragma once
// For the tests that read SQL out of the program's C++ sources.

#include <QList>
#include <QString>

// A C++ file's string literals (plain and raw), each with the line it starts on, grouped by the
// C++ statement they stand in: the literals of one statement are one SQL text, however they
// are split over lines. Comments are skipped.
struct CppStringStatement {
    int line;
    QString text;
};

inline QList<CppStringStatement> StringsByStatement(const QString& source)
{
    QList<CppStringStatement> texts;
    CppStringStatement current{0, {}};
    int line = 1;
    const auto add = [&](int at, const QString& literal) {
        if (current.text.isEmpty())
            current.line = at;
        current.text += literal;
    };
    const auto endStatement = [&] {
        if (!current.text.isEmpty())
            texts << current;
        current = {0, {}};
    };
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == QLatin1Char('\n')) {
            ++line;
        } else if (source.mid(i, 2) == QLatin1String("//")) {
            while (i < source.size() && source[i] != QLatin1Char('\n'))
                ++i;
            --i;
        } else if (source.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = source.indexOf(QLatin1String("*/"), i + 2);
            line += source.mid(i, (end < 0 ? source.size() : end) - i).count(QLatin1Char('\n'));
            i = end < 0 ? source.size() : end + 1;
        } else if (c == QLatin1Char('\'')) {
            // A character literal ('"' above all) is no string.
            ++i;
            while (i < source.size() && source[i] != QLatin1Char('\''))
                i += source[i] == QLatin1Char('\\') ? 2 : 1;
        } else if (c == QLatin1Char('R') && source.mid(i + 1, 1) == QLatin1String("\"")
                   && (i == 0 || !source[i - 1].isLetterOrNumber())) {
            const qsizetype open = source.indexOf(QLatin1Char('('), i);
            const QString close = QLatin1Char(')') + source.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const qsizetype end = source.indexOf(close, open);
            const QString body = source.mid(open + 1, (end < 0 ? source.size() : end) - open - 1);
            add(line, body);
            line += body.count(QLatin1Char('\n'));
            i = end < 0 ? source.size() : end + close.size() - 1;
        } else if (c == QLatin1Char('"')) {
            const int at = line;
            QString literal;
            for (++i; i < source.size() && source[i] != QLatin1Char('"'); ++i) {
                if (source[i] == QLatin1Char('\\'))
                    ++i;
                literal += source[i];
            }
            add(at, literal);
        } else if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            endStatement();
        }
    }
    endStatement();
    return texts;
}
