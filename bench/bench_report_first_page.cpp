// The first page of every catalogue report on screen, as the report parameters window runs it
// (company 1, its 50 values: the company's texts, the status box at "1", the window's own
// defaults such as 91's section box at "0", no other filter), against a bare lazy read of the
// same statements' first-page rows with the same values shown in a plain window, on the sample
// the program's own tool writes (personnel-sample-data --seed 7: payroll results, plantilla and
// all) at each size. The job level list (120) is measured with each report group as well, and
// the medical specialists (91) with each section of the code list: a small group or section, or
// one without employees, must not cost a read of the whole company.
//
// The database is measured as the program leaves it: the statistics its planners use are the
// ones the program keeps itself (gathered after the sample tool's large write, and at each
// opening for the tables that changed since: database/PlannerStatistics.h); the bench gathers
// none of its own, and on PostgreSQL the server runs autovacuum as it is set (a site's default:
// on). --analysed measures instead after a full ANALYZE (PostgreSQL: VACUUM ANALYZE) of every
// table, for comparison; it leaves a kept sample analysed.
//
// Ours is the window's Print/View: the values built (the company profile read again), the
// report opened, run and its first page laid out (OpenReportWithParameters, under the progress
// window a wait past a second brings up), then the viewer shown (ShowReportViewer, with the
// group tree where the window shows it) to the end of its page's first painting (the rest of
// the report it lays out afterwards is not waited for). The bare side has the same values and statements in hand (taken from
// the report before its clock starts: a plain program does not read a definition), reads as
// many rows as that page took (its rows and the one that begins the next page), each value as
// text, and shows a plain window that paints them, to the end of its first painting.
//
// Each case is measured in processes of their own, ours and the bare one in turns, medians of
// the rounds. In each process, the first report of the program's session: the program has
// shown a window before (the report parameters window), the clock starts when the user presses
// the button, half a second after that window opened, and the window has had the report's
// reading made ready meanwhile with the values it opens with (PrepareReport: on PostgreSQL its
// session started and its query read there once), as the program's window does; the bare side
// reads on the program's own connection, open from the start. Then, warm, the same report
// again in the same session. A first page that waits for every row to be sorted or grouped
// grows with the data; one read from an index stays flat. The cases whose first page takes
// longer than the goal are listed after each table, and the machine's load beside it (the
// machine may be shared: read the ratios, ours over bare in the same run, more than the times).
//
// The payroll summaries and the counts (the files BareGroupedReads lists) are timed against a
// third side as well: the same grouping written by hand as one GROUP BY (bare grouped), its
// first page's rows read on the same connection in the same way and shown alike; a summary whose
// first page needs every line of its query has the goal of a first page within 1.5 times it.
// Every code whose first page on screen takes over 100 ms, first or warm, is flagged and listed
// after the table, list or summary. The payroll reports read the month of the company's current
// payroll date (and the latest period, and the annual year): the bench says which month it is
// and how many results the sample holds for it, and stops when it holds none (an empty month
// would time the reading of nothing).
//
//   bench_report_first_page [sizes...] [--codes=5,17,69 | --summaries | --lists] [--backend=PostgreSQL]
//                           [--range=2024-04-01,2024-06-30] [--analysed] [--cold=COMMAND] [--after=CODE]
//       (--range: the window's date range boxes filled, for the reports that read a range; the
//       window's opening values otherwise; --cold: the command run before each step on
//       PostgreSQL that starts the server cold, see ColdCommand)
//       (default 1000 100000, every code, each backend; PERSONNEL_BENCH_PG adds PostgreSQL,
//       PERSONNEL_BENCH_KEEP keeps the samples, PERSONNEL_BENCH_ROUNDS sets the rounds, 5 by default)

#include "BareGroupedReads.h"
#include "BareReportQuery.h"
#include "BenchSample.h"
#include "FirstPage.h"
#include "Median.h"
#include "WindowReportValues.h"
#include "database/CodeLists.h"
#include "database/DatabaseError.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPageView.h"
#include "platform/report/frmReportViewer.h"
#include "reports/ReportCatalogue.h"
#include "reports/clsReportOption.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <optional>

