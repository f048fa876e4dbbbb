// The allowance and overtime windows offscreen: New with the code list cancelled and picked,
// Edit and Delete on an empty list, a percentage grant edited through its window, a grant to
// all employees asked about first, the calculation kind's focus looks, the overtime entry's keys, hours and type, and an edit
// through the window that leaves one row, a delete through the list that removes the picked row.
#include "app/ProgramWiring.h"
#include "database/Currency.h"
#include "employee/EmployeeListData.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/clsCompanySetup.h"
#include "startup/modPersonnel.h"
#include "support/ProgramConnection.h"
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WindowTestCase.h"
#include "support/WhenModal.h"
#include "timepay/frmAllowance.h"
#include "timepay/frmAllowanceFile.h"
#include "timepay/frmDeleteAllowance.h"
#include "timepay/frmOvertime.h"
#include "timepay/frmOvertimeFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtTest>

namespace {

Recordset listOf(const char* procedure, const char* empnum)
{
    return PayrollConnection().run(Statement(QString::fromLatin1(procedure)).text(QString::fromLatin1(empnum)).dateOrEmpty(QDate()));
}

// The share of a control's pixels, as drawn now, in the light blue of the focus looks (a
// style shades a button face, so by its hue: light, and bluer than red).
double focusBlueShare(QWidget* control)
{
    const QImage image = control->grab().toImage();
    qsizetype blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += c.blue() >= 200 && c.blue() - c.red() >= 20;
        }
    return image.isNull() ? 0.0 : double(blue) / double(image.width() * image.height());
}

bool noModalCame()
{
    QTest::qWait(50);
    return QApplication::activeModalWidget() == nullptr;
}

} // namespace

