/*
 * Shows the shared company profile for editing in a one-record window with a name row and six
 * tabs. The items table ties each box to a profile field. build creates the boxes from that table,
 * fill copies the profile into them, and copyToRecord copies them back before the save. While fill
 * runs, filling_ is set so that the boxes' change signals do not enable Save. Save's enabled state
 * is the window's only record of unsaved edits: MarkChanged turns it on, and a load or a
 * successful save turns it off. Open keeps a single window, and FollowCompany reloads it after a
 * company switch.
 */
#include "frmCompanySetup.h"

#include "clsPayrollSetup.h"
#include "CompanyCodeLists.h"
#include "database/Currency.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "modPersonnel.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/EntryOpening.h"
#include "platform/ui/FigureBox.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TypedTextGuard.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowColours.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString Title = QStringLiteral("Company Setup");

// Details is the name row, which stands above the tab control. The other values follow the order
// in which build adds the tabs.
enum Tab { Details = FormControl::NoTab, General, PayrollProfile, PayrollSetup, PaymentTransitions, Miscs, Reports };
// Frames of the second tab control on "Payroll Setup".
const char* const FirstHalfStatus = "@1";
const char* const SecondHalfStatus = "@2";

using Kind = FormKind;
using F = CompanyField;
// The table's field column holds the record's field.
constexpr int field(CompanyField f) { return int(f); }



