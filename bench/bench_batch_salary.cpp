// The batch salary update of every employee as the window runs it once its clerk said Yes (the
// window's record and its one procedure: the rates checked against what an amount holds, each
// employee's basis rate raised and the other three derived again by the employee's calendar,
// with a new row version each, the employees raised today counted against the question's
// count, the open salary history period closed and a period of today opened, or today's given
// the new rate), against a bare program doing the same work in plain SQL in one
// transaction on the same connection, in the same run, in turns: the first raise of the day
// (each side from the salary history as the bench found it) and a second raise the same day.
// The database is timed as the program leaves it: the bench gathers no planner statistics.
//   bench_batch_salary [sizes...]      (default 1000 100000; SQLite in a temporary folder)
// With PERSONNEL_BENCH_PG=postgresql://... it runs on that server (in a schema of its own) too,
// and sets PostgreSQL's time beside SQLite's of the same run.

#include "BenchSample.h"
#include "Median.h"
#include "database/Database.h"
#include "startup/modPersonnel.h"
#include "timepay/clsBatchUpdateSalary.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <limits>

namespace {

constexpr int Rounds = 5;

// The employees raised today by a batch: checked once the update holds the rows.
const char* const BareRaisedToday =
    "SELECT COUNT(*) FROM tbpMaster m WHERE m.DateResigned IS NULL AND EXISTS (SELECT 1 FROM tbpEmployeeRateHistory r "
    "WHERE r.Empnum = m.Empnum AND r.DateFrom = :f AND r.DateCovered LIKE 'Batch update %')";
const char* const BareCalendar =
    "SELECT (CalendarYearDays + 5000) / 10000, (CalendarDayHours + 5000) / 10000 FROM TBCCOMPANYSETUP ORDER BY Code LIMIT 1";
// The employee's whole days and hours of a year, else the company's (:yd, :dh).
const QString Yd = QStringLiteral("(CASE WHEN (YearDays + 5000) / 10000 > 0 THEN (YearDays + 5000) / 10000 ELSE :yd END)");
const QString Dh = QStringLiteral("(CASE WHEN (DayHours + 5000) / 10000 > 0 THEN (DayHours + 5000) / 10000 ELSE :dh END)");
const QString HasCalendar = Yd + QStringLiteral(" > 0 AND ") + Dh + QStringLiteral(" > 0");

QString bareBeyond()
{
    return QStringLiteral("SELECT Empnum FROM tbpMaster WHERE DateResigned IS NULL AND CASE WHEN SalarySchemeCode = 'D' THEN "
                          "CASE WHEN %1 THEN DayRate > :most / (4 * %2) - :d ELSE DayRate > :dl END ELSE MonthRate > :ml END")
        .arg(HasCalendar, Yd);
}

// A rate over a year's units, rounded a half up to the cent: from a raised rate paid per
// `from` units a year to one paid per `to` units.
QString converted(const QString& raised, const QString& from, const QString& to)
{
    return QStringLiteral("(2 * (%1) * %2 + %3 * 100) / (2 * %3 * 100) * 100").arg(raised, from, to);
}

// The update: the employee's basis rate (daily for salary scheme "D", else monthly) raised,
// the other three converted from it over a year of the employee's (else the company's) days
// and hours; without a calendar they stay.
QString bareUpdate()
{
    const QString units[] = {QStringLiteral("12"), Yd, Yd + QStringLiteral(" * ") + Dh, Yd + QStringLiteral(" * ") + Dh + QStringLiteral(" * 60")};
    const char* columns[] = {"MonthRate", "DayRate", "HourRate", "MinuteRate"};
    QStringList sets;
    for (int k = 0; k < 4; ++k) {
        const QString column = QLatin1String(columns[k]);
        const QString byDay = k == 1 ? QStringLiteral("DayRate + :d")
                                     : QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END")
                                           .arg(HasCalendar, converted(QStringLiteral("DayRate + :d"), units[1], units[k]), column);
        const QString byMonth = k == 0 ? QStringLiteral("MonthRate + :m")
                                       : QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END")
                                             .arg(HasCalendar, converted(QStringLiteral("MonthRate + :m"), units[0], units[k]), column);
        sets << QStringLiteral("%1 = CASE WHEN SalarySchemeCode = 'D' THEN %2 ELSE %3 END").arg(column, byDay, byMonth);
    }
    return QStringLiteral("UPDATE tbpMaster SET %1, RowVersion = RowVersion + 1 WHERE DateResigned IS NULL").arg(sets.join(QStringLiteral(", ")));
}

// The last history row of each employee in scope.
const QString LastRows = QStringLiteral("RecordId IN (SELECT MAX(h.RecordId) FROM tbpEmployeeRateHistory h WHERE h.Empnum IN "
                                        "(SELECT m.Empnum FROM tbpMaster m WHERE m.DateResigned IS NULL) GROUP BY h.Empnum)");

// The history: the last open period closed yesterday, a batch row of today given the new
// rate, a row of today for the others.
QString bareClose()
{
    return QStringLiteral("UPDATE tbpEmployeeRateHistory SET DateCovered = CASE WHEN UPPER(DateCovered) LIKE '% - PRESENT' THEN "
                          "SUBSTR(DateCovered, 1, LENGTH(DateCovered) - 10) ELSE DateCovered END || ' - ' || :y WHERE %1 AND "
                          "(DateFrom IS NULL OR DateFrom < :f) AND (UPPER(DateCovered) LIKE '% - PRESENT' OR (DateCovered LIKE "
                          "'Batch update %' AND DateCovered NOT LIKE '% - %'))")
        .arg(LastRows);
}
QString bareToday()
{
    return QStringLiteral("UPDATE tbpEmployeeRateHistory SET DateCovered = :c, MonthRate = (SELECT m.MonthRate FROM tbpMaster m "
                          "WHERE m.Empnum = tbpEmployeeRateHistory.Empnum) WHERE %1 AND DateFrom = :f AND DateCovered LIKE "
                          "'Batch update %'")
        .arg(LastRows);
}
const char* const BareHistory =
    "INSERT INTO tbpEmployeeRateHistory (Empnum, DateCovered, DateFrom, MonthRate, Longevity, HazardPay, PERA, AddCom, "
    "Laundry, Subsistence) SELECT m.Empnum, :c, :f, m.MonthRate, COALESCE(h.Longevity, 0), "
    "COALESCE(h.HazardPay, 0), COALESCE(h.PERA, 0), COALESCE(h.AddCom, 0), COALESCE(h.Laundry, 0), "
    "COALESCE(h.Subsistence, 0) FROM tbpMaster m LEFT JOIN (SELECT Empnum, MAX(RecordId) AS LastId "
    "FROM tbpEmployeeRateHistory GROUP BY Empnum) last ON last.Empnum = m.Empnum "
    "LEFT JOIN tbpEmployeeRateHistory h ON h.RecordId = last.LastId WHERE m.DateResigned IS NULL AND (h.RecordId IS NULL "
    "OR h.DateFrom IS NULL OR h.DateFrom <> :f OR NOT (h.DateCovered LIKE 'Batch update %'))";

// PostgreSQL: the three in one statement over one grouping of the last rows (without today's
// rows given the rate when nobody was raised today).
QString bareHistoryInOne(bool todaysRows)
{
    return QStringLiteral(
               "WITH last AS (SELECT MAX(h.RecordId) AS RecordId FROM tbpEmployeeRateHistory h WHERE h.Empnum IN (SELECT m.Empnum "
               "FROM tbpMaster m WHERE m.DateResigned IS NULL) GROUP BY h.Empnum), "
               "closed AS (UPDATE tbpEmployeeRateHistory SET DateCovered = CASE WHEN UPPER(DateCovered) LIKE '% - PRESENT' THEN "
               "SUBSTR(DateCovered, 1, LENGTH(DateCovered) - 10) ELSE DateCovered END || ' - ' || :y WHERE RecordId IN (SELECT "
               "RecordId FROM last) AND (DateFrom IS NULL OR DateFrom < :f) AND (UPPER(DateCovered) LIKE '% - PRESENT' OR "
               "(DateCovered LIKE 'Batch update %' AND DateCovered NOT LIKE '% - %')))")
         + (todaysRows ? QStringLiteral(", again AS (UPDATE tbpEmployeeRateHistory SET DateCovered = :c, MonthRate = (SELECT "
                                        "m.MonthRate FROM tbpMaster m WHERE m.Empnum = tbpEmployeeRateHistory.Empnum) WHERE "
                                        "RecordId IN (SELECT RecordId FROM last) AND DateFrom = :f AND DateCovered LIKE "
                                        "'Batch update %') ")
                       : QStringLiteral(" "))
         + QStringLiteral(
               "INSERT INTO tbpEmployeeRateHistory (Empnum, DateCovered, DateFrom, MonthRate, Longevity, HazardPay, PERA, AddCom, "
        "Laundry, Subsistence) SELECT m.Empnum, :c, :f, m.MonthRate, COALESCE(h.Longevity, 0), COALESCE(h.HazardPay, 0), "
        "COALESCE(h.PERA, 0), COALESCE(h.AddCom, 0), COALESCE(h.Laundry, 0), COALESCE(h.Subsistence, 0) FROM tbpMaster m "
        "LEFT JOIN (last JOIN tbpEmployeeRateHistory h ON h.RecordId = last.RecordId) ON h.Empnum = m.Empnum WHERE "
        "m.DateResigned IS NULL AND (h.RecordId IS NULL OR h.DateFrom IS NULL OR h.DateFrom <> :f OR NOT (h.DateCovered LIKE "
        "'Batch update %'))");
}

bool run(QSqlQuery& q, const char* what)
{
    q.setForwardOnly(true);
    if (q.exec())
        return true;
    std::printf("bare %s failed: %s\n", what, qPrintable(q.lastError().text()));
    return false;
}

// One bare run of the same work in a transaction: the company's calendar read, the rates
// checked, the update (which holds the rows on PostgreSQL; SQLite's transaction holds the
// file), those raised today counted, the history's open periods closed, today's given the new
// rate (when the count found any), the others' rows of today read back from it (on PostgreSQL
// in one statement). Gives the rows updated. Each read is ended before the
// commit, as the program's are: one left open keeps SQLite from folding its write-ahead log
// into the file at this commit and leaves that work to the next one (the program's).
qint64 bare(QSqlDatabase& conn, bool postgres, qint64* ns)
{
    constexpr qint64 daily = 500000, monthly = 10000000;
    const QDate today = QDate::currentDate();
    QElapsedTimer timer;
    timer.start();
    conn.transaction();
    QSqlQuery calendar(conn);
    calendar.prepare(QLatin1String(BareCalendar));
    qlonglong yearDays = 0, dayHours = 0;
    if (run(calendar, "calendar") && calendar.next()) {
        yearDays = calendar.value(0).toLongLong();
        dayHours = calendar.value(1).toLongLong();
    }
    calendar.finish();
    QSqlQuery beyond(conn);
    beyond.prepare(bareBeyond());
    beyond.bindValue(QStringLiteral(":yd"), yearDays);
    beyond.bindValue(QStringLiteral(":dh"), dayHours);
    beyond.bindValue(QStringLiteral(":most"), qlonglong(std::numeric_limits<qint64>::max()));
    beyond.bindValue(QStringLiteral(":d"), qlonglong(daily));
    beyond.bindValue(QStringLiteral(":dl"), qlonglong(std::numeric_limits<qint64>::max() - daily));
    beyond.bindValue(QStringLiteral(":ml"), qlonglong(std::numeric_limits<qint64>::max() / 24 - monthly));
    if (run(beyond, "check") && beyond.next())
        std::printf("bare check: employee %s beyond\n", qPrintable(beyond.value(0).toString()));
    beyond.finish();
    QSqlQuery q(conn);
    q.prepare(bareUpdate());
    q.bindValue(QStringLiteral(":d"), qlonglong(daily));
    q.bindValue(QStringLiteral(":m"), qlonglong(monthly));
    q.bindValue(QStringLiteral(":yd"), yearDays);
    q.bindValue(QStringLiteral(":dh"), dayHours);
    run(q, "update");
    const qint64 rows = q.numRowsAffected();
    const QVariant from(today);
    const QString covered = QStringLiteral("Batch update ") + today.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" - PRESENT");
    const QString yesterday = today.addDays(-1).toString(QStringLiteral("MM/dd/yyyy"));
    QSqlQuery raised(conn);
    raised.prepare(QLatin1String(BareRaisedToday));
    raised.bindValue(QStringLiteral(":f"), from);
    const bool todaysRows = run(raised, "count") && raised.next() && raised.value(0).toLongLong() > 0;
    raised.finish();
    if (postgres) {
        QSqlQuery h(conn);
        h.prepare(bareHistoryInOne(todaysRows));
        h.bindValue(QStringLiteral(":y"), yesterday);
        h.bindValue(QStringLiteral(":c"), covered);
        h.bindValue(QStringLiteral(":f"), from);
        run(h, "history");
        conn.commit();
        *ns = timer.nsecsElapsed();
        return rows;
    }
    QSqlQuery close(conn);
    close.prepare(bareClose());
    close.bindValue(QStringLiteral(":y"), yesterday);
    close.bindValue(QStringLiteral(":f"), from);
    run(close, "close");
    if (todaysRows) {
        QSqlQuery again(conn);
        again.prepare(bareToday());
        again.bindValue(QStringLiteral(":c"), covered);
        again.bindValue(QStringLiteral(":f"), from);
        run(again, "today");
    }
    QSqlQuery h(conn);
    h.prepare(QLatin1String(BareHistory));
    h.bindValue(QStringLiteral(":c"), covered);
    h.bindValue(QStringLiteral(":f"), from);
    run(h, "history");
    conn.commit();
    *ns = timer.nsecsElapsed();
    return rows;
}

