#include "Database.h"

#include "CodeLists.h"
#include "DatabaseError.h"
#include "DateText.h"
#include "DriverFault.h"
#include "Migrations.h"
#include "PlannerStatistics.h"
#include "ProcedureCatalogue.h"
#include "ReadOnlyCursor.h"
#include "ReadOnlySql.h"
#include "ResultCursor.h"
#include "SqliteHandle.h"
#include "Transaction.h"
#include "procedures/EmployeeSearch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <sqlite3.h>

namespace {

// SQLite's "busy" and "locked" (extended codes keep the primary code in the low byte), and
// PostgreSQL's lock timeout: another program holds what this one wants to change.
bool isLockWait(const QSqlError& e, Backend backend)
{
    if (backend == Backend::PostgreSQL)
        return e.nativeErrorCode() == QLatin1String("55P03");
    const int code = e.nativeErrorCode().toInt() & 0xff;
    return code == 5 || code == 6;
}

// Control characters other than tab and line breaks (LF, CR, NEL): C0, DEL and C1.
bool holdsControlCharacter(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7f && u <= 0x9f && u != 0x85))
            return true;
    }
    return false;
}

bool holdsLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

// Refuses, naming the field, a text that cannot be stored alike on both backends: one holding a
// control character (PostgreSQL cannot store NUL at all), or one too long for the key or
// index that covers its column.
void refuseUnstorableText(const QString& source, const QString& field, const QVariant& value, bool writes)
{
    if (value.typeId() != QMetaType::QString)
        return;
    const QString text = value.toString();
    if (holdsControlCharacter(text))
        throw DatabaseError(source, QStringLiteral("%1 holds a control character; only tabs and line breaks can be stored")
                                        .arg(field));
    // Half of a surrogate pair is no character: SQLite would store another one in its place,
    // PostgreSQL a question mark.
    if (holdsLoneSurrogate(text))
        throw DatabaseError(source, QStringLiteral("%1 holds half of a character (a lone surrogate), which cannot be stored")
                                        .arg(field));
    // A UTF-16 unit takes at most three bytes in UTF-8, so short texts need no counting.
    if (writes && text.size() * 3 > Database::IndexedTextMaxBytes
        && text.toUtf8().size() > Database::IndexedTextMaxBytes && SchemaColumns::instance().indexed(field))
        throw DatabaseError(source, QStringLiteral("%1 is too long to be stored").arg(field));
}

// The database file holds password hashes, salaries and tax numbers: the folders made for it and
// the file itself are created for the owner only. SQLite gives its WAL and shared-memory files
// the permissions of the database file.
void createOwnerOnly(const QString& path, const QString& step)
{
    const QFileInfo file(path);
    QStringList missing;
    for (QString folder = file.absolutePath(); !QFileInfo::exists(folder); folder = QFileInfo(folder).absolutePath())
        missing.prepend(folder);
    for (const QString& folder : missing) {
        if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) && !QFileInfo(folder).isDir())
            throw DatabaseError(step, QStringLiteral("the folder of the database file cannot be made"),
                                QDir::toNativeSeparators(folder));
    }
    if (file.exists()) {
        // A file made readable by others (copied in, restored, or made by an older program)
        // is narrowed to its owner, as is what SQLite keeps beside it.
        for (const QString& p : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
            const QFile::Permissions now = QFile::permissions(p);
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                              | QFile::WriteOther | QFile::ExeOther;
            // A file of another user's, shared on purpose, cannot be narrowed and is left as it is.
            if (QFileInfo::exists(p) && (now & others))
                QFile::setPermissions(p, now & ~others);
        }
        return;
    }
    QFile f(path);
    // Another program starting at the same moment may have made it first; that is fine.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) && !QFileInfo::exists(path))
        throw DatabaseError(step, QStringLiteral("the database file cannot be made in its folder"),
                            QDir::toNativeSeparators(path) + QStringLiteral("\n") + f.errorString());
}

} // namespace

