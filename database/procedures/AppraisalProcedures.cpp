// Appraisals: the technical skills of an appraisal type, the stored rows of one appraisal
// (employee, evaluator) by row type, its promotion potential, the removal of its rows before
// they are written again, one stored row, and the employee's position and unit.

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

// The first row of the appraisal's last save. A save writes its rows in the order of their
// types ('1' to '5'), so a row whose type is lower than the one stored before it begins a
// later save: rows stored twice (two saves at once, before saves took turns) read as one.
const QString lastSaveRows =
    S("RowID >= (SELECT COALESCE(MAX(RowID), 0) FROM (SELECT RowID, RowType, LAG(RowType) OVER (ORDER BY RowID) "
      "AS TypeBefore FROM tbStaffAppraisal WHERE Empnum = :Empnum AND Evaluator = :Evaluator) saves "
      "WHERE TypeBefore > RowType)");

// The rows of one type of an appraisal as its last save wrote them, in that order; no rows
// for a type that has no grid.
Recordset appraisalRows(Database& db, const Statement& s)
{
    if (s.values().size() != 3)
        throw DatabaseError(s.procedure(), S("expects 3 values, was given %1").arg(s.values().size()));
    const QString type = s.values().at(0).value().toString().trimmed();
    const QString columns = typeColumns(type);
    if (columns.isEmpty())
        return Recordset(s.procedure(), {S("RowType")}, {ColumnKind::Text});
    return db.query(s.procedure(),
                    S("SELECT %1 FROM tbStaffAppraisal WHERE RowType = :RowType AND Empnum = :Empnum "
                      "AND Evaluator = :Evaluator AND %2 ORDER BY RowID")
                        .arg(columns, lastSaveRows),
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
    // shown), as its last save wrote it.
    c.add({S("sp_GetAppraisalPotential"), {S("Empnum"), S("Evaluator")},
           {S("SELECT Rate3, Level3, Definition3 FROM tbStaffAppraisal WHERE Empnum = :Empnum AND Evaluator = :Evaluator "
              "AND Rate3 > 0 AND ") + lastSaveRows + S(" ORDER BY RowID")}});
    // Clears the appraisal's rows before they are written again. The appraisal's own row is
    // written first: a second save of the same appraisal waits on it until the first save is
    // committed, then removes the rows that save wrote, so the rows are never doubled.
    c.add({S("sp_DeleteStaffAppraisal"), {S("Empnum"), S("Evaluator")},
           {S("INSERT INTO tbStaffAppraisalSave (Empnum, Evaluator, SaveCount) VALUES (:Empnum, :Evaluator, 1) "
              "ON CONFLICT (Empnum, Evaluator) DO UPDATE SET SaveCount = tbStaffAppraisalSave.SaveCount + 1"),
            S("DELETE FROM tbStaffAppraisal WHERE Empnum = :Empnum AND Evaluator = :Evaluator")}});
    QStringList marks;
    for (const QString& column : appraisalRowColumns())
        marks << S(":") + column;
    c.add({S("sp_SaveStaffAppraisal"), appraisalRowColumns(),
           {S("INSERT INTO tbStaffAppraisal (%1) VALUES (%2)").arg(appraisalRowColumns().join(S(", ")), marks.join(S(", ")))}});
    // The employee's position ('2') or unit ('3') as the appraisal shows them: the
    // descriptions of the codes on file (the code itself when its list lacks it).
    c.add({S("sp_getuserdepartment"), {S("UserCode"), S("Empnum"), S("Kind")},
           {S("SELECT COALESCE(NULLIF(%1, ''), m.PositionCode) AS \"PositionCode\", "
              "COALESCE(NULLIF(%2, ''), m.SectionCode) AS \"SectionCode\" "
              "FROM tbpMaster m WHERE m.Empnum = :Empnum AND :Kind IN ('2', '3')")
                .arg(ProcedureSql::describe(CodeList::objPosition, S("m.PositionCode")),
                     ProcedureSql::describe(CodeList::objSectionCode, S("m.SectionCode")))}});
}
