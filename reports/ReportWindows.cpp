#include "ReportWindows.h"

#include "frmMasterReport.h"
#include "frmReportOption.h"

#include "platform/ui/MainWindowArea.h"
#include "platform/ui/WindowCatalogue.h"

#include <QPlainTextEdit>
#include <memory>

void RegisterReportWindows()
{
    using P = frmReportOption::Properties;
    WindowCatalogue::RegisterRegistryWindow<frmReportOption>(
        QStringLiteral("frmReportOption"), [](bool) { frmReportOption::Open(MainWindowArea::Area()); })
        .property(QStringLiteral("ReportCode"), &P::ReportCode)
        .property(QStringLiteral("LeaveCode"), &P::LeaveCode)
        .property(QStringLiteral("DateTo"), &P::DateTo)
        .property(QStringLiteral("DateFrom"), &P::DateFrom)
        .property(QStringLiteral("DepartmentCode"), &P::DepartmentCode)
        .property(QStringLiteral("Status"), &P::Status)
        .property(QStringLiteral("Empnum"), &P::Empnum)
        .property(QStringLiteral("ReportGroup"), &P::ReportGroup)
        // The master report's field: writing it loads the window, as writing a box does.
        .property(
            QStringLiteral("txtRemarks"),
            [] {
                const frmReportOption* w = Windows::IfLoaded<frmReportOption>();
                return QVariant(w ? w->remarksBox()->toPlainText() : QString());
            },
            [](const QVariant& v) { Windows::Default<frmReportOption>().remarksBox()->setPlainText(v.toString()); });

    // Loaded when shown and unloaded by its Print/View or Close: one modal picker each time.
    auto picker = std::make_unique<CatalogueWindow>();
    picker->show = [](bool) { frmMasterReport::ShowPicker(); };
    WindowCatalogue::Register(QStringLiteral("frmMasterReport"), std::move(picker));
}
