#pragma once
// Column widths given in twips were made for another font: a grid widens each column it
// shows, where needed, so that its heading and the texts of its rows show whole.

class FlexGrid;

void WidenColumnsToText(FlexGrid& grid);

// Narrows column `giving` (a long text, as a name) by what the shown columns need beyond the
// grid's width, so the last column shows whole; never below the width of its heading.
void FitColumnsWithin(FlexGrid& grid, int giving);

// The width the grid needs to show every column it shows whole, without scrolling sideways:
// the columns, its row headings when shown, its frame, and room for a vertical scroll bar.
int WidthShowingEveryColumn(const FlexGrid& grid);
