/*
 * Shows the custom calendar status table in an editable grid. Column 0 is blank, 1 holds the
 * department, 2 the employee number, 3 the name and 4–6 the numbers. Loading fills the grid from
 * clsCustomCalendarStatus::Load and keeps onFile_ for the save, along with a copy of the row texts
 * in loaded_, which HoldsUnsavedEdits compares against. The cell editor handles columns 2 and 4–6,
 * and employeeEntered fills the department and name of a typed number. Delete rebuilds the grid
 * without the current row; save takes the open cell, gathers every row, checks it, asks, writes
 * all rows and reloads.
 */
#include "frmCustomCalendarStatus.h"

#include "clsCustomCalendarStatus.h"
#include "database/DatabaseError.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridColumnsFit.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Message");
const QString ProgramTitle = QStringLiteral("Kestrin XP");
// The grid's column count (0 to 6); deleteRow copies this many cells from each kept row.
constexpr int Columns = 7;

// The department (column 1) and name (column 3) of the employee number typed in column 2;
// an unknown number goes through the pick list, and a pick given up empties the number.
GridCellEnter employeeEntered(FlexGrid& grid, int row, QString& text)
{
    LookupList& employees = objTabulon->objEmployee();
    // The lookup's "UNKNOWN" text marks a number that was not found; the pick list then opens with
    // the typed text.
    if (employees.GetItem(text) == QLatin1String("UNKNOWN")) {
        if (employees.ShowList(text, true, QString(), QStringLiteral("1"), LoggedEmployeeCode)) {
            text = employees.Code();
            grid.setTextMatrix(row, 3, employees.GetItem(text));
        } else {
            text.clear();
            grid.setTextMatrix(row, 3, QString());
        }
    } else {
        grid.setTextMatrix(row, 3, employees.GetItem(text));
    }
    // When the number ends up empty, the department column keeps whatever it held; only the name
    // was cleared. A profile that is not found, or cannot be read, also leaves the department as
    // it was.
    if (!text.isEmpty()) {
        clsEmployeeProfile profile;
        try {
            if (profile.GetEmployeeProfile(text))
                grid.setTextMatrix(row, 1, objTabulon->objdepartment().GetItem(profile.DepartmentCode()));
        } catch (const DatabaseError& e) {
            ShowMessage(QStringLiteral("The employee could not be read.\n\n") + DatabaseFailureText(e),
                        MessageFlags::Critical, Title);
        }
    }
    // Always writes, so an emptied or picked number replaces the typed text in the cell.
    return GridCellEnter::Write;
}

} // namespace

