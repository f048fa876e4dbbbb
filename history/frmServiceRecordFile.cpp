/*
 * Builds the service record entry window and keeps every value and rule in a
 * clsServiceRecordEntry, which the widgets only mirror. Each typed change and each leave of a box
 * goes to that record first. showRecord then copies the record back into the boxes, descriptions,
 * end status lock, remarks box and Save button, with filling_ set so those copies are not taken
 * for typing. Pick lists and lookups run through lookUp, so a failed list read is told by the
 * list's name. The rules given to EntryDialog route check, save, clear and close to the record.
 */
#include "frmServiceRecordFile.h"

#include "HistoryTables.h"
#include "platform/ui/MainWindowArea.h"
#include "startup/ProgramLists.h"
#include "frmServiceRecord.h"
#include "platform/lookup/LookupList.h"
#include "platform/ui/DatabaseGuard.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FigureBox.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/ShapeKeys.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypedTextGuard.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"
#include "startup/modPersonnelMiscs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using B = clsServiceRecordEntry;

// The entry's rows, and under them the details frame in two columns of four, which the
// window's height shows or hides.
enum Group { Entry, Details };
constexpr FormGroup Groups[] = {
    {FormGroupKind::Rows, Entry, FormGroup::None, "", "", 1, 0, FormRowsLook::Tight},
    {FormGroupKind::FramedRows, Details, FormGroup::None, " Aditional Details ", "fraDetails", 2, 0, FormRowsLook::Tight, true},
};

// The window's controls in tab order: kind, index in its array, group, caption, box.
const FormControl Controls[] = {
    {FormKind::Text, 0, Entry, "", "Employee # ", B::Empnum},
    {FormKind::Date, 0, Entry, "", "Start Date ", B::DateStart},
    {FormKind::Date, 1, Entry, "", "End Date ", B::DateEnd},
    {FormKind::Text, 17, Entry, "", "End Status ", B::EndStatus},
    {FormKind::Text, 1, Entry, "", "Designation / Position ", B::PositionCode},
    {FormKind::Text, 2, Entry, "", "Company Name ", B::CompanyCode},
    {FormKind::Text, 18, Entry, "", "Department ", B::Department},
    {FormKind::Text, 3, Entry, "", "Employment Type ", B::EmpTypeCode},
    {FormKind::Text, 4, Entry, "", "Annual Rate ", B::Salary},
    {FormKind::Text, 5, Entry, "", "Pay Cycle ", B::SalCycleCode},
    {FormKind::Text, 6, Entry, "", "Total Allowance ", B::Allowance},
    {FormKind::Text, 7, Entry, "", "Pay Cycle ", B::AllowCycleCode},
    {FormKind::Text, 8, Entry, "", "Remarks ", B::RemarksCode},
    {FormKind::Text, 9, Details, "", "Monthly Rate ", B::MonthRate},
    {FormKind::Text, 10, Details, "", "Longevity Rate ", B::Longevity},
    {FormKind::Text, 11, Details, "", "Hazard Pay ", B::HazardPay},
    {FormKind::Text, 16, Details, "", "Masteral Rate ", B::Masteral},
    {FormKind::Text, 12, Details, "", "PERAA", B::PERA, -1, "", -1, 1},
    {FormKind::Text, 13, Details, "", "Subsistence ", B::Subsistence, -1, "", -1, 1},
    {FormKind::Text, 14, Details, "", "Add. Comp. ", B::AddCom, -1, "", -1, 1},
    {FormKind::Text, 15, Details, "", "Laundry ", B::Laundry, -1, "", -1, 1},
};

// The code boxes: box, list button and description (the department's button and description are 0).
const FormCodeBox CodeBoxes[] = {{1, 1, 1}, {2, 2, 2}, {18, 0, 0}, {3, 3, 3}, {5, 5, 5}, {7, 7, 7}, {8, 8, 8}};

