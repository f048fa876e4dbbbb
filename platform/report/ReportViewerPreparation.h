#pragma once
// What the report viewer can set up before it is first shown, for code that must not include the
// viewer's widget header (the report services of startup/). See frmReportViewer::prepareShowing.

// The viewer's first showing made ready while the clerk is still choosing: its style, toolbar
// pictures and painting threads set up on a viewer never shown.
void PrepareReportViewer();
