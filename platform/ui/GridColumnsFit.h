#pragma once
// Column widths given in twips were made for another font: a grid widens each column it
// shows, where needed, so that its heading and the texts of its rows show whole.

class FlexGrid;
class QTableView;

void WidenColumnsToText(FlexGrid& grid);

// Narrows column `giving` (a long text, as a name) by what the shown columns need beyond the
// grid's width, so the last column shows whole; never below the width of its heading.
void FitColumnsWithin(FlexGrid& grid, int giving);

// The width the grid needs to show every column it shows whole, without scrolling sideways:
// the columns, its row headings when shown, its frame, and room for a vertical scroll bar.
int WidthShowingEveryColumn(const FlexGrid& grid);
// What the grid takes besides its columns there: frame, row headings, the scroll bar down.
int GridOverhead(const FlexGrid& grid);

// Where the grid's columns need more than `room` side by side, the headings of several words
// take two lines (each broken where its longer line is shortest) and every column shown
// becomes as wide as its heading's longer line and its texts need.
void BreakHeadingsToFit(FlexGrid& grid, int room);

// Every shown column of the view as wide as its heading and cells need, and the room the view
// has beyond that shared among them, so the columns fill the view side by side wherever they
// can (a pay table's steps); where they need more, the view scrolls.
void SizeColumnsSharingRoom(QTableView& view);
