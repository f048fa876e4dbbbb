#include "frmServiceRecordFile.h"

#include "HistoryTables.h"
#include "database/DatabaseError.h"
#include "frmServiceRecord.h"
#include "platform/lookup/LookupList.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/ShapeKeys.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TypedTextGuard.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using B = clsServiceRecordEntry;

// The boxes in tab order: box, object name, label, whether it lies in the details frame.
struct BoxPlace {
    B::Box box;
    const char* name;
    const char* label;
    bool details;
};

const BoxPlace Places[] = {
    {B::Empnum, "txtFileValue(0)", "Employee # ", false},       {B::DateStart, "dtpFileValue(0)", "Start Date ", false},
    {B::DateEnd, "dtpFileValue(1)", "End Date ", false},        {B::EndStatus, "txtFileValue(17)", "End Status ", false},
    {B::PositionCode, "txtFileValue(1)", "Designation / Position ", false},
    {B::CompanyCode, "txtFileValue(2)", "Company Name ", false}, {B::Department, "txtFileValue(18)", "Department ", false},
    {B::EmpTypeCode, "txtFileValue(3)", "Employment Type ", false}, {B::Salary, "txtFileValue(4)", "Annual Rate ", false},
    {B::SalCycleCode, "txtFileValue(5)", "Pay Cycle ", false},  {B::Allowance, "txtFileValue(6)", "Total Allowance ", false},
    {B::AllowCycleCode, "txtFileValue(7)", "Pay Cycle ", false}, {B::RemarksCode, "txtFileValue(8)", "Remarks ", false},
    {B::MonthRate, "txtFileValue(9)", "Monthly Rate ", true},   {B::Longevity, "txtFileValue(10)", "Longevity Rate ", true},
    {B::HazardPay, "txtFileValue(11)", "Hazard Pay ", true},    {B::Masteral, "txtFileValue(16)", "Masteral Rate ", true},
    {B::PERA, "txtFileValue(12)", "PERAA", true},               {B::Subsistence, "txtFileValue(13)", "Subsistence ", true},
    {B::AddCom, "txtFileValue(14)", "Add. Comp. ", true},       {B::Laundry, "txtFileValue(15)", "Laundry ", true},
};

// The list button's index of a code box (also the index of its description).
QString buttonIndex(B::Box b)
{
    switch (b) {
    case B::Department: return QStringLiteral("(0)");
    case B::PositionCode: return QStringLiteral("(1)");
    case B::CompanyCode: return QStringLiteral("(2)");
    case B::EmpTypeCode: return QStringLiteral("(3)");
    case B::SalCycleCode: return QStringLiteral("(5)");
    case B::AllowCycleCode: return QStringLiteral("(7)");
    case B::RemarksCode: return QStringLiteral("(8)");
    default: return QString();
    }
}

QWidget* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("frmMainMDIPersonnel"))
            return w;
    return nullptr;
}

QString boxText(QLineEdit* box)
{
    if (auto* date = qobject_cast<DateBox*>(box))
        return date->isEmpty() ? QString() : date->Text();
    return box->text();
}

} // namespace

