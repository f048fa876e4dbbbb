// Two of the catalogue's reports as the report parameters window runs them (the 50 values, no
// filter but the company's name and the signatures), on the sample data of each size: the
// employee master list by department and the service records of every employee. Each against
// the bare libraries doing the same work on the same rows, in the same run (bench_report's way):
//   - the first page on screen (open, run, lay out and paint page 1) against reading that
//     page's rows with a bare lazy query of the same text and values and painting them;
//   - the whole PDF against a bare QPdfWriter loop over the query;
//   - the whole .xlsx against a bare libxlsxwriter loop over the query.
// Each measurement runs in a process of its own, so its peak memory (VmHWM) is its own; ours
// and the bare one take turns, round by round; the figures are the best of the rounds.
//
//   bench_personnel_reports [sizes...]   (default 1000; PERSONNEL_BENCH_PG adds PostgreSQL,
//                                         PERSONNEL_BENCH_KEEP keeps and reuses the samples)

#include "BareCursor.h"
#include "BareReportQuery.h"
#include "BareReportWriters.h"
#include "BenchSample.h"
#include "PlannerStatistics.h"
#include "StepInChild.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPainter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Rounds = 5;

struct BenchReport {
    const char* file;
    const char* title;
    int code;
    // The query's columns the report shows (the bare side writes these), and their widths.
    BareReport::Columns columns;
};

const BenchReport Reports[] = {
    {"EmployeeMasterList.rpt", "EMPLOYEE MASTERLIST (Departmental)", 69, {{0, 1, 4, 5, 6, 7}, {26, 60, 45, 25, 22, 28}}},
    {"SERVICERECORD.RPT", "SERVICE RECORDS", 5, {{5, 6, 7, 8, 9, 10, 11, 12}, {22, 22, 55, 28, 28, 50, 35, 25}}},
};

QString reportPath(const BenchReport& r)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../REPORTS/") + QLatin1String(r.file));
}

// The values the report parameters window passes with no filter (every status).
std::shared_ptr<ReportDocument> openReport(const BenchReport& r)
{
    QVariantList values(50, QString());
    values[0] = QStringLiteral("BENCH HOSPITAL");
    values[1] = QStringLiteral("1 BENCH STREET, BENCH CITY");
    values[2] = QLatin1String(r.title);
    values[3] = QStringLiteral("Print Date: ") + QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    values[9] = QString::number(r.code);
    values[27] = QStringLiteral("DR. ADMINISTRATOR");
    values[28] = QStringLiteral("OFFICER IN CHARGE");
    auto report = ReportDocument::open(reportPath(r));
    report->fillParameters(values);
    return report;
}

// The bare read: the query the report chose, with the values it binds.
std::unique_ptr<BareCursor> bareQuery(Database& db, const BenchReport& r)
{
    return BareReportQuery(db, *openReport(r));
}

// One step, run in a child process; prints "milliseconds peak-kilobytes".
int runStep(const QString& step, int which, const QString& url, const QString& out, int pageRows)
{
    const BenchReport& r = Reports[which];
    std::unique_ptr<Database> db = Database::open(url);
    for (const char* file : {"/ours.pdf", "/bare.pdf", "/ours.xlsx", "/bare.xlsx"})
        QFile::remove(out + QLatin1String(file));
    QElapsedTimer timer;
    timer.start();
    if (step == QLatin1String("first")) {
        auto report = openReport(r);
        report->run(*db);
        report->layOutUntil(0);
        QImage image(1100, 850, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintReportPage(painter, report->pagesSoFar(), 0);
    } else if (step == QLatin1String("first-bare")) {
        BareReport::firstPage(*bareQuery(*db, r), r.columns, pageRows, QPageLayout::Landscape);
    } else if (step == QLatin1String("pdf")) {
        auto report = openReport(r);
        report->run(*db);
        report->saveAsPdf(out + QStringLiteral("/ours.pdf"));
    } else if (step == QLatin1String("pdf-bare")) {
        BareReport::pdf(*bareQuery(*db, r), r.columns, pageRows, QPageLayout::Landscape, out + QStringLiteral("/bare.pdf"));
    } else if (step == QLatin1String("xlsx")) {
        auto report = openReport(r);
        report->run(*db);
        report->exportToXlsx(out + QStringLiteral("/ours.xlsx"));
    } else if (step == QLatin1String("xlsx-bare")) {
        BareReport::xlsx(*bareQuery(*db, r), r.columns, out + QStringLiteral("/bare.xlsx"));
    } else {
        std::fprintf(stderr, "unknown step\n");
        return 1;
    }
    std::printf("%.3f %ld\n", timer.nsecsElapsed() / 1e6, StepInChild::peakKb());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--step"))
        return runStep(args.value(2), args.value(3).toInt(), args.value(4), args.value(5), args.value(6).toInt());

    const QString self = app.applicationFilePath();
    QTemporaryDir out;
    for (int size : BenchSample::sizes(app)) {
        BenchSample::forEachBackend(size, [&](Database& db, const QString&) {
            RefreshPlannerStatistics(db);
            const QString url = BenchSample::currentUrl();
            for (int which = 0; which < int(std::size(Reports)); ++which) {
                const BenchReport& r = Reports[which];
                int pageRows = 0;
                int rows = 0;
                {
                    auto report = openReport(r);
                    report->run(db);
                    report->layOutUntil(0);
                    int cells = 0;
                    for (const ReportItem& item : report->pagesSoFar().pages[0].items)
                        cells += item.style == ReportTextStyle::Detail ? 1 : 0;
                    pageRows = cells / int(r.columns.column.size());
                    rows = report->rows().detailCount;
                }
                int bareRows = 0;
                for (auto q = bareQuery(db, r); q->next();)
                    ++bareRows;
                if (bareRows != rows)
                    std::printf("  the bare query read %d rows, not %d\n", bareRows, rows);
                std::printf("  %s: rows %d, on the first page %d; best of %d rounds, ours and bare in turns\n", r.file, rows, pageRows,
                            Rounds);
                std::printf("  %-22s %10s %10s %8s %12s %12s %8s\n", "", "ours ms", "bare ms", "ratio", "ours peak", "bare peak", "ratio");
                const char* steps[][2] = {{"first", "first page shown"}, {"pdf", "whole PDF"}, {"xlsx", "whole .xlsx"}};
                for (const auto& [step, label] : steps) {
                    const auto stepArgs = [&](const QString& s) {
                        return QStringList{QStringLiteral("--step"), s, QString::number(which), url, out.path(), QString::number(pageRows)};
                    };
                    const auto [ours, bare] = StepInChild::measureInTurns(self, stepArgs(QLatin1String(step)),
                                                                         stepArgs(QLatin1String(step) + QStringLiteral("-bare")), Rounds);
                    std::printf("  %-22s %10.1f %10.1f %7.2fx %9ld KB %9ld KB %7.2fx\n", label, ours.ms, bare.ms, ours.ms / bare.ms, ours.kb,
                                bare.kb, double(ours.kb) / double(bare.kb));
                    std::fflush(stdout);
                }
            }
        });
    }
    return 0;
}
