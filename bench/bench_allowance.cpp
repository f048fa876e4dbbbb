// An allowance granted to all employees through the allowance record (the statement the entry
// window sends, through the procedure catalogue) against one bare prepared INSERT ... SELECT of
// the same rows in one transaction, on the same connection, in the same run. Before each side
// the grants of the bench's code are removed (not timed), so both write every row afresh.
//   bench_allowance [sizes...]      (default 1000; the goal, within 1.5x, is checked at 10000 100000)
// With PERSONNEL_BENCH_PG=postgresql://... it runs on that server (in a schema of its own) too.

#include "BenchSample.h"
#include "Median.h"
#include "timepay/clsAllowanceEntry.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace {

constexpr int Rounds = 9;
const QString Code = QStringLiteral("BNX");

const char* const BareInsert[] = {
    "INSERT INTO tbpEmployeeAllowance (Empnum, AllowanceCode, AllowanceAmount, IsPercentage, DateGranted, Status) "
    "SELECT Empnum, ?, ?, ?, ?, ? FROM tbpMaster"};
const char* const RemoveGrants[] = {"DELETE FROM tbpEmployeeAllowance WHERE AllowanceCode = ?"};

void removeGrants(Database& db)
{
    auto q = BenchSample::prepareBare(db, RemoveGrants);
    q[0]->bindValue(0, Code);
    if (!q[0]->exec())
        std::printf("cleanup failed: %s\n", qPrintable(q[0]->lastError().text()));
}

qint64 grantThroughRecord(Database& db, int& rows)
{
    AllowanceGrant g;
    g.code = Code;
    g.description = QStringLiteral("BENCH ALLOWANCE");
    g.amount = QStringLiteral("1,500.00");
    g.dateGranted = QStringLiteral("01/15/2024");
    g.status = QStringLiteral("1 - ACTIVE");
    clsAllowanceEntry entry(g);
    entry.thisEmployeeOnly = false;
    QElapsedTimer timer;
    timer.start();
    rows = entry.save(db, QString());
    return timer.nsecsElapsed();
}

qint64 grantBare(Database& db, int& rows)
{
    QSqlDatabase conn = QSqlDatabase::database(db.connectionName());
    auto q = BenchSample::prepareBare(db, BareInsert);
    QElapsedTimer timer;
    timer.start();
    conn.transaction();
    q[0]->bindValue(0, Code);
    q[0]->bindValue(1, qlonglong(15000000));
    q[0]->bindValue(2, 0);
    q[0]->bindValue(3, db.bindable(SqlValue::date(QDate(2024, 1, 15))));
    q[0]->bindValue(4, QStringLiteral("1"));
    if (!q[0]->exec())
        std::printf("bare insert failed: %s\n", qPrintable(q[0]->lastError().text()));
    rows = q[0]->numRowsAffected();
    conn.commit();
    return timer.nsecsElapsed();
}

void benchOne(Database& db, const QString& backend)
{
    QList<double> ours, bare, ratios;
    int ourRows = 0, bareRows = 0;
    for (int round = 0; round < Rounds; ++round) {
        removeGrants(db);
        const qint64 a = grantThroughRecord(db, ourRows);
        removeGrants(db);
        const qint64 b = grantBare(db, bareRows);
        ours << a / 1e6;
        bare << b / 1e6;
        ratios << double(a) / double(b);
    }
    removeGrants(db);
    std::printf("%-10s grant to all: ours %.1f ms (%d rows), bare INSERT ... SELECT %.1f ms (%d rows); "
                "ratio %.2f (median of %d rounds' ratios), %.2f (of the medians)\n",
                qPrintable(backend), Median(ours), ourRows, Median(bare), bareRows, Median(ratios), Rounds,
                Median(ours) / Median(bare));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("An allowance granted to all employees, %d rounds\n", Rounds);
    for (int size : BenchSample::sizes(app))
        BenchSample::forEachBackend(size, benchOne);
    return 0;
}
