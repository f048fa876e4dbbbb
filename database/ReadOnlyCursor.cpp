#include "ReadOnlyCursor.h"

#include "Database.h"
#include "DatabaseError.h"
#include "DriverFault.h"
#include "ReadWait.h"
#include "ResultCursor.h"
#include "SqliteHandle.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The report's cursor; a reading beside it in the same transaction names its own.
const QByteArray kCursorName("report_rows");

// A cursor over a statement, and its next batch: as the report reads them and as the session
// made ready for it reads them first.
QByteArray declareCursor(const QByteArray& name, const ReadOnlySql& sql)
{
    return QByteArrayLiteral("DECLARE ") + name + QByteArrayLiteral(" NO SCROLL CURSOR FOR ") + sql.text.toUtf8();
}
QString fetchNextBatch(const QByteArray& name, int rows)
{
    return QStringLiteral("FETCH FORWARD %1 FROM %2").arg(rows).arg(QString::fromLatin1(name));
}

// The database a connection reads, as a key: the same file, or the same server, database,
// user and schema.
QString keyOf(const DatabaseUrl& url)
{
    return QStringList{QString::number(int(url.backend)), url.path, url.user, url.host, QString::number(url.port), url.database,
                       url.schema}
        .join(QLatin1Char('\n'));
}

// Statements prepared on a SQLite report connection, kept with it by their text for the next
// report: preparing parses and plans the statement, which takes as long as a report that finds
// nothing takes to read. Each is reset before it is kept (its reading over, nothing held in the
// file); SQLite prepares one again by itself when the schema has changed. The most recent few
// dozen.
class KeptStatements {
public:
    static constexpr std::size_t Most = 32;

    std::unique_ptr<QSqlQuery> take(const QString& text)
    {
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (it->first == text) {
                std::unique_ptr<QSqlQuery> q = std::move(it->second);
                kept_.erase(it);
                return q;
            }
        }
        return nullptr;
    }
    void keep(const QString& text, std::unique_ptr<QSqlQuery> q)
    {
        q->finish();
        (void)take(text);
        kept_.emplace_back(text, std::move(q));
        if (kept_.size() > Most)
            kept_.erase(kept_.begin());
    }
    // Before the connection closes: a statement may not outlive it.
    void clear() { kept_.clear(); }
    // When the program is ending and Qt's connections may be gone already: what is kept goes
    // with the process.
    void abandon()
    {
        for (auto& k : kept_)
            (void)k.second.release();
        kept_.clear();
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QSqlQuery>>> kept_;   // the oldest first
};

// The connection of the last report read, kept open once its reading is over, so that the next
// report of the same database goes on in the same session instead of starting one: on
// PostgreSQL a new session reads the catalogue of every table and index a query names before
// it can plan it, many times the cost of the plan itself. One at the most, and only in a state
// no report left anything in (no transaction open: its locks and cursor gone with the
// rollback). A report cannot change a session setting: its query is one read statement.
// What a preparation reads ahead: the statements, their values and how they are planned. A
// second asking for the same reading finds it done or under way.
struct ReadAhead {
    QStringList texts;
    QVector<QVector<QVariant>> values;
    ReadOnlyCursor::RowsWanted wanted = ReadOnlyCursor::RowsWanted::First;

    bool operator==(const ReadAhead&) const = default;
};

struct IdleConnection {
    QString name;
    QString key;
    KeptStatements statements;   // SQLite's
    std::optional<ReadAhead> readAhead;   // what a preparation last read on it, since its last report
};

std::optional<IdleConnection>& idleConnection()
{
    static std::optional<IdleConnection> idle;
    return idle;
}

