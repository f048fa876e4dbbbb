#pragma once
// The employee record list form: the shape every window shares that shows one kind of an
// employee's records (medical records, trainings, ..., and the employee file itself), for
// one employee or while walking through the employees of a department.
//
// Written once, configured per window by a row its folder registers (menu keys, message
// title, empty-walk message, placement, pointer layout, header). Two halves:
//   - EmployeeListFormLogic: the opening protocol, the walk with its pointer and edge
//     messages, click by key. No widget; tests drive it through a small view interface.
//   - EmployeeListForm: the controls of the shape (the " Profile Info " header, the
//     pointer, the key buttons) on a window, and LoadEmployee.
//
// A member window keeps `EmployeeListProperties` as its registry-kept Properties, so
// ModeKey and ViewMode outlive the window: openers unload it, set them, and show it again.

#include "CompanySwitch.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <type_traits>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QWidget;

// ModeKey and ViewMode of one member window. ViewMode is held as its decimal text: a
// ViewMode never set reads as the empty text and loads nothing.
struct EmployeeListProperties {
    QString ModeKey;
    QString ViewModeText;

    long ViewMode() const { return ViewModeText.toLong(); }
    void setViewMode(long value) { ViewModeText = QString::number(value); }
};

// One member window of the shape.
struct EmployeeListFormTable {
    enum class Pointer { Frames, Labels, None };
    enum class Header { Full, NumberAndName, None };

    const char* window;          // "frmMedicalRecord"
    const char* individualKey;   // menu key run by key button 0
    const char* departmentKey;   // menu key run by key button 1
    const char* messageTitle;    // title of the walk's messages
    const char* emptyWalkText;   // nullptr: the window says nothing (it never walks)
    int topNumerator;            // Top = (main height - window height) * numerator / denominator
    int topDenominator;
    Pointer pointer;
    Header header;
    bool walksAll;               // ViewMode 2 walks every employee from A to Z
    bool readyFlag;              // moves are refused until the window is ready
};

namespace EmployeeListMessages {
// The members' empty-walk texts.
inline constexpr const char* NoEmployeesCapitalText = "There are no registered employees for this Department.";
inline constexpr const char* NoEmployeesText = "There are no registered employees for this department.";
inline const QString NoEmployeesCapital = QString::fromLatin1(NoEmployeesCapitalText);
inline const QString NoEmployees = QString::fromLatin1(NoEmployeesText);
inline const QString AtLast = QStringLiteral("You are at the LAST Employee of this Department.");
inline const QString AtFirst = QStringLiteral("You are at the FIRST Employee of this Department.");
} // namespace EmployeeListMessages

// The members register their rows from their own folders (RegisterListWindow, or this alone
// for a row whose window is not built yet); a later row of the same window replaces it.
void RegisterEmployeeListForm(const EmployeeListFormTable& row);
// A registered member by window name; nullptr for a name that is no member.
const EmployeeListFormTable* EmployeeListFormOf(const QString& window);

// What the header shows of an employee.
struct EmployeeProfileInfo {
    QString Empnum;
    QString Name;          // "LAST, FIRST M."
    QString CivilStatus;   // descriptions as the code lists give them ("UNKNOWN" for a code they lack)
    QString Department;
    QString Position;
    QString DateHired;     // as the record holds it
    QString Gender;
};

// Where the shape reads employees: the employee record's folder puts the real one in
// (SetEmployeeListData); tests put their own. Without one, walks are empty and the header
// shows blank boxes.
class EmployeeListData {
public:
    virtual ~EmployeeListData() = default;
    // A department's employee numbers in the order the database gives them.
    virtual QStringList DepartmentEmployees(const QString& departmentCode) = 0;
    // Every employee, A to Z.
    virtual QStringList AllEmployees() = 0;
    // Loads the employee into the shared employee record and gives the header's values.
    virtual EmployeeProfileInfo LoadProfile(const QString& empnum) = 0;
};
// Returns the one replaced (nullptr for none).
EmployeeListData* SetEmployeeListData(EmployeeListData* data);

// What is about to take the window away from the employee it shows: a walk step (or a jump
// to another employee of the walk), a key button's pick, or the window closing (a company switch
// included).
enum class ListLeaving { Step, Pick, Close };

