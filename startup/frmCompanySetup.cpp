#include "frmCompanySetup.h"

#include "clsPayrollSetup.h"
#include "CompanyCodeLists.h"
#include "database/Currency.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "modPersonnel.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TypedTextGuard.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Company Setup");

enum class Kind { Text, Date, Check, Options };
enum Tab { Details = -1, General, PayrollProfile, PayrollSetup, PaymentTransitions, Miscs, Reports };
// Frames of the second tab control on "Payroll Setup".
const char* const FirstHalfStatus = "@1";
const char* const SecondHalfStatus = "@2";

struct Item {
    Kind kind;
    int index;          // the control's index in its array (the first option of a pair)
    int tab;
    const char* frame;  // "" for none
    const char* caption;
    CompanyField field;
    int secondIndex = -1;          // the second option of a pair
    const char* secondCaption = "";
};

using F = CompanyField;

// Every control that shows a field, in the order they stand on their tabs.
const Item items[] = {
    {Kind::Text, 1, Details, "", "Name ", F::CompanyName},
    {Kind::Text, 40, General, " Company Address ", "Street ", F::Street},
    {Kind::Text, 41, General, " Company Address ", "Barangay ", F::Barangay},
    {Kind::Text, 42, General, " Company Address ", "ZIP Code & Address ", F::ZIPCode},
    {Kind::Text, 0, General, " Company Address ", "Country ", F::Country},
    {Kind::Text, 19, General, " Bank ", "Bank Code & Name ", F::BankCode},
    {Kind::Text, 18, General, " Bank ", "Address", F::BankAddress},
    {Kind::Text, 2, PayrollProfile, "", "Administrator ", F::Administrator},
    {Kind::Text, 9, PayrollProfile, "", "OIC Personnel ", F::OICPersonnel},
    {Kind::Text, 8, PayrollProfile, "", "Payroll Master ", F::PayrollMaster},
    {Kind::Text, 3, PayrollProfile, "", "T.I.N. ", F::TIN},
    {Kind::Text, 4, PayrollProfile, "", "GSIS/SSS # ", F::GSIS},
    {Kind::Text, 5, PayrollProfile, "", "Pag-ibig # ", F::Pagibig},
    {Kind::Text, 6, PayrollProfile, "", "Bank Account # ", F::BankAccount},
    {Kind::Text, 35, PayrollProfile, "", "PHIC # ", F::PHIC},
    {Kind::Text, 7, PayrollProfile, "", "Others ", F::Others},
    {Kind::Text, 33, PayrollProfile, "", "Contact Number 1", F::ContactNumber1},
    {Kind::Text, 34, PayrollProfile, "", "Contact Number 2", F::ContactNumber2},
    {Kind::Date, 3, PayrollSetup, " Payroll Dates ", "First Half ", F::PayrollDate},
    {Kind::Date, 2, PayrollSetup, " Payroll Dates ", "Second Half ", F::PayrollDate2},
    {Kind::Date, 0, PayrollSetup, " Payroll Dates ", "Prev 1st Half ", F::PreviousDate},
    {Kind::Date, 4, PayrollSetup, " Payroll Dates ", "Prev 2nd Half ", F::PreviousDate2},
    {Kind::Check, 0, PayrollSetup, FirstHalfStatus, " Payroll Date Entry", F::DataEntryStatus},
    {Kind::Check, 1, PayrollSetup, FirstHalfStatus, " Payroll Data Processing", F::DataProcessStatus},
    {Kind::Check, 2, PayrollSetup, FirstHalfStatus, " Data Accumulation", F::AccumulationStatus},
    {Kind::Check, 7, PayrollSetup, SecondHalfStatus, " Payroll Date Entry", F::DataEntryStatus2},
    {Kind::Check, 6, PayrollSetup, SecondHalfStatus, " Payroll Data Processing", F::DataProcessStatus2},
    {Kind::Check, 5, PayrollSetup, SecondHalfStatus, " Data Accumulation", F::AccumulationStatus2},
    {Kind::Check, 3, PayrollSetup, "", " Year-end Procedures and Setup", F::YearEndStatus},
    {Kind::Options, 0, PayrollSetup, " Payroll Report Division ", "1st Half equals 2nd Half", F::IsSameHalf, 1,
     "Independent Processing"},
    {Kind::Options, 3, PayrollSetup, " Tax Computation Base ", "Projected Tax Algorithm", F::IsProjectedTax, 2,
     "Table-Based Computation"},
    {Kind::Options, 5, PayrollSetup, " Annual Tax Report Base ", "Real-Time Data", F::IsTaxDueActual, 4,
     "Fetch From Exported Data"},
    {Kind::Options, 6, PayrollSetup, " Active Period ", "1st Half of the Month", F::IsFirstHalf, 7,
     "2nd Half of the Month"},
    {Kind::Text, 10, PaymentTransitions, " Payroll Computations Cycle ", "Tax ", F::TaxCycle},
    {Kind::Text, 11, PaymentTransitions, " Payroll Computations Cycle ", "GSIS/SSS ", F::GSISCycle},
    {Kind::Text, 12, PaymentTransitions, " Payroll Computations Cycle ", "Pag-ibig ", F::PagibigCycle},
    {Kind::Text, 13, PaymentTransitions, " Payroll Computations Cycle ", "13th Month  ", F::BonusCycle},
    {Kind::Date, 1, PaymentTransitions, " Report Reference ", "Report Date ", F::AnnualYear},
    {Kind::Date, 10, PaymentTransitions, " Attendance ", "Applic. Date ", F::AttendanceDate},
    {Kind::Date, 8, PaymentTransitions, " Table Dates ", "Salary Table ", F::SalTableDate},
    {Kind::Date, 7, PaymentTransitions, " Table Dates ", "Tax Table ", F::TaxTableDate},
    {Kind::Text, 14, PaymentTransitions, "Calendar Status - Regular Employee ", "Days per Year ", F::YearDays},
    {Kind::Text, 15, PaymentTransitions, "Calendar Status - Regular Employee ", "Hrs per Day ", F::DayHours},
    {Kind::Text, 36, PaymentTransitions, "Calendar Status - Regular Employee ", "Day per Month ", F::MonthDays},
    {Kind::Date, 11, PaymentTransitions, " Annual Report Scope ", "Start Date ", F::AnnualStart},
    {Kind::Date, 9, PaymentTransitions, " Annual Report Scope ", "End Date ", F::AnnualEnd},
    {Kind::Text, 45, PaymentTransitions, "Calendar Status - Probationary Employee", "Days per Year ", F::YearDays2},
    {Kind::Text, 46, PaymentTransitions, "Calendar Status - Probationary Employee", "Hrs Per Day ", F::DayHours2},
    {Kind::Text, 47, PaymentTransitions, "Calendar Status - Probationary Employee", "Day per Month ", F::MonthDays2},
    {Kind::Text, 16, Miscs, " Diskette Remittance File Path ", "ATM Disk (Bank) ", F::ATMDiskPath},
    {Kind::Text, 17, Miscs, " Diskette Remittance File Path ", "SSS R-3 Disk ", F::R3DiskPath},
    {Kind::Text, 20, Miscs, " Diskette Remittance File Path ", "Pag-big Disk ", F::PagibigDiskPath},
    {Kind::Text, 21, Miscs, " Diskette Remittance File Path ", "SSS Salary Loan Disk ", F::SSSLoanDiskPath},
    {Kind::Text, 22, Miscs, " Diskette Remittance File Path ", "Alphalist Disk ", F::AlphalistDiskPath},
    {Kind::Options, 8, Miscs, "Pag-ibig Computation Type", "Computed", F::IsPagComputed, 9, "Mandatory"},
    {Kind::Date, 6, Miscs, " 13th Month Pay Dates ", "Start Date ", F::BonusFirstDate},
    {Kind::Date, 5, Miscs, " 13th Month Pay Dates ", "End Date ", F::BonusSecondDate},
    {Kind::Text, 37, Miscs, " 13th Month Pay Dates ", "# of Months ", F::BonusMonths},
    {Kind::Check, 4, Miscs, "", "Enable 13th Month Processing", F::ProcessBonus},
    {Kind::Text, 23, Reports, "", "Report Signatory  #1 ", F::ReportSignatory1},
    {Kind::Text, 26, Reports, "", "Report Signatory  #2 ", F::ReportSignatory2},
    {Kind::Text, 24, Reports, "", "Report Signatory  #3 ", F::ReportSignatory3},
    {Kind::Text, 25, Reports, "", "Report Signatory  #4 ", F::ReportSignatory4},
    {Kind::Text, 27, Reports, "", "Report Signatory  #5 ", F::ReportSignatory5},
    {Kind::Text, 28, Reports, "", "Report Signatory  #6 ", F::ReportSignatory6},
    {Kind::Text, 29, Reports, "", "Report Signatory  #7 ", F::ReportSignatory7},
    {Kind::Text, 30, Reports, "", "Position of Tax OIC", F::ReportSignatory8},
    {Kind::Text, 31, Reports, "", "Administrator's Gender ", F::ReportSignatory9},
    {Kind::Text, 32, Reports, "", "Administrator's C. Status ", F::ReportSignatory10},
};

