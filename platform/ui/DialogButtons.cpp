/*
 * Adds OK and Close buttons, pushed right by a stretch, as a new row at the foot of the layout,
 * and returns both.
 */
#include "DialogButtons.h"

#include <QBoxLayout>
#include <QPushButton>

OkCloseButtons AddOkCloseButtons(QWidget* parent, QBoxLayout* layout, const QString& okCaption, const QString& closeCaption)
{
    OkCloseButtons b;
    b.ok = new QPushButton(okCaption, parent);
    b.ok->setObjectName(QStringLiteral("cmdOK"));
    b.close = new QPushButton(closeCaption, parent);
    b.close->setObjectName(QStringLiteral("cmdExit"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : {b.ok, b.close}) {
        // With auto-default off, neither button becomes the default one when it takes the focus.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    layout->addLayout(row);
    return b;
}
