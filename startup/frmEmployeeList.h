#pragma once
// The employee picker ("Employee Selection List"): the company's employees in a list with
// a check box on every row.
//
// Mode 0 picks: the caller shows it modally and reads Selections (the employee numbers of
// the ticked rows, in list order) once it is gone; PickEmployees() does all of that.
// Mode 1 is maintenance, opened from the menu without waiting: its Permanent Deletion is
// the only way an employee leaves the database.
//
// Mode, Selections and SourceForm belong to the class, not to one window: they stay while
// no picker is open, so a caller sets them before the show and reads them after it.

#include <QDialog>
#include <QPointer>
#include <QStringList>

class CheckListView;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmEmployeeList : public QDialog {
    Q_OBJECT
public:
    explicit frmEmployeeList(QWidget* parent = nullptr);

    // The six buttons, by index: 0 Unselect All, 1 Swap, 2 Refresh List, 3 Select All,
    // 4 Permanent Deletion, 5 Close.
    void cmdFileValue_Click(int index);

    static qint32 Mode();
    static void setMode(qint32 mode);
    // The employee numbers the last Pick Selection took; empty until the first one.
    static QStringList Selections();
    static void setSelections(const QStringList& selections);
    // The window that opened the picker in mode 0; shown again when the picker closes.
    static QWidget* SourceForm();
    static void setSourceForm(QWidget* form);

    // Loads the list: the selected company's employees when the site keeps several companies.
    void RefreshList();
    // Selects the first row whose last name begins with the search text, in any letter case.
    void SearchList();

    // Mode 0 from `source`: hides it, shows a fresh list modally, shows `source` again and
    // returns Selections.
    static QStringList PickEmployees(QWidget* source);
    // Mode 1: shows a fresh list without waiting; the window deletes itself when closed.
    static frmEmployeeList* OpenMaintenance(QWidget* parent = nullptr);

    QLineEdit* txtSearch = nullptr;
    QCheckBox* chkFileValue0 = nullptr;   // "Show selected items only"
    CheckListView* lvwMain = nullptr;
    QPushButton* cmdFileValue[6] = {};
    QPushButton* cmdOK = nullptr;          // "Pick Selection"
    QGroupBox* fraCommands = nullptr;      // " Commands ": Permanent Deletion and Close

    void done(int result) override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The window can be dragged by its body as well as by its caption.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void buildControls();
    void applyMode();
    void onShowSelectedOnly(bool checked);
    void pickSelection();
    void permanentDeletion();
    void refreshWithBusyCursor();

    QPoint dragOffset_;
};
