/*
 * Builds and runs the modal provincial address dialog: a title strip, a OneRecordForm button row
 * and three FormBuilder boxes for street, barangay and ZIP code, all over a clsProvAddress logic
 * object. The constructor reads Empnum from the window's registered properties, loads the logic
 * with a lookup that turns a ZIP code into its place name, and shows the result. Each user edit
 * goes to the logic first and comes back through showLogic, which sets showing_ so that its own
 * writes are not fed back into the logic. Save runs a SaveCycle that closes the dialog on success.
 * Closing asks while Save is enabled, and closing_ lets the dialog's own close go through once the
 * user has answered.
 */
#include "frmProvAddress.h"

#include "clsEmployeeProfile.h"
#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/OneRecordForm.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShadowTitleStrip.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowColours.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Field = clsProvAddress::Field;

// The three rows, flush under the title strip in the style's own spacing.
constexpr int AddressRows = 0;
// A single rows group, AddressRows. Each of the three boxes below is placed in it.
const FormGroup Groups[] = {{FormGroupKind::Rows, AddressRows, FormGroup::None, "", "", 1, 0, FormRowsLook::Flush}};
// The boxes are indexes 0 to 2 in row order. buildControls hands the text of box i to the logic as
// Field(i), so each index lines up with the field named beside it.
const FormControl Boxes[] = {
    {FormKind::Text, 0, AddressRows, "", "Street", clsProvAddress::Street},
    {FormKind::Text, 1, AddressRows, "", "Barangay", clsProvAddress::Barangay},
    {FormKind::Text, 2, AddressRows, "", "ZIP Code", clsProvAddress::ZIPCode},
};
// Only box 2, the ZIP code, is a code box. It gets the list button and the description label that
// buildControls fetches as cmdShowList2 and lblDescription2.
const FormCodeBox ZIPBox[] = {{2, 2, 2}};

// The form keeps the button row; the keys and the question on closing are the dialog's (its
// title strip included).
using Role = OneRecordFormButton::Role;
// Built once, during static initialisation, from the lambda. closeAsks is off because closeEvent
// asks its own question.
const OneRecordFormTable Form = [] {
    OneRecordFormTable t;
    t.caption = frmProvAddress::Title;
    t.messageTitle = frmProvAddress::Title;
    // The roles tie these entries to record->saveButton(), record->button("cmdClear") and
    // record->closeButton(). The padded captions are the text shown on the buttons.
    t.buttons = {{Role::Save, QStringLiteral("F2 - Save   "), QStringLiteral("cmdSave")},
                 {Role::Own, QStringLiteral("Clear     "), QStringLiteral("cmdClear")},
                 {Role::Close, QStringLiteral("                      Close"), QStringLiteral("cmdExit"),
                  QStringLiteral("Exit this window (Esc)")}};
    t.closeAsks = false;
    return t;
}();

// Null when objTabulon is absent. The loader then yields an empty place name, and ShowZIPCodeList
// returns without doing anything.
LookupList* ZIPCodes() { return objTabulon ? &objTabulon->objZIPCode() : nullptr; }

} // namespace

// Any earlier instance is unloaded first, so the constructor reads the current Empnum afresh. A
// DatabaseError thrown while the window is built is shown, and no window opens. WA_DeleteOnClose
// makes Qt delete the dialog once exec() ends with a close.
void frmProvAddress::Open()
{
    Windows::Unload<frmProvAddress>();
    frmProvAddress* w = nullptr;
    try {
        w = &Windows::Default<frmProvAddress>();
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The provincial address could not be read.\n\n") + DatabaseFailureText(e),
                    MessageFlags::Critical, Title);
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->exec();
}

// With no parent given, the dialog is parented to the main window. It is frameless, so the title
// strip stands in for the title bar.
frmProvAddress::frmProvAddress(QWidget* parent)
    : QDialog(parent ? parent : MainWindowArea::Window(), Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmProvAddress"));
    setModal(true);
    buildControls();
    placeOverMainWindow();

    // Empnum must be in the registered properties before construction. The lambda passed to Load
    // turns a ZIP code into the place name shown beside box 2.
    logic_.Empnum = Windows::PropertiesOf<frmProvAddress>().Empnum;
    logic_.Load(objEmployeeProfile(), [](const QString& zip) {
        LookupList* list = ZIPCodes();
        return list ? list->GetItem(zip) : QString();
    });
    showLogic();
}

frmProvAddress::~frmProvAddress() = default;

