/*
 * Lays out a notice of step increment through a FormBuilder driven by the Groups, Boxes and Picks
 * tables, then wires list buttons, F3 keys and focus-leaving hooks to its boxes. Data moves
 * between the boxes and a StepIncrementNotice in two steps: notice() copies the boxes into one,
 * and showNotice() copies one back. Picking an employee or a salary row, loading a stored notice
 * and saving all use that round trip, with clsStepIncrement doing the work. The snapshot shown_ is
 * retaken after construction, after an employee pick and after a save, and reject() compares the
 * boxes against it before letting the window close.
 */
#include "frmNOSI.h"

#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ButtonPictures.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FigureBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TitleBand.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypedCode.h"
#include "platform/ui/TypedDates.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/clsCompanySetup.h"
#include "startup/frmSalaryTable.h"
#include "startup/modEmployeeSelection.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The grade and step boxes and the reason are not of the window's txtField array; the builder
// makes them under indexes of their own and the window names them.
constexpr int GradeCurrent = 60, StepCurrent = 61, GradeNew = 62, StepNew = 63, Reason = 50;

// The notice as the page reads: the rows above the paragraph, the designation, the two
// frames, the note and the signatory's rows, one under another.
enum Group { Top, Paragraph, Designation, Salary, Adjustment, Note, Sign };
using G = FormGroupKind;
// Each entry gives a group kind, its Group id and, for framed groups, a caption. The constructor
// adds the groups to the window in this table's order, so the table order is the page order.
constexpr FormGroup Groups[] = {
    {G::Rows, Top, FormGroup::None, "", "", 1, 0, FormRowsLook::Plain},
    {G::Own, Paragraph},
    {G::Rows, Designation, FormGroup::None, "", "", 1, 0, FormRowsLook::Plain},
    // The salary before and after side by side, so that the notice fits a 768-pixel screen
    // with its buttons.
    {G::FramedRows, Salary, FormGroup::None, "Basic Monthly Salary", "", 2, 0, FormRowsLook::Plain},
    {G::FramedRows, Adjustment, FormGroup::None, "Salary Adjustment", "", 1, 0, FormRowsLook::Plain},
    {G::Own, Note},
    {G::Rows, Sign, FormGroup::None, "", "", 1, 0, FormRowsLook::Plain},
};

// Each entry gives a control kind, its box index, its group and its caption. The four Salary
// entries ending in 1 are the new salary's date, grade, step and amount, which sit apart from the
// four current ones before them. Box index 0 is the new salary amount that notice() reads as
// NewSalary.
constexpr FormControl Boxes[] = {
    {FormKind::Date, 36, Top, "", "Date", 0},
    {FormKind::Text, 37, Top, "", "Employee Name", 0},
    {FormKind::Text, 38, Top, "", "Department", 0},
    // The designation continues the paragraph above it, which ends with its words.
    {FormKind::Text, 39, Designation, "", "", 0},
    {FormKind::Date, 41, Salary, "", "As of", 0},
    {FormKind::Text, GradeCurrent, Salary, "", "Grade", 0},
    {FormKind::Text, StepCurrent, Salary, "", "Step", 0},
    {FormKind::Text, 42, Salary, "", "P", 0},
    {FormKind::Date, 40, Salary, "", "Effectivity Date", 0, -1, "", -1, 1},
    {FormKind::Text, GradeNew, Salary, "", "Grade", 0, -1, "", -1, 1},
    {FormKind::Text, StepNew, Salary, "", "Step", 0, -1, "", -1, 1},
    {FormKind::Text, 0, Salary, "", "P", 0, -1, "", -1, 1},
    {FormKind::Text, 43, Adjustment, "", "a) MERIT   Step / s", 0},
    {FormKind::Text, 44, Adjustment, "", "P", 0},
    {FormKind::Text, 45, Adjustment, "", "b) LENGTH OF SERVICE   Step / s", 0},
    {FormKind::Text, 46, Adjustment, "", "P", 0},
    {FormKind::Text, Reason, Adjustment, "", "Reason For Change", 0},
    {FormKind::Date, 48, Sign, "", "Date of Last Promotion / Entrance to Duty:", 0},
    {FormKind::Text, 47, Sign, "", "Hospital Administrator", 0},
};
// Each entry ties a box to a list button number and a description label. The button numbers are
// what pick() switches on: 0 employee, 1 department, 2 and 3 the current and new salary rows, and
// 50 the reason.
constexpr FormCodeBox Picks[] = {{37, 0, 1037}, {38, 1, 1038}, {GradeCurrent, 2, 1002}, {GradeNew, 3, 1003}, {Reason, 50, 50}};

