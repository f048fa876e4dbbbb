#pragma once
// The two position grids edited in place (levels, numbers of items): one window class over
// clsPositionGrid, configured by its settings; frmPositionLevel and frmPositionItemMngr are
// this window with the one table or the other. Top-level windows, centred on the main window.
// Tab walks the edited column and goes on to Refresh and Save (Alt+R, Alt+S); closing asks
// before dropping edits not saved.

#include "clsPositionGrid.h"
#include "platform/ui/UnsavedEdits.h"

#include <QHash>
#include <QWidget>

class FlexGrid;
class GridCellEditor;
class QPushButton;

class PositionGridWindow : public QWidget, public UnsavedEditsHolder {
    Q_OBJECT
public:
    explicit PositionGridWindow(const PositionGridSettings& settings, QWidget* parent = nullptr);

    FlexGrid* mshList() const { return mshList_; }
    GridCellEditor* editor() const { return editor_; }
    QPushButton* cmdRefresh() const { return cmdRefresh_; }
    QPushButton* cmdSave() const { return cmdSave_; }

    // Reads the positions again (edits not saved are dropped) and centres the window.
    void load();
    // Asks, checks the rows the clerk changed, saves them in one transaction, says so.
    void save();

    // A cell changed since the last load or save (a typed cell not yet ended with Enter too).
    bool HoldsUnsavedEdits() const override;

protected:
    // Esc, the close box: edits not saved are dropped only when the user says so.
    void closeEvent(QCloseEvent* event) override;

private:
    void SetupGrid();

    const PositionGridSettings& settings_;
    FlexGrid* mshList_;
    GridCellEditor* editor_;
    QPushButton* cmdRefresh_;
    QPushButton* cmdSave_;
    QHash<QString, QString> loaded_;   // column 2 as read, by position code
};

class frmPositionLevel : public PositionGridWindow {
    Q_OBJECT
public:
    struct Properties {};
    explicit frmPositionLevel(QWidget* parent = nullptr) : PositionGridWindow(clsPositionGrid::LevelSettings(), parent) {}
    // Shows the grid as a window of its own over the main window, or brings the open one forward.
    static void Open();
};

class frmPositionItemMngr : public PositionGridWindow {
    Q_OBJECT
public:
    struct Properties {};
    explicit frmPositionItemMngr(QWidget* parent = nullptr) : PositionGridWindow(clsPositionGrid::ItemCountSettings(), parent) {}
    static void Open();
};
