#include "modPersonnel.h"

#include "database/Database.h"
#include "clsCompanySetup.h"
#include "clsPayrollSetup.h"
#include "database/DatabaseError.h"

#include <memory>

namespace {
Database* programDatabase = nullptr;
}

Database& PayrollConnection()
{
    if (!programDatabase)
        throw DatabaseError(QStringLiteral("PAYROLL"), QStringLiteral("no database is open"));
    return *programDatabase;
}

void SetPayrollConnection(Database* db)
{
    programDatabase = db;
}

QString BuildConnectionString(const ConnectionRecord& record)
{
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
    static clsPayrollSetup switches;
    return switches;
}

void SetStatusBarWriter(std::function<void(const QString&)> writer)
{
    statusBarWriter = std::move(writer);
}

void WriteStatusBar(const QString& text)
{
    statusBarText = text;
    if (statusBarWriter)
        statusBarWriter(text);
}

QString StatusBarText()
{
    return statusBarText;
}
