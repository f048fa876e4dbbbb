/*
 * Builds the first-administrator dialog on SmallFormDialog. It shows an introduction and the
 * notice from the last try, then boxes for the code, the name and the password typed twice. The
 * caller reads the boxes through their public members.
 */
#include "frmFirstAdministrator.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

frmFirstAdministrator::frmFirstAdministrator(const QString& notice, QWidget* parent)
    : SmallFormDialog(QStringLiteral("First Administrator"), parent)
{
    auto* intro = new QLabel(QStringLiteral("No user has been set up yet. Enter the administrator who will sign on "
                                            "first. Further users are added by the system administrator with "
                                            "personnel --create-user; see README."),
                             this);
    intro->setWordWrap(true);
    // Row 0 puts the introduction above the rows added after it.
    form->insertRow(0, intro);
    setNotice(notice);
    txtUserCode = addBox(QStringLiteral("User code"));
    txtUserName = addBox(QStringLiteral("Name"));
    txtPassword = addBox(QStringLiteral("Password"), QString(), true);
    txtConfirmation = addBox(QStringLiteral("Password again"), QString(), true);
    chainEnter({txtUserCode, txtUserName, txtPassword, txtConfirmation});
}

void frmFirstAdministrator::clearPasswords()
{
    txtPassword->clear();
    txtConfirmation->clear();
}
