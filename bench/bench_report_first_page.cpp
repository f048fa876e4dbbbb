// The first page of the heavy catalogue reports, as the report parameters window runs them
// (its own 50 values: the company's texts, the status box at "1", no other filter), against a
// bare lazy read of the same first rows of the same query, on the sample data of each size:
// the employee master list (69), the service records (5), the plantilla (94), the payroll
// journal (17) and the leave ledger of every kind (140). Ours is the report opened, run and
// its first page laid out; the bare side reads as many rows as that page holds, each value as
// text. Each measurement runs in a process of its own, ours and the bare one in turns; the
// figures are medians of the rounds: the first report of the program's session, and a later
// one (after another report of the same database). The clock starts when the user presses the
// button, half a second after the window opened: the window has had the report's reading made
// ready meanwhile (on PostgreSQL its session started and its query planned), as the program's
// window does; the bare side reads on the program's own connection, open from the start. A
// first page that waits for every row to be sorted grows with the data; one read from an index
// stays flat.
//
//   bench_report_first_page [sizes...]   (default 1000 100000; PERSONNEL_BENCH_PG adds
//                                          PostgreSQL, PERSONNEL_BENCH_KEEP keeps the samples)

#include "BareReportQuery.h"
#include "BenchSample.h"
#include "PlannerStatistics.h"
#include "StepInChild.h"
#include "database/Statement.h"
#include "platform/report/ReportDocument.h"
#include "reports/clsReportOption.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QThread>

#include <cstdio>