// The list form's "may I leave?" question. A window that asks alike whatever leaves gives a
// function without arguments; one that asks for some leavings only takes the ListLeaving.
class MayLeaveHook {
public:
    MayLeaveHook() = default;
    template <class F>
        requires std::is_invocable_r_v<bool, F&, ListLeaving>
    MayLeaveHook(F ask) : ask_(std::move(ask))
    {
    }
    template <class F>
        requires(!std::is_invocable_r_v<bool, F&, ListLeaving> && std::is_invocable_r_v<bool, F&>)
    MayLeaveHook(F ask) : ask_([ask = std::move(ask)](ListLeaving) mutable { return ask(); })
    {
    }
    explicit operator bool() const { return bool(ask_); }
    bool operator()(ListLeaving why) const { return ask_(why); }

private:
    std::function<bool(ListLeaving)> ask_;
};

// What the logic asks of its window.
class EmployeeListView {
public:
    virtual ~EmployeeListView() = default;
    virtual void ShowPointer(bool visible) = 0;
    // Shows one employee: LoadEmployee, or the window's own display routine.
    virtual void ShowEmployee(const QString& empnum) = 0;
    virtual void HideWindow() = 0;
    virtual void UnloadWindow() = 0;
};

class EmployeeListFormLogic {
public:
    EmployeeListFormLogic(const EmployeeListFormTable& table, EmployeeListProperties& properties,
                          EmployeeListView& view);

    const EmployeeListFormTable& table() const { return table_; }
    EmployeeListProperties& properties() { return properties_; }

    // The load's part of the protocol: acts on ViewMode and ModeKey. A department without
    // employees hides the window, says so, and leaves KeepWindow false.
    void Load();
    // Activation: a window with a ready flag becomes ready; false when the window unloaded
    // itself (its walk was empty) and the activation must do nothing more.
    bool Activate();
    // Direction 0 next, 1 previous. Nothing outside a walk or while the window is not ready;
    // at an edge the message, and the same employee is shown again.
    void Move(int direction);
    // Key button i: 0 the Individual key, 1 the Department key, run by the menu's click by
    // key (RunMenuKeyByKey); the key run, or "" for none.
    QString ClickByKey(int index);

    QString PointerText() const;
    QString CurrentEmpnum() const { return WalkIndex < WalkEmpnums.size() ? WalkEmpnums.value(WalkIndex) : QString(); }
    // The employee on screen: the walk's current one, else the one the window opened on.
    QString ShownEmpnum() const;
    bool PointerVisible() const { return pointerVisible_; }
    bool Ready() const { return ready_; }
    void setReady(bool ready) { ready_ = ready; }

    bool KeepWindow = true;
    QStringList WalkEmpnums;
    int WalkCount = 0;
    int WalkIndex = 0;

private:
    void showPointer(bool visible);
    void walk(const QStringList& employees);

    const EmployeeListFormTable& table_;
    EmployeeListProperties& properties_;
    EmployeeListView& view_;
    bool pointerVisible_ = false;
    bool ready_ = false;
};

// The controls of the shape on a window, and LoadEmployee. The window places the
// controls (they are created as its children, each with its object name, e.g.
// "txtPointer", "cmdPosition(0)"), then calls Load() at the end of its construction.
class EmployeeListForm : public QObject, private EmployeeListView, public CompanyFollower {
    Q_OBJECT
public:
    struct Hooks {
        // LoadEmployee's first step: the window's grid for the employee.
        std::function<void(const QString& empnum)> fillGrid;
        // LoadEmployee's last step: the window's own finishing touches.
        std::function<void(const QString& empnum)> finish;
        // Replaces LoadEmployee entirely (the employee file's own display).
        std::function<void(const QString& empnum)> display;
        // Runs at every activation before the shape's own part (the employee file's rights).
        std::function<void()> activated;
        // Runs after the pointer was shown or hidden (controls of the window's own that go with it).
        std::function<void(bool visible)> pointerShown;
        // A company switch: whether the window may let its company go (asking when it holds
        // edits; none: the mayLeave hook answers), and the window's own following of it (none: the employee is
        // shown again, and the window closes when the new company does not have him).
        std::function<bool()> leaveCompany;
        std::function<void()> followCompany;
        // Asked before a walk step and a key button's pick (and by the window before it
        // closes, MayLeave), saying which of them asks: false keeps the window and its
        // employee as they are (the window asked about its unsaved edits and was told to stay).
        MayLeaveHook mayLeave;
        // Runs before a key button's pick goes to the menu (the window hides itself first).
        std::function<void(int index)> beforePick;
        // Where the focus goes when nothing of the window holds it (its list, its first box);
        // none, or one that cannot take the focus now: the window itself.
        std::function<QWidget*()> home;
    };

