// The due list window: each category's list in its grid (columns, widths, alignments), an empty
// list, an unknown category, each opening while it is open, and its keys at 1024x768.
#include "app/ProgramWiring.h"
#include "appraisal/frmEvaluationList.h"
#include "appraisal/modEvaluationList.h"
#include "database/Database.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/modGridFunctions.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"
#include "support/WindowFit.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QPointer>
#include <QtTest>

namespace {

const QDate today = QDate::currentDate();

void addEmployee(Database& db, const QString& empnum, const QDate& prcExpiry, const QDate& contractEnd,
                 const QDate& probation, const QString& company = QStringLiteral("A"))
{
    db.run(Statement("EmployeeNameSave").text(empnum).text("LAST" + empnum).text("FIRST").text("").text("ER"));
    db.run(Statement("EmployeeDueDatesSave").text(empnum).date(prcExpiry).date(contractEnd).date(probation)
               .date({}).date({}).text(company));
}

// Opens the window as the main window's openers do: category, caption, show.
frmEvaluationList& open(const QString& category, const QString& caption)
{
    MenuWindow* w = WindowCatalogue::Find(QStringLiteral("frmEvaluationList"));
    if (!w)
        qFatal("frmEvaluationList is not registered");
    w->SetProperty(QStringLiteral("strCategory"), category);
    w->SetCaption(caption);
    w->Show(false);
    return Windows::Default<frmEvaluationList>();
}

// A main window of 1024x768 with its window area, as the program's, for the test's lifetime.
struct MainWindow {
    QWidget window;
    QMdiArea* area = new QMdiArea(&window);
    MainWindow()
    {
        window.resize(1024, 768);
        area->resize(window.size());
        MainWindowArea::Set(&window, area);
        window.show();
    }
    ~MainWindow() { MainWindowArea::Set(nullptr, nullptr); }
};

Qt::Alignment alignment(const FlexGrid& grid, int column, bool header)
{
    const QVariant v = header ? grid.model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole)
                              : grid.model()->data(grid.model()->index(0, column), Qt::TextAlignmentRole);
    return Qt::Alignment(v.toInt());
}

} // namespace