frmCustomCalendarStatus::frmCustomCalendarStatus()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      mshList_(new FlexGrid(this)), editor_(nullptr),
      cmdDelete_(new QPushButton(QStringLiteral("Delete Selected Row"), this)),
      cmdSave_(new QPushButton(QStringLiteral("Save"), this)), cmdExit_(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("frmCustomCalendarStatus"));
    setWindowTitle(QStringLiteral("Custom Calendar Status"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    mshList_->setObjectName(QStringLiteral("mshList"));
    mshList_->setMinimumSize(Twips::size(10000, 5000));
    mshList_->setGivingColumn(1);
    layout->addWidget(mshList_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdDelete_->setObjectName(QStringLiteral("cmdDelete"));
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdDelete_->setText(QStringLiteral("&Delete Selected Row"));
    cmdSave_->setText(QStringLiteral("&Save"));
    cmdExit_->setText(QStringLiteral("&Close"));
    for (QPushButton* b : {cmdDelete_, cmdSave_, cmdExit_}) {
        // With auto-default off, Enter, which the cell editor uses, does not press a focused
        // button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    GridCellEditorTable table;
    GridCellColumn employee;
    employee.column = 2;
    employee.guards = TypedTextGuard::Both;
    employee.onEnter = [this](int row, QString& text) { return employeeEntered(*mshList_, row, text); };
    table.columns << employee;
    for (int c = 4; c <= 6; ++c) {
        GridCellColumn number;
        number.column = c;
        number.guards = TypedTextGuard::Both;
        number.accepts = GridCellEditor::digitsOnly;
        number.figure = true;
        table.columns << number;
    }
    // A row after the last only when the last names its employee.
    table.mayAddRow = [this](int lastRow) {
        // An employee number of spaces only counts as empty.
        if (!mshList_->TextMatrix(lastRow, 2).trimmed().isEmpty())
            return true;
        ShowMessage(QStringLiteral("Please select employee."), MessageFlags::Exclamation, Title);
        return false;
    };
    // A key typed on the grid, or the current cell moved there, opens the editor too.
    table.followGrid = true;
    editor_ = new GridCellEditor(mshList_, table);

    connect(cmdDelete_, &QPushButton::clicked, this, [this] { deleteRow(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::reject);
    // Esc goes through the reject override, which asks before dropping unsaved rows.
    EntryKeys::install(this, [this] { reject(); });
}

void frmCustomCalendarStatus::Open()
{
    // The default window is reused, and each Open reloads it, so it always shows the table as on
    // file. It is centred over the main window when there is one; exec blocks until it closes.
    frmCustomCalendarStatus& window = Windows::Default<frmCustomCalendarStatus>();
    window.LoadCustomCalendarStatus();
    window.adjustSize();
    if (const QWidget* main = MainWindowArea::Window())
        window.move(main->x() + (main->width() - window.width()) / 2, main->y() + (main->height() - window.height()) / 2);
    window.exec();
}

void frmCustomCalendarStatus::LoadCustomCalendarStatus()
{
    editor_->hide();
    QVector<QStringList> rows;
    onFile_.clear();
    // onFile_ is cleared first, so after a failed read it stays empty and the grid shows one blank
    // row.
    try {
        const Recordset rs = clsCustomCalendarStatus::Load();
        onFile_ = clsCustomCalendarStatus::RowsOnFile(rs);
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells{QString()};
            for (int c = 0; c < rs.columnCount(); ++c)
                cells << rs.text(r, c);
            rows << cells;
        }
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The custom calendar status could not be read.\n\n") + DatabaseFailureText(e),
                    MessageFlags::Critical, Title);
    }
    // The columns are the table's whether it has rows or not; an empty table gets a row to type in.
    if (rows.isEmpty())
        rows << QStringList();
    mshList_->gridModel()->setTable(clsCustomCalendarStatus::Headings(), rows);
    mshList_->setColWidth(0, 200);
    mshList_->setColWidth(1, 3000);
    mshList_->setColWidth(2, 1200);
    mshList_->setColWidth(3, 2300);
    for (int c = 4; c < Columns; ++c)
        mshList_->setColWidth(c, 1000);
    // Columns may grow beyond the set widths to fit their text.
    WidenColumnsToText(*mshList_);
    mshList_->setEnabled(true);
    // Every heading whole and the last column in view: the department gives way.
    mshList_->fitColumns();
    mshList_->setCurrentCell(1, 2);
    // Moving the current cell while followGrid is on can open the editor, so it is hidden again
    // before the snapshot.
    editor_->hide();
    // The snapshot is taken once the grid is final, so an untouched load compares equal.
    loaded_ = mshList_->rowTexts();
    mshList_->setFocus();
}

bool frmCustomCalendarStatus::HoldsUnsavedEdits() const
{
    return editor_->holdsTyped() || mshList_->rowTexts() != loaded_;
}

void frmCustomCalendarStatus::reject()
{
    if (MayDropEdits(HoldsUnsavedEdits(), DropEditsQuestion, MessageFlags::YesNo, Title))
        QDialog::reject();
}

void frmCustomCalendarStatus::deleteRow()
{
    if (!AskBeforeLosingWork(QStringLiteral("Are you sure you want to delete the selected row?"),
                             MessageFlags::YesNo + MessageFlags::Question, ProgramTitle))
        return;
    editor_->hide();
    // Row 0 is the heading, so a current row of 0 deletes row 1. Example: with 4 rows and row 2
    // current, rows 1 and 3 are kept; the new grid has 3 rows, and the current cell goes to min(2,
    // 2) = 2, the row that followed. Deleting row 3 also lands on row 2.
    const int current = qMax(1, mshList_->Row());
    QVector<QStringList> rows;
    for (int r = 1; r < mshList_->Rows(); ++r) {
        if (r == current)
            continue;
        QStringList cells;
        for (int c = 0; c < Columns; ++c)
            cells << mshList_->TextMatrix(r, c);
        rows << cells;
    }
    // The only row is emptied, not removed.
    if (rows.isEmpty())
        rows << QStringList();
    mshList_->gridModel()->setTable(clsCustomCalendarStatus::Headings(), rows);
    mshList_->setCurrentCell(qMin(current, mshList_->Rows() - 1), 2);
    editor_->hide();
}

void frmCustomCalendarStatus::save()
{
    // A cell being typed in is saved as Enter would take it (an employee number through its
    // lookup).
    if (!editor_->takeTyped())
        return;
    QVector<clsCustomCalendarStatus::Row> rows;
    SaveCycle cycle;
    cycle.title = Title;
    cycle.askFirst = true;
    cycle.question = SaveCycle::ask(QStringLiteral("Are you sure you want to save changes?"));
    cycle.questionTitle = ProgramTitle;
    cycle.check = [this, &rows]() -> std::optional<SaveRefusal> {
        // Only the employee number and the three numbers of each row go to the check and the save;
        // the department and name are shown, not saved.
        for (int r = 1; r < mshList_->Rows(); ++r)
            rows.push_back({mshList_->TextMatrix(r, 2), mshList_->TextMatrix(r, 4), mshList_->TextMatrix(r, 5),
                            mshList_->TextMatrix(r, 6)});
        const QString refusal = clsCustomCalendarStatus::CheckRows(rows);
        if (refusal.isEmpty())
            return std::nullopt;
        return SaveRefusal{refusal};
    };
    cycle.write = [this, &rows] {
        clsCustomCalendarStatus::SaveAll(rows, onFile_);
    };
    cycle.failure = SaveCycle::failureSaying(QStringLiteral("Nothing was saved; the table stays as it was."));
    cycle.saved = QStringLiteral("Data has been successfully saved.");
    // Reloading after the save resets onFile_ and loaded_, so the saved grid counts as unedited.
    cycle.afterSave = [this] { LoadCustomCalendarStatus(); };
    RunSaveCycle(cycle);
}
