#pragma once
// The bare side of a whole PDF export: a plain program that writes a grouped report straight
// from its query into a QPdfWriter, as one would write it by hand for one report, with no
// report engine. It does the work the printed report does and no more:
//   - the same statements with the same values (BareCursor), read twice: once to count the
//     pages (the footer says "Page N of M", and a PDF page cannot be changed once painted),
//     then again to paint them, so nothing is held whatever the report's length;
//   - on every page the header lines, the column captions over their rule and the page number;
//   - a heading for each group (groups within groups), each cell formatted (dates as MM/dd/yyyy,
//     amounts, stored as whole ten-thousandths (database/Currency.h), as #,##0.00), each group's
//     footer with its totals and the report's when the report has them, the signatures at the end;
//   - text drawn with QPainter in the report's fonts on the paper, orientation and resolution
//     the report uses.
// It takes the plain road wherever there is one: a left-aligned text is drawn from its baseline,
// a fitted one is not measured first (nor cut), and the page breaks follow the simple rules (a
// heading not alone at a page's foot; the signatures on a page of their own when they do not fit).

#include "BareCursor.h"
#include "database/Currency.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTime>

#include <functional>

namespace BarePlain {

enum class Format { Text, Date, Amount };

struct Column {
    int field;               // the query's column
    QString caption;
    double widthMm;
    Qt::Alignment align;
    Format format = Format::Text;
    bool sum = false;        // totalled under each group and at the end
};

struct Group {
    int field = 0;                                         // a group starts when this column's value changes
    std::function<QString(const BareCursor&)> heading;     // from the group's first row
    // The footer's label, from the group's first row; "%1" in it takes the group's rows. None: no footer.
    std::function<QString(const BareCursor&)> footer;
};

struct Report {
    QPageSize::PageSizeId paper = QPageSize::Letter;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    QVector<Column> columns;
    QVector<Group> groups;                                 // the outer first
    QString grandTotal;                                    // "%1" in it takes the rows; empty: no totals
    QString companyName, companyAddress, title, period;
    bool periodAsHeading = false;                          // payroll pages: the period in the heading's style
    bool footerPrintDate = true;                           // the date and page at the foot, else under the period
    QStringList signers[3];                                 // each: label, name, role (empty label: no column)
};

// A footer's label as its group ends: "%1" in it takes the group's rows.
inline QString footerLabel(const QString& footer, int rows)
{
    return footer.contains(QLatin1String("%1")) ? footer.arg(rows) : footer;
}

// The outermost group whose value changes with the row on the cursor: it closes with those within
// it, and opens again (0 on the first row; as many as there are groups when none changes).
inline int firstChangedGroup(const QVector<Group>& groups, const BareCursor& q, const QVector<QVariant>& keys, bool firstRow)
{
    if (firstRow)
        return 0;
    for (int g = 0; g < groups.size(); ++g)
        if (q.value(groups[g].field) != keys[g])
            return g;
    return groups.size();
}

// Each group's running figures as the rows come in printed order: the groups a row ends and
// begins, each group's footer label and rows, and its sums per column in the writer's own kind
// of amount, with the whole report's.
template <typename Amount>
class GroupRun {
public:
    GroupRun(const QVector<Group>& groups, int columns)
        : groups_(groups), keys_(groups.size()), footers_(groups.size()), rows_(groups.size()),
          sums_(groups.size(), QVector<Amount>(columns)), grand_(columns)
    {
    }

    // Before the row on the cursor: `close(label, sums)` for each group it ends that has a footer,
    // the innermost first, then `open(g)` for each group it begins, the outermost first.
    template <typename Close, typename Open>
    void enter(const BareCursor& q, const Close& close, const Open& open)
    {
        const int changed = firstChangedGroup(groups_, q, keys_, all_ == 0);
        if (all_ > 0)
            closeFrom(changed, close);
        for (int g = changed; g < groups_.size(); ++g) {
            const Group& group = groups_[g];
            keys_[g] = q.value(group.field);
            footers_[g] = group.footer ? group.footer(q) : QString();
            rows_[g] = 0;
            sums_[g].fill(0);
            open(g);
        }
    }

