#pragma once
// The employee file's logic, without a widget: what every box, date box, check box and
// grid of frmEmployeeFile holds, the view/add/edit modes, the display of an employee, the
// rate conversions, the lookups and the checks made when a box is left. The window is a
// view over it: it writes what the user typed in here, runs the handler, and shows the
// boxes again. Boxes are addressed by the window's indexes (txtFileValue(n) is Text[n],
// dtpFileValue(n) is Date[n]).

#include "clsEmployeeProfile.h"
#include "database/CodeLists.h"
#include "database/Recordset.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace EmployeeFileText {
inline const QString Title = QStringLiteral("Employee Profile");
inline const QString AddCaption = QStringLiteral("[F5]                     Add Employee");
// Cancel keeps the key it shares with Add in its caption: F5 cancels as it adds.
inline const QString CancelCaption = QStringLiteral("[F5]                     Cancel");
inline const QString ExitQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");
inline const QString IgnoreQuestion = QStringLiteral("File has not been saved. Do you wish to ignore the changes?");
inline const QString InvalidDate = QStringLiteral("Please enter valid date.");
inline const QString NumberInUse = QStringLiteral("WARNING! The employee number number you entered is already in use by ");
inline const QString HeldBy = QStringLiteral(" entered is already in used by (");
inline const QString NoCalendar = QStringLiteral(
    "The rates cannot be converted: the days per year and the hours per day of this employee must both be more than 0.");
inline const QString SaveQuestion = QStringLiteral("Are you sure you want to save the changes?");
inline const QString SaveQuestionTitle = QStringLiteral("Velmor Program");
inline const QString Saved = QStringLiteral("The entire Profile has been successfully saved.");
inline const QString ServiceRecordQuestion = QStringLiteral(
    "Update to Service Record has been detected. Do you wish to update the changes direct to the Employee's SERVICE RECORD?");
inline const QString ServiceRecordTitle = QStringLiteral("ALERT: Service Record");
inline const QString ServiceRecordWritten =
    QStringLiteral("Service Record File has been updated. Please enter additional details on the Service Record.");
inline const QString NoRenumbering = QStringLiteral(
    "The employee number cannot be changed from %1 to %2: saving would file this employee's profile under "
    "another number and leave the records kept under %1 behind.\n\nPut back %1 to save the changes, or use "
    "Add Employee for a new employee.");
inline const QString ChangedByOther = QStringLiteral(
    "The profile was not saved: another user saved changes to employee %1 after it was loaded here, and saving "
    "would overwrite them.\n\nReload the employee (Cancel) to see the record as it is now, then make your changes "
    "again.");
inline const QString NotANumber = QStringLiteral("%1 is not a number. Please check");
inline const QString OutOfRange = QStringLiteral("%1: Out of range. Please check");
inline const QString SaveFailed = QStringLiteral("The employee could not be saved: ");
} // namespace EmployeeFileText

// The payroll switches the window reads.
class clsPayrollSetup;

struct EmployeeFileSwitches {
    QString ViewMachineNumber, LockEmpnum, ViewDepartmentalRates, ViewLecRate, ViewLabRate,
        ViewEmployeeRatesPersonnel, ClientType;
};

// What the salary table window gave back (all empty when it was closed without a pick).
struct SalaryTablePick {
    QString Value, Grade, Step, SalStepDate;
};

class EmployeeTabEditors;

class clsEmployeeFile {
public:
    static constexpr int TextBoxes = 95;
    static constexpr int DateBoxes = 18;
    static constexpr int CheckBoxes = 6;
    static constexpr int RecordButtons = 10;
    static constexpr int Tabs = 10;

    enum Mode { View = 0, Add = 1, Edit = 2 };
    enum RateKind { Monthly = 1, Daily = 2, Hourly = 3, Minutely = 4 };

    // Where the window's outside values come from. Each defaults to the program's shared
    // records (payroll switches, company profile, the signed-on user's rights).
    struct Services {
        std::function<EmployeeFileSwitches()> switches;
        // The signed-on user's right by its property name ("FileEmployeesTrainingIndividual").
        std::function<QString(const QString& name)> right;
        // The company's days per year and hours per day: a new employee converts with them.
        std::function<std::pair<int, int>()> companyCalendar;
        std::function<double()> masteralRate;
    };
    // The program sets how rights are read (the rights live above the employee record).
    static void SetRightsSource(std::function<QString(const QString& name)> source);

    explicit clsEmployeeFile(clsEmployeeProfile& record, Services services = {});
    ~clsEmployeeFile();

    // The four tab editors (dependents, leaves, skills, offenses) over the boxes below, made
    // at first use on the program's connection (clsEmployeeFileTabEditors.cpp).
    EmployeeTabEditors& TabEditors();
    // Reads the shown employee's leave ledger and the vacation and sick days used again, for
    // the grid and the leave editor (another window moved leaves into or out of the ledger).
    void Refresh_LeaveList();

