#pragma once
// The employee file: one employee's 201 file on ten tabs, for one employee or a walk
// through a department. A view over clsEmployeeFile (the logic) and the employee record
// list form (the walk, the pointer, the key buttons); the window turns what the user does
// into calls on them and shows their boxes again.

#include "clsEmployeeFile.h"
#include "platform/ui/EmployeeListForm.h"
#include "platform/ui/UnsavedEdits.h"

#include <QMap>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class DateBox;
class FlexGrid;
class FormBuilder;
class GridPanel;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TabStrip;

class frmEmployeeFile : public QWidget, public UnsavedEditsHolder {
    Q_OBJECT
public:
    using Properties = EmployeeListProperties;
    static QString ModeKey();
    static void setModeKey(const QString& key);
    static long ViewMode();
    static void setViewMode(long mode);

    explicit frmEmployeeFile(QWidget* parent = nullptr);
    ~frmEmployeeFile() override;

    // Shows the default window in the main window's area (unloading it when its walk was empty).
    static void Open();

    bool HoldsUnsavedEdits() const override;
    bool CloseAsking() override;

    clsEmployeeFile& logic() { return *logic_; }
    EmployeeListForm& listForm() { return *form_; }

    // The public routines of the window.
    void ShowPointer(bool visible) { form_->ShowPointer(visible); }
    QString ComputeMonthly(const QString& amount, int kind) const { return logic_->ComputeMonthly(amount, kind); }
    QString ComputeDaily(const QString& amount, int kind) const { return logic_->ComputeDaily(amount, kind); }
    QString ComputeHour(const QString& amount, int kind) const { return logic_->ComputeHour(amount, kind); }
    QString ComputeMinute(const QString& amount, int kind) const { return logic_->ComputeMinute(amount, kind); }
    void ComputeMasteral(int mode);
    void FormatNumerics();

    // Controls, by the window's names and indexes.
    std::array<QLineEdit*, clsEmployeeFile::TextBoxes> txtFileValue{};
    QMap<int, QPlainTextEdit*> txtLines;   // the text boxes of several lines (the remarks, 88)
    std::array<DateBox*, clsEmployeeFile::DateBoxes> dtpFileValue{};
    std::array<QCheckBox*, clsEmployeeFile::CheckBoxes> chkFileValue{};
    std::array<QLineEdit*, 3> txtAge{};
    QMap<int, QWidget*> lblDescription;
    QMap<int, QPushButton*> cmdShowList;
    QMap<int, QPushButton*> cmdCompute;
    std::array<QPushButton*, clsEmployeeFile::RecordButtons> cmdFile{};
    std::array<QPushButton*, 4> cmdDepartment{};
    std::array<QFrame*, 5> fmePointer{};
    QPushButton* cmdAddCancel = nullptr;
    QPushButton* cmdSaveAll = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdDepartmentalRates = nullptr;
    QPushButton* cmdFileAdvanceLeave = nullptr;   // on the leaves tab
    QPushButton* cmdProvAddress = nullptr;
    QPushButton* cmdAddPicture = nullptr;
    QFrame* fmeSaveButton = nullptr;
    TabStrip* sstEmployeeFile = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QTabWidget* sstFileValue = nullptr;
    FlexGrid* mshDependents = nullptr;
    FlexGrid* mshLeaves = nullptr;
    FlexGrid* mshSkills = nullptr;
    FlexGrid* mshOffenses = nullptr;
    QLabel* imgPhoto = nullptr;
    QMap<int, QLabel*> lblLabel;   // caption labels by the box they name (date boxes at 100 + index)

    // The window's handlers, reachable for keys and tests.
    void ShowList(int box);
    void Convert(int box);
    // A record button: the window of that name (WindowCatalogue), unloaded, ViewMode 0,
    // ModeKey the employee number box, shown; "Not yet available." while it is not there.
    void OpenRecordWindow(int button);
    void PickByMenu(int button);
    // A walk step: 0 next, 1 previous (the buttons, F4 and F3).
    void walk(int direction);
    // An auxiliary window (provincial address, other rates), modal, on the employee number
    // box's text (its Empnum); "Not yet available." while nobody registered it.
    void OpenForShownEmployee(const char* name);
    // The advance leaves of the employee shown, modally; the leave list is read again after.
    void FileAdvanceLeave();
    // Reads the leave ledger and the days used again (another window changed the ledger).
    void Refresh_LeaveList();
    void AddOrCancel();
    void SaveAll();
    void AddPicture();
    bool ExitEmployeeFile();
    // Shows the boxes as the logic holds them.
    void refresh();
    // Text box n, of one line or of several.
    QWidget* textControl(int box) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void followCompany();
    void saveAllIfEnabled();

private:
    void build();
    void collectControls();
    // Code boxes and descriptions as wide as their lists need.
    void fitCodeLists();
    void Form_Load();
    void display(const QString& empnum);
    void setFocusOrder();
    void tabShown(int tab);
    void showCurrentTab();
    // Fills a tab's grid (0 dependents, 1 leaves, 2 skills, 3 offenses) with its visible columns.
    void fillTabGrid(int grid, const Recordset& rows);
    void stepTab(int step);
    // Gives the focus to the box a refused check named (FocusBox, FocusDate).
    void focusNamedBox();
    void textLeft(int box);
    void dateLeft(int box);
    // The tab editors' buttons, grids and keys, and their looks (frmEmployeeFileTabEditors.cpp).
    void bindTabEditors();
    void refreshTabEditors();
    void runTabEditor(const std::function<void()>& action);

    // Each tab editor's grid and panel (dependents, leaves, skills, offenses).
    std::array<GridPanel*, 4> tabPanels_{};

    std::unique_ptr<clsEmployeeFile> logic_;
    std::unique_ptr<FormBuilder> builder_;
    EmployeeListForm* form_ = nullptr;
    QList<QWidget*> focusOrder_;   // the boxes in the window's focus order
    std::array<int, 4> shownGridsVersion_{-1, -1, -1, -1};   // dependents, leaves, skills, offenses
    int shownPhotoVersion_ = -1;
    bool closingAsked_ = false;
};
