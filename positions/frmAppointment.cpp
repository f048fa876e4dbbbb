/*
 * Lays out the appointment form from tables of groups, boxes and code pickers, and ties each
 * picker's button, its F3 key and leaving its box to pick and describeTypedCode. Choosing or
 * typing an employee runs LoadAppointment, which fills the boxes from clsAppointment's stored row,
 * or blanks them and sets today's date when there is none. stored_ and storedFor_ record which
 * appointment was read, so that save replaces only that one. shown_ is retaken after each load and
 * save, and HoldsUnsavedEdits compares the boxes against it.
 */
#include "frmAppointment.h"

#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FigureBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TypedCode.h"
#include "platform/ui/TypedDates.h"
#include "platform/ui/TypedTextGuard.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modEmployeeSelection.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"

#include <QLabel>
#include <QLineEdit>
#include <QLayout>

namespace {

// Caption of every message box and of the save cycle.
const QString title = QStringLiteral("Message");

enum Group { EmployeeRows, AppointmentFrame };
constexpr FormGroup Groups[] = {
    {FormGroupKind::Rows, EmployeeRows, FormGroup::None, "", "", 1, 0, FormRowsLook::Plain},
    {FormGroupKind::FramedRows, AppointmentFrame, FormGroup::None, " Appointment ", "fmeAppointment", 1, 0, FormRowsLook::Plain},
};

// The second number is the txtReport index that the rest of the code uses: 0 employee, 19
// position, 2 department, 1 salary. The date box is dtpRange0.
constexpr FormControl Boxes[] = {
    {FormKind::Text, 0, EmployeeRows, "", "Employee", 0},
    {FormKind::Text, 19, AppointmentFrame, "", "Position", 0},
    {FormKind::Text, 2, AppointmentFrame, "", "Department", 0},
    {FormKind::Date, 0, AppointmentFrame, "", "Effectivity Date", 0},
    {FormKind::Text, 1, AppointmentFrame, "", "Basic Salary", 0},
};
// pick uses its button number as the txtReport index, so within each entry the button number must
// equal the box number.
constexpr FormCodeBox Picks[] = {{0, 0, 0}, {19, 19, 19}, {2, 2, 2}};

using Role = OneRecordFormButton::Role;
const OneRecordFormTable Form = [] {
    OneRecordFormTable t;
    t.caption = QStringLiteral("Letter of Appointment Report");
    t.messageTitle = title;
    t.buttons = {{Role::Stretch},
                 {Role::Save, QStringLiteral("Save"), QStringLiteral("cmdSave")},
                 {Role::Print, QStringLiteral("Print/View"), QStringLiteral("cmdOK")},
                 {Role::Close, QStringLiteral("Close"), QStringLiteral("cmdExit")}};
    t.saveAlwaysEnabled = true;
    t.saveKey = false;
    return t;
}();

} // namespace

// form_ starts null and is built in the body; the accessors dereference it, so none may be called
// before that.
frmAppointment::frmAppointment(QWidget* parent) : OneRecordForm(Form, PayrollConnection(), {}, parent), form_(nullptr)
{
    setObjectName(QStringLiteral("frmAppointment"));
    FormArrayNames names;
    names.text = QStringLiteral("txtReport");
    names.date = QStringLiteral("dtpRange");
    names.bracketed = true;
    form_ = new FormBuilder(this, names);
    form_->setTextGuards(TypedTextGuard::Both);
    form_->addGroups(Groups);
    // Each group's widget goes into the one-record form's body in table order.
    for (const FormGroup& g : Groups)
        body()->layout()->addWidget(form_->group(g.id));
    form_->build(Boxes, Picks);
    FigureBox::mark(txtReport(1));   // the basic salary

    form_->onListButton([this](int button) { pick(button); });
    for (const FormCodeBox& p : Picks) {
        // F3 in a code box opens the same list as its button, and leaving the box describes
        // whatever code was typed.
        EntryKeys::onKey(txtReport(p.box), Qt::Key_F3, [this, button = p.button] { pick(button); });
        TypedCode::lookUpOnLeaving(txtReport(p.box), [this, box = p.box] { describeTypedCode(box); });
    }
    setSave([this] { save(); });
    setPrint([this] { print(); });
    bind();
    // The snapshot is taken after bind, so the boxes as first shown count as unedited.
    shown_ = EntryBoxesState::of(this);
}

bool frmAppointment::HoldsUnsavedEdits() const
{
    return !(EntryBoxesState::of(this) == shown_);
}

frmAppointment::~frmAppointment()
{
    delete form_;
}

void frmAppointment::Open()
{
    bool fresh = false;
    // fresh is true only for a newly made window, so the framing and the first focus happen once.
    frmAppointment& window = Windows::ShownOrFresh<frmAppointment>(&fresh);
    if (fresh) {
        MainWindowArea::Frame(&window, {MainWindowArea::FrameKind::Dialog, MainWindowArea::CentredDown(4)});
        Windows::frameOf(&window)->show();
        window.txtReport(0)->setFocus();
    }
    Windows::bringForward(&window);
}

QLineEdit* frmAppointment::txtReport(int index) const { return form_->text(index); }
QLabel* frmAppointment::lblDescription(int index) const { return form_->description(index); }
DateBox* frmAppointment::dtpRange0() const { return form_->date(0); }
QPushButton* frmAppointment::cmdShowList(int index) const { return form_->listButton(index); }

Appointment frmAppointment::appointment() const
{
    // The brace order must follow Appointment's members as LoadAppointment uses them: employee,
    // department code and description, position code and description, date, salary. The
    // descriptions are read from the labels, not looked up again.
    return {txtReport(0)->text(), txtReport(2)->text(), lblDescription(2)->text(), txtReport(19)->text(),
            lblDescription(19)->text(), dtpRange0()->date(), txtReport(1)->text()};
}