void closeConnection(const QString& name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void closeIdle()
{
    std::optional<IdleConnection>& idle = idleConnection();
    if (!idle)
        return;
    const QString name = idle->name;
    idle.reset();
    closeConnection(name);
}

// Keeps the connection for the next report, in place of the one kept before.
void keepIdle(const QString& name, const QString& key, KeptStatements statements = {},
              std::optional<ReadAhead> readAhead = std::nullopt)
{
    static const bool closedAtExit = [] {
        // Closed while the program's list of connections is still there: its statements may
        // not outlive it.
        qAddPostRoutine(closeIdle);
        return true;
    }();
    Q_UNUSED(closedAtExit);
    closeIdle();
    idleConnection() = IdleConnection{name, key, std::move(statements), std::move(readAhead)};
}

// What the thread making a connection ready (ReadOnlyCursor::prepare) shares with the thread
// that asked for it: the session's cancel handle while it reads, so that the program can stop
// that reading (the clerk cancelled, another database is wanted, the program ends), and whether
// it has finished.
struct PreparingState {
    std::mutex mutex;
    std::condition_variable finished;
    PGcancel* cancel = nullptr;   // the session's, while there is one
    bool stopped = false;         // asked to stop: what runs is cancelled, nothing more starts
    bool done = false;
    bool ready = false;           // the connection was handed over, sound
};

// Cancels on the server what the preparing session runs, and lets it start nothing more.
void stopPreparing(PreparingState& state)
{
    std::lock_guard lock(state.mutex);
    state.stopped = true;
    char why[256];
    if (state.cancel)
        PQcancel(state.cancel, why, int(sizeof why));
}

// A connection being made ready in a thread of its own: a new one, which the thread hands to
// the thread that asked for it before it ends, or the one kept from the last report, which the
// thread only reads on (`kept`: it stays the asking thread's, which closes it if it broke).
struct Preparing {
    std::thread thread;
    QString name;
    QString key;
    ReadAhead readAhead;
    bool kept = false;
    std::shared_ptr<PreparingState> state = std::make_shared<PreparingState>();
};

std::optional<Preparing>& preparing()
{
    static std::optional<Preparing> p;
    return p;
}

// Waits for the connection being made ready, if any, and keeps it for the next report. With
// `stop`, its reading is cancelled first. A report about to read waits for it rather than
// starting a session of its own: its reading there is what warms the session, the server's
// buffers and the plan for the report's own. Meanwhile the current ReadWait turns, and its
// cancel stops the preparing reading too.
void finishPreparing(bool stop)
{
    std::optional<Preparing>& p = preparing();
    if (!p)
        return;
    PreparingState& state = *p->state;
    if (stop)
        stopPreparing(state);
    bool cancelled = false;
    for (std::unique_lock lock(state.mutex); !state.done;) {
        state.finished.wait_for(lock, std::chrono::milliseconds(5));
        if (state.done || cancelled)
            continue;
        lock.unlock();
        if (!ReadWait::pulse()) {
            cancelled = true;
            stopPreparing(state);
        }
        lock.lock();
    }
    p->thread.join();
    const Preparing done = std::move(*p);
    p.reset();
    if (done.state->ready)
        keepIdle(done.name, done.key, {}, done.state->stopped ? std::nullopt : std::optional<ReadAhead>(done.readAhead));
    else if (done.kept)
        closeConnection(done.name);
}

// The connection of one report reading, handed on to the next report (or closed and
// forgotten) once the reading's query is gone, and those read beside it (BesideReading).
struct OwnConnection : CursorConnection {
    QString name;
    QString key;
    PGconn* pg = nullptr;   // PostgreSQL: its session, whose transaction ends here
    bool opened = false;    // fully set up, so another report may read on it
    // SQLite: the statement being read, and those kept from earlier readings.
    std::unique_ptr<QSqlQuery> query;
    QString queryText;
    KeptStatements statements;
    int readingsBeside = 0;   // PostgreSQL: names each one's cursor and savepoint
    ~OwnConnection() override
    {
        // A report still open when the program ends goes with the process: Qt's list of
        // connections may already be gone.
        if (!QCoreApplication::instance()) {
            (void)query.release();
            statements.abandon();
            return;
        }
        bool keep = opened;
        if (keep && pg) {
            PQclear(PQexec(pg, "ROLLBACK"));
            keep = PQstatus(pg) == CONNECTION_OK && PQtransactionStatus(pg) == PQTRANS_IDLE;
        }
        if (!keep) {
            query.reset();
            statements.clear();
            closeConnection(name);
            return;
        }
        if (query)
            statements.keep(queryText, std::move(query));
        keepIdle(name, key, std::move(statements));
    }
};

// The idle connection when it reads the same database and is still open; else a new one.
QSqlDatabase connectionFor(OwnConnection& own, const QString& driver)
{
    std::optional<IdleConnection>& idle = idleConnection();
    if (idle && idle->key == own.key) {
        const QString name = idle->name;
        KeptStatements statements = std::move(idle->statements);
        idle.reset();
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen()) {
            own.name = name;
            own.statements = std::move(statements);
            return db;
        }
        statements.clear();
        closeConnection(name);
    }
    return QSqlDatabase::addDatabase(driver, own.name);
}

// A write that the read-only connection stopped (SQLite's SQLITE_READONLY, PostgreSQL's
// read_only_sql_transaction) is told as what it is; any other failure in the program's words
// (DriverFault), the driver's text its details either way.
[[noreturn]] void failRead(const QString& source, Backend backend, const QString& code, const QString& message)
{
    const bool wasWrite = backend == Backend::SQLite ? (code.toInt() & 0xff) == 8 : code == QLatin1String("25006");
    if (wasWrite)
        throw DatabaseError(source,
                            ReadOnlyCursor::refusedMessage(
                                QStringLiteral("a report may only read, and this query would change the database")),
                            message);
    throw DriverFault(source, backend, code, message);
}

[[noreturn]] void failRead(const QString& source, const QSqlError& e, Backend backend)
{
    failRead(source, backend, e.nativeErrorCode(), DriverText(e));
}

// The same for a failure libpq reported: the result's code when there is one.
[[noreturn]] void failRead(const QString& source, PGconn* pg, const PGresult* r)
{
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    failRead(source, Backend::PostgreSQL, state ? QString::fromLatin1(state) : QString(),
             QString::fromUtf8(primary ? primary : PQerrorMessage(pg)).trimmed());
}

