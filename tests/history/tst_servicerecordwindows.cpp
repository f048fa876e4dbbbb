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
#include "platform/ui/IconStore.h"
#include "platform/ui/MenuKeyRunner.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"
#include "support/MainWindowStandIn.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WindowTestCase.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>
#include <QtTest>

namespace {

// Queries the database directly on each call, so asserts see what was actually written rather than
// what a window has cached. Column 1 of the result holds the start date, as the comparisons below
// read it.
Recordset rows() { return PayrollConnection().run(Statement("sp_GetEmployeeServiceRecord").text("000101")); }

} // namespace

// Each test slot starts from what init seeds: lookup codes, company 1, employee 000101, and one
// service record starting 07/01/2024. Cleanup then checks that both window types were left in
// order.
class tst_servicerecordwindows : public WindowTestCase {
    Q_OBJECT


    // As the employee file opens it after its Save All, by name.
    frmServiceRecord* open()
    {
        // Returns null when the catalogue refuses the name or the employee. Otherwise it fetches
        // the loaded instance, so every caller must QVERIFY the pointer before using it.
        if (!WindowCatalogue::OpenForEmployee(QStringLiteral("frmServiceRecord"), QStringLiteral("000101")))
            return nullptr;
        return Windows::IfLoaded<frmServiceRecord>();
    }

private slots:
    // Runs once for the whole run, before any slot, so the catalogue can resolve the list window
    // by its name string.
    void initTestCase()
    {
        registerProgramWindows();
    }
    void init()
    {
        // Runs before every slot, ahead of the seeding below.
        startWindowTest();
        // Each code added here is one the saved row below, or a later typed entry, refers to, so
        // the entry window can show and accept it; the education lookups are added only by the
        // test that needs them.
        clsTabulon& l = *objTabulon;
        l.objdepartment().addItem("ER", "EMERGENCY ROOM");
        l.objPosition().addItem("P01", "NURSE I");
        l.objPayCycle().addItem("A", "ANNUAL");
        l.objPayCycle().addItem("M", "MONTHLY");
        l.objEmployType().addItem("V", "REGULAR");
        l.objSerRemarks().addItem("OR", "ORIGINAL APPOINTMENT");
        // Company 1 and employee 000101 in department ER match the CompanyCode, Empnum and
        // Department of the row saved below.
        PayrollConnection().run(Statement("CompanyNameSave").text("1").text("SAN RAFAEL"));
        PayrollConnection().run(Statement("EmployeeNameSave").text("000101").text("CRUZ").text("ANA").text("MARIA").text("ER"));
        // The single row on file: tests that count rows expect 1 after an update or a refused
        // save, and 0 after a delete.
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
    }
    void cleanup()
    {
        // Checks both window types; a non-empty result describes what was left wrong and is
        // printed as the failure message.
        const QString problems = endWindowTest<frmServiceRecordFile, frmServiceRecord>();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void editThroughTheEntryWindow()
    {
        frmServiceRecord* list = open();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral(" Service Record"));
        // The entry window opens on the list's current row, and the list's frame stays hidden
        // while the entry is up.
        list->RunPopupItem(QStringLiteral("keyEdit"));
        frmServiceRecordFile* entry = Windows::IfLoaded<frmServiceRecordFile>();
        QVERIFY(entry);
        QVERIFY(!Windows::frameOf(list)->isVisible());
        QCOMPARE(entry->box(clsServiceRecordEntry::PositionCode)->text(), QStringLiteral("P01"));
        QCOMPARE(entry->box(clsServiceRecordEntry::Salary)->text(), QStringLiteral("12,345.50"));
        // Save starts disabled on a freshly loaded row and is enabled only by a change, as the
        // next step shows.
        QVERIFY(!entry->findChild<QPushButton*>("cmdSave")->isEnabled());

        auto* start = qobject_cast<DateBox*>(entry->box(clsServiceRecordEntry::DateStart));
        start->setDateText(QStringLiteral("08/01/2024"));
        QVERIFY(entry->findChild<QPushButton*>("cmdSave")->isEnabled());
        // The scripted prompts are queued before F2 so each message the save raises is matched in
        // order; the confirmation is answered Yes, and the success notice needs no answer.
        messages_->expect("Are you sure you want to save?", 4, "Employee Service Record File", MessageResult::Yes)
            .expect("ServiceRecord File has been successfully saved.", 64, "Employee Service Record File");
        QTest::keyClick(entry, Qt::Key_F2);
        // Still one row: changing the start date saves over the existing record rather than adding
        // a second.
        QCOMPARE(rows().rowCount(), 1);
        QCOMPARE(rows().text(0, 1), QStringLiteral("08/01/2024"));

        entry->CloseFileWindow();   // saved: no question
        // QTRY because the entry may be unloaded after this call returns rather than during it.
        QTRY_VERIFY(!Windows::IfLoaded<frmServiceRecordFile>());
        QVERIFY(Windows::frameOf(list)->isVisible());
        // The list's own rows, not just the database, show the new date, so closing the entry
        // reloaded the list.
        QCOMPARE(list->logic().rows().text(0, 1), QStringLiteral("08/01/2024"));

        // The delete question carries DefaultButton2 in its flags, unlike the save question.
        messages_->expect("Are you sure you want to ERASE this file?", 4 | MessageFlags::DefaultButton2, "Employee Service Record", MessageResult::Yes)
            .expect("File has been successfully deleted.", 64, "Employee Service Record");
        list->RunPopupItem(QStringLiteral("keyDelete"));
        // Answering Yes to the erase question removes the only row from the database.
        QCOMPARE(rows().rowCount(), 0);
    }

