#include "DriverText.h"

#include <QRegularExpression>
#include <QStringList>

QString DriverTextIn(const QString& text)
{
    // PostgreSQL's and libpq's, SQLite's, Qt SQL's. (PostgreSQL writes two spaces after
    // "ERROR:"; the program's own "ERROR: notes.jpg is not a picture." has one.)
    static const QStringList telltales = {
        QStringLiteral("FATAL:"), QStringLiteral("ERROR:  "), QStringLiteral("DETAIL:"), QStringLiteral("HINT:"),
        QStringLiteral("SQLSTATE"), QStringLiteral("connection to server"), QStringLiteral("Is the server running"),
        QStringLiteral("server closed the connection"), QStringLiteral("terminating connection"),
        QStringLiteral("could not connect"), QStringLiteral("Connection refused"), QStringLiteral("no connection to the server"),
        QStringLiteral("the database system is"), QStringLiteral("violates"), QStringLiteral("duplicate key value"),
        QStringLiteral("syntax error at"), QStringLiteral("invalid input syntax"),
        QStringLiteral("constraint failed"), QStringLiteral("database is locked"), QStringLiteral("disk I/O error"),
        QStringLiteral("no such table"), QStringLiteral("no such column"), QStringLiteral("unable to open database file"),
        QStringLiteral("QPSQL"), QStringLiteral("QSQLITE"), QStringLiteral("Unable to"), QStringLiteral("Driver not loaded"),
    };
    for (const QString& t : telltales)
        if (text.contains(t, Qt::CaseInsensitive))
            return t;
    return QString();
}

QString DriverTextOrPathIn(const QString& text)
{
    if (QString found = DriverTextIn(text); !found.isEmpty())
        return found;
    // A path: a slash-led run of two names or more, or a drive's letter and a backslash.
    static const QRegularExpression path(QStringLiteral(R"((^|[\s"'(])(/[\w.-]+){2,}|\b[A-Za-z]:\\)"));
    const QRegularExpressionMatch m = path.match(text);
    return m.hasMatch() ? m.captured(0).trimmed() : QString();
}
