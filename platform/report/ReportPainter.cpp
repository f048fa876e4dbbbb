#include "ReportPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QSet>
#include <QTextLayout>

namespace {

bool isPrintableAscii(const QString& text, char16_t first, int count)
{
    for (const QChar c : text)
        if (c.unicode() < first || c.unicode() >= first + count)
            return false;
    return true;
}

} // namespace

ReportFonts::ReportFonts(QPaintDevice* device)
{
    for (int s = 0; s < Styles; ++s) {
        fonts_[s] = QFont(ReportStyle::font(ReportTextStyle(s)), device);
        metrics_[s].emplace(fonts_[s], device);
        widest_[s] = metrics_[s]->maxWidth();
        ascent64_[s] = qRound(metrics_[s]->ascent() * 64);
        lineHeight_[s] = metrics_[s]->height();
        widestAscii_[s] = -1;
    }
}

bool ReportFonts::surelyFits(ReportTextStyle style, const QString& text, double width) const
{
    const int s = int(style);
    if (text.size() * widest_[s] <= width)
        return true;
    // The font's widest glyph is far wider than any letter or digit. A plain ASCII text is as
    // wide as the advances of its characters (shaping uses the same advances) but for kerning,
    // which one more of the widest character covers. Narrow columns of codes and numbers fit by
    // this count where a bound by the widest character would have them measured in vain.
    if (!isPrintableAscii(text, FirstAscii, AsciiCount))
        return false;
    if (widestAscii_[s] < 0) {
        widestAscii_[s] = 0;
        for (int i = 0; i < AsciiCount; ++i) {
            asciiAdvance_[s][i] = metrics_[s]->horizontalAdvance(QChar(char16_t(FirstAscii + i)));
            widestAscii_[s] = qMax(widestAscii_[s], asciiAdvance_[s][i]);
        }
    }
    double needs = widestAscii_[s];
    for (const QChar c : text)
        needs += asciiAdvance_[s][c.unicode() - FirstAscii];
    return needs <= width;
}

// The shaped lines of texts that came more than once, for one device. Bounded: when either
// set is full it starts again, so a long run of texts that never repeat costs no memory.
struct ReportFonts::RepeatedTexts {
    static constexpr int Kept = 1024;
    QHash<QString, std::shared_ptr<QTextLayout>> lines[Styles];
    QSet<QString> seen[Styles];   // texts drawn once so far
    int lineCount = 0;
    int seenCount = 0;
};

ReportFonts::~ReportFonts() = default;

std::optional<QPointF> ReportFonts::plainLineTopLeft(ReportTextStyle style, const QString& text, const QRectF& rect) const
{
    // Printable ASCII is one run in the style's own font, so the line is as tall as that font;
    // the rectangle form centres it.
    const int s = int(style);
    if (lineHeight_[s] > rect.height() || !isPrintableAscii(text, FirstAscii, AsciiCount))
        return std::nullopt;
    return QPointF(rect.x(), rect.y() + (rect.height() - lineHeight_[s]) / 2);
}

QPointF ReportFonts::baselineStart(ReportTextStyle style, const QPointF& lineTopLeft) const
{
    // One ascent below the line's top, which text layout cuts down to a 64th of a dot (it counts
    // in 64ths, dropping the rest).
    return QPointF(lineTopLeft.x(), (int(lineTopLeft.y() * 64) + ascent64_[int(style)]) / 64.0);
}

const QTextLayout* ReportFonts::repeatedLine(ReportTextStyle style, const QString& text, const QPainter& painter) const
{
    if (!repeated_)
        repeated_ = std::make_unique<RepeatedTexts>();
    RepeatedTexts& r = *repeated_;
    const int s = int(style);
    if (const auto known = r.lines[s].constFind(text); known != r.lines[s].cend())
        return known->get();
    if (r.seenCount >= RepeatedTexts::Kept) {
        for (QSet<QString>& seen : r.seen)
            seen.clear();
        r.seenCount = 0;
    }
    if (!r.seen[s].contains(text)) {
        r.seen[s].insert(text);
        ++r.seenCount;
        return nullptr;
    }
    if (r.lineCount >= RepeatedTexts::Kept) {
        for (auto& lines : r.lines)
            lines.clear();
        r.lineCount = 0;
    }
    // Laid out as the rectangle form lays out one line: left-aligned, in the painter's direction,
    // on a line wide enough never to break, at the layout's origin.
    auto layout = std::make_shared<QTextLayout>(text, painter.font());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    if (r.seen[s].remove(text))
        --r.seenCount;
    ++r.lineCount;
    return r.lines[s].insert(text, std::move(layout))->get();
}

