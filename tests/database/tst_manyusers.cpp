// Several programs on one database at once: writers wait their turn for a bounded time and
// say so clearly when they give up, programs starting together on a new database all open
// it, and a connection that broke is opened again for the next action, once it can be.
// The other programs are second connections on threads of their own.
#include "database/DatabaseError.h"
#include "database/ResultCursor.h"
#include "database/Transaction.h"
#include "database/fixtures/OwnSchema.h"
#include "support/ConnectionOutage.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <functional>
#include <libpq-fe.h>
#include <thread>

namespace {

Statement saveEmployee(const QString& empnum, const QString& last)
{
    return Statement(QStringLiteral("EmployeeNameSave")).text(empnum).text(last).text(QStringLiteral("ANA")).text(QString()).text(QStringLiteral("ER"));
}

int employeeCount(Database& db)
{
    return db.run(Statement(QStringLiteral("sp_GetEmployeeByA2Z"))).rowCount();
}

void waitFor(const std::atomic<bool>& flag)
{
    QElapsedTimer t;
    t.start();
    while (!flag && t.elapsed() < 20000)
        QThread::msleep(5);
}

// Another program holding a write transaction open: it writes, tells, then keeps the
// transaction until released (or 20 seconds at most, so a writer that never gives up still
// ends the test), and rolls back or commits.
class OtherWriter {
public:
    OtherWriter(const QString& url, const QString& empnum, int holdMs, bool commit)
        : thread_([=, this] {
              try {
                  auto db = Database::open(url);
                  Transaction tx(*db);
                  db->run(saveEmployee(empnum, QStringLiteral("OTHER")));
                  holding_ = true;
                  QElapsedTimer held;
                  held.start();
                  while (!released_ && held.elapsed() < holdMs)
                      QThread::msleep(5);
                  if (commit)
                      tx.commit();
              } catch (const std::exception& e) {
                  error_ = QString::fromUtf8(e.what());
                  holding_ = true;
              }
          })
    {
        waitFor(holding_);
    }
    ~OtherWriter() { finish(); }
    QString finish()
    {
        released_ = true;
        if (thread_.joinable())
            thread_.join();
        return error_;
    }

private:
    std::atomic<bool> holding_{false};
    std::atomic<bool> released_{false};
    QString error_;
    std::thread thread_;
};

} // namespace