// The code boxes: the box, its list button, its description label, the list it opens.
struct CodeBox { int box; int button; int label; CodeListKind list; };
const CodeBox codeBoxes[] = {
    {19, 0, 0, CodeListKind::Bank},
    {10, 10, 10, CodeListKind::PayCycle},
    {11, 11, 11, CodeListKind::PayCycle},
    {12, 12, 12, CodeListKind::PayCycle},
    {13, 13, 13, CodeListKind::PayCycle},
    {42, 42, 42, CodeListKind::ZIPCode},
};

const CodeBox* codeBoxOfButton(int button)
{
    for (const CodeBox& c : codeBoxes)
        if (c.button == button)
            return &c;
    return nullptr;
}

const CodeBox* codeBoxOfBox(int box)
{
    for (const CodeBox& c : codeBoxes)
        if (c.box == box)
            return &c;
    return nullptr;
}

// The focus order the window sets at load (Save closes it).
const std::pair<Kind, int> focusOrder[] = {
    {Kind::Text, 1}, {Kind::Date, 8}, {Kind::Date, 7}, {Kind::Text, 9}, {Kind::Date, 3}, {Kind::Date, 2},
    {Kind::Date, 0}, {Kind::Date, 1}, {Kind::Date, 10}, {Kind::Text, 40}, {Kind::Text, 41}, {Kind::Text, 42},
    {Kind::Text, 0}, {Kind::Text, 8}, {Kind::Text, 2}, {Kind::Text, 3}, {Kind::Text, 4}, {Kind::Text, 5},
    {Kind::Text, 6}, {Kind::Text, 10}, {Kind::Text, 11}, {Kind::Text, 12}, {Kind::Text, 13}, {Kind::Date, 6},
    {Kind::Date, 5},
};

