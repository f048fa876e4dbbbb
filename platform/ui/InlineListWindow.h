#pragma once
// The inline list window: the employee record list form (header, pointer, walk),
// the employee's rows in a grid with Add and Remove, and the entry beside it with Save.
// One class for every window of the kind; InlineListTable and the list form's table make
// it the medical record, education, membership or accomplishment window.

#include "EmployeeListForm.h"
#include "RecordBoxes.h"
#include "InlineListLogic.h"
#include "UnsavedEdits.h"
#include "modGridFunctions.h"

#include <QWidget>

class FlexGrid;
class QGroupBox;
class QPushButton;

class InlineListWindow : public QWidget, public UnsavedEditsHolder {
    Q_OBJECT
public:
    InlineListWindow(const EmployeeListFormTable& form, EmployeeListProperties& properties,
                     const InlineListTable& table, Database& db, ListOf lists, QWidget* parent = nullptr);

    EmployeeListForm& listForm() { return *form_; }
    InlineListLogic& logic() { return logic_; }
    RecordBoxes& controls() { return *controls_; }
    FlexGrid* grid() const { return mshList; }
    QString shownEmpnum() const { return shownEmpnum_; }

    void LoadEmployee(const QString& empnum) { form_->LoadEmployee(empnum); }
    void ShowPointer(bool visible) { form_->ShowPointer(visible); }

    // The commands, as the buttons and keys run them. Add and a row pick ask first while the
    // entry holds unsaved input (No keeps it).
    void AddEntry();
    void SaveEntry();
    void RemoveEntry();
    void PickCurrentRow();

    bool HoldsUnsavedEdits() const override { return logic_.unsaved(); }

protected:
    // Ends the construction of a concrete window: loads it as its properties say.
    void Load() { form_->Load(); }
    // Closing (Esc, Close, the main window's Exit) and a walk to another employee ask while
    // the entry holds unsaved input.
    void closeEvent(QCloseEvent* event) override;

private:
    void fillGrid(const QString& empnum);
    // The rows as the grid asks for them: read a block at a time, never all before it shows.
    static GridRows gridRows(const ListRows& rows);
    // The employee's rows again, and the list frame's count with them.
    void refill();
    // The rows the logic holds, in the grid.
    void showRows();
    // The rows as the logic holds them, the row the entry names selected (without picking it)
    // and the focus on the list.
    void showRowOfEntry();
    // True when the entry holds no unsaved input, or the user agrees to drop it.
    bool mayDropEntry() const;
    // Copies the list's current row into the entry (asking first, when `askFirst`, while the
    // entry holds unsaved input); a No puts the list back on `movedFrom`, the row a move left.
    void pickRow(bool askFirst, int movedFrom = -1);
    void showEntry(bool clearDescriptions);
    void updateButtons();
    QString title() const;

    const InlineListTable& table_;
    InlineListLogic logic_;
    EmployeeListForm* form_ = nullptr;
    RecordBoxes* controls_ = nullptr;
    QGroupBox* fmeList = nullptr;
    FlexGrid* mshList = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QString shownEmpnum_;
    bool filling_ = false;   // the grid's own row changes while it is filled pick nothing
    int pickedRow_ = -1;     // the list's row (0-based) the entry was last copied from
};
