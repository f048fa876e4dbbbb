/*
 * Records an employee's absences per pay date. It joins form_ (the employee header, the employee
 * walk and the key buttons), list_ (the grid of the employee's records with its tabs and Details
 * panel) and entry_ (the attendance record being edited). A grid row goes into entry_ through
 * showRow, typing goes into entry_ through edited, and showEntry writes entry_ back into the boxes
 * while showing_ is set so the window's own handlers ignore those updates. SaveEntry and
 * DeleteEntry write through entry_, then refresh the list and empty the entry with fresh rates.
 * build must run before buildKeys, which finds the boxes it fills.
 */
#include "frmAttendance.h"

#include "frmSalaryList.h"
#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/ButtonPictures.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/MenuKeyRunner.h"
#include "platform/ui/ProgressWait.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowColours.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/clsCompanySetup.h"
#include "startup/modPersonnel.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

namespace B = AttendanceBox;

// Used as the title of every message box this window shows.
const QString Title = QStringLiteral("Employee Absences");
const QString LeaveQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");

// The Details tab: the frames in two columns, Save under the right one; the Computation Data tab:
// the rates, Get Previous Rate at the right under them. The frames' captions are coloured.
enum Group {
    DetailLine = 100, LeftColumn, RightColumn, DateRendered, WithPay, WithoutPay, ComputedAmounts, Additional,
    SaveButton, LeftRoom, RightRoom, Computation, Rates, HistoryLine, HistoryRoom, HistoryButton, ComputationRoom,
};
using G = FormGroupKind;
// Groups with no parent are placed by build itself: DetailLine into the Details panel and
// Computation as a tab of its own.
constexpr int None = FormGroup::None;
constexpr auto Plain = FormRowsLook::Plain;
constexpr auto Flush = FormRowsLook::Flush;
constexpr FormGroup Groups[] = {
    {G::Line, DetailLine, None, "", "", 1, 0, Flush},
    {G::Stack, LeftColumn, DetailLine},
    {G::FramedRows, DateRendered, LeftColumn, " Date Rendered ", "", 1, 0, Plain, true},
    {G::FramedRows, WithPay, LeftColumn, " With Pay ", "", 1, 0, Plain, true},
    {G::FramedRows, WithoutPay, LeftColumn, " Without Pay ", "", 1, 0, Plain, true},
    {G::Stretch, LeftRoom, LeftColumn},
    {G::Stack, RightColumn, DetailLine},
    {G::FramedRows, ComputedAmounts, RightColumn, " Computed Amounts  ", "", 1, 0, Plain, true},
    {G::FramedRows, Additional, RightColumn, " Additional Information ", "", 1, 0, Plain, true},
    {G::Own, SaveButton, RightColumn},
    {G::Stretch, RightRoom, RightColumn},
    {G::Stack, Computation, None, "", "sstFileValue_page2"},
    {G::Rows, Rates, Computation, "", "", 1, 0, Flush},
    {G::Line, HistoryLine, Computation},
    {G::Stretch, HistoryRoom, HistoryLine},
    {G::Own, HistoryButton, HistoryLine},
    {G::Stretch, ComputationRoom, Computation},
};

