#include "modReports.h"

#include "modPersonnel.h"

#include "database/DatabaseError.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportFailure.h"
#include "platform/report/ReportPaths.h"
#include "platform/report/ReportWait.h"
#include "platform/report/ReportViewerPreparation.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ShowMessage.h"

#include <QCursor>
#include <QDir>
#include <QRegularExpression>
#include <QGuiApplication>

namespace {

std::shared_ptr<ReportDocument> currentReport;

const QString MessageTitle = QStringLiteral("Velmor Program");

} // namespace

std::shared_ptr<ReportDocument> objReport()
{
    if (!currentReport)
        currentReport = std::make_shared<ReportDocument>();
    return currentReport;
}

QString ResolveReportFile(const QString& reportPath)
{
    return FindFileIgnoringCase(reportPath, {AppPath(), QDir::currentPath()});
}

void PrepareReport(const QString& reportPath, const ReportValues& values)
{
    ReportStyle::measureFonts();
    PrepareReportViewer();
    const QString file = ResolveReportFile(reportPath);
    if (file.isEmpty())
        return;
    try {
        const std::shared_ptr<ReportDocument> report = ReportDocument::open(file);
        // The same statements as the report's run will choose, its filters and sections included.
        report->fillParameters(values);
        report->prepareReading(PayrollConnection());
        report->prepareLayout();
    } catch (const std::runtime_error&) {
        // An unreadable file: the report's opening says so.
    }
}

bool OpenReportWithParameters(const QString& reportPath, const ReportValues& values, const QString& doneFirst)
{
    currentReport.reset();
    // What the command did before it printed is said first, so the clerk reads that it stands.
    const auto tell = [&doneFirst](const QString& failure) {
        ShowMessage(doneFirst.isEmpty() ? failure : doneFirst + QStringLiteral("\n\n") + failure, MessageFlags::Exclamation,
                    MessageTitle);
    };
    const QString file = ResolveReportFile(reportPath);
    if (file.isEmpty()) {
        const QString name = reportPath.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1);
        const QString missing = QStringLiteral("The report cannot be printed: its file %1 is not in the REPORTS folder.").arg(name);
        TellDetailsWith(missing, QStringLiteral("Looked for: %1").arg(reportPath));
        tell(missing);
        return false;
    }
    std::shared_ptr<ReportDocument> report;
    try {
        report = ReportDocument::open(file);
    } catch (const ReportError& e) {
        tell(QStringLiteral("The report could not be read.\n\n") + ReportFailureText(e, file));
        return false;
    }
    report->fillParameters(values);
    try {
        BusyCursor busy;
        // The clerk waits for the first page, so it is laid out here, under the progress window
        // that a wait of more than a second brings up; a cancel there leaves no report, unsaid.
        const bool ready = ReportWait::run(
            QStringLiteral("Preparing the report..."),
            [&report](const ReportProgress& progress) {
                report->run(PayrollConnection());
                report->layOutUntil(0, progress);
            },
            QStringLiteral("rows read"));
        if (!ready)
            return false;
    } catch (const std::runtime_error& e) {
        tell(QStringLiteral("The report could not be run.\n\n") + ReportFailureText(e, file));
        return false;
    }
    currentReport = std::move(report);
    return true;
}

void ReleaseCurrentReport(const std::shared_ptr<ReportDocument>& report)
{
    if (currentReport && currentReport == report)
        currentReport.reset();
}
