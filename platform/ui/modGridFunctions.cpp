#include "modGridFunctions.h"

#include "FlexGrid.h"
#include "Twips.h"
#include "database/DateText.h"
#include "database/DisplayFormat.h"
#include "database/Recordset.h"

#include <QCoreApplication>
#include <QHeaderView>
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

} // namespace

bool ListsColumn(const QString& columnList, int column)
{
    return columnList.contains(QLatin1Char('(') + QString::number(column) + QLatin1Char(')'));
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
        sum += grid.columnWidth(column);
    }

    // Stretching only ever widens a column that shows: a grid whose list hides every
    // column stays that way.
    const int last = LastVisibleColumn(grid);
    const long long room = grid.fillWidth();
    if (room >= sum) {
        if (last >= 0)
            grid.setColumnWidth(last, int(grid.columnWidth(last) + (room - sum)));
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        if (last >= 0)
            grid.setColumnWidth(last, int(room));
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
