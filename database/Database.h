#pragma once
// The open PAYROLL database: one named Qt SQL connection, its prepared-statement
// cache and its transaction depth. Everything above database/ talks to it only
// through run(Statement); the raw query() is for the procedures and migrations
// that live in database/.

#include "DatabaseUrl.h"
#include "PositionalSql.h"
#include "ReadOnlyCursor.h"
#include "Recordset.h"
#include "ResultShape.h"
#include "Statement.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;
class ResultCursor;
struct ReadOnlySql;
struct SqlProcedure;

// What a person can do when PostgreSQL refused to open the connection (wrong or missing
// password, a database or user the server does not have, no server at all), in a sentence of
// its own; empty for a refusal it does not know.
QString PostgresOpenAdvice(const QString& driverText, const DatabaseUrl& url);

class Database {
public:
    // Opens (creating an SQLite file and its folder when missing) and applies pending migrations.
    // Raises DatabaseError when the database cannot be reached or read.
    static std::unique_ptr<Database> open(const QString& url, const QString& connectionName = QString());
    // Connects alone: no migration, nothing prepared. For work on a PostgreSQL server itself
    // (making and dropping whole databases: the tests' fixtures/DatabaseCopies), on a database
    // that need not hold the PAYROLL tables.
    static std::unique_ptr<Database> connectOnly(const QString& url);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Backend backend() const { return url_.backend; }
    const DatabaseUrl& url() const { return url_; }
    QString connectionName() const { return name_; }
    // The server (or file) and the user the connection runs as, for the connection record.
    QString serverName() const;
    QString userId() const;

    // Runs a procedure of the catalogue with the statement's values bound as parameters.
    Recordset run(const Statement& statement);

    // Tests watch which statements run (and read their traditional text) through this;
    // nullptr stops watching. Called before each run().
    using StatementObserver = std::function<void(const Statement&)>;
    void setStatementObserver(StatementObserver observer) { observer_ = std::move(observer); }

    // For database/ only: runs one SQL statement with named parameters (":name").
    Recordset query(const QString& source, const QString& sql, const QVariantMap& params = {},
                    const ResultShape& shape = {});
    // For database/ only: query(), or what the same read gave the last time when nothing in the
    // database can have changed since. SQLite tells it: no commit by another connection (its
    // data version) and no change by this one, read outside a transaction. For a wide read made
    // often whose rows rarely change (the company profile, read again before every report).
    // PostgreSQL reads every time.
    Recordset queryUnlessChanged(const QString& source, const QString& sql, const QVariantMap& params,
                                 const ResultShape& shape);
    // For database/ only: runs one statement made positional once by its caller
    // (PositionalSql::from), with one value per mark.
    Recordset query(const QString& source, const PositionalSql& sql, const QVector<QVariant>& values)
    {
        return execute(source, sql, values, {});
    }
    // Runs one read statement that lives outside the catalogue (a report definition's query):
    // SELECT or WITH, nothing after its closing ";", calling only the functions ReadOnlySql
    // allows. Its ":Name" placeholders take the values of the same name, matched without
    // regard to letter case and bound as run() binds them. It runs on a read-only connection
    // of its own (ReadOnlyCursor), so no text can change a row or hold this connection.
    // Anything else, or a placeholder without a value, raises DatabaseError naming the source.
    Recordset select(const QString& source, const QString& sql, const QHash<QString, SqlValue>& valuesByName);
    // The same read, left open to be read row by row (a long report). The cursor has a
    // connection of its own and may outlive nothing but this Database's address.
    // `wanted`: what its reader waits for before it shows anything (ReadOnlyCursor::RowsWanted).
    // With `beside`, on the connection of that reading when it can (ReadOnlyCursor::open).
    std::unique_ptr<ResultCursor> openSelect(const QString& source, const QString& sql,
                                             const QHash<QString, SqlValue>& valuesByName,
                                             ReadOnlyCursor::RowsWanted wanted = ReadOnlyCursor::RowsWanted::First,
                                             const std::shared_ptr<CursorConnection>& beside = {});
    // Makes ready, ahead of the user's asking, the connection the next openSelect will read on, these
    // statements read or planned in it with their values bound as openSelect binds them
    // (ReadOnlyCursor::prepare). A statement it cannot read is left for openSelect to refuse.
    void prepareSelect(const QStringList& statements, const QHash<QString, SqlValue>& valuesByName,
                       ReadOnlyCursor::RowsWanted wanted = ReadOnlyCursor::RowsWanted::First);
    // For database/ only: one statement of the schema's own set-up, without values or result
    // (a CREATE that the backend will not prepare).
    void command(const QString& source, const QString& sql) { exec(sql, source); }
    // The value a typed statement value binds as on this backend.
    QVariant bindable(const SqlValue& value) const;

