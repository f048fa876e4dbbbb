#pragma once
// The report runner: a window that wants a report opens it with its parameter values
// (OpenReportWithParameters) and shows it (ShowReportViewer), one call right after the other.
// The report runs on the program's open connection with the values bound, never spliced.

#include "platform/report/ReportValues.h"

#include <QString>
#include <memory>

class ReportDocument;
class frmReportViewer;

// The current report: the one last opened. Never null: when there is none, an empty report
// (which no viewer shows) stands in, so a caller may set its export options regardless.
std::shared_ptr<ReportDocument> objReport();

// The report file a path names, "\" or "/" and any letter case: an absolute path as it is;
// a relative one ("REPORTS\NOSI.RPT") under the program's folder, else under the current
// folder. Empty when there is none.
QString ResolveReportFile(const QString& reportPath);

// Opens the report file and fills its parameter fields by name: each field takes the value
// handed under its name (REPORTS/Shared.rpt declares the names many reports read, so the report
// parameters window hands every report the same named values and each file reads those it
// names); a field no value names keeps its default, a name the file does not read is passed
// over, and a value a field refuses leaves that field as it was. Then runs the
// report's query and lays out its first page, under the report progress window when that takes
// more than a second (ReportWait). A missing or unreadable file, or a query that fails, is said
// in words (the file's path and the driver's text in the message's Details), and leaves no
// current report (so ShowReportViewer opens nothing); so does a cancel in the progress window,
// without a message. `doneFirst`, for a command that did something before it printed ("The
// notice was saved."), opens any such message, so that the clerk reads that it stands.
// Returns whether the report is ready.
bool OpenReportWithParameters(const QString& reportPath, const ReportValues& values, const QString& doneFirst = {});

// Makes the report's reading ready in the background while its parameters window is still being
// filled in (ReportDocument::prepareReading), with the values the window would print with now,
// given as to OpenReportWithParameters (none: the fields' defaults): on a server, the session
// the report will read in is started and its query read there once, before the user asks for
// the first page. The definition is read and kept (ReportDefinitionCache), the report fonts
// measured and the report's page laid out once without rows (ReportDocument::prepareLayout),
// and the viewer's showing prepared (frmReportViewer::prepareShowing), so the first page
// spends none of it. The values the report is then opened with are the
// ones it reads with, however they changed meanwhile. Says nothing, whatever fails:
// OpenReportWithParameters meets it and says it.
void PrepareReport(const QString& reportPath, const ReportValues& values = {});

// Lets go of the current report when it is this one (a viewer closing on its own report).
void ReleaseCurrentReport(const std::shared_ptr<ReportDocument>& report);

// Shows a new, maximised viewer on the current report; the viewer keeps that report as its
// own. Modal: returns when the user closes it (and gives nullptr). Otherwise returns the open
// viewer at once. Opens nothing, and gives nullptr, when there is no report to show.
// (Built apart from the rest of the runner, in ReportViewerWindow.cpp: it is the one routine
// here that opens a window.)
frmReportViewer* ShowReportViewer(bool showGroupTree, const QString& caption, bool directPrint, bool modal);
