/*
 * Edits one user's settings and access rights in a fixed-size modal dialog. The constructor builds
 * the controls, sizes the grids and fills the user list; typing in the search box finds a user,
 * and choosing one loads a settings list for each index in SettingsListIndexes, plus the access
 * rows held by access_. The Rights tab adds and deletes access rows for a department scope and a
 * report group, whose codes are described through the replaceable codeLists(). changed_ records
 * edits not yet saved: choosing another user checks it, and closing asks through MayDropEdits.
 * Save writes every settings row and access row for the chosen user, then rebuilds the main
 * window's menu.
 */
#include "frmMenuSettings.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "frmMainMDIPersonnel.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/GridTabKeys.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypedTextGuard.h"
#include "platform/ui/WindowColours.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Every position and size in this file is written in twips; this converts one value to pixels.
int px(int twips) { return Twips::toPixels(twips); }

// The description given for a code when the lookup component, or the named list in it, is missing.
const QString Unknown = QStringLiteral("UNKNOWN");
// The names of the lookup lists used by the department scope and the report group scope.
const QString Department = QStringLiteral("objdepartment");
const QString ReportGroup = QStringLiteral("objRepGroup");

// Settings list columns.
constexpr int TickColumn = 0;
// Columns of a settings row, read back on save as user, code and status; only a status of exactly
// "1" shows as ticked.
constexpr int UserColumn = 1;
constexpr int CodeColumn = 2;
constexpr int StatusColumn = 5;
// Holds the tick as a bool beside its picture, so settingsTicked can read it without parsing text.
constexpr int TickedRole = Qt::UserRole + 1;

// The lookup component's lists; without it no single code is known, and only "all
// departments" and "all groups" can be granted.
MenuSettingsCodeLists programCodeLists()
{
    // GetItem: the description of a code in the named list, or "UNKNOWN" when the component or the
    // list is absent.
    return {[](const QString& list, const QString& code) {
                const LookupList* l = objTabulon ? objTabulon->list(list) : nullptr;
                return l ? l->GetItem(code) : Unknown;
            },
            [](const QString& list, const QString& text, QString& code) {
                // ShowList: opens the named list starting from the text; it returns false when
                // there is no component, no such list, or nothing was picked, and only on true is
                // the picked code written out.
                LookupList* l = objTabulon ? objTabulon->list(list) : nullptr;
                if (!l || !l->ShowList(text, true))
                    return false;
                code = l->Code();
                return true;
            }};
}

MenuSettingsCodeLists& codeLists()
{
    // Built once, on first use. SetCodeLists replaces its two functions, so a replacement holds
    // for every dialog opened afterwards.
    static MenuSettingsCodeLists lists = programCodeLists();
    return lists;
}

QPixmap tickPicture(bool ticked)
{
    // A 13×13 checkbox indicator drawn by the application style onto a transparent pixmap;
    // State_On gives the ticked look.
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 13, 13);
    option.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
    QPixmap pixmap(13, 13);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    return pixmap;
}

// Draws the tick picture in the middle of its cell, over the cell's background (the row's
// selection colour when it is the current right). The cell has no text, so no focus frame: the
// style draws it around a cell's text, which would show as an empty strip under the tick.
class CentredPictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Paints the cell background and selection through the style after removing the text, the
        // icon and the focus state.
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        cell.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
        cell.text.clear();
        cell.icon = QIcon();
        cell.state &= ~QStyle::State_HasFocus;
        const QWidget* view = option.widget;
        // With no owning widget the application style is used.
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
        // The picture that setRowStatus placed in the decoration role.
        const QPixmap tick = index.data(Qt::DecorationRole).value<QPixmap>();
        if (!tick.isNull())
            painter->drawPixmap(QStyle::alignedRect(option.direction, Qt::AlignCenter, tick.size(), option.rect), tick);
    }
};

