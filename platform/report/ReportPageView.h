#pragma once
// The viewer's page area: the pages laid out so far, one under the other at the width of the
// view (or zoomed), painted only where they show. When the view reaches past the last page
// laid out it asks for more (pageWanted), so a long report is laid out as it is read.

#include "ReportLayout.h"

#include <QAbstractScrollArea>
#include <memory>

class ReportFonts;

class ReportPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ReportPageView(QWidget* parent = nullptr);
    ~ReportPageView() override;

    // The pages to show; the view keeps the pointer and reads it when it paints.
    void setPages(const RenderedReport* pages);
    // More pages were laid out (or the layout ended): the scroll range and the picture follow.
    void pagesChanged();

    int pageCount() const;
    // The page at the top of the view (0-based).
    int currentPage() const;
    // Puts the top of the page at the top of the view.
    void scrollToPage(int page);
    // Where page `page` stands in the view's viewport, in pixels.
    QRectF pageRect(int page) const;

    // 1 is the page's width filling the view.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void fitToWidth() { setZoom(1.0); }
    // The whole page in the view, its foot included (never wider than the page width).
    void fitToPage();
    void zoomIn() { setZoom(zoom_ * 1.25); }
    void zoomOut() { setZoom(zoom_ / 1.25); }

signals:
    // The view shows where page `page` (not laid out yet) will be.
    void pageWanted(int page);
    // The view has painted pages on screen.
    void pagesPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixelsPerPoint() const;
    double pageHeight() const;    // in pixels, without the gap
    double pageStep() const;      // page and gap
    void updateScrollRange();
    void askForMissingPages();

    const RenderedReport* pages_ = nullptr;
    std::unique_ptr<ReportFonts> fonts_;
    double zoom_ = 1.0;
    bool asking_ = false;
    int goneTo_ = -1;        // the page scrollToPage went to, and the scroll value it left
    int goneToValue_ = -1;
};
