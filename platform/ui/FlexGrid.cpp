/*
 * A spreadsheet-like grid: FlexGridModel is a table model over either held rows of strings or a
 * callback that gives each cell's text on demand, and any edit first copies the callback's cells
 * into held rows. FlexGrid is a read-only QTableView over it that selects whole rows. Its API
 * treats row 0 as the header and row r as model row r-1, while columns count from 0. Column widths
 * are in twips, a zero width hides a column, and a giving column is sized so the visible columns
 * fill the view. The selection's colours follow whether the grid has the focus.
 */
#include "FlexGrid.h"

#include "GridTabKeys.h"
#include "Twips.h"
#include "WindowColours.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

// Replaces the table with held rows and drops any source. Each row is padded with empty cells or
// cut to the header's width, so with 3 headings a row of 5 keeps its first 3 cells. Foregrounds
// and shown headings are cleared; alignments and flag columns are kept.
void FlexGridModel::setTable(QStringList header, QVector<QStringList> rows)
{
    beginResetModel();
    source_ = nullptr;
    sourceRows_ = 0;
    header_ = std::move(header);
    rows_ = std::move(rows);
    foregrounds_.clear();
    shownHeadings_.clear();
    for (QStringList& row : rows_) {
        while (row.size() < header_.size())
            row << QString();
        if (row.size() > header_.size())
            row = row.mid(0, header_.size());
    }
    endResetModel();
}

// With a callback, rows are read through it on each request instead of being held. Without one the
// table has no rows, and a negative count is taken as zero.
void FlexGridModel::setSource(QStringList header, int rows, CellText text)
{
    beginResetModel();
    header_ = std::move(header);
    rows_.clear();
    foregrounds_.clear();
    shownHeadings_.clear();
    source_ = std::move(text);
    sourceRows_ = source_ ? qMax(0, rows) : 0;
    endResetModel();
}

// Copies every cell the source gives into held rows and drops the source, so a later edit changes
// the held copy. Without a source the held rows stay as they are.
void FlexGridModel::holdCells()
{
    if (!source_)
        return;
    QVector<QStringList> held;
    held.reserve(sourceRows_);
    for (int r = 0; r < sourceRows_; ++r) {
        QStringList cells;
        cells.reserve(header_.size());
        for (int c = 0; c < header_.size(); ++c)
            cells << source_(r, c);
        held << cells;
    }
    rows_ = std::move(held);
    source_ = nullptr;
    sourceRows_ = 0;
}

// A cell outside the rows or the header's columns reads as empty. A held row shorter than the
// header also gives empty text through value().
QString FlexGridModel::cell(int row, int column) const
{
    if (row < 0 || row >= rows() || column < 0 || column >= header_.size())
        return {};
    return source_ ? source_(row, column) : rows_[row].value(column);
}

void FlexGridModel::setCell(int row, int column, const QString& text)
{
    // The bounds check comes before holdCells, so an out-of-range write neither changes the cell
    // nor copies the source's cells.
    if (row < 0 || row >= rows() || column < 0 || column >= header_.size())
        return;
    holdCells();
    rows_[row][column] = text;
    emit dataChanged(index(row, column), index(row, column));
}

void FlexGridModel::appendRow()
{
    // Holding first puts the new blank row, as wide as the header, after the rows the source gave.
    holdCells();
    const int row = int(rows_.size());
    beginInsertRows({}, row, row);
    QStringList blank;
    for (qsizetype i = 0; i < header_.size(); ++i)
        blank << QString();
    rows_.append(blank);
    endInsertRows();
}

void FlexGridModel::setHeaderText(int column, const QString& text)
{
    if (column < 0 || column >= header_.size())
        return;
    header_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

// A negative count gives zero columns. An unchanged count returns before holdCells, so the source
// is kept. Otherwise the header and every held row are resized: growing adds empty cells,
// shrinking drops the last columns.
void FlexGridModel::setColumnCount(int count)
{
    count = qMax(0, count);
    if (count == header_.size())
        return;
    holdCells();
    beginResetModel();
    header_.resize(count);
    for (QStringList& row : rows_)
        row.resize(count);
    endResetModel();
}

// Alignments are kept by column index apart from the header. One set for column 5 while there are
// 3 columns is stored and used once the table widens, but the views are told only about an
// existing column.
void FlexGridModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0)
        return;
    if (column >= alignments_.size())
        alignments_.resize(column + 1);
    alignments_[column] = alignment;
    if (column < header_.size()) {
        emit headerDataChanged(Qt::Horizontal, column, column);
        if (rows() > 0)
            emit dataChanged(index(0, column), index(rows() - 1, column), {Qt::TextAlignmentRole});
    }
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment a = alignments_.value(index.column());
        // A column whose alignment is zero gives no value, leaving the view's default.
        return a ? QVariant(int(a)) : QVariant();
    }
    if (role == Qt::ForegroundRole) {
        // Foregrounds are keyed by position, so a colour stays on its row and column when the
        // cell's text changes; setTable and setSource drop them.
        const auto it = foregrounds_.constFind({index.row(), index.column()});
        return it == foregrounds_.constEnd() ? QVariant() : QVariant(*it);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const QString text = cell(index.row(), index.column());
    // In a flag column, 1 or 0, with spaces around allowed, shows as Yes or No. Any other text,
    // and the edit role, give the cell's own text.
    if (role == Qt::DisplayRole && flagColumns_.contains(index.column())) {
        if (text.trimmed() == QLatin1String("1"))
            return QStringLiteral("Yes");
        if (text.trimmed() == QLatin1String("0"))
            return QStringLiteral("No");
    }
    return text;
}

