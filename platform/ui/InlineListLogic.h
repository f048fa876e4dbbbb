#pragma once
// The inline list (medical records, education, memberships, accomplishments): the
// employee's rows in a grid and one entry beside it. A row pick copies the row into the
// entry and makes it the row a Remove deletes; Add starts a new entry; Save writes the
// entry (replacing the picked row when its key fields were changed); moving to another
// employee clears the entry, so nothing is saved for the wrong employee; what the user typed
// and did not save is known, so that closing can ask first. The window's
// table says which fields, statements and messages; no widget here.

#include "FormRecord.h"
#include "ListRows.h"

class Database;

// Added to the refusal of a new row on file where the list stands beside the entry: the list is
// read again and the row named selected, and the entry keeps what was typed.
inline const QString RowOnFileShownText =
    QStringLiteral("The list now shows the rows as they are on file; what you typed stays in the entry until you "
                   "select a row.");

struct InlineListTable {
    QString caption;                 // the window's
    QString listFrameCaption;        // the grid's frame, until an employee is shown
    QString entryFrameCaption;
    WindowButton addButton;
    WindowButton removeButton;
    WindowButton saveButton;
    QString listProcedure;           // one employee's rows
    QString visibleColumns;          // the grid's visible columns, shown as the list gives them
    QString countCaption;            // the list frame's caption, "%1" the number of rows (if any)
    QVector<RecordField> fields;    // the entry, in focus order
    EntryStatement save;
    EntryStatement remove;         // the employee number and the picked row's key fields
    QString messageTitle;
    QString savedMessage;
    QString removeQuestion;
    QString removedMessage;
    QString notRemovedMessage;       // the picked row was no longer on file
    // A new row (or a picked row given another key) whose key is on file already is refused,
    // never written over that row: "%1", "%2", ... the entry's key values after the employee
    // number, in the delete's order (RowOnFileMessage). Empty: a general sentence.
    QString onFileMessage;
    // A change of these enables Save only while the field is not empty (the others always).
    QString saveNeedsField;
    // A key that saves from anywhere in the window, where the Save button names one (0: none).
    int saveKey = 0;
    QString closeQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");
    // Esc closes with any mix of Shift, Ctrl and Alt held but Ctrl alone (else with none only).
    bool escapeWithModifiers = false;
};

class InlineListLogic {
public:
    InlineListLogic(const InlineListTable& table, Database& db, ListOf lists);

    const InlineListTable& table() const { return table_; }
    FormRecord& entry() { return entry_; }
    const FormRecord& entry() const { return entry_; }

    // The rows of the employee shown, however they were read; reading them keeps the entry as it is.
    const ListRows& listRows() const { return rows_; }
    // Reads the employee's rows a block at a time, as the list reaches them (the window's grid).
    void openRows(const QString& empnum);
    // Every row of the employee at once, for a caller that works on them whole (the tab editors).
    Recordset readRows(const QString& empnum);
    // Takes rows read elsewhere (with the employee's display) as the rows shown.
    void setRows(const Recordset& rows) { rows_.hold(rows); }
    // The rows read whole (readRows, setRows, a save); empty while they are read in blocks.
    const Recordset& rows() const;
    // The list frame's caption; a caption without "%1" is the same for every employee.
    QString countCaption() const
    {
        return table_.countCaption.contains(QLatin1String("%1")) ? table_.countCaption.arg(rows_.rowCount())
                                                                 : table_.countCaption;
    }

    // Another employee is shown: the entry is emptied and forgets its row; Save and Remove off.
    void employeeChanged();
    // Copies the row (0-based) into the entry unless an Add is under way; true when it did.
    bool pickRow(int row, const QString& empnum);
    // A new entry: emptied, its dates today's.
    void add(const QDate& today);
    // A field was changed by the user: Save follows the window's rule, and the entry holds
    // input not yet saved (whatever Save's rule says) until a save, a pick, an Add or
    // another employee.
    void edited(int field);
    bool unsaved() const { return unsaved_; }
    // The Add is given up without a save (the entry stays as it is).
    void stopAdding() { adding_ = false; }
    void setSaveEnabled(bool enabled) { saveEnabled_ = enabled; }

    bool adding() const { return adding_; }
    bool saveEnabled() const { return saveEnabled_; }
    // Remove goes with a picked row; choosing the list's tab may switch it off until the next pick.
    bool removeEnabled() const { return hasPicked() && removeEnabled_; }
    void setRemoveEnabled(bool enabled) { removeEnabled_ = enabled; }
    bool hasPicked() const { return !pickedKey_.isEmpty(); }
    const QStringList& pickedKey() const { return pickedKey_; }

    // The checks before a save; none when the entry may be saved.
    std::optional<RecordRefusal> check() const { return entry_.check(lists_); }
    // The statements a save sends (the old row's delete first when its key changed).
    QVector<Statement> saveStatements(const QString& empnum) const;
    // Writes the entry in one transaction; afterwards a picked row is the row as written (and
    // the rows are read again), Save is off and the Add is over. A picked row that another
    // user changed or removed since it was picked refuses the save, and so does a new row (an
    // entry not picked, or picked and given another key) whose key is on file already: it is
    // never written over that row. A DatabaseError leaves everything as it was (Save on); a
    // RowOnFileError (the row named is on file) also reads the rows again and ends the Add, so
    // the list shows that row and it can be picked, the entry still holding what was typed.
    void save(const QString& empnum);
    // The row (0-based) whose key is the entry's, -1 when none (after a save, the row written;
    // after a RowOnFileError, the row on file).
    int rowOfEntry(const QString& empnum) const;
    // The delete of the picked row; none when no row is picked.
    std::optional<Statement> removeStatement() const;
    // Deletes the picked row; the number of rows removed (0 when it was no longer on file).
    // The entry forgets the row.
    int remove();

private:
    const InlineListTable& table_;
    Database& db_;
    ListOf lists_;
    FormRecord entry_;
    ListRows rows_;
    QStringList pickedKey_;
    LoadedRow loaded_;   // the picked row as the list gave it
    bool adding_ = false;
    bool saveEnabled_ = false;
    bool unsaved_ = false;
    bool removeEnabled_ = true;
};
