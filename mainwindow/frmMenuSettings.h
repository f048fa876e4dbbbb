#pragma once
// " User Settings": where a privileged user grants and withdraws any user's rights: the
// menu rights of the File, Setup, Reports and employee-file groups (one tick list per
// tab) and the department / report-group access rows (tab "Rights"). Nothing is written
// until Save, which writes it all in one transaction and rebuilds the main menu; Close, Esc and
// choosing a user (another, or the same read again) ask before they drop rights changed and not
// saved.

#include "clsAccessRows.h"
#include "platform/ui/UnsavedEdits.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

// The two code lists the window looks codes up in ("objdepartment", "objRepGroup").
struct MenuSettingsCodeLists {
    // The description of a code, or "UNKNOWN".
    std::function<QString(const QString& list, const QString& code)> GetItem;
    // The pick list, starting from text; true with the picked code when the user picked one.
    std::function<bool(const QString& list, const QString& text, QString& code)> ShowList;
};

class frmMenuSettings : public QDialog, public UnsavedEditsHolder {
    Q_OBJECT
public:
    explicit frmMenuSettings(QWidget* parent = nullptr);
    // A modal dialog over the main window, made afresh at every opening.
    static void Open();

    // The lookup the window uses; an empty member restores the program's own.
    static void SetCodeLists(MenuSettingsCodeLists lists);

    // The tick lists: index 0 File, 1 Setup, 2 Reports, 4 Emp. File (there is no 3).
    static constexpr int SettingsListIndexes[] = {0, 1, 2, 4};

    // Controls, named as the window's parts are known.
    QLineEdit* txtFileValue(int index) const;        // 0 search, 1 UserID, 2 Name
    QTableWidget* mshFileValue() const { return userList_; }
    QTableWidget* mshList(int index) const;
    QCheckBox* chkFileValue(int index) const;
    QTabWidget* SSTab1() const { return tabs_; }
    QRadioButton* OptDepartment(int index) const;   // 1 all, 2 choose
    QRadioButton* optGroup(int index) const;        // 1 all, 2 choose
    QLineEdit* txtReport(int index) const;          // 2 department, 3 report group
    QLineEdit* lblDescription(int index) const;     // 2 department, 3 report group
    QToolButton* cmdShowList(int index) const;      // 2 department, 3 report group
    QTableWidget* mshRights() const { return rightsGrid_; }
    QPushButton* cmdFileValue(int index) const;     // 0 Save, 1 Close, 2 Add, 3 Del

    // A right ticked or unticked, an access row added or deleted, since the user's rights were
    // read or saved.
    bool HoldsUnsavedEdits() const override { return changed_; }

    // Status of a settings row ("1", "0" or as loaded) and whether it shows the tick.
    QString settingsStatus(int list, int row) const;
    bool settingsTicked(int list, int row) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Close, Esc and the dialog's own rejection close it the same way, asking first.
    void reject() override;

private:
    void buildLayout();
    void FormatGrids();
    void LoadUserList();
    void FormatSettingsGrid(int index);
    // The first row of the user list whose name matches the search text, or -1.
    int firstMatch(const QString& search) const;
    void searchKey(const QString& typed);
    void chooseUser();
    void toggleRow(int list, int row, int column);
    void setRowStatus(int list, int row, const QString& status);
    void selectAll(int list, bool ticked);
    void showCodeList(int index);
    void describeCode(int index);
    void addAccessRow();
    void deleteAccessRow();
    void save();
    void showAccessRows();

    QLineEdit* search_;
    QLineEdit* userId_;
    QLineEdit* userName_;
    QTableWidget* userList_;
    QTabWidget* tabs_;
    QTableWidget* lists_[5] = {};
    QCheckBox* selectAll_[5] = {};
    // The department scope and the report group frames alike.
    struct Scope {
        QRadioButton* all = nullptr;
        QRadioButton* one = nullptr;
        QLineEdit* code = nullptr;
        QToolButton* list = nullptr;
        QLineEdit* description = nullptr;
    };
    Scope departments_;
    Scope groups_;
    void chooseAll(Scope& scope);
    void chooseOne(Scope& scope);
    QTableWidget* rightsGrid_;
    QPushButton* save_;
    QPushButton* close_;
    QPushButton* add_;
    QPushButton* del_;
    clsAccessRows access_;
    bool changed_ = false;
    bool closing_ = false;
};