// Gives back the figure regrouped when Currency can parse it. Blank or unparseable text comes back
// unchanged, so a clerk's half-typed amount is never wiped.
QString grouped(const QString& text)
{
    // A blank box stays blank rather than becoming a zero amount.
    if (text.trimmed().isEmpty())
        return text;
    const std::optional<Currency> amount = Currency::parse(text);
    return amount ? amount->toGrouped2() : text;
}

// The caption of every message this window shows.
const QString title = QStringLiteral("Velmor Program");

} // namespace

// The window flags give a title bar and a close box only.
frmNOSI::frmNOSI(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form_(nullptr), txtEmpnum_(new QLineEdit(this)), cmdOK_(new QPushButton(QStringLiteral("Save and Print"), this)),
      cmdExit_(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("frmNOSI"));
    setWindowTitle(QStringLiteral("Personnel Reports"));
    // Closing destroys the window, so each ShowModal works on a newly built one.
    setAttribute(Qt::WA_DeleteOnClose);
    // A hidden box that carries the employee number. ClearAllFields clears its placeholder text
    // because its name starts with "txt", and showNotice fills it.
    txtEmpnum_->setObjectName(QStringLiteral("txtEmpnum"));
    txtEmpnum_->setText(QStringLiteral("Empnum"));
    txtEmpnum_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeTitleBand(this, QStringLiteral("Notice of Step Increment"),
                                    QStringLiteral("Finalize all the fields below and click the print button.")));

    FormArrayNames names;
    names.text = QStringLiteral("txtField");
    names.date = QStringLiteral("dtpField");
    names.bracketed = true;
    // The names matter: ClearAllFields and EnableFields find the boxes by object names starting
    // with "txt" and "dtp".
    form_ = new FormBuilder(this, names);
    auto* paragraph = new QLabel(QStringLiteral("Pursuant to Joint Civil Service Commission ( CSC ) and Department of Budget and "
                                                "Management ( DBM ) Circular  No. 1, s. 1990 implememnting Setion 13 ( c )  of "
                                                "R.A. No. 6758, your salary as"),
                                 this);
    paragraph->setWordWrap(true);
    paragraph->setAlignment(Qt::AlignCenter);
    auto* note = new QLabel(QStringLiteral("The step increment/s is/are subject to reveq and post-adit by the Department of Budjet "
                                           "and Management  and subject toreadjustment and refund if found not in order."),
                            this);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    // The two wrapped labels become the contents of the Paragraph and Note groups.
    form_->setOwn(Paragraph, paragraph);
    form_->setOwn(Note, note);
    form_->addGroups(Groups);
    for (const FormGroup& g : Groups)
        layout->addWidget(form_->group(g.id));
    // Builds the boxes and list buttons after the groups exist, because each box names its group.
    form_->build(Boxes, Picks);
    // Hides the descriptions of the employee, department and both grade pickers. Only the reason
    // keeps its description label visible.
    for (int label : {1037, 1038, 1002, 1003})
        form_->description(label)->hide();
    // These boxes lie outside the txtField array, so they get names of their own. Because the
    // names start with "txt", the clear and enable passes reach them too.
    txtGradeCurrent()->setObjectName(QStringLiteral("txtGradeCurrent"));
    txtStepCurrent()->setObjectName(QStringLiteral("txtStepCurrent"));
    txtGradeNew()->setObjectName(QStringLiteral("txtGradeNew"));
    txtStepNew()->setObjectName(QStringLiteral("txtStepNew"));
    txtFileValue50()->setObjectName(QStringLiteral("txtFileValue(50)"));
    txtFileValue50()->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // The amounts: new salary, current salary, merit and service.
    for (int i : {0, 42, 44, 46})
        txtField(i)->setAlignment(Qt::AlignRight);
    // The new salary, the merit and service steps and their amounts: figures the save reads.
    for (int i : {0, 43, 44, 45, 46})
        FigureBox::mark(txtField(i));
    // The designation, the two step counts and the signatory.
    for (int i : {39, 43, 45, 47})
        txtField(i)->setAlignment(Qt::AlignCenter);
    // The designation has no caption, because it continues the paragraph's sentence.
    form_->labelOf(txtField(39))->hide();
    // The current salary is filled only through showNotice, after a load or a pick, and never by
    // typing.
    txtField(42)->setReadOnly(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdExit_);
    layout->addLayout(buttons);
    // Only the width is fixed; the height follows the layout.
    setFixedWidth(Twips::size(8550, 7815).width());

    // Every list button runs pick() with its button number.
    form_->onListButton([this](int button) { pick(button); });
    // The employee's picker shows its key, as the employee pickers of the other windows do
    // (F3 in the name box opens it).
    DressKeyButton(cmdShowList(0), ButtonPicture::EmployeeList, QStringLiteral("F3"), QStringLiteral("Employee List"));
    // Sizes the employee button to fit its picture and key text after DressKeyButton has dressed
    // it.
    cmdShowList(0)->setFixedWidth(cmdShowList(0)->sizeHint().width());
    // F3 in any of the five code boxes looks up that box's button in Picks and runs the same pick
    // as a click on the button.
    for (int i : {37, 38, GradeCurrent, GradeNew, Reason})
        EntryKeys::onKey(txtField(i), Qt::Key_F3, [this, i] {
            for (const FormCodeBox& p : Picks)
                if (p.box == i)
                    pick(p.button);
        });
    // Leaving an amount box rewrites its figure through grouped().
    for (int i : {42, 44, 46})
        EntryKeys::onFocusLeft(txtField(i), [this, i] { txtField(i)->setText(grouped(txtField(i)->text())); });
    // A reason code typed and left shows its description, as a picked one does.
    TypedCode::lookUpOnLeaving(txtFileValue50(), [this] {
        // An empty code clears the description instead of looking it up.
        const QString code = txtFileValue50()->text().trimmed();
        try {
            form_->description(Reason)->setText(code.isEmpty() ? QString() : objTabulon->objSerRemarks().GetItem(code));
        } catch (const DatabaseError& e) {
            // A failed lookup is reported here and does not leave the focus handler.
            ShowMessage(QStringLiteral("The reason could not be looked up.\n\n") + DatabaseFailureText(e), MessageFlags::Critical, title);
        }
    });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { saveAndPrint(); });
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::close);
    EntryKeys::install(this);
    // The buttons, made first, come after the boxes in the tab order.
    QWidget::setTabOrder(txtField(47), cmdOK_);
    QWidget::setTabOrder(cmdOK_, cmdExit_);

    // Centres the window on the main window. Only the width is fixed, so the height comes from the
    // size hint.
    if (const QWidget* main = MainWindowArea::Window())
        move(main->x() + (main->width() - width()) / 2, main->y() + (main->height() - sizeHint().height()) / 2);

    // The Properties must be set before the window is built. Anything but "EDIT" gives an empty
    // notice: its boxes are cleared and disabled except the name, its picker and Close, and it is
    // dated today and signed by the company's administrator.
    const Properties& p = Windows::PropertiesOf<frmNOSI>();
    if (p.Mode != QLatin1String("EDIT")) {
        ClearAllFields();
        EnableFields(false);
        dtpField(36)->setDate(QDate::currentDate());
        txtField(47)->setText(clsStepIncrement::Signatory(objCompanySetup().Administrator()));
    } else {
        // Edit mode leaves every box enabled. The Empnum from the properties is written after the
        // load, so it wins over the one the stored notice carries.
        LoadStepIncrement();
        txtEmpnum_->setText(p.Empnum);
    }
    // A new notice starts at its employee (F3 picks one); a stored one at its date.
    (p.Mode != QLatin1String("EDIT") ? static_cast<QWidget*>(txtField(37)) : dtpField(36))->setFocus();
    // Taken last, after all the filling above, so a freshly loaded or empty notice never counts as
    // edited.
    shown_ = EntryBoxesState::of(this);
}

