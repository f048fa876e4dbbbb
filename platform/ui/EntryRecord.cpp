/*
 * Holds one text value per RecordField, kept by the field's index, and fills those values from a
 * Recordset row, clears them for a new entry and checks them before a save. `valuesOf` and
 * `statement` turn named values into Statements. `SaveReplacing` builds the list of statements to
 * run, and `RunGuardedSave` runs it in one transaction, after checking that the row the list gave
 * (a `LoadedRow`) is still on file as it was. `LoadedRow::located` finds that row again by its key
 * in a re-read list.
 */
#include "EntryRecord.h"

#include "database/Database.h"
#include "database/Currency.h"
#include "database/DateText.h"
#include "database/Transaction.h"
#include "platform/lookup/LookupList.h"

#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace {
// A stored year as the year box shows it: four digits ("99" as "0099", "2003.0" as "2003");
// a text that is no whole year stays as it is.
QString fourDigitYear(const QString& stored)
{
    // Example: "99" reads as 99 and becomes "0099", and "2003.0" becomes "2003". "12.5", "-3" and
    // "10000" fail the checks below and come back as they were stored.
    bool ok = false;
    const double year = stored.trimmed().toDouble(&ok);
    if (!ok || year < 0 || year > 9999 || year != std::floor(year))
        return stored;
    return QStringLiteral("%1").arg(int(year), 4, 10, QLatin1Char('0'));
}
} // namespace

EntryRecord::EntryRecord(QVector<RecordField> fields) : fields_(std::move(fields))
{
    // Flag and Option fields start as "0" and the others as empty text, so `values_` always has
    // the same length as `fields_`.
    for (const RecordField& f : fields_)
        values_ << (f.kind == RecordFieldKind::Flag || f.kind == RecordFieldKind::Option ? QStringLiteral("0") : QString());
}

// A linear search for the first field with this name; it returns -1 when no field has it.
int EntryRecord::indexOf(const QString& name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name)
            return i;
    return -1;
}

void EntryRecord::setValue(int field, const QString& value)
{
    // An index outside the fields is ignored, so nothing is set.
    if (field >= 0 && field < values_.size())
        values_[field] = value;
}

void EntryRecord::clear(const QDate& today)
{
    for (int i = 0; i < fields_.size(); ++i) {
        const RecordField& f = fields_[i];
        // Option fields and fields marked `keptOnClear` keep their values across a clear. A Year
        // field takes today's four-digit year, or empty text when `today` is invalid.
        if (f.keptOnClear || f.kind == RecordFieldKind::Option)
            continue;
        if (f.kind == RecordFieldKind::Flag)
            values_[i] = QStringLiteral("0");
        else if (f.kind == RecordFieldKind::Date)
            values_[i] = DateText::fromDate(today);
        else if (f.kind == RecordFieldKind::Year)
            values_[i] = today.isValid() ? today.toString(QStringLiteral("yyyy")) : QString();
        else
            values_[i] = QString();
    }
}

// Both the display column and the code column of every field are passed to `requireColumn`,
// whenever they are named.
void EntryRecord::requireColumns(const QVector<RecordField>& fields, const Recordset& rows)
{
    for (const RecordField& f : fields)
        for (const QString& name : {f.column, f.codeColumn})
            if (!name.isEmpty())
                rows.requireColumn(name);
}

