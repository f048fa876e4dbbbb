/*
 * Lets the user grant one allowance, or change an existing grant, for the listed employee or for
 * all employees, editing a clsAllowanceEntry held in entry_. The constructor builds the controls
 * from the Groups and Controls tables through FormBuilder, loads the grant into them and ends with
 * OK disabled. From then on, OK's enabled state is the unsaved flag: any change enables it, and
 * Save does nothing while it is off. Save copies the controls into entry_ through takeControls,
 * then hands check, question, write and after-save steps to RunSaveCycle. Run shows the dialog
 * modally and returns the grant code the list should select afterwards.
 */
#include "frmAllowanceFile.h"

#include "database/DatabaseError.h"
#include "database/DisplayFormat.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/ProgressWait.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/Twips.h"
#include "startup/modPersonnel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Each value tags one control in the Controls table below.
enum Field { Title, Active, Amount, Scope, DateGranted };

// The frames of the details and the scope, the date under them, as a form layout spaces them.
enum Group { Window = 100, Details, ScopeFrame, DateRow };
using G = FormGroupKind;
constexpr auto Plain = FormRowsLook::Plain;
// Window is hosted by the dialog itself (setHost in the constructor), and the other three groups
// are placed inside it.
const FormGroup Groups[] = {
    {G::Stack, Window},
    {G::FramedRows, Details, Window, " Modification Details ", "", 1, 0, Plain},
    {G::FramedRows, ScopeFrame, Window, " Scope ", "", 1, 0, Plain},
    {G::Rows, DateRow, Window, "", "", 1, 0, FormRowsLook::Flush},
};

// The second column is the index the constructor reads each control back by: text 0 is the title,
// text 1 the amount, and options 0 and 1 the two scope buttons.
const FormControl Controls[] = {
    {FormKind::Text, 0, Details, "", "Title ", Title},
    {FormKind::Check, 0, Details, "", " Active", Active},
    {FormKind::Amount, 1, Details, "", "Amount ", Amount},
    {FormKind::Options, 0, ScopeFrame, "", "Apply changes to this employee only", Scope, 1,
     "Apply changes to all mployees"},
    {FormKind::Date, 0, DateRow, "", "Date Granted ", DateGranted},
};

// An emptied box stays empty, so the save names it instead of storing 0.00.
QString grouped(const QString& amount)
{
    // Text of spaces only counts as empty too.
    if (amount.trimmed().isEmpty())
        return QString();
    // Text that the format turns into nothing is kept as typed rather than blanked, so a bad
    // amount stays visible for the check to refuse.
    const QString shown = DisplayFormat::number(amount, DisplayFormat::Grouped2);
    return shown.isEmpty() ? amount : shown;
}

} // namespace

