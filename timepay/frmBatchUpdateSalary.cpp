/*
 * Builds the batch salary update window from the group and control tables and wires each scope
 * frame so that typing in its code box, focusing it by click, F3, Enter on an unknown code or its
 * list button all select the frame's second option. The builder owns the controls; the accessors
 * turn the header's indices into builder numbers: options 1–2 and 11–12, texts 2, 3, 10 and 11.
 * Update first looks up each chosen code again, then a save cycle validates the entry, counts the
 * employees in scope, asks with that count and writes. After the update, shown_ takes a new
 * snapshot, and HoldsUnsavedEdits compares the boxes against it.
 */
#include "frmBatchUpdateSalary.h"

#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DatabaseGuard.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>

namespace {

using clsBatchUpdateSalary::MessageTitle;

// Each value is both the builder's text number for a code box and its list button's number, so
// pick, listOf and chooser take either one.
enum Box { Department = 2, Group = 3 };

// The department's and the report group's frames, the amounts under them, as a form layout spaces them.
enum LayoutGroup { Window = 100, DepartmentFrame, GroupFrame, Amounts };
using G = FormGroupKind;
constexpr auto Plain = FormRowsLook::Plain;
// The frames and the amount rows name Window as their parent, which setHost in the constructor
// binds to this widget.
constexpr FormGroup Groups[] = {
    {G::Stack, Window},
    {G::FramedRows, DepartmentFrame, Window, " Department Scope ", "", 1, 0, Plain},
    {G::FramedRows, GroupFrame, Window, " Report Group ", "", 1, 0, Plain},
    {G::Rows, Amounts, Window, "", "", 1, 0, FormRowsLook::Flush},
};

// An Options entry gives the first option's number and then the second's (1 and 2, 11 and 12); the
// Text and Amount numbers are what txtFileValue and txtAmount pass to form_->text.
constexpr FormControl Controls[] = {
    {FormKind::Options, 1, DepartmentFrame, "", "All departments", 0, 2, "Choose a department"},
    {FormKind::Text, Department, DepartmentFrame, "", "Department", 0},
    {FormKind::Options, 11, GroupFrame, "", "All Groups", 0, 12, "Choose a particular group"},
    {FormKind::Text, Group, GroupFrame, "", "Report Group", 0},
    {FormKind::Amount, 10, Amounts, "", "Amount for Daily Basis :", 0},
    {FormKind::Amount, 11, Amounts, "", "Amount for Monthly Basis :", 0},
};
// Ties each code box to a description label and a list button under the same number, so
// lblDescription(box) and the onListButton number line up with Department and Group.
constexpr FormCodeBox CodeBoxes[] = {{Department, Department, Department}, {Group, Group, Group}};

// Any value other than Department gets the report group list, so callers pass only Department or
// Group.
LookupList& listOf(int box)
{
    return box == Department ? objTabulon->objdepartment() : objTabulon->objRepGroup();
}

// A code counts as found only when its description is non-empty and is not the lookup's "UNKNOWN"
// text; Enter uses this to choose between moving on and opening the list.
bool known(const QString& description)
{
    return !description.isEmpty() && description != QLatin1String("UNKNOWN");
}

} // namespace

