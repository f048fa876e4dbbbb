// The employee file window, offscreen: opened from the menu by name, the department walk
// with the previous and next buttons, an empty department, the keys (F3 lookups, Esc's
// question, F3 never walking), and the record buttons opening their windows by name.

#include "employee/EmployeeWindows.h"
#include "employee/frmEmployeeFile.h"
#include "mainwindow/MenuActions.h"
#include "mainwindow/clsUserSettings.h"
#include "mainwindow/modMenuDispatch.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/MenuKeyRunner.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/WindowCatalogue.h"
#include "startup/modPersonnel.h"
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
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
    void RunReportModal(const QString&, const QStringList&, const QString&) override {}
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
    }

    void cleanup()
    {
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
    // messages; the walk keeps the window in view of the employee shown.
    void walksADepartment()
    {
        frmEmployeeFile& w = openFile(1, QStringLiteral("ER"));
        EmployeeListForm& form = w.listForm();
        QCOMPARE(form.txtPointer->text(), QStringLiteral("1 of 3"));
        QVERIFY(!form.cmdPosition[0]->isHidden());
        QVERIFY(!w.fmePointer[1]->isHidden());   // the F12 frame goes with the pointer
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::Edit));   // after the first activation
        form.cmdPosition[0]->click();
        QCOMPARE(w.txtFileValue[0]->text(), QStringLiteral("000002"));
        QCOMPARE(form.txtPointer->text(), QStringLiteral("2 of 3"));
        form.cmdPosition[0]->click();
        {
            ScriptedMessages messages;
            messages.expect(EmployeeListMessages::AtLast, MessageFlags::Information, Title);
            form.cmdPosition[0]->click();
            QVERIFY(messages.done());
        }
        QCOMPARE(w.txtFileValue[0]->text(), QStringLiteral("000003"));
        QCOMPARE(form.txtPointer->text(), QStringLiteral("3 of 3"));
        // F3 opens lookups; it never walks.
        w.txtFileValue[1]->setFocus();
        QTest::keyClick(w.txtFileValue[1], Qt::Key_F3);
        QCOMPARE(form.txtPointer->text(), QStringLiteral("3 of 3"));
        // Cancel goes back to view mode on the employee the walk shows.
        w.AddOrCancel();
        QCOMPARE(w.logic().EntryMode, int(clsEmployeeFile::View));
        QCOMPARE(w.txtFileValue[0]->text(), QStringLiteral("000003"));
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
        messages.expect(EmployeeFileText::ExitQuestion, MessageFlags::YesNo, Title, MessageResult::No);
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

    void recordButtonsOpenWindowsByName()
    {
        QStringList trace;
        WindowCatalogue::Register(QStringLiteral("frmTraining"), std::make_unique<RecordingWindow>(&trace));
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        w.AddOrCancel();   // view mode: the buttons the rights allow
        w.OpenRecordWindow(2);
        QCOMPARE(trace, (QStringList{"Unload", "ViewMode=0", "ModeKey=000002", "Show"}));
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Not yet available."), MessageFlags::OKOnly, Title);
        w.OpenRecordWindow(0);
        QVERIFY(messages.done());
    }

    void provincialAddressOpensOnTheShownEmployee()
    {
        QStringList trace;
        WindowCatalogue::Register(QStringLiteral("frmProvAddress"), std::make_unique<RecordingWindow>(&trace));
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        w.cmdProvAddress->click();
        QCOMPARE(trace, (QStringList{"Empnum=000002", "Show"}));
    }

    void keyButtonsRunTheMenuKeysAfterHiding()
    {
        QStringList ran;
        SetMenuKeyRunner([&ran](const QString& key) { ran << key; });
        frmEmployeeFile& w = openFile(0, QStringLiteral("000002"));
        QTest::keyClick(w.txtFileValue[1], Qt::Key_F9, Qt::ControlModifier);
        QVERIFY(!Windows::frameOf(&w)->isVisible());
        w.cmdDepartment[1]->click();
        w.cmdDepartment[3]->click();   // F12 runs nothing
        SetMenuKeyRunner({});
        QCOMPARE(ran, (QStringList{"keyEmployeesIndividual", "keyEmployeesDepartment"}));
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
        QVERIFY(!w.cmdSaveAll->isEnabled());
        QCOMPARE(w.txtFileValue[1]->text(), QStringLiteral("SANTOS"));
    }

private:
    std::unique_ptr<TestDatabase> db_;
};

QTEST_MAIN(tst_frmemployeefile)
#include "tst_frmemployeefile.moc"
