#pragma once
// The program-wide values: who is signed on, which company is selected, how the
// database is reached. They live here and nowhere else.

#include <QString>

#include <functional>
#include <memory>

class Database;

// The program's open database connection. Raises DatabaseError when none is open.
Database& PayrollConnection();
// Set by the program once the database is open (and by tests to their own database).
void SetPayrollConnection(Database* db);
// A thread that works on a connection of its own (a second clerk in a test) makes that the
// program's connection on that thread alone; nullptr returns it to the program-wide one.
// Qt SQL connections serve only the thread that opened them.
void SetPayrollConnectionOfThisThread(Database* db);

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

// ---- Who is signed on and which company is selected (one set per run) ----

// The signed-on user's employee code and name, as the login component gives them.
extern QString LoggedEmployeeCode;
extern QString LoggedUserName;
// The chosen company's code and name: empty until a company is chosen, and for the whole
// run when the database serves one company.
extern QString SelectedCompanyCode;
extern QString SelectedCompanyName;
// How the database is reached (no password: see BuildConnectionString).
extern ConnectionRecord ConnectionInfo;

// ---- The shared records, each created on first use ----

class clsCompanySetup;
class clsPayrollSetup;
// The company profile; the main window's unload releases it (the next use starts afresh).
clsCompanySetup& objCompanySetup();
void ReleaseCompanySetup();
// The payroll setup switches; they live until the program ends.
clsPayrollSetup& objPayrollSetup();

// ---- The first panel of the main window's status bar ----

// Start-up points the writer at the main window; until then (and in tests) a text written
// is only kept, for StatusBarText().
void SetStatusBarWriter(std::function<void(const QString&)> writer);
void WriteStatusBar(const QString& text);
QString StatusBarText();

// ---- The start-up reminder ----

// How many employees are due for PRC renewal, contract renewal and evaluation for regular
// status (of the selected company when there are several), counted by the database.
// Whose employees the due counts and the expiring-dates lists take: the selected company's
// code when the site keeps several companies, else a null text (every employee).
QString DueCompanyScope();
int CountEmployeesExpiringPRC();
int CountEmployeesExpiringContract();
int CountEmployeesForEvaluation();
// The reminder's text: a line for each count that is not 0, in the order PRC, contract,
// evaluation, each ending in a carriage return and line feed; empty when all are 0.
QString DueReminderText(int prc, int contract, int evaluation);
// Counts, and shows the reminder (title "Message") unless every count is 0.
void ShowDueReminder();

// The login component and the lookup component: created by start-up, released by the
// main window's unload.
class clsCurrentUser;
class clsTabulon;
extern std::unique_ptr<clsCurrentUser> objCurrentUser;
extern std::unique_ptr<clsTabulon> objTabulon;

class clsAge;
// The shared age object, created on first use; lives until the program ends.
clsAge& objAge();

// ---- The program's folder ----

// The program's folder (where the program file and its REPORTS folder live). Tests and
// installations that keep the reports elsewhere set it; empty restores the default.
QString AppPath();
void SetAppPath(const QString& folder);
