/*
 * Builds the medical records window, an inline list over the medical record table with the
 * program's lists.
 */
#include "frmMedicalRecord.h"

#include "HistoryTables.h"
#include "startup/ProgramLists.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

frmMedicalRecord::frmMedicalRecord()
    : InlineListWindow(*EmployeeListFormOf(QStringLiteral("frmMedicalRecord")), Windows::PropertiesOf<frmMedicalRecord>(),
                       HistoryTables::MedicalRecord(), PayrollConnection(), ProgramLists())
{
    // Load runs in the constructor, so the rows are read before Open shows the window.
    Load();
}

void frmMedicalRecord::Open()
{
    frmMedicalRecord& w = Windows::Default<frmMedicalRecord>();
    ShowListWindow(&w, w.listForm(), [] { Windows::Unload<frmMedicalRecord>(); });
}
