#pragma once
// The list of stored notices of step increment of one effectivity date, inside the main
// window: the way to the notice window (New, Edit), removal, search as you type, and the
// printing of every notice of the date. The list is read only by Search and after a removal.

#include <QWidget>

class DateBox;
class FlexGrid;
class QLineEdit;
class QMdiArea;
class QMenu;
class QPushButton;

class frmNOSI_Selection : public QWidget {
    Q_OBJECT
public:
    struct Properties {};

    explicit frmNOSI_Selection(QWidget* parent = nullptr);

    // Shows the default window in the main window's area, or brings the open one forward.
    static void Open();

    void LoadListNOSI();

    QLineEdit* txtLastname() const { return txtLastname_; }
    DateBox* dtpEffectivityDate() const { return dtpEffectivityDate_; }
    FlexGrid* grdEmployees() const { return grdEmployees_; }
    QMenu* mnuPopup() const { return mnuPopup_; }
    QPushButton* cmdSearch() const { return cmdSearch_; }
    QPushButton* cmdAddNew() const { return cmdAddNew_; }
    QPushButton* cmdMultiplePrint() const { return cmdMultiplePrint_; }
    QPushButton* cmdExit() const { return cmdExit_; }

    // The popup's entries, on the grid's current row.
    void mnuEdit();
    void mnuRemove();
    void multiplePrint();

private:
    // Whether the grid lists notices (not its design row nor the empty view).
    bool hasNotices() const;
    void search(const QString& text);

    QLineEdit* txtLastname_;
    DateBox* dtpEffectivityDate_;
    QPushButton* cmdSearch_;
    FlexGrid* grdEmployees_;
    QMenu* mnuPopup_;
    QPushButton* cmdAddNew_;
    QPushButton* cmdMultiplePrint_;
    QPushButton* cmdExit_;
};
