// The employee file's number checks (leaving a TIN, GSIS, bank or other number box looks for
// another employee holding the same number) through the procedure catalogue, against a bare
// prepared query of the same column on the same connection, in the same run: for each number,
// the employees' own numbers checked in turn (nobody else holds them, the usual case).
//   bench_number_checks [sizes...]   (default 1000; PERSONNEL_BENCH_PG adds PostgreSQL,
//                                     PERSONNEL_BENCH_KEEP keeps and reuses the samples)

#include "BenchSample.h"
#include "Median.h"
#include "database/PlannerStatistics.h"
#include "database/procedures/EmployeeNumberSql.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>

namespace {

constexpr int Checks = 200;

struct Held {
    QString empnum;
    QString number;
};

// Employees with the number set, spread over the table.
QList<Held> holders(Database& db, const QString& field)
{
    QSqlQuery q(QSqlDatabase::database(db.connectionName()));
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT Empnum, %1 FROM tbpMaster WHERE %1 <> '' ORDER BY Empnum").arg(field));
    QList<Held> all;
    while (q.next())
        all.push_back({q.value(0).toString(), q.value(1).toString()});
    QList<Held> picked;
    for (int i = 0; i < Checks && !all.isEmpty(); ++i)
        picked << all.at(qsizetype(i) * all.size() / Checks);
    return picked;
}

qint64 checkOurs(Database& db, const QString& field, const QList<Held>& held, int& found)
{
    QElapsedTimer timer;
    timer.start();
    for (const Held& h : held)
        found += db.run(Statement(QStringLiteral("EmployeeNumberHeldByOther")).text(h.empnum).text(field).text(h.number)).rowCount();
    return timer.nsecsElapsed();
}

qint64 checkBare(Database& db, const QString& field, const QList<Held>& held, int& found)
{
    QSqlQuery q(QSqlDatabase::database(db.connectionName()));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT Empnum, Lastname || ' ' || Firstname FROM tbpMaster WHERE %1 = %2 AND Empnum <> ?")
                  .arg(EmployeeNumberDigits(field), EmployeeNumberDigits(QStringLiteral("?"))));
    QElapsedTimer timer;
    timer.start();
    for (const Held& h : held) {
        q.addBindValue(h.number);
        q.addBindValue(h.empnum);
        q.exec();
        while (q.next())
            ++found;
        q.finish();
    }
    return timer.nsecsElapsed();
}

void benchOne(Database& db, const QString& backend)
{
    PlannerStatistics::gather(db);
    std::printf("%-10s %-12s %10s %10s %8s   (per check, median of 3 rounds of %d checks)\n", qPrintable(backend), "", "ours ms",
                "bare ms", "ratio", Checks);
    for (const QString& field : EmployeeNumberFields()) {
        const QList<Held> held = holders(db, field);
        if (held.isEmpty()) {
            std::printf("%-10s %-12s (no employee has one)\n", "", qPrintable(field));
            continue;
        }
        int found = 0;
        checkOurs(db, field, held, found);   // warm both paths once
        checkBare(db, field, held, found);
        QList<double> ours, bare;
        for (int round = 0; round < 3; ++round) {
            ours << checkOurs(db, field, held, found) / 1e6 / held.size();
            bare << checkBare(db, field, held, found) / 1e6 / held.size();
        }
        std::printf("%-10s %-12s %10.3f %10.3f %7.2fx\n", "", qPrintable(field), Median(ours), Median(bare), Median(ours) / Median(bare));
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("The employee file's number checks\n");
    for (int size : BenchSample::sizes(app))
        BenchSample::forEachBackend(size, benchOne);
    return 0;
}