    // A summed column's amount of the row, into each group's sums and the report's.
    void add(int column, Amount amount)
    {
        for (QVector<Amount>& sums : sums_)
            sums[column] += amount;
        grand_[column] += amount;
    }

    // After the row: one more in each group and in the report.
    void counted()
    {
        for (int& rows : rows_)
            ++rows;
        ++all_;
    }

    // After the last row: every group closed, as `enter` closes them.
    template <typename Close>
    void finish(const Close& close)
    {
        if (all_ > 0)
            closeFrom(0, close);
    }

    int rows() const { return all_; }
    const QVector<Amount>& grand() const { return grand_; }

private:
    template <typename Close>
    void closeFrom(int first, const Close& close)
    {
        for (int g = int(groups_.size()) - 1; g >= first; --g)
            if (groups_[g].footer)
                close(footerLabel(footers_[g], rows_[g]), sums_[g]);
    }

    const QVector<Group>& groups_;
    QVector<QVariant> keys_;
    QVector<QString> footers_;
    QVector<int> rows_;
    QVector<QVector<Amount>> sums_;
    QVector<Amount> grand_;
    int all_ = 0;
};

// The sizes the pages use, in points.
constexpr double Margin = 36;
constexpr double Pad = 2;
constexpr double Gap = 6;
constexpr double DetailH = 8.5 * 1.5, GroupH = 9 * 1.5, TitleH = 13 * 1.5, LineH = 9 * 1.5, SmallH = 7.5 * 1.5,
                 HeadingH = 10 * 1.5;

inline QFont font(QPaintDevice* device, double points, bool bold)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return QFont(f, device);
}

class Writer {
public:
    Writer(const Report& r, const QString& path) : r_(r), path_(path)
    {
        const QPageLayout layout(QPageSize(r.paper), r.orientation, QMarginsF(), QPageLayout::Point);
        const QRectF page = layout.fullRectPoints();
        left_ = Margin;
        right_ = page.width() - Margin;
        top_ = Margin;
        bottom_ = page.height() - Margin;
        double x = left_;
        for (const Column& c : r.columns) {
            x_ << x;
            w_ << c.widthMm * 72 / 25.4;
            x += w_.back();
        }
        tableRight_ = x;
        const double header = TitleH + LineH + TitleH + (r.periodAsHeading ? HeadingH : 0) + SmallH + Gap + DetailH;
        bodyTop_ = top_ + header;
        bodyBottom_ = bottom_ - (r.footerPrintDate ? SmallH + Gap : 0);
        signaturesH_ = Gap + LineH + HeadingH + SmallH;
    }