// The search pattern as the user list compares it: ? one character, # one digit,
// * any run, [list] / [!list] one character of (not of) the list; the rest literally.
// An unclosed bracket makes a pattern that matches nothing.
QRegularExpression likePattern(const QString& pattern)
{
    // Anchored at both ends, so the whole text has to match. For example "SM?TH" becomes
    // ^SM\.TH-like ^SM.TH$, and "A#" becomes ^A[0-9]$.
    QString re = QStringLiteral("^");
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('?')) {
            re += QLatin1Char('.');
        } else if (c == QLatin1Char('#')) {
            re += QStringLiteral("[0-9]");
        } else if (c == QLatin1Char('*')) {
            re += QStringLiteral(".*");
        } else if (c == QLatin1Char('[')) {
            // A bracketed set runs to the first ']' after it. For example "[!A-C]" becomes [^A-C],
            // which matches one character outside A to C.
            const int close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                return QRegularExpression(QStringLiteral("(?!)"));
            QString set = pattern.mid(i + 1, close - i - 1);
            const bool negated = set.startsWith(QLatin1Char('!'));
            if (negated)
                set.remove(0, 1);
            QString escaped;
            for (const QChar s : set)
                escaped += (s == QLatin1Char('-')) ? QString(s) : QRegularExpression::escape(QString(s));
            re += QLatin1Char('[') + (negated ? QStringLiteral("^") : QString()) + escaped + QLatin1Char(']');
            // Jumps to the closing bracket, and the loop's increment then moves past it.
            i = close;
        } else {
            re += QRegularExpression::escape(QString(c));
        }
    }
    re += QLatin1Char('$');
    // DotMatchesEverything lets ? and * also match line breaks.
    return QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption);
}

QTableWidget* makeGrid(QWidget* parent)
{
    auto* grid = new QTableWidget(parent);
    // Read-only lists where a click selects one whole row, with no row numbers at the side.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    // A list of whole rows: Tab goes on to the next control, never from cell to cell.
    GridTabKeys::install(grid);
    return grid;
}

void setWidths(QTableWidget* grid, std::initializer_list<int> twips)
{
    // Widths are given in twips per column, in order. A width of 0 hides the column, so {1000,
    // 1500, 1500, 1500, 0, 0} hides columns 4 and 5.
    int column = 0;
    for (const int w : twips) {
        grid->setColumnHidden(column, w == 0);
        if (w)
            grid->setColumnWidth(column, px(w));
        ++column;
    }
}

QTableWidgetItem* cell(const QString& text)
{
    return new QTableWidgetItem(text);
}

} // namespace

void frmMenuSettings::SetCodeLists(MenuSettingsCodeLists lists)
{
    // A function left empty in the argument falls back to the program's own lookup for that one
    // function.
    const MenuSettingsCodeLists fallback = programCodeLists();
    codeLists().GetItem = lists.GetItem ? std::move(lists.GetItem) : fallback.GetItem;
    codeLists().ShowList = lists.ShowList ? std::move(lists.ShowList) : fallback.ShowList;
}

void frmMenuSettings::Open()
{
    // Modal and parented to the main window area; exec blocks until the dialog closes, and the
    // dialog is destroyed on return.
    frmMenuSettings dialog(MainWindowArea::Window());
    dialog.exec();
}

frmMenuSettings::frmMenuSettings(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" User Settings"));
    // A customised frame with only the title hint set, which asks for a title bar without the
    // window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(px(6555), px(6915));
    buildLayout();

    // Centred on the main window.
    if (const frmMainMDIPersonnel* main = frmMainMDIPersonnel::instance())
        move(main->frameGeometry().center() - rect().center());
    // Gives the empty lists their column widths; LoadUserList formats them again once it has
    // filled the user list.
    FormatGrids();
    // When the user list cannot be read, the failure is shown and the dialog still opens, with
    // nothing to search.
    try {
        LoadUserList();
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, QStringLiteral("Message"));
    }
}

