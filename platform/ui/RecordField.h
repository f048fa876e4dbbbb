#pragma once
// A field of the record a window edits: what it holds, the box that shows it, where a row of
// the window's list gives it (by the list's column names), the checks before a save and how
// the entry shapes show it. One field type serves every form: the entry windows, the inline
// lists and tab editors, the one-record forms and the pay-date lists.

#include "database/CodeLists.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class FormRecord;
class RecordCodeList;

// The code list of a code field (the program's objTabulon in the windows: a lookup list).
using ListOf = std::function<RecordCodeList&(CodeList)>;

enum class RecordFieldKind {
    Text,     // a text box (multi-line when `multiLine`)
    Code,     // a code of a lookup list, with its pick list and description; a list row gives the code
    Date,     // "MM/dd/yyyy" or empty
    Flag,     // a check box: "1" or "0"
    Option,   // a pair of option buttons: "0" the first, "1" the second
    Year,     // four digits or empty
    Amount,   // an exact amount, "#,##0.00" when shown
    Time,     // "HH:MM"
};

struct RecordField {
    // The field's name. An entry shape's field is named by its box ("txtFileValue(7)",
    // "dtpFileValue(0)", "chkIndicator(1)"; a pair of options by its array, "optCategory").
    QString name{};
    RecordFieldKind kind = RecordFieldKind::Text;
    // A form that made its boxes itself: the box that shows it, by object name
    // ("txtFileValue_3"; an Option's buttons joined by '|', the first giving "0"); empty: no box.
    QString box{};
    QString label{};                   // the caption beside the box, or the check box's text
    // The column of a list row that gives it, by the list's result column name (matched
    // whatever the case); empty: the column of its name, if the row has one. A Code field's
    // column holds its code, or its description where `codeColumn` names the code's.
    QString column{};
    std::optional<CodeList> list{};    // Code: its lookup list
    QString requiredMessage{};         // refused when empty (empty: may be empty)
    // A value of the wrong kind, or a code the list lacks (empty: a default; a code is then not
    // checked against its list).
    QString invalidMessage{};
    // A computed field: locked, and worked out again from the others after every edit and load.
    std::function<QString(const FormRecord& record)> compute{};
    QString codeColumn{};              // Code: the list's column of the code, beside the description's
    QStringList options{};             // Option: the two captions
    bool mayBeEmpty = false;           // Code: an empty box passes the list check; otherwise
                                       // the invalid message refuses it
    bool onlyEmptyIsMissing = false;   // the required check refuses the empty text only (blanks pass)
    bool multiLine = false;
    bool locked = false;               // shown, not typed into (the employee number)
    bool keptOnClear = false;          // Clear leaves it as it is
    // An entry window: the public property its load reads (a Code field's property holds the
    // description, which the load turns back into the code).
    QString property{};
};
