#pragma once
// How the list windows show a query result in their grid.
//
// Column lists name columns by number in parentheses: "(0)(1)(2)" or "(1),(2)"; anything
// between the entries is ignored and "(21)" names column 21 only. A list without
// parentheses ("0,1,2") names no column.

#include <QString>
#include <QStringList>

#include <functional>

class FlexGrid;
class Recordset;

// Rows a grid shows without holding their texts: the header, how many rows, each cell's text
// as the grid shows it (asked for as cells come into view) and the length of a column's longest
// text over every row (for its width), which may come from elsewhere than the cells.
struct GridRows {
    QStringList header;
    int rows = 0;
    std::function<QString(int row, int column)> text;
    std::function<int(int column)> longestText;
};

// Shows every row and field of the result, with the field names as the header row:
// cells of the columns the format list names become "#,##0.00" when numeric (a bare
// year too) or "MM/dd/yyyy" when a date, and stay as they are when empty or neither;
// columns the visible list does not name are hidden, the others sized to their text, the
// last visible one stretched to fill the grid; row 1 is selected and the grid enabled.
// An empty result leaves a disabled grid with one column headed "There are no items in
// this view." and one blank row. Returns 0.
int FillGrid(FlexGrid& grid, const Recordset& result, const QString& visibleColumns, const QString& formatColumns);
// The same for rows given by their texts, shown as they are.
int FillGrid(FlexGrid& grid, const GridRows& rows, const QString& visibleColumns);

// Hides the columns the list does not name and sizes the others (font size in points x
// longest text x 15 twips per pixel, at most MaxColumnTwips, never narrower than their heading
// and first rows need); where they are wider together than the grid, each gives back in
// proportion what it has beyond that need; stretches the last visible column so the columns
// fill the grid, or, when even their needs are wider than the grid, makes it as wide as the
// grid and lets the grid scroll both ways. The grid fits so again when it is resized, while
// its columns are as this left them. A column's longest text is
// `longestText` (with the header's), else read from the grid's cells.
void AutoSizeColumns(FlexGrid& grid, const QString& visibleColumns, const std::function<int(int column)>& longestText = {});
// The width the grid needs to show its sized columns side by side, without a scroll bar across
// (its frame and the scroll bar down included); 0 before it was sized.
int SizedColumnsWidth(const FlexGrid& grid);
// The length in characters of the longest text in the column, the header included.
int MaxTextLength(const FlexGrid& grid, int column);
// The last column that is not hidden; -1 when every column is hidden.
int LastVisibleColumn(const FlexGrid& grid);
// True when the list names the column.
bool ListsColumn(const QString& columnList, int column);

// The widest a column is sized to its text (the 16-bit limit the layouts have always had).
constexpr long long MaxColumnTwips = 32767;

inline const QString NoItemsText = QStringLiteral("There are no items in this view.");
