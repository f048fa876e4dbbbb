/*
 * A window that lists position items in a grid and shows the chosen item's occupant and pay data
 * in two detail frames beside it. Moving to a row calls enterRow, which reads the occupant first
 * and the pay data second, then snapshots the detail boxes into detailsShown_ so later typing can
 * be detected before the row, the list or the window is left. Save writes the occupant details
 * through a SaveCycle, naming the item by its listed key plus enteredItemType_ and
 * enteredDupCount_, and checking it against loadedVersion_ and shownHolder_. A separate item
 * frame, laid over the list by addNew or edit, edits an item's own key fields through saveItem,
 * with remembered_ holding the key before the edit. Delete in the list removes the current item
 * and reads the list again.
 */
#include "frmPositionItemManager.h"

#include "database/DatabaseError.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TitleBand.h"
#include "platform/ui/GridColumnsFit.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypedTextGuard.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/modGridFunctions.h"
#include "startup/frmSalaryTable.h"
#include "startup/modEmployeeSelection.h"
#include "startup/modPersonnel.h"

#include <QCloseEvent>
#include <QPointer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Caption of every message box this window shows.
const QString title = QStringLiteral("Velmor Program");
// Shown in the name box when the item has no occupant.
const QString vacant = QStringLiteral("(This item is vacant.)");

// Pairs a builder index with an object name; box() finds a text box by searching this table for
// its name.
struct Named {
    int index;
    const char* name;
};
// The builder's indexes of the window's boxes and buttons, and their names.
constexpr Named Names[] = {
    {1, "txtEmpnum"},          {2, "txtEmpName"},           {3, "txtPosition"},          {4, "txtDeptCode"},
    {5, "txtDeptName"},        {6, "txtSalaryGradeCurrent"}, {7, "txtSalaryStepCurrent"}, {8, "txtSalaryGrade"},
    {9, "txtSalaryStep"},      {10, "txtItemType"},          {11, "txtDupCount"},          {12, "dtpEffectivityDate"},
    {13, "txtNature"},         {14, "txtPage"},              {20, "txtItem"},              {21, "txtSlot"},
    {22, "txtAddItemType"},    {23, "txtAddDupCount"},       {24, "txtDescription"},       {25, "txtPrevItem"},
    {26, "txtPrevSlot"},       {27, "txtPrevSalaryGrade"},   {28, "txtPrevSalaryStep"},
};
// Indexes are the picker buttons' indexes from Pickers, so button() can reach each picker through
// findChild by its name.
constexpr Named ButtonNames[] = {{1, "cmdChangeEmployee"}, {4, "cmdChangeDepartment"}, {6, "cmdSalaryTableCurrent"},
                                 {8, "cmdShowSalaryTable"}, {10, "cmdItemType"},       {13, "cmdNatureList"},
                                 {27, "cmdShowSalaryTablePrev"}};

// The two frames under the details' title band, and the item frame laid over the list: its
// rows, the previous item's frame and its buttons.
enum Group { EmployeeDetails, PositionDetails, ItemFrame, ItemRows, PreviousItem, ItemButtons };
using G = FormGroupKind;
// ItemRows, PreviousItem and ItemButtons have ItemFrame as their parent, so showing or hiding the
// item frame shows or hides all three; ItemButtons is an Own group whose widget is supplied by
// setOwn.
constexpr FormGroup Groups[] = {
    {G::FramedRows, EmployeeDetails, FormGroup::None, " Employee Details ", "", 1, 0, FormRowsLook::Plain},
    {G::FramedRows, PositionDetails, FormGroup::None, " Position Details ", "", 1, 0, FormRowsLook::Plain},
    {G::Frame, ItemFrame, FormGroup::None, "", "fmePositionFile"},
    {G::Rows, ItemRows, ItemFrame, "", "", 1, 0, FormRowsLook::Plain},
    {G::FramedRows, PreviousItem, ItemFrame, " Previous Item", "", 1, 0, FormRowsLook::Plain},
    {G::Own, ItemButtons, ItemFrame},
};