class tst_manyusers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void writeAfterReadWaitsForAnotherWriter()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("FIRST")));
        OtherWriter other(t.url(), QStringLiteral("000002"), 500, true);
        // A save that reads before it writes, while the other program's transaction is open.
        Transaction tx(t.db());
        QVERIFY(employeeCount(t.db()) >= 1);
        t->run(saveEmployee(QStringLiteral("000003"), QStringLiteral("MINE")));
        tx.commit();
        QCOMPARE(other.finish(), QString());
        QCOMPARE(employeeCount(t.db()), 3);
    }

    void writerGivesUpAfterTheLockWaitWithAClearMessage()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("FIRST")));
        OtherWriter other(t.url(), QStringLiteral("000001"), 20000, false);
        QElapsedTimer waited;
        waited.start();
        try {
            t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("MINE")));
            QFAIL("the write went through while another program held the row");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.procedure(), QStringLiteral("EmployeeNameSave"));
            QVERIFY2(e.reason().startsWith(QStringLiteral("another user's work holds the ")), qPrintable(e.message()));
            QCOMPARE(e.fault(), DatabaseError::Fault::LockWait);
            QVERIFY2(e.driverMessage().contains(QStringLiteral("waited %1 seconds").arg(Database::LockWaitSeconds)), qPrintable(e.message()));
        }
        QVERIFY(waited.elapsed() >= (Database::LockWaitSeconds - 1) * 1000);
        QVERIFY(waited.elapsed() < 15000);
        QCOMPARE(other.finish(), QString());
        // Once the other program is done, the same write goes through.
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("MINE")));
        QCOMPARE(t->run(Statement(QStringLiteral("sp_GetEmployeeByA2Z"))).text(0, QStringLiteral("Lastname")), QStringLiteral("MINE"));
    }

    void programsStartingTogetherOnANewDatabaseAllOpenIt()
    {
        QTemporaryDir dir;
        QString url = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("payroll.sqlite"));
        if (TestDatabase::onPostgres()) {
            const QString base = qEnvironmentVariable("PERSONNEL_TEST_PG");
            url = base + (base.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?"))
                + QStringLiteral("schema=t_first_%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        }
        // Real programs: in one process SQLite's locks would not show what two programs see.
        constexpr int programs = 6;
        std::vector<std::unique_ptr<QProcess>> started;
        for (int i = 0; i < programs; ++i) {
            started.push_back(std::make_unique<QProcess>());
            started.back()->setProcessChannelMode(QProcess::MergedChannels);
            started.back()->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open-database"), url});
        }
        QStringList errors;
        for (auto& p : started) {
            if (!p->waitForFinished(30000) || p->exitCode() != 0)
                errors << QString::fromUtf8(p->readAll());
        }
        auto db = Database::open(url);
        const int version = db->schemaVersion();
        DropOwnSchema(*db);
        QCOMPARE(errors, QStringList());
        QVERIFY(version > 0);
    }

    // A program that dies with rows locked is given up by the server within seconds: the
    // connection asks for keepalives and a timeout on unanswered data (libpq's side), and the
    // session for the same (the server's side; read as 0 over a local socket) and for a look
    // at the program every second while a statement runs for it.
    void deadProgramIsGivenUpSoon()
    {
        if (!TestDatabase::onPostgres())
            QSKIP("a PostgreSQL server connection");
        TestDatabase t;
        const QVariant handle = QSqlDatabase::database(t->connectionName()).driver()->handle();
        PGconn* pg = handle.isValid() ? *static_cast<PGconn* const*>(handle.constData()) : nullptr;
        QVERIFY(pg);
        QHash<QString, QString> options;
        PQconninfoOption* info = PQconninfo(pg);
        for (PQconninfoOption* o = info; o && o->keyword; ++o)
            options.insert(QString::fromLatin1(o->keyword), o->val ? QString::fromLatin1(o->val) : QString());
        PQconninfoFree(info);
        const auto seconds = Database::DeadPeerSeconds;
        QCOMPARE(options.value(QStringLiteral("keepalives")), QStringLiteral("1"));
        QCOMPARE(options.value(QStringLiteral("keepalives_idle")), QString::number(seconds.idle));
        QCOMPARE(options.value(QStringLiteral("keepalives_interval")), QString::number(seconds.interval));
        QCOMPARE(options.value(QStringLiteral("keepalives_count")), QString::number(seconds.count));
        QCOMPARE(options.value(QStringLiteral("tcp_user_timeout")), QString::number(seconds.unanswered * 1000));
        QVERIFY(seconds.idle + seconds.interval * seconds.count < 15);
        const auto setting = [&](const char* name) {
            return t->query(QStringLiteral("test"), QStringLiteral("SELECT setting FROM pg_settings WHERE name = :n"),
                            {{QStringLiteral("n"), QString::fromLatin1(name)}})
                .text(0, 0);
        };
        if (t->query(QStringLiteral("test"), QStringLiteral("SELECT current_setting('server_version_num')")).text(0, 0).toInt() >= 140000)
            QCOMPARE(setting("client_connection_check_interval"), QStringLiteral("1000"));
        // Over TCP the server's own keepalives read as set; a local socket has none to set.
        const bool tcp = !t->query(QStringLiteral("test"), QStringLiteral("SELECT inet_server_addr()")).isNull(0, 0);
        QCOMPARE(setting("tcp_keepalives_idle"), tcp ? QString::number(seconds.idle) : QStringLiteral("0"));
    }

    // A program stopped in the middle of a save (not killed: its system still answers the
    // keepalives) keeps its session; the server ends it once it has sat idle inside its
    // transaction for the program's bound, which lets its row locks go, and the next save goes
    // through. A report read meanwhile, its cursor open and idle for longer than that, is not cut,
    // even where the server itself bounds idle transactions.
    void stoppedSaveIsEndedButNotAReportsReading()
    {
        if (!TestDatabase::onPostgres())
            QSKIP("SQLite has no session to end: the stopped program holds the file until it goes on");
        TestDatabase t;
        {
            Transaction tx(t.db());
            for (int i = 1; i <= 300; ++i)
                t->run(saveEmployee(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("FIRST")));
            tx.commit();
        }
        const auto bound = [](Database& db) {
            return db.query(QStringLiteral("test"), QStringLiteral("SELECT current_setting('idle_in_transaction_session_timeout')"))
                .text(0, 0);
        };
        QCOMPARE(bound(t.db()), QStringLiteral("%1s").arg(Database::StuckSaveSeconds));

        // A server whose own bound on idle transactions is a second, for the report's session.
        const QString name = t->query(QStringLiteral("test"), QStringLiteral("SELECT current_database()")).text(0, 0);
        const auto serverBound = [&](const QString& setting) {
            t->command(QStringLiteral("test"), QStringLiteral("ALTER DATABASE \"%1\" %2").arg(name, setting));
        };
        serverBound(QStringLiteral("SET idle_in_transaction_session_timeout = '1s'"));
        const struct Reset {
            std::function<void()> reset;
            ~Reset() { reset(); }
        } reset{[&] { serverBound(QStringLiteral("RESET idle_in_transaction_session_timeout")); }};
        std::unique_ptr<ResultCursor> report =
            t->openSelect(QStringLiteral("test report"), QStringLiteral("SELECT Empnum FROM tbpMaster ORDER BY Empnum"), {});
        QVERIFY(report->next());

        auto stopped = Database::open(t.url(), QStringLiteral("stopped"));
        QCOMPARE(bound(*stopped), QStringLiteral("%1s").arg(Database::StuckSaveSeconds));
        // The program's bound, shortened for the test.
        stopped->query(QStringLiteral("test"), QStringLiteral("SELECT set_config('idle_in_transaction_session_timeout', '1s', false)"));
        stopped->begin();
        stopped->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("STOPPED")));
        // The program stops here, its row locked. The next save waits for the bound, not for ever.
        QElapsedTimer waited;
        waited.start();
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("NEXT")));
        QVERIFY2(waited.elapsed() < (Database::LockWaitSeconds - 1) * 1000, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(t->query(QStringLiteral("test"), QStringLiteral("SELECT Lastname FROM tbpMaster WHERE Empnum = '000001'")).text(0, 0),
                 QStringLiteral("NEXT"));
        // The program that goes on is told that its save is gone.
        try {
            stopped->run(saveEmployee(QStringLiteral("000002"), QStringLiteral("STOPPED")));
            QFAIL("a save went on in a session the server had ended");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.reason().contains(QStringLiteral("nothing of this change was saved")), qPrintable(e.message()));
        }
        stopped->rollback();

        // The report has been idle in its transaction for longer than the server's bound.
        QThread::msleep(1500);
        int rows = 1;
        try {
            while (report->next())
                ++rows;
        } catch (const DatabaseError& e) {
            QFAIL(qPrintable(QStringLiteral("the report's reading was cut: ") + e.message()));
        }
        QCOMPARE(rows, 300);
    }

    void lostServerConnectionIsOpenedAgainForTheNextAction()
    {
        if (!TestDatabase::onPostgres())
            QSKIP("a PostgreSQL server connection");
        TestDatabase t;
        auto admin = Database::open(t.url());
        // Ends the test connection's server session, as a server restart does.
        const auto dropConnection = [&] {
            const qint64 pid = t->query(QStringLiteral("test"), QStringLiteral("SELECT pg_backend_pid()")).number(0, 0);
            admin->query(QStringLiteral("test"), QStringLiteral("SELECT pg_terminate_backend(:pid)"), {{QStringLiteral("pid"), pid}});
            QElapsedTimer t;
            t.start();
            while (admin->query(QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :pid"),
                                {{QStringLiteral("pid"), pid}}).number(0, 0) > 0 && t.elapsed() < 5000)
                QThread::msleep(10);
        };
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("FIRST")));

        dropConnection();
        try {
            employeeCount(t.db());
            QFAIL("a statement ran on a connection the server had ended");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.driverMessage().contains(QStringLiteral("connection to the database server was lost")), qPrintable(e.message()));
        }
        QCOMPARE(employeeCount(t.db()), 1);

        // Inside a transaction the connection stays lost until the transaction's scope ends:
        // its first write went with the old connection and must not look saved.
        {
            Transaction tx(t.db());
            t->run(saveEmployee(QStringLiteral("000002"), QStringLiteral("LOST")));
            dropConnection();
            QVERIFY_THROWS_EXCEPTION(DatabaseError, t->run(saveEmployee(QStringLiteral("000003"), QStringLiteral("LOST"))));
            QVERIFY_THROWS_EXCEPTION(DatabaseError, t->run(saveEmployee(QStringLiteral("000004"), QStringLiteral("LOST"))));
            QVERIFY_THROWS_EXCEPTION(DatabaseError, tx.commit());
        }
        QCOMPARE(t->transactionDepth(), 0);
        QCOMPARE(employeeCount(t.db()), 1);
        t->run(saveEmployee(QStringLiteral("000005"), QStringLiteral("AFTER")));
        QCOMPARE(employeeCount(t.db()), 2);
    }

    // While the connection cannot be opened again (the server down; the SQLite file gone with
    // its drive) every action says so in words, an SQLite file is not made anew in its place,
    // and the first action once it is back goes on with what is on file.
    void connectionGoneSaysSoUntilItIsBack()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("FIRST")));
        ConnectionOutage outage(t);
        outage.cut();
        for (int action = 0; action < 3; ++action) {
            try {
                employeeCount(t.db());
                QFAIL("a statement ran with the connection gone");
            } catch (const DatabaseError& e) {
                QVERIFY2(e.driverMessage().startsWith(QStringLiteral("the connection to the database")), qPrintable(e.message()));
            }
        }
        if (!TestDatabase::onPostgres())
            QVERIFY(!QFile::exists(t->url().path));
        outage.restore();
        QCOMPARE(employeeCount(t.db()), 1);
        t->run(saveEmployee(QStringLiteral("000002"), QStringLiteral("AFTER")));
        QCOMPARE(employeeCount(t.db()), 2);
    }
};

// "--open-database URL": open it once and exit, as a program starting on it does.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--open-database") == 0) {
        try {
            Database::open(QString::fromUtf8(argv[2]));
            return 0;
        } catch (const std::exception& e) {
            fprintf(stdout, "%s\n", e.what());
            return 1;
        }
    }
    tst_manyusers test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_manyusers.moc"
