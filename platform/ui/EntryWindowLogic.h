#pragma once
// The entry window of a list of an employee's rows (training, examination, service record, ...): its load
// copies the properties the list set into the fields (a code from its description), any
// change marks it unsaved (the Save button's enabled state), Save checks, asks and writes
// the entry (replacing the row it was opened on when its key fields were changed), Clear
// empties it, and closing asks while it is unsaved. A save that fails leaves it unsaved.
// The window's table says which fields, statements and messages; no widget here.

#include "FormRecord.h"
#include "PopupListLogic.h"

#include <QHash>

class Database;

// Saving the same entry for employees picked one by one (Multiple Save).
struct EntryBatchTable {
    QString question;          // "... to " followed by the employee's "Last, First"
    QString questionTitle;
    QString refreshingText;    // the please-wait texts
    QString savingText;
    QString savingEmployeeText;   // followed by "Last, First" and "..."
    QString failedMessage;        // "%1" the employees whose save failed
};

// What a key of the entry window runs from anywhere in it.
enum class EntryAction { Save, MultipleSave, Clear, Close };

struct EntryKey {
    int key;
    EntryAction action;
};

struct EntryWindowTable {
    QString caption;
    WindowButton saveButton;
    WindowButton multipleSaveButton;   // only with a batch
    WindowButton clearButton;
    WindowButton closeButton;
    QVector<EntryKey> keys;
    QVector<RecordField> fields;   // in focus order; the employee number first
    QString empnumField;            // the field holding the employee number
    EntryStatement save;
    EntryStatement remove;        // how the row the window was opened on is deleted
    QString messageTitle;
    QString saveQuestion = QStringLiteral("Are you sure you want to save?");
    QString savedMessage;
    // A new row (or the row opened on, given another key) whose key is on file already is
    // refused, never written over that row: "%1", "%2", ... the key values after the employee
    // number, in the delete's order (RowOnFileMessage). Empty: a general sentence.
    QString onFileMessage;
    QString closeQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");
    std::optional<EntryBatchTable> batch;
};

class EntryWindowLogic {
public:
    EntryWindowLogic(const EntryWindowTable& table, Database& db, ListOf lists);

    const EntryWindowTable& table() const { return table_; }
    FormRecord& entry() { return entry_; }
    const FormRecord& entry() const { return entry_; }
    QString empnum() const { return entry_.value(table_.empnumField); }

    // Fills the fields from the properties: a Code field takes the code its property holds (no
    // look-up), with its description from `descriptions`; a date stays as given. Not unsaved
    // after. `loaded` is the row as its list gave it (empty for a new entry): a save replacing
    // it is refused when another user changed or removed it since.
    void load(const QHash<QString, QString>& properties, const QStringList& originalKey,
              const LoadedRow& loaded = {}, const QHash<QString, QString>& descriptions = {});
    void load(const EntryOpening& opening)
    {
        load(opening.properties, opening.originalKey, opening.loaded, opening.descriptions);
    }
    QString description(int field) const { return descriptions_.value(field); }
    void setDescription(int field, const QString& text) { descriptions_[field] = text; }

    // A change by the user or by Clear: unsaved (choosing a category is no change).
    void edited(int field);
    bool unsaved() const { return unsaved_; }
    void setUnsaved(bool unsaved) { unsaved_ = unsaved; }

    // Empties the fields Clear empties, and their descriptions; unsaved when anything changed.
    void clear();

    std::optional<RecordRefusal> check() const { return entry_.check(lists_); }
    QVector<Statement> saveStatements() const;
    // Writes the entry in one transaction; afterwards the window names the row it wrote and is
    // not unsaved. A row under a key the window was not opened on (or has not written) is
    // added only when no row of that key is on file; otherwise the save is refused. A
    // DatabaseError leaves it as it was.
    void save();
    // The key of the row its list shows after the entry (the remove statement's values): the
    // row written, the row on file a refusal named, else the row the entry was opened on.
    const QStringList& rowToShow() const { return rowToShow_; }

    // The same entry for another employee (Multiple Save), on its own: a new row of that
    // employee's, which a row of the same key already on file refuses (no row changed).
    Statement statementFor(const QString& empnum) const { return AddingStatement(entry_.statement(table_.save, empnum)); }

private:
    const EntryWindowTable& table_;
    Database& db_;
    ListOf lists_;
    FormRecord entry_;
    QHash<int, QString> descriptions_;
    QStringList originalKey_;
    LoadedRow loaded_;
    QStringList rowToShow_;
    bool unsaved_ = false;
};

// Multiple Save after the employees were picked and the save confirmed: `ask` for each picked
// employee in turn, then, in one transaction, the window's own employee (no question of its
// own) and each employee answered yes. All of it lands or none of it does; within it, an
// employee's save the database refuses, or that finds the employee's row of the same key on
// file already (left as it is), is left out and the others kept. Returns the names of the
// employees whose save was refused; a DatabaseError means nothing was saved.
struct BatchEmployee {
    QString empnum;
    QString name;   // "Last, First"
};
QStringList RunEntryBatch(EntryWindowLogic& logic, Database& db, const QStringList& picked,
                          const std::function<BatchEmployee(const QString& empnum)>& employee,
                          const std::function<bool(const BatchEmployee&)>& ask,
                          const std::function<void(const BatchEmployee&)>& saving);
