#include "TimePayWindows.h"

#include "frmAllowance.h"
#include "frmAttendance.h"
#include "frmBatchUpdateSalary.h"
#include "frmCustomCalendarStatus.h"
#include "frmDepartmentalRates.h"
#include "frmLeavesAdvance.h"
#include "frmOvertime.h"
#include "frmSalaryList.h"
#include "platform/ui/EmployeeListForm.h"
#include "platform/ui/ListWindowRegistration.h"
#include "platform/ui/WindowCatalogue.h"

namespace {

using P = EmployeeListFormTable::Pointer;
using H = EmployeeListFormTable::Header;
using EmployeeListMessages::NoEmployeesText;

} // namespace

void RegisterTimePayWindows()
{
    // A quarter of the free height down; walks a department as the other lists do.
    RegisterListWindow<frmAllowance>({"frmAllowance", "keyEmployeesAllowanceIndividual",
                                      "keyEmployeesAllowanceDepartment", "Employee Allowance", NoEmployeesText, 1, 4,
                                      P::Labels, H::NumberAndName, false, false});
    RegisterListWindow<frmOvertime>({"frmOvertime", "keyEmployeesOvertimeIndividual", "keyEmployeesOvertimeDepartment",
                                     "Employee Overtime", NoEmployeesText, 1, 2, P::Frames, H::Full, false, false});
    // Centred on the main window both ways; walks a department, or every employee from A to Z.
    RegisterListWindow<frmAttendance>({"frmAttendance", "keyEmployeesAttendanceIndividual",
                                       "keyEmployeesAttendanceDepartment", "Employee Absences", NoEmployeesText, 1, 2,
                                       P::Labels, H::Full, true, false});
    // Modal; its caller sets Empnum and reads the pick after it closes.
    using WindowCatalogue::Opening;
    using WindowCatalogue::RegisterWindow;
    using S = frmSalaryList::Properties;
    RegisterWindow<frmSalaryList>(QStringLiteral("frmSalaryList"), Opening::Modal)
        .property(QStringLiteral("Empnum"), &S::Empnum)
        .property(QStringLiteral("MonthRate"), &S::MonthRate)
        .property(QStringLiteral("Longevity"), &S::Longevity)
        .property(QStringLiteral("HazardPay"), &S::HazardPay)
        .property(QStringLiteral("AddCom"), &S::AddCom)
        .property(QStringLiteral("PERA"), &S::PERA)
        .property(QStringLiteral("Subsistence"), &S::Subsistence)
        .property(QStringLiteral("Laundry"), &S::Laundry);
    // Modal; the employee file sets the employee first and reads its leave list again after.
    RegisterWindow<frmLeavesAdvance>(QStringLiteral("frmLeavesAdvance"), Opening::Modal)
        .property(QStringLiteral("GetEmpnum"), &frmLeavesAdvance::Properties::GetEmpnum);
    RegisterWindow<frmDepartmentalRates>(QStringLiteral("frmDepartmentalRates"), Opening::Modal)
        .property(QStringLiteral("Empnum"), &frmDepartmentalRates::Properties::Empnum);
    // Modal, opened by the company profile.
    RegisterWindow<frmCustomCalendarStatus>(QStringLiteral("frmCustomCalendarStatus"), Opening::Modal);
    // Inside the main window, from the File menu.
    RegisterWindow<frmBatchUpdateSalary>(QStringLiteral("frmBatchUpdateSalary"), Opening::Modeless);
}
