// Each test starts from the migrated database as it is made new, whatever the test before it did,
// although on PostgreSQL one copy serves test after test (TestDatabase, DatabaseReset): rows
// written by any connection, rows deleted from the tables the migrations fill, and sequences
// moved on are all put back; a copy whose schema a test changed is not used again.

#include "database/Database.h"
#include "support/TestDatabase.h"

#include <QtTest>

namespace {

qint64 count(Database& db, const QString& table)
{
    return db.query(QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) AS n FROM ") + table).number(0, 0);
}

// PostgreSQL only: SQLite numbers rows from what the table holds, with no sequence of its own.
qint64 nextTaxEntry(Database& db)
{
    return db.query(QStringLiteral("test"), QStringLiteral("SELECT nextval('tbctaxentry_entryid_seq') AS n")).number(0, 0);
}

bool hasScratchTable(Database& db)
{
    return db.query(QStringLiteral("test"), db.backend() == Backend::PostgreSQL
                                                ? QStringLiteral("SELECT COUNT(*) AS n FROM pg_tables WHERE tablename = 'scratch'")
                                                : QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = 'scratch'"))
               .number(0, 0)
           > 0;
}

// Whether the template was set up to be put back in place (its maker a superuser).
bool madeToBePutBack(Database& db)
{
    return db.query(QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) AS n FROM pg_namespace WHERE nspname = 'copy_reset'"))
               .number(0, 0)
           == 1;
}

} // namespace

class tst_testdatabases : public QObject {
    Q_OBJECT

private slots:
    void theNextTestFindsNothingOfThisOne()
    {
        QString firstUrl;
        qint64 menuRows = 0;
        qint64 fieldRows = 0;
        qint64 firstTaxEntry = 0;
        {
            TestDatabase t;
            firstUrl = t.url();
            menuRows = count(t.db(), QStringLiteral("tbpPersonnelSettingsMenu"));
            fieldRows = count(t.db(), QStringLiteral("tbcReportFields"));
            QVERIFY(menuRows > 0 && fieldRows > 0);
            if (TestDatabase::onPostgres()) {
                firstTaxEntry = nextTaxEntry(t.db());
                nextTaxEntry(t.db());
            }
            t->command(QStringLiteral("test"), QStringLiteral("DELETE FROM tbcReportFields"));
            t->command(QStringLiteral("test"), QStringLiteral("UPDATE tbpPersonnelSettingsMenu SET Description = 'changed'"));
            // Another connection's rows, in a table that refers to the one emptied above.
            std::unique_ptr<Database> other = Database::open(t.url());
            other->command(QStringLiteral("test"), QStringLiteral("INSERT INTO tbpPersonnelUserSettings (UserID, Code, Status) "
                                                                  "SELECT 'CLERK', Code, '1' FROM tbpPersonnelSettingsMenu"));
            QCOMPARE(count(t.db(), QStringLiteral("tbpPersonnelUserSettings")), menuRows);
            // A write rolled back still moves a sequence on.
            if (TestDatabase::onPostgres()) {
                t->begin();
                nextTaxEntry(t.db());
                t->rollback();
            }
        }
        TestDatabase next;
        if (TestDatabase::onPostgres() && madeToBePutBack(next.db()))
            QCOMPARE(next.url(), firstUrl);   // the same copy, put back
        QCOMPARE(count(next.db(), QStringLiteral("tbcReportFields")), fieldRows);
        QCOMPARE(count(next.db(), QStringLiteral("tbpPersonnelSettingsMenu")), menuRows);
        QCOMPARE(next->query(QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) AS n FROM tbpPersonnelSettingsMenu "
                                                                    "WHERE Description = 'changed'"))
                     .number(0, 0),
                 0);
        QCOMPARE(count(next.db(), QStringLiteral("tbpPersonnelUserSettings")), 0);
        if (TestDatabase::onPostgres())
            QCOMPARE(nextTaxEntry(next.db()), firstTaxEntry);
    }

    void aChangedSchemaIsNotHandedOn()
    {
        QString firstUrl;
        {
            TestDatabase t;
            firstUrl = t.url();
            t->command(QStringLiteral("test"), QStringLiteral("CREATE TABLE scratch (n integer)"));
            QVERIFY(hasScratchTable(t.db()));
        }
        TestDatabase next;
        QVERIFY(next.url() != firstUrl);
        QVERIFY(!hasScratchTable(next.db()));
    }
};

QTEST_GUILESS_MAIN(tst_testdatabases)
#include "tst_testdatabases.moc"