// The salary history as it was when the bench began, put back before each timed raise so that
// both sides raise from the same rows: the rows written since removed, the periods a raise
// closed opened again. (The rates stay raised: a raise does the same work on any rates.)
struct HistoryAsItWas {
    explicit HistoryAsItWas(QSqlDatabase& conn) : conn_(conn)
    {
        QSqlQuery q(conn_);
        q.exec(QStringLiteral("DROP TABLE IF EXISTS bench_last_periods"));
        q.exec(QStringLiteral("CREATE TEMP TABLE bench_last_periods (RecordId BIGINT PRIMARY KEY, DateCovered TEXT)"));
        if (!q.exec(QStringLiteral("INSERT INTO bench_last_periods SELECT RecordId, DateCovered FROM tbpEmployeeRateHistory "
                                   "WHERE RecordId IN (SELECT MAX(RecordId) FROM tbpEmployeeRateHistory GROUP BY Empnum)")))
            std::printf("keeping the history failed: %s\n", qPrintable(q.lastError().text()));
        q.exec(QStringLiteral("SELECT COALESCE(MAX(RecordId), 0) FROM tbpEmployeeRateHistory"));
        lastId_ = q.next() ? q.value(0).toLongLong() : 0;
    }
    void putBack()
    {
        conn_.transaction();
        QSqlQuery q(conn_);
        q.prepare(QStringLiteral("DELETE FROM tbpEmployeeRateHistory WHERE RecordId > :last"));
        q.bindValue(QStringLiteral(":last"), lastId_);
        q.exec();
        q.exec(QStringLiteral("UPDATE tbpEmployeeRateHistory SET DateCovered = (SELECT p.DateCovered FROM bench_last_periods p "
                              "WHERE p.RecordId = tbpEmployeeRateHistory.RecordId) "
                              "WHERE RecordId IN (SELECT RecordId FROM bench_last_periods)"));
        q.finish();
        conn_.commit();
    }

private:
    QSqlDatabase& conn_;
    qlonglong lastId_ = 0;
};