    // Counts the pages, then paints them; returns the page count.
    int write(const std::function<std::unique_ptr<BareCursor>()>& query)
    {
        pages_ = 0;
        paginate(*query(), false);
        const int count = pages_;
        QPdfWriter writer(path_);
        writer.setResolution(300);
        writer.setTitle(r_.title);
        writer.setCreator(QStringLiteral("Personnel"));
        writer.setPageLayout(QPageLayout(QPageSize(r_.paper), r_.orientation, QMarginsF(), QPageLayout::Point));
        QPainter painter(&writer);
        writer_ = &writer;
        p_ = &painter;
        s_ = writer.logicalDpiX() / 72.0;
        detail_ = font(&writer, 8.5, false);
        bold_ = font(&writer, 8.5, true);
        group_ = font(&writer, 9, true);
        title_ = font(&writer, 13, true);
        line_ = font(&writer, 9, false);
        heading_ = font(&writer, 10, true);
        small_ = font(&writer, 7.5, false);
        detailOffset_ = baselineOffset(DetailH, detail_);
        boldOffset_ = baselineOffset(DetailH, bold_);
        groupOffset_ = baselineOffset(GroupH, group_);
        count_ = count;
        printed_ = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
        printedTime_ = QTime::currentTime().toString(QStringLiteral("hh:mm AP"));
        pages_ = 0;
        paginate(*query(), true);
        painter.end();
        return count;
    }

private:
    // One pass over the rows: the page breaks, and with `paint` the pages.
    void paginate(BareCursor& q, bool paint)
    {
        paint_ = paint;
        const bool totals = !r_.grandTotal.isEmpty();
        GroupRun<double> run(r_.groups, int(r_.columns.size()));
        QVector<double> values(r_.columns.size());
        // A group's footer with its totals, as the group ends.
        const auto close = [&](const QString& label, const QVector<double>& sums) {
            total(label, totals ? sums : QVector<double>());
        };
        while (q.next()) {
            run.enter(q, close, [&](int g) {
                const Group& group = r_.groups[g];
                if (group.heading) {
                    room(GroupH + DetailH);
                    if (paint_) {
                        p_->setFont(group_);
                        p_->drawText(QPointF((left_ + Pad) * s_, baseline(y_, group_)), group.heading(q));
                    }
                    y_ += GroupH;
                }
            });
            room(DetailH);
            // The amounts only matter to what is painted: the count of pages needs none.
            if (paint_) {
                for (int c = 0; c < r_.columns.size(); ++c)
                    values[c] = r_.columns[c].format == Format::Amount ? amountOf(q.value(r_.columns[c].field)) : 0;
                p_->setFont(detail_);
                for (int c = 0; c < r_.columns.size(); ++c) {
                    const Column& col = r_.columns[c];
                    const QVariant v = q.value(col.field);
                    cell(c, col.format == Format::Amount ? (v.isNull() ? QString() : amount(values[c])) : text(col, v), detail_);
                }
            }
            if (totals && paint_) {
                for (int c = 0; c < r_.columns.size(); ++c)
                    if (r_.columns[c].sum)
                        run.add(c, values[c]);
            }
            run.counted();
            y_ += DetailH;
        }
        run.finish(close);
        if (totals && run.rows() > 0)
            total(footerLabel(r_.grandTotal, run.rows()), run.grand());
        if (pages_ == 0)
            newPage();
        if (run.rows() > 0) {
            room(signaturesH_);
            if (paint_)
                signatures(y_ + Gap);
            y_ += signaturesH_;
        }
    }

    void room(double h)
    {
        if (pages_ == 0 || y_ + h > bodyBottom_)
            newPage();
    }

    void newPage()
    {
        if (paint_ && pages_ > 0)
            writer_->newPage();
        ++pages_;
        y_ = bodyTop_;
        if (paint_)
            frame();
    }

    // How far below a row's top a text of the font, centred in the row's height, has its baseline.
    double baselineOffset(double h, const QFont& f) const
    {
        const QFontMetricsF fm(f, writer_);
        return (h * s_ - fm.height()) / 2 + fm.ascent();
    }

    double baseline(double top, const QFont& f) const
    {
        return top * s_ + (&f == &group_ ? groupOffset_ : &f == &bold_ ? boldOffset_ : detailOffset_);
    }

    void cell(int c, const QString& text, const QFont& f)
    {
        if (text.isEmpty())
            return;
        const Column& col = r_.columns[c];
        if (col.align == Qt::AlignLeft) {
            p_->drawText(QPointF((x_[c] + Pad) * s_, baseline(y_, f)), text);
            return;
        }
        p_->drawText(QRectF((x_[c] + Pad) * s_, y_ * s_, (w_[c] - 2 * Pad) * s_, DetailH * s_), int(col.align | Qt::AlignVCenter), text);
    }

    static QString text(const Column& c, const QVariant& v)
    {
        if (v.isNull())
            return QString();
        switch (c.format) {
        case Format::Date: {
            const QDate d = v.toDate();
            return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : v.toString();
        }
        case Format::Amount:
            return amount(amountOf(v));
        case Format::Text:
            break;
        }
        return v.toString();
    }

    // An amount as stored: whole ten-thousandths.
    static double amountOf(const QVariant& v) { return Currency::fromRaw(v.toLongLong()).toDouble(); }

    static QString amount(double v)
    {
        static const QLocale english(QLocale::English, QLocale::UnitedStates);
        return english.toString(v, 'f', 2);
    }

