#include "InlineListWindow.h"

#include "EntryKeys.h"
#include "FlexGrid.h"
#include "SaveCycle.h"
#include "ShapeKeys.h"
#include "ShowMessage.h"
#include "WindowRegistry.h"
#include "modGridFunctions.h"
#include "database/DatabaseError.h"

#include <QCloseEvent>
#include <QFrame>
#include <QFormLayout>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InlineListWindow::InlineListWindow(const EmployeeListFormTable& form, EmployeeListProperties& properties,
                                   const InlineListTable& table, Database& db, ListOf lists, QWidget* parent)
    : QWidget(parent), table_(table), logic_(table, db, lists)
{
    setWindowTitle(table.caption);
    setObjectName(QString::fromLatin1(form.window));
    EmployeeListForm::Hooks hooks;
    hooks.fillGrid = [this](const QString& empnum) { fillGrid(empnum); };
    // A walk to another employee would drop the entry: it asks first, as closing does.
    hooks.mayLeave = [this] { return mayDropEntry(); };
    // The list, where Enter and the arrows pick a row; without rows, the entry's first box.
    hooks.home = [this]() -> QWidget* {
        if (mshList->isEnabled())
            return mshList;
        return controls_->focusOrder().value(0);
    };
    form_ = new EmployeeListForm(form, properties, this, std::move(hooks));

    fmeList = new QGroupBox(table.listFrameCaption, this);
    fmeList->setObjectName(QStringLiteral("fmeList"));
    mshList = new FlexGrid(fmeList);
    mshList->setObjectName(QStringLiteral("mshList"));
    cmdAdd = new QPushButton(table.addButton.caption, fmeList);
    cmdAdd->setObjectName(table.addButton.name);
    cmdRemove = new QPushButton(table.removeButton.caption, fmeList);
    cmdRemove->setObjectName(table.removeButton.name);
    auto* listLayout = new QVBoxLayout(fmeList);
    listLayout->addWidget(mshList, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addStretch();
    listButtons->addWidget(cmdAdd);
    listButtons->addWidget(cmdRemove);
    listLayout->addLayout(listButtons);

    auto* entryFrame = new QGroupBox(table.entryFrameCaption, this);
    entryFrame->setObjectName(QStringLiteral("Frame1"));
    auto* entryLayout = new QVBoxLayout(entryFrame);
    auto* entryRows = new QFormLayout;
    entryLayout->addLayout(entryRows);
    controls_ = new RecordBoxes(logic_.entry(), entryFrame, entryRows, lists);
    cmdSave = new QPushButton(table.saveButton.caption, entryFrame);
    cmdSave->setObjectName(table.saveButton.name);
    entryLayout->addWidget(cmdSave, 0, Qt::AlignRight);
    entryLayout->addStretch();

    cmdExit = new QPushButton(QStringLiteral("Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    // Header on top; list and entry side by side; the pointer and Close at the bottom.
    auto* layout = new QVBoxLayout(this);
    if (form_->fmeProfileInfo) {
        form_->layOutProfileHeader({0, 3, 1, 4, 5, 2, 6});
        layout->addWidget(form_->fmeProfileInfo);
    }
    auto* body = new QHBoxLayout;
    body->addWidget(fmeList, 3);
    body->addWidget(entryFrame, 2);
    layout->addLayout(body, 1);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : form_->cmdDepartment)
        b->hide();   // the key buttons of this kind lie in the title strip, which never shows
    for (QWidget* w : {static_cast<QWidget*>(form_->fmePointer[0]), static_cast<QWidget*>(form_->fmePointer[2]),
                       static_cast<QWidget*>(form_->fmePointer[1])}) {
        if (!w)
            continue;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        for (QObject* c : w->children())
            if (auto* cw = qobject_cast<QWidget*>(c))
                h->addWidget(cw);
        bottom->addWidget(w);
    }
    bottom->addStretch();
    bottom->addWidget(cmdExit);
    layout->addLayout(bottom);

    connect(cmdAdd, &QPushButton::clicked, this, &InlineListWindow::AddEntry);
    connect(cmdRemove, &QPushButton::clicked, this, &InlineListWindow::RemoveEntry);
    connect(cmdSave, &QPushButton::clicked, this, &InlineListWindow::SaveEntry);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Windows::closeWindow(this); });
    // A row is picked by a click, by Return or Space, and by moving to it with the keys.
    connect(mshList, &QAbstractItemView::clicked, this, &InlineListWindow::PickCurrentRow);
    connect(mshList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&, const QModelIndex& before) {
                if (!filling_ && !mshList->returning())
                    pickRow(true, before.row());
            });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        EntryKeys::onKey(mshList, key, [this] { PickCurrentRow(); });
    connect(controls_, &RecordBoxes::edited, this, [this](const QString& field) {
        logic_.edited(logic_.entry().indexOf(field));
        updateButtons();
    });

    QList<QWidget*> order = controls_->focusOrder();
    order << cmdSave;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    EntryKeys::install(this, [this] { Windows::closeWindow(this); });
    auto pointerShown = [this] { return form_->logic().PointerVisible(); };
    QList<ShapeKey> keys = {{Qt::Key_A, Qt::ControlModifier, [this] { AddEntry(); }},
                            {Qt::Key_D, Qt::ControlModifier, [this] { RemoveEntry(); }},
                            {Qt::Key_PageUp, Qt::ControlModifier, [this, pointerShown] { if (pointerShown()) form_->Move(1); }},
                            {Qt::Key_PageDown, Qt::ControlModifier, [this, pointerShown] { if (pointerShown()) form_->Move(0); }}};
    if (table_.escapeWithModifiers)
        for (Qt::KeyboardModifiers mix : ShapeKeys::EveryModifierMix())
            if (mix != Qt::NoModifier && mix != Qt::ControlModifier)
                keys.append({Qt::Key_Escape, mix, [this] { Windows::closeWindow(this); }});
    if (table.saveKey)
        keys.append({table.saveKey, Qt::NoModifier, [this] {
                         if (cmdSave->isEnabled())
                             SaveEntry();
                     }});
    ShapeKeys::install(this, keys);
    updateButtons();
}

