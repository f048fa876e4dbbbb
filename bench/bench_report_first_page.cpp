// The first page of every catalogue report, as the report parameters window runs it (company
// 1, its 50 values: the company's texts, the status box at "1", no other filter), against a
// bare lazy read of the same statements' first-page rows with the same values, on the sample
// the program's own tool writes (personnel-sample-data --seed 7: payroll results, plantilla and
// all) at each size. Ours is the window's Print/View: the values built, the report opened, run
// and its first page laid out; the bare side has the same values and statements in hand (taken
// from the report before its clock starts: a plain program does not read a definition) and
// reads as many rows as that page took (its rows and the one that begins the next page), each
// value as text.
//
// Each code is measured in processes of their own, ours and the bare one in turns, medians of
// the rounds. In each process, the first report of the program's session: the clock starts when
// the user presses the button, half a second after the window opened, and the window has had
// the report's reading made ready meanwhile with the values it opens with (PrepareReport: on
// PostgreSQL its session started and its query read there once), as the program's window
// does; the bare side reads on the program's own connection, open from the start. Then, warm,
// the same report again in the same session. A first page that waits for every row to be
// sorted or grouped grows with the data; one read from an index stays flat. The codes whose
// first page takes longer than the goal are listed after each table, and the machine's load
// beside it (the machine may be shared: read the ratios, ours over bare in the same run, more
// than the times).
//
// The payroll summaries (the files BareGroupedReads lists) are timed against a third side as
// well: the same grouping written by hand as one GROUP BY (bare grouped), its first page's rows
// read on the same connection in the same way; their goal is a first page within 1.5 times it.
//
//   bench_report_first_page [sizes...] [--codes=5,17,69 | --summaries] [--backend=PostgreSQL]
//                           [--range=2024-04-01,2024-06-30]
//       (--range: the window's date range boxes filled, for the reports that read a range; the
//       window's opening values otherwise)
//       (default 1000 100000, every code, each backend; PERSONNEL_BENCH_PG adds PostgreSQL,
//       PERSONNEL_BENCH_KEEP keeps the samples, PERSONNEL_BENCH_ROUNDS sets the rounds, 5 by default)

#include "BareGroupedReads.h"
#include "BareReportQuery.h"
#include "BenchSample.h"
#include "Median.h"
#include "PlannerStatistics.h"
#include "WindowReportValues.h"
#include "platform/report/ReportDocument.h"
#include "reports/ReportCatalogue.h"
#include "reports/clsReportOption.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

// The least time a user spends in the report parameters window, from its opening to the
// button that shows the report.
constexpr unsigned long UserPauseMs = 500;
// What the user may wait for a first page.
constexpr double GoalMs = 100;
// What a summary's first page may take against the bare grouped read.
constexpr double SummaryGoalRatio = 1.5;

// The date range typed in the window (--range), null when the window's opening values are measured.
QDate RangeFrom;
QDate RangeTo;

std::shared_ptr<ReportDocument> openReport(int code)
{
    const clsReportOption option = WindowReportValues(code, RangeFrom, RangeTo);
    auto report = ReportDocument::open(ResolveReportFile(option.ReportPath()));
    report->fillParameters(option.Values());
    return report;
}

// The detail rows the first page holds.
int rowsOnFirstPage(const ReportDocument& report)
{
    int cells = 0;
    for (const ReportItem& item : report.pagesSoFar().pages.value(0).items)
        cells += item.style == ReportTextStyle::Detail ? 1 : 0;
    const int columns = int(report.definition().columns.size());
    return columns > 0 ? cells / columns : 0;
}

enum class Side { Ours, Bare, Grouped };

// The report file of a code, without its folder.
QString fileOf(int code)
{
    return ReportCatalogue::entry(code)->file;
}

