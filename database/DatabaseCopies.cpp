#include "DatabaseCopies.h"

#include "Database.h"
#include "DatabaseError.h"
#include "DatabaseReset.h"

#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kStep = QStringLiteral("copy the template database");

// Names go into the statements as they are (a database name cannot be bound): only plain ones.
QString checkedName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    if (!re.match(name).hasMatch())
        throw DatabaseError(kStep, QStringLiteral("the database name must be letters, digits and underscores"));
    return name;
}

// The advisory lock of one template: the key's first 60 bits when it is hexadecimal (as a hash
// is), its text's hash otherwise.
qint64 lockOf(const QString& key)
{
    bool hex = false;
    const qint64 bits = key.left(15).toLongLong(&hex, 16);
    return hex ? bits : qint64(qHash(key) & 0x0fffffffffffffffULL);
}

} // namespace

DatabaseCopies::DatabaseCopies(const QString& serverUrl)
    : serverUrl_(serverUrl), server_(Database::connectOnly(serverUrl))
{
    if (server_->backend() != Backend::PostgreSQL)
        throw DatabaseError(kStep, QStringLiteral("only a PostgreSQL server copies databases"));
    // Making a template takes seconds, longer than a program waits for a row: whoever waits for
    // it waits as long as it takes.
    server_->command(kStep, QStringLiteral("SET lock_timeout = 0"));
    fileCopyNamed_ = server_->query(kStep, QStringLiteral("SELECT current_setting('server_version_num')::integer AS v"))
                         .number(0, 0) >= 150000;
}

DatabaseCopies::~DatabaseCopies() = default;

QString DatabaseCopies::templateName(const QString& key)
{
    return checkedName(QStringLiteral("personnel_template_") + key.toLower());
}

QString DatabaseCopies::addressOf(const QString& database) const
{
    QUrl url(serverUrl_);
    url.setPath(QLatin1Char('/') + database);
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("schema"));
    url.setQuery(query);
    return url.toString();
}

bool DatabaseCopies::templateReady(const QString& templateDatabase)
{
    // The template is marked as one only once it is whole.
    return server_->query(kStep, QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = :name AND datistemplate"),
                          {{QStringLiteral("name"), templateDatabase}})
               .number(0, 0) > 0;
}

void DatabaseCopies::makeTemplate(const QString& key)
{
    const QString name = templateName(key);
    const QVariantMap lock = {{QStringLiteral("lock"), lockOf(key)}};
    server_->query(kStep, QStringLiteral("SELECT pg_advisory_lock(:lock)"), lock);
    try {
        // Another program may have made it while this one waited for the lock.
        if (!templateReady(name)) {
            // What a program that ended half-way left behind.
            server_->command(kStep, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
            server_->command(kStep, QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(name));
            // Migrated and prepared as the program opens a new database, then ready to be put back
            // in place (DatabaseReset); closed again before it is marked, since the server copies
            // no database someone is connected to.
            DatabaseReset::install(*Database::open(addressOf(name)));
            // A connection after the last change of the schema leaves the server's cache of the
            // catalogue in the database's folder, which a file copy takes along: each copy's
            // first connection then starts without building it.
            Database::connectOnly(addressOf(name));
            server_->command(kStep, QStringLiteral("ALTER DATABASE %1 WITH IS_TEMPLATE true ALLOW_CONNECTIONS false").arg(name));
        }
    } catch (...) {
        try {
            server_->query(kStep, QStringLiteral("SELECT pg_advisory_unlock(:lock)"), lock);
        } catch (...) {
        }
        throw;
    }
    server_->query(kStep, QStringLiteral("SELECT pg_advisory_unlock(:lock)"), lock);
}

QString DatabaseCopies::copy(const QString& key, const QString& name)
{
    const QString from = templateName(key);
    // A copy of the files as they are (the only way before PostgreSQL 15) rather than page by
    // page through the server's log: for a database this small it is quicker, and the copy keeps
    // the catalogue cache made for the template.
    const QString sql = QStringLiteral("CREATE DATABASE %1 TEMPLATE %2%3")
                            .arg(checkedName(name), from, fileCopyNamed_ ? QStringLiteral(" STRATEGY = FILE_COPY") : QString());
    // A template that another program removed (or one whose maker's connection is still on its
    // way out, which the server waits five seconds for) is made or asked for again.
    constexpr int attempts = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            if (!templateReady(from))
                makeTemplate(key);
            server_->command(kStep, sql);
            return addressOf(name);
        } catch (const DatabaseError&) {
            if (attempt == attempts)
                throw;
            QThread::msleep(200);
        }
    }
}

void DatabaseCopies::drop(const QString& name)
{
    server_->command(QStringLiteral("drop database"), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(checkedName(name)));
}
