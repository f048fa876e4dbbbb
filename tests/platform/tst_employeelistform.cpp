// The employee record list form: the opening protocol by ViewMode, the department walk
// with its pointer and edge messages, the ready flag, click by key, and on a real window
// the header, the pointer text and the properties that outlive the window.

#include "app/ProgramWiring.h"
#include "platform/ui/EmployeeListForm.h"
#include "platform/ui/MenuKeyRunner.h"
#include "platform/ui/WindowRegistry.h"
#include "support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Departments of the test: "D1" one employee, "D2" two, "D3" three, "D0" none.
class FakeEmployees final : public EmployeeListData {
public:
    // Derives the department's size from the digits after its first character, so "D2" yields
    // "D2-E1" and "D2-E2" and "D0" yields nothing. A tail that is not a number, such as the "X" of
    // the A to Z rows, converts to 0 and also yields an empty list.
    QStringList DepartmentEmployees(const QString& code) override
    {
        const int n = code.mid(1).toInt();
        QStringList numbers;
        for (int i = 1; i <= n; ++i)
            numbers << code + QStringLiteral("-E%1").arg(i);
        return numbers;
    }
    // The whole-staff list. Only the A to Z mode of the attendance window reads it, which is why
    // that row shows "A1".
    QStringList AllEmployees() override { return {QStringLiteral("A1"), QStringLiteral("A2")}; }
    EmployeeProfileInfo LoadProfile(const QString& empnum) override
    {
        // Each profile request is recorded, so the window test can prove one load for the first
        // employee and no other.
        loads << empnum;
        // The window places these seven values in its own field order, not in this one. The header
        // test checks that mapping.
        return {empnum, QStringLiteral("REYES, ANA M."), QStringLiteral("Single"), QStringLiteral("Nursing"),
                QStringLiteral("Nurse"), QStringLiteral("01/15/2020"), QStringLiteral("Female")};
    }
    QStringList loads;
};

// What the logic asked of its window.
class RecordingView final : public EmployeeListView {
public:
    // Records what the logic asks of its window instead of drawing. Every flag starts false and
    // the list starts empty, so a test sees only calls that really happened.
    void ShowPointer(bool visible) override { pointer = visible; }
    void ShowEmployee(const QString& empnum) override { shown << empnum; }
    void HideWindow() override { hidden = true; }
    void UnloadWindow() override { unloaded = true; }
    bool pointer = false;
    bool hidden = false;
    bool unloaded = false;
    QStringList shown;
};

// Dereferences the looked-up table without a check. The name must be among the windows registered
// in initTestCase.
const EmployeeListFormTable& member(const char* name)
{
    return *EmployeeListFormOf(QString::fromLatin1(name));
}

// A member window as the history windows build one: the shape's controls and its load.
class frmSampleList : public QWidget {
public:
    using Properties = EmployeeListProperties;
    // The form shares the properties slot kept for this window type, so they outlive any one
    // instance. Calling Load in the constructor means that building the window through
    // Windows::Default already opens it.
    frmSampleList()
        : form(member("frmMedicalRecord"), Windows::PropertiesOf<frmSampleList>(), this, hooks())
    {
        form.Load();
    }
    // The lambdas write into grids, events and mayLeave during the constructor's Load. Those
    // members are declared before form, so they already exist when the hooks first run.
    EmployeeListForm::Hooks hooks()
    {
        EmployeeListForm::Hooks h;
        h.fillGrid = [this](const QString& e) { grids << e; };
        // Logs every question and answers with the flag the test sets. False leaves the window
        // where it is.
        h.mayLeave = [this] {
            events << QStringLiteral("may leave?");
            return mayLeave;
        };
        h.beforePick = [this](int index) { events << QStringLiteral("before pick %1").arg(index); };
        return h;
    }
    QStringList grids;
    QStringList events;
    bool mayLeave = true;
    // Must stay declared after the fields the hooks touch; moving it up would let Load reach
    // members not yet constructed.
    EmployeeListForm form;
};

} // namespace

class TestEmployeeListForm : public QObject {
    Q_OBJECT

private slots:
    // The members' rows are registered from their folders, as the program does.
    void initTestCase() { RegisterProgramWindows(); }
    // Swaps in the fake data source and keeps the previous one for cleanup to restore. Clearing
    // loads keeps each test's profile requests separate.
    void init()
    {
        previous_ = SetEmployeeListData(&employees_);
        employees_.loads.clear();
    }
    void cleanup() { SetEmployeeListData(previous_); }