// A prepared statement of the cache, with the column layout of its results once it has run.
struct Database::Prepared {
    explicit Prepared(const QSqlDatabase& db) : query(db) {}
    QSqlQuery query;
    std::shared_ptr<const ResultCursor::Layout> layout;
};

Database::Database(DatabaseUrl url, QString name) : url_(std::move(url)), name_(std::move(name)) {}

Database::~Database()
{
    cache_.clear();
    if (db_.isValid()) {
        if (depth_ > 0)
            db_.rollback();
        keepPlannerStatistics();
        db_.close();
    }
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

std::unique_ptr<Database> Database::open(const QString& urlText, const QString& connectionName)
{
    const DatabaseUrl url = DatabaseUrl::parse(urlText.isEmpty() ? DatabaseUrl::defaultUrl() : urlText);
    QString name = connectionName;
    if (name.isEmpty() || QSqlDatabase::contains(name))
        name = QStringLiteral("PAYROLL-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::unique_ptr<Database> db(new Database(url, name));
    db->connect();
    const bool migrated = db->migrate();
    // The planner's statistics of what changed since the last opening (a bulk load, the sample
    // tool, the payroll module's periods); on PostgreSQL, of every table after migrations,
    // whose indexes on expressions have statistics of their own.
    PlannerStatistics::gather(*db, migrated && url.backend == Backend::PostgreSQL ? PlannerStatistics::Scope::Every
                                                                                   : PlannerStatistics::Scope::Changed);
    db->employeeTextIndex_ = EmployeeSearch::prepare(*db);
    db->employeeNamePieces_ = EmployeeSearch::preparePieces(*db);
    return db;
}

std::unique_ptr<Database> Database::connectOnly(const QString& url)
{
    std::unique_ptr<Database> db(
        new Database(DatabaseUrl::parse(url), QStringLiteral("PAYROLL-") + QUuid::createUuid().toString(QUuid::WithoutBraces)));
    db->connect();
    return db;
}

void Database::connect()
{
    const QString step = QStringLiteral("open database");
    if (url_.backend == Backend::SQLite) {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            throw DatabaseError(step, QStringLiteral("the SQLite driver of Qt is not installed"));
        createOwnerOnly(url_.path, step);
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(url_.path);
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LockWaitSeconds * 1000));
    } else {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            throw DatabaseError(step, QStringLiteral("the PostgreSQL driver of Qt is not installed"));
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        db_.setDatabaseName(url_.database);
        if (!url_.user.isEmpty())
            db_.setUserName(url_.user);
        if (!url_.host.isEmpty())
            db_.setHostName(url_.host);
        if (url_.port > 0)
            db_.setPort(url_.port);
        // No password is ever set here: libpq reads PGPASSWORD, ~/.pgpass or a service file.
        db_.setConnectOptions(PostgresConnectOptions());
    }
    if (!db_.open()) {
        // The reason in words; the address and the driver's own text are the details.
        const QSqlError error = db_.lastError();
        const QString driver = DriverText(error);
        const QString details = url_.display() + QStringLiteral("\n") + driver;
        if (url_.backend == Backend::PostgreSQL) {
            const QString advice = PostgresOpenAdvice(driver, url_);
            throw DatabaseError(step,
                                advice.isEmpty() ? QStringLiteral("The database server refused the connection.") : advice,
                                details);
        }
        throw DatabaseError(step, DriverFaultWords(url_.backend, error.nativeErrorCode(), driver), details);
    }
    openSession();
}