// SQLite's progress handler on a report connection: inside a long step, the current ReadWait
// gets its pulse, and a cancelled wait interrupts the statement (SQLITE_INTERRUPT). Without a
// wait it costs a look at one pointer every ProgressSteps steps of the virtual machine.
constexpr int ProgressSteps = 1000;

int pulseDuringStep(void*)
{
    try {
        return ReadWait::pulse() ? 0 : 1;
    } catch (...) {
        return 1;   // nothing may leave through SQLite's C frames
    }
}

void connectSqlite(QSqlDatabase& db, const DatabaseUrl& url, const QString& source)
{
    db.setDatabaseName(url.path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(Database::LockWaitSeconds * 1000));
    if (!db.open())
        throw DriverFault(source, db.lastError(), Backend::SQLite);
    if (sqlite3* h = SqliteHandle(db))
        sqlite3_progress_handler(h, ProgressSteps, pulseDuringStep, nullptr);
}

// ReadOnlyCursor::prepare on SQLite, where opening the file costs little and is done at once:
// the connection opened and each statement prepared on it (which reads the schema), then kept
// with its statements for the next report.
void prepareSqlite(const DatabaseUrl& url, const QString& name, const QString& key, const QVector<ReadOnlySql>& statements,
                   const ReadAhead& reading)
{
    bool ok = true;
    KeptStatements prepared;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        try {
            connectSqlite(db, url, name);
            for (const ReadOnlySql& sql : statements) {
                auto q = std::make_unique<QSqlQuery>(db);
                q->setForwardOnly(true);
                // One the file refuses is prepared again by the report, which says why.
                if (q->prepare(sql.text))
                    prepared.keep(sql.text, std::move(q));
            }
        } catch (const DatabaseError&) {
            ok = false;   // the report's own reading meets it again and says it
        }
    }
    if (ok) {
        keepIdle(name, key, std::move(prepared), reading);
    } else {
        prepared.clear();
        closeConnection(name);
    }
}

// ReadOnlyCursor::prepare on SQLite when the last report's connection is kept: the statements
// it does not hold prepared yet are prepared on it.
void prepareKeptSqlite(IdleConnection& idle, const QVector<ReadOnlySql>& statements)
{
    QSqlDatabase db = QSqlDatabase::database(idle.name, false);
    for (const ReadOnlySql& sql : statements) {
        std::unique_ptr<QSqlQuery> q = idle.statements.take(sql.text);
        if (!q) {
            q = std::make_unique<QSqlQuery>(db);
            q->setForwardOnly(true);
            if (!q->prepare(sql.text))
                continue;   // the report prepares it again and says why
        }
        idle.statements.keep(sql.text, std::move(q));
    }
}

// The statement run on the report connection `db`, prepared anew or taken from those it keeps,
// its values bound. Raises what the file says; `opened` is told whether the connection is sound
// for another reading should it fail (an interrupted statement leaves it as sound as a finished one).
std::unique_ptr<QSqlQuery> runSqlite(const QSqlDatabase& db, KeptStatements& statements, bool& opened, const QString& source,
                                     const ReadOnlySql& sql, const QVector<QVariant>& values)
{
    std::unique_ptr<QSqlQuery> q = statements.take(sql.text);
    if (!q) {
        q = std::make_unique<QSqlQuery>(db);
        q->setForwardOnly(true);
        if (!q->prepare(sql.text))
            failRead(source, q->lastError(), Backend::SQLite);
    }
    for (int i = 0; i < values.size(); ++i)
        q->bindValue(QStringLiteral(":p%1").arg(i + 1), values.at(i));
    if (!q->exec()) {
        opened = ReadWait::current() && ReadWait::current()->isCancelled();
        ReadWait::throwIfCancelled();
        failRead(source, q->lastError(), Backend::SQLite);
    }
    return q;
}

std::unique_ptr<ResultCursor> openSqlite(const DatabaseUrl& url, const QString& source, const ReadOnlySql& sql,
                                         const QVector<QVariant>& values, std::shared_ptr<OwnConnection> own)
{
    QSqlDatabase db = connectionFor(*own, QStringLiteral("QSQLITE"));
    if (!db.isOpen())
        connectSqlite(db, url, source);
    std::unique_ptr<QSqlQuery> q = runSqlite(db, own->statements, own->opened, source, sql, values);
    own->opened = true;
    own->query = std::move(q);
    own->queryText = sql.text;
    QSqlQuery& executed = *own->query;
    return std::make_unique<ResultCursor>(std::move(own), executed, source, ResultCursor::NextBatch{});
}

void execOrFail(PGconn* pg, const char* command, const QString& source)
{
    PGresult* r = PQexec(pg, command);
    if (PQresultStatus(r) == PGRES_COMMAND_OK) {
        PQclear(r);
        return;
    }
    const std::unique_ptr<PGresult, void (*)(PGresult*)> failed(r, PQclear);
    failRead(source, pg, failed.get());
}

