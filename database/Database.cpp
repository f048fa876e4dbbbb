#include "Database.h"

#include "CodeLists.h"
#include "DatabaseError.h"
#include "DateText.h"
#include "Migrations.h"
#include "ProcedureCatalogue.h"
#include "ResultCursor.h"
#include "Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

QString driverMessage(const QSqlError& e)
{
    QString msg = e.databaseText().trimmed();
    const QString driver = e.driverText().trimmed();
    if (msg.isEmpty())
        return driver;
    return msg;
}

// The ":Name" placeholders a statement uses (not "::" casts, not inside quotes).
const QStringList& placeholdersOf(const QString& sql)
{
    static QHash<QString, QStringList> cache;
    auto it = cache.find(sql);
    if (it != cache.end())
        return it.value();
    QStringList names;
    bool inQuote = false;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\''))
            inQuote = !inQuote;
        if (inQuote || c != QLatin1Char(':'))
            continue;
        if (i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char(':')) {
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
            ++j;
        if (j > i + 1) {
            const QString name = sql.mid(i + 1, j - i - 1);
            if (!names.contains(name))
                names << name;
        }
        i = j - 1;
    }
    return cache.insert(sql, names).value();
}

} // namespace

Database::Database(DatabaseUrl url, QString name) : url_(std::move(url)), name_(std::move(name)) {}

Database::~Database()
{
    cache_.clear();
    if (db_.isValid()) {
        if (depth_ > 0)
            db_.rollback();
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
    db->migrate();
    return db;
}

void Database::connect()
{
    const QString step = QStringLiteral("open database");
    if (url_.backend == Backend::SQLite) {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            throw DatabaseError(step, QStringLiteral("the SQLite driver of Qt is not installed"));
        const QFileInfo file(url_.path);
        if (!file.absoluteDir().exists() && !QDir().mkpath(file.absolutePath()))
            throw DatabaseError(step, QStringLiteral("cannot create the folder %1").arg(file.absolutePath()));
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(url_.path);
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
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
        db_.setConnectOptions(QStringLiteral("connect_timeout=10"));
    }
    if (!db_.open())
        throw DatabaseError(step, QStringLiteral("%1: %2").arg(url_.display(), driverMessage(db_.lastError())));

    if (url_.backend == Backend::SQLite) {
        exec(QStringLiteral("PRAGMA journal_mode=WAL"), step);
        exec(QStringLiteral("PRAGMA foreign_keys=ON"), step);
    } else {
        exec(QStringLiteral("SET client_min_messages TO WARNING"), step);
        if (!url_.schema.isEmpty()) {
            // The schema name was checked to be a plain identifier when the address was read.
            exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + url_.schema, step);
            exec(QStringLiteral("SET search_path TO ") + url_.schema, step);
        }
    }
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
    QSqlQuery q(db_);
    if (!q.exec(sql))
        throw DatabaseError(source, driverMessage(q.lastError()));
}

void Database::migrate()
{
    const QString step = QStringLiteral("apply migrations");
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, name TEXT NOT NULL)"), step);
    const QString sqlApplied = QStringLiteral("SELECT COUNT(*) FROM schema_migrations WHERE version = :v");
    for (const Migration& m : Migrations::all()) {
        if (query(step, sqlApplied, {{QStringLiteral("v"), m.version}}).number(0, 0) > 0)
            continue;
        const QString source = QStringLiteral("migration %1_%2").arg(m.version, 4, 10, QLatin1Char('0')).arg(m.name);
        if (url_.backend == Backend::SQLite) {
            // Take the write lock at once, so two programs starting together apply each file once.
            exec(QStringLiteral("BEGIN IMMEDIATE"), source);
            ++depth_;
        } else {
            begin();
            exec(QStringLiteral("SELECT pg_advisory_xact_lock(727274)"), source);
        }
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
}

