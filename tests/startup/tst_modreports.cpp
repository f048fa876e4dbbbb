// The report runner and viewer: filling by name, values that stay values, the messages
// for missing, unreadable and failing reports, and viewers that each keep their own report.
#include "database/DateText.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPageView.h"
#include "platform/report/frmReportViewer.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modPersonnel.h"
#include "startup/modPersonnelMiscs.h"
#include "startup/modReports.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "database/Transaction.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QToolBar>
#include <QToolButton>
#include <QProgressBar>
#include <QtTest>

namespace {

// Six fields, the fourth a date: enough to see some, all and other names, and a refused value.
const char* const SixFields = R"([parameters]
P0 | text | d0
P1 | text | d1
P2 | text | d2
P3 | date | 01/31/2024
P4 | text | d4
P5 | text | d5
[query]
SELECT Empnum, Lastname, DepartmentCode FROM tbpMaster
 WHERE Lastname = :P1 OR :P0 = 'ALL'
 ORDER BY DepartmentCode, Empnum
[page header]
line: {P0} | {P1} | {P2}
[columns]
Empnum   | No.  | 20
Lastname | Name | 60
[group]
field: DepartmentCode
)";

// Caption expected on the message boxes the report runner raises when a report cannot be found,
// read or run; the scripted messages compare against it.
const QString Title = QStringLiteral("Velmor Program");

// Collects the report viewers currently shown as top-level windows; hidden viewers are left out,
// so tests use it both to count open windows and to find the one a modal call opened.
QList<frmReportViewer*> openViewers()
{
    QList<frmReportViewer*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // qobject_cast yields null for any top-level widget of another type, so only visible
        // frmReportViewer windows are kept.
        if (auto* v = qobject_cast<frmReportViewer*>(w); v && v->isVisible())
            out << v;
    }
    return out;
}

// Reads the first worksheet's XML out of an .xlsx workbook by running unzip with -p, which writes
// the named entry to standard output instead of to disk; callers check that unzip can be found
// before relying on the text.
QString sheetOf(const QString& xlsx)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
    // The wait is capped at ten seconds and its result is not checked, so whatever unzip wrote by
    // then, possibly nothing, is what the caller compares.
    unzip.waitForFinished(10000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

} // namespace

// Each slot builds a TestDatabase, opens a report from the REPORTS folder of a temporary program
// directory (or of the program itself for the expiring-dates lists) and checks parameters, rows,
// rendered pages, viewer windows, message boxes and exported files.
class tst_modreports : public QObject {
    Q_OBJECT

    QTemporaryDir program_;

