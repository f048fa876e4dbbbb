#pragma once
// The program's users: employee code, name, department code, rights text, an Argon2id
// hash of the password (never the password itself) and an active flag. Only the login
// component and set-up paths (first administrator, the command line) create users.

#include <QString>
#include <optional>

class Database;

struct StoredUser {
    QString code;
    QString name;
    QString departmentCode;
    QString rights;
    bool active = true;
};

// Adds a user. Raises DatabaseError (procedure "CreateUser") on an empty code, name or
// password, on a code already taken, or when the database refuses the row.
void CreateUser(Database& db, const QString& code, const QString& name, const QString& departmentCode,
                const QString& rightsText, const QString& password);

// Sets up a user from the first-run step or the command line: CreateUser, and when the
// rights text is an administrator's ("AA" or "AS" first, any letter case) every right of
// the menu granted as well, and the access row of all departments and report groups ("*",
// "*"), all in one transaction. Without those grants a new database's administrator would
// meet a menu with every entry disabled, the user settings included, and an empty employee
// list, and nobody could ever grant a right.
void SetUpUser(Database& db, const QString& code, const QString& name, const QString& departmentCode,
               const QString& rightsText, const QString& password);
// The rights-text test of the company profile and the user settings: "AA" or "AS" first.
bool IsAdministratorRights(const QString& rightsText);

// True when at least one user exists (active or not).
bool HasUsers(Database& db);

// The user when the code names an active user whose password matches; nothing otherwise.
// Unknown codes cost the same time as wrong passwords, so timing tells nothing.
std::optional<StoredUser> VerifyUser(Database& db, const QString& code, const QString& password);

// An Argon2id hash string of a password, and its check (constant time).
QString HashPassword(const QString& password);

// How much work HashPassword puts into a new hash. The program always hashes at Interactive;
// a test program that signs users on by the hundred may choose Light, so that it does not
// spend the machine's CPU on it. A stored hash names its own cost, so checking a password
// works the same whichever cost made the hash.
enum class PasswordHashCost { Interactive, Light };
void SetPasswordHashCost(PasswordHashCost cost);
bool PasswordMatches(const QString& hash, const QString& password);
