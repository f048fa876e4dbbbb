#pragma once
// The company chooser: the companies by name; a pick makes one the selected company,
// reloads its profile and closes. Start-up shows it modally; the menu shows it modeless.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class frmSelectCompany : public QDialog {
    Q_OBJECT
public:
    // Reads the company list. Raises DatabaseError when the list cannot be read.
    explicit frmSelectCompany(QWidget* parent = nullptr);

    // Shows the chooser modeless over the main window, or brings the open one forward; a list
    // that cannot be read is told and nothing opens.
    static void Open();

    QTableWidget* mshList() const { return mshList_; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdExit() const { return cmdExit_; }

    // The pick (double-click, Enter in the list, Select): the current row's company becomes
    // the selected one and its profile is loaded. A list without a company row picks nothing.
    // A profile that cannot be loaded is told, and the earlier choice stays.
    void PickCurrentRow();

private:
    QTableWidget* mshList_;
    QPushButton* cmdSave_;
    QPushButton* cmdExit_;
};