// Asks the server to stop the session's running statement, which then ends with its error.
void cancelOnServer(PGcancel* cancel)
{
    char why[256];
    if (cancel)
        PQcancel(cancel, why, int(sizeof why));
}

// Pulses the current ReadWait until `finished`, cancelling the session's statement on the
// server once the wait is cancelled.
void pulseUntil(PGconn* pg, const std::function<bool()>& finished)
{
    std::unique_ptr<PGcancel, void (*)(PGcancel*)> cancel(PQgetCancel(pg), PQfreeCancel);
    bool sent = false;
    while (!finished()) {
        if (!ReadWait::pulse() && !sent) {
            sent = true;
            cancelOnServer(cancel.get());
        }
    }
}

// Runs the next batch of the cursor. The driver's fetch waits for the batch's first row from
// the server (for a sort or a grouping of every row, all the time of the statement): under a
// ReadWait it runs in a thread of its own while this one pulses. The session is the driver's
// alone meanwhile: this thread touches neither it nor the query until the fetch is over.
// `quick` says whether the cursor's last batch came within a turn of the wait: then this one is
// fetched here, as a reading without a wait fetches, since a streaming cursor's batches come as
// fast as one another and the turns go on between its rows. The thread's hand-over, to it and
// back, cost an export at 100,000 employees a fifth of its time on a busy machine (some
// milliseconds a batch, waiting to be scheduled); a batch that keeps the server longer goes
// back to the thread the next time.
bool fetchBatch(QSqlQuery& q, PGconn* pg, const QByteArray& cursor, int rows, bool& quick)
{
    const QString fetch = fetchNextBatch(cursor, rows);
    QElapsedTimer waited;
    waited.start();
    bool fetched = false;
    if (!ReadWait::current() || quick) {
        fetched = q.exec(fetch);
    } else {
        std::future<bool> done = std::async(std::launch::async, [&q, &fetch] { return q.exec(fetch); });
        pulseUntil(pg, [&done] { return done.wait_for(std::chrono::milliseconds(5)) == std::future_status::ready; });
        fetched = done.get();
    }
    quick = waited.elapsed() < ReadWait::TurnEveryMs;
    return fetched;
}

// Before the driver reads the next row of a batch: a row the server has not sent yet is
// waited for on the session's socket while the current ReadWait pulses, so the driver then
// takes it without waiting.
void awaitRow(PGconn* pg)
{
    if (!ReadWait::current() || !PQisBusy(pg))
        return;
    PQconsumeInput(pg);
    pulseUntil(pg, [pg] {
        if (!PQisBusy(pg))
            return true;
        pollfd socket{PQsocket(pg), POLLIN, 0};
        ::poll(&socket, 1, 5);
        // A broken session is the driver's to say, as it reads.
        return PQconsumeInput(pg) == 0 || !PQisBusy(pg);
    });
}

void connectPostgres(QSqlDatabase& db, const DatabaseUrl& url, const QString& source)
{
    db.setDatabaseName(url.database);
    if (!url.user.isEmpty())
        db.setUserName(url.user);
    if (!url.host.isEmpty())
        db.setHostName(url.host);
    if (url.port > 0)
        db.setPort(url.port);
    // Read-only from the session's first statement: whatever runs here, a write is refused.
    // The schema name was checked to be a plain identifier when the address was read.
    // A report shows its first page while the rest is still to read: the planner is told that
    // the first rows matter (cursor_tuple_fraction), so a read in index order wins over a sort of
    // every row (a reading that wants every row says so for its transaction: planningFor), and
    // no time goes into compiling the query (jit) before the first row comes. The
    // join order is the planner's: the table whose index holds the printed order is not always
    // the one a definition names first (the pay slip's lines follow the 201 file's names).
    // A report's transaction stays open, idle, while the clerk reads its first pages: no bound
    // the server may set on idle transactions (the program's saves have one) ends it.
    QString options = QStringLiteral("-c default_transaction_read_only=on -c standard_conforming_strings=on "
                                     "-c cursor_tuple_fraction=0.01 -c jit=off -c idle_in_transaction_session_timeout=0");
    if (!url.schema.isEmpty())
        options += QStringLiteral(" -c search_path=") + url.schema;
    db.setConnectOptions(QStringLiteral("connect_timeout=10;options='%1'").arg(options));
    if (!db.open()) {
        const DatabaseError fault = DriverFault(source, db.lastError(), Backend::PostgreSQL);
        throw DatabaseError(source, fault.reason(), url.display() + QStringLiteral("\n") + fault.details(), fault.fault());
    }
}

// The driver's libpq connection, or null.
PGconn* handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    // PGconn is libpq's name for struct pg_conn, which is how the driver's handle is typed.
    const bool isConnection = handle.isValid()
        && (qstrcmp(handle.typeName(), "PGconn*") == 0 || qstrcmp(handle.typeName(), "pg_conn*") == 0);
    return isConnection ? *static_cast<PGconn* const*>(handle.constData()) : nullptr;
}