namespace {

// The least time a user spends in the report parameters window, from its opening to the
// button that shows the report.
constexpr unsigned long UserPauseMs = 500;
// What the user may wait for a first page.
constexpr double GoalMs = 100;
// What a summary's first page may take against the bare grouped read, both on screen. A summary
// whose first page shows within the lists' goal meets it whatever the ratio: at a thousand
// employees the grouped read takes a few milliseconds, and the viewer's showing, which the
// plain window of the bare side does not have, weighs more than the grouping.
constexpr double SummaryGoalRatio = 1.5;

// The report parameters window's boxes a case fills beyond the window's own values.
constexpr int ReportGroupBox = 3;
constexpr int SectionBox = 23;

// The date range typed in the window (--range), null when the window's opening values are measured.
QDate RangeFrom;
QDate RangeTo;

// --after=CODE: in each step the clerk prints report CODE first (its window's pause, its first
// page shown, the viewer closed), so that "first" is the case's first showing in a session that
// has read another report, on the connection that report left.
int AfterCode = 0;

// A catalogue code with the window's values, and a filter box filled or none.
struct Case {
    int code = 0;
    int box = -1;
    QString value;

    QString label() const
    {
        if (box < 0)
            return QString::number(code);
        return QStringLiteral("%1 %2 %3").arg(code).arg(box == ReportGroupBox ? QStringLiteral("group") : QStringLiteral("section"),
                                                        value);
    }
};

clsReportOption windowValues(const Case& c)
{
    return WindowReportValues(c.code, RangeFrom, RangeTo, c.box, c.value);
}

// The report file the case prints (120 with report group "O" prints a file of its own), without
// its folder.
QString fileOf(const Case& c)
{
    return QFileInfo(windowValues(c).ReportPath()).fileName();
}

bool isSummary(const Case& c)
{
    return !BareGroupedReads::forFile(fileOf(c)).isEmpty();
}

// Processes the program's events until `painted` holds (the window's page has been painted).
void waitUntil(const std::function<bool()>& painted)
{
    while (!painted())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The bare side's window: the first page's cells, row by row, painted as plain text.
// `painted` is called as each painting ends.
class BarePage : public QWidget {
public:
    BarePage(QVector<QStringList> rows, std::function<void()> painted) : rows_(std::move(rows)), painted_(std::move(painted)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const int rowHeight = p.fontMetrics().height();
        for (int r = 0; r < rows_.size(); ++r) {
            const QStringList& cells = rows_.at(r);
            const int width = cells.isEmpty() ? 0 : this->width() / int(cells.size());
            for (int c = 0; c < cells.size(); ++c)
                p.drawText(QRect(c * width, 80 + r * rowHeight, width, rowHeight), int(Qt::AlignLeft | Qt::AlignVCenter),
                           cells.at(c));
        }
        p.end();
        painted_();
    }

private:
    QVector<QStringList> rows_;
    std::function<void()> painted_;
};

enum class Side { Ours, Bare, Grouped };

struct PageTimes {
    double laidOut = 0;   // ours: the first page laid out (the viewer not yet shown)
    double onScreen = 0;
    int rows = 0;
};

// The first page on screen (ours: its detail rows are counted), or the bare read (of the
// report's statements, or the hand-written grouped one) of as many rows and the one after them,
// shown. Ours opens the report as the program does when the button is pressed (the definition
// as the window's opening read and kept it, the company's values read again: on SQLite the
// last read's while nothing has changed); the bare sides are given it (`opened`, outside the
// clock), as a plain program has its SQL and values in hand.
PageTimes firstPage(Database& db, Side side, const Case& c, int pageRows, const std::shared_ptr<ReportDocument>& opened)
{
    PageTimes t;
    QElapsedTimer timer;
    // Timed to the end of the page's first painting on both sides, not to the end of the event
    // loop's turn that painted it: once its first page is painted the viewer goes on laying out
    // the rest (a slice of rows, on a server a batch fetched), which the clerk does not wait for.
    double painted = -1;
    const auto paintEnded = [&] {
        if (painted < 0)
            painted = timer.nsecsElapsed() / 1e6;
    };
    timer.start();
    if (side == Side::Ours) {
        const clsReportOption option = windowValues(c);
        if (!OpenReportWithParameters(option.ReportPath(), option.Values()))
            throw std::runtime_error("the report did not open");
        t.laidOut = timer.nsecsElapsed() / 1e6;
        // With the group tree where the window shows it.
        frmReportViewer* viewer = ShowReportViewer(option.ShowGroupTree(), option.ReportTitle(), false, false);
        if (!viewer)
            throw std::runtime_error("no viewer");
        QObject::connect(viewer->preview(), &ReportPageView::pagesPainted, viewer, paintEnded);
        waitUntil([&] { return painted >= 0; });
        t.onScreen = painted;
        t.rows = FirstPage::detailRows(*viewer->report());
        viewer->close();
        delete viewer;
        return t;
    }
    const auto bare = side == Side::Bare ? BareReportQuery(db, *opened)
                                         : BareGroupedQuery(db, *opened, BareGroupedReads::forFile(fileOf(c)));
    QVector<QStringList> rows;
    for (int r = 0; r <= pageRows && bare->next(); ++r) {
        QStringList cells;
        for (int k = 0; k < bare->columnCount(); ++k)
            cells << bare->value(k).toString();
        rows << cells;
    }
    t.laidOut = timer.nsecsElapsed() / 1e6;
    BarePage page(std::move(rows), paintEnded);
    page.showMaximized();
    waitUntil([&] { return painted >= 0; });
    t.onScreen = painted;
    t.rows = pageRows;
    return t;
}

std::shared_ptr<ReportDocument> openReport(const Case& c)
{
    const clsReportOption option = windowValues(c);
    auto report = ReportDocument::open(ResolveReportFile(option.ReportPath()));
    report->fillParameters(option.Values());
    return report;
}

// One process's measurement: "ours", "bare" or "grouped", the first report of the session, then
// the same again. Prints "first-on-screen warm-on-screen rows first-laid-out warm-laid-out".
int runStep(Side side, const Case& c, const QString& url, int pageRows)
{
    const bool ours = side == Side::Ours;
    std::unique_ptr<Database> db = Database::open(url);
    SetPayrollConnection(db.get());
    SelectedCompanyCode = BenchCompany;
    // The program has shown its windows before any report (the report parameters window among
    // them): their text has loaded the fonts and the first window has been painted.
    QWidget window;
    window.resize(640, 480);
    window.show();
    waitUntil([&] { return window.isVisible(); });
    QApplication::processEvents();
    // --after: the clerk has printed another report in this session before, and closed it; its
    // connection is the one kept for the next report.
    if (AfterCode > 0) {
        const Case earlier{AfterCode, -1, {}};
        if (ours)
            PrepareReport(windowValues(earlier).ReportPath(), windowValues(earlier).Values());
        QThread::msleep(UserPauseMs);
        try {
            (void)firstPage(*db, side == Side::Grouped ? Side::Bare : side, earlier, pageRows, ours ? nullptr : openReport(earlier));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the earlier report %d: %s\n", AfterCode, e.what());
            return 1;
        }
    }
    // The window opens: it applies the code's entry and, on its activation, has the report's
    // reading made ready; the user then takes a moment to press the button.
    clsReportOption entry;
    entry.ApplyEntry(c.code);
    if (ours)
        PrepareReport(windowValues(c).ReportPath(), windowValues(c).Values());
    QThread::msleep(UserPauseMs);
    const auto bareOpened = [&] { return ours ? nullptr : openReport(c); };
    try {
        const PageTimes first = firstPage(*db, side, c, pageRows, bareOpened());
        const PageTimes warm = firstPage(*db, side, c, pageRows, bareOpened());
        std::printf("%.3f %.3f %d %.3f %.3f\n", first.onScreen, warm.onScreen, first.rows, first.laidOut, warm.laidOut);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    SetPayrollConnection(nullptr);
    return 0;
}

struct StepTimes {
    double first = 0;
    double warm = 0;
    int rows = 0;
    double firstLaidOut = 0;
    double warmLaidOut = 0;
};

// --cold=COMMAND: a shell command that starts the PostgreSQL server again with nothing of the
// sample in its memory (bench/pg-cold-start.sh: stopped, its files dropped from the system's
// cache with --evict, started), run before each step on PostgreSQL, so that each step's first
// report is the first on a server just started, in a session of its own, as after a night's
// restart. Empty: the server as the earlier steps left it.
QString ColdCommand;

// The bench's own connection `db` meets the restart as a lost connection, which the next query
// opens again: it is made to meet it here.
bool startColdServer(Database& db, const QString& url)
{
    if (ColdCommand.isEmpty() || !url.startsWith(QLatin1String("postgresql:")))
        return true;
    const int code = QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), ColdCommand});
    if (code != 0) {
        std::printf("      the cold start (%s) failed: %d\n", qPrintable(ColdCommand), code);
        return false;
    }
    try {
        (void)db.query(QStringLiteral("bench"), QStringLiteral("SELECT 1 AS n"));
    } catch (const DatabaseError&) {
        // lost with the server's restart: opened again by the next query
    }
    return true;
}

