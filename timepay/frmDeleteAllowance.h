#pragma once
// The delete allowance window: removes the grant of the list's row from its employee or from
// all employees, where the date granted and the status match when asked. A removal from all
// employees is asked about first, naming how many grants go; success is said only when one did.

#include "clsAllowanceEntry.h"

#include <QDialog>
#include <memory>

class FormBuilder;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmDeleteAllowance : public QDialog {
    Q_OBJECT
public:
    frmDeleteAllowance(const AllowanceGrant& grant, QWidget* parent = nullptr);

    static void Run(const AllowanceGrant& grant, QWidget* parent);

    void DeleteGrants();
    void CloseDeleteAllowance();
    const clsDeleteAllowance& entry() const { return entry_; }

    QLineEdit* txtTitle = nullptr;
    QCheckBox* chkDateMatch = nullptr;
    QCheckBox* chkStatusMatch = nullptr;
    QRadioButton* optThisEmployee = nullptr;
    QRadioButton* optAllEmployees = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void reject() override { CloseDeleteAllowance(); }

private:
    clsDeleteAllowance entry_;
    std::unique_ptr<FormBuilder> form_;
};