    // ---- what the window shows ----
    std::array<QString, TextBoxes> Text;          // txtFileValue(n)
    std::array<QString, TextBoxes> Tag;           // the loaded rates kept beside boxes 32..35, 72, 73
    std::array<QString, TextBoxes> Description;   // lblDescription(n)
    bool LeaveCodeTyped = false;   // the leave code (box 87) was typed since it was last looked up
    std::array<QString, DateBoxes> Date;          // "MM/dd/yyyy", "" or what a box shows while typed
    std::array<QString, 3> Age;                   // txtAge(0..2)
    std::array<bool, CheckBoxes> Checked{};       // chkFileValue(n)
    bool MasteralCheckEnabled = false;
    Recordset Dependents, Leaves, Skills, Offenses;
    int GridsVersion = 0;   // changes whenever the four grids were read or cleared
    // The picture of the Photo tab, as bytes: the stored photograph as read, or the pending
    // pick. It is decoded only when somebody looks at it (Picture()), so showing an employee
    // on another tab costs no decoding.
    QByteArray PhotoBytes;
    int PhotoVersion = 0;   // changes whenever PhotoBytes does
    // The picture picked with Add Picture and not stored yet: the file's bytes, empty when
    // none is pending. Save All stores it with the rest of the record, in the same transaction;
    // a display, Add, Cancel or the window's close drops it.
    QByteArray PendingPhoto;

    // ---- form-level state ----
    int EntryMode = View;
    bool DataChanged = false;
    bool ServiceRecordChanged = false;
    bool IsNewEmployee = false;
    QString ShownEmpnum;      // the employee view mode shows again
    QString DisplayedEmpnum;  // the number of the employee on screen (empty in add mode)
    bool WindowReady = false;
    bool FirstActivation = true;
    int EmployeeYearDays = 0;
    int EmployeeDayHours = 0;

    // ---- looks that follow the mode, the switches and the rights ----
    QString AddCancelCaption = EmployeeFileText::AddCaption;
    QString AddCancelPicture = QStringLiteral("keyAddEmployee");
    bool SaveAllEnabled = false;
    std::array<bool, RecordButtons> RecordButtonEnabled{};
    int CurrentTab = 0;
    int RatePage = 0;
    bool LecturePageVisible = false;
    bool LabPageVisible = false;
    bool SaveFrameVisible = true;
    bool MachineNumberVisible = false;
    bool EmpnumLocked = false;
    bool DepartmentalRatesVisible = false;
    bool RatesMasked = false;         // basic rates and bank account show "*" (sticky for the window)
    bool BasicRatesHidden = false;    // the switch hides the basic rates: masked, locked, no converts
    bool ClientTypeEight = false;     // fewer dates and converts
    std::array<bool, Tabs> TabEnabled;
    bool TabStripEnabled = true;

    // ---- display and modes ----
    void DisplayEmployee(const QString& empnum);
    // View mode shows ShownEmpnum afresh unless redisplay is false (the load has just shown it).
    void SetEntryMode(int mode, bool redisplay = true);
    void ClearControls();
    void ApplyPayrollSetupSwitches();
    // The load's last steps on the rate boxes and dates (switch-driven masks).
    void ApplyLoadMasks();
    void EnableRecordButtons(bool enabled);
    // Activation: the first one switches to edit mode; every one applies the tab rights.
    void Activated();
    // The tab rights: a tab the user's rights withhold is disabled (and stays so while the
    // window is open), and the tab in view moves to the first one allowed.
    void ApplyTabRights();
    int FirstTabAllowed() const;
    // A tab shown: the box to give the focus to (-1 none, DependentsGrid the grid).
    static constexpr int DependentsGrid = 1000;
    std::optional<int> TabClicked(int tab);

    // ---- rates ----
    // The four conversions of one amount of the given kind with the window's calendar;
    // "" for an amount of 0 or less, a kind outside 1..4, or a calendar that would divide by 0.
    QString ComputeMonthly(const QString& amount, int kind) const;
    QString ComputeDaily(const QString& amount, int kind) const;
    QString ComputeHour(const QString& amount, int kind) const;
    QString ComputeMinute(const QString& amount, int kind) const;
    static QString ComputeRate(int target, const QString& amount, int kind, int yearDays, int dayHours);
    // A convert button beside box n. False when refused (no calendar, or a box that holds no
    // amount: the message says so).
    bool Convert(int box);
    void FormatNumerics();
    void ComputeMasteral(int mode);

