/*
 * Builds the RecordField values the entry tables list. `text` fills the name, label, column and
 * property from Latin-1 strings; every other maker starts from it, then sets the field's kind,
 * code list, messages or flags. `required` and `invalidWith` take a field by value and return it
 * with one message replaced, so either can wrap any maker's result.
 */
#include "EntryFields.h"

namespace EntryFields {

RecordField text(const char* name, const char* label, const char* column, const char* property)
{
    RecordField f;
    f.name = QString::fromLatin1(name);
    f.label = QString::fromLatin1(label);
    f.column = QString::fromLatin1(column);
    f.property = QString::fromLatin1(property);
    return f;
}

RecordField multiLine(const char* name, const char* label, const char* column, const char* property)
{
    RecordField f = text(name, label, column, property);
    f.multiLine = true;
    return f;
}

RecordField date(const char* name, const char* label, const char* column, const char* property)
{
    RecordField f = text(name, label, column, property);
    f.kind = RecordFieldKind::Date;
    // Every date field refuses with the same shared message.
    f.invalidMessage = InvalidDateMessage;
    return f;
}

RecordField year(const char* name, const char* label, const char* column)
{
    // A year takes no property, so its property stays empty.
    RecordField f = text(name, label, column);
    f.kind = RecordFieldKind::Year;
    f.invalidMessage = QStringLiteral("Invalid Year. Please check.");
    return f;
}

RecordField code(const char* name, const char* label, CodeList list, const char* invalid, const char* column,
                  const char* property)
{
    RecordField f = text(name, label, column, property);
    f.kind = RecordFieldKind::Code;
    f.list = list;
    // An empty `invalid` leaves the message empty, which turns off the check for codes the list
    // lacks.
    f.invalidMessage = QString::fromLatin1(invalid);
    return f;
}

RecordField flag(const char* name, const char* label, const char* property, const char* column)
{
    // `flag` takes the property before the column and hands both to `text` in text's own order.
    RecordField f = text(name, label, column, property);
    f.kind = RecordFieldKind::Flag;
    return f;
}

RecordField employeeNumber(const char* property)
{
    // Always the same box name and caption, with no list column, so the number is loaded only from
    // `property`.
    RecordField f = text("txtFileValue(0)", "Employee # ", "", property);
    f.locked = true;
    f.keptOnClear = true;
    return f;
}

RecordField required(RecordField field, const QString& message)
{
    field.requiredMessage = message;
    return field;
}

RecordField invalidWith(RecordField field, const QString& message)
{
    field.invalidMessage = message;
    return field;
}

QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* n : list)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace EntryFields