// The index column is the box id that boxes_ and box use, except Pay Date, which payDateBox reads
// as date 1 of the builder.
const FormControl Controls[] = {
    {FormKind::Text, B::Month, DateRendered, "", "Month", B::Month},
    {FormKind::Text, B::Day, DateRendered, "", "Day", B::Day},
    {FormKind::Computed, B::CalendarDays, DateRendered, "", "Calendar Days", B::CalendarDays},
    {FormKind::Amount, B::PaidDays, WithPay, "", "Day(s)", B::PaidDays},
    {FormKind::Amount, B::PaidHours, WithPay, "", "Hour(s)", B::PaidHours},
    {FormKind::Amount, B::PaidMinutes, WithPay, "", "Minute(s)", B::PaidMinutes},
    {FormKind::Amount, B::UnpaidDays, WithoutPay, "", "Day(s)", B::UnpaidDays},
    {FormKind::Amount, B::UnpaidHours, WithoutPay, "", "Hour(s)", B::UnpaidHours},
    {FormKind::Amount, B::UnpaidMinutes, WithoutPay, "", "Minute(s)", B::UnpaidMinutes},
    {FormKind::Computed, B::BasicAmount, ComputedAmounts, "", "Basic LP+HP", B::BasicAmount},
    {FormKind::Computed, B::AllowanceAmount, ComputedAmounts, "", "Allowance (PASL)", B::AllowanceAmount},
    {FormKind::Computed, B::TotalAmount, ComputedAmounts, "", "Total Amount", B::TotalAmount},
    {FormKind::Date, 1, ComputedAmounts, "", "Pay Date", B::PayDate},
    {FormKind::Amount, B::LeavesAvailable, Additional, "", "Leaves Available", B::LeavesAvailable},
    {FormKind::Amount, B::MonthRate, Rates, "", "Monthly Rate", B::MonthRate},
    {FormKind::Amount, B::DailyRate, Rates, "", "Daily Rate", B::DailyRate},
    {FormKind::Amount, B::HourlyRate, Rates, "", "Hourly Rate", B::HourlyRate},
    {FormKind::Amount, B::Laundry, Rates, "", "Laundry Allowance", B::Laundry},
    {FormKind::Amount, B::Subsistence, Rates, "", "Subsistence Allowance", B::Subsistence},
    {FormKind::Amount, B::PERA, Rates, "", "P.E.R.A.", B::PERA},
    {FormKind::Amount, B::AdCom, Rates, "", "Additional Compensation", B::AdCom},
    {FormKind::Amount, B::HazardPay, Rates, "", "Hazard Pay", B::HazardPay},
    {FormKind::Amount, B::Longevity, Rates, "", "Longevity Pay", B::Longevity},
};

// The focus order after the header: the rates, the absence, the pay date, Save (the computed
// boxes take no focus: Enter in the Day box goes on past the calendar days).
constexpr int FocusOrder[] = {B::MonthRate,  B::DailyRate,   B::HourlyRate,  B::Laundry,     B::Subsistence,
                              B::PERA,       B::AdCom,       B::HazardPay,   B::Longevity,   B::Month,
                              B::Day,        B::PaidDays,    B::PaidHours,   B::PaidMinutes, B::UnpaidDays,
                              B::UnpaidHours, B::UnpaidMinutes, B::LeavesAvailable};

// Turning off autoDefault keeps the button from becoming a default button that Enter would press
// while a box has the focus.
QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setProperty("controlName", name);
    return b;
}

} // namespace

