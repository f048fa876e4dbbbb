#include "ReadOnlyCursor.h"

#include "Database.h"
#include "DatabaseError.h"
#include "ResultCursor.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <libpq-fe.h>

#include <vector>

namespace {

const QLatin1StringView kCursorName("report_rows");

// The connection of one report reading, closed and forgotten once the reading's query is gone.
struct OwnConnection {
    QString name;
    ~OwnConnection()
    {
        // A report still open when the program ends goes with the process: Qt's list of
        // connections may already be gone.
        if (!QCoreApplication::instance())
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

QString driverMessage(const QSqlError& e)
{
    const QString msg = e.databaseText().trimmed();
    return msg.isEmpty() ? e.driverText().trimmed() : msg;
}

// A write that the read-only connection stopped (SQLite's SQLITE_READONLY, PostgreSQL's
// read_only_sql_transaction) is told as what it is, not in the driver's words alone.
[[noreturn]] void failRead(const QString& source, const QString& message, bool wasWrite)
{
    if (wasWrite)
        throw DatabaseError(source, ReadOnlyCursor::refusedMessage(
                                        QStringLiteral("a report may only read, and this query would change the database (%1)")
                                            .arg(message)));
    throw DatabaseError(source, message);
}

[[noreturn]] void failRead(const QString& source, const QSqlError& e, Backend backend)
{
    const bool wasWrite = backend == Backend::SQLite ? (e.nativeErrorCode().toInt() & 0xff) == 8
                                                     : e.nativeErrorCode() == QLatin1String("25006");
    failRead(source, driverMessage(e), wasWrite);
}

std::unique_ptr<ResultCursor> openSqlite(const DatabaseUrl& url, const QString& source, const ReadOnlySql& sql,
                                         const QVector<QVariant>& values, std::shared_ptr<OwnConnection> own)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), own->name);
    db.setDatabaseName(url.path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(Database::LockWaitSeconds * 1000));
    if (!db.open())
        throw DatabaseError(source, driverMessage(db.lastError()));
    auto q = std::make_unique<QSqlQuery>(db);
    q->setForwardOnly(true);
    if (!q->prepare(sql.text))
        failRead(source, q->lastError(), Backend::SQLite);
    for (int i = 0; i < values.size(); ++i)
        q->bindValue(QStringLiteral(":p%1").arg(i + 1), values.at(i));
    if (!q->exec())
        failRead(source, q->lastError(), Backend::SQLite);
    return std::make_unique<ResultCursor>(std::move(own), std::move(q), source, ResultCursor::NextBatch{});
}

void execOrFail(PGconn* pg, const char* command, const QString& source)
{
    PGresult* r = PQexec(pg, command);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const QString message = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
    PQclear(r);
    if (!ok)
        throw DatabaseError(source, message);
}

bool fetchBatch(QSqlQuery& q)
{
    return q.exec(QStringLiteral("FETCH FORWARD %1 FROM %2").arg(ReadOnlyCursor::BatchRows).arg(kCursorName));
}

std::unique_ptr<ResultCursor> openPostgres(const DatabaseUrl& url, const QString& source, const ReadOnlySql& sql,
                                           const QVector<QVariant>& values, std::shared_ptr<OwnConnection> own)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), own->name);
    db.setDatabaseName(url.database);
    if (!url.user.isEmpty())
        db.setUserName(url.user);
    if (!url.host.isEmpty())
        db.setHostName(url.host);
    if (url.port > 0)
        db.setPort(url.port);
    // Read-only from the session's first statement: whatever runs here, a write is refused.
    // The schema name was checked to be a plain identifier when the address was read.
    QString options = QStringLiteral("-c default_transaction_read_only=on -c standard_conforming_strings=on");
    if (!url.schema.isEmpty())
        options += QStringLiteral(" -c search_path=") + url.schema;
    db.setConnectOptions(QStringLiteral("connect_timeout=10;options='%1'").arg(options));
    if (!db.open())
        throw DatabaseError(source, QStringLiteral("%1: %2").arg(url.display(), driverMessage(db.lastError())));
    const QVariant handle = db.driver()->handle();
    // PGconn is libpq's name for struct pg_conn, which is how the driver's handle is typed.
    const bool isConnection = handle.isValid()
        && (qstrcmp(handle.typeName(), "PGconn*") == 0 || qstrcmp(handle.typeName(), "pg_conn*") == 0);
    PGconn* pg = isConnection ? *static_cast<PGconn* const*>(handle.constData()) : nullptr;
    if (!pg)
        throw DatabaseError(source, QStringLiteral("the PostgreSQL driver gives no connection handle (%1)")
                                        .arg(QString::fromLatin1(handle.typeName())));
    execOrFail(pg, "BEGIN READ ONLY", source);

    // Values go as text, the server typing each as the statement places it (as a prepared
    // statement types them); NULL for a missing date.
    std::vector<QByteArray> texts(values.size());
    std::vector<const char*> bound(values.size(), nullptr);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        if (!v.isValid() || v.isNull())
            continue;
        texts[i] = v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate).toUtf8() : v.toString().toUtf8();
        bound[i] = texts[i].constData();
    }
    const QByteArray declare = QByteArrayLiteral("DECLARE ") + QByteArray(kCursorName.data(), kCursorName.size())
        + QByteArrayLiteral(" NO SCROLL CURSOR FOR ") + sql.text.toUtf8();
    PGresult* r = PQexecParams(pg, declare.constData(), int(bound.size()), nullptr, bound.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) {
        const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        const bool wasWrite = state && qstrcmp(state, "25006") == 0;
        const QString message = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY)
                                                      ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY)
                                                      : PQerrorMessage(pg)).trimmed();
        PQclear(r);
        failRead(source, message, wasWrite);
    }
    PQclear(r);

    auto q = std::make_unique<QSqlQuery>(db);
    q->setForwardOnly(true);
    if (!fetchBatch(*q))
        failRead(source, q->lastError(), Backend::PostgreSQL);
    const QString failedAt = source;
    return std::make_unique<ResultCursor>(std::move(own), std::move(q), source, [failedAt](QSqlQuery& query, int rowsInBatch) {
        // A short batch was the last.
        if (rowsInBatch < ReadOnlyCursor::BatchRows)
            return false;
        if (!fetchBatch(query))
            failRead(failedAt, query.lastError(), Backend::PostgreSQL);
        return true;
    });
}

} // namespace

QString ReadOnlyCursor::refusedMessage(const QString& why)
{
    return QStringLiteral("the report's query was refused: %1").arg(why);
}

std::unique_ptr<ResultCursor> ReadOnlyCursor::open(const DatabaseUrl& url, const QString& source, const ReadOnlySql& sql,
                                                   const QVector<QVariant>& values)
{
    if (!sql.refusal.isEmpty())
        throw DatabaseError(source, refusedMessage(sql.refusal));
    auto own = std::make_shared<OwnConnection>();
    own->name = QStringLiteral("REPORT-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The connection is forgotten again however the opening ends.
    if (url.backend == Backend::SQLite)
        return openSqlite(url, source, sql, values, std::move(own));
    return openPostgres(url, source, sql, values, std::move(own));
}