QLabel* captionLabel(const QString& caption, QWidget* parent)
{
    auto* l = new QLabel(caption, parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(110);
    l->setStyleSheet(QStringLiteral("background-color: rgb(164, 191, 242);"));
    return l;
}

QGroupBox* frameBox(const QString& caption, QWidget* parent)
{
    auto* g = new QGroupBox(caption, parent);
    g->setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(192, 0, 0); }"));
    return g;
}

// A check box ticks when its status reads as the number 1 (a text that is no number counts as 0).
bool tickOf(const QString& text)
{
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    return ok && n == 1.0;
}

QString captionOf(const Item& item)
{
    QString caption = QString::fromLatin1(item.caption).trimmed();
    const QString frame = QString::fromLatin1(item.frame).trimmed();
    if (!frame.isEmpty() && !frame.startsWith(QLatin1Char('@')))
        caption += QStringLiteral(" (") + frame + QLatin1Char(')');
    return caption;
}

} // namespace

frmCompanySetup::frmCompanySetup(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Company Profile"));
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    Form_Load();
}

frmCompanySetup* frmCompanySetup::Open(QMdiArea* area)
{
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
        ShowMessage(QStringLiteral("The company profile could not be read.\n\n") + e.message(), MessageFlags::Critical, Title);
        return nullptr;
    }
    QMdiSubWindow* sub = area->addSubWindow(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                        | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Centred across the main window, a third of the way down its free height.
    sub->adjustSize();
    sub->move(qMax(0, (area->width() - sub->width()) / 2), qMax(0, (area->height() - sub->height()) / 3));
    sub->show();
    return window;
}

