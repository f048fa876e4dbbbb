#pragma once
// Paints laid-out report pages on any paint device: the viewer's preview, a printer, a PDF file.

#include "ReportLayout.h"

class QPainter;
class QPagedPaintDevice;

// Paints one page (0-based) on a painter whose device shows the whole page from its corner.
void PaintReportPage(QPainter& painter, const RenderedReport& report, int page);

// Paints every page on a printer or PDF writer whose page layout is already the report's
// (RenderedReport::pageLayout), starting a new sheet between pages. False when painting cannot start.
bool PaintReport(QPagedPaintDevice& device, const RenderedReport& report, const ReportProgress& progress = {});

// Writes the pages to a PDF file, creating its folder. Raises ReportError naming the file.
void SaveReportAsPdf(const RenderedReport& report, const QString& path, const ReportProgress& progress = {});
