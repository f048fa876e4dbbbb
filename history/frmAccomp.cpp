/*
 * Builds the accomplishments window, an inline list over the accomplishment table on the payroll
 * connection with the program's lists, and shows its default instance.
 */
#include "frmAccomp.h"

#include "HistoryTables.h"
#include "startup/ProgramLists.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

frmAccomp::frmAccomp()
    : InlineListWindow(*EmployeeListFormOf(QStringLiteral("frmAccomp")), Windows::PropertiesOf<frmAccomp>(),
                       HistoryTables::Accomplishment(), PayrollConnection(), ProgramLists())
{
    Load();
}

void frmAccomp::Open()
{
    frmAccomp& w = Windows::Default<frmAccomp>();
    ShowListWindow(&w, w.listForm(), [] { Windows::Unload<frmAccomp>(); });
}
