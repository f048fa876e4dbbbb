/*
 * Builds a list window around an EmployeeListForm: a profile header, the employee pointer and key
 * buttons, a grid of the employee's rows with a popup menu, an optional payroll date picker, and
 * Add and Exit buttons. The hooks given to the form fill the grid when an employee loads, then set
 * the count caption and header boxes, and choose which widget takes the focus. Add, View/Edit and
 * Delete arrive from buttons, the popup, double-clicks, Enter and the table's keys, and all meet
 * in RunPopupItem and openEntry, which ask logic_ for an EntryOpening of the current grid row and
 * hand it to openEntry_. Refill reads the rows again after a delete or save and selects a row
 * again by its key.
 */
#include "PopupListWindow.h"

#include "ButtonPictures.h"
#include "DateBox.h"
#include "EntryKeys.h"
#include "FlexGrid.h"
#include "IconStore.h"
#include "ShapeKeys.h"
#include "ShowMessage.h"
#include "WindowRegistry.h"
#include "modGridFunctions.h"
#include "database/DatabaseError.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>


PopupListWindow::PopupListWindow(const EmployeeListFormTable& form, EmployeeListProperties& properties,
                                 const PopupListTable& table, Database& db, OpenEntry openEntry, QWidget* parent)
    : QWidget(parent), table_(table), logic_(table, db), openEntry_(std::move(openEntry))
{
    setWindowTitle(table.caption);
    setObjectName(QString::fromLatin1(form.window));
    EmployeeListForm::Hooks hooks;
    hooks.fillGrid = [this](const QString& empnum) {
        // Set before the read, so Refill, ListPayDate and openEntry use this employee even when
        // the read throws.
        shownEmpnum_ = empnum;
        FillGrid(*mshList, logic_.readRows(empnum), table_.visibleOnLoad, table_.formatColumns);
    };
    hooks.finish = [this](const QString& empnum) {
        if (!table_.countCaption.isEmpty())
            fmeList->setTitle(logic_.countCaption());
        const QStringList texts = logic_.headerTexts(empnum);
        // headerTexts gives one text per header box in table order, so texts[i] belongs to
        // headerBoxes[i]; a box the form returns null for is skipped.
        for (int i = 0; i < texts.size(); ++i)
            if (QLineEdit* box = form_->headerBox(table_.headerBoxes[i].index))
                box->setText(texts[i]);
    };
    // The list, where Enter opens the row; without rows, Add (Enter adds), else the payroll date
    // that chooses the rows.
    hooks.home = [this]() -> QWidget* {
        if (mshList->isEnabled())
            return mshList;
        if (cmdAdd->isVisible() && cmdAdd->isEnabled())
            return cmdAdd;
        return dtpPayrollDate;
    };
    form_ = new EmployeeListForm(form, properties, this, std::move(hooks));

    fmeList = new QGroupBox(table.listFrameCaption, this);
    fmeList->setObjectName(QStringLiteral("fmeList"));
    mshList = new FlexGrid(fmeList);
    mshList->setObjectName(QStringLiteral("mshList"));
    mshList->setFlagColumns(table.flagColumns);
    mshList->setContextMenuPolicy(Qt::CustomContextMenu);
    (new QVBoxLayout(fmeList))->addWidget(mshList);
    // Only then does eventFilter see the frame's double-clicks.
    if (table.frameDoubleClickAdds)
        fmeList->installEventFilter(this);

    // The popup: Add New, View/Edit, Delete, a separator, Help; the shortcuts are shown
    // beside the items (the window's keys run them).
    popup_ = new QMenu(QStringLiteral("&PopUp"), this);
    popup_->setObjectName(QStringLiteral("keyPopUp"));
    struct Item {
        const char* key;
        const char* caption;
        const char* icon;
        const char* shortcut;
    };
    for (const Item& item : {Item{"keyAdd", "&Add New", "keyAddNew", "Ctrl+A"}, Item{"keyEdit", "&View/Edit", "keyEdit", "Ctrl+E"},
                             Item{"keyDelete", "&Delete", "keyDelete", "Ctrl+D"}, Item{"", "", "", ""},
                             Item{"keyHelp", "&Help", "keyHelp", "Ctrl+H"}}) {
        // The item with an empty key marks the separator.
        if (!*item.key) {
            popup_->addSeparator();
            continue;
        }
        QAction* action = popup_->addAction(QIcon(IconStore::image(QString::fromLatin1(item.icon))),
                                            QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.key));
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        action->setShortcutContext(Qt::WidgetShortcut);   // shown only; the window's keys act
        action->setShortcutVisibleInContextMenu(true);
        const QString key = QString::fromLatin1(item.key);
        // The key is copied into the lambda; popup items and run() share RunPopupItem, which
        // dispatches on that key.
        connect(action, &QAction::triggered, this, [this, key] { RunPopupItem(key); });
    }
    connect(mshList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup_->popup(mshList->viewport()->mapToGlobal(at)); });
    // Double-click and Enter or Return on the grid open the current row with no actionMade, while
    // the popup's View/Edit passes 1.
    connect(mshList, &QAbstractItemView::doubleClicked, this, &PopupListWindow::EditCurrentRow);
    EntryKeys::onKey(mshList, Qt::Key_Return, [this] { EditCurrentRow(); });
    EntryKeys::onKey(mshList, Qt::Key_Enter, [this] { EditCurrentRow(); });

    cmdAdd = new QPushButton(table.addButton.caption, this);
    cmdAdd->setObjectName(table.addButton.name);
    cmdExit = new QPushButton(table.exitButton.caption, this);
    cmdExit->setObjectName(table.exitButton.name);
    // The Add button passes no actionMade; the popup's Add and the Add key pass 0.
    connect(cmdAdd, &QPushButton::clicked, this, [this] { this->openEntry(0, std::nullopt); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Windows::closeWindow(this); });

    // Header on top with the pointer; the grid; the buttons at the bottom.
    auto* layout = new QVBoxLayout(this);
    // Header boxes are added only when the form has a profile frame, then laid out in headerOrder.
    if (form_->fmeProfileInfo) {
        for (const ListHeaderBox& box : table.headerBoxes)
            form_->addHeaderBox(box.index, box.label);
        form_->layOutProfileHeader(table.headerOrder);
        layout->addWidget(form_->fmeProfileInfo);
    }
    if (!table.payDateButton.isEmpty()) {
        cmdLoadNewDate = new QPushButton(table.payDateButton, this);
        cmdLoadNewDate->setObjectName(QStringLiteral("cmdLoadNewDate"));
        dtpPayrollDate = new DateBox(this);
        dtpPayrollDate->setObjectName(QStringLiteral("dtpPayrollDate"));
        auto* payDate = new QHBoxLayout;
        payDate->addWidget(cmdLoadNewDate);
        payDate->addWidget(dtpPayrollDate);
        payDate->addStretch();
        layout->addLayout(payDate);
        connect(cmdLoadNewDate, &QPushButton::clicked, this, &PopupListWindow::ListPayDate);
    }
    // A hidden Add button is also passed over by the home hook, which checks isVisible.
    if (table.addButton.caption.isEmpty())
        cmdAdd->hide();
    auto* pointer = new QHBoxLayout;
    auto place = [pointer](QWidget* w) {
        if (w)
            pointer->addWidget(w);
    };
    if (form_->table().pointer == EmployeeListFormTable::Pointer::Frames) {
        // The frames go in the order 0, 2, 1, and each frame gets a layout holding the widgets
        // already parented to it.
        for (int f : {0, 2, 1}) {
            QWidget* frame = form_->fmePointer[f];
            auto* h = new QHBoxLayout(frame);
            h->setContentsMargins(0, 0, 0, 0);
            for (QObject* c : frame->children())
                if (auto* cw = qobject_cast<QWidget*>(c))
                    h->addWidget(cw);
            place(frame);
        }
    } else {
        // cmdPosition[1] walks back and sits before the pointer text, and cmdPosition[0] walks on
        // after it, matching run(): Previous is Move(1) and Next is Move(0).
        place(form_->lblF3);
        place(form_->cmdPosition[1]);
        place(form_->txtPointer);
        place(form_->cmdPosition[0]);
        place(form_->lblF4);
    }
    if (table.walkCaptions.size() == 2 && form_->cmdPosition[0]) {
        // The first caption is for previous, so it goes on cmdPosition[1].
        form_->cmdPosition[1]->setText(table.walkCaptions[0]);
        form_->cmdPosition[0]->setText(table.walkCaptions[1]);
        SetButtonPicture(form_->cmdPosition[1], ButtonPicture::Back);
        SetButtonPicture(form_->cmdPosition[0], ButtonPicture::Next);
    }
    pointer->addStretch();
    // The key buttons: their picture and key; those past the two pick buttons do nothing, and
    // show it: they are never enabled, so no clerk presses their key and waits.
    const ButtonPicture pictures[] = {ButtonPicture::EmployeeList, ButtonPicture::DepartmentList,
                                      ButtonPicture::AllEmployees, ButtonPicture::PickInWalk};
    // The count is capped by both the four pictures and the captions: three captions give the
    // form's two buttons and one new disabled button named "cmdDepartment(2)".
    for (int i = 0; i < int(std::size(pictures)) && i < table.keyButtonCaptions.size(); ++i) {
        QPushButton* button = i < 2 ? form_->cmdDepartment[std::size_t(i)] : new QPushButton(this);
        if (i >= 2) {
            button->setObjectName(QStringLiteral("cmdDepartment(%1)").arg(i));
            button->setFocusPolicy(Qt::NoFocus);
            button->setEnabled(false);
        }
        // Only the first button gets the extra "Employee List" text.
        DressKeyButton(button, pictures[i], table.keyButtonCaptions[i], i == 0 ? QStringLiteral("Employee List") : QString());
        place(button);
    }
    layout->addLayout(pointer);
    layout->addWidget(fmeList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    QList<ShapeKey> keys;
    for (const ListKey& k : table.keys) {
        const ListAction action = k.action;
        // AnyModifiers expands to one key per modifier mix from ShapeKeys, so the key acts
        // whatever is held; otherwise only the given mix acts.
        const QList<Qt::KeyboardModifiers> mixes =
            k.modifiers == AnyModifiers ? ShapeKeys::EveryModifierMix() : QList<Qt::KeyboardModifiers>{k.modifiers};
        for (Qt::KeyboardModifiers mix : mixes)
            keys.append({k.key, mix, [this, action] { run(action); }});
    }
    ShapeKeys::install(this, keys);
}

