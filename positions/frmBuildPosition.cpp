/*
 * Builds the position build window: a title band and note over a tab page laid out from tables,
 * with Add, Save and Close beside it. A record is loaded by code (Enter, F3, the lookup list) or
 * by item (Enter in the item box, the per-item button). Both go through loadPosition, which shows
 * the record, keeps it in loaded_ and lists its holders. The Add button's caption holds the mode:
 * while adding, ChangeOperation(1) offers a code from NextCode, and saveAll treats that code as
 * new. shown_ is retaken after each load, clear and save, and backs HoldsUnsavedEdits, which
 * closing and Add/Cancel consult.
 */
#include "frmBuildPosition.h"

#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FigureBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/GridColumnsFit.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TitleBand.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowColours.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/modGridFunctions.h"
#include "startup/modPersonnel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Caption of this window's messages and of its save cycle; perItem's refusal uses its own caption.
const QString title = QStringLiteral("Velmor Program");
// Passed to FillGrid on every load; it names columns 0 through 23.
const QString visibleColumns = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)(13)(14)(15)(16)(17)(18)(19)(20)(21)(22)(23)");

// The tab control beside the window's buttons; on its page the code rows, the two settings
// frames side by side, the employees' grid and the slots taken.
enum Group { Body, Tabs, Page, Code, Settings, Current, Previous, Grid, Taken, Side };
using G = FormGroupKind;
// The third field nests each group in another. The Own groups hold widgets handed over with
// setOwn, and Body is hosted in the window's body widget.
constexpr FormGroup Groups[] = {
    {G::Line, Body, FormGroup::None, "", "", 1, 0, FormRowsLook::Flush},
    {G::Tabs, Tabs, Body, "", "SSTab1", 1, 1},
    {G::Stack, Page, Tabs, "Position File Details", "", 1, 0, FormRowsLook::Plain},
    {G::Rows, Code, Page, "", "", 1, 0, FormRowsLook::Flush},
    {G::Line, Settings, Page},
    {G::FramedRows, Current, Settings, " Current Settings ", "", 1, 0, FormRowsLook::Plain},
    {G::FramedRows, Previous, Settings, " Previous Settings ", "", 1, 0, FormRowsLook::Plain},
    {G::Own, Grid, Page, "", "", 1, 1},
    {G::Own, Taken, Page},
    {G::Own, Side, Body},
};

// record and showRecord go by box number, not table order: 0 code, 1 description, 2 to 5 the
// current item, grade, slots and step, and 6 to 9 the same before. Slots are laid out above grade
// although they are numbered after it.
constexpr FormControl Boxes[] = {
    {FormKind::Text, 0, Code, "", "Code", 0},
    {FormKind::Check, 0, Code, "", "Active Position", 0},
    {FormKind::Text, 1, Code, "", "Description", 0},
    {FormKind::Text, 2, Current, "", "Item #", 0},
    {FormKind::Text, 4, Current, "", "# of Slots", 0},
    {FormKind::Text, 3, Current, "", "Salary Grade", 0},
    {FormKind::Text, 5, Current, "", "Initial Step", 0},
    {FormKind::Text, 6, Previous, "", "Item #", 0},
    {FormKind::Text, 8, Previous, "", "# of Slots", 0},
    {FormKind::Text, 7, Previous, "", "Salary Grade", 0},
    {FormKind::Text, 9, Previous, "", "Initial Step", 0},
};
// The code's lookup button and the current item's per-item button.
constexpr FormCodeBox Buttons[] = {{0, 0, 100}, {2, 2, 102}};

// Shows what failed, followed by the database's own text, as a critical message.
void failed(const QString& what, const DatabaseError& e)
{
    ShowMessage(what + QStringLiteral("\n\n") + DatabaseFailureText(e), MessageFlags::Critical, title);
}

} // namespace

