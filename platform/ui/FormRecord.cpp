/*
 * Holds a form's record as its field descriptions and a parallel list of text values at the same
 * indexes, plus a flag for unsaved edits. Values come in from a list row (rowValues, which reads
 * each field through rowValue by its kind), or through load, setValue and edit. After each of
 * these, recompute refills the computed fields. edit, load and clear set the unsaved flag. check
 * walks the fields in order and returns the first refusal, statementOf builds a Statement from the
 * names a form sends, SaveReplacing pairs that save with a delete when the key changed, and
 * RowOnFileMessage fills a pattern with the key's values.
 */
#include "FormRecord.h"

#include "database/DateText.h"
#include "RecordCodeList.h"

#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The message used when a field of the wrong kind names none of its own; Flag, Option and every
// other kind fall to the code message.
QString defaultInvalid(const RecordField& f)
{
    switch (f.kind) {
    case RecordFieldKind::Date: return InvalidDateMessage;
    case RecordFieldKind::Amount: return QStringLiteral("Invalid amount. Please check.");
    case RecordFieldKind::Time: return QStringLiteral("Invalid time. Please check.");
    case RecordFieldKind::Year: return QStringLiteral("Invalid year. Please check.");
    default: return QStringLiteral("Invalid code. Please check.");
    }
}

bool isTime(const QString& text)
{
    // The pattern passes "25:00" or "12:60", which QTime then rejects; "9:30" fails the pattern.
    // Being static, it is built once.
    static const QRegularExpression shape(QStringLiteral("^\\d\\d:\\d\\d$"));
    return shape.match(text).hasMatch() && QTime::fromString(text, QStringLiteral("HH:mm")).isValid();
}

// What a field holds before anything is given it: a flag or an option "0", the others empty.
QString initialValue(const RecordField& f)
{
    return f.kind == RecordFieldKind::Flag || f.kind == RecordFieldKind::Option ? QStringLiteral("0") : QString();
}

// A stored year as the year box shows it: four digits ("99" as "0099", "2003.0" as "2003");
// a text that is no whole year stays as it is.
QString fourDigitYear(const QString& stored)
{
    bool ok = false;
    // "2003.0" is whole and gives "2003", "99" gives "0099"; "19.5", "-1" or "abc" come back as
    // stored.
    const double year = stored.trimmed().toDouble(&ok);
    if (!ok || year < 0 || year > 9999 || year != std::floor(year))
        return stored;
    return QStringLiteral("%1").arg(int(year), 4, 10, QLatin1Char('0'));
}

// The list column that shows the field (a code's description, where the code has a column of
// its own beside it).
QString shownColumn(const RecordField& f)
{
    return f.column.isEmpty() ? f.name : f.column;
}

// The list column that holds the field's own value: a code's own column where it has one.
QString valueColumn(const RecordField& f)
{
    // A Code field with column "A" and codeColumn "B" reads "B"; with codeColumn empty, or for any
    // other kind, it reads column, or the field's name when column is empty.
    return f.kind == RecordFieldKind::Code && !f.codeColumn.isEmpty() ? f.codeColumn : shownColumn(f);
}

} // namespace

FormRecord::FormRecord(QVector<RecordField> fields) : fields_(std::move(fields))
{
    // values_ is filled in field order, so values_[i] always belongs to fields_[i]; every member
    // here indexes both lists alike.
    for (const RecordField& f : fields_)
        values_ << initialValue(f);
    recompute();
}

const RecordField* FormRecord::field(const QString& name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &fields_[i];
}

int FormRecord::indexOf(const QString& name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name)
            return i;
    // -1 for an unknown name: value(int) then gives an empty text through QStringList::value, and
    // setValue(int) ignores it.
    return -1;
}

bool FormRecord::isComputed(const QString& name) const
{
    const RecordField* f = field(name);
    return f && f->compute;
}

QHash<QString, QString> FormRecord::valuesByName() const
{
    QHash<QString, QString> out;
    for (int i = 0; i < fields_.size(); ++i)
        out.insert(fields_[i].name, values_[i]);
    return out;
}

std::optional<Currency> FormRecord::amount(const QString& name) const
{
    return Currency::parse(value(name));
}

void FormRecord::setValue(int field, const QString& value)
{
    // Out of range (including -1 from an unknown name) does nothing; unlike edit, the unsaved flag
    // is left as it is.
    if (field < 0 || field >= values_.size())
        return;
    values_[field] = value;
    recompute();
}

void FormRecord::edit(const QString& name, const QString& value)
{
    const int i = indexOf(name);
    // Unknown names and computed fields take no edit, so a computed value is only ever what its
    // compute gives.
    if (i < 0 || fields_[i].compute)
        return;
    values_[i] = value;
    recompute();
    unsaved_ = true;
}

void FormRecord::load(const QHash<QString, QString>& values)
{
    for (int i = 0; i < fields_.size(); ++i)
        values_[i] = values.value(fields_[i].name, initialValue(fields_[i]));
    recompute();
    unsaved_ = false;
}

