#include "FormRecord.h"

#include "database/DateText.h"
#include "platform/lookup/LookupList.h"

#include <QRegularExpression>
#include <QTime>

namespace {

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
    static const QRegularExpression shape(QStringLiteral("^\\d\\d:\\d\\d$"));
    return shape.match(text).hasMatch() && QTime::fromString(text, QStringLiteral("HH:mm")).isValid();
}

} // namespace

FormRecord::FormRecord(QVector<RecordField> fields) : fields_(std::move(fields))
{
    load({});
}

const RecordField* FormRecord::field(const QString& name) const
{
    for (const RecordField& f : fields_)
        if (f.name == name)
            return &f;
    return nullptr;
}

bool FormRecord::isComputed(const QString& name) const
{
    const RecordField* f = field(name);
    return f && f->compute;
}

std::optional<Currency> FormRecord::amount(const QString& name) const
{
    return Currency::parse(value(name));
}

void FormRecord::edit(const QString& name, const QString& value)
{
    const RecordField* f = field(name);
    if (!f || f->compute)
        return;
    values_[name] = value;
    recompute();
    unsaved_ = true;
}

void FormRecord::load(const QHash<QString, QString>& values)
{
    for (const RecordField& f : fields_)
        values_[f.name] = values.value(f.name, f.kind == RecordFieldKind::Flag ? QStringLiteral("0") : QString());
    recompute();
    unsaved_ = false;
}

QHash<QString, QString> FormRecord::rowValues(const QVector<RecordField>& fields, const Recordset& rows, int row)
{
    QHash<QString, QString> values;
    for (const RecordField& f : fields) {
        // A code comes from its own column where the row shows its description beside it.
        const bool codeBeside = f.kind == RecordFieldKind::Code && !f.codeColumn.isEmpty();
        const int column = rows.columnIndex(codeBeside ? f.codeColumn : f.column.isEmpty() ? f.name : f.column);
        if (column < 0 || row < 0 || row >= rows.rowCount())
            continue;
        values.insert(f.name, f.kind == RecordFieldKind::Amount && !rows.isNull(row, column)
                                  ? rows.amount(row, column).toGrouped2()
                                  : rows.text(row, column));
    }
    return values;
}

void FormRecord::clear()
{
    const QHash<QString, QString> before = values_;
    load({});
    unsaved_ = before != values_;
}

void FormRecord::recompute()
{
    for (const RecordField& f : fields_)
        if (f.compute)
            values_[f.name] = f.compute(*this);
}

std::optional<RecordRefusal> FormRecord::check(const ListOf& lists) const
{
    for (const RecordField& f : fields_) {
        const QString v = value(f.name).trimmed();
        const QString invalid = f.invalidMessage.isEmpty() ? defaultInvalid(f) : f.invalidMessage;
        if (v.isEmpty() || (f.kind == RecordFieldKind::Date && v == QLatin1String("--/--/----"))) {
            if (!f.requiredMessage.isEmpty())
                return RecordRefusal{f.requiredMessage, f.name};
            continue;
        }
        bool ok = true;
        switch (f.kind) {
        case RecordFieldKind::Date: ok = DateText::toDate(v).isValid(); break;
        case RecordFieldKind::Year: ok = v.size() == 4 && std::all_of(v.begin(), v.end(), [](QChar c) { return c.isDigit(); }); break;
        case RecordFieldKind::Amount: ok = Currency::parse(v).has_value(); break;
        case RecordFieldKind::Time: ok = isTime(v); break;
        case RecordFieldKind::Code:
            // A code is checked against its list only where the window names the refusal.
            ok = f.invalidMessage.isEmpty() || !f.list || !lists
                || lists(*f.list).GetItem(v) != QLatin1String("UNKNOWN");
            break;
        default: break;
        }
        if (!ok)
            return RecordRefusal{invalid, f.name};
    }
    return std::nullopt;
}

Statement FormRecord::statement(const RecordStatement& form) const
{
    Statement s(form.procedure);
    for (const QString& name : form.fields) {
        if (name.startsWith(QLatin1Char('='))) {
            s.text(name.mid(1));
            continue;
        }
        const RecordField* f = field(name);
        if (f && f->kind == RecordFieldKind::Amount)
            s.amount(Currency::parseOrZero(value(name)));
        else
            s.text(value(name));
    }
    return s;
}

QString FormRecord::amountText(const QString& text)
{
    const std::optional<Currency> a = Currency::parse(text);
    return a ? a->toGrouped2() : text;
}