int Database::schemaVersion()
{
    return int(query(QStringLiteral("schema version"),
                     QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM schema_migrations")).number(0, 0));
}

void Database::dropOwnSchema()
{
    if (url_.backend != Backend::PostgreSQL || url_.schema.isEmpty())
        return;
    cache_.clear();
    // The schema name was checked to be a plain identifier when the address was read.
    exec(QStringLiteral("DROP SCHEMA IF EXISTS ") + url_.schema + QStringLiteral(" CASCADE"), QStringLiteral("drop schema"));
}

void Database::begin()
{
    if (depth_ == 0) {
        if (!db_.transaction())
            throw DatabaseError(QStringLiteral("begin transaction"), driverMessage(db_.lastError()));
    } else {
        exec(QStringLiteral("SAVEPOINT sp_level_%1").arg(depth_), QStringLiteral("begin transaction"));
    }
    ++depth_;
}

void Database::commit()
{
    if (depth_ <= 0)
        throw DatabaseError(QStringLiteral("commit"), QStringLiteral("no transaction is open"));
    --depth_;
    if (depth_ == 0) {
        if (!db_.commit()) {
            const QString msg = driverMessage(db_.lastError());
            db_.rollback();
            throw DatabaseError(QStringLiteral("commit"), msg);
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
    if (depth_ == 0) {
        if (!db_.rollback())
            throw DatabaseError(QStringLiteral("rollback"), driverMessage(db_.lastError()));
    } else {
        exec(QStringLiteral("ROLLBACK TO SAVEPOINT sp_level_%1").arg(depth_), QStringLiteral("rollback"));
        exec(QStringLiteral("RELEASE SAVEPOINT sp_level_%1").arg(depth_), QStringLiteral("rollback"));
    }
}

QSqlQuery& Database::prepared(const QString& sql, const QString& source)
{
    auto it = cache_.find(sql);
    if (it == cache_.end()) {
        auto q = std::make_shared<QSqlQuery>(db_);
        q->setForwardOnly(true);
        if (!q->prepare(sql))
            throw DatabaseError(source, driverMessage(q->lastError()));
        it = cache_.insert(sql, q);
    }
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
    QSqlQuery& q = prepared(sql, source);
    for (const QString& name : placeholdersOf(sql)) {
        const auto it = params.constFind(name);
        if (it != params.constEnd())
            q.bindValue(QLatin1Char(':') + name, it.value());
        else if (const std::optional<CodeList> list = CodeLists::byPlaceholder(name))
            q.bindValue(QLatin1Char(':') + name, CodeLists::name(*list));
        else
            throw DatabaseError(source, QStringLiteral("no value for the parameter :%1").arg(name));
    }
    if (!q.exec()) {
        const QString msg = driverMessage(q.lastError());
        q.finish();
        throw DatabaseError(source, msg);
    }
    Recordset rs = readResult(q, source, shape);
    q.finish();
    return rs;
}

namespace {

// True when the text is one SELECT (or WITH ... SELECT) statement: it starts with that word and
// holds no ";" outside quotes other than a closing one.
bool isSingleReadStatement(const QString& sql)
{
    static const QRegularExpression start(QStringLiteral("^\\s*(SELECT|WITH)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!start.match(sql).hasMatch())
        return false;
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char(';'))
            return sql.mid(i + 1).trimmed().isEmpty();
    }
    return true;
}

} // namespace

QString Database::readStatement(const QString& source, const QString& sql, const QHash<QString, SqlValue>& valuesByName,
                               QVariantMap& params) const
{
    if (!isSingleReadStatement(sql))
        throw DatabaseError(source, QStringLiteral("only one SELECT statement may run here"));
    QHash<QString, SqlValue> byUpper;
    for (auto it = valuesByName.cbegin(); it != valuesByName.cend(); ++it)
        byUpper.insert(it.key().toUpper(), it.value());
    for (const QString& name : placeholdersOf(sql)) {
        const auto it = byUpper.constFind(name.toUpper());
        if (it != byUpper.constEnd())
            params.insert(name, bindable(it.value()));
        else if (const std::optional<CodeList> list = CodeLists::byPlaceholder(name))
            params.insert(name, CodeLists::name(*list));
        else
            throw DatabaseError(source, QStringLiteral("no value for the parameter :%1").arg(name));
    }
    QString statement = sql.trimmed();
    if (statement.endsWith(QLatin1Char(';')))
        statement.chop(1);
    return statement;
}

Recordset Database::select(const QString& source, const QString& sql, const QHash<QString, SqlValue>& valuesByName)
{
    QVariantMap params;
    const QString statement = readStatement(source, sql, valuesByName, params);
    return query(source, statement, params);
}

std::unique_ptr<ResultCursor> Database::openSelect(const QString& source, const QString& sql,
                                                   const QHash<QString, SqlValue>& valuesByName)
{
    QVariantMap params;
    const QString statement = readStatement(source, sql, valuesByName, params);
    // A query of its own, not the shared prepared one: the cursor stays open while other
    // statements run on the connection. SQLite steps through the result as it is read. A
    // forward-only PostgreSQL query would hold the connection until its last row (no other
    // statement could run meanwhile), so there the client library takes the result whole
    // and the cursor reads it from that buffer.
    auto q = std::make_unique<QSqlQuery>(db_);
    q->setForwardOnly(url_.backend == Backend::SQLite);
    if (!q->prepare(statement))
        throw DatabaseError(source, driverMessage(q->lastError()));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q->bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!q->exec())
        throw DatabaseError(source, driverMessage(q->lastError()));
    return std::make_unique<ResultCursor>(std::move(q), source, ResultShape{});
}

Recordset Database::readResult(QSqlQuery& q, const QString& source, const ResultShape& shape)
{
    if (!q.isSelect()) {
        Recordset rs(source, {}, {});
        rs.setAffectedRows(q.numRowsAffected());
        return rs;
    }
    return ResultCursor(q, source, shape).readAll();
}

Recordset Database::run(const Statement& statement)
{
    if (observer_)
        observer_(statement);
    const ProcedureCatalogue& catalogue = ProcedureCatalogue::instance();
    const QString& name = statement.procedure();
    if (const NativeProcedure* native = catalogue.nativeProcedure(name))
        return (*native)(*this, statement);
    const SqlProcedure* proc = catalogue.sqlProcedure(name);
    if (!proc)
        throw DatabaseError(name, QStringLiteral("no such procedure"));
    const auto& values = statement.values();
    if (values.size() != proc->parameters.size())
        throw DatabaseError(proc->name, QStringLiteral("expects %1 values, was given %2")
                                            .arg(proc->parameters.size()).arg(values.size()));
    QVariantMap params;
    for (int i = 0; i < values.size(); ++i)
        params.insert(proc->parameters.at(i), bindable(values.at(i)));

    if (proc->sql.size() == 1)
        return query(proc->name, proc->sql.first(), params, proc->shape);

    Transaction tx(*this);
    Recordset result(proc->name, {}, {});
    int affected = 0;
    for (const QString& sql : proc->sql) {
        Recordset rs = query(proc->name, sql, params, proc->shape);
        if (rs.columnCount() > 0)
            result = std::move(rs);
        else
            affected += rs.affectedRows();
    }
    tx.commit();
    if (result.columnCount() == 0)
        result.setAffectedRows(affected);
    return result;
}