QString FormRecord::rowValue(const RecordField& f, const Recordset& rows, int row, int column)
{
    // A NULL column gives the field's starting value: "0" for a flag or an option, empty
    // otherwise.
    if (rows.isNull(row, column))
        return initialValue(f);
    const QString text = rows.text(row, column);
    switch (f.kind) {
    case RecordFieldKind::Flag:
    case RecordFieldKind::Option:
        // "1 - YES" and "1" are the first choice's "1"; anything else is "0".
        return text.startsWith(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0");
    case RecordFieldKind::Year: return fourDigitYear(text);
    case RecordFieldKind::Amount: return rows.amount(row, column).toGrouped2();
    case RecordFieldKind::Date: {
        // A date column, or a text naming a day ("M/d/yyyy" or ISO), as the date boxes show it.
        const QDate day = rows.date(row, column);
        // A text that names no day is kept as it stands rather than emptied.
        return day.isValid() ? DateText::fromDate(day) : text;
    }
    default: return text;   // a code comes from its own column, so it is the code as stored
    }
}

QHash<QString, QString> FormRecord::rowValues(const QVector<RecordField>& fields, const Recordset& rows, int row)
{
    QHash<QString, QString> values;
    // An out-of-range row gives an empty hash, so loadRow of it starts every field again.
    if (row < 0 || row >= rows.rowCount())
        return values;
    for (const RecordField& f : fields) {
        // A code comes from its own column where the row shows its description beside it.
        const int column = rows.columnIndex(valueColumn(f));
        // A column the rows lack leaves the field out of the hash, so load starts that field
        // again.
        if (column >= 0)
            values.insert(f.name, rowValue(f, rows, row, column));
    }
    return values;
}

void FormRecord::requireColumns(const QVector<RecordField>& fields, const Recordset& rows)
{
    for (const RecordField& f : fields)
        for (const QString& name : {f.column, f.codeColumn})
            if (!name.isEmpty())
                rows.requireColumn(name);
}

void FormRecord::requireFields(const QVector<RecordField>& fields, const EntryStatement& form, bool empnumGiven)
{
    for (const QString& name : form.values) {
        // Names beginning with '=' are fixed texts, and the employee-number name is allowed only
        // when the window gives it; every other name must match a field's.
        if (name.startsWith(QLatin1Char('=')) || (empnumGiven && name == EmpnumValue))
            continue;
        if (std::none_of(fields.cbegin(), fields.cend(), [&name](const RecordField& f) { return f.name == name; }))
            throw std::invalid_argument(QStringLiteral("%1 sends \"%2\", which is no field of its form")
                                            .arg(form.procedure, name)
                                            .toStdString());
    }
}

QStringList FormRecord::rowKey(const Recordset& rows, int row, const QStringList& names, const QString& empnum) const
{
    QStringList key;
    for (const QString& name : names) {
        if (name == EmpnumValue) {
            key << empnum;
            continue;
        }
        const RecordField& f = fields_.at(indexOf(name));
        // Read from the value column, so a Code field gives its stored code, not the description
        // beside it.
        key << rows.text(row, valueColumn(f));
    }
    return key;
}

void FormRecord::clear(const QDate& today)
{
    // Compared after the clear, so unsaved becomes exactly whether this clear changed any value,
    // computed fields included.
    const QStringList before = values_;
    for (int i = 0; i < fields_.size(); ++i) {
        const RecordField& f = fields_[i];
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
    recompute();
    unsaved_ = before != values_;
}

void FormRecord::recompute()
{
    // Computed fields are refilled in field order, so a compute that reads a later computed field
    // sees that field's value from before this pass.
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].compute)
            values_[i] = fields_[i].compute(*this);
}

std::optional<RecordRefusal> FormRecord::check(const ListOf& lists) const
{
    for (int i = 0; i < fields_.size(); ++i) {
        const RecordField& f = fields_[i];
        const QString v = values_[i].trimmed();
        // The date box's empty mask "--/--/----" counts as empty, like a text of only spaces.
        const bool empty = v.isEmpty() || (f.kind == RecordFieldKind::Date && v == QLatin1String("--/--/----"));
        // With onlyEmptyIsMissing, only a wholly empty text is missing: "  " passes the required
        // check, then counts as empty below and is not checked by kind.
        if (!f.requiredMessage.isEmpty() && (f.onlyEmptyIsMissing ? values_[i].isEmpty() : empty))
            return RecordRefusal{f.requiredMessage, f.name};
        // A code is checked against its list only where the window names the refusal.
        const bool codeChecked = f.kind == RecordFieldKind::Code && f.list && !f.invalidMessage.isEmpty();
        if (empty) {
            // An empty code is refused only when its list check applies and it may not be empty;
            // any other empty value passes.
            if (codeChecked && !f.mayBeEmpty)
                return RecordRefusal{f.invalidMessage, f.name};
            continue;
        }
        bool ok = true;
        switch (f.kind) {
        case RecordFieldKind::Date: ok = DateText::toDate(v).isValid(); break;
        // Exactly four digits: "99" is refused here, while a loaded "99" already shows as "0099".
        case RecordFieldKind::Year: ok = v.size() == 4 && std::all_of(v.begin(), v.end(), [](QChar c) { return c.isDigit(); }); break;
        case RecordFieldKind::Amount: ok = Currency::parse(v).has_value(); break;
        case RecordFieldKind::Time: ok = isTime(v); break;
        // Without a lists function, or without a refusal message on the field, any code passes;
        // GetItem answering "UNKNOWN" marks a code the list lacks.
        case RecordFieldKind::Code: ok = !codeChecked || !lists || lists(*f.list).GetItem(v) != QLatin1String("UNKNOWN"); break;
        default: break;
        }
        if (!ok)
            return RecordRefusal{f.invalidMessage.isEmpty() ? defaultInvalid(f) : f.invalidMessage, f.name};
    }
    return std::nullopt;
}

