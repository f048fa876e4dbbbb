#include "GridPanel.h"

#include "FlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QHBoxLayout* buttonRow(QWidget* host, const QStringList& captions, const QString& editor)
{
    auto* row = new QHBoxLayout;
    for (const QString& caption : captions) {
        auto* b = new QPushButton(caption, host);
        b->setObjectName(QStringLiteral("cmd") + QString(caption).remove(QLatin1Char(' ')) + editor);
        row->addWidget(b);
    }
    row->addStretch(1);
    return row;
}

} // namespace

GridPanel::GridPanel(const GridPanelTable& table, QWidget* parent)
    : QWidget(parent), grid_(new FlexGrid(this)), panel_(new QGroupBox(table.panelCaption, this)),
      fields_(new QWidget(panel_))
{
    grid_->setObjectName(table.gridName);
    grid_->setFocusPolicy(Qt::ClickFocus);
    auto* inPanel = new QVBoxLayout(panel_);
    inPanel->addWidget(fields_);
    using A = GridPanelTable::Arrangement;
    switch (table.arrangement) {
    case A::PanelBeside: {
        inPanel->addLayout(buttonRow(panel_, table.panelButtons, table.editor));
        auto* h = new QHBoxLayout(this);
        h->setContentsMargins(0, 0, 0, 0);
        auto* list = new QVBoxLayout;
        list->addWidget(grid_);
        list->addLayout(buttonRow(this, table.gridButtons, table.editor));
        h->addLayout(list, 3);
        h->addWidget(panel_, 2);
        break;
    }
    case A::PanelAbove: {
        inPanel->addLayout(buttonRow(panel_, table.panelButtons, table.editor));
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(panel_);
        v->addLayout(buttonRow(this, table.gridButtons, table.editor));
        v->addWidget(grid_, 1);
        break;
    }
    case A::LedgerAbove: {
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(panel_);
        v->addWidget(grid_, 1);
        v->addLayout(buttonRow(this, table.gridButtons + table.panelButtons, table.editor));
        break;
    }
    }
}
