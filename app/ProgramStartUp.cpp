#include "ProgramStartUp.h"

#include "ProgramWiring.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "platform/login/clsCurrentUser.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/frmSelectCompany.h"
#include "startup/frmSplash.h"
#include "startup/modPersonnel.h"

namespace {

const QString ProgramTitle = QStringLiteral("Kestrin");

// The main window comes into being hidden; its load builds the menu, which reloads the
// switches, and shows the splash.
frmMainMDIPersonnel& loadedMainWindow()
{
    const bool firstTouch = !Windows::IsLoaded<frmMainMDIPersonnel>();
    frmMainMDIPersonnel& main = Windows::Default<frmMainMDIPersonnel>();
    if (firstTouch)
        main.Form_Load();
    return main;
}

void writeMainStatusBar(const QString& text)
{
    loadedMainWindow().setStatusText(text);
}

// The main window unloads unseen, without a question, releasing the components and the
// shared records; without a main window they are released all the same.
void unloadMainWindow()
{
    SetStatusBarWriter({});
    if (frmMainMDIPersonnel* main = Windows::IfLoaded<frmMainMDIPersonnel>()) {
        main->UnloadFromProgram();
        delete main;
    }
    ReleaseProgramComponents();
}

StartUpResult run()
{
    WireProgramParts();
    ProgramStyle::install();
    // 1-2. Sign-on.
    objCurrentUser = std::make_unique<clsCurrentUser>(PayrollConnection());
    objCurrentUser->setPasswordDeptCode(QStringLiteral("HR"));
    objCurrentUser->ShowMain();
    if (!objCurrentUser->Connected()) {
        ShowMessage(QStringLiteral("Program has been cancelled!"), MessageFlags::OKOnly, ProgramTitle);
        objCurrentUser.reset();
        return StartUpResult::Cancelled;
    }
    // 3-4. Who is signed on; only the personnel departments may go on (exact codes).
    LoggedEmployeeCode = objCurrentUser->EmployeeCode();
    LoggedUserName = objCurrentUser->EmployeeName();
    const QString department = objCurrentUser->PasswordDeptCode();
    if (department != QLatin1String("HR") && department != QLatin1String("00")) {
        ShowMessage(QStringLiteral("Unauthorized User!"), MessageFlags::OKOnly, ProgramTitle);
        objCurrentUser.reset();
        return StartUpResult::Unauthorized;
    }
    // 5-8. The lookup component and the connection record (which never holds a password:
    // the components share the open connection instead).
    objTabulon = std::make_unique<clsTabulon>(objCurrentUser->sqlConnection());
    ConnectionInfo = {objCurrentUser->ServerName(), QStringLiteral("PAYROLL"), objCurrentUser->UserID(), QString()};
    QString connectionText = BuildConnectionString(ConnectionInfo);
    objTabulon->InitConnection(connectionText);
    objTabulon->SetOptions(0, 0, 1);

    // 9-10. The main window loads first, unseen (menu, splash): its menu reads the switches,
    // which say whether there is one company's profile to read or a company to choose.
    // The switches are read here only if the menu took its switches from elsewhere.
    frmMainMDIPersonnel::SetSplashScreen(&frmSplash::ShowModal);
    SetStatusBarWriter(writeMainStatusBar);
    const quint64 switchReads = clsPayrollSetup::ReadCount();
    loadedMainWindow();
    if (clsPayrollSetup::ReadCount() == switchReads)
        objPayrollSetup().PayrollSetup();
    // 11. One company: its profile now. Several: one must be chosen, and the choice reads
    // the chosen company's profile.
    if (!objPayrollSetup().MultipleCompanies()) {
        objCompanySetup().RefreshCompany();
    } else {
        {
            frmSelectCompany chooser;
            chooser.exec();
        }
        if (SelectedCompanyCode.isEmpty()) {
            unloadMainWindow();
            return StartUpResult::NoCompany;
        }
    }
    // 12-13.
    ShowDueReminder();
    Windows::Default<frmMainMDIPersonnel>().showMaximized();
    return StartUpResult::Running;
}

} // namespace

void TellDatabaseNotOpened(const DatabaseError& error)
{
    ShowMessage(QStringLiteral("The database could not be opened.\n\n") + DatabaseFailureText(error), MessageFlags::Critical,
                ProgramTitle);
}

StartUpResult StartUp()
{
    try {
        return run();
    } catch (const DatabaseError& e) {
        unloadMainWindow();
        ShowMessage(QStringLiteral("The program cannot start: the database did not answer as expected.\n\n") + DatabaseFailureText(e),
                    MessageFlags::Critical, ProgramTitle);
        return StartUpResult::Failed;
    }
}
