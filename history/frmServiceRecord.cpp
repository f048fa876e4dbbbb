#include "frmServiceRecord.h"

#include "HistoryTables.h"
#include "frmServiceRecordFile.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

frmServiceRecord::frmServiceRecord()
    : PopupListWindow(*EmployeeListFormOf(QStringLiteral("frmServiceRecord")), Windows::PropertiesOf<frmServiceRecord>(),
                      HistoryTables::ServiceRecordList(), PayrollConnection(),
                      [this](const EntryOpening& opening, std::optional<long> actionMade) {
                          frmServiceRecordFile::Properties& p = Windows::PropertiesOf<frmServiceRecordFile>();
                          if (actionMade)
                              p.ActionMade = *actionMade;
                          p.values = opening.properties;
                          p.OriginalKey = opening.originalKey;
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

void frmServiceRecord::ShowFileWindow()
{
    // An entry window still open closes first (asking when it holds unsaved changes); when the
    // user keeps it, it comes forward instead, and this window stays as it is.
    if (!Windows::Unload<frmServiceRecordFile>()) {
        Windows::bringForward(Windows::IfLoaded<frmServiceRecordFile>());
        return;
    }
    Windows::frameOf(this)->hide();
    frmServiceRecordFile& entry = Windows::Default<frmServiceRecordFile>();
    entry.show();
    entry.raise();
    entry.activateWindow();
}
