#include "frmExaminationFile.h"

#include "HistoryTables.h"
#include "startup/ProgramLists.h"
#include "frmExamination.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

namespace {

EntryWindow::Hooks examinationHooks()
{
    EntryWindow::Hooks hooks;
    hooks.saved = [] {
        if (frmExamination* list = Windows::IfLoaded<frmExamination>())
            list->Refill();
    };
    return hooks;
}

} // namespace

frmExaminationFile::frmExaminationFile(QWidget* parent)
    : EntryWindow(HistoryTables::ExaminationEntry(), PayrollConnection(), ProgramLists(),
                  examinationHooks(), parent)
{
    setModal(true);
    const Properties& p = Windows::PropertiesOf<frmExaminationFile>();
    Load(p.values, p.OriginalKey, p.Loaded, p.descriptions);
}
