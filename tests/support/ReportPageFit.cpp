#include "support/ReportPageFit.h"

#include "platform/report/ReportLayout.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <map>

namespace {

// The font of an item as it prints, measured a dot to the point.
const QFontMetricsF& pointMetrics(const ReportItem& item)
{
    static const QImage points = [] {
        QImage dots(1, 1, QImage::Format_ARGB32);
        dots.setDotsPerMeterX(2835);
        dots.setDotsPerMeterY(2835);
        return dots;
    }();
    static std::map<std::pair<int, double>, QFontMetricsF> made;
    const std::pair key{int(item.style), item.fontScale};
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, QFontMetricsF(ReportStyle::font(item.style, item.fontScale), &points)).first;
    return it->second;
}

// Where the item's text puts ink across the page: its width placed by its alignment in its
// rectangle, no wider than the rectangle (a longer text is cut there).
struct Ink {
    double left = 0, right = 0, top = 0, bottom = 0;
};

Ink inkOf(const ReportItem& item, double width)
{
    const QRectF& r = item.rect;
    const double w = qMin(width, r.width());
    double left = r.left();
    if (item.alignment & Qt::AlignRight)
        left = r.right() - w;
    else if (item.alignment & Qt::AlignHCenter)
        left = r.left() + (r.width() - w) / 2;
    return {left, left + w, r.top(), r.bottom()};
}

} // namespace

QStringList ReportPageProblems(const ReportPage& page)
{
    QStringList problems;
    QVector<std::pair<const ReportItem*, Ink>> inked;
    for (const ReportItem& item : page.items) {
        const QString text = PageCountText(item, 0);
        if (text.trimmed().isEmpty())
            continue;
        const double width = pointMetrics(item).horizontalAdvance(text);
        if (width > item.rect.width())
            problems << QStringLiteral("\"%1\" is cut: %2 of %3 points").arg(text).arg(item.rect.width(), 0, 'f', 1).arg(width, 0, 'f', 1);
        inked << std::pair{&item, inkOf(item, width)};
    }
    // Rows touch, so ink must cross into the other's room by more than a rounding to count.
    // Taken from the top down, an item is held only against those that start above its foot.
    constexpr double Slack = 0.01;
    std::sort(inked.begin(), inked.end(), [](const auto& a, const auto& b) { return a.second.top < b.second.top; });
    for (int i = 0; i < inked.size(); ++i) {
        const Ink& a = inked[i].second;
        for (int j = i + 1; j < inked.size() && inked[j].second.top < a.bottom - Slack; ++j) {
            const Ink& b = inked[j].second;
            if (qMin(a.right, b.right) - qMax(a.left, b.left) > Slack)
                problems << QStringLiteral("\"%1\" and \"%2\" overlap").arg(inked[i].first->text, inked[j].first->text);
        }
    }
    return problems;
}
