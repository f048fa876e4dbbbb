/*
 * Signs a user on against the database's users and keeps who is signed on. ShowMain first asks
 * whether any user exists, and on an empty database it runs the first-administrator loop instead
 * of the sign-on loop. Both loops ask through CurrentSignOnPrompt and overwrite the typed
 * passwords with spaces once they are used. Both end in signOnAs, the only place here that sets
 * connected_ true and fills the code, name, department code and rights.
 */
#include "clsCurrentUser.h"

#include "SignOnPrompt.h"
#include "UserStore.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "platform/ui/ShowMessage.h"

namespace {

const QString signOnTitle = QStringLiteral("Sign On");

// Said after a refused try. It does not tell whether the code or the password was wrong,
// nor that a user is inactive, so it gives nothing away about who has an account.
const QString refusedNotice = QStringLiteral("The user code or the password is not correct.");

// The first administrator belongs to the personnel office and holds every right.
const QString administratorDepartment = QStringLiteral("HR");
const QString administratorRights = QStringLiteral("AA");

// Gives the first problem found, checked in the order code, name, password, match, or an empty
// string when there is none. The code and name are trimmed but the password is not, so a password
// of spaces passes.
QString firstAdministratorProblem(const FirstAdministratorAnswer& a)
{
    if (a.userCode.trimmed().isEmpty())
        return QStringLiteral("Please enter the user code.");
    if (a.userName.trimmed().isEmpty())
        return QStringLiteral("Please enter the name.");
    if (a.password.isEmpty())
        return QStringLiteral("Please enter a password.");
    if (a.password != a.confirmation)
        return QStringLiteral("The two passwords are not the same. Please type them again.");
    return {};
}

} // namespace

clsCurrentUser::clsCurrentUser(Database& connection) : connection_(connection) {}

QString clsCurrentUser::ServerName() const
{
    return connection_.serverName();
}

QString clsCurrentUser::UserID() const
{
    return connection_.userId();
}

QString clsCurrentUser::ConnectionStr() const
{
    return connection_.url().display();
}

void clsCurrentUser::ShowMain()
{
    // Cleared first, so a cancel, three refusals or a database failure all leave Connected()
    // false.
    connected_ = false;
    try {
        if (!HasUsers(connection_)) {
            firstAdministrator();
            return;
        }
        QString notice;
        // After MaxAttempts refusals the loop ends and ShowMain returns without any further
        // message.
        for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
            SignOnAnswer answer = CurrentSignOnPrompt().ask(notice);
            if (answer.cancelled)
                return;
            const std::optional<StoredUser> user = VerifyUser(connection_, answer.userCode, answer.password);
            answer.password.fill(QLatin1Char(' '));
            if (user) {
                signOnAs(*user);
                return;
            }
            // Shown in the next prompt; the first prompt gets an empty notice.
            notice = refusedNotice;
        }
    } catch (const DatabaseError& e) {
        connected_ = false;
        ShowMessage(QStringLiteral("Signing on failed.\n\n%1").arg(DatabaseFailureText(e)), MessageFlags::Critical, signOnTitle);
    }
}

bool clsCurrentUser::firstAdministrator()
{
    QString notice;
    for (;;) {
        FirstAdministratorAnswer answer = CurrentSignOnPrompt().askFirstAdministrator(notice);
        if (answer.cancelled)
            return false;
        notice = firstAdministratorProblem(answer);
        if (notice.isEmpty()) {
            try {
                SetUpUser(connection_, answer.userCode, answer.userName, administratorDepartment, administratorRights,
                          answer.password);
            } catch (const DatabaseError& e) {
                // A failure to store the user becomes the notice of the next prompt instead of
                // ending the loop, so the administrator can try again.
                notice = DatabaseFailureText(e);
            }
        }
        answer.password.fill(QLatin1Char(' '));
        answer.confirmation.fill(QLatin1Char(' '));
        if (notice.isEmpty()) {
            // The session gets the trimmed code and name with the fixed department and rights, not
            // a row read back from the database.
            signOnAs({answer.userCode.trimmed(), answer.userName.trimmed(), administratorDepartment,
                      administratorRights, true});
            return true;
        }
    }
}

void clsCurrentUser::signOnAs(const StoredUser& user)
{
    employeeCode_ = user.code;
    employeeName_ = user.name;
    passwordDeptCode_ = user.departmentCode;
    userRights_ = user.rights;
    connected_ = true;
}