// Indexes 1 to 14 sit in the two detail frames and 20 to 28 in the item frame; each index must
// also appear in Names, or box() returns null for it.
constexpr FormControl Boxes[] = {
    {FormKind::Text, 1, EmployeeDetails, "", "Employee ID", 0},
    {FormKind::Text, 2, EmployeeDetails, "", "Name", 0},
    {FormKind::Text, 3, EmployeeDetails, "", "Current Position", 0},
    {FormKind::Text, 4, EmployeeDetails, "", "Dept. Code", 0},
    {FormKind::Text, 5, EmployeeDetails, "", "Department Name", 0},
    {FormKind::Text, 6, EmployeeDetails, "", "Salary Grade", 0},
    {FormKind::Text, 7, EmployeeDetails, "", "Step", 0},
    {FormKind::Text, 8, PositionDetails, "", "Salary Grade", 0},
    {FormKind::Text, 9, PositionDetails, "", "Step", 0},
    {FormKind::Text, 10, PositionDetails, "", "Type", 0},
    {FormKind::Text, 11, PositionDetails, "", "PT #", 0},
    {FormKind::Text, 12, PositionDetails, "", "Effectivity Date", 0},
    {FormKind::Text, 13, PositionDetails, "", "Nature", 0},
    {FormKind::Text, 14, PositionDetails, "", "Page", 0},
    {FormKind::Text, 20, ItemRows, "", "Item", 0},
    {FormKind::Text, 21, ItemRows, "", "Page", 0},
    {FormKind::Text, 22, ItemRows, "", "Type", 0},
    {FormKind::Text, 23, ItemRows, "", "PT #", 0},
    {FormKind::Text, 24, ItemRows, "", "Position Title", 0},
    {FormKind::Text, 25, PreviousItem, "", "Item", 0},
    {FormKind::Text, 26, PreviousItem, "", "Page", 0},
    {FormKind::Text, 27, PreviousItem, "", "Salary Grade", 0},
    {FormKind::Text, 28, PreviousItem, "", "Step", 0},
};
// Each entry gives a picker button index, the box it belongs to and a description label index of
// the box plus 100; the button indexes are the values pick() switches on.
constexpr FormCodeBox Pickers[] = {{1, 1, 101}, {4, 4, 104}, {6, 6, 106}, {8, 8, 108}, {10, 10, 110}, {13, 13, 113}, {27, 27, 127}};

// Asks FillGrid for columns 0 to 23; the code reads 0 item, 1 page, 2 type, 3 PT #, 4 title, 5
// department code and 6 to 9 the previous item, page, grade and step.
const QString listColumns = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)(13)(14)(15)(16)(17)(18)(19)(20)(21)(22)(23)");

} // namespace

