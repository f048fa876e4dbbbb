// The position windows by keyboard and mouse, offscreen: the notice filled from a picked
// employee and saved, the notice list removing the notice of the row it shows after the date
// box moved on, and the level grid keeping a typed apostrophe while refusing a level that is
// no number; the letter of appointment's save.
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WhenModal.h"

#include "database/Statement.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/report/frmReportViewer.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/WindowRegistry.h"
#include "positions/PositionGridWindow.h"
#include "positions/clsAppointment.h"
#include "positions/clsBuildPosition.h"
#include "positions/clsStepIncrement.h"
#include "positions/frmAppointment.h"
#include "positions/frmNOSI.h"
#include "positions/frmNOSI_Selection.h"
#include "startup/modPersonnel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QtTest>

namespace {

void addEmployee(Database& db, const char* empnum, const char* last)
{
    db.run(Statement(QStringLiteral("EmployeeNameSave")).text(QLatin1String(empnum)).text(QLatin1String(last))
               .text(QStringLiteral("ANA")).text(QStringLiteral("BAUTISTA")).text(QStringLiteral("ER")));
}

StepIncrementNotice noticeOf(const char* empnum, const QDate& effectivity)
{
    StepIncrementNotice n;
    n.Empnum = QLatin1String(empnum);
    n.Effectivity = effectivity;
    n.NoticeDate = effectivity;
    return n;
}

} // namespace