// Every control that shows a field, in the order they stand on their tabs.
const FormControl items[] = {
    {Kind::Text, 1, Details, "", "Name ", field(F::CompanyName)},
    {Kind::Text, 40, General, " Company Address ", "Street ", field(F::Street)},
    {Kind::Text, 41, General, " Company Address ", "Barangay ", field(F::Barangay)},
    {Kind::Text, 42, General, " Company Address ", "ZIP Code & Address ", field(F::ZIPCode)},
    {Kind::Text, 0, General, " Company Address ", "Country ", field(F::Country)},
    {Kind::Text, 19, General, " Bank ", "Bank Code & Name ", field(F::BankCode)},
    {Kind::Text, 18, General, " Bank ", "Address", field(F::BankAddress)},
    {Kind::Text, 2, PayrollProfile, "", "Administrator ", field(F::Administrator)},
    {Kind::Text, 9, PayrollProfile, "", "OIC Personnel ", field(F::OICPersonnel)},
    {Kind::Text, 8, PayrollProfile, "", "Payroll Master ", field(F::PayrollMaster)},
    {Kind::Text, 3, PayrollProfile, "", "T.I.N. ", field(F::TIN)},
    {Kind::Text, 4, PayrollProfile, "", "GSIS/SSS # ", field(F::GSIS)},
    {Kind::Text, 5, PayrollProfile, "", "Pag-ibig # ", field(F::Pagibig)},
    {Kind::Text, 6, PayrollProfile, "", "Bank Account # ", field(F::BankAccount)},
    {Kind::Text, 35, PayrollProfile, "", "PHIC # ", field(F::PHIC)},
    {Kind::Text, 7, PayrollProfile, "", "Others ", field(F::Others)},
    {Kind::Text, 33, PayrollProfile, "", "Contact Number 1", field(F::ContactNumber1)},
    {Kind::Text, 34, PayrollProfile, "", "Contact Number 2", field(F::ContactNumber2)},
    {Kind::Date, 3, PayrollSetup, " Payroll Dates ", "First Half ", field(F::PayrollDate)},
    {Kind::Date, 2, PayrollSetup, " Payroll Dates ", "Second Half ", field(F::PayrollDate2)},
    {Kind::Date, 0, PayrollSetup, " Payroll Dates ", "Prev 1st Half ", field(F::PreviousDate)},
    {Kind::Date, 4, PayrollSetup, " Payroll Dates ", "Prev 2nd Half ", field(F::PreviousDate2)},
    {Kind::Check, 0, PayrollSetup, FirstHalfStatus, " Payroll Date Entry", field(F::DataEntryStatus)},
    {Kind::Check, 1, PayrollSetup, FirstHalfStatus, " Payroll Data Processing", field(F::DataProcessStatus)},
    {Kind::Check, 2, PayrollSetup, FirstHalfStatus, " Data Accumulation", field(F::AccumulationStatus)},
    {Kind::Check, 7, PayrollSetup, SecondHalfStatus, " Payroll Date Entry", field(F::DataEntryStatus2)},
    {Kind::Check, 6, PayrollSetup, SecondHalfStatus, " Payroll Data Processing", field(F::DataProcessStatus2)},
    {Kind::Check, 5, PayrollSetup, SecondHalfStatus, " Data Accumulation", field(F::AccumulationStatus2)},
    {Kind::Check, 3, PayrollSetup, "", " Year-end Procedures and Setup", field(F::YearEndStatus)},
    {Kind::Options, 0, PayrollSetup, " Payroll Report Division ", "1st Half equals 2nd Half", field(F::IsSameHalf), 1,
     "Independent Processing"},
    {Kind::Options, 3, PayrollSetup, " Tax Computation Base ", "Projected Tax Algorithm", field(F::IsProjectedTax), 2,
     "Table-Based Computation"},
    {Kind::Options, 5, PayrollSetup, " Annual Tax Report Base ", "Real-Time Data", field(F::IsTaxDueActual), 4,
     "Fetch From Exported Data"},
    {Kind::Options, 6, PayrollSetup, " Active Period ", "1st Half of the Month", field(F::IsFirstHalf), 7,
     "2nd Half of the Month"},
    {Kind::Text, 10, PaymentTransitions, " Payroll Computations Cycle ", "Tax ", field(F::TaxCycle)},
    {Kind::Text, 11, PaymentTransitions, " Payroll Computations Cycle ", "GSIS/SSS ", field(F::GSISCycle)},
    {Kind::Text, 12, PaymentTransitions, " Payroll Computations Cycle ", "Pag-ibig ", field(F::PagibigCycle)},
    {Kind::Text, 13, PaymentTransitions, " Payroll Computations Cycle ", "13th Month  ", field(F::BonusCycle)},
    {Kind::Date, 1, PaymentTransitions, " Report Reference ", "Report Date ", field(F::AnnualYear)},
    {Kind::Date, 10, PaymentTransitions, " Attendance ", "Applic. Date ", field(F::AttendanceDate)},
    {Kind::Date, 8, PaymentTransitions, " Table Dates ", "Salary Table ", field(F::SalTableDate)},
    {Kind::Date, 7, PaymentTransitions, " Table Dates ", "Tax Table ", field(F::TaxTableDate)},
    {Kind::Text, 14, PaymentTransitions, "Calendar Status - Regular Employee ", "Days per Year ", field(F::YearDays)},
    {Kind::Text, 15, PaymentTransitions, "Calendar Status - Regular Employee ", "Hrs per Day ", field(F::DayHours)},
    {Kind::Text, 36, PaymentTransitions, "Calendar Status - Regular Employee ", "Day per Month ", field(F::MonthDays)},
    {Kind::Date, 11, PaymentTransitions, " Annual Report Scope ", "Start Date ", field(F::AnnualStart)},
    {Kind::Date, 9, PaymentTransitions, " Annual Report Scope ", "End Date ", field(F::AnnualEnd)},
    {Kind::Text, 45, PaymentTransitions, "Calendar Status - Probationary Employee", "Days per Year ", field(F::YearDays2)},
    {Kind::Text, 46, PaymentTransitions, "Calendar Status - Probationary Employee", "Hrs Per Day ", field(F::DayHours2)},
    {Kind::Text, 47, PaymentTransitions, "Calendar Status - Probationary Employee", "Day per Month ", field(F::MonthDays2)},
    {Kind::Text, 16, Miscs, " Diskette Remittance File Path ", "ATM Disk (Bank) ", field(F::ATMDiskPath)},
    {Kind::Text, 17, Miscs, " Diskette Remittance File Path ", "SSS R-3 Disk ", field(F::R3DiskPath)},
    {Kind::Text, 20, Miscs, " Diskette Remittance File Path ", "Pag-big Disk ", field(F::PagibigDiskPath)},
    {Kind::Text, 21, Miscs, " Diskette Remittance File Path ", "SSS Salary Loan Disk ", field(F::SSSLoanDiskPath)},
    {Kind::Text, 22, Miscs, " Diskette Remittance File Path ", "Alphalist Disk ", field(F::AlphalistDiskPath)},
    {Kind::Options, 8, Miscs, "Pag-ibig Computation Type", "Computed", field(F::IsPagComputed), 9, "Mandatory"},
    {Kind::Date, 6, Miscs, " 13th Month Pay Dates ", "Start Date ", field(F::BonusFirstDate)},
    {Kind::Date, 5, Miscs, " 13th Month Pay Dates ", "End Date ", field(F::BonusSecondDate)},
    {Kind::Text, 37, Miscs, " 13th Month Pay Dates ", "# of Months ", field(F::BonusMonths)},
    {Kind::Check, 4, Miscs, "", "Enable 13th Month Processing", field(F::ProcessBonus)},
    {Kind::Text, 23, Reports, "", "Report Signatory  #1 ", field(F::ReportSignatory1)},
    {Kind::Text, 26, Reports, "", "Report Signatory  #2 ", field(F::ReportSignatory2)},
    {Kind::Text, 24, Reports, "", "Report Signatory  #3 ", field(F::ReportSignatory3)},
    {Kind::Text, 25, Reports, "", "Report Signatory  #4 ", field(F::ReportSignatory4)},
    {Kind::Text, 27, Reports, "", "Report Signatory  #5 ", field(F::ReportSignatory5)},
    {Kind::Text, 28, Reports, "", "Report Signatory  #6 ", field(F::ReportSignatory6)},
    {Kind::Text, 29, Reports, "", "Report Signatory  #7 ", field(F::ReportSignatory7)},
    {Kind::Text, 30, Reports, "", "Position of Tax OIC", field(F::ReportSignatory8)},
    {Kind::Text, 31, Reports, "", "Administrator's Gender ", field(F::ReportSignatory9)},
    {Kind::Text, 32, Reports, "", "Administrator's C. Status ", field(F::ReportSignatory10)},
};

