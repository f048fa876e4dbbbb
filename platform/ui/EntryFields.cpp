#include "EntryFields.h"

namespace EntryFields {

EntryField text(const char* name, const char* label, const char* column, const char* property)
{
    EntryField f;
    f.name = QString::fromLatin1(name);
    f.label = QString::fromLatin1(label);
    f.column = QString::fromLatin1(column);
    f.property = QString::fromLatin1(property);
    return f;
}

EntryField multiLine(const char* name, const char* label, const char* column, const char* property)
{
    EntryField f = text(name, label, column, property);
    f.multiLine = true;
    return f;
}

EntryField date(const char* name, const char* label, const char* column, const char* property)
{
    EntryField f = text(name, label, column, property);
    f.kind = EntryFieldKind::Date;
    f.invalidMessage = InvalidDateMessage;
    return f;
}

EntryField year(const char* name, const char* label, const char* column)
{
    EntryField f = text(name, label, column);
    f.kind = EntryFieldKind::Year;
    f.invalidMessage = QStringLiteral("Invalid Year. Please check.");
    return f;
}

EntryField code(const char* name, const char* label, CodeList list, const char* invalid, const char* column,
                  const char* property)
{
    EntryField f = text(name, label, column, property);
    f.kind = EntryFieldKind::Code;
    f.list = list;
    f.invalidMessage = QString::fromLatin1(invalid);
    return f;
}

EntryField flag(const char* name, const char* label, const char* property, const char* column)
{
    EntryField f = text(name, label, column, property);
    f.kind = EntryFieldKind::Flag;
    return f;
}

EntryField employeeNumber(const char* property)
{
    EntryField f = text("txtFileValue(0)", "Employee # ", "", property);
    f.locked = true;
    f.keptOnClear = true;
    return f;
}

EntryField required(EntryField field, const QString& message)
{
    field.requiredMessage = message;
    return field;
}

EntryField invalidWith(EntryField field, const QString& message)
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
