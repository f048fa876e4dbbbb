// The wait for a report: a report whose statement keeps the database busy brings up the
// progress window after a second, Cancel stops the statement on its database at once (no
// message, no report, no file), and the report connection serves the next report; a quick
// report shows no window. Runs on SQLite, and on PostgreSQL when PERSONNEL_TEST_PG is set.
#include "database/Database.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportWait.h"
#include "platform/report/frmReportProgress.h"
#include "platform/report/frmReportViewer.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WindowFit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Counts far past anything a test waits for: only a cancel ends it. Its one row comes at the end.
const char* const Counting = R"([report]
title: COUNTING
[query]
WITH RECURSIVE Counter AS (SELECT 1 AS N UNION ALL SELECT N + 1 FROM Counter WHERE N < 2000000000)
SELECT COUNT(*) AS "Total" FROM Counter
[columns]
Total | Total | 30
)";

// The same count row by row: its pages come at once, its end never.
const char* const Endless = R"([report]
title: ENDLESS
[query]
WITH RECURSIVE Counter AS (SELECT 1 AS N UNION ALL SELECT N + 1 FROM Counter WHERE N < 2000000000)
SELECT N AS "Number" FROM Counter
[columns]
Number | Number | 30
)";

// A long count row by row that does end: its pages take a while to lay out, and more to paint.
// Long enough that laying out alone outlasts the wait's first second on a fast machine, so the
// window is up and counting before the painting starts.
const char* const Long = R"([report]
title: LONG
[query]
WITH RECURSIVE Counter AS (SELECT 1 AS N UNION ALL SELECT N + 1 FROM Counter WHERE N < 2000000)
SELECT N AS "Number" FROM Counter
[columns]
Number | Number | 30
)";

// A summary that adds up its lines a turn of employees at a time, each turn counting to two
// thousand for each of its employees (of 20,000): many seconds in all, its one row at the end.
const char* const Turns = R"([report]
title: TURNS
[query]
turns:
WITH RECURSIVE Keys AS (SELECT 1 AS N UNION ALL SELECT N + 1 FROM Keys WHERE N < 20000)
SELECT N AS "Employee" FROM Keys;
grouped by Name:
WITH RECURSIVE Counter AS (SELECT 1 AS N UNION ALL SELECT N + 1 FROM Counter
                           WHERE N < (CAST(:TurnLast AS INTEGER) - CAST(:TurnFirst AS INTEGER) + 1) * 2000)
SELECT 'All' AS "Name", COUNT(*) AS "Total" FROM Counter
[columns]
Name | Name | 30
Total | Total | 30
)";

const char* const Staff = R"([report]
title: STAFF
[query]
SELECT Empnum, Lastname FROM tbpMaster ORDER BY Empnum
[columns]
Empnum   | No.  | 20
Lastname | Name | 60
)";

// The report connections the program holds now.
QStringList reportConnections()
{
    QStringList names = QSqlDatabase::connectionNames().filter(QStringLiteral("REPORT-"));
    names.sort();
    return names;
}

// Stands in for the progress window: notes when it came and what it counted, and cancels the
// work `cancelAfterMs` after that (never when negative), or once the counts shown so far meet
// `cancelAtCounts`.
using CountsMet = std::function<bool(const QStringList& counts)>;
struct RecordingView final : ReportWaitView {
    struct Log {
        QElapsedTimer clock;
        qint64 shownAt = -1;
        qint64 cancelledAt = -1;
        int made = 0;
        int lastTotal = -1;
        QStringList counts;   // each count shown, in turn
    };
    RecordingView(Log& log, std::function<void()> cancel, int cancelAfterMs, CountsMet cancelAtCounts)
        : log_(log), cancel_(std::move(cancel)), cancelAtCounts_(std::move(cancelAtCounts))
    {
        ++log_.made;
        log_.shownAt = log_.clock.elapsed();
        if (cancelAfterMs >= 0) {
            QTimer::singleShot(cancelAfterMs, &timerOwner_, [this] { cancelNow(); });
        }
    }
    void setProgress(int, int total) override { log_.lastTotal = total; }
    void setCount(const QString& text) override
    {
        if (text.isEmpty() || log_.counts.value(log_.counts.size() - 1) == text)
            return;
        log_.counts << text;
        if (cancelAtCounts_ && cancelAtCounts_(log_.counts) && log_.cancelledAt < 0)
            cancelNow();
    }
    void cancelNow()
    {
        log_.cancelledAt = log_.clock.elapsed();
        cancel_();
    }

