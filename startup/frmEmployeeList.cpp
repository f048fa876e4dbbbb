#include "frmEmployeeList.h"

#include "database/DatabaseError.h"
#include "modEmployeeSelection.h"
#include "platform/ui/CheckListView.h"
#include "platform/ui/ShowMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QValidator>

namespace {

const QString kCaption = QStringLiteral("Employee Selection List");
const QString kMessageTitle = QStringLiteral("Employee Selection");

// Sizes of the design in twips, at 15 twips to the logical pixel.
constexpr int px(int twips) { return twips / 15; }
constexpr int kHeight = px(6165);
constexpr int kPickWidth = px(7380);        // leaves the Commands frame outside the window
constexpr int kMaintenanceWidth = px(10095);

struct PickerState {
    qint32 mode = 0;
    QStringList selections;
    QPointer<QWidget> sourceForm;
};

PickerState& state()
{
    static PickerState s;
    return s;
}

// The search box turns typed letters to upper case and nothing else.
class UpperCaseInput final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// While the list reloads or reshapes: the pointer says "busy", and the picker stays shown
// (a modal picker that hid itself would end its caller's wait).
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

void reportFailure(const std::exception& e)
{
    const auto* db = dynamic_cast<const DatabaseError*>(&e);
    ShowMessage(db ? db->message() : QString::fromLocal8Bit(e.what()), MessageFlags::Critical, kMessageTitle);
}

} // namespace

frmEmployeeList::frmEmployeeList(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmEmployeeList"));
    setWindowTitle(kCaption);
    buildControls();
    applyMode();
    if (const QWidget* over = parent ? parent->window() : QApplication::activeWindow()) {
        const QRect r = over->geometry();
        move(r.left() + r.width() / 2 - width() / 2, r.top() + r.height() / 2 - height() / 2);
    }
}

void frmEmployeeList::buildControls()
{
    auto* searchLabel = new QLabel(QStringLiteral("Search"), this);
    searchLabel->setGeometry(8, 12, 45, 20);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setGeometry(56, 10, 250, 22);
    txtSearch->setValidator(new UpperCaseInput(txtSearch));
    txtSearch->installEventFilter(this);
    searchLabel->setBuddy(txtSearch);
    chkFileValue0 = new QCheckBox(QStringLiteral("Show selected items only"), this);
    chkFileValue0->setObjectName(QStringLiteral("chkFileValue0"));
    chkFileValue0->setGeometry(316, 10, 170, 22);

    lvwMain = new CheckListView(this);
    lvwMain->setObjectName(QStringLiteral("lvwMain"));
    lvwMain->setGeometry(8, 40, 476, 318);

    const auto button = [this](const QString& caption, const QString& name, QWidget* parent, const QRect& where) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setGeometry(where);
        b->setAutoDefault(false);
        return b;
    };
    const int y = 366;
    cmdFileValue[3] = button(QStringLiteral("Select All"), QStringLiteral("cmdFileValue3"), this, {8, y, 90, 30});
    cmdFileValue[0] = button(QStringLiteral("Unselect All"), QStringLiteral("cmdFileValue0"), this, {103, y, 90, 30});
    cmdFileValue[1] = button(QStringLiteral("Swap"), QStringLiteral("cmdFileValue1"), this, {198, y, 90, 30});
    cmdOK = button(QStringLiteral("Pick Selection"), QStringLiteral("cmdOK"), this, {293, y, 95, 30});
    cmdFileValue[2] = button(QStringLiteral("Refresh List"), QStringLiteral("cmdFileValue2"), this, {393, y, 91, 30});

    fraCommands = new QGroupBox(QStringLiteral(" Commands "), this);
    fraCommands->setObjectName(QStringLiteral("fraCommands"));
    fraCommands->setGeometry(px(7380), 4, kMaintenanceWidth - px(7380) - 8, kHeight - 12);
    cmdFileValue[4] = button(QStringLiteral("Permanent Deletion"), QStringLiteral("cmdFileValue4"), fraCommands,
                             {8, 24, fraCommands->width() - 16, 30});
    cmdFileValue[5] = button(QStringLiteral("Close"), QStringLiteral("cmdFileValue5"), fraCommands,
                             {8, fraCommands->height() - 40, fraCommands->width() - 16, 30});

    for (int i = 0; i < 6; ++i)
        connect(cmdFileValue[i], &QPushButton::clicked, this, [this, i] { cmdFileValue_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, &frmEmployeeList::pickSelection);
    // Only the user's click acts; a change made by code runs nothing.
    connect(chkFileValue0, &QCheckBox::clicked, this, &frmEmployeeList::onShowSelectedOnly);
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.isEmpty())
            SearchList();
    });
}