void frmAppointment::pick(int button)
{
    clsTabulon& lists = *objTabulon;
    if (button == 0) {
        // The selected company's employees only: the employee is read within that company.
        if (EmployeeSelection::PickEmployee(lists.objEmployee(), LoggedEmployeeCode)) {
            const QString code = lists.objEmployee().Code();
            txtReport(0)->setText(code);
            lblDescription(0)->setText(lists.objEmployee().GetItem(code));
            // A pick replaces the department, position, salary and date with the employee's stored
            // appointment.
            LoadAppointment();
        }
        return;
    }
    // Buttons 2 and 19 reach this point: 2 takes the department list, and any other number the
    // position list.
    LookupList& list = button == 2 ? lists.objdepartment() : lists.objPosition();
    // A false result from the list leaves both the box and its label as they were.
    if (list.ShowList(QString(), true)) {
        txtReport(button)->setText(list.Code());
        lblDescription(button)->setText(list.GetItem(list.Code()));
    }
}

// A code typed and left shows its description, as a picked one does ("UNKNOWN" when no row of
// the list has it); a typed employee number brings that employee's appointment, as a pick does.
void frmAppointment::describeTypedCode(int box)
{
    clsTabulon& lists = *objTabulon;
    // An empty code clears the label without a lookup and, further down, loads no appointment.
    const QString code = txtReport(box)->text().trimmed();
    try {
        LookupList& list = box == 0 ? lists.objEmployee() : box == 2 ? lists.objdepartment() : lists.objPosition();
        lblDescription(box)->setText(code.isEmpty() ? QString() : list.GetItem(code));
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The code could not be looked up.\n\n") + DatabaseFailureText(e), MessageFlags::Critical, title);
        // A failed lookup stops here, so no appointment is loaded either.
        return;
    }
    if (box == 0 && !code.isEmpty())
        LoadAppointment();
}

void frmAppointment::LoadAppointment()
{
    std::optional<Appointment> stored;
    try {
        // Load gives no value when the employee has no appointment on file. A failure returns
        // early and leaves stored_ and the boxes untouched.
        stored = clsAppointment::Load(txtReport(0)->text());
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The appointment could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical, title);
        return;
    }
    // Kept as a pair: save hands stored_ to clsAppointment only while storedFor_ still names the
    // employee in the box.
    stored_ = stored;
    storedFor_ = txtReport(0)->text();
    // With none on file, the employee box is kept, the other boxes are blanked and the date is set
    // to today.
    const Appointment shown = stored.value_or(Appointment{txtReport(0)->text(), {}, {}, {}, {}, QDate::currentDate(), {}});
    txtReport(2)->setText(shown.DepartmentCode);
    lblDescription(2)->setText(shown.DepartmentDesc);
    txtReport(19)->setText(shown.PositionCode);
    lblDescription(19)->setText(shown.PositionDesc);
    txtReport(1)->setText(shown.Salary);
    dtpRange0()->setDate(shown.EffectivityDate);
    // What was just loaded is not counted as an edit.
    shown_ = EntryBoxesState::of(this);
}

void frmAppointment::save()
{
    // a is captured by reference below, so the cycle's steps must run within RunSaveCycle while a
    // is alive.
    const Appointment a = appointment();
    SaveCycle cycle;
    cycle.title = title;
    cycle.check = [this, &a]() -> std::optional<SaveRefusal> {
        // A refusal over the date comes before clsAppointment's own checks.
        if (std::optional<SaveRefusal> noDay = RefuseDateNamingNoDay(this))
            return noDay;
        const clsAppointment::Check check = clsAppointment::CheckBeforeSave(a);
        if (check.message.isEmpty())
            return std::nullopt;
        // Maps the field at fault to its box: department 2, position 19, salary 1, and any other
        // field the employee box.
        const int box = check.focus == clsAppointment::Field::Department ? 2
                        : check.focus == clsAppointment::Field::Position ? 19
                        : check.focus == clsAppointment::Field::Salary   ? 1
                                                                         : 0;
        return SaveRefusal{check.message, MessageFlags::Exclamation, {}, txtReport(box)};
    };
    cycle.checkFailure = [](const DatabaseError& e) {
        return QStringLiteral("The employee could not be looked up.\n\n") + DatabaseFailureText(e);
    };
    cycle.question = SaveCycle::ask(QStringLiteral("Are you sure you want to save?"));
    cycle.write = [this, &a] {
        // An employee typed but not read has no appointment known here: a new one is written
        // only while the employee has none.
        if (!clsAppointment::Save(a, storedFor_ == a.Empnum ? stored_ : std::nullopt))
            throw SaveRefusal{QStringLiteral("Employee not found.")};
    };
    cycle.failure = [](const DatabaseError& e) {
        // A refusal (another user's appointment on file) says itself.
        if (e.procedure().isEmpty())
            return e.reason();
        return QStringLiteral("The appointment could not be saved; the one on file is kept.\n\n") + DatabaseFailureText(e);
    };
    cycle.saved = QStringLiteral("Data has been successfully saved.");
    // The saved appointment becomes the one on file for this employee, so a second save hands it
    // to clsAppointment as the stored one.
    cycle.afterSave = [this, &a] {
        shown_ = EntryBoxesState::of(this);
        stored_ = a;
        storedFor_ = a.Empnum;
    };
    RunSaveCycle(cycle);
}

void frmAppointment::print()
{
    // The report takes the employee number from the box, and the viewer opens only when the report
    // opened.
    if (OpenReportWithParameters(clsAppointment::ReportFile, clsAppointment::ReportParameters(txtReport(0)->text())))
        ShowReportViewer(false, clsAppointment::ViewerCaption, false, false);
}
