/*
 * Keeps one employee's leaves taken in advance. It shows detail boxes (code, start and end dates,
 * remarks, half day, without pay) above two grids: the advance list and the leave ledger. Arrow
 * buttons between the grids move a leave from one list to the other. Refresh reads both recordsets
 * for the Empnum in the window's properties into advance_ and ledger_ and fills the grids. Add
 * clears and unlocks the boxes, and ShowAdvanceRow fills them from the advance row under the
 * cursor and remembers it in shownRow_, which Save hands to clsLeavesAdvance::Save with the boxes.
 * shown_ is a snapshot of the boxes, retaken whenever they are filled or saved; reject asks before
 * closing only when the boxes are unlocked and differ from it.
 */
#include "frmLeavesAdvance.h"

#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/ArrowIcon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypedCode.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/modGridFunctions.h"
#include "startup/modPersonnel.h"

#include <QCheckBox>
#include <QIcon>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using clsLeavesAdvance::Refusal;

const QString ProgramTitle = QStringLiteral("Kestrin XP");
// Title of the failure and refusal messages; ProgramTitle heads the questions and the success
// messages.
const QString Title = QStringLiteral("Message");
const QString Visible = QStringLiteral("(0)(1)(2)(3)(4)");
// Most characters the remarks box takes from typing; enforced by the filter in the constructor.
constexpr int RemarksMax = 500;

// The details' frame (its rows, then its buttons) over the two lists' frames, the arrows between
// the lists beside them. The lists come after the details' boxes, as the focus goes.
enum Group { Window = 100, Details, DetailRows, DetailButtons, Lists, ListFrames, AdvanceFrame, AdvanceList,
             LeaveFrame, LeaveList, Arrows };
using G = FormGroupKind;
// Added before build, so the controls placed in DetailRows have their group.
constexpr FormGroup DetailGroups[] = {
    {G::Stack, Window},
    {G::Frame, Details, Window, "Details"},
    {G::Rows, DetailRows, Details, "", "", 1, 0, FormRowsLook::Flush},
    {G::Own, DetailButtons, Details},
};
// Added only after the grids and the arrow column have been handed to the builder as their groups'
// own widgets.
constexpr FormGroup ListGroups[] = {
    {G::Line, Lists, Window, "", "", 1, 1},
    {G::Stack, ListFrames, Lists},
    {G::Frame, AdvanceFrame, ListFrames, "Advance Leave List"},
    {G::Own, AdvanceList, AdvanceFrame},
    {G::Frame, LeaveFrame, ListFrames, "Leave List"},
    {G::Own, LeaveList, LeaveFrame},
    {G::Own, Arrows, Lists},
};

// The first number of each control is the id through which the accessors below fetch it: 87 the
// code, 12 and 13 the dates, 88 the remarks, 2 and 3 the check boxes.
constexpr FormControl Controls[] = {
    {FormKind::Text, 87, DetailRows, "", "Leave Code ", 0},
    {FormKind::Date, 12, DetailRows, "", "Start Date ", 0},
    {FormKind::Date, 13, DetailRows, "", "End Date ", 0},
    {FormKind::MultiLine, 88, DetailRows, "", "Remarks ", 0},
    {FormKind::Check, 2, DetailRows, "", "Half day", 0},
    {FormKind::Check, 3, DetailRows, "", "Without  Pay", 0},
};
// Makes control 87 a code box, the one whose description label and list button lblDescription and
// cmdShowList fetch.
constexpr FormCodeBox CodeBoxes[] = {{87, 87, 87}};

bool describesACode(const QString& description)
{
    // An empty description means no code was given, and "UNKNOWN" is what the lookups write for a
    // code not found; neither counts as a known code.
    return !description.isEmpty() && description != QLatin1String("UNKNOWN");
}

} // namespace

