#include "modGridFunctions.h"

#include "FlexGrid.h"
#include "Twips.h"
#include "database/DateText.h"
#include "database/DisplayFormat.h"
#include "database/Recordset.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <cmath>

namespace {

QString formattedCell(const QString& text)
{
    if (text.isEmpty())
        return text;
    // The numeric test comes first, so a bare year such as 2024 becomes 2,024.00.
    if (DisplayFormat::isNumeric(text))
        return DisplayFormat::number(text, DisplayFormat::Grouped2);
    const QDate date = DisplayFormat::looseDate(text);
    return date.isValid() ? DateText::fromDate(date) : text;
}

int fontPoints(const QFont& font)
{
    double points = font.pointSizeF();
    if (points <= 0)   // a font sized in pixels
        points = font.pixelSize() * 72.0 / 96.0;
    return int(std::nearbyint(points));   // halves to the even neighbour
}

// The rows whose texts a column is measured against: no more than a list's first block holds,
// so measuring reads no further rows.
constexpr int MeasuredRows = 100;

// The pixels a column needs in the fonts in use: its heading (drawn in bold where the header
// marks the selected row's column) and the texts of its first rows, with the margins the style
// draws around them.
int measuredWidth(const FlexGrid& grid, int column)
{
    const QHeaderView* header = grid.horizontalHeader();
    QFont headingFont = header->font();
    if (header->highlightSections())
        headingFont.setBold(true);
    QString heading = grid.TextMatrix(0, column);
    while (heading.endsWith(QLatin1Char(' ')))
        heading.chop(1);
    int need = heading.isEmpty() ? 0
                                 : QFontMetrics(headingFont).horizontalAdvance(heading)
            + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics cells(grid.font());
    // The delegate's margins each side, the grid line, and a pixel for a text of a fraction more.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 2;
    const int rows = qMin(grid.Rows() - 1, MeasuredRows);
    for (int row = 1; row <= rows; ++row) {
        const QString text = grid.shownText(row, column);
        if (!text.isEmpty())
            need = qMax(need, cells.horizontalAdvance(text) + margins);
    }
    return need;
}

// What the sizing left on the grid, for a fit at another width.
const char* const SizedSum = "gridSizedSum";                 // the columns' widths by their texts, summed
const char* const SizedWanted = "gridSizedWanted";           // each column's width by its text, -1 hidden
const char* const SizedNeeds = "gridSizedNeeds";             // what each needs in the fonts in use
const char* const SizedLast = "gridSizedLast";               // the last visible column
const char* const Fitted = "gridFittedWidths";               // the widths the last fit left
const char* const StretchWatched = "gridStretchWatched";

QList<int> intsOf(const QVariant& v)
{
    QList<int> out;
    for (const QVariant& i : v.toList())
        out << i.toInt();
    return out;
}

QVariantList variantsOf(const QList<int>& ints)
{
    QVariantList out;
    for (const int i : ints)
        out << i;
    return out;
}

QList<int> widthsOf(const FlexGrid& grid)
{
    QList<int> out;
    for (int c = 0; c < grid.Cols(); ++c)
        out << (grid.isColumnHidden(c) ? -1 : grid.columnWidth(c));
    return out;
}

// The columns at the widths their texts were sized to. Where they are wider together than the
// grid, each gives back what it has beyond what its heading and texts need in the fonts in use,
// in proportion, so the columns show side by side where they can. The last visible column then
// takes what the grid has to spare; when even their needs are wider than the grid, the last
// becomes as wide as the grid and the grid scrolls both ways.
void fitSizedColumns(FlexGrid& grid)
{
    const int last = grid.property(SizedLast).toInt();
    const QList<int> wanted = intsOf(grid.property(SizedWanted));
    const QList<int> needs = intsOf(grid.property(SizedNeeds));
    if (last < 0 || last >= grid.Cols() || wanted.size() != grid.Cols() || needs.size() != grid.Cols())
        return;
    const long long room = grid.fillWidth();
    long long sum = 0, spare = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (wanted[c] < 0)
            continue;
        sum += wanted[c];
        spare += qMax(0, wanted[c] - needs[c]);
    }
    const long long excess = qMin(spare, qMax(0LL, sum - room));
    long long given = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (wanted[c] < 0)
            continue;
        // Rounded up, so the columns come within the grid; what that takes too many the last
        // column gets back below.
        const long long own = qMax(0, wanted[c] - needs[c]);
        const int back = spare > 0 ? int(qMin(own, (excess * own + spare - 1) / spare)) : 0;
        grid.setColumnWidth(c, wanted[c] - back);
        given += back;
    }
    sum -= given;
    if (room >= sum) {
        grid.setColumnWidth(last, int(grid.columnWidth(last) + (room - sum)));
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        grid.setColumnWidth(last, int(room));
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    grid.setProperty(Fitted, variantsOf(widthsOf(grid)));
}

