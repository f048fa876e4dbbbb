#include "clsLeavesAdvance.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "database/Statement.h"
#include "database/Transaction.h"
#include "employee/LeaveChecks.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/ui/EntryStatement.h"
#include "platform/ui/ShowMessage.h"
#include "startup/modPersonnel.h"

namespace clsLeavesAdvance {

namespace {

const QString Title = QStringLiteral("Message");

Refusal refuse(const char* text, Refusal::Focus focus)
{
    return {QString::fromLatin1(text), Title, MessageFlags::Exclamation, focus};
}

// The statement's eight values: employee, code, start, end, fifth value, remarks, half day, without pay.
Statement saveStatement(const char* procedure, const QString& empnum, const Leave& leave)
{
    return Statement(QString::fromLatin1(procedure))
        .text(empnum)
        .text(leave.code)
        .text(DateText::fromDate(leave.start))
        .text(DateText::fromDate(leave.end))
        .text(leave.value)
        .text(leave.remarks)
        .text(leave.halfDay ? QStringLiteral("1") : QStringLiteral("0"))
        .text(leave.withoutPay ? QStringLiteral("1") : QStringLiteral("0"));
}

Statement deleteStatement(const char* procedure, const QString& empnum, const Leave& leave)
{
    return Statement(QString::fromLatin1(procedure))
        .text(empnum)
        .text(leave.code)
        .text(DateText::fromDate(leave.start))
        .text(DateText::fromDate(leave.end));
}

bool sameRow(const Recordset& list, int row, const Leave& leave)
{
    return list.text(row, 0) == leave.code && list.date(row, 2) == leave.start && list.date(row, 3) == leave.end;
}

const QString AdvanceList = QStringLiteral("sp_GetLeavesAdvance");
const QString LedgerList = QStringLiteral("sp_GetEmployeeLeave");

// Inside the save's transaction: the listed leave is on file as its list gave it, the guarded
// save's check (RequireLoadedRow); false when another user changed, moved or removed it since.
// A leave from the boxes (nothing listed) has nothing to compare.
bool onFileAsListed(Database& db, const QString& list, const QString& empnum, const Leave& leave)
{
    try {
        RequireLoadedRow(db, LoadedRow{list, empnum, leave.listed, {}});
    } catch (const DatabaseError& e) {
        if (!e.procedure().isEmpty())
            throw;   // a failure, not the refusal
        return false;
    }
    return true;
}

// Saves on one side and removes from the other, in one transaction; the removal must find the row.
void move(bool intoLedger, const QString& empnum, const Leave& leave)
{
    const char* save = intoLedger ? "sp_SaveEmployeeLeave" : "sp_SaveEmployeeLeaveAdvance";
    const char* remove = intoLedger ? "sp_DeleteEmployeeLeaveAdvance" : "sp_DeleteEmployeeLeave";
    Database& db = PayrollConnection();
    Transaction tx(db);
    db.run(Statement(QStringLiteral("EmployeeTurn")).text(empnum));
    // The leave moves as it was shown: one another user changed since is not moved with the
    // values shown here.
    if (!onFileAsListed(db, intoLedger ? AdvanceList : LedgerList, empnum, leave))
        throw DatabaseError::refusal(QStringLiteral(
            "The leave was not moved: another user changed, moved or removed it meanwhile. The lists are shown again as "
            "they are now."));
    if (intoLedger) {
        LeaveChecks::Leave asLedger{leave.code, leave.start, leave.end, leave.halfDay, leave.withoutPay};
        if (const auto clash = LeaveChecks::Clash(GetLedger(empnum), asLedger))
            throw DatabaseError::refusal(clash->message);
    }
    // The other side gains a row only where none of the same code and dates is on file.
    if (db.run(AddingStatement(saveStatement(save, empnum, leave))).affectedRows() == 0)
        throw DatabaseError::refusal(
            QStringLiteral("The leave was not moved: leave %1 from %2 to %3 is already on file in the %4. The lists are "
                           "shown again as they are now.")
                .arg(leave.code, DateText::fromDate(leave.start), DateText::fromDate(leave.end),
                     intoLedger ? QStringLiteral("leave ledger") : QStringLiteral("advance list")));
    if (db.run(deleteStatement(remove, empnum, leave)).affectedRows() != 1)
        throw DatabaseError::refusal(QStringLiteral(
            "The leave was not moved: another user moved or removed it meanwhile. The lists are shown again as they are now."));
    tx.commit();
}

} // namespace

Leave FromRow(const Recordset& list, int row)
{
    Leave l;
    l.code = list.text(row, 0);
    l.description = list.text(row, 1);
    l.start = list.date(row, 2);
    l.end = list.date(row, 3);
    // Column 4 shows the days the leave takes; the moved row keeps the fifth value "1".
    l.remarks = list.text(row, 5);
    l.halfDay = list.text(row, 6).trimmed() == QLatin1String("1");
    l.withoutPay = list.text(row, 7).trimmed() == QLatin1String("1");
    for (int c = 0; c < list.columnCount(); ++c)
        l.listed << list.text(row, c);
    return l;
}

Recordset GetLeavesAdvance(const QString& empnum)
{
    return PayrollConnection().run(Statement(QStringLiteral("sp_GetLeavesAdvance")).text(empnum));
}

Recordset GetLedger(const QString& empnum)
{
    return objEmployeeProfile().GetLeave(empnum);
}

std::optional<Refusal> Overlaps(const Leave& leave, const Recordset& advance, const Recordset& ledger, bool shownRow)
{
    const auto clash = [&](const Recordset& list, bool skipOwnRow) {
        for (int r = 0; r < list.rowCount(); ++r) {
            if (skipOwnRow && sameRow(list, r, leave))
                continue;
            if (LeaveChecks::Overlap(leave.start, leave.end, list.date(r, 2), list.date(r, 3)))
                return true;
        }
        return false;
    };
    if (!shownRow)
        for (int r = 0; r < advance.rowCount(); ++r)
            if (sameRow(advance, r, leave))
                return Refusal{OnFileMessage(leave), Title, MessageFlags::Exclamation, Refusal::Focus::None};
    if (clash(advance, shownRow) || clash(ledger, false))
        return refuse("There is existing leave in the specified date range. Leave has NOT been saved.", Refusal::Focus::None);
    return std::nullopt;
}

std::optional<Refusal> ValidateLeaveAdvance(const QString& empnum, const Leave& leave)
{
    if (leave.code.trimmed().isEmpty() || leave.description.trimmed().isEmpty())
        return refuse("Leave Code is empty. Leave has NOT been saved.", Refusal::Focus::Code);
    if (leave.description == QLatin1String("UNKNOWN"))
        return refuse("Leave cannot be found. Leave has NOT been saved.", Refusal::Focus::Code);
    if (leave.end < leave.start)
        return refuse("End Date should be greater then the date start. Leave has NOT been saved.", Refusal::Focus::EndDate);
    Q_UNUSED(empnum);
    return std::nullopt;
}

QString OnFileMessage(const Leave& leave)
{
    return QStringLiteral("Nothing was saved: leave %1 from %2 to %3 is already on file as an advance leave of this "
                          "employee.\n\nSelect it in the advance list to change it.")
        .arg(leave.code, DateText::fromDate(leave.start), DateText::fromDate(leave.end));
}

bool SameLeave(const Leave& a, const Leave& b)
{
    return a.code == b.code && a.start == b.start && a.end == b.end;
}

std::optional<Refusal> Save(const QString& empnum, const Leave& leave, const std::optional<Leave>& shown, Leave* saved)
{
    return Save(PayrollConnection(), empnum, leave, shown, saved);
}

std::optional<Refusal> Save(Database& db, const QString& empnum, const Leave& leave, const std::optional<Leave>& shown,
                            Leave* saved)
{
    Leave fromBoxes = leave;
    fromBoxes.value = QStringLiteral("1");
    Transaction tx(db);
    // The turn is taken before the lists are read, so another save of the employee's leaves
    // either has written (and is read here) or waits for this one.
    db.run(Statement(QStringLiteral("EmployeeTurn")).text(empnum));
    const bool shownRow = shown && SameLeave(*shown, leave);
    // The row saved again must still be on file as it was shown: another user's change or
    // removal since is not written over (nor the row brought back).
    if (shownRow && !onFileAsListed(db, AdvanceList, empnum, *shown))
        return Refusal{ChangedMessage, Title, MessageFlags::Exclamation, Refusal::Focus::None};
    const Recordset advance = db.run(Statement(AdvanceList).text(empnum));
    const Recordset ledger = db.run(Statement(LedgerList).text(empnum));
    if (auto refusal = Overlaps(fromBoxes, advance, ledger, shownRow))
        return refusal;
    const Statement save = saveStatement("sp_SaveEmployeeLeaveAdvance", empnum, fromBoxes);
    db.run(shownRow ? save : AddingStatement(save));
    if (saved) {
        const Recordset written = db.run(Statement(AdvanceList).text(empnum));
        for (int r = 0; r < written.rowCount(); ++r)
            if (sameRow(written, r, fromBoxes))
                *saved = FromRow(written, r);
    }
    tx.commit();
    return std::nullopt;
}

bool Remove(const QString& empnum, const Leave& leave)
{
    return PayrollConnection().run(deleteStatement("sp_DeleteEmployeeLeaveAdvance", empnum, leave)).affectedRows() > 0;
}

void MoveToLedger(const QString& empnum, const Leave& leave)
{
    move(true, empnum, leave);
}

void MoveToAdvance(const QString& empnum, const Leave& leave)
{
    move(false, empnum, leave);
}

} // namespace clsLeavesAdvance
