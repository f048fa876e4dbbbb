// Three of the catalogue's reports as the report parameters window runs them (company 1, the
// window's 50 values, the status box as it opens), on the sample the program's own tool writes
// (personnel-sample-data --seed 7) at each size: the employee master list by department (69),
// the service records of every employee (5) and the payroll journal (17). Each against the bare
// libraries doing the same work on the same rows, in the same run:
//   - the first page on screen (open, run, lay out and paint page 1) against reading that
//     page's rows with a bare lazy query of the same text and values and painting them;
//   - the whole PDF against a plain program written for that report (BarePlainPdf.h): the same
//     statements read to count the pages and again to paint them, the page header and footer
//     with "Page N of M", each group's heading and totals, each cell in its column's format;
//     Timed twice: the whole of it (open, run, write), and as the clerk waits for it in the
//     viewer (from Save as PDF, the report's reading made ready by the window and its first
//     page on show, as the program does; on PostgreSQL the report's own session is then open);
//   - the whole .xlsx against a bare libxlsxwriter loop over the query.
// Each measurement runs in a process of its own, so its peak memory (VmHWM) is its own; ours
// and the bare one take turns, round by round; the times are the medians of the rounds, the
// memory the most of them.
//
//   bench_personnel_reports [sizes...] [--codes=5,17] [--steps=pdf,pdf-viewer] [--backend=PostgreSQL]
//       (default 1000; PERSONNEL_BENCH_PG adds PostgreSQL, PERSONNEL_BENCH_KEEP keeps and reuses
//       the samples, PERSONNEL_BENCH_ROUNDS sets the rounds, 5 by default)

#include "BareCursor.h"
#include "BarePlainPdf.h"
#include "BareReportQuery.h"
#include "BareReportWriters.h"
#include "BenchSample.h"
#include "database/PlannerStatistics.h"
#include "StepInChild.h"
#include "WindowReportValues.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPainter.h"
#include "reports/ReportCatalogue.h"
#include "reports/clsReportOption.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using BareColumns = BareReport::Columns;

// The plain program's page for the service record and the payroll journal, the values the window
// gave it filling the header and the signatures.
BarePlain::Report serviceRecord(const ReportValues& v)
{
    using BarePlain::Format;
    BarePlain::Report r;
    r.paper = QPageSize::Letter;
    r.columns = {{5, QStringLiteral("From"), 22, Qt::AlignHCenter, Format::Date},
                 {6, QStringLiteral("To"), 22, Qt::AlignHCenter, Format::Date},
                 {7, QStringLiteral("Designation"), 55, Qt::AlignLeft},
                 {8, QStringLiteral("Status"), 28, Qt::AlignLeft},
                 {9, QStringLiteral("Salary"), 28, Qt::AlignRight, Format::Amount},
                 {10, QStringLiteral("Station"), 50, Qt::AlignLeft},
                 {11, QStringLiteral("Remarks"), 35, Qt::AlignLeft},
                 {12, QStringLiteral("Separation"), 25, Qt::AlignLeft}};
    r.groupField = 0;
    r.heading = [](const BareCursor& q) {
        return q.value(0).toString() + QStringLiteral("   ") + q.value(1).toString() + QStringLiteral("   ") + q.value(4).toString();
    };
    r.companyName = v.value(QStringLiteral("CompanyName")).toString();
    r.companyAddress = v.value(QStringLiteral("CompanyAddress")).toString();
    r.title = v.value(QStringLiteral("ReportTitle")).toString();
    r.period = v.value(QStringLiteral("Period")).toString();
    r.signers[0] = {QStringLiteral("Prepared by:"), v.value(QStringLiteral("OfficerInCharge")).toString(), QStringLiteral("Officer-in-Charge, Personnel")};
    r.signers[2] = {QStringLiteral("Noted by:"), v.value(QStringLiteral("Administrator")).toString(), QStringLiteral("Administrator")};
    return r;
}

