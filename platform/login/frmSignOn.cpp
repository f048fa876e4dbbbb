#include "frmSignOn.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSignOn::frmSignOn(const QString& notice, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sign On"));
    auto* layout = new QVBoxLayout(this);
    lblNotice = new QLabel(notice, this);
    lblNotice->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    lblNotice->setVisible(!notice.isEmpty());
    layout->addWidget(lblNotice);

    auto* form = new QFormLayout;
    txtUserCode = new QLineEdit(this);
    txtPassword = new QLineEdit(this);
    txtPassword->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User code"), txtUserCode);
    form->addRow(QStringLiteral("Password"), txtPassword);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Sign On"));
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &frmSignOn::submit);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(txtUserCode, &QLineEdit::returnPressed, txtPassword, [this] { txtPassword->setFocus(); });
    connect(txtPassword, &QLineEdit::returnPressed, this, &frmSignOn::submit);
    txtUserCode->setFocus();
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

void frmSignOn::submit()
{
    if (userCode().isEmpty()) {
        txtUserCode->setFocus();
        return;
    }
    accept();
}

void frmSignOn::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
