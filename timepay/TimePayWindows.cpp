#include "TimePayWindows.h"

#include "platform/ui/EmployeeListForm.h"

namespace {

using P = EmployeeListFormTable::Pointer;
using H = EmployeeListFormTable::Header;
using EmployeeListMessages::NoEmployeesText;

const EmployeeListFormTable Rows[] = {
    {"frmAllowance", "keyEmployeesAllowanceIndividual", "keyEmployeesAllowanceDepartment", "Employee Allowance",
     nullptr, 1, 4, P::None, H::NumberAndName, false, false},
    {"frmOvertime", "keyEmployeesOvertimeIndividual", "keyEmployeesOvertimeDepartment", "Employee Overtime",
     NoEmployeesText, 1, 2, P::Frames, H::Full, false, false},
    {"frmAttendance", "keyEmployeesAttendanceIndividual", "keyEmployeesAttendanceDepartment", "Employee Absences",
     NoEmployeesText, 1, 2, P::Labels, H::Full, true, false},
};

} // namespace

void RegisterTimePayWindows()
{
    for (const EmployeeListFormTable& row : Rows)
        RegisterEmployeeListForm(row);
}
