#pragma once
// The sign-on dialog: user code and password. Enter in the code box moves to the
// password, Enter in the password signs on, Esc gives up.

#include "platform/ui/SmallFormDialog.h"

class frmSignOn : public SmallFormDialog {
    Q_OBJECT
public:
    explicit frmSignOn(const QString& notice, QWidget* parent = nullptr);
    QString userCode() const;
    QString password() const;
    // Empties the password box, so the text does not linger in the widget.
    void clearPassword();

    // Signs on only with a user code typed; else the code box takes the focus again.
    void accept() override;

    QLineEdit* txtUserCode = nullptr;
    QLineEdit* txtPassword = nullptr;
};