// Runs one step in a process of its own; nothing when it failed (its error output is printed).
std::optional<StepTimes> runChild(const QString& program, const QStringList& args)
{
    QProcess child;
    child.start(program, args);
    child.waitForFinished(-1);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || parts.size() != 5) {
        std::printf("      step %s %s failed: %s\n", qPrintable(args.value(1)), qPrintable(args.value(2)),
                    child.readAllStandardError().trimmed().replace('\n', ' ').left(300).constData());
        return std::nullopt;
    }
    return StepTimes{parts[0].toDouble(), parts[1].toDouble(), parts[2].toInt(), parts[3].toDouble(), parts[4].toDouble()};
}

struct CaseResult {
    Case c;
    QString file;
    int rows = 0;
    double first = 0, firstBare = 0, warm = 0, warmBare = 0;
    double firstLaidOut = 0, warmLaidOut = 0;
    bool summary = false;
    double firstGrouped = 0, warmGrouped = 0;
    double firstGroupedRead = 0, warmGroupedRead = 0;   // the grouped rows read, before their window
};

// Ours and bare in turns (a spell of load from elsewhere on the machine falls on both alike),
// `rounds` rounds: the medians. The bare side reads as many rows as ours's first page took.
std::optional<CaseResult> measure(Database& db, const QString& self, const Case& c, const QString& url, int rounds)
{
    QList<double> first, firstBare, warm, warmBare, firstGrouped, warmGrouped, firstLaidOut, warmLaidOut, firstGroupedRead,
        warmGroupedRead;
    const bool summary = isSummary(c);
    int rows = -1;
    const auto step = [&](const QString& side, int rowCount) -> std::optional<StepTimes> {
        if (!startColdServer(db, url))
            return std::nullopt;
        return runChild(self, {QStringLiteral("--step"), side, QString::number(c.code), url, QString::number(rowCount),
                               RangeFrom.toString(Qt::ISODate), RangeTo.toString(Qt::ISODate), QString::number(c.box), c.value,
                               QString::number(AfterCode)});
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
        firstLaidOut << o->firstLaidOut;
        warmLaidOut << o->warmLaidOut;
        firstBare << b->first;
        warmBare << b->warm;
        if (summary) {
            const auto g = step(QStringLiteral("grouped"), rows);
            if (!g)
                return std::nullopt;
            firstGrouped << g->first;
            warmGrouped << g->warm;
            firstGroupedRead << g->firstLaidOut;
            warmGroupedRead << g->warmLaidOut;
        }
    }
    CaseResult r;
    r.c = c;
    r.file = fileOf(c);
    r.rows = rows;
    r.first = Median(first);
    r.firstBare = Median(firstBare);
    r.warm = Median(warm);
    r.warmBare = Median(warmBare);
    r.firstLaidOut = Median(firstLaidOut);
    r.warmLaidOut = Median(warmLaidOut);
    r.summary = summary;
    if (summary) {
        r.firstGrouped = Median(firstGrouped);
        r.warmGrouped = Median(warmGrouped);
        r.firstGroupedRead = Median(firstGroupedRead);
        r.warmGroupedRead = Median(warmGroupedRead);
    }
    return r;
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QStringLiteral("?");
}

