/*
 * Builds the overtime entry dialog from tables of groups and controls, binds each line edit to a
 * field name of a clsOvertimeEntry, and keeps the boxes and the entry in step. At construction the
 * employee's day and hour rates are read and loaded with the opening into the entry, which then
 * fills the boxes. After that, each user edit goes through edited. It writes the box into the
 * entry, copies back the hours and projected amount as the entry then holds them, and enables OK
 * while the entry reports unsaved changes. SaveEntry runs the entry's check, a question and the
 * save through a save cycle, while CloseEntry asks before dropping edits. Run wraps the dialog's
 * whole life in one exec and returns the entry's row key.
 */
#include "frmOvertimeFile.h"

#include "database/DatabaseError.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/LookupList.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/ShadowTitleStrip.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "startup/ProgramLists.h"
#include "startup/modPersonnel.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QToolButton>

namespace {

namespace B = OvertimeBox;

// The time boxes stand in the text array under indexes of their own; their names follow.
enum : int { StartIndex = 101, StopIndex = 103 };

// Inside the border: the title strip, then the payroll and entry frames, as a form layout spaces them.
enum Group { Border = 200, Strip, Payroll, Entry };
using G = FormGroupKind;
// Each group names its parent. The strip and both frames nest in Border, which setHost binds to
// the drawn border frame before addGroups runs.
const FormGroup Groups[] = {
    {G::Stack, Border},
    {G::Own, Strip, Border},
    {G::FramedRows, Payroll, Border, " Payroll Status ", "", 1, 0, FormRowsLook::Plain},
    {G::FramedRows, Entry, Border, " Overtime Entry ", "", 1, 0, FormRowsLook::Plain},
};

// The second value of each entry is the index that form_->date() and form_->text() look up in the
// constructor. Date and text indexes are separate series, so date 0 and text 0 are different
// boxes.
const FormControl Controls[] = {
    {FormKind::Date, 0, Payroll, "", "Payroll Date ", 0},
    {FormKind::Amount, 0, Payroll, "", "Daily Rate ", 1},
    {FormKind::Amount, 4, Payroll, "", "Hourly Rate ", 2},
    {FormKind::Text, 2, Entry, "", "Attendance Code", 3},
    {FormKind::Date, 2, Entry, "", "Date Rendered", 4},
    {FormKind::Time, StartIndex, Entry, "", "Start ", 5},
    {FormKind::Time, StopIndex, Entry, "", "Stop ", 6},
    {FormKind::Amount, 1, Entry, "", "Hour(s) ", 7},
    {FormKind::Computed, 3, Entry, "", "Projected Computation ", 8},
};
// The type stands above the projected computation, the entry's last row.
constexpr int TypeRow = 5;
const FormCodeBox CodeBoxes[] = {{2, 2, 2}};

} // namespace