namespace {

constexpr int Rounds = 5;
// The least time a user spends in the report parameters window, from its opening to the
// button that shows the report.
constexpr unsigned long UserPauseMs = 500;
const int Codes[] = {69, 5, 94, 17, 140};

// The report of this code with the values the window builds for it.
std::shared_ptr<ReportDocument> openReport(int code)
{
    clsReportOption option;
    option.ApplyEntry(code);
    clsReportOption::Print print;
    print.code = code;
    print.filters.box[1] = QStringLiteral("1");   // the status box as the window opens
    print.company = ReportCompanyValues::ReadCurrent();
    print.today = QDate::currentDate();
    option.BuildParameters(print, [] { return true; });
    auto report = ReportDocument::open(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../REPORTS/") + option.ReportFile()));
    report->fillParameters(option.ParameterList());
    return report;
}

// The sample's payroll results are left out at this size (BenchSample), and it builds no
// plantilla: the journal gets one period's results, one row per employee in the department and
// company the 201 file gives, and the plantilla one item per employee, held by the employee.
void fillJournalAndPlantilla(Database& db)
{
    if (db.query(QStringLiteral("bench"), QStringLiteral("SELECT COUNT(*) AS n FROM tbpPlantillaItem")).number(0, 0) == 0)
        db.query(QStringLiteral("bench"),
                 QStringLiteral("INSERT INTO tbpPlantillaItem (Item, Page, ItemType, DupCount, PositionCode, DepartmentCode, "
                                "SalaryGrade, SalaryStep, Occupant) SELECT SUBSTR(Empnum, 2), '1', 'P', '1', PositionCode, "
                                "DepartmentCode, SalaryGrade, SalGradeStep, Empnum FROM tbpMaster"));
    const QDate paid = QDate::fromString(ReportCompanyValues::ReadCurrent().CurrentPayrollDate, QStringLiteral("MM/dd/yyyy"));
    const QVariantMap day{{QStringLiteral("Paid"), paid}};
    if (db.query(QStringLiteral("bench"), QStringLiteral("SELECT COUNT(*) AS n FROM tbpPayrollResult WHERE PayrollDate = :Paid"), day)
            .number(0, 0)
        > 0)
        return;
    db.run(Statement(QStringLiteral("PayrollPeriodAdd")).date(paid).date(QDate(paid.year(), paid.month(), paid.day() <= 15 ? 1 : 16))
               .date(paid).number(paid.year()).number(paid.month()).text(paid.day() <= 15 ? "1" : "2")
               .text(QString::number((paid.month() + 2) / 3)));
    db.query(QStringLiteral("bench"),
             QStringLiteral("INSERT INTO tbpPayrollResult (PayrollDate, Empnum, CompanyCode, DepartmentCode, PayMode, BasicPay, "
                            "GrossPay, SSSEmployee, TotalDeduction, NetPay) "
                            "SELECT :Paid, Empnum, CompanyCode, DepartmentCode, 'B', MonthRate / 2, MonthRate / 2, 5000000, "
                            "5000000, MonthRate / 2 - 5000000 FROM tbpMaster"),
             day);
}

// The first page, or the bare read of as many rows.
void firstPage(Database& db, const QString& side, int code, int pageRows)
{
    const auto report = openReport(code);
    if (side == QLatin1String("ours")) {
        report->run(db);
        report->layOutUntil(0);
        return;
    }
    const auto bare = BareReportQuery(db, *report);
    QString text;
    for (int r = 0; r < pageRows && bare->next(); ++r) {
        for (int c = 0; c < bare->columnCount(); ++c)
            text = bare->value(c).toString();
    }
}

// "ours" or "bare", the first report of the session, or "ours-again" / "bare-again": a later
// one, once a report has read the same database (on PostgreSQL the session knows its tables).
int runStep(const QString& step, int code, const QString& url, int pageRows)
{
    std::unique_ptr<Database> db = Database::open(url);
    SetPayrollConnection(db.get());
    const QString side = step.section(QLatin1Char('-'), 0, 0);
    // The program has shown its windows before any report: their text has loaded the fonts.
    (void)QFontMetricsF(QGuiApplication::font()).height();
    if (step.endsWith(QLatin1String("-again")))
        firstPage(*db, side, code == 69 ? 140 : 69, pageRows);
    // The window's values are read before the clock starts, and as the window opens it has
    // the report's reading made ready; the user then takes a moment to press the button.
    const auto window = openReport(code);
    if (side == QLatin1String("ours"))
        window->prepareReading(*db);
    QThread::msleep(UserPauseMs);
    QElapsedTimer timer;
    timer.start();
    firstPage(*db, side, code, pageRows);
    std::printf("%.3f %ld\n", timer.nsecsElapsed() / 1e6, StepInChild::peakKb());
    SetPayrollConnection(nullptr);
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
        return runStep(args.value(2), args.value(3).toInt(), args.value(4), args.value(5).toInt());

    const QString self = app.applicationFilePath();
    for (int size : BenchSample::sizes(app, {1000, 100000})) {
        BenchSample::forEachBackend(size, [&](Database& db, const QString&) {
            fillJournalAndPlantilla(db);
            RefreshPlannerStatistics(db);
            const QString url = BenchSample::currentUrl();
            std::printf("  %-34s %5s %8s %8s %7s %8s %8s %7s\n", "first page, median ms", "rows", "ours", "bare", "ratio",
                        "later", "bare", "ratio");
            for (const int code : Codes) {
                const auto report = openReport(code);
                report->run(db);
                report->layOutUntil(0);
                int cells = 0;
                for (const ReportItem& item : report->pagesSoFar().pages.value(0).items)
                    cells += item.style == ReportTextStyle::Detail ? 1 : 0;
                const int pageRows = cells / int(report->definition().columns.size());
                const auto stepArgs = [&](const char* s) {
                    return QStringList{QStringLiteral("--step"), QLatin1String(s), QString::number(code), url, QString::number(pageRows)};
                };
                const StepInChild::Medians first = StepInChild::mediansInTurns(self, stepArgs("ours"), stepArgs("bare"), Rounds);
                const StepInChild::Medians later =
                    StepInChild::mediansInTurns(self, stepArgs("ours-again"), stepArgs("bare-again"), Rounds);
                std::printf("  %3d %-30s %5d %8.1f %8.1f %6.2fx %8.1f %8.1f %6.2fx\n", code,
                            qPrintable(report->definition().filePath.section(QLatin1Char('/'), -1)), pageRows, first.ours, first.bare,
                            first.ours / first.bare, later.ours, later.bare, later.ours / later.bare);
                std::fflush(stdout);
            }
        });
    }
    return 0;
}
