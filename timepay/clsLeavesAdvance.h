#pragma once
// One employee's advance leaves: leaves filed ahead of time and kept apart from the ledger
// until they are moved into it. The checks of a new advance leave, its save and removal,
// and the moves between the two lists, each move one transaction.

#include "database/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class Database;

namespace clsLeavesAdvance {

// A leave as the detail boxes hold it, or as a row of either list reads.
struct Leave {
    QString code;
    QString description;   // the code's description as the box shows it ("UNKNOWN": no such code)
    QDate start, end;
    QString value = QStringLiteral("1");   // the row's fifth value: "1", as every writer stores it
    QString remarks;
    bool halfDay = false;
    bool withoutPay = false;
    // The row's texts as its list gave them (FromRow); empty for a leave from the boxes. A save
    // or move of a listed leave goes only while the row is on file with these texts.
    QStringList listed;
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
// The refusal of a save of the leave shown when another user changed or removed it since.
inline const QString ChangedMessage = QStringLiteral(
    "The leave was not saved: another user changed, moved or removed this advance leave after it was shown here, and "
    "saving would overwrite it.\n\nThe lists are shown again as they are now: select the leave again, then make your "
    "changes again.");

Recordset GetLeavesAdvance(const QString& empnum);
Recordset GetLedger(const QString& empnum);

// Two leaves overlap when they share a day. With `shownRow` the leave is the advance row the
// boxes were filled from, saved again: that row is left out. Without, an advance row of the
// leave's own code and dates is on file already (OnFileMessage).
std::optional<Refusal> Overlaps(const Leave& leave, const Recordset& advance, const Recordset& ledger,
                                bool shownRow = false);
// The refusal of a new advance leave whose code and dates an advance row has.
QString OnFileMessage(const Leave& leave);
// The same code, start and end: one row of either list.
bool SameLeave(const Leave& a, const Leave& b);
// The checks of the boxes before a save, in order: code, a code the list lacks, the end before
// the start. The days are checked by Save.
std::optional<Refusal> ValidateLeaveAdvance(const QString& empnum, const Leave& leave);

// Writes the leave of the boxes in one transaction that first takes the employee's turn, then
// reads both lists: a leave that shares a day with a row of either is refused (the refusal is
// given back) and nothing is written. Two clerks filing overlapping leaves at once: the second
// sees the first's. `shown` is the advance row the boxes were filled from: a leave of its code
// and dates is that row saved again, only while it is on file as its list gave it (its
// `listed` texts; else ChangedMessage); any other leave is a new row, never written over one on
// file. `saved`, when given, gets the row as written, read in the same transaction: the row a
// next save of the same leave replaces.
std::optional<Refusal> Save(const QString& empnum, const Leave& leave, const std::optional<Leave>& shown = {},
                            Leave* saved = nullptr);
// The same on the given connection.
std::optional<Refusal> Save(Database& db, const QString& empnum, const Leave& leave,
                            const std::optional<Leave>& shown = {}, Leave* saved = nullptr);
// Removes the advance row; false when it was no longer on file.
bool Remove(const QString& empnum, const Leave& leave);
// Advance list to ledger: refused (DatabaseError::refusal) when a ledger leave already takes
// one of its days, or the other list holds the leave already; the save and the removal land
// together or not at all, and a row another user already changed, moved or removed since its
// list gave it (`leave.listed`) is refused.
void MoveToLedger(const QString& empnum, const Leave& leave);
// Ledger to advance list, likewise.
void MoveToAdvance(const QString& empnum, const Leave& leave);

} // namespace clsLeavesAdvance
