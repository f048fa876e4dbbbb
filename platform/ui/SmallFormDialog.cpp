#include "SmallFormDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SmallFormDialog::SmallFormDialog(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    lblNotice = new QLabel(this);
    lblNotice->setWordWrap(true);
    lblNotice->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    lblNotice->hide();
    layout->addWidget(lblNotice);
    form = new QFormLayout;
    layout->addLayout(form);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* b : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(b))
            push->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QLineEdit* SmallFormDialog::addBox(const QString& label, const QString& text, bool password)
{
    auto* box = new QLineEdit(text, this);
    if (password)
        box->setEchoMode(QLineEdit::Password);
    form->addRow(label, box);
    return box;
}

void SmallFormDialog::chainEnter(const QList<QLineEdit*>& boxes)
{
    if (boxes.isEmpty())
        return;
    for (int i = 0; i + 1 < boxes.size(); ++i)
        connect(boxes[i], &QLineEdit::returnPressed, boxes[i + 1], [next = boxes[i + 1]] { next->setFocus(); });
    connect(boxes.last(), &QLineEdit::returnPressed, this, &QDialog::accept);
    boxes.first()->setFocus();
}

void SmallFormDialog::setNotice(const QString& notice)
{
    lblNotice->setText(notice);
    lblNotice->setVisible(!notice.isEmpty());
}

void SmallFormDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
