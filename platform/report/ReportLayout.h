#pragma once
// Lays a report's rows out on pages: positions in points (1/72 inch) from the page's top left
// corner, so the same pages paint on screen, on paper and into a PDF. Texts are measured at 72
// dots to the inch, so page breaks are the same on every device: a text wider than its room
// takes more lines (its row grows), and a word wider than its room is printed smaller.

#include "ReportFormat.h"
#include "ReportOutline.h"
#include "ReportPages.h"
#include "ReportRows.h"

#include <QLineF>
#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <functional>
#include <memory>

// SmallCaption: a column heading with a word wider than its column, a size smaller.
enum class ReportTextStyle { Title, Heading, Plain, Small, Caption, Detail, GroupHeader, Total, SmallCaption };

struct ReportItem {
    QRectF rect;
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft;
    ReportTextStyle style = ReportTextStyle::Detail;
    // A header or footer text that still holds {PageCount}: known only once every page is
    // laid out, so it is filled in when the page is painted.
    bool needsPageCount = false;
    // Below 1 for a word wider than its room on a line of its own (a long amount, an address):
    // printed that much smaller than its style, so it shows whole.
    double fontScale = 1.0;
};

struct ReportPage {
    QVector<ReportItem> items;
    QVector<QLineF> rules;
};

struct RenderedReport {
    QString title;
    QPageLayout pageLayout;   // paper and orientation; margins are part of the item positions
    ReportPages pages;        // the first in memory, the rest in a temporary file
    ReportOutline outline;
    bool complete = false;    // every page is laid out: the page count is final

    int pageCount() const { return int(pages.size()); }
};

namespace ReportStyle {
// The font of a style, at its size in points (times `scale`).
QFont font(ReportTextStyle style, double scale = 1.0);
double fontSize(ReportTextStyle style);
bool bold(ReportTextStyle style);
double rowHeight(ReportTextStyle style);
// Measures each style's font once in this thread, ahead of the first layout (the first
// measuring loads and sets up the fonts, more than a small report's whole first page takes).
void measureFonts();
constexpr double MarginPoints = 36;   // half an inch on every side
} // namespace ReportStyle

// Called now and then with the rows done and the rows in all, so a window can show progress.
using ReportProgress = std::function<void(int done, int total)>;

// Lays rows out as they come and hands on each page once it is full, so pages can be shown,
// painted or dropped while the rest of the report is still being read. `values` answers the
// {Name} fields of the page header and footer (parameters, built-ins); PageNumber is the
// layout's own, PageCount is filled in at painting (ReportItem::needsPageCount). Raises
// ReportError when the header and footer leave no room for a single row.
class ReportPager {
public:
    using PageSink = std::function<void(ReportPage&& page)>;
    // With countOnly the pages are counted and handed on empty: a first pass that learns the
    // page count before anything is painted.
    ReportPager(const ReportDefinition& def, ReportFormat::FieldLookup values, PageSink sink, bool countOnly = false);
    ~ReportPager();

    void add(const ReportRow& row);
    // Hands on the last page ("No records." on the first when there were no detail rows).
    void finish(int detailCount);

    // Whether the group headings are kept for the group tree (the default). A pass that only
    // writes the pages (a PDF) keeps none: a report with a group per employee would hold a
    // heading for every employee.
    void keepOutline(bool keep);
    int pagesStarted() const;
    const QPageLayout& pageLayout() const;
    const ReportOutline& outline() const;

private:
    class Builder;
    std::unique_ptr<Builder> builder_;
};

// Expands what is left of a page's templates, now that the page count is known (-1 when it is
// not yet: "..." stands for it).
QString PageCountText(const ReportItem& item, int pageCount);

// Marks the report complete and writes its page count into every page.
void FillInPageCount(RenderedReport& report);

// The title as the pages print it: the page header's last title line with its fields filled,
// passing over a line that is the company's name alone; the definition's title when no other
// title line prints anything. The PDF's title property reads it, so it says what the page says.
QString PrintedTitle(const ReportDefinition& def, const ReportFormat::FieldLookup& values);

// The whole layout at once, from rows worked out beforehand.
RenderedReport LayoutReport(const ReportDefinition& def, const ReportRows& rows, const ReportFormat::FieldLookup& values,
                            const ReportProgress& progress = {});
