/*
 * Builds a modal grid editor for one employee's departmental rates: column 0 holds a department
 * code chosen through the department pick list, column 1 its name, and columns 2 to 5 four rates
 * formatted by clsDepartmentalRates::FormatRate. LoadRates reads the rows for the Empnum in the
 * window's properties. It keeps the rows read in onFile_ and a snapshot of the grid texts in
 * loaded_, which HoldsUnsavedEdits compares against when the window is closed. save ends any open
 * cell edit, gathers every grid row, and runs a SaveCycle that checks the rows, asks, writes
 * through SaveAll with onFile_, and reloads on success.
 */
#include "frmDepartmentalRates.h"

#include "clsDepartmentalRates.h"
#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TitleBand.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowColours.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Message");
const QString DuplicateMessage = QStringLiteral("Department already exists. Please select another department");
// Widths in twips of the six columns in grid order, applied by LoadRates; there must be one entry
// per column the loop there walks.
constexpr int Widths[] = {1100, 3400, 1400, 1400, 1400, 1400};

// Row 0 is the heading row, so the codes start at row 1; the codes of blank rows come back as
// empty strings.
QStringList departmentsIn(const FlexGrid& grid)
{
    QStringList codes;
    for (int r = 1; r < grid.Rows(); ++r)
        codes << grid.TextMatrix(r, 0);
    return codes;
}

} // namespace