// Both entry_ and the controls start from the same grant, but the active and percentage settings
// are read back from entry_, while the title, amount and date come straight from grant.
frmAllowanceFile::frmAllowanceFile(const AllowanceGrant& grant, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      entry_(grant)
{
    setObjectName(QStringLiteral("frmAllowanceFile"));
    setWindowTitle(QStringLiteral(" Allowance File"));
    setModal(true);
    resize(Twips::size(5520, 3165));

    // The extras for row 1 are set before build so that the percentage caption is laid out with
    // the amount box. The combo box is added after build, so it needs its own row and tab order.
    form_ = std::make_unique<FormBuilder>(this);
    form_->setHost(Window, this);
    form_->addGroups(Groups);
    lblPercentage = new QLabel(QStringLiteral("% of Salary rate"), this);
    lblPercentage->setObjectName(QStringLiteral("lblPercentage"));
    form_->setExtras(1, {lblPercentage});
    form_->build(Controls);
    txtTitle = form_->text(0);
    chkFileValue = form_->check(0);
    txtAmount = form_->text(1);
    // The widest amount a grant takes shows whole beside the percentage's caption.
    TextFit::reserveFor(txtAmount, {QStringLiteral("999,999,999.99")});
    optThisEmployee = form_->option(0);
    optAllEmployees = form_->option(1);
    dtpFileValue = form_->date(0);
    cmbFileValue = new QComboBox(form_->group(Details));
    cmbFileValue->setObjectName(QStringLiteral("cmbFileValue"));
    cmbFileValue->addItems({Allowance::FixedAmount, Allowance::SalaryPercentage});
    // The calculation kind stands under the title.
    form_->addOwnRow(Details, 0, cmbFileValue, FormBuilder::CaptionLabel(QStringLiteral("Calculation "), cmbFileValue),
                     1);

    const OkCloseButtons buttons = AddOkCloseButtons(this, static_cast<QBoxLayout*>(layout()));
    cmdOK = buttons.ok;
    cmdExit = buttons.close;

    // The load: the grant as the list gave it; an edit keeps its calculation kind.
    txtTitle->setText(grant.Title());
    // The title cannot be edited here; takeControls never reads it back.
    txtTitle->setEnabled(false);
    chkFileValue->setChecked(entry_.active);
    txtAmount->setText(grouped(grant.amount));
    dtpFileValue->setDateText(grant.dateGranted);
    // Index 0 is FixedAmount and 1 is SalaryPercentage, the order of addItems above; takeControls
    // and the activated handler both rely on index 1 meaning percentage.
    cmbFileValue->setCurrentIndex(entry_.percentage ? 1 : 0);
    lblPercentage->setVisible(entry_.percentage);
    // Every opening starts with the scope at this employee only, whatever was chosen before.
    optThisEmployee->setChecked(true);
    // The combo box was created after build, so it is placed before the amount box here.
    setTabOrder(cmbFileValue, txtAmount);

    // Any change the builder reports, and any pick in the combo box, turns OK on, which marks the
    // form unsaved.
    auto changed = [this] { cmdOK->setEnabled(true); };
    form_->onChange(changed);
    // QComboBox emits activated only for a user's pick, so the setCurrentIndex call above neither
    // shows the caption twice nor marks the form changed.
    connect(cmbFileValue, &QComboBox::activated, this, [this, changed](int index) {
        lblPercentage->setVisible(index == 1);
        changed();
    });
    // Leaving the amount box rewrites it in the grouped display form; empty or unformattable text
    // is left as grouped returns it.
    EntryKeys::onFocusLeft(txtAmount, [this] { txtAmount->setText(grouped(txtAmount->text())); });
    connect(cmdOK, &QPushButton::clicked, this, &frmAllowanceFile::Save);
    connect(cmdExit, &QPushButton::clicked, this, &frmAllowanceFile::CloseAllowanceFile);
    // Esc goes through the same close step as the Close button.
    EntryKeys::install(this, [this] { CloseAllowanceFile(); });
    EntryKeys::setOrder(this, {cmbFileValue, chkFileValue, txtAmount, optThisEmployee, optAllEmployees, dtpFileValue, cmdOK, cmdExit});
    // Disabled last, so that any change handler fired while the values were loaded still leaves
    // the form unchanged.
    cmdOK->setEnabled(false);
}

// A grant that came from the list (loaded not empty) presets its own code, so cancelling still
// reselects it. A new grant left unsaved returns an empty list, and a successful save or a grant
// found on file overwrites the code in Save.
QStringList frmAllowanceFile::Run(const AllowanceGrant& grant, QWidget* parent)
{
    frmAllowanceFile w(grant, parent);
    if (!grant.loaded.isEmpty())
        w.rowToShow_ = {grant.code};
    // exec blocks until Save accepts or CloseAllowanceFile rejects.
    w.exec();
    return w.rowToShow_;
}

void frmAllowanceFile::takeControls()
{
    entry_.percentage = cmbFileValue->currentIndex() == 1;
    entry_.active = chkFileValue->isChecked();
    entry_.amountText = txtAmount->text();
    // An empty date box is stored as an empty string rather than as the box's text.
    entry_.dateText = dtpFileValue->isEmpty() ? QString() : dtpFileValue->Text();
    entry_.thisEmployeeOnly = optThisEmployee->isChecked();
}

void frmAllowanceFile::Save()
{
    // OK off means nothing is unsaved, so the call is ignored.
    if (!cmdOK->isEnabled())
        return;
    // The controls are copied before the cycle runs, so the check, the question and the completion
    // message all see the values on screen.
    takeControls();
    // The question step fills company and the write step uses it. Both lambdas hold it by
    // reference, which stays valid because RunSaveCycle runs inside this call.
    QString company;
    SaveCycle cycle;
    cycle.title = Allowance::MessageTitle;
    cycle.check = [this]() -> std::optional<SaveRefusal> {
        const std::optional<RecordRefusal> refusal = entry_.check();
        if (!refusal)
            return std::nullopt;
        // The refusal moves the focus to the amount box for an amount fault, and to the date box
        // for any other field.
        return SaveRefusal{refusal->message, MessageFlags::Information, {},
                           refusal->field == Allowance::AmountField ? static_cast<QWidget*>(txtAmount) : dtpFileValue};
    };
    // Only a grant to every employee asks, naming how many it reaches.
    cycle.question = [this, &company] {
        company = Allowance::CompanyInScope();
        if (entry_.thisEmployeeOnly)
            return QString();
        return entry_.AllEmployeesQuestion(clsAllowanceEntry::EmployeesInScope(PayrollConnection(), company));
    };
    cycle.write = [this, &company] {
        const ProgressScope wait(this, QStringLiteral("Please wait while updating Allowances"));
        try {
            entry_.save(PayrollConnection(), company);
        } catch (const RowOnFileError&) {
            rowToShow_ = {entry_.grant().code};   // the grant on file, to select in the list
            throw;
        }
        rowToShow_ = {entry_.grant().code};
    };
    // The completion text is fixed now, from the scope just taken from the controls.
    cycle.saved = Allowance::CompletionMessage(entry_.thisEmployeeOnly, entry_.grant().empName);
    cycle.savedFlags = MessageFlags::OKOnly;
    cycle.afterSave = [this] {
        // OK is turned off first so the form no longer counts as unsaved when it is accepted.
        cmdOK->setEnabled(false);
        accept();
    };
    RunSaveCycle(cycle);
}

void frmAllowanceFile::CloseAllowanceFile()
{
    // A form with OK off closes without asking. done is called rather than reject because reject
    // is overridden to call this method.
    if (MayDropEdits(cmdOK->isEnabled(), Allowance::CloseQuestion, MessageFlags::YesNo, Allowance::MessageTitle))
        done(QDialog::Rejected);
}
