// The medical record, training and examination windows offscreen: opened for one employee
// and for a department (header, pointer), the keys of the empty list, a row picked and
// saved and removed through the window, the entry windows' Save and Close, Multiple Save.
#include "employee/EmployeeListData.h"
#include "employee/clsEmployeeProfile.h"
#include "history/HistoryTables.h"
#include "startup/ProgramLists.h"
#include "history/frmExamination.h"
#include "history/frmExaminationFile.h"
#include "history/frmMedicalRecord.h"
#include "history/frmTraining.h"
#include "history/frmTrainingFile.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/CompanySwitch.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MenuKeyRunner.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"
#include "app/ProgramWiring.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "platform/ui/MenuControl.h"
#include "support/ProgramConnection.h"
#include "support/MainWindowStandIn.h"
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WindowTestCase.h"
#include "support/WhenModal.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

void addEmployee(const char* empnum, const char* last, const char* department)
{
    run("EmployeeNameSave", {empnum, last, "ANA", "MARIA", department});
}

QString text(QWidget* w, const char* name)
{
    if (auto* line = w->findChild<QLineEdit*>(QLatin1String(name)))
        return line->text();
    if (auto* edit = w->findChild<QPlainTextEdit*>(QLatin1String(name)))
        return edit->toPlainText();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

void type(QWidget* w, const char* name, const QString& value)
{
    auto* box = w->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY2(box, name);
    box->setFocus();
    box->selectAll();
    if (auto* date = qobject_cast<DateBox*>(box)) {
        date->setCursorPosition(0);
        QTest::keyClicks(box, QString(value).remove(QLatin1Char('/')));
    } else {
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, value);
    }
}

