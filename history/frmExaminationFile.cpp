#include "frmExaminationFile.h"

#include "HistoryTables.h"
#include "startup/ProgramLists.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

// The examinations list reads its rows again once the window is gone (frmExamination).
frmExaminationFile::frmExaminationFile(QWidget* parent)
    : EntryWindow(HistoryTables::ExaminationEntry(), PayrollConnection(), ProgramLists(), {}, parent)
{
    setModal(true);
    const Properties& p = Windows::PropertiesOf<frmExaminationFile>();
    Load(p.values, p.OriginalKey, p.Loaded, p.descriptions);
}
