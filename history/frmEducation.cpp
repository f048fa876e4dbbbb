/*
 * Builds the educational background window, an inline list over the education table on the payroll
 * connection with the program's lists, filled as it is constructed.
 */
#include "frmEducation.h"

#include "HistoryTables.h"
#include "startup/ProgramLists.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

frmEducation::frmEducation()
    : InlineListWindow(*EmployeeListFormOf(QStringLiteral("frmEducation")), Windows::PropertiesOf<frmEducation>(),
                       HistoryTables::Education(), PayrollConnection(), ProgramLists())
{
    Load();
}

void frmEducation::Open()
{
    frmEducation& w = Windows::Default<frmEducation>();
    ShowListWindow(&w, w.listForm(), [] { Windows::Unload<frmEducation>(); });
}
