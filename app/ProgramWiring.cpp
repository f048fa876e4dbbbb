/*
 * Points the stand-alone parts' source functions at the shared records and registers every
 * folder's windows. Each lambda reads its record only when it is called, so changes made after
 * wiring still show.
 */
#include "ProgramWiring.h"

#include "appraisal/AppraisalWindows.h"
#include "positions/PositionWindows.h"
#include "employee/EmployeeWindows.h"
#include "employee/clsEmployeeProfile.h"
#include "history/HistoryWindows.h"
#include "mainwindow/MainWindowWindows.h"
#include "mainwindow/clsUserSettings.h"
#include "employee/clsEmployeeFile.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "reports/ReportWindows.h"
#include "platform/ui/MenuKeyRunner.h"
#include "startup/StartupWindows.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modEmployeeSelection.h"
#include "startup/modPayTables.h"
#include "startup/modPersonnel.h"
#include "timepay/TimePayWindows.h"

void WireProgramParts()
{
    // Only the Tax kind takes the tax date; every other kind gets the salary date.
    PayTables::SetTableDateSource([](QChar kind) {
        return kind == PayTables::Tax ? objCompanySetup().GetTaxDate() : objCompanySetup().GetSalaryDate();
    });
    EmployeeSelection::SetCompanyScopeSource([] {
        return EmployeeSelection::CompanyScope{objPayrollSetup().IsMultipleCompany(), SelectedCompanyCode};
    });
    // The payroll date of the half in force, whatever the same-half rule says.
    clsEmployeeProfile::SetCurrentPayrollDateSource([] { return objCompanySetup().GetCurrentPayrollDateByPass(); });
    // With no main window instance, the key is dropped and nothing opens.
    SetMenuKeyRunner([](const QString& key) {
        if (frmMainMDIPersonnel* main = frmMainMDIPersonnel::instance())
            main->OpenMenuEntryByKey(key);
    });
    // The employee file reads the signed-on user's rights on its record buttons and tabs.
    clsEmployeeFile::SetRightsSource([](const QString& name) {
        // Finds a right by its name, trying each UserRight index in turn; a name matching none
        // gives an empty string.
        for (int r = 0; r < UserRightCount; ++r)
            if (clsUserSettings::rightName(UserRight(r)) == name)
                return objUserSettings().right(UserRight(r));
        return QString();
    });
    RegisterProgramWindows();
}

void RegisterProgramWindows()
{
    // The static flag limits registration to once per process, whether it is reached through
    // WireProgramParts or called directly.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Bottom up, as the folders lie.
    RegisterStartupWindows();
    RegisterEmployeeWindows();
    RegisterHistoryWindows();
    RegisterTimePayWindows();
    RegisterAppraisalWindows();
    RegisterPositionWindows();
    RegisterReportWindows();
    RegisterMainWindowWindows();
}