frmServiceRecordFile::frmServiceRecordFile()
    : QDialog(mainWindow()), record_(PayrollConnection(), HistoryTables::ProgramLists())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Service Record File"));
    auto* layout = new QVBoxLayout(this);
    auto* main = new QGridLayout;
    details_ = new QFrame(this);
    details_->setObjectName(QStringLiteral("fraDetails"));
    auto* detailsLayout = new QGridLayout(details_);
    int mainRow = 0;
    int detailRow = 0;
    QWidget* previous = nullptr;
    for (const BoxPlace& place : Places) {
        QWidget* parent = place.details ? static_cast<QWidget*>(details_) : this;
        QGridLayout* grid = place.details ? detailsLayout : main;
        int& row = place.details ? detailRow : mainRow;
        const bool isDate = place.box == B::DateStart || place.box == B::DateEnd;
        QLineEdit* box = isDate ? new DateBox(parent) : new QLineEdit(parent);
        box->setObjectName(QString::fromLatin1(place.name));
        box->setReadOnly(place.box == B::Empnum);
        if (!isDate)
            TypedTextGuard::set(box, TypedTextGuard::Both);
        FocusColours::attach(box);
        boxes_.insert(place.box, box);
        auto* label = new QLabel(QString::fromLatin1(place.label), parent);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        if (B::listOf(place.box)) {
            const QString index = buttonIndex(place.box);
            auto* button = new QPushButton(QStringLiteral("..."), parent);
            button->setObjectName(QStringLiteral("cmdShowList") + index);
            button->setFocusPolicy(Qt::NoFocus);
            auto* description = new QLabel(parent);
            description->setObjectName(QStringLiteral("lblDescription") + index);
            description->setMinimumWidth(180);
            descriptions_.insert(place.box, description);
            grid->addWidget(button, row, 2);
            grid->addWidget(description, row, 3);
            const B::Box b = place.box;
            connect(button, &QPushButton::clicked, this, [this, b] { pick(b); });
            if (B::pickByF3(b))
                ShapeKeys::onKey(box, Qt::Key_F3, [this, b] { pick(b); });
            if (b == B::RemarksCode) {
                // The free remarks lie over the remarks' description.
                auto* remarks = new QLineEdit(parent);
                remarks->setObjectName(QStringLiteral("txtFileValue(19)"));
                TypedTextGuard::set(remarks, TypedTextGuard::Both);
                FocusColours::attach(remarks);
                boxes_.insert(B::Remarks, remarks);
                grid->addWidget(remarks, row, 3);
            }
        }
        const B::Box b = place.box;
        connect(box, &QLineEdit::textChanged, this, [this, b, box] {
            if (filling_)
                return;
            record_.setBox(b, boxText(box));
            showRecord();
        });
        connect(box, &QLineEdit::editingFinished, this, [this, b] {
            if (filling_)
                return;
            record_.left(b);
            showRecord();
        });
        if (previous)
            setTabOrder(previous, box);
        previous = box;
        ++row;
    }
    connect(boxes_.value(B::Remarks), &QLineEdit::textChanged, this, [this] {
        if (!filling_)
            record_.setBox(B::Remarks, boxes_.value(B::Remarks)->text());
        showRecord();
    });
    layout->addLayout(main);
    layout->addWidget(details_);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* cmdClear = button("cmdClear", "  F7 - Clear");
    cmdShowDetails = button("cmdShowDetails", "F6 - Show Details");
    cmdSave = button("cmdSave", "   F2 - Save");
    QPushButton* cmdCancel = button("cmdCancel", " ESC - Close");
    layout->addLayout(buttons);
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        ClearFields();
        boxes_.value(B::Empnum)->setFocus();
    });
    connect(cmdShowDetails, &QPushButton::clicked, this, &frmServiceRecordFile::ToggleDetails);
    connect(cmdSave, &QPushButton::clicked, this, &frmServiceRecordFile::SaveEntry);
    connect(cmdCancel, &QPushButton::clicked, this, &frmServiceRecordFile::CloseFileWindow);
    setTabOrder(previous, cmdSave);

    EntryKeys::install(this, [this] { CloseFileWindow(); });
    ShapeKeys::onKey(boxes_.value(B::Empnum), Qt::Key_Up, {});
    ShapeKeys::onKey(cmdSave, Qt::Key_Return, [this] { SaveEntry(); });
    ShapeKeys::onKey(cmdSave, Qt::Key_Enter, [this] { SaveEntry(); });
    ShapeKeys::install(this, {{Qt::Key_F2, Qt::NoModifier, [this] { SaveEntry(); }},
                              {Qt::Key_F6, Qt::NoModifier, [this] { ToggleDetails(); }},
                              {Qt::Key_F7, Qt::NoModifier, [this] { ClearFields(); }}});

    const Properties& p = Windows::PropertiesOf<frmServiceRecordFile>();
    for (auto it = p.values.begin(); it != p.values.end(); ++it)
        record_.SetProperty(it.key(), it.value());
    record_.SetProperty(QStringLiteral("ActionMade"), qlonglong(p.ActionMade));
    record_.SetOriginalKey(p.OriginalKey);
    record_.Load();
    showRecord();
    ShowDetailsFrame(false);
}