frmOvertimeFile::frmOvertimeFile(const OvertimeOpening& opening, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), entry_(ProgramLists())
{
    setObjectName(QStringLiteral("frmOvertimeFile"));
    setModal(true);
    resize(Twips::size(5400, 6000));

    QFrame* border = MakeWindowBorder(this);
    ShadowTitleStripOptions stripOptions;
    stripOptions.withHelp = true;
    const ShadowTitleStrip strip = MakeShadowTitleStrip(this, border, QStringLiteral("Overtimes"), stripOptions);
    sbtClose = strip.close;

    form_ = std::make_unique<FormBuilder>(this, [] {
        FormArrayNames names;
        names.bracketed = true;
        return names;
    }());
    form_->setHost(Border, border);
    form_->setOwn(Strip, strip.strip);
    form_->addGroups(Groups);
    form_->setTextGuards(TypedTextGuard::ApostropheToBackquote);
    form_->build(Controls, CodeBoxes);
    boxes_ = {{B::PayrollDate, form_->date(0)}, {B::DailyRate, form_->text(0)},  {B::HourlyRate, form_->text(4)},
              {B::Code, form_->text(2)},        {B::DateRendered, form_->date(2)}, {B::Start, form_->text(StartIndex)},
              {B::Stop, form_->text(StopIndex)}, {B::Hours, form_->text(1)},      {B::Projected, form_->text(3)}};
    box(B::Start)->setObjectName(B::Start);
    box(B::Stop)->setObjectName(B::Stop);
    box(B::Start)->setPlaceholderText(QStringLiteral("--:--"));
    box(B::Stop)->setPlaceholderText(QStringLiteral("--:--"));
    QFont big = box(B::Projected)->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    box(B::Projected)->setFont(big);
    cmdShowList = form_->listButton(2);
    lblDescription = form_->description(2);
    // Every overtime code's description shows whole ("SPECIAL HOLIDAY OVERTIME"): the window
    // is made as wide as the longest needs (a list that cannot be read leaves it as it is).
    try {
        QStringList descriptions;
        for (const LookupItem& item : ProgramLists()(CodeList::objOTCode).items())
            descriptions << item.description;
        TextFit::reserveFor(lblDescription, descriptions);
    } catch (const DatabaseError&) {
    }
    // The type list is not in boxes_, so box(B::Type) is nullptr. showEntry and the activated
    // handler deal with it apart from the other boxes: index 0 stands for "S", index 1 for "E".
    cmbFileValue = new QComboBox(form_->group(Entry));
    cmbFileValue->setObjectName(QStringLiteral("cmbFileValue"));
    cmbFileValue->addItems({Overtime::Scheduled, Overtime::Emergency});
    form_->addOwnRow(Entry, 0, cmbFileValue, FormBuilder::CaptionLabel(QStringLiteral("Type "), cmbFileValue), TypeRow);

    // The captions leave room for the buttons' pictures.
    const OkCloseButtons buttons = AddOkCloseButtons(border, static_cast<QBoxLayout*>(border->layout()),
                                                     QStringLiteral("          OK"), QStringLiteral("          Close"));
    cmdOK = buttons.ok;
    cmdExit = buttons.close;

    // The load: the employee's rates, then the entry as the list gave it.
    clsEmployeeProfile profile;
    // A failed profile read is reported but does not stop the window. The entry is still loaded
    // with whatever rates the profile then holds.
    try {
        profile.GetEmployeeProfile(opening.empnum);
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, Overtime::MessageTitle);
    }
    entry_.load(opening, profile.DayRate(), profile.HourRate());
    // setText emits no textEdited, and the connections below do not exist yet, so filling the
    // boxes here does not mark the entry as edited.
    showEntry();
    describeCode();

    // Only textEdited is connected, which typing emits and setText does not. The copies that
    // showEntry and edited write into boxes therefore never loop back into the entry.
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it) {
        const QString field = it.key();
        connect(it.value(), &QLineEdit::textEdited, this, [this, field] { edited(field); });
    }
    // activated fires only on a user choice, never on the setCurrentIndex in showEntry.
    connect(cmbFileValue, &QComboBox::activated, this, [this](int index) {
        entry_.setText(B::Type, index == 0 ? QStringLiteral("S") : QStringLiteral("E"));
        cmdOK->setEnabled(entry_.unsaved());
    });
    // "H" in the hours box: the minutes typed, in hours.
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_H), QKeyCombination(Qt::ShiftModifier, Qt::Key_H)})
        EntryKeys::onKey(box(B::Hours), key, [this] {
            box(B::Hours)->setText(Overtime::MinutesToHours(box(B::Hours)->text()));
            edited(B::Hours);
        });
    form_->onListButton([this](int) { pickCode(); });
    EntryKeys::onKey(box(B::Code), Qt::Key_F3, [this] { pickCode(); });
    // F3 in these boxes only moves to the next box; in the code box it opens the list instead.
    for (const QString& field : {B::PayrollDate, B::DailyRate, B::HourlyRate, B::DateRendered, B::Start, B::Stop, B::Hours})
        EntryKeys::onKey(box(field), Qt::Key_F3, [this, field] { EntryKeys::next(box(field)); });
    // Leaving the code box empty keeps the last description in the label.
    EntryKeys::onFocusLeft(box(B::Code), [this] {
        if (!box(B::Code)->text().isEmpty())
            describeCode();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmOvertimeFile::SaveEntry);
    connect(cmdExit, &QPushButton::clicked, this, &frmOvertimeFile::CloseEntry);
    connect(sbtClose, &QToolButton::clicked, this, &frmOvertimeFile::CloseEntry);
    EntryKeys::install(this, [this] { CloseEntry(); });
    EntryKeys::setOrder(this,
                        {box(B::PayrollDate), box(B::DailyRate), box(B::HourlyRate), box(B::Code), box(B::DateRendered),
                         box(B::Start), box(B::Stop), box(B::Hours), cmbFileValue, cmdOK, cmdExit},
                        box(B::PayrollDate), cmdExit);
    // The entry opens on its code box. Back from a message or a list of its own, the focus stays
    // where the window put it (a refused box, the box after a pick).
    EntryKeys::onActivated(this, [this] {
        if (opened_)
            return;
        opened_ = true;
        box(B::Code)->setFocus();
    });
    // OK doubles as the unsaved flag that SaveEntry and CloseEntry read. It starts disabled
    // because the freshly loaded entry holds no edits.
    cmdOK->setEnabled(false);
    // As wide as its rows would have it: a long code's description beside the code box and its
    // button ("NIGHT SHIFT DIFFERENTIAL") keeps within its row.
    resize(size().expandedTo(sizeHint()));
}