frmLeavesAdvance::frmLeavesAdvance()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      form_(nullptr), mshLeavesAdvance_(nullptr), mshLeaves_(nullptr), cmdAdd_(new QPushButton(QStringLiteral("Add"), this)),
      cmdRemove_(new QPushButton(QStringLiteral("Remove"), this)), cmdSave_(new QPushButton(QStringLiteral("Save"), this)),
      cmdDown_(new QToolButton(this)), cmdUp_(new QToolButton(this)), cmdExit_(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("frmLeavesAdvance"));
    setWindowTitle(QStringLiteral(" Advance Leave Entry"));
    setModal(true);
    FormArrayNames names;
    names.bracketed = true;
    form_ = new FormBuilder(this, names);

    // The row's buttons under the details, at the right.
    auto* rowButtons = new QWidget(this);
    auto* buttonRow = new QHBoxLayout(rowButtons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    cmdAdd_->setObjectName(QStringLiteral("cmdAddLeaveAdvance"));
    cmdRemove_->setObjectName(QStringLiteral("cmdRemoveLeaveAdvance"));
    cmdSave_->setObjectName(QStringLiteral("cmdSaveLeaveAdvance"));
    for (QPushButton* b : {cmdAdd_, cmdRemove_, cmdSave_}) {
        b->setAutoDefault(false);
        buttonRow->addWidget(b);
    }
    form_->setHost(Window, this);
    form_->setOwn(DetailButtons, rowButtons);
    form_->addGroups(DetailGroups);
    form_->build(Controls, CodeBoxes);

    // Both grids get the same minimum width and fixed height.
    const auto list = [this](const char* name) {
        auto* grid = new FlexGrid(this);
        grid->setObjectName(QString::fromLatin1(name));
        grid->setMinimumWidth(Twips::toPixels(4995));
        grid->setFixedHeight(Twips::toPixels(1900));
        return grid;
    };
    mshLeavesAdvance_ = list("mshLeavesAdvance");
    mshLeaves_ = list("mshLeaves");
    // The arrows between the lists: Down at the foot of the first, Up at the head of the second.
    auto* arrows = new QWidget(this);
    auto* arrowColumn = new QVBoxLayout(arrows);
    arrowColumn->setContentsMargins(0, 0, 0, 0);
    arrowColumn->addStretch();
    arrowColumn->addWidget(cmdDown_);
    arrowColumn->addWidget(cmdUp_);
    arrowColumn->addStretch();
    form_->setOwn(AdvanceList, mshLeavesAdvance_);
    form_->setOwn(LeaveList, mshLeaves_);
    form_->setOwn(Arrows, arrows);
    form_->addGroups(ListGroups);

    cmdDown_->setObjectName(QStringLiteral("cmdDown"));
    cmdDown_->setIcon(QIcon(ArrowIcon(Qt::DownArrow)));
    cmdDown_->setToolTip(QStringLiteral("Move the advance leave into the leave list"));
    cmdUp_->setObjectName(QStringLiteral("cmdUp"));
    cmdUp_->setIcon(QIcon(ArrowIcon(Qt::UpArrow)));
    cmdUp_->setToolTip(QStringLiteral("Move the leave into the advance leave list"));
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdExit_->setAutoDefault(false);
    foot->addWidget(cmdExit_);
    // The row holding Close is appended below what the builder laid out in the dialog.
    static_cast<QBoxLayout*>(layout())->addLayout(foot);

    txtCode()->setMaxLength(20);
    EntryKeys::filterTyping(txtRemarks(), [this](const QString& typed) {
        // Backspace is always let through; other typing is accepted only while the total stays
        // within RemarksMax. For example, 498 characters plus 3 typed makes 501 and is refused.
        return typed == QLatin1String("\b") || txtRemarks()->toPlainText().size() + typed.size() <= RemarksMax;
    });
    EntryKeys::onKey(txtCode(), Qt::Key_Return, [this] { codeEntered(); });
    TypedCode::lookUpOnLeaving(txtCode(), [this] { describeTypedCode(); });
    EntryKeys::onKey(txtCode(), Qt::Key_F3, [this] { pickCode(); });   // as the list button
    form_->onListButton([this](int) { pickCode(); });
    // Typing in the code or the remarks enables Save only while a code is present; any date change
    // enables it on its own.
    const auto codeOrRemarksChanged = [this] {
        if (!txtCode()->text().isEmpty())
            cmdSave_->setEnabled(true);
    };
    connect(txtCode(), &QLineEdit::textChanged, this, codeOrRemarksChanged);
    connect(txtRemarks(), &QPlainTextEdit::textChanged, this, codeOrRemarksChanged);
    for (DateBox* d : {dtpStart(), dtpEnd()})
        connect(d, &QLineEdit::textChanged, this, [this] { cmdSave_->setEnabled(true); });

    connect(cmdAdd_, &QPushButton::clicked, this, [this] { Add(); });
    connect(cmdRemove_, &QPushButton::clicked, this, [this] { Remove(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { Save(); });
    connect(cmdDown_, &QToolButton::clicked, this, [this] { MoveDown(); });
    connect(cmdUp_, &QToolButton::clicked, this, [this] { MoveUp(); });
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::reject);
    connect(mshLeavesAdvance_, &QAbstractItemView::clicked, this, [this] { ShowAdvanceRow(); });
    EntryKeys::onKey(mshLeavesAdvance_, Qt::Key_Return, [this] { ShowAdvanceRow(); });
    EntryKeys::install(this, [this] { reject(); });
    // The buttons, made first, come where they stand: the row's buttons after the details,
    // the arrows between the two lists, Close last.
    QWidget::setTabOrder(chkWithoutPay(), cmdAdd_);
    QWidget::setTabOrder(cmdAdd_, cmdRemove_);
    QWidget::setTabOrder(cmdRemove_, cmdSave_);
    QWidget::setTabOrder(cmdSave_, mshLeavesAdvance_);
    QWidget::setTabOrder(mshLeavesAdvance_, cmdDown_);
    QWidget::setTabOrder(cmdDown_, cmdUp_);
    QWidget::setTabOrder(cmdUp_, mshLeaves_);
    QWidget::setTabOrder(mshLeaves_, cmdExit_);

    // At least 6330 twips wide, and fixed at the height the layout asks for.
    setFixedSize(qMax(sizeHint().width(), Twips::toPixels(6330)), sizeHint().height());
}

frmLeavesAdvance::~frmLeavesAdvance()
{
    // form_ is held as a raw pointer, so the window deletes it itself.
    delete form_;
}

void frmLeavesAdvance::Open()
{
    // One shared instance is reused across openings, so the steps below reset it each time.
    frmLeavesAdvance& window = Windows::Default<frmLeavesAdvance>();
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.Refresh();
    window.EnableLeaveDetails(false);
    window.cmdAdd_->setEnabled(true);
    window.cmdRemove_->setEnabled(true);
    window.cmdSave_->setEnabled(true);
    // The details open locked: the window starts on the advance list (the ledger when no
    // leave is in advance, Add when neither list has a row).
    for (QWidget* first : {static_cast<QWidget*>(window.mshLeavesAdvance_), static_cast<QWidget*>(window.mshLeaves_),
                           static_cast<QWidget*>(window.cmdAdd_)})
        if (first->isEnabled()) {
            first->setFocus();
            break;
        }
    // The snapshot reject compares against, taken once the window is in its opening state.
    window.shown_ = EntryBoxesState::of(&window);
    window.exec();
}

bool frmLeavesAdvance::HoldsUnsavedEdits() const
{
    // Locked boxes can hold no typing, so they never count as unsaved edits.
    return txtCode()->isEnabled() && !(EntryBoxesState::of(this) == shown_);
}

void frmLeavesAdvance::reject()
{
    if (MayDropEdits(HoldsUnsavedEdits(), DropEditsQuestion, MessageFlags::YesNo, ProgramTitle))
        QDialog::reject();
}

QLineEdit* frmLeavesAdvance::txtCode() const { return form_->text(87); }
QLabel* frmLeavesAdvance::lblDescription() const { return form_->description(87); }
QPushButton* frmLeavesAdvance::cmdShowList() const { return form_->listButton(87); }
DateBox* frmLeavesAdvance::dtpStart() const { return form_->date(12); }
DateBox* frmLeavesAdvance::dtpEnd() const { return form_->date(13); }
QPlainTextEdit* frmLeavesAdvance::txtRemarks() const { return form_->multiLine(88); }
QCheckBox* frmLeavesAdvance::chkHalfDay() const { return form_->check(2); }
QCheckBox* frmLeavesAdvance::chkWithoutPay() const { return form_->check(3); }

QString frmLeavesAdvance::empnum() const
{
    return Windows::PropertiesOf<frmLeavesAdvance>().GetEmpnum;
}

// Gathers the boxes into a Leave, the description taken from the label as the last lookup left it.
clsLeavesAdvance::Leave frmLeavesAdvance::boxes() const
{
    clsLeavesAdvance::Leave l;
    l.code = txtCode()->text();
    l.description = lblDescription()->text();
    l.start = dtpStart()->date();
    l.end = dtpEnd()->date();
    l.remarks = txtRemarks()->toPlainText();
    l.halfDay = chkHalfDay()->isChecked();
    l.withoutPay = chkWithoutPay()->isChecked();
    return l;
}

void frmLeavesAdvance::Refresh()
{
    try {
        advance_ = clsLeavesAdvance::GetLeavesAdvance(empnum());
        ledger_ = clsLeavesAdvance::GetLedger(empnum());
    } catch (const DatabaseError& e) {
        // On a failed read both recordsets are emptied, so the grids show nothing rather than
        // another employee's rows.
        advance_ = {};
        ledger_ = {};
        ShowMessage(QStringLiteral("The leaves could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical,
                    Title);
    }
    FillGrid(*mshLeavesAdvance_, advance_, Visible, QString());
    FillGrid(*mshLeaves_, ledger_, Visible, QString());
}

void frmLeavesAdvance::EnableLeaveDetails(bool enabled)
{
    // The list button is locked and unlocked with the code box. Add calls followDescription after
    // unlocking, so the check boxes go back to following the description.
    for (QWidget* w : std::initializer_list<QWidget*>{txtCode(), txtRemarks(), dtpStart(), dtpEnd(), chkHalfDay(),
                                                      chkWithoutPay(), cmdShowList()})
        w->setEnabled(enabled);
}

// The check boxes follow the description: enabled only beside a known code.
void frmLeavesAdvance::followDescription()
{
    const bool on = describesACode(lblDescription()->text());
    chkHalfDay()->setEnabled(on);
    chkWithoutPay()->setEnabled(on);
}

void frmLeavesAdvance::ClearLeaveDetails()
{
    // Cleared boxes no longer show a row, so a save after this is not tied to the row shown
    // before.
    shownRow_.reset();
    txtCode()->clear();
    lblDescription()->clear();
    followDescription();
    txtRemarks()->clear();
    dtpStart()->setDate(QDate::currentDate());
    dtpEnd()->setDate(QDate::currentDate());
    chkHalfDay()->setChecked(false);
    chkWithoutPay()->setChecked(false);
}

void frmLeavesAdvance::codeEntered()
{
    const QString typed = txtCode()->text();
    // Enter on an empty code opens the whole list, as F3 does.
    if (typed.isEmpty()) {
        pickCode();
        return;
    }
    LookupList& codes = objTabulon->objLeaveCode();
    // The list opens on the typed text. A pick takes its code and description and moves on to the
    // start date; a cancel marks the code "UNKNOWN" and keeps the focus in the code box.
    if (codes.ShowList(typed, true)) {
        txtCode()->setText(codes.Code());
        lblDescription()->setText(codes.GetItem(codes.Code()));
        followDescription();
        dtpStart()->setFocus();
    } else {
        lblDescription()->setText(QStringLiteral("UNKNOWN"));
        followDescription();
    }
}

// A code typed and left (Tab, a click) is looked up as Enter looks it up, without the list:
// a code or description of the list takes its code and description, anything else reads
// "UNKNOWN", and Save then says which.
void frmLeavesAdvance::describeTypedCode()
{
    const QString typed = txtCode()->text();
    LookupList& codes = objTabulon->objLeaveCode();
    try {
        if (typed.trimmed().isEmpty()) {
            lblDescription()->clear();
        } else if (codes.ShowList(typed, false)) {
            txtCode()->setText(codes.Code());
            lblDescription()->setText(codes.GetItem(codes.Code()));
        } else {
            lblDescription()->setText(QStringLiteral("UNKNOWN"));
        }
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The leave code could not be looked up.\n\n") + DatabaseFailureText(e), MessageFlags::Critical,
                    Title);
    }
    followDescription();
}

void frmLeavesAdvance::pickCode()
{
    LookupList& codes = objTabulon->objLeaveCode();
    // Opens the list with no text. A pick first clears every box, shownRow_ included, so picking
    // starts a new leave. A cancel leaves the boxes as they were.
    if (codes.ShowList(QString(), true)) {
        ClearLeaveDetails();
        txtCode()->setText(codes.Code());
        lblDescription()->setText(codes.GetItem(codes.Code()));
        followDescription();
    }
    // Focus moves on only when the boxes are unlocked.
    if (dtpStart()->isEnabled())
        dtpStart()->setFocus();
}

void frmLeavesAdvance::Add()
{
    ClearLeaveDetails();
    EnableLeaveDetails(true);
    followDescription();
    // Retaken after clearing, so a freshly opened form counts as unsaved only once something is
    // typed.
    shown_ = EntryBoxesState::of(this);
    txtCode()->setFocus();
}

void frmLeavesAdvance::ShowAdvanceRow()
{
    // Grid rows count from 1 under the heading, so 1 is taken off to index advance_. A locked
    // grid, a row out of range or a blank first column does nothing.
    const int row = mshLeavesAdvance_->Row() - 1;
    if (!mshLeavesAdvance_->isEnabled() || row < 0 || row >= advance_.rowCount() || advance_.text(row, 0).isEmpty())
        return;
    const clsLeavesAdvance::Leave l = clsLeavesAdvance::FromRow(advance_, row);
    const bool enabled = txtCode()->isEnabled();
    txtCode()->setText(l.code);
    dtpStart()->setDate(l.start);
    dtpEnd()->setDate(l.end);
    txtRemarks()->setPlainText(l.remarks);
    // The description is looked up again from the leave code list rather than read from the row.
    lblDescription()->setText(objTabulon->objLeaveCode().GetItem(l.code));
    followDescription();
    chkHalfDay()->setChecked(l.halfDay);
    chkWithoutPay()->setChecked(l.withoutPay);
    // Remembered so that Save writes against the row that was shown.
    shownRow_ = l;
    // The click leaves the boxes as enabled as they were.
    if (!enabled)
        EnableLeaveDetails(false);
    cmdRemove_->setEnabled(true);
    // Retaken so that showing a row is not itself an unsaved edit.
    shown_ = EntryBoxesState::of(this);
}

void frmLeavesAdvance::Save()
{
    // Read once, so the check and the write both see the same values.
    const clsLeavesAdvance::Leave l = boxes();
    clsLeavesAdvance::Leave written = l;   // the row as the save wrote it
    SaveCycle cycle;
    cycle.title = ProgramTitle;
    cycle.check = [this, &l]() -> std::optional<SaveRefusal> {
        // A missing code or an invalid date is refused before anything is asked of the database,
        // with the focus sent to the code.
        if (l.code.isEmpty() || !l.start.isValid() || !l.end.isValid())
            return SaveRefusal{clsLeavesAdvance::NotValidMessage, MessageFlags::OKOnly, {}, txtCode()};
        const auto refusal = clsLeavesAdvance::ValidateLeaveAdvance(empnum(), l);
        if (!refusal)
            return std::nullopt;
        // The refusal's focus picks the box to return to: the code, the end date, or no box for
        // any other focus.
        QWidget* box = refusal->focus == Refusal::Focus::Code      ? static_cast<QWidget*>(txtCode())
                     : refusal->focus == Refusal::Focus::EndDate ? static_cast<QWidget*>(dtpEnd())
                                                                 : nullptr;
        return SaveRefusal{refusal->message, refusal->flags, refusal->title, box};
    };
    cycle.write = [this, &l, &written] {
        // A refusal from Save is thrown as a SaveRefusal for the cycle to report. Its message text
        // alone decides whether the lists are read again.
        if (const auto refusal = clsLeavesAdvance::Save(empnum(), l, shownRow_, &written)) {
            // A leave changed by another user since it was shown: the lists as they are now,
            // the boxes keeping what was typed.
            const bool changed = refusal->message == clsLeavesAdvance::ChangedMessage;
            throw SaveRefusal{refusal->message, refusal->flags, refusal->title, nullptr, [this, changed] {
                                  if (changed)
                                      Refresh();
                              }};
        }
    };
    cycle.failure = SaveCycle::failureSaying(QStringLiteral("The leave could not be saved."));
    cycle.failureTitle = Title;
    cycle.saved = QStringLiteral("Leave has been successfully saved.");
    cycle.afterSave = [this, &written] {
        // Save stays disabled until a box changes again.
        cmdSave_->setEnabled(false);
        // The boxes keep the leave saved: a row of the advance list now, as written.
        shownRow_ = written;
        // The lists are read again before the boxes are locked and the snapshot retaken, so the
        // snapshot holds the saved state.
        Refresh();
        EnableLeaveDetails(false);
        shown_ = EntryBoxesState::of(this);
        // The saved leave is in the advance list: the keyboard goes there, not to the button
        // that locking the details would hand it to (the move into the ledger).
        mshLeavesAdvance_->setFocus();
    };
    RunSaveCycle(cycle);
}

void frmLeavesAdvance::Remove()
{
    // Same row mapping as ShowAdvanceRow: grid row minus the heading row.
    const int row = mshLeavesAdvance_->Row() - 1;
    if (!mshLeavesAdvance_->isEnabled() || row < 0 || row >= advance_.rowCount())
        return;
    if (!AskBeforeLosingWork(QStringLiteral("Are you sure you want to remove this leave?"), MessageFlags::YesNo, ProgramTitle))
        return;
    bool removed = false;
    try {
        // Remove returns false when the leave is no longer on file. A database error returns
        // before the lists are read again.
        removed = clsLeavesAdvance::Remove(empnum(), clsLeavesAdvance::FromRow(advance_, row));
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The leave could not be removed.\n\n") + DatabaseFailureText(e), MessageFlags::Critical,
                    Title);
        return;
    }
    if (removed)
        ShowMessage(QStringLiteral("Leave has been successfully removed."), MessageFlags::OKOnly, ProgramTitle);
    else
        ShowMessage(QStringLiteral("The leave was not removed: it is no longer on file (another user removed or moved "
                                   "it). The lists are shown again as they are now."),
                    MessageFlags::Exclamation, Title);
    Refresh();
    // With no advance row left, the boxes are cleared and Remove is disabled; otherwise the boxes
    // show the row the cursor is on after the refresh.
    if (advance_.isEmpty()) {
        ClearLeaveDetails();
        cmdRemove_->setEnabled(false);
    } else {
        ShowAdvanceRow();
    }
}

