#include "AppraisalWindows.h"

#include "AppraisalWindow.h"
#include "frmEvaluationList.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"

namespace {

using WindowCatalogue::Opening;

template <class W>
void registerAppraisal(const QString& name)
{
    WindowCatalogue::RegisterWindow<W>(name, Opening::Modeless)
        .property(QStringLiteral("AppraisalType"), &W::Properties::AppraisalType)
        .property(QStringLiteral("AppraisalSave"), &W::Properties::AppraisalSave);
}

} // namespace

void RegisterAppraisalWindows()
{
    registerAppraisal<frmAppraisalManager>(QStringLiteral("frmAppraisalManager"));
    registerAppraisal<frmAppraisalStaff>(QStringLiteral("frmAppraisalStaff"));

    // Its opener sets the category, then the caption (which loads the window on that
    // category, as setting a caption does, or reads that category's list into the open
    // window), then shows it.
    WindowCatalogue::RegisterWindow<frmEvaluationList>(QStringLiteral("frmEvaluationList"), Opening::Modeless)
        .property(QStringLiteral("strCategory"), &frmEvaluationList::Properties::strCategory)
        .window()
        .caption = [](const QString& text) { frmEvaluationList::SetCaption(text); };
}
