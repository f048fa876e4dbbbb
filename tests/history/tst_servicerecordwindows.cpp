// The service record list and entry windows offscreen: View/Edit opens the entry on the row,
// a changed start date saves over it, closing reloads and shows the list; Delete asks and
// removes the row; the entry window asks before closing with unsaved changes.
#include "app/ProgramWiring.h"
#include "employee/EmployeeListData.h"
#include "employee/ServiceRecordRow.h"
#include "employee/clsEmployeeProfile.h"
#include "history/frmServiceRecord.h"
#include "history/frmServiceRecordFile.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

Recordset rows() { return PayrollConnection().run(Statement("sp_GetEmployeeServiceRecord").text("000101")); }

} // namespace

class tst_servicerecordwindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> t_;
    std::unique_ptr<ScriptedMessages> messages_;

    // As the employee file opens it after its Save All, by name.
    frmServiceRecord* open()
    {
        if (!WindowCatalogue::OpenForEmployee(QStringLiteral("frmServiceRecord"), QStringLiteral("000101")))
            return nullptr;
        return Windows::IfLoaded<frmServiceRecord>();
    }

private slots:
    void initTestCase()
    {
        UseEmployeeRecordForListForms();
        RegisterProgramWindows();
    }
    void init()
    {
        t_ = std::make_unique<TestDatabase>();
        objTabulon = std::make_unique<clsTabulon>(t_->db());
        clsTabulon& l = *objTabulon;
        l.objdepartment().addItem("ER", "EMERGENCY ROOM");
        l.objPosition().addItem("P01", "NURSE I");
        l.objPayCycle().addItem("A", "ANNUAL");
        l.objPayCycle().addItem("M", "MONTHLY");
        l.objEmployType().addItem("V", "REGULAR");
        l.objSerRemarks().addItem("OR", "ORIGINAL APPOINTMENT");
        PayrollConnection().run(Statement("CompanyNameSave").text("1").text("SAN RAFAEL"));
        PayrollConnection().run(Statement("EmployeeNameSave").text("000101").text("CRUZ").text("ANA").text("MARIA").text("ER"));
        ServiceRecordRow r;
        r.Empnum = "000101";
        r.DateStart = "07/01/2024";
        r.PositionCode = "P01";
        r.Salary = "12,345.50";
        r.SalCycleCode = "A";
        r.AllowCycleCode = "M";
        r.EmpTypeCode = "V";
        r.CompanyCode = "1";
        r.RemarksCode = "OR";
        r.Source = "E";
        r.Department = "ER";
        PayrollConnection().run(ServiceRecordSaveStatement(r));
        messages_ = std::make_unique<ScriptedMessages>();
    }
    void cleanup()
    {
        QVERIFY2(messages_->done(), qPrintable(messages_->problems().join('\n')));
        messages_.reset();
        Windows::Unload<frmServiceRecordFile>();
        Windows::Unload<frmServiceRecord>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReleaseEmployeeProfile();
        objTabulon.reset();
        t_.reset();
    }

    void editThroughTheEntryWindow()
    {
        frmServiceRecord* list = open();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral(" Service Record"));
        list->RunPopupItem(QStringLiteral("keyEdit"));
        frmServiceRecordFile* entry = Windows::IfLoaded<frmServiceRecordFile>();
        QVERIFY(entry);
        QVERIFY(!Windows::frameOf(list)->isVisible());
        QCOMPARE(entry->box(clsServiceRecordEntry::PositionCode)->text(), QStringLiteral("P01"));
        QCOMPARE(entry->box(clsServiceRecordEntry::Salary)->text(), QStringLiteral("12,345.50"));
        QVERIFY(!entry->findChild<QPushButton*>("cmdSave")->isEnabled());

        auto* start = qobject_cast<DateBox*>(entry->box(clsServiceRecordEntry::DateStart));
        start->setDateText(QStringLiteral("08/01/2024"));
        QVERIFY(entry->findChild<QPushButton*>("cmdSave")->isEnabled());
        messages_->expect("Are you sure you want to save?", 4, "Employee Service Record File", MessageResult::Yes)
            .expect("ServiceRecord File has been successfully saved.", 64, "Employee Service Record File");
        QTest::keyClick(entry, Qt::Key_F2);
        QCOMPARE(rows().rowCount(), 1);
        QCOMPARE(rows().text(0, 1), QStringLiteral("08/01/2024"));

        entry->CloseFileWindow();   // saved: no question
        QTRY_VERIFY(!Windows::IfLoaded<frmServiceRecordFile>());
        QVERIFY(Windows::frameOf(list)->isVisible());
        QCOMPARE(list->logic().rows().text(0, 1), QStringLiteral("08/01/2024"));

        messages_->expect("Are you sure you want to ERASE this file?", 4, "Employee Service Record", MessageResult::Yes)
            .expect("File has been successfully deleted.", 64, "Employee Service Record");
        list->RunPopupItem(QStringLiteral("keyDelete"));
        QCOMPARE(rows().rowCount(), 0);
    }

    // A new row: empty boxes; a code the list lacks is refused before anything is written; the
    // close question keeps the window when answered No.
    void addRefusedAndCloseQuestion()
    {
        frmServiceRecord* list = open();
        QVERIFY(list);
        list->RunPopupItem(QStringLiteral("keyAdd"));
        frmServiceRecordFile* entry = Windows::IfLoaded<frmServiceRecordFile>();
        QVERIFY(entry);
        QCOMPARE(entry->box(clsServiceRecordEntry::Empnum)->text(), QStringLiteral("000101"));
        QVERIFY(entry->box(clsServiceRecordEntry::EndStatus)->isEnabled());
        messages_->expect("Invalid Position Code. Please check.", 64, "Employee Service Record File");
        QTest::keyClick(entry, Qt::Key_F2);
        QCOMPARE(rows().rowCount(), 1);

        QTest::keyClicks(entry->box(clsServiceRecordEntry::Remarks), "X");
        entry->box(clsServiceRecordEntry::EndStatus)->setText(QStringLiteral("ACTIVE"));
        messages_->expect("File has not been saved. Do you wish to exit?", 4, "Employee Service Record File",
                          MessageResult::No);
        entry->CloseFileWindow();
        QVERIFY(Windows::IfLoaded<frmServiceRecordFile>());
        QVERIFY(!Windows::frameOf(list)->isVisible());   // shown again only once the entry has closed
        messages_->expect("File has not been saved. Do you wish to exit?", 4, "Employee Service Record File",
                          MessageResult::Yes);
        entry->CloseFileWindow();
        QVERIFY(Windows::frameOf(list)->isVisible());
    }
};

QTEST_MAIN(tst_servicerecordwindows)
#include "tst_servicerecordwindows.moc"
