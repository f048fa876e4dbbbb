// Appraisals: the technical skills of an appraisal type, the stored rows of one appraisal
// (employee, evaluator) by row type, its promotion potential, its period and identifying
// values, the count of its saves and a save's turn, the removal of its rows before they are
// written again, one stored row, and the employee's position and unit.

#include "../Database.h"
#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"

namespace {

using S = QString;

// The columns a row type's grid shows, in the order the grid holds them.
QString typeColumns(const QString& type)
{
    if (type == QLatin1String("1"))
        return S("JobNumber, Accountability, JobRating, JobLevel, JobComments");
    if (type == QLatin1String("2"))
        return S("SkillNumber, TechnicalSkill, SkillDescription, SkillRating, SkillLevel, SkillComments");
    if (type == QLatin1String("4"))
        return S("PlacementNumber, PlacementPosition, MovementType, Readiness");
    if (type == QLatin1String("5"))
        return S("TrainingNumber, TrainingPlan");
    return {};
}

// How many copies of the appraisal are stored: every save writes one promotion potential row,
// so more than one means saves that wrote at once, before saves took turns (at least one).
const QString storedCopies =
    S("(SELECT COALESCE(NULLIF(COUNT(*), 0), 1) FROM tbStaffAppraisal "
      "WHERE RowType = '3' AND Empnum = :Empnum AND Evaluator = :Evaluator)");

// The rows of one type of an appraisal, in the order they were saved, each row once however
// many copies of the appraisal are stored and in whatever order the copies were written. Of a
// row stored n times by k copies, every k-th occurrence is kept (the first, the k+1-th, ...):
// a row each copy holds once shows once, rows a copy holds several times (empty placement
// rows) as often as one copy holds them and in their places, and a row without a twin (one
// copy's own) is always kept.
Recordset appraisalRows(Database& db, const Statement& s)
{
    if (s.values().size() != 3)
        throw DatabaseError(s.procedure(), S("expects 3 values, was given %1").arg(s.values().size()));
    const QString type = s.values().at(0).value().toString().trimmed();
    const QString columns = typeColumns(type);
    if (columns.isEmpty())
        return Recordset(s.procedure(), {S("RowType")}, {ColumnKind::Text});
    return db.query(s.procedure(),
                    S("SELECT %1 FROM (SELECT RowID, %1, ROW_NUMBER() OVER (PARTITION BY %1 ORDER BY RowID) AS Occurrence "
                      "FROM tbStaffAppraisal WHERE RowType = :RowType AND Empnum = :Empnum AND Evaluator = :Evaluator) "
                      "rows_of_type WHERE (Occurrence - 1) % %2 = 0 ORDER BY RowID")
                        .arg(columns, storedCopies),
                    {{S("RowType"), type},
                     {S("Empnum"), db.bindable(s.values().at(1))},
                     {S("Evaluator"), db.bindable(s.values().at(2))}});
}

// The 33 values of a stored row, in the order the appraisal writes them.
const QStringList& appraisalRowColumns()
{
    static const QStringList columns = {
        S("RowType"), S("Empnum"), S("PeriodStart"), S("PeriodEnd"), S("EmployeeName"), S("AppraisalPosition"),
        S("AppraisalUnit"), S("ManagerName"), S("ManagerTitle"), S("AppraisalDepartment"), S("BasicPurpose"),
        S("Evaluator"), S("Rater"), S("JobNumber"), S("Accountability"), S("JobRating"), S("JobLevel"), S("JobComments"),
        S("SkillNumber"), S("TechnicalSkill"), S("SkillDescription"), S("SkillRating"), S("SkillLevel"), S("SkillComments"),
        S("Rate3"), S("Level3"), S("Definition3"), S("PlacementNumber"), S("PlacementPosition"), S("MovementType"),
        S("Readiness"), S("TrainingNumber"), S("TrainingPlan")};
    return columns;
}

} // namespace

