#pragma once
// Lays a report's rows out on pages: positions in points (1/72 inch) from the page's top left
// corner, so the same pages paint on screen, on paper and into a PDF. No fonts are measured
// here: every row kind has a fixed height, which keeps page breaks the same on every device.

#include "ReportFormat.h"
#include "ReportRows.h"

#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <functional>

enum class ReportTextStyle { Title, Heading, Plain, Small, Caption, Detail, GroupHeader, Total };

struct ReportItem {
    QRectF rect;
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft;
    ReportTextStyle style = ReportTextStyle::Detail;
};

struct ReportPage {
    QVector<ReportItem> items;
    QVector<QLineF> rules;
};

// A group heading and the page it starts on (0-based): the viewer's group tree.
struct ReportOutlineEntry {
    int level = 0;
    QString label;
    int page = 0;
};

struct RenderedReport {
    QString title;
    QPageLayout pageLayout;   // paper and orientation; margins are part of the item positions
    QVector<ReportPage> pages;
    QVector<ReportOutlineEntry> outline;

    int pageCount() const { return int(pages.size()); }
};

namespace ReportStyle {
double fontSize(ReportTextStyle style);
bool bold(ReportTextStyle style);
double rowHeight(ReportTextStyle style);
constexpr double MarginPoints = 36;   // half an inch on every side
} // namespace ReportStyle

// Called now and then with the rows done and the rows in all, so a window can show progress.
using ReportProgress = std::function<void(int done, int total)>;

// `values` answers the {Name} fields of the page header and footer (parameters, built-ins);
// PageNumber and PageCount are the layout's own. Raises ReportError when the header and
// footer leave no room for a single row.
RenderedReport LayoutReport(const ReportDefinition& def, const ReportRows& rows, const ReportFormat::FieldLookup& values,
                            const ReportProgress& progress = {});
