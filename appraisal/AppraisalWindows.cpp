#include "AppraisalWindows.h"

#include "frmEvaluationList.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/WindowCatalogue.h"

void RegisterAppraisalWindows()
{
    // Its opener sets the category, then the caption (which loads the window on that
    // category, as setting a caption does), then shows it.
    WindowCatalogue::RegisterRegistryWindow<frmEvaluationList>(
        QStringLiteral("frmEvaluationList"), [](bool) { frmEvaluationList::Open(MainWindowArea::Area()); })
        .property(QStringLiteral("strCategory"), &frmEvaluationList::Properties::strCategory)
        .window()
        .caption = [](const QString& text) { Windows::Default<frmEvaluationList>().setWindowTitle(text); };
}
