#pragma once
// The allowance entry window: grants one allowance (or changes a grant) for the employee
// of the allowance list or for all employees. OK's enabled state is the unsaved flag; the
// amount and date are checked before anything is written, and a grant to all employees is
// asked about first, naming how many it reaches.

#include "clsAllowanceEntry.h"

#include <QDialog>
#include <memory>

class DateBox;
class FormBuilder;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmAllowanceFile : public QDialog {
    Q_OBJECT
public:
    frmAllowanceFile(const AllowanceGrant& grant, QWidget* parent = nullptr);

    // Shows the window modally for the grant; the list reads its rows again after, on the row
    // this gives (the list's key: the grant's code): the grant saved or found on file, or the
    // listed grant it was opened on; none for a new grant left unsaved.
    static QStringList Run(const AllowanceGrant& grant, QWidget* parent);

    void Save();
    void CloseAllowanceFile();
    const clsAllowanceEntry& entry() const { return entry_; }

    QLineEdit* txtTitle = nullptr;
    QComboBox* cmbFileValue = nullptr;
    QCheckBox* chkFileValue = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLabel* lblPercentage = nullptr;
    QRadioButton* optThisEmployee = nullptr;
    QRadioButton* optAllEmployees = nullptr;
    DateBox* dtpFileValue = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void reject() override { CloseAllowanceFile(); }

private:
    void takeControls();

    clsAllowanceEntry entry_;
    std::unique_ptr<FormBuilder> form_;
    QStringList rowToShow_;
};