QString PostgresOpenAdvice(const QString& driverText, const DatabaseUrl& url)
{
    const auto says = [&](const char* text) { return driverText.contains(QLatin1String(text), Qt::CaseInsensitive); };
    const QString user = url.user.isEmpty() ? QStringLiteral("the user") : QStringLiteral("user %1").arg(url.user);
    if (says("password authentication failed"))
        return QStringLiteral("The server refused the password of %1. Give the right one in PGPASSWORD, in ~/.pgpass "
                              "or in a service file (the program never keeps a password).")
            .arg(user);
    if (says("no password supplied"))
        return QStringLiteral("The server asks %1 for a password and none was given. Give it in PGPASSWORD, in "
                              "~/.pgpass or in a service file (the program never keeps a password).")
            .arg(user);
    if (says("does not exist") && says("database"))
        return QStringLiteral("The database %1 does not exist on the server. It must be created first (createdb %1), "
                              "or the address must name one that exists.")
            .arg(url.database);
    if (says("role") && says("does not exist"))
        return QStringLiteral("The server knows no %1. Ask its administrator for one, or name another user in the "
                              "address.")
            .arg(user);
    if (says("the database system is starting up") || says("the database system is shutting down")
        || says("the database system is in recovery mode") || says("the database system is not yet accepting"))
        return QStringLiteral("The database server at %1 is starting up or stopping. Try again in a moment.").arg(url.display());
    if (says("could not connect") || says("connection refused") || says("no such file or directory")
        || says("could not translate host name") || says("timeout expired") || says("failed:"))
        return QStringLiteral("No PostgreSQL server answers at %1. Start the server, or correct the address given with "
                              "--database or in the settings file.")
            .arg(url.display());
    return QString();
}

QString Database::PostgresConnectOptions()
{
    // The program's side of the same: a server that went away is noticed by the keepalives.
    return QStringLiteral("connect_timeout=10;keepalives=1;keepalives_idle=%1;keepalives_interval=%2;"
                          "keepalives_count=%3;tcp_user_timeout=%4")
        .arg(DeadPeerSeconds.idle)
        .arg(DeadPeerSeconds.interval)
        .arg(DeadPeerSeconds.count)
        .arg(DeadPeerSeconds.unanswered * 1000);
}

// The settings every connection starts with (again after a lost connection is reopened).
void Database::openSession()
{
    const QString step = QStringLiteral("open database");
    if (url_.backend == Backend::SQLite) {
        // Turning a new file to WAL needs it to itself, and SQLite does not wait its busy timeout
        // for that: a second program starting on the same new file waits here instead.
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            QSqlQuery q(db_);
            if (q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
                break;
            if (!isLockWait(q.lastError(), url_.backend) || waited.elapsed() > LockWaitSeconds * 1000)
                fail(step, q.lastError());
            QThread::msleep(20);
        }
        exec(QStringLiteral("PRAGMA foreign_keys=ON"), step);
    } else {
        exec(QStringLiteral("SET client_min_messages TO WARNING"), step);
        exec(QStringLiteral("SET lock_timeout = '%1s'").arg(LockWaitSeconds), step);
        exec(QStringLiteral("SET idle_in_transaction_session_timeout = '%1s'").arg(StuckSaveSeconds), step);
        // The server's side of a program that died (killed, its machine gone): TCP keepalives
        // and a timeout on unanswered data end its session, and with it its transaction and
        // row locks, within seconds instead of the system's hours; a statement still running
        // for it looks for it every second. (Over a local socket the server sees the end at
        // once and the TCP settings read 0.)
        exec(QStringLiteral("SET tcp_keepalives_idle = %1").arg(DeadPeerSeconds.idle), step);
        exec(QStringLiteral("SET tcp_keepalives_interval = %1").arg(DeadPeerSeconds.interval), step);
        exec(QStringLiteral("SET tcp_keepalives_count = %1").arg(DeadPeerSeconds.count), step);
        exec(QStringLiteral("SET tcp_user_timeout = %1").arg(DeadPeerSeconds.unanswered * 1000), step);
        QSqlQuery version(db_);
        if (version.exec(QStringLiteral("SHOW server_version_num")) && version.next() && version.value(0).toInt() >= 140000)
            exec(QStringLiteral("SET client_connection_check_interval = '1s'"), step);
        if (!url_.schema.isEmpty()) {
            // The schema name was checked to be a plain identifier when the address was read.
            // CREATE ... IF NOT EXISTS is not safe against a second program doing the same at
            // the same moment; the migrations' advisory lock makes them take turns.
            Transaction tx(*this);
            exec(QStringLiteral("SELECT pg_advisory_xact_lock(727274)"), step);
            exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + url_.schema, step);
            tx.commit();
            exec(QStringLiteral("SET search_path TO ") + url_.schema, step);
        }
    }
}

