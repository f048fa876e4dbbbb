#include "modPersonnel.h"

#include "clsAge.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "mainwindow/clsUserSettings.h"
#include "platform/login/clsCurrentUser.h"
#include "platform/lookup/clsTabulon.h"

#include <QCoreApplication>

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

QString LoggedEmployeeCode;

clsUserSettings& objUserSettings()
{
    static clsUserSettings settings;
    return settings;
}

void ReleaseProgramComponents()
{
    objTabulon.reset();
    // The shared employee record and the company profile are released here, between the
    // two components, as they join the program.
    objCurrentUser.reset();
}