// fmePositionFile_ and lblDescription_ start null because the builder creates them only later in
// this constructor.
frmPositionItemManager::frmPositionItemManager(QWidget* parent)
    : QWidget(parent), form_(new FormBuilder(this)), grdPositionList_(new FlexGrid(this)), fmePositionFile_(nullptr),
      flscrDupCount_(new QScrollBar(Qt::Horizontal, this)), lblDescription_(nullptr),
      cmdSave_(new QPushButton(QStringLiteral("   Save"), this))
{
    setObjectName(QStringLiteral("frmPositionItemManager"));
    setWindowTitle(QStringLiteral("Position Item Manager"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    left->addWidget(MakeTitleBand(this, QStringLiteral(" Position List"), QString()));
    grdPositionList_->setObjectName(QStringLiteral("grdPositionList"));
    grdPositionList_->setMinimumWidth(Twips::size(6200, 0).width());
    left->addWidget(grdPositionList_, 1);
    auto* listButtons = new QHBoxLayout;
    auto* cmdAddNew = new QPushButton(QStringLiteral("Add New Item..."), this);
    cmdAddNew->setObjectName(QStringLiteral("cmdAddNew"));
    auto* cmdEdit = new QPushButton(QStringLiteral("Edit Item..."), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    auto* cmdRefresh = new QPushButton(QStringLiteral("Refresh List"), this);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    listButtons->addWidget(cmdAddNew);
    listButtons->addWidget(cmdEdit);
    listButtons->addWidget(cmdRefresh);
    left->addLayout(listButtons);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(MakeTitleBand(this, QStringLiteral(" Plantilla Details"),
                                   QStringLiteral("Select an ITEM in the Position List (left) to view the additional information "
                                                  "about the selected ITEM.")));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    auto* cmdExit = new QPushButton(QStringLiteral("Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    bottom->addWidget(cmdSave_);
    bottom->addWidget(cmdExit);

    auto* itemButtons = new QWidget(this);
    auto* frameButtons = new QHBoxLayout(itemButtons);
    frameButtons->setContentsMargins(0, 0, 0, 0);
    auto* cmdSaveItem = new QPushButton(QStringLiteral("   Save"), itemButtons);
    cmdSaveItem->setObjectName(QStringLiteral("cmdSaveItem"));
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), itemButtons);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    frameButtons->addStretch();
    frameButtons->addWidget(cmdSaveItem);
    frameButtons->addWidget(cmdCancel);
    // The Own group's widget is handed over before addGroups, so that group has its buttons when
    // it is built.
    form_->setOwn(ItemButtons, itemButtons);
    form_->addGroups(Groups);
    right->addWidget(form_->group(EmployeeDetails));
    right->addWidget(form_->group(PositionDetails));
    right->addStretch();
    right->addLayout(bottom);
    layout->addLayout(right);

    // The item frame, laid over the upper part of the list while it is open.
    fmePositionFile_ = static_cast<QGroupBox*>(form_->group(ItemFrame));
    // Reparented to the window itself and left out of every layout, so openFrame can place it over
    // the list with move().
    fmePositionFile_->setParent(this);
    fmePositionFile_->setAutoFillBackground(true);

    // Built after addGroups, since each box is placed into one of the groups by its group index.
    form_->build(Boxes, Pickers);
    for (const Named& n : Names)
        form_->text(n.index)->setObjectName(QLatin1String(n.name));
    for (const Named& n : ButtonNames)
        form_->listButton(n.index)->setObjectName(QLatin1String(n.name));
    // Every description label is hidden except the Nature picker's, which shows the remark text
    // for the nature code.
    for (const FormCodeBox& p : Pickers)
        if (p.label != 113)
            form_->description(p.label)->hide();
    // The occupant's grade is the one the employee file holds.
    auto* fromEmployeeFile = new QLabel(QStringLiteral("from Employee File..."), this);
    fromEmployeeFile->setObjectName(QStringLiteral("Label3"));
    // Row 6 is the occupant's current salary grade.
    form_->addToRow(6, fromEmployeeFile);
    lblDescription_ = form_->description(113);
    lblDescription_->setObjectName(QStringLiteral("lblDescription"));
    // These boxes change only when a row is read or a picker fills them.
    for (const char* locked : {"txtEmpnum", "txtEmpName", "txtPosition", "txtDeptCode", "txtDeptName", "txtSalaryGradeCurrent",
                               "txtSalaryStepCurrent", "txtSalaryGrade", "txtSalaryStep", "txtItemType", "txtDupCount",
                               "txtPrevSalaryGrade", "txtPrevSalaryStep"})
        box(locked)->setReadOnly(true);
    // Two digits, two digits and four digits, separated by slashes.
    box("dtpEffectivityDate")->setInputMask(QStringLiteral("99/99/9999"));
    QLineEdit* page = box("txtPage");
    page->setMaxLength(4);
    // Up to four digits, matching the length limit above.
    page->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), page));
    page->setAlignment(Qt::AlignRight);
    page->setFont(QFont(QStringLiteral("Arial Black"), 30));
    // The big figures need a box of their own height.
    page->setFixedHeight(page->sizeHint().height());
    // Placeholder until a row is read; showPayData then replaces it or clears it.
    page->setText(QStringLiteral("00"));
    TypedTextGuard::set(box("txtDescription"), TypedTextGuard::UpperCase);
    flscrDupCount_->setObjectName(QStringLiteral("flscrDupCount"));
    // enterRow clamps the PT # it reads to this range.
    flscrDupCount_->setRange(1, 999);
    flscrDupCount_->setFocusPolicy(Qt::StrongFocus);   // the arrows change the PT # too
    form_->addOwnField(PositionDetails, 0, flscrDupCount_);
    // Hidden until Add New Item or Edit Item opens it.
    fmePositionFile_->hide();

    // Each picker button reports its own index, which pick() dispatches on.
    form_->onListButton([this](int b) { pick(b); });
    // Only these detail boxes can be typed into; any text set in them, by typing or by code, turns
    // Save on.
    for (const char* changes : {"txtNature", "txtPage", "dtpEffectivityDate"})
        connect(box(changes), &QLineEdit::textChanged, cmdSave_, [this] { cmdSave_->setEnabled(true); });
    // Keeps the locked PT # box equal to the scroll bar; this runs when the bar is moved and also
    // when enterRow sets its value.
    connect(flscrDupCount_, &QScrollBar::valueChanged, this, [this](int value) {
        box("txtDupCount")->setText(QString::number(value));
        cmdSave_->setEnabled(true);
    });
    // Another row replaces the details shown: while they hold what was typed, asked first; a No
    // leaves the list on the row the details belong to.
    connect(grdPositionList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                // returning() is true while returnToRow moves the list back, so that move does not
                // ask again.
                if (!now.isValid() || grdPositionList_->returning())
                    return;
                // Grid rows are counted from 1 over the model's rows from 0, hence the +1; for
                // example, model row 0 is grid row 1.
                if (before.isValid() && !MayIgnoreEdits(detailsHeld(), title)) {
                    grdPositionList_->returnToRow(before.row() + 1);
                    return;
                }
                enterRow(now.row() + 1);
            });
    // Delete in the list goes through deleteItem, which asks first.
    EntryKeys::onKey(grdPositionList_, Qt::Key_Delete, [this] { deleteItem(); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] {
        if (!MayIgnoreEdits(detailsHeld(), title))
            return;
        detailsShown_ = detailsState();   // given up: the list read again asks nothing more
        LoadPositionList();
    });
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { addNew(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { edit(); });
    connect(cmdSaveItem, &QPushButton::clicked, this, [this] { saveItem(); });
    // Unlike Escape, Cancel closes the frame without asking about typed changes.
    connect(cmdCancel, &QPushButton::clicked, fmePositionFile_, [this] {
        fmePositionFile_->hide();
        grdPositionList_->setFocus();
    });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { saveOccupant(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Windows::closeWindow(this); });
    // The pickers are reached by Tab (the boxes beside them are locked), and by F3 in their box.
    for (const FormCodeBox& p : Pickers) {
        form_->listButton(p.button)->setFocusPolicy(Qt::StrongFocus);
        // The button index is captured by value, so each box's F3 opens its own picker.
        EntryKeys::onKey(form_->text(p.box), Qt::Key_F3, [this, button = p.button] { pick(button); });
    }
    // Escape closes the item frame when it is open, and the window otherwise.
    EntryKeys::install(this, [this] { escape(); });
    // The list, its buttons, the details, Save and Close; then the item frame's rows and buttons.
    QList<QWidget*> order{grdPositionList_, cmdAddNew, cmdEdit, cmdRefresh};
    // The scroll bar follows the PT # box (index 11), so its arrows are next in Tab order.
    for (const int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        order << form_->text(index);
        if (QPushButton* picker = form_->listButton(index))
            order << picker;
        if (index == 11)
            order << flscrDupCount_;
    }
    order << cmdSave_ << cmdExit;
    for (const int index : {20, 21, 22, 23, 24, 25, 26, 27, 28}) {
        order << form_->text(index);
        if (QPushButton* picker = form_->listButton(index))
            order << picker;
    }
    order << cmdSaveItem << cmdCancel;
    // Each widget is chained to the one after it, giving one Tab cycle in the list's order.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The design's size, or more where the details need it: the page's large figures show whole.
    setFixedSize(Twips::size(12375, 7785).expandedTo(minimumSizeHint()));

    // Save starts off; the list is then read and its first row entered.
    cmdSave_->setEnabled(false);
    LoadPositionList();
    // activated_ lets only the first activation move the focus to the list.
    EntryKeys::onActivated(this, [this] {
        if (activated_)
            return;
        activated_ = true;
        grdPositionList_->setFocus();
    });
}