// The grid, label and buttons are made here as children. form_ is built in the body and must exist
// before any accessor is used.
frmBuildPosition::frmBuildPosition(QWidget* parent)
    : QWidget(parent), form_(nullptr), grdMain_(new FlexGrid(this)), lblTaken_(new QLabel(this)),
      cmdAdd_(new QPushButton(QStringLiteral("Add Position"), this)), cmdSaveAll_(new QPushButton(QStringLiteral("   Save"), this)),
      cmdExit_(new QPushButton(QStringLiteral("[Esc]  Close"), this))
{
    setObjectName(QStringLiteral("frmBuildPosition"));
    setWindowTitle(QStringLiteral("Position Build File"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeTitleBand(
        this, QStringLiteral(" Position Build File Maintenance"),
        QStringLiteral("Enter the Position Code  or Current Item  # to view the position record details and employee list "
                       "accordingly. You can add a new position by clicking on the [Add Position] button located at the right "
                       "corner of this window.")));
    auto* note = new QLabel(QStringLiteral(
                                "NOTE: With regards to Plantilla, just put the number of Slots when you need to add additional slots "
                                "for a particular item. However, in case the particular position title (e.g. ADMINISTRATIVE OFFICER I, "
                                "CLERK I, NURSE I, etc.) have several Slots but each has different Item #, you need to add a NEW "
                                "position record. After adding, you will be given a new position code. All you have to do is to enter "
                                "the description of the Item and fill up the remaining fields."),
                            this);
    note->setObjectName(QStringLiteral("Label4"));
    note->setWordWrap(true);
    layout->addWidget(note);

    // The side column holds Add and Save at the top and Close at the bottom, pushed there by the
    // stretch.
    auto* side = new QWidget(this);
    auto* sideButtons = new QVBoxLayout(side);
    sideButtons->setContentsMargins(0, 0, 0, 0);
    cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
    cmdSaveAll_->setObjectName(QStringLiteral("cmdSaveAll"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    sideButtons->addWidget(cmdAdd_);
    sideButtons->addWidget(cmdSaveAll_);
    sideButtons->addStretch();
    sideButtons->addWidget(cmdExit_);
    auto* body = new QWidget(this);
    layout->addWidget(body, 1);

    // The body widget and the three own widgets are registered before addGroups and build lay out
    // the tables.
    form_ = new FormBuilder(this);
    form_->setHost(Body, body);
    form_->setOwn(Grid, grdMain_);
    form_->setOwn(Taken, lblTaken_);
    form_->setOwn(Side, side);
    form_->addGroups(Groups);
    form_->build(Boxes, Buttons);
    // The numbers of slots are counts the save reads.
    FigureBox::mark(txtFileValue(4));
    FigureBox::mark(txtFileValue(8));
    // Both buttons' descriptions stay hidden; lookUp writes the position's title into box 1
    // instead.
    form_->description(100)->hide();
    form_->description(102)->hide();
    form_->listButton(0)->setObjectName(QStringLiteral("cmdLookUp"));
    form_->listButton(2)->setObjectName(QStringLiteral("cmdPerItemList"));
    form_->check(0)->setObjectName(QStringLiteral("chkStatus"));
    grdMain_->setObjectName(QStringLiteral("grdMain"));
    lblTaken_->setObjectName(QStringLiteral("lblTaken"));
    QFont bold = lblTaken_->font();
    bold.setBold(true);
    lblTaken_->setFont(bold);
    lblTaken_->setStyleSheet(WindowColours::textColourStyle(WindowColours::TakenNoticeText));
    // Room for a few rows; the window's area sets the rest.
    grdMain_->setMinimumHeight(Twips::size(8370, 2445).height());

    form_->onListButton([this](int button) { button == 0 ? lookUp() : perItem(); });
    // For boxes 0 to 9, any text change enables Save, including text set by code, and F3 in any of
    // them opens the position list.
    for (int i = 0; i < 10; ++i) {
        QLineEdit* box = txtFileValue(i);
        connect(box, &QLineEdit::textChanged, cmdSaveAll_, [this] { cmdSaveAll_->setEnabled(true); });
        EntryKeys::onKey(box, Qt::Key_F3, [this] { lookUp(); });
    }
    // Enter in the code box loads a code the list knows; in the current item box, that item.
    EntryKeys::onKey(txtFileValue(0), Qt::Key_Return, [this] {
        // "UNKNOWN" is the list's answer for a code it lacks; in that case nothing loads and the
        // typed code is only selected.
        if (objTabulon->objPosition().GetItem(txtFileValue(0)->text()) != QLatin1String("UNKNOWN"))
            LoadPositionByCode();
        txtFileValue(0)->selectAll();
    });
    EntryKeys::onKey(txtFileValue(2), Qt::Key_Return, [this] {
        // perItem refuses an empty item with a message.
        perItem();
        txtFileValue(2)->selectAll();
    });
    connect(cmdAdd_, &QPushButton::clicked, this, [this] { addOrCancel(); });
    connect(cmdSaveAll_, &QPushButton::clicked, this, [this] { saveAll(); });
    // Closing goes through closeEvent, which asks before dropping edits.
    connect(cmdExit_, &QPushButton::clicked, this, [this] { Windows::closeWindow(this); });
    EntryKeys::install(this);
    // The buttons, made first, come after the record and its employees in the tab order.
    QWidget::setTabOrder(txtFileValue(9), grdMain_);
    QWidget::setTabOrder(grdMain_, cmdAdd_);
    QWidget::setTabOrder(cmdAdd_, cmdSaveAll_);
    QWidget::setTabOrder(cmdSaveAll_, cmdExit_);
    // Only the first activation clears the boxes and takes the snapshot; later activations keep
    // what is shown.
    EntryKeys::onActivated(this, [this] {
        if (activated_)
            return;
        activated_ = true;
        ChangeOperation(0);
    });
}

frmBuildPosition::~frmBuildPosition()
{
    delete form_;
}

void frmBuildPosition::Open()
{
    bool fresh = false;
    frmBuildPosition& window = Windows::ShownOrFresh<frmBuildPosition>(&fresh);
    if (fresh) {
        // Framed and shown only when the window is newly made.
        MainWindowArea::Frame(&window, {MainWindowArea::FrameKind::Dialog, MainWindowArea::CentredDown(3)});
        Windows::frameOf(&window)->show();
        // F3 and typing act at once: the window opens on its code box.
        window.txtFileValue(0)->setFocus();
    }
    Windows::bringForward(&window);
}

bool frmBuildPosition::HoldsUnsavedEdits() const
{
    return !(EntryBoxesState::of(this) == shown_);
}

void frmBuildPosition::closeEvent(QCloseEvent* event)
{
    // The base close runs only when MayCloseDroppingEdits allows it.
    if (MayCloseDroppingEdits(event, HoldsUnsavedEdits(), title))
        QWidget::closeEvent(event);
}

QLineEdit* frmBuildPosition::txtFileValue(int index) const { return form_->text(index); }
QCheckBox* frmBuildPosition::chkStatus() const { return form_->check(0); }
QPushButton* frmBuildPosition::cmdLookUp() const { return form_->listButton(0); }
QPushButton* frmBuildPosition::cmdPerItemList() const { return form_->listButton(2); }

// Reads the boxes by number into a record; the slot counts stay as typed text.
PositionRecord frmBuildPosition::record() const
{
    PositionRecord r;
    r.Code = txtFileValue(0)->text();
    r.Description = txtFileValue(1)->text();
    r.Active = chkStatus()->isChecked();
    r.Item = txtFileValue(2)->text();
    r.ItemCount = txtFileValue(4)->text();
    r.ItemPrev = txtFileValue(6)->text();
    r.ItemPrevCount = txtFileValue(8)->text();
    r.SalaryGrade = txtFileValue(3)->text();
    r.SalaryStep = txtFileValue(5)->text();
    r.SalaryGradePrev = txtFileValue(7)->text();
    r.SalaryStepPrev = txtFileValue(9)->text();
    return r;
}

void frmBuildPosition::showRecord(const PositionRecord& r)
{
    txtFileValue(0)->setText(r.Code);
    txtFileValue(1)->setText(r.Description);
    // Setting loaded_ is left to the caller.
    chkStatus()->setChecked(r.Active);
    txtFileValue(2)->setText(r.Item);
    txtFileValue(4)->setText(r.ItemCount);
    txtFileValue(6)->setText(r.ItemPrev);
    txtFileValue(8)->setText(r.ItemPrevCount);
    txtFileValue(3)->setText(r.SalaryGrade);
    txtFileValue(5)->setText(r.SalaryStep);
    txtFileValue(7)->setText(r.SalaryGradePrev);
    txtFileValue(9)->setText(r.SalaryStepPrev);
}

void frmBuildPosition::ClearFields()
{
    for (int i = 0; i < 10; ++i)
        txtFileValue(i)->clear();
    chkStatus()->setChecked(false);
    // With the boxes emptied, there is no loaded record for a save to compare against.
    loaded_.reset();
}

void frmBuildPosition::ChangeOperation(int operation)
{
    ClearFields();
    if (operation == 1) {
        try {
            // A failed NextCode leaves the offered code empty, so the code box shows nothing and
            // saveAll never treats the record as new.
            offeredCode_ = clsBuildPosition::NextCode();
        } catch (const DatabaseError& e) {
            failed(QStringLiteral("WARNING! Can't add new position."), e);
            offeredCode_.clear();
        }
        txtFileValue(0)->setText(offeredCode_);
        chkStatus()->setChecked(true);
        // The offered code cannot be typed over while adding. lookUp can still replace it, and
        // saveAll then saves under that code.
        txtFileValue(0)->setEnabled(false);
    } else {
        offeredCode_.clear();
        txtFileValue(0)->setEnabled(true);
        txtFileValue(0)->setFocus();
    }
    // Disabled after the clearing and the offered code are set, because their setText calls would
    // otherwise have enabled it through textChanged.
    cmdSaveAll_->setEnabled(false);
    // The cleared or offered boxes count as unedited.
    shown_ = EntryBoxesState::of(this);
}

void frmBuildPosition::showEmployees(const Recordset& rows)
{
    FillGrid(*grdMain_, rows, visibleColumns, QString());
    const int widths[] = {1000, 1300, 3500, 1000, 1500};
    // An empty cell at row 1, column 0 means that no employee was listed.
    const bool listed = !grdMain_->TextMatrix(1, 0).isEmpty();
    if (listed)
        for (int c = 0; c < 5 && c < grdMain_->Cols(); ++c)
            grdMain_->setColWidth(c, widths[c]);
    if (listed) {
        WidenColumnsToText(*grdMain_);
        FitColumnsWithin(*grdMain_, 2);   // the name gives way to the date employed
    }
    // The count is the recordset's row count, or 0 when nothing was listed.
    lblTaken_->setText(QStringLiteral("Slots taken: %1").arg(listed ? rows.rowCount() : 0));
    // The grid keeps its height, the count under it: a taller grid would push the count over
    // its rows in a window of a fixed size.
    if (!listed)
        grdMain_->setColWidth(0, 8000);
}

void frmBuildPosition::LoadPositionByCode()
{
    // Reads by the code in box 0 and lists the holders of the record's code.
    loadPosition([this] { return clsBuildPosition::LoadByCode(txtFileValue(0)->text()); },
                 [](const PositionRecord& r) { return clsBuildPosition::Employees(r.Code); });
}

void frmBuildPosition::LoadPositionByItem()
{
    // The item is read once. Both reads use it by reference, which holds because loadPosition
    // calls them before returning.
    BusyCursor busy;
    const QString item = txtFileValue(2)->text();
    // The holders are those of the item, not of the record's code.
    loadPosition([&item] { return clsBuildPosition::LoadByItem(item); },
                 [&item](const PositionRecord&) { return clsBuildPosition::EmployeesByItem(item); });
}

void frmBuildPosition::loadPosition(const std::function<std::optional<PositionRecord>()>& read,
                                    const std::function<Recordset(const PositionRecord&)>& holders)
{
    try {
        const std::optional<PositionRecord> r = read();
        // Not found: the boxes are emptied, the typed code included, and the empty boxes become
        // the snapshot.
        if (!r) {
            ClearFields();
            shown_ = EntryBoxesState::of(this);
            return;
        }
        showRecord(*r);
        // loaded_ and the snapshot are set before the holders are read, so a failure there still
        // leaves the record loaded and unedited.
        loaded_ = r;
        shown_ = EntryBoxesState::of(this);
        showEmployees(holders(*r));
    } catch (const DatabaseError& e) {
        // A failed record read changes nothing on screen.
        failed(QStringLiteral("The position could not be read."), e);
    }
}

void frmBuildPosition::lookUp()
{
    LookupList& positions = objTabulon->objPosition();
    // A false result from the list leaves everything as it was.
    if (!positions.ShowList(QString(), true))
        return;
    txtFileValue(0)->setText(positions.Code());
    // Box 1 gets the list's description first, and the load then overwrites it with the record's
    // own.
    txtFileValue(1)->setText(positions.GetItem(positions.Code()));
    LoadPositionByCode();
    // The code box is disabled while adding, so focus goes back to it only when viewing.
    if (txtFileValue(0)->isEnabled())
        txtFileValue(0)->setFocus();
}

void frmBuildPosition::perItem()
{
    if (txtFileValue(2)->text().isEmpty()) {
        ShowMessage(QStringLiteral("Please enter the item number to view."), MessageFlags::Exclamation, QStringLiteral("Message"));
        return;
    }
    LoadPositionByItem();
    if (txtFileValue(2)->isEnabled())
        txtFileValue(2)->setFocus();
}

void frmBuildPosition::saveAll()
{
    const PositionRecord r = record();
    SaveCycle cycle;
    cycle.title = title;
    cycle.check = [&r]() -> std::optional<SaveRefusal> {
        // An empty answer means that the record may be saved.
        const QString refusal = clsBuildPosition::CheckBeforeSave(r);
        if (refusal.isEmpty())
            return std::nullopt;
        return SaveRefusal{refusal};
    };
    cycle.write = [this, &r] {
        // A new position while the code shown is still the one offered; a position loaded over
        // it while adding is saved under its own code.
        const bool isNew = cmdAdd_->text() == QLatin1String("Cancel") && !offeredCode_.isEmpty() && r.Code == offeredCode_;
        // An empty result from Save is a refusal, whose text NotSaved composes from the record and
        // the loaded one.
        if (clsBuildPosition::Save(r, isNew, loaded_).isEmpty())
            throw SaveRefusal{clsBuildPosition::NotSaved(r, loaded_)};
    };
    cycle.failure = [](const DatabaseError& e) {
        return QStringLiteral("The position could not be saved.\n\n") + DatabaseFailureText(e);
    };
    // After a save, the window goes back to viewing with cleared boxes.
    cycle.afterSave = [this] {
        cmdAdd_->setText(QStringLiteral("Add Position"));
        ChangeOperation(0);
    };
    RunSaveCycle(cycle);
}

void frmBuildPosition::addOrCancel()
{
    // Either way the boxes are emptied: what was typed is asked for first.
    if (!MayIgnoreEdits(HoldsUnsavedEdits(), title))
        return;
    // The caption is the mode: "Add Position" while viewing, "Cancel" while adding.
    if (cmdAdd_->text() == QLatin1String("Add Position")) {
        cmdAdd_->setText(QStringLiteral("Cancel"));
        ChangeOperation(1);
        // Adding starts on the description, because the code box is disabled.
        txtFileValue(1)->setFocus();
    } else {
        cmdAdd_->setText(QStringLiteral("Add Position"));
        ChangeOperation(0);
        // Cancelling returns to an empty, enabled code box.
        txtFileValue(0)->setFocus();
    }
}
