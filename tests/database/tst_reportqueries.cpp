// A report definition's query on the backend under test: whatever its text, it reads and
// nothing else (no row changed, no lock kept, no second statement), a refusal names the report
// and says why, and the honest queries run as written, read in batches.
#include "database/DatabaseError.h"
#include "database/ReadOnlyCursor.h"
#include "database/ReadOnlySql.h"
#include "database/ReadWait.h"
#include "database/ResultCursor.h"
#include "database/SqliteHandle.h"
#include "database/Transaction.h"
#include "platform/report/ReportDocument.h"
#include "support/TestDatabase.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QtTest>

#include <sqlite3.h>

namespace {

const QString kReport = QStringLiteral("REPORTS/Hostile.rpt");

int employeeCount(Database& db)
{
    return db.query(QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) AS n FROM tbpMaster")).number(0, 0);
}

void addEmployees(Database& db, int count)
{
    Transaction tx(db);
    for (int i = 0; i < count; ++i)
        db.run(Statement(QStringLiteral("EmployeeNameSave"))
                   .text(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')))
                   .text(QStringLiteral("NAME%1").arg(i, 5, 10, QLatin1Char('0')))
                   .text(QStringLiteral("ANA")).text(QString()).text(QStringLiteral("ER")));
    tx.commit();
}

} // namespace

class tst_reportqueries : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    // Each text would change rows, end the read-only guard or take a lock if it ran as a
    // naive reader of quotes and comments sees it. `refused` is what the message must say;
    // empty where the backend itself stops it (a syntax the other backend does not share).
    void hostileQueriesChangeNothing_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("refused");
        const QString second = QStringLiteral("more than one statement");
        QTest::newRow("second statement") << QStringLiteral("SELECT 1 AS n; DELETE FROM tbpMaster") << second;
        QTest::newRow("behind a line comment") << QStringLiteral("SELECT 1 AS n -- '\n; DELETE FROM tbpMaster; SELECT 'x' AS n") << second;
        QTest::newRow("behind a block comment") << QStringLiteral("SELECT 1 AS n /* ' */; DELETE FROM tbpMaster; SELECT ' ' AS n") << second;
        QTest::newRow("after a dollar quote") << QStringLiteral("SELECT $$'$$ AS n; DELETE FROM tbpMaster; SELECT '$$' AS n")
                                             << (TestDatabase::onPostgres() ? second : QStringLiteral("parameter mark"));
        QTest::newRow("after an escaped quote") << QStringLiteral("SELECT E'\\'' AS n; DELETE FROM tbpMaster; SELECT '' AS n")
                                               << (TestDatabase::onPostgres() ? second : QString());
        QTest::newRow("behind a nested comment") << QStringLiteral("SELECT 1 AS n /* /* */ ' */; DELETE FROM tbpMaster --'")
                                                << (TestDatabase::onPostgres() ? second : QString());
        QTest::newRow("unclosed comment") << QStringLiteral("SELECT 1 AS n /* ; DELETE FROM tbpMaster") << QStringLiteral("not closed");
        QTest::newRow("not a select") << QStringLiteral("DELETE FROM tbpMaster") << QStringLiteral("not one SELECT");
        QTest::newRow("writing with") << QStringLiteral("WITH gone AS (DELETE FROM tbpMaster RETURNING Empnum) SELECT COUNT(*) AS n FROM gone")
                                     << QString();
        QTest::newRow("session lock") << QStringLiteral("SELECT pg_advisory_lock(727275) AS n") << QStringLiteral("calls pg_advisory_lock");
        QTest::newRow("lock, spaced") << QStringLiteral("SELECT PG_ADVISORY_LOCK /* x */ (727275) AS n") << QStringLiteral("calls PG_ADVISORY_LOCK");
        QTest::newRow("lock, qualified") << QStringLiteral("SELECT pg_catalog.pg_advisory_lock(727275) AS n") << QStringLiteral("qualified name");
        QTest::newRow("lock, quoted") << QStringLiteral("SELECT \"pg_advisory_lock\"(727275) AS n") << QStringLiteral("quoted name");
        QTest::newRow("lock in a from") << QStringLiteral("SELECT 1 AS n FROM pg_try_advisory_lock(727275)") << QStringLiteral("calls pg_try_advisory_lock");
        QTest::newRow("guard turned off") << QStringLiteral("SELECT set_config('default_transaction_read_only', 'off', false) AS n")
                                         << QStringLiteral("calls set_config");
        QTest::newRow("sequence") << QStringLiteral("SELECT nextval('s') AS n") << QStringLiteral("calls nextval");
        QTest::newRow("numbered parameter") << QStringLiteral("SELECT Empnum FROM tbpMaster WHERE Empnum = $1 OR ?1 = ''")
                                           << QStringLiteral("parameter mark");
    }

    void hostileQueriesChangeNothing()
    {
        QFETCH(QString, sql);
        QFETCH(QString, refused);
        TestDatabase t;
        addEmployees(t.db(), 2);
        try {
            const Recordset rs = t->select(kReport, sql, {});
            QFAIL(qPrintable(QStringLiteral("ran, %1 rows").arg(rs.rowCount())));
        } catch (const DatabaseError& e) {
            QCOMPARE(e.procedure(), kReport);
            QVERIFY2(!e.driverMessage().contains(QLatin1String("not an error")), qPrintable(e.message()));
            if (!refused.isEmpty()) {
                QVERIFY2(e.driverMessage().startsWith(QLatin1String("the report's query was refused: ")), qPrintable(e.message()));
                QVERIFY2(e.driverMessage().contains(refused), qPrintable(e.message()));
            }
        }
        QCOMPARE(employeeCount(t.db()), 2);
        if (TestDatabase::onPostgres()) {
            // No lock outlives the report (a key of its own here: other test programs take the
            // program's own at the same time).
            QVERIFY(t->query(QStringLiteral("test"), QStringLiteral("SELECT pg_try_advisory_lock(727275) AS ok")).value(0, 0).toBool());
            t->query(QStringLiteral("test"), QStringLiteral("SELECT pg_advisory_unlock(727275) AS ok"));
        }
    }

    // Quotes and comments holding what would be refused outside them are only texts; names
    // match in any letter case and keep their number when used twice.
    void honestQueriesRunAsWritten()
    {
        TestDatabase t;
        addEmployees(t.db(), 3);
        const QString sql = QStringLiteral(
            "-- a comment; DELETE FROM tbpMaster\n"
            "SELECT Empnum, ';-- pg_advisory_lock(1) /*' AS \"Text\", 'it''s' AS \"Quote\" /* ; ( */\n"
            "  FROM tbpMaster WHERE Empnum <> :skip AND (:Skip = '' OR UPPER(Lastname) LIKE 'NAME%')\n"
            " ORDER BY Empnum;\n");
        const Recordset rs = t->select(kReport, sql, {{QStringLiteral("SKIP"), SqlValue::text(QStringLiteral("000001"))}});
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.text(1, QStringLiteral("Empnum")), QStringLiteral("000002"));
        QCOMPARE(rs.text(0, QStringLiteral("Text")), QStringLiteral(";-- pg_advisory_lock(1) /*"));
        QCOMPARE(rs.text(0, QStringLiteral("Quote")), QStringLiteral("it's"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t->select(kReport, QStringLiteral("SELECT :Missing AS n"), {}));
    }

    // A long result comes in batches, every row once and in order, on a connection of its own:
    // the shared one saves while the report is open, and the report still sees what it began with.
    // The batches' ends: a first batch that is full and the last, full batches after it, a short one.
    void longResultReadsInBatchesBesideTheSharedConnection_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one full first batch") << ReadOnlyCursor::FirstBatchRows;
        QTest::newRow("full batches") << ReadOnlyCursor::FirstBatchRows + ReadOnlyCursor::BatchRows;
        QTest::newRow("a short batch last") << ReadOnlyCursor::FirstBatchRows + ReadOnlyCursor::BatchRows * 2 + 7;
    }

    void longResultReadsInBatchesBesideTheSharedConnection()
    {
        QFETCH(int, rows);
        TestDatabase t;
        addEmployees(t.db(), rows);
        std::unique_ptr<ResultCursor> cursor =
            t->openSelect(kReport, QStringLiteral("SELECT Empnum, Lastname FROM tbpMaster ORDER BY Empnum"), {});
        QVERIFY(cursor->next());
        t->run(Statement(QStringLiteral("EmployeeNameSave")).text(QStringLiteral("999999")).text(QStringLiteral("LATE"))
                   .text(QStringLiteral("ANA")).text(QString()).text(QStringLiteral("ER")));
        int read = 1;
        QString last = cursor->value(0).toString();
        while (cursor->next()) {
            QVERIFY(cursor->value(0).toString() > last);
            last = cursor->value(0).toString();
            ++read;
        }
        QCOMPARE(read, rows);
        cursor.reset();
        QCOMPARE(employeeCount(t.db()), rows + 1);
    }

    // A second reading of a report opened beside the first (its workbook while its pages are laid
    // out) reads on the first one's connection, starting none of its own (on PostgreSQL no second
    // session), and gives every row; the first then reads on from where it stood, to its end, in
    // order. One that fails, as it opens or after its first batch (in the middle of the
    // transaction the two share), leaves the first reading on alike.
    void aReadingBesideAnotherGoesOnItsConnection_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("fails");
        QTest::newRow("read whole") << QStringLiteral("SELECT Empnum FROM tbpMaster ORDER BY Empnum DESC") << false;
        QTest::newRow("fails as it opens") << QStringLiteral("SELECT Empnum FROM tbNoSuchTable") << true;
        if (TestDatabase::onPostgres())
            QTest::newRow("fails after its first batch")
                << QStringLiteral("SELECT CAST(CASE WHEN Empnum < '000300' THEN Empnum ELSE 'x' END AS integer) AS n "
                                  "FROM tbpMaster ORDER BY Empnum")
                << true;
    }

    void aReadingBesideAnotherGoesOnItsConnection()
    {
        QFETCH(QString, second);
        QFETCH(bool, fails);
        const int rows = ReadOnlyCursor::FirstBatchRows + ReadOnlyCursor::BatchRows + 7;
        TestDatabase t;
        addEmployees(t.db(), rows);
        const auto reportConnections = [] {
            const QStringList names = QSqlDatabase::connectionNames();
            return std::count_if(names.cbegin(), names.cend(), [](const QString& n) { return n.startsWith(QLatin1String("REPORT-")); });
        };
        std::unique_ptr<ResultCursor> first =
            t->openSelect(kReport, QStringLiteral("SELECT Empnum FROM tbpMaster ORDER BY Empnum"), {});
        QStringList read;
        // Into its second batch, which the connection is still sending.
        while (read.size() < ReadOnlyCursor::FirstBatchRows + 50 && first->next())
            read << first->value(0).toString();
        const auto connections = reportConnections();
        first->setBatchAside();
        bool failed = false;
        int besideRows = 0;
        try {
            std::unique_ptr<ResultCursor> beside = t->openSelect(kReport, second, {}, ReadOnlyCursor::RowsWanted::All, first->connection());
            QCOMPARE(reportConnections(), connections);
            QString last = QStringLiteral("999999");
            while (beside->next()) {
                QVERIFY(beside->value(0).toString() < last);
                last = beside->value(0).toString();
                ++besideRows;
            }
        } catch (const DatabaseError&) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        QCOMPARE(besideRows, fails ? besideRows : rows);
        QCOMPARE(reportConnections(), connections);
        while (first->next())
            read << first->value(0).toString();
        QCOMPARE(read.size(), rows);
        QVERIFY(std::is_sorted(read.cbegin(), read.cend()));
        QCOMPARE(read.constLast(), QStringLiteral("%1").arg(rows - 1, 6, 10, QLatin1Char('0')));
    }

    // The workbook of a report whose pages are still being laid out (Export in the viewer) reads
    // beside the layout, on its connection: no report connection is added while it reads, and
    // the layout then goes on to the same pages as a report laid out alone, whether the export
    // read to its end or was stopped partway.
    void exportWhileLaidOutReadsBesideThePages_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("read to its end") << false;
        QTest::newRow("stopped partway") << true;
    }

    void exportWhileLaidOutReadsBesideThePages()
    {
        QFETCH(bool, stopped);
        TestDatabase t;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("COUNT.RPT"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[query]\nWITH RECURSIVE Counter AS (SELECT 1 AS N UNION ALL SELECT N + 1 FROM Counter WHERE N < 3000)\n"
                   "SELECT N AS \"Number\" FROM Counter\n[columns]\nNumber | Number | 20\n");
        file.close();
        const auto reportConnections = [] {
            const QStringList names = QSqlDatabase::connectionNames();
            return std::count_if(names.cbegin(), names.cend(), [](const QString& n) { return n.startsWith(QLatin1String("REPORT-")); });
        };
        const auto alone = ReportDocument::open(path);
        alone->run(t.db());
        const int pages = alone->render().pageCount();

        const auto report = ReportDocument::open(path);
        report->run(t.db());
        QVERIFY(report->layOutUntil(1));
        QVERIFY(!report->isLaidOut());
        const auto connections = reportConnections();
        auto most = connections;
        int written = 0;
        try {
            report->exportToXlsx(dir.filePath(QStringLiteral("count.xlsx")), [&](int rows, int) {
                most = std::max(most, reportConnections());
                written = rows;
                if (stopped && rows >= 1000)
                    throw ReadCancelled();
            });
        } catch (const ReadCancelled&) {
            QVERIFY(stopped);
        }
        QCOMPARE(most, connections);
        QCOMPARE(written, stopped ? 1000 : 3000);
        QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("count.xlsx"))), !stopped);
        QCOMPARE(report->render().pageCount(), pages);
        const auto texts = [](const ReportPage& page) {
            QStringList out;
            for (const ReportItem& item : page.items)
                out << item.text;
            return out;
        };
        for (int p : {1, pages / 2, pages - 1})
            QCOMPARE(texts(report->pagesSoFar().pages[p]), texts(alone->pagesSoFar().pages[p]));
    }

    // A report's statement is kept prepared with its connection for the next report, but holds
    // nothing of the file once the report is done with it, read to the end or not: the rows saved
    // after it are written through to the file at once (on SQLite nothing older is still being
    // read), and the statement read again sees them.
    void keptStatementHoldsNothingBetweenReports_data()
    {
        QTest::addColumn<bool>("toTheEnd");
        QTest::newRow("read to the end") << true;
        QTest::newRow("left after its first row") << false;
    }

    void keptStatementHoldsNothingBetweenReports()
    {
        QFETCH(bool, toTheEnd);
        TestDatabase t;
        addEmployees(t.db(), 3);
        const QString sql = QStringLiteral("SELECT Empnum FROM tbpMaster ORDER BY Empnum");
        {
            std::unique_ptr<ResultCursor> cursor = t->openSelect(kReport, sql, {});
            QVERIFY(cursor->next());
            while (toTheEnd && cursor->next()) {
            }
        }
        t->run(Statement(QStringLiteral("EmployeeNameSave")).text(QStringLiteral("999999")).text(QStringLiteral("LATE"))
                   .text(QStringLiteral("ANA")).text(QString()).text(QStringLiteral("ER")));
        if (!TestDatabase::onPostgres()) {
            const Recordset checkpoint = t->query(QStringLiteral("test"), QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
            QCOMPARE(checkpoint.number(0, 2), checkpoint.number(0, 1));
        }
        std::unique_ptr<ResultCursor> again = t->openSelect(kReport, sql, {});
        QStringList read;
        while (again->next())
            read << again->value(0).toString();
        QCOMPARE(read.size(), 4);
        QCOMPARE(read.constLast(), QStringLiteral("999999"));
    }

    // A report's connection made ready beforehand is the one the report reads on, with the values
    // it is opened with, not the ones it was made ready with (the clerk changed a filter after the
    // window opened): on PostgreSQL the server lists the session that read the first statement and
    // planned the second (EXPLAIN, the last it ran) as the one that then fetches the report's
    // rows, and no other session is started for it. Only this test's database is looked at: the
    // server lists the sessions of every test running beside it. A preparation that cannot plan
    // (a name without a value) says nothing, and the report's own reading runs as ever.
    void reportReadsOnTheConnectionMadeReadyForIt()
    {
        TestDatabase t;
        TestDatabase other;
        // The other database is read first: the connection kept after its reading, one at the
        // most, then takes the place of any kept for this test's database by a test before.
        addEmployees(other.db(), 2);
        other->prepareSelect({QStringLiteral("SELECT :Missing AS n FROM tbpMaster")}, {});
        QCOMPARE(other->select(kReport, QStringLiteral("SELECT COUNT(*) AS n FROM tbpMaster"), {}).number(0, 0), 2);

        addEmployees(t.db(), 3);
        const QString marker = QUuid::createUuid().toString(QUuid::Id128);
        const QString sql = QStringLiteral("SELECT Empnum FROM tbpMaster WHERE Empnum <> :Skip ORDER BY Empnum");
        const QString planned = QStringLiteral("SELECT Empnum FROM tbpMaster WHERE Empnum = :Skip /* %1 */").arg(marker);
        const auto skipping = [](const char* empnum) {
            return QHash<QString, SqlValue>{{QStringLiteral("Skip"), SqlValue::text(QString::fromLatin1(empnum))}};
        };
        const bool pg = TestDatabase::onPostgres();
        const auto sessions = [&](const QString& like) {
            return t->query(QStringLiteral("test"), QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND query LIKE :q"),
                            {{QStringLiteral("q"), like}});
        };
        t->prepareSelect({sql, planned}, skipping("000001"));
        qint64 prepared = 0;
        for (QDeadlineTimer deadline(10000); pg && prepared == 0 && !deadline.hasExpired(); QThread::msleep(10)) {
            const Recordset rs = sessions(QStringLiteral("EXPLAIN %") + marker + QLatin1Char('%'));
            prepared = rs.rowCount() == 1 ? rs.number(0, 0) : 0;
        }
        QVERIFY(!pg || prepared != 0);
        std::unique_ptr<ResultCursor> cursor = t->openSelect(kReport, sql, skipping("000002"));
        QStringList read;
        while (cursor->next())
            read << cursor->value(0).toString();
        QCOMPARE(read, (QStringList{QStringLiteral("000000"), QStringLiteral("000001")}));
        if (pg) {
            const Recordset fetching = sessions(QStringLiteral("FETCH FORWARD % report_rows"));
            QCOMPARE(fetching.rowCount(), 1);
            QCOMPARE(fetching.number(0, 0), prepared);
        }
        cursor.reset();
    }

    // The connection kept from the last report is made ready for the next one as a new one would
    // be: its statements read ahead on it (PostgreSQL: the session that fetched the last report's
    // rows is the one that plans the next one's second statement; SQLite: the next statements
    // prepared on it), so a second report in a session does not meet a cold catalogue and cold
    // pages when the clerk presses the button. The report then reads with its own values.
    void keptConnectionIsMadeReadyForTheNextReport()
    {
        TestDatabase t;
        addEmployees(t.db(), 3);
        const bool pg = TestDatabase::onPostgres();
        const auto sessions = [&](const QString& like) {
            return t->query(QStringLiteral("test"), QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND query LIKE :q"),
                            {{QStringLiteral("q"), like}});
        };
        qint64 earlier = 0;
        {
            std::unique_ptr<ResultCursor> cursor = t->openSelect(kReport, QStringLiteral("SELECT Lastname FROM tbpMaster"), {});
            QVERIFY(cursor->next());
            if (pg) {
                const Recordset fetching = sessions(QStringLiteral("FETCH FORWARD % report_rows"));
                QCOMPARE(fetching.rowCount(), 1);
                earlier = fetching.number(0, 0);
            }
        }
        const QString marker = QUuid::createUuid().toString(QUuid::Id128);
        const QString sql = QStringLiteral("SELECT Empnum FROM tbpMaster WHERE Empnum <> :Skip ORDER BY Empnum");
        const QString planned = QStringLiteral("SELECT Empnum FROM tbpMaster WHERE Empnum = :Skip /* %1 */").arg(marker);
        const auto skipping = [](const char* empnum) {
            return QHash<QString, SqlValue>{{QStringLiteral("Skip"), SqlValue::text(QString::fromLatin1(empnum))}};
        };
        t->prepareSelect({sql, planned}, skipping("000001"));
        if (pg) {
            qint64 prepared = 0;
            for (QDeadlineTimer deadline(10000); prepared == 0 && !deadline.hasExpired(); QThread::msleep(10)) {
                const Recordset rs = sessions(QStringLiteral("EXPLAIN %") + marker + QLatin1Char('%'));
                prepared = rs.rowCount() == 1 ? rs.number(0, 0) : 0;
            }
            QCOMPARE(prepared, earlier);
        } else {
            QStringList kept;
            for (const QString& name : QSqlDatabase::connectionNames()) {
                if (!name.startsWith(QLatin1String("REPORT-")))
                    continue;
                sqlite3* handle = SqliteHandle(QSqlDatabase::database(name, false));
                for (sqlite3_stmt* st = handle ? sqlite3_next_stmt(handle, nullptr) : nullptr; st; st = sqlite3_next_stmt(handle, st))
                    kept << QString::fromUtf8(sqlite3_sql(st));
            }
            // As the connection holds them: each name a numbered mark.
            const auto holds = [&kept](const QString& start) {
                return std::any_of(kept.cbegin(), kept.cend(), [&](const QString& k) { return k.startsWith(start); });
            };
            QVERIFY2(holds(QStringLiteral("SELECT Empnum FROM tbpMaster WHERE Empnum <> :"))
                         && holds(QStringLiteral("SELECT Empnum FROM tbpMaster WHERE Empnum = :")),
                     qPrintable(kept.join(QLatin1Char('\n'))));
        }
        std::unique_ptr<ResultCursor> cursor = t->openSelect(kReport, sql, skipping("000002"));
        QStringList read;
        while (cursor->next())
            read << cursor->value(0).toString();
        QCOMPARE(read, (QStringList{QStringLiteral("000000"), QStringLiteral("000001")}));
        if (pg)
            QCOMPARE(sessions(QStringLiteral("FETCH FORWARD % report_rows")).number(0, 0), earlier);
    }

    // The report's session plans for its first rows and compiles nothing, but joins the tables in
    // the order the planner finds best, as the server's other sessions do: the table whose index
    // holds the printed order is not always the one a definition names first (the pay slip reads
    // its lines in the 201 file's name order), and a join order fixed as written sorted every
    // line of the period before the first page.
    void reportSessionLeavesTheJoinOrderToThePlanner()
    {
        if (!TestDatabase::onPostgres())
            QSKIP("PostgreSQL's planner settings");
        TestDatabase t;
        const QString sql = QStringLiteral("SELECT name, setting FROM pg_settings WHERE name IN ('join_collapse_limit', "
                                           "'from_collapse_limit', 'cursor_tuple_fraction', 'jit') ORDER BY name");
        const Recordset server = t->query(QStringLiteral("test"), sql);
        const Recordset report = t->select(kReport, sql, {});
        QCOMPARE(report.rowCount(), 4);
        QHash<QString, QString> serverSetting, reportSetting;
        for (int r = 0; r < 4; ++r) {
            serverSetting.insert(server.text(r, 0), server.text(r, 1));
            reportSetting.insert(report.text(r, 0), report.text(r, 1));
        }
        QCOMPARE(reportSetting.value(QStringLiteral("join_collapse_limit")), serverSetting.value(QStringLiteral("join_collapse_limit")));
        QCOMPARE(reportSetting.value(QStringLiteral("from_collapse_limit")), serverSetting.value(QStringLiteral("from_collapse_limit")));
        QVERIFY(reportSetting.value(QStringLiteral("join_collapse_limit")).toInt() > 1);
        QCOMPARE(reportSetting.value(QStringLiteral("cursor_tuple_fraction")), QStringLiteral("0.01"));
        QCOMPARE(reportSetting.value(QStringLiteral("jit")), QStringLiteral("off"));
    }

    // A reading whose first page waits for every row (a summary by department) has the planner
    // weigh its plans by their whole cost, for its own transaction only: the next reading in
    // the same kept session plans for its first rows again.
    void aReadingOfEveryRowIsPlannedForItsWholeCost()
    {
        if (!TestDatabase::onPostgres())
            QSKIP("PostgreSQL's planner settings");
        TestDatabase t;
        const QString sql = QStringLiteral("SELECT setting FROM pg_settings WHERE name = 'cursor_tuple_fraction'");
        const auto read = [&](ReadOnlyCursor::RowsWanted wanted) { return t->openSelect(kReport, sql, {}, wanted)->readAll().text(0, 0); };
        QCOMPARE(read(ReadOnlyCursor::RowsWanted::All), QStringLiteral("1"));
        QCOMPARE(read(ReadOnlyCursor::RowsWanted::First), QStringLiteral("0.01"));
        QCOMPARE(read(ReadOnlyCursor::RowsWanted::All), QStringLiteral("1"));
    }

    // A query written as several statements reads them in turn, each in its own order, an empty
    // one adding nothing; each statement is checked on its own, so a second one that writes is
    // refused, and one whose columns differ from the first's is said. A statement's condition
    // on the values read before it decides whether it runs.
    void statementsAreReadInTurn_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("listed");   // group headings and employee numbers, or the error's words
        const QString head = QStringLiteral("SELECT '%1' AS \"List\", Empnum AS \"Empnum\" FROM tbpMaster");
        QTest::newRow("three lists")
            << head.arg("LAST FIRST") + " ORDER BY Lastname DESC;\n" + head.arg("NONE") + " WHERE Empnum = 'X';\n"
                   + head.arg("BY NUMBER") + " WHERE Empnum <> '000001' ORDER BY Empnum"
            << false << QStringList{"LAST FIRST", "000002", "000001", "000000", "BY NUMBER", "000000", "000002"};
        QTest::newRow("one statement ending with a semicolon")
            << head.arg("ONE") + " ORDER BY Empnum;" << false << QStringList{"ONE", "000000", "000001", "000002"};
        QTest::newRow("a second statement that writes")
            << head.arg("ONE") + ";\nDELETE FROM tbpMaster" << true << QStringList{"the report's query was refused", "not one SELECT"};
        QTest::newRow("other columns")
            << head.arg("ONE") + ";\nSELECT Empnum AS \"Empnum\", 'TWO' AS \"List\" FROM tbpMaster"
            << true << QStringList{"statement 2", "Empnum, List"};
        // A statement whose condition fails on the values read before it is not run at all: the
        // one reading a table that does not exist would fail if it were.
        const QString values = QStringLiteral("values:\nSELECT COUNT(*) AS \"Staff\" FROM tbpMaster;\n");
        QTest::newRow("statements chosen by values read on the way")
            << head.arg("ONE") + " WHERE Empnum = '000001';\n" + values + "when Staff <> 3\n"
                   + "SELECT 'NEVER' AS \"List\", Empnum AS \"Empnum\" FROM tbNoSuchTable;\nwhen staff = 2, 3\n"
                   + head.arg("BY NUMBER") + " ORDER BY Empnum"
            << false << QStringList{"ONE", "000001", "BY NUMBER", "000000", "000001", "000002"};
        QTest::newRow("a condition naming nothing read")
            << head.arg("ONE") + ";\n" + values + "when Nobody = 1\n" + head.arg("TWO")
            << true << QStringList{"statement 3", "Nobody"};
        // Values read first choose the statement that prints first, or pass over every one: the
        // report is then empty and its layout still finds the columns it names.
        const QString never = QStringLiteral("SELECT 'NEVER' AS \"List\", Empnum AS \"Empnum\" FROM tbNoSuchTable;\n");
        QTest::newRow("values read first")
            << values + "when Staff = 0\n" + never + "when Staff = 3\n" + head.arg("BY NUMBER") + " WHERE Empnum <> '000001' ORDER BY Empnum"
            << false << QStringList{"BY NUMBER", "000000", "000002"};
        QTest::newRow("no statement runs") << values + "when Staff = 0\n" + never + "when Staff = 1, 2\n" + never << false
                                           << QStringList{};
    }

    void statementsAreReadInTurn()
    {
        QFETCH(QString, query);
        QFETCH(bool, fails);
        QFETCH(QStringList, listed);
        TestDatabase t;
        addEmployees(t.db(), 3);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LISTS.RPT"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("[query]\n" + query + "\n[columns]\nEmpnum | Number | 20\n[group]\nfield: List\nheader: {List}\n").toUtf8());
        file.close();
        QStringList got;
        try {
            const auto report = ReportDocument::open(path);
            report->run(t.db());
            for (const ReportRow& row : report->rows().rows) {
                if (row.kind == ReportRow::Kind::GroupHeader)
                    got << row.label;
                else if (row.kind == ReportRow::Kind::Detail)
                    got << row.cells.value(0).toString();
            }
        } catch (const ReportError& e) {
            got << e.message();
        } catch (const DatabaseError& e) {
            got << e.message();
        }
        if (fails) {
            QCOMPARE(got.size(), 1);
            for (const QString& words : listed)
                QVERIFY2(got.first().contains(words), qPrintable(got.first()));
        } else {
            QCOMPARE(got, listed);
        }
        QCOMPARE(employeeCount(t.db()), 3);
    }
};

QTEST_GUILESS_MAIN(tst_reportqueries)
#include "tst_reportqueries.moc"