void PaintReportPage(QPainter& painter, const ReportFonts& fonts, const ReportPage& page, int pageCount)
{
    QPaintDevice* device = painter.device();
    // Items are placed in points; the device counts in its own dots.
    const double sx = device->logicalDpiX() / 72.0;
    const double sy = device->logicalDpiY() / 72.0;

    painter.save();
    painter.setPen(QPen(Qt::black, qMax(1.0, 0.6 * sx)));
    for (const QLineF& rule : page.rules)
        painter.drawLine(QLineF(rule.x1() * sx, rule.y1() * sy, rule.x2() * sx, rule.y2() * sy));
    // Left stays left unless the painter lays out right to left (printable ASCII has no
    // direction of its own to turn it).
    const bool leftToRight = painter.layoutDirection() != Qt::RightToLeft;
    int current = -1;
    for (const ReportItem& item : page.items) {
        if (item.text.isEmpty())
            continue;
        const int s = int(item.style);
        if (s != current) {
            painter.setFont(fonts.font(item.style));
            current = s;
        }
        const QRectF r(item.rect.x() * sx, item.rect.y() * sy, item.rect.width() * sx, item.rect.height() * sy);
        const QString text = PageCountText(item, pageCount);
        const int flags = int(item.alignment | Qt::AlignVCenter | Qt::TextSingleLine);
        // A word printed smaller to show whole was measured to fit at that size: drawn as it is.
        if (item.fontScale < 1.0) {
            painter.setFont(QFont(ReportStyle::font(item.style, item.fontScale), device));
            current = -1;
            painter.drawText(r, flags | Qt::TextDontClip, text);
            continue;
        }
        // A text that surely fits is drawn as it is; only one that may not is measured (and
        // cut with "..."), so most cells are shaped once, by the drawing itself. A plain
        // left-aligned one is drawn from its baseline, which spares laying it out as a paragraph.
        if (!fonts.surelyFits(item.style, text, r.width())) {
            painter.drawText(r, flags, fonts.metrics(item.style).elidedText(text, Qt::ElideRight, r.width()));
            continue;
        }
        const std::optional<QPointF> line = leftToRight && (item.alignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft
            ? fonts.plainLineTopLeft(item.style, text, r)
            : std::nullopt;
        if (!line)
            painter.drawText(r, flags, text);
        else if (const QTextLayout* shaped = fonts.repeatedLine(item.style, text, painter))
            shaped->lineAt(0).draw(&painter, *line);   // as the rectangle form draws its line
        else
            painter.drawText(fonts.baselineStart(item.style, *line), text);
    }
    painter.restore();
}

void PaintReportPage(QPainter& painter, const RenderedReport& report, int page)
{
    if (page < 0 || page >= report.pageCount())
        return;
    const ReportFonts fonts(painter.device());
    PaintReportPage(painter, fonts, report.pages[page], report.complete ? report.pageCount() : -1);
}

void PreparePaintingOnScreen(const ReportPage& page, const QPageLayout& layout)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The viewer opens at the page's width beside its group list: about the screen's width but
    // a column. A little narrower or wider, the fonts are the same and most glyphs too.
    const double dpi = screen->logicalDotsPerInch();
    const double pagePoints = layout.fullRectPoints().width();
    if (pagePoints <= 0)
        return;
    const double pixelsPerPoint = qMax(0.5, (screen->availableGeometry().width() - 260) / pagePoints);
    QImage image(qMax(1, int(pagePoints * pixelsPerPoint)), qMax(1, int(layout.fullRectPoints().height() * pixelsPerPoint)),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double toPoints = image.logicalDpiX() / 72.0;
    painter.scale(pixelsPerPoint / toPoints, pixelsPerPoint / toPoints);
    const ReportFonts fonts(&image);
    PaintReportPage(painter, fonts, page, 1);
}

bool PaintReport(QPagedPaintDevice& device, const RenderedReport& report, const ReportProgress& progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const ReportFonts fonts(&device);
    const int count = report.complete ? report.pageCount() : -1;
    for (int i = 0; i < report.pageCount(); ++i) {
        if (i > 0)
            device.newPage();
        PaintReportPage(painter, fonts, report.pages[i], count);
        if (progress)
            progress(i + 1, report.pageCount());
    }
    return painter.end();
}

ReportPdfFile::ReportPdfFile(const QString& path, const QString& title, const QPageLayout& layout) : path_(path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw ReportError(QStringLiteral("The folder %1 could not be created.").arg(info.absolutePath()));
    pdf_ = std::make_unique<QPdfWriter>(path);
    pdf_->setResolution(300);
    pdf_->setTitle(title);
    pdf_->setCreator(QStringLiteral("Personnel"));
    pdf_->setPageLayout(layout);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(pdf_.get()))
        throw ReportError(QStringLiteral("The PDF file %1 could not be written.").arg(path));
    fonts_ = std::make_unique<ReportFonts>(pdf_.get());
}

ReportPdfFile::~ReportPdfFile()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

void ReportPdfFile::addPage(const ReportPage& page, int pageCount)
{
    if (!first_)
        pdf_->newPage();
    first_ = false;
    PaintReportPage(*painter_, *fonts_, page, pageCount);
}

void ReportPdfFile::close()
{
    const bool painted = painter_->end();
    painter_.reset();
    pdf_.reset();
    if (!painted || !QFileInfo::exists(path_))
        throw ReportError(QStringLiteral("The PDF file %1 could not be written.").arg(path_));
}

void SaveReportAsPdf(const RenderedReport& report, const QString& path, const ReportProgress& progress)
{
    ReportPdfFile file(path, report.title, report.pageLayout);
    const int count = report.complete ? report.pageCount() : -1;
    for (int i = 0; i < report.pageCount(); ++i) {
        file.addPage(report.pages[i], count);
        if (progress)
            progress(i + 1, report.pageCount());
    }
    file.close();
}
