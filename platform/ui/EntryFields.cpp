#include "EntryFields.h"

namespace EntryFields {

HistoryField text(const char* name, const char* label, int column, const char* property)
{
    HistoryField f;
    f.name = QString::fromLatin1(name);
    f.label = QString::fromLatin1(label);
    f.column = column;
    f.property = QString::fromLatin1(property);
    return f;
}

HistoryField multiLine(const char* name, const char* label, int column, const char* property)
{
    HistoryField f = text(name, label, column, property);
    f.multiLine = true;
    return f;
}

HistoryField date(const char* name, const char* label, int column, const char* property)
{
    HistoryField f = text(name, label, column, property);
    f.kind = HistoryFieldKind::Date;
    f.invalidMessage = InvalidDateMessage;
    return f;
}

HistoryField year(const char* name, const char* label, int column)
{
    HistoryField f = text(name, label, column);
    f.kind = HistoryFieldKind::Year;
    f.invalidMessage = QStringLiteral("Invalid Year. Please check.");
    return f;
}

HistoryField code(const char* name, const char* label, CodeList list, const char* invalid, int column,
                  const char* property)
{
    HistoryField f = text(name, label, column, property);
    f.kind = HistoryFieldKind::Code;
    f.list = list;
    f.invalidMessage = QString::fromLatin1(invalid);
    return f;
}

HistoryField flag(const char* name, const char* label, const char* property, int column)
{
    HistoryField f = text(name, label, column, property);
    f.kind = HistoryFieldKind::Flag;
    return f;
}

HistoryField employeeNumber(const char* property)
{
    HistoryField f = text("txtFileValue(0)", "Employee # ", -1, property);
    f.locked = true;
    f.keptOnClear = true;
    return f;
}

HistoryField required(HistoryField field, const QString& message)
{
    field.requiredMessage = message;
    return field;
}

HistoryField invalidWith(HistoryField field, const QString& message)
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
