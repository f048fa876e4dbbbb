#pragma once
// What the entry shapes send and how: the statement a save or delete names (a procedure and
// the record's fields whose values it takes), statements run in one transaction, and the
// guarded save that refuses to overwrite a row another user changed since it was loaded.

#include "database/DatabaseError.h"
#include "database/Recordset.h"
#include "database/Statement.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class Database;

// The statement a save or delete sends: the procedure and the fields whose values it takes,
// in order. "Empnum" names the employee number wherever the window keeps it; a value made by
// FixedValue is sent as it stands, whatever the entry holds.
struct EntryStatement {
    QString procedure;
    QStringList values;
};

// A button of an entry or list window: its object name and caption.
struct WindowButton {
    QString name;
    QString caption;
};

inline const QString EmpnumValue = QStringLiteral("Empnum");
inline QString FixedValue(const QString& text) { return QLatin1Char('=') + text; }
inline const QString InvalidDateMessage = QStringLiteral("Invalid Date. Please check.");

// A statement of texts, as the entry windows write them: 'a','b','' (dates included).
Statement TextStatement(const QString& procedure, const QStringList& values);

// A save that adds a new row and never replaces one on file ("HistoryRowAdd"): the save's
// procedure and values, sent so that a row with the same key already on file is left as it
// is. RunGuardedSave refuses the whole save when such a row is there.
Statement AddingStatement(const Statement& save);
bool IsAddingStatement(const Statement& s);
inline const QString RowOnFileText =
    QStringLiteral("Nothing was saved: this row is already on file.\n\nSelect it in the list to change it.");
// The refusal of a new row whose key is on file already: a refusal in the user's words, told
// apart from other failures so that a list beside the entry can show the row that is there.
class RowOnFileError : public DatabaseError {
public:
    explicit RowOnFileError(QString sentence) : DatabaseError(QString(), std::move(sentence)) {}
};

// Runs the statements in one transaction; returns the result of the last.
Recordset RunInOneTransaction(Database& db, const QVector<Statement>& statements);

// The row an entry was loaded from, as its list gave it. A save that replaces the row first
// makes sure, inside its transaction, that the row is still on file as it was loaded, so a
// change or removal by another user since is refused instead of overwritten (or brought
// back as a second row).
struct LoadedRow {
    QString listProcedure;   // the list of one employee's rows it came from
    QString empnum;
    QStringList texts;       // the row's texts in the list's column order; empty: no row loaded
    QStringList keyColumns;  // the names of the list's columns that hold the row's key, where the entry finds it by them

    static LoadedRow of(const QString& listProcedure, const QString& empnum, const Recordset& rows, int row);
    bool isEmpty() const { return texts.isEmpty(); }
    // The row of `rows` whose texts in `columns` are `key` (amounts and dates compared by
    // value), as the loaded row; empty when there is none.
    LoadedRow located(const Recordset& rows, const QStringList& key) const;
};

// The row of `rows` whose texts in the columns named `keyColumns` are `key` (amounts and dates
// compared by value); -1 when there is none.
int RowWithKey(const Recordset& rows, const QStringList& keyColumns, const QStringList& key);

// Inside the caller's transaction: makes sure the loaded row (unless empty) is still on file as
// loaded, taking the employee's turn first ("HistoryRowUnchanged"). A row changed or removed by
// another user since raises a DatabaseError refusal in the user's words. RunGuardedSave's check,
// for a save that must read and check more between it and its writes.
void RequireLoadedRow(Database& db, const LoadedRow& loaded);

// Runs the statements in one transaction, first making sure the loaded row (unless empty) is
// still on file as loaded, and reads the loaded row's list again after them, in the same
// transaction: the rows as written (none when no row was loaded). A row changed or removed
// by another user raises DatabaseError with a message for the user; nothing is written. An
// adding statement (AddingStatement) whose row is on file already raises RowOnFileError,
// reading `onFile()` (a general sentence when none is given); nothing is written.
// `changed`, when given, gets the rows the statements changed.
Recordset RunGuardedSave(Database& db, const LoadedRow& loaded, const QVector<Statement>& statements,
                         int* changed = nullptr, const std::function<QString()>& onFile = {});