// form_ is deleted when the window is destroyed.
frmPositionItemManager::~frmPositionItemManager()
{
    delete form_;
}

// ShownOrFresh returns the window already open or creates one and sets fresh; a DatabaseError
// during creation is reported and nothing is shown. Only a new window is framed and shown, but
// either window is brought forward.
void frmPositionItemManager::Open()
{
    bool fresh = false;
    frmPositionItemManager* window = nullptr;
    try {
        window = &Windows::ShownOrFresh<frmPositionItemManager>(&fresh);
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The plantilla items could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical, title);
        return;
    }
    if (fresh) {
        MainWindowArea::Frame(window, {MainWindowArea::FrameKind::Dialog, MainWindowArea::CentredDown(3)});
        Windows::frameOf(window)->show();
    }
    Windows::bringForward(window);
}

// Linear search of Names; a name missing from the table yields null.
QLineEdit* frmPositionItemManager::box(const char* name) const
{
    for (const Named& n : Names)
        if (qstrcmp(n.name, name) == 0)
            return form_->text(n.index);
    return nullptr;
}

// Finds a button among the window's descendants by its object name.
QPushButton* frmPositionItemManager::button(const char* name) const
{
    return findChild<QPushButton*>(QLatin1String(name));
}

// The first four columns of a grid row, item, page, type and PT #, make the item's key; row is in
// grid numbering.
PlantillaKey frmPositionItemManager::keyOfRow(int row) const
{
    const FlexGrid& g = *grdPositionList_;
    return {g.TextMatrix(row, 0), g.TextMatrix(row, 1), g.TextMatrix(row, 2), g.TextMatrix(row, 3)};
}

// On a read failure the message is shown and the grid is filled from the empty Recordset, so the
// list shows empty.
void frmPositionItemManager::LoadPositionList()
{
    BusyCursor busy;
    Recordset rows;
    try {
        rows = clsPlantillaItems::List();
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The plantilla items could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical, title);
    }
    FillGrid(*grdPositionList_, rows, listColumns, QString());
    // Columns 6 to 9, the previous item's values, get zero width; the widths are applied only when
    // rows were read.
    const int widths[] = {495, 435, 495, 495, 3810, 975, 0, 0, 0, 0};
    if (!rows.isEmpty())
        for (int c = 0; c < 10 && c < grdPositionList_->Cols(); ++c)
            grdPositionList_->setColWidth(c, widths[c]);
    WidenColumnsToText(*grdPositionList_);
    // Row 1 is entered only while the grid is enabled, the same check enterRow makes.
    if (grdPositionList_->isEnabled())
        enterRow(1);
}

