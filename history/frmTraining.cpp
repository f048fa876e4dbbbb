#include "frmTraining.h"

#include "HistoryTables.h"
#include "frmTrainingFile.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

frmTraining::frmTraining()
    : PopupListWindow(*EmployeeListFormOf(QStringLiteral("frmTraining")), Windows::PropertiesOf<frmTraining>(),
                      HistoryTables::TrainingList(), PayrollConnection(),
                      [this](const EntryOpening& opening, std::optional<long> actionMade) {
                          frmTrainingFile::Properties& p = Windows::PropertiesOf<frmTrainingFile>();
                          if (actionMade)
                              p.ActionMade = *actionMade;
                          p.values = opening.properties;
                          p.OriginalKey = opening.originalKey;
                          ShowFileWindow();
                      })
{
    Load();
}

void frmTraining::Open()
{
    frmTraining& w = Windows::Default<frmTraining>();
    ShowListWindow(&w, w.listForm(), [] { Windows::Unload<frmTraining>(); });
}

void frmTraining::ShowFileWindow()
{
    // An entry window still open closes first (asking when it holds unsaved changes); when
    // the user keeps it, it comes forward instead.
    if (!Windows::Unload<frmTrainingFile>()) {
        Windows::bringForward(Windows::IfLoaded<frmTrainingFile>());
        return;
    }
    Windows::frameOf(this)->hide();
    frmTrainingFile& entry = Windows::Default<frmTrainingFile>();
    entry.show();
    entry.raise();
    entry.activateWindow();
}
