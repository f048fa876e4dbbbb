/*
 * Builds the memberships window, an inline list over the membership table on the payroll
 * connection with the program's lists, filled as it is constructed.
 */
#include "frmMembership.h"

#include "HistoryTables.h"
#include "startup/ProgramLists.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

frmMembership::frmMembership()
    : InlineListWindow(*EmployeeListFormOf(QStringLiteral("frmMembership")), Windows::PropertiesOf<frmMembership>(),
                       HistoryTables::Membership(), PayrollConnection(), ProgramLists())
{
    Load();
}

void frmMembership::Open()
{
    frmMembership& w = Windows::Default<frmMembership>();
    ShowListWindow(&w, w.listForm(), [] { Windows::Unload<frmMembership>(); });
}