BarePlain::Report payrollJournal(const ReportValues& v)
{
    using BarePlain::Format;
    BarePlain::Report r;
    r.paper = QPageSize::Legal;
    r.columns = {{3, QStringLiteral("Name"), 42, Qt::AlignLeft}};
    const char* captions[] = {"Basic Pay", "Overtime", "Allowances", "Adjust.", "Bonus", "Gross Pay", "SSS",
                              "PhilHealth", "Pag-IBIG", "Tax", "Loans", "Others", "Deductions", "Net Pay"};
    for (int c = 0; c < 14; ++c)
        r.columns << BarePlain::Column{4 + c, QLatin1String(captions[c]), 20.5, Qt::AlignRight, Format::Amount, true};
    r.groupField = 0;
    r.heading = [](const BareCursor& q) { return q.value(1).toString(); };
    r.groupTotal = QStringLiteral("Total, %1 (%2)");
    r.grandTotal = QStringLiteral("Grand Total (%1)");
    r.companyName = v.value(QStringLiteral("CompanyName")).toString();
    r.companyAddress = v.value(QStringLiteral("CompanyAddress")).toString();
    r.title = v.value(QStringLiteral("ReportTitle")).toString();
    r.period = v.value(QStringLiteral("Period")).toString();
    r.periodAsHeading = true;
    r.footerPrintDate = false;
    r.signers[0] = {QStringLiteral("Prepared by:"), v.value(QStringLiteral("PayrollMaster")).toString(), QStringLiteral("Payroll Master")};
    r.signers[1] = {QStringLiteral("Noted by:"), v.value(QStringLiteral("OfficerInCharge")).toString(), QStringLiteral("Officer-in-Charge, Personnel")};
    r.signers[2] = {QStringLiteral("Approved by:"), v.value(QStringLiteral("Administrator")).toString(), QStringLiteral("Administrator")};
    return r;
}

struct BenchReport {
    int code;
    // The query's columns the report shows (the bare first page and workbook write these), and their widths.
    BareColumns columns;
    // The plain program of its whole PDF.
    BarePlain::Report (*plain)(const ReportValues& values);
};

const BenchReport Reports[] = {
    {69, {{0, 1, 4, 5, 6, 7}, {26, 60, 45, 25, 22, 28}}, nullptr},
    {5, {{5, 6, 7, 8, 9, 10, 11, 12}, {22, 22, 55, 28, 28, 50, 35, 25}}, serviceRecord},
    {17, {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, {42, 20.5, 20.5, 20.5, 20.5, 20.5, 20.5, 20.5, 20.5, 20.5, 20.5, 20.5, 20.5, 20.5, 20.5}},
     payrollJournal},
};

std::shared_ptr<ReportDocument> openReport(const BenchReport& r, const ReportValues& values)
{
    clsReportOption option;
    option.ApplyEntry(r.code);
    auto report = ReportDocument::open(ResolveReportFile(option.ReportPath()));
    report->fillParameters(values);
    return report;
}

