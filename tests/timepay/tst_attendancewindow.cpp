// The attendance window offscreen: opened for one employee (every date listed, the current
// rates fetched), New and a typed absence saved and listed by its pay date, a listed row
// shown and deleted, the walk of a department and of every employee, the salary history
// picked and given up, the letter N as text, the close question, and the menu's way in
// behind the attendance right.
#include "app/ProgramWiring.h"
#include "employee/EmployeeListData.h"
#include "employee/clsEmployeeProfile.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MenuControl.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/clsCompanySetup.h"
#include "startup/modPersonnel.h"
#include "support/ProgramConnection.h"
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WindowTestCase.h"
#include "support/WhenModal.h"
#include "timepay/frmAttendance.h"
#include "timepay/frmSalaryList.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace B = AttendanceBox;

namespace {

const QString Title = QStringLiteral("Employee Absences");

void type(QLineEdit* box, const QString& value)
{
    box->setFocus();
    box->selectAll();
    if (qobject_cast<DateBox*>(box)) {
        box->setCursorPosition(0);
        QTest::keyClicks(box, QString(value).remove(QLatin1Char('/')));
        return;
    }
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, value);
}

} // namespace

class tst_attendancewindow : public WindowTestCase {
    Q_OBJECT


    void saveRecord(const char* empnum, const char* payDate, const char* month, const char* day)
    {
        clsAttendanceEntry e;
        e.setAttendanceDate("07/15/2024");
        e.setText(B::MonthRate, "30000");
        e.setText(B::Month, month);
        e.setText(B::Day, day);
        e.setText(B::UnpaidDays, "1");
        e.setPayDate(payDate);
        QCOMPARE(e.Save(t_->db(), empnum), 1);
    }

private slots:
    void initTestCase()
    {
        registerProgramWindows();
    }

    void init()
    {
        startWindowTest();
        objTabulon->objdepartment().addItem("ER", "EMERGENCY ROOM");
        run("EmployeeNameSave", {"000101", "CRUZ", "ANA", "MARIA", "ER"});
        run("EmployeeNameSave", {"000102", "DIAZ", "BEN", "LUNA", "ER"});
        t_->db().query("test", "UPDATE tbpMaster SET MonthRate = :Rate", {{"Rate", qlonglong(300000000)}});
        objCompanySetup().setAttendanceDate("07/15/2024");
    }
    void cleanup()
    {
        Windows::PropertiesOf<frmAttendance>() = {};
        if (frmAttendance* w = Windows::IfLoaded<frmAttendance>())
            w->entry().setEdited(false);
        const QString problems = endWindowTest<frmAttendance>();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // One employee: every date's records listed at first, the picker at the attendance date,
    // the current rates in the entry; New, a typed absence (the letter N stays text in a box),
    // the save to the list of its pay date, the entry emptied for the next.
    void newAbsenceSavedAndListedByItsPayDate()
    {
        saveRecord("000101", "06/30/2024", "6", "3");
        saveRecord("000101", "07/15/2024", "7", "1");
        frmAttendance& w = openFor<frmAttendance>("0", "000101");
        QCOMPARE(w.box(0)->text(), QStringLiteral("000101"));
        QCOMPARE(w.list().grid()->Rows(), 3);
        QCOMPARE(w.list().payDateBox()->date(), QDate(2024, 7, 15));
        QCOMPARE(w.box(B::MonthRate)->text(), QStringLiteral("30,000.00"));
        QCOMPARE(w.box(B::DailyRate)->text(), QStringLiteral("967.74"));
        // The first activation shows the grid's row in the entry: nothing typed, nothing to lose.
        QVERIFY(!w.HoldsUnsavedEdits());

        w.cmdAdd->click();
        QCOMPARE(w.entry().RecordId(), 0);
        QCOMPARE(w.list().tabs()->currentIndex(), 1);
        QCOMPARE(w.payDateBox()->dateText(), QStringLiteral("07/15/2024"));
        type(w.box(B::Day), "N");
        QCOMPARE(w.box(B::Day)->text(), QStringLiteral("N"));
        type(w.box(B::Month), "7");
        QCOMPARE(w.box(B::CalendarDays)->text(), QStringLiteral("31"));
        type(w.box(B::Day), "8");
        type(w.box(B::UnpaidDays), "2");
        QCOMPARE(w.box(B::TotalAmount)->text(), QStringLiteral("1,935.48"));
        type(w.payDateBox(), "07/31/2024");
        // On Save, Up alone stays and Shift+Up goes back to the pay date.
        w.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        w.cmdSave->setFocus();
        QTest::keyClick(w.cmdSave, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.cmdSave));
        QTest::keyClick(w.cmdSave, Qt::Key_Up, Qt::ShiftModifier);
        QTRY_VERIFY(w.payDateBox()->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w.payDateBox());
        messages_->expect("Are you sure you want to save the changes?", 4, Title, MessageResult::Yes);
        QTest::keyClick(w.box(B::UnpaidDays), Qt::Key_F2);
        QCOMPARE(w.list().payDateBox()->date(), QDate(2024, 7, 31));
        QCOMPARE(w.list().grid()->Rows(), 2);
        QCOMPARE(w.list().grid()->TextMatrix(1, 1), QStringLiteral("8"));
        QCOMPARE(w.box(B::Month)->text(), QString());
        QCOMPARE(w.entry().RecordId(), 0);
        QVERIFY(!w.HoldsUnsavedEdits());
        QCOMPARE(clsEmployeeProfile().GetAttendance("000101").rowCount(), 3);

        // The entry keeps the employee's rates: a second absence typed at once is saved with them.
        QCOMPARE(w.box(B::MonthRate)->text(), QStringLiteral("30,000.00"));
        QCOMPARE(w.box(B::DailyRate)->text(), QStringLiteral("967.74"));
        type(w.box(B::Month), "7");
        type(w.box(B::Day), "9");
        type(w.box(B::UnpaidDays), "1");
        messages_->expect("Are you sure you want to save the changes?", 4, Title, MessageResult::Yes);
        QTest::keyClick(w.box(B::UnpaidDays), Qt::Key_F2);
        const Recordset saved = clsEmployeeProfile().GetAttendance("000101", "07/15/2024");
        QCOMPARE(saved.rowCount(), 2);
        QCOMPARE(saved.text(1, 1), QStringLiteral("9"));
        QCOMPARE(saved.amount(1, 8).toString(), QStringLiteral("30000"));
        QCOMPARE(saved.amount(1, 11).toString(), QStringLiteral("967.74"));
    }