// The values as the server reads them for $1, $2, ...: each as text, the server typing it as
// the statement places it (as a prepared statement types them); NULL for a missing date.
struct BoundTexts {
    std::vector<QByteArray> texts;
    std::vector<const char*> bound;

    explicit BoundTexts(const QVector<QVariant>& values) : texts(values.size()), bound(values.size(), nullptr)
    {
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& v = values.at(i);
            if (!v.isValid() || v.isNull())
                continue;
            texts[i] = v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate).toUtf8() : v.toString().toUtf8();
            bound[i] = texts[i].constData();
        }
    }
};

// Runs the command with the values bound to its $1, $2, ...
PGresult* execWithValues(PGconn* pg, const QByteArray& command, const QVector<QVariant>& values)
{
    const BoundTexts b(values);
    return PQexecParams(pg, command.constData(), int(b.bound.size()), nullptr, b.bound.data(), nullptr, nullptr, 0);
}

// What a transaction of the report's session is told before its cursor is declared: nothing
// when its reader wants the first rows (the session's own cursor_tuple_fraction, set as it
// starts), or that every row is wanted, so the planner weighs each plan by its whole cost.
const char* planningFor(ReadOnlyCursor::RowsWanted wanted)
{
    return wanted == ReadOnlyCursor::RowsWanted::All ? "SET LOCAL cursor_tuple_fraction = 1" : nullptr;
}

// The opening (BEGIN READ ONLY, or a savepoint for a reading beside another), the planning
// setting (if any) and the command (with its values) sent together in libpq's pipeline mode: one
// wait for the server where each waited for the other's answer. Gives the command's result;
// raises DatabaseError when the opening or the setting failed or the session broke, which leaves
// the connection to be closed (the report's opening fails before it keeps it).
PGresult* beginThen(PGconn* pg, const char* opening, const char* setting, const QByteArray& command,
                    const QVector<QVariant>& values, const QString& source)
{
    if (PQenterPipelineMode(pg) != 1) {
        execOrFail(pg, opening, source);
        if (setting)
            execOrFail(pg, setting, source);
        return execWithValues(pg, command, values);
    }
    const BoundTexts b(values);
    const std::size_t commands = setting ? 3 : 2;
    const bool sent = PQsendQueryParams(pg, opening, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1
        && (!setting || PQsendQueryParams(pg, setting, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1)
        && PQsendQueryParams(pg, command.constData(), int(b.bound.size()), nullptr, b.bound.data(), nullptr, nullptr, 0) == 1;
    if (!sent || PQpipelineSync(pg) != 1)
        failRead(source, pg, nullptr);
    // Each command's result, then a null; the sync's mark ends them.
    std::vector<PGresult*> results;
    for (std::size_t nulls = 0; nulls <= commands;) {
        PGresult* r = PQgetResult(pg);
        if (!r) {
            ++nulls;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        results.push_back(r);
    }
    const bool whole = results.size() == commands && PQexitPipelineMode(pg) == 1;
    // The first of the commands before the last that failed, if any.
    std::size_t failed = 0;
    while (failed + 1 < results.size() && PQresultStatus(results[failed]) == PGRES_COMMAND_OK)
        ++failed;
    const bool begun = whole && failed + 1 == results.size();
    if (!begun) {
        // The first that failed says why, its code with it.
        const std::unique_ptr<PGresult, void (*)(PGresult*)> first(results.empty() ? nullptr : results[failed], PQclear);
        for (std::size_t i = 0; i < results.size(); ++i)
            if (i != failed)
                PQclear(results[i]);
        failRead(source, pg, first.get());
    }
    for (std::size_t i = 0; i + 1 < results.size(); ++i)
        PQclear(results[i]);
    return results.back();
}

// The cursor `name` over the statement declared after the opening and the setting (beginThen);
// raises DatabaseError when any of them failed.
void declareAfter(PGconn* pg, const char* opening, const char* setting, const QByteArray& name, const ReadOnlySql& sql,
                  const QVector<QVariant>& values, const QString& source)
{
    PGresult* r = beginThen(pg, opening, setting, declareCursor(name, sql), values, source);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) {
        const std::unique_ptr<PGresult, void (*)(PGresult*)> failed(r, PQclear);
        failRead(source, pg, failed.get());
    }
    PQclear(r);
}

// How long the reading that makes a report's session ready may run: enough for a list's first
// batch from cold buffers; a report that takes longer (a summary grouping every pay line) is
// not read twice over in full, and its progress window shows anyway.
constexpr int WarmUpReadingMs = 1000;

// A first real reading of a report's statement in the preparing session: its first batch read
// as the report reads it (a cursor in a read-only transaction, the same values bound) and let
// go. The session's catalogue, the server's buffers and the disk pages under the first page are
// then warm for the report's own reading, which plans and reads anew with the values it is
// given then. Whatever fails (a timeout, a cancel, a mistake the report will say itself), the
// rollback leaves the session as it was.
void readFirstBatch(PGconn* pg, const ReadOnlySql& sql, const QVector<QVariant>& values, ReadOnlyCursor::RowsWanted wanted)
{
    PQclear(PQexec(pg, "BEGIN READ ONLY"));
    if (const char* setting = planningFor(wanted))
        PQclear(PQexec(pg, setting));
    PQclear(PQexec(pg, QByteArrayLiteral("SET LOCAL statement_timeout = %1").replace("%1", QByteArray::number(WarmUpReadingMs))));
    PQclear(execWithValues(pg, declareCursor(kCursorName, sql), values));
    PQclear(PQexec(pg, fetchNextBatch(kCursorName, ReadOnlyCursor::FirstBatchRows).toUtf8()));
    PQclear(PQexec(pg, "ROLLBACK"));
}

// The thread's part of ReadOnlyCursor::prepare: a session of the database, the first statement
// read once (readFirstBatch) and the others planned (EXPLAIN: nothing runs), then the
// connection handed to `owner`, the thread that will read on it. A session the server refused
// or broke is closed here, in the thread it belongs to.
// The first statement read once (readFirstBatch) and the others planned (EXPLAIN: nothing
// runs) on the session, until the asking thread stops it. Whether the session is still sound
// and idle, for a report to read on.
bool readAhead(PGconn* pg, const QVector<ReadOnlySql>& statements, const QVector<QVector<QVariant>>& values,
               ReadOnlyCursor::RowsWanted wanted, PreparingState& state)
{
    {
        std::lock_guard lock(state.mutex);
        state.cancel = PQgetCancel(pg);
    }
    const auto goOn = [&] {
        std::lock_guard lock(state.mutex);
        return !state.stopped;
    };
    bool ok = true;
    for (int i = 0; ok && goOn() && i < statements.size(); ++i) {
        if (i == 0)
            readFirstBatch(pg, statements.at(i), values.value(i), wanted);
        else
            PQclear(execWithValues(pg, QByteArrayLiteral("EXPLAIN ") + statements.at(i).text.toUtf8(), values.value(i)));
        ok = PQstatus(pg) == CONNECTION_OK && PQtransactionStatus(pg) == PQTRANS_IDLE;
    }
    std::lock_guard lock(state.mutex);
    if (state.cancel)
        PQfreeCancel(state.cancel);
    state.cancel = nullptr;
    return ok;
}

void finishedPreparing(PreparingState& state, bool ok)
{
    std::lock_guard lock(state.mutex);
    state.ready = ok;
    state.done = true;
    state.finished.notify_all();
}

// The thread's part of ReadOnlyCursor::prepare for a new connection: a session of the database,
// read ahead on, then handed to `owner`, the thread that will read on it. A session the server
// refused or broke is closed here, in the thread it belongs to.
void prepareConnection(const DatabaseUrl& url, const QString& name, const QVector<ReadOnlySql>& statements,
                       const QVector<QVector<QVariant>>& values, ReadOnlyCursor::RowsWanted wanted, QThread* owner,
                       const std::shared_ptr<PreparingState>& state)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        try {
            connectPostgres(db, url, name);
            PGconn* pg = handleOf(db);
            ok = pg != nullptr && readAhead(pg, statements, values, wanted, *state);
        } catch (const std::exception&) {
            ok = false;   // the report's own reading meets it again and says it
        }
        if (ok)
            db.driver()->moveToThread(owner);
    }
    if (!ok)
        closeConnection(name);
    finishedPreparing(*state, ok);
}