// What the connection is to the clerk: the server's, or the file's (its drive or share).
QString Database::lostText() const
{
    return url_.backend == Backend::SQLite ? QStringLiteral("the connection to the database file was lost")
                                           : QStringLiteral("the connection to the database server was lost");
}

// Whose work a writer waited for, and how long it may last: on PostgreSQL the rows another
// session holds, which a program stopped in the middle of a save keeps only until the server ends
// its idle session; on SQLite the file, which such a program keeps until it goes on or is closed.
QString Database::lockWaitText() const
{
    if (url_.backend == Backend::SQLite)
        return QStringLiteral("another user's work holds the database file (a save still running, or a program that "
                              "stopped in the middle of one, which keeps it until that program goes on or is closed); "
                              "waited %1 seconds, try again")
            .arg(LockWaitSeconds);
    return QStringLiteral("another user's work holds the same rows (a save still running, or a program that stopped "
                          "in the middle of one, which the server ends after %1 seconds); waited %2 seconds, try again")
        .arg(StuckSaveSeconds)
        .arg(LockWaitSeconds);
}

// A connection that broke (the PostgreSQL server restarted or ended the session, the SQLite
// file's handle went with its drive) is opened again when the next action starts, never inside
// a transaction: what that transaction wrote is gone with the connection, and its scope has to
// end first. While it cannot be opened (the server down, the file not there) every action says
// so, and the one after the server or the file is back goes on as before.
void Database::reopenWhenLost(const QString& source)
{
    if (!lost_ && db_.isOpen())
        return;
    lost_ = true;
    if (depth_ > 0)
        throw DatabaseError(source, lostText() + QStringLiteral("; nothing of this change was saved"), {},
                            DatabaseError::Fault::ConnectionLost);
    // Why it cannot (the driver's text, the file's path) is the details.
    const auto cannotReopen = [&](const QString& why) {
        return DatabaseError(source,
                             lostText() + QStringLiteral(" and cannot be opened again yet; try again once the %1 is back")
                                              .arg(url_.backend == Backend::SQLite ? QStringLiteral("file")
                                                                                   : QStringLiteral("server")),
                             why, DatabaseError::Fault::ConnectionLost);
    };
    cache_.clear();
    kept_.clear();
    db_.close();
    // Opening a file that is not there would make an empty one in its place.
    if (url_.backend == Backend::SQLite && !QFileInfo::exists(url_.path))
        throw cannotReopen(QStringLiteral("%1 is not there").arg(QDir::toNativeSeparators(url_.path)));
    if (!db_.open()) {
        const QString why = DriverText(db_.lastError());
        db_.close();
        throw cannotReopen(why);
    }
    lost_ = false;
    try {
        openSession();
    } catch (const DatabaseError& e) {
        lost_ = true;
        db_.close();
        throw cannotReopen(e.details().isEmpty() ? e.reason() : e.details());
    }
}

// Asked after a statement failed: does the connection still answer? A statement that failed
// inside a transaction leaves it aborted, which is an answer too.
bool Database::connectionLost()
{
    if (!db_.isOpen())
        return true;   // closed under the program (the driver's own doing, or the file's handle gone)
    if (url_.backend != Backend::PostgreSQL)
        return false;
    QSqlQuery probe(db_);
    if (probe.exec(QStringLiteral("SELECT 1")))
        return false;
    return probe.lastError().nativeErrorCode() != QLatin1String("25P02");
}