class tst_evaluationlist : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramWindows(); }
    void cleanup()
    {
        Windows::Unload<frmEvaluationList>();
        MainWindowArea::Set(nullptr, nullptr);
    }

    void eachCategoryInItsGrid_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("headings");   // in a clerk's words, the due date last
        QTest::newRow("regularization") << "EVALUATION" << 1 << 6
            << QStringList{"Employee No.", "Last Name", "First Name", "Middle Name", "Department", "Probationary Since"};
        QTest::newRow("contract") << "CONTRACT" << 2 << 6
            << QStringList{"Employee No.", "Last Name", "First Name", "Middle Name", "Department", "Contract Ends"};
        QTest::newRow("PRC") << "PRC" << 2 << 5
            << QStringList{"Employee No.", "Last Name", "First Name", "Department", "PRC Expires"};
        QTest::newRow("unknown category: empty, six columns") << "prc" << 0 << 6 << QStringList{};
    }
    void eachCategoryInItsGrid()
    {
        QFETCH(QString, category);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QStringList, headings);
        TestDatabase t;
        addEmployee(t.db(), "000001", today.addYears(-1), {}, {});
        addEmployee(t.db(), "000002", today.addDays(30), today.addDays(7), today.addMonths(-7));
        addEmployee(t.db(), "000003", {}, today, {});
        addEmployee(t.db(), "000004", today, today, today.addMonths(-7), "B");   // due in every list, elsewhere
        // Several companies: the window reads the selected company's employees, as the
        // start-up reminder counts them.
        objPayrollSetup().setIsMultipleCompany(QStringLiteral("1"));
        SelectedCompanyCode = QStringLiteral("A");
        const QStringList& ran = t.recordStatements();

        frmEvaluationList& w = open(category, QStringLiteral("A CAPTION"));
        objPayrollSetup().setIsMultipleCompany(QString());
        SelectedCompanyCode.clear();
        QCOMPARE(w.windowTitle(), QStringLiteral("A CAPTION"));
        const FlexGrid& grid = *w.mshList();
        QCOMPARE(grid.Cols(), columns);
        QCOMPARE(grid.Rows() - 1, rows);
        QVERIFY(grid.isEnabled());
        const int twips[] = {1000, 2500, 2500, 2000, 1650, 1800};
        for (int c = 0; c < columns; ++c) {
            // The given width, or more where a heading or text needs it; the last name gives
            // up what that takes beyond the grid.
            if (rows == 0)
                QCOMPARE(grid.columnWidth(c), Twips::toPixels(twips[c]));
            else if (c != 1)
                QVERIFY(grid.columnWidth(c) >= Twips::toPixels(twips[c]));
            const Qt::Alignment expected = c < 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
            QCOMPARE(alignment(grid, c, true), expected);
            if (rows > 0)
                QCOMPARE(alignment(grid, c, false), expected);
        }
        if (rows > 0) {
            QStringList shown;
            for (int c = 0; c < columns; ++c)
                shown << grid.TextMatrix(0, c);
            QCOMPARE(shown, headings);
            // A renamed date column is still a date.
            const QDate firstDue = category == QLatin1String("EVALUATION") ? today.addMonths(-7)
                                 : category == QLatin1String("CONTRACT")   ? today.addDays(7)
                                                                           : today.addYears(-1);
            QCOMPARE(grid.TextMatrix(1, columns - 1), firstDue.toString(QStringLiteral("MM/dd/yyyy")));
        }
        if (EvaluationList::ListFor(category)) {
            // The list's own statement, with the selected company.
            QCOMPARE(ran.size(), 1);
            QVERIFY2(ran.first().endsWith(QStringLiteral(" 'A'")), qPrintable(ran.first()));
        } else {
            QVERIFY(ran.isEmpty());
        }
    }

    // Nobody due: the fill's notice in a grid that keeps the list's columns and widths, and the
    // keyboard (Esc closes the window from it).
    void emptyList()
    {
        TestDatabase t;
        frmEvaluationList& w = open(QStringLiteral("PRC"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF PRC"));
        const FlexGrid& grid = *w.mshList();
        QCOMPARE(grid.TextMatrix(0, 0), NoItemsText);
        QVERIFY(grid.isEnabled());
        QCOMPARE(grid.Cols(), 5);
        QCOMPARE(grid.columnWidth(4), Twips::toPixels(1650));
        // The notice shows whole in its heading.
        QVERIFY(grid.columnWidth(0) > grid.horizontalHeader()->fontMetrics().horizontalAdvance(NoItemsText));
    }

    // Inside the main window: a fixed dialog frame with a close box only, across the main
    // window's middle and a quarter of the way down, by its own size.
    void opensInsideTheMainWindow()
    {
        TestDatabase t;
        MainWindow main;
        frmEvaluationList& w = open(QStringLiteral("PRC"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF PRC"));
        auto* frame = qobject_cast<QMdiSubWindow*>(w.parentWidget());
        QVERIFY(frame);
        // Hidden and shown again: the same frame, not a second one.
        WindowCatalogue::Find(QStringLiteral("frmEvaluationList"))->Hide();
        QVERIFY(!frame->isVisible());
        open(QStringLiteral("PRC"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF PRC"));
        QCOMPARE(main.area->subWindowList().size(), 1);
        QCOMPARE(w.parentWidget(), frame);
        QVERIFY(frame->isVisible());
        QVERIFY(frame->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(frame->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(frame->pos(), QPoint(512 - w.width() / 2, 192 - w.height() / 4));
        QCOMPARE(w.size(), Twips::size(11610, 5925));
    }

    // Each opening shows the list its caption names, the open window's too: another list, an
    // empty one, and the first again with an employee who fell due meanwhile.
    void eachOpeningShowsTheListItsCaptionNames()
    {
        TestDatabase t;
        addEmployee(t.db(), "000002", {}, today.addDays(7), {});
        addEmployee(t.db(), "000003", today.addDays(3), {}, {});
        frmEvaluationList& w = open(QStringLiteral("CONTRACT"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF CONTRACT"));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto shown = [&w] {
            QStringList rows;
            for (int r = 1; r < w.mshList()->Rows(); ++r)
                rows << w.mshList()->TextMatrix(r, 0);
            return rows;
        };
        QCOMPARE(shown(), QStringList{"000002"});

        QCOMPARE(&open(QStringLiteral("PRC"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF PRC")), &w);
        QCOMPARE(w.windowTitle(), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF PRC"));
        QCOMPARE(shown(), QStringList{"000003"});
        QCOMPARE(w.mshList()->Cols(), 5);
        QCOMPARE(w.mshList()->TextMatrix(0, 4), QStringLiteral("PRC Expires"));

        open(QStringLiteral("EVALUATION"), QStringLiteral("LIST OF EMPLOYEES FOR REGULARIZATION"));
        QCOMPARE(w.mshList()->TextMatrix(0, 0), NoItemsText);
        QCOMPARE(w.mshList()->Cols(), 6);

        addEmployee(t.db(), "000004", {}, today, {});
        open(QStringLiteral("CONTRACT"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF CONTRACT"));
        QCOMPARE(shown(), (QStringList{"000002", "000004"}));
        QCOMPARE(w.mshList()->TextMatrix(0, 0), QStringLiteral("Employee No."));
        QCOMPARE(w.mshList()->columnWidth(5) > 0, true);
        QCOMPARE(WindowCatalogue::Find(QStringLiteral("frmEvaluationList"))->Property(QStringLiteral("strCategory")).toString(),
                 QStringLiteral("CONTRACT"));
    }

    // By keyboard inside a main window of 1024x768: the list has the keys (an empty one too),
    // every heading and date shows whole, and Esc or Ctrl+F4 closes the window.
    void keyboardAndFit_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("closeKey");
        QTest::newRow("regularization, Esc") << "EVALUATION" << int(Qt::Key_Escape);
        QTest::newRow("contract, Ctrl+F4") << "CONTRACT" << (Qt::CTRL | Qt::Key_F4).toCombined();
        QTest::newRow("PRC, Esc") << "PRC" << int(Qt::Key_Escape);
        QTest::newRow("empty PRC list, Ctrl+F4") << "PRC-none" << (Qt::CTRL | Qt::Key_F4).toCombined();
    }
    void keyboardAndFit()
    {
        QFETCH(QString, category);
        QFETCH(int, closeKey);
        TestDatabase t;
        const bool none = category.endsWith(QLatin1String("-none"));
        category.remove(QLatin1String("-none"));
        if (!none) {
            addEmployee(t.db(), "000002", today.addDays(3), today.addDays(7), today.addMonths(-7));
            t.db().run(Statement("EmployeeNameSave").text("000002").text("MAGSAYSAY-DELA CRUZ").text("MARIA CONCEPCION")
                           .text("BUENAVENTURA").text("ER"));
        }
        MainWindow main;
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        frmEvaluationList& w = open(category, QStringLiteral("A CAPTION"));
        QWidget* frame = Windows::frameOf(&w);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.mshList()));
        QCOMPARE(w.mshList()->TextMatrix(0, 0), none ? NoItemsText : QStringLiteral("Employee No."));
        const QStringList unfit = WindowFitProblems(&w, QRect(main.window.mapToGlobal(QPoint()), main.window.size()));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
        if (!none) {
            // Every column within the grid: the due date shows without scrolling.
            int used = 0;
            for (int c = 0; c < w.mshList()->Cols(); ++c)
                used += w.mshList()->columnWidth(c);
            QVERIFY2(used <= w.mshList()->fillWidth(), qPrintable(QStringLiteral("%1 of %2").arg(used).arg(w.mshList()->fillWidth())));
            QTest::keyClick(w.mshList(), Qt::Key_Down);
        }
        QPointer<QWidget> gone = frame;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(closeKey & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(closeKey & Qt::KeyboardModifierMask));
        QTRY_VERIFY(!Windows::IsLoaded<frmEvaluationList>());
        QTRY_VERIFY(!gone || !gone->isVisible());
    }
};

QTEST_MAIN(tst_evaluationlist)
#include "tst_evaluationlist.moc"