void frmMenuSettings::buildLayout()
{
    // Places a widget inside its parent from twips values.
    auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(px(left), px(top), px(width), px(height));
    };
    // Caption labels are right-aligned, boxed, and 945×300 twips.
    auto label = [&](QWidget* parent, const QString& text, int left, int top) {
        auto* l = new QLabel(text, parent);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        l->setStyleSheet(WindowColours::captionLabelStyle());
        place(l, left, top, 945, 300);
        return l;
    };
    const QString entryLook = WindowColours::entryStyle();
    const QString descriptionLook = QStringLiteral("background-color: %1;").arg(WindowColours::rgb(WindowColours::DescriptionBackground));
    const QString frameLook = WindowColours::frameStyle();

    label(this, QStringLiteral("Search "), 300, 120);
    search_ = new QLineEdit(this);
    // The same name that the indexed accessor txtFileValue(0) stands for.
    search_->setObjectName(QStringLiteral("txtFileValue(0)"));
    search_->setStyleSheet(entryLook);
    place(search_, 1230, 120, 4950, 315);
    // The search box takes a backquote for an apostrophe, and the search uses it too.
    TypedTextGuard::set(search_, TypedTextGuard::ApostropheToBackquote);
    // Each typed key is passed to searchKey along with the character typed.
    EntryKeys::onTyping(search_, [this](const QString& typed) { searchKey(typed); });
    EntryKeys::onKey(search_, Qt::Key_Down, [this] { userList_->setFocus(); });
    // Enter picks the first user the search finds.
    EntryKeys::onKey(search_, Qt::Key_Return, [this] {
        // firstMatch returns -1 when no name matches, and then Enter does nothing.
        if (const int row = firstMatch(search_->text()); row >= 0) {
            userList_->setCurrentCell(row, 0);
            chooseUser();
        }
    });

    auto* personal = new QGroupBox(QStringLiteral(" Personal Information "), this);
    personal->setStyleSheet(frameLook);
    place(personal, 240, 540, 5955, 1005);
    label(personal, QStringLiteral("UserID "), 180, 270);
    userId_ = new QLineEdit(personal);
    userId_->setReadOnly(true);
    place(userId_, 1140, 270, 990, 315);
    label(personal, QStringLiteral("Name "), 180, 600);
    userName_ = new QLineEdit(personal);
    userName_->setReadOnly(true);
    place(userName_, 1140, 600, 4620, 315);

    // The user list stays hidden until a search starts. It lies over the Personal Information
    // frame, just under the search box.
    userList_ = makeGrid(this);
    userList_->setColumnCount(6);
    userList_->horizontalHeader()->hide();
    place(userList_, 1230, 420, 4965, 1185);
    userList_->hide();
    EntryKeys::onKey(userList_, Qt::Key_Return, [this] { chooseUser(); });
    // A click on any cell chooses that row's user.
    connect(userList_, &QTableWidget::cellClicked, this, [this] { chooseUser(); });

    tabs_ = new QTabWidget(this);
    place(tabs_, 90, 1590, 6315, 4725);
    const QString captions[] = {QStringLiteral("File"), QStringLiteral("Setup"), QStringLiteral("Reports"),
                                QStringLiteral("Rights"), QStringLiteral("Emp. File")};
    QWidget* pages[5];
    // Page index 3 is the Rights page that the code below fills.
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget;
        tabs_->addTab(pages[i], captions[i]);
    }
    // Each index in SettingsListIndexes gets its own settings list and Select All box on the
    // matching page.
    for (const int i : SettingsListIndexes) {
        QTableWidget* list = makeGrid(pages[i]);
        list->setItemDelegateForColumn(TickColumn, new CentredPictureDelegate(list));
        place(list, 150, 300, 6015, 3585);
        lists_[i] = list;
        // Clicks and double clicks are both sent to toggleRow, which ignores every column except
        // the tick column.
        connect(list, &QTableWidget::cellClicked, this, [this, i](int row, int column) { toggleRow(i, row, column); });
        connect(list, &QTableWidget::cellDoubleClicked, this,
                [this, i](int row, int column) { toggleRow(i, row, column); });
        // Space ticks and unticks the current right, as a click on its tick does.
        EntryKeys::onKey(list, Qt::Key_Space, [this, i, list] {
            if (list->currentRow() >= 0)
                toggleRow(i, list->currentRow(), TickColumn);
        });
        auto* box = new QCheckBox(QStringLiteral("Select All"), pages[i]);
        // As wide as its caption, its right edge under the list's: wider, its focus colour would
        // run on as an empty strip to the page's edge.
        place(box, 0, 4000, 0, 255);
        // Sized from the box's size hint and moved so its right edge lines up with the list's
        // right edge: x = right + 1 − width.
        box->setGeometry(list->geometry().right() + 1 - box->sizeHint().width(), box->y(), box->sizeHint().width(), box->height());
        selectAll_[i] = box;
        // clicked fires only on a user action, so FormatSettingsGrid's setChecked never runs
        // selectAll.
        connect(box, &QCheckBox::clicked, this, [this, i](bool ticked) { selectAll(i, ticked); });
    }

    QWidget* rights = pages[3];
    // The department scope and the report group: the same frame of two options, a code
    // box, its list button and the description beside it.
    auto scopeFrame = [&](const QString& caption, int top, const QString& allText, const QString& oneText, int boxTop) {
        auto* frame = new QGroupBox(caption, rights);
        frame->setStyleSheet(frameLook);
        place(frame, 120, top, 5430, 1140);
        // Member order: the "all" option, the "one" option, the code box, the list button, the
        // description.
        Scope s{new QRadioButton(allText, frame), new QRadioButton(oneText, frame), new QLineEdit(frame),
                new QToolButton(frame), new QLineEdit(frame)};
        // The two options one above the other, each as wide as the frame: side by side the
        // longer caption was cut off.
        place(s.all, 165, 255, 5100, 240);
        place(s.one, 165, 465, 5100, 240);
        s.code->setStyleSheet(entryLook);
        place(s.code, 435, boxTop, 1140, 315);
        s.list->setText(QStringLiteral("..."));
        place(s.list, 1560, boxTop, 375, 330);
        s.description->setReadOnly(true);
        s.description->setStyleSheet(descriptionLook);
        place(s.description, 1950, boxTop + 15, 3270, 315);
        return s;
    };
    // The accessors txtReport, lblDescription and cmdShowList reach the department scope as index
    // 2 and the group scope as any other index (3 in this file).
    departments_ = scopeFrame(QStringLiteral(" Department Scope "), 120, QStringLiteral("All departments"),
                              QStringLiteral("Choose a department"), 705);
    groups_ = scopeFrame(QStringLiteral(" Report Group "), 1260, QStringLiteral("All Groups"),
                         QStringLiteral("Choose a particular group"), 720);

    rightsGrid_ = makeGrid(rights);
    rightsGrid_->setColumnCount(6);
    rightsGrid_->setHorizontalHeaderLabels({QStringLiteral("Empnum"), QStringLiteral("DeptCode"),
                                            QStringLiteral("Department"), QStringLiteral("RepGroup"),
                                            QStringLiteral("Report Group"), QStringLiteral("Status")});
    place(rightsGrid_, 120, 2500, 5445, 1545);
    add_ = new QPushButton(QStringLiteral("Add"), rights);
    place(add_, 5610, 2500, 570, 390);
    del_ = new QPushButton(QStringLiteral("Del"), rights);
    place(del_, 5610, 2920, 570, 390);
    // Stays off until a rights row is clicked.
    del_->setEnabled(false);

    save_ = new QPushButton(QStringLiteral("Save"), this);
    place(save_, 3480, 6315, 1320, 480);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    place(close_, 4890, 6330, 1320, 450);

    // Both scopes start at "all", with "*" in a shut code box.
    departments_.all->setChecked(true);
    groups_.all->setChecked(true);
    departments_.code->setText(QStringLiteral("*"));
    departments_.code->setEnabled(false);
    groups_.code->setText(QStringLiteral("*"));
    groups_.code->setEnabled(false);
    // Enter in a code box moves on, and leaving the box looks its code up. No button is a
    // default button: Enter never presses Add (or Save) past the lookup.
    EntryKeys::attach(departments_.code);
    EntryKeys::attach(groups_.code);
    // Guarded pointers, because the connection sits on qApp and focus can move while the dialog's
    // children are being destroyed; a null entry shows that is happening.
    const QList<QPointer<QLineEdit>> lookupBoxes = {departments_.code, departments_.description, groups_.code,
                                                    groups_.description};
    connect(qApp, &QApplication::focusChanged, this, [this, lookupBoxes](QWidget* old, QWidget*) {
        if (lookupBoxes.contains(nullptr))
            return;   // the window is going
        // Focus leaving a code box looks up that code's description.
        if (old == departments_.code)
            describeCode(2);
        else if (old == groups_.code)
            describeCode(3);
    });
    // Makes sure Enter in any box never presses one of these buttons.
    for (QPushButton* button : {add_, del_, save_, close_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    connect(departments_.all, &QRadioButton::clicked, this, [this] { chooseAll(departments_); });
    connect(departments_.one, &QRadioButton::clicked, this, [this] { chooseOne(departments_); });
    connect(groups_.all, &QRadioButton::clicked, this, [this] { chooseAll(groups_); });
    connect(groups_.one, &QRadioButton::clicked, this, [this] { chooseOne(groups_); });
    connect(departments_.list, &QToolButton::clicked, this, [this] { showCodeList(2); });
    connect(groups_.list, &QToolButton::clicked, this, [this] { showCodeList(3); });
    // The clicked row becomes the current access row, which is the one Del removes.
    connect(rightsGrid_, &QTableWidget::cellClicked, this, [this](int row) {
        access_.setCurrentRow(row);
        del_->setEnabled(true);
    });
    connect(add_, &QPushButton::clicked, this, &frmMenuSettings::addAccessRow);
    connect(del_, &QPushButton::clicked, this, &frmMenuSettings::deleteAccessRow);
    connect(save_, &QPushButton::clicked, this, &frmMenuSettings::save);
    // Close goes through reject, which asks before unsaved edits are dropped.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // Starts with an empty rights grid.
    showAccessRows();
}

void frmMenuSettings::closeEvent(QCloseEvent* event)
{
    // closing_ is set while reject runs, so a close that reject has already agreed to does not ask
    // the question a second time.
    if (!closing_ && !MayDropEdits(HoldsUnsavedEdits(), DropEditsQuestion, MessageFlags::YesNo, QStringLiteral("Message"))) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmMenuSettings::reject()
{
    if (!MayDropEdits(HoldsUnsavedEdits(), DropEditsQuestion, MessageFlags::YesNo, QStringLiteral("Message")))
        return;
    // The flag covers only the base reject call and is cleared straight after.
    closing_ = true;
    QDialog::reject();
    closing_ = false;
}

QLineEdit* frmMenuSettings::txtFileValue(int index) const
{
    // Any index other than 0 or 1 gives the name box.
    return index == 0 ? search_ : index == 1 ? userId_ : userName_;
}

QTableWidget* frmMenuSettings::mshList(int index) const
{
    // Indexes outside 0 to 4 give null.
    return index >= 0 && index < 5 ? lists_[index] : nullptr;
}

QCheckBox* frmMenuSettings::chkFileValue(int index) const
{
    return index >= 0 && index < 5 ? selectAll_[index] : nullptr;
}

QRadioButton* frmMenuSettings::OptDepartment(int index) const
{
    // 1 is the "all" option; any other index is the "one" option.
    return index == 1 ? departments_.all : departments_.one;
}

QRadioButton* frmMenuSettings::optGroup(int index) const
{
    return index == 1 ? groups_.all : groups_.one;
}

QLineEdit* frmMenuSettings::txtReport(int index) const
{
    return index == 2 ? departments_.code : groups_.code;
}

QLineEdit* frmMenuSettings::lblDescription(int index) const
{
    return index == 2 ? departments_.description : groups_.description;
}

QToolButton* frmMenuSettings::cmdShowList(int index) const
{
    return index == 2 ? departments_.list : groups_.list;
}

QPushButton* frmMenuSettings::cmdFileValue(int index) const
{
    // 0 is Save, 1 is Close, 2 is Add, and any other index is Del.
    switch (index) {
    case 0:
        return save_;
    case 1:
        return close_;
    case 2:
        return add_;
    default:
        return del_;
    }
}

QString frmMenuSettings::settingsStatus(int list, int row) const
{
    // A missing status cell reads as an empty string.
    const QTableWidgetItem* item = lists_[list]->item(row, StatusColumn);
    return item ? item->text() : QString();
}

bool frmMenuSettings::settingsTicked(int list, int row) const
{
    const QTableWidgetItem* item = lists_[list]->item(row, TickColumn);
    // A missing tick cell reads as unticked.
    return item && item->data(TickedRole).toBool();
}

void frmMenuSettings::FormatGrids()
{
    setWidths(userList_, {1000, 1500, 1500, 1500, 0, 0});
    // A user's code and name show on one line, whole: a column is widened to its longest text
    // (the list scrolls across), never wrapped into a second line of the row.
    userList_->setWordWrap(false);
    // Widens each visible column to fit its longest text but never below the given width. For
    // example, a 1500-twip column whose text needs less stays at 1500.
    for (int column = 0; column < 4; ++column) {
        const int given = userList_->columnWidth(column);
        userList_->resizeColumnToContents(column);
        userList_->setColumnWidth(column, qMax(given, userList_->columnWidth(column)));
    }
    // Only the department and report group descriptions show; the codes and the status stay in
    // hidden columns.
    setWidths(rightsGrid_, {0, 0, 2650, 0, 2650, 0});
}

void frmMenuSettings::LoadUserList()
{
    // Runs spSearch_Users with an empty first value and "2" as the second value.
    const Recordset rs = PayrollConnection().run(
        Statement(QStringLiteral("spSearch_Users")).text(QString()).text(QStringLiteral("2")).separatedBy(QStringLiteral(", ")));
    // An empty result leaves the list as it was.
    if (rs.isEmpty())
        return;
    // At most the first six columns of each row are copied.
    userList_->setRowCount(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        for (int c = 0; c < 6 && c < rs.columnCount(); ++c)
            userList_->setItem(r, c, cell(rs.text(r, c)));
    FormatGrids();
}

void frmMenuSettings::FormatSettingsGrid(int index)
{
    QTableWidget* list = lists_[index];
    // Only the tick column (800 twips) and column 3 (5000 twips) show. The user, code and status
    // columns are hidden but are still read on save.
    setWidths(list, {800, 0, 0, 5000, 0, 0});
    if (QTableWidgetItem* heading = list->horizontalHeaderItem(TickColumn))
        heading->setText(QString());
    // Rebuilds each row's tick from the status text it was loaded with.
    for (int row = 0; row < list->rowCount(); ++row)
        setRowStatus(index, row, settingsStatus(index, row));
    // Clearing the box here must leave the ticks as loaded.
    QSignalBlocker quiet(selectAll_[index]);
    selectAll_[index]->setChecked(false);
}

void frmMenuSettings::setRowStatus(int list, int row, const QString& status)
{
    QTableWidget* grid = lists_[list];
    // The status cell is created when the row has none.
    if (QTableWidgetItem* item = grid->item(row, StatusColumn))
        item->setText(status);
    else
        grid->setItem(row, StatusColumn, cell(status));
    // Only the exact text "1" counts as ticked; any other status shows unticked.
    const bool ticked = status == QLatin1String("1");
    QTableWidgetItem* tick = grid->item(row, TickColumn);
    if (!tick) {
        tick = cell(QString());
        grid->setItem(row, TickColumn, tick);
    }
    // The cell came with the row's settings group; the tick alone shows there.
    tick->setData(Qt::DisplayRole, QVariant());
    tick->setData(Qt::DecorationRole, tickPicture(ticked));
    tick->setData(TickedRole, ticked);
}

void frmMenuSettings::toggleRow(int list, int row, int column)
{
    // Even a list with a single right can be toggled; an empty one has nothing to toggle.
    if (lists_[list]->rowCount() == 0 || column != TickColumn)
        return;
    // "1" becomes "0", and any other status becomes "1".
    setRowStatus(list, row, settingsStatus(list, row) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    changed_ = true;
}

void frmMenuSettings::selectAll(int list, bool ticked)
{
    QTableWidget* grid = lists_[list];
    // Repainting is switched off during the loop so the list redraws once.
    grid->setUpdatesEnabled(false);
    for (int row = 0; row < grid->rowCount(); ++row)
        setRowStatus(list, row, ticked ? QStringLiteral("1") : QStringLiteral("0"));
    grid->setUpdatesEnabled(true);
    // Select All on an empty list leaves changed_ alone. On a list with rows it marks a change
    // even when nothing actually flips.
    changed_ = changed_ || grid->rowCount() > 0;
}

// A typed character (Backspace and Enter included) searches the user list for the first
// user whose first name part begins with the box's text and that character; the first
// character typed into an empty box only hides the list.
void frmMenuSettings::searchKey(const QString& typed)
{
    // Tests the box's text before the typed character is added, so a first character typed into an
    // empty box only hides the list.
    if (search_->text().trimmed().isEmpty()) {
        userList_->hide();
        return;
    }
    userList_->show();
    userList_->raise();
    // Searches with the typed character added on.
    if (const int row = firstMatch(search_->text() + typed); row >= 0) {
        userList_->setCurrentCell(row, 0);
        userList_->selectRow(row);
        // Scrolls so the match sits at the top of the list.
        userList_->scrollToItem(userList_->item(row, 0), QAbstractItemView::PositionAtTop);
    }
}

int frmMenuSettings::firstMatch(const QString& search) const
{
    // A blank search matches no one.
    if (search.trimmed().isEmpty())
        return -1;
    // Both sides are upper-cased so case does not matter, and a trailing * makes the search a
    // prefix match. For example "smi" becomes ^SMI.*$, which matches "SMITH" in column 1. The
    // user's own ?, #, * and [ work as wildcards.
    const QRegularExpression pattern = likePattern(search.toUpper() + QLatin1Char('*'));
    for (int row = 0; row < userList_->rowCount(); ++row) {
        const QTableWidgetItem* name = userList_->item(row, 1);
        if (name && pattern.match(name->text().toUpper()).hasMatch())
            return row;
    }
    return -1;
}

void frmMenuSettings::chooseUser()
{
    // With no current row there is no user to choose.
    const int row = userList_->currentRow();
    if (row < 0)
        return;
    // Reading a user's rights drops the ticks shown: changed and not saved, the clerk says so
    // first, and No keeps the user and the ticks as they stand.
    if (!MayDropEdits(changed_, DropEditsQuestion, MessageFlags::YesNo, QStringLiteral("Message"))) {
        search_->clear();
        userList_->hide();
        search_->setFocus();
        return;
    }
    auto text = [&](int column) {
        const QTableWidgetItem* item = userList_->item(row, column);
        return item ? item->text() : QString();
    };
    userId_->setText(text(0));
    // "LAST, FIRST MIDDLE" for an employee; a user who is no employee has a name only.
    QString name = text(1);
    // For example, columns "DELA CRUZ", "JUAN" and "P" give "DELA CRUZ, JUAN P".
    if (!text(2).isEmpty())
        name += QStringLiteral(", ") + text(2);
    if (!text(3).isEmpty())
        name += QLatin1Char(' ') + text(3);
    userName_->setText(name);
    search_->clear();
    userList_->hide();

    try {
        // One settings group value per list index, passed as the second value of the statement.
        const QString groups[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QString(),
                                  QStringLiteral("5")};
        for (const int i : SettingsListIndexes) {
            const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("sp_Personnel_GetUserSettings"))
                                                             .text(userId_->text()).text(groups[i])
                                                             .separatedBy(QStringLiteral(", ")));
            QTableWidget* list = lists_[i];
            // clear removes the old items and headings before the new rows are loaded.
            list->clear();
            // Keeps at least six columns, so StatusColumn exists even for a narrower result.
            list->setColumnCount(qMax(6, rs.columnCount()));
            list->setHorizontalHeaderLabels(rs.columnNames());
            list->setRowCount(rs.rowCount());
            for (int r = 0; r < rs.rowCount(); ++r)
                for (int c = 0; c < rs.columnCount(); ++c)
                    list->setItem(r, c, cell(rs.text(r, c)));
        }
        // Formatting waits until every list is loaded.
        for (const int i : SettingsListIndexes) {
            FormatSettingsGrid(i);
            // The right Space ticks shows selected from the start.
            if (lists_[i]->rowCount() > 0)
                lists_[i]->selectRow(0);
        }
        tabs_->setCurrentIndex(0);
        lists_[0]->setFocus();

        // The option buttons keep their choice; the code boxes start from "all" again.
        departments_.code->setText(QStringLiteral("*"));
        departments_.description->clear();
        groups_.code->setText(QStringLiteral("*"));
        groups_.description->clear();
        const Recordset rights = PayrollConnection().run(
            Statement(QStringLiteral("sp_Personnel_GetUserRights")).text(userId_->text()));
        QVector<AccessRow> rows;
        // Each rights row is read as six values, in the order of the rights grid's columns.
        for (int r = 0; r < rights.rowCount(); ++r)
            rows.push_back({rights.text(r, 0), rights.text(r, 1), rights.text(r, 2), rights.text(r, 3),
                            rights.text(r, 4), rights.text(r, 5)});
        access_.setRows(rows);
        // Reset only when every read succeeds. After a failure changed_ keeps its old value, even
        // though some lists may already have been replaced.
        changed_ = false;
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, QStringLiteral("Message"));
    }
    // Runs after a failure as well, showing whatever access_ now holds.
    showAccessRows();
    FormatGrids();
}

void frmMenuSettings::showAccessRows()
{
    const QVector<AccessRow>& rows = access_.rows();
    // Rebuilds the whole rights grid from access_ and puts the current row back on the visible
    // column 2.
    rightsGrid_->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const AccessRow& a = rows[r];
        const QString values[] = {a.Empnum, a.DeptCode, a.Department, a.RepGroup, a.ReportGroup, a.Status};
        for (int c = 0; c < 6; ++c)
            rightsGrid_->setItem(r, c, cell(values[c]));
    }
    if (access_.currentRow() >= 0 && access_.currentRow() < rows.size())
        rightsGrid_->setCurrentCell(access_.currentRow(), 2);
}

