// The education, membership and accomplishment windows offscreen: opened for one employee and
// for a department, reached from the menu's registry by name, and an education row added,
// picked, edited and removed through the window.
#include "app/ProgramWiring.h"
#include "employee/EmployeeListData.h"
#include "employee/clsEmployeeProfile.h"
#include "history/frmAccomp.h"
#include "history/frmEducation.h"
#include "history/frmMembership.h"
#include "platform/lookup/clsTabulon.h"
#include "database/Transaction.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/InlineListWindow.h"
#include "platform/ui/modGridFunctions.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"
#include "support/ProgramConnection.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WindowTestCase.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

template <class W>
W* openByCatalogue(const QString& viewMode, const QString& modeKey)
{
    Windows::Unload<W>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MenuWindow* window = WindowCatalogue::Find(QString::fromLatin1(W::staticMetaObject.className()));
    if (!window)
        return nullptr;
    window->SetProperty(QStringLiteral("ViewMode"), viewMode.toLongLong());
    window->SetProperty(QStringLiteral("ModeKey"), modeKey);
    window->Show(false);
    return Windows::IfLoaded<W>();
}

QString text(QWidget* w, const char* name)
{
    auto* line = w->findChild<QLineEdit*>(QLatin1String(name));
    return line ? line->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

void type(QWidget* w, const char* name, const QString& value)
{
    auto* box = w->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY2(box, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, value);
}

} // namespace