void FlexGridModel::setShownHeadings(QStringList shown)
{
    // An empty or missing entry shows the header's own text. TextMatrix row 0 still reads the
    // header, not these headings.
    shownHeadings_ = std::move(shown);
    if (!header_.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(header_.size()) - 1);
}

void FlexGridModel::setFlagColumns(QList<int> columns)
{
    flagColumns_ = std::move(columns);
    if (rows() > 0 && !header_.isEmpty())
        emit dataChanged(index(0, 0), index(rows() - 1, int(header_.size()) - 1), {Qt::DisplayRole});
}

void FlexGridModel::setCellForeground(int row, int column, const QColor& colour)
{
    if (row < 0 || row >= rows() || column < 0 || column >= header_.size())
        return;
    foregrounds_.insert({row, column}, colour);
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::ForegroundRole});
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal) {
        const Qt::Alignment a = alignments_.value(section);
        return a ? QVariant(int(a)) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < shownHeadings_.size() && !shownHeadings_.at(section).isEmpty() ? shownHeadings_.at(section)
                                                                                       : header_.value(section);
    // The vertical header numbers rows from 1, although the grid hides it.
    return section + 1;
}

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), model_(new FlexGridModel(this))
{
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A zero minimum lets setColumnWidth make a column narrower than the style's minimum.
    horizontalHeader()->setMinimumSectionSize(0);
    // One stop of the window's tab order: Tab leaves the list (a cell editor makes it walk
    // its cells first).
    GridTabKeys::install(this);
    // Starts with the unfocused selection colours until the grid first gets the focus.
    showSelectionFocused(false);
}

QString FlexGrid::TextMatrix(int row, int column) const
{
    // Returns the raw text: a flag cell reads 1 or 0 here, not Yes or No, and a column out of
    // range gives an empty string.
    return row == 0 ? model_->header().value(column) : model_->cell(row - 1, column);
}

QString FlexGrid::shownText(int row, int column) const
{
    // Returns what the grid displays: the shown heading for row 0, and Yes or No for a flag cell.
    if (row == 0)
        return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return model_->data(model_->index(row - 1, column), Qt::DisplayRole).toString();
}

void FlexGrid::setTextMatrix(int row, int column, const QString& text)
{
    if (row == 0)
        model_->setHeaderText(column, text);
    else
        model_->setCell(row - 1, column, text);
}

int FlexGrid::Row() const
{
    const QModelIndex current = currentIndex();
    // The current cell's 1-based grid row, or 0 when there is no current cell.
    return current.isValid() ? current.row() + 1 : 0;
}

void FlexGrid::setRow(int row)
{
    // Only data rows 1 to Rows()-1 are taken. The current column is kept unless there is none or
    // it is hidden; then the first visible column is used.
    if (row < 1 || row >= Rows())
        return;
    const int current = currentIndex().column();
    const int column = current >= 0 && !isColumnHidden(current) ? current : firstVisibleColumn();
    setCurrentIndex(model_->index(row - 1, column));
    selectRow(row - 1);
}

void FlexGrid::returnToRow(int row)
{
    // returning_ is above zero during each of the two calls.
    const auto back = [this, row] {
        ++returning_;
        setRow(row);
        --returning_;
    };
    back();
    // Sets the row again after the pending events are handled, so the row stands even if one of
    // those events moves the current row.
    QTimer::singleShot(0, this, back);
}

int FlexGrid::firstVisibleColumn() const
{
    for (int column = 0; column < Cols(); ++column)
        if (!isColumnHidden(column))
            return column;
    // Returns 0 when every column is hidden.
    return 0;
}

