#pragma once
// The employee picker ("Employee Selection List"): the company's employees in a list with
// a check box on every row.
//
// Mode 0 picks: the caller shows it modally and reads Selections (the employee numbers of
// the ticked rows, in list order) once it is gone; PickEmployees() does all of that.
// Mode 1 is maintenance, opened from the menu without waiting: its Permanent Deletion is
// the only way an employee leaves the database.
//
// Mode, Selections and SourceForm are the window's public properties: they stay while no
// picker is loaded, so a caller sets them before the show and reads them after it. The
// picker is one default window (WindowRegistry.h).

#include "modEmployeeSelection.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class CheckListView;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TypingPause;

class frmEmployeeList : public QDialog {
    Q_OBJECT
public:
    struct Properties {
        qint32 Mode = 0;              // 0 picking, 1 maintenance
        QStringList Selections;
        QPointer<QWidget> SourceForm;
    };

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

    // Mode 0 from `source`: hides it, shows a freshly loaded picker modally (a maintenance
    // picker left open gives way to it), shows `source` again and returns Selections.
    static QStringList PickEmployees(QWidget* source);
    // Mode 1: shows the picker, freshly listed, without waiting; a second call lists the
    // open picker again and brings it forward. The window is unloaded when closed.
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
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    void applyMode();
    void placeOver(const QWidget* parent);
    // The default picker when it is on screen; else a freshly loaded one over `parent`.
    static frmEmployeeList& loadDefault(QWidget* parent);
    // RefreshList under the please-wait window shown for `waiting`, then unticks "Show
    // selected items only". A failure is reported and leaves the list as it was.
    void refreshWithProgress(QWidget* waiting);
    void onShowSelectedOnly(bool checked);
    void pickSelection();
    void permanentDeletion();

    EmployeeSelection::CompanyScope scope_;   // the scope of the last load
    bool showingTickedOnly_ = false;
    TypingPause* typing_ = nullptr;
};