bool PopupListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A filter sees only events sent to fmeList itself, so a double-click on the grid still
    // reaches the grid and edits.
    if (watched == fmeList && event->type() == QEvent::MouseButtonDblClick) {
        run(ListAction::Add);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int PopupListWindow::currentRow() const
{
    // A disabled grid is the empty list: no row.
    return mshList->isEnabled() ? mshList->Row() - 1 : -1;
}

void PopupListWindow::openEntry(int mode, std::optional<long> actionMade)
{
    std::optional<EntryOpening> opening = logic_.opening(mode, currentRow(), shownEmpnum_);
    // Edit with no current row gets no opening and does nothing; nothing opens without an
    // openEntry_ callback.
    if (!opening || !openEntry_)
        return;
    // beforeAdd may cancel the add by returning nothing; the properties it returns replace
    // same-named ones.
    if (mode == 0 && hooks_.beforeAdd) {
        const std::optional<QHash<QString, QString>> picked = hooks_.beforeAdd();
        if (!picked)
            return;
        opening->properties.insert(*picked);
    }
    openEntry_(*opening, actionMade);
}

void PopupListWindow::EditCurrentRow()
{
    openEntry(1, std::nullopt);
}

void PopupListWindow::run(ListAction action)
{
    switch (action) {
    case ListAction::Add: RunPopupItem(QStringLiteral("keyAdd")); break;
    case ListAction::Edit: RunPopupItem(QStringLiteral("keyEdit")); break;
    case ListAction::Delete: RunPopupItem(QStringLiteral("keyDelete")); break;
    case ListAction::Close: Windows::closeWindow(this); break;
    // Index 1 is the back button and index 0 the next one, as laid out in the constructor.
    case ListAction::Previous: form_->Move(1); break;
    case ListAction::Next: form_->Move(0); break;
    case ListAction::Individual: form_->ClickByKey(0); break;
    case ListAction::Department: form_->ClickByKey(1); break;
    }
}

void PopupListWindow::RunPopupItem(const QString& key)
{
    const QString& title = table_.messageTitle;
    if (key == QLatin1String("keyAdd")) {
        // The popup and the keys pass actionMade 0 for Add and 1 for Edit.
        openEntry(0, 0);
    } else if (key == QLatin1String("keyEdit")) {
        openEntry(1, 1);
    } else if (key == QLatin1String("keyDelete")) {
        const int row = currentRow();
        // With no current row, Delete asks nothing and does nothing.
        if (!logic_.hasRow(row))
            return;
        // The deleteRow hook takes the place of the question and the delete; it gets the row's
        // full opening, and the list is refilled afterwards either way.
        if (hooks_.deleteRow) {
            if (const std::optional<EntryOpening> opening = logic_.opening(1, row, shownEmpnum_))
                hooks_.deleteRow(*opening);
            Refill();
            return;
        }
        if (!AskBeforeLosingWork(logic_.deleteQuestion(row), MessageFlags::YesNo, title))
            return;
        try {
            const int removed = logic_.deleteRow(row);
            // Zero rows removed still refills; a DatabaseError shows its text and leaves the grid
            // untouched.
            ShowMessage(removed > 0 ? table_.deletedMessage : table_.notDeletedMessage, MessageFlags::Information, title);
            Refill();
        } catch (const DatabaseError& e) {
            ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, title);
        }
    } else if (key == QLatin1String("keyHelp")) {
        ShowMessage(table_.helpMessage, MessageFlags::OKOnly, title);
    }
}