// The code boxes: the box, its list button, its description label; and the list each opens.
const FormCodeBox codeBoxes[] = {
    {19, 0, 0}, {10, 10, 10}, {11, 11, 11}, {12, 12, 12}, {13, 13, 13}, {42, 42, 42},
};

// The number passed in is the text box index from codeBoxes. Box 19 opens the bank list and box 42
// the ZIP code list. Every other box, here the four cycle boxes 10 to 13, opens the pay cycle
// list.
CodeListKind listOfBox(int box)
{
    switch (box) {
    case 19:
        return CodeListKind::Bank;
    case 42:
        return CodeListKind::ZIPCode;
    default:
        return CodeListKind::PayCycle;
    }
}

// The focus order the window sets at load (Save closes it).
const std::pair<Kind, int> focusOrder[] = {
    {Kind::Text, 1}, {Kind::Date, 8}, {Kind::Date, 7}, {Kind::Text, 9}, {Kind::Date, 3}, {Kind::Date, 2},
    {Kind::Date, 0}, {Kind::Date, 1}, {Kind::Date, 10}, {Kind::Text, 40}, {Kind::Text, 41}, {Kind::Text, 42},
    {Kind::Text, 0}, {Kind::Text, 8}, {Kind::Text, 2}, {Kind::Text, 3}, {Kind::Text, 4}, {Kind::Text, 5},
    {Kind::Text, 6}, {Kind::Text, 10}, {Kind::Text, 11}, {Kind::Text, 12}, {Kind::Text, 13}, {Kind::Date, 6},
    {Kind::Date, 5},
};

