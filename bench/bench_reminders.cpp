// The three start-up reminder counts (all companies, then one company) through the procedure
// catalogue, against a bare prepared indexed count of the same dates on the same connection, in
// the same run. The ratio should stay flat as the employee table grows.
//   bench_reminders [sizes...]      (default 1000; the goal is checked at 1000 10000 100000)
// With PERSONNEL_BENCH_PG=postgresql://... it runs on that server (in a schema of its own) too.

#include "Median.h"
#include "BenchSample.h"

#include <QDate>
#include <QSqlQuery>

#include <algorithm>

namespace {

constexpr int Rounds = 200;

const char* const Counts[] = {"EmployeeExpiringPRCCount", "EmployeeExpiringContractCount", "EmployeeForEvaluationCount"};

// A bare count of each due date range, read through the same kind of index.
const char* const BareCounts[] = {
    "SELECT COUNT(*) FROM tbpMaster WHERE PRCExpiryDate IS NOT NULL AND PRCExpiryDate <= ?",
    "SELECT COUNT(*) FROM tbpMaster WHERE ContractEnd IS NOT NULL AND ContractEnd <= ?",
    "SELECT COUNT(*) FROM tbpMaster WHERE ProbationaryDate IS NOT NULL AND RegularizationDate IS NULL AND ProbationaryDate <= ?"};

qint64 countThroughCatalogue(Database& db, const QString& company, qint64& total)
{
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < Rounds; ++r) {
        for (const char* name : Counts) {
            Statement s{QLatin1String(name)};
            if (!company.isEmpty())
                s.text(company);
            total += db.run(s).number(0, 0);
        }
    }
    return timer.nsecsElapsed();
}

qint64 countBare(Database& db, qint64& total)
{
    const QDate dueBy = QDate::currentDate().addDays(30);
    const QVariant dates[] = {db.bindable(SqlValue::date(dueBy)), db.bindable(SqlValue::date(dueBy)),
                              db.bindable(SqlValue::date(dueBy.addMonths(-6)))};
    const auto queries = BenchSample::prepareBare(db, BareCounts);
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < Rounds; ++r) {
        for (size_t i = 0; i < queries.size(); ++i) {
            queries[i]->bindValue(0, dates[i]);
            queries[i]->exec();
            if (queries[i]->next())
                total += queries[i]->value(0).toLongLong();
            queries[i]->finish();
        }
    }
    return timer.nsecsElapsed();
}

void benchOne(Database& db, const QString& backend)
{
    const QString company = db.run(Statement(QStringLiteral("CompanyList"))).text(0, 0);
    qint64 all = 0, one = 0, bare = 0;
    countThroughCatalogue(db, QString(), all);   // warm both paths once
    countBare(db, bare);
    QList<double> allRatios, oneRatios;
    qint64 tAll = 0, tOne = 0, tBare = 0;
    for (int round = 0; round < 3; ++round) {
        all = one = bare = 0;
        tAll = countThroughCatalogue(db, QString(), all);
        tOne = countThroughCatalogue(db, company, one);
        tBare = countBare(db, bare);
        allRatios << double(tAll) / double(tBare);
        oneRatios << double(tOne) / double(tBare);
    }
    const double per = 3.0 * Rounds * 1e3;   // ns -> microseconds per count
    std::printf("%-10s counts: all companies %.1f us (%lld due), company %s %.1f us (%lld due), bare indexed count %.1f us; "
                "ratios %.2f and %.2f (median of 3)\n",
                qPrintable(backend), tAll / per, all / Rounds, qPrintable(company), tOne / per, one / Rounds, tBare / per,
                Median(allRatios), Median(oneRatios));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("The three start-up reminder counts, %d times each\n", Rounds);
    for (int size : BenchSample::sizes(app))
        BenchSample::forEachBackend(size, benchOne);
    return 0;
}