bool frmNOSI::HoldsUnsavedEdits() const
{
    // True when any box differs from the snapshot taken at load, employee pick or save.
    return !(EntryBoxesState::of(this) == shown_);
}

void frmNOSI::reject()
{
    // Closes only when nothing is unsaved or the user agrees to drop the edits.
    if (MayDropEdits(HoldsUnsavedEdits(), DropEditsQuestion, MessageFlags::YesNo, title))
        QDialog::reject();
}

frmNOSI::~frmNOSI()
{
    // The window owns the builder and deletes it here.
    delete form_;
}

void frmNOSI::ShowModal(QWidget* parent)
{
    // Unloads any earlier notice window first, so the Properties set by the caller are read by a
    // newly built one.
    Windows::Unload<frmNOSI>();
    frmNOSI* window = nullptr;
    try {
        // Building the window can throw a DatabaseError, because edit mode loads the stored notice
        // in the constructor. The error is reported and nothing is shown.
        window = &Windows::Default<frmNOSI>();
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The notice could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical, title);
        return;
    }
    // Reparents the window while keeping its dialog flags, so it stays a separate modal window
    // over the caller.
    if (parent)
        window->setParent(parent, window->windowFlags());
    // Blocks until the window is closed.
    window->exec();
}

// All box accessors go through the builder by index; the named ones use the indexes set at the top
// of this file.
QLineEdit* frmNOSI::txtField(int index) const { return form_->text(index); }
DateBox* frmNOSI::dtpField(int index) const { return form_->date(index); }
QPushButton* frmNOSI::cmdShowList(int index) const { return form_->listButton(index); }
QLineEdit* frmNOSI::txtGradeCurrent() const { return form_->text(GradeCurrent); }
QLineEdit* frmNOSI::txtStepCurrent() const { return form_->text(StepCurrent); }
QLineEdit* frmNOSI::txtGradeNew() const { return form_->text(GradeNew); }
QLineEdit* frmNOSI::txtStepNew() const { return form_->text(StepNew); }
QLineEdit* frmNOSI::txtFileValue50() const { return form_->text(Reason); }

