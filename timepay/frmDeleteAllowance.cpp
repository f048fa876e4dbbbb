/*
 * A modal dialog that deletes an allowance grant matched by its title, and by its date and status
 * when those are ticked, from one employee or from all. The builder makes the controls from the
 * tables, and then the two check boxes are moved onto rows beside an "Options " caption. OK stays
 * disabled until any control changes. DeleteGrants copies the choices into entry_, asks only for
 * the all-employees scope, removes the grants under a wait window, reports and accepts. Close asks
 * only while OK is enabled.
 */
#include "frmDeleteAllowance.h"

#include "database/DatabaseError.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/ProgressWait.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "startup/modPersonnel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The frames of the details and the scope, as a form layout spaces them.
enum Group { Window = 100, Details, Scope };
using G = FormGroupKind;
const FormGroup Groups[] = {
    {G::Stack, Window},
    {G::FramedRows, Details, Window, " Deletion Details ", "", 1, 0, FormRowsLook::Plain},
    {G::FramedRows, Scope, Window, " Scope ", "", 1, 0, FormRowsLook::Plain},
};

const FormControl Controls[] = {
    {FormKind::Text, 0, Details, "", "Title ", 0},
    {FormKind::Check, 0, Details, "", "Consider DATE Match", 1},
    {FormKind::Check, 1, Details, "", "Consider STATUS Match", 2},
    {FormKind::Options, 0, Scope, "", "Delete from this employee only", 3, 1, "Delete from all employees"},
};

const QString NotFound = QStringLiteral("No matching allowance was found; nothing was deleted.");

} // namespace

frmDeleteAllowance::frmDeleteAllowance(const AllowanceGrant& grant, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      entry_(grant)
{
    setObjectName(QStringLiteral("frmDeleteAllowance"));
    setWindowTitle(QStringLiteral(" Delete Allowance"));
    setModal(true);
    resize(Twips::size(5595, 2925));

    form_ = std::make_unique<FormBuilder>(this);
    form_->setHost(Window, this);
    form_->addGroups(Groups);
    form_->build(Controls);
    txtTitle = form_->text(0);
    chkDateMatch = form_->check(0);
    chkStatusMatch = form_->check(1);
    optThisEmployee = form_->option(0);
    optAllEmployees = form_->option(1);
    // The match options stand beside their caption, under the title's box.
    if (auto* rows = qobject_cast<QFormLayout*>(chkDateMatch->parentWidget()->layout())) {
        for (QCheckBox* check : {chkDateMatch, chkStatusMatch}) {
            int row = -1;
            QFormLayout::ItemRole role;
            rows->getWidgetPosition(check, &row, &role);
            const QFormLayout::TakeRowResult taken = rows->takeRow(row);
            // Deleting the taken layout items frees only the items, not the check box, which goes
            // back into the same row. The second check gets an empty widget as its caption so that
            // both line up.
            delete taken.labelItem;
            delete taken.fieldItem;
            QWidget* caption = check == chkDateMatch ? static_cast<QWidget*>(FormBuilder::CaptionLabel(QStringLiteral("Options "), check))
                                                     : new QWidget(this);
            rows->insertRow(row, caption, check);
        }
    }

    const OkCloseButtons buttons = AddOkCloseButtons(this, static_cast<QBoxLayout*>(layout()));
    cmdOK = buttons.ok;
    cmdExit = buttons.close;

    // The title comes from the grant and cannot be edited; only the matching and the scope can
    // change.
    txtTitle->setText(grant.Title());
    txtTitle->setEnabled(false);
    chkDateMatch->setChecked(false);
    chkStatusMatch->setChecked(entry_.matchStatus);
    optThisEmployee->setChecked(true);

    // Registered after the initial states are set, so that those states do not enable OK.
    form_->onChange([this] { cmdOK->setEnabled(true); });
    connect(cmdOK, &QPushButton::clicked, this, &frmDeleteAllowance::DeleteGrants);
    connect(cmdExit, &QPushButton::clicked, this, &frmDeleteAllowance::CloseDeleteAllowance);
    EntryKeys::install(this, [this] { CloseDeleteAllowance(); });
    EntryKeys::setOrder(this, {chkDateMatch, chkStatusMatch, optThisEmployee, optAllEmployees, cmdOK, cmdExit});
    cmdOK->setEnabled(false);
}

void frmDeleteAllowance::Run(const AllowanceGrant& grant, QWidget* parent)
{
    frmDeleteAllowance w(grant, parent);
    w.exec();
}

void frmDeleteAllowance::DeleteGrants()
{
    // Does nothing while OK is disabled, so nothing is removed before a change.
    if (!cmdOK->isEnabled())
        return;
    entry_.matchDate = chkDateMatch->isChecked();
    entry_.matchStatus = chkStatusMatch->isChecked();
    entry_.thisEmployeeOnly = optThisEmployee->isChecked();
    // question fills company and write uses it, so the question must run before the write.
    QString company;
    int removed = 0;
    SaveCycle cycle;
    cycle.title = Allowance::DeleteTitle;
    // Makes the question's second button the default.
    cycle.questionFlags |= MessageFlags::DefaultButton2;
    // Only a removal from every employee asks, naming how many grants it reaches.
    cycle.question = [this, &company] {
        company = Allowance::CompanyInScope();
        if (entry_.thisEmployeeOnly)
            return QString();
        return entry_.AllEmployeesQuestion(entry_.MatchingGrants(PayrollConnection(), company));
    };
    cycle.write = [this, &company, &removed] {
        // The wait window stays up only while the removal runs.
        const ProgressScope wait(this, QStringLiteral("Please wait while deleting matching records"));
        removed = entry_.remove(PayrollConnection(), company);
    };
    cycle.afterSave = [this, &removed] {
        // When no grant was removed the NotFound message replaces the completion message, and the
        // dialog still closes.
        ShowMessage(removed > 0 ? Allowance::CompletionMessage(entry_.thisEmployeeOnly, entry_.grant().empName) : NotFound,
                    MessageFlags::OKOnly, Allowance::DeleteTitle);
        cmdOK->setEnabled(false);
        accept();
    };
    RunSaveCycle(cycle);
}

void frmDeleteAllowance::CloseDeleteAllowance()
{
    // Asks only while OK is enabled, that is, after a change that has not been applied.
    if (MayDropEdits(cmdOK->isEnabled(), Allowance::CloseQuestion, MessageFlags::YesNo, Allowance::DeleteTitle))
        done(QDialog::Rejected);
}