frmBatchUpdateSalary::frmBatchUpdateSalary(QWidget* parent)
    : QWidget(parent), form_(nullptr), cmdUpdate_(new QPushButton(QStringLiteral("Update"), this)),
      cmdExit_(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("frmBatchUpdateSalary"));
    setWindowTitle(QStringLiteral(" Batch Update Salary"));
    FormArrayNames names;
    names.bracketed = true;
    form_ = new FormBuilder(this, names);
    form_->setTextGuards(TypedTextGuard::UpperCase);
    form_->setHost(Window, this);
    form_->addGroups(Groups);
    form_->build(Controls, CodeBoxes);
    OptDepartment(1)->setObjectName(QStringLiteral("OptDepartment(1)"));
    OptDepartment(2)->setObjectName(QStringLiteral("OptDepartment(2)"));
    optGroup(1)->setObjectName(QStringLiteral("optGroup(1)"));
    optGroup(2)->setObjectName(QStringLiteral("optGroup(2)"));
    txtAmount(0)->setObjectName(QStringLiteral("txtAmount(0)"));
    txtAmount(1)->setObjectName(QStringLiteral("txtAmount(1)"));
    // Both scopes start on "all", which matches the empty code boxes.
    OptDepartment(1)->setChecked(true);
    optGroup(1)->setChecked(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdUpdate_->setObjectName(QStringLiteral("cmdFileValue(3)"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(cmdUpdate_);
    buttons->addWidget(cmdExit_);
    // Puts the button row under the form in the layout built for the Window stack; the cast
    // assumes that layout is a box layout.
    static_cast<QBoxLayout*>(layout())->addLayout(buttons);

    for (int box : {int(Department), int(Group)}) {
        QLineEdit* code = txtFileValue(box);
        QRadioButton* all = box == Department ? OptDepartment(1) : optGroup(1);
        // The first option empties its frame's boxes; the second sends the focus to the code box.
        connect(all, &QRadioButton::clicked, this, [this, box] {
            txtFileValue(box)->clear();
            lblDescription(box)->clear();
        });
        connect(chooser(box), &QRadioButton::clicked, this, [code] { code->setFocus(); });
        // Typing, or the focus coming, chooses the frame's second option.
        EntryKeys::onTyping(code, [this, box](const QString& typed) {
            if (!typed.isEmpty() && typed.at(0).isPrint())   // not Tab or Enter leaving the box
                chooser(box)->setChecked(true);
        });
        code->installEventFilter(this);   // the focus coming chooses it too (eventFilter)
        // Refuses an apostrophe in a code, and a second "." once the code already holds one.
        EntryKeys::filterTyping(code, [code](const QString& typed) {
            return typed != QLatin1String("'") && !(typed == QLatin1String(".") && code->text().contains(QLatin1Char('.')));
        });
        // F3 opens the code's list, as its button does.
        EntryKeys::onKey(code, Qt::Key_F3, [this, box] { pick(box); });
        EntryKeys::onKey(code, Qt::Key_Return, [this, box] {
            if (known(lblDescription(box)->text()))
                EntryKeys::next(txtFileValue(box));
            else
                pick(box);
        });
        // Leaving the box looks up the typed code so that the description follows it (see
        // describe).
        connect(code, &QLineEdit::editingFinished, this, [this, box] { describe(box); });
    }
    // The number of the pressed list button is the box number, which pick expects.
    form_->onListButton([this](int button) { pick(button); });
    for (int i : {0, 1}) {
        QLineEdit* amount = txtAmount(i);
        EntryKeys::filterTyping(amount, [amount](const QString& typed) {
            // Backspace always passes and "." passes only when none is present. Anything else must
            // be a single ASCII digit, so typed text longer than one character and non-ASCII
            // digits are refused.
            if (typed == QLatin1String("\b"))
                return true;
            if (typed == QLatin1String("."))
                return !amount->text().contains(QLatin1Char('.'));
            return typed.size() == 1 && typed.at(0).isDigit() && typed.at(0).unicode() < 128;
        });
        // Enter in an amount only moves the focus to Update; it does not start the update.
        EntryKeys::onKey(amount, Qt::Key_Return, [this] { cmdUpdate_->setFocus(); });
    }
    connect(cmdUpdate_, &QPushButton::clicked, this, [this] { update(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { Windows::closeWindow(this); });
    EntryKeys::onWindowKey(this, Qt::Key_F2, [this] { update(); });
    EntryKeys::onWindowKey(this, Qt::Key_F10, [this] { pick(Department); });
    EntryKeys::install(this);
    // The width is at least the converted minimum and the height is the layout's own; the fixed
    // size keeps the window from being resized.
    setFixedSize(qMax(sizeHint().width(), Twips::toPixels(6180)), sizeHint().height());
    // The snapshot is taken after the defaults are set, so a fresh window holds no unsaved edits.
    shown_ = EntryBoxesState::of(this);
}

bool frmBatchUpdateSalary::HoldsUnsavedEdits() const
{
    // The check compares against the snapshot, so a value typed and then typed back to what it was
    // counts as no edit.
    return !(EntryBoxesState::of(this) == shown_);
}

void frmBatchUpdateSalary::closeEvent(QCloseEvent* event)
{
    // The base close runs only when nothing was edited or the helper lets the edits go.
    if (MayCloseDroppingEdits(event, HoldsUnsavedEdits(), MessageTitle))
        QWidget::closeEvent(event);
}

frmBatchUpdateSalary::~frmBatchUpdateSalary()
{
    delete form_;
}

void frmBatchUpdateSalary::Open()
{
    // Framing and the first focus happen only when the window is created; a later Open brings
    // forward the existing window with what was typed in it.
    bool fresh = false;
    frmBatchUpdateSalary& window = Windows::ShownOrFresh<frmBatchUpdateSalary>(&fresh);
    if (fresh) {
        MainWindowArea::Frame(&window, {MainWindowArea::FrameKind::Dialog, MainWindowArea::CentredDown(4)});
        Windows::frameOf(&window)->show();
        window.txtAmount(0)->setFocus();
    }
    Windows::bringForward(&window);
}

QRadioButton* frmBatchUpdateSalary::OptDepartment(int index) const { return form_->option(index); }
QRadioButton* frmBatchUpdateSalary::optGroup(int index) const { return form_->option(10 + index); }
QLineEdit* frmBatchUpdateSalary::txtFileValue(int index) const { return form_->text(index); }
QLabel* frmBatchUpdateSalary::lblDescription(int index) const { return form_->description(index); }
QPushButton* frmBatchUpdateSalary::cmdShowList(int index) const { return form_->listButton(index); }
QLineEdit* frmBatchUpdateSalary::txtAmount(int index) const { return form_->text(10 + index); }

QRadioButton* frmBatchUpdateSalary::chooser(int box) const
{
    return box == Department ? OptDepartment(2) : optGroup(2);
}

clsBatchUpdateSalary::Entry frmBatchUpdateSalary::entry() const
{
    clsBatchUpdateSalary::Entry e;
    // Each "choose" flag is the second option's state. The codes and descriptions are read either
    // way, and picking the first option empties them.
    e.chooseDepartment = OptDepartment(2)->isChecked();
    e.departmentCode = txtFileValue(Department)->text();
    e.departmentDescription = lblDescription(Department)->text();
    e.chooseGroup = optGroup(2)->isChecked();
    e.groupCode = txtFileValue(Group)->text();
    e.groupDescription = lblDescription(Group)->text();
    e.daily = txtAmount(0)->text();
    e.monthly = txtAmount(1)->text();
    return e;
}

bool frmBatchUpdateSalary::describe(int box)
{
    const QString code = txtFileValue(box)->text();
    const LookupList& list = listOf(box);
    // An empty code clears the description without a lookup. When the guarded lookup fails it
    // returns false, which stops runUpdate before any check.
    return DatabaseGuard::run([&] { lblDescription(box)->setText(code.isEmpty() ? QString() : list.GetItem(code)); },
                              DatabaseGuard::listUnread(list.caption()), MessageTitle);
}

void frmBatchUpdateSalary::pick(int button)
{
    // The second option is chosen before the list opens, and it stays chosen when the list is
    // dismissed.
    chooser(button)->setChecked(true);
    LookupList& list = listOf(button);
    DatabaseGuard::run(
        [&] {
            // A dismissed list leaves the code and the description as they were.
            if (!list.ShowList(txtFileValue(button)->text(), true))
                return;
            txtFileValue(button)->setText(list.Code());
            lblDescription(button)->setText(list.GetItem(list.Code()));
        },
        DatabaseGuard::listUnread(list.caption()), MessageTitle);
}

void frmBatchUpdateSalary::update()
{
    updating_.run([this] { runUpdate(); });
}

void frmBatchUpdateSalary::runUpdate()
{
    using F = clsBatchUpdateSalary::Refusal::Focus;
    // F2 comes while a code box may still hold typed text: its description is read again
    // first, as leaving the box would, so the check sees the code as typed.
    for (int box : {int(Department), int(Group)})
        if (chooser(box)->isChecked() && !describe(box))
            return;
    // check fills scope, and question and write read it, so the three must run in that order
    // within RunSaveCycle.
    clsBatchUpdateSalary::Scope scope;
    SaveCycle cycle;
    cycle.title = MessageTitle;
    cycle.check = [this, &scope]() -> std::optional<SaveRefusal> {
        const auto refusal = clsBatchUpdateSalary::ValidateBatchUpdate(entry());
        if (!refusal) {
            // A valid entry that reaches no employee is refused with the information message and
            // no box to focus.
            scope = clsBatchUpdateSalary::Count(entry(), SelectedCompanyCode);
            if (scope.employees > 0)
                return std::nullopt;
            return SaveRefusal{clsBatchUpdateSalary::NobodyUpdated, MessageFlags::Information, {}, nullptr, {}};
        }
        // Maps the refusal's focus to a box; any focus other than Department, Group or Daily falls
        // to the monthly amount.
        QWidget* box = refusal->focus == F::Department ? txtFileValue(Department)
                     : refusal->focus == F::Group      ? txtFileValue(Group)
                     : refusal->focus == F::Daily      ? txtAmount(0)
                                                       : txtAmount(1);
        return SaveRefusal{refusal->message, MessageFlags::Information, {}, box, [] { QApplication::processEvents(); }};
    };
    cycle.question = [this, &scope] { return clsBatchUpdateSalary::Question(entry(), scope); };
    cycle.questionFlags = MessageFlags::YesNo;
    cycle.write = [this, &cycle, &scope] {
        // Refused if a batch raised more of them today than the question said.
        const int updated = clsBatchUpdateSalary::Update(entry(), SelectedCompanyCode, scope.raisedToday);
        // A write that changed nobody is thrown as a SaveRefusal, so no count of zero is reported
        // as an update.
        if (updated == 0)
            throw SaveRefusal{clsBatchUpdateSalary::NobodyUpdated, MessageFlags::Information, {}, nullptr, {}};
        cycle.saved = clsBatchUpdateSalary::UpdatedMessage(updated);
    };
    cycle.failure = SaveCycle::failureSaying(QStringLiteral("The salaries could not be updated."));
    // Moving the snapshot after the update makes the values just used count as unedited, so Close
    // does not ask about them.
    cycle.afterSave = [this] { shown_ = EntryBoxesState::of(this); };
    RunSaveCycle(cycle);
}

bool frmBatchUpdateSalary::eventFilter(QObject* watched, QEvent* event)
{
    // Tab and Shift+Tab only pass through a code box: were they to choose its frame's second
    // option, the keyboard could never leave a frame on "All departments" or "All Groups".
    const auto passing = [event] {
        // The cast to QFocusEvent is valid only because passing() is called after the FocusIn
        // test, which relies on && short-circuiting.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    };
    if (event->type() == QEvent::FocusIn && !passing())
        for (int box : {int(Department), int(Group)})
            if (watched == txtFileValue(box))
                chooser(box)->setChecked(true);
    // The event is never consumed; the box still gets its focus as usual.
    return QWidget::eventFilter(watched, event);
}
