/*
 * An employee picker dialog with two modes: mode 0 lets a caller tick employees and returns their
 * numbers, and mode 1 shows a Commands frame with permanent deletion and Close instead. Mode,
 * selections and the source window live in one shared properties record, so the static setters
 * work before a window exists and the results can be read after it ends. PickEmployees hides the
 * caller, loads the list under a please-wait window, runs the picker modally and returns
 * Selections, while done shows the caller again. Rows are paged from the database through
 * EmployeeSelection, and a last-name search asks the database unless only ticked rows are shown.
 */
#include "frmEmployeeList.h"

#include "database/DatabaseError.h"
#include "modEmployeeSelection.h"
#include "platform/ui/CheckListView.h"
#include "platform/ui/DragTitleLabel.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/ProgressWait.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypedTextGuard.h"
#include "platform/ui/TypingPause.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <optional>

namespace {

const QString kCaption = QStringLiteral("Employee Selection List");
const QString kMessageTitle = QStringLiteral("Employee Selection");
const QString kRefreshing = QStringLiteral("Please wait while refreshing employee list...");
const QString kFormatting = QStringLiteral("Please wait while formatting employee list...");
const QString kRestoring = QStringLiteral("Please wait while restoring selected employees...");

// The window sizes are given in twips and turned into pixels; the list and button geometry below
// is already in pixels.
const int kHeight = Twips::toPixels(6165);
const int kPickWidth = Twips::toPixels(7380);   // leaves the Commands frame outside the window
const int kMaintenanceWidth = Twips::toPixels(10095);
const int kListTop = 40;
const int kListHeight = 318;   // at most: the list keeps to whole rows (CheckListView::fitToWholeRows)
const int kListRight = 484;

// Every window of this class shares one properties record from the window registry, which is why
// Mode, Selections and SourceForm can be static.
frmEmployeeList::Properties& properties()
{
    return Windows::PropertiesOf<frmEmployeeList>();
}

QString describe(const std::exception& e)
{
    // A database failure gets its own text; any other exception shows its what() string, decoded
    // as local 8-bit.
    const auto* db = dynamic_cast<const DatabaseError*>(&e);
    return db ? DatabaseFailureText(*db) : QString::fromLocal8Bit(e.what());
}

// Runs `work` under the please-wait window shown for `waiting`. Nothing is hidden: a modal
// picker that hid itself would end its caller's wait. A failure is reported once the
// please-wait window is gone, so the message is not covered by it.
void underProgress(QWidget* waiting, const QString& text, const std::function<void()>& work)
{
    std::optional<QString> failure;
    ShowProgress(waiting, text, false);
    try {
        work();
    } catch (const std::exception& e) {
        // Only std::exception types are caught here; the work stops at the failing step, so later
        // steps inside the lambda do not run.
        failure = describe(e);
    }
    HideProgress(waiting, false);
    if (failure)
        ShowMessage(*failure, MessageFlags::Critical, kMessageTitle);
}

} // namespace

frmEmployeeList::frmEmployeeList(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmEmployeeList"));
    setWindowTitle(kCaption);
    // applyMode needs cmdOK and fraCommands to exist, and placeOver centres using the fixed size
    // that applyMode has just set.
    buildControls();
    applyMode();
    placeOver(parent);
    // The window can be dragged by its body as well as by its caption.
    DragMovesWindow(this, this);
}

