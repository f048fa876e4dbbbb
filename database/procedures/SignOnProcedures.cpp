// The users who may sign on: read one by code, count them, add one, and give an
// administrator being set up every right the menu knows and every employee to see.

#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"

void registerSignOnProcedures(ProcedureCatalogue& c)
{
    // One user by code, with the stored hash the sign-on checks the password against.
    c.add({QStringLiteral("PersonnelUserGet"), {QStringLiteral("UserID")},
           {QStringLiteral("SELECT UserID, UserName, DepartmentCode, UserRights, PasswordHash, Active "
                           "FROM tbpPersonnelUsers WHERE UserID = :UserID")}});

    // How many users there are: none means the first administrator must be created.
    c.add({QStringLiteral("PersonnelUserCount"), {},
           {QStringLiteral("SELECT COUNT(*) AS \"Users\" FROM tbpPersonnelUsers")},
           {{QStringLiteral("Users")}, {}}});

    // Adds a user; the caller hashes the password. A taken code is refused by the key.
    c.add({QStringLiteral("PersonnelUserCreate"),
           {QStringLiteral("UserID"), QStringLiteral("UserName"), QStringLiteral("DepartmentCode"),
            QStringLiteral("UserRights"), QStringLiteral("PasswordHash")},
           {QStringLiteral("INSERT INTO tbpPersonnelUsers (UserID, UserName, DepartmentCode, UserRights, PasswordHash, Active) "
                           "VALUES (:UserID, :UserName, :DepartmentCode, :UserRights, :PasswordHash, 1)")}});

    // Every right of the rights list, granted ("1") to one user; rights the user already
    // has a row for are left as they are.
    c.add({QStringLiteral("PersonnelUserGrantEveryRight"), {QStringLiteral("UserID")},
           {QStringLiteral("INSERT INTO tbpPersonnelUserSettings (UserID, Code, Status) "
                           "SELECT :UserID, m.Code, '1' FROM tbpPersonnelSettingsMenu m "
                           "WHERE NOT EXISTS (SELECT 1 FROM tbpPersonnelUserSettings s "
                           "WHERE s.UserID = :UserID AND s.Code = m.Code)")}});

    // The access row of every department and report group ("*" and "*"), so the user is
    // offered every employee; kept as it is when the user has it already.
    c.add({QStringLiteral("PersonnelUserGrantEveryEmployee"), {QStringLiteral("UserID")},
           {QStringLiteral("INSERT INTO tbpPersonnelUserRights (UserID, DeptCode, RepGroup, Status) "
                           "VALUES (:UserID, '*', '*', '1') "
                           "ON CONFLICT (UserID, DeptCode, RepGroup) DO NOTHING")}});
}
