#pragma once
// The plantilla item manager, inside the main window: every plantilla item in a list on the
// left; on the right the chosen item's occupant and pay data, saved for the item; an item frame
// over the list to add or edit an item (its save tied to the row it was opened on); Delete
// removes an item after a question. The logic is clsPlantillaItems'.
// Keys: Tab leaves the list for its buttons, then the details with their "..." pickers (F3 in
// a box opens its picker too), Save and Close; Esc closes the item frame when it is open,
// else the window, asking before dropping what was typed or picked and not saved.

#include "clsPlantillaItems.h"
#include "platform/ui/EntryBoxesState.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QWidget>

class FlexGrid;
class FormBuilder;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class frmPositionItemManager : public QWidget {
    Q_OBJECT
public:
    struct Properties {};

    explicit frmPositionItemManager(QWidget* parent = nullptr);
    ~frmPositionItemManager() override;

    // Shows the default window in the main window's area, or brings the open one forward.
    static void Open();

    void LoadPositionList();
    // The details of a list row (1-based): occupant and pay data.
    void enterRow(int row);
    void addNew();
    void edit();
    void saveItem();
    void saveOccupant();
    void deleteItem();

    FlexGrid* grdPositionList() const { return grdPositionList_; }
    QLineEdit* box(const char* name) const;
    QPushButton* button(const char* name) const;
    QGroupBox* fmePositionFile() const { return fmePositionFile_; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QScrollBar* flscrDupCount() const { return flscrDupCount_; }

    // The item's occupant or pay data changed since the row was entered or saved, or the open
    // item frame since it opened.
    bool HoldsUnsavedEdits() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The details as they stand (both frames).
    QList<EntryBoxesState> detailsState() const;
    // The occupant's and position's details hold what was typed since the row was entered or saved.
    bool detailsHeld() const;
    // Esc: the item frame when it is open (asking while it holds edits), else the window.
    void escape();
    PlantillaKey keyOfRow(int row) const;
    void pick(int button);
    void showOccupant(const PlantillaKey& key, int row);
    void showPayData(const PlantillaKey& key);
    void openFrame();

    FormBuilder* form_;
    FlexGrid* grdPositionList_;
    QGroupBox* fmePositionFile_;
    QScrollBar* flscrDupCount_;
    QLabel* lblDescription_;
    QPushButton* cmdSave_;
    QString enteredItemType_;
    QString enteredDupCount_;
    PlantillaKey remembered_;              // the key Edit found (empty for a new item)
    qint64 rememberedVersion_ = -1;        // and the item's version then
    qint64 loadedVersion_ = -1;            // the entered item's version (-1: not on file)
    PlantillaOccupant shownHolder_;        // who held the entered item as shown (none: vacant)
    bool gradePicked_ = false;             // the clerk picked the occupant's grade and step
    QPersistentModelIndex frameRow_;       // the row the item frame was opened on
    bool activated_ = false;
    QList<EntryBoxesState> detailsShown_;   // the details as the row was entered or saved
    EntryBoxesState frameShown_;            // the item frame as it opened
};