// The thread's part of ReadOnlyCursor::prepare on the connection kept from the last report: its
// session read ahead on through libpq alone (the driver's objects stay the asking thread's,
// which touches nothing of the connection until this ends).
void prepareKeptConnection(PGconn* pg, const QVector<ReadOnlySql>& statements, const QVector<QVector<QVariant>>& values,
                           ReadOnlyCursor::RowsWanted wanted, const std::shared_ptr<PreparingState>& state)
{
    finishedPreparing(*state, readAhead(pg, statements, values, wanted, *state));
}

// The rows of the cursor `name` just declared on `pg`: its first batch fetched, the next ones as
// the report reads on. `holder` keeps the connection for as long as the rows are read; `opened`
// is told whether the session is sound for another reading should the first batch fail.
std::unique_ptr<ResultCursor> readCursor(const QSqlDatabase& db, PGconn* pg, const QByteArray& name, const QString& source,
                                         std::shared_ptr<CursorConnection> holder, bool& opened)
{
    auto q = std::make_unique<QSqlQuery>(db);
    q->setForwardOnly(true);
    auto quick = std::make_shared<bool>(false);
    if (!fetchBatch(*q, pg, name, ReadOnlyCursor::FirstBatchRows, *quick)) {
        // A cancelled statement leaves a session that the rollback puts right.
        opened = ReadWait::current() && ReadWait::current()->isCancelled();
        ReadWait::throwIfCancelled();
        failRead(source, q->lastError(), Backend::PostgreSQL);
    }
    opened = true;
    const QString failedAt = source;
    return std::make_unique<ResultCursor>(
        std::move(holder), std::move(q), source,
        [failedAt, pg, name, quick, asked = std::make_shared<int>(ReadOnlyCursor::FirstBatchRows)](QSqlQuery& query, int rowsInBatch) {
            // A short batch was the last.
            if (rowsInBatch < *asked)
                return false;
            *asked = ReadOnlyCursor::BatchRows;
            if (!fetchBatch(query, pg, name, *asked, *quick)) {
                ReadWait::throwIfCancelled();
                failRead(failedAt, query.lastError(), Backend::PostgreSQL);
            }
            return true;
        },
        [pg] { awaitRow(pg); });
}

