// User rights: the settings rows of the menus and employee-file tabs, the department and
// report-group access rows, and the list of users they are granted to.

#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"

void registerUserSettingsProcedures(ProcedureCatalogue& c)
{
    // Every right of one settings group, in the order the user settings window lists
    // them, with the user's status ('' for a right never granted nor withheld), so an
    // administrator can grant any right to any user. Columns by position: group, user,
    // right's code, description, order, status.
    c.add({QStringLiteral("sp_Personnel_GetUserSettings"), {QStringLiteral("UserID"), QStringLiteral("SettingsGroup")},
           {QStringLiteral("SELECT m.SettingsGroup AS \"SettingsGroup\", CAST(:UserID AS TEXT) AS \"UserID\", "
                           "m.Code AS \"Code\", m.Description AS \"Description\", m.SortOrder AS \"SortOrder\", "
                           "COALESCE(u.Status, '') AS \"Status\" "
                           "FROM tbpPersonnelSettingsMenu m "
                           "LEFT JOIN tbpPersonnelUserSettings u ON u.Code = m.Code AND u.UserID = :UserID "
                           "WHERE m.SettingsGroup = :SettingsGroup "
                           "ORDER BY m.SortOrder, m.Code")}});

    // Grants or withholds one right of a user. A code that names no right is refused by
    // the database (foreign key), so a save cannot store a right nobody reads.
    c.add({QStringLiteral("sp_Personnel_SaveUserSettings"),
           {QStringLiteral("UserID"), QStringLiteral("Code"), QStringLiteral("Status")},
           {QStringLiteral("INSERT INTO tbpPersonnelUserSettings (UserID, Code, Status) "
                           "VALUES (:UserID, :Code, :Status) "
                           "ON CONFLICT (UserID, Code) DO UPDATE SET Status = excluded.Status")},
           {},
           ProcedureValues::plain()});

    // A user's access rows in the columns of the access grid, with the descriptions of the
    // department and report group codes from the code lists ("*" reads as all of them).
    c.add({QStringLiteral("sp_Personnel_GetUserRights"), {QStringLiteral("UserID")},
           {QStringLiteral("SELECT r.UserID AS \"Empnum\", r.DeptCode AS \"DeptCode\", "
                           "CASE WHEN r.DeptCode = '*' THEN 'ALL DEPTS.' ELSE COALESCE(d.Description, r.DeptCode) END "
                           "AS \"Department\", "
                           "r.RepGroup AS \"RepGroup\", "
                           "CASE WHEN r.RepGroup = '*' THEN 'ALL GROUPS' ELSE COALESCE(g.Description, r.RepGroup) END "
                           "AS \"Report Group\", "
                           "r.Status AS \"Status\" "
                           "FROM tbpPersonnelUserRights r "
                           "LEFT JOIN tbcLookupCodes d ON d.ListName = 'objdepartment' AND UPPER(d.Code) = UPPER(r.DeptCode) "
                           "LEFT JOIN tbcLookupCodes g ON g.ListName = 'objRepGroup' AND UPPER(g.Code) = UPPER(r.RepGroup) "
                           "WHERE r.UserID = :UserID "
                           "ORDER BY r.DeptCode, r.RepGroup")}});

    c.add({QStringLiteral("sp_Personnel_SaveUserRights"),
           {QStringLiteral("UserID"), QStringLiteral("DeptCode"), QStringLiteral("RepGroup"), QStringLiteral("Status")},
           {QStringLiteral("INSERT INTO tbpPersonnelUserRights (UserID, DeptCode, RepGroup, Status) "
                           "VALUES (:UserID, :DeptCode, :RepGroup, :Status) "
                           "ON CONFLICT (UserID, DeptCode, RepGroup) DO UPDATE SET Status = excluded.Status")},
           {},
           ProcedureValues::plain()});

    // Removes every access row of a user, before the window writes the ones it shows.
    c.add({QStringLiteral("PersonnelUserRightsDelete"), {QStringLiteral("UserID")},
           {QStringLiteral("DELETE FROM tbpPersonnelUserRights WHERE UserID = :UserID")}});

    // The users who may sign on, by name: code, last, first and middle name (from the
    // employee master when the user is an employee there, else the user's name as last
    // name), then the department and the rights text, which the window keeps hidden. The
    // first value narrows the list to codes or last names that begin with it ('' for
    // everyone); the second names the module whose users are listed ('2', personnel).
    c.add({QStringLiteral("spSearch_Users"), {QStringLiteral("Search"), QStringLiteral("Module")},
           {QStringLiteral("SELECT u.UserID AS \"UserID\", COALESCE(m.Lastname, u.UserName) AS \"Lastname\", "
                           "COALESCE(m.Firstname, '') AS \"Firstname\", COALESCE(m.Middlename, '') AS \"Middlename\", "
                           "u.DepartmentCode AS \"DepartmentCode\", u.UserRights AS \"UserRights\" "
                           "FROM tbpPersonnelUsers u LEFT JOIN tbpMaster m ON m.Empnum = u.UserID "
                           "WHERE u.Active = 1 AND :Module = '2' AND (:Search = '' "
                           "OR UPPER(u.UserID) LIKE UPPER(:Search) || '%' "
                           "OR UPPER(COALESCE(m.Lastname, u.UserName)) LIKE UPPER(:Search) || '%') "
                           "ORDER BY 2, 3, 4, 1")}});

}
