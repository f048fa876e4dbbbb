#include "GridColumnsFit.h"

#include "FlexGrid.h"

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
