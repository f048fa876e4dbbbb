#pragma once
// The program-wide values: who is signed on, which company is selected, how the
// database is reached. They live here and nowhere else.

#include <QString>
#include <memory>

class Database;

// The program's open database connection. Raises DatabaseError when none is open.
Database& PayrollConnection();
// Set by the program once the database is open (and by tests to their own database).
void SetPayrollConnection(Database* db);

// The connection record: server name, database name, user id, password, in that order.
// The password is never filled: the open connection is shared instead of handed on.
struct ConnectionRecord {
    QString ServerName;
    QString DatabaseName;
    QString UserID;
    QString Password;
};

// "provider=sqlOLEdb;Server=...;Database=...;UID=...;" -- the pieces of the record, each
// followed by ";". The password piece is left out: no secret is ever put into a text.
QString BuildConnectionString(const ConnectionRecord& record);

// The login component and the lookup component: created by start-up, released by the
// main window's unload.
class clsCurrentUser;
class clsTabulon;
extern std::unique_ptr<clsCurrentUser> objCurrentUser;
extern std::unique_ptr<clsTabulon> objTabulon;

class clsEmployeeProfile;

// The company chosen at start-up; empty when there is one company or none was chosen.
extern QString SelectedCompanyCode;
// The signed-on user's employee code (set at sign-on).
extern QString LoggedEmployeeCode;

// The one shared employee record, created on first use.
clsEmployeeProfile& objEmployeeProfile();
// Drops the shared record (the main window's unload); the next use creates a fresh one.
void ReleaseEmployeeProfile();

class clsAge;
// The shared age object, created on first use; lives until the program ends.
clsAge& objAge();

// The program's folder (where the program file and its REPORTS folder live). Tests and
// installations that keep the reports elsewhere set it; empty restores the default.
QString AppPath();
void SetAppPath(const QString& folder);

class clsUserSettings;
// The signed-on user's rights (created on first use, kept until the program ends).
clsUserSettings& objUserSettings();

// Releases, in this order, the lookup component, the shared employee record, the company
// profile and the login component. The main window's unload calls it; releasing what is
// already released is harmless.
void ReleaseProgramComponents();