void frmCompanySetup::build()
{
    auto* outer = new QVBoxLayout(this);
    auto* details = frameBox(QStringLiteral(" Details "), this);
    auto* detailsLayout = new QVBoxLayout(details);
    auto* nameRow = new QFormLayout;
    detailsLayout->addLayout(nameRow);
    sstFileValue_ = new QTabWidget(details);
    detailsLayout->addWidget(sstFileValue_);
    outer->addWidget(details);

    QVector<QWidget*> pages;
    QVector<QVBoxLayout*> pageLayouts;
    for (const char* caption : {"General", "Payroll Profile", "Payroll Setup", "Payment Transitions", "Miscs ", "Reports"}) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        sstFileValue_->addTab(page, QString::fromLatin1(caption));
        pages << page;
        pageLayouts << layout;
    }
    sstab2_ = new QTabWidget(pages[PayrollSetup]);
    QFormLayout* halfStatus[2];
    for (int i = 0; i < 2; ++i) {
        auto* page = new QWidget;
        halfStatus[i] = new QFormLayout(page);
        sstab2_->addTab(page, i == 0 ? QStringLiteral("  1st Half Status  ") : QStringLiteral(" 2nd Half Status  "));
    }

    // Each frame is a group of rows on its tab, made when its first control comes.
    QMap<QString, QFormLayout*> frames;
    auto rowsFor = [&](const Item& item) -> QFormLayout* {
        if (item.tab == Details)
            return nameRow;
        if (qstrcmp(item.frame, FirstHalfStatus) == 0)
            return halfStatus[0];
        if (qstrcmp(item.frame, SecondHalfStatus) == 0)
            return halfStatus[1];
        const QString key = QString::number(item.tab) + QLatin1Char('|') + QLatin1String(item.frame);
        if (QFormLayout* rows = frames.value(key))
            return rows;
        QWidget* page = pages[item.tab];
        QFormLayout* rows = nullptr;
        if (item.frame[0] == '\0') {
            rows = new QFormLayout;
            pageLayouts[item.tab]->addLayout(rows);
        } else {
            auto* box = frameBox(QLatin1String(item.frame), page);
            rows = new QFormLayout(box);
            pageLayouts[item.tab]->addWidget(box);
        }
        frames.insert(key, rows);
        return rows;
    };

    for (const Item& item : items) {
        if (item.tab == PayrollSetup && item.kind == Kind::Check && sstab2_->parentWidget() && !frames.contains(QStringLiteral("sstab2"))) {
            pageLayouts[PayrollSetup]->addWidget(sstab2_);
            frames.insert(QStringLiteral("sstab2"), nullptr);
        }
        QFormLayout* rows = rowsFor(item);
        switch (item.kind) {
        case Kind::Text:
        case Kind::Date: {
            QLineEdit* box = item.kind == Kind::Date ? new DateBox : new QLineEdit;
            box->setFont(QFont(QStringLiteral("Tahoma"), 8));
            FocusColours::attach(box);
            box->installEventFilter(this);
            fieldNames_.insert(box, captionOf(item));
            if (item.kind == Kind::Date) {
                box->setProperty("field", int(item.field));
                date_.insert(item.index, static_cast<DateBox*>(box));
                connect(box, &QLineEdit::textChanged, this, &frmCompanySetup::MarkChanged);
                rows->addRow(captionLabel(QLatin1String(item.caption), box), box);
                break;
            }
            TypedTextGuard::set(box, TypedTextGuard::Both);
            text_.insert(item.index, box);
            connect(box, &QLineEdit::textChanged, this, &frmCompanySetup::MarkChanged);
            if (const CodeBox* code = codeBoxOfBox(item.index)) {
                auto* line = new QWidget;
                auto* h = new QHBoxLayout(line);
                h->setContentsMargins(0, 0, 0, 0);
                auto* button = new QPushButton(QStringLiteral("..."), line);
                button->setFixedWidth(24);
                button->setFocusPolicy(Qt::NoFocus);
                auto* label = new QLabel(line);
                label->setStyleSheet(QStringLiteral("background-color: rgb(226, 208, 160); color: rgb(128, 0, 0);"));
                label->setMinimumWidth(120);
                h->addWidget(box, 1);
                h->addWidget(button);
                h->addWidget(label, 2);
                showList_.insert(code->button, button);
                description_.insert(code->label, label);
                const int buttonIndex = code->button;
                connect(button, &QPushButton::clicked, this, [this, buttonIndex] { showCodeList(buttonIndex); });
                rows->addRow(captionLabel(QLatin1String(item.caption), line), line);
            } else {
                rows->addRow(captionLabel(QLatin1String(item.caption), box), box);
            }
            break;
        }
        case Kind::Check: {
            auto* check = new QCheckBox(QLatin1String(item.caption));
            check->installEventFilter(this);
            check_.insert(item.index, check);
            connect(check, &QCheckBox::clicked, this, &frmCompanySetup::MarkChanged);
            rows->addRow(check);
            break;
        }
        case Kind::Options: {
            // A pair of options keeps to itself: a frame of its own holds it.
            auto* group = new QWidget;
            auto* h = new QHBoxLayout(group);
            h->setContentsMargins(0, 0, 0, 0);
            auto* first = new QRadioButton(QLatin1String(item.caption), group);
            auto* second = new QRadioButton(QLatin1String(item.secondCaption), group);
            h->addWidget(first);
            h->addWidget(second);
            option_.insert(item.index, first);
            option_.insert(item.secondIndex, second);
            connect(first, &QRadioButton::clicked, this, &frmCompanySetup::MarkChanged);
            connect(second, &QRadioButton::clicked, this, &frmCompanySetup::MarkChanged);
            rows->addRow(group);
            break;
        }
        }
    }
    // Only real-time data can be chosen for the annual tax report.
    option_.value(4)->setEnabled(false);

    cmdCustomCalendarStatus_ = new QPushButton(QStringLiteral("Custom Calendar Status"), pages[PaymentTransitions]);
    pageLayouts[PaymentTransitions]->addWidget(cmdCustomCalendarStatus_);
    cmdRestoreTaxLocation_ = new QPushButton(QStringLiteral("Restore Current Year Tax Data"), pages[Miscs]);
    pageLayouts[Miscs]->addWidget(cmdRestoreTaxLocation_);
    for (QVBoxLayout* layout : pageLayouts)
        layout->addStretch();
    connect(cmdCustomCalendarStatus_, &QPushButton::clicked, this, &frmCompanySetup::ShowCustomCalendarStatus);
    connect(cmdRestoreTaxLocation_, &QPushButton::clicked, this, &frmCompanySetup::RestoreCurrentTaxData);

    cmdSave_ = new QPushButton(QStringLiteral("Save"), this);
    cmdExit_ = new QPushButton(QStringLiteral("Close"), this);
    cmdSave_->installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave_);
    buttons->addWidget(cmdExit_);
    outer->addLayout(buttons);
    connect(cmdSave_, &QPushButton::clicked, this, &frmCompanySetup::Save);
    connect(cmdExit_, &QPushButton::clicked, this, &frmCompanySetup::ConfirmExit);
    // F2 saves from anywhere in the window, even while Save is disabled.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this, this, &frmCompanySetup::Save);
    f2->setContext(Qt::WidgetWithChildrenShortcut);

    // The focus order: the listed boxes, Save, then the rest in the order they stand.
    for (const auto& [kind, index] : focusOrder)
        focusChain_ << (kind == Kind::Text ? static_cast<QWidget*>(text_.value(index)) : date_.value(index));
    focusChain_ << cmdSave_;
    for (const Item& item : items) {
        QList<QWidget*> controls;
        if (item.kind == Kind::Text) controls << text_.value(item.index);
        if (item.kind == Kind::Date) controls << date_.value(item.index);
        if (item.kind == Kind::Check) controls << check_.value(item.index);
        if (item.kind == Kind::Options) controls << option_.value(item.index) << option_.value(item.secondIndex);
        for (QWidget* w : controls)
            if (!focusChain_.contains(w))
                focusChain_ << w;
    }
    focusChain_ << cmdExit_ << cmdCustomCalendarStatus_ << cmdRestoreTaxLocation_;
    for (int i = 1; i < focusChain_.size(); ++i)
        setTabOrder(focusChain_[i - 1], focusChain_[i]);
    firstPlace_ = placeOf(text_.value(1));
    lastPlace_ = placeOf(cmdSave_);
}