// "All ...": the code box gets "*" and is shut; the description is emptied.
void frmMenuSettings::chooseAll(Scope& scope)
{
    scope.all->setChecked(true);
    scope.code->setText(QStringLiteral("*"));
    scope.code->setEnabled(false);
    scope.description->clear();
}

// "Choose ...": the code box is emptied, opened and given the focus; the description of
// the code it held goes with it.
void frmMenuSettings::chooseOne(Scope& scope)
{
    scope.one->setChecked(true);
    scope.code->clear();
    scope.description->clear();
    scope.code->setEnabled(true);
    scope.code->setFocus();
}

void frmMenuSettings::showCodeList(int index)
{
    // chooseOne empties the code box first, so the list always opens from empty text.
    chooseOne(index == 2 ? departments_ : groups_);
    QLineEdit* code = txtReport(index);
    const QString& list = index == 2 ? Department : ReportGroup;
    QString picked;
    // When the list is cancelled or unavailable, the code box stays empty.
    if (codeLists().ShowList(list, code->text(), picked)) {
        code->setText(picked);
        lblDescription(index)->setText(codeLists().GetItem(list, picked));
    }
}

void frmMenuSettings::describeCode(int index)
{
    // Without the lookup component this writes "UNKNOWN".
    lblDescription(index)->setText(codeLists().GetItem(index == 2 ? Department : ReportGroup, txtReport(index)->text()));
}

