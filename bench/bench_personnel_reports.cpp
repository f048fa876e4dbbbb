// Three of the catalogue's reports as the report parameters window runs them (company 1, the
// window's 50 values, the status box as it opens), on the sample the program's own tool writes
// (personnel-sample-data --seed 7) at each size: the employee master list by department (69),
// the service records of every employee (5), the payroll journal (17) and the pay slips (35),
// a slip per employee and payroll date. Each against the bare
// libraries doing the same work on the same rows, in the same run:
//   - the first page on screen (open, run, lay out and paint page 1) against reading that
//     page's rows with a bare lazy query of the same text and values and painting them;
//   - the whole PDF against a plain program written for that report (BarePlainPdf.h): the same
//     statements read to count the pages and again to paint them, the page header and footer
//     with "Page N of M", each group's heading and totals, each cell in its column's format (the
//     amounts as stored, in ten-thousandths, printed as ours prints them);
//     Timed three times: the whole of it (open, run, write), and as the clerk waits for it in
//     the viewer itself (frmReportViewer, shown by Print/View as the window does, the report's
//     reading made ready by the window): from Save as PDF with the first page on show
//     (pdf-viewer), and from Save as PDF once the viewer has laid out every page
//     (pdf-viewer-laid-out; the peak memory then holds the viewer's whole layout);
//   - the whole .xlsx (open, run, write), and Export in the viewer with its first page on show
//     (xlsx-viewer), against a plain program written for that report (BarePlainXlsx.h: the same
//     cells, headings, totals and signatures, numbers and dates as such, read on the connection
//     it has open); the master list's against a bare libxlsxwriter loop over the query;
//   - the viewer shown by Print/View once the first page is laid out, to that page painted, the
//     first viewer of the session (viewer) and the one after it (viewer-again), against a plain
//     window with as many tool buttons, a list beside the page and the page's texts drawn with
//     plain QPainter calls (a window of the report parameters window's kind is shown first on
//     both sides, as the program has shown its windows before any report).
// Each measurement runs in a process of its own, so its peak memory (VmHWM) is its own; ours
// and the bare one take turns, round by round; the times are the medians of the rounds, the
// memory the most of them. Beside the times, the processor time each side's process took for
// the step (on PostgreSQL the server's work is not in it), which a busy machine disturbs less. The database is read as the program and its sample tool leave it:
// the bench gathers no planner statistics of its own.
//
//   bench_personnel_reports [sizes...] [--codes=5,17] [--steps=first,pdf,pdf-viewer,pdf-viewer-laid-out,xlsx,xlsx-viewer,viewer,viewer-again] [--backend=PostgreSQL]
//       (default 1000; PERSONNEL_BENCH_PG adds PostgreSQL, PERSONNEL_BENCH_KEEP keeps and reuses
//       the samples, PERSONNEL_BENCH_ROUNDS sets the rounds, 5 by default)

#include "BareCursor.h"
#include "BarePlainPdf.h"
#include "BarePlainXlsx.h"
#include "BareReportQuery.h"
#include "BareReportWriters.h"
#include "BenchSample.h"
#include "FirstPage.h"
#include "database/PlannerStatistics.h"
#include "StepInChild.h"
#include "WindowReportValues.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPageView.h"
#include "platform/report/frmReportViewer.h"
#include "platform/ui/OpenFileDialog.h"
#include "platform/ui/ShowMessage.h"
#include "reports/ReportCatalogue.h"
#include "reports/clsReportOption.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"

#include <QDir>
#include <QElapsedTimer>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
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
    r.groups = {{0, [](const BareCursor& q) {
                     return q.value(0).toString() + QStringLiteral("   ") + q.value(1).toString() + QStringLiteral("   ")
                         + q.value(4).toString();
                 }, nullptr}};
    r.companyName = v.value(QStringLiteral("CompanyName")).toString();
    r.companyAddress = v.value(QStringLiteral("CompanyAddress")).toString();
    r.title = v.value(QStringLiteral("ReportTitle")).toString();
    r.period = v.value(QStringLiteral("Period")).toString();
    r.signers[0] = {QStringLiteral("Prepared by:"), v.value(QStringLiteral("OfficerInCharge")).toString(), QStringLiteral("Officer-in-Charge, Personnel")};
    r.signers[2] = {QStringLiteral("Noted by:"), v.value(QStringLiteral("Administrator")).toString(), QStringLiteral("Administrator")};
    return r;
}

