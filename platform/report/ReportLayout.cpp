#include "ReportLayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPageSize>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ReportStyle {

QFont font(ReportTextStyle style, double scale)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(fontSize(style) * scale);
    f.setBold(bold(style));
    return f;
}

double fontSize(ReportTextStyle style)
{
    switch (style) {
    case ReportTextStyle::Title: return 13;
    case ReportTextStyle::Heading: return 10;
    case ReportTextStyle::Plain: return 9;
    case ReportTextStyle::Small: return 7.5;
    case ReportTextStyle::Caption: return 8.5;
    case ReportTextStyle::SmallCaption: return 7.5;
    case ReportTextStyle::Detail: return 8.5;
    case ReportTextStyle::GroupHeader: return 9;
    case ReportTextStyle::Total: return 8.5;
    }
    return 9;
}

bool bold(ReportTextStyle style)
{
    return style == ReportTextStyle::Title || style == ReportTextStyle::Heading || style == ReportTextStyle::Caption
        || style == ReportTextStyle::GroupHeader || style == ReportTextStyle::Total || style == ReportTextStyle::SmallCaption;
}

double rowHeight(ReportTextStyle style)
{
    // A little more than one and a half times the font: room for accents and descenders.
    return fontSize(style) * 1.5;
}

} // namespace ReportStyle

namespace {

constexpr double CellPadding = 2;
constexpr double BandGap = 6;
constexpr double IndentPerLevel = 12;
// A closing block (totals, signatures) that would start a page takes this many of the last
// detail rows with it, so no page holds only headings, a total and signatures.
constexpr int CarriedDetailRows = 2;

ReportTextStyle styleOf(ReportTextLine::Style s)
{
    switch (s) {
    case ReportTextLine::Style::Title: return ReportTextStyle::Title;
    case ReportTextLine::Style::Heading: return ReportTextStyle::Heading;
    case ReportTextLine::Style::Plain: return ReportTextStyle::Plain;
    case ReportTextLine::Style::Small: return ReportTextStyle::Small;
    }
    return ReportTextStyle::Plain;
}

constexpr int StyleCount = int(ReportTextStyle::SmallCaption) + 1;

// A style's font measured at 72 dots to the inch, so a point is a dot and what fits is the
// same on every device. Each style's is made once: a report with a group per employee measures
// a heading for every employee.
struct PointMetrics {
    std::optional<QFontMetricsF> metrics;
    // The advance of each printable ASCII character and the widest of them, for telling
    // without shaping that a plain label fits.
    double advance[0x7f - 0x20] = {};
    double widestAscii = 0;
    // The texts shaped so far and their widths: a report's headings and labels are measured
    // again on every page and every printing, and shaping one costs more than the rest of an
    // empty page.
    QHash<QString, double> widths;
};

bool measurable()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

PointMetrics& pointMetricsOf(ReportTextStyle style)
{
    static const QImage points = [] {
        QImage dots(1, 1, QImage::Format_ARGB32);
        dots.setDotsPerMeterX(2835);
        dots.setDotsPerMeterY(2835);
        return dots;
    }();
    // Never destroyed: fonts may not outlive the application, which may end before the thread.
    thread_local PointMetrics* const made = new PointMetrics[StyleCount];
    PointMetrics& m = made[int(style)];
    if (!m.metrics) {
        m.metrics.emplace(ReportStyle::font(style), &points);
        for (int i = 0; i < 0x7f - 0x20; ++i) {
            m.advance[i] = m.metrics->horizontalAdvance(QChar(char16_t(0x20 + i)));
            m.widestAscii = qMax(m.widestAscii, m.advance[i]);
        }
    }
    return m;
}

const QFontMetricsF& pointMetrics(ReportTextStyle style)
{
    return *pointMetricsOf(style).metrics;
}

// True when the text surely takes no more than `width` points in the style, told without
// shaping it: a plain ASCII text is as wide as the advances of its characters (shaping uses
// the same advances) but for kerning, which one more of the widest character covers.
bool surelyFitsInPoints(const QString& text, ReportTextStyle style, double width)
{
    const PointMetrics& m = pointMetricsOf(style);
    double needs = m.widestAscii;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            return false;
        needs += m.advance[c.unicode() - 0x20];
    }
    return needs <= width;
}