void frmLeavesAdvance::moveLeave(bool intoLedger)
{
    // Down moves a row from the advance list into the ledger; Up moves a ledger row into the
    // advance list.
    FlexGrid* grid = intoLedger ? mshLeavesAdvance_ : mshLeaves_;
    const Recordset& list = intoLedger ? advance_ : ledger_;
    // The question comes before the row is checked, so a Yes on an empty or blank row then does
    // nothing.
    const bool yes = intoLedger
        ? ShowMessage(QStringLiteral("Are you sure you want to copy the advance leave?"),
                      MessageFlags::YesNo + MessageFlags::Question, ProgramTitle) == MessageResult::Yes
        : ShowMessage(QStringLiteral("Are you sure you want to move the selected leave to the advance leave?"),
                      MessageFlags::YesNo + MessageFlags::Question, Title) == MessageResult::Yes;
    if (!yes)
        return;
    const int row = grid->Row() - 1;
    // A first column that is blank after trimming marks an empty row, which is not moved.
    if (!grid->isEnabled() || row < 0 || row >= list.rowCount() || list.text(row, 0).trimmed().isEmpty())
        return;
    try {
        const clsLeavesAdvance::Leave l = clsLeavesAdvance::FromRow(list, row);
        if (intoLedger)
            clsLeavesAdvance::MoveToLedger(empnum(), l);
        else
            clsLeavesAdvance::MoveToAdvance(empnum(), l);
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The leave was not moved.\n\n") + DatabaseFailureText(e), MessageFlags::Exclamation,
                    Title);
    }
    // Both lists are read again whether or not the move succeeded.
    Refresh();
}

void frmLeavesAdvance::MoveDown() { moveLeave(true); }
void frmLeavesAdvance::MoveUp() { moveLeave(false); }