    // Writes a report definition under REPORTS in the temporary program folder, creating the
    // folder when needed and truncating any earlier file of that name, so each data row can
    // overwrite BAD.RPT with its own text.
    void writeReport(const QString& name, const QString& text)
    {
        // mkpath also returns true when the folder already exists, so calling this for every
        // report does no harm.
        QDir(program_.path()).mkpath(QStringLiteral("REPORTS"));
        // Tests later open the file as REPORTS\\SIX.RPT and as REPORTS/six.rpt, so the runner has
        // to match separators and letter case loosely.
        QFile f(program_.filePath(QStringLiteral("REPORTS/") + name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The QFile closes when it leaves scope, flushing the UTF-8 text before the test opens the
        // report.
        f.write(text.toUtf8());
    }

    // Adds one employee through the stored statement EmployeeNameSave, binding five texts in this
    // order: number, last name, a fixed X, an empty value and the department code.
    static void addEmployee(Database& db, const QString& empnum, const QString& last, const QString& dept)
    {
        db.run(Statement(QStringLiteral("EmployeeNameSave")).text(empnum).text(last).text(QStringLiteral("X")).text(QString()).text(dept));
    }

    // `count` employees numbered from 000000, five hundred to a department, in one transaction.
    static void addStaff(Database& db, int count)
    {
        // One transaction around every insert, so the 4000-row staff of the layout tests is
        // committed once rather than statement by statement.
        Transaction tx(db);
        // Numbers are padded to six digits and the department is i / 500: for count 4000 the
        // numbers run 000000 to 003999 and departments D0 to D7, with 000499 in D0 and 000500 in
        // D1.
        for (int i = 0; i < count; ++i)
            addEmployee(db, QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i),
                        QStringLiteral("D%1").arg(i / 500));
        tx.commit();
    }

    // The fields' values in the order the file lists them.
    static QStringList parameterTexts()
    {
        // Reads back each parameter of the current report in the order the file declares them, so
        // results compare directly with the expected lists of the data rows.
        QStringList out;
        // objReport() gives the report last opened by OpenReportWithParameters; a later open
        // replaces it, and the tests check that closing the newest viewer empties it.
        const auto report = objReport();
        for (const ReportParameterField& field : report->definition().parameters) {
            const QVariant v = report->parameterValue(field.name);
            // A date held as QDate is printed through DateText so it compares with text like
            // 01/31/2024; any other value, including an empty string stored for P3, is taken with
            // toString.
            out << (v.typeId() == QMetaType::QDate ? DateText::fromDate(v.toDate()) : v.toString());
        }
        return out;
    }

    // Builds the one-entry map most tests pass, setting only P0; in SixFields, P0 = 'ALL' makes
    // the WHERE clause true for every row, so p0("ALL") lists every employee.
    static ReportValues p0(const QString& value) { return {{QStringLiteral("P0"), value}}; }

private slots:
    // Points the program folder at the temporary directory and writes SIX.RPT once for all slots;
    // the expiring-list tests clear the path for their run and restore it afterwards.
    void initTestCase()
    {
        SetAppPath(program_.path());
        writeReport(QStringLiteral("SIX.RPT"), QString::fromUtf8(SixFields));
    }

    // Runs after every test function: closes any viewer still visible, then delivers pending
    // deferred deletions so any deleteLater posted on close runs before the next test counts
    // windows.
    void cleanup()
    {
        for (frmReportViewer* v : openViewers())
            v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Clears the program path so nothing after the last test looks in the temporary folder, which
    // the QTemporaryDir member removes with the test object.
    void cleanupTestCase() { SetAppPath(QString()); }

    // Each row gives the values passed in and the six texts expected afterwards in file order P0
    // to P5; the defaults d0 to d5 and 01/31/2024 come from SixFields.
    void fillsFieldsByName_data()
    {
        QTest::addColumn<ReportValues>("values");
        QTest::addColumn<QStringList>("fields");
        // Short form for a Latin-1 QString, keeping the value maps on one line each.
        const auto S = [](const char* text) { return QString::fromLatin1(text); };
        QTest::newRow("none") << ReportValues() << QStringList({"d0", "d1", "d2", "01/31/2024", "d4", "d5"});
        // Names match regardless of letter case: p2 fills P2, and the date given as text is
        // accepted for P3.
        QTest::newRow("some, any letter case")
            << ReportValues{{S("P0"), S("a")}, {S("p2"), S("c")}, {S("P3"), S("12/25/2023")}}
            << QStringList({"a", "d1", "c", "12/25/2023", "d4", "d5"});
        // A QDate is accepted for a date field as well as text, and reads back as 06/01/2024
        // through DateText.
        QTest::newRow("all, a date as a date")
            << ReportValues{{S("P0"), S("a")}, {S("P1"), S("b")}, {S("P2"), S("c")}, {S("P3"), QDate(2024, 6, 1)}, {S("P4"), S("e")}, {S("P5"), S("f")}}
            << QStringList({"a", "b", "c", "06/01/2024", "e", "f"});
        // A name the file does not read is passed over.
        QTest::newRow("others passed over") << ReportValues{{S("P1"), S("b")}, {S("Department"), S("LAB")}, {S("P6"), S("g")}}
                                            << QStringList({"d0", "b", "d2", "01/31/2024", "d4", "d5"});
        // A refused value leaves its field as it was; the others are still given.
        QTest::newRow("refused date") << ReportValues{{S("P0"), S("a")}, {S("P3"), S("13/45/2024")}, {S("P4"), S("e")}}
                                      << QStringList({"a", "d1", "d2", "01/31/2024", "e", "d5"});
        // An empty string is accepted for the date field and clears it, unlike the refused
        // 13/45/2024 row, which keeps the default.
        QTest::newRow("empty date") << ReportValues{{S("P3"), QString()}} << QStringList({"d0", "d1", "d2", "", "d4", "d5"});
    }

    // Opens SIX.RPT with the row's values and compares every field's text; no message is scripted,
    // so the refused date and the unknown names must pass without a message box.
    void fillsFieldsByName()
    {
        QFETCH(ReportValues, values);
        QFETCH(QStringList, fields);
        TestDatabase t;
        ScriptedMessages messages;
        // TestDatabase must exist before the open so the report's query has a database to run
        // against.
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), values));
        QCOMPARE(parameterTexts(), fields);
        QVERIFY(messages.done());
    }

    // The last-name value holds quote marks, a semicolon and a second statement; the runner must
    // hand it to the query as a bound value, so the query matches only the row whose last name is
    // exactly that text.
    void valuesAreBoundNotSpliced()
    {
        TestDatabase t;
        ScriptedMessages messages;
        // Pasted into the SQL text, this would make the WHERE clause true for every row and add a
        // statement that drops tbpMaster.
        const QString sneaky = QStringLiteral("x' OR '1'='1'; DROP TABLE tbpMaster; --");
        addEmployee(t.db(), QStringLiteral("000001"), QStringLiteral("ABAD"), QStringLiteral("ER"));
        addEmployee(t.db(), QStringLiteral("000002"), sneaky, QStringLiteral("ER"));

        // P0 is LIST rather than ALL, so the :P0 = 'ALL' branch is false and only Lastname = :P1
        // can select rows.
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS/six.rpt"), {{QStringLiteral("P0"), QStringLiteral("LIST")},
                                                                          {QStringLiteral("P1"), sneaky}}));
        const auto report = objReport();
        const ReportRows& rows = report->rows();
        // Only one detail row matches; it is read at rows[1] because rows[0] is the ER heading
        // that the [group] section on DepartmentCode puts first.
        QCOMPARE(rows.detailCount, 1);
        QCOMPARE(rows.rows[1].cells[0].toString(), QStringLiteral("000002"));
        // 000001 still being there shows that no statement besides the SELECT touched tbpMaster.
        QVERIFY(EmployeeNumberExists(QStringLiteral("000001")));
        // Printed as the text it is.
        QStringList header;
        // The page header line prints {P1}, so the same text must appear word for word among the
        // first page's items.
        for (const ReportItem& i : report->render().pages[0].items)
            header << i.text;
        QVERIFY(header.contains(sneaky));
        QVERIFY(messages.done());
    }

    // After a good report is open, asking for a file that does not exist must warn once, return
    // false, drop the earlier report and let ShowReportViewer open nothing, modeless or modal.
    void missingFileSaysSoAndOpensNoViewer()
    {
        TestDatabase t;
        ScriptedMessages messages;
        // Opening SIX.RPT first gives the runner a current report, so the later isEmpty check
        // proves a failed open clears it rather than leaving the old one to be shown.
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), {}));
        messages.expect(QStringLiteral("The report cannot be printed: its file NOPE.RPT is not in the REPORTS folder."),
                        MessageFlags::Exclamation, Title);
        QVERIFY(!OpenReportWithParameters(QStringLiteral("REPORTS\\NOPE.RPT"), p0(QStringLiteral("1"))));
        // The report opened before is not shown in its place.
        QVERIFY(objReport()->isEmpty());
        // The fourth argument chooses modal display; the modal form returns nullptr even for a
        // good report, so openViewers() below is what proves no window appeared.
        QCOMPARE(ShowReportViewer(false, QStringLiteral("NOPE"), false, false), nullptr);
        QCOMPARE(ShowReportViewer(false, QStringLiteral("NOPE"), false, true), nullptr);
        QVERIFY(openViewers().isEmpty());
        // On failure, QVERIFY2 prints problems(), one line for each expected message missed or
        // unexpected one shown.
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    // Each row writes its own BAD.RPT text and gives the start of the prompt the clerk sees plus a
    // piece of the details text; the prompt itself must never name the file.
    void unreadableOrFailingReportSaysSo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("detail");
        QTest::newRow("wrongly written") << QStringLiteral("[query]\nSELECT 1\n[nonsense]\n")
                                         << QStringLiteral("The report could not be read.\n\nThe report's definition has a mistake")
                                         << QStringLiteral("BAD.RPT, line 3: unknown section [nonsense]");
        // The SELECT names a column tbpMaster lacks, so the failure comes from running the query,
        // reported as a missing part of the database.
        QTest::newRow("query fails") << QStringLiteral("[query]\nSELECT NoSuchColumn FROM tbpMaster\n[columns]\nNoSuchColumn | X\n")
                                     << QStringLiteral("The report could not be run.\n\nThe database lacks a part this work needs")
                                     << QStringLiteral("BAD.RPT");
        // A DELETE is refused with the "not one SELECT statement" prompt, and the check that
        // 000001 still exists confirms nothing was deleted.
        QTest::newRow("not a query") << QStringLiteral("[query]\nDELETE FROM tbpMaster\n[columns]\nX | X\n")
                                     << QStringLiteral("The report could not be run.\n\nThe report's query was refused: it is not one "
                                                       "SELECT statement")
                                     << QStringLiteral("BAD.RPT");
        // The query's statements are each checked: a write after a read is refused like one alone.
        QTest::newRow("a write after a read") << QStringLiteral("[query]\nSELECT 1 AS x; DELETE FROM tbpMaster\n[columns]\nx | X\n")
                                              << QStringLiteral("The report could not be run.\n\nThe report's query was refused: it "
                                                                "is not one SELECT statement")
                                              << QStringLiteral("BAD.RPT");
        // The query runs, but [columns] asks for Lastname, which the result does not give; this is
        // reported as a definition mistake found at run time.
        QTest::newRow("column missing from the result") << QStringLiteral("[query]\nSELECT Empnum FROM tbpMaster\n[columns]\nLastname | X\n")
                                                        << QStringLiteral("The report could not be run.\n\nThe report's "
                                                                          "definition has a mistake")
                                                        << QStringLiteral("BAD.RPT: the query gives no column Lastname");
    }

    // Seeds 000001 so a DELETE that ran would show; opening must then fail with exactly one
    // message box and one details text.
    void unreadableOrFailingReportSaysSo()
    {
        QFETCH(QString, text);
        QFETCH(QString, prompt);
        QFETCH(QString, detail);
        TestDatabase t;
        addEmployee(t.db(), QStringLiteral("000001"), QStringLiteral("ABAD"), QStringLiteral("ER"));
        writeReport(QStringLiteral("BAD.RPT"), text);
        ScriptedMessages messages;
        QVERIFY(!OpenReportWithParameters(QStringLiteral("REPORTS\\BAD.RPT"), {}));
        QCOMPARE(messages.shown().size(), 1);
        // In words; the file and what failed in the box's Details.
        const QString shown = messages.shown().first();
        // Each shown entry starts with caption, flags and prompt joined by |, so one prefix test
        // covers the caption, the Exclamation flag and the start of the prompt.
        QVERIFY2(shown.startsWith(QStringLiteral("%1|%2|%3").arg(Title).arg(MessageFlags::Exclamation).arg(prompt)), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("BAD.RPT")), qPrintable(shown));
        QCOMPARE(messages.details().size(), 1);
        QVERIFY2(messages.details().first().contains(detail), qPrintable(messages.details().first()));
        // Even with a group tree asked for, no viewer opens after a failed run.
        QCOMPARE(ShowReportViewer(true, QStringLiteral("BAD"), false, false), nullptr);
        QVERIFY(EmployeeNumberExists(QStringLiteral("000001")));
    }

    void viewerShowsPagesAndGroupTree_data()
    {
        // Runs the viewer test once with the group tree and once without it.
        QTest::addColumn<bool>("showGroupTree");
        QTest::newRow("with group tree") << true;
        QTest::newRow("without") << false;
    }

    void viewerShowsPagesAndGroupTree()
    {
        // 90 employees listed with P0 = ALL fill more than one page in two groups; the viewer must
        // open maximised, titled, at zoom 1.0, with the page count in words.
        QFETCH(bool, showGroupTree);
        TestDatabase t;
        // i < 60 puts 000000 to 000059 in ER and 000060 to 000089 in OR; ORDER BY DepartmentCode
        // lists ER first, so OR is row 1 of the tree.
        for (int i = 0; i < 90; ++i)
            addEmployee(t.db(), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i),
                        i < 60 ? QStringLiteral("ER") : QStringLiteral("OR"));
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        frmReportViewer* viewer = ShowReportViewer(showGroupTree, QStringLiteral("STAFF LIST"), false, false);
        QVERIFY(viewer);
        // The viewer loads after showing; QTRY_VERIFY spins the event loop until isLoaded() holds
        // or its default five-second timeout ends.
        QTRY_VERIFY(viewer->isLoaded());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("STAFF LIST"));
        // Accepts either the reported maximised state or the requested window-state flag.
        QVERIFY(viewer->isMaximized() || viewer->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(viewer->groupTree()->isVisible(), showGroupTree);
        QCOMPARE(viewer->groupTree()->isEnabled(), showGroupTree);
        // Waits for the whole layout so render() and the preview hold the same full page count.
        QTRY_VERIFY(viewer->report()->isLaidOut());
        const RenderedReport& pages = viewer->report()->render();
        QVERIFY(pages.pageCount() > 1);
        QCOMPARE(viewer->preview()->pageCount(), pages.pageCount());
        QCOMPARE(viewer->preview()->zoom(), 1.0);
        QCOMPARE(viewer->pagesText(), QStringLiteral("%1 pages").arg(pages.pageCount()));
        // The tree holds one row per group heading, ER and OR, and stays empty when it is not
        // asked for.
        QCOMPARE(viewer->groupTree()->model()->rowCount(), showGroupTree ? 2 : 0);
        // Without the tree no heading is kept: a group per employee would keep one per employee.
        QCOMPARE(pages.outline.isEmpty(), !showGroupTree);
        if (!showGroupTree)
            return;
        // The OR group starts on the page the outline says, and choosing it goes there.
        const QModelIndex orGroup = viewer->groupTree()->model()->index(1, 0);
        QCOMPARE(orGroup.data().toString(), QStringLiteral("OR"));
        viewer->goToPage(orGroup.data(Qt::UserRole).toInt());
        QCOMPARE(viewer->preview()->currentPage(), pages.outline[1].page);
    }

    // What the report's window prepares of the viewer while the clerk chooses is done unseen:
    // no window shows or is left behind, and the viewer then shows its first page as ever.
    void preparingTheViewerLeavesNoWindow()
    {
        // Three employees make a one-page report; the window count is taken before PrepareReport,
        // so a window it created and left would show as an extra top-level widget.
        TestDatabase t;
        addStaff(t.db(), 3);
        const qsizetype windows = QApplication::topLevelWidgets().size();
        PrepareReport(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL")));
        // Pending deletions run first, so a widget PrepareReport created and scheduled for
        // deletion is gone before the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QVERIFY(openViewers().isEmpty());
        // After the preparation, opening and showing must still work, giving exactly one visible
        // viewer holding the one page.
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        frmReportViewer* viewer = ShowReportViewer(true, QStringLiteral("STAFF LIST"), false, false);
        QVERIFY(viewer);
        QTRY_VERIFY(viewer->isLoaded());
        QCOMPARE(viewer->preview()->pageCount(), 1);
        QCOMPARE(openViewers().size(), 1);
    }

    // The toolbar's buttons take no focus: each shows its key under its caption, and at 1024
    // pixels across every one shows, none behind the toolbar's overflow arrow, while the page
    // count and the layout's progress stand in the row under the pages.
    void viewerToolbarShowsKeysAndFits()
    {
        // All 90 employees are in ER; the viewer is restored from maximised and sized 1024 by 768
        // so the toolbar has that width to fit into.
        TestDatabase t;
        for (int i = 0; i < 90; ++i)
            addEmployee(t.db(), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i), QStringLiteral("ER"));
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        frmReportViewer* viewer = ShowReportViewer(true, QStringLiteral("STAFF LIST"), false, false);
        QVERIFY(viewer);
        viewer->showNormal();
        viewer->resize(1024, 768);
        QTRY_VERIFY(viewer->isLoaded());
        QTRY_VERIFY(viewer->report()->isLaidOut());
        // Waits until the window system has applied the resize before any button is checked.
        QTRY_COMPARE(viewer->width(), 1024);
        auto* toolbar = viewer->findChild<QToolBar*>();
        QVERIFY(toolbar);
        QStringList keys;
        // Separators are skipped; every other action must have a visible button whose caption
        // contains its shortcut text.
        for (QAction* a : toolbar->actions()) {
            if (a->isSeparator())
                continue;
            // NativeText gives the shortcut as the platform writes it, e.g. Ctrl+E; an action with
            // no shortcut gives an empty text and fails below.
            const QString key = a->shortcut().toString(QKeySequence::NativeText);
            auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(a));
            QVERIFY2(button && button->isVisible(), qPrintable(a->text()));
            QVERIFY2(!key.isEmpty() && button->text().contains(key), qPrintable(button->text()));
            keys << key;
        }
        QVERIFY(keys.contains(QStringLiteral("Ctrl+E")) && keys.contains(QStringLiteral("Ctrl+S")));
        // qt_toolbar_ext_button is the object name Qt gives a toolbar's overflow arrow; absent or
        // hidden means every button fitted.
        const auto* overflow = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(!overflow || !overflow->isVisible());
        // The layout's progress bar must sit outside the toolbar.
        QVERIFY(!toolbar->isAncestorOf(viewer->findChild<QProgressBar*>()));
    }

    // The viewer opens on the top of the first page, title and company header in view, and
    // First Page brings that top back even from further down the first page.
    void viewerOpensAtTopOfFirstPage()
    {
        // 120 employees make the preview scroll, so the top of page one can be left and found
        // again.
        TestDatabase t;
        for (int i = 0; i < 120; ++i)
            addEmployee(t.db(), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i), QStringLiteral("ER"));
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        frmReportViewer* viewer = ShowReportViewer(false, QStringLiteral("STAFF LIST"), false, false);
        QVERIFY(viewer);
        QTRY_VERIFY(viewer->isLoaded());
        QScrollBar* bar = viewer->preview()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(viewer->preview()->currentPage(), 0);

        // Scrolling half a screen stays within page 0; Ctrl+Home must bring the scroll bar back to
        // 0, not only to page 0.
        bar->setValue(bar->pageStep() / 2);
        QCOMPARE(viewer->preview()->currentPage(), 0);
        // Ctrl+Home is sent to the viewer window, so the shortcut has to work without the preview
        // holding focus.
        QTest::keyClick(viewer, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        // From a later page too.
        QTest::keyClick(viewer, Qt::Key_PageDown, Qt::ControlModifier);
        // Ctrl+PageDown moves to page 1, from which Ctrl+Home must return to the very top.
        QCOMPARE(viewer->preview()->currentPage(), 1);
        QTest::keyClick(viewer, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);

        // It opens at the page's width; one key shows the whole page, its foot too, and one
        // key brings the width back.
        viewer->resize(1000, 700);
        // Zoom 1.0 is the page-width setting the viewer opens with.
        QCOMPARE(viewer->preview()->zoom(), 1.0);
        // Ctrl+1 fits the whole page: zoom drops below 1.0, and page 0's rectangle lies inside the
        // viewport from top to bottom.
        QTest::keyClick(viewer, Qt::Key_1, Qt::ControlModifier);
        const double whole = viewer->preview()->zoom();
        QVERIFY(whole < 1.0);
        QCOMPARE(viewer->preview()->currentPage(), 0);
        QVERIFY(viewer->preview()->pageRect(0).bottom() <= viewer->preview()->viewport()->height());
        QVERIFY(viewer->preview()->pageRect(0).top() >= 0);
        // Ctrl+0 restores zoom 1.0, at which the page's foot again lies below the viewport.
        QTest::keyClick(viewer, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(viewer->preview()->zoom(), 1.0);
        QVERIFY(viewer->preview()->pageRect(0).bottom() > viewer->preview()->viewport()->height());
    }

    // The first page needs only its own rows: the rest is laid out as it is reached.
    void pagesAreLaidOutOnDemand()
    {
        TestDatabase t;
        // 600 employees, 300 per department, give more than five pages.
        for (int i = 0; i < 600; ++i)
            addEmployee(t.db(), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i),
                        i < 300 ? QStringLiteral("ER") : QStringLiteral("OR"));
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        const auto report = objReport();
        // layOutUntil(n) lays out pages up to index n: after index 0 exactly one page exists and
        // the report is unfinished, after index 4 five.
        QVERIFY(report->layOutUntil(0));
        QCOMPARE(report->pagesSoFar().pageCount(), 1);
        QVERIFY(!report->isLaidOut());
        QVERIFY(report->layOutUntil(4));
        QCOMPARE(report->pagesSoFar().pageCount(), 5);

        // Stopped half way, the report starts over when more is wanted and ends the same as
        // one laid out in one go.
        report->stopLayout();
        // stopLayout keeps the five pages already laid out.
        QCOMPARE(report->pagesSoFar().pageCount(), 5);
        // render() completes the report, and the result is compared with LayoutReport run once
        // over the same definition, rows and field values.
        const RenderedReport whole = report->render();
        QVERIFY(whole.complete);
        const RenderedReport once = LayoutReport(report->definition(), report->rows(), report->fieldValues());
        QCOMPARE(whole.pageCount(), once.pageCount());
        QVERIFY(whole.pageCount() > 5);
        // The first page, page index 4 (the last laid out before stopping) and the final page are
        // compared item by item by text.
        for (int p : {0, 4, whole.pageCount() - 1}) {
            QCOMPARE(whole.pages[p].items.size(), once.pages[p].items.size());
            for (int i = 0; i < whole.pages[p].items.size(); ++i)
                QCOMPARE(whole.pages[p].items[i].text, once.pages[p].items[i].text);
        }
    }

    // A file written straight after the run reads the result the run opened; pages wanted
    // after it are laid out from a fresh run, and later files hold the same rows.
    void fileWrittenStraightAfterTheRun()
    {
        TestDatabase t;
        // Three employees, 000001 to 000003, all on one page.
        for (const char* n : {"000001", "000002", "000003"})
            addEmployee(t.db(), QString::fromLatin1(n), QStringLiteral("N") + QString::fromLatin1(n), QStringLiteral("ER"));
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        const auto report = objReport();
        QTemporaryDir out;
        // The workbook is written straight after the run, before any page is laid out; page 0 must
        // still show all three numbers afterwards.
        report->exportToXlsx(out.filePath(QStringLiteral("first.xlsx")));
        QVERIFY(report->layOutUntil(0));
        QStringList numbers;
        // Only detail items starting with 0000 are gathered, passing over headings and names such
        // as N000001.
        for (const ReportItem& item : report->pagesSoFar().pages[0].items)
            if (item.style == ReportTextStyle::Detail && item.text.startsWith(QLatin1String("0000")))
                numbers << item.text;
        QCOMPARE(numbers, QStringList({"000001", "000002", "000003"}));
        // PDF and a second workbook are written after page 0; the two workbooks' sheet XML must be
        // identical.
        report->saveAsPdf(out.filePath(QStringLiteral("pages.pdf")));
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("pages.pdf"))));
        report->exportToXlsx(out.filePath(QStringLiteral("again.xlsx")));
        // The sheet comparison needs unzip; without it the test ends as skipped after the layout
        // and PDF checks have passed.
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip is not installed (scripts/install-deps.sh installs it)");
        const QString first = sheetOf(out.filePath(QStringLiteral("first.xlsx")));
        QVERIFY(first.contains(QStringLiteral("N000003")));
        QCOMPARE(sheetOf(out.filePath(QStringLiteral("again.xlsx"))), first);
    }

    // One file serves several lists by the keyword of slot 8: the keyword picks the query, the
    // columns and the groups; the signatures close the report on paper and in the spreadsheet,
    // and a report without rows prints none.
    void keywordChoosesSectionsAndFooterClosesTheReport()
    {
        // KEYED.RPT declares three untyped parameters; its default query sorts by Lastname, and
        // each section marked when Keyword = BYDEPT replaces its default when Keyword is BYDEPT.
        writeReport(QStringLiteral("KEYED.RPT"), QStringLiteral(R"([parameters]
Keyword
Department
Administrator
[query]
SELECT Empnum, Lastname, DepartmentCode FROM tbpMaster
 WHERE (:Department = '' OR DepartmentCode = :Department) ORDER BY Lastname
[query when Keyword = BYDEPT]
SELECT Empnum, Lastname, DepartmentCode FROM tbpMaster
 WHERE (:Department = '' OR DepartmentCode = :Department) ORDER BY DepartmentCode, Lastname
[columns]
Empnum | No.
Lastname | Name
[columns when Keyword = BYDEPT]
Lastname | Name
[group when Keyword = BYDEPT]
field: DepartmentCode
header: Department {DepartmentCode}
[report footer]
line: Noted by: | | {Administrator}
)"));
        TestDatabase t;
        // Three employees in two departments; sorted by last name they come E2, E3, E1.
        addEmployee(t.db(), QStringLiteral("E1"), QStringLiteral("ZED"), QStringLiteral("NUR"));
        addEmployee(t.db(), QStringLiteral("E2"), QStringLiteral("AMY"), QStringLiteral("LAB"));
        addEmployee(t.db(), QStringLiteral("E3"), QStringLiteral("BOB"), QStringLiteral("NUR"));
        ScriptedMessages messages;
        ReportValues values{{QStringLiteral("Administrator"), QStringLiteral("DR. HEAD")}};
        // Lists each row as its group heading label or its first cell, so order and grouping are
        // checked in one list.
        const auto bodyOf = [](const ReportRows& rows) {
            QStringList out;
            for (const ReportRow& r : rows.rows)
                out << (r.kind == ReportRow::Kind::GroupHeader ? r.label : r.cells.first().toString());
            return out;
        };
        // Without Keyword, the default query and its two columns apply; Department is not given,
        // yet all three rows come, so an unfilled parameter meets :Department = ''.
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS/KEYED.RPT"), values));
        QCOMPARE(objReport()->definition().columns.size(), 2);
        QCOMPARE(bodyOf(objReport()->rows()), QStringList({"E2", "E3", "E1"}));
        values.insert(QStringLiteral("Keyword"), QStringLiteral("BYDEPT"));
        // With BYDEPT the one-column layout applies and rows group by department: the LAB heading
        // and its employee, then NUR with its two employees by name.
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS/KEYED.RPT"), values));
        QCOMPARE(objReport()->definition().columns.size(), 1);
        QCOMPARE(bodyOf(objReport()->rows()),
                 QStringList({"Department LAB", "AMY", "Department NUR", "BOB", "ZED"}));

        const RenderedReport& pages = objReport()->render();
        QCOMPARE(pages.pageCount(), 1);
        // signatureY starts at -1 and lastRowY at 0, so the check also fails if either text is
        // never found.
        double lastRowY = 0, signatureY = -1;
        for (const ReportItem& item : pages.pages[0].items) {
            if (item.text == QLatin1String("ZED"))
                lastRowY = item.rect.top();
            if (item.text == QLatin1String("DR. HEAD"))
                signatureY = item.rect.top();
        }
        QVERIFY(signatureY > lastRowY && lastRowY > 0);
        QTemporaryDir out;
        // Written now and read at the end, once unzip is known to exist.
        objReport()->exportToXlsx(out.filePath(QStringLiteral("keyed.xlsx")));

        // Department NONE matches nobody; the page must say No records. and leave out the report
        // footer with the signature.
        values.insert(QStringLiteral("Department"), QStringLiteral("NONE"));
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS/KEYED.RPT"), values));
        bool signedEmpty = false, noRecords = false;
        for (const ReportItem& item : objReport()->render().pages[0].items) {
            signedEmpty |= item.text == QLatin1String("DR. HEAD");
            noRecords |= item.text == QLatin1String("No records.");
        }
        QVERIFY(noRecords && !signedEmpty);
        QVERIFY(messages.done());
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip is not installed (scripts/install-deps.sh installs it)");
        const QString sheet = sheetOf(out.filePath(QStringLiteral("keyed.xlsx")));
        // In the sheet XML the signature comes after the last row, so the footer closes the
        // spreadsheet too.
        QVERIFY(sheet.indexOf(QStringLiteral("DR. HEAD")) > sheet.indexOf(QStringLiteral("ZED")));
    }

    // Cancel stops the layout with the pages so far on show; going further lays out again.
    // Closing the viewer half way lets go of the query without harm.
    void cancelAndCloseWhileLayingOut()
    {
        TestDatabase t;
        // 4000 employees make a report long enough that layout is still running when the viewer
        // reports loaded.
        addStaff(t.db(), 4000);
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        frmReportViewer* viewer = ShowReportViewer(false, QStringLiteral("STAFF LIST"), false, false);
        QVERIFY(viewer);
        QTRY_VERIFY(viewer->isLoaded());
        QVERIFY(viewer->isLayingOut());
        // Cancelling stops layout at once, leaving at least one page shown and the page count
        // marked as so far.
        viewer->cancelLayout();
        QVERIFY(!viewer->isLayingOut());
        const int shown = viewer->preview()->pageCount();
        QVERIFY(shown >= 1);
        QVERIFY(!viewer->report()->isLaidOut());
        QVERIFY(viewer->pagesText().contains(QStringLiteral("so far")));
        // Going three pages beyond those shown lays out further on demand, and the preview must
        // then be on that page.
        viewer->goToPage(shown + 3);
        QCOMPARE(viewer->preview()->currentPage(), shown + 3);

        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        frmReportViewer* second = ShowReportViewer(false, QStringLiteral("STAFF LIST"), false, false);
        QTRY_VERIFY(second->isLoaded());
        // The report handle is taken before closing so it can still be used once the viewer is
        // gone.
        const auto report = second->report();
        second->close();
        // Pending deletions and a short wait let the viewer's teardown and any queued work run
        // before the report is used again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
        // What was shown stays; the rest can still be laid out.
        QVERIFY(report->render().pageCount() > shown);
    }

    // However long the report, the viewer holds a few of its pages in memory: laid out to the
    // end while on show, saved as PDF and every page gone through, the later pages come from a
    // file, as they were laid out.
    void longReportHoldsFewPagesInTheViewer()
    {
        TestDatabase t;
        // The same 4000 employees; saving the PDF lays out the whole report while the viewer is on
        // show.
        addStaff(t.db(), 4000);
        ScriptedMessages messages;
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        frmReportViewer* viewer = ShowReportViewer(true, QStringLiteral("STAFF LIST"), false, false);
        QTRY_VERIFY(viewer->isLoaded());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("staff.pdf"));
        ScriptedFileDialog dialog;
        // The scripted file dialog answers the save prompt with staff.pdf, and the information box
        // naming its native path is expected.
        dialog.answer(pdf);
        messages.expect(QStringLiteral("The report was saved as %1").arg(QDir::toNativeSeparators(pdf)),
                        MessageFlags::Information, QStringLiteral("Save as PDF"));
        QVERIFY(viewer->saveAsPdf());
        const RenderedReport& pages = viewer->report()->pagesSoFar();
        QVERIFY(pages.complete);
        // The viewer may keep at most InMemory plus AtHand pages in memory; the report must be
        // longer, so some pages exist only in the file.
        const int kept = ReportPages::InMemory + ReportPages::AtHand;
        QVERIFY(pages.pageCount() > kept);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Counts /Type /Page not followed by s, leaving out the /Pages tree node, giving one match
        // per page written.
        static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
        QCOMPARE(int(QString::fromLatin1(file.readAll()).count(pageObject)), pages.pageCount());
        QVERIFY(pages.pages.pagesInMemory() <= kept);

        // The last page shown as it was laid out: the last employee on it.
        viewer->goToPage(pages.pageCount() - 1);
        // Grabbing the preview paints the last page; its items, read back, must include 003999,
        // the highest number addStaff gives for 4000.
        QVERIFY(viewer->preview()->grab().width() > 0);
        QStringList last;
        for (const ReportItem& item : pages.pages.last().items)
            last << item.text;
        QVERIFY(last.contains(QStringLiteral("003999")));
        QVERIFY(pages.pages.pagesInMemory() <= kept);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    void directPrintRendersNoPreview()
    {
        // Runs only where no default printer exists, so direct printing ends with the no-printer
        // message instead of printing.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed here; the test would print on it");
        TestDatabase t;
        ScriptedMessages messages;
        messages.expect(QStringLiteral("There is no printer to print the report on."), MessageFlags::Exclamation,
                        QStringLiteral("NOSI"));
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        // Third argument true asks for direct printing; the window still opens, but its preview
        // stays empty while the report is laid out fully.
        frmReportViewer* viewer = ShowReportViewer(false, QStringLiteral("NOSI"), true, false);
        QVERIFY(viewer);
        QTRY_VERIFY(viewer->isLoaded());
        // The window still opens, without the pages in it.
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->preview()->pageCount(), 0);
        QVERIFY(viewer->report()->isLaidOut());
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    void eachViewerExportsItsOwnReport()
    {
        // Two modeless viewers over two runs must each export their own rows, though the second
        // open replaced the current report.
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip is not installed (scripts/install-deps.sh installs it)");
        TestDatabase t;
        ScriptedMessages messages;
        addEmployee(t.db(), QStringLiteral("000001"), QStringLiteral("ABAD"), QStringLiteral("ER"));
        addEmployee(t.db(), QStringLiteral("000002"), QStringLiteral("BAUTISTA"), QStringLiteral("OR"));
        QTemporaryDir out;

        // As the report parameters window does: open, show modeless.
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), {{QStringLiteral("P1"), QStringLiteral("ABAD")}}));
        frmReportViewer* first = ShowReportViewer(true, QStringLiteral("FIRST"), false, false);
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), {{QStringLiteral("P1"), QStringLiteral("BAUTISTA")}}));
        frmReportViewer* second = ShowReportViewer(true, QStringLiteral("SECOND"), false, false);
        QVERIFY(first && second);

        // Each asks where and says where its workbook went.
        ScriptedFileDialog dialog;
        // The first answer has no extension and the second ends in .xls; the expected messages
        // show both written as .xlsx.
        dialog.answer(out.filePath(QStringLiteral("FIRST"))).answer(out.filePath(QStringLiteral("SECOND.xls")));
        const auto exported = [&](const char* name) {
            messages.expect(QStringLiteral("The report was exported to %1")
                                .arg(QDir::toNativeSeparators(out.filePath(QLatin1String(name)))),
                            MessageFlags::Information, QStringLiteral("Export"));
        };
        exported("FIRST.xlsx");
        exported("SECOND.xlsx");
        QVERIFY(first->exportReport());
        QVERIFY(second->exportReport());
        const QString firstSheet = sheetOf(out.filePath(QStringLiteral("FIRST.xlsx")));
        const QString secondSheet = sheetOf(out.filePath(QStringLiteral("SECOND.xlsx")));
        QVERIFY(firstSheet.contains(QStringLiteral("ABAD")) && !firstSheet.contains(QStringLiteral("BAUTISTA")));
        QVERIFY(secondSheet.contains(QStringLiteral("BAUTISTA")) && !secondSheet.contains(QStringLiteral("ABAD")));
        QVERIFY(first->statusText().contains(QStringLiteral("FIRST.xlsx")));
        // No Reports folder is made beside the chosen files.
        QVERIFY(!QDir(out.filePath(QStringLiteral("Reports"))).exists());

        // Closing the newer viewer lets go of the current report; the older one stays whole.
        second->close();
        // Closing the second viewer empties objReport(), yet the first viewer must still export
        // its own rows.
        QVERIFY(objReport()->isEmpty());
        QFile::remove(out.filePath(QStringLiteral("FIRST.xlsx")));
        dialog.answer(out.filePath(QStringLiteral("FIRST.xlsx")));
        exported("FIRST.xlsx");
        QVERIFY(first->exportReport());
        QVERIFY(sheetOf(out.filePath(QStringLiteral("FIRST.xlsx"))).contains(QStringLiteral("ABAD")));
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    // Export and PDF ask where: from the documents folder, named by the printed title and the
    // day; a file that exists is replaced only on Yes (No asks again), the program's own
    // folder is refused, and the clerk is told where the file went.
    void exportAsksWhereAndBeforeReplacing()
    {
        TestDatabase t;
        ScriptedMessages messages;
        addEmployee(t.db(), QStringLiteral("000001"), QStringLiteral("ABAD"), QStringLiteral("ER"));
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        frmReportViewer* viewer = ShowReportViewer(false, QStringLiteral("SIX"), false, false);
        QTemporaryDir out;
        ScriptedFileDialog dialog;

        // With no answer scripted, the dialog returns as cancelled.
        QVERIFY(!viewer->exportReport());   // cancelled: nothing written, nothing said
        QCOMPARE(dialog.asked, QStringList{QStringLiteral("Export|Excel workbook (*.xlsx)")});
        // The suggested name is the documents folder, or home when that is missing, plus the
        // printed title, a space and today's ISO date with .xlsx.
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents.isEmpty() || !QFileInfo(documents).isDir())
            documents = QDir::homePath();
        QCOMPARE(dialog.suggested.first(), QDir(documents).filePath(
                                               QStringLiteral("SIX %1.xlsx").arg(QDate::currentDate().toString(Qt::ISODate))));

        const QString mine = out.filePath(QStringLiteral("mine.xlsx"));
        const QString inProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports/six.xlsx"));
        QFile old(mine);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        const QString replace = QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(mine));
        // Four answers in turn: a path in the program's folder (refused with a warning), mine
        // without extension (made mine.xlsx, exists, No), mine.xlsx (exists, No again), then
        // empty, which cancels.
        dialog.answer(inProgram).answer(out.filePath(QStringLiteral("mine"))).answer(mine).answer(QString());
        messages.expect(QStringLiteral("Reports are not kept in the program's folder. Please choose another folder."),
                        MessageFlags::Exclamation, QStringLiteral("Export"))
            .expect(replace, (MessageFlags::YesNo + MessageFlags::Exclamation) | MessageFlags::DefaultButton2, QStringLiteral("Export"), MessageResult::No)
            .expect(replace, (MessageFlags::YesNo + MessageFlags::Exclamation) | MessageFlags::DefaultButton2, QStringLiteral("Export"), MessageResult::No);
        // The round ends false: the program folder gets no file and mine.xlsx keeps its three
        // bytes.
        QVERIFY(!viewer->exportReport());
        QVERIFY(!QFile::exists(inProgram));
        QCOMPARE(QFileInfo(mine).size(), 3);   // kept as it was
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));

        dialog.answer(mine);
        // Yes on the replace question writes the workbook over the old file, and the export
        // message follows.
        messages.expect(replace, (MessageFlags::YesNo + MessageFlags::Exclamation) | MessageFlags::DefaultButton2, QStringLiteral("Export"), MessageResult::Yes)
            .expect(QStringLiteral("The report was exported to %1").arg(QDir::toNativeSeparators(mine)),
                    MessageFlags::Information, QStringLiteral("Export"));
        QVERIFY(viewer->exportReport());
        QVERIFY(QFileInfo(mine).size() > 3);

        const QString pdf = out.filePath(QStringLiteral("six.pdf"));
        // No extension is given; .pdf is added, giving six.pdf as the expected message shows.
        dialog.answer(out.filePath(QStringLiteral("six")));
        messages.expect(QStringLiteral("The report was saved as %1").arg(QDir::toNativeSeparators(pdf)),
                        MessageFlags::Information, QStringLiteral("Save as PDF"));
        QVERIFY(viewer->saveAsPdf());
        QVERIFY(QFile(pdf).size() > 0);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    void modalViewerReturnsWhenClosed()
    {
        // With the fourth argument true, ShowReportViewer blocks in a modal viewer until it closes
        // and then returns nullptr; a zero-delay timer closes it from inside that loop.
        TestDatabase t;
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\SIX.RPT"), p0(QStringLiteral("ALL"))));
        bool closedByTimer = false;
        // The lambda runs inside the modal event loop; its QTRY macros keep spinning events until
        // the viewer is shown and loaded.
        QTimer::singleShot(0, [&] {
            QTRY_COMPARE(openViewers().size(), 1);
            frmReportViewer* v = openViewers().first();
            QCOMPARE(v->windowModality(), Qt::ApplicationModal);
            QTRY_VERIFY(v->isLoaded());
            closedByTimer = true;
            v->close();
        });
        QCOMPARE(ShowReportViewer(false, QStringLiteral("EXPIRING DATES"), false, true), nullptr);
        QVERIFY(closedByTimer);
        // Closing the modal viewer empties the current report.
        QVERIFY(objReport()->isEmpty());
    }

    // The list names each employee's department and position by description: codes match
    // letter case aside, and a code its list lacks prints nothing rather than the code.
    void expiringDatesListTakesItsFourValues()
    {
        // The program's own REPORTS folder (beside the program, where the tests run).
        SetAppPath(QString());
        TestDatabase t;
        ScriptedMessages messages;
        // ER and NURSE2 get descriptions; XRAY is left out of the position list.
        clsTabulon lists(t.db());
        lists.objdepartment().addItem(QStringLiteral("ER"), QStringLiteral("EMERGENCY ROOM"));
        lists.objPosition().addItem(QStringLiteral("NURSE2"), QStringLiteral("NURSE II"));
        // Due ten days ahead, inside the thirty days DueBy defaults to.
        const QString soon = DateText::fromDate(QDate::currentDate().addDays(10));
        clsEmployeeProfile p;
        // Saves name and employment; the department is stored as given, so 000002 keeps lowercase
        // er.
        const auto employ = [&](const char* empnum, const char* last, const char* department, const char* position) {
            t->run(Statement(QStringLiteral("EmployeeNameSave")).text(QLatin1String(empnum)).text(QLatin1String(last))
                       .text(QStringLiteral("ANA")).text(QString()).text(QLatin1String(department)));
            p.SaveEmployment(QLatin1String(empnum), QLatin1String(department), QString(), QLatin1String(position),
                             "V", "1", "P", "R", "01/15/2020", QString(), QString(), QString(), "OR", QString(),
                             QString(), QString(), QString(), QString(), "1", soon, QString(), QString(), QString());
        };
        employ("000001", "CRUZ", "ER", "NURSE2");
        employ("000002", "REYES", "er", "XRAY");

        // ListKind 4 prints all three lists, as the next test's headings show.
        const ReportValues values = {{QStringLiteral("ListKind"), QStringLiteral("4")},
                                     {QStringLiteral("CompanyName"), QStringLiteral("ST. JUDE HOSPITAL")},
                                     {QStringLiteral("CompanyAddress"), QStringLiteral("MANILA")},
                                     {QStringLiteral("ReportTitle"), QStringLiteral("LIST OF EMPLOYEES WITH EXPIRING DATES")}};
        // The path is restored right after the run and before any check, so a failing check cannot
        // leave the tests pointed at the program's folder.
        const bool ran = OpenReportWithParameters(QStringLiteral("REPORTS\\ListOfEmpWithExpiringDate.rpt"), values);
        SetAppPath(program_.path());
        QVERIFY2(ran, qPrintable(messages.shown().join(QLatin1Char('\n'))));
        const auto report = objReport();
        // Every value given must read back unchanged; CompanyCode, not given, is empty, and DueBy
        // defaults to today plus 30 days.
        for (auto v = values.cbegin(); v != values.cend(); ++v)
            QCOMPARE(report->parameterValue(v.key()).toString(), v.value().toString());
        QCOMPARE(report->parameterValue(QStringLiteral("CompanyCode")).toString(), QString());
        QCOMPARE(report->parameterValue(QStringLiteral("DueBy")).toDate(), QDate::currentDate().addDays(30));
        QStringList page;
        for (const ReportItem& i : report->render().pages[0].items)
            page << i.text;
        QVERIFY(page.contains(QStringLiteral("ST. JUDE HOSPITAL")));
        QVERIFY(page.contains(QStringLiteral("LIST OF EMPLOYEES WITH EXPIRING DATES")));
        // Both employees show EMERGENCY ROOM, one through the lowercase code; only 000001's
        // position has a description.
        QCOMPARE(page.count(QStringLiteral("EMERGENCY ROOM")), 2);
        QCOMPARE(page.count(QStringLiteral("NURSE II")), 1);
        // None of the raw codes may appear as an item.
        for (const char* code : {"ER", "er", "NURSE2", "XRAY"})
            QVERIFY2(!page.contains(QLatin1String(code)), code);
        QVERIFY(messages.done());
    }

    // With all three lists, each comes whole in its place, by due date and then by name, an
    // employee due on several lists appearing on each.
    void expiringListsComeInTheirOrder()
    {
        SetAppPath(QString());
        TestDatabase t;
        ScriptedMessages messages;
        const QDate today = QDate::currentDate();
        // Saves a name and due dates in this order: PRC expiry, contract end, an empty third date,
        // regularization, an empty resignation date, company A.
        const auto employ = [&](const char* empnum, const char* last, const QDate& prcExpiry, const QDate& contractEnd,
                                const QDate& regularization) {
            t->run(Statement(QStringLiteral("EmployeeNameSave")).text(QLatin1String(empnum)).text(QLatin1String(last))
                       .text(QStringLiteral("ANA")).text(QString()).text(QStringLiteral("ER")));
            t->run(Statement(QStringLiteral("EmployeeDueDatesSave")).text(QLatin1String(empnum)).date(prcExpiry)
                       .date(contractEnd).date(QDate()).date(regularization).date(QDate()).text(QStringLiteral("A")));
        };
        employ("000001", "CRUZ", today.addDays(5), today.addDays(5), today.addDays(1));
        employ("000002", "ABAD", today.addDays(5), today.addDays(-3), today.addDays(1));
        employ("000003", "BAUTISTA", today.addDays(-10), {}, today.addDays(20));
        employ("000004", "DIAZ", {}, today.addDays(2), {});
        const ReportValues values = {{QStringLiteral("ListKind"), QStringLiteral("4")},
                                     {QStringLiteral("CompanyName"), QStringLiteral("BETA HOSPITAL")},
                                     {QStringLiteral("ReportTitle"), QStringLiteral("LIST")}};
        const bool ran = OpenReportWithParameters(QStringLiteral("REPORTS\\ListOfEmpWithExpiringDate.rpt"), values);
        SetAppPath(program_.path());
        QVERIFY2(ran, qPrintable(messages.shown().join(QLatin1Char('\n'))));
        QStringList listed;
        for (const ReportRow& row : objReport()->rows().rows) {
            if (row.kind == ReportRow::Kind::GroupHeader)
                listed << row.label;
            else if (row.kind == ReportRow::Kind::Detail)
                listed << row.cells.value(0).toString();
        }
        // PRC: 000003 at -10 days, then 000002 and 000001 both at +5 by name; evaluation: 000002
        // and 000001 at +1 before 000003 at +20; contracts: 000002 at -3, 000004 at +2, 000001 at
        // +5. 000004 has only a contract date, so it appears once.
        const QStringList expected = {"EXPIRING PRC", "000003", "000002", "000001",
                                      "FOR EVALUATION", "000002", "000001", "000003",
                                      "EXPIRING CONTRACTS", "000002", "000004", "000001"};
        QCOMPARE(listed, expected);
        QVERIFY(messages.done());
    }

    // The PRC and contract lists print the employees the due reminder counts: with several
    // companies the selected company's only, else everybody's; resigned employees never.
    void expiringListsPrintWhomTheReminderCounts_data()
    {
        // Several companies with B selected: PRC lists only 000003 and contracts 000003 and
        // 000004; one company: PRC lists 000001 to 000003 and contracts 000001, 000003, 000004.
        // 000005 never counts.
        QTest::addColumn<QString>("multipleCompanies");
        QTest::addColumn<int>("prc");
        QTest::addColumn<int>("contract");
        QTest::newRow("several companies, B selected") << QStringLiteral("1") << 1 << 2;
        QTest::newRow("one company") << QString() << 3 << 3;
    }

    void expiringListsPrintWhomTheReminderCounts()
    {
        QFETCH(QString, multipleCompanies);
        QFETCH(int, prc);
        QFETCH(int, contract);
        SetAppPath(QString());
        TestDatabase t;
        ScriptedMessages messages;
        const QDate today = QDate::currentDate();
        const auto employ = [&](const char* empnum, const char* company, const QDate& prcExpiry, const QDate& contractEnd,
                                const QDate& resigned = {}) {
            t->run(Statement(QStringLiteral("EmployeeNameSave")).text(QLatin1String(empnum)).text(QStringLiteral("LAST"))
                       .text(QStringLiteral("ANA")).text(QString()).text(QStringLiteral("ER")));
            t->run(Statement(QStringLiteral("EmployeeDueDatesSave")).text(QLatin1String(empnum)).date(prcExpiry)
                       .date(contractEnd).date(QDate()).date(QDate()).date(resigned).text(QLatin1String(company)));
        };
        employ("000001", "A", today.addDays(3), today.addDays(3));
        // 000002's licence expired forty days ago and still counts in the one-company row, so past
        // dates stay on the list.
        employ("000002", "A", today.addDays(-40), {});
        employ("000003", "B", today.addDays(10), today.addDays(20));
        employ("000004", "B", {}, today, today.addDays(5));          // resigns later: still due
        employ("000005", "B", today, today, today.addDays(-1));      // resigned: never
        // Sets the multi-company flag ("1" or empty) and the selected company, both global, and
        // both cleared at the end.
        objPayrollSetup().setIsMultipleCompany(multipleCompanies);
        SelectedCompanyCode = QStringLiteral("B");

        const auto listed = [&](const char* kind) {
            const ReportValues values = {{QStringLiteral("ListKind"), QLatin1String(kind)},
                                         {QStringLiteral("CompanyName"), QStringLiteral("BETA HOSPITAL")},
                                         {QStringLiteral("ReportTitle"), QStringLiteral("LIST")},
                                         {QStringLiteral("CompanyCode"), DueCompanyScope()}};
            if (!OpenReportWithParameters(QStringLiteral("REPORTS\\ListOfEmpWithExpiringDate.rpt"), values))
                return -1;
            return objReport()->rows().detailCount;
        };
        // ListKind 1 gives the PRC list and 3 the contracts list, as the counts compared below
        // show.
        const int prcListed = listed("1");
        const int contractListed = listed("3");
        SetAppPath(program_.path());
        QCOMPARE(prcListed, prc);
        QCOMPARE(contractListed, contract);
        // The reminder counts must equal the rows each list printed.
        QCOMPARE(CountEmployeesExpiringPRC(), prc);
        QCOMPARE(CountEmployeesExpiringContract(), contract);
        objPayrollSetup().setIsMultipleCompany(QString());
        SelectedCompanyCode.clear();
        QVERIFY(messages.done());
    }
};

// QTEST_MAIN creates the QApplication the viewers need and runs each private slot in declaration
// order, calling cleanup after each.
QTEST_MAIN(tst_modreports)
#include "tst_modreports.moc"