    // By keys alone: Ctrl+E edits the row at hand, F2 saves, Esc leaves a saved entry without a
    // question and asks before dropping a typed one; Ctrl+N adds; Ctrl+D deletes.
    void byKeyboard()
    {
        frmServiceRecord* list = open();
        QVERIFY(list);
        const QString fileTitle = QStringLiteral("Employee Service Record File");
        // The grid must hold focus so the Ctrl shortcuts reach the list rather than another
        // widget.
        list->grid()->setFocus();
        QTest::keyClick(list->grid(), Qt::Key_E, Qt::ControlModifier);
        frmServiceRecordFile* entry = Windows::IfLoaded<frmServiceRecordFile>();
        QVERIFY(entry);
        QLineEdit* remarks = entry->box(clsServiceRecordEntry::Remarks);
        remarks->setFocus();
        // Typing into Remarks marks the entry as changed, which is what enables F2 to save.
        QTest::keyClicks(remarks, "PROMOTED");
        messages_->expect("Are you sure you want to save?", 4, fileTitle, MessageResult::Yes)
            .expect("ServiceRecord File has been successfully saved.", 64, fileTitle);
        // F2 is sent to the remarks box, not the window, so the save key works from inside a
        // field; the count stays 1 because the row is updated.
        QTest::keyClick(remarks, Qt::Key_F2);
        QCOMPARE(rows().rowCount(), 1);
        // No message is queued, so a close question here would go unmatched; Esc after a save must
        // close silently.
        QTest::keyClick(remarks, Qt::Key_Escape);
        QTRY_VERIFY(!Windows::IfLoaded<frmServiceRecordFile>());

        list->grid()->setFocus();
        QTest::keyClick(list->grid(), Qt::Key_N, Qt::ControlModifier);
        entry = Windows::IfLoaded<frmServiceRecordFile>();
        QVERIFY(entry);
        QLineEdit* position = entry->box(clsServiceRecordEntry::PositionCode);
        position->setFocus();
        QTest::keyClicks(position, "P01");
        // Answering No keeps the window open and the typed position code intact, as the next two
        // checks confirm.
        messages_->expect(QStringLiteral("File has not been saved. Do you wish to exit?"), 4 | MessageFlags::DefaultButton2, fileTitle, MessageResult::No);
        QTest::keyClick(position, Qt::Key_Escape);
        QVERIFY(Windows::IfLoaded<frmServiceRecordFile>());
        QCOMPARE(position->text(), QStringLiteral("P01"));
        messages_->expect(QStringLiteral("File has not been saved. Do you wish to exit?"), 4 | MessageFlags::DefaultButton2, fileTitle, MessageResult::Yes);
        QTest::keyClick(position, Qt::Key_Escape);
        QTRY_VERIFY(!Windows::IfLoaded<frmServiceRecordFile>());
        // Answering Yes dropped the new entry without writing anything, so the count is still 1.
        QCOMPARE(rows().rowCount(), 1);

        list->grid()->setFocus();
        messages_->expect("Are you sure you want to ERASE this file?", 4 | MessageFlags::DefaultButton2, "Employee Service Record", MessageResult::Yes)
            .expect("File has been successfully deleted.", 64, "Employee Service Record");
        QTest::keyClick(list->grid(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(rows().rowCount(), 0);
    }

    // Opened in the main window's area, the list has the keyboard on its rows: Return opens
    // the row at once, without a Tab first.
    void opensWithTheKeyboardOnItsRows()
    {
        MainWindowStandIn main;
        QVERIFY(QTest::qWaitForWindowActive(main.window()));
        frmServiceRecord* list = open();
        QVERIFY(list);
        // QTRY because focus reaches the grid only after activation events are processed.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list->grid()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        frmServiceRecordFile* entry = Windows::IfLoaded<frmServiceRecordFile>();
        QVERIFY(entry);
        QCOMPARE(entry->box(clsServiceRecordEntry::PositionCode)->text(), QStringLiteral("P01"));
        Windows::Unload<frmServiceRecordFile>();
        Windows::Unload<frmServiceRecord>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Esc and the function keys act with Shift (or anything else) held too.
    void keysWhateverIsHeldWithThem()
    {
        frmServiceRecord* list = open();
        QVERIFY(list);
        // A QPointer lets the check below pass whether Shift+Esc hides the frame or deletes it.
        QPointer<QWidget> frame = Windows::frameOf(list);
        QVERIFY(frame && frame->isVisible());
        QTest::keyClick(list->grid(), Qt::Key_Escape, Qt::ShiftModifier);
        QTRY_VERIFY(!frame || !frame->isVisible());

        QStringList ran;
        // The menu key runner is replaced with a recorder, so F9 and F10 log the menu key they
        // trigger instead of running it.
        SetMenuKeyRunner([&ran](const QString& key) { ran << key; });
        for (Qt::Key key : {Qt::Key_F9, Qt::Key_F10}) {
            // The list is opened again on each round before its key is sent.
            list = open();
            QVERIFY(list);
            QTest::keyClick(list->grid(), key, Qt::ShiftModifier);
        }
        // Restores an empty runner so later slots do not record into a dead local.
        SetMenuKeyRunner({});
        // The order follows the loop: F9 gives the individual report key, F10 the department one.
        QCOMPARE(ran, (QStringList{"keyEmployeesServiceRecordIndividual", "keyEmployeesServiceRecordDepartment"}));
    }

    // The header's course and level come from the employee's first education row (in the
    // list's order), and stay empty without one; civil status and gender are not shown.
    void headerShowsTheFirstEducation()
    {
        frmServiceRecord* list = open();
        QVERIFY(list);
        // Looks up the header boxes by object name; the names keep their parenthesised indexes as
        // they stand.
        auto header = [list](const char* name) { return list->findChild<QLineEdit*>(QLatin1String(name)); };
        QVERIFY(header("txtFileValue(7)") && header("txtFileValue(8)"));
        // No education rows exist yet, so both course and level are empty.
        QCOMPARE(header("txtFileValue(7)")->text(), QString());
        QCOMPARE(header("txtFileValue(8)")->text(), QString());
        QVERIFY(header("txtFileValue(1)")->isHidden() && header("txtFileValue(6)")->isHidden());
        QVERIFY(!header("txtFileValue(7)")->isHidden() && !header("txtFileValue(2)")->isHidden());

        clsTabulon& l = *objTabulon;
        // Education lookups are added only here, so the two education rows saved below can resolve
        // their codes.
        l.objEducCode().addItem("C", "COLLEGE");
        l.objEducCode().addItem("S", "SECONDARY");
        l.objCourse().addItem("BSN", "BS NURSING");
        l.objSchool().addItem("U1", "STATE UNIVERSITY");
        PayrollConnection().run(TextStatement("sp_SaveEmployeeEducation", {"000101", "C", "U1", "BSN", "2008", "2012", ""}));
        PayrollConnection().run(TextStatement("sp_SaveEmployeeEducation", {"000101", "S", "U1", "", "2004", "2008", ""}));
        // The header is filled when the employee loads, so it is reloaded to pick up the new rows.
        list->LoadEmployee(QStringLiteral("000101"));
        QCOMPARE(header("txtFileValue(7)")->text(), QString());   // the secondary row comes first: no course
        QCOMPARE(header("txtFileValue(8)")->text(), QStringLiteral("SECONDARY"));
        // Removing the secondary row, keyed by employee, level and start year, leaves the college
        // row first, so its course and level fill the header.
        PayrollConnection().run(TextStatement("sp_DeleteEmployeeEducation", {"000101", "S", "2004"}));
        list->LoadEmployee(QStringLiteral("000101"));
        QCOMPARE(header("txtFileValue(7)")->text(), QStringLiteral("BS NURSING"));
        QCOMPARE(header("txtFileValue(8)")->text(), QStringLiteral("COLLEGE"));
        // The label text keeps its trailing space.
        QCOMPARE(list->findChild<QLabel*>("lblProfile(8)")->text(), QStringLiteral("Educ'l Level "));
    }

    // The details frame: hidden at load in a window 7110 by 4800 twips, F6 shows it at 6650
    // with the up arrow, and hides it again with the down arrow. Each activation puts the
    // window across the middle of the screen, a quarter of the free height down.
    void detailsFrameAndPlacement()
    {
        // Two solid-colour icons let the shows lambda tell up from down by the colour of the
        // centre pixel at (8, 8).
        QPixmap up(16, 16), down(16, 16);
        up.fill(Qt::red);
        down.fill(Qt::blue);
        IconStore::add(QStringLiteral("ico_Up"), up);
        IconStore::add(QStringLiteral("ico_Down"), down);
        frmServiceRecord* list = open();
        QVERIFY(list);
        list->RunPopupItem(QStringLiteral("keyAdd"));
        frmServiceRecordFile* entry = Windows::IfLoaded<frmServiceRecordFile>();
        QVERIFY(entry);
        auto* details = entry->findChild<QWidget*>("fraDetails");
        auto* button = entry->findChild<QPushButton*>("cmdShowDetails");
        auto shows = [button](const QPixmap& icon) {
            return button->icon().pixmap(16, 16).toImage().pixelColor(8, 8) == icon.toImage().pixelColor(8, 8);
        };
        // Sizes are given in twips and converted, so the checks hold at any screen density.
        QCOMPARE(entry->size(), QSize(Twips::toPixels(7110), Twips::toPixels(4800)));
        QVERIFY(details->isHidden() && shows(down));

        // F6 is sent to a field inside the entry, so the toggle works while editing.
        QTest::keyClick(entry->box(clsServiceRecordEntry::Salary), Qt::Key_F6);
        QCOMPARE(entry->size(), QSize(Twips::toPixels(7110), Twips::toPixels(6650)));
        QVERIFY(!details->isHidden() && shows(up));
        QCOMPARE(button->text(), QStringLiteral("F6 - Hide Details"));
        QVERIFY(entry->box(clsServiceRecordEntry::Laundry)->isVisibleTo(entry));
        // Clicking the button hides the frame again, just as F6 shows it; only the height returns
        // to 4800 twips.
        button->click();
        QCOMPARE(entry->height(), Twips::toPixels(4800));
        QVERIFY(details->isHidden() && shows(down));

        // Moving the window off-centre first makes the placement on reactivation observable.
        entry->move(3, 5);
        // The entry only runs its activation placement when it is activated again, so the list is
        // activated first.
        QApplication::setActiveWindow(list);
        QApplication::setActiveWindow(entry);
        QTRY_VERIFY(entry->isActiveWindow());
        const QRect screen = entry->screen()->geometry();
        const QSize own = entry->frameGeometry().size();
        // For example, a 1920 by 1080 screen and a 500 by 400 frame give left (1920-500)/2 = 710
        // and top (1080-400)/4 = 170.
        QCOMPARE(entry->frameGeometry().topLeft(), QPoint(screen.left() + (screen.width() - own.width()) / 2,
                                                          screen.top() + (screen.height() - own.height()) / 4));
        // Clears the registered icons so later slots do not see them.
        IconStore::clear();
    }

    // A new row: empty boxes; a code the list lacks is refused before anything is written, the
    // focus going to its box; the close question keeps the window when answered No.
    void addRefusedAndCloseQuestion()
    {
        frmServiceRecord* list = open();
        QVERIFY(list);
        list->RunPopupItem(QStringLiteral("keyAdd"));
        frmServiceRecordFile* entry = Windows::IfLoaded<frmServiceRecordFile>();
        QVERIFY(entry);
        // A new row is prefilled with the list's employee number; every other box starts empty.
        QCOMPARE(entry->box(clsServiceRecordEntry::Empnum)->text(), QStringLiteral("000101"));
        QVERIFY(entry->box(clsServiceRecordEntry::EndStatus)->isEnabled());
        QApplication::setActiveWindow(entry);
        // Focus starts on Salary so the check below can show the refusal moving it to Position.
        entry->box(clsServiceRecordEntry::Salary)->setFocus();
        // The position box is empty, so validation refuses the save before the database is
        // touched.
        messages_->expect("Invalid Position Code. Please check.", 64, "Employee Service Record File");
        QTest::keyClick(entry, Qt::Key_F2);
        // Still the single seeded row: the refusal wrote nothing.
        QCOMPARE(rows().rowCount(), 1);
        QCOMPARE(QApplication::focusWidget(), entry->box(clsServiceRecordEntry::PositionCode));

        // Typing into Remarks and setting EndStatus makes the entry unsaved, so closing must ask.
        QTest::keyClicks(entry->box(clsServiceRecordEntry::Remarks), "X");
        entry->box(clsServiceRecordEntry::EndStatus)->setText(QStringLiteral("ACTIVE"));
        messages_->expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Employee Service Record File",
                          MessageResult::No);
        entry->CloseFileWindow();
        QVERIFY(Windows::IfLoaded<frmServiceRecordFile>());
        // After a No the list's frame stays hidden; it shows again only once the entry has closed.
        QVERIFY(!Windows::frameOf(list)->isVisible());   // shown again only once the entry has closed
        messages_->expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Employee Service Record File",
                          MessageResult::Yes);
        entry->CloseFileWindow();
        QVERIFY(Windows::frameOf(list)->isVisible());
    }

    // After the entry closes the list is on the row it saved, or on the row on file that
    // refused a new one, not on its first row.
    void listShowsTheRowSavedOrOnFile()
    {
        // An earlier row starting 01/01/2024 makes two rows on file before the loop.
        ServiceRecordRow earlier;
        earlier.Empnum = "000101";
        earlier.DateStart = "01/01/2024";
        earlier.Salary = "10,000.00";
        PayrollConnection().run(ServiceRecordSaveStatement(earlier));
        frmServiceRecord* list = open();
        QVERIFY(list);
        using B = clsServiceRecordEntry;
        // The first round's date clashes with init's row and is refused; the second is new and is
        // saved.
        for (const auto& [start, onFile] : {std::pair{"07/01/2024", true}, std::pair{"09/01/2024", false}}) {
            list->RunPopupItem(QStringLiteral("keyAdd"));
            // The QPointer becomes null when the window is deleted, which is what the QTRY below
            // waits for.
            QPointer<frmServiceRecordFile> entry = Windows::IfLoaded<frmServiceRecordFile>();
            QVERIFY(entry);
            qobject_cast<DateBox*>(entry->box(B::DateStart))->setDateText(QString::fromLatin1(start));
            // Every code typed matches a lookup from init, so validation passes and only the date
            // decides the outcome.
            const std::pair<B::Box, const char*> typed[] = {{B::PositionCode, "P01"}, {B::CompanyCode, "1"},
                                                            {B::Department, "ER"},    {B::EmpTypeCode, "V"},
                                                            {B::Salary, "12,345.50"}, {B::SalCycleCode, "A"},
                                                            {B::AllowCycleCode, "M"}, {B::RemarksCode, "OR"}};
            for (const auto& [box, text] : typed)
                entry->box(box)->setText(QString::fromLatin1(text));
            messages_->expect("Are you sure you want to save?", 4, "Employee Service Record File", MessageResult::Yes);
            if (onFile)
                messages_->expectRefusalThenExit("Nothing was saved: the service record starting 07/01/2024",
                                                 "Employee Service Record File");
            else
                messages_->expect("ServiceRecord File has been successfully saved.", 64, "Employee Service Record File");
            QTest::keyClick(entry, Qt::Key_F2);
            entry->CloseFileWindow();
            QTRY_VERIFY(!entry);
            // A refusal leaves the two rows on file; a new save makes three.
            QCOMPARE(list->logic().rows().rowCount(), onFile ? 2 : 3);
            // The list's current key carries the typed start date, so the list sits on the row
            // saved or refused, not on its first row.
            QCOMPARE(list->currentKey().value(1), QString::fromLatin1(start));
        }
    }
};

// Creates the application object and runs every private slot in order; the moc include is needed
// because Q_OBJECT sits in this .cpp file.
QTEST_MAIN(tst_servicerecordwindows)
#include "tst_servicerecordwindows.moc"