QString InlineListWindow::title() const
{
    return table_.messageTitle;
}

void InlineListWindow::fillGrid(const QString& empnum)
{
    // Another employee: the entry of the one before must not be saved for this one.
    if (empnum != shownEmpnum_) {
        logic_.employeeChanged();
        pickedRow_ = -1;
        showEntry(true);
    }
    shownEmpnum_ = empnum;
    refill();
    updateButtons();
}

void InlineListWindow::refill()
{
    logic_.openRows(shownEmpnum_);
    showRows();
}

void InlineListWindow::showRows()
{
    filling_ = true;
    try {
        FillGrid(*mshList, gridRows(logic_.listRows()), table_.visibleColumns);
    } catch (...) {
        filling_ = false;
        throw;
    }
    filling_ = false;
    fmeList->setTitle(logic_.countCaption());
    // The list keeps the room its columns need beside the entry (up to a good half of a window
    // that fits the screen), so they show side by side without scrolling across.
    constexpr int WidestList = 500;
    mshList->setMinimumWidth(qMax(mshList->minimumWidth(), qMin(SizedColumnsWidth(*mshList), WidestList)));
}

GridRows InlineListWindow::gridRows(const ListRows& rows)
{
    // The grid reads a cell's block as it paints, when nothing can be reported: a block that
    // cannot be read shows empty, and the next pick that needs it says what failed.
    return {rows.firstBlock().columnNames(), rows.rowCount(),
            [&rows](int row, int column) {
                try {
                    return rows.text(row, column);
                } catch (const DatabaseError&) {
                    return QString();
                }
            },
            [&rows](int column) { return rows.longestText(column); }};
}

bool InlineListWindow::mayDropEntry() const
{
    return MayDropEdits(logic_.unsaved(), table_.closeQuestion, MessageFlags::YesNo, title());
}

