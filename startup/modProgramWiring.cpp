/*
 * Installs at start-up the lambdas through which parts built to stand alone read the shared
 * records. Each lambda calls objCompanySetup or objPayrollSetup only when it runs. A released
 * company profile is therefore created again on its next use.
 */
#include "modProgramWiring.h"

#include "clsCompanySetup.h"
#include "clsPayrollSetup.h"
#include "employee/clsEmployeeProfile.h"
#include "modEmployeeSelection.h"
#include "modPayTables.h"
#include "modPersonnel.h"

void WireProgramParts()
{
    PayTables::SetTableDateSource([](QChar kind) {
        // Any kind other than PayTables::Tax takes the salary date.
        return kind == PayTables::Tax ? objCompanySetup().GetTaxDate() : objCompanySetup().GetSalaryDate();
    });
    EmployeeSelection::SetCompanyScopeSource([] {
        return EmployeeSelection::CompanyScope{objPayrollSetup().IsMultipleCompany(), SelectedCompanyCode};
    });
    // The payroll date of the half in force, whatever the same-half rule says.
    clsEmployeeProfile::SetCurrentPayrollDateSource([] { return objCompanySetup().GetCurrentPayrollDateByPass(); });
}