class StretchWatcher final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Resize)
            return false;
        auto* grid = static_cast<FlexGrid*>(watched);
        // A window that set a column itself after the fill keeps its widths.
        if (grid->isEnabled() && widthsOf(*grid) == intsOf(grid->property(Fitted)))
            fitSizedColumns(*grid);
        return false;
    }
};

StretchWatcher& stretchWatcher()
{
    static StretchWatcher watcher;
    return watcher;
}

} // namespace

bool ListsColumn(const QString& columnList, int column)
{
    return columnList.contains(QLatin1Char('(') + QString::number(column) + QLatin1Char(')'));
}

int SizedColumnsWidth(const FlexGrid& grid)
{
    const int sum = grid.property(SizedSum).toInt();
    if (sum <= 0)
        return 0;
    return sum + 2 * grid.frameWidth() + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
}

int MaxTextLength(const FlexGrid& grid, int column)
{
    int longest = 0;
    for (int row = 0; row < grid.Rows(); ++row)
        longest = qMax(longest, int(grid.TextMatrix(row, column).size()));
    return longest;
}

int LastVisibleColumn(const FlexGrid& grid)
{
    for (int column = grid.Cols() - 1; column >= 0; --column)
        if (grid.ColWidth(column) != 0)
            return column;
    return -1;
}

void AutoSizeColumns(FlexGrid& grid, const QString& visibleColumns, const std::function<int(int column)>& longestText)
{
    const long long points = fontPoints(grid.font());
    for (int column = 0; column < grid.Cols(); ++column)
        if (!ListsColumn(visibleColumns, column))
            grid.setColWidth(column, 0);

    long long sum = 0;   // pixels; 64-bit, so no list of columns can overflow it
    QList<int> wanted, needs;
    for (int column = 0; column < grid.Cols(); ++column) {
        if (grid.ColWidth(column) == 0) {
            wanted << -1;
            needs << 0;
            continue;
        }
        const int longest = longestText ? qMax(int(grid.TextMatrix(0, column).size()), longestText(column))
                                        : MaxTextLength(grid, column);
        const long long twips = qMin(points * longest * Twips::PerPixel, MaxColumnTwips);
        grid.setColWidth(column, twips);
        // The width by the count of characters falls short of capitals and of a bold heading:
        // never narrower than the heading and the first rows need in the fonts in use.
        const int need = qMin(measuredWidth(grid, column), Twips::toPixels(MaxColumnTwips));
        if (grid.columnWidth(column) < need)
            grid.setColumnWidth(column, need);
        sum += grid.columnWidth(column);
        wanted << grid.columnWidth(column);
        needs << need;
    }

    // Stretching only ever widens a column that shows: a grid whose list hides every
    // column stays that way.
    const int last = LastVisibleColumn(grid);
    grid.setProperty(SizedSum, sum);
    grid.setProperty(SizedLast, last);
    grid.setProperty(SizedWanted, variantsOf(wanted));
    grid.setProperty(SizedNeeds, variantsOf(needs));
    fitSizedColumns(grid);
    // A grid filled before its window was laid out (or resized later) fits again at the
    // width it is shown at, while its columns are still as this sizing left them.
    if (!grid.property(StretchWatched).toBool()) {
        grid.setProperty(StretchWatched, true);
        grid.installEventFilter(&stretchWatcher());
    }
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int FillGrid(FlexGrid& grid, const Recordset& result, const QString& visibleColumns, const QString& formatColumns)
{
    // The grid asks for the cells it shows (and the sizing for the visible columns' texts), so
    // a long result is not turned into texts cell by cell first.
    QVector<bool> formatted(result.columnCount());
    for (int c = 0; c < result.columnCount(); ++c)
        formatted[c] = ListsColumn(formatColumns, c);
    GridRows rows{result.columnNames(), result.rowCount(), [result, formatted](int row, int column) {
                      const QString text = result.text(row, column);
                      return formatted.at(column) ? formattedCell(text) : text;
                  }, {}};
    return FillGrid(grid, rows, visibleColumns);
}

int FillGrid(FlexGrid& grid, const GridRows& rows, const QString& visibleColumns)
{
    QCoreApplication::processEvents();
    grid.setUpdatesEnabled(false);
    if (rows.rows <= 0) {
        grid.gridModel()->setTable({NoItemsText}, {QStringList{QString()}});
        grid.setColumnHidden(0, false);
        grid.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        grid.setUpdatesEnabled(true);
        grid.setEnabled(false);
        QCoreApplication::processEvents();
        return 0;
    }

    grid.gridModel()->setSource(rows.header, rows.rows, rows.text);
    for (int column = 0; column < grid.Cols(); ++column)
        grid.setColumnHidden(column, false);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid.setUpdatesEnabled(true);
    QCoreApplication::processEvents();

    AutoSizeColumns(grid, visibleColumns, rows.longestText);
    grid.setEnabled(true);
    grid.fitColumns();
    grid.setCurrentIndex(grid.gridModel()->index(0, grid.firstVisibleColumn()));
    grid.selectRow(0);
    return 0;
}