    // A footer's line: its label, and the sums under their columns (none: no sums).
    void total(const QString& label, const QVector<double>& sums)
    {
        room(DetailH);
        if (paint_) {
            p_->setFont(bold_);
            p_->setPen(QPen(Qt::black, 0.6 * s_));
            for (int c = 0; c < sums.size(); ++c) {
                if (!r_.columns[c].sum)
                    continue;
                p_->drawLine(QLineF(x_[c] * s_, (y_ + 1) * s_, (x_[c] + w_[c]) * s_, (y_ + 1) * s_));
                cell(c, amount(sums[c]), bold_);
            }
            p_->drawText(QPointF((left_ + Pad) * s_, baseline(y_, bold_)), label);
        }
        y_ += DetailH;
    }

    void lineAt(double top, double h, const QFont& f, const QString& l, const QString& c, const QString& r)
    {
        p_->setFont(f);
        const QRectF rect(left_ * s_, top * s_, (right_ - left_) * s_, h * s_);
        if (!l.isEmpty())
            p_->drawText(rect, int(Qt::AlignLeft | Qt::AlignVCenter), l);
        if (!c.isEmpty())
            p_->drawText(rect, int(Qt::AlignHCenter | Qt::AlignVCenter), c);
        if (!r.isEmpty())
            p_->drawText(rect, int(Qt::AlignRight | Qt::AlignVCenter), r);
    }

    // The page's header, its captions over their rule, and its foot.
    void frame()
    {
        const QString page = QStringLiteral("Page %1 of %2").arg(pages_).arg(count_);
        double y = top_;
        lineAt(y, TitleH, title_, r_.companyName, {}, {});
        y += TitleH;
        lineAt(y, LineH, line_, r_.companyAddress, {}, {});
        y += LineH;
        lineAt(y, TitleH, title_, r_.title, {}, {});
        y += TitleH;
        if (r_.periodAsHeading) {
            lineAt(y, HeadingH, heading_, r_.period, {}, {});
            y += HeadingH;
            lineAt(y, SmallH, small_, QStringLiteral("Print Date: ") + printed_, {}, page);
        } else {
            lineAt(y, SmallH, small_, r_.period, {}, {});
        }
        p_->setFont(bold_);
        for (int c = 0; c < r_.columns.size(); ++c)
            p_->drawText(QRectF((x_[c] + Pad) * s_, (bodyTop_ - DetailH) * s_, (w_[c] - 2 * Pad) * s_, DetailH * s_),
                         int(r_.columns[c].align | Qt::AlignVCenter), r_.columns[c].caption);
        p_->setPen(QPen(Qt::black, 0.6 * s_));
        p_->drawLine(QLineF(left_ * s_, (bodyTop_ - 1) * s_, tableRight_ * s_, (bodyTop_ - 1) * s_));
        if (r_.footerPrintDate)
            lineAt(bottom_ - SmallH, SmallH, small_, QStringLiteral("Printed %1 %2").arg(printed_, printedTime_), {}, page);
    }

    void signatures(double top)
    {
        const double heights[] = {LineH, HeadingH, SmallH};
        const QFont* fonts[] = {&line_, &heading_, &small_};
        double y = top;
        for (int k = 0; k < 3; ++k) {
            lineAt(y, heights[k], *fonts[k], r_.signers[0].value(k), r_.signers[1].value(k), r_.signers[2].value(k));
            y += heights[k];
        }
    }

    const Report& r_;
    QString path_;
    QPdfWriter* writer_ = nullptr;
    QPainter* p_ = nullptr;
    bool paint_ = false;
    double s_ = 1;
    QFont detail_, bold_, group_, title_, line_, heading_, small_;
    QVector<double> x_, w_;
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0, tableRight_ = 0, bodyTop_ = 0, bodyBottom_ = 0, signaturesH_ = 0;
    double detailOffset_ = 0, boldOffset_ = 0, groupOffset_ = 0;
    double y_ = 0;
    int pages_ = 0;
    int count_ = 0;
    QString printed_, printedTime_;
};

} // namespace BarePlain