void Database::fail(const QString& source, const QSqlError& error)
{
    if (isLockWait(error, url_.backend))
        throw DatabaseError(source, lockWaitText(), {}, DatabaseError::Fault::LockWait);
    if (connectionLost()) {
        lost_ = true;
        throw DatabaseError(source,
                            lostText() + (depth_ > 0 ? QStringLiteral("; nothing of this change was saved")
                                                     : QStringLiteral("; it is opened again at the next try")),
                            DriverText(error), DatabaseError::Fault::ConnectionLost);
    }
    throw DriverFault(source, error, url_.backend);
}

QString Database::serverName() const
{
    return url_.backend == Backend::SQLite ? url_.path : (url_.host.isEmpty() ? QStringLiteral("localhost") : url_.host);
}

QString Database::userId() const
{
    return url_.backend == Backend::SQLite ? QString() : db_.userName();
}

void Database::exec(const QString& sql, const QString& source)
{
    // A change of the schema or of a transaction's course is not counted in the marks.
    kept_.clear();
    QSqlQuery q(db_);
    if (!q.exec(sql))
        fail(source, q.lastError());
}

// The migrations this database has, read without a transaction; none when it has no record of
// them yet (a new database).
QSet<int> Database::appliedMigrations()
{
    QSet<int> applied;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT version FROM schema_migrations")))
        while (q.next())
            applied.insert(q.value(0).toInt());
    return applied;
}

bool Database::migrate()
{
    const QString step = QStringLiteral("apply migrations");
    // The usual start: every migration is on file, and nothing needs the write lock (nor the
    // migrations' texts).
    const QSet<int> applied = appliedMigrations();
    if (std::all_of(Migrations::versions().cbegin(), Migrations::versions().cend(),
                    [&](int version) { return applied.contains(version); }))
        return false;
    {
        // Programs starting together on a new database take turns here as for each migration.
        Transaction tx(*this);
        if (url_.backend == Backend::PostgreSQL)
            exec(QStringLiteral("SELECT pg_advisory_xact_lock(727274)"), step);
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, name TEXT NOT NULL)"), step);
        tx.commit();
    }
    const QString sqlApplied = QStringLiteral("SELECT COUNT(*) FROM schema_migrations WHERE version = :v");
    for (const Migration& m : Migrations::all()) {
        if (query(step, sqlApplied, {{QStringLiteral("v"), m.version}}).number(0, 0) > 0)
            continue;
        const QString source = QStringLiteral("migration %1_%2").arg(m.version, 4, 10, QLatin1Char('0')).arg(m.name);
        // On SQLite the transaction takes the write lock at once; on PostgreSQL an advisory lock
        // does the same: two programs starting together apply each file once.
        begin();
        if (url_.backend == Backend::PostgreSQL)
            exec(QStringLiteral("SELECT pg_advisory_xact_lock(727274)"), source);
        try {
            if (query(step, sqlApplied, {{QStringLiteral("v"), m.version}}).number(0, 0) == 0) {
                for (const QString& statement : Migrations::statements(m, url_.backend))
                    exec(statement, source);
                query(source, QStringLiteral("INSERT INTO schema_migrations (version, name) VALUES (:v, :n)"),
                      {{QStringLiteral("v"), m.version}, {QStringLiteral("n"), m.name}});
            }
            commit();
        } catch (...) {
            rollback();
            throw;
        }
    }
    // Schema changes invalidate prepared statements on some servers.
    cache_.clear();
    return true;
}

// SQLite's advice for a connection that ends: PRAGMA optimize analyses the tables this
// connection's plans would have used statistics of, where there are none yet or the table has
// grown 25 times since. Then a list of a company's employees is read from the index of its
// order rather than from the company's index with every row sorted (migration 2740). The
// analysis is complete, not sampled (analysis_limit): a sample reads the first rows of each
// index, which for an index that leads with the company are all of one company, and
// estimates the company as selective as having no statistics does. Closing must not wait for
// another program's write: a busy file skips the analysis, left for the next close.
void Database::keepPlannerStatistics()
{
    if (url_.backend != Backend::SQLite || !db_.isOpen())
        return;
    QSqlQuery q(db_);
    if (q.exec(QStringLiteral("PRAGMA busy_timeout = 200")))
        q.exec(QStringLiteral("PRAGMA optimize"));
}

