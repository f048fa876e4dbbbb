#include "GridColumnsFit.h"

#include "FlexGrid.h"

#include <QHeaderView>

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
