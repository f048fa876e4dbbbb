#pragma once
// The position record the position build file keeps: code and title, whether it is active,
// the current and previous item with its slots, and the salary grade and initial step now and
// before; and the employees who hold the position or one of its items. A new position's code
// is handed out by the database when it is saved, so two users adding at once never share one.

#include "database/Recordset.h"

#include <QString>
#include <optional>

struct PositionRecord {
    QString Code;
    QString Description;
    bool Active = true;
    QString Item;
    QString ItemCount;        // "# of Slots": a whole number or empty
    QString ItemPrev;
    QString ItemPrevCount;
    QString SalaryGrade;
    QString SalaryStep;       // "Initial Step"
    QString SalaryGradePrev;
    QString SalaryStepPrev;
};

namespace clsBuildPosition {

std::optional<PositionRecord> LoadByCode(const QString& code);
std::optional<PositionRecord> LoadByItem(const QString& item);
Recordset Employees(const QString& code);
Recordset EmployeesByItem(const QString& item);

// The code the next new position would get now (shown while adding; the save hands out the
// real one, which differs only when somebody else added a position meanwhile).
QString NextCode();

// What stops a save, as the message to show; empty when it may be saved.
QString CheckBeforeSave(const PositionRecord& record);
// Writes the record: a new position (its code handed out in the save's transaction) when
// `isNew`, else the position under its code, given the record as it was loaded (`loaded`, of
// the same code): written only while the position still holds that, so that another user's
// change since is never overwritten; with nothing loaded, only a code not yet on file is
// written. Returns the code saved, or an empty text when nothing was written.
QString Save(const PositionRecord& record, bool isNew, const std::optional<PositionRecord>& loaded = std::nullopt);
// What the clerk is told when Save wrote nothing.
QString NotSaved(const PositionRecord& record, const std::optional<PositionRecord>& loaded);

} // namespace clsBuildPosition