void EntryRecord::copyRow(const Recordset& rows, int row)
{
    for (int i = 0; i < fields_.size(); ++i) {
        const RecordField& f = fields_[i];
        // A field with no column of its own is read from the column of its name. If that column is
        // not in the set, the field keeps its current value.
        const int column = rows.columnIndex(f.column.isEmpty() ? f.name : f.column);
        if (column < 0)
            continue;
        const QString text = rows.text(row, column);
        const int codeColumn = f.codeColumn.isEmpty() ? -1 : rows.columnIndex(f.codeColumn);
        // A code comes as the row holds it, even one its list has lost; its description is
        // only shown beside the box.
        if (f.kind == RecordFieldKind::Code && codeColumn >= 0)
            values_[i] = rows.text(row, codeColumn);
        else if (f.kind == RecordFieldKind::Flag || f.kind == RecordFieldKind::Option)
            values_[i] = text.startsWith(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0");
        else if (f.kind == RecordFieldKind::Year)
            values_[i] = fourDigitYear(text);
        else
            values_[i] = text;
    }
}

QStringList EntryRecord::rowKey(const Recordset& rows, int row, const QStringList& names, const QString& empnum) const
{
    QStringList key;
    for (const QString& name : names) {
        if (name == EmpnumValue) {
            key << empnum;
            continue;
        }
        const RecordField& f = fields_.at(indexOf(name));
        // The key part is read from the code column first, then the field's column, then its name.
        // This differs from `copyRow`, which reads a non-Code field from its column.
        key << rows.text(row, !f.codeColumn.isEmpty() ? f.codeColumn : !f.column.isEmpty() ? f.column : f.name);
    }
    return key;
}

std::optional<EntryRefusal> EntryRecord::check(const ListOf& lists) const
{
    for (int i = 0; i < fields_.size(); ++i) {
        const RecordField& f = fields_[i];
        const QString v = values_[i];
        // The first failing field, in field order, is refused. With `onlyEmptyIsMissing`, blank
        // spaces count as a value.
        if (!f.requiredMessage.isEmpty() && (f.onlyEmptyIsMissing ? v.isEmpty() : v.trimmed().isEmpty()))
            return EntryRefusal{f.requiredMessage, i};
        if (f.kind == RecordFieldKind::Date && !v.trimmed().isEmpty() && !DateText::isDate(v))
            return EntryRefusal{f.invalidMessage.isEmpty() ? InvalidDateMessage : f.invalidMessage, i};
        if (f.kind == RecordFieldKind::Time && !v.trimmed().isEmpty()
            && !QTime::fromString(v.trimmed(), QStringLiteral("HH:mm")).isValid())
            return EntryRefusal{f.invalidMessage.isEmpty() ? InvalidDateMessage : f.invalidMessage, i};
        if (f.kind == RecordFieldKind::Year && !v.trimmed().isEmpty() && !f.invalidMessage.isEmpty()
            && !QRegularExpression(QStringLiteral("^\\d{4}$")).match(v.trimmed()).hasMatch())
            return EntryRefusal{f.invalidMessage, i};
        // A code is refused only when its list returns "UNKNOWN" for it. Blank text passes when
        // `mayBeEmpty` is set.
        if (f.kind == RecordFieldKind::Code && f.list && !f.invalidMessage.isEmpty()
            && !(f.mayBeEmpty && v.trimmed().isEmpty()) && lists(*f.list).GetItem(v) == QLatin1String("UNKNOWN"))
            return EntryRefusal{f.invalidMessage, i};
    }
    return std::nullopt;
}

QStringList EntryRecord::valuesOf(const QStringList& names, const QString& empnum) const
{
    QStringList out;
    for (const QString& name : names)
        out << (name == EmpnumValue                   ? empnum
                : name.startsWith(QLatin1Char('=')) ? name.mid(1)
                                                    : value(name));
    return out;
}

Statement EntryRecord::statement(const EntryStatement& form, const QString& empnum) const
{
    return TextStatement(form.procedure, valuesOf(form.values, empnum));
}

Statement TextStatement(const QString& procedure, const QStringList& values)
{
    Statement s(procedure);
    for (const QString& v : values)
        s.text(v);
    return s;
}

Recordset RunInOneTransaction(Database& db, const QVector<Statement>& statements)
{
    Transaction t(db);
    // The recordset of the last statement is returned; it is empty when no statements are given.
    // The commit comes only after every statement has run.
    Recordset last;
    for (const Statement& s : statements)
        last = db.run(s);
    t.commit();
    return last;
}

LoadedRow LoadedRow::of(const QString& listProcedure, const QString& empnum, const Recordset& rows, int row)
{
    LoadedRow out{listProcedure, empnum, {}, {}};
    // An out-of-range row gives a LoadedRow with no texts.
    if (row < 0 || row >= rows.rowCount())
        return out;
    for (int c = 0; c < rows.columnCount(); ++c)
        out.texts << rows.text(row, c);
    return out;
}

namespace {
// Two texts of a key name the same value: the same text, the same amount or the same day.
bool sameKeyValue(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    // If `a` reads as a date, only the same day in `b` matches. Otherwise both must parse as the
    // same Currency amount.
    const QDate da = DateText::toDate(a);
    if (da.isValid())
        return da == DateText::toDate(b);
    const std::optional<Currency> ca = Currency::parse(a);
    return ca && ca == Currency::parse(b);
}
} // namespace

LoadedRow LoadedRow::located(const Recordset& rows, const QStringList& key) const
{
    const QVector<int>& columns = keyColumns;
    for (int r = 0; r < rows.rowCount(); ++r) {
        // A key of a different length than `keyColumns` never matches. A column outside the set
        // fails the row.
        bool same = columns.size() == key.size();
        for (int i = 0; same && i < columns.size(); ++i)
            same = columns[i] >= 0 && columns[i] < rows.columnCount() && sameKeyValue(rows.text(r, columns[i]), key[i]);
        if (same) {
            LoadedRow out = of(listProcedure, empnum, rows, r);
            out.keyColumns = keyColumns;
            return out;
        }
    }
    // When no row matches, the result has no texts but keeps `keyColumns`.
    return {listProcedure, empnum, {}, keyColumns};
}

Recordset RunGuardedSave(Database& db, const LoadedRow& loaded, const QVector<Statement>& statements)
{
    // A new entry has no loaded row to check, so its statements just run in one transaction and
    // nothing is re-read.
    if (loaded.isEmpty()) {
        RunInOneTransaction(db, statements);
        return {};
    }
    Transaction t(db);
    // `HistoryRowUnchanged` gets the list procedure, the empnum and then every column text of the
    // loaded row, in that order.
    db.run(TextStatement(QStringLiteral("HistoryRowUnchanged"), QStringList{loaded.listProcedure, loaded.empnum} + loaded.texts));
    for (const Statement& s : statements)
        db.run(s);
    // The list is read again inside the same transaction, so the caller gets the rows as they
    // stand after the save.
    Recordset rows = db.run(Statement(loaded.listProcedure).text(loaded.empnum));
    t.commit();
    return rows;
}

QVector<Statement> SaveReplacing(const EntryRecord& entry, const EntryStatement& save,
                                 const EntryStatement& remove, const QStringList& originalKey,
                                 const QString& empnum)
{
    QVector<Statement> out;
    // When an edit changed the key, for example from {"E1","2003"} to {"E1","2004"}, the row under
    // the original key is removed first. The remove statement takes `originalKey` as it was
    // stored.
    if (!originalKey.isEmpty() && originalKey != entry.valuesOf(remove.values, empnum))
        out << TextStatement(remove.procedure, originalKey);
    out << entry.statement(save, empnum);
    return out;
}
