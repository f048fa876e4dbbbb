#include "GridColumnsFit.h"

#include "FlexGrid.h"

#include <QHeaderView>
#include <QStyle>

void WidenColumnsToText(FlexGrid& grid)
{
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.isColumnHidden(c))
            continue;
        // What the heading and the rows need (the view measures both); never narrower than given.
        const int given = grid.columnWidth(c);
        grid.resizeColumnToContents(c);
        if (grid.columnWidth(c) < given)
            grid.setColumnWidth(c, given);
    }
}

void FitColumnsWithin(FlexGrid& grid, int giving)
{
    int used = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        used += grid.isColumnHidden(c) ? 0 : grid.columnWidth(c);
    const int excess = used - grid.fillWidth();
    if (excess <= 0 || giving >= grid.Cols() || grid.isColumnHidden(giving))
        return;
    const int heading = grid.horizontalHeader()->sectionSizeHint(giving);
    grid.setColumnWidth(giving, qMax(heading, grid.columnWidth(giving) - excess));
}

int WidthShowingEveryColumn(const FlexGrid& grid)
{
    int last = -1;
    for (int c = 0; c < grid.Cols(); ++c)
        last = grid.isColumnHidden(c) ? last : c;
    int width = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.isColumnHidden(c))
            continue;
        // The last column may have been stretched over what the grid had to spare: it counts
        // with what its heading and texts need.
        const auto& view = static_cast<const QAbstractItemView&>(grid);
        width += c == last ? qMax(grid.horizontalHeader()->sectionSizeHint(c), view.sizeHintForColumn(c))
                           : grid.columnWidth(c);
    }
    if (!grid.verticalHeader()->isHidden())
        width += grid.verticalHeader()->sizeHint().width();
    // The scroll bar is counted whether the rows need it or not: a history that grows by a
    // row never pushes the last column out of view.
    return width + 2 * grid.frameWidth() + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
}