// The first page (ours: its detail rows are returned), or the bare read (of the report's
// statements, or the hand-written grouped one) of as many rows and the one after them. Ours
// opens the report, as the program does when the button is pressed (the definition as the
// window's opening read and kept it, the company's values read again: on SQLite the last read's
// while nothing has changed); the bare sides are given it (`opened`, outside the clock), as a
// plain program has its SQL and values in hand.
int firstPage(Database& db, Side side, int code, int pageRows, const std::shared_ptr<ReportDocument>& opened)
{
    const auto report = side == Side::Ours ? openReport(code) : opened;
    if (side == Side::Ours) {
        report->run(db);
        report->layOutUntil(0);
        return rowsOnFirstPage(*report);
    }
    const auto bare = side == Side::Bare ? BareReportQuery(db, *report)
                                         : BareGroupedQuery(db, *report, BareGroupedReads::forFile(fileOf(code)));
    QString text;
    for (int r = 0; r <= pageRows && bare->next(); ++r) {
        for (int c = 0; c < bare->columnCount(); ++c)
            text = bare->value(c).toString();
    }
    return pageRows;
}

// One process's measurement: "ours", "bare" or "grouped", the first report of the session, then
// the same again. Prints "first-ms warm-ms rows".
int runStep(Side side, int code, const QString& url, int pageRows)
{
    const bool ours = side == Side::Ours;
    std::unique_ptr<Database> db = Database::open(url);
    SetPayrollConnection(db.get());
    SelectedCompanyCode = BenchCompany;
    // The program has shown its windows before any report: their text has loaded the fonts.
    (void)QFontMetricsF(QGuiApplication::font()).height();
    // The window opens: it applies the code's entry and, on its activation, has the report's
    // reading made ready; the user then takes a moment to press the button.
    clsReportOption window;
    window.ApplyEntry(code);
    if (ours)
        PrepareReport(window.ReportPath(), WindowReportValues(code, RangeFrom, RangeTo).Values());
    QThread::msleep(UserPauseMs);
    const auto bareOpened = [&] { return ours ? nullptr : openReport(code); };
    std::shared_ptr<ReportDocument> opened = bareOpened();
    QElapsedTimer timer;
    timer.start();
    const int rows = firstPage(*db, side, code, pageRows, opened);
    const double first = timer.nsecsElapsed() / 1e6;
    opened = bareOpened();
    timer.restart();
    firstPage(*db, side, code, pageRows, opened);
    const double warm = timer.nsecsElapsed() / 1e6;
    std::printf("%.3f %.3f %d\n", first, warm, rows);
    SetPayrollConnection(nullptr);
    return 0;
}

struct StepTimes {
    double first = 0;
    double warm = 0;
    int rows = 0;
};

// Runs one step in a process of its own; nothing when it failed (its error output is printed).
std::optional<StepTimes> runChild(const QString& program, const QStringList& args)
{
    QProcess child;
    child.start(program, args);
    child.waitForFinished(-1);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || parts.size() != 3) {
        std::printf("      step %s %s failed: %s\n", qPrintable(args.value(1)), qPrintable(args.value(2)),
                    child.readAllStandardError().trimmed().replace('\n', ' ').left(300).constData());
        return std::nullopt;
    }
    return StepTimes{parts[0].toDouble(), parts[1].toDouble(), parts[2].toInt()};
}

struct CodeResult {
    int code = 0;
    QString file;
    int rows = 0;
    double first = 0, firstBare = 0, warm = 0, warmBare = 0;
    bool summary = false;
    double firstGrouped = 0, warmGrouped = 0;
};

bool isSummary(int code)
{
    return !BareGroupedReads::forFile(fileOf(code)).isEmpty();
}