std::unique_ptr<ResultCursor> openPostgres(const DatabaseUrl& url, const QString& source, const ReadOnlySql& sql,
                                           const QVector<QVariant>& values, ReadOnlyCursor::RowsWanted wanted,
                                           std::shared_ptr<OwnConnection> own)
{
    QSqlDatabase db = connectionFor(*own, QStringLiteral("QPSQL"));
    if (!db.isOpen())
        connectPostgres(db, url, source);
    PGconn* pg = handleOf(db);
    if (!pg)
        throw DatabaseError(source, QStringLiteral("the PostgreSQL driver gives no connection handle (%1)")
                                        .arg(QString::fromLatin1(db.driver()->handle().typeName())));
    own->pg = pg;
    declareAfter(pg, "BEGIN READ ONLY", planningFor(wanted), kCursorName, sql, values, source);
    OwnConnection& opened = *own;
    return readCursor(db, pg, kCursorName, source, std::move(own), opened.opened);
}

// A second reading of a report on the connection of one still being read (a workbook of the
// report whose pages are being laid out), so that it starts no session or file connection of its
// own: on SQLite one more statement on the connection; on PostgreSQL one more cursor in the
// same read-only transaction, inside a savepoint of its own, so that its failure or cancel
// (which fails the transaction) is rolled back to the savepoint and the first reading reads on.
// The two take turns on the connection, on one thread; the first has set aside the rest of its
// batch (ResultCursor::setBatchAside), so the session waits for no reading.
struct BesideReading : CursorConnection {
    std::shared_ptr<OwnConnection> own;
    QByteArray savepoint;                 // PostgreSQL
    std::unique_ptr<QSqlQuery> query;     // SQLite: the statement, kept with the connection after
    QString queryText;

    ~BesideReading() override
    {
        if (!QCoreApplication::instance()) {
            (void)query.release();
            return;
        }
        if (query)
            own->statements.keep(queryText, std::move(query));
        if (savepoint.isEmpty() || !own->pg)
            return;
        PQclear(PQexec(own->pg, "ROLLBACK TO SAVEPOINT " + savepoint));
        PQclear(PQexec(own->pg, "RELEASE SAVEPOINT " + savepoint));
        // A session that did not come back whole is not handed to the next report.
        if (PQstatus(own->pg) != CONNECTION_OK || PQtransactionStatus(own->pg) != PQTRANS_INTRANS)
            own->opened = false;
    }
};

// The report connection a reading beside `beside` may go on: the one of the same database that
// `beside`'s reading holds, still sound.
std::shared_ptr<OwnConnection> connectionBeside(const std::shared_ptr<CursorConnection>& beside, const QString& key)
{
    std::shared_ptr<OwnConnection> own = std::dynamic_pointer_cast<OwnConnection>(beside);
    if (!own)
        if (const auto reading = std::dynamic_pointer_cast<BesideReading>(beside))
            own = reading->own;
    if (!own || own->key != key || !own->opened || !QSqlDatabase::database(own->name, false).isOpen())
        return nullptr;
    if (own->pg) {
        // The first reading has its batch set aside: what the driver left of it is only the
        // end of the batch's result, taken here so that the session is idle for the next command.
        while (PGresult* r = PQgetResult(own->pg))
            PQclear(r);
        if (PQtransactionStatus(own->pg) != PQTRANS_INTRANS)
            return nullptr;
    }
    return own;
}

std::unique_ptr<ResultCursor> openSqliteBeside(const QString& source, const ReadOnlySql& sql, const QVector<QVariant>& values,
                                               std::shared_ptr<OwnConnection> own)
{
    auto reading = std::make_shared<BesideReading>();
    // A failure here is the statement's alone: the connection stays as sound for the first reading.
    bool soundAfterFailure = true;
    std::unique_ptr<QSqlQuery> q =
        runSqlite(QSqlDatabase::database(own->name, false), own->statements, soundAfterFailure, source, sql, values);
    reading->own = std::move(own);
    reading->query = std::move(q);
    reading->queryText = sql.text;
    QSqlQuery& executed = *reading->query;
    return std::make_unique<ResultCursor>(std::move(reading), executed, source, ResultCursor::NextBatch{});
}

