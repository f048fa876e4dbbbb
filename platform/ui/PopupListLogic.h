#pragma once
// The list of an employee's rows with a popup menu (trainings, examinations, service record, ...): the
// employee's rows in a grid; Add New and View/Edit fill the entry window's properties
// (from nothing, or from the current row) and open it; Delete removes the current row by its
// own key. With no rows there is no current row, and Edit and Delete do nothing. The
// window's table says which columns, properties and statements; no widget here.

#include "FormRecord.h"

#include <QHash>
#include <Qt>

class Database;

// One property of the entry window: the column of a row it is filled from (by the list's column
// name, any case; empty: none), and what a new entry gets. `firstDigit` takes the number of the
// cell's first character ("1 - YES" is "1"). A code's property takes the row's own code from
// `codeColumn`, and `column`, the description the list shows, goes beside its box.
struct EntryProperty {
    QString name;
    QString column;
    QString whenNew;
    bool firstDigit = false;
    QString codeColumn = {};
};

// The makers a list's table names its entry properties with.
namespace Property {
// A value from `column`; a new entry starts with `whenNew`.
inline EntryProperty value(const char* name, const char* column, const char* whenNew = "")
{
    return EntryProperty{QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(whenNew), false};
}
// The number of the cell's first character ("1 - YES" is "1"); a new entry starts with 0.
inline EntryProperty firstDigit(const char* name, const char* column)
{
    return EntryProperty{QString::fromLatin1(name), QString::fromLatin1(column), QStringLiteral("0"), true};
}
// A code taken from `codeColumn`; `column`, the description, goes beside its box.
inline EntryProperty code(const char* name, const char* column, const char* codeColumn)
{
    return EntryProperty{QString::fromLatin1(name), QString::fromLatin1(column), QString(), false,
                         QString::fromLatin1(codeColumn)};
}
}   // namespace Property

// What a key of the list window runs.
enum class ListAction { Add, Edit, Delete, Close, Previous, Next, Individual, Department };

struct ListKey {
    int key;
    Qt::KeyboardModifiers modifiers;   // AnyModifiers: whatever Shift, Ctrl and Alt are held
    ListAction action;
};
inline constexpr Qt::KeyboardModifiers AnyModifiers = Qt::KeyboardModifierMask;

// A header box of the list's own after the profile's seven: its index and label, and the
// column (by name) of the first row of the list's header procedure that fills it.
struct ListHeaderBox {
    int index;
    QString label;
    QString column;
};

struct PopupListTable {
    QString caption;                 // the window's ("" for none)
    QString listFrameCaption;        // the grid's frame, until an employee is shown
    WindowButton addButton;
    WindowButton exitButton;
    // The key buttons' keys: Individual and Department, then buttons that do nothing (F11, F12).
    QStringList keyButtonCaptions;
    QStringList walkCaptions;        // previous and next of the walk's frames (empty: "<" and ">")
    bool frameDoubleClickAdds = false;   // a double-click on the list's frame, off the grid, adds
    QVector<ListKey> keys;           // the window's keys
    QString listProcedure;
    bool byPayDate = false;          // the list procedure takes a pay date after the employee (empty: every row)
    QString visibleOnLoad;           // the grid's visible columns after an employee load...
    QString visibleOnRefill;         // ...and after a delete or a save in the entry window
    QString formatColumns;
    QList<int> flagColumns;          // columns of "1"/"0" flags, shown "Yes"/"No"
    // A payroll date box and its button beside the header ("Payroll Date"; empty: none):
    // the button lists the rows of the date in the box (a list by pay date).
    QString payDateButton;
    QString countCaption;            // the list frame's caption ("%1" the rows); empty: none
    QList<int> headerOrder = {0, 3, 6, 4, 5, 1, 2};   // the header's boxes as laid out, four rows down
    QString headerProcedure;         // read for the employee to fill headerBoxes (empty: none)
    QVector<ListHeaderBox> headerBoxes;
    QString messageTitle;
    QString empnumProperty;          // the entry window's employee number
    QVector<EntryProperty> properties;
    QString deleteProcedure;
    QStringList keyColumns;          // the row's own key (column names), in the order the delete takes it
    QString deleteQuestion = QStringLiteral("Are you sure you want to ERASE this file?");
    // The row's columns the question names under its text, so the clerk sees which row goes
    // whatever holds the focus (none: the question alone).
    QStringList deleteNames;
    QString deletedMessage = QStringLiteral("File has been successfully deleted.");
    QString notDeletedMessage = QStringLiteral("The file was not found; nothing was deleted.");
    QString helpMessage = QStringLiteral("Sorry, HELP is not available in this context.");
};

// What the list hands to the entry window: its properties (a code as the code), the
// descriptions beside the code boxes by property and, for a row, the row's key.
struct EntryOpening {
    QHash<QString, QString> properties;
    QStringList originalKey;   // empty for a new entry
    LoadedRow loaded;          // the row as the list gave it (empty for a new entry)
    QHash<QString, QString> descriptions;
};

// The columns the table names that the list's result (and the header procedure's) lacks, as
// "procedure: column"; empty when every name is found.
QStringList MissingColumns(const PopupListTable& table, const Recordset& list, const Recordset& header = {});

class PopupListLogic {
public:
    PopupListLogic(const PopupListTable& table, Database& db);

    const PopupListTable& table() const { return table_; }
    const Recordset& rows() const { return rows_; }
    Recordset readRows(const QString& empnum);
    // The rows of one pay date (a list by pay date; an empty date gives every row).
    Recordset readRows(const QString& empnum, const QString& payDate);
    QString countCaption() const { return table_.countCaption.arg(rows_.rowCount()); }
    bool hasRow(int row) const { return row >= 0 && row < rows_.rowCount(); }

    // Mode 0 a new entry for the employee; mode 1 the row (0-based), none when there is no
    // such row.
    std::optional<EntryOpening> opening(int mode, int row, const QString& empnum) const;
    // The row's own key values; empty when there is no such row.
    QStringList rowKey(int row) const;
    std::optional<Statement> deleteStatement(int row) const;
    // The delete question for the row: the table's text, then "column: value" of each column
    // it names, a line each.
    QString deleteQuestion(int row) const;
    // The header boxes' texts for the employee, in table order: the header procedure's first
    // row, or empty texts when it has none.
    QStringList headerTexts(const QString& empnum);
    // Deletes the row; the number of rows that went.
    int deleteRow(int row);

private:
    const PopupListTable& table_;
    Database& db_;
    Recordset rows_;
};
