#pragma once
// Asked once, on a database that has no users yet: the first administrator's code, name
// and password (typed twice). There is no built-in account to fall back on.

#include "platform/ui/SmallFormDialog.h"

class frmFirstAdministrator : public SmallFormDialog {
    Q_OBJECT
public:
    explicit frmFirstAdministrator(const QString& notice, QWidget* parent = nullptr);
    void clearPasswords();

    QLineEdit* txtUserCode = nullptr;
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtConfirmation = nullptr;
};
