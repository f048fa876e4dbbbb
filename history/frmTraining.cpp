/*
 * Builds the trainings list, a popup list window over the training list table. Add and View/Edit
 * store the entry's properties for frmTrainingFile and open it modeless through ShowModelessEntry.
 */
#include "frmTraining.h"

#include "platform/ui/EntryOpening.h"
#include "HistoryTables.h"
#include "frmTrainingFile.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

frmTraining::frmTraining()
    : PopupListWindow(*EmployeeListFormOf(QStringLiteral("frmTraining")), Windows::PropertiesOf<frmTraining>(),
                      HistoryTables::TrainingList(), PayrollConnection(),
                      [this](const EntryOpening& opening, std::optional<long> actionMade) {
                          SetEntryProperties<frmTrainingFile>(opening, actionMade);
                          ShowFileWindow();
                      })
{
    // Load fills the list as the window is constructed, before Open shows it.
    Load();
}

void frmTraining::Open()
{
    frmTraining& w = Windows::Default<frmTraining>();
    ShowListWindow(&w, w.listForm(), [] { Windows::Unload<frmTraining>(); });
}

void frmTraining::ShowFileWindow() { ShowModelessEntry<frmTrainingFile>(this); }