frmAttendance::frmAttendance()
{
    setObjectName(QStringLiteral("frmAttendance"));
    setWindowTitle(QStringLiteral(" Attendance"));
    // The read step returns every date's records while readEveryDate_ is set (an empty date text)
    // and only the picker's date otherwise; loadEmployee sets the flag around the first read.
    table_.read = [this](Database&, const QString& empnum, const QDate& payDate) {
        // An employee is first listed with every date's records; Refresh lists the picker's date.
        return objEmployeeProfile().GetAttendance(empnum, readEveryDate_ ? QString() : DateText::fromDate(payDate));
    };
    // Only columns 0, 1, 8 and 20 of the records are shown, and 8 and 20 are formatted.
    table_.visibleColumns = QStringLiteral("(0)(1)(8)(20)");
    table_.formatColumns = QStringLiteral("(8)(20)");
    table_.messageTitle = Title;
    table_.leaveQuestion = LeaveQuestion;
    table_.listCaption = QStringLiteral("&List of Absences");
    table_.panelCaption = QStringLiteral("Details");

    EmployeeListForm::Hooks hooks;
    hooks.finish = [this](const QString& empnum) { loadEmployee(empnum); };
    hooks.mayLeave = [this] { return mayLeave(); };
    hooks.activated = [this] {
        // At the first activation the grid takes the focus and shows its row (later ones, after
        // the please-wait window for instance, leave the entry as it is); an empty list, New.
        if (!firstActivation_)
            return;
        firstActivation_ = false;
        // The activation hook can fire before list_ is created in the constructor, so list_ is
        // checked first. An entry with typed changes is not overwritten.
        if (!list_ || entry_.Edited())
            return;
        // Row is counted with the header as row 0, so the data index is one less: grid row 1 is
        // data row 0.
        if (list_->grid()->isEnabled())
            showRow(list_->grid()->Row() - 1);
        // Once the activation's own step has run: a frame in the main window gives the focus
        // back to the window itself as it becomes active.
        QTimer::singleShot(0, this, [this] {
            QWidget* home = list_->grid()->isEnabled() ? static_cast<QWidget*>(list_->grid()) : cmdAdd;
            if (isActiveWindow() && home->isVisible() && home->isEnabled())
                home->setFocus(Qt::OtherFocusReason);
        });
    };
    hooks.pointerShown = [this](bool visible) {
        if (cmdPickInWalk)
            cmdPickInWalk->setVisible(visible);
    };
    // The list form is created before list_ and the builder, so any hook it calls now must allow
    // for those being missing.
    form_ = new EmployeeListForm(*EmployeeListFormOf(QStringLiteral("frmAttendance")),
                                 Windows::PropertiesOf<frmAttendance>(), this, std::move(hooks));
    list_ = new PayDateList(table_, PayrollConnection(), this);
    build();
    buildKeys();

    entry_.setAttendanceDate(objCompanySetup().AttendanceDate());
    // The entry is emptied and shown before Load, so the first employee's read and rates land on a
    // blank entry.
    entry_.ClearDataEntry();
    showEntry();
    form_->Load();
    // The picker starts at the attendance date, after the first list was read with every date.
    const QDate attendance = DateText::toDate(objCompanySetup().AttendanceDate());
    // An attendance date that does not parse leaves the picker as it is.
    if (attendance.isValid())
        list_->payDateBox()->setDate(attendance);
    // The rates read during Load count as no change, so Save starts disabled.
    entry_.setUnsaved(false);
    showEntry();
    // The window opens on the list tab.
    list_->tabs()->setCurrentIndex(0);
}

frmAttendance::~frmAttendance() = default;

