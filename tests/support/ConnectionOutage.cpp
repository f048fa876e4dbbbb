/*
 * Cuts the test database's connection off and gives it back, by the server's or the file system's
 * means. On PostgreSQL an admin session on the server's own database stops new connections to the
 * test database and ends its sessions; on SQLite the program's handle is closed and the file is
 * renamed aside. The cut_ flag makes repeated cuts and restores do nothing, and the destructor
 * restores.
 */
#include "support/ConnectionOutage.h"

#include "database/Database.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QThread>

namespace {

// Doubles each quote inside the name and wraps it in quotes, so my"db becomes "my""db", one SQL
// identifier.
QString quotedName(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

const QString AwaySuffix = QStringLiteral(".away");

} // namespace

ConnectionOutage::ConnectionOutage(TestDatabase& database) : t_(database)
{
    if (TestDatabase::onPostgres()) {
        // The server's own database: a database cannot close itself to connections.
        admin_ = Database::connectOnly(qEnvironmentVariable("PERSONNEL_TEST_PG"));
        // The name is read over the test's own connection here, before any cut refuses that
        // connection.
        databaseName_ = t_->query(QStringLiteral("outage"), QStringLiteral("SELECT current_database()")).text(0, 0);
    }
}

ConnectionOutage::~ConnectionOutage()
{
    restore();
}

void ConnectionOutage::cut()
{
    // A second cut is a no-op, and restore undoes only a cut that happened.
    if (cut_)
        return;
    cut_ = true;
    if (admin_) {
        admin_->command(QStringLiteral("outage"),
                        QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(quotedName(databaseName_)));
        const QString sessions = QStringLiteral("FROM pg_stat_activity WHERE datname = :name");
        const QVariantMap name{{QStringLiteral("name"), databaseName_}};
        admin_->query(QStringLiteral("outage"), QStringLiteral("SELECT pg_terminate_backend(pid) ") + sessions, name);
        QElapsedTimer waited;
        waited.start();
        // Polls every 5 ms, for at most 5 seconds, until the ended sessions leave
        // pg_stat_activity; after that it returns even if some remain.
        while (admin_->query(QStringLiteral("outage"), QStringLiteral("SELECT COUNT(*) ") + sessions, name).number(0, 0) > 0
               && waited.elapsed() < 5000)
            QThread::msleep(5);
        return;
    }
    const QString path = t_->url().path;
    // Passing false fetches the program's named connection without opening it, and closing it lets
    // go of the file before the rename.
    QSqlDatabase::database(t_->connectionName(), false).close();
    QFile::rename(path, path + AwaySuffix);
}

void ConnectionOutage::restore()
{
    if (!cut_)
        return;
    cut_ = false;
    if (admin_) {
        admin_->command(QStringLiteral("outage"),
                        QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(quotedName(databaseName_)));
        return;
    }
    const QString path = t_->url().path;
    QFile::rename(path + AwaySuffix, path);
}
