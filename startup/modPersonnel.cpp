#include "modPersonnel.h"

#include "clsAge.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "employee/clsEmployeeProfile.h"
#include "mainwindow/clsUserSettings.h"
#include "platform/login/clsCurrentUser.h"
#include "platform/lookup/clsTabulon.h"

#include <QCoreApplication>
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

std::unique_ptr<clsCurrentUser> objCurrentUser;
std::unique_ptr<clsTabulon> objTabulon;
QString SelectedCompanyCode;
QString LoggedEmployeeCode;

namespace {
std::unique_ptr<clsEmployeeProfile> sharedEmployeeProfile;
}

clsEmployeeProfile& objEmployeeProfile()
{
    if (!sharedEmployeeProfile)
        sharedEmployeeProfile = std::make_unique<clsEmployeeProfile>();
    return *sharedEmployeeProfile;
}

void ReleaseEmployeeProfile()
{
    sharedEmployeeProfile.reset();
}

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
    return appPathOverride.isEmpty() ? QCoreApplication::applicationDirPath() : appPathOverride;
}

void SetAppPath(const QString& folder)
{
    appPathOverride = folder;
}

clsUserSettings& objUserSettings()
{
    static clsUserSettings settings;
    return settings;
}

void ReleaseProgramComponents()
{
    objTabulon.reset();
    ReleaseEmployeeProfile();
    // The company profile is released here, before the login component, once it joins the program.
    objCurrentUser.reset();
}