// Ours and bare in turns (a spell of load from elsewhere on the machine falls on both alike),
// `rounds` rounds: the medians. The bare side reads as many rows as ours's first page took.
std::optional<CodeResult> measure(const QString& self, int code, const QString& url, int rounds)
{
    QList<double> first, firstBare, warm, warmBare, firstGrouped, warmGrouped;
    const bool summary = isSummary(code);
    int rows = -1;
    const auto step = [&](const QString& side, int rowCount) {
        return runChild(self, {QStringLiteral("--step"), side, QString::number(code), url, QString::number(rowCount),
                               RangeFrom.toString(Qt::ISODate), RangeTo.toString(Qt::ISODate)});
    };
    for (int i = 0; i < rounds; ++i) {
        const auto o = step(QStringLiteral("ours"), qMax(rows, 0));
        if (!o)
            return std::nullopt;
        if (rows < 0)
            rows = o->rows;
        const auto b = step(QStringLiteral("bare"), rows);
        if (!b)
            return std::nullopt;
        first << o->first;
        warm << o->warm;
        firstBare << b->first;
        warmBare << b->warm;
        if (summary) {
            const auto g = step(QStringLiteral("grouped"), rows);
            if (!g)
                return std::nullopt;
            firstGrouped << g->first;
            warmGrouped << g->warm;
        }
    }
    CodeResult r;
    r.code = code;
    r.file = fileOf(code);
    r.rows = rows;
    r.first = Median(first);
    r.firstBare = Median(firstBare);
    r.warm = Median(warm);
    r.warmBare = Median(warmBare);
    r.summary = summary;
    if (summary) {
        r.firstGrouped = Median(firstGrouped);
        r.warmGrouped = Median(warmGrouped);
    }
    return r;
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QStringLiteral("?");
}

QString codeList(const QList<int>& codes)
{
    QStringList texts;
    for (int c : codes)
        texts << QString::number(c);
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QLatin1Char(' '));
}