void frmAttendance::build()
{
    builder_ = new FormBuilder(this, FormArrayNames{.bracketed = true});
    QWidget* details = list_->panel();
    cmdSave = button(QStringLiteral("F2 - Save"), QStringLiteral("cmdSave"), details);
    cmdLoadHistory = button(QStringLiteral("Get &Previous Rate"), QStringLiteral("cmdLoadHistory"), details);
    builder_->setOwn(SaveButton, cmdSave);
    builder_->setOwn(HistoryButton, cmdLoadHistory);
    builder_->addGroups(Groups);
    // The detail frames go into the Details panel's layout. Computation Data is appended as a
    // further tab, which F6 reaches in turn.
    static_cast<QBoxLayout*>(details->layout())->addWidget(builder_->group(DetailLine));
    list_->tabs()->addTab(builder_->group(Computation), QStringLiteral("Computation Data"));
    builder_->build(Controls);
    // boxes_ maps each non-date control's index to its line edit; edited, showEntry and box all
    // depend on it.
    for (const FormControl& c : Controls)
        if (c.kind != FormKind::Date)
            boxes_[c.index] = builder_->text(c.index);

    // The list tab's own buttons below the grid.
    QWidget* listPage = list_->tabs()->widget(0);
    auto* listButtons = new QHBoxLayout;
    cmdAdd = button(QStringLiteral("&New"), QStringLiteral("cmdAdd"), listPage);
    cmdRemove = button(QStringLiteral("Delete"), QStringLiteral("cmdRemove"), listPage);
    listButtons->addWidget(cmdAdd);
    listButtons->addWidget(cmdRemove);
    listButtons->addStretch();
    static_cast<QVBoxLayout*>(listPage->layout())->addLayout(listButtons);
    // Only pages with a box layout get the F6 hint; qobject_cast gives null for any other layout,
    // and that page is skipped.
    for (int tab = 0; tab < list_->tabs()->count(); ++tab)
        if (auto* page = qobject_cast<QBoxLayout*>(list_->tabs()->widget(tab)->layout()))
            page->addWidget(new QLabel(QStringLiteral("( F6 - Switch Tabs )"), list_->tabs()->widget(tab)), 0,
                            Qt::AlignRight);

    // The header shows the number and the name; the pointer and key buttons along the bottom.
    form_->layOutProfileHeader({0, 3});
    cmdAllEmployees = button(QString(), QStringLiteral("cmdDepartment(2)"), this);
    cmdPickInWalk = button(QString(), QStringLiteral("cmdDepartment(3)"), this);
    cmdExit = button(QStringLiteral("Esc - Close"), QStringLiteral("cmdExit"), this);
    form_->cmdDepartment[0]->setToolTip(QStringLiteral("Employee List"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(form_->fmeProfileInfo, 1);
    auto* pointer = new QHBoxLayout;
    pointer->addWidget(form_->lblF3);
    pointer->addWidget(form_->cmdPosition[1]);
    pointer->addWidget(form_->txtPointer);
    pointer->addWidget(form_->cmdPosition[0]);
    pointer->addWidget(form_->lblF4);
    top->addLayout(pointer);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    auto* bottom = new QHBoxLayout;
    const struct {
        QPushButton* button;
        ButtonPicture picture;
        const char* key;
    } keyButtons[] = {{form_->cmdDepartment[0], ButtonPicture::EmployeeList, "F9"},
                      {form_->cmdDepartment[1], ButtonPicture::DepartmentList, "F10"},
                      {cmdAllEmployees, ButtonPicture::AllEmployees, "F11"},
                      {cmdPickInWalk, ButtonPicture::PickInWalk, "F12"}};
    // The key buttons take no focus, so clicking them leaves the focus where it was and they stay
    // out of the Enter order.
    for (const auto& k : keyButtons) {
        DressKeyButton(k.button, k.picture, QString::fromLatin1(k.key));
        k.button->setFocusPolicy(Qt::NoFocus);
        bottom->addWidget(k.button);
    }
    // The walk's buttons show their pictures, no captions.
    for (const auto& [b, picture] : {std::pair{form_->cmdPosition[1], ButtonPicture::Back}, std::pair{form_->cmdPosition[0], ButtonPicture::Next}}) {
        b->setText(QString());
        SetButtonPicture(b, picture);
    }
    // Every button of the window is tan, light tan with a red caption under the pointer.
    QString looks;
    // Buttons without a name get no style. Names are escaped because some, such as
    // cmdDepartment(2), contain parentheses.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (!b->objectName().isEmpty())
            looks += WindowColours::hoverButtonStyle(QRegularExpression::escape(b->objectName()));
    setStyleSheet(looks);
    bottom->addStretch();
    bottom->addWidget(cmdExit);
    layout->addLayout(bottom);
    setMinimumSize(Twips::size(5925, 6840));
    // The pick button is shown only while the employee walk's pointer is visible; the pointerShown
    // hook keeps it in step later.
    cmdPickInWalk->setVisible(form_->logic().PointerVisible());

    for (const auto& [index, box] : boxes_) {
        // Structured bindings cannot be captured directly, so index is copied into the lambda.
        // textEdited fires only for typing, never for showEntry's setText, so there is no loop.
        connect(box, &QLineEdit::textEdited, this, [this, index = index](const QString& text) { edited(index, text); });
        // Leaving a box writes every number box as "#,##0.00".
        EntryKeys::onFocusLeft(box, [this] {
            entry_.FormatNumerics();
            showEntry();
        });
    }
    connect(payDateBox(), &QLineEdit::textEdited, this, [this] { payDateEdited(); });
    connect(list_, &PayDateList::panelShown, this, [this] {
        // A panel shown because of the window's own updates is ignored.
        if (showing_)
            return;
        if (list_->logic().pickedRow() >= 0) {
            offerRow(list_->logic().pickedRow());
        } else if (!list_->grid()->isEnabled()) {
            // An empty list: nothing to save or delete, and the entry emptied.
            entry_.ClearDataEntry();
            entry_.setUnsaved(false);
            showEntry();
        }
    });
    connect(list_->grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // Only row changes made while the grid has the focus load a record, so a refresh or a
        // setRow from code does not replace the entry.
        if (!showing_ && list_->grid()->hasFocus())
            offerRow(list_->grid()->Row() - 1);
    });
    connect(list_->grid(), &QAbstractItemView::doubleClicked, this, [this] {
        list_->tabs()->setCurrentIndex(1);
        box(B::Month)->setFocus();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &frmAttendance::NewEntry);
    connect(cmdRemove, &QPushButton::clicked, this, &frmAttendance::DeleteEntry);
    connect(cmdSave, &QPushButton::clicked, this, &frmAttendance::SaveEntry);
    connect(cmdLoadHistory, &QPushButton::clicked, this, &frmAttendance::GetPreviousRate);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Windows::closeWindow(this); });
    connect(cmdAllEmployees, &QPushButton::clicked, this,
            [] { RunMenuKeyByKey(QStringLiteral("keyEmployeesAttendanceA2Z")); });
    connect(cmdPickInWalk, &QPushButton::clicked, this, &frmAttendance::PickEmployeeInWalk);
}

