#include "frmFirstAdministrator.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFirstAdministrator::frmFirstAdministrator(const QString& notice, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("First Administrator"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("No user has been set up yet. Enter the administrator who will "
                                            "sign on first; that user can set up the others."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    lblNotice = new QLabel(notice, this);
    lblNotice->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    lblNotice->setVisible(!notice.isEmpty());
    layout->addWidget(lblNotice);

    auto* form = new QFormLayout;
    txtUserCode = new QLineEdit(this);
    txtUserName = new QLineEdit(this);
    txtPassword = new QLineEdit(this);
    txtConfirmation = new QLineEdit(this);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtConfirmation->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User code"), txtUserCode);
    form->addRow(QStringLiteral("Name"), txtUserName);
    form->addRow(QStringLiteral("Password"), txtPassword);
    form->addRow(QStringLiteral("Password again"), txtConfirmation);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Enter moves from box to box and, in the last, submits.
    const QList<QLineEdit*> order = {txtUserCode, txtUserName, txtPassword, txtConfirmation};
    for (int i = 0; i + 1 < order.size(); ++i)
        connect(order[i], &QLineEdit::returnPressed, order[i + 1], [next = order[i + 1]] { next->setFocus(); });
    connect(txtConfirmation, &QLineEdit::returnPressed, this, &QDialog::accept);
    txtUserCode->setFocus();
}

void frmFirstAdministrator::clearPasswords()
{
    txtPassword->clear();
    txtConfirmation->clear();
}

void frmFirstAdministrator::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