void FlexGrid::showSelectionFocused(bool focused)
{
    QPalette p = palette();
    const QPalette program = QApplication::palette(this);
    // Both the active and inactive groups are set, so the look depends on the grid's focus and not
    // on whether its window is active.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setBrush(group, QPalette::Highlight,
                   focused ? program.brush(group, QPalette::Highlight) : QBrush(WindowColours::GridSelectionWithoutFocus));
        p.setBrush(group, QPalette::HighlightedText,
                   focused ? program.brush(group, QPalette::HighlightedText) : QBrush(WindowColours::EntryText));
    }
    setPalette(p);
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    // A window that lost the activation keeps its look: only a move of the focus in it counts.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        showSelectionFocused(false);
}

void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    showSelectionFocused(true);
    // A grid of whole rows has no cell to show: its first columns stay in view. A grid whose
    // cells are edited one by one keeps its current cell in view instead.
    if (selectionBehavior() == QAbstractItemView::SelectRows)
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

int FlexGrid::Col() const
{
    const QModelIndex current = currentIndex();
    // Columns count from 0, so -1 means no current cell, unlike Row's 0.
    return current.isValid() ? current.column() : -1;
}

void FlexGrid::setCurrentCell(int row, int column)
{
    // Unlike setRow, this moves the current cell without selecting its row.
    if (row < 1 || row >= Rows() || column < 0 || column >= Cols())
        return;
    setCurrentIndex(model_->index(row - 1, column));
}

QVector<QStringList> FlexGrid::rowTexts() const
{
    QVector<QStringList> rows;
    // Gives raw cell texts without the header row, starting from the first data row.
    for (int r = 1; r < Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < Cols(); ++c)
            cells << TextMatrix(r, c);
        rows << cells;
    }
    return rows;
}

long long FlexGrid::ColWidth(int column) const
{
    // A hidden column reads as 0 twips, so setColWidth(c, ColWidth(c)) keeps it hidden.
    return isColumnHidden(column) ? 0 : Twips::fromPixels(columnWidth(column));
}

void FlexGrid::setColWidth(int column, long long twips)
{
    const int pixels = Twips::toPixels(twips);
    // A width that converts to no pixels hides the column instead of drawing it zero wide. Any
    // positive width shows the column again.
    if (pixels <= 0) {
        setColumnHidden(column, true);
        return;
    }
    setColumnHidden(column, false);
    setColumnWidth(column, pixels);
}

void FlexGrid::setGivingColumn(int column)
{
    givingColumn_ = column;
    fitColumns();
}

void FlexGrid::fitColumns()
{
    // Does nothing without a visible giving column in range, or while the grid is disabled.
    if (givingColumn_ < 0 || givingColumn_ >= Cols() || isColumnHidden(givingColumn_) || !isEnabled())
        return;
    QHeaderView* header = horizontalHeader();
    int last = -1;
    for (int c = 0; c < Cols(); ++c)
        if (!isColumnHidden(c))
            last = c;
    // The last column as its texts need (a fill stretched it over the room left), the others
    // at least as wide as their headings; the giving column takes what room is left.
    int others = 0;
    for (int c = 0; c < Cols(); ++c) {
        if (isColumnHidden(c) || c == givingColumn_)
            continue;
        // The last visible column takes the width its texts need. Every other column keeps its
        // current width, raised to its heading's width if narrower.
        const int own = c == last ? sizeHintForColumn(c) : columnWidth(c);
        setColumnWidth(c, qMax(own, header->sectionSizeHint(c)));
        others += columnWidth(c);
    }
    const int room = fillWidth();
    const int heading = header->sectionSizeHint(givingColumn_);
    const int texts = qMax(heading, sizeHintForColumn(givingColumn_));
    // The giving column takes the room left, bounded by its heading and its texts. With room 500,
    // others 300, heading 60 and texts 150, it gets 150 and the last column gains the 50 left.
    // With room-others 40, the heading's 60 wins and nothing is left over.
    setColumnWidth(givingColumn_, qBound(heading, room - others, texts));
    // What room is still left goes to the last column, as a fill gives it.
    if (const int left = room - others - columnWidth(givingColumn_); left > 0)
        setColumnWidth(last, columnWidth(last) + left);
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

int FlexGrid::fillWidth() const
{
    // The viewport's width, less a scroll bar's extent when the rows are taller than the room
    // under the header, whether or not the bar is shown yet. It is never negative.
    int width = contentsRect().width();
    const int rowsHeight = verticalHeader()->length();
    const int viewHeight = contentsRect().height() - horizontalHeader()->height();
    if (rowsHeight > viewHeight)
        width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return qMax(0, width);
}
