#pragma once
// The employee file's four tab editors over its boxes: each editor's entry is a set of the
// file's boxes (clsEmployeeFile::Text, Date, Checked), copied into the editor before it
// checks or saves and back into the boxes after it loads, empties or saves. The rows are the
// file's grids; the editors stay closed until the employee is on file.

#include "EmployeeTabEditorTables.h"

#include <array>
#include <memory>

class clsEmployeeFile;

class EmployeeTabEditors {
public:
    using Editor = EmployeeTabEditor;
    using Outcome = TabEditorLogic::Outcome;

    EmployeeTabEditors(clsEmployeeFile& file, Database& db, ListOf lists);
    ~EmployeeTabEditors();

    TabEditorLogic& editor(Editor e) { return *editors_[std::size_t(e)]; }
    const TabEditorLogic& editor(Editor e) const { return *editors_[std::size_t(e)]; }

    // The file shows employee `empnum` on file with its rows, or nobody (empty: a new
    // employee not saved yet); the editors open or close with it.
    void employeeShown(const QString& empnum);

    // Add, a row load, Save and Remove of editor e, with the boxes kept in step. Save and
    // Remove show their own messages; a DatabaseError passes on.
    void add(Editor e);
    bool pick(Editor e, int row);
    Outcome save(Editor e);
    Outcome remove(Editor e, int selectedRow);

    // The user changed a box of the file ("txtFileValue(36)", "dtpFileValue(4)",
    // "chkFileValue(0)"): the editor the box belongs to follows its Save rule.
    void boxChanged(const QString& controlName);
    // The editor whose entry holds the box, if any.
    std::optional<Editor> editorOfBox(const QString& controlName) const;

    // An editor's entry holds changes the user has not saved.
    bool holdEdits() const;

    // "Half day" and "Without  Pay" are offered only for a leave code the list knows.
    bool leaveFlagsEnabled() const;

    // A box of the file by its control name: "txtFileValue(36)" is text box 36,
    // "dtpFileValue(4)" date box 4, "chkFileValue(0)" check box 0.
    struct FileBox {
        enum Kind { Text, Date, Check } kind;
        int index;
    };
    static std::optional<FileBox> BoxOf(const QString& controlName);

private:
    void toEntry(Editor e);
    void fromEntry(Editor e);
    void rowsChanged(Editor e);

    clsEmployeeFile& file_;
    std::array<TabEditorTable, EmployeeTabEditorCount> tables_;
    std::array<std::unique_ptr<TabEditorLogic>, EmployeeTabEditorCount> editors_;
};