// The text's width in points in the style, shaped once.
double widthInPoints(const QString& text, ReportTextStyle style)
{
    PointMetrics& m = pointMetricsOf(style);
    if (const auto it = m.widths.constFind(text); it != m.widths.cend())
        return *it;
    if (m.widths.size() >= 4096)
        m.widths.clear();
    return *m.widths.insert(text, m.metrics->horizontalAdvance(text));
}

// Whether the text takes no more than `width` points in the style: shaped only when the
// quick tells cannot say.
bool fitsInPoints(const QString& text, ReportTextStyle style, double width)
{
    const QFontMetricsF& fm = pointMetrics(style);
    return text.size() * fm.maxWidth() <= width || surelyFitsInPoints(text, style, width) || widthInPoints(text, style) <= width;
}

// The lines a heading or total label takes in `width` points, broken between words: a letter
// says all of its sentence. Without a display's fonts (no GUI application) a label keeps one line.
QStringList wrappedLabel(const QString& text, ReportTextStyle style, double width)
{
    if (!measurable() || text.isEmpty())
        return {text};
    if (fitsInPoints(text, style, width))
        return {text};
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && widthInPoints(longer, style) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.isEmpty() ? QStringList{text} : lines;
}

// A text laid into a width: its lines, broken between words, at its style's size, or smaller
// where a word is wider than the width by itself (an amount, a date, an address has no room to
// break), down to SmallestScale; a word wider still is broken where it must.
struct FittedText {
    QStringList lines;
    double scale = 1.0;
};

constexpr double SmallestScale = 0.7;

// Sizes a word is set smaller at: steps of ScaleStep, so that each style's few smaller fonts
// are set up once.
constexpr double ScaleStep = 0.02;

// The width of a text in the style at a fraction of its size (a multiple of ScaleStep): a
// smaller font is not exactly narrower in proportion, so it is measured, in a font made once.
double widthAtScale(const QString& text, ReportTextStyle style, double scale)
{
    static const QImage points = [] {
        QImage dots(1, 1, QImage::Format_ARGB32);
        dots.setDotsPerMeterX(2835);
        dots.setDotsPerMeterY(2835);
        return dots;
    }();
    // Never destroyed, as the other measures: fonts may not outlive the application.
    thread_local auto* const made = new QHash<int, QFontMetricsF>;
    const int step = int(std::lround(scale / ScaleStep));
    const int key = int(style) * 1000 + step;
    auto it = made->constFind(key);
    if (it == made->cend())
        it = made->insert(key, QFontMetricsF(ReportStyle::font(style, step * ScaleStep), &points));
    return it->horizontalAdvance(text);
}

FittedText fitted(const QString& text, ReportTextStyle style, double width)
{
    if (!measurable() || text.isEmpty() || fitsInPoints(text, style, width))
        return {{text}, 1.0};
    const QStringList lines = wrappedLabel(text, style, width);
    double widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, widthInPoints(line, style));
    if (widest <= width)
        return {lines, 1.0};
    // A step under the proportion, then down a step at a time until every line fits.
    for (int step = int(std::floor(width / widest / ScaleStep)) - 1; step * ScaleStep >= SmallestScale - 1e-9; --step) {
        const double scale = step * ScaleStep;
        if (std::all_of(lines.cbegin(), lines.cend(),
                        [&](const QString& line) { return widthAtScale(line, style, scale) <= width; }))
            return {lines, scale};
    }
    FittedText broken{{}, SmallestScale};
    for (const QString& line : lines) {
        QString piece;
        for (const QChar c : line) {
            if (!piece.isEmpty() && widthAtScale(piece + c, style, SmallestScale) > width) {
                broken.lines << piece;
                piece.clear();
            }
            piece += c;
        }
        broken.lines << piece;
    }
    return broken;
}

