// The employee file's tab editors, made when first needed: a file that is never shown with
// an employee needs no connection for them.

#include "EmployeeTabEditors.h"
#include "clsEmployeeFile.h"
#include "startup/ProgramLists.h"
#include "startup/modPersonnel.h"

clsEmployeeFile::~clsEmployeeFile() = default;

EmployeeTabEditors& clsEmployeeFile::TabEditors()
{
    if (!tabEditors_)
        tabEditors_ = std::make_unique<EmployeeTabEditors>(*this, PayrollConnection(), ProgramLists());
    return *tabEditors_;
}

void clsEmployeeFile::Refresh_LeaveList()
{
    if (DisplayedEmpnum.isEmpty())
        return;
    Leaves = record_.GetLeave(DisplayedEmpnum);
    const clsEmployeeProfile::LeaveUsage usage = clsEmployeeProfile::LeaveUsageOf(Leaves);
    Text[90] = usage.VLDays;
    Text[89] = usage.SLDays;
    ++GridsVersion;
    TabEditors().editor(EmployeeTabEditor::Leaves).showEmployee(DisplayedEmpnum, Leaves);
}