void clickRow(FlexGrid* grid, int row)
{
    grid->setRow(row);
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

class tst_historywindows : public WindowTestCase {
    Q_OBJECT


private slots:
    void initTestCase()
    {
        registerProgramWindows();
    }

    void init()
    {
        startWindowTest();
        objTabulon->objMedType().addItem("M1", "ANNUAL CHECK-UP");
        objTabulon->objTrainingTitle().addItem("T1", "FIRST AID");
        objTabulon->objTrainingVenue().addItem("V1", "MAIN HALL");
        objTabulon->objTrainingCon().addItem("C1", "RED CROSS");
        objTabulon->objExamTitle().addItem("E1", "BOARD EXAM");
        objTabulon->objExamVenue().addItem("V1", "MANILA");
        objTabulon->objdepartment().addItem("ER", "EMERGENCY ROOM");
        addEmployee("000101", "CRUZ", "ER");
        addEmployee("000102", "DIAZ", "ER");
    }
    void cleanup()
    {
        const QString problems = endWindowTest<frmTrainingFile, frmTraining, frmExamination, frmMedicalRecord>();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // Each window over the list form: one employee (no pointer) and a department walk.
    void opensForOneEmployeeAndForADepartment_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("medical") << "frmMedicalRecord";
        QTest::newRow("training") << "frmTraining";
        QTest::newRow("examination") << "frmExamination";
    }
    void opensForOneEmployeeAndForADepartment()
    {
        QFETCH(QString, window);
        auto open = [&](const char* mode, const char* key) -> QWidget* {
            if (window == "frmMedicalRecord")
                return &openFor<frmMedicalRecord>(mode, key);
            if (window == "frmTraining")
                return &openFor<frmTraining>(mode, key);
            return &openFor<frmExamination>(mode, key);
        };
        QWidget* w = open("0", "000102");
        QCOMPARE(text(w, "txtFileValue(0)"), QStringLiteral("000102"));
        QCOMPARE(text(w, "txtFileValue(3)"), QStringLiteral("DIAZ, ANA M."));
        QCOMPARE(text(w, "txtFileValue(4)"), QStringLiteral("EMERGENCY ROOM"));
        QVERIFY(!w->findChild<QLineEdit*>("txtPointer")->isVisibleTo(w));

        w = open("1", "ER");
        QCOMPARE(text(w, "txtFileValue(0)"), QStringLiteral("000101"));
        QCOMPARE(text(w, "txtPointer"), QStringLiteral("1 of 2"));
        QVERIFY(w->findChild<QLineEdit*>("txtPointer")->isVisibleTo(w));
    }

    // A company switch under the list windows: each shows its employee again under the new
    // company, and closes when that company does not have him.
    void listWindowsFollowACompanySwitch()
    {
        SelectedCompanyCode.clear();
        clsEmployeeProfile().SaveIdentification("000102", "DIAZ", "ANA", "MARIA", "", "", "", "", "", "", "", "", "", "",
                                                "", "", "", "", "", "1", "", "", "A");
        SelectedCompanyCode = QStringLiteral("A");
        frmMedicalRecord& everyCompanys = openFor<frmMedicalRecord>("0", "000101");
        QPointer<frmTraining> companyAs = &openFor<frmTraining>("0", "000102");
        QCOMPARE(text(companyAs, "txtFileValue(0)"), QStringLiteral("000102"));
        QVERIFY(CompanySwitch::Run([] {
            SelectedCompanyCode = QStringLiteral("B");
            return true;
        }));
        QVERIFY(everyCompanys.isVisible());
        QCOMPARE(text(&everyCompanys, "txtFileValue(0)"), QStringLiteral("000101"));
        QVERIFY(!companyAs || !companyAs->isVisible());
        SelectedCompanyCode.clear();
    }

    // A pick fills the entry; a changed start date saves over the picked row; Remove asks and
    // removes that row; with nothing picked, Ctrl+D does nothing; the next employee empties
    // the entry.
    void medicalRecordThroughTheWindow()
    {
        run("sp_SaveEmployeeMedicalRecord", {"000101", "M1", "yearly", "03/01/2024", "", "FIT"});
        frmMedicalRecord& w = openFor<frmMedicalRecord>("1", "ER");
        QCOMPARE(w.findChild<QGroupBox*>("fmeList")->title(), QStringLiteral(" List of MedRec (1)"));
        QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);   // nothing picked: no question

        clickRow(w.grid(), 1);
        QCOMPARE(text(&w, "txtFileValue(7)"), QStringLiteral("M1"));
        QCOMPARE(text(&w, "txtFileValue(8)"), QStringLiteral("yearly"));
        QCOMPARE(w.findChild<DateBox*>("dtpFileValue(0)")->dateText(), QStringLiteral("03/01/2024"));
        auto* save = w.findChild<QPushButton*>("cmdSaveMedicalRecord");
        QVERIFY(!save->isEnabled());
        type(&w, "dtpFileValue(0)", "04/01/2024");
        QVERIFY(save->isEnabled());
        messages_->expect("MedicalRecord entry has been successfully saved.", 0, "Medical Record Profile");
        save->click();
        QVERIFY(!save->isEnabled());
        QCOMPARE(run("sp_GetEmployeeMedicalRecord", {"000101"}).rowCount(), 1);
        QCOMPARE(run("sp_GetEmployeeMedicalRecord", {"000101"}).text(0, 2), QStringLiteral("04/01/2024"));

        type(&w, "dtpFileValue(0)", "13/45/2020");   // the box, not the row: Remove names the row
        messages_->expect("Are you sure you want to remove this MedicalRecord?", 4 | MessageFlags::DefaultButton2, "Medical Record Profile", MessageResult::Yes)
            .expect("MedicalRecord has been successfully removed.", 0, "Medical Record Profile");
        QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(run("sp_GetEmployeeMedicalRecord", {"000101"}).rowCount(), 0);
        QVERIFY(!w.findChild<QPushButton*>("cmdRemoveMedicalRecord")->isEnabled());

        // A walk would drop the typed code: it asks first, and No stays on the employee.
        type(&w, "txtFileValue(7)", "M1");
        messages_->expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Medical Record Profile", MessageResult::No);
        QTest::keyClick(&w, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(text(&w, "txtFileValue(0)"), QStringLiteral("000101"));
        QCOMPARE(text(&w, "txtFileValue(7)"), QStringLiteral("M1"));
        messages_->expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Medical Record Profile", MessageResult::Yes);
        QTest::keyClick(&w, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(text(&w, "txtFileValue(0)"), QStringLiteral("000102"));
        QCOMPARE(text(&w, "txtFileValue(7)"), QString());
        QVERIFY(!save->isEnabled());
    }

    // A date that is no date is refused before anything is written.
    void medicalRecordRefusesANonDate()
    {
        frmMedicalRecord& w = openFor<frmMedicalRecord>("0", "000101");
        w.findChild<QPushButton*>("cmdAddMedicalRecord")->click();
        type(&w, "txtFileValue(7)", "M1");
        type(&w, "dtpFileValue(1)", "02/30/2024");
        messages_->expect("Invalid Date. Please check.", 0, "Medical Record Profile");
        w.findChild<QPushButton*>("cmdSaveMedicalRecord")->click();
        QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget*>("dtpFileValue(1)"));
        QCOMPARE(run("sp_GetEmployeeMedicalRecord", {"000101"}).rowCount(), 0);
        // The refused entry is still unsaved: closing asks, and Yes lets it go.
        messages_->expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Medical Record Profile", MessageResult::Yes);
        QVERIFY(Windows::Unload<frmMedicalRecord>());
    }

    // A list opens in the main window's area with the keyboard on its rows, so Enter and Down
    // act at once (the trainings open the row's entry, the medical records pick it into the
    // entry); an empty list, whose disabled grid cannot hold the focus, opens on the trainings'
    // Add and on the medical records' first box. Either way the window's keys act at once.
    void listOpensWithTheKeyboardOnItsRows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("trainings, Return opens the row") << "frmTraining" << true << int(Qt::Key_Return) << 0;
        QTest::newRow("medical records, Down picks the row") << "frmMedicalRecord" << true << int(Qt::Key_Down) << 0;
        QTest::newRow("no trainings, Ctrl+N adds") << "frmTraining" << false << int(Qt::Key_N) << int(Qt::ControlModifier);
        QTest::newRow("no trainings, Esc closes") << "frmTraining" << false << int(Qt::Key_Escape) << 0;
        QTest::newRow("no medical records, Esc closes") << "frmMedicalRecord" << false << int(Qt::Key_Escape) << 0;
    }
    void listOpensWithTheKeyboardOnItsRows()
    {
        QFETCH(QString, window);
        QFETCH(bool, rows);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        if (rows) {
            run("sp_SaveEmployeeTraining",
                {"000101", "01/05/2024", "01/06/2024", "T1", "0", "0", "0", "V1", "C1", "8", "", "", "", "1"});
            run("sp_SaveEmployeeTraining",
                {"000101", "02/05/2024", "02/06/2024", "T1", "0", "0", "0", "V1", "C1", "8", "", "", "", "1"});
            run("sp_SaveEmployeeMedicalRecord", {"000101", "M1", "first", "03/01/2024", "", "FIT"});
            run("sp_SaveEmployeeMedicalRecord", {"000101", "M1", "second", "04/01/2024", "", "FIT"});
        }
        MainWindowStandIn main;
        QVERIFY(QTest::qWaitForWindowActive(main.window()));
        const bool training = window == QLatin1String("frmTraining");
        QWidget* list = nullptr;
        if (training) {
            Windows::PropertiesOf<frmTraining>() = {QStringLiteral("000101"), QStringLiteral("0")};
            frmTraining::Open();
            list = Windows::IfLoaded<frmTraining>();
        } else {
            Windows::PropertiesOf<frmMedicalRecord>() = {QStringLiteral("000101"), QStringLiteral("0")};
            frmMedicalRecord::Open();
            list = Windows::IfLoaded<frmMedicalRecord>();
        }
        QVERIFY(list);
        auto* grid = list->findChild<FlexGrid*>(QStringLiteral("mshList"));
        QCOMPARE(grid->isEnabled(), rows);
        QWidget* home = rows       ? static_cast<QWidget*>(grid)
                        : training ? static_cast<QWidget*>(list->findChild<QPushButton*>(QStringLiteral("cmdNew")))
                                   : list->findChild<QLineEdit*>(QStringLiteral("txtFileValue(7)"));
        QVERIFY(home);
        QTRY_COMPARE(QApplication::focusWidget(), home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (key == Qt::Key_N || key == Qt::Key_Return) {
            QVERIFY(Windows::IsLoaded<frmTrainingFile>());
            if (rows)
                QCOMPARE(text(Windows::IfLoaded<frmTrainingFile>(), "dtpFileValue(0)"), QStringLiteral("01/05/2024"));
        } else if (key == Qt::Key_Down) {
            QCOMPARE(text(list, "txtFileValue(8)"), QStringLiteral("second"));
        } else {
            QVERIFY(!list->isVisible());
        }
        Windows::Unload<frmTrainingFile>();
        Windows::Unload<frmTraining>();
        Windows::Unload<frmMedicalRecord>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The empty list: Edit and Delete do nothing; Add opens the entry window with the
    // employee number only; F2 saves and refills the hidden list; Close asks only while unsaved.
    void trainingAddThroughTheEntryWindow()
    {
        frmTraining& list = openFor<frmTraining>("0", "000101");
        QTest::keyClick(list.grid(), Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(list.grid(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!Windows::IsLoaded<frmTrainingFile>());

        QTest::keyClick(list.grid(), Qt::Key_N, Qt::ControlModifier);
        frmTrainingFile* entry = Windows::IfLoaded<frmTrainingFile>();
        QVERIFY(entry);
        QCOMPARE(text(entry, "txtFileValue(0)"), QStringLiteral("000101"));
        QCOMPARE(text(entry, "txtFileValue(1)"), QString());
        QVERIFY(!entry->saveButton()->isEnabled());
        type(entry, "dtpFileValue(0)", "03/01/2024");
        type(entry, "txtFileValue(1)", "T1");
        type(entry, "txtFileValue(2)", "V1");
        type(entry, "txtFileValue(3)", "C1");
        QVERIFY(entry->saveButton()->isEnabled() && entry->multipleSaveButton()->isEnabled());
        messages_->expect("Are you sure you want to save?", 4, "Employee Training File", MessageResult::Yes)
            .expect("Training File has been successfully saved.", 64, "Employee Training File");
        QTest::keyClick(entry->findChild<QWidget*>("txtFileValue(3)"), Qt::Key_F2);
        QCOMPARE(list.logic().rows().rowCount(), 1);
        QCOMPARE(list.grid()->TextMatrix(1, 5), QStringLiteral("FIRST AID"));
        QVERIFY(!entry->saveButton()->isEnabled());

        type(entry, "txtFileValue(6)", "8");
        messages_->expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Employee Training File", MessageResult::No);
        QVERIFY(!entry->close());
        messages_->expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Employee Training File", MessageResult::Yes);
        QVERIFY(entry->close());
    }

    // A list whose Add first picks a code (nothing picked: nothing opens) and whose Delete
    // hands the row to a window of its own instead of asking and deleting here.
    void popupHooksPickBeforeAddAndDeleteThroughAWindow()
    {
        run("sp_SaveEmployeeTraining",
            {"000101", "01/05/2024", "01/06/2024", "T1", "0", "0", "0", "V1", "C1", "8", "", "", "", "1"});
        frmTraining& list = openFor<frmTraining>("0", "000101");
        QCOMPARE(list.logic().rows().rowCount(), 1);
        std::optional<QHash<QString, QString>> pick;
        QList<QStringList> deleted;
        list.setHooks({[&] { return pick; }, [&](const EntryOpening& row) { deleted << row.originalKey; }});
        list.RunPopupItem("keyAdd");
        QVERIFY(!Windows::IsLoaded<frmTrainingFile>());
        pick = QHash<QString, QString>{{"TrainingTitle", "T1"}};   // the property holds the code
        list.RunPopupItem("keyAdd");
        frmTrainingFile* entry = Windows::IfLoaded<frmTrainingFile>();
        QVERIFY(entry);
        QCOMPARE(text(entry, "txtFileValue(1)"), QStringLiteral("T1"));
        Windows::Unload<frmTrainingFile>();

        list.grid()->setRow(1);
        list.RunPopupItem("keyDelete");   // no question: the hook's window asks its own
        QCOMPARE(deleted.size(), 1);
        QVERIFY(!deleted[0].isEmpty());
        QCOMPARE(list.logic().rows().rowCount(), 1);
    }

    // Esc and the function keys of the trainings list act whatever is held with them; the
    // medical record closes on Esc held with anything but Ctrl alone.
    void keysWhateverIsHeldWithThem()
    {
        QStringList ran;
        SetMenuKeyRunner([&ran](const QString& key) { ran << key; });
        frmTraining& list = openFor<frmTraining>("0", "000101");
        QTest::keyClick(list.grid(), Qt::Key_F9, Qt::ShiftModifier);
        QTest::keyClick(list.grid(), Qt::Key_F10, Qt::ControlModifier | Qt::AltModifier);
        SetMenuKeyRunner({});
        QCOMPARE(ran, (QStringList{"keyEmployeesTrainingIndividual", "keyEmployeesTrainingDepartment"}));
        QTest::keyClick(list.grid(), Qt::Key_Escape, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!list.isVisible());

        frmMedicalRecord& medical = openFor<frmMedicalRecord>("0", "000101");
        QTest::keyClick(medical.grid(), Qt::Key_Escape, Qt::ControlModifier);
        QVERIFY(medical.isVisible());
        QTest::keyClick(medical.grid(), Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(!medical.isVisible());
    }

    // A failed check leaves both save buttons enabled and the focus on the refused box, so
    // Close still asks.
    void trainingEntryRefusalsKeepTheEntry()
    {
        Windows::PropertiesOf<frmTrainingFile>() = {{{"TrainingEmpnum", "000101"}}, {}, 0};
        frmTrainingFile& entry = Windows::Default<frmTrainingFile>();
        entry.show();
        QApplication::setActiveWindow(&entry);
        type(&entry, "txtFileValue(1)", "XX");
        messages_->expect("Invalid Training Code. Please check.", 64, "Employee Training File");
        entry.multipleSaveButton()->click();
        QVERIFY(entry.saveButton()->isEnabled() && entry.multipleSaveButton()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), entry.findChild<QWidget*>("txtFileValue(1)"));
        messages_->expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Employee Training File", MessageResult::Yes);
        QVERIFY(entry.close());
    }

    // Another user's open change of the same row makes the database refuse the save (after
    // the lock wait): the inline list and the entry window both keep Save enabled and what was
    // typed, and the same Save goes through once the other user is done.
    void refusedSaveKeepsTheEntry()
    {
        run("sp_SaveEmployeeMedicalRecord", {"000101", "M1", "yearly", "03/01/2024", "", "FIT"});
        const QStringList training = {"000101", "03/01/2024", "", "T1", "0", "0", "0", "V1", "C1", "8", "", "", "", "0"};
        run("sp_SaveEmployeeTraining", training);
        auto other = Database::open(t_->url(), QStringLiteral("otherUser"));
        auto holdRows = [&] {
            other->begin();
            other->run(TextStatement("sp_SaveEmployeeMedicalRecord", {"000101", "M1", "other", "03/01/2024", "", "FIT"}));
            other->run(TextStatement("sp_SaveEmployeeTraining", training));
        };
        // SQLite refuses the write lock at the start of the save, PostgreSQL the row itself; the
        // user reads the same words either way, without the step that met the lock.
        auto expectRefusal = [&](const QString& title) {
            messages_->expect(TestDatabase::onPostgres()
                                  ? QStringLiteral("Another user's work holds the same rows (a save still running, or a "
                                                   "program that stopped in the middle of one, which the server ends after "
                                                   "%1 seconds); waited %2 seconds, try again")
                                        .arg(Database::StuckSaveSeconds)
                                        .arg(Database::LockWaitSeconds)
                                  : QStringLiteral("Another user's work holds the database file (a save still running, or a "
                                                   "program that stopped in the middle of one, which keeps it until that "
                                                   "program goes on or is closed); waited %1 seconds, try again")
                                        .arg(Database::LockWaitSeconds),
                              MessageFlags::Critical, title);
        };

        // The inline list.
        frmMedicalRecord& w = openFor<frmMedicalRecord>("0", "000101");
        clickRow(w.grid(), 1);
        type(&w, "dtpFileValue(1)", "03/05/2024");
        auto* save = w.findChild<QPushButton*>("cmdSaveMedicalRecord");
        holdRows();
        expectRefusal("Medical Record Profile");
        save->click();
        other->rollback();
        QVERIFY(save->isEnabled());
        QCOMPARE(w.findChild<DateBox*>("dtpFileValue(1)")->dateText(), QStringLiteral("03/05/2024"));
        QCOMPARE(run("sp_GetEmployeeMedicalRecord", {"000101"}).text(0, 3), QString());
        messages_->expect("MedicalRecord entry has been successfully saved.", 0, "Medical Record Profile");
        save->click();
        QCOMPARE(run("sp_GetEmployeeMedicalRecord", {"000101"}).text(0, 3), QStringLiteral("03/05/2024"));
        QVERIFY(!save->isEnabled());

        // The entry window, opened on the listed row.
        Windows::PropertiesOf<frmTrainingFile>() = {{{"TrainingEmpnum", "000101"},
                                                     {"TrainingStartDate", "03/01/2024"},
                                                     {"TrainingTitle", "T1"},
                                                     {"TrainingVenue", "V1"},
                                                     {"TrainingConductedBy", "C1"}},
                                                    {"000101", "03/01/2024", "T1"},
                                                    1};
        frmTrainingFile& entry = Windows::Default<frmTrainingFile>();
        entry.show();
        QApplication::setActiveWindow(&entry);
        type(&entry, "txtFileValue(4)", "SO-9");
        holdRows();
        const QString t = QStringLiteral("Employee Training File");
        messages_->expect("Are you sure you want to save?", 4, t, MessageResult::Yes);
        expectRefusal(t);
        entry.saveButton()->click();
        other->rollback();
        QVERIFY(entry.saveButton()->isEnabled());
        QCOMPARE(text(&entry, "txtFileValue(4)"), QStringLiteral("SO-9"));
        QCOMPARE(run("sp_GetEmployeeTraining", {"000101"}).text(0, 1), QString());
        messages_->expect("Are you sure you want to save?", 4, t, MessageResult::Yes)
            .expect("Training File has been successfully saved.", 64, t);
        entry.saveButton()->click();
        QCOMPARE(run("sp_GetEmployeeTraining", {"000101"}).text(0, 1), QStringLiteral("SO-9"));
        QVERIFY(!entry.saveButton()->isEnabled());
    }

    // Clear (F7) empties the entry itself, not only its boxes: a save after it writes only what
    // was typed since, the employee number kept.
    void clearEmptiesTheEntryItSaves()
    {
        run("sp_SaveEmployeeTraining", {"000101", "03/01/2024", "", "T1", "0", "0", "0", "V1", "C1", "8", "SO-1", "", "", "0"});
        Windows::PropertiesOf<frmTrainingFile>() = {{{"TrainingEmpnum", "000101"},
                                                     {"TrainingStartDate", "03/01/2024"},
                                                     {"TrainingTitle", "T1"},
                                                     {"TrainingVenue", "V1"},
                                                     {"TrainingConductedBy", "C1"},
                                                     {"TrainingSONumber", "SO-1"}},
                                                    {"000101", "03/01/2024", "T1"},
                                                    1};
        frmTrainingFile& entry = Windows::Default<frmTrainingFile>();
        entry.show();
        QApplication::setActiveWindow(&entry);
        QCOMPARE(text(&entry, "txtFileValue(4)"), QStringLiteral("SO-1"));
        QTest::keyClick(entry.findChild<QWidget*>("txtFileValue(4)"), Qt::Key_F7);
        QCOMPARE(text(&entry, "txtFileValue(0)"), QStringLiteral("000101"));
        for (const char* box : {"txtFileValue(1)", "txtFileValue(2)", "txtFileValue(4)"})
            QCOMPARE(text(&entry, box), QString());
        QVERIFY(entry.findChild<DateBox*>("dtpFileValue(0)")->isEmpty());
        QVERIFY(entry.saveButton()->isEnabled());

        type(&entry, "dtpFileValue(0)", "03/02/2024");
        type(&entry, "txtFileValue(1)", "T1");
        type(&entry, "txtFileValue(2)", "V1");
        type(&entry, "txtFileValue(3)", "C1");
        const QString t = QStringLiteral("Employee Training File");
        messages_->expect("Are you sure you want to save?", 4, t, MessageResult::Yes)
            .expect("Training File has been successfully saved.", 64, t);
        entry.saveButton()->click();
        const Recordset rows = run("sp_GetEmployeeTraining", {"000101"});
        // The row it was opened on is replaced (its key changed), the SO number cleared before the save.
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, "Start"), QStringLiteral("03/02/2024"));
        QCOMPARE(rows.text(0, "Title Code"), QStringLiteral("T1"));
        QCOMPARE(rows.text(0, "SO Number"), QString());
        QVERIFY(entry.close());
    }

    // The entry's boxes in their table's order: Down walks them (not out of the locked
    // employee number upwards), Tab leaves the multi-line remarks for the check boxes, and F3
    // in a code box picks from its list into the box and its description.
    void entryBoxesKeysAndOrder()
    {
        Windows::PropertiesOf<frmTrainingFile>() = {{{"TrainingEmpnum", "000101"}}, {}, 0};
        frmTrainingFile& entry = Windows::Default<frmTrainingFile>();
        entry.show();
        QApplication::setActiveWindow(&entry);
        // It opens on its first input, past the locked employee number.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("dtpFileValue(0)"));
        QWidget* empnum = entry.findChild<QWidget*>("txtFileValue(0)");
        empnum->setFocus();
        QTest::keyClick(empnum, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), empnum);
        const char* order[] = {"dtpFileValue(0)", "dtpFileValue(1)", "txtFileValue(1)", "txtFileValue(2)", "txtFileValue(3)",
                               "txtFileValue(4)", "txtFileValue(5)", "txtFileValue(6)", "txtFileValue(7)"};
        for (const char* name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
        QVERIFY(qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("chkIndicator(0)"));

        ScriptedLookup lookup;
        lookup.pick(QStringLiteral("objTrainingVenue"), QStringLiteral("V1"));
        QTest::keyClick(entry.findChild<QWidget*>("txtFileValue(2)"), Qt::Key_F3);
        QCOMPARE(text(&entry, "txtFileValue(2)"), QStringLiteral("V1"));
        QCOMPARE(entry.findChild<QLabel*>("lblDescription(2)")->text(), QStringLiteral("MAIN HALL"));
        QVERIFY(entry.saveButton()->isEnabled());
        QVERIFY2(lookup.problems().isEmpty(), qPrintable(lookup.problems().join('\n')));
        messages_->expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Employee Training File", MessageResult::Yes);
        QVERIFY(entry.close());
    }

    // Multiple Save through the shape with a picker of its own: Yes, No, Yes saves two
    // picked employees and the window's own; nobody picked saves nothing.
    void multipleSave()
    {
        addEmployee("000100", "ABAD", "ER");
        addEmployee("000103", "ESTO", "ER");
        QStringList picks;
        EntryWindow::Hooks hooks;
        hooks.pickEmployees = [&](QWidget*) { return picks; };
        hooks.employee = [](const QString& n) { return BatchEmployee{n, "EMP " + n}; };
        struct Entry : EntryWindow {
            using EntryWindow::EntryWindow;
            using EntryWindow::Load;
        } entry(HistoryTables::TrainingEntry(), t_->db(), ProgramLists(), hooks);
        entry.Load({{"TrainingEmpnum", "000100"}, {"TrainingTitle", "T1"}, {"TrainingVenue", "V1"},
                    {"TrainingConductedBy", "C1"}},
                   {});
        entry.show();
        type(&entry, "txtFileValue(4)", "SO-1");

        entry.MultipleSave();   // nobody picked
        QVERIFY(entry.multipleSaveButton()->isEnabled());
        QCOMPARE(run("sp_GetEmployeeTraining", {"000100"}).rowCount(), 0);

        picks = {"000101", "000102", "000103"};
        const QString t = QStringLiteral("Employee Training File");
        messages_->expect("Are you sure you want to save?", 4, t, MessageResult::Yes)
            .expect("Do you wish to save this training to EMP 000101", 68, "Velmor Program", MessageResult::Yes)
            .expect("Do you wish to save this training to EMP 000102", 68, "Velmor Program", MessageResult::No)
            .expect("Do you wish to save this training to EMP 000103", 68, "Velmor Program", MessageResult::Yes)
            .expect("Training File has been successfully saved.", 64, t);
        entry.MultipleSave();
        for (const auto& [empnum, rows] : {std::pair{"000100", 1}, {"000101", 1}, {"000102", 0}, {"000103", 1}})
            QCOMPARE(run("sp_GetEmployeeTraining", {empnum}).rowCount(), rows);
        QVERIFY(!entry.saveButton()->isEnabled());
    }

    // From the menu: the window opens on the picked employee behind its right; without the
    // right its entry reaches nothing.
    void menuOpensBehindTheRight()
    {
        LoggedEmployeeCode = QStringLiteral("CLERK");
        for (const char* code : {"KEYFILE", "KEYEMPLOYEESMEDICALRECORDINDIVIDUAL"})
            run("sp_Personnel_SaveUserSettings", {"CLERK", code, "1"});
        run("sp_Personnel_SaveUserSettings", {"CLERK", "KEYEMPLOYEESTRAININGINDIVIDUAL", "0"});
        frmMainMDIPersonnel main;
        main.BuildPersonnelMenu();
        ScriptedLookup lookup;
        lookup.pick(QStringLiteral("objEmployee"), QStringLiteral("000102"));
        run("PersonnelUserGrantEveryEmployee", {"CLERK"});
        main.OpenMenuEntryByKey(QStringLiteral("keyEmployeesTrainingIndividual"));
        QVERIFY(!Windows::IsLoaded<frmTraining>());
        QVERIFY(main.xpPersonnelMenu().click(main.xpPersonnelMenu().itemId(QStringLiteral("keyEmployeesMedicalRecordIndividual"))));
        frmMedicalRecord* w = Windows::IfLoaded<frmMedicalRecord>();
        QVERIFY(w && !w->isHidden());
        QCOMPARE(text(w, "txtFileValue(0)"), QStringLiteral("000102"));
        QVERIFY2(lookup.problems().isEmpty(), qPrintable(lookup.problems().join('\n')));
        Windows::Unload<frmMedicalRecord>();
    }

    // View/Edit opens the modal entry window on the row; changing the title replaces the row;
    // the list shows again when the entry window closes.
    void examinationEditThroughTheModalEntry()
    {
        objTabulon->objExamTitle().addItem("E2", "CIVIL SERVICE");
        run("sp_SaveEmployeeExamination", {"000101", "E1", "07/04/2024", "85", "V1", ""});
        frmExamination& list = openFor<frmExamination>("0", "000101");
        QCOMPARE(list.findChild<QGroupBox*>("fmeList")->title(), QStringLiteral(" List of Examination (1)"));
        whenModal<frmExaminationFile>([this](frmExaminationFile& entry) {
            QCOMPARE(text(&entry, "txtFileValue(1)"), QStringLiteral("E1"));
            QCOMPARE(entry.findChild<DateBox*>("dtpFileValue(0)")->dateText(), QStringLiteral("07/04/2024"));
            type(&entry, "txtFileValue(1)", "E2");
            messages_->expect("Are you sure you want to save?", 4, "Employee Examination File", MessageResult::Yes)
                .expect("Examination File has been successfully saved.", 64, "Employee Examination File");
            entry.saveButton()->click();
        });
        QTest::keyClick(list.grid(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(list.isVisible());
        const Recordset rows = run("sp_GetEmployeeExamination", {"000101"});
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, 1), QStringLiteral("CIVIL SERVICE"));
        QCOMPARE(list.grid()->TextMatrix(1, 1), QStringLiteral("CIVIL SERVICE"));
    }

    // After the entry window the list is on the row the entry saved, or on the row on file that
    // refused a new one, not on its first row: the examinations' modal entry and the
    // trainings' window of its own.
    void listShowsTheRowSavedOrOnFile()
    {
        run("sp_SaveEmployeeExamination", {"000101", "E1", "01/10/2024", "85", "V1", ""});
        run("sp_SaveEmployeeExamination", {"000101", "E1", "05/05/2024", "90", "V1", ""});
        run("sp_SaveEmployeeTraining", {"000101", "01/10/2024", "01/11/2024", "T1", "0", "0", "0", "V1", "C1", "8", "", "", "", "1"});
        run("sp_SaveEmployeeTraining", {"000101", "05/05/2024", "05/06/2024", "T1", "0", "0", "0", "V1", "C1", "8", "", "", "", "1"});
        // Adds an entry of that date; `onFile`: the row of that date is on file already.
        const auto fill = [this](EntryWindow& entry, const char* title, const QString& date, bool onFile) {
            type(&entry, "dtpFileValue(0)", date);
            type(&entry, "txtFileValue(1)", QString::fromLatin1(title));
            type(&entry, "txtFileValue(2)", "V1");
            if (qobject_cast<frmTrainingFile*>(&entry))
                type(&entry, "txtFileValue(3)", "C1");   // the conductor
            const QString caption = entry.logic().table().messageTitle;
            messages_->expect("Are you sure you want to save?", 4, caption, MessageResult::Yes);
            if (onFile)
                messages_->expectRefusalThenExit("Nothing was saved: the ", caption);
            else
                messages_->expect(entry.logic().table().savedMessage, 64, caption);
            entry.saveButton()->click();
            entry.close();
        };

        frmExamination& exams = openFor<frmExamination>("0", "000101");
        for (const auto& [date, onFile] : {std::pair{"05/05/2024", true}, std::pair{"07/04/2024", false}}) {
            whenModal<frmExaminationFile>([&](frmExaminationFile& entry) { fill(entry, "E1", date, onFile); });
            exams.RunPopupItem("keyAdd");
            QCOMPARE(exams.currentKey(), (QStringList{"000101", date, "E1"}));
        }
        Windows::Unload<frmExamination>();

        frmTraining& trainings = openFor<frmTraining>("0", "000101");
        for (const auto& [date, onFile] : {std::pair{"05/05/2024", true}, std::pair{"07/04/2024", false}}) {
            trainings.RunPopupItem("keyAdd");
            frmTrainingFile* entry = Windows::IfLoaded<frmTrainingFile>();
            QVERIFY(entry);
            fill(*entry, "T1", date, onFile);
            QTRY_VERIFY(!Windows::IsLoaded<frmTrainingFile>());
            QCOMPARE(trainings.currentKey(), (QStringList{"000101", date, "T1"}));
        }
    }
};

QTEST_MAIN(tst_historywindows)
#include "tst_historywindows.moc"