void frmMenuSettings::addAccessRow()
{
    // Rights are only added for a chosen user.
    if (userId_->text().isEmpty())
        return;
    // The codes are looked up now, whatever has the focus: a code typed and never left is
    // checked like one the user moved away from.
    if (departments_.one->isChecked())
        describeCode(2);
    if (groups_.one->isChecked())
        describeCode(3);
    // changed_ is set only when Add actually grew the list. Add's result tells which code, if any,
    // was unknown.
    const qsizetype before = access_.rows().size();
    const auto result = access_.Add(userId_->text(), departments_.code->text(), departments_.description->text(), groups_.code->text(),
                                    groups_.description->text());
    changed_ = changed_ || access_.rows().size() != before;
    showAccessRows();
    // Focus goes to the box holding the unknown code, ready to be corrected.
    if (result == clsAccessRows::AddResult::UnknownDepartment)
        departments_.code->setFocus();
    else if (result == clsAccessRows::AddResult::UnknownGroup)
        groups_.code->setFocus();
}

void frmMenuSettings::deleteAccessRow()
{
    // The grid's current row becomes the row that Delete removes.
    access_.setCurrentRow(rightsGrid_->currentRow());
    const qsizetype before = access_.rows().size();
    access_.Delete();
    // A delete that removes nothing leaves changed_ as it was.
    changed_ = changed_ || access_.rows().size() != before;
    showAccessRows();
}