void InlineListWindow::closeEvent(QCloseEvent* event)
{
    if (!mayDropEntry()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void InlineListWindow::showEntry(bool clearDescriptions)
{
    controls_->show();
    if (clearDescriptions)
        for (int i = 0; i < table_.fields.size(); ++i)
            controls_->setDescription(i, QString());
}

void InlineListWindow::updateButtons()
{
    cmdSave->setEnabled(logic_.saveEnabled());
    cmdRemove->setEnabled(logic_.removeEnabled());
}

void InlineListWindow::PickCurrentRow()
{
    pickRow(true);
}

void InlineListWindow::pickRow(bool askFirst, int movedFrom)
{
    if (!mshList->isEnabled())
        return;
    const int row = mshList->Row() - 1;
    // A row copied into the entry replaces what was typed there: asked first, and a No leaves
    // the list on the row it was on (the one the entry holds, when it holds one).
    const bool replaces = !logic_.adding() && row >= 0 && row < logic_.listRows().rowCount();
    if (askFirst && replaces && !MayIgnoreEdits(logic_.unsaved(), title())) {
        const int back = movedFrom >= 0 ? movedFrom : pickedRow_;
        if (back >= 0 && back != row)
            mshList->returnToRow(back + 1);
        return;
    }
    if (!logic_.pickRow(row, shownEmpnum_))
        return;
    pickedRow_ = row;
    showEntry(false);
    for (int i = 0; i < table_.fields.size(); ++i)
        if (table_.fields[i].kind == RecordFieldKind::Code && !table_.fields[i].column.isEmpty())
            controls_->setDescription(i, logic_.listRows().text(row, table_.fields[i].column));
    updateButtons();
}

void InlineListWindow::AddEntry()
{
    // A new entry empties the one typed into: asked first.
    if (!MayIgnoreEdits(logic_.unsaved(), title()))
        return;
    logic_.add(QDate::currentDate());
    showEntry(true);
    updateButtons();
    if (QWidget* first = controls_->focusOrder().value(0))
        first->setFocus();
}

void InlineListWindow::SaveEntry()
{
    SaveCycle cycle;
    cycle.title = title();
    cycle.check = [this]() -> std::optional<SaveRefusal> {
        const std::optional<RecordRefusal> refusal = logic_.check();
        if (!refusal)
            return std::nullopt;
        return SaveRefusal{refusal->message, MessageFlags::OKOnly, {}, controls_->box(refusal->field)};
    };
    cycle.write = [this] {
        try {
            logic_.save(shownEmpnum_);
        } catch (const RowOnFileError& e) {
            // The row named is on file: after the message the list shows the rows as they are
            // now with that row selected, as the message tells to select it; the entry keeps
            // what was typed.
            throw SaveRefusal{e.reason() + QStringLiteral("\n\n") + RowOnFileShownText, MessageFlags::Critical, {},
                              nullptr, [this] { showRowOfEntry(); }};
        }
    };
    cycle.beforeSavedMessage = [this] { updateButtons(); };
    cycle.saved = table_.savedMessage;
    cycle.savedFlags = MessageFlags::OKOnly;
    // The rows again, with the saved one among them; a failed read leaves the save done.
    cycle.afterSave = [this] {
        try {
            refill();
        } catch (const DatabaseError& e) {
            ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, title());
        }
        mshList->setFocus();
    };
    RunSaveCycle(cycle);
}

void InlineListWindow::showRowOfEntry()
{
    try {
        showRows();
        if (const int row = logic_.rowOfEntry(shownEmpnum_); row >= 0) {
            filling_ = true;
            mshList->setRow(row + 1);
            filling_ = false;
        }
    } catch (const DatabaseError& e) {
        filling_ = false;
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, title());
    }
    updateButtons();
    if (mshList->isEnabled())
        mshList->setFocus();
}

void InlineListWindow::RemoveEntry()
{
    // Nothing picked: there is no row to remove.
    if (!logic_.hasPicked())
        return;
    if (!AskBeforeLosingWork(table_.removeQuestion, MessageFlags::YesNo, title()))
        return;
    try {
        const int removed = logic_.remove();
        ShowMessage(removed > 0 ? table_.removedMessage : table_.notRemovedMessage, MessageFlags::OKOnly, title());
        refill();
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, title());
    }
    if (logic_.listRows().rowCount() > 0) {
        pickRow(false);   // the entry's row is gone: the row now current takes its place
    } else {
        logic_.entry().clear(QDate::currentDate());
        showEntry(true);
    }
    updateButtons();
}
