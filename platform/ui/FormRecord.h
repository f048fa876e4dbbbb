#pragma once
// The record a form edits (a medical record, a training, a dependent, an overtime entry, a
// pay-date list's row, a one-record form's row), known by its fields' names and kept in
// their order: what a list row gives it, what its boxes show and take, the checks before a
// save (the message and the field to put the focus on), the statements that save and delete
// it, whether it holds unsaved edits, and the fields it computes from the others after every
// edit. A list hands a row to its entry as the record's values by name, codes as codes. No
// widget here: the windows bind their boxes to it (RecordBoxes) and tests
// drive it directly.
//
// Values are the texts the boxes hold: dates "MM/dd/yyyy" or empty, flags and options "1" or
// "0", amounts as typed or "#,##0.00" when loaded (read exactly, never through a double),
// times "HH:MM".

#include "EntryStatement.h"
#include "RecordField.h"

#include "database/Currency.h"

#include <QHash>
#include <optional>

// A check that refused the record: the message and the field whose box takes the focus, by
// the field's name. Every form's check refuses so: a check a window writes by hand over boxes
// of its own names its box as a field too, and the window finds the box by that name.
struct RecordRefusal {
    QString message{};
    QString field{};
};

class FormRecord {
public:
    explicit FormRecord(QVector<RecordField> fields);

    const QVector<RecordField>& fields() const { return fields_; }
    const RecordField* field(const QString& name) const;
    int indexOf(const QString& name) const;
    bool isComputed(const QString& name) const;

    // The values in field order; by name.
    const QStringList& values() const { return values_; }
    QHash<QString, QString> valuesByName() const;
    QString value(int field) const { return values_.value(field); }
    QString value(const QString& name) const { return value(indexOf(name)); }
    // An Amount field's value, exactly; nothing when it is empty or no number.
    std::optional<Currency> amount(const QString& name) const;

    // Sets a value as a box or a load gives it (the computed fields again), unsaved unchanged.
    void setValue(int field, const QString& value);
    void setValue(const QString& name, const QString& value) { setValue(indexOf(name), value); }
    // An edit (the user's, or the window's on the user's behalf): the value, then the computed
    // fields again; the record holds unsaved edits. A computed field takes no edit.
    void edit(const QString& name, const QString& value);
    // Takes values by name (a list row, another record, a load): a field not given starts
    // again (empty; a flag or an option "0"); computed again; no unsaved edits after.
    void load(const QHash<QString, QString>& values);
    // The one way a list row becomes the record's values: each field from its column by name
    // (a Code field from its code column where it has one, so the code as stored, never one
    // looked up from the description shown), by the field's kind: a flag or an option its
    // first digit ("1 - YES" is "1"), a year four digits ("99" "0099", "2003.0" "2003"), an
    // amount "#,##0.00" read exactly, a date "MM/dd/yyyy" (a date column, or a text naming a
    // day); an empty column the field's empty value. A field whose column the row lacks is not
    // given, so `loadRow` starts it again: a list that lacks a column its table names is
    // refused when the rows are read (`requireColumns`).
    static QHash<QString, QString> rowValues(const QVector<RecordField>& fields, const Recordset& rows, int row);
    // Takes row `row` (0-based) as the record's values; no unsaved edits after.
    void loadRow(const Recordset& rows, int row) { load(rowValues(fields_, rows, row)); }

    // The list's result must hold every column the fields name; DatabaseError names the
    // first it lacks, so a table that names a column the list does not give fails at once.
    static void requireColumns(const QVector<RecordField>& fields, const Recordset& rows);
    // A statement of a form's table names only the form's fields, a fixed value, or, where the
    // window gives it (`empnumGiven`), the employee number: a name that is no field would send
    // an empty text for ever. Raises std::invalid_argument naming the procedure and the name,
    // so a table that misnames one fails where its logic is made.
    static void requireFields(const QVector<RecordField>& fields, const EntryStatement& form, bool empnumGiven);
    // The row's own key values for the fields `names` lists ("Empnum" gives `empnum`): a Code
    // field's code from its code column, a date as the list shows it.
    QStringList rowKey(const Recordset& rows, int row, const QStringList& names, const QString& empnum) const;

    // Empties every field Clear empties (those not `keptOnClear`; an option keeps its choice, a
    // flag becomes "0"); with `today`, the date boxes get today's date instead, and the year
    // boxes its year. Unsaved when anything changed.
    void clear(const QDate& today = QDate());

    bool unsaved() const { return unsaved_; }
    void setUnsaved(bool unsaved) { unsaved_ = unsaved; }

    // The checks in field order: a required field left empty, then a value of the wrong kind
    // (a date that names no day, a year that is not four digits, an amount that is no exact
    // number, a time that is no "HH:MM"), a code its list lacks (where the field names the
    // refusal; an empty code too, unless `mayBeEmpty`). An empty date box ("--/--/----") is
    // empty. The first refusal, or none.
    std::optional<RecordRefusal> check(const ListOf& lists) const;
    // The statement with the present values of the fields `form` names, in order
    // (FixedValue(text) sends the text as it stands): amounts bound exactly, the others as
    // texts. With `empnum`, "Empnum" sends it, wherever the window keeps it.
    Statement statement(const EntryStatement& form) const;
    Statement statement(const EntryStatement& form, const QString& empnum) const;
    // The values of the fields `names` lists (for a key), "Empnum" given.
    QStringList valuesOf(const QStringList& names, const QString& empnum) const;

    // What an amount shows: "#,##0.00" when it is a number, the text as it stands otherwise.
    static QString amountText(const QString& text);

private:
    static QString rowValue(const RecordField& f, const Recordset& rows, int row, int column);
    void recompute();
    Statement statementOf(const EntryStatement& form, const QString* empnum) const;

    QVector<RecordField> fields_;
    QStringList values_;
    bool unsaved_ = false;
};

// The save of an entry that may have been loaded from a row: when the row's key values
// (`originalKey`, in the order of the delete's values) differ from the entry's own, the old
// row is deleted and the new one written; otherwise the save alone. With `addsNewRows`, a
// save that writes a row under a key the entry was not loaded from (a new entry, none loaded,
// or a loaded row whose key was changed) goes as an adding statement (AddingStatement), which
// never replaces a row already on file under that key.
QVector<Statement> SaveReplacing(const FormRecord& entry, const EntryStatement& save,
                                 const EntryStatement& remove, const QStringList& originalKey,
                                 const QString& empnum, bool addsNewRows = false);

// The refusal of a new row whose key is on file already: `pattern` with "%1", "%2", ... the
// entry's values of the key fields `keyNames` after the employee number (a code as its list
// describes it, an empty value as "no date" for a date and "none" otherwise). An empty pattern
// gives a general sentence.
QString RowOnFileMessage(const FormRecord& entry, const QString& pattern, const QStringList& keyNames,
                         const ListOf& lists);
