#pragma once
// Tab in a grid, as in a clerk's other programs: the grid is one stop of its window's tab
// order, never a trap.
// - A list grid (rows picked whole) is left at once: Tab goes to the next control of the
//   window, Shift+Tab to the one before it.
// - A grid whose cells are edited in place walks its editable cells with Tab and Shift+Tab
//   (the step its cell editor gives) and is left past the last cell or before the first.
// - Ctrl+Tab and Ctrl+Shift+Tab leave either kind at once (in a window whose Ctrl+Tab turns
//   tab pages, that stays the key's use).
// The keys act alike in the grid and in every editor laid over its cells (a cell editor's
// box, a delegate's editor). FlexGrid is a list grid from the start; GridCellEditor gives
// its grid the cell walk; a table view of a window's own calls install().

#include <functional>

class QAbstractItemView;
class QWidget;

struct GridTabHooks {
    // One editable cell on (forward) or back, what was typed in the cell taken first. True
    // when the key was used (the walk moved, or the cell refused what was typed and keeps
    // the focus); false past the last cell (before the first): the key leaves the grid.
    std::function<bool(bool forward)> step{};
    // Before the focus leaves the grid: what was typed in a cell is taken; false keeps the
    // focus where it is (the cell refused it).
    std::function<bool()> mayLeave{};
};

namespace GridTabKeys {

// Gives `grid` the keys above; called again, the hooks replace the earlier ones.
void install(QAbstractItemView* grid, GridTabHooks hooks = {});

// The control that Tab (forward) or Shift+Tab reaches from the grid: the next (previous)
// control of the window's tab order outside the grid that takes the focus by Tab; null when
// there is none. A window inside the main window's area counts as a window of its own.
QWidget* controlBeside(const QWidget* grid, bool forward);

// Leaves the grid for that control (asking mayLeave first). False when the focus stays.
bool leave(QAbstractItemView* grid, bool forward);

} // namespace GridTabKeys
