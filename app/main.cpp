// The personnel program: opens the PAYROLL database named on the command line (or in
// the settings, or the embedded default), brings its schema up to date, and runs.

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QSettings>

#include <cstdio>

namespace ExitCode {
constexpr int Ok = 0;
constexpr int DatabaseUnavailable = 2;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("personnel"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hospital personnel records"));
    parser.addHelpOption();
    const QCommandLineOption databaseOption(
        {QStringLiteral("d"), QStringLiteral("database")},
        QStringLiteral("The database: sqlite:PATH or postgresql://user@host:port/dbname."), QStringLiteral("url"));
    parser.addOption(databaseOption);
    parser.process(app);

    QString url = parser.value(databaseOption);
    if (url.isEmpty())
        url = QSettings().value(QStringLiteral("database/url")).toString();

    std::unique_ptr<Database> db;
    try {
        db = Database::open(url, QStringLiteral("PAYROLL"));
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        QMessageBox::critical(nullptr, QStringLiteral("Kestrin"),
                              QStringLiteral("The database could not be opened.\n\n%1").arg(e.message()));
        return ExitCode::DatabaseUnavailable;
    }
    SetPayrollConnection(db.get());

    frmMainMDIPersonnel mainWindow;
    try {
        mainWindow.Form_Load();
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        QMessageBox::critical(nullptr, QStringLiteral("Kestrin"),
                              QStringLiteral("The menu could not be built.\n\n%1").arg(e.message()));
        return ExitCode::DatabaseUnavailable;
    }
    mainWindow.showMaximized();
    const int rc = app.exec();
    SetPayrollConnection(nullptr);
    return rc == 0 ? ExitCode::Ok : rc;
}
