#include "DatabaseUrl.h"

#include "DatabaseError.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QString kStep = QStringLiteral("open database");

bool isPlainIdentifier(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return re.match(s).hasMatch();
}
} // namespace

DatabaseUrl DatabaseUrl::parse(const QString& text)
{
    DatabaseUrl u;
    if (text.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
        u.backend = Backend::SQLite;
        u.path = text.mid(7);
        if (u.path.startsWith(QLatin1String("//")))
            u.path = u.path.mid(2);
        if (u.path.isEmpty())
            throw DatabaseError(kStep, QStringLiteral("the address \"sqlite:\" names no file"));
        return u;
    }
    if (text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid())
            throw DatabaseError(kStep, QStringLiteral("the database address cannot be read"));
        if (!url.password().isEmpty())
            throw DatabaseError(kStep, QStringLiteral("a password does not belong in the database address; "
                                                      "give it through PGPASSWORD, ~/.pgpass or a service file"));
        u.backend = Backend::PostgreSQL;
        u.user = url.userName();
        u.host = url.host();
        // port(0) gives 0 when the address names no port, which leaves the choice of port to
        // libpq.
        u.port = url.port(0);
        // The path keeps its leading slash, so "/payroll" becomes "payroll"; an address with no
        // path is refused further down.
        u.database = url.path().mid(1);
        const QUrlQuery query(url);
        // A host query item overrides the host in the authority, which is how a socket folder is
        // given; FullyDecoded turns "%2F" back into "/".
        if (query.hasQueryItem(QStringLiteral("host")))
            u.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        if (query.hasQueryItem(QStringLiteral("schema"))) {
            u.schema = query.queryItemValue(QStringLiteral("schema"));
            if (!isPlainIdentifier(u.schema))
                throw DatabaseError(kStep, QStringLiteral("the schema name must be letters, digits and underscores"));
        }
        if (u.database.isEmpty())
            throw DatabaseError(kStep, QStringLiteral("the database address names no database"));
        return u;
    }
    throw DatabaseError(kStep, QStringLiteral("unknown database address (use sqlite:PATH or postgresql://user@host:port/dbname)"));
}

QString DatabaseUrl::defaultUrl()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QStringLiteral("sqlite:") + QDir(dir).filePath(QStringLiteral("payroll.sqlite"));
}

QString DatabaseUrl::display() const
{
    if (backend == Backend::SQLite)
        return QStringLiteral("sqlite:") + path;
    QString s = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        s += user + QLatin1Char('@');
    if (!host.startsWith(QLatin1Char('/')))
        s += host;
    if (port > 0)
        s += QLatin1Char(':') + QString::number(port);
    s += QLatin1Char('/') + database;
    if (host.startsWith(QLatin1Char('/')))
        s += QStringLiteral("?host=") + host;
    return s;
}
