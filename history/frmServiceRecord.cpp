/*
 * Builds the service record list, a popup list window over the service record list table. Add and
 * View/Edit store the entry's properties for frmServiceRecordFile and then open that window
 * modeless.
 */
#include "frmServiceRecord.h"

#include "platform/ui/EntryOpening.h"
#include "HistoryTables.h"
#include "frmServiceRecordFile.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

frmServiceRecord::frmServiceRecord()
    : PopupListWindow(*EmployeeListFormOf(QStringLiteral("frmServiceRecord")), Windows::PropertiesOf<frmServiceRecord>(),
                      HistoryTables::ServiceRecordList(), PayrollConnection(),
                      [this](const EntryOpening& opening, std::optional<long> actionMade) {
                          SetEntryProperties<frmServiceRecordFile>(opening, actionMade);
                          ShowFileWindow();
                      })
{
    Load();
}

void frmServiceRecord::Open()
{
    frmServiceRecord& w = Windows::Default<frmServiceRecord>();
    ShowListWindow(&w, w.listForm(), [] { Windows::Unload<frmServiceRecord>(); });
}

// No refill here: the entry window's closing rule reloads the employee and selects the row itself.
void frmServiceRecord::ShowFileWindow() { ShowModelessEntry<frmServiceRecordFile>(this); }