// The form around the profile: its caption, the button row, and the close question's title and
// buttons (Yes and No, no icon). F2 saves even while Save is off.
using Role = OneRecordFormButton::Role;
// The lambda is called at once, so the table is built one time and then used by every window.
const OneRecordFormTable Form = [] {
    OneRecordFormTable t;
    t.caption = QStringLiteral("Company Profile");
    t.messageTitle = Title;
    t.closeQuestionFlags = MessageFlags::YesNo;
    t.buttons = {{Role::Stretch},
                 {Role::Save, QStringLiteral("Save"), QStringLiteral("cmdSave")},
                 {Role::Close, QStringLiteral("Close"), QStringLiteral("cmdExit")}};
    t.saveKeyWhileOff = true;
    return t;
}();

// A check box ticks when its status reads as the number 1 (a text that is no number counts as 0).
bool tickOf(const QString& text)
{
    // For example, "1" and " 1.00" tick the box, while "0", "True" and "" leave it unticked.
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    return ok && n == 1.0;
}

} // namespace

// Form_Load reads the profile from the database, so a DatabaseError can leave the constructor.
// Open catches it.
frmCompanySetup::frmCompanySetup(QWidget* parent) : OneRecordForm(Form, PayrollConnection(), {}, parent)
{
    // The window is deleted when it closes, so the next Open builds a new one and reads the
    // profile again.
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    Form_Load();
}

frmCompanySetup* frmCompanySetup::Open(QMdiArea* area)
{
    // Only one window exists at a time: an open one is brought forward instead of a second being
    // built.
    if (frmCompanySetup* open = Windows::IfLoaded<frmCompanySetup>()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget()))
            area->setActiveSubWindow(sub);
        open->raise();
        return open;
    }
    frmCompanySetup* window = nullptr;
    try {
        window = &Windows::Default<frmCompanySetup>();
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The company profile could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical, Title);
        return nullptr;
    }
    // The frame forwards activation to activationChanged. changeEvent covers the case where the
    // window stands outside the main window.
    QWidget* sub = MainWindowArea::Frame(
        window, {MainWindowArea::FrameKind::Dialog, {}, [window](bool active) { window->activationChanged(active); }},
        area);
    sub->show();
    // Its whole size, but never more than the main window's area: there the tabs scroll.
    const QSize frame = sub->size() - window->size();
    sub->resize((window->wholeSize() + frame).boundedTo(area->size()));
    // Centred across the main window, a third of the way down its free height.
    sub->move(qMax(0, (area->width() - sub->width()) / 2), qMax(0, (area->height() - sub->height()) / 3));
    return window;
}

