// The program's real report, the list of employees with expiring dates (all three lists, every
// company), on the sample data of each size, against the bare libraries doing the same work on
// the same rows in the same run:
//   - the first page on screen (open, run, lay out and paint page 1) against reading that
//     page's rows with a bare lazy query of the same text and values and painting them;
//   - the whole PDF against a bare QPdfWriter loop over the query;
//   - the whole .xlsx against a bare libxlsxwriter loop over the query.
// Bare reads are lazy on both backends (BareCursor: a server-side cursor on PostgreSQL). Each
// measurement runs in a process of its own, so its peak memory (VmHWM) is its own; ours and the
// bare one take turns, round by round; the figures are medians of the rounds.
//
//   bench_expiring_report [sizes...]   (default 1000; PERSONNEL_BENCH_PG adds PostgreSQL,
//                                       PERSONNEL_BENCH_KEEP keeps and reuses the samples)

#include "BareCursor.h"
#include "BareReportWriters.h"
#include "BenchSample.h"
#include "FirstPage.h"
#include "ReportStep.h"
#include "database/PlannerStatistics.h"
#include "StepInChild.h"
#include "database/CodeLists.h"
#include "platform/report/ReportDocument.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Rounds = 5;
// The query's columns from the employee number on (after the list's name), as wide as the
// definition makes them.
const BareReport::Columns BareColumns = {{1, 2, 3, 4, 5, 6}, {25, 75, 45, 45, 25, 25}};

QString reportPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../REPORTS/ListOfEmpWithExpiringDate.rpt"));
}

std::shared_ptr<ReportDocument> openReport()
{
    auto report = ReportDocument::open(reportPath());
    report->fillParameters({{QStringLiteral("ListKind"), QStringLiteral("4")},
                            {QStringLiteral("CompanyName"), QStringLiteral("BENCH HOSPITAL")},
                            {QStringLiteral("CompanyAddress"), QStringLiteral("1 BENCH STREET")},
                            {QStringLiteral("ReportTitle"), QStringLiteral("LIST OF EMPLOYEES WITH EXPIRING DATES")}});
    return report;
}

// The bare read: the definition's own statements, one after another as the report reads them,
// with the values the report binds.
std::unique_ptr<BareCursor> bareQuery(Database& db)
{
    const QDate today = QDate::currentDate();
    QHash<QString, QVariant> values{{QStringLiteral("LISTKIND"), QStringLiteral("4")},
                                    {QStringLiteral("COMPANYCODE"), QStringLiteral("")},
                                    {QStringLiteral("DUEBY"), today.addDays(30).toString(Qt::ISODate)},
                                    {QStringLiteral("EVALUATEDFROM"), today.addDays(-30).toString(Qt::ISODate)},
                                    {QStringLiteral("TODAY"), today.toString(Qt::ISODate)}};
    for (const QString& placeholder : {QStringLiteral("CodeList_objdepartment"), QStringLiteral("CodeList_objPosition")})
        values.insert(placeholder.toUpper(), CodeLists::name(*CodeLists::byPlaceholder(placeholder)));
    return std::make_unique<BareCursor>(QSqlDatabase::database(db.connectionName()), ReportDefinition::load(reportPath()).statements(db.backend()),
                                        values);
}

// One step, run in a child process.
int runStep(const QString& step, const QString& url, const QString& out, int pageRows)
{
    std::unique_ptr<Database> db = Database::open(url);
    return ReportStep::run(step, *db, out, pageRows, QPageLayout::Landscape, BareColumns, openReport, [&] { return bareQuery(*db); });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--step"))
        return runStep(args.value(2), args.value(3), args.value(4), args.value(5).toInt());

    const QString self = app.applicationFilePath();
    QTemporaryDir out;
    for (int size : BenchSample::sizes(app)) {
        BenchSample::forEachBackend(size, [&](Database& db, const QString&) {
            PlannerStatistics::gather(db);
            const QString url = BenchSample::currentUrl();
            int pageRows = 0;
            int rows = 0;
            {
                auto report = openReport();
                FirstPage::layOut(*report, db);
                pageRows = FirstPage::detailRows(*report);
                rows = report->rows().detailCount;
            }
            int bareRows = 0;
            for (auto q = bareQuery(db); q->next();)
                ++bareRows;
            if (bareRows != rows)
                std::printf("  the bare query read %d rows, not %d\n", bareRows, rows);
            std::printf("  rows listed: %d, on the first page: %d; medians of %d rounds, ours and bare in turns\n", rows, pageRows, Rounds);
            std::printf("  %-22s %10s %10s %8s %12s %12s %8s\n", "", "ours ms", "bare ms", "ratio", "ours peak", "bare peak", "ratio");
            const char* steps[][2] = {{"first", "first page shown"}, {"pdf", "whole PDF"}, {"xlsx", "whole .xlsx"}};
            for (const auto& [step, label] : steps) {
                const auto stepArgs = [&](const QString& s) {
                    return QStringList{QStringLiteral("--step"), s, url, out.path(), QString::number(pageRows)};
                };
                const StepInChild::Medians m = StepInChild::mediansInTurns(self, stepArgs(QLatin1String(step)),
                                                                           stepArgs(QLatin1String(step) + QStringLiteral("-bare")), Rounds);
                std::printf("  %-22s %10.1f %10.1f %7.2fx %9ld KB %9ld KB %7.2fx\n", label, m.ours, m.bare, m.ours / m.bare, m.oursKb,
                            m.bareKb, double(m.oursKb) / double(m.bareKb));
                std::fflush(stdout);
            }
        });
    }
    return 0;
}