Statement FormRecord::statementOf(const EntryStatement& form, const QString* empnum) const
{
    Statement s(form.procedure);
    for (const QString& name : form.values) {
        // A fixed value sends the text after the '=': "=N" sends "N".
        if (name.startsWith(QLatin1Char('='))) {
            s.text(name.mid(1));
            continue;
        }
        // Only with an employee number given; otherwise that name is read as a field like any
        // other.
        if (empnum && name == EmpnumValue) {
            s.text(*empnum);
            continue;
        }
        const RecordField* f = field(name);
        // Amount fields are bound through Currency::parseOrZero; other kinds, and names that are
        // no field, go as their text (empty for an unknown name).
        if (f && f->kind == RecordFieldKind::Amount)
            s.amount(Currency::parseOrZero(value(name)));
        else
            s.text(value(name));
    }
    return s;
}

Statement FormRecord::statement(const EntryStatement& form) const
{
    return statementOf(form, nullptr);
}

Statement FormRecord::statement(const EntryStatement& form, const QString& empnum) const
{
    return statementOf(form, &empnum);
}

QStringList FormRecord::valuesOf(const QStringList& names, const QString& empnum) const
{
    QStringList out;
    for (const QString& name : names)
        out << (name == EmpnumValue                   ? empnum
                : name.startsWith(QLatin1Char('=')) ? name.mid(1)
                                                    : value(name));
    return out;
}

QString FormRecord::amountText(const QString& text)
{
    const std::optional<Currency> a = Currency::parse(text);
    // A text that parses comes back regrouped; anything else comes back unchanged.
    return a ? a->toGrouped2() : text;
}

QVector<Statement> SaveReplacing(const FormRecord& entry, const EntryStatement& save,
                                 const EntryStatement& remove, const QStringList& originalKey,
                                 const QString& empnum, bool addsNewRows)
{
    QVector<Statement> out;
    // An empty originalKey means no row was loaded. Loaded with key ["A","B"] and edited to
    // ["A","C"], the old row is deleted with ["A","B"] before the save.
    const bool sameRow = !originalKey.isEmpty() && originalKey == entry.valuesOf(remove.values, empnum);
    if (!originalKey.isEmpty() && !sameRow)
        out << TextStatement(remove.procedure, originalKey);
    const Statement s = entry.statement(save, empnum);
    // The adding statement is used for a new entry or a changed key; saving the very row it loaded
    // from stays a plain save.
    out << (addsNewRows && !sameRow ? AddingStatement(s) : s);
    return out;
}

QString RowOnFileMessage(const FormRecord& entry, const QString& pattern, const QStringList& keyNames,
                         const ListOf& lists)
{
    if (pattern.isEmpty())
        return RowOnFileText;
    QStringList texts;
    for (const QString& name : keyNames) {
        // The employee number and fixed values take no place in texts, so "%1" is the first real
        // key field.
        if (name == EmpnumValue || name.startsWith(QLatin1Char('=')))
            continue;
        const RecordField* f = entry.field(name);
        QString text = entry.value(name).trimmed();
        // A date field holding no date, the empty mask for one, is shown as "no date".
        if (f && f->kind == RecordFieldKind::Date && !DateText::isDate(text))
            text.clear();
        if (text.isEmpty()) {
            text = f && f->kind == RecordFieldKind::Date ? QStringLiteral("no date") : QStringLiteral("none");
        } else if (f && f->list && lists) {
            const QString description = lists(*f->list).GetItem(text);
            if (!description.isEmpty() && description != QLatin1String("UNKNOWN"))
                text = description;
        }
        texts << text;
    }
    // One pass, so a value that holds "%2" stays as it is.
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // Only one digit is read, so "%12" is texts[0] followed by "2", and a place beyond texts
        // stays as written. "%1 on %2" with ["X","Y"] gives "X on Y".
        if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
            const int place = pattern[i + 1].digitValue();
            if (place >= 1 && place <= texts.size()) {
                out += texts[place - 1];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}
