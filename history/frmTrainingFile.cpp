#include "frmTrainingFile.h"

#include "HistoryTables.h"
#include "platform/ui/MainWindowArea.h"
#include "startup/ProgramLists.h"
#include "employee/clsEmployeeProfile.h"
#include "frmTraining.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/frmEmployeeList.h"
#include "startup/modPersonnel.h"


namespace {

EntryWindow::Hooks trainingHooks()
{
    EntryWindow::Hooks hooks;
    hooks.saved = [] {
        if (frmTraining* list = Windows::IfLoaded<frmTraining>())
            list->Refill();
    };
    // As the entry closes, the list shows the row saved (or the one on file a refusal named).
    hooks.closed = [](const QStringList& rowToShow) {
        if (frmTraining* list = Windows::IfLoaded<frmTraining>())
            list->Refill(rowToShow);
    };
    hooks.pickEmployees = [](QWidget* source) { return frmEmployeeList::PickEmployees(source); };
    hooks.employee = [](const QString& empnum) {
        clsEmployeeProfile& record = objEmployeeProfile();
        record.GetEmployeeProfile(empnum);
        return BatchEmployee{empnum, record.Lastname() + QStringLiteral(", ") + record.Firstname()};
    };
    return hooks;
}

} // namespace

frmTrainingFile::frmTrainingFile()
    : EntryWindow(HistoryTables::TrainingEntry(), PayrollConnection(), ProgramLists(), trainingHooks(),
                  MainWindowArea::Window())
{
    // Closing unloads it (and the trainings list shows again).
    setAttribute(Qt::WA_DeleteOnClose);
    const Properties& p = Windows::PropertiesOf<frmTrainingFile>();
    Load(p.values, p.OriginalKey, p.Loaded, p.descriptions);
}

frmTrainingFile::~frmTrainingFile()
{
    // However it unloads, the trainings list shows again.
    if (frmTraining* list = Windows::IfLoaded<frmTraining>())
        Windows::frameOf(list)->show();
}
