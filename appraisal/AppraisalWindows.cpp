#include "AppraisalWindows.h"

#include "AppraisalWindow.h"
#include "frmEvaluationList.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"

namespace {

// An appraisal window stands beside the main window, above it; one default instance.
template <class W>
void showAppraisal()
{
    W& window = Windows::Default<W>();
    if (!window.parentWidget() && MainWindowArea::Window())
        window.setParent(MainWindowArea::Window(), window.windowFlags());
    window.show();
    Windows::bringForward(&window);
}

template <class W>
void registerAppraisal(const QString& name)
{
    WindowCatalogue::RegisterRegistryWindow<W>(name, [](bool) { showAppraisal<W>(); })
        .property(QStringLiteral("AppraisalType"), &W::Properties::AppraisalType)
        .property(QStringLiteral("AppraisalSave"), &W::Properties::AppraisalSave);
}

} // namespace

void RegisterAppraisalWindows()
{
    registerAppraisal<frmAppraisalManager>(QStringLiteral("frmAppraisalManager"));
    registerAppraisal<frmAppraisalStaff>(QStringLiteral("frmAppraisalStaff"));

    // Its opener sets the category, then the caption (which loads the window on that
    // category, as setting a caption does), then shows it.
    WindowCatalogue::RegisterRegistryWindow<frmEvaluationList>(
        QStringLiteral("frmEvaluationList"), [](bool) { frmEvaluationList::Open(MainWindowArea::Area()); })
        .property(QStringLiteral("strCategory"), &frmEvaluationList::Properties::strCategory)
        .window()
        .caption = [](const QString& text) { Windows::Default<frmEvaluationList>().setWindowTitle(text); };
}