void frmMenuSettings::save()
{
    // Without a chosen user there is nothing of anyone's to save.
    if (userId_->text().isEmpty())
        return;
    // RunSaveCycle runs the cycle: the question, write, the success message, and the two hooks.
    SaveCycle cycle;
    cycle.title = QStringLiteral("Message");
    cycle.question = SaveCycle::ask(QStringLiteral("Are you sure you want to save user settings?"));
    cycle.write = [this] {
        // Collects every row of every settings list, whether ticked or not.
        QVector<SettingsRowValues> settings;
        for (const int i : SettingsListIndexes) {
            const QTableWidget* list = lists_[i];
            for (int row = 0; row < list->rowCount(); ++row) {
                auto text = [&](int column) {
                    const QTableWidgetItem* item = list->item(row, column);
                    return item ? item->text() : QString();
                };
                // Each row gives its user, code and status text.
                settings.push_back({text(UserColumn), text(CodeColumn), text(StatusColumn)});
            }
        }
        // The settings and access rows are all saved under the chosen user's ID.
        SaveSettingsAndRights(userId_->text(), settings, access_.rows());
    };
    cycle.saved = QStringLiteral("User Settings successfully saved.");
    // Clears the unsaved-edits flag before the success message is shown.
    cycle.beforeSavedMessage = [this] { changed_ = false; };
    // Rebuilds the main menu so saved rights take effect. A database error here is shown in a
    // message instead of leaving the cycle.
    cycle.afterSave = [] {
        try {
            if (frmMainMDIPersonnel* main = frmMainMDIPersonnel::instance())
                main->BuildPersonnelMenu();
        } catch (const DatabaseError& e) {
            ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, QStringLiteral("Message"));
        }
    };
    RunSaveCycle(cycle);
}