void PopupListWindow::ListPayDate()
{
    // Without a pay date picker there is nothing to list.
    if (!dtpPayrollDate)
        return;
    try {
        // This replaces rows_ with the dated rows; a later Refill reads with the one-argument
        // readRows, which for a list by pay date gives every row.
        FillGrid(*mshList, logic_.readRows(shownEmpnum_, dtpPayrollDate->dateText()), table_.visibleOnLoad,
                 table_.formatColumns);
        if (!table_.countCaption.isEmpty())
            fmeList->setTitle(logic_.countCaption());
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, table_.messageTitle);
    }
}

void PopupListWindow::Refill(const QStringList& selectKey)
{
    // Taken before the read, since readRows and FillGrid replace both rows_ and the grid's current
    // row.
    const QStringList current = currentKey();
    try {
        FillGrid(*mshList, logic_.readRows(shownEmpnum_), table_.visibleOnRefill, table_.formatColumns);
        // The count follows the rows, after a save or a delete as after a load.
        if (!table_.countCaption.isEmpty())
            fmeList->setTitle(logic_.countCaption());
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, table_.messageTitle);
        return;
    }
    // The given key wins; when it is empty or not found, the key current before the refill is
    // tried, and otherwise the grid stays where FillGrid left it.
    if (!SelectRow(selectKey))
        SelectRow(current);
}

bool PopupListWindow::SelectRow(const QStringList& key)
{
    const int row = RowWithKey(logic_.rows(), table_.keyColumns, key);
    // No matching row, or a disabled grid that stands for an empty list, selects nothing.
    if (row < 0 || !mshList->isEnabled())
        return false;
    // Converts back to the grid's rows, which count from 1.
    mshList->setRow(row + 1);
    return true;
}
