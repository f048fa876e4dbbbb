/*
 * Builds the platform's small dialog: a hidden notice label, a form that subclasses fill through
 * addBox, and OK/Cancel wired to accept() and reject(). Subclasses add their boxes, then pass them
 * to chainEnter, which routes Return from box to box and finally to accept(). setNotice shows the
 * notice only when its text is non-empty.
 */
#include "SmallFormDialog.h"

#include "EntryKeys.h"
#include "WindowColours.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SmallFormDialog::SmallFormDialog(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    // The dialog is as large as its texts need and no other size: made narrower, its wrapped
    // explanation would keep its height and show only its middle lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    lblNotice = new QLabel(this);
    lblNotice->setWordWrap(true);
    lblNotice->setStyleSheet(QStringLiteral("color: %1;").arg(WindowColours::rgb(WindowColours::NoticeText)));
    lblNotice->hide();
    layout->addWidget(lblNotice);
    form = new QFormLayout;
    layout->addLayout(form);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // With autoDefault off, no button becomes the default for Return to press, so Return reaches
    // only the chainEnter handlers.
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
    // An empty list installs nothing and leaves the focus where it is.
    if (boxes.isEmpty())
        return;
    // For boxes a, b, c: Return in a focuses b, Return in b focuses c, and c's handler below
    // accepts.
    for (int i = 0; i + 1 < boxes.size(); ++i)
        EntryKeys::onKey(boxes[i], Qt::Key_Return, [next = boxes[i + 1]] { next->setFocus(); });
    EntryKeys::onKey(boxes.last(), Qt::Key_Return, [this] { accept(); });
    boxes.first()->setFocus();
}

void SmallFormDialog::setNotice(const QString& notice)
{
    lblNotice->setText(notice);
    // An empty notice hides the label, and the fixed-size layout shrinks back.
    lblNotice->setVisible(!notice.isEmpty());
}
