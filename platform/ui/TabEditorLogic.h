#pragma once
// A tab editor: the grid of one employee's rows on a tab of a bigger window, an entry of
// boxes for one row, and Add, Remove and Save. It is the inline list (InlineListLogic: row
// pick, Add, the Save-enabled rule, a save that replaces the loaded row when its key was
// changed) with what a tab adds: the rows come with the window's display, the editor stays
// closed while the window shows no employee on file, each refusal and confirmation is a
// message box, and after a write the rows are read again. The window's table says which
// boxes, statements, messages and further checks; no widget here.

#include "InlineListLogic.h"

#include "ShowMessage.h"

#include <functional>

class TabEditorLogic;

// A refusal of a further check: its message box.
struct TabEditorRefusal {
    QString message;
    QString title;
    int flags = MessageFlags::OKOnly;
};

struct TabEditorTable {
    // The entry's boxes (by the window's control names, in focus order: the first takes the
    // focus after Add and after a refusal), the list procedure, the save and delete
    // statements, the message title and the saved, question, removed and not-removed texts.
    InlineListTable list;
    // Add puts today's date into the entry's date boxes (else empties them).
    bool datesTodayOnAdd = true;
    // Save stays enabled once a row is loaded.
    bool saveEnabledAfterPick = false;
    // A click on a check box enables Save only when it leaves one of them ticked.
    bool flagsNeedOneTicked = false;
    // Checks after the entry's own, while every box holds what it will save.
    std::function<std::optional<TabEditorRefusal>(const TabEditorLogic&)> furtherChecks;
};

class TabEditorLogic {
public:
    // OnFile: a new row was refused for one of its key on file; the rows were read again.
    enum class Outcome { Nothing, Refused, OnFile, Done };

    TabEditorLogic(const TabEditorTable& table, Database& db, ListOf lists);

    const TabEditorTable& table() const { return table_; }
    FormRecord& entry() { return list_.entry(); }
    const FormRecord& entry() const { return list_.entry(); }
    const Recordset& rows() const { return list_.rows(); }

    // The employee on file and the rows the display read for it; an empty number (a new
    // employee not saved yet) closes the editor. Another employee empties the entry.
    void showEmployee(const QString& empnum, const Recordset& rows);
    bool isOpen() const { return !empnum_.isEmpty(); }
    const QString& empnum() const { return empnum_; }

    bool adding() const { return list_.adding(); }
    void stopAdding() { list_.stopAdding(); }
    bool saveEnabled() const { return isOpen() && list_.saveEnabled(); }
    void setSaveEnabled(bool enabled) { list_.setSaveEnabled(enabled); }
    bool removeEnabled() const { return isOpen() && list_.removeEnabled(); }
    // The user changed the entry since it was added, loaded or saved.
    bool holdsEdits() const { return isOpen() && edited_; }
    void setRemoveEnabled(bool enabled) { list_.setRemoveEnabled(enabled); }
    // The entry's values when its row was loaded, or as last saved over it; empty for a new
    // entry (the row a change of the entry replaces).
    const QStringList& loadedValues() const { return loadedValues_; }

    void add(const QDate& today);
    // Loads row `row` (0-based) unless an Add is under way; true when it did.
    bool pick(int row);
    // A box of the entry was changed by the user.
    void edited(int field);

    // The save cycle: the entry's checks, the further checks, the write in one transaction
    // (the loaded row replaced when its key changed), the saved message, the rows read again.
    // A refusal shows its message. A failed write is told under the editor's title and leaves
    // the entry and the rows as they were (Nothing); a failed read of the rows after it passes on.
    // A new row whose key is on file is refused by name (OnFile): the rows are read again, so
    // rowOfEntry() finds the row on file, and the entry keeps what was typed.
    Outcome save();
    // The row (0-based) the entry names by its key, -1 when none: after a save, the row written.
    int rowOfEntry() const;
    // The question, then the delete of row `selectedRow` (0-based, as the grid has it
    // selected) by the row's own key, the removed message (or that nothing was there), the
    // rows read again; the first row is loaded, or the entry emptied when none are left.
    // Nothing while no row is loaded or selected.
    Outcome remove(int selectedRow, const QDate& today);

private:
    const TabEditorTable& table_;
    Database& db_;
    ListOf lists_;
    InlineListLogic list_;
    QString empnum_;
    QStringList loadedValues_;
    bool edited_ = false;
};