    // ---- typing, lookups and checks ----
    // Text the user typed into box n (also text set by the lookups): the change handling.
    void TextEdited(int box, const QString& text);
    void DateEdited(int box, const QString& text);
    void DateKeyReleased(int box);
    // Leaving a box: false when the box takes the focus back.
    bool TextLostFocus(int box);
    bool DateLostFocus(int box);
    void CheckDuplicateNumber(int box, const QString& text);
    // The code list of a code box, or nothing.
    static std::optional<CodeList> CodeListOfBox(int box);
    // A pick from a code box's list.
    void CodePicked(int box, const QString& code);
    // Salary table picks into the monthly rate (35) and the next rate (72); false: no pick.
    bool SalaryPickIntoMonthly(const SalaryTablePick& pick);
    bool SalaryPickIntoNextRate(const SalaryTablePick& pick);
    // Add, or cancel back to view mode, after the question when something was typed.
    void AddOrCancel();
    // True when the window may close (asks when something typed or picked is unsaved, in
    // the file or in a tab editor's entry).
    bool ExitEmployeeFile();
    // Closing the window now would drop something the user typed.
    bool HoldsUnsavedEdits() const;
    // Before a company switch: true when nothing typed would be lost, or the user gives it up.
    bool MayLeaveCompany();

    // ---- the photograph ----
    // Add Picture: asks for a JPEG file and, when it is a picture of at most PhotoMaxBytes,
    // shows it and keeps its bytes pending (PendingPhoto) for Save All. A refused file is
    // told at once and leaves the earlier picture, pending or not, as it was. True when a
    // picture was taken.
    bool AddPicture();
    // The picture PhotoBytes holds, decoded once for each version: an empty picture for none,
    // and for stored bytes that are no picture (that is told, once).
    const QImage& Picture();
    static constexpr qint64 PhotoMaxBytes = 5 * 1024 * 1024;

    // The window and right of record button i.
    static const char* RecordWindow(int button);

    // ---- the walk and the record buttons ----
    // A walk step showed empnum: view mode shows it again from now on (Cancel too), and the
    // window is back in view mode with the record buttons its rights allow.
    void WalkShown(const QString& empnum);
    // Something typed or picked (a picture) that a save has not written yet.
    bool HoldsUnsavedWork() const;
    // Before a walk step leaves the employee: true when nothing typed or picked would be
    // lost, or the user agreed to drop it.
    bool MayLeaveEmployee();
    // The window of record button i when the button is enabled, else nullptr.
    const char* RecordWindowToOpen(int button) const;

    // ---- new employee and Save All (clsEmployeeFileSaveAll.cpp) ----
    // Where a new employee and Save All read the payroll setup switches (reload: read them
    // from the database first, as Add does); unset, the program's shared switches.
    using PayrollSetupSource = std::function<const clsPayrollSetup&(bool reload)>;
    void SetPayrollSetupSource(PayrollSetupSource source) { payrollSetupSource_ = std::move(source); }
    // The new employee's defaults, and the next number when automatic numbering is on.
    void StartNewEmployee();
    // The next casual employee number into the number box (nothing calls it).
    void ShowCasualEmployeeNumber();
    // The checks before a save, each with its message; false stops the save. FocusBox names
    // the text box, FocusDate the date box, that should take the focus (-1: none).
    bool ValidateEmployeeFile();
    enum class SaveAllResult { NotSaved, Saved, SavedWithServiceRecord };
    // The whole save, with its questions and messages. SavedWithServiceRecord: the service
    // record row was written and the service record window should open on the employee.
    SaveAllResult SaveAll();
    int FocusBox = -1;
    int FocusDate = -1;

    // What the last display read, kept for Save All: the employee and its row's version (a
    // save is refused when another user saved the employee since), and the amounts as the
    // boxes showed them and as they were stored, so an amount nobody changed is written back
    // exactly as it was.
    struct LoadedRecord {
        QString Empnum;
        bool OnFile = false;
        qint64 RowVersion = 0;
        std::map<int, QString> Shown;
        std::map<int, Currency> Stored;
    };
    LoadedRecord Loaded;

    static bool IsRateBox(int box);
    // The label a check names an amount box by ("Monthly rate"); nullptr for a box that holds
    // no amount.
    static const char* AmountBoxLabel(int box);
    // The boxes that show "*" while the rates are masked.
    bool IsMasked(int box) const;

private:
    friend class EmployeeTabEditors;   // keeps the boxes and the grids in step with its entries

    // The stored photograph of the employee into PhotoBytes (none: empty).
    void loadPhoto(const QString& empnum);
    void setPhotoBytes(const QByteArray& bytes);
    void setBox(int box, const QString& text);   // a write that counts as a change
    void changed(int box);
    void showAge(int dateBox);
    // The days per year and hours per day the conversions use.
    std::pair<int, int> calendar() const;
    bool calendarMissing() const;
    QString fileRight(const QString& name) const;
    void keepLoaded(bool onFile);
    bool savesNewEmployee() const;
    // The warning that names the employee filed under a number.
    static QString numberInUseWarning(const QString& empnum);
    const clsPayrollSetup& payrollSetup(bool reload) const;

    clsEmployeeProfile& record_;
    QImage picture_;
    int pictureVersion_ = -1;
    Services services_;
    EmployeeFileSwitches switches_;
    PayrollSetupSource payrollSetupSource_;
    std::unique_ptr<EmployeeTabEditors> tabEditors_;
};