    // ViewMode "0" shows one employee by number and "1" walks a department. "2" walks the whole
    // staff only in the attendance window. Any other text shows nothing, as an unset mode does.
    // The pointer appears only when more than one employee can be walked.
    void opensByViewMode_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("viewMode");
        QTest::addColumn<QString>("modeKey");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("pointer");

        const QStringList none;
        QTest::newRow("one employee") << "frmTraining" << "0" << "000123" << QStringList{"000123"} << false;
        QTest::newRow("one employee, no number") << "frmTraining" << "0" << "" << none << false;
        QTest::newRow("never set") << "frmTraining" << "" << "D2" << none << false;
        QTest::newRow("department without code") << "frmTraining" << "1" << "" << none << false;
        QTest::newRow("department of one: no pointer") << "frmTraining" << "1" << "D1" << QStringList{"D1-E1"} << false;
        QTest::newRow("department of two") << "frmTraining" << "1" << "D2" << QStringList{"D2-E1"} << true;
        QTest::newRow("A to Z elsewhere: as never set") << "frmTraining" << "2" << "X" << none << false;
        QTest::newRow("A to Z in attendance") << "frmAttendance" << "2" << "X" << QStringList{"A1"} << true;
        // "01" is not read as 1: the mode is compared as text, so this row behaves as never set.
        QTest::newRow("other text") << "frmTraining" << "01" << "D2" << none << false;
    }

    void opensByViewMode()
    {
        QFETCH(QString, window);
        QFETCH(QString, viewMode);
        QFETCH(QString, modeKey);
        QFETCH(QStringList, shown);
        QFETCH(bool, pointer);
        // No expectations are scripted, so done() proves that loading raised no message in any of
        // these modes.
        ScriptedMessages messages;
        EmployeeListProperties properties{modeKey, viewMode};
        RecordingView view;
        EmployeeListFormLogic logic(*EmployeeListFormOf(window), properties, view);
        logic.Load();
        QCOMPARE(view.shown, shown);
        QCOMPARE(view.pointer, pointer);
        // The window is kept even when nothing is shown. Only an empty department clears this
        // flag.
        QVERIFY(logic.KeepWindow);
        QVERIFY(!view.hidden);
        QVERIFY(messages.done());
    }

    // Moves through a department: each step is (direction, employee shown, pointer text,
    // edge message or empty). Next is 0, previous 1.
    void walksWithEdgeMessages_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("pointers");
        QTest::addColumn<QStringList>("edges");

        // Trace: the walk opens on D2-E1 as "1 of 2". Next shows D2-E2 as "2 of 2". Next again
        // re-shows D2-E2 and raises the at-last message, so a step past the edge repeats the
        // current employee.
        QTest::newRow("two: next, next at the end")
            << "D2" << QList<int>{0, 0} << QStringList{"D2-E2", "D2-E2"} << QStringList{"2 of 2", "2 of 2"}
            << QStringList{"", EmployeeListMessages::AtLast};
        QTest::newRow("two: previous at the start")
            << "D2" << QList<int>{1} << QStringList{"D2-E1"} << QStringList{"1 of 2"}
            << QStringList{EmployeeListMessages::AtFirst};
        QTest::newRow("three: there and back")
            << "D3" << QList<int>{0, 0, 1, 1, 1} << QStringList{"D3-E2", "D3-E3", "D3-E2", "D3-E1", "D3-E1"}
            << QStringList{"2 of 3", "3 of 3", "2 of 3", "1 of 3", "1 of 3"}
            << QStringList{"", "", "", "", EmployeeListMessages::AtFirst};
    }

    void walksWithEdgeMessages()
    {
        QFETCH(QString, department);
        QFETCH(QList<int>, moves);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, pointers);
        QFETCH(QStringList, edges);
        EmployeeListProperties properties{department, QStringLiteral("1")};
        RecordingView view;
        EmployeeListFormLogic logic(member("frmExamination"), properties, view);
        logic.Load();
        // After loading, the pointer is at the first employee of N, and N comes from the
        // department code's digits.
        QCOMPARE(logic.PointerText(), QStringLiteral("1 of %1").arg(department.mid(1)));
        for (int i = 0; i < moves.size(); ++i) {
            ScriptedMessages messages;
            // An edge step must raise its message with the Information flag under the window's own
            // title. Other steps must raise none.
            if (!edges[i].isEmpty())
                messages.expect(edges[i], MessageFlags::Information, QStringLiteral("Employee Examination"));
            // Cleared before each step so that exactly one ShowEmployee call is expected per move.
            view.shown.clear();
            logic.Move(moves[i]);
            QCOMPARE(view.shown, QStringList{shown[i]});
            QCOMPARE(logic.PointerText(), pointers[i]);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
    }

    void noMoveWithoutPointer()
    {
        // "D1" gets mode "1" (a department of one) and "000123" gets mode "0". Neither has a
        // pointer, so both moves must show nothing and say nothing.
        for (const char* key : {"D1", "000123"}) {
            EmployeeListProperties properties{QString::fromLatin1(key), QString::fromLatin1(key[0] == 'D' ? "1" : "0")};
            RecordingView view;
            EmployeeListFormLogic logic(member("frmEducation"), properties, view);
            logic.Load();
            view.shown.clear();
            ScriptedMessages none;
            logic.Move(0);
            logic.Move(1);
            QVERIFY(view.shown.isEmpty());
            QVERIFY(none.done());
        }
    }

    // Each member says its own empty-walk text under its own title, hides, and unloads
    // itself at its activation; the allowance window walks a department like the others.
    void emptyDepartment_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("capital D") << "frmMedicalRecord" << EmployeeListMessages::NoEmployeesCapital
                                   << "Medical Record Profile";
        QTest::newRow("small d") << "frmEmployeeFile" << EmployeeListMessages::NoEmployees << "Employee Profile";
        QTest::newRow("allowance") << "frmAllowance" << EmployeeListMessages::NoEmployees << "Employee Allowance";
    }

    void emptyDepartment()
    {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(QString, title);
        ScriptedMessages messages;
        // The empty-walk message is OK-only and carries the window's title. Each member uses its
        // own text.
        if (!text.isEmpty())
            messages.expect(text, MessageFlags::OKOnly, title);
        EmployeeListProperties properties{QStringLiteral("D0"), QStringLiteral("1")};
        RecordingView view;
        EmployeeListFormLogic logic(*EmployeeListFormOf(window), properties, view);
        logic.Load();
        QVERIFY(messages.done());
        QVERIFY(view.hidden);
        QVERIFY(view.shown.isEmpty());
        QVERIFY(!logic.KeepWindow);
        // After the failed load, activation returns false and unloads the window.
        QVERIFY(!logic.Activate());
        QVERIFY(view.unloaded);
    }

    // A move made before Activate is ignored. Once Activate succeeds, the same move shows D2-E2
    // and Ready reports true.
    void readyWindowsMoveOnlyOnceActive()
    {
        EmployeeListProperties properties{QStringLiteral("D2"), QStringLiteral("1")};
        RecordingView view;
        EmployeeListFormLogic logic(member("frmEmployeeFile"), properties, view);
        logic.Load();
        view.shown.clear();
        logic.Move(0);
        QVERIFY(view.shown.isEmpty());
        QVERIFY(logic.Activate());
        logic.Move(0);
        QCOMPARE(view.shown, QStringList{"D2-E2"});
        QVERIFY(logic.Ready());
    }

    void clickByKeyRunsTheWindowsKeys()
    {
        QStringList ran;
        SetMenuKeyRunner([&ran](const QString& key) { ran << key; });
        EmployeeListProperties properties;
        RecordingView view;
        EmployeeListFormLogic logic(member("frmTraining"), properties, view);
        // Indexes 0 and 1 run the window's two menu keys. Index 2 runs nothing.
        logic.ClickByKey(0);
        logic.ClickByKey(1);
        logic.ClickByKey(2);
        // Reset because the runner captures the local list by reference, which must not outlive
        // this test.
        SetMenuKeyRunner({});
        QCOMPARE(ran, (QStringList{"keyEmployeesTrainingIndividual", "keyEmployeesTrainingDepartment"}));
    }

    // On a window: the grid first, then the header from the record, the pointer text; the
    // properties are still there after the window has gone, and the next load reads them.
    void windowShowsHeaderAndKeepsProperties()
    {
        // The properties are set before Default builds the window, because its constructor loads
        // from them at once.
        Windows::PropertiesOf<frmSampleList>() = {QStringLiteral("D3"), QStringLiteral("1")};
        frmSampleList& window = Windows::Default<frmSampleList>();
        // The grid is filled for the first employee before the header is loaded.
        QCOMPARE(window.grids, QStringList{"D3-E1"});
        QCOMPARE(employees_.loads, QStringList{"D3-E1"});
        const std::array<QString, 7> expected = {"D3-E1", "Single", "01/15/2020", "REYES, ANA M.",
                                                 "Nursing", "Nurse", "Female"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(window.form.txtFileValue[i]->text(), expected[i]);
        QCOMPARE(window.form.txtPointer->text(), QStringLiteral("1 of 3"));
        QVERIFY(!window.form.fmePointer[2]->isHidden());
        // Button 0 steps to the next employee, matching Move(0) of the logic tests.
        window.form.cmdPosition[0]->click();
        QCOMPARE(window.form.txtFileValue[0]->text(), QStringLiteral("D3-E2"));
        QCOMPARE(window.form.txtPointer->text(), QStringLiteral("2 of 3"));

        QVERIFY(Windows::Unload<frmSampleList>());
        // Forces the deferred deletion, so the checks below run after the window is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Windows::PropertiesOf<frmSampleList>().ModeKey, QStringLiteral("D3"));
        QCOMPARE(Windows::PropertiesOf<frmSampleList>().ViewMode(), 1L);

        // Switching to single-employee mode means the next window shows 000777 with its pointer
        // frame hidden.
        Windows::PropertiesOf<frmSampleList>().setViewMode(0);
        Windows::PropertiesOf<frmSampleList>().ModeKey = QStringLiteral("000777");
        frmSampleList& again = Windows::Default<frmSampleList>();
        QCOMPARE(again.form.txtFileValue[0]->text(), QStringLiteral("000777"));
        QVERIFY(again.form.fmePointer[2]->isHidden());
        // Unloaded so the next test builds a fresh window from its own properties.
        Windows::Unload<frmSampleList>();
    }

    // A window that may not be left (unsaved edits kept) neither steps nor picks; one that may
    // hears the pick before the menu runs it.
    void mayLeaveAndBeforePickGuardTheWalkAndThePick()
    {
        Windows::PropertiesOf<frmSampleList>() = {QStringLiteral("D3"), QStringLiteral("1")};
        frmSampleList& window = Windows::Default<frmSampleList>();
        QStringList ran;
        // The runner also appends to the window's events, so one list shows the pick hook and the
        // menu key in call order.
        SetMenuKeyRunner([&](const QString& key) { ran << key; window.events << key; });
        window.mayLeave = false;
        // With leaving refused, both the step and the department pick stop after asking. The
        // employee stays on D3-E1 and no key runs.
        window.form.cmdPosition[0]->click();
        window.form.cmdDepartment[1]->click();
        QCOMPARE(window.form.txtFileValue[0]->text(), QStringLiteral("D3-E1"));
        QVERIFY(ran.isEmpty());
        QCOMPARE(window.events, (QStringList{"may leave?", "may leave?"}));

        window.events.clear();
        window.mayLeave = true;
        window.form.cmdPosition[0]->click();
        window.form.cmdDepartment[1]->click();
        SetMenuKeyRunner({});
        QCOMPARE(window.form.txtFileValue[0]->text(), QStringLiteral("D3-E2"));
        // Each click asks first. The pick then reports index 1 before the menu runs the window's
        // department key.
        QCOMPARE(window.events, (QStringList{"may leave?", "may leave?", "before pick 1", "keyEmployeesMedicalRecordDepartment"}));
        Windows::Unload<frmSampleList>();
    }

private:
    // Owned by the test object, so the pointer handed to SetEmployeeListData stays valid from init
    // to cleanup.
    FakeEmployees employees_;
    EmployeeListData* previous_ = nullptr;
};

QTEST_MAIN(TestEmployeeListForm)
#include "tst_employeelistform.moc"