// One step, run in a child process; prints "milliseconds peak-kilobytes" (a whole PDF's pages go to a file beside it).
int runStep(const QString& step, int which, const QString& url, const QString& out, int pageRows)
{
    const BenchReport& r = Reports[which];
    std::unique_ptr<Database> db = Database::open(url);
    SetPayrollConnection(db.get());
    SelectedCompanyCode = BenchCompany;
    const ReportValues values = WindowReportValues(r.code).Values();
    for (const char* file : {"/ours.pdf", "/bare.pdf", "/ours.xlsx", "/bare.xlsx"})
        QFile::remove(out + QLatin1String(file));
    const auto bareQuery = [&] { return BareReportQuery(*db, *openReport(r, values)); };
    int pages = 0;
    QElapsedTimer timer;
    timer.start();
    if (step == QLatin1String("first")) {
        auto report = openReport(r, values);
        report->run(*db);
        report->layOutUntil(0);
        QImage image(1100, 850, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintReportPage(painter, report->pagesSoFar(), 0);
    } else if (step == QLatin1String("first-bare")) {
        BareReport::firstPage(*bareQuery(), r.columns, pageRows, QPageLayout::Landscape);
    } else if (step == QLatin1String("pdf")) {
        auto report = openReport(r, values);
        report->run(*db);
        report->saveAsPdf(out + QStringLiteral("/ours.pdf"), [&](int, int total) { pages = total; });
    } else if (step == QLatin1String("pdf-viewer")) {
        // Save as PDF in the viewer: the window made the report's reading ready, the report ran
        // and its first page is on show before the clerk asks for the file.
        clsReportOption option;
        option.ApplyEntry(r.code);
        PrepareReport(option.ReportPath());
        auto report = openReport(r, values);
        report->run(*db);
        report->layOutUntil(0);
        timer.restart();
        report->saveAsPdf(out + QStringLiteral("/ours.pdf"), [&](int, int total) { pages = total; });
    } else if (step == QLatin1String("pdf-bare") || step == QLatin1String("pdf-viewer-bare")) {
        const BarePlain::Report plain = r.plain(values);
        pages = BarePlain::Writer(plain, out + QStringLiteral("/bare.pdf")).write(bareQuery);
    } else if (step == QLatin1String("xlsx")) {
        auto report = openReport(r, values);
        report->run(*db);
        report->exportToXlsx(out + QStringLiteral("/ours.xlsx"));
    } else if (step == QLatin1String("xlsx-bare")) {
        BareReport::xlsx(*bareQuery(), r.columns, out + QStringLiteral("/bare.xlsx"));
    } else {
        std::fprintf(stderr, "unknown step\n");
        return 1;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("%.3f %ld\n", ms, StepInChild::peakKb());
    // The pages each side wrote, for the table.
    QFile pagesFile(out + QStringLiteral("/pages-") + step);
    if (pages > 0 && pagesFile.open(QIODevice::WriteOnly))
        pagesFile.write(QByteArray::number(pages));
    SetPayrollConnection(nullptr);
    return 0;
}

QStringList option(const QStringList& args, const QString& name)
{
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("--") + name + QLatin1Char('=')))
            return a.mid(name.size() + 3).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The report files beside the program, as the program finds them.
    SetAppPath(QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(".."))));
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--step"))
        return runStep(args.value(2), args.value(3).toInt(), args.value(4), args.value(5), args.value(6).toInt());

    const int rounds = qEnvironmentVariableIsSet("PERSONNEL_BENCH_ROUNDS") ? qMax(1, qEnvironmentVariableIntValue("PERSONNEL_BENCH_ROUNDS")) : 5;
    const QStringList codes = option(args, QStringLiteral("codes"));
    QStringList steps = option(args, QStringLiteral("steps"));
    if (steps.isEmpty())
        steps = {QStringLiteral("first"), QStringLiteral("pdf"), QStringLiteral("pdf-viewer"), QStringLiteral("xlsx")};
    const QStringList backend = option(args, QStringLiteral("backend"));
    const QString self = app.applicationFilePath();
    QTemporaryDir out;
    for (int size : BenchSample::sizes(app)) {
        BenchSample::forEachBackend(
            size,
            [&](Database& db, const QString& backendName) {
                if (!backend.isEmpty() && !backend.contains(backendName))
                    return;
                PlannerStatistics::gather(db);
                SetPayrollConnection(&db);
                SelectedCompanyCode = BenchCompany;
                const QString url = BenchSample::currentUrl();
                for (int which = 0; which < int(std::size(Reports)); ++which) {
                    const BenchReport& r = Reports[which];
                    if (!codes.isEmpty() && !codes.contains(QString::number(r.code)))
                        continue;
                    const ReportValues values = WindowReportValues(r.code).Values();
                    int pageRows = 0;
                    {
                        auto report = openReport(r, values);
                        report->run(db);
                        report->layOutUntil(0);
                        int cells = 0;
                        for (const ReportItem& item : report->pagesSoFar().pages[0].items)
                            cells += item.style == ReportTextStyle::Detail ? 1 : 0;
                        pageRows = cells / int(r.columns.column.size());
                    }
                    const QString file = QFileInfo(openReport(r, values)->filePath()).fileName();
                    std::printf("  %d %s: on the first page %d rows; medians of %d rounds, ours and bare in turns\n", r.code,
                                qPrintable(file), pageRows, rounds);
                    std::printf("  %-22s %10s %10s %8s %12s %12s %8s\n", "", "ours ms", "bare ms", "ratio", "ours peak", "bare peak", "ratio");
                    const char* labels[][2] = {{"first", "first page shown"},
                                               {"pdf", "whole PDF"},
                                               {"pdf-viewer", "PDF from the viewer"},
                                               {"xlsx", "whole .xlsx"}};
                    for (const auto& [step, label] : labels) {
                        if (!steps.contains(QLatin1String(step)) || (QLatin1String(step).startsWith(QLatin1String("pdf")) && !r.plain))
                            continue;
                        const auto stepArgs = [&](const QString& s) {
                            return QStringList{QStringLiteral("--step"), s, QString::number(which), url, out.path(), QString::number(pageRows)};
                        };
                        const StepInChild::Medians m = StepInChild::mediansInTurns(
                            self, stepArgs(QLatin1String(step)), stepArgs(QLatin1String(step) + QStringLiteral("-bare")), rounds);
                        const auto pagesOf = [&](const QString& s) {
                            QFile f(out.path() + QStringLiteral("/pages-") + s);
                            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                        };
                        const QString stepName = QLatin1String(step);
                        const QByteArray pages = stepName.startsWith(QLatin1String("pdf"))
                            ? " pages " + pagesOf(stepName) + " / " + pagesOf(stepName + QStringLiteral("-bare"))
                            : QByteArray();
                        std::printf("  %-22s %10.1f %10.1f %7.2fx %9ld KB %9ld KB %7.2fx%s\n", label, m.ours, m.bare, m.ours / m.bare,
                                    m.oursKb, m.bareKb, double(m.oursKb) / double(m.bareKb), pages.constData());
                        std::fflush(stdout);
                    }
                }
                SetPayrollConnection(nullptr);
            },
            BenchSample::Kind::AsTheTool);
    }
    return 0;
}