void frmAttendance::buildKeys()
{
    EntryKeys::install(this, [this] { Windows::closeWindow(this); });
    // The focus order runs through header boxes 0 and 3, the FocusOrder boxes, the pay date and
    // Save. box returns nullptr for ids that build did not fill, so build must come first.
    QList<QWidget*> order{form_->txtFileValue[0], form_->txtFileValue[3]};
    for (int index : FocusOrder)
        order << box(index);
    order << payDateBox() << cmdSave;
    EntryKeys::setOrder(this, order, form_->txtFileValue[0], cmdSave);
    // On Save, Shift+Up goes back to the pay date; Up alone stays (Save is the last stop).
    EntryKeys::onKey(cmdSave, Qt::SHIFT | Qt::Key_Up, [this] { EntryKeys::previous(cmdSave); });
    // An empty action keeps plain Up on Save from moving anywhere.
    EntryKeys::onKey(cmdSave, Qt::Key_Up, {});
    // Enter in the last count goes on to Save.
    EntryKeys::onKey(box(B::UnpaidMinutes), Qt::Key_Return, [this] { cmdSave->setFocus(); });
    EntryKeys::onKey(list_->grid(), Qt::Key_Return, [this] {
        // A refused row (out of range, or the user kept the typed entry) keeps the focus on the
        // list.
        if (!offerRow(list_->grid()->Row() - 1))
            return;
        list_->tabs()->setCurrentIndex(1);
        box(B::Month)->setFocus();
    });
    const auto walking = [this] { return form_->logic().PointerVisible(); };
    // Each F-key is bound with no modifier and with Shift, Ctrl or Alt alone, so holding one of
    // these still runs the key. F3 and F4 do nothing unless the walk's pointer is visible.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                                   Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
        const auto key = [modifiers](Qt::Key k) { return QKeyCombination(modifiers, k); };
        EntryKeys::onWindowKey(this, key(Qt::Key_F2), [this] { SaveEntry(); });
        EntryKeys::onWindowKey(this, key(Qt::Key_F3), [this, walking] { if (walking()) form_->Move(1); });
        EntryKeys::onWindowKey(this, key(Qt::Key_F4), [this, walking] { if (walking()) form_->Move(0); });
        EntryKeys::onWindowKey(this, key(Qt::Key_F6), [this] {
            QTabWidget* tabs = list_->tabs();
            // The tab index wraps: with three tabs, F6 on tab 2 gives (2 + 1) % 3 = 0, the list.
            tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count());
        });
        EntryKeys::onWindowKey(this, key(Qt::Key_F9), [this] { form_->ClickByKey(0); });
        EntryKeys::onWindowKey(this, key(Qt::Key_F10), [this] { form_->ClickByKey(1); });
        EntryKeys::onWindowKey(this, key(Qt::Key_F11), [this] { cmdAllEmployees->click(); });
        EntryKeys::onWindowKey(this, key(Qt::Key_F12), [this] { PickEmployeeInWalk(); });
    }
    // New by Ctrl+N and its button; the letter N typed into a box is text.
    EntryKeys::onWindowKey(this, QKeyCombination(Qt::ControlModifier, Qt::Key_N), [this] { NewEntry(); });
}