StepIncrementNotice frmNOSI::notice() const
{
    // Copies every box into a fresh notice. dateEmployedTag_ and onFile_, which no box shows, ride
    // along, so a notice() followed by showNotice() keeps them.
    StepIncrementNotice n;
    n.Empnum = txtEmpnum_->text();
    n.NoticeDate = dtpField(36)->date();
    n.EmployeeName = txtField(37)->text();
    n.Department = txtField(38)->text();
    n.Designation = txtField(39)->text();
    n.Effectivity = dtpField(40)->date();
    n.AsOf = dtpField(41)->date();
    n.CurrentSalary = txtField(42)->text();
    n.MeritSteps = txtField(43)->text();
    n.MeritAmount = txtField(44)->text();
    n.ServiceSteps = txtField(45)->text();
    n.ServiceAmount = txtField(46)->text();
    n.Signatory = txtField(47)->text();
    n.LastPromotion = dtpField(48)->date();
    n.DateEmployed = dateEmployedTag_;
    n.GradeCurrent = txtGradeCurrent()->text();
    n.StepCurrent = txtStepCurrent()->text();
    n.GradeNew = txtGradeNew()->text();
    n.StepNew = txtStepNew()->text();
    n.NewSalary = txtField(0)->text();
    n.ReasonCode = txtFileValue50()->text();
    n.OnFile = onFile_;
    return n;
}