// The payroll reports' header and closing block: the period as a heading, no print date in the
// footer, and the payroll master, the officer in charge and the administrator signing.
void signedAsPayrollReports(BarePlain::Report& r, const ReportValues& v)
{
    r.companyName = v.value(QStringLiteral("CompanyName")).toString();
    r.companyAddress = v.value(QStringLiteral("CompanyAddress")).toString();
    r.title = v.value(QStringLiteral("ReportTitle")).toString();
    r.period = v.value(QStringLiteral("Period")).toString();
    r.periodAsHeading = true;
    r.footerPrintDate = false;
    r.signers[0] = {QStringLiteral("Prepared by:"), v.value(QStringLiteral("PayrollMaster")).toString(), QStringLiteral("Payroll Master")};
    r.signers[1] = {QStringLiteral("Noted by:"), v.value(QStringLiteral("OfficerInCharge")).toString(), QStringLiteral("Officer-in-Charge, Personnel")};
    r.signers[2] = {QStringLiteral("Approved by:"), v.value(QStringLiteral("Administrator")).toString(), QStringLiteral("Administrator")};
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
    r.groups = {{0, [](const BareCursor& q) { return q.value(1).toString(); },
                 [](const BareCursor& q) { return QStringLiteral("Total, %1 (%2)").arg(q.value(0).toString(), QStringLiteral("%1")); }}};
    r.grandTotal = QStringLiteral("Grand Total (%1)");
    signedAsPayrollReports(r, v);
    return r;
}

// Each employee's slip: a heading per employee and per payroll date, the lines of pay with their
// earnings and deductions, the net pay closing each date and the employee's totals each slip.
BarePlain::Report paySlip(const ReportValues& v)
{
    using BarePlain::Format;
    BarePlain::Report r;
    r.paper = QPageSize::Letter;
    r.orientation = QPageLayout::Portrait;
    r.columns = {{6, QStringLiteral("Pay Item"), 80, Qt::AlignLeft},
                 {7, QStringLiteral("Earnings"), 30, Qt::AlignRight, Format::Amount, true},
                 {8, QStringLiteral("Deductions"), 30, Qt::AlignRight, Format::Amount, true}};
    r.groups = {{0,
                 [](const BareCursor& q) {
                     return QStringLiteral("%1  (%2)  %3").arg(q.value(1).toString(), q.value(0).toString(), q.value(2).toString());
                 },
                 [](const BareCursor& q) { return QStringLiteral("Total, ") + q.value(1).toString(); }},
                {3,
                 [](const BareCursor& q) {
                     return QStringLiteral("Payroll date ") + q.value(3).toDate().toString(QStringLiteral("MM/dd/yyyy"));
                 },
                 [](const BareCursor& q) {
                     static const QLocale english(QLocale::English, QLocale::UnitedStates);
                     return QStringLiteral("NET PAY ") + english.toString(Currency::fromRaw(q.value(4).toLongLong()).toDouble(), 'f', 2);
                 }}};
    r.grandTotal = QStringLiteral("Total of the slips");
    signedAsPayrollReports(r, v);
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
    {35, {{6, 7, 8}, {80, 30, 30}}, paySlip},
};

std::shared_ptr<ReportDocument> openReport(const BenchReport& r, const ReportValues& values)
{
    clsReportOption option;
    option.ApplyEntry(r.code);
    auto report = ReportDocument::open(ResolveReportFile(option.ReportPath()));
    report->fillParameters(values);
    return report;
}

