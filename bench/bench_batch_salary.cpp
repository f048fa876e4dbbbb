// The batch salary update of every employee (the window's record and its one procedure: the
// rows locked on PostgreSQL, the rates checked against what an amount holds, the rates raised
// with the hourly and minute rates derived again by each employee's calendar, a salary history
// row read back from the new rate, and a new row version each), against a bare program doing
// the same work in plain SQL in one transaction on the same connection, in the same run, in turns.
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
#include <limits>

namespace {

constexpr int Rounds = 5;

const char* const BareLock = "SELECT COUNT(*) FROM (SELECT Empnum FROM tbpMaster WHERE DateResigned IS NULL FOR UPDATE) locked";
const char* const BareBeyond =
    "SELECT Empnum FROM tbpMaster WHERE DateResigned IS NULL AND (DayRate > :dl OR MonthRate > :ml)";
const char* const BareCalendar =
    "SELECT (CalendarYearDays + 5000) / 10000, (CalendarDayHours + 5000) / 10000 FROM TBCCOMPANYSETUP ORDER BY Code LIMIT 1";
// The update, the hourly and minute rates derived from the new monthly rate over a year of the
// employee's whole days and hours, else the company's (:yd, :dh), rounded a half up to the cent.
QString bareUpdate()
{
    const QString yd = QStringLiteral("(CASE WHEN (YearDays + 5000) / 10000 > 0 THEN (YearDays + 5000) / 10000 ELSE :yd END)");
    const QString dh = QStringLiteral("(CASE WHEN (DayHours + 5000) / 10000 > 0 THEN (DayHours + 5000) / 10000 ELSE :dh END)");
    const auto derived = [&](const QString& column, const QString& unitsPerYear) {
        return QStringLiteral("%1 = CASE WHEN %2 > 0 AND %3 > 0 THEN (2 * (MonthRate + :m) * 12 + %4 * 100) / (2 * %4 * 100) * 100 "
                              "ELSE %1 END")
            .arg(column, yd, dh, unitsPerYear);
    };
    return QStringLiteral("UPDATE tbpMaster SET DayRate = DayRate + :d, MonthRate = MonthRate + :m, %1, %2, "
                          "RowVersion = RowVersion + 1 WHERE DateResigned IS NULL")
        .arg(derived(QStringLiteral("HourRate"), yd + QStringLiteral(" * ") + dh),
             derived(QStringLiteral("MinuteRate"), yd + QStringLiteral(" * ") + dh + QStringLiteral(" * 60")));
}

const char* const BareHistory =
    "INSERT INTO tbpEmployeeRateHistory (Empnum, DateCovered, DateFrom, MonthRate, Longevity, HazardPay, PERA, AddCom, "
    "Laundry, Subsistence) SELECT m.Empnum, :c, :f, m.MonthRate, COALESCE(h.Longevity, 0), "
    "COALESCE(h.HazardPay, 0), COALESCE(h.PERA, 0), COALESCE(h.AddCom, 0), COALESCE(h.Laundry, 0), "
    "COALESCE(h.Subsistence, 0) FROM tbpMaster m LEFT JOIN (SELECT Empnum, MAX(RecordId) AS LastId "
    "FROM tbpEmployeeRateHistory GROUP BY Empnum) last ON last.Empnum = m.Empnum "
    "LEFT JOIN tbpEmployeeRateHistory h ON h.RecordId = last.LastId WHERE m.DateResigned IS NULL";

bool run(QSqlQuery& q, const char* what)
{
    q.setForwardOnly(true);
    if (q.exec())
        return true;
    std::printf("bare %s failed: %s\n", what, qPrintable(q.lastError().text()));
    return false;
}

// One bare run of the same work in a transaction: the rows locked (PostgreSQL; SQLite's
// transaction holds the file), the rates checked, the company's calendar read, the update,
// the history rows read back from it. Gives the rows updated. Each read is ended before the
// commit, as the program's are: one left open keeps SQLite from folding its write-ahead log
// into the file at this commit and leaves that work to the next one (the program's).
qint64 bare(QSqlDatabase& conn, bool postgres, qint64* ns)
{
    constexpr qint64 daily = 500000, monthly = 10000000;
    QElapsedTimer timer;
    timer.start();
    conn.transaction();
    if (postgres) {
        QSqlQuery lock(conn);
        lock.prepare(QLatin1String(BareLock));
        run(lock, "lock");
        lock.next();
        lock.finish();
    }
    QSqlQuery beyond(conn);
    beyond.prepare(QLatin1String(BareBeyond));
    beyond.bindValue(QStringLiteral(":dl"), qlonglong(std::numeric_limits<qint64>::max() - daily));
    beyond.bindValue(QStringLiteral(":ml"), qlonglong(std::numeric_limits<qint64>::max() / 24 - monthly));
    if (run(beyond, "check") && beyond.next())
        std::printf("bare check: employee %s beyond\n", qPrintable(beyond.value(0).toString()));
    beyond.finish();
    QSqlQuery calendar(conn);
    calendar.prepare(QLatin1String(BareCalendar));
    qlonglong yearDays = 0, dayHours = 0;
    if (run(calendar, "calendar") && calendar.next()) {
        yearDays = calendar.value(0).toLongLong();
        dayHours = calendar.value(1).toLongLong();
    }
    calendar.finish();
    QSqlQuery q(conn);
    q.prepare(bareUpdate());
    q.bindValue(QStringLiteral(":d"), qlonglong(daily));
    q.bindValue(QStringLiteral(":m"), qlonglong(monthly));
    q.bindValue(QStringLiteral(":yd"), yearDays);
    q.bindValue(QStringLiteral(":dh"), dayHours);
    run(q, "update");
    const qint64 rows = q.numRowsAffected();
    QSqlQuery h(conn);
    h.prepare(QLatin1String(BareHistory));
    h.bindValue(QStringLiteral(":c"), QStringLiteral("Batch update ") + QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    h.bindValue(QStringLiteral(":f"), QDate::currentDate());
    run(h, "history");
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
    QList<double> ratios;
    qint64 updated = 0, bareRows = 0, total = 0, totalBare = 0;
    for (int r = 0; r < Rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        updated = clsBatchUpdateSalary::Update(everyone, QString());
        const qint64 ours = timer.nsecsElapsed();
        qint64 plain = 0;
        bareRows = bare(conn, db.backend() == Backend::PostgreSQL, &plain);
        ratios << double(ours) / double(plain);
        total += ours;
        totalBare += plain;
    }
    std::printf("%-10s %7d employees: batch update %.1f ms (%lld employees), bare %.1f ms (%lld rows); "
                "ratio %.2f (median of %d rounds in turns)\n",
                qPrintable(backend), size, total / 1e6 / Rounds, updated, totalBare / 1e6 / Rounds, bareRows,
                Median(ratios), Rounds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QList<int> sizes = BenchSample::sizes(app, {1000, 100000});
    std::printf("The batch salary update of every employee against a bare program doing the same work\n");
    for (int size : sizes)
        BenchSample::forEachBackend(size, [&](Database& db, const QString& backend) { benchOne(db, backend, size); });
    return 0;
}
