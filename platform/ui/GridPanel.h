#pragma once
// A list grid with the entry panel of its rows, as the tab editors of a record window lay them
// out (the employee file's dependents, leave ledger, skills and offenses): the grid with its
// Add and Remove buttons, and a framed panel whose boxes the window builds into fields(), with
// its Save button. The buttons are named for the editor ("cmdAddDependent", "cmdSaveSkill").
// The grid is a stop of the window's tab order, as are the buttons; Tab leaves the grid at once.
//
// bind() gives the panel its behaviour over the editor's logic: Add, then the focus on the
// first box; Save, then the rows read into the grid again, the saved row selected and the
// focus on the grid (on a refusal, the first box; a new row refused for one on file, the rows
// as stored with that row selected, the focus on the grid); Remove of the grid's selected row; a row
// loaded by a click or by Enter on the grid; Enter on Save saves. Save and Remove start
// disabled; setStates() follows the logic after each change.

#include "TabEditorLogic.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class FlexGrid;
class QGroupBox;
class QPushButton;

struct GridPanelTable {
    enum class Arrangement {
        PanelBeside,   // the grid and its buttons at the left, the panel and its Save at the right
        PanelAbove,    // the panel and its Save, the grid's buttons, then the grid
        LedgerAbove,   // the panel without buttons, the grid, then every button in one row
    };
    QString gridName;       // "mshList(5)"
    QString editor;         // "Dependent"
    QString panelCaption;   // " Dependent's Information "
    Arrangement arrangement = Arrangement::PanelBeside;
    QStringList gridButtons = {QStringLiteral("Add"), QStringLiteral("Remove")};
    QStringList panelButtons = {QStringLiteral("Save")};
};

// The editor's logic as the panel calls it. Rows are 0-based.
struct GridPanelActions {
    using Outcome = TabEditorLogic::Outcome;
    // Runs one step of the editor: the window tells a failure its own way and shows the
    // logic's state again afterwards (setStates among it).
    std::function<void(const std::function<void()>&)> run;
    std::function<void()> add;
    std::function<void(int row)> pick;
    std::function<Outcome()> save;
    // The grid's selected row, -1 when the grid is empty or closed.
    std::function<Outcome(int selectedRow)> remove;
    // Reads the editor's rows into the grid.
    std::function<void()> refill;
    // The row the entry names after a save, -1 when none.
    std::function<int()> savedRow;
    // The box that takes the focus after Add and after a refusal; none leaves the focus alone.
    std::function<QWidget*()> firstBox;
    // The panel's controls that open and close with the editor (the boxes, their list buttons).
    QList<QWidget*> boxes;
    // Asked before Add (false) or a row pick (true) replaces the entry: true when it may (nothing
    // typed and unsaved, or the clerk agreed to drop it). None: never asked.
    std::function<bool(bool byPick)> mayDropEntry{};
};

class GridPanel : public QWidget {
    Q_OBJECT
public:
    GridPanel(const GridPanelTable& table, QWidget* parent);

    FlexGrid* grid() const { return grid_; }
    // Where the window builds the panel's boxes.
    QWidget* fields() const { return fields_; }
    QGroupBox* panel() const { return panel_; }
    // The panel's buttons by caption ("Add", "Save", "Remove"); null for one it lacks.
    QPushButton* button(const QString& caption) const;

    void bind(GridPanelActions actions);
    // Add while the editor is open, Save and Remove as the logic allows, the boxes with Add.
    void setStates(bool open, bool saveEnabled, bool removeEnabled);
    // Enter in `box` goes to Save when it can save, else on to the next box.
    void enterGoesToSave(QWidget* box);
    // Tab from the panel's last box goes on to its Save, then the grid and its buttons: the
    // window gives its focus order (set with the boxes in it) to find that last box.
    void saveFollowsBoxes(const QList<QWidget*>& windowOrder);

private:
    void pickSelected();
    void addClicked();
    void saveClicked();
    void removeClicked();
    void focusFirstBox();

    FlexGrid* grid_;
    QGroupBox* panel_;
    QWidget* fields_;
    QString editor_;
    GridPanelActions actions_;
};
