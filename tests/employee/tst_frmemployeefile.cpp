// The employee file window, offscreen: opened from the menu by name, the department walk
// with the previous and next buttons, an empty department, every key of the window, the
// tab rights, the close question, the record buttons and their rights, Add Picture.

#include "employee/EmployeeWindows.h"
#include "employee/frmEmployeeFile.h"
#include "mainwindow/MenuActions.h"
#include "mainwindow/clsUserSettings.h"
#include "mainwindow/modMenuDispatch.h"
#include "database/Currency.h"
#include "database/Statement.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/CompanySwitch.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MenuKeyRunner.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/WindowCatalogue.h"
#include "startup/modPersonnel.h"
#include "support/MainWindowStandIn.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

namespace {

const QString Title = QStringLiteral("Employee Profile");

void addEmployee(const char* empnum, const char* last, const char* department)
{
    clsEmployeeProfile p;
    p.SaveIdentification(empnum, last, "ANA", "LOPEZ", "", "03/15/1990", "", "", "S", "F", "", "", "", "", "", "", "",
                         "L", "", "1");
    p.SaveEmployment(empnum, department, "", "RN", "", "", "", "R", "01/15/2020", "", "", "", "", "", "", "", "", "",
                     "1", "", "", "", "");
}

// The menu's view of the program: windows by their registered names, the employee list
// answering with a scripted pick.
class CatalogueActions final : public MenuActions {
public:
    QString picked;
    MenuWindow* Window(const QString& name) override { return WindowCatalogue::Find(name); }
    bool LookupAvailable() const override { return true; }
    bool PickEmployee(QString& code) override
    {
        code = picked;
        return !picked.isEmpty();
    }
    bool PickDepartment(QString& code) override { return PickEmployee(code); }
    bool ShowCodeList(const QString&) override { return false; }
    QString UserRights() const override { return QStringLiteral("AA"); }
    bool OpenEmployeeSelection() override { return false; }
    bool ReportRunnerAvailable() const override { return false; }
    void RunReportModal(const QString&, const ReportValues&, const QString&) override {}
    QString CompanyName() const override { return {}; }
    QString CompanyAddress() const override { return {}; }
    void ExitProgram() override {}
};

// A record window as the catalogue sees one: what the employee file set and showed.
struct RecordingWindow final : MenuWindow {
    QStringList* trace;
    explicit RecordingWindow(QStringList* t) : trace(t) {}
    void Hide() override {}
    void Unload() override { *trace << "Unload"; }
    void Show(bool) override { *trace << "Show"; }
    void SetCaption(const QString&) override {}
    QVariant Property(const QString&) const override { return {}; }
    void SetProperty(const QString& name, const QVariant& value) override { *trace << name + "=" + value.toString(); }
};

frmEmployeeFile& openFile(long viewMode, const QString& key)
{
    Windows::Unload<frmEmployeeFile>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmEmployeeFile::setViewMode(viewMode);
    frmEmployeeFile::setModeKey(key);
    frmEmployeeFile::Open();
    frmEmployeeFile* w = Windows::IfLoaded<frmEmployeeFile>();
    if (w) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            w->listForm().Activated();   // as the window system would
    }
    return *Windows::IfLoaded<frmEmployeeFile>();
}

} // namespace