    Log& log_;
    std::function<void()> cancel_;
    CountsMet cancelAtCounts_;
    QObject timerOwner_;
};

class RecordingViews {
public:
    explicit RecordingViews(int cancelAfterMs, CountsMet cancelAtCounts = {})
    {
        log.clock.start();
        previous_ = ReportWait::setViewMaker([this, cancelAfterMs, cancelAtCounts](const QString&, std::function<void()> cancel) {
            return std::make_unique<RecordingView>(log, std::move(cancel), cancelAfterMs, cancelAtCounts);
        });
    }
    ~RecordingViews() { ReportWait::setViewMaker(previous_); }
    RecordingView::Log log;

private:
    ReportWait::ViewMaker previous_;
};

} // namespace

class tst_reportwait : public QObject {
    Q_OBJECT

    QTemporaryDir program_;

    void writeReport(const QString& name, const char* text)
    {
        QDir(program_.path()).mkpath(QStringLiteral("REPORTS"));
        QFile f(program_.filePath(QStringLiteral("REPORTS/") + name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    static void addEmployee(Database& db, const QString& empnum, const QString& last)
    {
        db.run(Statement(QStringLiteral("EmployeeNameSave")).text(empnum).text(last).text(QStringLiteral("X")).text(QString()).text(QStringLiteral("D1")));
    }

    // PostgreSQL: how many sessions of the test's database are running a report's fetch, this
    // question's own included (a report's statement shows there as the fetch that reads it).
    static int fetchesRunning(Database& db)
    {
        const Recordset rs = db.select(QStringLiteral("test"),
                                       QStringLiteral("SELECT COUNT(*) AS \"Running\" FROM pg_stat_activity "
                                                      "WHERE datname = :Db AND state = 'active' AND query LIKE 'FETCH FORWARD%'"),
                                       {{QStringLiteral("Db"), SqlValue::text(db.url().database)}});
        return rs.value(0, 0).toInt();
    }

private slots:
    void initTestCase()
    {
        SetAppPath(program_.path());
        writeReport(QStringLiteral("COUNTING.RPT"), Counting);
        writeReport(QStringLiteral("ENDLESS.RPT"), Endless);
        writeReport(QStringLiteral("STAFF.RPT"), Staff);
        writeReport(QStringLiteral("LONG.RPT"), Long);
        writeReport(QStringLiteral("TURNS.RPT"), Turns);
    }

    void cleanupTestCase() { SetAppPath(QString()); }

    // The counting report asked for as every window asks: the window comes after about a second,
    // Cancel ends the statement within a short time, nothing is said and no report is left; the
    // next report reads on the very connection the cancelled one had.
    void slowReportShowsProgressAndCancelStopsIt()
    {
        TestDatabase t;
        ScriptedMessages messages;
        addEmployee(t.db(), QStringLiteral("000001"), QStringLiteral("ABAD"));
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\STAFF.RPT"), {}));
        const QStringList connections = reportConnections();
        QCOMPARE(connections.size(), 1);

        RecordingViews views(/*cancelAfterMs*/ 200);
        QVERIFY(!OpenReportWithParameters(QStringLiteral("REPORTS\\COUNTING.RPT"), {}));
        const qint64 ended = views.log.clock.elapsed();
        QCOMPARE(views.log.made, 1);
        QVERIFY2(views.log.shownAt >= ReportWait::ShowAfterMs && views.log.shownAt < ReportWait::ShowAfterMs + 1500,
                 qPrintable(QString::number(views.log.shownAt)));
        QCOMPARE(views.log.lastTotal, 0);   // how long a count takes is not known: a busy bar
        QVERIFY(views.log.cancelledAt > 0);
        QVERIFY2(ended - views.log.cancelledAt < 2000, qPrintable(QString::number(ended - views.log.cancelledAt)));
        QVERIFY(objReport()->isEmpty());
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        if (TestDatabase::onPostgres())
            QCOMPARE(fetchesRunning(t.db()), 1);

        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\STAFF.RPT"), {}));
        QCOMPARE(objReport()->pagesSoFar().pageCount(), 1);
        QCOMPARE(reportConnections(), connections);
        QCOMPARE(views.log.made, 1);
    }

    // A summary whose grouping is read a turn of employees at a time: its window counts the
    // employees read while the grouping goes on, from its first showing, and Cancel stops it.
    void summaryCountsItsEmployeesAndCancelStopsIt()
    {
        TestDatabase t;
        ScriptedMessages messages;
        RecordingViews views(-1, [](const QStringList& counts) { return counts.size() >= 2; });
        QVERIFY(!OpenReportWithParameters(QStringLiteral("REPORTS\\TURNS.RPT"), {}));
        const qint64 ended = views.log.clock.elapsed();
        QCOMPARE(views.log.made, 1);
        QVERIFY2(views.log.shownAt < ReportWait::ShowAfterMs + 1500, qPrintable(QString::number(views.log.shownAt)));
        QVERIFY2(views.log.counts.size() >= 2, qPrintable(views.log.counts.join('|')));
        const QRegularExpression employeesRead(QStringLiteral("^([0-9,]+) employees read$"));
        int last = 0;
        for (const QString& count : views.log.counts) {
            const QRegularExpressionMatch m = employeesRead.match(count);
            QVERIFY2(m.hasMatch(), qPrintable(count));
            const int n = m.captured(1).remove(QLatin1Char(',')).toInt();
            QVERIFY2(n > last && n < 20000, qPrintable(views.log.counts.join('|')));
            last = n;
        }
        QVERIFY2(ended - views.log.cancelledAt < 2000, qPrintable(QString::number(ended - views.log.cancelledAt)));
        QVERIFY(objReport()->isEmpty());
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\STAFF.RPT"), {}));
    }

    void quickReportShowsNoWindow()
    {
        TestDatabase t;
        RecordingViews views(-1);
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\STAFF.RPT"), {}));
        QVERIFY(objReport()->isLaidOut());
        QCOMPARE(views.log.made, 0);
    }

    // A whole export cancelled half way writes nothing: a file it was to replace stays as it
    // was, and no part of the new one is left beside it.
    void cancelledExportLeavesNoFile_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("workbook") << false;
        QTest::newRow("pdf") << true;
    }

    void cancelledExportLeavesNoFile()
    {
        QFETCH(bool, pdf);
        TestDatabase t;
        const auto report = ReportDocument::open(program_.filePath(QStringLiteral("REPORTS/ENDLESS.RPT")));
        report->run(t.db());
        QTemporaryDir out;
        const QString path = out.filePath(pdf ? QStringLiteral("endless.pdf") : QStringLiteral("endless.xlsx"));
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        RecordingViews views(100);
        const bool finished = ReportWait::run(QStringLiteral("Exporting the report..."), [&](const ReportProgress& progress) {
            if (pdf)
                report->saveAsPdf(path, progress);
            else
                report->exportToXlsx(path);
        });
        QVERIFY(!finished);
        QCOMPARE(views.log.made, 1);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    }

    // Save as PDF and Export in the viewer, past a second: the window counts what is done (the
    // pages laid out, then the pages written of their number; the workbook's rows written), and
    // Cancel stops it: nothing is said, no file is claimed as saved, the file the clerk agreed to
    // replace stays as it was and no part of the new one is left, and the pages stay on show.
    void viewerSaveCountsAndCancelStopsIt_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("cancelAt");   // the count cancelled at; none: once CountsBeforeCancel showed
        QTest::addColumn<QString>("counted");    // what the counts say in turn
        QTest::addColumn<int>("pagesShown");     // at least, once cancelled
        // Cancelled while it lays out the pages, and while it paints them (laid out within the
        // second on a fast machine: then only the painting is counted).
        QTest::newRow("pdf, laying out") << "ENDLESS" << true << "" << "^[0-9,]+ pages laid out$" << 2;
        QTest::newRow("pdf, writing") << "LONG" << true << " of " << "^[0-9,]+ pages laid out$|^[0-9,]+ of [0-9,]+ pages written$" << 1000;
        QTest::newRow("workbook") << "ENDLESS" << false << "" << "^[0-9,]+ rows written$" << 1;
    }

    void viewerSaveCountsAndCancelStopsIt()
    {
        QFETCH(QString, report);
        QFETCH(bool, pdf);
        QFETCH(QString, cancelAt);
        QFETCH(QString, counted);
        QFETCH(int, pagesShown);
        TestDatabase t;
        ScriptedMessages messages;
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\%1.RPT").arg(report), {}));
        frmReportViewer* viewer = ShowReportViewer(false, report, false, false);
        QTRY_VERIFY(viewer->isLoaded());
        QTemporaryDir out;
        const QString path = out.filePath(report + (pdf ? QStringLiteral(".pdf") : QStringLiteral(".xlsx")));
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        ScriptedFileDialog dialog;
        dialog.answer(path);
        const QString caption = pdf ? QStringLiteral("Save as PDF") : QStringLiteral("Export");
        messages.expect(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
                        (MessageFlags::YesNo + MessageFlags::Exclamation) | MessageFlags::DefaultButton2, caption, MessageResult::Yes);

        // Cancelled on what the window has counted, never after a time: how many counts a time
        // holds is the machine's speed. A time ends only an endless report's wait whose counts
        // stopped (which then fails below), instead of waiting for ever.
        constexpr int CountsBeforeCancel = 5;
        constexpr int CountsStoppedMs = 30000;
        RecordingViews views(cancelAt.isEmpty() ? CountsStoppedMs : -1, [&](const QStringList& counts) {
            return cancelAt.isEmpty() ? counts.size() >= CountsBeforeCancel : counts.constLast().contains(cancelAt);
        });
        QVERIFY(!(pdf ? viewer->saveAsPdf() : viewer->exportReport()));
        QCOMPARE(views.log.made, 1);
        QVERIFY(views.log.cancelledAt > 0);
        QVERIFY2(views.log.counts.size() >= (cancelAt.isEmpty() ? CountsBeforeCancel : 1), qPrintable(views.log.counts.join('|')));
        if (!cancelAt.isEmpty())
            QVERIFY(views.log.counts.constLast().contains(cancelAt));
        const QRegularExpression countText(counted);
        QString lastUnit;
        qint64 last = -1;
        for (const QString& c : views.log.counts) {
            QVERIFY2(countText.match(c).hasMatch(), qPrintable(c));
            // Each count grows on the one before it, in its unit.
            const QString unit = c.section(QLatin1Char(' '), -2);
            const qint64 n = QString(c.section(QLatin1Char(' '), 0, 0)).remove(QLatin1Char(',')).toLongLong();
            QVERIFY2(unit != lastUnit || n > last, qPrintable(views.log.counts.join('|')));
            lastUnit = unit;
            last = n;
        }
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        QVERIFY(!viewer->statusText().contains(path));
        QVERIFY(viewer->report()->pagesSoFar().pageCount() >= pagesShown);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        viewer->close();
    }

    // The program's own window: it fits, Cancel has the keyboard, Esc, Return and Space each
    // cancel, and the window that asked has the keyboard back afterwards.
    void windowCancelsByKeyAndGivesTheKeyboardBack_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void windowCancelsByKeyAndGivesTheKeyboardBack()
    {
        QFETCH(int, key);
        TestDatabase t;
        ScriptedMessages messages;
        QWidget asking;
        auto* box = new QLineEdit(&asking);
        asking.show();
        asking.activateWindow();
        box->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&asking));
        QTRY_COMPARE(QApplication::focusWidget(), box);

        QStringList problems;
        bool pressed = false;
        bool hadFocus = false;
        int ticks = 0;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<frmReportProgress*>(w);
                if (!window || !window->isVisible() || pressed)
                    continue;
                // The key goes where the keyboard is once the window has it (never waiting for ever).
                if (!window->isActiveWindow() && ++ticks < 100)
                    continue;
                pressed = true;
                problems = WindowFitProblems(window, QRect(0, 0, 1024, 768));
                hadFocus = QApplication::focusWidget() == window->cmdCancel();
                QTest::keyClick(hadFocus ? QApplication::focusWidget() : window->cmdCancel(), Qt::Key(key));
            }
        });
        watch.start();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!OpenReportWithParameters(QStringLiteral("REPORTS\\COUNTING.RPT"), {}));
        watch.stop();
        QVERIFY(pressed);
        QVERIFY(clock.elapsed() < ReportWait::ShowAfterMs + 3000);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QVERIFY(hadFocus);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QTRY_COMPARE(QApplication::focusWidget(), box);
    }
};

QTEST_MAIN(tst_reportwait)
#include "tst_reportwait.moc"
