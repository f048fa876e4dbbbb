// The planner statistics the program keeps itself (PlannerStatistics): a table filled in bulk
// has them gathered when the database is next opened, before anything plans on it; a table
// that has not changed much since is left alone, so an ordinary opening costs a look; and
// another program's work is never waited for.
#include "database/PlannerStatistics.h"
#include "database/Transaction.h"
#include "support/TestDatabase.h"

#include <QtTest>

namespace {

QString numberOf(int i)
{
    return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Employees numbered from..from+count-1, written in one transaction (a bulk load).
void addEmployees(Database& db, int from, int count)
{
    Transaction tx(db);
    for (int i = from; i < from + count; ++i)
        db.run(Statement(QStringLiteral("EmployeeNameSave"))
                   .text(numberOf(i))
                   .text(QStringLiteral("NAME%1").arg(i, 5, 10, QLatin1Char('0')))
                   .text(QStringLiteral("ANA"))
                   .text(QString())
                   .text(QStringLiteral("ER")));
    tx.commit();
}

void removeEmployees(Database& db, int from, int count)
{
    db.query(QStringLiteral("test"), QStringLiteral("DELETE FROM tbpMaster WHERE Empnum >= :a AND Empnum < :b"),
             {{QStringLiteral("a"), numberOf(from)}, {QStringLiteral("b"), numberOf(from + count)}});
}

// The employees the planner believes the table holds, as its statistics say.
qint64 rowsKnown(Database& db)
{
    const QString sql = db.backend() == Backend::PostgreSQL
        ? QStringLiteral("SELECT CAST(reltuples AS BIGINT) AS n FROM pg_class c JOIN pg_namespace s ON s.oid = c.relnamespace "
                         "WHERE s.nspname = current_schema() AND c.relname = 'tbpmaster'")
        : QStringLiteral("SELECT COALESCE(MAX(CAST(SUBSTR(stat, 1, INSTR(stat || ' ', ' ') - 1) AS INTEGER)), 0) AS n "
                         "FROM sqlite_stat1 WHERE tbl = 'tbpMaster'");
    return db.query(QStringLiteral("test"), sql).number(0, 0);
}

} // namespace

class tst_plannerstatistics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    // Filled in bulk after the migrations analysed the empty tables: the next opening gathers
    // the employees' statistics, and the one after finds nothing to gather.
    void aTableFilledInBulkIsGatheredAtTheNextOpening()
    {
        TestDatabase t;
        addEmployees(t.db(), 1, 300);
        QCOMPARE(rowsKnown(t.db()), 0);
        t.reopen();
        QCOMPARE(rowsKnown(t.db()), 300);
        if (!TestDatabase::onPostgres())   // the server counts its changes in its own time
            QCOMPARE(PlannerStatistics::gather(t.db()), QStringList());
    }

    // SQLite: a table is gathered again once it holds more than twice the rows counted; rows
    // deleted and written again (row ids climbing, the rows as many) are not growth.
    void sqliteGathersATableThatMoreThanDoubled()
    {
        if (TestDatabase::onPostgres())
            QSKIP("PostgreSQL counts the rows changed itself");
        TestDatabase t;
        addEmployees(t.db(), 1, 100);
        QVERIFY(PlannerStatistics::gather(t.db()).contains(QStringLiteral("tbpMaster")));
        for (int round = 1; round <= 3; ++round) {
            addEmployees(t.db(), 1 + 100 * round, 100);
            removeEmployees(t.db(), 1 + 100 * (round - 1), 100);
        }
        QVERIFY(!PlannerStatistics::gather(t.db()).contains(QStringLiteral("tbpMaster")));
        addEmployees(t.db(), 401, 90);
        QVERIFY(!PlannerStatistics::gather(t.db()).contains(QStringLiteral("tbpMaster")));
        addEmployees(t.db(), 491, 20);
        QVERIFY(PlannerStatistics::gather(t.db()).contains(QStringLiteral("tbpMaster")));
        QCOMPARE(rowsKnown(t.db()), 210);
    }

    // Another program writing (SQLite: its write lock) or analysing the table (PostgreSQL: the
    // lock ANALYZE takes) is not waited for: the table is left for the next time, and the
    // connection waits for other programs as before.
    void anotherProgramsWorkIsNotWaitedFor()
    {
        TestDatabase t;
        std::unique_ptr<Database> other = Database::open(t.url());
        addEmployees(t.db(), 1, 300);
        auto holding = std::make_unique<Transaction>(*other);
        if (TestDatabase::onPostgres())
            other->command(QStringLiteral("test"), QStringLiteral("LOCK TABLE tbpMaster IN SHARE UPDATE EXCLUSIVE MODE"));
        PlannerStatistics::gather(t.db());
        QCOMPARE(rowsKnown(t.db()), 0);
        if (!TestDatabase::onPostgres())
            QCOMPARE(t->query(QStringLiteral("test"), QStringLiteral("PRAGMA busy_timeout")).number(0, 0),
                     qint64(Database::LockWaitSeconds) * 1000);
        holding.reset();   // rolled back
        PlannerStatistics::gather(t.db());
        QCOMPARE(rowsKnown(t.db()), 300);
    }
};

QTEST_GUILESS_MAIN(tst_plannerstatistics)
#include "tst_plannerstatistics.moc"