int Database::schemaVersion()
{
    return int(query(QStringLiteral("schema version"),
                     QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM schema_migrations")).number(0, 0));
}

void Database::begin()
{
    const QString step = QStringLiteral("begin transaction");
    reopenWhenLost(step);
    if (depth_ == 0) {
        if (url_.backend == Backend::SQLite) {
            // Take the write lock now: a transaction that reads first and writes later would
            // otherwise fail at once when another program wrote in between, instead of waiting.
            exec(QStringLiteral("BEGIN IMMEDIATE"), step);
        } else if (!db_.transaction()) {
            fail(step, db_.lastError());
        }
    } else {
        exec(QStringLiteral("SAVEPOINT sp_level_%1").arg(depth_), step);
    }
    ++depth_;
}

void Database::commit()
{
    if (depth_ <= 0)
        throw DatabaseError(QStringLiteral("commit"), QStringLiteral("no transaction is open"));
    reopenWhenLost(QStringLiteral("commit"));
    --depth_;
    if (depth_ == 0) {
        if (!db_.commit()) {
            const QSqlError error = db_.lastError();
            db_.rollback();
            fail(QStringLiteral("commit"), error);
        }
    } else {
        exec(QStringLiteral("RELEASE SAVEPOINT sp_level_%1").arg(depth_), QStringLiteral("commit"));
    }
}

void Database::rollback()
{
    if (depth_ <= 0)
        return;
    --depth_;
    kept_.clear();
    if (lost_ || !db_.isOpen())
        return;   // the transaction ended with the connection
    if (depth_ == 0) {
        if (!db_.rollback())
            fail(QStringLiteral("rollback"), db_.lastError());
    } else {
        exec(QStringLiteral("ROLLBACK TO SAVEPOINT sp_level_%1").arg(depth_), QStringLiteral("rollback"));
        exec(QStringLiteral("RELEASE SAVEPOINT sp_level_%1").arg(depth_), QStringLiteral("rollback"));
    }
}

Database::Prepared& Database::prepared(const QString& sql, const QString& source)
{
    auto it = cache_.find(sql);
    if (it == cache_.end()) {
        auto p = std::make_shared<Prepared>(db_);
        p->query.setForwardOnly(true);
        if (!p->query.prepare(sql))
            fail(source, p->query.lastError());
        it = cache_.insert(sql, p);
    }
    return *it.value();
}

const PositionalSql& Database::positional(const QString& sql)
{
    auto it = positional_.find(sql);
    if (it == positional_.end())
        it = positional_.insert(sql, std::make_shared<const PositionalSql>(PositionalSql::from(sql)));
    return *it.value();
}

QVariant Database::bindable(const SqlValue& value) const
{
    switch (value.kind()) {
    case SqlValue::Kind::Text: {
        // A text value is never NULL: an empty text is sent as '' as it always was.
        const QString text = value.asText();
        return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
    }
    case SqlValue::Kind::Date:
        if (!value.asDate().isValid())
            return QVariant();
        // SQLite keeps dates as ISO text, which sorts and compares like a date.
        return url_.backend == Backend::SQLite ? QVariant(value.asDate().toString(Qt::ISODate)) : QVariant(value.asDate());
    case SqlValue::Kind::Amount:
        return QVariant(qlonglong(value.asAmount().raw()));
    case SqlValue::Kind::Number:
        return value.value();
    case SqlValue::Kind::Flag:
        return QVariant(value.value().toBool() ? 1 : 0);
    case SqlValue::Kind::Null:
        return QVariant();
    case SqlValue::Kind::Bytes:
        return value.value();
    }
    return QVariant();
}

Recordset Database::query(const QString& source, const QString& sql, const QVariantMap& params, const ResultShape& shape)
{
    const PositionalSql& ps = positional(sql);
    QVector<QVariant> values;
    values.reserve(ps.names.size());
    for (const QString& name : ps.names) {
        const auto it = params.constFind(name);
        if (it != params.constEnd())
            values << it.value();
        else if (const std::optional<CodeList> list = CodeLists::byPlaceholder(name))
            values << CodeLists::name(*list);
        else
            throw DatabaseError(source, QStringLiteral("no value for the parameter :%1").arg(name));
    }
    return execute(source, ps, values, shape);
}

std::optional<Database::ChangeMark> Database::changeMark()
{
    if (url_.backend != Backend::SQLite || lost_)
        return std::nullopt;
    sqlite3* h = SqliteHandle(db_);
    if (!h || !sqlite3_get_autocommit(h))
        return std::nullopt;
    // The statement starts a read of the file, which brings the data version up to date.
    QSqlQuery& q = prepared(QStringLiteral("PRAGMA data_version"), QStringLiteral("data version")).query;
    const bool read = q.exec() && q.next();
    const qint64 version = read ? q.value(0).toLongLong() : 0;
    q.finish();
    if (!read)
        return std::nullopt;
    return ChangeMark{version, sqlite3_total_changes64(h)};
}

Recordset Database::queryUnlessChanged(const QString& source, const QString& sql, const QVariantMap& params,
                                       const ResultShape& shape)
{
    // The mark is taken before the read: a commit in between moves it on for the next time.
    const std::optional<ChangeMark> mark = changeMark();
    if (mark) {
        const auto it = kept_.constFind(sql);
        if (it != kept_.cend() && it->mark == *mark && it->params == params && it->shape == shape)
            return it->rows;
    }
    Recordset rows = query(source, sql, params, shape);
    if (mark)
        kept_.insert(sql, KeptRead{*mark, params, shape, rows});
    else
        kept_.remove(sql);
    return rows;
}

Recordset Database::execute(const QString& source, const PositionalSql& sql, const QVector<QVariant>& values,
                            const ResultShape& shape)
{
    reopenWhenLost(source);
    for (int i = 0; i < values.size(); ++i)
        refuseUnstorableText(source, sql.names.at(i), values.at(i), sql.writes);
    Prepared& p = prepared(sql.text, source);
    QSqlQuery& q = p.query;
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec()) {
        const QSqlError error = q.lastError();
        q.finish();
        fail(source, error);
    }
    Recordset rs = readResult(p, source, shape);
    q.finish();
    return rs;
}

std::unique_ptr<ResultCursor> Database::openSelect(const QString& source, const QString& sql,
                                                   const QHash<QString, SqlValue>& valuesByName, ReadOnlyCursor::RowsWanted wanted,
                                                   const std::shared_ptr<CursorConnection>& beside)
{
    // The text comes from a file, not from the program: it is read as the backend reads it
    // and refused unless it is one plain read, and it then runs on a connection of its own
    // that can only read (ReadOnlyCursor), never on this one.
    const ReadOnlySql checked = ReadOnlySql::check(sql, url_.backend);
    if (!checked.refusal.isEmpty())
        throw DatabaseError(source, ReadOnlyCursor::refusedMessage(checked.refusal));
    return ReadOnlyCursor::open(url_, source, checked, selectValues(source, checked, valuesByName), wanted, beside);
}

QVector<QVariant> Database::selectValues(const QString& source, const ReadOnlySql& checked,
                                         const QHash<QString, SqlValue>& valuesByName) const
{
    QHash<QString, SqlValue> byUpper;
    for (auto it = valuesByName.cbegin(); it != valuesByName.cend(); ++it)
        byUpper.insert(it.key().toUpper(), it.value());
    QVector<QVariant> values;
    values.reserve(checked.names.size());
    for (const QString& name : checked.names) {
        const auto it = byUpper.constFind(name.toUpper());
        if (it != byUpper.constEnd())
            values << bindable(it.value());
        else if (const std::optional<CodeList> list = CodeLists::byPlaceholder(name))
            values << QVariant(CodeLists::name(*list));
        else
            throw DatabaseError(source, QStringLiteral("no value for the parameter :%1").arg(name));
        refuseUnstorableText(source, name, values.constLast(), false);
    }
    return values;
}

void Database::prepareSelect(const QStringList& statements, const QHash<QString, SqlValue>& valuesByName,
                             ReadOnlyCursor::RowsWanted wanted)
{
    QVector<ReadOnlySql> checked;
    QVector<QVector<QVariant>> values;
    for (const QString& sql : statements) {
        ReadOnlySql one = ReadOnlySql::check(sql, url_.backend);
        QVector<QVariant> bound;
        try {
            if (one.refusal.isEmpty())
                bound = selectValues(QString(), one, valuesByName);
        } catch (const DatabaseError& e) {
            one.refusal = e.message();
        }
        checked << one;
        values << bound;
    }
    ReadOnlyCursor::prepare(url_, checked, values, wanted);
}

Recordset Database::select(const QString& source, const QString& sql, const QHash<QString, SqlValue>& valuesByName)
{
    return openSelect(source, sql, valuesByName)->readAll();
}

Recordset Database::readResult(Prepared& p, const QString& source, const ResultShape& shape)
{
    QSqlQuery& q = p.query;
    if (!q.isSelect()) {
        Recordset rs(source, {}, {});
        rs.setAffectedRows(q.numRowsAffected());
        return rs;
    }
    return ResultCursor(q, source, shape, p.layout).readAll();
}

Recordset Database::run(const Statement& statement)
{
    if (observer_)
        observer_(statement);
    const QString& name = statement.procedure();
    const NativeProcedure* native = nullptr;
    const SqlProcedure* proc = nullptr;
    for (const ProcedureCatalogue* catalogue : {&ProcedureCatalogue::instance(), ProcedureCatalogue::fixtures()}) {
        if (!catalogue)
            continue;
        if ((native = catalogue->nativeProcedure(name)))
            return (*native)(*this, statement);
        if ((proc = catalogue->sqlProcedure(name)))
            break;
    }
    if (!proc)
        throw DatabaseError(name, QStringLiteral("no such procedure"));
    if (statement.values().size() != proc->parameters.size())
        throw DatabaseError(proc->name, QStringLiteral("expects %1 values, was given %2")
                                            .arg(proc->parameters.size()).arg(statement.values().size()));
    return proc->values.run(*this, statement, [&](const Statement& read) { return runSql(*proc, read); });
}

Recordset Database::runSql(const SqlProcedure& procedure, const Statement& statement)
{
    const SqlProcedure* proc = &procedure;
    const auto& values = statement.values();
    // Each mark takes its statement value by position, as worked out when the procedure was added.
    const auto valuesFor = [&](int k) {
        const QVector<int>& marks = proc->valueOfMark.at(k);
        const QStringList& lists = proc->listOfMark.at(k);
        QVector<QVariant> bound;
        bound.reserve(marks.size());
        for (int i = 0; i < marks.size(); ++i) {
            if (marks.at(i) >= 0)
                bound << bindable(values.at(marks.at(i)));
            else if (!lists.at(i).isEmpty())
                bound << lists.at(i);
            else
                throw DatabaseError(proc->name, QStringLiteral("no value for the parameter :%1")
                                                    .arg(proc->positional.at(k).names.at(i)));
        }
        return bound;
    };

    const auto reshaped = [proc](Recordset rs) { return proc->reshape ? proc->reshape(rs) : rs; };
    if (proc->positional.size() == 1)
        return reshaped(execute(proc->name, proc->positional.first(), valuesFor(0), proc->shape));

    Transaction tx(*this);
    Recordset result(proc->name, {}, {});
    int affected = 0;
    for (int k = 0; k < proc->positional.size(); ++k) {
        Recordset rs = execute(proc->name, proc->positional.at(k), valuesFor(k), proc->shape);
        if (rs.columnCount() > 0)
            result = std::move(rs);
        else
            affected += rs.affectedRows();
    }
    tx.commit();
    if (result.columnCount() == 0)
        result.setAffectedRows(affected);
    return reshaped(std::move(result));
}