void frmCompanySetup::build()
{
    // The tabs scroll when the main window is smaller than the profile; Save and Close stay below, in sight.
    scroll_ = new QScrollArea(body());
    scroll_->setObjectName(QStringLiteral("scrDetails"));
    // Being resizable, the details frame stretches to the scroll area's width instead of keeping
    // its hint.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* details = new QGroupBox(QStringLiteral(" Details "));
    details->setObjectName(QStringLiteral("fraDetails"));
    details->setStyleSheet(WindowColours::frameStyle());
    auto* detailsLayout = new QVBoxLayout(details);
    auto* nameRow = new QFormLayout;
    detailsLayout->addLayout(nameRow);
    sstFileValue_ = new QTabWidget(details);
    sstFileValue_->setObjectName(QStringLiteral("sstFileValue"));
    // Every tab shows, none behind scroll arrows: the window takes the width they need.
    sstFileValue_->tabBar()->setUsesScrollButtons(false);
    detailsLayout->addWidget(sstFileValue_);
    scroll_->setWidget(details);
    body()->layout()->addWidget(scroll_);

    form_ = std::make_unique<FormBuilder>(this);
    form_->addTabs(sstFileValue_, {QStringLiteral("General"), QStringLiteral("Payroll Profile"),
                                   QStringLiteral("Payroll Setup"), QStringLiteral("Payment Transitions"),
                                   QStringLiteral("Miscs "), QStringLiteral("Reports")});
    // The Name row goes into nameRow, above the tab control, not onto a tab.
    form_->setRows(Details, QString(), nameRow);
    // The payroll steps of each half stand on a second tab control of their own.
    sstab2_ = new QTabWidget;
    sstab2_->setObjectName(QStringLiteral("SSTab2"));
    const char* const halves[] = {FirstHalfStatus, SecondHalfStatus};
    for (int i = 0; i < 2; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab2_page") + QString::number(i));
        sstab2_->addTab(page, i == 0 ? QStringLiteral("  1st Half Status  ") : QStringLiteral(" 2nd Half Status  "));
        // Items whose frame is "@1" go onto the first page and items whose frame is "@2" onto the
        // second. Both pages belong to SSTab2.
        form_->setRows(PayrollSetup, QLatin1String(halves[i]), new QFormLayout(page), sstab2_);
    }
    form_->setBoxFont(QFont(QStringLiteral("Tahoma"), 8));
    form_->setTextGuards(TypedTextGuard::Both);
    form_->build(items, codeBoxes);
    // Every edit calls MarkChanged, which ignores edits made while filling_ is set.
    form_->onChange([this] { MarkChanged(); });
    form_->onListButton([this](int button) { showCodeList(button); });
    for (const FormControl& item : items) {
        // Each date box records its field number, so that RestoreCurrentTaxData can refill that
        // box from the profile.
        if (item.kind == Kind::Date)
            form_->date(item.index)->setProperty("field", item.field);
        // These are the text boxes whose field holds a calendar figure, the same boxes that
        // ValidateCompanyProfile checks for a number.
        if (item.kind == Kind::Text && clsCompanySetup::kindOf(CompanyField(item.field)) == CompanyFieldKind::Figure)
            FigureBox::mark(txtFileValue(item.index));
    }
    // Only real-time data can be chosen for the annual tax report.
    form_->option(4)->setEnabled(false);

    // Both buttons are added to their pages before finishPages is called.
    cmdCustomCalendarStatus_ = new QPushButton(QStringLiteral("Custom Calendar Status"), form_->page(PaymentTransitions));
    cmdCustomCalendarStatus_->setObjectName(QStringLiteral("cmdCustomCalendarStatus"));
    form_->pageLayout(PaymentTransitions)->addWidget(cmdCustomCalendarStatus_);
    cmdRestoreTaxLocation_ = new QPushButton(QStringLiteral("Restore Current Year Tax Data"), form_->page(Miscs));
    cmdRestoreTaxLocation_->setObjectName(QStringLiteral("cmdRestoreTaxLocation"));
    form_->pageLayout(Miscs)->addWidget(cmdRestoreTaxLocation_);
    form_->finishPages();
    connect(cmdCustomCalendarStatus_, &QPushButton::clicked, this, &frmCompanySetup::ShowCustomCalendarStatus);
    connect(cmdRestoreTaxLocation_, &QPushButton::clicked, this, &frmCompanySetup::RestoreCurrentTaxData);
    // The Save button runs saveProfile.
    setSave([this] { saveProfile(); });
    bind();
    setKeys();
}

