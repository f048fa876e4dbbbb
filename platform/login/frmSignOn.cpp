/*
 * Builds the sign-on dialog on SmallFormDialog, with its OK button relabelled Sign On. The code is
 * handed out trimmed and the password as typed.
 */
#include "frmSignOn.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

frmSignOn::frmSignOn(const QString& notice, QWidget* parent) : SmallFormDialog(QStringLiteral("Sign On"), parent)
{
    setNotice(notice);
    txtUserCode = addBox(QStringLiteral("User code"));
    txtPassword = addBox(QStringLiteral("Password"), QString(), true);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Sign On"));
    chainEnter({txtUserCode, txtPassword});
}

QString frmSignOn::userCode() const
{
    return txtUserCode->text().trimmed();
}

QString frmSignOn::password() const
{
    return txtPassword->text();
}

void frmSignOn::clearPassword()
{
    txtPassword->clear();
}

void frmSignOn::accept()
{
    // A code of only spaces trims to empty, so it is refused too.
    if (userCode().isEmpty()) {
        txtUserCode->setFocus();
        return;
    }
    SmallFormDialog::accept();
}
