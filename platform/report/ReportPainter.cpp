#include "ReportPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr ReportTextStyle AllStyles[] = {ReportTextStyle::Title,   ReportTextStyle::Heading, ReportTextStyle::Plain,
                                         ReportTextStyle::Small,   ReportTextStyle::Caption, ReportTextStyle::Detail,
                                         ReportTextStyle::GroupHeader, ReportTextStyle::Total};

QFont fontFor(ReportTextStyle style)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(ReportStyle::fontSize(style));
    f.setBold(ReportStyle::bold(style));
    return f;
}

} // namespace

void PaintReportPage(QPainter& painter, const RenderedReport& report, int page)
{
    if (page < 0 || page >= report.pageCount())
        return;
    QPaintDevice* device = painter.device();
    // Items are placed in points; the device counts in its own dots.
    const double sx = device->logicalDpiX() / 72.0;
    const double sy = device->logicalDpiY() / 72.0;
    auto toDevice = [&](const QRectF& r) { return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy); };

    QFont fonts[std::size(AllStyles)];
    std::optional<QFontMetricsF> metrics[std::size(AllStyles)];
    for (ReportTextStyle s : AllStyles) {
        fonts[int(s)] = QFont(fontFor(s), device);
        metrics[int(s)].emplace(fonts[int(s)], device);
    }

    painter.save();
    painter.setPen(QPen(Qt::black, qMax(1.0, 0.6 * sx)));
    const ReportPage& p = report.pages[page];
    for (const QLineF& rule : p.rules)
        painter.drawLine(QLineF(rule.x1() * sx, rule.y1() * sy, rule.x2() * sx, rule.y2() * sy));
    int current = -1;
    for (const ReportItem& item : p.items) {
        if (item.text.isEmpty())
            continue;
        const int s = int(item.style);
        if (s != current) {
            painter.setFont(fonts[s]);
            current = s;
        }
        const QRectF r = toDevice(item.rect);
        const QString text = metrics[s]->elidedText(item.text, Qt::ElideRight, r.width());
        painter.drawText(r, int(item.alignment | Qt::AlignVCenter | Qt::TextSingleLine), text);
    }
    painter.restore();
}

bool PaintReport(QPagedPaintDevice& device, const RenderedReport& report, const ReportProgress& progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = 0; i < report.pageCount(); ++i) {
        if (i > 0)
            device.newPage();
        PaintReportPage(painter, report, i);
        if (progress)
            progress(i + 1, report.pageCount());
    }
    return painter.end();
}

void SaveReportAsPdf(const RenderedReport& report, const QString& path, const ReportProgress& progress)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw ReportError(QStringLiteral("The folder %1 could not be created.").arg(info.absolutePath()));
    bool painted = false;
    {
        QPdfWriter pdf(path);
        pdf.setResolution(300);
        pdf.setTitle(report.title);
        pdf.setCreator(QStringLiteral("Personnel"));
        pdf.setPageLayout(report.pageLayout);
        painted = PaintReport(pdf, report, progress);
    }
    if (!painted || !QFileInfo::exists(path))
        throw ReportError(QStringLiteral("The PDF file %1 could not be written.").arg(path));
}