class tst_frmemployeefile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qInfo("backend: %s", qPrintable(TestDatabase::backendName()));
        RegisterEmployeeWindows();
    }

    void init()
    {
        db_ = std::make_unique<TestDatabase>();
        objTabulon = std::make_unique<clsTabulon>(db_->db());
        objTabulon->objGender().addItem("F", "Female");
        objTabulon->objGender().addItem("M", "Male");
        addEmployee("000001", "ABAD", "ER");
        addEmployee("000002", "BAUTISTA", "ER");
        addEmployee("000003", "CRUZ", "ER");
        addEmployee("000009", "ZAMORA", "OR");
        rights_.clear();
        clsEmployeeFile::SetRightsSource([this](const QString& name) { return rights_.value(name); });
    }

    void cleanup()
    {
        clsEmployeeFile::SetRightsSource({});
        Windows::Unload<frmEmployeeFile>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        objTabulon.reset();
        ReleaseEmployeeProfile();
        db_.reset();
    }

    void menuOpensTheEmployee()
    {
        clsUserSettings rights;
        rights.setFile(QStringLiteral("1"));
        rights.setFileEmployeesIndividual(QStringLiteral("1"));
        CatalogueActions actions;
        actions.picked = QStringLiteral("000002");
        RunMenuKey(QStringLiteral("keyEmployeesIndividual"), actions, rights);
        frmEmployeeFile* w = Windows::IfLoaded<frmEmployeeFile>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->txtFileValue[1]->text(), QStringLiteral("BAUTISTA"));
        QCOMPARE(frmEmployeeFile::ViewMode(), 0L);
        QVERIFY(w->listForm().cmdPosition[0]->isHidden());
    }

    // Three employees of a department: the pointer, next and previous with the edge
    // messages. A step shows the employee in view mode, so Cancel later comes back to the
    // employee the pointer names; a step that would drop typed changes asks first.
    void walksADepartment()
    {
        rights_["FileEmployeesTrainingIndividual"] = "1";
        frmEmployeeFile& w = openFile(1, QStringLiteral("ER"));
        EmployeeListForm& form = w.listForm();
        QCOMPARE(form.txtPointer->text(), QStringLiteral("1 of 3"));
        QVERIFY(!form.cmdPosition[0]->isHidden());
        QVERIFY(!w.fmePointer[1]->isHidden());   // the F12 frame goes with the pointer
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::Edit));   // after the first activation
        QVERIFY(!w.cmdFile[2]->isEnabled());
        form.cmdPosition[0]->click();
        QCOMPARE(w.txtFileValue[0]->text(), QStringLiteral("000002"));
        QCOMPARE(form.txtPointer->text(), QStringLiteral("2 of 3"));
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::View));
        QVERIFY(w.cmdFile[2]->isEnabled());
        // The add caption's key and words stand on two lines, so the button shows it whole.
        QVERIFY(w.cmdAddCancel->text().endsWith(QStringLiteral("\nAdd Employee")));
        QVERIFY(w.cmdAddCancel->sizeHint().width() <= w.cmdAddCancel->width());
        form.cmdPosition[0]->click();
        {
            ScriptedMessages messages;
            messages.expect(EmployeeListMessages::AtLast, MessageFlags::Information, Title);
            form.cmdPosition[0]->click();
            QVERIFY(messages.done());
        }
        QCOMPARE(w.txtFileValue[0]->text(), QStringLiteral("000003"));
        QCOMPARE(form.txtPointer->text(), QStringLiteral("3 of 3"));
        // F3 and F4 walk as the labels beside the pointer say, from any box but a code box,
        // whose F3 opens its list.
        w.txtFileValue[1]->setFocus();
        QTest::keyClick(w.txtFileValue[1], Qt::Key_F3);
        QCOMPARE(form.txtPointer->text(), QStringLiteral("2 of 3"));
        QTest::keyClick(w.txtFileValue[1], Qt::Key_F4);
        QCOMPARE(form.txtPointer->text(), QStringLiteral("3 of 3"));
        {
            ScriptedLookup lookup;
            lookup.cancel(QStringLiteral("objGender"));
            w.txtFileValue[9]->setFocus();
            QTest::keyClick(w.txtFileValue[9], Qt::Key_F3);
            QCOMPARE(lookup.shown().size(), 1);
        }
        QCOMPARE(form.txtPointer->text(), QStringLiteral("3 of 3"));

        w.txtFileValue[1]->end(false);
        QTest::keyClicks(w.txtFileValue[1], QStringLiteral("X"));
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::Edit));
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::No);
            form.cmdPosition[1]->click();
            QVERIFY(messages.done());
        }
        QCOMPARE(form.txtPointer->text(), QStringLiteral("3 of 3"));
        QCOMPARE(w.txtFileValue[1]->text(), QStringLiteral("CRUZX"));
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
            w.AddOrCancel();
            QVERIFY(messages.done());
        }
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::View));
        QCOMPARE(w.txtFileValue[0]->text(), QStringLiteral("000003"));
        QCOMPARE(w.txtFileValue[1]->text(), QStringLiteral("CRUZ"));
    }

    // Looking is no edit: a walk step asks nothing when nothing was typed, however the focus
    // went round the boxes (rate boxes reformat their amounts when left) and from whatever box
    // F4 and F3 were pressed in, a date box too; the file stays in view mode.
    void walkingAfterLookingAsksNothing()
    {
        frmEmployeeFile& w = openFile(1, QStringLiteral("ER"));
        EmployeeListForm& form = w.listForm();
        ScriptedMessages none;
        const auto leaveBoxes = [&w] {
            w.sstEmployeeFile->setCurrentIndex(3);
            for (int box : {72, 73, 35, 34}) {
                w.txtFileValue[box]->setFocus();
                QTest::keyClick(w.txtFileValue[box], Qt::Key_Tab);
            }
        };
        leaveBoxes();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QCOMPARE(form.txtPointer->text(), QStringLiteral("2 of 3"));
        leaveBoxes();
        w.sstEmployeeFile->setCurrentIndex(2);
        w.dtpFileValue[1]->setFocus();
        QTest::keyClick(w.dtpFileValue[1], Qt::Key_F4);
        QCOMPARE(form.txtPointer->text(), QStringLiteral("3 of 3"));
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::View));
        QTest::keyClick(w.dtpFileValue[1], Qt::Key_F3);
        QCOMPARE(form.txtPointer->text(), QStringLiteral("2 of 3"));
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::View));
        QVERIFY2(none.shown().isEmpty(), qPrintable(none.shown().join('\n')));
        QVERIFY(w.cmdFile[5]->isEnabled());
    }

    // A refused check shows the tab of the box it names and puts the focus in it, a date box too.
    void refusedCheckShowsItsBox()
    {
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));   // no employment type on file
        w.sstEmployeeFile->setCurrentIndex(4);
        w.txtFileValue[40]->setFocus();
        {
            ScriptedMessages messages;
            messages.expect(QStringLiteral("Employement Type is empty. Please check"), MessageFlags::OKOnly, Title);
            QTest::keyClick(w.txtFileValue[40], Qt::Key_F2);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QCOMPARE(w.sstEmployeeFile->currentIndex(), 2);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txtFileValue[26]));

        w.sstEmployeeFile->setCurrentIndex(2);
        w.dtpFileValue[0]->setDateText(QString());
        w.logic().Date[0].clear();
        {
            ScriptedMessages messages;
            messages.expect(QStringLiteral("Birthdate is empty. Please check"), MessageFlags::OKOnly, Title);
            QTest::keyClick(w.txtFileValue[26], Qt::Key_F2);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QCOMPARE(w.sstEmployeeFile->currentIndex(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.dtpFileValue[0]));
    }

    // Add empties every box, the pointer too, and Cancel shows it again. The dependent's age
    // boxes take typing (a birth date may be unknown); the grids, the tab strip, the key
    // buttons and the pointer buttons are skipped by Tab.
    void addEmptiesThePointerAgeBoxesTakeTypingTabSkipsKeyButtons()
    {
        frmEmployeeFile& w = openFile(1, QStringLiteral("ER"));
        EmployeeListForm& form = w.listForm();
        QCOMPARE(form.txtPointer->text(), QStringLiteral("1 of 3"));
        w.AddOrCancel();   // back to view mode
        w.AddOrCancel();   // add
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::Add));
        QCOMPARE(form.txtPointer->text(), QString());
        w.AddOrCancel();   // cancel
        QCOMPARE(form.txtPointer->text(), QStringLiteral("1 of 3"));

        for (int box : {64, 70, 69}) {
            QVERIFY(!w.txtFileValue[box]->isReadOnly());
            QVERIFY(w.txtFileValue[box]->focusPolicy() & Qt::TabFocus);
        }
        for (int box : {89, 90})
            QVERIFY(w.txtFileValue[box]->isReadOnly());
        QList<QWidget*> skipped(w.cmdDepartment.begin(), w.cmdDepartment.end());
        skipped << form.cmdPosition[0] << form.cmdPosition[1];
        const QList<FlexGrid*> grids = w.findChildren<FlexGrid*>();
        const QList<QToolButton*> tabs = w.sstEmployeeFile->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(grids.size() >= 4);
        QCOMPARE(tabs.size(), w.sstEmployeeFile->count());
        // The tab editors' grids are stops of the tab order (Tab leaves them at once).
        for (FlexGrid* grid : grids)
            QVERIFY2(grid->focusPolicy() & Qt::TabFocus, qPrintable(grid->objectName()));
        for (QToolButton* tab : tabs)
            skipped << tab;
        for (QWidget* widget : skipped) {
            QVERIFY(widget);
            QVERIFY2(!(widget->focusPolicy() & Qt::TabFocus), qPrintable(widget->objectName()));
        }
    }

    void departmentOfOneHasNoPointer()
    {
        frmEmployeeFile& w = openFile(1, QStringLiteral("OR"));
        QVERIFY(w.listForm().cmdPosition[0]->isHidden());
        QVERIFY(w.fmePointer[1]->isHidden());
        QCOMPARE(w.txtFileValue[0]->text(), QStringLiteral("000009"));
    }

    void emptyDepartmentGivesItsMessageAndNoWindow()
    {
        ScriptedMessages messages;
        messages.expect(EmployeeListMessages::NoEmployees, MessageFlags::OKOnly, Title);
        Windows::Unload<frmEmployeeFile>();
        frmEmployeeFile::setViewMode(1);
        frmEmployeeFile::setModeKey(QStringLiteral("ICU"));
        frmEmployeeFile::Open();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(messages.done());
        QVERIFY(!Windows::IsLoaded<frmEmployeeFile>());
        QCOMPARE(frmEmployeeFile::ModeKey(), QString());   // the employee file forgets it
    }

    void escAsksAtOnceAndF3PicksACode()
    {
        frmEmployeeFile& w = openFile(0, QStringLiteral("000001"));
        w.sstEmployeeFile->setCurrentIndex(0);
        QLineEdit* gender = w.txtFileValue[9];
        gender->setFocus();
        {
            ScriptedLookup lookup;
            lookup.pick(QStringLiteral("objGender"), QStringLiteral("M"));
            QTest::keyClick(gender, Qt::Key_F3);
            QVERIFY(lookup.problems().isEmpty());
        }
        QCOMPARE(gender->text(), QStringLiteral("M"));
        QCOMPARE(w.logic().Description[9], QStringLiteral("Male"));
        ScriptedMessages messages;
        messages.expect(EmployeeFileText::ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::No);
        QTest::keyClick(gender, Qt::Key_Escape);
        QVERIFY(messages.done());
        QVERIFY(Windows::IsLoaded<frmEmployeeFile>());
        QCOMPARE(frmEmployeeFile::ModeKey(), QStringLiteral("000001"));
    }

    void typedTextAndDateKeys()
    {
        frmEmployeeFile& w = openFile(0, QStringLiteral("000001"));
        w.AddOrCancel();   // back to view mode
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::View));
        w.AddOrCancel();   // add
        QTest::keyClicks(w.txtFileValue[0], QStringLiteral("ab-1 '"));
        QCOMPARE(w.txtFileValue[0]->text(), QStringLiteral("AB1"));
        QTest::keyClicks(w.txtFileValue[13], QStringLiteral("o'neil"));
        QCOMPARE(w.txtFileValue[13]->text(), QStringLiteral("O`NEIL"));
        QTest::keyClicks(w.dtpFileValue[0], QStringLiteral("01022000"));
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::Add));
        QCOMPARE(w.txtAge[0]->text().isEmpty(), false);
    }

    // A tab editor by keyboard: Add puts the focus in the code box, Enter there goes to Save,
    // Enter on Save saves and the grid shows the row; Enter on the grid loads it. While a
    // new employee is entered the editor is closed.
    void skillEditorKeys()
    {
        objTabulon->objSkill().addItem("05", "Carpentry");
        objTabulon->objSkill().addItem("06", "Driving");
        frmEmployeeFile& w = openFile(0, QStringLiteral("000001"));
        w.sstEmployeeFile->setCurrentIndex(7);
        auto* add = w.findChild<QPushButton*>(QStringLiteral("cmdAddSkill"));
        auto* save = w.findChild<QPushButton*>(QStringLiteral("cmdSaveSkill"));
        auto* remove = w.findChild<QPushButton*>(QStringLiteral("cmdRemoveSkill"));
        QVERIFY(add && save && remove);
        QTest::mouseClick(add, Qt::LeftButton);
        QLineEdit* code = w.txtFileValue[66];
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(code));
        QVERIFY(!save->isEnabled());
        QTest::keyClicks(code, QStringLiteral("05"));
        QVERIFY(save->isEnabled());
        QTest::keyClick(code, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(save));
        {
            ScriptedMessages messages;
            messages.expect(QStringLiteral("Skill has been successfully saved."), MessageFlags::OKOnly, Title);
            QTest::keyClick(save, Qt::Key_Return);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QCOMPARE(w.mshSkills->Rows(), 2);
        QCOMPARE(w.mshSkills->TextMatrix(1, 0), QStringLiteral("Carpentry"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.mshSkills));
        QVERIFY(!remove->isEnabled());   // the saved entry was a new one: no row loaded yet
        QTest::keyClick(w.mshSkills, Qt::Key_Return);
        QVERIFY(remove->isEnabled());
        QCOMPARE(w.logic().Description[66], QStringLiteral("Carpentry"));
        // A second skill saved: the grid selects the row written, not the first. Typed and not
        // yet saved, it is asked about before Cancel drops it.
        QTest::mouseClick(add, Qt::LeftButton);
        QTest::keyClicks(code, QStringLiteral("06"));
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::No);
            QTest::keyClick(code, Qt::Key_F5);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
            QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::Edit));
        }
        {
            ScriptedMessages messages;
            messages.expect(QStringLiteral("Skill has been successfully saved."), MessageFlags::OKOnly, Title);
            QTest::mouseClick(save, Qt::LeftButton);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QCOMPARE(w.mshSkills->Rows(), 3);
        QCOMPARE(w.mshSkills->Row(), 2);

        {
            // Saved, the skills leave nothing unsaved: F5 (Cancel) right after asks nothing.
            ScriptedMessages none;
            QTest::keyClick(w.mshSkills, Qt::Key_F5);   // back to view mode
            QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::View));
            w.AddOrCancel();   // a new employee
            QVERIFY2(none.shown().isEmpty(), qPrintable(none.shown().join('\n')));
        }
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::Add));
        QVERIFY(!add->isEnabled());
        QVERIFY(!code->isEnabled());
        QVERIFY(!remove->isEnabled());
    }

    // The leave ledger shows its first six columns, after an edit of the ledger as after the display.
    void leaveLedgerKeepsItsColumnsAfterARemoval()
    {
        objTabulon->objLeaveCode().addItem("801", "Vacation Leave");
        for (const char* start : {"03/04/2024", "04/08/2024"})
            db_->db().run(Statement("sp_SaveEmployeeLeave").text("000001").text("801").text(start).text(start)
                              .text("1").text("").text("0").text("0"));
        frmEmployeeFile& w = openFile(0, QStringLiteral("000001"));
        w.sstEmployeeFile->setCurrentIndex(6);
        const auto flagColumnsHidden = [&w] { return w.mshLeaves->ColWidth(6) == 0 && w.mshLeaves->ColWidth(7) == 0; };
        QCOMPARE(w.mshLeaves->Rows(), 3);
        QVERIFY(flagColumnsHidden());
        w.mshLeaves->setRow(1);
        QTest::keyClick(w.mshLeaves, Qt::Key_Return);
        {
            ScriptedMessages messages;
            messages.expect(QStringLiteral("Are you sure you want to remove this leave?"), MessageFlags::YesNo | MessageFlags::DefaultButton2, Title,
                            MessageResult::Yes)
                .expect(QStringLiteral("Leave has been successfully removed."), MessageFlags::OKOnly, Title);
            w.findChild<QPushButton*>(QStringLiteral("cmdRemoveLeave"))->click();
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QCOMPARE(w.mshLeaves->Rows(), 2);
        QVERIFY(flagColumnsHidden());
    }

    // Enter in the leave code box looks the typed code up; the code's description offers
    // "Half day" and "Without  Pay", a cancelled list shows "UNKNOWN" and offers neither.
    void leaveCodeEnterLooksTheCodeUp()
    {
        objTabulon->objLeaveCode().addItem("801", "Vacation Leave");
        frmEmployeeFile& w = openFile(0, QStringLiteral("000001"));
        w.sstEmployeeFile->setCurrentIndex(6);
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdAddLeave")), Qt::LeftButton);
        QLineEdit* code = w.txtFileValue[87];
        QVERIFY(!w.chkFileValue[2]->isEnabled());
        QTest::keyClicks(code, QStringLiteral("801"));
        {
            ScriptedLookup lookup;
            lookup.pick(QStringLiteral("objLeaveCode"), QStringLiteral("801"));
            QTest::keyClick(code, Qt::Key_Return);
            QVERIFY2(lookup.problems().isEmpty(), qPrintable(lookup.problems().join('\n')));
        }
        QCOMPARE(w.logic().Description[87], QStringLiteral("Vacation Leave"));
        QVERIFY(w.chkFileValue[2]->isEnabled() && w.chkFileValue[3]->isEnabled());
        code->setFocus();
        {
            ScriptedLookup lookup;
            lookup.cancel(QStringLiteral("objLeaveCode"));
            QTest::keyClick(code, Qt::Key_Return);
        }
        QCOMPARE(w.logic().Description[87], QStringLiteral("UNKNOWN"));
        QVERIFY(!w.chkFileValue[2]->isEnabled());
        // Typed and left by Tab, the code is looked up as Enter looks it up.
        code->setFocus();
        code->selectAll();
        QTest::keyClicks(code, QStringLiteral("801"));
        QTest::keyClick(code, Qt::Key_Tab);
        QCOMPARE(w.logic().Description[87], QStringLiteral("Vacation Leave"));
        QVERIFY(w.chkFileValue[2]->isEnabled() && w.chkFileValue[3]->isEnabled());
    }

    // In view mode a record button opens its window by name for the employee shown; a
    // button without its right is disabled and opens nothing, however it is reached.
    void recordButtonsOpenWindowsByName()
    {
        rights_["FileEmployeesTrainingIndividual"] = "1";
        rights_["FileEmployeesServiceRecordIndividual"] = "1";
        QStringList trace, medical;
        WindowCatalogue::Register(QStringLiteral("frmTraining"), std::make_unique<RecordingWindow>(&trace));
        WindowCatalogue::Register(QStringLiteral("frmMedicalRecord"), std::make_unique<RecordingWindow>(&medical));
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        QVERIFY(!w.cmdFile[2]->isEnabled());   // edit mode after the first activation
        w.AddOrCancel();   // view mode: the buttons the rights allow
        QVERIFY(w.cmdFile[2]->isEnabled());
        QVERIFY(w.cmdFile[5]->isEnabled());   // allowance needs no right
        QVERIFY(!w.cmdFile[1]->isEnabled());   // the medical record right is missing
        // Out of the Tab order, each button carries its key: Alt+T for the trainings.
        QTest::keyClick(w.txtFileValue[1], Qt::Key_T, Qt::AltModifier);
        QCOMPARE(trace, (QStringList{"Unload", "ViewMode=0", "ModeKey=000002", "Show"}));
        QStringList keys;
        for (QPushButton* b : w.cmdFile)
            keys << QKeySequence::mnemonic(b->text()).toString();
        QCOMPARE(keys, (QStringList{"Alt+V", "Alt+D", "Alt+T", "Alt+X", "Alt+E", "Alt+L", "Alt+B", "Alt+C", "Alt+N", "Alt+O"}));
        QTest::keyClick(w.txtFileValue[1], Qt::Key_D, Qt::AltModifier);   // a button the rights withhold: nothing
        w.OpenRecordWindow(1);
        QVERIFY(medical.isEmpty());
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Not yet available."), MessageFlags::OKOnly, Title);
        w.OpenRecordWindow(0);
        QVERIFY(messages.done());
    }

    // "File Advance Leave" (Alt+A) opens the advance leaves by name for the employee shown, modally;
    // a leave the window moved into the ledger shows at once, with the vacation days used.
    void fileAdvanceLeaveRefreshesTheLedger()
    {
        struct MovingWindow final : MenuWindow {
            QStringList* trace;
            explicit MovingWindow(QStringList* t) : trace(t) {}
            void Hide() override {}
            void Unload() override {}
            void Show(bool modal) override
            {
                *trace << (modal ? "Show modal" : "Show");
                PayrollConnection().run(Statement(QStringLiteral("sp_SaveEmployeeLeave"))
                                            .text("000002").text("801").text("03/02/2026").text("03/04/2026")
                                            .text("1").text("").text("0").text("0"));
            }
            void SetCaption(const QString&) override {}
            QVariant Property(const QString&) const override { return {}; }
            void SetProperty(const QString& name, const QVariant& value) override
            {
                *trace << name + "=" + value.toString();
            }
        };
        QStringList trace;
        WindowCatalogue::Register(QStringLiteral("frmLeavesAdvance"), std::make_unique<MovingWindow>(&trace));
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        w.sstEmployeeFile->setCurrentIndex(6);
        const QString usedBefore = w.txtFileValue[90]->text();
        QVERIFY(!w.mshLeaves->isEnabled());
        QTest::keyClick(w.txtFileValue[87], Qt::Key_A, Qt::AltModifier);
        QCOMPARE(trace, (QStringList{"GetEmpnum=000002", "Show modal"}));
        QVERIFY(w.mshLeaves->isEnabled());
        QCOMPARE(w.mshLeaves->TextMatrix(1, 0), QStringLiteral("801"));
        QCOMPARE(w.mshLeaves->TextMatrix(1, 2), QStringLiteral("03/02/2026"));
        QVERIFY(w.txtFileValue[90]->text() != usedBefore);
        QCOMPARE(Currency::parseOrZero(w.txtFileValue[90]->text()).toString(), QStringLiteral("3"));
    }

    // Every key of the window, alone and with Shift, Ctrl, Alt or Ctrl and Shift, from a box on tab 0.
    void windowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("does");
        for (const auto& [name, modifier] : {std::pair{"", 0}, std::pair{"Shift+", int(Qt::ShiftModifier)},
                                             std::pair{"Ctrl+", int(Qt::ControlModifier)},
                                             std::pair{"Alt+", int(Qt::AltModifier)},
                                             std::pair{"Ctrl+Shift+", int(Qt::ControlModifier | Qt::ShiftModifier)}}) {
            const QString m = QString::fromLatin1(name);
            QTest::newRow(qPrintable(m + "PageDown")) << int(Qt::Key_PageDown) << modifier << "next tab";
            QTest::newRow(qPrintable(m + "F5")) << int(Qt::Key_F5) << modifier << "add or cancel";
            QTest::newRow(qPrintable(m + "F9")) << int(Qt::Key_F9) << modifier << "keyEmployeesIndividual";
            QTest::newRow(qPrintable(m + "F10")) << int(Qt::Key_F10) << modifier << "keyEmployeesDepartment";
            QTest::newRow(qPrintable(m + "F2")) << int(Qt::Key_F2) << modifier << "save all";
            QTest::newRow(qPrintable(m + "Esc")) << int(Qt::Key_Escape) << modifier << "exit question";
        }
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 0 << "previous tab";
        QTest::newRow("F11") << int(Qt::Key_F11) << 0 << "nothing";
        QTest::newRow("F12") << int(Qt::Key_F12) << 0 << "nothing";
    }

    void windowKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, does);
        QStringList ran;
        SetMenuKeyRunner([&ran](const QString& k) { ran << k; });
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        const int tab = does == QLatin1String("previous tab") ? 2 : 0;
        w.sstEmployeeFile->setCurrentIndex(tab);
        QLineEdit* box = tab == 0 ? w.txtFileValue[4] : w.txtFileValue[24];
        box->setFocus();
        if (does == QLatin1String("exit question"))
            QTest::keyClicks(box, QStringLiteral("X"));   // Esc asks about what was typed
        const int modeBefore = w.logic().EntryMode;
        ScriptedMessages messages;
        if (does == QLatin1String("exit question"))
            messages.expect(EmployeeFileText::ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::No);
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        SetMenuKeyRunner({});
        const bool hidden = !Windows::frameOf(&w)->isVisible();
        if (does == QLatin1String("next tab"))
            QCOMPARE(w.sstEmployeeFile->currentIndex(), 1);
        else if (does == QLatin1String("previous tab"))
            QCOMPARE(w.sstEmployeeFile->currentIndex(), 1);
        else if (does == QLatin1String("add or cancel"))
            QVERIFY(w.logic().EntryMode != modeBefore);
        else if (does.startsWith(QLatin1String("key")))
            QVERIFY(hidden && ran == QStringList{does});
        else if (does == QLatin1String("save all"))
            QVERIFY(!messages.shown().isEmpty());   // Save All answers with a message in every case
        else if (does == QLatin1String("exit question"))
            QVERIFY(messages.done() && Windows::IsLoaded<frmEmployeeFile>());
        else
            QVERIFY(!hidden && ran.isEmpty() && messages.shown().isEmpty() && w.logic().EntryMode == modeBefore);
        if (does != QLatin1String("save all") && does != QLatin1String("exit question"))
            QVERIFY(messages.shown().isEmpty());
    }

    // PageUp and PageDown step over the tabs the rights withhold; the rights are read at
    // every activation and never give a tab back.
    void tabKeysAndRights()
    {
        rights_["EmployeeFileOtherDetails"] = "0";
        rights_["EmployeeFileWageAndTax"] = "0";
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        QVERIFY(!w.sstEmployeeFile->isTabEnabled(1));
        QVERIFY(w.sstEmployeeFile->isTabEnabled(4));
        QLineEdit* box = w.txtFileValue[1];   // above the tabs
        box->setFocus();
        const auto key = [box](Qt::Key k) {
            QTest::keyClick(box, k);
        };
        key(Qt::Key_PageDown);
        QCOMPARE(w.sstEmployeeFile->currentIndex(), 2);
        key(Qt::Key_PageDown);
        QCOMPARE(w.sstEmployeeFile->currentIndex(), 4);
        key(Qt::Key_PageUp);
        QCOMPARE(w.sstEmployeeFile->currentIndex(), 2);
        key(Qt::Key_PageUp);
        QCOMPARE(w.sstEmployeeFile->currentIndex(), 0);
        key(Qt::Key_PageUp);
        QCOMPARE(w.sstEmployeeFile->currentIndex(), 0);

        rights_["EmployeeFileContacts"] = "0";
        w.listForm().Activated();
        QVERIFY(!w.sstEmployeeFile->isTabEnabled(4));
        rights_.clear();
        w.listForm().Activated();
        QVERIFY(!w.sstEmployeeFile->isTabEnabled(1));
        QVERIFY(w.sstEmployeeFile->isEnabled());
        for (const char* r : {"EmployeeFileIdentification", "EmployeeFileOtherDetails", "EmployeeFileEmployment",
                              "EmployeeFileWageAndTax", "EmployeeFileContacts", "EmployeeFileDependents",
                              "EmployeeFileLeaves", "EmployeeFileSpecialSkills", "EmployeeFileOffenses",
                              "EmployeeFilePhoto"})
            rights_[r] = "0";
        w.listForm().Activated();
        QVERIFY(!w.sstEmployeeFile->isEnabled());
        key(Qt::Key_PageDown);
        QCOMPARE(w.sstEmployeeFile->currentIndex(), 0);
    }

    // A withheld tab is never shown nor reached by a key: a move from the last box before
    // Other Details lands past it, the withheld pages' boxes (the monthly rate among them) are
    // off, and with Identification withheld the window opens, and stays after F5 and
    // Cancel, on the first tab the user may see.
    void withheldTabsAreNeverReached()
    {
        rights_["EmployeeFileOtherDetails"] = "0";
        rights_["EmployeeFileWageAndTax"] = "0";
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        QVERIFY(!w.txtFileValue[35]->isEnabled());
        QVERIFY(!w.txtFileValue[14]->isEnabled());
        w.txtFileValue[44]->setFocus();
        QTest::keyClick(w.txtFileValue[44], Qt::Key_Down);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txtFileValue[24]));
        QCOMPARE(w.sstEmployeeFile->currentIndex(), 2);

        rights_.clear();
        rights_["EmployeeFileIdentification"] = "0";
        frmEmployeeFile& other = openFile(0, QStringLiteral("000002"));
        QCOMPARE(other.sstEmployeeFile->currentIndex(), 1);
        QVERIFY(!other.txtFileValue[4]->isEnabled());
        other.AddOrCancel();   // view mode
        QCOMPARE(other.sstEmployeeFile->currentIndex(), 1);
        other.AddOrCancel();   // add
        QCOMPARE(other.sstEmployeeFile->currentIndex(), 1);
        {
            ScriptedMessages messages;   // nothing typed: Cancel asks nothing
            other.AddOrCancel();
        }
        QCOMPARE(other.sstEmployeeFile->currentIndex(), 1);
        QVERIFY(!other.txtFileValue[4]->isEnabled());
    }

    // Esc and Close ask only when something typed is unsaved: a file only looked at (opened,
    // tabs changed) closes at once; the closed window forgets its employee. In view mode F2
    // does nothing, as Save All is off.
    // Tab goes on from every box of a tab to the next: the pages' own tab control, whose bar the
    // two rows of tabs replace, is no stop (Tab stayed in the Section box, the last of the order).
    void tabLeavesTheLastBoxOfATab()
    {
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        w.sstEmployeeFile->setCurrentIndex(2);
        w.txtFileValue[74]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txtFileValue[74]));
        QTest::keyClick(w.txtFileValue[74], Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != w.txtFileValue[74]);
        QVERIFY(w.isAncestorOf(QApplication::focusWidget()));
    }

    void closeQuestion()
    {
        frmEmployeeFile& looked = openFile(0, QStringLiteral("000002"));
        QTest::keyClick(looked.txtFileValue[1], Qt::Key_PageDown);
        QCOMPARE(looked.sstEmployeeFile->currentIndex(), 1);
        {
            ScriptedMessages none;
            QTest::keyClick(looked.txtFileValue[1], Qt::Key_Escape);
            QVERIFY(none.shown().isEmpty());
        }
        QVERIFY(!looked.isVisible());
        QCOMPARE(frmEmployeeFile::ModeKey(), QString());

        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        w.txtFileValue[4]->setFocus();
        QTest::keyClicks(w.txtFileValue[4], QStringLiteral("NAGA"));
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::No);
            w.cmdExit->click();
            QVERIFY(messages.done());
        }
        QVERIFY(Windows::IsLoaded<frmEmployeeFile>());
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
            QTest::keyClick(w.txtFileValue[1], Qt::Key_Escape);
            QVERIFY(messages.done());
        }
        QVERIFY(!w.isVisible());
        QCOMPARE(frmEmployeeFile::ModeKey(), QString());

        frmEmployeeFile& again = openFile(0, QStringLiteral("000002"));
        again.AddOrCancel();   // view mode
        ScriptedMessages none;
        QVERIFY(!again.cmdSaveAll->isEnabled());
        QTest::keyClick(again.txtFileValue[1], Qt::Key_F2);   // Save All is off: its key does nothing
        again.cmdExit->click();
        QVERIFY(none.shown().isEmpty());
        QVERIFY(!again.isVisible());
    }

    // A company switch under the employee file: with typed changes it asks first (No keeps
    // the company and the changes), then shows the employee again under the new company in
    // view mode, or closes when that company does not have him.
    void followsACompanySwitch()
    {
        SelectedCompanyCode.clear();
        clsEmployeeProfile().SaveIdentification("000002", "BAUTISTA", "ANA", "LOPEZ", "", "03/15/1990", "", "", "S", "F",
                                                "", "", "", "", "", "", "", "L", "", "1", "", "", "A");
        SelectedCompanyCode = QStringLiteral("A");
        const auto switchTo = [](const QString& company) {
            return CompanySwitch::Run([&] {
                SelectedCompanyCode = company;
                return true;
            });
        };
        // 000003 has no company: every company has him.
        frmEmployeeFile& both = openFile(0, QStringLiteral("000003"));
        QTest::keyClicks(both.txtFileValue[1], QStringLiteral("X"));
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::No);
            QVERIFY(!switchTo(QStringLiteral("B")));
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QCOMPARE(SelectedCompanyCode, QStringLiteral("A"));
        QCOMPARE(both.txtFileValue[1]->text(), QStringLiteral("CRUZX"));
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
            QVERIFY(switchTo(QStringLiteral("B")));
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QVERIFY(both.isVisible());
        QCOMPARE(both.txtFileValue[1]->text(), QStringLiteral("CRUZ"));
        QCOMPARE(both.logic().EntryMode, int(clsEmployeeFile::View));

        SelectedCompanyCode = QStringLiteral("A");
        QPointer<frmEmployeeFile> ofA = &openFile(0, QStringLiteral("000002"));
        QCOMPARE(ofA->txtFileValue[1]->text(), QStringLiteral("BAUTISTA"));
        ofA->AddOrCancel();   // view mode: nothing to ask about
        {
            ScriptedMessages none;
            QVERIFY(switchTo(QStringLiteral("B")));
            QVERIFY(none.shown().isEmpty());
        }
        QVERIFY(!ofA || !ofA->isVisible());
        SelectedCompanyCode.clear();
    }

    // Add Picture shows the picked file; a walk step drops the pending picture (after
    // asking) and shows the next employee's, who has none.
    void addPictureShowsItUntilTheNextEmployee()
    {
        QTemporaryDir dir;
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(dir.filePath("p.jpg")));
        frmEmployeeFile& w = openFile(1, QStringLiteral("ER"));
        w.sstEmployeeFile->setCurrentIndex(9);
        ScriptedFileDialog dialog;
        dialog.answer(dir.filePath("p.jpg"));
        w.cmdAddPicture->click();
        QCOMPARE(w.imgPhoto->pixmap().size(), QSize(30, 20));
        QVERIFY(!w.logic().PendingPhoto.isEmpty());
        ScriptedMessages messages;
        messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
        w.listForm().cmdPosition[0]->click();
        QVERIFY(messages.done());
        QCOMPARE(w.listForm().txtPointer->text(), QStringLiteral("2 of 3"));
        QVERIFY(w.logic().PendingPhoto.isEmpty());
        QVERIFY(w.imgPhoto->pixmap().isNull());
        QCOMPARE(w.sstEmployeeFile->currentIndex(), 9);   // the walk stays on the tab shown
    }

    void provincialAddressOpensOnTheShownEmployee()
    {
        QStringList trace;
        WindowCatalogue::Register(QStringLiteral("frmProvAddress"), std::make_unique<RecordingWindow>(&trace));
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        w.cmdProvAddress->click();
        QCOMPARE(trace, (QStringList{"Empnum=000002", "Show"}));
    }

    // The leave remarks are a box of several lines; Enter never breaks a line in it but goes
    // on (to the tab's Save when it can save), and the typed text, with the boxes' guards, is
    // what the file holds.
    // At 1024x768 the whole window is on the screen and every description shows whole, the
    // longest of its list too, in the font in use; a code box shows its code from its start.
    // A site's description longer than the room a window may give it ends in "..." with the
    // whole as its tooltip, and widens the window for no employee.
    void descriptionsFitTheWindowAt1024()
    {
        const QString longest = QStringLiteral("DEPARTMENT OF OBSTETRICS AND GYNECOLOGY - OUTPATIENT SERVICES");
        objTabulon->objdepartment().addItem("OPD", longest);
        addEmployee("000011", "DELA CRUZ", "OPD");
        objTabulon->objdepartment().addItem("OB", "OBSTETRICS AND GYNECOLOGY");
        objTabulon->objdepartment().addItem("ER", "EMERGENCY ROOM");
        objTabulon->objPosition().addItem("RN", "RADIOLOGIC TECHNOLOGIST");
        objTabulon->objRepGroup().addItem("R", "REGULAR EMPLOYEES");
        objTabulon->objEmployType().addItem("V", "REGULAR");
        objTabulon->objTaxCode().addItem("ME4", "MARRIED WITH 4 DEPENDENTS");
        addEmployee("000010", "DIAZ", "OB");
        ProgramStyle::install();
        MainWindowStandIn main;
        frmEmployeeFile& w = openFile(0, QStringLiteral("000010"));
        QWidget* frame = Windows::frameOf(&w);
        QVERIFY(frame->width() <= 1024 && frame->height() <= 768);
        QStringList cut;
        for (int tab : {0, 2, 3}) {
            w.sstEmployeeFile->setCurrentIndex(tab);
            (void)frame->grab();
            for (auto it = w.lblDescription.cbegin(); it != w.lblDescription.cend(); ++it) {
                auto* label = qobject_cast<QLabel*>(it.value());
                if (label && label->isVisible() && !TextFit::fits(label))
                    cut << label->text();
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        QCOMPARE(w.lblDescription.value(24)->property("text").toString(), QStringLiteral("OBSTETRICS AND GYNECOLOGY"));
        // A code longer than its box shows from its start, and whole in the box's tooltip.
        QLineEdit* position = w.txtFileValue[25];
        position->setText(QStringLiteral("RADIOLOGIC-TECHNOLOGIST-III"));
        QCOMPARE(position->cursorPosition(), 0);
        // The same text put in again (the employee shown again, F9 given up) still shows its start.
        position->setText(position->text());
        QCOMPARE(position->cursorPosition(), 0);
        QVERIFY(!TextFit::fits(position));
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), position->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(position, &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("RADIOLOGIC-TECHNOLOGIST-III"));
        QToolTip::hideText();
        // A title of some twenty capitals shows whole in the header.
        w.txtFileValue[94]->setText(QStringLiteral("SUPERVISING ADMIN OFFICER"));
        QVERIFY(TextFit::fits(w.txtFileValue[94]));

        frmEmployeeFile& other = openFile(0, QStringLiteral("000011"));
        frame = Windows::frameOf(&other);
        QVERIFY2(frame->width() <= 1024, qPrintable(QString::number(frame->width())));
        other.sstEmployeeFile->setCurrentIndex(2);
        (void)frame->grab();
        auto* department = qobject_cast<QLabel*>(other.lblDescription.value(24));
        QCOMPARE(department->text(), longest);
        QVERIFY(TextFit::endsInDots(department));
        QVERIFY(frame->rect().contains(QRect(department->mapTo(frame, QPoint()), department->size())));
        QHelpEvent whole(QEvent::ToolTip, QPoint(2, 2), department->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(department, &whole);
        QTRY_COMPARE(QToolTip::text(), longest);
        QToolTip::hideText();
        Windows::Unload<frmEmployeeFile>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void remarksShowSeveralLines()
    {
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        QPlainTextEdit* remarks = w.txtLines.value(88);
        QVERIFY(remarks);
        QCOMPARE(w.textControl(88), static_cast<QWidget*>(remarks));
        w.sstEmployeeFile->setCurrentIndex(6);
        remarks->setFocus();
        QTRY_VERIFY(remarks->hasFocus());
        QTest::keyClicks(remarks, QStringLiteral("o'k then"));
        QTest::keyClick(remarks, Qt::Key_Return);
        QCOMPARE(w.logic().Text[88], QStringLiteral("O`K THEN"));
        QTRY_VERIFY(!remarks->hasFocus());
        // A paste past the box's 500 characters keeps the first 500.
        remarks->setFocus();
        QTRY_VERIFY(remarks->hasFocus());
        remarks->moveCursor(QTextCursor::End);
        remarks->insertPlainText(QString(600, QLatin1Char('X')));
        QCOMPARE(remarks->toPlainText().size(), 500);
        QTest::keyClick(remarks, Qt::Key_Return);
        QCOMPARE(w.logic().Text[88].size(), 500);
        QVERIFY(w.logic().Text[88].startsWith(QStringLiteral("O`K THENX")));
    }

    // Key buttons 0 and 1 hide the window and run their menu keys, asking first over typed
    // changes; 2 and 3 (F11, F12) do nothing at all.
    void keyButtonsRunTheMenuKeysAfterHiding()
    {
        QStringList ran;
        SetMenuKeyRunner([&ran](const QString& key) { ran << key; });
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        w.cmdDepartment[2]->click();
        w.cmdDepartment[3]->click();
        QVERIFY(Windows::frameOf(&w)->isVisible());
        QVERIFY(ran.isEmpty());
        {
            ScriptedMessages none;
            w.cmdDepartment[1]->click();
            QVERIFY2(none.shown().isEmpty(), qPrintable(none.shown().join('\n')));
        }
        QVERIFY(!Windows::frameOf(&w)->isVisible());
        Windows::frameOf(&w)->show();
        w.txtFileValue[1]->setFocus();
        QTest::keyClicks(w.txtFileValue[1], QStringLiteral("X"));
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::Edit));
        ScriptedMessages messages;
        messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
        QTest::keyClick(w.txtFileValue[1], Qt::Key_F9, Qt::ControlModifier);
        QVERIFY(messages.done());
        QVERIFY(!Windows::frameOf(&w)->isVisible());
        SetMenuKeyRunner({});
        QCOMPARE(ran, (QStringList{"keyEmployeesDepartment", "keyEmployeesIndividual"}));
    }

    // F9 and F10 through the menu, in the main window's area: a pick given up shows the file
    // again as it was, typed changes, a dependent's tick and the focus in its box all kept; a
    // pick asks first over typed changes, and No keeps the file without showing the list; Yes
    // and another employee picked shows that one.
    void keyButtonPicksKeepTypedChanges()
    {
        MainWindowStandIn main;
        QVERIFY(QTest::qWaitForWindowActive(main.window()));
        clsUserSettings rights;
        rights.setFile(QStringLiteral("1"));
        rights.setFileEmployeesIndividual(QStringLiteral("1"));
        CatalogueActions actions;
        int picks = 0;
        SetMenuKeyRunner([&](const QString& key) {
            ++picks;
            RunMenuKey(key, actions, rights);
        });
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        // It opens with the keyboard in its first box, not on the window itself.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txtFileValue[0]));
        w.txtFileValue[4]->setFocus();
        QTest::keyClicks(w.txtFileValue[4], QStringLiteral("NAGA"));
        for (const Qt::Key key : {Qt::Key_F10, Qt::Key_F9}) {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
            QTest::keyClick(QApplication::focusWidget(), key);   // the list given up
            QVERIFY(messages.done());
            QVERIFY(Windows::IsLoaded<frmEmployeeFile>() && Windows::frameOf(&w)->isVisible());
            QCOMPARE(w.txtFileValue[4]->text(), QStringLiteral("NAGA"));
            QCOMPARE(w.txtFileValue[1]->text(), QStringLiteral("BAUTISTA"));
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txtFileValue[4]));
        }
        QCOMPARE(picks, 2);
        // Esc now is the file's own, and asks.
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::No);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(messages.done());
            QVERIFY(Windows::frameOf(&w)->isVisible());
        }

        // Only a dependent's tick typed: the pick asks too; No shows no list.
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
            w.AddOrCancel();   // view mode: the name and town as stored
            QVERIFY(messages.done());
        }
        w.sstEmployeeFile->setCurrentIndex(5);
        QVERIFY(!w.logic().HoldsUnsavedEdits());
        w.chkFileValue[5]->click();
        QVERIFY(w.logic().HoldsUnsavedEdits());
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::No);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            QVERIFY(messages.done());
        }
        QCOMPARE(picks, 2);
        QVERIFY(Windows::frameOf(&w)->isVisible());
        QVERIFY(w.chkFileValue[5]->isChecked());
        // Yes, and another employee picked: the file shows him.
        actions.picked = QStringLiteral("000003");
        {
            ScriptedMessages messages;
            messages.expect(EmployeeFileText::IgnoreQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            QVERIFY(messages.done());
        }
        QCOMPARE(picks, 3);
        frmEmployeeFile* shown = Windows::IfLoaded<frmEmployeeFile>();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->txtFileValue[1]->text(), QStringLiteral("CRUZ"));
        // The file F9 opened is the file from then on: the one it replaced, once gone, takes
        // nothing of it along, and F9 given up (Esc in the list) leaves it open on its employee.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        actions.picked.clear();
        QTRY_VERIFY(shown->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(picks, 4);
        QCOMPARE(Windows::IfLoaded<frmEmployeeFile>(), shown);
        QVERIFY(Windows::frameOf(shown)->isVisible());
        QCOMPARE(shown->txtFileValue[1]->text(), QStringLiteral("CRUZ"));
        SetMenuKeyRunner({});
        Windows::Unload<frmEmployeeFile>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Add, type the new employee, F2 and Yes to the service record: the row is written and
    // the service record list opens on the new employee. (Last: it replaces the service
    // record window that the record button test finds missing.)
    void saveAllOfNewEmployeeOpensItsServiceRecord()
    {
        QStringList trace;
        WindowCatalogue::Register(QStringLiteral("frmServiceRecord"), std::make_unique<RecordingWindow>(&trace));
        LoggedEmployeeCode = QStringLiteral("HR0001");
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        QTest::keyClick(&w, Qt::Key_F5);   // the first activation's edit mode back to view mode
        QTest::keyClick(&w, Qt::Key_F5);   // add
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::Add));
        const std::pair<int, const char*> typed[] = {{0, "000777"}, {1, "SANTOS"}, {2, "MARIA"}, {3, "DIAZ"},
                                                     {24, "ER"},    {25, "RN"},     {27, "A"},     {35, "26,100.00"}};
        for (const auto& [box, text] : typed) {
            w.txtFileValue[box]->setFocus();
            w.txtFileValue[box]->selectAll();
            QTest::keyClicks(w.txtFileValue[box], QString::fromLatin1(text));
        }
        ScriptedMessages messages;
        messages.expect(EmployeeFileText::SaveQuestion, MessageFlags::YesNo, EmployeeFileText::SaveQuestionTitle,
                        MessageResult::Yes)
            .expect(EmployeeFileText::Saved, MessageFlags::OKOnly, Title)
            .expect(EmployeeFileText::ServiceRecordQuestion, MessageFlags::YesNo, EmployeeFileText::ServiceRecordTitle,
                    MessageResult::Yes)
            .expect(EmployeeFileText::ServiceRecordWritten, MessageFlags::Information, Title);
        QTest::keyClick(&w, Qt::Key_F2);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(trace, (QStringList{"Unload", "ViewMode=0", "ModeKey=000777", "Show"}));
        QCOMPARE(objEmployeeProfile().GetServiceRecord(QStringLiteral("000777")).rowCount(), 1);
        // Back in view mode on the saved employee, ready for the next one.
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::View));
        QVERIFY(!w.cmdSaveAll->isEnabled());
        QVERIFY(w.cmdAddCancel->text().endsWith(QStringLiteral("Add Employee")));
        QVERIFY(w.cmdFile[5]->isEnabled());
        QCOMPARE(w.txtFileValue[0]->text(), QStringLiteral("000777"));
        QCOMPARE(w.txtFileValue[1]->text(), QStringLiteral("SANTOS"));
        ScriptedMessages none;
        QTest::keyClick(&w, Qt::Key_F5);
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::Add));
        QVERIFY(none.shown().isEmpty());
    }

private:
    std::unique_ptr<TestDatabase> db_;
    QHash<QString, QString> rights_;
};

QTEST_MAIN(tst_frmemployeefile)
#include "tst_frmemployeefile.moc"