QString caseList(const QList<Case>& cases)
{
    QStringList texts;
    for (const Case& c : cases)
        texts << c.label();
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral(", "));
}

// The codes the command line names (--codes=1,2,3), or every code of the catalogue.
QList<int> codesToMeasure(const QStringList& args)
{
    QList<int> codes;
    for (const QString& a : args) {
        if (a.startsWith(QLatin1String("--codes=")))
            for (const QString& c : a.mid(8).split(QLatin1Char(','), Qt::SkipEmptyParts))
                codes << c.toInt();
    }
    if (!codes.isEmpty())
        return codes;
    for (int c = ReportCatalogue::FirstCode; c <= ReportCatalogue::LastCode; ++c)
        if (ReportCatalogue::entry(c))
            codes << c;
    return codes;
}

// Each code with the window's values; the job level list with each report group as well, and
// the medical specialists with each section on file. `summaries`: the summaries alone; `lists`:
// the rest alone.
QList<Case> casesOf(Database& db, const QList<int>& codes, bool summaries, bool lists)
{
    QList<Case> cases;
    for (const int code : codes) {
        if ((summaries && !isSummary(Case{code, -1, {}})) || (lists && isSummary(Case{code, -1, {}})))
            continue;
        cases << Case{code, -1, {}};
        if (code == 120) {
            for (const char* group : {"R", "P", "C", "O"})
                cases << Case{code, ReportGroupBox, QLatin1String(group)};
        }
        if (code == 91) {
            QSqlQuery sections(QSqlDatabase::database(db.connectionName()));
            sections.prepare(QStringLiteral("SELECT Code FROM tbcLookupCodes WHERE ListName = ? ORDER BY Code"));
            sections.addBindValue(CodeLists::name(CodeList::objSectionCode));
            if (sections.exec())
                while (sections.next())
                    cases << Case{code, SectionBox, sections.value(0).toString()};
        }
    }
    return cases;
}