void registerAppraisalProcedures(ProcedureCatalogue& c)
{
    // The skills of one list ('1' staff, '2' managers), with the rating, level and comments
    // the appraisal fills in.
    c.add({S("sp_GetTechnicalSkills"), {S("Code")},
           {S("SELECT Num AS \" \", Skill AS \"TECHNICAL SKILL\", Description AS \"DESCRIPTION\", ' ' AS \"RATING\", "
              "'' AS \"LEVEL\", '' AS \"COMMENTS and SUGGESTION\" FROM tbTechSkill WHERE Code = :Code ORDER BY Num")},
           {{}, {{S(" "), ColumnKind::Number}}}});
    c.add(S("sp_GetAppraisal"), appraisalRows);
    // The promotion potential of this evaluator's appraisal only (another evaluator's is never
    // shown), the one written last.
    c.add({S("sp_GetAppraisalPotential"), {S("Empnum"), S("Evaluator")},
           {S("SELECT Rate3, Level3, Definition3 FROM tbStaffAppraisal WHERE Empnum = :Empnum AND Evaluator = :Evaluator "
              "AND Rate3 > 0 ORDER BY RowID DESC LIMIT 1")}});
    // What every row of the appraisal carries besides its key: the review period and the
    // identifying values, as written last.
    c.add({S("sp_GetAppraisalIdentifying"), {S("Empnum"), S("Evaluator")},
           {S("SELECT PeriodStart, PeriodEnd, EmployeeName, AppraisalPosition, AppraisalUnit, ManagerName, ManagerTitle, "
              "AppraisalDepartment, BasicPurpose, Rater FROM tbStaffAppraisal WHERE Empnum = :Empnum "
              "AND Evaluator = :Evaluator ORDER BY RowID DESC LIMIT 1")}});
    // How many times the appraisal has been saved (0 before its first save, or for one stored
    // before saves were counted). Read before the appraisal's rows when it is opened, so a save
    // since then is told by the count.
    c.add({S("AppraisalSaveCount"), {S("Empnum"), S("Evaluator")},
           {S("SELECT COALESCE((SELECT SaveCount FROM tbStaffAppraisalSave WHERE Empnum = :Empnum "
              "AND Evaluator = :Evaluator), 0) AS \"SaveCount\"")},
           {},
           ProcedureValues::plain()});
    // The appraisal's turn, first in a save's transaction: its own row is written (the count of
    // its saves moved on), so a second save of the same appraisal waits on it until the first
    // is committed and then reads what the first wrote. Gives the count as this save leaves it
    // and how many rows the appraisal has on file, which the save compares with what it opened.
    c.add({S("AppraisalSaveTurn"), {S("Empnum"), S("Evaluator")},
           {S("INSERT INTO tbStaffAppraisalSave (Empnum, Evaluator, SaveCount) VALUES (:Empnum, :Evaluator, 1) "
              "ON CONFLICT (Empnum, Evaluator) DO UPDATE SET SaveCount = tbStaffAppraisalSave.SaveCount + 1"),
            S("SELECT s.SaveCount AS \"SaveCount\", (SELECT COUNT(*) FROM tbStaffAppraisal a WHERE a.Empnum = s.Empnum "
              "AND a.Evaluator = s.Evaluator) AS \"StoredRows\" FROM tbStaffAppraisalSave s "
              "WHERE s.Empnum = :Empnum AND s.Evaluator = :Evaluator")},
           {},
           ProcedureValues().ownedByEmployeeOrNone(0, S("appraisal"))});
    // Clears the appraisal's rows before they are written again, after its turn.
    c.add({S("sp_DeleteStaffAppraisal"), {S("Empnum"), S("Evaluator")},
           {S("DELETE FROM tbStaffAppraisal WHERE Empnum = :Empnum AND Evaluator = :Evaluator")}});
    QStringList marks;
    for (const QString& column : appraisalRowColumns())
        marks << S(":") + column;
    c.add({S("sp_SaveStaffAppraisal"), appraisalRowColumns(),
           {S("INSERT INTO tbStaffAppraisal (%1) VALUES (%2)").arg(appraisalRowColumns().join(S(", ")), marks.join(S(", ")))},
           {},
           ProcedureValues().ownedByEmployeeOrNone(1, S("appraisal"))});
    // The employee's position ('2') or unit ('3') as the appraisal shows them: the
    // descriptions of the codes on file (the code itself when its list lacks it).
    c.add({S("sp_getuserdepartment"), {S("UserCode"), S("Empnum"), S("Kind")},
           {S("SELECT COALESCE(NULLIF(%1, ''), m.PositionCode) AS \"PositionCode\", "
              "COALESCE(NULLIF(%2, ''), m.SectionCode) AS \"SectionCode\" "
              "FROM tbpMaster m WHERE m.Empnum = :Empnum AND :Kind IN ('2', '3')")
                .arg(ProcedureSql::describe(CodeList::objPosition, S("m.PositionCode")),
                     ProcedureSql::describe(CodeList::objSectionCode, S("m.SectionCode")))}});
}
