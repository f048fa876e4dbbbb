#pragma once
// Paints laid-out report pages on any paint device: the viewer's preview, a printer, a PDF file.

#include "ReportLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <optional>

class QPainter;
class QPagedPaintDevice;
class QPaintDevice;
class QPdfWriter;
class QTextLayout;

// The fonts of every text style, made once for one device.
class ReportFonts {
public:
    explicit ReportFonts(QPaintDevice* device);
    const QFont& font(ReportTextStyle style) const { return fonts_[int(style)]; }
    const QFontMetricsF& metrics(ReportTextStyle style) const { return *metrics_[int(style)]; }
    // True when the text drawn in the style surely takes no more than `width` device dots, told
    // without shaping it: by its length times the widest character it could hold, or for a plain
    // ASCII text by the advances of its characters.
    bool surelyFits(ReportTextStyle style, const QString& text, double width) const;
    ReportFonts(const ReportFonts&) = delete;
    ReportFonts& operator=(const ReportFonts&) = delete;
    ~ReportFonts();
    // Where the line of `text` goes when it is drawn left-aligned, vertically centred and on one
    // line in `rect`, for a text that surelyFits the width: its top left corner as the rectangle
    // form places it. Nothing for a text whose line could be placed otherwise (other than
    // printable ASCII, taller than the rectangle).
    std::optional<QPointF> plainLineTopLeft(ReportTextStyle style, const QString& text, const QRectF& rect) const;
    // Where the baseline of that line starts: drawn at that point the text comes out the same as
    // drawn in the rectangle, without being laid out for line breaks first.
    QPointF baselineStart(ReportTextStyle style, const QPointF& lineTopLeft) const;
    // The line of a plain text in the painter's font, shaped once and kept when the same text is
    // drawn again (codes, first names, captions repeat down a report); nullptr the first time.
    const QTextLayout* repeatedLine(ReportTextStyle style, const QString& text, const QPainter& painter) const;

private:
    static constexpr int Styles = int(ReportTextStyle::SmallCaption) + 1;
    static constexpr char16_t FirstAscii = 0x20;
    static constexpr int AsciiCount = 0x7f - FirstAscii;   // the printable ASCII characters
    QFont fonts_[Styles];
    std::optional<QFontMetricsF> metrics_[Styles];
    double widest_[Styles] = {};        // any character of the font
    int ascent64_[Styles] = {};         // the font's ascent in 64ths of a dot, as text layout counts
    double lineHeight_[Styles] = {};    // ascent and descent: the height of one line of the font
    // The advance of each printable ASCII character, which most report texts are made of, and the
    // widest of them; measured when a style first needs them (widestAscii_ negative until then),
    // since measuring every style would cost a first page more.
    mutable double asciiAdvance_[Styles][AsciiCount] = {};
    mutable double widestAscii_[Styles] = {};
    struct RepeatedTexts;
    mutable std::unique_ptr<RepeatedTexts> repeated_;
};

// Paints one page on a painter whose device shows the whole page from its corner. `pageCount`
// fills in the texts that name it (-1 while it is not known).
void PaintReportPage(QPainter& painter, const ReportFonts& fonts, const ReportPage& page, int pageCount);
// One page (0-based) of a laid-out report.
void PaintReportPage(QPainter& painter, const RenderedReport& report, int page);

// Paints the page once, unseen, as the viewer would paint it on the primary screen (its
// resolution, the page at about the width a viewer gives it): the fonts are set up for the
// screen and the page's characters drawn once, before a viewer shows its first page.
void PreparePaintingOnScreen(const ReportPage& page, const QPageLayout& layout);

// Paints every page on a printer or PDF writer whose page layout is already the report's
// (RenderedReport::pageLayout), starting a new sheet between pages. False when painting cannot start.
bool PaintReport(QPagedPaintDevice& device, const RenderedReport& report, const ReportProgress& progress = {});

// A PDF file written a page at a time, so pages need not be kept once painted. Its folder is
// created; raises ReportError naming the file when it cannot be written.
class ReportPdfFile {
public:
    ReportPdfFile(const QString& path, const QString& title, const QPageLayout& layout);
    ~ReportPdfFile();
    void addPage(const ReportPage& page, int pageCount);
    void close();

private:
    QString path_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<ReportFonts> fonts_;
    bool first_ = true;
};

// Writes the pages of a laid-out report to a PDF file, creating its folder. Raises ReportError naming the file.
void SaveReportAsPdf(const RenderedReport& report, const QString& path, const ReportProgress& progress = {});
