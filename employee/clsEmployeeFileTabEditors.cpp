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
