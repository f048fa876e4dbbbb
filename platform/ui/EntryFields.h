#pragma once
// The makers of an entry's fields, as the entry tables write them: a box's name, its caption,
// the list column that gives it (by the result column's name) and the property an entry window loads it from. Shared by
// every table that makes an entry (the history windows, the employee file's tab editors).

#include "FormRecord.h"

#include <initializer_list>

namespace EntryFields {

RecordField text(const char* name, const char* label = "", const char* column = "", const char* property = "");
RecordField multiLine(const char* name, const char* label = "", const char* column = "", const char* property = "");
// A date box; one that holds no date is refused with "Invalid Date. Please check.".
RecordField date(const char* name, const char* label = "", const char* column = "", const char* property = "");
// Four digits or empty; anything else is refused with "Invalid Year. Please check.".
RecordField year(const char* name, const char* label = "", const char* column = "");
// A code of `list`; `invalid` refuses a code the list lacks (empty: not checked).
RecordField code(const char* name, const char* label, CodeList list, const char* invalid = "", const char* column = "",
                  const char* property = "");
RecordField flag(const char* name, const char* label = "", const char* property = "", const char* column = "");
// The entry's employee number: locked, kept by Clear.
RecordField employeeNumber(const char* property);

// The field refused with `message` when it is left empty.
RecordField required(RecordField field, const QString& message);
// The field refused with `message` when it holds no value of its kind.
RecordField invalidWith(RecordField field, const QString& message);

QStringList names(std::initializer_list<const char*> list);

} // namespace EntryFields
