/*
 * Keeps one user's department and report-group access rows in memory, with a current row, and
 * writes them together with the settings rows. Add normalises the codes and refuses unknown, empty
 * or already covered access with a message. Add also fills the trailing blank row. Delete removes
 * the current row. SaveSettingsAndRights replaces the user's stored rows in one transaction.
 */
#include "clsAccessRows.h"

#include "database/Database.h"
#include "database/Transaction.h"
#include "platform/ui/ShowMessage.h"
#include "startup/modPersonnel.h"

namespace {

const QString AddTitle = QStringLiteral(" Message");
const QString All = QStringLiteral("*");

void say(const QString& prompt)
{
    ShowMessage(prompt, MessageFlags::Information, AddTitle);
}

QString normalised(const QString& code)
{
    return code.trimmed().toUpper();
}

} // namespace

bool AccessRow::isBlank() const
{
    // A row is blank only when all six cells are empty; a Status alone makes it non-blank.
    return Empnum.isEmpty() && DeptCode.isEmpty() && Department.isEmpty() && RepGroup.isEmpty() && ReportGroup.isEmpty()
        && Status.isEmpty();
}

void clsAccessRows::clear()
{
    rows_ = {AccessRow{}};
    current_ = 0;
}

void clsAccessRows::setRows(QVector<AccessRow> rows)
{
    rows_ = std::move(rows);
    // An empty load still leaves one blank row, so the list is never empty.
    if (rows_.isEmpty())
        rows_.push_back(AccessRow{});
    current_ = 0;
}

clsAccessRows::AddResult clsAccessRows::Add(const QString& userId, const QString& departmentCode,
                                            const QString& departmentDescription, const QString& groupCode,
                                            const QString& groupDescription)
{
    current_ = 0;
    const QString d = normalised(departmentCode);
    const QString g = normalised(groupCode);
    const QString user = normalised(userId);
    // An empty code names no department or group: refused like a code the list lacks.
    if (departmentDescription == QLatin1String("UNKNOWN") || d.isEmpty()) {
        say(QStringLiteral("Department do not exists."));
        return AddResult::UnknownDepartment;
    }
    if (groupDescription == QLatin1String("UNKNOWN") || g.isEmpty()) {
        say(QStringLiteral("Report group do not exists."));
        return AddResult::UnknownGroup;
    }

    // With both set to "*", the user is asked first; a No returns Cancelled and leaves the rows
    // unchanged.
    if (d == All && g == All) {
        if (!AskBeforeLosingWork(QStringLiteral("Are you sure you want to give access on all departments and groups?"),
                                 MessageFlags::YesNo + MessageFlags::Question, AddTitle))
            return AddResult::Cancelled;
        // Access to everything replaces every narrower row.
        clear();
    } else {
        // The search moves current_ itself, so a refusal leaves the current row on the row that
        // caused it.
        for (current_ = 0; current_ < rows_.size(); ++current_) {
            const AccessRow& r = rows_[current_];
            const QString rd = normalised(r.DeptCode);
            const QString rg = normalised(r.RepGroup);
            if (rd == All && rg == All) {
                say(QStringLiteral("User has already access on all departments and groups."));
                return AddResult::Refused;
            }
            if (rd == d && rg == All && g != All) {
                say(QStringLiteral("User has already access on all groups of ") + departmentDescription + QLatin1Char('.'));
                return AddResult::Refused;
            }
            if (rg == g && rd == All && d != All) {
                say(QStringLiteral("User has already access on ") + groupDescription
                    + QStringLiteral(" employees of all DEPARTMENTS."));
                return AddResult::Refused;
            }
            if (normalised(r.Empnum) == user && rd == d && rg == g) {
                say(QStringLiteral("Department and Report Group already exists."));
                return AddResult::Refused;
            }
        }
        // With no conflict, the current row is the last one, normally the trailing blank row.
        current_ = int(rows_.size()) - 1;
    }

    // The last row is reused when its user cell is empty, as after clear or an earlier Add, so
    // blank rows do not pile up.
    if (!rows_.last().Empnum.isEmpty())
        rows_.push_back(AccessRow{});
    AccessRow& row = rows_.last();
    row.Empnum = userId;
    row.DeptCode = d;
    row.Department = d == All ? QStringLiteral("ALL DEPTS.") : departmentDescription;
    row.RepGroup = g;
    row.ReportGroup = g == All ? QStringLiteral("ALL GROUPS") : groupDescription;
    row.Status = QStringLiteral("1");
    rows_.push_back(AccessRow{});
    return AddResult::Added;
}

void clsAccessRows::Delete()
{
    // A single row is emptied in place rather than removed, so the list keeps at least one row.
    if (rows_.size() == 1) {
        rows_[0] = AccessRow{};
        current_ = 0;
        return;
    }
    if (current_ < 0 || current_ >= rows_.size())
        return;
    rows_.removeAt(current_);
    // After removing the last row, the current row moves up to the new last one.
    current_ = qMin(current_, int(rows_.size()) - 1);
}

void SaveSettingsAndRights(const QString& userId, const QVector<SettingsRowValues>& settings,
                           const QVector<AccessRow>& accessRows)
{
    Database& db = PayrollConnection();
    // If any run throws before commit, the writes made here do not stay.
    Transaction tx(db);
    for (const SettingsRowValues& s : settings)
        db.run(Statement(QStringLiteral("sp_Personnel_SaveUserSettings")).text(s.userId).text(s.code).text(s.status)
                   .separatedBy(QStringLiteral(", ")));
    // With no access rows, the stored rights are left alone. Otherwise all of the user's rows are
    // deleted, and only complete rows are written back.
    if (!accessRows.isEmpty()) {
        db.run(Statement(QStringLiteral("PersonnelUserRightsDelete")).text(userId));
        for (const AccessRow& r : accessRows)
            if (r.isComplete())
                db.run(Statement(QStringLiteral("sp_Personnel_SaveUserRights")).text(r.Empnum).text(r.DeptCode)
                           .text(r.RepGroup).text(r.Status).separatedBy(QStringLiteral(", ")));
    }
    tx.commit();
}
