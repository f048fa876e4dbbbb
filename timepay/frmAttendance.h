#pragma once
// The attendance window: one employee's absence records, listed by payroll date, on the
// employee record list form (header, pointer, walk, key buttons) with the pay-date list
// (payroll date, Refresh, the grid, the tabs). The entry on the "Details" and "Computation
// Data" tabs is a clsAttendanceEntry; the window shows its texts and hands it every edit.

#include "clsAttendanceEntry.h"
#include "platform/ui/EmployeeListForm.h"
#include "platform/ui/PayDateList.h"
#include "platform/ui/UnsavedEdits.h"

#include <QWidget>
#include <map>

class DateBox;
class FormBuilder;
class QLineEdit;
class QPushButton;

class frmAttendance : public QWidget, public UnsavedEditsHolder {
    Q_OBJECT
public:
    using Properties = EmployeeListProperties;

    frmAttendance();
    ~frmAttendance() override;

    // The default window, shown in the main window's area (unloaded at once after an empty walk).
    static void Open();

    EmployeeListForm& listForm() { return *form_; }
    clsAttendanceEntry& entry() { return entry_; }
    PayDateList& list() { return *list_; }
    QLineEdit* box(int index) const;
    DateBox* payDateBox() const;

    // What the buttons and keys do.
    void NewEntry();
    void SaveEntry();
    void DeleteEntry();
    void GetPreviousRate();
    void PickEmployeeInWalk();
    // The list of the picker's date ("Refresh").
    void RefreshList();

    bool HoldsUnsavedEdits() const override { return entry_.Edited(); }

    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdLoadHistory = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdAllEmployees = nullptr;    // cmdDepartment(2), F11
    QPushButton* cmdPickInWalk = nullptr;      // cmdDepartment(3), F12

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void buildKeys();
    // The employee's records of every date, the current rates, the pointer.
    void loadEmployee(const QString& empnum);
    // The employee's current rates into the entry; with the please-wait window standing in for
    // this one while they are read, or without (the quick read after a save or delete).
    void allowanceData(bool withProgress = true);
    void showRow(int row);
    // A grid row into the entry, asking first when the entry holds typed changes and the row is
    // another than the one shown; false when the user keeps the entry.
    bool offerRow(int row);
    int shownRow() const;
    // After a save or delete: an empty entry with the employee's current rates.
    void startNextEntry();
    // The entry's texts into the boxes (no edit of the user's), and the buttons' states.
    void showEntry();
    void edited(int box, const QString& text);
    void payDateEdited();
    bool mayLeave();
    QString empnum() const;

    PayDateListTable table_;
    EmployeeListForm* form_ = nullptr;
    PayDateList* list_ = nullptr;
    FormBuilder* builder_ = nullptr;
    clsAttendanceEntry entry_;
    std::map<int, QLineEdit*> boxes_;
    bool readEveryDate_ = false;
    bool showing_ = false;
    bool firstActivation_ = true;
};