// A column's heading as printed: its lines broken between words to the column's width, in
// the heading's style, or a size smaller when a word of it is wider than the column (smaller
// still where a word is wider than that).
struct ColumnHeading {
    FittedText text;
    ReportTextStyle style = ReportTextStyle::Caption;
};

ColumnHeading headingOf(const QString& caption, double width)
{
    ColumnHeading heading{{wrappedLabel(caption, ReportTextStyle::Caption, width), 1.0}, ReportTextStyle::Caption};
    if (!measurable())
        return heading;
    for (const QString& line : heading.text.lines) {
        if (!fitsInPoints(line, ReportTextStyle::Caption, width))
            return {fitted(caption, ReportTextStyle::SmallCaption, width), ReportTextStyle::SmallCaption};
    }
    return heading;
}

double linesHeight(const QVector<ReportTextLine>& lines)
{
    double h = 0;
    for (const ReportTextLine& l : lines)
        h += ReportStyle::rowHeight(styleOf(l.style));
    return h;
}

} // namespace

void ReportStyle::measureFonts()
{
    if (!measurable())
        return;
    for (int style = 0; style < StyleCount; ++style) {
        // A text as well as the characters: its first shaping sets up the shaper.
        (void)pointMetricsOf(ReportTextStyle(style)).metrics->horizontalAdvance(QStringLiteral("Page 1 of 1"));
    }
}