qint32 frmEmployeeList::Mode() { return state().mode; }
void frmEmployeeList::setMode(qint32 mode) { state().mode = mode; }
QStringList frmEmployeeList::Selections() { return state().selections; }
void frmEmployeeList::setSelections(const QStringList& selections) { state().selections = selections; }
QWidget* frmEmployeeList::SourceForm() { return state().sourceForm; }
void frmEmployeeList::setSourceForm(QWidget* form) { state().sourceForm = form; }

void frmEmployeeList::applyMode()
{
    // Mode 0 is the narrow window with Pick Selection; mode 1 shows the Commands frame
    // instead. Another mode leaves the window as it is.
    if (state().mode == 0) {
        setFixedSize(kPickWidth, kHeight);
        cmdOK->setVisible(true);
        fraCommands->setVisible(false);
    } else if (state().mode == 1) {
        setFixedSize(kMaintenanceWidth, kHeight);
        cmdOK->setVisible(false);
        fraCommands->setVisible(true);
    }
}

bool frmEmployeeList::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        applyMode();
        unsetCursor();
    }
    return QDialog::event(e);
}

bool frmEmployeeList::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == txtSearch) {
        if (e->type() == QEvent::FocusIn) {
            QPalette p = txtSearch->palette();
            p.setColor(QPalette::Base, QColor(174, 220, 242));
            p.setColor(QPalette::Text, QColor(0, 0, 128));
            txtSearch->setPalette(p);
            // Select after the focus change has settled, or the click that brought focus undoes it.
            QMetaObject::invokeMethod(txtSearch, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (e->type() == QEvent::FocusOut) {
            QPalette p = txtSearch->palette();
            p.setColor(QPalette::Base, QColor(242, 240, 255));
            p.setColor(QPalette::Text, Qt::black);
            txtSearch->setPalette(p);
        }
    }
    return QDialog::eventFilter(watched, e);
}

void frmEmployeeList::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(e);
}

void frmEmployeeList::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton)
        move(e->globalPosition().toPoint() - dragOffset_);
    QDialog::mouseMoveEvent(e);
}

void frmEmployeeList::RefreshList()
{
    lvwMain->loadRows(EmployeeSelection::LoadList());
    lvwMain->selectRow(0);
}

void frmEmployeeList::SearchList()
{
    const QString text = txtSearch->text();
    for (int r = 0; r < lvwMain->rowCount(); ++r) {
        if (lvwMain->cellText(r, 1).startsWith(text, Qt::CaseInsensitive)) {
            lvwMain->selectRow(r);
            lvwMain->ensureRowVisible(r);
            return;
        }
    }
}

void frmEmployeeList::cmdFileValue_Click(int index)
{
    switch (index) {
    case 0: lvwMain->uncheckAll(); break;
    case 1: lvwMain->swapChecks(); break;
    case 2:
        refreshWithBusyCursor();
        chkFileValue0->setChecked(false);
        break;
    case 3: lvwMain->checkAll(); break;
    case 4: permanentDeletion(); break;
    case 5: close(); break;
    default: break;
    }
}

