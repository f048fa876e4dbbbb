// The personnel program: opens the PAYROLL database named on the command line (or in
// the settings, or the embedded default), brings its schema up to date, and runs.

#include "ProgramApplication.h"
#include "ProgramStartUp.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "platform/login/PasswordInput.h"
#include "platform/login/clsCurrentUser.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/NoDisplayGuard.h"
#include "platform/login/UserStore.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace ExitCode {
constexpr int Ok = 0;
constexpr int Refused = 1;
constexpr int DatabaseUnavailable = 2;
}

namespace {

const char* const createUserFlag = "--create-user";

// Setting up a user runs without any window, so it needs no display; it is known
// before the application object exists, which decides whether windows are possible.
bool setsUpUser(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], createUserFlag) == 0 || std::strncmp(argv[i], "--create-user=", 14) == 0)
            return true;
    return false;
}

// The password comes from standard input, never from the command line, where any
// user of the machine could read it in the process list.
int createUser(Database& db, const QString& code, const QString& name, const QString& department, const QString& rights)
{
    QString password = ReadPasswordLine(STDIN_FILENO, STDERR_FILENO, QStringLiteral("Password: "));
    try {
        SetUpUser(db, code, name, department, rights, password);
    } catch (const DatabaseError& e) {
        password.fill(QLatin1Char(' '));
        std::fprintf(stderr, "The user was not created: %s\n", qPrintable(e.driverMessage()));
        return ExitCode::Refused;
    }
    password.fill(QLatin1Char(' '));
    std::fprintf(stdout, "User %s created.\n", qPrintable(code.trimmed()));
    return ExitCode::Ok;
}

} // namespace

int main(int argc, char** argv)
{
    const bool userSetUp = setsUpUser(argc, argv);
    std::unique_ptr<QCoreApplication> application;
    if (userSetUp)
        application = std::make_unique<QCoreApplication>(argc, argv);
    else {
        // Only the window system's start can fail this way; later fatal messages keep Qt's ending.
        const NoDisplayGuard guard;
        application = std::make_unique<ProgramApplication>(argc, argv);
    }
    QCoreApplication& app = *application;
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("personnel"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hospital personnel records"));
    parser.addHelpOption();
    const QCommandLineOption databaseOption(
        {QStringLiteral("d"), QStringLiteral("database")},
        QStringLiteral("The database: sqlite:PATH or postgresql://user@host:port/dbname."), QStringLiteral("url"));
    parser.addOption(databaseOption);
    const QCommandLineOption createUserOption(
        QString::fromLatin1(createUserFlag + 2),
        QStringLiteral("Create the user CODE (password read from standard input) and end."), QStringLiteral("code"));
    const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("The new user's name."), QStringLiteral("name"));
    const QCommandLineOption departmentOption(QStringLiteral("department"), QStringLiteral("The new user's department code."),
                                              QStringLiteral("code"));
    const QCommandLineOption rightsOption(QStringLiteral("rights"), QStringLiteral("The new user's rights text."),
                                          QStringLiteral("text"));
    parser.addOptions({createUserOption, nameOption, departmentOption, rightsOption});
    parser.process(app);

    QString url = parser.value(databaseOption);
    if (url.isEmpty())
        url = QSettings().value(QStringLiteral("database/url")).toString();

    std::unique_ptr<Database> db;
    try {
        db = Database::open(url, QStringLiteral("PAYROLL"));
    } catch (const DatabaseError& e) {
        if (userSetUp)
            std::fprintf(stderr, "%s\n%s\n", qPrintable(e.message()), qPrintable(e.details()));
        else
            TellDatabaseNotOpened(e);   // the whole failure, step and all, goes to the log
        return ExitCode::DatabaseUnavailable;
    }
    SetPayrollConnection(db.get());

    if (userSetUp) {
        const int rc = createUser(*db, parser.value(createUserOption), parser.value(nameOption),
                                  parser.value(departmentOption), parser.value(rightsOption));
        SetPayrollConnection(nullptr);
        return rc;
    }

    int rc = ExitCode::Ok;
    switch (StartUp()) {
    case StartUpResult::Running:
        rc = app.exec();
        break;
    case StartUpResult::Cancelled:
    case StartUpResult::NoCompany:
        break;
    case StartUpResult::Unauthorized:
        rc = ExitCode::Refused;
        break;
    case StartUpResult::Failed:
        rc = ExitCode::DatabaseUnavailable;
        break;
    }
    objTabulon.reset();
    objCurrentUser.reset();
    SetPayrollConnection(nullptr);
    return rc;
}