void frmPositionItemManager::showOccupant(const PlantillaKey& key, int row)
{
    // With no occupant, shownHolder_ is reset to an empty occupant, so a later save expects the
    // item to have no holder.
    const std::optional<PlantillaOccupant> o = clsPlantillaItems::Occupant(key);
    shownHolder_ = o.value_or(PlantillaOccupant{});
    if (!o) {
        for (const char* b : {"txtEmpnum", "txtPosition", "txtDeptCode", "txtDeptName", "txtSalaryGradeCurrent",
                              "txtSalaryStepCurrent", "txtNature"})
            box(b)->clear();
        lblDescription_->clear();
        box("txtEmpName")->setText(vacant);
        box("dtpEffectivityDate")->clear();
        return;
    }
    box("txtEmpnum")->setText(o->Empnum);
    box("txtEmpName")->setText(o->EmpName);
    box("txtPosition")->setText(o->Position);
    // The department code comes from list column 5, not from the occupant record.
    box("txtDeptCode")->setText(grdPositionList_->TextMatrix(row, 5));
    box("txtDeptName")->setText(o->Department);
    box("txtSalaryGradeCurrent")->setText(o->SalaryGrade);
    box("txtSalaryStepCurrent")->setText(o->SalaryStep);
    box("dtpEffectivityDate")->setText(o->EffectivityDate);
    box("txtNature")->setText(o->Nature);
    // The nature's remark text is looked up only for a nonempty code.
    lblDescription_->setText(o->Nature.isEmpty() ? QString() : objTabulon->objSerRemarks().GetItem(o->Nature));
}

void frmPositionItemManager::showPayData(const PlantillaKey& key)
{
    // Runs after showOccupant; an empty employee number there marks a vacant item, whose
    // department then comes from the pay data instead.
    const std::optional<PlantillaPayData> p = clsPlantillaItems::PayData(key);
    // An item without pay data is no longer on file: a save of it is refused.
    loadedVersion_ = p ? p->RowVersion : -1;
    if (!p) {
        for (const char* b : {"txtSalaryGrade", "txtSalaryStep", "txtItemType", "txtDupCount", "txtPage", "txtDeptCode", "txtDeptName"})
            box(b)->clear();
        return;
    }
    box("txtSalaryGrade")->setText(p->Grade);
    box("txtSalaryStep")->setText(p->Step);
    box("txtItemType")->setText(p->ItemType);
    box("txtDupCount")->setText(p->DupCount);
    box("txtPage")->setText(p->PrintPage);
    if (box("txtEmpnum")->text().isEmpty()) {
        box("txtDeptCode")->setText(p->DepartmentCode);
        box("txtDeptName")->setText(objTabulon->objdepartment().GetItem(p->DepartmentCode));
    }
}

// Accepts grid rows 1 to Rows() - 1 only. On a read failure the boxes may be partly filled, and
// detailsShown_ and loadedVersion_ stay as they were.
void frmPositionItemManager::enterRow(int row)
{
    if (!grdPositionList_->isEnabled() || row < 1 || row >= grdPositionList_->Rows())
        return;
    cmdSave_->setEnabled(false);
    gradePicked_ = false;
    const PlantillaKey key = keyOfRow(row);
    try {
        showOccupant(key, row);
        showPayData(key);
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The item could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical, title);
        return;
    }
    const int count = box("txtDupCount")->text().toInt();
    // A PT # of 0 or a non-number gives 1, 1500 gives 999, and 12 stays 12.
    flscrDupCount_->setValue(count > 0 ? qMin(count, flscrDupCount_->maximum()) : 1);
    // The key's type and PT # are kept, because the detail boxes can change them before the save,
    // and the save must name the item as it is on file.
    enteredItemType_ = key.ItemType;
    enteredDupCount_ = key.DupCount;
    // A vacant item shows the list's position title instead.
    if (box("txtPosition")->text().isEmpty())
        box("txtPosition")->setText(grdPositionList_->TextMatrix(row, 4));
    // Snapshot taken after every box is filled, so only later changes count as unsaved.
    detailsShown_ = detailsState();
}

// One state per detail frame; the item frame is compared separately with frameShown_.
QList<EntryBoxesState> frmPositionItemManager::detailsState() const
{
    return {EntryBoxesState::of(form_->group(EmployeeDetails)), EntryBoxesState::of(form_->group(PositionDetails))};
}

// Changes count in the item frame only while it is visible, and in the details by detailsHeld().
bool frmPositionItemManager::HoldsUnsavedEdits() const
{
    if (fmePositionFile_->isVisible() && !(EntryBoxesState::of(fmePositionFile_) == frameShown_))
        return true;
    return detailsHeld();
}

bool frmPositionItemManager::detailsHeld() const
{
    // A disabled grid has no row entered, so its details never count as held.
    return grdPositionList_->isEnabled() && detailsState() != detailsShown_;
}

void frmPositionItemManager::escape()
{
    if (!fmePositionFile_->isVisible()) {
        Windows::closeWindow(this);
        return;
    }
    // Asks only when the frame's boxes differ from when it was opened; a No keeps the frame open.
    if (!(EntryBoxesState::of(fmePositionFile_) == frameShown_)
        && !MayDropEdits(true, DropEditsQuestion, MessageFlags::YesNo, title))
        return;
    fmePositionFile_->hide();
    grdPositionList_->setFocus();
}

// The close goes ahead only if nothing is unsaved or the clerk agrees to drop it.
void frmPositionItemManager::closeEvent(QCloseEvent* event)
{
    if (MayCloseDroppingEdits(event, HoldsUnsavedEdits(), title))
        QWidget::closeEvent(event);
}

