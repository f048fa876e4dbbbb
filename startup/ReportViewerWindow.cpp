// The one part of the report runner that opens a window: the viewer on the current report.
#include "modReports.h"

#include "platform/report/ReportDocument.h"
#include "platform/report/frmReportViewer.h"

#include <QEventLoop>
#include <QPointer>

frmReportViewer* ShowReportViewer(bool showGroupTree, const QString& caption, bool directPrint, bool modal)
{
    const std::shared_ptr<ReportDocument> report = objReport();
    if (report->isEmpty() || !report->hasRun())
        return nullptr;
    auto* viewer = new frmReportViewer(report);
    viewer->setShowGroupTree(showGroupTree);
    viewer->setWindowTitle(caption);
    viewer->setDirectPrint(directPrint);
    // A closing viewer lets go of the current report only when that is still its own.
    QObject::connect(viewer, &frmReportViewer::closed, [weak = std::weak_ptr<ReportDocument>(report)] {
        if (const std::shared_ptr<ReportDocument> own = weak.lock())
            ReleaseCurrentReport(own);
    });
    if (!modal) {
        viewer->showMaximized();
        return viewer;
    }
    QPointer<frmReportViewer> guard(viewer);
    QEventLoop loop;
    QObject::connect(viewer, &frmReportViewer::closed, &loop, &QEventLoop::quit);
    QObject::connect(viewer, &QObject::destroyed, &loop, &QEventLoop::quit);
    viewer->setWindowModality(Qt::ApplicationModal);
    viewer->showMaximized();
    if (guard && guard->isVisible())
        loop.exec(QEventLoop::DialogExec);
    return nullptr;
}