// The dialog lives on the stack for one exec. rowToShow is read after it closes, whether it was
// accepted or rejected.
QStringList frmOvertimeFile::Run(const OvertimeOpening& opening, QWidget* parent)
{
    frmOvertimeFile w(opening, parent);
    w.exec();
    return w.entry().rowToShow();
}

QString frmOvertimeFile::valueOf(const QString& field) const
{
    // boxes_ holds date boxes as plain QLineEdit pointers, so qobject_cast picks them out. A
    // DateBox reports emptiness apart from its text, and its text is taken only when something was
    // entered.
    if (auto* date = qobject_cast<DateBox*>(box(field)))
        return date->isEmpty() ? QString() : date->Text();
    return box(field)->text();
}

void frmOvertimeFile::showEntry()
{
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it) {
        const QString value = entry_.text(it.key());
        if (auto* date = qobject_cast<DateBox*>(it.value())) {
            // A date box with nothing entered counts as matching an empty value, so an empty field
            // leaves it untouched. Other boxes are written only when their text differs.
            if (date->isEmpty() ? !value.isEmpty() : date->Text() != value)
                date->setDateText(value);
        } else if (it.value()->text() != value) {
            it.value()->setText(value);
        }
    }
    // Any type other than "S", an empty one included, shows as the second item.
    cmbFileValue->setCurrentIndex(entry_.text(B::Type) == QLatin1String("S") ? 0 : 1);
}

void frmOvertimeFile::edited(const QString& field)
{
    entry_.setText(field, valueOf(field));
    // The hours and the projected amount follow; the box being typed in keeps its text.
    for (const QString& follower : {B::Hours, B::Projected})
        if (follower != field && box(follower)->text() != entry_.text(follower))
            box(follower)->setText(entry_.text(follower));
    cmdOK->setEnabled(entry_.unsaved());
}

void frmOvertimeFile::describeCode()
{
    const QString code = box(B::Code)->text();
    const QString description = ProgramLists()(CodeList::objOTCode).GetItem(code);
    // The text "UNKNOWN" from GetItem is shown as an empty label.
    lblDescription->setText(description == QLatin1String("UNKNOWN") ? QString() : description);
}

void frmOvertimeFile::pickCode()
{
    LookupList& codes = ProgramLists()(CodeList::objOTCode);
    // The list opens on the current description. Only a confirmed pick writes the code, and
    // setText emits no textEdited, so edited is called directly. Focus moves on from the code box
    // whether or not a code was picked.
    if (codes.ShowList(lblDescription->text(), true)) {
        box(B::Code)->setText(codes.Code());
        edited(B::Code);
        describeCode();
    }
    EntryKeys::next(box(B::Code));
}

void frmOvertimeFile::SaveEntry()
{
    // With nothing unsaved, a call does nothing, whether it comes from the button or elsewhere.
    if (!cmdOK->isEnabled())
        return;
    SaveCycle cycle;
    cycle.title = Overtime::MessageTitle;
    cycle.check = [this]() -> std::optional<SaveRefusal> {
        const std::optional<RecordRefusal> refusal = entry_.check();
        if (!refusal)
            return std::nullopt;
        // The refusal names the field at fault, and the box of that field is handed to the cycle
        // with the message.
        return SaveRefusal{refusal->message, MessageFlags::Information, {}, box(refusal->field)};
    };
    cycle.question = SaveCycle::ask(Overtime::SaveQuestion);
    cycle.questionFlags = MessageFlags::YesNo;
    cycle.write = [this] {
        entry_.save(PayrollConnection());
    };
    // OK is disabled before the saved message, so the unsaved flag already reads as saved.
    // afterSave calls accept, which bypasses reject and CloseEntry and so asks nothing more.
    cycle.beforeSavedMessage = [this] { cmdOK->setEnabled(false); };
    cycle.saved = Overtime::SavedMessage;
    cycle.afterSave = [this] { accept(); };
    RunSaveCycle(cycle);
}

void frmOvertimeFile::CloseEntry()
{
    // The dialog ends with done(Rejected) rather than reject, because reject is overridden to call
    // CloseEntry and would ask again.
    if (MayDropEdits(cmdOK->isEnabled(), QStringLiteral("File has not been saved. Do you wish to exit?"),
                     MessageFlags::YesNo, Overtime::MessageTitle))
        done(QDialog::Rejected);
}