void frmCompanySetup::Form_Load()
{
    sstFileValue_->setCurrentIndex(General);
    objCompanySetup().RefreshCompany();
    fill();
    cmdCustomCalendarStatus_->setVisible(clsPayrollSetup::IsOn(objPayrollSetup().WithCustomCalendarStatus()));
    // Filling the boxes raised their change signals; those are no changes.
    cmdSave_->setEnabled(false);
}

void frmCompanySetup::fill()
{
    const clsCompanySetup& profile = objCompanySetup();
    filling_ = true;
    for (const Item& item : items) {
        const QString value = profile.field(item.field);
        switch (item.kind) {
        case Kind::Text:
            text_.value(item.index)->setText(value);
            break;
        case Kind::Date:
            date_.value(item.index)->setDateText(value);
            break;
        case Kind::Check:
            check_.value(item.index)->setChecked(tickOf(value));
            break;
        case Kind::Options:
            (clsCompanySetup::IsYes(value) ? option_.value(item.index) : option_.value(item.secondIndex))->setChecked(true);
            break;
        }
    }
    for (const CodeBox& code : codeBoxes) {
        const QString description = CodeDescription(code.list, text_.value(code.box)->text());
        // A pay cycle the list does not know shows nothing; a bank or ZIP code shows "UNKNOWN".
        const bool blank = code.list == CodeListKind::PayCycle && description == QLatin1String("UNKNOWN");
        description_.value(code.label)->setText(blank ? QString() : description);
    }
    filling_ = false;
}

