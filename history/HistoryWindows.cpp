#include "HistoryWindows.h"

#include "frmAccomp.h"
#include "frmEducation.h"
#include "frmExamination.h"
#include "frmMedicalRecord.h"
#include "frmMembership.h"
#include "frmServiceRecord.h"
#include "frmTraining.h"
#include "platform/ui/WindowCatalogue.h"

namespace {

// A record list window: ModeKey and ViewMode (its decimal text) are the properties the
// menu and the employee file set before they show it.
template <class W>
void registerListWindow(const QString& name)
{
    WindowCatalogue::RegisterRegistryWindow<W>(name, [](bool) { W::Open(); })
        .property(QStringLiteral("ModeKey"), &W::Properties::ModeKey)
        .property(
            QStringLiteral("ViewMode"), [] { return QVariant::fromValue(Windows::PropertiesOf<W>().ViewMode()); },
            [](const QVariant& v) { Windows::PropertiesOf<W>().setViewMode(v.toLongLong()); });
}

} // namespace

void RegisterHistoryWindows()
{
    registerListWindow<frmMedicalRecord>(QStringLiteral("frmMedicalRecord"));
    registerListWindow<frmTraining>(QStringLiteral("frmTraining"));
    registerListWindow<frmExamination>(QStringLiteral("frmExamination"));
    registerListWindow<frmEducation>(QStringLiteral("frmEducation"));
    registerListWindow<frmMembership>(QStringLiteral("frmMembership"));
    registerListWindow<frmAccomp>(QStringLiteral("frmAccomp"));
    registerListWindow<frmServiceRecord>(QStringLiteral("frmServiceRecord"));
}
