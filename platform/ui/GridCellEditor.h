#pragma once
// The text box laid over one cell of a list grid, for the windows that edit a grid in place
// (the calendar status, the departmental rates, the position levels and item counts, the
// appraisal grids). A window gives a table: the columns that may be edited, in the order
// Enter walks them, each with what typing may put into it and what the cell takes when
// Enter ends the edit; what happens past the last row; which arrow keys move the editor.
//
// - A click on a cell of an editable column opens the editor there (the cell's text, all of
//   it selected, the focus in the box); a click elsewhere hides it. Scrolling the grid hides
//   it, and so does Esc, which ends that edit only (the window's Esc is the next one). Hiding
//   never writes what was typed: only Enter does.
// - Enter: the column's own step runs first (a lookup, a pick list); then the cell takes the
//   editor's text, formatted as the column says, and the editor moves on: the next editable
//   column of the row; after the last one, the first editable column of the next row; past
//   the last row, a new row or the first row, as the table says.
// - The arrows the table names move the editor from cell to cell, going round at the edges;
//   they never write what was typed. On a column that is not editable the editor hides.
// - A column may be edited with a drop-down list of fixed items instead of the text box
//   (the appraisal ratings): it opens on the item equal to the cell's text (none equal:
//   empty), a typed character picks the matching item, and Enter hands the item shown
//   (empty when none) to the column's step.
// - Tab and Shift+Tab walk the editable cells, row by row, and leave the grid past the last
//   cell or before the first; Ctrl+Tab leaves at once (GridTabKeys). What was typed in the
//   cell is taken first, as Enter takes it (its step included); a step that keeps the editor
//   on the cell keeps the focus there too.
// - A window's Save takes what was typed the same way first (takeTyped), so what the grid
//   shows is what is saved.

#include "TypedTextGuard.h"

#include <QColor>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class FlexGrid;
class QComboBox;
class QLineEdit;

// What Enter in a column does with the editor's text, as the column's own step decides.
enum class GridCellEnter {
    Write,   // the cell takes the text (as the step may have changed it), the editor moves on
    Keep,    // the cell keeps what it holds (the step wrote the row itself, or refused), the editor moves on
    Stay,    // nothing more: the editor stays on the cell with its text
};

struct GridCellColumn {
    int column = 0;
    // The typed-text guards of the editor in this column (TypedTextGuard).
    int guards = TypedTextGuard::None;
    // The typed keys the column takes (the key's text, "\b" for Backspace); empty: every key.
    std::function<bool(const QString& typed)> accepts{};
    // Enter's own step, before the cell is written: it may change the text; empty: Write.
    std::function<GridCellEnter(int row, QString& text)> onEnter{};
    // What the cell takes from the editor's text; empty: the text as it stands.
    std::function<QString(const QString& text)> format{};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Not empty: the column is edited with a drop-down list of these items, no free text.
    QStringList choices{};
    // The column holds a figure (an amount or a count): what is typed that is no figure stays in
    // the cell as typed, for the window's save to refuse by its row and cell, never shown or
    // stored as 0.
    bool figure = false;
};

struct GridCellEditorTable {
    // The editable columns, in the order Enter walks a row.
    QVector<GridCellColumn> columns{};
    // Past the last editable column of the last row.
    enum class PastLastRow { AddRow, FirstRow };
    PastLastRow pastLastRow = PastLastRow::AddRow;
    // Asked with the last row before a row is added after it; false: no row, the editor hides.
    std::function<bool(int lastRow)> mayAddRow{};
    // The arrow keys that move the editor (the others keep their use in the box).
    enum Arrow { NoArrows = 0, Up = 1, Down = 2, Left = 4, Right = 8, UpDown = Up | Down, AllArrows = 15 };
    int arrows = NoArrows;
    // A click on a cell opens the editor there (false: the window opens it itself).
    bool openOnClick = true;
    // The editor also opens when the grid's current cell changes or a key is typed on the grid
    // (the key then typed into it, over the cell's text).
    bool followGrid = false;
    // The box: name, background, and its place against the cell in twips (added to the cell's
    // left and top, taken from its width and height).
    QString name = QStringLiteral("txtEntry");
    QColor background{};   // none: WindowColours::CellEditorBackground
    int insetLeft = 0, insetTop = 0, narrower = 0, lower = 0;
    // The drop-down list of a column with choices: its name, and how much narrower than the cell.
    QString listName = QStringLiteral("CboType");
    int listNarrower = 0;
};

class GridCellEditor final : public QObject {
    Q_OBJECT
public:
    GridCellEditor(FlexGrid* grid, GridCellEditorTable table);

    QLineEdit* box() const { return box_; }
    // The drop-down list of the columns with choices (null when no column has any).
    QComboBox* list() const { return list_; }
    FlexGrid* grid() const { return grid_; }
    const GridCellEditorTable& table() const { return table_; }

    // Opens the editor on a data row's cell (1-based rows, as the grid counts them) and makes
    // that cell the grid's current one; a column that is not editable hides it instead.
    void open(int row, int column);
    // Hides the editor; what it held is dropped.
    void hide();
    bool isOpen() const;
    // Open with something typed (or picked) that Enter or Tab has not yet given the cell.
    bool holdsTyped() const { return isOpen() && shownText() != opened_; }
    // The cell the editor is on (0 and -1 when hidden).
    int row() const { return isOpen() ? row_ : 0; }
    int column() const { return isOpen() ? column_ : -1; }
    // Enter in the editor, as the key does.
    void enter();
    // Tab (forward) or Shift+Tab in the editor or on the grid, as the keys do: true when the
    // key stays in the grid (the walk moved, or the cell refused what was typed).
    bool tabStep(bool forward);
    // What was typed since the editor opened, taken into the cell as Enter takes it (the
    // column's step included), the editor staying on the cell; false when the step kept the
    // editor on the cell without taking it. A window's Save takes it first, so what the cell
    // shows is what is saved.
    bool takeTyped();

    // The typed keys of a number column: digits and Backspace.
    static bool digitsOnly(const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const GridCellColumn* columnOf(int column) const;
    void place();
    void moveBy(int arrow);
    void openCurrent();
    // A key typed on the grid (followGrid): the editor opens on the current cell holding it.
    void typedOnGrid(const QString& typed);
    QWidget* shown() const;
    QString shownText() const;
    // The column's Enter step; a database failure in it is told and keeps the editor on the cell.
    GridCellEnter stepOf(const GridCellColumn& column, int row, QString& text) const;
    // The editable cell after (before) a cell in Tab's order; row 0 when there is none.
    QPair<int, int> cellBeside(int row, int column, bool forward) const;

    FlexGrid* grid_;
    GridCellEditorTable table_;
    QLineEdit* box_;
    QComboBox* list_ = nullptr;
    int row_ = 0;
    int column_ = -1;
    QString opened_;        // the editor's text as it opened on the cell
    bool moving_ = false;   // the editor itself is changing the grid's current cell or scrolling it
};