// The window's size in twips: a fixed width, and a height that shows or hides the details.
constexpr int WidthTwips = 7110;
// 13 entry rows × 285 twips = 3705 twips of boxes, inside the shorter 4800 height; the taller 6650
// adds room for the details frame.
constexpr int HeightWithDetails = 6650;
constexpr int HeightWithoutDetails = 4800;
// Each row's box height, so that the boxes above the details fit the lower height.
constexpr int BoxHeightTwips = 285;


// An empty date box reads as an empty string whatever Text() shows, so it compares equal to an
// empty record value; other boxes give their text unchanged.
QString boxText(QLineEdit* box)
{
    if (auto* date = qobject_cast<DateBox*>(box))
        return date->isEmpty() ? QString() : date->Text();
    return box->text();
}

} // namespace

frmServiceRecordFile::frmServiceRecordFile()
    : EntryDialog(MainWindowArea::Window()), record_(PayrollConnection(), ProgramLists())
{
    // The window is deleted on close, so each opening builds a new one and reads the stored
    // properties afresh in the constructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowTitle(QStringLiteral(" Service Record File"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    FormArrayNames names;
    names.bracketed = true;
    FormBuilder form(this, names);
    form.addGroups(Groups);
    // The details group is kept so that ShowDetailsFrame can show and hide it along with the
    // window's height.
    details_ = static_cast<QGroupBox*>(form.group(Details));
    layout->addWidget(form.group(Entry));
    layout->addWidget(details_);
    layout->addStretch();
    form.setTextGuards(TypedTextGuard::Both);
    form.build(Controls, CodeBoxes);
    QWidget* previous = nullptr;
    for (const FormControl& c : Controls) {
        // Each control's field holds a Box enumerator, so the cast recovers the record box it
        // mirrors.
        const B::Box b = B::Box(c.field);
        // Date and text controls are numbered apart: index 0 is both the employee number text box
        // and the start date box, and the kind picks the array.
        QLineEdit* box = c.kind == FormKind::Date ? form.date(c.index) : form.text(c.index);
        box->setFixedHeight(Twips::toPixels(BoxHeightTwips));
        if (B::isFigure(b))
            FigureBox::mark(box);
        boxes_.insert(b, box);
        // A box becomes a code box only when CodeBoxes names it and the record gives it a list;
        // its button and, where allowed, F3 then open the same pick.
        if (const FormCodeBox* code = form.codeBoxOfBox(c.index); code && B::listOf(b)) {
            descriptions_.insert(b, form.description(code->label));
            form.listButton(code->button)->setFixedHeight(Twips::toPixels(BoxHeightTwips));
            form.description(code->label)->setFixedHeight(Twips::toPixels(BoxHeightTwips));
            connect(form.listButton(code->button), &QPushButton::clicked, this, [this, b] { pick(b); });
            if (B::pickByF3(b))
                EntryKeys::onKey(box, Qt::Key_F3, [this, b] { pick(b); });
        }
        // Each edit goes to the record, and the window is redrawn from it so that the end status
        // lock and Save button follow at once; changes made by showRecord itself arrive while
        // filling_ is set and are ignored.
        connect(box, &QLineEdit::textChanged, this, [this, b, box] {
            if (filling_)
                return;
            record_.setBox(b, boxText(box));
            showRecord();
        });
        // Leaving a box may show a code's description or rewrite a rate, e.g. a salary of 12345.5
        // becomes 12,345.50; the step may read a code list, so it runs inside lookUp.
        connect(box, &QLineEdit::editingFinished, this, [this, b] {
            if (filling_)
                return;
            lookUp(b, [this, b] { record_.left(b); });
            showRecord();
        });
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    // The employee number comes from the list and cannot be typed over.
    boxes_.value(B::Empnum)->setReadOnly(true);

    // The free remarks lie over the remarks' description, shown instead of it for "OTHERS".
    auto* remarks = new QLineEdit(this);
    remarks->setObjectName(QStringLiteral("txtFileValue(19)"));
    remarks->setFixedHeight(Twips::toPixels(BoxHeightTwips));
    TypedTextGuard::set(remarks, TypedTextGuard::Both);
    FocusColours::attach(remarks);
    form.addToRow(8, remarks, 2);   // the remarks code box's row
    boxes_.insert(B::Remarks, remarks);
    // The free remarks box is built outside the control table, so it has no leave step, pick list
    // or tab place.
    connect(remarks, &QLineEdit::textChanged, this, [this, remarks] {
        if (!filling_)
            record_.setBox(B::Remarks, remarks->text());
        showRecord();
    });

    auto* buttons = new QHBoxLayout;
    QPushButton* cmdClear = addButton(buttons, {QStringLiteral("cmdClear"), QStringLiteral("  F7 - Clear")});
    cmdShowDetails = addButton(buttons, {QStringLiteral("cmdShowDetails"), QStringLiteral("F6 - Show Details")});
    cmdSave = addButton(buttons, {QStringLiteral("cmdSave"), QStringLiteral("   F2 - Save")});
    QPushButton* cmdCancel = addButton(buttons, {QStringLiteral("cmdCancel"), QStringLiteral(" ESC - Close")});
    layout->addLayout(buttons);
    connectClear(cmdClear, boxes_.value(B::Empnum));
    connect(cmdShowDetails, &QPushButton::clicked, this, &frmServiceRecordFile::ToggleDetails);
    connect(cmdSave, &QPushButton::clicked, this, &frmServiceRecordFile::SaveEntry);
    connect(cmdCancel, &QPushButton::clicked, this, &frmServiceRecordFile::CloseFileWindow);
    // Tab goes from the last details box straight to Save.
    setTabOrder(previous, cmdSave);

    Rules rules;
    rules.messageTitle = B::MessageTitle();
    rules.savedMessage = QStringLiteral("ServiceRecord File has been successfully saved.");
    rules.check = [this] { return record_.ValidateEntry(); };
    // A refusal's field name is turned back into its box, e.g. "PositionCode" gives the position
    // box; a name no box has maps to BoxCount, which boxes_ lacks, giving a null pointer.
    rules.boxOf = [this](const QString& field) { return boxes_.value(B::BoxNamed(field)); };
    // The save is stamped with the logged-in employee's code.
    rules.save = [this] { record_.Save(LoggedEmployeeCode); };
    rules.unsaved = [this] { return record_.unsaved(); };
    // The argument is ignored; Save's state is read from the record's own flag.
    rules.showUnsaved = [this](bool) { cmdSave->setEnabled(record_.unsaved()); };
    rules.saved = [this] { showRecord(); };
    rules.clear = [this] {
        record_.ClearFields();
        showRecord();
    };
    // However it closes, the list reloads its employee and shows again, once this window is
    // gone, on the row saved (or the one on file a refusal named), else on the row it was on.
    rules.closed = [this] {
        if (frmServiceRecord* list = Windows::IfLoaded<frmServiceRecord>()) {
            // The current row is taken before LoadEmployee refills the list, as the fallback when
            // the row to show is not found.
            const QStringList current = list->currentKey();
            list->LoadEmployee(record_.box(B::Empnum));
            if (!list->SelectRow(record_.rowToShow()))
                list->SelectRow(current);
            Windows::frameOf(list)->show();
        }
    };
    // Every activation places the window: centred across, a quarter of the free height down.
    rules.placement = Placement::CentredQuarterDown;
    setRules(std::move(rules));

    installEntryKeys(boxes_.value(B::Empnum), cmdSave);
    // F2, F6 and F7 act as the buttons their captions name.
    ShapeKeys::install(this, {{Qt::Key_F2, Qt::NoModifier, [this] { SaveEntry(); }},
                              {Qt::Key_F6, Qt::NoModifier, [this] { ToggleDetails(); }},
                              {Qt::Key_F7, Qt::NoModifier, [this] { ClearFields(); }}});

    // The record gets every stored property, then ActionMade, the listed row's key (empty for a
    // new row) and the descriptions; Load comes last because it fills the boxes from all of them.
    const Properties& p = Windows::PropertiesOf<frmServiceRecordFile>();
    for (auto it = p.values.begin(); it != p.values.end(); ++it)
        record_.SetProperty(it.key(), it.value());
    record_.SetProperty(QStringLiteral("ActionMade"), qlonglong(p.ActionMade));
    record_.SetOriginalKey(p.OriginalKey, p.Loaded);
    record_.SetDescriptions(p.descriptions);
    record_.Load();
    showRecord();
    // Load leaves the record's details hidden; this matches the frame, button and shorter height
    // to it.
    ShowDetailsFrame(false);
}

frmServiceRecordFile::~frmServiceRecordFile() = default;

// Each box is set only when its text differs, so an unchanged box keeps its cursor and fires no
// needless textChanged.
void frmServiceRecordFile::showRecord()
{
    filling_ = true;
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        const QString v = record_.box(B::Box(it.key()));
        // Dates are compared through boxText, so an empty date box and an empty record value count
        // as equal.
        if (auto* date = qobject_cast<DateBox*>(it.value())) {
            if (boxText(date) != v)
                date->setDateText(v);
        } else if (it.value()->text() != v) {
            it.value()->setText(v);
        }
    }
    // Descriptions are rewritten every time, as they follow the codes and have no typing of their
    // own.
    for (auto it = descriptions_.begin(); it != descriptions_.end(); ++it)
        it.value()->setText(record_.description(B::Box(it.key())));
    boxes_.value(B::EndStatus)->setEnabled(record_.endStatusEnabled());
    // The free remarks box and the remarks description trade places: one is visible exactly when
    // the other is hidden.
    boxes_.value(B::Remarks)->setVisible(record_.remarksVisible());
    descriptions_.value(B::RemarksCode)->setVisible(!record_.remarksVisible());
    cmdSave->setEnabled(record_.unsaved());
    filling_ = false;
}