    // How long a writer waits for another's open transaction before giving up (SQLite's busy
    // timeout, PostgreSQL's lock timeout).
    static constexpr int LockWaitSeconds = 5;
    // PostgreSQL: how long the server lets a connection of the program sit idle inside a
    // transaction (a program stopped in the middle of a save, not killed, whose keepalives the
    // system still answers) before it ends the session, and with it the save's row locks. The
    // program's saves run statement after statement without waiting for anyone, so only a
    // stopped program reaches it. A report's reading connection has no such bound: its open
    // cursor waits on the clerk's paging.
    static constexpr int StuckSaveSeconds = 15;
    // How soon either end of a PostgreSQL connection gives the other up when it stops
    // answering (killed, its machine or network gone), so that its row locks do not outlast it
    // by much: keepalives after `idle` silent seconds, every `interval`, `count` unanswered
    // ones end it (8 seconds); data unanswered for `unanswered` seconds ends it too.
    struct DeadPeer {
        int idle, interval, count, unanswered;
    };
    static constexpr DeadPeer DeadPeerSeconds{5, 1, 3, 10};
    // The libpq options of the program's connection (the keepalives among them).
    static QString PostgresConnectOptions();
    // A text going into a key or an index may take this many bytes (UTF-8) at most: the widest
    // index (four texts) then stays within what PostgreSQL can index, so a long text is refused
    // alike on both backends instead of failing on one.
    static constexpr int IndexedTextMaxBytes = 600;

    // Transactions nest: the outermost is a real transaction (on SQLite it takes the write lock
    // at once, waiting like any writer), inner ones are savepoints.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return depth_; }

    // Whether the employee pickers' text search has its index here (EmployeeSearch).
    bool hasEmployeeTextIndex() const { return employeeTextIndex_; }
    // ... and its table of the short pieces of numbers and names.
    bool hasEmployeeNamePieces() const { return employeeNamePieces_; }

    // The applied schema version (highest migration number).
    int schemaVersion();

private:
    Database(DatabaseUrl url, QString name);
    void connect();
    void openSession();
    void reopenWhenLost(const QString& source);
    bool connectionLost();
    QString lostText() const;
    QString lockWaitText() const;
    [[noreturn]] void fail(const QString& source, const QSqlError& error);
    // Applies the migrations the database lacks; whether there were any.
    bool migrate();
    QSet<int> appliedMigrations();
    // SQLite: gathers the planner's statistics of the tables this connection read that have none
    // yet or have grown much since (PRAGMA optimize), as the connection closes.
    void keepPlannerStatistics();
    struct Prepared;
    Prepared& prepared(const QString& sql, const QString& source);
    // What changes whenever the database may have changed (queryUnlessChanged); none where it
    // cannot be told, or inside a transaction, whose changes a rollback may take back.
    struct ChangeMark {
        qint64 dataVersion = 0;   // SQLite's, moved on by other connections' commits
        qint64 ownChanges = 0;    // the rows this connection has changed
        bool operator==(const ChangeMark&) const = default;
    };
    std::optional<ChangeMark> changeMark();
    struct KeptRead {
        ChangeMark mark;
        QVariantMap params;
        ResultShape shape;
        Recordset rows;
    };
    // The values of a report statement's names, bound as run() binds them. Raises
    // DatabaseError naming the source for a name without a value or a text no column can hold.
    QVector<QVariant> selectValues(const QString& source, const ReadOnlySql& checked,
                                   const QHash<QString, SqlValue>& valuesByName) const;
    const PositionalSql& positional(const QString& sql);
    // Runs one statement with one value per "?" mark; names[i] says which value a mark takes
    // (for the refusals, which name the field).
    Recordset execute(const QString& source, const PositionalSql& sql, const QVector<QVariant>& values,
                      const ResultShape& shape);
    Recordset readResult(Prepared& p, const QString& source, const ResultShape& shape);
    // A procedure of the catalogue's prepared SQL on the statement's values, read as it declares.
    Recordset runSql(const SqlProcedure& proc, const Statement& statement);
    void exec(const QString& sql, const QString& source);

    DatabaseUrl url_;
    QString name_;
    QSqlDatabase db_;
    QHash<QString, std::shared_ptr<Prepared>> cache_;     // by SQL text with positional marks
    QHash<QString, std::shared_ptr<const PositionalSql>> positional_;   // by SQL text with named placeholders
    QHash<QString, KeptRead> kept_;   // queryUnlessChanged's, by SQL text
    int depth_ = 0;
    bool lost_ = false;   // the connection broke; reopen before the next action
    bool employeeTextIndex_ = false;
    bool employeeNamePieces_ = false;
    StatementObserver observer_;
};