void frmCompanySetup::setKeys()
{
    // The focus order: the listed boxes, Save, then the rest in the order they stand.
    QList<QWidget*> order;
    // Every entry in focusOrder is either a text box or a date box.
    for (const auto& [kind, index] : focusOrder)
        order << (kind == Kind::Text ? static_cast<QWidget*>(txtFileValue(index)) : dtpFileValue(index));
    order << cmdSave();
    // The remaining controls follow in table order. A control already in the list is skipped, so
    // none appears twice.
    for (const FormControl& item : items)
        for (QWidget* w : form_->controls(item))
            if (!order.contains(w))
                order << w;
    // Close and the two page buttons come last.
    order << cmdExit() << cmdCustomCalendarStatus_ << cmdRestoreTaxLocation_;

    EntryKeys::setOrder(this, order, txtFileValue(1), cmdSave());
    for (const FormCodeBox& code : codeBoxes)
        EntryKeys::onKey(txtFileValue(code.box), Qt::Key_F3, [this, button = code.button] { showCodeList(button); });
    // On Save: Enter saves, Up goes back, Down and Esc do nothing.
    EntryKeys::onKey(cmdSave(), Qt::Key_Return, [this] { Save(); });
    EntryKeys::onKey(cmdSave(), Qt::Key_Up, [this] { EntryKeys::previous(cmdSave()); });
    EntryKeys::onKey(cmdSave(), Qt::Key_Down, {});
    EntryKeys::onKey(cmdSave(), Qt::Key_Escape, {});
}

void frmCompanySetup::Form_Load()
{
    // Each load, including the one after a company switch, opens on the General tab.
    sstFileValue_->setCurrentIndex(General);
    // This raises DatabaseError when the read fails. Open and FollowCompany both catch it.
    objCompanySetup().RefreshCompany();
    fill();
    // The button shows only when the switch is exactly "1".
    cmdCustomCalendarStatus_->setVisible(clsPayrollSetup::IsOn(objPayrollSetup().WithCustomCalendarStatus()));
    // Filling the boxes raised their change signals; those are no changes.
    cmdSave()->setEnabled(false);
}

void frmCompanySetup::fill()
{
    const clsCompanySetup& profile = objCompanySetup();
    // With this flag set, the change signals raised by setText, setDateText and setChecked do not
    // enable Save.
    filling_ = true;
    for (const FormControl& item : items) {
        const QString value = profile.field(CompanyField(item.field));
        switch (item.kind) {
        case Kind::Text:
            txtFileValue(item.index)->setText(value);
            break;
        case Kind::Date:
            dtpFileValue(item.index)->setDateText(value);
            break;
        case Kind::Check:
            chkFileValue(item.index)->setChecked(tickOf(value));
            break;
        case Kind::Options:
            (clsCompanySetup::IsYes(value) ? optFileValue(item.index) : optFileValue(item.secondIndex))->setChecked(true);
            break;
        default:
            break;   // the profile has no other boxes
        }
    }
    for (const FormCodeBox& code : codeBoxes) {
        const CodeListKind list = listOfBox(code.box);
        // The description is looked up from the text the box was just filled with.
        const QString description = CodeDescription(list, txtFileValue(code.box)->text());
        // A pay cycle the list does not know shows nothing; a bank or ZIP code shows "UNKNOWN".
        const bool blank = list == CodeListKind::PayCycle && description == QLatin1String("UNKNOWN");
        lblDescription(code.label)->setText(blank ? QString() : description);
    }
    filling_ = false;
}

