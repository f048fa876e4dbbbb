// The batch salary update of every employee (the window's record and its one procedure: the
// rates raised, a salary history row and a new row version each), against one bare UPDATE of
// the same rows in a transaction on the same connection, in the same run, in turns. A second
// bare side also writes the same history rows, to show what the history itself costs.
//   bench_batch_salary [sizes...]      (default 1000 100000; SQLite in a temporary folder)
// With PERSONNEL_BENCH_PG=postgresql://... it runs on that server (in a schema of its own) too.

#include "BenchSample.h"
#include "Median.h"
#include "database/Database.h"
#include "startup/modPersonnel.h"
#include "timepay/clsBatchUpdateSalary.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

constexpr int Rounds = 5;

const char* const BareUpdate =
    "UPDATE tbpMaster SET DayRate = DayRate + :d, MonthRate = MonthRate + :m, RowVersion = RowVersion + 1 "
    "WHERE DateResigned IS NULL";
const char* const BareHistory =
    "INSERT INTO tbpEmployeeRateHistory (Empnum, DateCovered, DateFrom, MonthRate, Longevity, HazardPay, PERA, AddCom, "
    "Laundry, Subsistence) SELECT m.Empnum, :c, :f, m.MonthRate + :m, COALESCE(h.Longevity, 0), "
    "COALESCE(h.HazardPay, 0), COALESCE(h.PERA, 0), COALESCE(h.AddCom, 0), COALESCE(h.Laundry, 0), "
    "COALESCE(h.Subsistence, 0) FROM tbpMaster m LEFT JOIN (SELECT Empnum, MAX(RecordId) AS LastId "
    "FROM tbpEmployeeRateHistory GROUP BY Empnum) last ON last.Empnum = m.Empnum "
    "LEFT JOIN tbpEmployeeRateHistory h ON h.RecordId = last.LastId WHERE m.DateResigned IS NULL";

// One bare run in a transaction: the update, and the history rows when asked. Gives the rows updated.
qint64 bare(QSqlDatabase& conn, bool withHistory, qint64* ns)
{
    QElapsedTimer timer;
    timer.start();
    conn.transaction();
    if (withHistory) {
        QSqlQuery h(conn);
        h.prepare(QLatin1String(BareHistory));
        h.bindValue(QStringLiteral(":c"), QStringLiteral("Batch update"));
        h.bindValue(QStringLiteral(":f"), QDate::currentDate());
        h.bindValue(QStringLiteral(":m"), qlonglong(10000000));
        if (!h.exec())
            std::printf("bare history failed: %s\n", qPrintable(h.lastError().text()));
    }
    QSqlQuery q(conn);
    q.prepare(QLatin1String(BareUpdate));
    q.bindValue(QStringLiteral(":d"), qlonglong(500000));
    q.bindValue(QStringLiteral(":m"), qlonglong(10000000));
    if (!q.exec())
        std::printf("bare update failed: %s\n", qPrintable(q.lastError().text()));
    const qint64 rows = q.numRowsAffected();
    conn.commit();
    *ns = timer.nsecsElapsed();
    return rows;
}

void benchOne(Database& db, const QString& backend, int size)
{
    QSqlDatabase conn = QSqlDatabase::database(db.connectionName());
    clsBatchUpdateSalary::Entry everyone;
    everyone.daily = QStringLiteral("50");
    everyone.monthly = QStringLiteral("1,000");
    QList<double> ratios, fairRatios;
    qint64 updated = 0, bareRows = 0, total = 0, totalBare = 0, totalFair = 0;
    for (int r = 0; r < Rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        updated = clsBatchUpdateSalary::Update(everyone, QString());
        const qint64 ours = timer.nsecsElapsed();
        qint64 plain = 0, fair = 0;
        bareRows = bare(conn, false, &plain);
        bare(conn, true, &fair);
        ratios << double(ours) / double(plain);
        fairRatios << double(ours) / double(fair);
        total += ours;
        totalBare += plain;
        totalFair += fair;
    }
    std::printf("%-10s %7d employees: batch update %.1f ms (%lld employees), bare UPDATE %.1f ms (%lld rows); "
                "ratio %.2f (median of %d rounds in turns); bare UPDATE with the same history rows %.1f ms, "
                "ratio %.2f\n",
                qPrintable(backend), size, total / 1e6 / Rounds, updated, totalBare / 1e6 / Rounds, bareRows,
                Median(ratios), Rounds, totalFair / 1e6 / Rounds, Median(fairRatios));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QList<int> sizes = BenchSample::sizes(app, {1000, 100000});
    std::printf("The batch salary update of every employee against a bare UPDATE of the same rows\n");
    for (int size : sizes)
        BenchSample::forEachBackend(size, [&](Database& db, const QString& backend) { benchOne(db, backend, size); });
    return 0;
}
