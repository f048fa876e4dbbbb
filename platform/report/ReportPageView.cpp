#include "ReportPageView.h"

#include "ReportPainter.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int Gap = 12;   // pixels around and between pages

} // namespace

ReportPageView::ReportPageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

ReportPageView::~ReportPageView() = default;

void ReportPageView::setPages(const RenderedReport* pages)
{
    pages_ = pages;
    pagesChanged();
}

int ReportPageView::pageCount() const
{
    return pages_ ? pages_->pageCount() : 0;
}

double ReportPageView::pixelsPerPoint() const
{
    if (!pages_)
        return 1.0;
    const double width = pages_->pageLayout.fullRectPoints().width();
    const double room = qMax(100, viewport()->width() - 2 * Gap);
    return width > 0 ? zoom_ * room / width : 1.0;
}

double ReportPageView::pageHeight() const
{
    return pages_ ? pages_->pageLayout.fullRectPoints().height() * pixelsPerPoint() : 0;
}

double ReportPageView::pageStep() const
{
    return pageHeight() + Gap;
}

void ReportPageView::updateScrollRange()
{
    // While pages are still to come, one more page's room stands for them.
    const int shown = pageCount() + (pages_ && !pages_->complete ? 1 : 0);
    const int height = int(Gap + shown * pageStep());
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, qMax(0, height - viewport()->height()));
    const int width = pages_ ? int(pages_->pageLayout.fullRectPoints().width() * pixelsPerPoint()) + 2 * Gap : 0;
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, qMax(0, width - viewport()->width()));
}

void ReportPageView::pagesChanged()
{
    updateScrollRange();
    viewport()->update();
    askForMissingPages();
}

int ReportPageView::currentPage() const
{
    if (pageCount() == 0)
        return 0;
    // The page last gone to while the view stays there: near the end a page's top may not
    // reach the top of the view.
    if (goneTo_ >= 0 && verticalScrollBar()->value() == goneToValue_)
        return qMin(goneTo_, pageCount() - 1);
    // Else the page whose room holds the top of the view (the gap above a page counts as its own).
    const int page = int(verticalScrollBar()->value() / pageStep());
    return qBound(0, page, pageCount() - 1);
}

void ReportPageView::scrollToPage(int page)
{
    if (pageCount() == 0)
        return;
    page = qBound(0, page, pageCount() - 1);
    // The first page starts at the very top, its gap included, so the title shows whole.
    verticalScrollBar()->setValue(page == 0 ? 0 : int(page * pageStep()));
    goneTo_ = page;
    goneToValue_ = verticalScrollBar()->value();
}

void ReportPageView::setZoom(double zoom)
{
    const int page = currentPage();
    zoom_ = qBound(0.25, zoom, 8.0);
    updateScrollRange();
    scrollToPage(page);
    viewport()->update();
}

void ReportPageView::fitToPage()
{
    if (!pages_)
        return;
    // The page's height at the page width, against the view's height less the gaps above and below.
    const double heightAtWidth = pageHeight() / zoom_;
    const double room = viewport()->height() - 2 * Gap;
    setZoom(heightAtWidth > 0 && room > 0 ? qMin(1.0, room / heightAtWidth) : 1.0);
}

void ReportPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int page = currentPage();
    updateScrollRange();
    if (verticalScrollBar()->value() > 0)
        scrollToPage(page);
    askForMissingPages();
}

void ReportPageView::scrollContentsBy(int dx, int dy)
{
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    viewport()->update();
    askForMissingPages();
}

void ReportPageView::askForMissingPages()
{
    if (!pages_ || pages_->complete || asking_)
        return;
    const int lastShown = int((verticalScrollBar()->value() + viewport()->height()) / pageStep());
    if (lastShown < pageCount())
        return;
    // Asked after the present event, so the layout never runs inside a paint or a scroll.
    asking_ = true;
    QTimer::singleShot(0, this, [this, lastShown] {
        asking_ = false;
        if (pages_ && !pages_->complete && lastShown >= pageCount())
            emit pageWanted(lastShown);
    });
}

QRectF ReportPageView::pageRect(int page) const
{
    if (!pages_)
        return {};
    const double width = pages_->pageLayout.fullRectPoints().width() * pixelsPerPoint();
    const double left = Gap + qMax(0.0, (viewport()->width() - 2 * Gap - width) / 2) - horizontalScrollBar()->value();
    return {left, Gap + page * pageStep() - verticalScrollBar()->value(), width, pageHeight()};
}

void ReportPageView::paintEvent(QPaintEvent* event)
{
    if (!pages_)
        return;
    QPainter painter(viewport());
    if (!fonts_)
        fonts_ = std::make_unique<ReportFonts>(viewport());
    const double ppp = pixelsPerPoint();
    const double step = pageStep();
    const int top = verticalScrollBar()->value();
    const QRect area = event->rect();
    const int first = qMax(0, int((top + area.top()) / step));
    const int last = int((top + area.bottom()) / step);
    const double toPoints = viewport()->logicalDpiX() / 72.0;
    const int count = pages_->complete ? pageCount() : -1;
    for (int p = first; p <= last && p < pageCount(); ++p) {
        const QRectF sheet = pageRect(p);
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(sheet.topLeft());
        painter.scale(ppp / toPoints, ppp / toPoints);
        PaintReportPage(painter, *fonts_, pages_->pages[p], count);
        painter.restore();
    }
    if (pageCount() > 0)
        emit pagesPainted();
}