void frmNOSI::showNotice(const StepIncrementNotice& n)
{
    // Writes every field of the notice back into its box, the reverse of notice().
    txtEmpnum_->setText(n.Empnum);
    dtpField(36)->setDate(n.NoticeDate);
    txtField(37)->setText(n.EmployeeName);
    txtField(38)->setText(n.Department);
    txtField(39)->setText(n.Designation);
    dtpField(40)->setDate(n.Effectivity);
    dtpField(41)->setDate(n.AsOf);
    txtField(42)->setText(n.CurrentSalary);
    txtField(43)->setText(n.MeritSteps);
    txtField(44)->setText(n.MeritAmount);
    txtField(45)->setText(n.ServiceSteps);
    txtField(46)->setText(n.ServiceAmount);
    txtField(47)->setText(n.Signatory);
    dtpField(48)->setDate(n.LastPromotion);
    dateEmployedTag_ = n.DateEmployed;
    onFile_ = n.OnFile;
    txtGradeCurrent()->setText(n.GradeCurrent);
    txtStepCurrent()->setText(n.StepCurrent);
    txtGradeNew()->setText(n.GradeNew);
    txtStepNew()->setText(n.StepNew);
    txtField(0)->setText(n.NewSalary);
    txtFileValue50()->setText(n.ReasonCode);
    // Looks up the reason's description here as well. A DatabaseError from this lookup propagates
    // to whoever called showNotice.
    form_->description(Reason)->setText(n.ReasonCode.isEmpty() ? QString() : objTabulon->objSerRemarks().GetItem(n.ReasonCode));
}

void frmNOSI::ClearAllFields()
{
    // Clears every line edit whose name starts with "txt", in any case, including the hidden
    // employee number and the named grade and step boxes.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box->objectName().startsWith(QLatin1String("txt"), Qt::CaseInsensitive))
            box->clear();
    // Every date box is set to a null date.
    for (DateBox* box : findChildren<DateBox*>())
        box->setDate(QDate());
    // Also forgets the hidden date employed and the on-file record, so a later save treats the
    // notice as not yet stored.
    dateEmployedTag_.clear();
    onFile_.reset();
}

void frmNOSI::EnableFields(bool enabled)
{
    // Enables or disables widgets by object-name prefix, compared in upper case so that
    // "txtField(37)", "dtpField(36)" and "cmdOK" all match.
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString name = w->objectName().toUpper();
        // A code box's row holder carries the box's name; the box itself is what is enabled.
        if (name.endsWith(QLatin1String("_LINE")))
            continue;
        // A caption keeps its colours: only the boxes and buttons are enabled and disabled.
        if (name.endsWith(QLatin1String("_CAPTION")))
            continue;
        if (name.startsWith(QLatin1String("TXT")) || name.startsWith(QLatin1String("DTP")) || name.startsWith(QLatin1String("CMD")))
            w->setEnabled(enabled);
    }
    // Whatever the flag, the name box, its picker and Close stay usable, so a new notice can
    // always start by picking an employee or be closed.
    txtField(37)->setEnabled(true);
    cmdShowList(0)->setEnabled(true);
    cmdExit_->setEnabled(true);
}

void frmNOSI::pick(int button)
{
    clsTabulon& lists = *objTabulon;
    switch (button) {
    // Button 0: the employee. A confirmed pick rebuilds the whole notice from that employee's
    // details as of today.
    case 0:
        // The selected company's employees only: the employee is read within that company.
        if (EmployeeSelection::PickEmployee(lists.objEmployee(), LoggedEmployeeCode)) {
            const LookupList& e = lists.objEmployee();
            // Writes the first name, middle initial and last name. For example, ANA, BELL and CRUZ
            // give "ANA B. CRUZ"; an empty middle name still leaves the ". ".
            txtField(37)->setText(e.Firstname() + QLatin1Char(' ') + e.Middlename().left(1) + QStringLiteral(". ") + e.Name());
            // Takes the boxes as they stand, swaps in the picked employee's number, lets
            // clsStepIncrement fill the details and shows the result.
            StepIncrementNotice n = notice();
            n.Empnum = e.Code();
            clsStepIncrement::LoadEmployeeDetails(n, QDate::currentDate());
            showNotice(n);
            EnableFields(true);
            // The employee's notice as read: what the clerk types from here on is unsaved.
            shown_ = EntryBoxesState::of(this);
        }
        break;
    // Button 1: the department list. Only a confirmed pick changes the box.
    case 1:
        if (lists.objdepartment().ShowList(QString(), true))
            txtField(38)->setText(lists.objdepartment().Name());
        break;
    case 2:
    case 3:
        // Button 3 fills the new salary row and button 2 the current one.
        pickSalary(button == 3);
        break;
    // Button 50: the reason list. The picked code and its description are shown together.
    case 50:
        if (lists.objSerRemarks().ShowList(QString(), true)) {
            txtFileValue50()->setText(lists.objSerRemarks().Code());
            form_->description(Reason)->setText(lists.objSerRemarks().GetItem(lists.objSerRemarks().Code()));
        }
        break;
    default:
        break;
    }
}

