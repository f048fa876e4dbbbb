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
        const QString text = grid.TextMatrix(row, column);
        if (!text.isEmpty())
            need = qMax(need, cells.horizontalAdvance(text) + margins);
    }
    return need;
}

// What the sizing left on the grid, for a stretch at another width.
const char* const SizedSum = "gridSizedSum";                 // the columns' widths before the stretch
const char* const SizedLast = "gridSizedLast";               // the last visible column
const char* const SizedLastWidth = "gridSizedLastWidth";     // its width before the stretch
const char* const Stretched = "gridStretchedWidth";          // its width after the stretch
const char* const StretchWatched = "gridStretchWatched";

// The last visible column fills the grid: it takes what the grid has to spare, or, when the
// columns are wider together than the grid, becomes as wide as the grid, the grid scrolling
// both ways.
void stretchLastColumn(FlexGrid& grid)
{
    const int last = grid.property(SizedLast).toInt();
    if (last < 0 || last >= grid.Cols())
        return;
    const long long sum = grid.property(SizedSum).toLongLong();
    const long long room = grid.fillWidth();
    if (room >= sum) {
        grid.setColumnWidth(last, int(grid.property(SizedLastWidth).toInt() + (room - sum)));
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        grid.setColumnWidth(last, int(room));
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    grid.setProperty(Stretched, grid.columnWidth(last));
}

class StretchWatcher final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Resize)
            return false;
        auto* grid = static_cast<FlexGrid*>(watched);
        const int last = grid->property(SizedLast).toInt();
        // A window that set the column itself after the fill keeps it.
        if (grid->isEnabled() && last >= 0 && last < grid->Cols() && grid->columnWidth(last) == grid->property(Stretched).toInt())
            stretchLastColumn(*grid);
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
    for (int column = 0; column < grid.Cols(); ++column) {
        if (grid.ColWidth(column) == 0)
            continue;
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
    }

    // Stretching only ever widens a column that shows: a grid whose list hides every
    // column stays that way.
    const int last = LastVisibleColumn(grid);
    grid.setProperty(SizedSum, sum);
    grid.setProperty(SizedLast, last);
    grid.setProperty(SizedLastWidth, last >= 0 ? grid.columnWidth(last) : 0);
    stretchLastColumn(grid);
    // A grid filled before its window was laid out (or resized later) stretches again at the
    // width it is shown at, while the last column is still as this sizing left it.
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