// The viewer's file dialog, answered with the bench's file, and its message boxes with OK.
class AnswerFileDialog : public OpenFileService, public MessageService {
public:
    explicit AnswerFileDialog(const QString& path) : path_(path)
    {
        SetOpenFileService(this);
        SetMessageService(this);
    }
    ~AnswerFileDialog() override
    {
        SetOpenFileService(nullptr);
        SetMessageService(nullptr);
    }
    QString choose(const QString&, const QString&) override { return path_; }
    QString chooseToSave(const QString&, const QString&, const QString&) override { return path_; }
    int show(const QString&, int, const QString&) override { return MessageResult::OK; }

private:
    QString path_;
};

// Counts the paint events of a widget (seen as they begin).
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintWatch() override
    {
        if (widget_)
            widget_->removeEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QPointer<QWidget> widget_;
};

// Turns the event loop until `done` holds, checked as each turn returns (what the turn painted is painted).
void waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A window of the kind the program shows before any report (the report parameters window: tabs,
// option buttons, boxes, buttons), shown and painted, so that what any first window costs is paid
// on both sides before the viewer is timed.
std::unique_ptr<QWidget> showFirstWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    auto* tabs = new QTabWidget(window.get());
    for (int t = 0; t < 3; ++t) {
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        for (int r = 0; r < 8; ++r) {
            grid->addWidget(new QRadioButton(QStringLiteral("All"), page), r, 0);
            grid->addWidget(new QLineEdit(page), r, 1);
            grid->addWidget(new QPushButton(QStringLiteral("..."), page), r, 2);
            grid->addWidget(new QLabel(QStringLiteral("Description"), page), r, 3);
        }
        tabs->addTab(page, QStringLiteral("Filters %1").arg(t));
    }
    layout->addWidget(tabs);
    layout->addWidget(new QPushButton(QStringLiteral("Print/View"), window.get()));
    PaintWatch watch(window.get());
    window->show();
    waitUntil([&] { return watch.paints > 0; });
    return window;
}

// A plain window showing a laid-out page, with what the viewer has around it (a tool bar of
// as many buttons, a list beside the page, a splitter): the page's texts drawn at their places,
// scaled to the window's width, with plain QPainter calls.
class BarePageWindow : public QWidget {
public:
    // `painted` is called as each painting of the page ends.
    BarePageWindow(const ReportPage& page, const QRectF& paper, bool list, std::function<void()> painted)
        : page_(page), paper_(paper), painted_(std::move(painted))
    {
        auto* toolbar = new QToolBar(this);
        for (int a = 0; a < 13; ++a)
            toolbar->addAction(QStringLiteral("Action %1").arg(a));
        auto* splitter = new QSplitter(this);
        auto* tree = new QTreeWidget(splitter);
        tree->setVisible(list);
        area_ = new QWidget(splitter);
        area_->installEventFilter(this);
        splitter->addWidget(tree);
        splitter->addWidget(area_);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(toolbar);
        layout->addWidget(splitter, 1);
    }
    QWidget* area() const { return area_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != area_ || e->type() != QEvent::Paint)
            return false;
        QPainter p(area_);
        p.fillRect(area_->rect(), Qt::white);
        const double scale = area_->width() / paper_.width();
        p.scale(scale, scale);
        p.setFont(QFont(QStringLiteral("Sans Serif"), 8));
        for (const ReportItem& item : page_.items)
            p.drawText(item.rect, int(item.alignment | Qt::AlignVCenter | Qt::TextSingleLine), item.text);
        p.end();
        painted_();
        return true;
    }

private:
    const ReportPage& page_;
    QRectF paper_;
    std::function<void()> painted_;
    QWidget* area_ = nullptr;
};