QLineEdit* frmAttendance::box(int index) const
{
    // Ids 0 to 6 are the header's boxes, and any other id is looked up in boxes_. An unknown id
    // gives nullptr.
    if (index >= 0 && index <= 6)
        return form_->txtFileValue[std::size_t(index)];
    const auto found = boxes_.find(index);
    return found == boxes_.end() ? nullptr : found->second;
}

DateBox* frmAttendance::payDateBox() const
{
    return builder_->date(1);
}

QString frmAttendance::empnum() const
{
    // Gives an empty number while the header box does not exist.
    return form_->txtFileValue[0] ? form_->txtFileValue[0]->text() : QString();
}

// The employee number is read from the header rather than from the argument. readEveryDate_ is set
// only around ShowEmployee, so later reads use the picker's date.
void frmAttendance::loadEmployee(const QString&)
{
    // Every date's records first; the picker's date only once Refresh is pressed.
    readEveryDate_ = true;
    list_->ShowEmployee(empnum());
    readEveryDate_ = false;
    allowanceData();
}

void frmAttendance::allowanceData(bool withProgress)
{
    // The please-wait window stands in for the window only while it is on screen.
    const bool shown = withProgress && isVisible();
    if (withProgress)
        ShowProgress(this, QStringLiteral("Please wait while getting current rates..."), shown);
    const auto hideProgress = [this, withProgress, shown] {
        if (withProgress)
            HideProgress(this, shown);
    };
    try {
        entry_.AllowanceData(objEmployeeProfile(), empnum());
    } catch (const DatabaseError& e) {
        // The wait window is hidden before the error message. The entry keeps whatever
        // AllowanceData left, and showEntry still puts that on screen.
        hideProgress();
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, Title);
        showEntry();
        return;
    }
    hideProgress();
    showEntry();
}

void frmAttendance::showRow(int row)
{
    FlexGrid* grid = list_->grid();
    // Rows counts the header, so with Rows() = 4 the valid data rows are 0 to 2, and row 3 is
    // refused.
    if (!grid->isEnabled() || row < 0 || row + 1 >= grid->Rows())
        return;
    QStringList cells;
    // All 21 columns of the row are handed to the entry, whether shown or not.
    for (int c = 0; c < 21; ++c)
        cells << grid->TextMatrix(row + 1, c);
    entry_.ShowRow(cells, LoadedRow::of(clsAttendanceEntry::ListProcedure, empnum(), list_->logic().rows(), row));
    showEntry();
    cmdRemove->setEnabled(true);
}

// The grid's row that holds the record the entry shows, -1 for none (a new entry).
int frmAttendance::shownRow() const
{
    FlexGrid* grid = list_->grid();
    // A record id of 0 is a new entry, so no grid row can hold it.
    if (entry_.RecordId() == 0 || !grid->isEnabled())
        return -1;
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 19).trimmed().toLongLong() == entry_.RecordId())
            return r - 1;
    return -1;
}

// Returns true when the row is shown or already shown, and false when it is out of range or the
// user keeps the typed entry; callers stay on the list when it is false.
bool frmAttendance::offerRow(int row)
{
    FlexGrid* grid = list_->grid();
    if (!grid->isEnabled() || row < 0 || row + 1 >= grid->Rows())
        return false;
    const int shown = shownRow();
    // The row the entry already shows keeps what was typed into it.
    if (row == shown && entry_.Edited())
        return true;
    // Any other row over a typed entry asks first; kept, the grid goes back to the row shown.
    if (entry_.Edited() && !mayLeave()) {
        if (shown >= 0) {
            // showing_ is set around setRow so the currentRowChanged handler does not offer the
            // row being restored.
            showing_ = true;
            grid->setRow(shown + 1);
            showing_ = false;
        }
        return false;
    }
    showRow(row);
    return true;
}