frmDepartmentalRates::frmDepartmentalRates()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      mshList_(nullptr), editor_(nullptr), cmdSave_(new QPushButton(QStringLiteral("&Save"), this)),
      cmdExit_(new QPushButton(QStringLiteral("&Close"), this))
{
    setObjectName(QStringLiteral("frmDepartmentalRates"));
    setWindowTitle(QStringLiteral("Departmental Rates"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeTitleBand(this, QStringLiteral("DEPARTMENTAL RATES"), QString()));
    mshList_ = new FlexGrid(this);
    mshList_->setObjectName(QStringLiteral("mshList"));
    mshList_->setMinimumSize(Twips::size(10155, 3195));
    layout->addWidget(mshList_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSave_->setObjectName(QStringLiteral("cmdFileValue(0)"));
    cmdExit_->setObjectName(QStringLiteral("cmdFileValue(1)"));
    for (QPushButton* b : {cmdSave_, cmdExit_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    GridCellEditorTable table;
    // Every editable cell refuses a typed single quote; any other text is let through.
    const auto noQuote = [](const QString& typed) { return typed != QLatin1String("'"); };
    GridCellColumn department;
    department.column = 0;
    department.accepts = noQuote;
    // A known code is taken as the pick list takes it (with its name, never a department a row
    // already holds); anything else goes through the pick list. Enter on the row's own code
    // moves on; an emptied code empties the row, which the save then leaves out.
    department.onEnter = [this](int row, QString& text) {
        LookupList& list = objTabulon->objdepartment();
        const QString typed = text.trimmed();
        const QString held = mshList_->TextMatrix(row, 0);
        // The row's own code is kept as it stands, so it never reaches the duplicate check below.
        if (!typed.isEmpty() && typed == held)
            return GridCellEnter::Keep;
        // Emptying a code clears every column of the row, its name and rates included.
        if (typed.isEmpty() && !held.trimmed().isEmpty()) {
            for (int c = 0; c < mshList_->Cols(); ++c)
                mshList_->setTextMatrix(row, c, QString());
            return GridCellEnter::Keep;
        }
        // Refuses any code already held by a row of the grid, showing the duplicate message;
        // otherwise writes the code and its name from the pick list into the row.
        const auto take = [&](const QString& code) {
            if (clsDepartmentalRates::DepartmentInGrid(departmentsIn(*mshList_), code)) {
                ShowMessage(DuplicateMessage, MessageFlags::Exclamation, Title);
                return false;
            }
            mshList_->setTextMatrix(row, 0, code);
            mshList_->setTextMatrix(row, 1, list.GetItem(code));
            return true;
        };
        // A quiet lookup comes first: when it finds a code equal to the typed text, ignoring case,
        // that code is taken without opening the list.
        if (!typed.isEmpty() && list.ShowList(typed, false) && list.Code().compare(typed, Qt::CaseInsensitive) == 0) {
            if (take(list.Code()))
                return GridCellEnter::Keep;
            return GridCellEnter::Stay;
        }
        // Otherwise the list opens on the typed text, at most twice. A duplicate pick shows the
        // message and opens the list once more. A cancel, or a second duplicate, keeps the editor
        // on the cell.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!list.ShowList(text, true))
                return GridCellEnter::Stay;
            if (take(list.Code()))
                return GridCellEnter::Keep;
        }
        return GridCellEnter::Stay;
    };
    table.columns << department;
    // Columns 2 to 5 are the four rates: figures, right-aligned and formatted as LoadRates formats
    // the amounts read.
    for (int c = 2; c <= 5; ++c) {
        GridCellColumn rate;
        rate.column = c;
        rate.accepts = noQuote;
        rate.format = clsDepartmentalRates::FormatRate;
        rate.figure = true;
        rate.alignment = Qt::AlignRight | Qt::AlignVCenter;
        table.columns << rate;
    }
    table.arrows = GridCellEditorTable::AllArrows;
    table.followGrid = true;
    table.background = WindowColours::RateCellEditorBackground;
    table.insetLeft = 40;
    table.insetTop = 30;
    table.narrower = 10;
    editor_ = new GridCellEditor(mshList_, table);

    connect(cmdSave_, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::reject);
    EntryKeys::install(this, [this] { reject(); });
    // Keys act at once: the grid takes the focus as the window opens. Tab walks the cells and
    // goes on to Save and Close (the buttons were made before the grid).
    setFocusProxy(mshList_);
    QWidget::setTabOrder(mshList_, cmdSave_);
    QWidget::setTabOrder(cmdSave_, cmdExit_);
}

bool frmDepartmentalRates::HoldsUnsavedEdits() const
{
    // True when the editor holds text not yet ended with Enter, or when any cell text differs from
    // the snapshot taken at the end of LoadRates.
    return editor_->holdsTyped() || mshList_->rowTexts() != loaded_;
}

void frmDepartmentalRates::reject()
{
    // The question is asked only when there are unsaved edits; otherwise the window closes at
    // once.
    if (MayDropEdits(HoldsUnsavedEdits(), DropEditsQuestion, MessageFlags::YesNo, Title))
        QDialog::reject();
}

void frmDepartmentalRates::Open()
{
    // Taken before the shared window is fetched, so the window is centred over whatever window was
    // active when Open was called.
    QWidget* owner = QApplication::activeWindow();
    // The same instance is reused across openings, so LoadRates runs each time to show the current
    // Empnum.
    frmDepartmentalRates& window = Windows::Default<frmDepartmentalRates>();
    window.LoadRates();
    window.adjustSize();
    if (owner)
        window.move(owner->geometry().center() - window.rect().center());
    window.exec();
}

void frmDepartmentalRates::LoadRates()
{
    // Hidden before the table is rebuilt, so that no edit in progress lands on the new rows.
    editor_->hide();
    const QString empnum = Windows::PropertiesOf<frmDepartmentalRates>().Empnum;
    QVector<QStringList> rows;
    // Cleared before the read, so a failed read leaves no rows on file from an earlier load.
    onFile_.clear();
    try {
        const Recordset rs = clsDepartmentalRates::Load(empnum);
        onFile_ = clsDepartmentalRates::RowsOnFile(rs);
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells{rs.text(r, 0), rs.text(r, 1)};
            for (int c = 2; c <= 5; ++c)
                cells << clsDepartmentalRates::FormatRate(rs.amount(r, c).toString());
            rows << cells;
        }
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The departmental rates could not be read.\n\n") + DatabaseFailureText(e),
                    MessageFlags::Critical, Title);
    }
    // An empty or failed read still leaves one blank row to type into.
    if (rows.isEmpty())
        rows << QStringList();
    mshList_->gridModel()->setTable(clsDepartmentalRates::Headings(), rows);
    for (int c = 0; c < 6; ++c)
        mshList_->setColWidth(c, Widths[c]);
    for (int c = 2; c <= 5; ++c)
        mshList_->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    mshList_->setEnabled(true);
    mshList_->setCurrentCell(1, 0);
    // The editor opens on a click or a key, not by the load.
    editor_->hide();
    // Taken after every cell is set and formatted, so an unchanged grid compares equal in
    // HoldsUnsavedEdits.
    loaded_ = mshList_->rowTexts();
    mshList_->setFocus();
}

void frmDepartmentalRates::save()
{
    // A cell being typed in is saved as Enter would take it; a code its pick list left open
    // to choose keeps the editor there and saves nothing.
    if (!editor_->takeTyped())
        return;
    QVector<clsDepartmentalRates::Row> rows;
    // One entry per grid row, blank rows included, so index i of rows is grid row i + 1.
    for (int r = 1; r < mshList_->Rows(); ++r) {
        clsDepartmentalRates::Row row;
        row.department = mshList_->TextMatrix(r, 0);
        // Rates 0 to 3 come from grid columns 2 to 5.
        for (int c = 0; c < 4; ++c)
            row.rates[c] = mshList_->TextMatrix(r, c + 2);
        rows << row;
    }
    SaveCycle cycle;
    cycle.title = Title;
    cycle.check = [this, &rows]() -> std::optional<SaveRefusal> {
        const std::optional<clsDepartmentalRates::RowRefusal> refusal = clsDepartmentalRates::CheckRows(rows);
        if (!refusal)
            return std::nullopt;
        // The editor opens on the cell at fault, or on what the row lacks.
        const int row = refusal->row + 1;
        const int column = refusal->column;
        return SaveRefusal{refusal->message, MessageFlags::Exclamation, {}, nullptr,
                           [this, row, column] { editor_->open(row, column); }};
    };
    cycle.question = SaveCycle::ask(QStringLiteral("Are you sure you want to save?"));
    cycle.write = [this, &rows] {
        editor_->hide();
        clsDepartmentalRates::SaveAll(Windows::PropertiesOf<frmDepartmentalRates>().Empnum, rows, onFile_);
    };
    cycle.failure =
        SaveCycle::failureSaying(QStringLiteral("The departmental rates could not be saved; the rates on file stay as they were."));
    cycle.saved = QStringLiteral("Data has been successfully saved.");
    // Reloading refreshes onFile_ and loaded_ from what was written, so the saved grid no longer
    // counts as unsaved.
    cycle.afterSave = [this] { LoadRates(); };
    RunSaveCycle(cycle);
}