class tst_positionwindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetAppPath(QString()); }

    // Before a pick only the name, its pick and Close are usable; a pick fills the employee's
    // department, designation and dates and opens every box; Save and Print stores the notice.
    void noticeFromAPickedEmployee()
    {
        TestDatabase t;
        clsTabulon lists(t.db());
        objTabulon = std::make_unique<clsTabulon>(t.db());
        lists.objdepartment().addItem(QStringLiteral("ER"), QStringLiteral("EMERGENCY ROOM"));
        addEmployee(t.db(), "000123", "CRUZ");
        LoggedEmployeeCode = QStringLiteral("ADMIN");
        t->run(Statement(QStringLiteral("sp_Personnel_SaveUserRights")).text("ADMIN").text("*").text("*").text("1"));
        Windows::PropertiesOf<frmNOSI>().Mode = QStringLiteral("ADD");
        Windows::Unload<frmNOSI>();
        frmNOSI& w = Windows::Default<frmNOSI>();
        QVERIFY(w.txtField(37)->isEnabled());
        QVERIFY(!w.txtField(38)->isEnabled());
        QVERIFY(!w.cmdOK()->isEnabled());
        QCOMPARE(w.dtpField(36)->date(), QDate::currentDate());
        // Before an employee is picked the boxes are locked, their captions still readable.
        for (const QLabel* caption : w.findChildren<QLabel*>())
            if (caption->objectName().endsWith(QLatin1String("_caption")))
                QVERIFY2(caption->isEnabled(), qPrintable(caption->text()));

        ScriptedLookup picks;
        picks.pick(QStringLiteral("objEmployee"), QStringLiteral("000123"));
        w.cmdShowList(0)->click();
        QCOMPARE(w.txtField(37)->text(), QStringLiteral("ANA B. CRUZ"));
        QCOMPARE(w.txtField(38)->text(), QStringLiteral("EMERGENCY ROOM"));
        QCOMPARE(w.dtpField(40)->date(), QDate::currentDate());
        QVERIFY(w.cmdOK()->isEnabled());
        QVERIFY(picks.problems().isEmpty());

        ScriptedMessages messages;
        whenModal<frmReportViewer>([](frmReportViewer&) {});
        w.cmdOK()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QVERIFY(clsStepIncrement::Load(QDate::currentDate(), QStringLiteral("000123")));
        Windows::Unload<frmNOSI>();
        objTabulon.reset();
    }

    // Remove names the notice by the row's own date, whatever the date box says by then, and
    // says success only when a notice went.
    void listRemovesTheNoticeOfItsRow()
    {
        TestDatabase t;
        addEmployee(t.db(), "000123", "CRUZ");
        clsStepIncrement::Save(noticeOf("000123", QDate(2024, 8, 1)), QStringLiteral("ADMIN"));
        clsStepIncrement::Save(noticeOf("000123", QDate(2024, 9, 1)), QStringLiteral("ADMIN"));
        frmNOSI_Selection w;
        w.dtpEffectivityDate()->setDate(QDate(2024, 8, 1));
        w.cmdSearch()->click();
        QCOMPARE(w.grdEmployees()->Rows(), 2);
        QCOMPARE(w.grdEmployees()->TextMatrix(1, 0), QStringLiteral("08/01/2024"));
        w.dtpEffectivityDate()->setDate(QDate(2024, 9, 1));
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Are you sure you want to remove this record?"), MessageFlags::YesNo, QStringLiteral("Velmor"),
                        MessageResult::Yes)
            .expect(QStringLiteral("Record has been successfully removed."), MessageFlags::Information, QStringLiteral("Velmor Program"));
        w.grdEmployees()->setRow(1);
        w.mnuRemove();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QVERIFY(!clsStepIncrement::Load(QDate(2024, 8, 1), QStringLiteral("000123")));
        QVERIFY(clsStepIncrement::Load(QDate(2024, 9, 1), QStringLiteral("000123")));
        // The list now shows the date in the box: the other notice.
        QCOMPARE(w.grdEmployees()->TextMatrix(1, 0), QStringLiteral("09/01/2024"));
    }

    void levelGridKeepsTheApostropheAndRefusesWords()
    {
        TestDatabase t;
        PositionRecord r;
        r.Description = QStringLiteral("NURSE I");
        clsBuildPosition::Save(r, true);
        frmPositionLevel w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.editor()->open(1, 2);
        QVERIFY(w.editor()->isOpen());
        w.editor()->box()->clear();
        QTest::keyClicks(w.editor()->box(), QStringLiteral("o'neil"));
        QTest::keyClick(w.editor()->box(), Qt::Key_Return);
        QCOMPARE(w.mshList()->TextMatrix(1, 2), QStringLiteral("O'NEIL"));
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Are you sure you want to save changes?"), MessageFlags::YesNo + MessageFlags::Question,
                        QStringLiteral("Position Level"), MessageResult::Yes)
            .expect(QStringLiteral("The level of position 1 must be a whole number."), MessageFlags::Exclamation,
                    QStringLiteral("Position Level"));
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QCOMPARE(t->run(Statement(QStringLiteral("sp_GetPositionLevel"))).text(0, 2), QString());
    }

    // Save goes back to the box a check names, with what was typed kept; No writes nothing;
    // Yes replaces the employee's appointment.
    void appointmentSaveChecksAsksAndStores()
    {
        TestDatabase t;
        addEmployee(t.db(), "000123", "CRUZ");
        PositionRecord r;
        r.Description = QStringLiteral("NURSE I");
        const QString nurse = clsBuildPosition::Save(r, true);
        frmAppointment w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.txtReport(0)->setText(QStringLiteral("000123"));
        w.txtReport(19)->setText(nurse);
        w.txtReport(1)->setText(QStringLiteral("25,000.50"));
        w.dtpRange0()->setDate(QDate(2024, 1, 2));
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Please select department."), MessageFlags::Exclamation, QStringLiteral("Message"));
        w.cmdSave()->click();
        QCOMPARE(w.focusWidget(), w.txtReport(2));
        QCOMPARE(w.txtReport(1)->text(), QStringLiteral("25,000.50"));

        w.txtReport(2)->setText(QStringLiteral("ER"));
        const QString question = QStringLiteral("Are you sure you want to save?");
        const int yesNo = MessageFlags::YesNo + MessageFlags::Question;
        messages.expect(question, yesNo, QStringLiteral("Message"), MessageResult::No);
        w.cmdSave()->click();
        QVERIFY(!clsAppointment::Load(QStringLiteral("000123")));
        messages.expect(question, yesNo, QStringLiteral("Message"), MessageResult::Yes)
            .expect(QStringLiteral("Data has been successfully saved."), MessageFlags::Information, QStringLiteral("Message"));
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        const std::optional<Appointment> stored = clsAppointment::Load(QStringLiteral("000123"));
        QVERIFY(stored);
        QCOMPARE(stored->Salary, QStringLiteral("25000.50"));
        QCOMPARE(stored->PositionCode, nurse);
    }
};

QTEST_MAIN(tst_positionwindows)
#include "tst_positionwindows.moc"