void frmCompanySetup::copyToRecord(clsCompanySetup& record) const
{
    // This is the reverse of fill. A status that showed ticked, such as "1.00", is written back as
    // "1", and an option pair writes "True" only when its first button is selected.
    for (const FormControl& item : items) {
        switch (item.kind) {
        case Kind::Text:
            record.setField(CompanyField(item.field), txtFileValue(item.index)->text());
            break;
        case Kind::Date:
            record.setField(CompanyField(item.field), dtpFileValue(item.index)->Text());
            break;
        case Kind::Check:
            record.setField(CompanyField(item.field), chkFileValue(item.index)->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case Kind::Options:
            record.setField(CompanyField(item.field), optFileValue(item.index)->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
            break;
        default:
            break;
        }
    }
}

void frmCompanySetup::MarkChanged()
{
    // Save is turned on once and stays on until a load or a successful save turns it off.
    if (!filling_ && !cmdSave()->isEnabled())
        cmdSave()->setEnabled(true);
}

// A figure that is no number, or a date that names no day, would be saved as 0.00 or as no
// date; the user is told which box to mend instead.
std::optional<SaveRefusal> frmCompanySetup::ValidateCompanyProfile() const
{
    // The first bad box in table order is the one reported, and the refusal carries that box.
    for (const FormControl& item : items) {
        QLineEdit* box = nullptr;
        QString problem;
        if (item.kind == Kind::Text && clsCompanySetup::kindOf(CompanyField(item.field)) == CompanyFieldKind::Figure) {
            box = txtFileValue(item.index);
            // An empty figure box passes. "365.00" passes, while a text such as "36S" is refused.
            if (!box->text().trimmed().isEmpty() && !Currency::parse(box->text()))
                problem = QStringLiteral("%1 must be a number.");
        } else if (item.kind == Kind::Date) {
            DateBox* date = dtpFileValue(item.index);
            box = date;
            // An empty date box passes. A date naming a day past the month's end is refused.
            if (!date->isEmpty() && !date->date().isValid())
                problem = QStringLiteral("%1 is not a valid date (MM/DD/YYYY).");
        }
        if (!problem.isEmpty())
            return SaveRefusal{problem.arg(form_->captionOf(box)), MessageFlags::Exclamation, {}, box};
    }
    return std::nullopt;
}

void frmCompanySetup::saveProfile()
{
    // Each step is a callback handed to RunSaveCycle.
    SaveCycle cycle;
    cycle.title = Title;
    cycle.check = [this] { return ValidateCompanyProfile(); };
    cycle.question = [] {
        QApplication::processEvents();
        return QStringLiteral("Are you sure you want to save?");
    };
    cycle.questionFlags = MessageFlags::YesNo;
    cycle.write = [this] {
        QApplication::processEvents();
        clsCompanySetup& profile = objCompanySetup();
        // The boxes are copied into the shared profile, which is then saved. When the database
        // refuses, SaveCompanyProfile puts the record back to what was last loaded and raises the
        // error.
        copyToRecord(profile);
        profile.SaveCompanyProfile();
    };
    // The profile went back to what it was; the boxes keep what was typed, Save stays on.
    cycle.failure = SaveCycle::failureSaying(QStringLiteral("The company profile could not be saved."));
    cycle.saved = QStringLiteral("Company Profile File(s) has been successfully saved.");
    cycle.afterSave = [this] {
        QApplication::processEvents();
        // With Save off, the window holds no unsaved edits, and LeaveCompany and closing ask
        // nothing.
        cmdSave()->setEnabled(false);
        QApplication::processEvents();
    };
    RunSaveCycle(cycle);
}

bool frmCompanySetup::HoldsUnsavedEdits() const
{
    // Save's enabled state is the only record the window keeps of unsaved edits.
    return cmdSave()->isEnabled();
}

bool frmCompanySetup::LeaveCompany()
{
    // Asked as Close asks; Yes closes the window.
    return !HoldsUnsavedEdits() || Windows::closeWindow(this);
}

void frmCompanySetup::FollowCompany()
{
    // closing_ is set in closeEvent.
    if (closing_)
        return;   // it gave up its edits and closed before the switch
    try {
        // The new company's profile is loaded into the boxes, and Save is turned off again.
        Form_Load();
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The company profile could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical, Title);
        // Save is turned off first, so the window holds no unsaved edits as it closes.
        cmdSave()->setEnabled(false);
        closeForm();
    }
}

void frmCompanySetup::closeEvent(QCloseEvent* event)
{
    OneRecordForm::closeEvent(event);
    // closing_ is true only when the close was accepted; it stays false when the user keeps the
    // window open.
    closing_ = event->isAccepted();
}

QSize frmCompanySetup::wholeSize() const
{
    // The width includes a scroll bar's width, so that a vertical bar never covers the details.
    // For example, margins of 9, details of 700x500, a bar of 16, spacing of 6 and a button 23
    // high give 734x547.
    const QMargins margins = layout()->contentsMargins();
    const QSize details = scroll_->widget()->sizeHint();
    const QSize buttons = cmdSave()->sizeHint();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {margins.left() + details.width() + bar + margins.right(),
            margins.top() + details.height() + layout()->spacing() + buttons.height() + margins.bottom()};
}

void frmCompanySetup::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Inside the main window its frame tells (Open); on its own, the window itself.
    if (event->type() == QEvent::ActivationChange && !qobject_cast<QMdiSubWindow*>(parentWidget()))
        activationChanged(isActiveWindow());
}