void frmEmployeeList::placeOver(const QWidget* parent)
{
    if (const QWidget* over = parent ? parent->window() : QApplication::activeWindow()) {
        const QRect r = over->geometry();
        // For example, an owner at (100,50) sized 800x600 and a 500x400 dialog give a position of
        // (250,150); with no parent and no active window, the dialog is not moved.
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
    TypedTextGuard::set(txtSearch, TypedTextGuard::UpperCase);
    FocusColours::attach(txtSearch);
    searchLabel->setBuddy(txtSearch);
    chkFileValue0 = new QCheckBox(QStringLiteral("Show selected items only"), this);
    chkFileValue0->setObjectName(QStringLiteral("chkFileValue0"));
    // As wide as its text needs, ending with the list; the search box takes the rest.
    const int checkWidth = qMax(170, chkFileValue0->sizeHint().width());
    // For example, a size hint of 150 becomes 170, which places the box at x=314; the search box
    // then gets min(250, 484-170-10-56) = 248, ending 10 pixels before the check box.
    chkFileValue0->setGeometry(kListRight - checkWidth, 10, checkWidth, 22);
    txtSearch->setGeometry(56, 10, qMin(250, kListRight - checkWidth - 10 - 56), 22);

    lvwMain = new CheckListView(this);
    lvwMain->setObjectName(QStringLiteral("lvwMain"));
    lvwMain->setGeometry(8, kListTop, kListRight - 8, kListHeight);

    // Auto-default is off, so pressing Enter in the dialog, for instance in the search box, does
    // not press whichever button has focus.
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
    fraCommands->setGeometry(kPickWidth, 4, kMaintenanceWidth - kPickWidth - 8, kHeight - 12);
    cmdFileValue[4] = button(QStringLiteral("Permanent Deletion"), QStringLiteral("cmdFileValue4"), fraCommands,
                             {8, 24, fraCommands->width() - 16, 30});
    cmdFileValue[5] = button(QStringLiteral("Close"), QStringLiteral("cmdFileValue5"), fraCommands,
                             {8, fraCommands->height() - 40, fraCommands->width() - 16, 30});

    // Index 0 unticks all, 1 swaps, 2 refreshes, 3 ticks all, 4 deletes and 5 closes; each click
    // goes through cmdFileValue_Click.
    for (int i = 0; i < 6; ++i)
        connect(cmdFileValue[i], &QPushButton::clicked, this, [this, i] { cmdFileValue_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, &frmEmployeeList::pickSelection);
    // Only the user's click acts; a change made by code runs nothing.
    connect(chkFileValue0, &QCheckBox::clicked, this, &frmEmployeeList::onShowSelectedOnly);
    // The search runs as each key is typed (TypingPause), and before the focus leaves the box for the list.
    typing_ = new TypingPause(txtSearch, [this] {
        // An empty box runs no search, so clearing the text leaves the current row selected.
        if (!txtSearch->text().isEmpty())
            SearchList();
    });
    EntryKeys::onFocusLeft(txtSearch, [this] { typing_->runPending(); });
}

qint32 frmEmployeeList::Mode() { return properties().Mode; }
void frmEmployeeList::setMode(qint32 mode) { properties().Mode = mode; }
QStringList frmEmployeeList::Selections() { return properties().Selections; }
void frmEmployeeList::setSelections(const QStringList& selections) { properties().Selections = selections; }
QWidget* frmEmployeeList::SourceForm() { return properties().SourceForm; }
void frmEmployeeList::setSourceForm(QWidget* form) { properties().SourceForm = form; }

void frmEmployeeList::applyMode()
{
    // Mode 0 is the narrow window with Pick Selection; mode 1 shows the Commands frame
    // instead. Another mode leaves the window as it is.
    if (properties().Mode == 0) {
        setFixedSize(kPickWidth, kHeight);
        cmdOK->setVisible(true);
        fraCommands->setVisible(false);
    } else if (properties().Mode == 1) {
        setFixedSize(kMaintenanceWidth, kHeight);
        cmdOK->setVisible(false);
        fraCommands->setVisible(true);
    }
}

bool frmEmployeeList::event(QEvent* e)
{
    // Each activation reapplies the mode, so a setMode made while the window exists takes effect
    // the next time it is activated; it also clears any cursor left set on the window.
    if (e->type() == QEvent::WindowActivate) {
        applyMode();
        unsetCursor();
    }
    return QDialog::event(e);
}

void frmEmployeeList::RefreshList()
{
    // The list reads its rows as it scrolls, the first block at once and the count after it;
    // the database finds a name.
    const EmployeeSelection::CompanyScope scope = EmployeeSelection::CurrentCompanyScope();
    PagedRowsModel::Source source;
    // Each lambda captures the scope by value, so later pages and the count come from the company
    // that was current at load time.
    source.rows = [scope](int offset, int count) { return EmployeeSelection::LoadListPage(scope, offset, count); };
    source.rowsAfter = [scope](const QStringList& row, int count) { return EmployeeSelection::LoadListPageAfter(scope, row, count); };
    source.rowsBefore = [scope](const QStringList& row, int count) { return EmployeeSelection::LoadListPageBefore(scope, row, count); };
    source.count = [scope] { return EmployeeSelection::CountList(scope); };
    lvwMain->loadRows(std::move(source), {});
    scope_ = scope;
    // A fresh load shows every row, so the ticked-only state is reset here; refreshWithProgress
    // unticks the check box to match.
    showingTickedOnly_ = false;
    lvwMain->selectRow(0);
    lvwMain->fitToWholeRows(kListHeight);
}

void frmEmployeeList::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The list is fitted again each time the window is shown, as well as after each load.
    lvwMain->fitToWholeRows(kListHeight);
}

void frmEmployeeList::SearchList()
{
    const QString text = txtSearch->text();
    EmployeeSelection::FoundRow found;
    // The loop relies on FoundRow starting with a negative position; it stops at the first row
    // whose column 1 begins with the text, ignoring case.
    if (showingTickedOnly_) {
        // The ticked rows alone are few and at hand.
        for (int r = 0; r < lvwMain->rowCount() && found.position < 0; ++r)
            if (lvwMain->cellText(r, 1).startsWith(text, Qt::CaseInsensitive))
                found.position = r;
    } else {
        try {
            found = EmployeeSelection::FindLastName(scope_, text);
        } catch (const std::exception& e) {
            ShowMessage(describe(e), MessageFlags::Critical, kMessageTitle);
            return;
        }
    }
    // A negative position means nothing matched, and the selection stays where it was.
    if (found.position < 0)
        return;
    try {
        // A row beyond those read so far has the list counted first; the rows around the one
        // the database found are read from it.
        if (found.row.isEmpty())
            lvwMain->selectRow(found.position);
        else
            lvwMain->selectFoundRow(found.position, found.row);
        lvwMain->ensureRowVisible(found.position);
    } catch (const std::exception& e) {
        ShowMessage(describe(e), MessageFlags::Critical, kMessageTitle);
    }
}

void frmEmployeeList::cmdFileValue_Click(int index)
{
    switch (index) {
    case 0: lvwMain->uncheckAll(); break;
    case 1: lvwMain->swapChecks(); break;
    // The refresh uses this window as the one the please-wait window is shown for.
    case 2: refreshWithProgress(this); break;
    case 3: lvwMain->checkAll(); break;
    case 4: permanentDeletion(); break;
    case 5: close(); break;
    default: break;
    }
}

void frmEmployeeList::refreshWithProgress(QWidget* waiting)
{
    underProgress(waiting, kRefreshing, [this] { RefreshList(); });
    // Only clicked is connected to onShowSelectedOnly, so unticking the box here does not run a
    // reload.
    chkFileValue0->setChecked(false);
}

void frmEmployeeList::onShowSelectedOnly(bool checked)
{
    if (checked) {
        underProgress(this, kFormatting, [this] {
            lvwMain->showCheckedOnly();
            showingTickedOnly_ = true;
            // Pending events, such as the list repainting, run while the please-wait window is
            // still up.
            QApplication::processEvents();
        });
        return;
    }
    underProgress(this, kRestoring, [this] {
        // The whole list is reloaded and restoreChecked puts the ticks back; if the reload throws,
        // the ticks are not restored.
        RefreshList();
        lvwMain->restoreChecked();
        QApplication::processEvents();
    });
}

void frmEmployeeList::pickSelection()
{
    QStringList picked;
    try {
        for (const QStringList& row : lvwMain->checkedRows())
            picked << row.value(0);
    } catch (const std::exception& e) {
        ShowMessage(describe(e), MessageFlags::Critical, kMessageTitle);
        return;
    }
    // With nothing ticked, Selections becomes empty and the dialog still accepts.
    properties().Selections = picked;
    accept();
}

void frmEmployeeList::permanentDeletion()
{
    // Deleting is maintenance: the pick window keeps it out of reach even when called by code.
    if (properties().Mode != 1)
        return;
    // The ticked employees in list order, asked about one by one.
    QVector<QStringList> ticked;
    try {
        ticked = lvwMain->checkedRows();
    } catch (const std::exception& e) {
        ShowMessage(describe(e), MessageFlags::Critical, kMessageTitle);
        return;
    }
    if (ticked.isEmpty()) {
        ShowMessage(QStringLiteral("Please select the employee(s) to delete"), MessageFlags::Exclamation, kMessageTitle);
        return;
    }
    ShowMessage(QStringLiteral("WARNING! This option is for emergency purposes only!"), MessageFlags::Critical, kMessageTitle);
    for (const QStringList& row : ticked) {
        const QString empnum = row.value(0);
        // No is the default answer. Cancel ends the whole run, and any answer other than Yes skips
        // to the next row. For example, answering Yes, No, Cancel on three rows deletes the first,
        // keeps the second and stops.
        const int answer = ShowMessage(EmployeeSelection::DeleteQuestion(empnum, row.value(1), row.value(2), row.value(3)),
                                       MessageFlags::YesNoCancel + MessageFlags::Critical + MessageFlags::DefaultButton2,
                                       kMessageTitle);
        if (answer == MessageResult::Cancel)
            return;
        if (answer != MessageResult::Yes) {
            QApplication::processEvents();
            continue;
        }
        bool deleted = false;
        try {
            deleted = EmployeeSelection::DeleteEmployee(empnum);
            if (deleted) {
                // The list reads the database again: the employee has left it.
                lvwMain->dropKey(empnum);
                lvwMain->reloadRows();
            }
        } catch (const std::exception& e) {
            ShowMessage(describe(e), MessageFlags::Critical, kMessageTitle);
            // A failure stops the run, and the rows after it are not asked about.
            return;
        }
        QApplication::processEvents();
        // A false result from DeleteEmployee means the employee was no longer on file.
        if (deleted)
            ShowMessage(QStringLiteral("Record has been successfully deleted."), MessageFlags::Critical, kMessageTitle);
        else
            ShowMessage(QStringLiteral("Employee #") + empnum + QStringLiteral(" is no longer on file; nothing was deleted."),
                        MessageFlags::Exclamation, kMessageTitle);
        QApplication::processEvents();
    }
}

void frmEmployeeList::done(int result)
{
    // accept, reject and the title-bar close all pass through here, so in mode 0 a hidden caller
    // reappears whichever way the picker ends.
    QDialog::done(result);
    if (properties().Mode == 0 && properties().SourceForm)
        properties().SourceForm->show();
}

frmEmployeeList& frmEmployeeList::loadDefault(QWidget* parent)
{
    bool fresh = false;
    // Only a new window is reparented and centred, so a window that is already open keeps its
    // position; passing windowFlags keeps it a dialog after setParent.
    frmEmployeeList& picker = Windows::ShownOrFresh<frmEmployeeList>(&fresh);
    if (fresh && parent) {
        picker.setParent(parent, picker.windowFlags());
        picker.placeOver(parent);
    }
    return picker;
}

QStringList frmEmployeeList::PickEmployees(QWidget* source)
{
    // The caller is hidden while the picker runs, and done shows it again.
    if (source)
        source->hide();
    // One picker: a maintenance picker left open gives way to the pick.
    Windows::Unload<frmEmployeeList>();
    setSourceForm(source);
    setMode(0);
    frmEmployeeList& picker = loadDefault(source);
    // The list is loaded before exec starts the modal loop, with the please-wait window tied to
    // the caller.
    picker.refreshWithProgress(source);
    picker.exec();
    // The result is read from the shared properties after the modal loop ends.
    return Selections();
}

frmEmployeeList* frmEmployeeList::OpenMaintenance(QWidget* parent)
{
    // Unlike the pick, an open window is reused here rather than unloaded, and it is not modal.
    setMode(1);
    frmEmployeeList& picker = loadDefault(parent);
    picker.refreshWithProgress(&picker);
    // The mode is applied again because a reused window may still be in mode 0.
    picker.applyMode();
    picker.update();
    Windows::bringForward(&picker);
    return &picker;
}
