/*
 * Runs one of the two position grids edited in place, configured entirely by a
 * PositionGridSettings. The constructor builds the grid, a cell editor over column 2 and the
 * Refresh and Save buttons, then loads at once. load reads the rows through clsPositionGrid, shows
 * them and remembers each row's column 2 text under its column 0 code in loaded_.
 * HoldsUnsavedEdits and save both compare the grid with loaded_. A successful save writes the
 * saved values back into loaded_, so the next comparison starts from what is on file.
 */
#include "PositionGridWindow.h"

#include "database/DatabaseError.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/modGridFunctions.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every window of the two says "Position Level" in its questions and messages.
const QString title = QStringLiteral("Position Level");

// Only column 2 takes typing, and its text is upper-cased as it is formatted. The up, down and
// left arrows move within the grid, and moving past the last row goes to the first row.
GridCellEditorTable editorTable(bool wholeNumbers)
{
    GridCellEditorTable table;
    GridCellColumn edited;
    edited.column = 2;
    // Letters in capitals; an apostrophe stays as typed.
    edited.guards = TypedTextGuard::UpperCase;
    edited.format = [](const QString& text) { return text.toUpper(); };
    edited.alignment = Qt::AlignCenter;
    edited.figure = wholeNumbers;
    table.columns = {edited};
    table.pastLastRow = GridCellEditorTable::PastLastRow::FirstRow;
    table.arrows = GridCellEditorTable::UpDown | GridCellEditorTable::Left;
    table.followGrid = true;
    return table;
}

} // namespace

PositionGridWindow::PositionGridWindow(const PositionGridSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      settings_(settings), mshList_(new FlexGrid(this)), editor_(nullptr),
      cmdRefresh_(new QPushButton(QStringLiteral("&Refresh"), this)), cmdSave_(new QPushButton(QStringLiteral("&Save"), this))
{
    setObjectName(settings.windowName);
    setWindowTitle(settings.caption);
    mshList_->setObjectName(QStringLiteral("mshList"));
    cmdRefresh_->setObjectName(QStringLiteral("cmdFileValue(2)"));
    cmdSave_->setObjectName(QStringLiteral("cmdFileValue(3)"));
    // The editor's table depends on the settings, so whole-number grids get a figure column.
    editor_ = new GridCellEditor(mshList_, editorTable(settings.wholeNumbers));

    // The grid's minimum width is the sum of the configured column widths plus 400 twips, with a
    // height of 5000 twips. For example, widths 1000, 3000 and 1500 give 5900 x 5000 twips.
    int width = 0;
    for (int w : settings.widths)
        width += w;
    auto* layout = new QVBoxLayout(this);
    mshList_->setMinimumSize(Twips::size(width + 400, 5000));
    layout->addWidget(mshList_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRefresh_);
    buttons->addWidget(cmdSave_);
    layout->addLayout(buttons);
    // Refresh hides the cell editor before reading the rows again.
    connect(cmdRefresh_, &QPushButton::clicked, this, [this] {
        editor_->hide();
        load();
    });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { save(); });
    EntryKeys::install(this);
    // Loading comes before setFixedSize, so the fixed size is taken from the sizeHint of the
    // filled grid.
    load();
    setFixedSize(sizeHint());
}