void frmAttendance::showEntry()
{
    showing_ = true;
    // Only boxes whose text differs are rewritten, so the box being typed into keeps its cursor.
    for (const auto& [index, box] : boxes_)
        if (box->text() != entry_.text(index))
            box->setText(entry_.text(index));
    // An empty pay date and an empty date box count as equal, so the box is not rewritten.
    if (payDateBox()->Text() != entry_.PayDate() && !(entry_.PayDate().isEmpty() && payDateBox()->isEmpty()))
        payDateBox()->setDateText(entry_.PayDate());
    // Save follows the entry's unsaved flag. Delete needs a record on file and a list that is not
    // empty.
    cmdSave->setEnabled(entry_.Unsaved());
    cmdRemove->setEnabled(entry_.RecordId() != 0 && list_->grid()->isEnabled());
    showing_ = false;
}

void frmAttendance::edited(int index, const QString& text)
{
    // Every keystroke goes into the entry, and showEntry then rewrites any other box whose text
    // the entry now holds differently.
    entry_.setText(index, text);
    entry_.setEdited(true);
    showEntry();
}

void frmAttendance::payDateEdited()
{
    // An empty date box stores an empty pay date. Only Save's state is updated, so the date box
    // being typed into is never rewritten.
    entry_.setPayDate(payDateBox()->isEmpty() ? QString() : payDateBox()->Text());
    entry_.setEdited(true);
    cmdSave->setEnabled(entry_.Unsaved());
}

bool frmAttendance::mayLeave()
{
    // Asks only when the entry has typed changes; without them, leaving is allowed at once.
    return MayDropEdits(entry_.Edited(), LeaveQuestion, MessageFlags::YesNo | MessageFlags::Question, Title);
}

void frmAttendance::NewEntry()
{
    // The entry is emptied before the rates are read, so the new entry starts from the employee's
    // current rates.
    entry_.ClearDataEntry();
    showEntry();
    cmdRemove->setEnabled(false);
    allowanceData();
    list_->tabs()->setCurrentIndex(1);
    box(B::Month)->setFocus();
}

void frmAttendance::SaveEntry()
{
    // Visibility is taken once, so the same wait window that was shown is also hidden.
    const bool shown = isVisible();
    SaveCycle cycle;
    cycle.title = Title;
    cycle.check = [this]() -> std::optional<SaveRefusal> {
        const std::optional<RecordRefusal> refusal = entry_.ValidateAttendance();
        if (!refusal)
            return std::nullopt;
        // The refused field name is mapped to a box id, and a refused pay date puts the focus on
        // the date box.
        const int refused = B::BoxNamed(refusal->field);
        QWidget* target = refused == B::PayDate ? static_cast<QWidget*>(payDateBox()) : box(refused);
        return SaveRefusal{refusal->message, MessageFlags::Information, {}, target};
    };
    cycle.question = SaveCycle::ask(QStringLiteral("Are you sure you want to save the changes?"));
    cycle.questionFlags = MessageFlags::YesNo;
    cycle.write = [this, shown] {
        ShowProgress(this, QStringLiteral("Please wait while updating attendance records..."), shown);
        const int written = entry_.Save(PayrollConnection(), empnum());
        HideProgress(this, shown);
        // Zero rows written means the edited record is no longer on file. Throwing a SaveRefusal
        // turns this into a message and skips the after-save step.
        if (written == 0)
            throw SaveRefusal{QStringLiteral("The attendance record is no longer on file; nothing was saved.")};
    };
    // A database failure can leave Save with the wait window still up, so it is hidden before the
    // message.
    cycle.beforeFailureMessage = [this, shown] { HideProgress(this, shown); };
    cycle.failure = [](const DatabaseError& e) { return DatabaseFailureText(e); };
    // The list of the saved record's pay date, the entry emptied for the next absence with the
    // employee's current rates read again (an entry without them would be saved at 0.00).
    cycle.afterSave = [this] {
        // The picker moves to the saved record's pay date, so the refreshed list shows that date.
        list_->payDateBox()->setDate(DateText::toDate(entry_.PayDate()));
        RefreshList();
        startNextEntry();
        list_->tabs()->setCurrentIndex(1);
        box(B::Month)->setFocus();
    };
    RunSaveCycle(cycle);
}