    EmployeeListForm(const EmployeeListFormTable& table, EmployeeListProperties& properties, QWidget* window,
                     Hooks hooks);

    EmployeeListFormLogic& logic() { return logic_; }
    const EmployeeListFormTable& table() const { return logic_.table(); }

    // The shared load steps: pointer hidden, KeepWindow, act on ViewMode.
    void Load();
    // Lays the window out without its title strip: every frame of the window moves up by
    // 380 twips and the window becomes 380 twips lower.
    void Initialized_Form();
    void ShowPointer(bool visible) override;
    void LoadEmployee(const QString& empnum);
    // A walk step, after the mayLeave hook agreed.
    void Move(int direction);
    // Key button `index`'s pick, after the mayLeave hook agreed and beforePick ran.
    void ClickByKey(int index);
    bool LeaveCompany() override;
    void FollowCompany() override;
    // The mayLeave hook's answer (true without one).
    bool MayLeave(ListLeaving why = ListLeaving::Close) const { return !hooks_.mayLeave || hooks_.mayLeave(why); }
    // Places the window's frame on its parent as the table says.
    void Place();
    // The window became the active window (a window of its own reports it itself; a child
    // window of the main window through ShowListWindow).
    void Activated();
    // Gives the window's home (else the window itself) the focus when nothing of it holds the
    // focus, so the first key does something: Enter and Down act on the list, typing goes into a box.
    void holdFocus();
    // Lays the header's boxes out in its frame, four rows down, in the window's own order (a
    // box the window does not have is left out; one it has but leaves out is filled, not shown).
    void layOutProfileHeader(const QList<int>& order);
    // A header box of the window's own after the seven, "txtFileValue(index)" with its label,
    // looking like them; the window fills it. Before layOutProfileHeader.
    QLineEdit* addHeaderBox(int index, const QString& label);
    QLineEdit* headerBox(int index) const;

    // Header: txtFileValue(0..6) with their labels inside the " Profile Info " frame.
    QGroupBox* fmeProfileInfo = nullptr;
    std::array<QLineEdit*, 7> txtFileValue{};
    std::array<QLabel*, 7> lblProfile{};
    // Pointer: cmdPosition(0) next, cmdPosition(1) previous, txtPointer; the labels
    // "F3"/"F4" (label layout) and the frames fmePointer(0..2) (frame layout).
    std::array<QPushButton*, 2> cmdPosition{};
    QLineEdit* txtPointer = nullptr;
    QLabel* lblF3 = nullptr;
    QLabel* lblF4 = nullptr;
    std::array<QFrame*, 3> fmePointer{};
    // Key buttons 0 (Individual) and 1 (Department).
    std::array<QPushButton*, 2> cmdDepartment{};

    // The header's label texts, in box order 0..6.
    static const std::array<const char*, 7>& HeaderLabels();

private:
    void ShowEmployee(const QString& empnum) override;
    void HideWindow() override;
    void UnloadWindow() override;
    void build();
    // One locked header box and its label in the " Profile Info " frame.
    std::pair<QLineEdit*, QLabel*> makeHeaderBox(int index, const QString& label);

    QWidget* window_;
    QMap<int, std::pair<QLineEdit*, QLabel*>> ownHeaderBoxes_;
    QPointer<QWidget> focusBeforePick_;   // where the focus was when a key button's pick hid the window
    Hooks hooks_;
    EmployeeListFormLogic logic_;
    bool lastShownFound_ = false;
};

// Shows a member window modeless in the main window's area (MainWindowArea; a window of
// its own without one), placed as its table says,
// unless its walk was empty: then it is unloaded and never becomes visible (unload is the
// window's own Windows::Unload<W>). A window already in the area is shown again as it was.
void ShowListWindow(QWidget* window, EmployeeListForm& form, const std::function<void()>& unload);