void frmNOSI::pickSalary(bool newRow)
{
    // Opens the salary table in mode 1 and waits for it to close.
    frmSalaryTable::setMode(1);
    frmSalaryTable::ShowModal(this);
    // The table given up leaves the notice as it stands (a date half typed included).
    if (frmSalaryTable::Grade().toString().isEmpty())
        return;
    // Hands the picked grade, step and value to clsStepIncrement, which places them in the current
    // or new row, and shows the result. The other boxes pass through notice() unchanged.
    StepIncrementNotice n = notice();
    clsStepIncrement::ApplySalaryPick(n, newRow, {frmSalaryTable::Grade().toString(), frmSalaryTable::Step().toString(),
                                                  frmSalaryTable::Value().toString()});
    showNotice(n);
}

void frmNOSI::LoadStepIncrement()
{
    // Reads the notice named by the Properties' EffectivityDate text and Empnum.
    const Properties& p = Windows::PropertiesOf<frmNOSI>();
    const std::optional<StepIncrementNotice> stored =
        clsStepIncrement::Load(DateText::toDate(p.EffectivityDate), p.Empnum);
    // No stored notice: the user is told, and the boxes stay as the constructor made them.
    if (!stored) {
        ShowMessage(QStringLiteral("Employee not found."), MessageFlags::OKOnly, title);
        return;
    }
    showNotice(*stored);
}

void frmNOSI::saveAndPrint()
{
    // Takes the notice once, before the cycle, so the check, the save and the print all see the
    // same values.
    const StepIncrementNotice n = notice();
    std::optional<NoticeCompany> printed;
    SaveCycle cycle;
    cycle.title = title;
    // Refuses first a date that names no day, then whatever clsStepIncrement objects to. An empty
    // refusal text means the notice may be saved.
    cycle.check = [this, &n]() -> std::optional<SaveRefusal> {
        if (std::optional<SaveRefusal> noDay = RefuseDateNamingNoDay(this))
            return noDay;
        const QString refusal = clsStepIncrement::CheckBeforeSave(n);
        if (refusal.isEmpty())
            return std::nullopt;
        return SaveRefusal{refusal, MessageFlags::OKOnly + MessageFlags::Exclamation};
    };
    // Reads the company details for the printout before saving.
    cycle.write = [this, &n, &printed] {
        clsCompanySetup& company = objCompanySetup();
        printed = NoticeCompany{company.CompanyName(), company.GetCompanyAddress(), company.PayrollMaster(),
                                company.OICPersonnel()};
        BusyCursor busy;
        const std::optional<NoticeOnFile> saved = clsStepIncrement::Save(n, LoggedEmployeeCode);
        // An empty result means the stored notice no longer matches onFile_. That case becomes a
        // refusal whose text comes from ChangedByOther.
        if (!saved)
            throw SaveRefusal{clsStepIncrement::ChangedByOther(n)};
        // A second Save and Print from this window writes over what this one stored.
        onFile_ = saved;
        // A saved notice holds no unsaved edits.
        shown_ = EntryBoxesState::of(this);
    };
    cycle.failure = [](const DatabaseError& e) { return QStringLiteral("The notice could not be saved.\n\n") + DatabaseFailureText(e); };
    // Prints with the company details that write stored. The viewer opens only when the report
    // itself opened.
    cycle.afterSave = [&n, &printed] {
        if (OpenReportWithParameters(clsStepIncrement::ReportFile, clsStepIncrement::ReportParameters(n, *printed),
                                     QStringLiteral("The notice was saved, but it could not be printed.")))
            ShowReportViewer(false, clsStepIncrement::ViewerCaption, false, true);
    };
    RunSaveCycle(cycle);
}
