#pragma once
// The record a form edits, known by its fields' names: what a list row gives it, what its
// boxes show and take, the checks before a save (the message and the field to put the focus
// on), the statements that save and delete it, whether it holds unsaved edits, and the
// fields it computes from the others after every edit. A list hands a row to its entry as
// the record's values by name, codes as codes; no column numbers travel. No widget here:
// the windows bind their boxes to it (RecordBoxes) and tests drive it directly.
//
// Values are the texts the boxes hold: dates "MM/dd/yyyy" or empty, flags "1" or "0",
// amounts as typed or "#,##0.00" when loaded (read exactly, never through a double), times
// "HH:MM".

#include "EntryRecord.h"

#include "database/Currency.h"

#include <QHash>

// A check that refused the record: the message and the field to put the focus on.
struct RecordRefusal {
    QString message{};
    QString field{};
};

// A statement by the record's fields: the procedure and, in order, the fields whose values it
// takes (FixedValue(text) sends the text as it stands).
struct RecordStatement {
    QString procedure{};
    QStringList fields{};
};

class FormRecord {
public:
    explicit FormRecord(QVector<RecordField> fields);

    const QVector<RecordField>& fields() const { return fields_; }
    const RecordField* field(const QString& name) const;
    bool isComputed(const QString& name) const;

    QString value(const QString& name) const { return values_.value(name); }
    // An Amount field's value, exactly; nothing when it is empty or no number.
    std::optional<Currency> amount(const QString& name) const;
    QHash<QString, QString> values() const { return values_; }

    // An edit (the user's, or the window's on the user's behalf): the value, then the computed
    // fields again; the record holds unsaved edits. A computed field takes no edit.
    void edit(const QString& name, const QString& value);
    // Takes values by name (a list row, another record, a load): a field not given is emptied;
    // computed again; no unsaved edits after.
    void load(const QHash<QString, QString>& values);
    // The values a list row gives the fields, each from its column by name (amounts as
    // "#,##0.00"); a field whose column the row lacks is empty.
    static QHash<QString, QString> rowValues(const QVector<RecordField>& fields, const Recordset& rows, int row);
    void loadRow(const Recordset& rows, int row) { load(rowValues(fields_, rows, row)); }
    // Every field empty (a flag "0"); unsaved when anything changed.
    void clear();

    bool unsaved() const { return unsaved_; }
    void setUnsaved(bool unsaved) { unsaved_ = unsaved; }

    // The checks in field order: a required field left empty, then a value of the wrong kind
    // (a date that names no day, a year that is not four digits, an amount that is no exact
    // number, a time that is no "HH:MM"), a code its list lacks. The first refusal, or none.
    std::optional<RecordRefusal> check(const ListOf& lists) const;
    // The statement with the present values: amounts bound exactly, the others as texts.
    Statement statement(const RecordStatement& form) const;

    // What an amount shows: "#,##0.00" when it is a number, the text as it stands otherwise.
    static QString amountText(const QString& text);

private:
    void recompute();

    QVector<RecordField> fields_;
    QHash<QString, QString> values_;
    bool unsaved_ = false;
};