// Our raise's median on SQLite, by size and by whether it was the day's second, for the line
// that sets PostgreSQL's beside it (SQLite runs first).
QHash<std::pair<int, bool>, double>& sqliteMedians()
{
    static QHash<std::pair<int, bool>, double> medians;
    return medians;
}

void benchOne(Database& db, const QString& backend, int size)
{
    QSqlDatabase conn = QSqlDatabase::database(db.connectionName());
    const bool postgres = db.backend() == Backend::PostgreSQL;
    clsBatchUpdateSalary::Entry everyone;
    everyone.daily = QStringLiteral("50");
    everyone.monthly = QStringLiteral("1,000");
    const qlonglong raisedBefore =
        db.run(Statement(QStringLiteral("BatchUpdateSalaryCount")).text(QString()).text(QString())).number(0, 2);
    HistoryAsItWas history(conn);
    // A raise of ours and a bare one, each from the history as the bench found it and, for the
    // second raise of a day, after one raise of its own kind left untimed. Ours is told the
    // count of those raised today as the window's question tells its clerk (counted untimed,
    // before the clerk's Yes).
    const auto ours = [&] {
        const int told = clsBatchUpdateSalary::Count(everyone, QString()).raisedToday;
        QElapsedTimer timer;
        timer.start();
        const int updated = clsBatchUpdateSalary::Update(everyone, QString(), told);
        return std::pair<qint64, qint64>{timer.nsecsElapsed(), updated};
    };
    const auto plain = [&] {
        qint64 ns = 0;
        const qint64 rows = bare(conn, postgres, &ns);
        return std::pair<qint64, qint64>{ns, rows};
    };
    for (const bool again : {false, true}) {
        QList<double> ratios;
        QList<qint64> times, bareTimes;
        qint64 updated = 0, bareRows = 0;
        for (int r = 0; r < Rounds; ++r) {
            history.putBack();
            if (again)
                ours();
            const auto [oursNs, oursRows] = ours();
            history.putBack();
            if (again)
                plain();
            const auto [bareNs, rows] = plain();
            ratios << double(oursNs) / double(bareNs);
            times << oursNs;
            bareTimes << bareNs;
            updated = oursRows;
            bareRows = rows;
        }
        // Medians: a round that met a checkpoint or the server's autovacuum of the put-back
        // history would carry a mean with it.
        std::printf("%-10s %7d employees, %s: batch update %.1f ms (%lld employees), bare %.1f ms (%lld rows); "
                    "ratio %.2f (medians of %d rounds in turns)\n",
                    qPrintable(backend), size,
                    again ? "a second raise the same day" : raisedBefore > 0 ? "a raise after the sample's own of today" : "the first raise of the day",
                    Median(times) / 1e6, updated, Median(bareTimes) / 1e6, bareRows, Median(ratios), Rounds);
        if (!postgres)
            sqliteMedians().insert({size, again}, Median(times));
        else if (sqliteMedians().contains({size, again}))
            std::printf("%-10s %7d employees, %s: PostgreSQL %.2f times SQLite\n", "", size,
                        again ? "a second raise the same day" : "the first raise",
                        Median(times) / sqliteMedians().value({size, again}));
        std::fflush(stdout);
    }
    history.putBack();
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