frmServiceRecordFile::~frmServiceRecordFile() = default;

void frmServiceRecordFile::showRecord()
{
    filling_ = true;
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        const QString v = record_.box(B::Box(it.key()));
        if (auto* date = qobject_cast<DateBox*>(it.value())) {
            if (boxText(date) != v)
                date->setDateText(v);
        } else if (it.value()->text() != v) {
            it.value()->setText(v);
        }
    }
    for (auto it = descriptions_.begin(); it != descriptions_.end(); ++it)
        it.value()->setText(record_.description(B::Box(it.key())));
    boxes_.value(B::EndStatus)->setEnabled(record_.endStatusEnabled());
    boxes_.value(B::Remarks)->setVisible(record_.remarksVisible());
    descriptions_.value(B::RemarksCode)->setVisible(!record_.remarksVisible());
    cmdSave->setEnabled(record_.unsaved());
    filling_ = false;
}

void frmServiceRecordFile::pick(B::Box b)
{
    const std::optional<CodeList> list = B::listOf(b);
    if (!list)
        return;
    LookupList& lookup = HistoryTables::ProgramLists()(*list);
    if (!lookup.ShowList(QString(), true))
        return;
    record_.picked(b, lookup.Code());
    showRecord();
}

void frmServiceRecordFile::SaveEntry()
{
    if (const std::optional<EntryRefusal> refusal = record_.ValidateEntry()) {
        ShowMessage(refusal->message, MessageFlags::Information, B::MessageTitle());
        if (QLineEdit* box = boxes_.value(refusal->field))
            box->setFocus();
        return;
    }
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), MessageFlags::YesNo, B::MessageTitle())
        != MessageResult::Yes)
        return;
    try {
        record_.Save(LoggedEmployeeCode);
    } catch (const DatabaseError& e) {
        // Nothing was written: the entry stays, and so does the question on closing.
        ShowMessage(e.message(), MessageFlags::Critical, B::MessageTitle());
        return;
    }
    showRecord();
    ShowMessage(QStringLiteral("ServiceRecord File has been successfully saved."), MessageFlags::Information,
                B::MessageTitle());
}

void frmServiceRecordFile::ClearFields()
{
    record_.ClearFields();
    showRecord();
}

void frmServiceRecordFile::ToggleDetails() { ShowDetailsFrame(!record_.detailsShown()); }

void frmServiceRecordFile::ShowDetailsFrame(bool shown)
{
    record_.setDetailsShown(shown);
    details_->setVisible(shown);
    cmdShowDetails->setText(shown ? QStringLiteral("F6 - Hide Details") : QStringLiteral("F6 - Show Details"));
    adjustSize();
}

void frmServiceRecordFile::CloseFileWindow() { close(); }

void frmServiceRecordFile::closeEvent(QCloseEvent* event)
{
    if (!closing_ && record_.unsaved()
        && ShowMessage(QStringLiteral("File has not been saved. Do you wish to exit?"), MessageFlags::YesNo,
                       B::MessageTitle()) != MessageResult::Yes) {
        event->ignore();
        return;
    }
    closing_ = true;
    QDialog::closeEvent(event);
    closing_ = false;
    // However it closes, the list reloads its employee and shows again, once this window is gone.
    if (frmServiceRecord* list = Windows::IfLoaded<frmServiceRecord>()) {
        list->LoadEmployee(record_.box(B::Empnum));
        Windows::frameOf(list)->show();
    }
}

// Esc and the dialog's own rejection go through the close question; the dialog's close
// handling rejects once the question allowed it.
void frmServiceRecordFile::reject()
{
    if (closing_)
        QDialog::reject();
    else
        close();
}