class tst_personalhistorywindows : public WindowTestCase {
    Q_OBJECT


private slots:
    void initTestCase()
    {
        registerProgramWindows();
    }
    void init()
    {
        startWindowTest();
        objTabulon->objdepartment().addItem("ER", "EMERGENCY ROOM");
        objTabulon->objEducCode().addItem("02", "SECONDARY");
        objTabulon->objEducCode().addItem("03", "TERTIARY");
        run("EmployeeNameSave", {"000101", "CRUZ", "ANA", "MARIA", "ER"});
        run("EmployeeNameSave", {"000102", "DIAZ", "ANA", "MARIA", "ER"});
    }
    void cleanup()
    {
        const QString problems = endWindowTest<frmEducation, frmMembership, frmAccomp>();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void opensByName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("listCaption");
        QTest::newRow("education") << "frmEducation" << " Educational Background" << " List of Educ (0)";
        QTest::newRow("membership") << "frmMembership" << " Memberships" << " List of Mem (0)";
        QTest::newRow("accomplishment") << "frmAccomp" << " Accomplishments" << " List of Accomplishments ";
    }
    void opensByName()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, listCaption);
        const auto open = [&](const char* mode, const char* key) -> QWidget* {
            if (window == "frmEducation")
                return openByCatalogue<frmEducation>(mode, key);
            if (window == "frmMembership")
                return openByCatalogue<frmMembership>(mode, key);
            return openByCatalogue<frmAccomp>(mode, key);
        };
        QWidget* w = open("0", "000102");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(text(w, "txtFileValue(0)"), QStringLiteral("000102"));
        QCOMPARE(text(w, "txtFileValue(3)"), QStringLiteral("DIAZ, ANA M."));
        QCOMPARE(w->findChild<QGroupBox*>("fmeList")->title(), listCaption);
        w = open("1", "ER");
        QCOMPARE(text(w, "txtFileValue(0)"), QStringLiteral("000101"));
        QCOMPARE(text(w, "txtPointer"), QStringLiteral("1 of 2"));
    }

    // An employee with thousands of rows: the window opens on the first block of them alone,
    // with their count and columns as wide as their longest texts (the longest in the last row),
    // just as a grid filled with every row sizes them; Ctrl+End reaches the last row and picks it.
    void aLongListOpensByItsFirstBlock_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("longColumn");     // the column whose longest text is the last row's
        QTest::newRow("education (years)") << "frmEducation" << " List of Educ (3000)" << 1;
        QTest::newRow("membership (dates, an empty date column)") << "frmMembership" << " List of Mem (3000)" << 1;
    }
    void aLongListOpensByItsFirstBlock()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(int, longColumn);
        constexpr int Rows = 3000;
        const QString longText = QStringLiteral("A SCHOOL NAME LONGER THAN ANY OTHER ROW OF THE LIST HOLDS");
        const bool education = window == "frmEducation";
        {
            Transaction t(PayrollConnection());
            objTabulon->objSchool().addItem("LONG", longText);
            objTabulon->objClubs().addItem("C1", "CLUB");
            const QDate first(1990, 1, 1);
            for (int i = 0; i < Rows; ++i) {
                const bool last = i == Rows - 1;
                if (education)
                    run("sp_SaveEmployeeEducation", {"000101", "02", last ? "LONG" : "", "", QString::number(1000 + i),
                                                     QString::number(1004 + i), QStringLiteral("ROW %1").arg(i)});
                else
                    run("sp_SaveEmployeeMembership", {"000101", "C1", last ? longText : QStringLiteral("MEMBER"),
                                                      first.addDays(i).toString("MM/dd/yyyy"), "", QStringLiteral("ROW %1").arg(i)});
            }
            t.commit();
        }
        QStringList ran;
        PayrollConnection().setStatementObserver([&](const Statement& s) { ran << s.procedure(); });
        QWidget* opened = education ? static_cast<QWidget*>(openByCatalogue<frmEducation>("0", "000101"))
                                    : openByCatalogue<frmMembership>("0", "000101");
        auto* w = qobject_cast<InlineListWindow*>(opened);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->repaint();
        QCoreApplication::processEvents();
        const QString list = w->logic().table().listProcedure;
        PayrollConnection().setStatementObserver({});
        QVERIFY2(!ran.contains(list, Qt::CaseInsensitive), qPrintable(ran.join(' ')));
        QCOMPARE(w->logic().listRows().blocksRead(), 1);
        QCOMPARE(w->findChild<QGroupBox*>("fmeList")->title(), caption);

        // The widths a grid of the same width gives when it is filled with every row (but the
        // last column's, which is stretched to the grid's width when it was filled).
        FlexGrid& grid = *w->grid();
        FlexGrid whole;
        whole.setFont(grid.font());
        whole.resize(grid.size());
        FillGrid(whole, run(list, {"000101"}), w->logic().table().visibleColumns, QString());
        QCOMPARE(grid.Cols(), whole.Cols());
        for (int c = 0; c < LastVisibleColumn(grid); ++c)
            QVERIFY2(grid.ColWidth(c) == whole.ColWidth(c),
                     qPrintable(QStringLiteral("column %1: %2, not %3").arg(c).arg(grid.ColWidth(c)).arg(whole.ColWidth(c))));
        QCOMPARE(whole.TextMatrix(Rows, longColumn), longText);
        QVERIFY(grid.columnWidth(longColumn) > grid.fontMetrics().horizontalAdvance(QStringLiteral("MEMBER")) * 4);

        // The last row: its block is read, no other.
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(grid.Row(), Rows);
        QCOMPARE(grid.TextMatrix(Rows, longColumn), longText);
        QCOMPARE(w->logic().listRows().blocksRead(), 2);
        const FormRecord& entry = w->logic().entry();
        if (education)
            QCOMPARE(entry.value("txtFileValue(9)"), QStringLiteral("LONG"));   // the code, as the row holds it
        else
            QCOMPARE(entry.value("txtFileValue(8)"), longText);
        QCOMPARE(entry.value("txtFileValue(10)"), QStringLiteral("ROW %1").arg(Rows - 1));
    }

    // Add sets the years to this year; Save writes the row; a pick and a changed level replace
    // it; Remove takes the picked row.
    void educationThroughTheWindow()
    {
        frmEducation* w = openByCatalogue<frmEducation>("0", "000101");
        QVERIFY(w);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        const QString year = QString::number(QDate::currentDate().year());
        QCOMPARE(text(w, "dtpFileValue(0)"), year);
        type(w, "txtFileValue(7)", "02");
        auto* save = w->findChild<QPushButton*>("cmdSaveEducation");
        QVERIFY(save->isEnabled());
        messages_->expect("Education entry has been successfully saved.", 0, "Employee Profile");
        save->click();
        QCOMPARE(run("sp_GetEmployeeEducation", {"000101"}).rowCount(), 1);
        // The count follows the rows.
        QCOMPARE(w->findChild<QGroupBox*>("fmeList")->title(), QStringLiteral(" List of Educ (1)"));

        w->grid()->setRow(1);
        w->PickCurrentRow();
        QCOMPARE(text(w, "txtFileValue(7)"), QStringLiteral("02"));
        type(w, "txtFileValue(7)", "03");
        messages_->expect("Education entry has been successfully saved.", 0, "Employee Profile");
        save->click();
        Recordset rs = run("sp_GetEmployeeEducation", {"000101"});
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, 6), QStringLiteral("03"));

        messages_->expect("Are you sure you want to remove this Education?", 4 | MessageFlags::DefaultButton2, "Employee Profile", MessageResult::Yes)
            .expect("Education has been successfully removed.", 0, "Employee Profile");
        QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(run("sp_GetEmployeeEducation", {"000101"}).rowCount(), 0);
    }

    // A course whose description goes on into a second line shows it whole and moves nothing
    // below it: the label keeps two lines from the start, and Save stays clear of the remarks;
    // a longer one is cut at its second line and moves nothing either.
    void aTwoLineDescriptionShowsWholeAndMovesNothing()
    {
        objTabulon->objCourse().addItem("BSN", "BACHELOR OF SCIENCE IN NURSING");
        objTabulon->objCourse().addItem("BSBA", "BACHELOR OF SCIENCE IN BUSINESS ADMINISTRATION, MAJOR IN HOSPITAL MANAGEMENT");
        frmEducation* w = openByCatalogue<frmEducation>("0", "000101");
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* save = w->findChild<QPushButton*>("cmdSaveEducation");
        auto* remarks = w->findChild<QPlainTextEdit*>("txtFileValue(10)");
        auto* course = w->findChild<QLabel*>("lblDescription(8)");
        QVERIFY(save && remarks && course);
        const auto placeOf = [w](QWidget* c) { return QRect(c->mapTo(w, QPoint()), c->size()); };
        const QRect saveBefore = placeOf(save), remarksBefore = placeOf(remarks);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        type(w, "txtFileValue(8)", "BSN");
        QTest::keyClick(w->findChild<QLineEdit*>("txtFileValue(8)"), Qt::Key_Tab);
        QTRY_COMPARE(course->text(), QStringLiteral("BACHELOR OF SCIENCE IN NURSING"));
        QCoreApplication::processEvents();
        QVERIFY(course->heightForWidth(course->width()) > course->fontMetrics().lineSpacing() + 4);   // two lines
        QVERIFY(TextFit::fits(course));
        QCOMPARE(placeOf(save), saveBefore);
        QCOMPARE(placeOf(remarks), remarksBefore);
        QVERIFY(!placeOf(save).intersects(placeOf(remarks)));
        // One longer still is cut at its second line, and still moves nothing.
        type(w, "txtFileValue(8)", "BSBA");
        QTest::keyClick(w->findChild<QLineEdit*>("txtFileValue(8)"), Qt::Key_Tab);
        QTRY_COMPARE(course->text(), QStringLiteral("BACHELOR OF SCIENCE IN BUSINESS ADMINISTRATION, MAJOR IN HOSPITAL MANAGEMENT"));
        QCoreApplication::processEvents();
        QVERIFY(!TextFit::fits(course));
        QCOMPARE(placeOf(save), saveBefore);
        QCOMPARE(placeOf(remarks), remarksBefore);
        messages_->expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Employee Profile",
                          MessageResult::Yes);
    }

    // B adds an education row while another clerk, on a connection of its own, saved one of the
    // same level and year since B's list was read: the refusal names it, and then the list shows
    // the rows as stored (no longer the rows read before) with that row selected and the focus
    // on it; B's typed entry stays until B picks the row, which asks first and then shows it as
    // stored.
    void rowOnFileIsShownAfterTheRefusal()
    {
        const QString year = QString::number(QDate::currentDate().year());
        run("sp_SaveEmployeeEducation", {"000101", "02", "", "", "1990", "1994", ""});
        frmEducation* w = openByCatalogue<frmEducation>("0", "000101");
        QVERIFY(w);
        QCOMPARE(w->grid()->Rows(), 2);
        {
            const std::unique_ptr<Database> other = Database::open(t_->url());
            other->run(TextStatement("sp_SaveEmployeeEducation", {"000101", "03", "", "", year, "", "by the other clerk"}));
        }
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        type(w, "txtFileValue(7)", "03");
        w->logic().entry().setValue("txtFileValue(10)", "typed by B");
        messages_->expectStartingWith("Nothing was saved: the education level TERTIARY from " + year
                                          + " is already on file for this employee.",
                                      MessageFlags::Critical, "Employee Profile");
        w->findChild<QPushButton*>("cmdSaveEducation")->click();
        QVERIFY2(messages_->done(), qPrintable(messages_->problems().join('\n')));
        QCOMPARE(w->grid()->Rows(), 3);
        QCOMPARE(w->findChild<QGroupBox*>("fmeList")->title(), QStringLiteral(" List of Educ (2)"));
        QCOMPARE(w->grid()->Row(), 2);
        QCOMPARE(w->grid()->TextMatrix(2, 5), QStringLiteral("by the other clerk"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->grid()));
        QCOMPARE(w->logic().entry().value("txtFileValue(10)"), QStringLiteral("typed by B"));
        QVERIFY(w->logic().unsaved());
        // Enter on the selected row asks before it drops what B typed; Yes shows the row as stored.
        messages_->expect("File has not been saved. Do you wish to ignore the changes?",
                          MessageFlags::YesNo | MessageFlags::DefaultButton2, "Employee Profile", MessageResult::Yes);
        QTest::keyClick(w->grid(), Qt::Key_Return);
        QVERIFY2(messages_->done(), qPrintable(messages_->problems().join('\n')));
        QCOMPARE(w->logic().entry().value("txtFileValue(10)"), QStringLiteral("by the other clerk"));
    }
};

QTEST_MAIN(tst_personalhistorywindows)
#include "tst_personalhistorywindows.moc"
