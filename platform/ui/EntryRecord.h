#pragma once
// The record an entry window or an inline list edits (a medical record, a training, an
// examination, a dependent, ...): its fields by name (the box that shows each), the checks
// before a save in field order, the save statement with the values in the order the
// procedure takes them, and the key that names the row for a delete. A list row reaches it
// by the fields' names, a code as the row's own code. No widget here: the windows copy
// their boxes into an EntryRecord and back, and tests drive it directly.

#include "RecordField.h"

#include "database/Recordset.h"
#include "database/Statement.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class Database;

// The statement a save or delete sends: the procedure and the fields whose values it takes,
// in order. "Empnum" names the employee number wherever the window keeps it; a value made by
// FixedValue is sent as it stands, whatever the entry holds.
struct EntryStatement {
    QString procedure;
    QStringList values;
};

// A button of an entry or list window: its object name and caption.
struct WindowButton {
    QString name;
    QString caption;
};

inline const QString EmpnumValue = QStringLiteral("Empnum");
inline QString FixedValue(const QString& text) { return QLatin1Char('=') + text; }
inline const QString InvalidDateMessage = QStringLiteral("Invalid Date. Please check.");

// A check that refused the entry: the message and the field to put the focus on.
struct EntryRefusal {
    QString message;
    int field = -1;
};

class EntryRecord {
public:
    explicit EntryRecord(QVector<RecordField> fields);

    const QVector<RecordField>& fields() const { return fields_; }
    int indexOf(const QString& name) const;

    const QStringList& values() const { return values_; }
    QString value(int field) const { return values_.value(field); }
    QString value(const QString& name) const { return value(indexOf(name)); }
    void setValue(int field, const QString& value);
    void setValue(const QString& name, const QString& value) { setValue(indexOf(name), value); }

    // Empties every field Clear empties (a date box too; a flag becomes "0"); with `today`, the
    // date boxes get today's date instead, and the year boxes its year.
    void clear(const QDate& today = QDate());

    // Copies a row of the window's list by the fields' column names: a Code field takes the
    // row's own code (its code column; without one, its column holds the code), never a code
    // looked up from the description shown.
    void copyRow(const Recordset& rows, int row);
    // The list's result must hold every column the fields name; DatabaseError names the
    // first it lacks, so a table that names a column the list does not give fails at once.
    static void requireColumns(const QVector<RecordField>& fields, const Recordset& rows);
    // The row's own key values for the fields `names` lists ("Empnum" gives `empnum`): a Code
    // field's code from its code column, a date as the list shows it.
    QStringList rowKey(const Recordset& rows, int row, const QStringList& names, const QString& empnum) const;

    // The checks in field order: a required field left empty, a date box that holds no date,
    // a code its list lacks. The first refusal, or none.
    std::optional<EntryRefusal> check(const ListOf& lists) const;

    // The statement with the fields' present values; `empnum` for "Empnum".
    Statement statement(const EntryStatement& form, const QString& empnum) const;
    // The values of the fields `form` names (for a key), "Empnum" given.
    QStringList valuesOf(const QStringList& names, const QString& empnum) const;

private:
    QVector<RecordField> fields_;
    QStringList values_;
};

// A statement of texts, as the entry windows write them: 'a','b','' (dates included).
Statement TextStatement(const QString& procedure, const QStringList& values);

// Runs the statements in one transaction; returns the result of the last.
Recordset RunInOneTransaction(Database& db, const QVector<Statement>& statements);

// The row an entry was loaded from, as its list gave it. A save that replaces the row first
// makes sure, inside its transaction, that the row is still on file as it was loaded, so a
// change or removal by another user since is refused instead of overwritten (or brought
// back as a second row).
struct LoadedRow {
    QString listProcedure;   // the list of one employee's rows it came from
    QString empnum;
    QStringList texts;       // the row's texts in the list's column order; empty: no row loaded
    QVector<int> keyColumns; // the list's columns that hold the row's key, where the entry finds it by them

    static LoadedRow of(const QString& listProcedure, const QString& empnum, const Recordset& rows, int row);
    bool isEmpty() const { return texts.isEmpty(); }
    // The row of `rows` whose texts in `columns` are `key` (amounts and dates compared by
    // value), as the loaded row; empty when there is none.
    LoadedRow located(const Recordset& rows, const QStringList& key) const;
};

// Runs the statements in one transaction, first making sure the loaded row (unless empty) is
// still on file as loaded, and reads the loaded row's list again after them, in the same
// transaction: the rows as written (none when no row was loaded). A row changed or removed
// by another user raises DatabaseError with a message for the user; nothing is written.
Recordset RunGuardedSave(Database& db, const LoadedRow& loaded, const QVector<Statement>& statements);

// The save of an entry that may have been loaded from a row: when the row's key values
// (`originalKey`, in the order of the delete's values) differ from the entry's own, the old
// row is deleted and the new one written; otherwise the save alone.
QVector<Statement> SaveReplacing(const EntryRecord& entry, const EntryStatement& save,
                                 const EntryStatement& remove, const QStringList& originalKey,
                                 const QString& empnum);
