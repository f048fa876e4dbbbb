/*
 * Reads and writes one employee's authorization remarks through two named statements, keeping the
 * employee and stored text between Load and SaveIfChanged.
 */
#include "clsAuthorizationRemarks.h"

#include "database/Database.h"
#include "database/Recordset.h"
#include "database/Statement.h"

QString clsAuthorizationRemarks::Load(Database& db, const QString& empnum)
{
    const QString key = empnum.trimmed();
    const Recordset rs = db.run(Statement(QStringLiteral("EmployeeAuthorizationRemarks")).text(key));
    empnum_ = key;
    stored_ = rs.rowCount() > 0 ? rs.text(0, QStringLiteral("Remarks")) : QString();
    return stored_;
}

bool clsAuthorizationRemarks::SaveIfChanged(Database& db, int reportCode, const QString& remarks)
{
    const QString text = remarks.trimmed();
    // Nothing is written for another report, before any Load, or when the trimmed text equals what
    // was read or last written.
    if (reportCode != 101 || empnum_.isEmpty() || text == stored_)
        return false;
    db.run(Statement(QStringLiteral("sp_SaveEmployeeAuthorization")).text(empnum_).text(text));
    stored_ = text;
    return true;
}

void clsAuthorizationRemarks::Clear()
{
    empnum_.clear();
    stored_.clear();
}
