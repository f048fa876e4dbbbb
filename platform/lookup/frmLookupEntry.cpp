#include "frmLookupEntry.h"

#include "LookupError.h"

#include "database/DatabaseError.h"
#include "platform/ui/ShowMessage.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLookupEntry::frmLookupEntry(const QString& title, const QString& code, const QString& description, SaveStep save,
                               QWidget* parent)
    : QDialog(parent), save_(std::move(save))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtCode = new QLineEdit(code, this);
    txtDescription = new QLineEdit(description, this);
    form->addRow(QStringLiteral("Code"), txtCode);
    form->addRow(QStringLiteral("Description"), txtDescription);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmLookupEntry::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(txtCode, &QLineEdit::returnPressed, txtDescription, [this] { txtDescription->setFocus(); });
    connect(txtDescription, &QLineEdit::returnPressed, this, &frmLookupEntry::accept);
    txtCode->setFocus();
}

void frmLookupEntry::accept()
{
    try {
        save_(txtCode->text(), txtDescription->text());
    } catch (const LookupError& e) {
        ShowMessage(e.message(), MessageFlags::Exclamation, windowTitle());
        return;
    } catch (const DatabaseError& e) {
        ShowMessage(e.message(), MessageFlags::Critical, windowTitle());
        return;
    }
    QDialog::accept();
}

void frmLookupEntry::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