// The company's current payroll date as the window reads it, and the payroll results the sample
// holds for its month: the payroll reports' rows.
std::pair<QDate, qint64> payrollMonth(Database& db)
{
    const QDate payroll = QDate::fromString(ReportCompanyValues::ReadCurrent().CurrentPayrollDate, QStringLiteral("MM/dd/yyyy"));
    QSqlQuery q(QSqlDatabase::database(db.connectionName()));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM tbpPayrollResult r JOIN tbpPayrollPeriod per ON per.PayrollDate = r.PayrollDate "
                             "WHERE per.PayYear = ? AND per.PayMonth = ?"));
    q.addBindValue(payroll.year());
    q.addBindValue(payroll.month());
    return {payroll, q.exec() && q.next() ? q.value(0).toLongLong() : 0};
}

// --analysed: every table's statistics gathered in full first (PostgreSQL: vacuumed as well),
// for comparison with the database as the program leaves it.
void analyseEverything(Database& db)
{
    QSqlDatabase conn = QSqlDatabase::database(db.connectionName());
    QSqlQuery q(conn);
    const bool postgres = conn.driver()->dbmsType() == QSqlDriver::PostgreSQL;
    if (!q.exec(postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE")))
        std::fprintf(stderr, "the full analysis failed: %s\n", qPrintable(q.lastError().text()));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The report files beside the program, as the program finds them.
    SetAppPath(QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(".."))));
    const QStringList args = app.arguments();
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("--cold=")))
            ColdCommand = a.mid(7);
        else if (a.startsWith(QLatin1String("--after=")))
            AfterCode = a.mid(8).toInt();
        else if (a.startsWith(QLatin1String("--range="))) {
            RangeFrom = QDate::fromString(a.mid(8).section(QLatin1Char(','), 0, 0), Qt::ISODate);
            RangeTo = QDate::fromString(a.mid(8).section(QLatin1Char(','), 1, 1), Qt::ISODate);
        }
    if (args.value(1) == QLatin1String("--step")) {
        RangeFrom = QDate::fromString(args.value(6), Qt::ISODate);
        RangeTo = QDate::fromString(args.value(7), Qt::ISODate);
        const Case c{args.value(3).toInt(), args.value(8).toInt(), args.value(9)};
        AfterCode = args.value(10).toInt();
        return runStep(args.value(2) == QLatin1String("ours")    ? Side::Ours
                       : args.value(2) == QLatin1String("bare") ? Side::Bare
                                                                : Side::Grouped,
                       c, args.value(4), args.value(5).toInt());
    }

    const QString self = app.applicationFilePath();
    const QList<int> codes = codesToMeasure(args);
    const bool analysed = args.contains(QLatin1String("--analysed"));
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
                if (analysed)
                    analyseEverything(db);
                const QString url = BenchSample::currentUrl();
                SelectedCompanyCode = BenchCompany;
                const auto [payroll, results] = payrollMonth(db);
                std::printf("  company %s, payroll date %s: %lld payroll results in its month\n", qPrintable(BenchCompany),
                            qPrintable(payroll.toString(Qt::ISODate)), results);
                if (results == 0) {
                    std::printf("  the company's payroll month holds no results: the payroll reports would read nothing\n");
                    return;
                }
                std::printf("  %s\n", analysed ? "after a full analysis of every table (--analysed), for comparison"
                                               : "the database as the program leaves it: the planner statistics it keeps itself, "
                                                 "none gathered by the bench");
                std::printf("  load %s; medians of %d rounds; first = first report of a session after the window's pause, "
                            "warm = the same again; times to the first page on screen (laid out: ours before the viewer "
                            "shows)\n",
                            qPrintable(loadAverage()), rounds);
                if (!ColdCommand.isEmpty() && backend == QLatin1String("PostgreSQL"))
                    std::printf("  each step on a server started cold (%s): first = the first report of a new session "
                                "on it\n",
                                qPrintable(ColdCommand));
                if (AfterCode > 0)
                    std::printf("  each step prints report %d first: first = the case's first showing after it, on the "
                                "connection it left\n",
                                AfterCode);
                if (RangeFrom.isValid() || RangeTo.isValid())
                    std::printf("  date range %s to %s\n", qPrintable(RangeFrom.toString(Qt::ISODate)),
                                qPrintable(RangeTo.toString(Qt::ISODate)));
                std::printf("  %-16s %-32s %4s %8s %8s %6s %8s %8s %6s %8s %8s %7s %7s %7s %7s\n", "case", "file", "rows", "first",
                            "bare", "ratio", "warm", "bare", "ratio", "laid1st", "laidwarm", "grp1st", "grpwarm", "rd1st", "rdwarm");
                std::printf("  (laid: ours laid out, before the viewer shows; grp: ours over the bare grouped read, both on "
                            "screen; rd: ours laid out over the grouped rows read)\n");
                std::fflush(stdout);
                QList<Case> overFirst, overWarm, failed, summaryOverFirst, summaryOverWarm, summarySlowFirst, summarySlowWarm;
                for (const Case& c : casesOf(db, codes, args.contains(QLatin1String("--summaries")), args.contains(QLatin1String("--lists")))) {
                    clsReportOption option;
                    option.ApplyEntry(c.code);
                    if (const QString refusal = option.Refusal(c.code); !refusal.isEmpty()) {
                        std::printf("  %-16s not measured: %s\n", qPrintable(c.label()), qPrintable(refusal));
                        continue;
                    }
                    const std::optional<CaseResult> r = measure(db, self, c, url, rounds);
                    if (!r) {
                        failed << c;
                        continue;
                    }
                    // A list's goal is the time; a summary's, the time or, past it, its ratio to
                    // the bare grouped read. Every code over the time is flagged.
                    QString grouped;
                    bool over = false;
                    const bool slow = r->first > GoalMs || r->warm > GoalMs;
                    if (r->summary) {
                        const double firstRatio = r->first / r->firstGrouped;
                        const double warmRatio = r->warm / r->warmGrouped;
                        const bool firstOver = firstRatio > SummaryGoalRatio && r->first > GoalMs;
                        const bool warmOver = warmRatio > SummaryGoalRatio && r->warm > GoalMs;
                        if (firstOver)
                            summaryOverFirst << c;
                        if (warmOver)
                            summaryOverWarm << c;
                        if (r->first > GoalMs)
                            summarySlowFirst << c;
                        if (r->warm > GoalMs)
                            summarySlowWarm << c;
                        over = firstOver || warmOver;
                        grouped = QString::asprintf(" %6.2fx %6.2fx %6.2fx %6.2fx", firstRatio, warmRatio,
                                                    r->firstLaidOut / r->firstGroupedRead, r->warmLaidOut / r->warmGroupedRead);
                    } else {
                        if (r->first > GoalMs)
                            overFirst << c;
                        if (r->warm > GoalMs)
                            overWarm << c;
                        over = r->first > GoalMs || r->warm > GoalMs;
                    }
                    std::printf("  %-16s %-32s %4d %8.1f %8.1f %5.2fx %8.1f %8.1f %5.2fx %8.1f %8.1f%s%s\n", qPrintable(c.label()),
                                qPrintable(r->file.left(32)), r->rows, r->first, r->firstBare, r->first / r->firstBare, r->warm,
                                r->warmBare, r->warm / r->warmBare, r->firstLaidOut, r->warmLaidOut, qPrintable(grouped),
                                over ? "  over goal" : slow ? "  over 100 ms" : "");
                    std::fflush(stdout);
                }
                std::printf("  %s, %d employees: lists over %.0f ms on screen, warm (%d): %s\n", qPrintable(backend), size, GoalMs,
                            int(overWarm.size()), qPrintable(caseList(overWarm)));
                std::printf("  %s, %d employees: lists over %.0f ms on screen, first of a session (%d): %s\n", qPrintable(backend),
                            size, GoalMs, int(overFirst.size()), qPrintable(caseList(overFirst)));
                std::printf("  %s, %d employees: summaries over %.0f ms on screen, warm (%d): %s\n", qPrintable(backend), size, GoalMs,
                            int(summarySlowWarm.size()), qPrintable(caseList(summarySlowWarm)));
                std::printf("  %s, %d employees: summaries over %.0f ms on screen, first of a session (%d): %s\n", qPrintable(backend),
                            size, GoalMs, int(summarySlowFirst.size()), qPrintable(caseList(summarySlowFirst)));
                std::printf("  %s, %d employees: summaries over %.1fx their bare grouped read and %.0f ms on screen, warm (%d): %s\n",
                            qPrintable(backend), size, SummaryGoalRatio, GoalMs, int(summaryOverWarm.size()),
                            qPrintable(caseList(summaryOverWarm)));
                std::printf("  %s, %d employees: summaries over %.1fx their bare grouped read and %.0f ms on screen, first of a "
                            "session (%d): %s\n",
                            qPrintable(backend), size, SummaryGoalRatio, GoalMs, int(summaryOverFirst.size()),
                            qPrintable(caseList(summaryOverFirst)));
                if (!failed.isEmpty())
                    std::printf("  %s, %d employees: failed: %s\n", qPrintable(backend), size, qPrintable(caseList(failed)));
                std::printf("  load %s\n", qPrintable(loadAverage()));
            },
            BenchSample::Kind::AsTheTool);
    }
    return 0;
}
