/*
 * Answers the menu dispatch with the program's real components: windows from the window catalogue,
 * pickers and code lists from the lookup component, rights from the current user, company details
 * from the company setup, and the report runner. Calls that show something either hand control to
 * that component or go to the main window held by reference, which must outlive this object.
 */
#include "ProgramMenuActions.h"

#include "frmMainMDIPersonnel.h"
#include "platform/login/clsCurrentUser.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/WindowCatalogue.h"
#include "startup/clsCompanySetup.h"
#include "startup/frmEmployeeList.h"
#include "startup/modReports.h"
#include "startup/modPersonnel.h"

ProgramMenuActions::ProgramMenuActions(frmMainMDIPersonnel& mainWindow) : main_(mainWindow) {}

ProgramMenuActions::~ProgramMenuActions() = default;

MenuWindow* ProgramMenuActions::Window(const QString& name)
{
    return WindowCatalogue::Find(name);
}

bool ProgramMenuActions::LookupAvailable() const
{
    return objTabulon != nullptr;
}

bool ProgramMenuActions::PickEmployee(QString& code)
{
    // The signed-on user's employees, of the selected company when there are several.
    QString user = LoggedEmployeeCode;
    QString company = SelectedCompanyCode;
    LookupList& list = objTabulon->objEmployee();
    // A false ShowList means nothing was picked, and code is left as the caller passed it.
    if (!list.ShowList(QString(), true, QString(), QStringLiteral("1"), user, true, company))
        return false;
    code = list.Code();
    return true;
}

bool ProgramMenuActions::PickDepartment(QString& code)
{
    LookupList& list = objTabulon->objdepartment();
    if (!list.ShowList())
        return false;
    code = list.Code();
    return true;
}

bool ProgramMenuActions::ShowCodeList(const QString& listName)
{
    // Without the lookup component, or without a list of that name, nothing is shown and the
    // answer is false.
    LookupList* list = objTabulon ? objTabulon->list(listName) : nullptr;
    if (!list)
        return false;
    list->ShowList();
    return true;
}

QString ProgramMenuActions::UserRights() const
{
    return objCurrentUser ? objCurrentUser->UserRights() : QString();
}

bool ProgramMenuActions::OpenEmployeeSelection()
{
    frmEmployeeList::OpenMaintenance(&main_);
    // Always true: the picker is part of this program.
    return true;
}

bool ProgramMenuActions::ReportRunnerAvailable() const
{
    return true;
}

void ProgramMenuActions::RunReportModal(const QString& reportPath, const ReportValues& values, const QString& caption)
{
    // The runner says itself when the file cannot be opened; the viewer then shows nothing.
    OpenReportWithParameters(reportPath, values);
    ShowReportViewer(false, caption, false, true);
    // Clears any cursor left on the main window once the modal viewer is done.
    main_.unsetCursor();
}

QString ProgramMenuActions::CompanyName() const
{
    return objCompanySetup().CompanyName();
}

QString ProgramMenuActions::CompanyAddress() const
{
    return objCompanySetup().GetCompanyAddress();
}

QString ProgramMenuActions::DueCompanyCode() const
{
    return DueCompanyScope();
}

void ProgramMenuActions::ExitProgram()
{
    main_.UnloadFromProgram();
}