// Boxes without a code list do nothing; otherwise the list opens with no preset text, and the
// record takes the code only when ShowList returns true.
void frmServiceRecordFile::pick(B::Box b)
{
    const std::optional<CodeList> list = B::listOf(b);
    if (!list)
        return;
    LookupList& lookup = ProgramLists()(*list);
    // The step captures by reference and runs within lookUp, so the lookup stays valid while the
    // code is read.
    lookUp(b, [&] {
        if (lookup.ShowList(QString(), true))
            record_.picked(b, lookup.Code());
    });
    showRecord();
}

void frmServiceRecordFile::lookUp(B::Box b, const std::function<void()>& step)
{
    const std::optional<CodeList> list = B::listOf(b);
    // For a box with no code list no list caption is given, and the step still runs under the
    // guard with the window's message title.
    DatabaseGuard::run(step, list ? DatabaseGuard::listUnread(ProgramLists()(*list).caption()) : QString(), B::MessageTitle());
}

// The current state is read from the record, not from the frame's visibility.
void frmServiceRecordFile::ToggleDetails() { ShowDetailsFrame(!record_.detailsShown()); }

// The record flag, frame, button caption and icon, and height change together; e.g. shown gives
// "F6 - Hide Details", ico_Up and 7110 × 6650 twips.
void frmServiceRecordFile::ShowDetailsFrame(bool shown)
{
    record_.setDetailsShown(shown);
    details_->setVisible(shown);
    cmdShowDetails->setText(shown ? QStringLiteral("F6 - Hide Details") : QStringLiteral("F6 - Show Details"));
    cmdShowDetails->setIcon(QIcon(GetImageFromList(shown ? QStringLiteral("ico_Up") : QStringLiteral("ico_Down"))));
    setFixedSize(Twips::size(WidthTwips, shown ? HeightWithDetails : HeightWithoutDetails));
}