void frmProvAddress::buildControls()
{
    resize(Twips::size(4980, 3705));
    auto* outer = new QVBoxLayout(this);

    // The title strip: the window's name over its shadow (it drags the window, which has no
    // title bar), and the help and close buttons.
    ShadowTitleStripOptions stripOptions;
    stripOptions.boldTitle = true;
    stripOptions.withHelp = true;
    stripOptions.shadowColour = WindowColours::LightTitleShadowText;
    stripOptions.background = WindowColours::LightTitleStripBackground;
    const ShadowTitleStrip strip = MakeShadowTitleStrip(this, this, Title, stripOptions);
    sbtHelp = strip.help;
    sbtClose = strip.close;
    outer->addWidget(strip.strip);

    auto* record = new OneRecordForm(Form, PayrollConnection(), {}, this);
    // The form's margins are cleared so that its rows sit flush under the title strip.
    record->layout()->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(record);
    outer->addStretch(1);
    form_ = std::make_unique<FormBuilder>(this);
    form_->addGroups(Groups);
    form_->setBoxFont(QFont(QStringLiteral("Tahoma"), 8));
    form_->setTextGuards(TypedTextGuard::ApostropheToBackquote);
    form_->build(Boxes, ZIPBox);
    static_cast<QVBoxLayout*>(record->body()->layout())->addWidget(form_->group(AddressRows));
    for (int i = 0; i < 3; ++i)
        txtFileValue[i] = form_->text(i);
    cmdShowList2 = form_->listButton(2);
    lblDescription2 = form_->description(2);
    // Word wrap breaks a long place name over several lines inside the label.
    lblDescription2->setWordWrap(true);

    cmdSave = record->saveButton();
    cmdClear = record->button(QStringLiteral("cmdClear"));
    cmdExit = record->closeButton();
    // No button becomes the dialog's default, so Enter in a box does not press Save or Close.
    for (QPushButton* b : {cmdSave, cmdClear, cmdExit})
        b->setAutoDefault(false);

    for (int i = 0; i < 3; ++i)
        connect(txtFileValue[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            // showLogic's own setText calls also fire textChanged. showing_ drops those calls so
            // the logic is not written back with its own value.
            if (showing_)
                return;
            logic_.setText(Field(i), text);
            showLogic();
        });
    form_->onListButton([this](int) { ShowZIPCodeList(); });
    record->setSave([this] { Save(); });
    // Clear asks first while Save is enabled, which is the window's mark of unsaved edits.
    // Declining leaves every box as typed.
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        if (!MayIgnoreEdits(logic_.SaveEnabled(), Title))
            return;
        logic_.Clear();
        showLogic();
    });
    connect(sbtClose, &QToolButton::clicked, this, &QDialog::close);

    // Esc closes, asking first while something typed is unsaved. F2 saves, as the Save button says.
    EntryKeys::install(this, [this] { close(); });
    EntryKeys::setOrder(this, {txtFileValue[0], txtFileValue[1], txtFileValue[2], cmdSave, cmdClear, cmdExit});
    EntryKeys::onKey(txtFileValue[2], Qt::Key_F3, [this] { ShowZIPCodeList(); });
    // F2 works anywhere in the window, but only while Save is enabled, matching the button.
    EntryKeys::onWindowKey(this, Qt::Key_F2, [this] {
        if (cmdSave->isEnabled())
            Save();
    });
}

void frmProvAddress::placeOverMainWindow()
{
    const QWidget* main = MainWindowArea::Window();
    if (!main)
        return;
    const QRect area = main->geometry();
    // Centred across the main window and placed a third of the way down its spare height. For
    // example, with the main window at (0,0) and 1000×800 and the dialog 332×247, the dialog goes
    // to x=334, y=184.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 3);
}

void frmProvAddress::showLogic()
{
    showing_ = true;
    for (int i = 0; i < 3; ++i)
        if (txtFileValue[i]->text() != logic_.text(Field(i)))
            txtFileValue[i]->setText(logic_.text(Field(i)));
    lblDescription2->setText(logic_.PlaceName());
    cmdSave->setEnabled(logic_.SaveEnabled());
    showing_ = false;
}

void frmProvAddress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Deferred to the event loop, so the street box gets the focus after the dialog has finished
    // showing.
    QTimer::singleShot(0, this, [this] { txtFileValue[0]->setFocus(); });
}

void frmProvAddress::closeEvent(QCloseEvent* event)
{
    // The question is skipped when closing_ is set, which means it has already been answered.
    // Ignoring the event keeps the window and what was typed.
    if (!closing_ && !MayDropEdits(logic_.SaveEnabled(), ExitQuestion, MessageFlags::YesNo, Title)) {
        event->ignore();
        return;
    }
    closing_ = true;
    QDialog::closeEvent(event);
    closing_ = false;
}

// The dialog's own rejection closes the same way, asking first.
void frmProvAddress::reject()
{
    // close() runs closeEvent, and QDialog::closeEvent calls reject() again while closing_ is set.
    // This branch then lets the rejection through instead of starting another close, so Esc also
    // goes through the question.
    if (closing_)
        QDialog::reject();
    else
        close();
}

void frmProvAddress::ShowZIPCodeList()
{
    LookupList* list = ZIPCodes();
    if (!list)
        return;
    try {
        // The list opens at the current place name. Only a confirmed pick is stored, together with
        // its place name; a cancel changes nothing.
        if (list->ShowList(lblDescription2->text(), true)) {
            logic_.PickZIPCode(list->Code(), list->GetItem(list->Code()));
            showLogic();
        }
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, Title);
    }
}

void frmProvAddress::Save()
{
    SaveCycle cycle;
    cycle.title = Title;
    // With no employee number the save is refused with an OK-only notice, and nothing is written.
    cycle.check = [this]() -> std::optional<SaveRefusal> {
        if (logic_.HasEmployee())
            return std::nullopt;
        return SaveRefusal{NoEmployeeNotice, MessageFlags::OKOnly | MessageFlags::Exclamation};
    };
    cycle.question = SaveCycle::ask(SaveQuestion);
    cycle.questionFlags = MessageFlags::YesNo;
    cycle.write = [this] {
        // Writes through the payroll connection. A DatabaseError here is turned into the failure
        // text below.
        logic_.Save(PayrollConnection());
    };
    // The address stays unsaved and on screen, Save enabled for another try.
    cycle.beforeFailureMessage = [this] { showLogic(); };
    cycle.failure = [](const DatabaseError& e) {
        return QStringLiteral("The provincial address could not be saved.\n\n") + DatabaseFailureText(e);
    };
    cycle.beforeSavedMessage = [this] { showLogic(); };
    cycle.saved = SavedNotice;
    cycle.savedFlags = MessageFlags::OKOnly | MessageFlags::Information;
    // Only a successful save closes the window.
    cycle.afterSave = [this] { close(); };
    RunSaveCycle(cycle);
}