// frameRow_ is a persistent index to the current row's model row, so saveItem can find that row
// again; with no current row it is invalid. Callers fill the boxes before this runs, so the
// snapshot at the end marks them as unchanged.
void frmPositionItemManager::openFrame()
{
    const int row = grdPositionList_->Row();
    frameRow_ = row > 0 ? QPersistentModelIndex(grdPositionList_->model()->index(row - 1, 0)) : QPersistentModelIndex();
    fmePositionFile_->move(Twips::size(135, 555).width(), Twips::size(135, 555).height());
    // As wide as the list it lies over: the position titles show whole.
    fmePositionFile_->resize(qMax(fmePositionFile_->sizeHint().width(), grdPositionList_->width()), fmePositionFile_->sizeHint().height());
    fmePositionFile_->raise();
    fmePositionFile_->show();
    box("txtItem")->setFocus();
    frameShown_ = EntryBoxesState::of(fmePositionFile_);
}

// When the current row is below row 1, the frame is prefilled from the row above it, with the page
// after that row's page; for example, on row 3 it copies row 2. remembered_ is emptied, and
// saveItem reads an empty key as a new item.
void frmPositionItemManager::addNew()
{
    const int row = grdPositionList_->Row();
    for (const char* b : {"txtItem", "txtSlot", "txtAddItemType", "txtAddDupCount", "txtDescription", "txtPrevItem", "txtPrevSlot",
                          "txtPrevSalaryGrade", "txtPrevSalaryStep"})
        box(b)->clear();
    if (row > 1 && grdPositionList_->isEnabled()) {
        const FlexGrid& g = *grdPositionList_;
        box("txtItem")->setText(g.TextMatrix(row - 1, 0));
        box("txtSlot")->setText(clsPlantillaItems::NextPage(g.TextMatrix(row - 1, 1)));
        box("txtAddItemType")->setText(g.TextMatrix(row - 1, 2));
        box("txtAddDupCount")->setText(g.TextMatrix(row - 1, 3));
        box("txtDescription")->setText(g.TextMatrix(row - 1, 4));
    }
    remembered_ = {};
    openFrame();
    // openFrame has just stored the current row, so it is cleared after that call.
    frameRow_ = QPersistentModelIndex();   // a new item has no row of its own yet
}

// remembered_ holds the key before the edit and rememberedVersion_ the row version read when the
// row was entered; saveItem sends both to find the item on file. With no listed row every box is
// emptied.
void frmPositionItemManager::edit()
{
    const int row = grdPositionList_->Row();
    const bool listed = row > 0 && grdPositionList_->isEnabled();
    const FlexGrid& g = *grdPositionList_;
    remembered_ = listed ? keyOfRow(row) : PlantillaKey{};
    rememberedVersion_ = loadedVersion_;
    box("txtItem")->setText(remembered_.Item);
    box("txtSlot")->setText(remembered_.Page);
    box("txtAddItemType")->setText(remembered_.ItemType);
    box("txtAddDupCount")->setText(remembered_.DupCount);
    box("txtDescription")->setText(listed ? g.TextMatrix(row, 4) : QString());
    box("txtPrevItem")->setText(listed ? g.TextMatrix(row, 6) : QString());
    box("txtPrevSlot")->setText(listed ? g.TextMatrix(row, 7) : QString());
    box("txtPrevSalaryGrade")->setText(listed ? g.TextMatrix(row, 8) : QString());
    box("txtPrevSalaryStep")->setText(listed ? g.TextMatrix(row, 9) : QString());
    openFrame();
}

// The salary grade and step saved come from the details boxes, not from the item frame.
void frmPositionItemManager::saveItem()
{
    PlantillaItemSave s;
    s.before = remembered_;
    s.RowVersion = rememberedVersion_;
    s.after = {box("txtItem")->text(), box("txtSlot")->text(), box("txtAddItemType")->text(), box("txtAddDupCount")->text()};
    s.Description = box("txtDescription")->text();
    s.ItemPrev = box("txtPrevItem")->text();
    s.PagePrev = box("txtPrevSlot")->text();
    s.SalaryGrade = box("txtSalaryGrade")->text();
    s.SalaryStep = box("txtSalaryStep")->text();
    s.SalaryGradePrev = box("txtPrevSalaryGrade")->text();
    s.SalaryStepPrev = box("txtPrevSalaryStep")->text();
    SaveCycle cycle;
    cycle.title = title;
    cycle.write = [&s] {
        if (clsPlantillaItems::SaveItem(s))
            return;
        // An empty key before the edit marks an added item, so a refused save means that key is
        // already on file; for an edited item the text comes from ChangedByOther.
        const bool added = s.before.Item.isEmpty() && s.before.Page.isEmpty() && s.before.ItemType.isEmpty()
                           && s.before.DupCount.isEmpty();
        throw SaveRefusal{added ? QStringLiteral("Nothing was saved: item %1 page %2 of type %3, PT # %4, is already on "
                                                 "file.\n\nSelect it in the list and use Edit Item... to change it.")
                                      .arg(s.after.Item, s.after.Page, s.after.ItemType, s.after.DupCount)
                                : clsPlantillaItems::ChangedByOther(s.before)};
    };
    cycle.failure = [](const DatabaseError& e) { return QStringLiteral("The item could not be saved.\n\n") + DatabaseFailureText(e); };
    cycle.saved = QStringLiteral("Item has been successfully saved.");
    cycle.savedFlags = MessageFlags::OKOnly;
    if (RunSaveCycle(cycle) != SaveOutcome::Saved)
        return;
    fmePositionFile_->hide();
    // The row the frame was opened on shows the item as saved; a new item comes with the list read again.
    if (frameRow_.isValid()) {
        // Converts the model row to grid numbering.
        const int row = frameRow_.row() + 1;
        FlexGrid& g = *grdPositionList_;
        g.setTextMatrix(row, 0, s.after.Item);
        g.setTextMatrix(row, 1, s.after.Page);
        g.setTextMatrix(row, 2, s.after.ItemType);
        g.setTextMatrix(row, 3, s.after.DupCount);
        g.setTextMatrix(row, 4, s.Description);
        g.setTextMatrix(row, 5, box("txtDeptCode")->text());
        g.setRow(row);
        // Entering the row again reads its occupant and pay data, a fresh row version and a new
        // snapshot.
        enterRow(row);
    } else {
        LoadPositionList();
    }
    grdPositionList_->setFocus();
}