std::unique_ptr<ResultCursor> openPostgresBeside(const QString& source, const ReadOnlySql& sql, const QVector<QVariant>& values,
                                                 ReadOnlyCursor::RowsWanted wanted, std::shared_ptr<OwnConnection> own)
{
    PGconn* pg = own->pg;
    const QByteArray number = QByteArray::number(++own->readingsBeside);
    auto reading = std::make_shared<BesideReading>();
    reading->own = own;
    reading->savepoint = "report_beside_" + number;
    // From here on the savepoint is rolled back to however the opening ends.
    const QByteArray opening = "SAVEPOINT " + reading->savepoint;
    // The first reading's transaction may plan for every row: this one plans as it is asked to.
    const char* setting = wanted == ReadOnlyCursor::RowsWanted::All ? "SET LOCAL cursor_tuple_fraction = 1"
                                                                    : "SET LOCAL cursor_tuple_fraction TO DEFAULT";
    const QByteArray name = "report_rows_beside_" + number;
    declareAfter(pg, opening.constData(), setting, name, sql, values, source);
    bool opened = false;
    return readCursor(QSqlDatabase::database(own->name, false), pg, name, source, std::move(reading), opened);
}

} // namespace

QString ReadOnlyCursor::refusedMessage(const QString& why)
{
    return QStringLiteral("the report's query was refused: %1").arg(why);
}

std::unique_ptr<ResultCursor> ReadOnlyCursor::open(const DatabaseUrl& url, const QString& source, const ReadOnlySql& sql,
                                                   const QVector<QVariant>& values, RowsWanted wanted,
                                                   const std::shared_ptr<CursorConnection>& beside)
{
    if (!sql.refusal.isEmpty())
        throw DatabaseError(source, refusedMessage(sql.refusal));
    if (std::shared_ptr<OwnConnection> own = beside ? connectionBeside(beside, keyOf(url)) : nullptr) {
        ReadWait::throwIfCancelled();
        if (url.backend == Backend::SQLite)
            return openSqliteBeside(source, sql, values, std::move(own));
        return openPostgresBeside(source, sql, values, wanted, std::move(own));
    }
    finishPreparing(false);
    ReadWait::throwIfCancelled();
    auto own = std::make_shared<OwnConnection>();
    own->name = QStringLiteral("REPORT-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    own->key = keyOf(url);
    // The connection is forgotten again however the opening ends.
    if (url.backend == Backend::SQLite)
        return openSqlite(url, source, sql, values, std::move(own));
    return openPostgres(url, source, sql, values, wanted, std::move(own));
}

void ReadOnlyCursor::prepare(const DatabaseUrl& url, const QVector<ReadOnlySql>& statements,
                             const QVector<QVector<QVariant>>& values, RowsWanted wanted)
{
    const QString key = keyOf(url);
    QVector<ReadOnlySql> runnable;
    QVector<QVector<QVariant>> runnableValues;
    ReadAhead reading;
    reading.wanted = wanted;
    for (int i = 0; i < statements.size(); ++i) {
        if (statements.at(i).refusal.isEmpty()) {
            runnable << statements.at(i);
            runnableValues << values.value(i);
            reading.texts << statements.at(i).text;
        }
    }
    reading.values = runnableValues;
    // Asked again for the same reading (the window activated again): it is done or under way.
    if (preparing() && preparing()->key == key && preparing()->readAhead == reading)
        return;
    // Another report's preparation is of no more use: stopped, its connection kept.
    finishPreparing(true);
    std::optional<IdleConnection>& idle = idleConnection();
    if (idle && idle->key == key && idle->readAhead == reading)
        return;
    static const bool joinedAtExit = [] {
        // A thread still making a connection ready when the program ends is stopped and waited
        // for while the program's list of connections is still there.
        qAddPostRoutine([] { finishPreparing(true); });
        return true;
    }();
    Q_UNUSED(joinedAtExit);
    // The connection kept from the last report reads this report's statements ahead as a new one
    // would: its session knows only the tables the reports before read, and the server's buffers
    // may hold nothing of this one's (a first showing then planned against the catalogue and read
    // from disk: 160-300 ms at 100,000 employees on a server just started).
    if (idle && idle->key == key && QSqlDatabase::database(idle->name, false).isOpen()) {
        if (url.backend == Backend::SQLite) {
            prepareKeptSqlite(*idle, runnable);
            idle->readAhead = reading;
            return;
        }
        if (PGconn* pg = handleOf(QSqlDatabase::database(idle->name, false))) {
            Preparing& p = preparing().emplace();
            p.name = idle->name;
            p.key = key;
            p.readAhead = reading;
            p.kept = true;
            idle.reset();   // the thread's until it ends; kept again then
            p.thread = std::thread(prepareKeptConnection, pg, runnable, runnableValues, wanted, p.state);
            return;
        }
    }
    const QString name = QStringLiteral("REPORT-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (url.backend == Backend::SQLite) {
        prepareSqlite(url, name, key, runnable, reading);
        return;
    }
    Preparing& p = preparing().emplace();
    p.name = name;
    p.key = key;
    p.readAhead = reading;
    p.thread = std::thread(prepareConnection, url, p.name, runnable, runnableValues, wanted, QThread::currentThread(), p.state);
}
