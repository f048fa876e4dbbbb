#pragma once
// A report's first page as the report benchmarks show it without a window: ours run, laid out
// to its first page and painted on an image of the paper's size, the image the bare side paints
// its rows on too; and the detail rows that page holds, which the bare side then reads.

#include "database/Database.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPainter.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>

namespace FirstPage {

// A white letter page at the screen's 100 dots an inch, in the report's orientation.
inline QImage blankPage(QPageLayout::Orientation orientation)
{
    QImage image(orientation == QPageLayout::Landscape ? QSize(1100, 850) : QSize(850, 1100), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Runs the report and lays out its first page.
inline void layOut(ReportDocument& report, Database& db)
{
    report.run(db);
    report.layOutUntil(0);
}

// Ours on screen: run, laid out to the first page and that page painted (the painter ended
// before it returns, as a paint event's would be).
inline void paint(ReportDocument& report, Database& db, QPageLayout::Orientation orientation)
{
    layOut(report, db);
    QImage image = blankPage(orientation);
    QPainter painter(&image);
    PaintReportPage(painter, report.pagesSoFar(), 0);
}

// The detail rows the first page of a laid-out report holds (a row's cells over its columns).
inline int detailRows(const ReportDocument& report)
{
    int cells = 0;
    for (const ReportItem& item : report.pagesSoFar().pages.value(0).items)
        cells += item.style == ReportTextStyle::Detail ? 1 : 0;
    const int columns = int(report.definition().columns.size());
    return columns > 0 ? cells / columns : 0;
}

} // namespace FirstPage