// Works on the current grid row, which must be row 1 or later in an enabled grid.
void frmPositionItemManager::saveOccupant()
{
    const int row = grdPositionList_->Row();
    if (row < 1 || !grdPositionList_->isEnabled())
        return;
    PlantillaOccupantSave s;
    s.Empnum = box("txtEmpnum")->text();
    // The item and page come from the list, and the type and PT # as they were when the row was
    // entered, since the detail boxes may have changed them.
    s.entered = {grdPositionList_->TextMatrix(row, 0), grdPositionList_->TextMatrix(row, 1), enteredItemType_, enteredDupCount_};
    s.RowVersion = loadedVersion_;
    // Tells the save whether the employee's grade was picked from the salary table rather than
    // read from the employee file.
    s.EmployeeGradePicked = gradePicked_;
    s.ItemGrade = box("txtSalaryGrade")->text();
    s.ItemStep = box("txtSalaryStep")->text();
    s.EmployeeGrade = box("txtSalaryGradeCurrent")->text();
    s.EmployeeStep = box("txtSalaryStepCurrent")->text();
    s.ItemType = box("txtItemType")->text();
    s.DupCount = box("txtDupCount")->text();
    s.PrintPage = box("txtPage")->text();
    s.DepartmentCode = box("txtDeptCode")->text();
    s.EffectivityDate = box("dtpEffectivityDate")->text();
    s.Nature = box("txtNature")->text();
    // The holder the clerk was shown: the save is refused if anybody else holds the item by then.
    s.Holder = shownHolder_.Empnum;
    const QString newcomer = box("txtEmpName")->text();
    SaveCycle cycle;
    cycle.title = title;
    // Giving a held item to another employee leaves its holder with none: asked first.
    cycle.question = [this, &s, newcomer] {
        return clsPlantillaItems::ReplaceHolderQuestion(s.entered, shownHolder_, s.Empnum, newcomer);
    };
    cycle.questionFlags = MessageFlags::YesNo | MessageFlags::Question | MessageFlags::DefaultButton2;
    // A nonempty refusal text stops the save with an exclamation, and passes the effectivity date
    // box with it.
    cycle.check = [this, &s]() -> std::optional<SaveRefusal> {
        const QString refusal = clsPlantillaItems::CheckOccupant(s);
        if (refusal.isEmpty())
            return std::nullopt;
        return SaveRefusal{refusal, MessageFlags::Exclamation, {}, box("dtpEffectivityDate")};
    };
    // SaveOccupant returns the new row version, or nothing when the item no longer matches what
    // was read; Save is turned back on for that refusal.
    cycle.write = [this, &s, &newcomer] {
        cmdSave_->setEnabled(false);
        const std::optional<qint64> saved = clsPlantillaItems::SaveOccupant(s);
        if (!saved) {
            cmdSave_->setEnabled(true);
            throw SaveRefusal{clsPlantillaItems::ChangedByOther(s.entered)};
        }
        // A further save from here names the item as it is now.
        loadedVersion_ = *saved;
        shownHolder_ = PlantillaOccupant{};
        shownHolder_.Empnum = s.Empnum;
        shownHolder_.EmpName = newcomer;
        enteredItemType_ = s.ItemType;
        enteredDupCount_ = s.DupCount;
        gradePicked_ = false;
    };
    // Turns Save back on before a database failure is reported.
    cycle.beforeFailureMessage = [this] { cmdSave_->setEnabled(true); };
    cycle.failure = [](const DatabaseError& e) {
        return QStringLiteral("The employee details could not be saved.\n\n") + DatabaseFailureText(e);
    };
    cycle.saved = QStringLiteral("Employee details has been successfully saved.");
    cycle.savedFlags = MessageFlags::OKOnly;
    // Save turns itself off while it may hold the focus: FocusHandBack takes the focus back to
    // the entry, never on to Close.
    if (RunSaveCycle(cycle) != SaveOutcome::Saved)
        return;
    // The grid row and the title box are updated to what was saved, and the snapshot is retaken so
    // the saved values do not count as unsaved.
    box("txtPosition")->setText(grdPositionList_->TextMatrix(row, 4));
    grdPositionList_->setTextMatrix(row, 2, s.ItemType);
    grdPositionList_->setTextMatrix(row, 3, s.DupCount);
    grdPositionList_->setTextMatrix(row, 5, s.DepartmentCode);
    detailsShown_ = detailsState();
}