void frmCompanySetup::copyToRecord(clsCompanySetup& record) const
{
    for (const Item& item : items) {
        switch (item.kind) {
        case Kind::Text:
            record.setField(item.field, text_.value(item.index)->text());
            break;
        case Kind::Date:
            record.setField(item.field, date_.value(item.index)->Text());
            break;
        case Kind::Check:
            record.setField(item.field, check_.value(item.index)->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case Kind::Options:
            record.setField(item.field, option_.value(item.index)->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
            break;
        }
    }
}

void frmCompanySetup::MarkChanged()
{
    if (!filling_ && !cmdSave_->isEnabled())
        cmdSave_->setEnabled(true);
}

// A figure that is no number, or a date that names no day, would be saved as 0.00 or as no
// date; the user is told which box to mend instead.
bool frmCompanySetup::ValidateCompanyProfile()
{
    for (const Item& item : items) {
        QLineEdit* box = nullptr;
        QString problem;
        if (item.kind == Kind::Text && clsCompanySetup::kindOf(item.field) == CompanyFieldKind::Figure) {
            box = text_.value(item.index);
            if (!box->text().trimmed().isEmpty() && !Currency::parse(box->text()))
                problem = QStringLiteral("%1 must be a number.");
        } else if (item.kind == Kind::Date) {
            DateBox* date = date_.value(item.index);
            box = date;
            if (!date->isEmpty() && !date->date().isValid())
                problem = QStringLiteral("%1 is not a valid date (MM/DD/YYYY).");
        }
        if (problem.isEmpty())
            continue;
        ShowMessage(problem.arg(fieldNames_.value(box)), MessageFlags::Exclamation, Title);
        reveal(box);
        box->setFocus();
        return false;
    }
    return true;
}

void frmCompanySetup::Save()
{
    if (!ValidateCompanyProfile())
        return;
    QApplication::processEvents();
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), MessageFlags::YesNo, Title) != MessageResult::Yes)
        return;
    QApplication::processEvents();
    clsCompanySetup& profile = objCompanySetup();
    copyToRecord(profile);
    try {
        profile.SaveCompanyProfile();
    } catch (const DatabaseError& e) {
        // The profile went back to what it was; the boxes keep what was typed, Save stays on.
        ShowMessage(QStringLiteral("The company profile could not be saved.\n\n") + e.message(), MessageFlags::Critical, Title);
        return;
    }
    ShowMessage(QStringLiteral("Company Profile File(s) has been successfully saved."), MessageFlags::Information, Title);
    QApplication::processEvents();
    cmdSave_->setEnabled(false);
    QApplication::processEvents();
}

bool frmCompanySetup::ConfirmExit()
{
    if (cmdSave_->isEnabled()
        && ShowMessage(QStringLiteral("File has not been saved. Do you wish to exit?"), MessageFlags::YesNo, Title)
               != MessageResult::Yes)
        return false;
    closing_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
    return true;
}