class ReportPager::Builder {
public:
    Builder(const ReportDefinition& def, ReportFormat::FieldLookup values, PageSink sink, bool countOnly)
        : def_(def), values_(std::move(values)), sink_(std::move(sink)), countOnly_(countOnly)
    {
        const QPageSize paper(def.paper);
        pageLayout_ = QPageLayout(paper, def.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        const QRectF page = pageLayout_.fullRectPoints();
        content_ = page.adjusted(ReportStyle::MarginPoints, ReportStyle::MarginPoints, -ReportStyle::MarginPoints,
                                 -ReportStyle::MarginPoints);

        double total = 0;
        for (const ReportColumn& c : def.columns)
            total += c.widthMm * 72.0 / 25.4;
        // Columns wider than the paper are narrowed together, each keeping its share.
        const double scale = total > content_.width() ? content_.width() / total : 1.0;
        double x = content_.left();
        for (const ReportColumn& c : def.columns) {
            const double w = c.widthMm * 72.0 / 25.4 * scale;
            columnLeft_ << x;
            columnWidth_ << w;
            x += w;
        }
        tableRight_ = x;

        // The headings' band is as many rows high as the heading of most lines needs.
        int headingRows = 1;
        for (int c = 0; c < def.columns.size(); ++c) {
            headings_ << headingOf(def.columns[c].caption, columnWidth_[c] - 2 * CellPadding);
            headingRows = qMax(headingRows, int(headings_.back().text.lines.size()));
        }
        const double header = linesHeight(def.pageHeader) + (def.pageHeader.isEmpty() ? 0 : BandGap)
            + headingRows * ReportStyle::rowHeight(ReportTextStyle::Caption);
        const double footer = linesHeight(def.pageFooter) + (def.pageFooter.isEmpty() ? 0 : BandGap);
        bodyTop_ = content_.top() + header;
        bodyBottom_ = content_.bottom() - footer;
        if (bodyBottom_ - bodyTop_ < 3 * ReportStyle::rowHeight(ReportTextStyle::GroupHeader))
            throw ReportError(QStringLiteral("%1: the page header and footer leave no room for the report's rows")
                                  .arg(def.filePath));
    }

    void add(const ReportRow& row)
    {
        const Measured m = measure(row);
        // A group heading never stays alone at the foot of a page.
        const double needed = row.kind == ReportRow::Kind::GroupHeader ? m.height + ReportStyle::rowHeight(ReportTextStyle::Detail) : m.height;
        if (pages_ == 0) {
            newPage();
        } else if (y_ + needed > bodyBottom_ && y_ > bodyTop_) {
            // A total that starts a page may be the report's closing block: the page before is
            // held until a row of the next group comes, or the report ends (finish).
            newPage(closes(row));
        }
        if (!closes(row))
            releaseHeld();
        addPlaced(row, m);
    }

    void finish(int detailCount)
    {
        if (pages_ == 0)
            newPage();
        // The report's closing lines (signatures) follow the last row, on the next page when
        // they do not fit under it; a report without rows has nobody to sign for. No page holds
        // the closing block (the totals after the last row, the closing lines) alone: it takes
        // the last rows of the page before with it.
        const bool signs = detailCount > 0 && !def_.reportFooter.isEmpty();
        const double h = signs ? BandGap + linesHeight(def_.reportFooter) : 0;
        if (held_)
            takeRowsFromHeld(h);
        releaseHeld();
        if (signs) {
            if (y_ + h > bodyBottom_ && y_ > bodyTop_) {
                const QVector<Placed> carried = takeLastRows(placed_, page_, h);
                newPage();
                placeAgain(carried);
            }
            if (!countOnly_)
                addLines(def_.reportFooter, y_ + BandGap);
            y_ += h;
        }
        if (detailCount == 0 && pages_ == 1 && !countOnly_) {
            page_.items.append(ReportItem{QRectF(content_.left() + CellPadding, bodyTop_, content_.width(),
                                                 ReportStyle::rowHeight(ReportTextStyle::Plain)),
                                          QStringLiteral("No records."), Qt::AlignLeft, ReportTextStyle::Plain});
        }
        handOn();
    }

    void keepOutline(bool keep) { keepOutline_ = keep; }
    int pagesStarted() const { return pages_; }
    const QPageLayout& pageLayout() const { return pageLayout_; }
    const ReportOutline& outline() const { return outline_; }

private:
    // A row's style, its row height, its label's lines, its cells' lines (one per column; none
    // for a column a total row leaves empty) and the height it takes.
    struct Measured {
        ReportTextStyle style = ReportTextStyle::Detail;
        double h = 0;
        FittedText label;
        QVector<FittedText> cells;
        double height = 0;
    };
    // A row laid out on the page being filled: where its items and rules begin, its outline entry.
    struct Placed {
        ReportRow row;
        Measured measured;
        int firstItem = 0;
        int firstRule = 0;
        int outlineEntry = -1;
    };

    Measured measure(const ReportRow& row) const
    {
        Measured m;
        m.style = row.kind == ReportRow::Kind::Detail ? ReportTextStyle::Detail
            : row.kind == ReportRow::Kind::GroupHeader ? ReportTextStyle::GroupHeader
                                                       : ReportTextStyle::Total;
        m.h = ReportStyle::rowHeight(m.style);
        int lines = 1;
        if (row.kind != ReportRow::Kind::Detail) {
            m.label = fitted(row.label, m.style, labelRoom(row).width());
            lines = int(m.label.lines.size());
        }
        if (row.kind != ReportRow::Kind::GroupHeader) {
            m.cells.resize(def_.columns.size());
            for (int c = 0; c < def_.columns.size(); ++c) {
                const ReportColumn& column = def_.columns[c];
                if (row.kind != ReportRow::Kind::Detail && column.total == ReportColumn::Total::None)
                    continue;
                m.cells[c] = fitted(ReportFormat::apply(row.cells.value(c), column.format), m.style,
                                    columnWidth_[c] - 2 * CellPadding);
                lines = qMax(lines, int(m.cells[c].lines.size()));
            }
        }
        m.height = m.h * lines;
        return m;
    }

    static bool closes(const ReportRow& row)
    {
        return row.kind == ReportRow::Kind::Subtotal || row.kind == ReportRow::Kind::GrandTotal;
    }

    // Lays the row out at the current height of the page being filled.
    void addPlaced(const ReportRow& row, const Measured& m)
    {
        Placed p{row, m, int(page_.items.size()), int(page_.rules.size()), -1};
        if (row.kind == ReportRow::Kind::GroupHeader && keepOutline_) {
            p.outlineEntry = int(outline_.size());
            outline_.append(row.level, row.label, pages_ - 1);
        }
        if (!countOnly_)
            place(row, m);
        y_ += m.height;
        placed_ << std::move(p);
    }

    // Of `rows` (a page's, laid out on `page`), the rows a closing block of `closingHeight`
    // takes with it to the next page, taken off the page: the last detail rows, the totals
    // under them and the group headings just above them. None when the page would keep no
    // row, or the next page could not hold them with the block.
    QVector<Placed> takeLastRows(const QVector<Placed>& rows, ReportPage& page, double closingHeight) const
    {
        int first = int(rows.size());
        while (first > 0 && closes(rows[first - 1].row))
            --first;
        int details = 0;
        while (first > 0 && details < CarriedDetailRows && rows[first - 1].row.kind == ReportRow::Kind::Detail) {
            --first;
            ++details;
        }
        while (first > 0 && rows[first - 1].row.kind == ReportRow::Kind::GroupHeader)
            --first;
        double height = closingHeight;
        for (int i = first; i < rows.size(); ++i)
            height += rows[i].measured.height;
        if (details == 0 || first == 0 || height > bodyBottom_ - bodyTop_)
            return {};
        if (!countOnly_) {
            page.items.resize(rows[first].firstItem);
            page.rules.resize(rows[first].firstRule);
        }
        return rows.mid(first);
    }

    // Lays rows out again from the current height of the page being filled, their group
    // headings now in the outline at this page.
    void placeAgain(const QVector<Placed>& rows)
    {
        for (const Placed& p : rows) {
            if (p.outlineEntry >= 0)
                outline_.setPage(p.outlineEntry, pages_ - 1);
            Placed again{p.row, p.measured, int(page_.items.size()), int(page_.rules.size()), p.outlineEntry};
            if (!countOnly_)
                place(p.row, p.measured);
            y_ += p.measured.height;
            placed_ << std::move(again);
        }
    }

    // The report ends on a page that holds totals only (and, `closingHeight` high, the closing
    // lines to come): the page is laid out again with the last rows of the held page above them.
    void takeRowsFromHeld(double closingHeight)
    {
        double totals = closingHeight;
        for (const Placed& p : placed_)
            totals += p.measured.height;
        const QVector<Placed> carried = takeLastRows(held_->placed, held_->page, totals);
        if (carried.isEmpty())
            return;
        const QVector<Placed> closing = placed_;
        page_ = ReportPage();
        placed_.clear();
        y_ = bodyTop_;
        decorate();
        placeAgain(carried);
        placeAgain(closing);
    }

    // Where a heading's or a total's label stands (left and width; its top is the row's).
    QRectF labelRoom(const ReportRow& row) const
    {
        switch (row.kind) {
        case ReportRow::Kind::GroupHeader: {
            const double indent = row.level * IndentPerLevel;
            return QRectF(content_.left() + indent + CellPadding, 0, tableRight_ - content_.left() - indent, 0);
        }
        case ReportRow::Kind::Subtotal:
        case ReportRow::Kind::GrandTotal: {
            int first = int(def_.columns.size());
            for (int c = 0; c < def_.columns.size(); ++c)
                if (def_.columns[c].total != ReportColumn::Total::None)
                    first = qMin(first, c);
            // The label takes the columns before the first total (all of them when there is none).
            const double labelRight = (first > 0 && first < def_.columns.size()) ? columnLeft_[first] : tableRight_;
            const double indent = row.kind == ReportRow::Kind::Subtotal ? row.level * IndentPerLevel : 0;
            return QRectF(content_.left() + indent + CellPadding, 0, labelRight - content_.left() - indent - 2 * CellPadding, 0);
        }
        case ReportRow::Kind::Detail:
            break;
        }
        return {};
    }

    // A text's lines, one under another from the row's top, in the room given across.
    void placeLines(const FittedText& text, double left, double width, Qt::Alignment alignment, ReportTextStyle style, double h)
    {
        for (int i = 0; i < text.lines.size(); ++i)
            page_.items << ReportItem{QRectF(left, y_ + i * h, width, h), text.lines[i], alignment, style, false, text.scale};
    }

    // The cells (a total row's figures over their rules), then a heading's or total's label.
    void place(const ReportRow& row, const Measured& m)
    {
        for (int c = 0; c < m.cells.size(); ++c) {
            if (m.cells[c].lines.isEmpty())
                continue;
            placeLines(m.cells[c], columnLeft_[c] + CellPadding, columnWidth_[c] - 2 * CellPadding, def_.columns[c].alignment,
                       m.style, m.h);
            if (row.kind != ReportRow::Kind::Detail)
                page_.rules << QLineF(columnLeft_[c], y_ + 1, columnLeft_[c] + columnWidth_[c], y_ + 1);
        }
        if (row.kind != ReportRow::Kind::Detail) {
            const QRectF room = labelRoom(row);
            placeLines(m.label, room.left(), room.width(), Qt::AlignLeft, m.style, m.h);
        }
    }

    void addLines(const QVector<ReportTextLine>& lines, double top)
    {
        const int number = pages_;
        // Everything but the page count is known now.
        const auto lookup = [&](const QString& name) -> std::optional<QVariant> {
            if (name.compare(QLatin1String("PageNumber"), Qt::CaseInsensitive) == 0)
                return QVariant(number);
            if (name.compare(QLatin1String("PageCount"), Qt::CaseInsensitive) == 0)
                return std::nullopt;
            return values_(name);
        };
        double y = top;
        for (const ReportTextLine& l : lines) {
            const ReportTextStyle style = styleOf(l.style);
            const double h = ReportStyle::rowHeight(style);
            const QRectF r(content_.left(), y, content_.width(), h);
            const std::pair<const QString*, Qt::Alignment> cells[] = {
                {&l.left, Qt::AlignLeft}, {&l.center, Qt::AlignHCenter}, {&l.right, Qt::AlignRight}};
            for (const auto& [text, align] : cells) {
                if (text->isEmpty())
                    continue;
                const bool needsCount = ReportFormat::mentions(*text, QStringLiteral("PageCount"));
                page_.items << ReportItem{r, ReportFormat::expand(*text, lookup), align, style, needsCount};
            }
            y += h;
        }
    }

    // The page before the one being filled, not yet handed on: its last rows may still join a
    // closing block that starts this one.
    struct Held {
        ReportPage page;
        QVector<Placed> placed;
    };

    void releaseHeld()
    {
        if (!held_)
            return;
        ++handedOn_;
        sink_(std::move(held_->page));
        held_.reset();
    }

    void handOn()
    {
        releaseHeld();
        if (pages_ > handedOn_) {
            ++handedOn_;
            sink_(std::move(page_));
            page_ = ReportPage();
        }
    }

    // Starts the next page; with `holdPrevious` the page filled so far is held, not handed on.
    void newPage(bool holdPrevious = false)
    {
        if (holdPrevious) {
            releaseHeld();
            held_ = Held{std::move(page_), std::move(placed_)};
            page_ = ReportPage();
        } else {
            handOn();
        }
        ++pages_;
        y_ = bodyTop_;
        placed_.clear();
        decorate();
    }

    // The page's header and footer lines and the column headings over their rule.
    void decorate()
    {
        if (countOnly_)
            return;
        addLines(def_.pageHeader, content_.top());
        addLines(def_.pageFooter, content_.bottom() - linesHeight(def_.pageFooter));
        // Each heading's last line stands on the rule, the lines before it above.
        const double h = ReportStyle::rowHeight(ReportTextStyle::Caption);
        for (int c = 0; c < def_.columns.size(); ++c) {
            const ColumnHeading& heading = headings_[c];
            double top = bodyTop_ - h * heading.text.lines.size();
            for (const QString& line : heading.text.lines) {
                page_.items << ReportItem{QRectF(columnLeft_[c] + CellPadding, top, columnWidth_[c] - 2 * CellPadding, h), line,
                                          def_.columns[c].alignment, heading.style, false, heading.text.scale};
                top += h;
            }
        }
        page_.rules << QLineF(content_.left(), bodyTop_ - 1, tableRight_, bodyTop_ - 1);
    }

    const ReportDefinition& def_;
    ReportFormat::FieldLookup values_;
    PageSink sink_;
    bool countOnly_ = false;
    bool keepOutline_ = true;
    QPageLayout pageLayout_;
    ReportOutline outline_;
    ReportPage page_;
    QVector<Placed> placed_;   // the rows of the page being filled, in order
    std::optional<Held> held_;
    int pages_ = 0;
    int handedOn_ = 0;
    QRectF content_;
    QVector<double> columnLeft_;
    QVector<double> columnWidth_;
    QVector<ColumnHeading> headings_;
    double tableRight_ = 0;
    double bodyTop_ = 0;
    double bodyBottom_ = 0;
    double y_ = 0;
};

ReportPager::ReportPager(const ReportDefinition& def, ReportFormat::FieldLookup values, PageSink sink, bool countOnly)
    : builder_(std::make_unique<Builder>(def, std::move(values), std::move(sink), countOnly))
{
}

ReportPager::~ReportPager() = default;

void ReportPager::add(const ReportRow& row)
{
    builder_->add(row);
}

void ReportPager::finish(int detailCount)
{
    builder_->finish(detailCount);
}

void ReportPager::keepOutline(bool keep)
{
    builder_->keepOutline(keep);
}

int ReportPager::pagesStarted() const
{
    return builder_->pagesStarted();
}

const QPageLayout& ReportPager::pageLayout() const
{
    return builder_->pageLayout();
}

const ReportOutline& ReportPager::outline() const
{
    return builder_->outline();
}

QString PageCountText(const ReportItem& item, int pageCount)
{
    if (!item.needsPageCount)
        return item.text;
    return ReportFormat::expand(item.text, [&](const QString& name) -> std::optional<QVariant> {
        if (name.compare(QLatin1String("PageCount"), Qt::CaseInsensitive) == 0)
            return pageCount >= 0 ? QVariant(pageCount) : QVariant(QStringLiteral("..."));
        return std::nullopt;
    });
}

QString PrintedTitle(const ReportDefinition& def, const ReportFormat::FieldLookup& values)
{
    for (auto line = def.pageHeader.crbegin(); line != def.pageHeader.crend(); ++line) {
        if (line->style != ReportTextLine::Style::Title)
            continue;
        QStringList cells;
        for (const QString& cell : {line->left, line->center, line->right})
            if (!cell.trimmed().isEmpty())
                cells << cell.trimmed();
        const QString text = cells.join(QLatin1Char(' '));
        if (text.compare(QLatin1String("{CompanyName}"), Qt::CaseInsensitive) == 0)
            continue;
        const QString printed = ReportFormat::expand(text, values).simplified();
        if (!printed.isEmpty())
            return printed;
    }
    return def.title;
}

RenderedReport LayoutReport(const ReportDefinition& def, const ReportRows& rows, const ReportFormat::FieldLookup& values,
                            const ReportProgress& progress)
{
    RenderedReport out;
    out.title = PrintedTitle(def, values);
    ReportPager pager(def, values, [&](ReportPage&& page) { out.pages << std::move(page); });
    const int total = int(rows.rows.size());
    for (int i = 0; i < total; ++i) {
        pager.add(rows.rows[i]);
        if (progress && i % 250 == 0)
            progress(i, total);
    }
    pager.finish(rows.detailCount);
    if (progress)
        progress(total, total);
    out.pageLayout = pager.pageLayout();
    out.outline = pager.outline();
    FillInPageCount(out);
    return out;
}

void FillInPageCount(RenderedReport& report)
{
    report.pages.fillInPageCount(report.pageCount());
    report.complete = true;
}