class tst_allowanceovertimewindows : public WindowTestCase {
    Q_OBJECT


private slots:
    void initTestCase()
    {
        registerProgramWindows();
    }
    void init()
    {
        startWindowTest();
        objTabulon->objAllowCode().addItem("0045", "RICE SUBSIDY");
        objTabulon->objOTCode().addItem("OT1", "REGULAR OVERTIME");
        objTabulon->objOTCode().addItem("SHR", "SPECIAL HOLIDAY OVERTIME ON A REST DAY");
        objTabulon->objdepartment().addItem("ER", "EMERGENCY ROOM");
        run("EmployeeNameSave", {"000101", "CRUZ", "ANA", "MARIA", "ER"});
        run("EmployeeNameSave", {"000102", "DIAZ", "ANA", "MARIA", "ER"});
    }
    void cleanup()
    {
        const QString problems = endWindowTest<frmAllowance, frmOvertime>();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // New: a cancelled code list opens nothing; a picked code opens the entry window with the
    // code whole in its title, OK disabled; Edit and Delete on the empty list do nothing.
    void allowanceNewEditAndDeleteOnAnEmptyList()
    {
        frmAllowance& w = openFor<frmAllowance>("0", "000101");
        QVERIFY(!w.grid()->isEnabled());
        w.RunPopupItem("keyEdit");
        w.RunPopupItem("keyDelete");
        QVERIFY(noModalCame());

        ScriptedLookup lookup;
        lookup.cancel("objAllowCode");
        w.RunPopupItem("keyAdd");
        QVERIFY(noModalCame());

        lookup.pick("objAllowCode", "0045");
        bool seen = false;
        whenModal<frmAllowanceFile>([&](frmAllowanceFile& f) {
            seen = true;
            QCOMPARE(f.txtTitle->text(), QStringLiteral("0045 - RICE SUBSIDY"));
            QCOMPARE(f.txtAmount->text(), QStringLiteral("0.00"));
            QCOMPARE(f.dtpFileValue->date(), QDate::currentDate());
            QVERIFY(f.chkFileValue->isChecked());
            QCOMPARE(f.cmbFileValue->currentText(), QStringLiteral("01 - Fixed Amount        "));
            QVERIFY(!f.lblPercentage->isVisibleTo(&f));
            QVERIFY(f.optThisEmployee->isChecked());
            QVERIFY(!f.cmdOK->isEnabled());
            // The calculation kind shows the focus looks as a text box does, and drops them after.
            QApplication::setActiveWindow(&f);
            f.cmbFileValue->setFocus();
            QVERIFY(focusBlueShare(f.cmbFileValue) > 0.4);
            f.txtAmount->setFocus();
            QVERIFY(focusBlueShare(f.cmbFileValue) < 0.05);
            QVERIFY(focusBlueShare(f.txtAmount) > 0.4);
            f.txtAmount->selectAll();
            QTest::keyClicks(f.txtAmount, "12a");   // the letter is refused as typed
            QCOMPARE(f.txtAmount->text(), QStringLiteral("12"));
            QVERIFY(f.cmdOK->isEnabled());
            // An amount beyond range is refused with the focus on the amount.
            QApplication::setActiveWindow(&f);
            QTest::keyClicks(f.txtAmount, "999999999999999");
            f.dtpFileValue->setFocus();
            messages_->expect("Invalid Amount. Please check.", 64, "Employee Allowance");
            f.cmdOK->click();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtAmount));
            // An emptied amount stays empty on leaving the box and is refused, naming it.
            f.txtAmount->selectAll();
            QTest::keyClick(f.txtAmount, Qt::Key_Delete);
            f.dtpFileValue->setFocus();
            QCOMPARE(f.txtAmount->text(), QString());
            messages_->expect("Amount is empty. Please enter the amount.", 64, "Employee Allowance");
            f.cmdOK->click();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtAmount));
            QTest::keyClicks(f.txtAmount, "12");
            // Tab leaves the amount with its figure; Return on the focused OK saves.
            QTest::keyClick(f.txtAmount, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != f.txtAmount);
            QVERIFY(f.txtAmount->text().startsWith(QLatin1String("12")));
            f.cmbFileValue->setCurrentIndex(1);
            emit f.cmbFileValue->activated(1);
            QVERIFY(f.lblPercentage->isVisibleTo(&f));
            messages_->expect("Changes has been succesfully applied to CRUZ, ANA M..", 0, "Employee Allowance");
            f.cmdOK->setFocus();
            QTest::keyClick(f.cmdOK, Qt::Key_Return);
        });
        w.RunPopupItem("keyAdd");
        QVERIFY(seen);
        QCOMPARE(w.grid()->Rows(), 2);
        // The list reads the percentage flag as a clerk does; the row keeps the flag itself.
        QCOMPARE(w.grid()->shownText(1, 5), QStringLiteral("Yes"));
        QCOMPARE(w.grid()->TextMatrix(1, 5), QStringLiteral("1"));
        // Back in the list, the keys act at once.
        QTRY_VERIFY(QApplication::focusWidget() && (w.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &w));

        // Edit keeps the grant a percentage; saving for all employees asks first, naming how many.
        seen = false;
        whenModal<frmAllowanceFile>([&](frmAllowanceFile& f) {
            seen = true;
            QCOMPARE(f.cmbFileValue->currentIndex(), 1);
            QCOMPARE(f.txtAmount->text(), QStringLiteral("12.00"));
            QTest::mouseClick(f.optAllEmployees, Qt::LeftButton);
            QVERIFY(f.cmdOK->isEnabled());
            messages_->expectStartingWith("This grants 0045 - RICE SUBSIDY to ALL 2 employees.", 4 | 32,
                                          "Employee Allowance", MessageResult::No);
            f.cmdOK->click();
            QVERIFY(f.isVisible());
            messages_->expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Employee Allowance", MessageResult::Yes);
            QTest::keyClick(f.optAllEmployees, Qt::Key_Escape);
        });
        w.EditCurrentRow();
        QVERIFY(seen);
        QCOMPARE(listOf("sp_GetEmployeeAllowance", "000102").rowCount(), 0);
        QCOMPARE(listOf("sp_GetEmployeeAllowance", "000101").value(0, 5).toInt(), 1);

        // Delete opens its window on the row: status match ticked, OK disabled until a change.
        seen = false;
        whenModal<frmDeleteAllowance>([&](frmDeleteAllowance& d) {
            seen = true;
            QVERIFY(d.chkStatusMatch->isChecked());
            QVERIFY(!d.chkDateMatch->isChecked());
            QVERIFY(!d.cmdOK->isEnabled());
            d.chkDateMatch->click();
            messages_->expect("Changes has been succesfully applied to CRUZ, ANA M..", 0, "Delete Allowance");
            d.cmdOK->click();
        });
        w.RunPopupItem("keyDelete");
        QVERIFY(seen);
        QCOMPARE(listOf("sp_GetEmployeeAllowance", "000101").rowCount(), 0);
        QVERIFY(!w.grid()->isEnabled());
    }

    // The entry window on a stored row: its hours kept, Up in the payroll date stays, the type
    // alone enables OK, "H" turns minutes into hours, and the save replaces the row.
    void overtimeEntryThroughTheWindows()
    {
        run("sp_SaveEmployeeOvertime", {"000101", "OT1", "09/14/2012", "17:00", "20:00", "S", "09/15/2012", "2.5", "0"});
        frmOvertime& w = openFor<frmOvertime>("0", "000101");
        QCOMPARE(w.grid()->Rows(), 2);
        bool seen = false;
        whenModal<frmOvertimeFile>([&](frmOvertimeFile& f) {
            seen = true;
            QApplication::setActiveWindow(&f);
            QCOMPARE(f.box(OvertimeBox::Hours)->text(), QStringLiteral("2.5"));
            QCOMPARE(f.lblDescription->text(), QStringLiteral("REGULAR OVERTIME"));
            QVERIFY(!f.cmdOK->isEnabled());
            // The window is as wide as the list's longest description needs.
            f.lblDescription->setText(QStringLiteral("SPECIAL HOLIDAY OVERTIME ON A REST DAY"));
            QVERIFY(TextFit::fits(f.lblDescription));
            f.lblDescription->setText(QStringLiteral("REGULAR OVERTIME"));
            // Return and Tab leave the time boxes with what was typed, in the window's order.
            const struct {
                QString from;
                Qt::Key key;
                QString to;
            } moves[] = {{OvertimeBox::Start, Qt::Key_Return, OvertimeBox::Stop},
                         {OvertimeBox::Start, Qt::Key_Tab, OvertimeBox::Stop},
                         {OvertimeBox::Stop, Qt::Key_Return, OvertimeBox::Hours},
                         {OvertimeBox::Stop, Qt::Key_Tab, OvertimeBox::Hours},
                         {OvertimeBox::DateRendered, Qt::Key_Return, OvertimeBox::Start}};
            for (const auto& m : moves) {
                QLineEdit* from = f.box(m.from);
                from->setFocus();
                QTest::keyClick(from, m.key);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.box(m.to)));
            }
            QLineEdit* start = f.box(OvertimeBox::Start);
            start->setFocus();
            start->selectAll();
            QTest::keyClicks(start, "17:30");
            QTest::keyClick(start, Qt::Key_Tab);
            QCOMPARE(start->text(), QStringLiteral("17:30"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.box(OvertimeBox::Stop)));
            QLineEdit* payroll = f.box(OvertimeBox::PayrollDate);
            payroll->setFocus();
            QTest::keyClick(payroll, Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), payroll);
            f.cmbFileValue->setCurrentIndex(1);
            emit f.cmbFileValue->activated(1);
            QVERIFY(f.cmdOK->isEnabled());
            // A time refused keeps the focus in its box, also once the window is active again
            // after the message (as when a message box closes).
            start->setFocus();
            start->selectAll();
            QTest::keyClicks(start, "9999");
            messages_->expect("Invalid Date. Please check.", 64, "Employee Overtime File");
            f.cmdOK->click();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(start));
            QWidget elsewhere;
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
            QApplication::setActiveWindow(&f);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(start));
            start->selectAll();
            QTest::keyClicks(start, "1730");
            QLineEdit* hours = f.box(OvertimeBox::Hours);
            hours->setFocus();
            hours->selectAll();
            // Emptied hours are refused with the focus back on them.
            QTest::keyClick(hours, Qt::Key_Backspace);
            payroll->setFocus();
            messages_->expect("WARNING: This entry for OVERTIME is invalid! Data not saved.", 64, "Employee Overtime File");
            f.cmdOK->click();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hours));
            QTest::keyClicks(hours, "90");
            QTest::keyClick(hours, Qt::Key_H);
            QCOMPARE(hours->text(), QStringLiteral("1.5"));
            messages_->expect("Are you sure you want to save?", 4, "Employee Overtime File", MessageResult::Yes);
            messages_->expect("Overtime File(s) has been successfully saved.", 64, "Employee Overtime File");
            f.cmdOK->click();
        });
        w.EditCurrentRow();
        QVERIFY(seen);
        const Recordset rows = listOf("sp_GetEmployeeOvertime", "000101");
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, 3), QStringLiteral("1.5"));
        QCOMPARE(rows.text(0, 6), QStringLiteral("E"));
        QCOMPARE(rows.text(0, 8), QStringLiteral("0"));

        // Delete by the row's own values, after the question, which names the entry (Ctrl+D acts
        // wherever the focus is); the list then reads empty.
        messages_->expect("Are you sure you want to ERASE this file?\n\nAttendance Code: OT1\nDate Rendered: 09/14/2012\n"
                          "Start: 17:30\nStop: 20:00\nHours: 1.5",
                          4 | MessageFlags::DefaultButton2, "Employee Overtime", MessageResult::Yes);
        messages_->expect("File has been successfully deleted.", 64, "Employee Overtime");
        w.RunPopupItem("keyDelete");
        QCOMPARE(listOf("sp_GetEmployeeOvertime", "000101").rowCount(), 0);
        QVERIFY(!w.grid()->isEnabled());
        w.RunPopupItem("keyEdit");
        w.RunPopupItem("keyDelete");
        QVERIFY(noModalCame());
    }

    // A new overtime by keys alone: Ctrl+A on the list, F3 picks the code, the date and the
    // times typed as figures (the colon comes by itself, so the hours follow), Tab on to OK
    // and Return saves.
    void newOvertimeByKeysAlone()
    {
        objCompanySetup().setPayrollDate("06/15/2024");   // a new entry's payroll date
        const auto payrollDateBack = qScopeGuard([] { objCompanySetup().setPayrollDate(QString()); });
        frmOvertime& w = openFor<frmOvertime>("0", "000101");
        w.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        ScriptedLookup lookup;
        lookup.pick("objOTCode", "OT1");
        bool seen = false;
        whenModal<frmOvertimeFile>([&](frmOvertimeFile& f) {
            seen = true;
            const auto closeAnyway = qScopeGuard([&f] {
                if (f.isVisible())
                    f.done(QDialog::Rejected);
            });
            QApplication::setActiveWindow(&f);
            const auto focused = [&f] { return f.focusWidget(); };
            QTRY_COMPARE(focused(), static_cast<QWidget*>(f.box(OvertimeBox::Code)));
            QTest::keyClick(focused(), Qt::Key_F3);
            QTRY_COMPARE(focused(), static_cast<QWidget*>(f.box(OvertimeBox::DateRendered)));
            for (const char* typed : {"06102024", "1700", "2000"}) {
                QTest::keyClicks(focused(), typed);
                QTest::keyClick(focused(), Qt::Key_Tab);
            }
            QCOMPARE(f.box(OvertimeBox::DateRendered)->text(), QStringLiteral("06/10/2024"));
            QCOMPARE(f.box(OvertimeBox::Start)->text(), QStringLiteral("17:00"));
            QCOMPARE(f.box(OvertimeBox::Stop)->text(), QStringLiteral("20:00"));
            QCOMPARE(f.box(OvertimeBox::Hours)->text(), QStringLiteral("3"));
            QTest::keyClick(focused(), Qt::Key_Tab);   // past the hours and the type
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), static_cast<QWidget*>(f.cmdOK));
            messages_->expect("Are you sure you want to save?", 4, "Employee Overtime File", MessageResult::Yes);
            messages_->expect("Overtime File(s) has been successfully saved.", 64, "Employee Overtime File");
            QTest::keyClick(focused(), Qt::Key_Return);
        });
        QTest::keyClick(w.window()->focusWidget() ? w.window()->focusWidget() : w.window(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(seen);
        const Recordset rows = listOf("sp_GetEmployeeOvertime", "000101");
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, 1), QStringLiteral("OT1"));
        QCOMPARE(rows.text(0, 4), QStringLiteral("17:00"));
        QCOMPARE(Currency::parseOrZero(rows.text(0, 3)).toString(), QStringLiteral("3"));
        QVERIFY2(lookup.problems().isEmpty(), qPrintable(lookup.problems().join('\n')));
    }

    // After the entry window the list is on the entry it saved, or on the one on file that
    // refused a new one, not on its first row: overtime and allowances.
    void listShowsTheRowSavedOrOnFile()
    {
        objCompanySetup().setPayrollDate("09/15/2012");   // a new entry's payroll date
        const auto payrollDateBack = qScopeGuard([] { objCompanySetup().setPayrollDate(QString()); });
        for (const char* day : {"09/10/2012", "09/14/2012"})
            run("sp_SaveEmployeeOvertime", {"000101", "OT1", day, "17:00", "20:00", "S", "09/15/2012", "3", "1"});
        frmOvertime& overtime = openFor<frmOvertime>("0", "000101");
        for (const auto& [day, onFile] : {std::pair{"09/14/2012", true}, std::pair{"09/20/2012", false}}) {
            whenModal<frmOvertimeFile>([&](frmOvertimeFile& f) {
                QApplication::setActiveWindow(&f);
                const std::pair<QString, QString> typed[] = {{OvertimeBox::Code, "OT1"},
                                                             {OvertimeBox::DateRendered, QString(day).remove('/')},
                                                             {OvertimeBox::Start, "1700"},
                                                             {OvertimeBox::Stop, "2000"}};
                for (const auto& [box, text] : typed) {
                    QLineEdit* b = f.box(box);
                    b->setFocus();
                    if (auto* date = qobject_cast<DateBox*>(b))
                        date->setCursorPosition(0);
                    else
                        b->selectAll();
                    QTest::keyClicks(b, text);
                }
                QCOMPARE(f.box(OvertimeBox::Hours)->text(), QStringLiteral("3"));
                messages_->expect("Are you sure you want to save?", 4, "Employee Overtime File", MessageResult::Yes);
                if (onFile)
                    messages_->expectRefusalThenExit("Nothing was saved: the overtime REGULAR OVERTIME of 09/14/2012",
                                                     "Employee Overtime File");
                else
                    messages_->expect("Overtime File(s) has been successfully saved.", 64, "Employee Overtime File");
                f.cmdOK->click();
                if (f.isVisible())
                    f.CloseEntry();
            });
            overtime.RunPopupItem("keyAdd");
            QCOMPARE(overtime.currentKey().value(2), QString::fromLatin1(day));
        }
        Windows::Unload<frmOvertime>();

        objTabulon->objAllowCode().addItem("0040", "LAUNDRY");
        objTabulon->objAllowCode().addItem("0050", "TRANSPORT");
        for (const char* code : {"0040", "0045"})
            run("sp_SaveEmployeeAllowance", {"101", "000101", code, "10", "03/15/2012"});
        frmAllowance& allowances = openFor<frmAllowance>("0", "000101");
        ScriptedLookup lookup;
        for (const auto& [code, onFile] : {std::pair{"0045", true}, std::pair{"0050", false}}) {
            lookup.pick("objAllowCode", code);
            whenModal<frmAllowanceFile>([&](frmAllowanceFile& f) {
                QApplication::setActiveWindow(&f);
                f.txtAmount->setFocus();
                f.txtAmount->selectAll();
                QTest::keyClicks(f.txtAmount, "12");
                if (onFile)
                    messages_->expectRefusalThenExit("Nothing was saved: the allowance 0045", "Employee Allowance");
                else
                    messages_->expect("Changes has been succesfully applied to CRUZ, ANA M..", 0, "Employee Allowance");
                f.cmdOK->click();
                if (f.isVisible())
                    f.CloseAllowanceFile();
            });
            allowances.RunPopupItem("keyAdd");
            QCOMPARE(allowances.currentKey(), QStringList{QString::fromLatin1(code)});
        }
        QVERIFY2(lookup.problems().isEmpty(), qPrintable(lookup.problems().join('\n')));
    }
};

QTEST_MAIN(tst_allowanceovertimewindows)
#include "tst_allowanceovertimewindows.moc"