void PositionGridWindow::SetupGrid()
{
    // A column whose width is missing from settings_.widths gets the default that QList::value
    // returns, which is 0.
    mshList_->setCols(int(settings_.captions.size()));
    for (int c = 0; c < settings_.captions.size(); ++c) {
        mshList_->gridModel()->setHeaderText(c, settings_.captions.at(c));
        mshList_->setColWidth(c, settings_.widths.value(c));
        mshList_->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void PositionGridWindow::load()
{
    // Centres on the main window when there is one. For example, a main window at x 100 and 800
    // wide with this window 400 wide gives x = 100 + 400 - 200 = 300.
    if (const QWidget* main = MainWindowArea::Window())
        move(main->x() + main->width() / 2 - width() / 2, main->y() + main->height() / 2 - height() / 2);
    SetupGrid();
    Recordset rows;
    // On a database failure the message is shown and rows stays empty. FillGrid then leaves the
    // disabled no-items grid.
    try {
        rows = clsPositionGrid::Read(settings_);
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The positions could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical, title);
    }
    // Names columns 1 to n for n captions, so three captions give "(1),(2),(3)". Column 0 is never
    // named, so it stays hidden while still holding the code that loaded_ is keyed by.
    QString visible;
    for (int c = 1; c <= settings_.captions.size(); ++c)
        visible += (c > 1 ? QStringLiteral(",") : QString()) + QStringLiteral("(%1)").arg(c);
    FillGrid(*mshList_, rows, visible, QString());
    // FillGrid replaces the headers and widths with field names and text-fitted sizes, so the
    // configured ones are put back. This is skipped for an empty result so the no-items column
    // keeps its heading.
    if (!rows.isEmpty())
        SetupGrid();
    // loaded_ is filled only from an enabled grid, meaning one with rows. A code that appears
    // twice keeps the later row's value.
    loaded_.clear();
    if (mshList_->isEnabled())
        for (int r = 1; r < mshList_->Rows(); ++r)
            loaded_.insert(mshList_->TextMatrix(r, 0), mshList_->TextMatrix(r, 2));
}

bool PositionGridWindow::HoldsUnsavedEdits() const
{
    // A disabled grid shows no rows, so there is nothing to lose.
    if (!mshList_->isEnabled())
        return false;
    if (editor_->holdsTyped())
        return true;
    // Both sides are trimmed, so blanks alone never count as an edit. A code missing from loaded_
    // compares against an empty text.
    for (int r = 1; r < mshList_->Rows(); ++r)
        if (mshList_->TextMatrix(r, 2).trimmed() != loaded_.value(mshList_->TextMatrix(r, 0)).trimmed())
            return true;
    return false;
}

void PositionGridWindow::closeEvent(QCloseEvent* event)
{
    // The base handler runs only when MayCloseDroppingEdits allows the close.
    if (MayCloseDroppingEdits(event, HoldsUnsavedEdits(), title))
        QWidget::closeEvent(event);
}

void PositionGridWindow::save()
{
    // A cell being typed in is saved as Enter would take it.
    if (!editor_->takeTyped())
        return;
    QVector<clsPositionGrid::Row> rows;
    SaveCycle cycle;
    cycle.title = title;
    cycle.askFirst = true;
    cycle.question = SaveCycle::ask(QStringLiteral("Are you sure you want to save changes?"));
    // check must run before write: it fills rows, which write then saves. rows is captured by
    // reference and lives on this stack frame until RunSaveCycle returns. Every row is collected,
    // then narrowed by ChangedRows before CheckRows judges them. A non-empty message refuses the
    // save.
    cycle.check = [this, &rows]() -> std::optional<SaveRefusal> {
        if (mshList_->isEnabled())
            for (int r = 1; r < mshList_->Rows(); ++r) {
                const QString code = mshList_->TextMatrix(r, 0);
                rows.push_back({code, mshList_->TextMatrix(r, 2), loaded_.value(code)});
            }
        rows = clsPositionGrid::ChangedRows(rows);
        const QString refusal = clsPositionGrid::CheckRows(settings_, rows);
        if (refusal.isEmpty())
            return std::nullopt;
        return SaveRefusal{refusal};
    };
    cycle.write = [this, &rows] {
        // A code returned by SaveAll is reported through ChangedByOther as a refusal. loaded_ is
        // updated only when nothing was returned, and is stored trimmed to match the comparison in
        // HoldsUnsavedEdits.
        if (const std::optional<QString> changed = clsPositionGrid::SaveAll(settings_, rows))
            throw SaveRefusal{clsPositionGrid::ChangedByOther(settings_, *changed)};
        for (const clsPositionGrid::Row& r : rows)
            loaded_[r.code] = r.value.trimmed();
    };
    cycle.failure = [](const DatabaseError& e) { return QStringLiteral("Nothing was saved.\n\n") + DatabaseFailureText(e); };
    cycle.saved = settings_.successMessage;
    // The grid is read again after a save only when the settings ask for it. Otherwise it keeps
    // what the clerk typed, which now matches loaded_.
    cycle.afterSave = [this] {
        if (settings_.reloadAfterSave) {
            editor_->hide();
            load();
        }
    };
    RunSaveCycle(cycle);
}

// The level and item count grids are windows of their own, over the main window.
void frmPositionLevel::Open()
{
    // Both windows open through the window registry and are shown over the main window.
    MainWindowArea::ShowOver(&Windows::ShownOrFresh<frmPositionLevel>());
}

void frmPositionItemMngr::Open()
{
    MainWindowArea::ShowOver(&Windows::ShownOrFresh<frmPositionItemMngr>());
}