void frmAttendance::DeleteEntry()
{
    // The record shown in the entry is the one deleted (none for a new entry).
    if (entry_.RecordId() == 0)
        return;
    // Deleting the shown record needs a Yes first.
    if (!AskBeforeLosingWork(QStringLiteral("Are you sure you want to delete this record??"), MessageFlags::YesNo, Title))
        return;
    int removed = 0;
    try {
        // A database failure stops here, with the list and the entry left unchanged.
        removed = entry_.Delete(PayrollConnection(), empnum());
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, Title);
        return;
    }
    ShowMessage(removed > 0 ? QStringLiteral("Attendance record has been successfully deleted.")
                            : QStringLiteral("The attendance record was not found; nothing was deleted."),
                MessageFlags::OKOnly, Title);
    // The deleted record is shown no longer; the entry is ready for a new one.
    RefreshList();
    // After a delete, the list is refreshed and the entry starts empty with fresh rates, as after
    // a save.
    startNextEntry();
}

void frmAttendance::startNextEntry()
{
    entry_.ClearDataEntry();
    showEntry();
    // The rates are read without a wait window, whether the window is visible or not.
    allowanceData(false);
    // Nothing typed yet: Save waits for the first change.
    entry_.setUnsaved(false);
    showEntry();
}

void frmAttendance::RefreshList()
{
    // The list of the picker's date; the entry keeps what it shows unless the list is empty.
    list_->Refresh();
    showEntry();
}

void frmAttendance::GetPreviousRate()
{
    // The employee number goes to the salary list through its shared properties. After the window
    // is shown, the rates are read back from the same properties.
    frmSalaryList::Properties& picker = Windows::PropertiesOf<frmSalaryList>();
    picker.Empnum = empnum();
    if (MenuWindow* list = WindowCatalogue::Find(QStringLiteral("frmSalaryList")))
        list->Show(true);
    // The order of the values must match what TakePreviousRates expects: month rate, longevity,
    // hazard pay, P.E.R.A., additional compensation, subsistence, then laundry.
    entry_.TakePreviousRates({picker.MonthRate, picker.Longevity, picker.HazardPay, picker.PERA, picker.AddCom,
                              picker.Subsistence, picker.Laundry});
    showEntry();
}

void frmAttendance::PickEmployeeInWalk()
{
    // Picking works only during a walk and only when the lookup object exists.
    if (!form_->logic().PointerVisible() || !objTabulon)
        return;
    LookupList& employees = objTabulon->objEmployee();
    if (!employees.ShowList(QString(), true, QString(), QStringLiteral("1"), LoggedEmployeeCode)) {
        ShowMessage(QStringLiteral("You did not choose an employee."), MessageFlags::OKOnly, Title);
        return;
    }
    EmployeeListFormLogic& walk = form_->logic();
    const QString picked = employees.Code().trimmed();
    int at = -1;
    // The pick is matched against the walk's numbers, both trimmed, and the first match wins. An
    // employee outside the walk is ignored without a message.
    for (int i = 0; i < walk.WalkEmpnums.size() && at < 0; ++i)
        if (walk.WalkEmpnums.at(i).trimmed() == picked)
            at = i;
    if (at < 0 || !form_->MayLeave())
        return;
    // WalkIndex is set before loading, so F3 and F4 carry on from the picked employee.
    walk.WalkIndex = at;
    form_->LoadEmployee(walk.WalkEmpnums.at(at));
}

void frmAttendance::closeEvent(QCloseEvent* event)
{
    // Closing is refused when the user keeps typed changes.
    if (!mayLeave()) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmAttendance::Open()
{
    frmAttendance& w = Windows::Default<frmAttendance>();
    // ShowListWindow is given the default window and a step that unloads it.
    ShowListWindow(&w, w.listForm(), [] { Windows::Unload<frmAttendance>(); });
}