void frmEmployeeList::refreshWithBusyCursor()
{
    BusyCursor busy;
    try {
        RefreshList();
    } catch (const std::exception& e) {
        reportFailure(e);
    }
}

void frmEmployeeList::onShowSelectedOnly(bool checked)
{
    if (checked) {
        BusyCursor busy;
        lvwMain->showCheckedOnly();
        QApplication::processEvents();
        return;
    }
    refreshWithBusyCursor();
    lvwMain->restoreChecked();
    QApplication::processEvents();
}

void frmEmployeeList::pickSelection()
{
    state().selections.clear();
    lvwMain->gatherChecked();
    const int n = lvwMain->checkedCount();
    for (int r = 0; r < n; ++r)
        if (lvwMain->isChecked(r))
            state().selections << lvwMain->cellText(r, 0);
    accept();
}

void frmEmployeeList::permanentDeletion()
{
    // Deleting is maintenance: the pick window keeps it out of reach even when called by code.
    if (state().mode != 1)
        return;
    if (lvwMain->checkedCount() == 0) {
        ShowMessage(QStringLiteral("Please select the employee(s) to delete"), MessageFlags::Exclamation, kMessageTitle);
        return;
    }
    ShowMessage(QStringLiteral("WARNING! This option is for emergency purposes only!"), MessageFlags::Critical, kMessageTitle);

    const int ticked = lvwMain->checkedCount();
    int handled = 0;
    int row = 0;
    while (row < lvwMain->rowCount()) {
        if (!lvwMain->isChecked(row)) {
            ++row;
            continue;
        }
        ++handled;
        const QString empnum = lvwMain->cellText(row, 0);
        const int answer = ShowMessage(
            EmployeeSelection::DeleteQuestion(empnum, lvwMain->cellText(row, 1), lvwMain->cellText(row, 2), lvwMain->cellText(row, 3)),
            MessageFlags::YesNoCancel + MessageFlags::Critical, kMessageTitle);
        if (answer == MessageResult::Cancel)
            return;
        if (answer == MessageResult::Yes) {
            bool deleted = false;
            try {
                deleted = EmployeeSelection::DeleteEmployee(empnum);
            } catch (const std::exception& e) {
                reportFailure(e);
                return;
            }
            if (deleted) {
                // The row below moves up into this place and is looked at next.
                lvwMain->removeRow(row);
                QApplication::processEvents();
                ShowMessage(QStringLiteral("Record has been successfully deleted."), MessageFlags::Critical, kMessageTitle);
            } else {
                ShowMessage(QStringLiteral("Employee #") + empnum + QStringLiteral(" is no longer on file; nothing was deleted."),
                            MessageFlags::Exclamation, kMessageTitle);
                ++row;
            }
        } else {
            ++row;
        }
        QApplication::processEvents();
        if (handled >= ticked)
            return;
    }
}

void frmEmployeeList::done(int result)
{
    QDialog::done(result);
    if (state().mode == 0 && state().sourceForm)
        state().sourceForm->show();
}

QStringList frmEmployeeList::PickEmployees(QWidget* source)
{
    if (source)
        source->hide();
    setSourceForm(source);
    setMode(0);
    frmEmployeeList picker(source);
    {
        BusyCursor busy;
        try {
            picker.RefreshList();
        } catch (const std::exception& e) {
            reportFailure(e);
        }
    }
    picker.chkFileValue0->setChecked(false);
    picker.exec();
    return Selections();
}

frmEmployeeList* frmEmployeeList::OpenMaintenance(QWidget* parent)
{
    setMode(1);
    auto* picker = new frmEmployeeList(parent);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    {
        BusyCursor busy;
        try {
            picker->RefreshList();
        } catch (const std::exception& e) {
            reportFailure(e);
        }
    }
    picker->chkFileValue0->setChecked(false);
    picker->applyMode();
    picker->show();
    return picker;
}