// The codes the command line names (--codes=1,2,3), the summaries (--summaries), or every code
// of the catalogue.
QList<int> codesToMeasure(const QStringList& args)
{
    QList<int> codes;
    const bool summaries = args.contains(QLatin1String("--summaries"));
    for (const QString& a : args) {
        if (a.startsWith(QLatin1String("--codes=")))
            for (const QString& c : a.mid(8).split(QLatin1Char(','), Qt::SkipEmptyParts))
                codes << c.toInt();
    }
    if (!codes.isEmpty())
        return codes;
    for (int c = ReportCatalogue::FirstCode; c <= ReportCatalogue::LastCode; ++c)
        if (ReportCatalogue::entry(c) && (!summaries || isSummary(c)))
            codes << c;
    return codes;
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
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("--range="))) {
            RangeFrom = QDate::fromString(a.mid(8).section(QLatin1Char(','), 0, 0), Qt::ISODate);
            RangeTo = QDate::fromString(a.mid(8).section(QLatin1Char(','), 1, 1), Qt::ISODate);
        }
    if (args.value(1) == QLatin1String("--step")) {
        RangeFrom = QDate::fromString(args.value(6), Qt::ISODate);
        RangeTo = QDate::fromString(args.value(7), Qt::ISODate);
        return runStep(args.value(2) == QLatin1String("ours")    ? Side::Ours
                       : args.value(2) == QLatin1String("bare") ? Side::Bare
                                                                : Side::Grouped,
                       args.value(3).toInt(), args.value(4), args.value(5).toInt());
    }

    const QString self = app.applicationFilePath();
    const QList<int> codes = codesToMeasure(args);
    QString onlyBackend;
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("--backend=")))
            onlyBackend = a.mid(10);
    const int rounds = qEnvironmentVariableIsSet("PERSONNEL_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("PERSONNEL_BENCH_ROUNDS") : 5;
    for (int size : BenchSample::sizes(app, {1000, 100000})) {
        BenchSample::forEachBackend(
            size,
            [&](Database& db, const QString& backend) {
                if (!onlyBackend.isEmpty() && backend.compare(onlyBackend, Qt::CaseInsensitive) != 0)
                    return;
                RefreshPlannerStatistics(db);
                const QString url = BenchSample::currentUrl();
                std::printf("  load %s; medians of %d rounds; first = first report of a session after the window's pause, "
                            "warm = the same again\n",
                            qPrintable(loadAverage()), rounds);
                if (RangeFrom.isValid() || RangeTo.isValid())
                    std::printf("  date range %s to %s\n", qPrintable(RangeFrom.toString(Qt::ISODate)),
                                qPrintable(RangeTo.toString(Qt::ISODate)));
                std::printf("  %-3s %-42s %5s %9s %9s %7s %9s %9s %7s %9s %7s %9s %7s\n", "", "first page, ms", "rows", "first",
                            "bare", "ratio", "warm", "bare", "ratio", "grouped", "first", "grouped", "warm");
                std::fflush(stdout);
                QList<int> overFirst, overWarm, failed, summaryOverFirst, summaryOverWarm;
                for (const int code : codes) {
                    clsReportOption option;
                    option.ApplyEntry(code);
                    if (const QString refusal = option.Refusal(code); !refusal.isEmpty()) {
                        std::printf("  %3d not measured: %s\n", code, qPrintable(refusal));
                        continue;
                    }
                    const std::optional<CodeResult> r = measure(self, code, url, rounds);
                    if (!r) {
                        failed << code;
                        continue;
                    }
                    if (r->first > GoalMs)
                        overFirst << code;
                    if (r->warm > GoalMs)
                        overWarm << code;
                    QString grouped;
                    bool summaryOver = false;
                    if (r->summary) {
                        const double firstRatio = r->first / r->firstGrouped;
                        const double warmRatio = r->warm / r->warmGrouped;
                        if (firstRatio > SummaryGoalRatio)
                            summaryOverFirst << code;
                        if (warmRatio > SummaryGoalRatio)
                            summaryOverWarm << code;
                        summaryOver = firstRatio > SummaryGoalRatio || warmRatio > SummaryGoalRatio;
                        grouped = QString::asprintf(" %9.1f %6.2fx %9.1f %6.2fx", r->firstGrouped, firstRatio, r->warmGrouped,
                                                    warmRatio);
                    }
                    std::printf("  %3d %-42s %5d %9.1f %9.1f %6.2fx %9.1f %9.1f %6.2fx%s%s%s\n", code,
                                qPrintable(r->file.left(42)), r->rows, r->first, r->firstBare, r->first / r->firstBare, r->warm,
                                r->warmBare, r->warm / r->warmBare, qPrintable(grouped),
                                r->first > GoalMs || r->warm > GoalMs ? "  over goal" : "",
                                summaryOver ? "  over grouped" : "");
                    std::fflush(stdout);
                }
                std::printf("  %s, %d employees: over %.0f ms warm (%d): %s\n", qPrintable(backend), size, GoalMs,
                            int(overWarm.size()), qPrintable(codeList(overWarm)));
                std::printf("  %s, %d employees: over %.0f ms first of a session (%d): %s\n", qPrintable(backend), size, GoalMs,
                            int(overFirst.size()), qPrintable(codeList(overFirst)));
                std::printf("  %s, %d employees: summaries over %.1fx their bare grouped read, warm (%d): %s\n",
                            qPrintable(backend), size, SummaryGoalRatio, int(summaryOverWarm.size()),
                            qPrintable(codeList(summaryOverWarm)));
                std::printf("  %s, %d employees: summaries over %.1fx their bare grouped read, first of a session (%d): %s\n",
                            qPrintable(backend), size, SummaryGoalRatio, int(summaryOverFirst.size()),
                            qPrintable(codeList(summaryOverFirst)));
                if (!failed.isEmpty())
                    std::printf("  %s, %d employees: failed: %s\n", qPrintable(backend), size, qPrintable(codeList(failed)));
                std::printf("  load %s\n", qPrintable(loadAverage()));
            },
            BenchSample::Kind::AsTheTool);
    }
    return 0;
}
