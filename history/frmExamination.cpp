/*
 * Builds the examinations list, a popup list window over the examination list table, and runs its
 * entry modally. Add and View/Edit store the entry's properties for frmExaminationFile before
 * showing it, since that window reads them as it is built. When the entry closes, the list refills
 * on the row the entry names.
 */
#include "frmExamination.h"

#include "platform/ui/EntryOpening.h"
#include "HistoryTables.h"
#include "frmExaminationFile.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

frmExamination::frmExamination()
    : PopupListWindow(*EmployeeListFormOf(QStringLiteral("frmExamination")), Windows::PropertiesOf<frmExamination>(),
                      HistoryTables::ExaminationList(), PayrollConnection(),
                      [this](const EntryOpening& opening, std::optional<long> actionMade) {
                          SetEntryProperties<frmExaminationFile>(opening, actionMade);
                          ShowFileWindow();
                      })
{
    Load();
}

void frmExamination::Open()
{
    frmExamination& w = Windows::Default<frmExamination>();
    ShowListWindow(&w, w.listForm(), [] { Windows::Unload<frmExamination>(); });
}

void frmExamination::ShowFileWindow()
{
    RunModalEntry(this, [this](QWidget* over) {
        QStringList rowToShow;
        {
            // The entry lives only inside this block, so it is destroyed before Refill reads the
            // rows again.
            frmExaminationFile entry(over);
            entry.exec();
            rowToShow = entry.logic().rowToShow();
        }
        // Once the entry is gone: on the row saved, or the one on file a refusal named.
        Refill(rowToShow);
    });
}
