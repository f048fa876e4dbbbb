#include "ReportWindows.h"

#include "frmMasterReport.h"
#include "frmReportOption.h"

#include "platform/ui/WindowCatalogue.h"

#include <QPlainTextEdit>

void RegisterReportWindows()
{
    using P = frmReportOption::Properties;
    using WindowCatalogue::Opening;
    WindowCatalogue::RegisterWindow<frmReportOption>(QStringLiteral("frmReportOption"), Opening::Modeless)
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

    // Loaded when shown and gone after its Print/View or Close: one modal picker each time.
    WindowCatalogue::RegisterWindow<frmMasterReport>(QStringLiteral("frmMasterReport"), Opening::Modal);
}