// After a Yes the list is read again whether the delete removed a row, found none or failed.
void frmPositionItemManager::deleteItem()
{
    const int row = grdPositionList_->Row();
    if (row < 1 || !grdPositionList_->isEnabled())
        return;
    if (AskBeforeLosingWork(QStringLiteral("Are you sure you want to delete this item?"), MessageFlags::YesNo, title)) {
        try {
            // A count of zero means no item matched the key.
            if (clsPlantillaItems::Delete(keyOfRow(row)) == 0)
                ShowMessage(QStringLiteral("The item is no longer on file; nothing was deleted."), MessageFlags::Exclamation, title);
        } catch (const DatabaseError& e) {
            ShowMessage(QStringLiteral("The item could not be deleted.\n\n") + DatabaseFailureText(e), MessageFlags::Critical, title);
        }
        LoadPositionList();
    }
    grdPositionList_->setFocus();
}

// b is a picker button index from Pickers; any other value does nothing.
void frmPositionItemManager::pick(int b)
{
    clsTabulon& lists = *objTabulon;
    switch (b) {
    case 1: {
        // The selected company's employees only, as every employee list of the program offers them.
        if (EmployeeSelection::PickEmployee(lists.objEmployee(), LoggedEmployeeCode)) {
            clsEmployeeProfile profile;
            profile.GetEmployeeProfile(lists.objEmployee().Code());
            // A profile without an employee number leaves every box as it was.
            if (profile.Empnum().isEmpty())
                break;
            box("txtEmpnum")->setText(profile.Empnum());
            box("txtEmpName")->setText(profile.Firstname() + QLatin1Char(' ') + profile.Middlename() + QLatin1Char(' ')
                                       + profile.Lastname());
            box("txtPosition")->setText(lists.objPosition().GetItem(profile.PositionCode()));
            // The grade and step the employee file holds; the save leaves them as they are
            // unless the clerk picks others.
            box("txtSalaryGradeCurrent")->setText(profile.SalaryGrade());
            box("txtSalaryStepCurrent")->setText(profile.SalGradeStep());
            gradePicked_ = false;
            cmdSave_->setEnabled(true);
        }
        break;
    }
    // Save is turned on before the list opens, even if the clerk closes it without a choice.
    case 4:
        cmdSave_->setEnabled(true);
        if (lists.objdepartment().ShowList(QString(), true)) {
            box("txtDeptCode")->setText(lists.objdepartment().Code());
            box("txtDeptName")->setText(lists.objdepartment().Name());
        }
        break;
    case 10:
        cmdSave_->setEnabled(true);
        if (lists.objEmployType().ShowList(QString(), true))
            box("txtItemType")->setText(lists.objEmployType().Code());
        break;
    // Save is not turned on here directly; setting the nature box's text fires its textChanged,
    // which does.
    case 13:
        if (lists.objSerRemarks().ShowList(QString(), true)) {
            box("txtNature")->setText(lists.objSerRemarks().Code());
            lblDescription_->setText(lists.objSerRemarks().GetItem(lists.objSerRemarks().Code()));
        }
        break;
    case 6:
    case 8:
    // The previous item's grade (27) belongs to the item frame, so it leaves Save as it is; an
    // empty grade means the salary table was closed without a choice.
    case 27: {
        if (b != 27)
            cmdSave_->setEnabled(true);
        frmSalaryTable::setMode(1);
        frmSalaryTable::ShowModal(this);
        const QString grade = frmSalaryTable::Grade().toString();
        if (grade.isEmpty())
            break;
        // For example, b = 8 fills txtSalaryGrade and txtSalaryStep, and b = 27 fills the previous
        // item's grade and step.
        const char* gradeBox = b == 6 ? "txtSalaryGradeCurrent" : b == 8 ? "txtSalaryGrade" : "txtPrevSalaryGrade";
        const char* stepBox = b == 6 ? "txtSalaryStepCurrent" : b == 8 ? "txtSalaryStep" : "txtPrevSalaryStep";
        box(gradeBox)->setText(grade);
        box(stepBox)->setText(frmSalaryTable::Step().toString());
        // Only the occupant's own grade marks it as picked.
        if (b == 6)
            gradePicked_ = true;
        break;
    }
    default:
        break;
    }
}