    // Every way a grid row reaches the entry (arrow keys, a click, Enter) asks first while the
    // entry holds typed changes; No keeps the entry and brings the grid back to its row.
    void gridRowOverATypedEntryAsks()
    {
        saveRecord("000101", "07/15/2024", "7", "1");
        saveRecord("000101", "07/15/2024", "7", "2");
        frmAttendance& w = openFor<frmAttendance>("0", "000101");
        FlexGrid* grid = w.list().grid();
        grid->setFocus();
        grid->setRow(1);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(w.box(B::Day)->text(), QStringLiteral("1"));
        type(w.box(B::UnpaidDays), "3");
        QVERIFY(w.HoldsUnsavedEdits());

        const QString question = QStringLiteral("File has not been saved. Do you wish to exit?");
        w.list().tabs()->setCurrentIndex(0);
        grid->setFocus();
        messages_->expect(question, 36 | MessageFlags::DefaultButton2, Title, MessageResult::No);
        QTest::keyClick(grid, Qt::Key_Down);
        QVERIFY(messages_->done());
        QCOMPARE(w.box(B::UnpaidDays)->text(), QStringLiteral("3.00"));
        QCOMPARE(grid->Row(), 1);
        messages_->expect(question, 36 | MessageFlags::DefaultButton2, Title, MessageResult::No);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
        QVERIFY(messages_->done());
        QCOMPARE(w.box(B::UnpaidDays)->text(), QStringLiteral("3.00"));
        QCOMPARE(w.box(B::Day)->text(), QStringLiteral("1"));
        // Enter on the row shown keeps what was typed into it.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(w.box(B::UnpaidDays)->text(), QStringLiteral("3.00"));
        // Yes shows the other row.
        w.list().tabs()->setCurrentIndex(0);
        grid->setFocus();
        messages_->expect(question, 36 | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(w.box(B::Day)->text(), QStringLiteral("2"));
        QVERIFY(!w.HoldsUnsavedEdits());
        // Without typed changes the rows follow the cursor without a question.
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(w.box(B::Day)->text(), QStringLiteral("1"));
    }

    // A listed row shown and deleted: the record shown goes, no other; the list of the
    // picker's date follows. An entry refused names its box.
    // The day, hour and minute boxes take figures and move on by Tab and Enter in the window's
    // order: 28, Tab, Tab, Tab, 2 puts the 2 into the unpaid days, never "282".
    void numberBoxesMoveOnByKeys()
    {
        frmAttendance& w = openFor<frmAttendance>("0", "000101");
        w.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        w.cmdAdd->click();
        // The window's own focus: the offscreen platform may leave no window active.
        const auto focused = [&w] { return w.window()->focusWidget(); };
        type(w.box(B::PaidDays), "28");
        for (int tab = 0; tab < 3; ++tab)
            QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), w.box(B::UnpaidDays));
        QTest::keyClicks(w.box(B::UnpaidDays), "2");
        QCOMPARE(w.box(B::PaidDays)->text(), QStringLiteral("28"));
        QCOMPARE(w.box(B::UnpaidDays)->text(), QStringLiteral("2"));
        QTest::keyClick(w.box(B::UnpaidDays), Qt::Key_Return);
        QTRY_COMPARE(focused(), w.box(B::UnpaidHours));
        QTest::keyClick(w.box(B::UnpaidHours), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), w.box(B::UnpaidDays));
        w.entry().setEdited(false);
    }

    void shownRecordDeleted()
    {
        saveRecord("000101", "07/15/2024", "7", "1");
        saveRecord("000101", "07/15/2024", "7", "2");
        frmAttendance& w = openFor<frmAttendance>("0", "000101");
        w.list().grid()->setFocus();
        w.list().grid()->setRow(2);
        QTest::keyClick(w.list().grid(), Qt::Key_Return);
        QCOMPARE(w.box(B::Day)->text(), QStringLiteral("2"));
        QVERIFY(w.cmdRemove->isEnabled());
        const int shown = w.entry().RecordId();
        messages_->expect("Are you sure you want to delete this record??", 4 | MessageFlags::DefaultButton2, Title, MessageResult::Yes)
            .expect("Attendance record has been successfully deleted.", 0, Title);
        w.cmdRemove->click();
        const Recordset left = clsEmployeeProfile().GetAttendance("000101");
        QCOMPARE(left.rowCount(), 1);
        QVERIFY(int(left.number(0, 19)) != shown);
        QCOMPARE(w.list().grid()->Rows(), 2);
        QCOMPARE(w.entry().RecordId(), 0);
        // The entry is ready for the next absence with the employee's rates.
        QCOMPARE(w.box(B::MonthRate)->text(), QStringLiteral("30,000.00"));
        QVERIFY(!w.HoldsUnsavedEdits());

        type(w.box(B::MonthRate), "30000");
        type(w.box(B::Month), "7");
        type(w.box(B::Day), "40");
        type(w.box(B::UnpaidDays), "1");
        messages_->expect("The day must be a number from 1 to 31.", 64, Title);
        w.cmdSave->click();
        QCOMPARE(QApplication::focusWidget(), w.box(B::Day));
        type(w.box(B::Day), "8");
        w.payDateBox()->setFocus();
        w.payDateBox()->selectAll();
        QTest::keyClick(w.payDateBox(), Qt::Key_Delete);
        w.box(B::Month)->setFocus();
        messages_->expect("Please enter the pay date (MM/dd/yyyy).", 64, Title);
        w.cmdSave->click();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.payDateBox()));
    }

    // A department walks with the pointer; the edges say so and show the same employee.
    // Every employee from A to Z walks the same way.
    void walks_data()
    {
        QTest::addColumn<QString>("viewMode");
        QTest::addColumn<QString>("modeKey");
        QTest::newRow("department") << "1" << "ER";
        QTest::newRow("A to Z") << "2" << "*";
    }
    void walks()
    {
        QFETCH(QString, viewMode);
        QFETCH(QString, modeKey);
        frmAttendance& w = openFor<frmAttendance>(viewMode, modeKey);
        QCOMPARE(w.listForm().txtPointer->text(), QStringLiteral("1 of 2"));
        QVERIFY(w.cmdPickInWalk->isVisibleTo(&w));
        QTest::keyClick(w.list().grid(), Qt::Key_F4);
        QCOMPARE(w.box(0)->text(), QStringLiteral("000102"));
        QCOMPARE(w.listForm().txtPointer->text(), QStringLiteral("2 of 2"));
        messages_->expect("You are at the LAST Employee of this Department.", 64, Title);
        QTest::keyClick(w.list().grid(), Qt::Key_F4);
        QCOMPARE(w.box(0)->text(), QStringLiteral("000102"));
        // A walk step with a typed entry asks first; No keeps the employee.
        type(w.box(B::Month), "7");
        messages_->expect("File has not been saved. Do you wish to exit?", 36 | MessageFlags::DefaultButton2, Title, MessageResult::No);
        QTest::keyClick(w.box(B::Month), Qt::Key_F3);
        QCOMPARE(w.box(0)->text(), QStringLiteral("000102"));
    }

    // Get Previous Rate: Return on the row (or OK) takes its seven figures; Close takes none
    // but the numbers are formatted again.
    void previousRates()
    {
        t_->db().query("test",
                       "INSERT INTO tbpEmployeeRateHistory (Empnum, DateCovered, MonthRate, Longevity, HazardPay, PERA, "
                       "AddCom, Laundry, Subsistence) VALUES ('000101', '04/09/2021 - 04/08/2024', :m, :l, :h, :p, :a, :d, :s)",
                       {{"m", qlonglong(240000000)}, {"l", qlonglong(1000000)}, {"h", qlonglong(2000000)},
                        {"p", qlonglong(3000000)}, {"a", qlonglong(4000000)}, {"d", qlonglong(6000000)},
                        {"s", qlonglong(5000000)}});
        frmAttendance& w = openFor<frmAttendance>("0", "000101");
        whenModal<frmSalaryList>([](frmSalaryList& picker) {
            QCOMPARE(picker.txtDateCovered->text(), QStringLiteral("04/09/2021 - 04/08/2024"));
            QVERIFY(TextFit::fits(picker.txtDateCovered));   // the whole period shows
            picker.cmdExit->click();
        });
        w.cmdLoadHistory->click();
        QCOMPARE(w.box(B::MonthRate)->text(), QStringLiteral("30,000.00"));
        QCOMPARE(Windows::PropertiesOf<frmSalaryList>().MonthRate, QString());
        // Return on the row takes it, as OK does; Tab goes from the list on to OK.
        whenModal<frmSalaryList>([](frmSalaryList& picker) {
            QApplication::setActiveWindow(&picker);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(picker.mshList));
            QTest::keyClick(picker.mshList, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(picker.cmdOK));
            QTest::keyClick(picker.cmdOK, Qt::Key_Backtab, Qt::ShiftModifier);
            QTest::keyClick(picker.mshList, Qt::Key_Return);
        });
        w.cmdLoadHistory->click();
        const std::pair<int, const char*> taken[] = {{B::MonthRate, "24,000.00"}, {B::Longevity, "100.00"},
                                                     {B::HazardPay, "200.00"},    {B::PERA, "300.00"},
                                                     {B::AdCom, "400.00"},        {B::Laundry, "600.00"},
                                                     {B::Subsistence, "500.00"}};
        for (const auto& [box, text] : taken)
            QCOMPARE(w.box(box)->text(), QString::fromLatin1(text));
        QVERIFY(w.HoldsUnsavedEdits());
        // Closing with the picked rates unsaved asks.
        messages_->expect("File has not been saved. Do you wish to exit?", 36 | MessageFlags::DefaultButton2, Title, MessageResult::No);
        QTest::keyClick(w.box(B::MonthRate), Qt::Key_Escape);
        QVERIFY(Windows::IsLoaded<frmAttendance>());
    }

    // An empty history: OK takes nothing and leaves the picker open until Close.
    void emptyHistoryOkTakesNothing()
    {
        Windows::PropertiesOf<frmSalaryList>() = {QStringLiteral("000101"), QStringLiteral("1")};
        whenModal<frmSalaryList>([](frmSalaryList& picker) {
            QVERIFY(!picker.mshList->isEnabled());
            picker.cmdOK->click();
            QVERIFY(picker.isVisible());
            picker.cmdExit->click();
        });
        WindowCatalogue::Find(QStringLiteral("frmSalaryList"))->Show(true);
        QCOMPARE(Windows::PropertiesOf<frmSalaryList>().MonthRate, QString());
    }

    // The File menu's entry opens the window behind the attendance right, and not without it.
    void menuOpensBehindTheRight()
    {
        LoggedEmployeeCode = QStringLiteral("CLERK");
        run("sp_Personnel_SaveUserSettings", {"CLERK", "KEYFILE", "1"});
        run("PersonnelUserGrantEveryEmployee", {"CLERK"});
        frmMainMDIPersonnel main;
        main.BuildPersonnelMenu();
        ScriptedLookup lookup;
        main.OpenMenuEntryByKey(QStringLiteral("keyEmployeesAttendanceIndividual"));
        QVERIFY(!Windows::IsLoaded<frmAttendance>());
        run("sp_Personnel_SaveUserSettings", {"CLERK", "KEYEMPLOYEESATTENDANCEINDIVIDUAL", "1"});
        main.BuildPersonnelMenu();
        lookup.pick(QStringLiteral("objEmployee"), QStringLiteral("000102"));
        QVERIFY(main.xpPersonnelMenu().click(main.xpPersonnelMenu().itemId(QStringLiteral("keyEmployeesAttendanceIndividual"))));
        frmAttendance* w = Windows::IfLoaded<frmAttendance>();
        QVERIFY(w && !w->isHidden());
        QCOMPARE(w->box(0)->text(), QStringLiteral("000102"));
        QVERIFY2(lookup.problems().isEmpty(), qPrintable(lookup.problems().join('\n')));
    }
};

QTEST_MAIN(tst_attendancewindow)
#include "tst_attendancewindow.moc"
