/*
 * Builds a list grid and its framed entry panel in one of three layouts, then, once bind() is
 * called, ties its buttons and the grid's click and Enter to the editor's logic. Buttons are found
 * again by object name ("cmd", the caption without spaces, the editor), so button() gives null for
 * a caption the table did not list and each step here skips it. Every action goes through
 * actions_.run, so the window tells failures and shows states again. The grid's 1-based current
 * row becomes the logic's 0-based row and back. The constructor connects nothing, so the buttons
 * do nothing before bind().
 */
#include "GridPanel.h"

#include "EntryKeys.h"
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
        // The name must match what button() builds: caption "Add New" with editor "Dependent"
        // gives "cmdAddNewDependent".
        b->setObjectName(QStringLiteral("cmd") + QString(caption).remove(QLatin1Char(' ')) + editor);
        row->addWidget(b);
    }
    row->addStretch(1);
    return row;
}

} // namespace

GridPanel::GridPanel(const GridPanelTable& table, QWidget* parent)
    : QWidget(parent), grid_(new FlexGrid(this)), panel_(new QGroupBox(table.panelCaption, this)),
      fields_(new QWidget(panel_)), editor_(table.editor)
{
    grid_->setObjectName(table.gridName);
    // A stop of the window's tab order: the arrows choose a row, Enter loads it, Tab goes on
    // (a list grid is left by Tab at once).
    grid_->setFocusPolicy(Qt::StrongFocus);
    auto* inPanel = new QVBoxLayout(panel_);
    inPanel->addWidget(fields_);
    using A = GridPanelTable::Arrangement;
    switch (table.arrangement) {
    case A::PanelBeside: {
        // The panel's own buttons sit under its boxes here and in PanelAbove; in LedgerAbove they
        // join the grid's row instead.
        inPanel->addLayout(buttonRow(panel_, table.panelButtons, table.editor));
        auto* h = new QHBoxLayout(this);
        h->setContentsMargins(0, 0, 0, 0);
        auto* list = new QVBoxLayout;
        list->addWidget(grid_);
        list->addLayout(buttonRow(this, table.gridButtons, table.editor));
        // Stretch 3 against 2: the grid's side takes three fifths of the spare width, the panel
        // two fifths.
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
        // Grid buttons first, then the panel's, so the default captions show Add, Remove, Save in
        // that order.
        v->addLayout(buttonRow(this, table.gridButtons + table.panelButtons, table.editor));
        break;
    }
    }
    // Nothing to save or remove until a row is loaded or added.
    for (const char* caption : {"Save", "Remove"})
        if (QPushButton* b = button(QLatin1String(caption)))
            b->setEnabled(false);
}

QPushButton* GridPanel::button(const QString& caption) const
{
    return findChild<QPushButton*>(QStringLiteral("cmd") + QString(caption).remove(QLatin1Char(' ')) + editor_);
}

void GridPanel::bind(GridPanelActions actions)
{
    actions_ = std::move(actions);
    if (QPushButton* add = button(QStringLiteral("Add")))
        connect(add, &QPushButton::clicked, this, &GridPanel::addClicked);
    if (QPushButton* remove = button(QStringLiteral("Remove")))
        connect(remove, &QPushButton::clicked, this, &GridPanel::removeClicked);
    if (QPushButton* save = button(QStringLiteral("Save")))
        connect(save, &QPushButton::clicked, this, &GridPanel::saveClicked);
    connect(grid_, &QAbstractItemView::clicked, this, &GridPanel::pickSelected);
    // Enter on the grid loads its selected row, as a click does.
    EntryKeys::onKey(grid_, Qt::Key_Return, [this] { pickSelected(); });
    EntryKeys::onKey(grid_, Qt::Key_Enter, [this] { pickSelected(); });
}

void GridPanel::setStates(bool open, bool saveEnabled, bool removeEnabled)
{
    if (QPushButton* add = button(QStringLiteral("Add")))
        add->setEnabled(open);
    if (QPushButton* remove = button(QStringLiteral("Remove")))
        remove->setEnabled(removeEnabled);
    if (QPushButton* save = button(QStringLiteral("Save")))
        save->setEnabled(saveEnabled);
    for (QWidget* box : std::as_const(actions_.boxes))
        box->setEnabled(open);
}

void GridPanel::enterGoesToSave(QWidget* box)
{
    QPushButton* save = button(QStringLiteral("Save"));
    // `save` is the button as found now: with no Save button, Enter always moves on to the next
    // box.
    EntryKeys::onKey(box, Qt::Key_Return, [box, save] {
        if (save && save->isEnabled())
            save->setFocus();
        else
            EntryKeys::next(box);
    });
}

void GridPanel::saveFollowsBoxes(const QList<QWidget*>& windowOrder)
{
    QPushButton* save = button(QStringLiteral("Save"));
    QWidget* last = nullptr;
    // The last widget in the window's order that lies inside fields_; boxes outside the panel are
    // ignored, and with none inside, the tab order is left as it is.
    for (QWidget* w : windowOrder)
        if (fields_->isAncestorOf(w))
            last = w;
    // The grid and its buttons follow the boxes in the chain: Save put after the last box
    // stands before them.
    if (save && last)
        QWidget::setTabOrder(last, save);
}

void GridPanel::pickSelected()
{
    // Grid row 0 is the heading, so a Row() below 1 means no data row is chosen; grid row 3 is the
    // logic's row 2.
    if (!grid_->isEnabled() || grid_->Row() < 1)
        return;
    const int row = grid_->Row() - 1;
    // `true` marks a pick rather than Add; a refusal leaves both the entry and the grid's
    // selection as they are.
    if (actions_.mayDropEntry && !actions_.mayDropEntry(true))
        return;
    actions_.run([&] { actions_.pick(row); });
}

void GridPanel::focusFirstBox()
{
    if (QWidget* box = actions_.firstBox ? actions_.firstBox() : nullptr)
        box->setFocus();
}

void GridPanel::addClicked()
{
    if (actions_.mayDropEntry && !actions_.mayDropEntry(false))
        return;
    actions_.run([&] { actions_.add(); });
    // The focus moves whatever Add did, since run gives back no outcome.
    focusFirstBox();
}

void GridPanel::saveClicked()
{
    using Outcome = GridPanelActions::Outcome;
    Outcome done = Outcome::Nothing;
    actions_.run([&] { done = actions_.save(); });
    // Both Done and OnFile read the rows again; savedRow() + 1 turns the logic's row back into the
    // grid's, so logic row 0 selects grid row 1.
    if (done == Outcome::Done || done == Outcome::OnFile) {
        actions_.refill();
        // The row just written is the one selected, so Remove means the row the entry shows;
        // a new row refused for one on file: that row, as the refusal told to select it.
        if (const int row = actions_.savedRow(); row >= 0)
            grid_->setRow(row + 1);
        grid_->setFocus();
    } else if (done == Outcome::Refused) {
        focusFirstBox();
    }
}

void GridPanel::removeClicked()
{
    using Outcome = GridPanelActions::Outcome;
    // A disabled grid passes -1, as an empty one does, so remove() sees no selection.
    const int selected = grid_->isEnabled() ? grid_->Row() - 1 : -1;
    Outcome done = Outcome::Nothing;
    actions_.run([&] { done = actions_.remove(selected); });
    // Only a done removal reads the rows again; a refusal leaves the grid as shown.
    if (done == Outcome::Done)
        actions_.refill();
}
