// The due list window: each category's list in its grid (columns, widths, alignments), an empty
// list, an unknown category, and a second opening while it is open.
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

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QHeaderView>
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
    void cleanup() { Windows::Unload<frmEvaluationList>(); }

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
        QCOMPARE(grid.isEnabled(), rows > 0 || !EvaluationList::ListFor(category));
        const int twips[] = {1000, 2500, 2500, 2000, 1650, 1800};
        for (int c = 0; c < columns; ++c) {
            QCOMPARE(grid.columnWidth(c), Twips::toPixels(twips[c]));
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

    // Nobody due: the fill's notice in a disabled grid that keeps the list's columns and widths.
    void emptyList()
    {
        TestDatabase t;
        frmEvaluationList& w = open(QStringLiteral("PRC"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF PRC"));
        const FlexGrid& grid = *w.mshList();
        QCOMPARE(grid.TextMatrix(0, 0), NoItemsText);
        QVERIFY(!grid.isEnabled());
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
        QWidget main;
        main.resize(1000, 700);
        auto* area = new QMdiArea(&main);
        area->resize(main.size());
        MainWindowArea::Set(&main, area);
        main.show();
        frmEvaluationList& w = open(QStringLiteral("PRC"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF PRC"));
        auto* frame = qobject_cast<QMdiSubWindow*>(w.parentWidget());
        QVERIFY(frame);
        // Hidden and shown again: the same frame, not a second one.
        WindowCatalogue::Find(QStringLiteral("frmEvaluationList"))->Hide();
        QVERIFY(!frame->isVisible());
        open(QStringLiteral("PRC"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF PRC"));
        MainWindowArea::Set(nullptr, nullptr);
        QCOMPARE(area->subWindowList().size(), 1);
        QCOMPARE(w.parentWidget(), frame);
        QVERIFY(frame->isVisible());
        QVERIFY(frame->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(frame->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(frame->pos(), QPoint(500 - w.width() / 2, 175 - w.height() / 4));
        QCOMPARE(w.size(), Twips::size(11610, 5925));
    }

    // Opening another list while one is open changes the caption and category, not the rows.
    void secondOpeningChangesTheCaptionOnly()
    {
        TestDatabase t;
        addEmployee(t.db(), "000002", {}, today.addDays(7), {});
        frmEvaluationList& w = open(QStringLiteral("CONTRACT"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF CONTRACT"));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        frmEvaluationList& again = open(QStringLiteral("EVALUATION"), QStringLiteral("LIST OF EMPLOYEES FOR REGULARIZATION"));
        QCOMPARE(&again, &w);
        QCOMPARE(w.windowTitle(), QStringLiteral("LIST OF EMPLOYEES FOR REGULARIZATION"));
        QCOMPARE(w.mshList()->Rows() - 1, 1);
        QCOMPARE(w.mshList()->TextMatrix(1, 0), QStringLiteral("000002"));
        QCOMPARE(WindowCatalogue::Find(QStringLiteral("frmEvaluationList"))->Property(QStringLiteral("strCategory")).toString(),
                 QStringLiteral("EVALUATION"));
    }
};

QTEST_MAIN(tst_evaluationlist)
#include "tst_evaluationlist.moc"
