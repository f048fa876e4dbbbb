#pragma once
// One employee's advance leaves: leaves filed ahead of time and kept apart from the ledger
// until they are moved into it. The checks of a new advance leave, its save and removal,
// and the moves between the two lists, each move one transaction.

#include "database/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

class Database;

namespace clsLeavesAdvance {

// A leave as the detail boxes hold it, or as a row of either list reads.
struct Leave {
    QString code;
    QString description;   // the code's description as the box shows it ("UNKNOWN": no such code)
    QDate start, end;
    QString value = QStringLiteral("1");   // the row's fifth value; "1" from the boxes
    QString remarks;
    bool halfDay = false;
    bool withoutPay = false;
};

// Row `row` of a list read by GetLeavesAdvance or the ledger's GetLeave (the same eight columns).
Leave FromRow(const Recordset& list, int row);

// A check that failed: what to say and which box takes the focus.
struct Refusal {
    enum class Focus { None, Code, EndDate };
    QString message;
    QString title;
    int flags = 0;
    Focus focus = Focus::None;
};

inline const QString NotValidMessage = QStringLiteral("Please enter the CODE and valid STARTDATE, ENDDATE of the Leave.");

Recordset GetLeavesAdvance(const QString& empnum);
Recordset GetLedger(const QString& empnum);

// Two leaves overlap when they share a day; the advance row with the leave's own code and
// dates is the row being saved again and is left out.
std::optional<Refusal> Overlaps(const Leave& leave, const Recordset& advance, const Recordset& ledger);
// The checks of the boxes before a save, in order: code, a code the list lacks, the end before
// the start. The days are checked by Save.
std::optional<Refusal> ValidateLeaveAdvance(const QString& empnum, const Leave& leave);

// Writes the leave of the boxes in one transaction that first takes the employee's turn, then
// reads both lists: a leave that shares a day with a row of either is refused (the refusal is
// given back) and nothing is written. Two clerks filing overlapping leaves at once: the second
// sees the first's.
std::optional<Refusal> Save(const QString& empnum, const Leave& leave);
// The same on the given connection.
std::optional<Refusal> Save(Database& db, const QString& empnum, const Leave& leave);
// Removes the advance row; false when it was no longer on file.
bool Remove(const QString& empnum, const Leave& leave);
// Advance list to ledger: refused (DatabaseError::refusal) when a ledger leave already takes
// one of its days; the save and the removal land together or not at all, and a row another
// user already moved or removed is refused.
void MoveToLedger(const QString& empnum, const Leave& leave);
// Ledger to advance list, likewise.
void MoveToAdvance(const QString& empnum, const Leave& leave);

} // namespace clsLeavesAdvance
