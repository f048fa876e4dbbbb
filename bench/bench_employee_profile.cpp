// Loading one employee's profile and all of its lists through the employee record, against
// reading the same rows with bare prepared SQL on the same connection, in the same run.
//   bench_employee_profile [sizes...]      (default 1000; the goal is checked at 1000 10000 100000)
// With PERSONNEL_BENCH_PG=postgresql://... it runs on that server (in a schema of its own) too.

#include "Median.h"
#include "BenchSample.h"
#include "database/PlannerStatistics.h"
#include "employee/clsEmployeeProfile.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>

namespace {

// The number of employees loaded in each round, and the divisor for the per-employee times
// printed.
constexpr int Lookups = 300;

// The same rows as the record's load and lists read, by bare SQL.
const char* const BareQueries[] = {
    "SELECT * FROM tbpMaster WHERE Empnum = :e", "SELECT * FROM tbpEmployeeTraining WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeExamination WHERE Empnum = :e", "SELECT * FROM tbpEmployeeServiceRecord WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeDependent WHERE Empnum = :e", "SELECT * FROM tbpEmployeeLeave WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeSkill WHERE Empnum = :e", "SELECT * FROM tbpEmployeeOffense WHERE Empnum = :e",
    "SELECT * FROM tbpMaster WHERE Empnum = :e", "SELECT * FROM tbpMaster WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeLeave WHERE Empnum = :e", "SELECT * FROM tbpEmployeeEducation WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeMedicalRecord WHERE Empnum = :e", "SELECT * FROM tbpEmployeeMembership WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeAccomp WHERE Empnum = :e", "SELECT * FROM tbpEmployeeAllowance WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeAttendance WHERE Empnum = :e", "SELECT * FROM tbpEmployeeOvertime WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeProvAddress WHERE Empnum = :e", "SELECT * FROM tbpEmployeeRateHistory WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeServiceRecord WHERE Empnum = :e"};

// Times loading every given number through one clsEmployeeProfile, which is reused for all of
// them: the profile, its 19 lists and the attendance data. A found profile counts as one row and
// each list adds its row count. The total is only checked to be nonzero, so an empty sample is
// reported rather than timed silently. Returns nanoseconds.
qint64 loadThroughRecord(const QStringList& numbers)
{
    clsEmployeeProfile p;
    QElapsedTimer timer;
    timer.start();
    qint64 rows = 0;
    for (const QString& e : numbers) {
        rows += p.GetEmployeeProfile(e) ? 1 : 0;
        for (const Recordset& rs : {p.GetTraining(e), p.GetExamination(e), p.GetServiceRecord(e), p.GetDependents(e),
                                    p.GetLeave(e), p.GetSkill(e), p.GetOffense(e), p.GetIDCode(e), p.GetContact(e),
                                    p.GetLeaveUsage(e), p.GetEducation(e), p.GetMedicalRecord(e), p.GetMembership(e),
                                    p.GetAccomp(e), p.GetAllowance(e), p.GetAttendance(e), p.GetOvertime(e),
                                    p.GetProvAddress(e), p.GetRateHistory(e)})
            rows += rs.rowCount();
        // Its result is not counted, but its time is.
        p.GetAttendanceData(e);
    }
    const qint64 ns = timer.nsecsElapsed();
    if (rows == 0)
        std::printf("(no rows read)\n");
    return ns;
}

// Runs the 21 bare statements for each number, one statement per call made on the record side, and
// counts the valid cells. The statements are prepared before the timer starts, so preparing is not
// measured.
qint64 loadBare(Database& db, const QStringList& numbers)
{
    const auto queries = BenchSample::prepareBare(db, BareQueries);
    QElapsedTimer timer;
    timer.start();
    qint64 cells = 0;
    for (const QString& e : numbers) {
        for (auto& q : queries) {
            q->bindValue(QStringLiteral(":e"), e);
            q->exec();
            // The column count is read once per execution and used for every row.
            const int n = q->record().count();
            while (q->next())
                for (int c = 0; c < n; ++c)
                    cells += q->value(c).isValid() ? 1 : 0;
            // Releases the result so the same prepared statement can run again for the next
            // number.
            q->finish();
        }
    }
    const qint64 ns = timer.nsecsElapsed();
    if (cells == 0)
        std::printf("(no cells read)\n");
    return ns;
}

void benchOne(Database& db, const QString& backend, int size)
{
    // The fixed seed picks the same employees on each run and each backend, so backends and sizes
    // compare like with like.
    QRandomGenerator rng(11);
    QStringList numbers;
    for (int i = 0; i < Lookups; ++i) {
        // n lies between 1 and size, inclusive.
        const int n = 1 + int(rng.bounded(quint32(size)));
        // Numbers ending in 7 take the C form with seven digits, so 17 gives "C0000017". The
        // others take six digits, so 42 gives "000042".
        numbers << (n % 10 == 7 ? QStringLiteral("C%1").arg(n, 7, 10, QLatin1Char('0')) : QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
    }
    // Planner statistics are gathered before anything is timed.
    PlannerStatistics::gather(db);
    // Warm both paths once, then time them; the median of three rounds.
    loadThroughRecord(numbers.mid(0, 20));
    // The first 20 numbers warm both paths; these timings are discarded.
    loadBare(db, numbers.mid(0, 20));
    QList<double> ratios;
    qint64 record = 0, bare = 0;
    // Each round runs the record path and then the bare path. The ratio printed is the median of
    // the three rounds, while the per-employee times printed come from the last round only.
    for (int round = 0; round < 3; ++round) {
        record = loadThroughRecord(numbers);
        bare = loadBare(db, numbers);
        ratios << double(record) / double(bare);
    }
    std::printf("%-10s %7d employees: profile load %.3f ms, bare SQL %.3f ms per employee; ratio %.2f (median of 3)\n",
                qPrintable(backend), size, record / 1e6 / Lookups, bare / 1e6 / Lookups, Median(ratios));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("Loading one employee's profile and its 19 lists (%d employees picked at random)\n", Lookups);
    // Runs benchOne for each size, on each backend that BenchSample provides.
    for (int size : BenchSample::sizes(app))
        BenchSample::forEachBackend(size, [size](Database& db, const QString& backend) { benchOne(db, backend, size); });
    return 0;
}
