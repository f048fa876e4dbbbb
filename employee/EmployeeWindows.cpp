#include "EmployeeWindows.h"

#include "EmployeeListData.h"
#include "frmEmployeeFile.h"
#include "frmProvAddress.h"
#include "platform/ui/ListWindowRegistration.h"
#include "platform/ui/WindowCatalogue.h"

void RegisterEmployeeWindows()
{
    // The record windows of the employee list form read their walks and headers through
    // the employee record.
    UseEmployeeRecordForListForms();

    RegisterListWindow<frmEmployeeFile>({"frmEmployeeFile", "keyEmployeesIndividual", "keyEmployeesDepartment",
                                         "Employee Profile", EmployeeListMessages::NoEmployeesText, 1, 3,
                                         EmployeeListFormTable::Pointer::Labels, EmployeeListFormTable::Header::None,
                                         false, true});

    // Modal: the caller sets Empnum (kept as text), then shows it.
    WindowCatalogue::RegisterWindow<frmProvAddress>(QStringLiteral("frmProvAddress"), WindowCatalogue::Opening::Modal)
        .property(QStringLiteral("Empnum"), &frmProvAddress::Properties::Empnum);
}