bool frmCompanySetup::HoldsUnsavedEdits() const
{
    return cmdSave_->isEnabled();
}

void frmCompanySetup::closeEvent(QCloseEvent* event)
{
    // The title bar's close asks about unsaved changes as Close and Esc do.
    if (!closing_ && !ConfirmExit()) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmCompanySetup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    text_.value(1)->setFocus();
}

void frmCompanySetup::showCodeList(int buttonIndex)
{
    const CodeBox* code = codeBoxOfButton(buttonIndex);
    if (!code)
        return;
    QString picked;
    if (!PickCode(code->list, picked))
        return;
    text_.value(code->box)->setText(picked);
    description_.value(code->label)->setText(CodeDescription(code->list, picked));
}

void frmCompanySetup::RestoreCurrentTaxData()
{
    if (ShowMessage(QStringLiteral("Make sure you're done with all the Annual Tax Reports of the previous year before "
                                   "doing this option. Are you sure you want to restore the Tax Location now?"),
                    MessageFlags::YesNo, Title) != MessageResult::Yes)
        return;
    try {
        PayrollConnection().run(Statement(QStringLiteral("sp_RestoreCurrentTaxData")));
        // The restore moved the annual report dates; the boxes show them, so that a later
        // Save does not put the old ones back. Nothing else on the window changes.
        clsCompanySetup& profile = objCompanySetup();
        profile.RefreshCompany();
        const bool changed = cmdSave_->isEnabled();
        filling_ = true;
        for (const int index : {1, 11, 9})
            date_.value(index)->setDateText(profile.field(CompanyField(date_.value(index)->property("field").toInt())));
        filling_ = false;
        cmdSave_->setEnabled(changed);
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The current tax data could not be restored.\n\n") + e.message(), MessageFlags::Critical,
                    Title);
        return;
    }
    ShowMessage(QStringLiteral("Cuurent Tax data has been succesfully restored. View Alphalist to check and confirm."),
                MessageFlags::OKOnly, QStringLiteral("Velmor Program"));
}

void frmCompanySetup::ShowCustomCalendarStatus()
{
    ShowMessage(QStringLiteral("Not yet available."), MessageFlags::OKOnly, QStringLiteral("Kestrin"));
}

void frmCompanySetup::reveal(QWidget* w)
{
    for (int i = 0; i < sstFileValue_->count(); ++i)
        if (sstFileValue_->widget(i)->isAncestorOf(w))
            sstFileValue_->setCurrentIndex(i);
    for (int i = 0; i < sstab2_->count(); ++i)
        if (sstab2_->widget(i)->isAncestorOf(w))
            sstab2_->setCurrentIndex(i);
}

// Next or previous control in the focus order, showing its tab when it stands on another.
void frmCompanySetup::moveFocus(QWidget* from, int step)
{
    QApplication::processEvents();
    int place = placeOf(from);
    for (int tries = 0; tries < focusChain_.size(); ++tries) {
        place = (place + step + int(focusChain_.size())) % int(focusChain_.size());
        QWidget* next = focusChain_[place];
        if (!next->isEnabled() || next->isHidden())
            continue;
        reveal(next);
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

void frmCompanySetup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();   // Esc closes from the boxes only
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmCompanySetup::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (event->type() != QEvent::KeyPress || !widget)
        return QWidget::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    const int place = placeOf(widget);
    if (widget == cmdSave_) {
        if (key->key() == Qt::Key_Up)
            moveFocus(widget, -1);
        else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            Save();
        else if (key->key() != Qt::Key_Down)   // a button would move on with Down by itself
            return false;
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Escape:
        ConfirmExit();
        return true;
    case Qt::Key_Up:
        if (!qobject_cast<QCheckBox*>(widget) && place <= firstPlace_)
            return true;
        moveFocus(widget, -1);
        return true;
    case Qt::Key_Down:
        if (!qobject_cast<QCheckBox*>(widget) && place >= lastPlace_)
            return true;
        moveFocus(widget, 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveFocus(widget, 1);
        return true;
    case Qt::Key_F3:
        if (const CodeBox* code = box ? codeBoxOfBox(text_.key(box, -1)) : nullptr)
            showCodeList(code->button);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
