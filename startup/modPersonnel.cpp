/*
 * Holds the program-wide state every window reads: the database connection, the signed-on user and
 * selected company, the lazily created shared records, the status-bar text and the program's
 * folder. PayrollConnection prefers a connection set for the current thread over the program-wide
 * one, so SetPayrollConnection must run before any query unless the thread has its own. Each due
 * count builds a stored-procedure statement and binds the company code when the payroll setup
 * reports several companies. It then runs the statement on that connection. ShowDueReminder chains
 * the three counts into DueReminderText and shows a message only when some count is not 0.
 */
#include "modPersonnel.h"

#include "clsAge.h"
#include "clsCompanySetup.h"
#include "clsPayrollSetup.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "platform/login/clsCurrentUser.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/ShowMessage.h"

#include <limits>
#include <memory>

#include <QCoreApplication>
#include <memory>

namespace {
// Only a pointer: nothing here deletes it, so the caller keeps the Database alive while it is set,
// and setting nullptr makes PayrollConnection throw again unless the thread has its own.
Database* programDatabase = nullptr;
// thread_local, so each thread starts with nullptr and falls through to the program-wide
// connection until it calls SetPayrollConnectionOfThisThread.
thread_local Database* threadDatabase = nullptr;
}

Database& PayrollConnection()
{
    // Checked first on every call, so a thread's own connection wins over the program-wide one.
    if (threadDatabase)
        return *threadDatabase;
    if (!programDatabase)
        throw DatabaseError(QStringLiteral("PAYROLL"), QStringLiteral("no database is open"));
    return *programDatabase;
}

void SetPayrollConnection(Database* db)
{
    programDatabase = db;
}

void SetPayrollConnectionOfThisThread(Database* db)
{
    threadDatabase = db;
}

QString BuildConnectionString(const ConnectionRecord& record)
{
    // The fields are joined as given, e.g. ServerName "S1", DatabaseName "PAY", UserID "u1" gives
    // "provider=sqlOLEdb;Server=S1;Database=PAY;UID=u1;".
    return QStringLiteral("provider=sqlOLEdb;") + QStringLiteral("Server=") + record.ServerName + QLatin1Char(';')
        + QStringLiteral("Database=") + record.DatabaseName + QLatin1Char(';') + QStringLiteral("UID=") + record.UserID
        + QLatin1Char(';');
}

QString LoggedEmployeeCode;
QString LoggedUserName;
QString SelectedCompanyCode;
QString SelectedCompanyName;
ConnectionRecord ConnectionInfo;

namespace {
// Created by the first objCompanySetup call and destroyed by ReleaseCompanySetup, so a reference
// obtained earlier must not be used after a release.
std::unique_ptr<clsCompanySetup> companySetup;
std::function<void(const QString&)> statusBarWriter;
QString statusBarText;
} // namespace

clsCompanySetup& objCompanySetup()
{
    if (!companySetup)
        companySetup = std::make_unique<clsCompanySetup>();
    return *companySetup;
}

void ReleaseCompanySetup()
{
    companySetup.reset();
}

clsPayrollSetup& objPayrollSetup()
{
    // A function-local static: constructed on the first call and kept until the program exits.
    static clsPayrollSetup switches;
    return switches;
}

void SetStatusBarWriter(std::function<void(const QString&)> writer)
{
    statusBarWriter = std::move(writer);
}

void WriteStatusBar(const QString& text)
{
    // Kept even when no writer is set, so StatusBarText reports the last text written before
    // start-up installs the writer, or in tests.
    statusBarText = text;
    if (statusBarWriter)
        statusBarWriter(text);
}

QString StatusBarText()
{
    return statusBarText;
}

QString DueCompanyScope()
{
    // A default QString() is null, which countDue takes as "no company parameter".
    return objPayrollSetup().MultipleCompanies() ? SelectedCompanyCode : QString();
}

namespace {

int countDue(const QString& countProcedure)
{
    Statement statement(countProcedure);
    // The company code is bound only for a non-null scope; otherwise the procedure runs with no
    // argument.
    if (const QString scope = DueCompanyScope(); !scope.isNull())
        statement.text(scope);
    const Recordset rs = PayrollConnection().run(statement);
    // No row gives 0; otherwise the first cell is clamped to 0..INT_MAX, so a negative value reads
    // 0 and 3000000000 reads 2147483647.
    return rs.isEmpty() ? 0 : int(qBound(qint64(0), rs.number(0, 0), qint64(std::numeric_limits<int>::max())));
}

} // namespace

int CountEmployeesExpiringPRC()
{
    return countDue(QStringLiteral("EmployeeExpiringPRCCount"));
}

int CountEmployeesExpiringContract()
{
    return countDue(QStringLiteral("EmployeeExpiringContractCount"));
}

int CountEmployeesForEvaluation()
{
    return countDue(QStringLiteral("EmployeeForEvaluationCount"));
}

QString DueReminderText(int prc, int contract, int evaluation)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    // Each nonzero count adds one line, e.g. (2, 0, 5) gives the PRC line and the evaluation line;
    // (0, 0, 0) gives an empty text, which ShowDueReminder takes as nothing to show.
    if (prc != 0)
        text += QStringLiteral("Employees for renewal of PRC # : ") + QString::number(prc) + lineEnd;
    if (contract != 0)
        text += QStringLiteral("Employees for renewal of contract : ") + QString::number(contract) + lineEnd;
    if (evaluation != 0)
        text += QStringLiteral("Employees for evaluation for regular : ") + QString::number(evaluation) + lineEnd;
    return text;
}

void ShowDueReminder()
{
    // Three separate queries in this order; a DatabaseError from PayrollConnection propagates out
    // before any message is shown.
    const int prc = CountEmployeesExpiringPRC();
    const int contract = CountEmployeesExpiringContract();
    const int evaluation = CountEmployeesForEvaluation();
    const QString text = DueReminderText(prc, contract, evaluation);
    if (!text.isEmpty())
        ShowMessage(text, MessageFlags::Information, QStringLiteral("Message"));
}
std::unique_ptr<clsCurrentUser> objCurrentUser;
std::unique_ptr<clsTabulon> objTabulon;

clsAge& objAge()
{
    static clsAge age;
    return age;
}

namespace {
QString appPathOverride;
}

QString AppPath()
{
    // An empty override falls back to the executable's directory, so SetAppPath with an empty text
    // restores the default.
    return appPathOverride.isEmpty() ? QCoreApplication::applicationDirPath() : appPathOverride;
}

void SetAppPath(const QString& folder)
{
    appPathOverride = folder;
}