// The viewer shown by Print/View on the report whose first page is laid out, to its first page
// painted: the session's first viewer, or (again) the one after it. Ours: the program's viewer
// (the window made the report ready as it opened); bare: BarePageWindow on the same page.
// Prints "milliseconds peak-kilobytes".
int runViewerStep(bool ours, bool again, const BenchReport& r, const ReportValues& values)
{
    const std::unique_ptr<QWidget> first = showFirstWindow();
    const clsReportOption window = WindowReportValues(r.code);
    if (ours)
        PrepareReport(window.ReportPath(), values);
    double ms[2] = {};
    for (double& time : ms) {
        if (&time == &ms[1] && !again)
            break;
        if (!OpenReportWithParameters(window.ReportPath(), values))
            return 1;
        QElapsedTimer timer;
        // Timed to the end of the first painting of the page (the view's own signal; the bare
        // window's painting), the turn of the event loop that painted it not awaited: the viewer
        // starts laying out the rest once its first page is painted.
        time = -1;
        const auto painted = [&] {
            if (time < 0)
                time = timer.nsecsElapsed() / 1e6;
        };
        if (ours) {
            timer.start();
            frmReportViewer* viewer = ShowReportViewer(window.ShowGroupTree(), window.ReportTitle(), false, false);
            QObject::connect(viewer->preview(), &ReportPageView::pagesPainted, viewer, painted);
            waitUntil([&] { return time >= 0; });
            viewer->close();
        } else {
            const RenderedReport& pages = objReport()->pagesSoFar();
            timer.start();
            auto* bare = new BarePageWindow(pages.pages[0], pages.pageLayout.fullRectPoints(), window.ShowGroupTree(), painted);
            bare->showMaximized();
            waitUntil([&] { return time >= 0; });
            delete bare;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    std::printf("%.3f %ld\n", ms[again ? 1 : 0], StepInChild::peakKb());
    return 0;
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
    if (step.startsWith(QLatin1String("viewer")))
        return runViewerStep(!step.endsWith(QLatin1String("-bare")), step.startsWith(QLatin1String("viewer-again")), r, values);
    int pages = 0;
    QElapsedTimer timer;
    timer.start();
    double cpuAtStart = StepInChild::cpuMs();
    if (step == QLatin1String("first")) {
        FirstPage::paint(*openReport(r, values), *db, QPageLayout::Landscape);
    } else if (step == QLatin1String("first-bare")) {
        BareReport::firstPage(*bareQuery(), r.columns, pageRows, QPageLayout::Landscape);
    } else if (step == QLatin1String("pdf")) {
        auto report = openReport(r, values);
        report->run(*db);
        report->saveAsPdf(out + QStringLiteral("/ours.pdf"), [&](int, int total) { pages = total; });
    } else if (step == QLatin1String("pdf-viewer") || step == QLatin1String("pdf-viewer-laid-out") || step == QLatin1String("xlsx-viewer")) {
        // Save as PDF in the viewer, as the clerk has it: the window made the report's reading
        // ready, Print/View ran the report and showed the viewer (with the group tree where the
        // window asks for it), whose first page is on show; the file dialog answers at once. The
        // clerk saves straight away, or (laid-out) once the viewer has laid out every page.
        const clsReportOption window = WindowReportValues(r.code);
        PrepareReport(window.ReportPath(), values);
        if (!OpenReportWithParameters(window.ReportPath(), values))
            return 1;
        const std::shared_ptr<ReportDocument> report = objReport();
        frmReportViewer* viewer = ShowReportViewer(window.ShowGroupTree(), window.ReportTitle(), false, false);
        while (!viewer->isLoaded())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (step.endsWith(QLatin1String("laid-out")))
            while (viewer->isLayingOut())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const bool pdf = step.startsWith(QLatin1String("pdf"));
        AnswerFileDialog answer(out + (pdf ? QStringLiteral("/ours.pdf") : QStringLiteral("/ours.xlsx")));
        timer.restart();
        cpuAtStart = StepInChild::cpuMs();
        if (!(pdf ? viewer->saveAsPdf() : viewer->exportReport()))
            return 1;
        if (pdf)
            pages = report->pagesSoFar().pageCount();
        viewer->close();
    } else if (step.startsWith(QLatin1String("pdf")) && step.endsWith(QLatin1String("-bare"))) {
        const BarePlain::Report plain = r.plain(values);
        pages = BarePlain::Writer(plain, out + QStringLiteral("/bare.pdf")).write(bareQuery);
    } else if (step == QLatin1String("xlsx")) {
        auto report = openReport(r, values);
        report->run(*db);
        report->exportToXlsx(out + QStringLiteral("/ours.xlsx"));
    } else if (step == QLatin1String("xlsx-bare") || step == QLatin1String("xlsx-viewer-bare")) {
        if (r.plain) {
            const BarePlain::Report plain = r.plain(values);
            BarePlain::XlsxWriter(plain, out + QStringLiteral("/bare.xlsx")).write(*bareQuery());
        } else {
            BareReport::xlsx(*bareQuery(), r.columns, out + QStringLiteral("/bare.xlsx"));
        }
    } else {
        std::fprintf(stderr, "unknown step\n");
        return 1;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    const double cpu = StepInChild::cpuMs() - cpuAtStart;
    std::printf("%.3f %ld %.3f\n", ms, StepInChild::peakKb(), cpu);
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
    QApplication app(argc, argv);
    // The report files beside the program, as the program finds them.
    SetAppPath(QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(".."))));
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--step"))
        return runStep(args.value(2), args.value(3).toInt(), args.value(4), args.value(5), args.value(6).toInt());

    const int rounds = qEnvironmentVariableIsSet("PERSONNEL_BENCH_ROUNDS") ? qMax(1, qEnvironmentVariableIntValue("PERSONNEL_BENCH_ROUNDS")) : 5;
    const QStringList codes = option(args, QStringLiteral("codes"));
    QStringList steps = option(args, QStringLiteral("steps"));
    if (steps.isEmpty())
        steps = {QStringLiteral("first"), QStringLiteral("pdf"), QStringLiteral("pdf-viewer"), QStringLiteral("pdf-viewer-laid-out"),
                 QStringLiteral("xlsx"), QStringLiteral("xlsx-viewer"), QStringLiteral("viewer"), QStringLiteral("viewer-again")};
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
                        FirstPage::layOut(*report, db);
                        pageRows = FirstPage::detailRows(*report);
                    }
                    const QString file = QFileInfo(openReport(r, values)->filePath()).fileName();
                    std::printf("  %d %s: on the first page %d rows; medians of %d rounds, ours and bare in turns\n", r.code,
                                qPrintable(file), pageRows, rounds);
                    std::printf("  %-22s %10s %10s %8s %12s %12s %8s %9s %9s %7s\n", "", "ours ms", "bare ms", "ratio", "ours peak", "bare peak",
                                "ratio", "ours cpu", "bare cpu", "ratio");
                    const char* labels[][2] = {{"first", "first page shown"},
                                               {"pdf", "whole PDF"},
                                               {"pdf-viewer", "PDF from the viewer"},
                                               {"pdf-viewer-laid-out", "PDF, viewer laid out"},
                                               {"xlsx", "whole .xlsx"},
                                               {"xlsx-viewer", "Export from the viewer"},
                                               {"viewer", "viewer shown, first"},
                                               {"viewer-again", "viewer shown again"}};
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
                        const QByteArray cpu = m.oursCpu < 0 || m.bareCpu < 0
                            ? QByteArray(27, ' ')
                            : QString::asprintf(" %9.1f %9.1f %6.2fx", m.oursCpu, m.bareCpu, m.oursCpu / m.bareCpu).toLatin1();
                        std::printf("  %-22s %10.1f %10.1f %7.2fx %9ld KB %9ld KB %7.2fx%s%s\n", label, m.ours, m.bare, m.ours / m.bare,
                                    m.oursKb, m.bareKb, double(m.oursKb) / double(m.bareKb), cpu.constData(), pages.constData());
                        std::fflush(stdout);
                    }
                }
                SetPayrollConnection(nullptr);
            },
            BenchSample::Kind::AsTheTool);
    }
    return 0;
}
