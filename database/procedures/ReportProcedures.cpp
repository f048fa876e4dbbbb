// The report parameters window's statements: an employee's authorization remarks, read and
// kept, and the fields the master report offers, by category.

#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"

void registerReportProcedures(ProcedureCatalogue& c)
{
    c.add({QStringLiteral("sp_SaveEmployeeAuthorization"), {QStringLiteral("Empnum"), QStringLiteral("Remarks")},
           {ProcedureSql::upsert(QStringLiteral("tbhAuthorization"), {QStringLiteral("Empnum")},
                                 {QStringLiteral("Remarks")})},
           {},
           ProcedureValues().ownedByEmployee(0, QStringLiteral("authorization"))});
    // No row for an employee without remarks.
    c.add({QStringLiteral("EmployeeAuthorizationRemarks"), {QStringLiteral("Empnum")},
           {QStringLiteral("SELECT COALESCE(Remarks, '') AS \"Remarks\" FROM tbhAuthorization WHERE Empnum = :Empnum")}});
    // By position: the mark column, the field as the user reads it, its category, the tick
    // ("1" for the row offered first) and the value the report receives.
    c.add({QStringLiteral("Personnel_GetReportFields"), {QStringLiteral("Category")},
           {QStringLiteral("SELECT '' AS \"Mark\", Label AS \"Report Field\", Category, Ticked, FieldValue "
                           "FROM tbcReportFields WHERE Category = :Category ORDER BY ItemOrder")}});
}
