#pragma once
// A list grid with the entry panel of its rows, as the tab editors of a record window lay them
// out (the employee file's dependents, leave ledger, skills and offenses): the grid with its
// Add and Remove buttons, and a framed panel whose boxes the window builds into fields(), with
// its Save button. The buttons are named for the editor ("cmdAddDependent", "cmdSaveSkill"),
// which binds them by name. The grid is reached by a click or by the window, never by Tab.

#include <QString>
#include <QStringList>
#include <QWidget>

class FlexGrid;
class QGroupBox;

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

class GridPanel : public QWidget {
    Q_OBJECT
public:
    GridPanel(const GridPanelTable& table, QWidget* parent);

    FlexGrid* grid() const { return grid_; }
    // Where the window builds the panel's boxes.
    QWidget* fields() const { return fields_; }
    QGroupBox* panel() const { return panel_; }

private:
    FlexGrid* grid_;
    QGroupBox* panel_;
    QWidget* fields_;
};