// The focus goes to the Name box whenever the window becomes the active one, but not when
// it only comes back from a dialog it opened itself (a code list, a message box): there
// the user goes on where they were.
void frmCompanySetup::activationChanged(bool active)
{
    if (!active) {
        // On deactivation, the window remembers whether a modal dialog took the focus away.
        backFromDialog_ = QApplication::activeModalWidget() != nullptr;
        return;
    }
    // The flag is cleared whether or not it was set, so only the next activation is skipped.
    if (std::exchange(backFromDialog_, false))
        return;
    txtFileValue(1)->setFocus();
}

void frmCompanySetup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    txtFileValue(1)->setFocus();
}

void frmCompanySetup::showCodeList(int buttonIndex)
{
    // A button with no code box does nothing.
    const FormCodeBox* code = form_->codeBoxOfButton(buttonIndex);
    if (!code)
        return;
    QString picked;
    // When PickCode returns false, the box keeps its text.
    if (!PickCode(listOfBox(code->box), picked))
        return;
    txtFileValue(code->box)->setText(picked);
    // Unlike in fill, an "UNKNOWN" pay cycle description is shown as the list gives it.
    lblDescription(code->label)->setText(CodeDescription(listOfBox(code->box), picked));
}

void frmCompanySetup::RestoreCurrentTaxData()
{
    // When the user answers no, nothing is run.
    if (!AskBeforeLosingWork(QStringLiteral("Make sure you're done with all the Annual Tax Reports of the previous year "
                                            "before doing this option. Are you sure you want to restore the Tax Location now?"),
                             MessageFlags::YesNo, Title))
        return;
    try {
        PayrollConnection().run(Statement(QStringLiteral("sp_RestoreCurrentTaxData")));
        // The restore moved the annual report dates; the boxes show them, so that a later
        // Save does not put the old ones back. Nothing else on the window changes.
        clsCompanySetup& profile = objCompanySetup();
        // The whole record is read again from the database. Only the three dates below are copied
        // into the boxes, and a later save writes every field from the boxes.
        profile.RefreshCompany();
        // Save's state is kept so that refilling the dates neither turns it on nor off.
        const bool changed = cmdSave()->isEnabled();
        filling_ = true;
        // Boxes 1, 11 and 9 are the Report Date and the annual report Start Date and End Date.
        // Their field numbers were stored in build.
        for (const int index : {1, 11, 9})
            dtpFileValue(index)->setDateText(profile.field(CompanyField(dtpFileValue(index)->property("field").toInt())));
        filling_ = false;
        cmdSave()->setEnabled(changed);
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The current tax data could not be restored.\n\n") + DatabaseFailureText(e), MessageFlags::Critical,
                    Title);
        return;
    }
    // This message shows only after a successful restore, because the catch returns.
    ShowMessage(QStringLiteral("Cuurent Tax data has been succesfully restored. View Alphalist to check and confirm."),
                MessageFlags::OKOnly, QStringLiteral("Velmor Program"));
}

void frmCompanySetup::ShowCustomCalendarStatus()
{
    // The window is looked up by name. When no such window exists, the user gets a message
    // instead.
    MenuWindow* window = WindowCatalogue::Find(QStringLiteral("frmCustomCalendarStatus"));
    if (!window) {
        ShowMessage(QStringLiteral("Not yet available."), MessageFlags::OKOnly, QStringLiteral("Kestrin"));
        return;
    }
    // The profile steps aside while the table is edited, and comes back when it closes.
    RunModalEntry(this, [window](QWidget*) { window->Show(true); });
    Windows::bringForward(this);
}
