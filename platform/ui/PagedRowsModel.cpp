#include "PagedRowsModel.h"

#include <QTimer>

PagedRowsModel::PagedRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void PagedRowsModel::clear()
{
    beginResetModel();
    source_ = {};
    rows_ = 0;
    countPending_ = false;
    countScheduled_ = false;
    ++generation_;
    atEnd_ = true;
    blocks_.clear();
    knownRow_ = -1;
    endResetModel();
}

void PagedRowsModel::setSource(Source source, const QStringList& headers)
{
    beginResetModel();
    source_ = std::move(source);
    headers_ = headers;
    blocks_.clear();
    knownRow_ = -1;
    countPending_ = false;
    countScheduled_ = false;
    ++generation_;
    atEnd_ = false;
    rows_ = 0;
    try {
        // The first block at once: the view shows it without waiting to scroll, or to count.
        const QVector<QStringList>& first = block(0);
        rows_ = int(first.size());
        atEnd_ = rows_ < BlockRows;
    } catch (...) {
        rows_ = 0;
        atEnd_ = true;
        endResetModel();
        throw;
    }
    endResetModel();
    if (!atEnd_ && source_.count) {
        countPending_ = true;
        countScheduled_ = true;
        QTimer::singleShot(0, this, [this, generation = generation_] {
            if (generation != generation_)
                return;
            countScheduled_ = false;
            // Nothing can be reported from the event loop: a count that fails leaves the list
            // growing as it scrolls, and the next action that needs it tries again and says
            // what failed.
            try {
                countNow();
            } catch (...) {
            }
        });
    }
}

void PagedRowsModel::countNow()
{
    if (!countPending_)
        return;
    const int counted = source_.count();
    countPending_ = false;
    countScheduled_ = false;
    atEnd_ = true;
    // Rows added or removed since the first block was read are taken as the count says.
    if (counted > rows_) {
        beginInsertRows({}, rows_, counted - 1);
        rows_ = counted;
        endInsertRows();
    } else if (counted < rows_) {
        beginRemoveRows({}, counted, rows_ - 1);
        rows_ = counted;
        endRemoveRows();
    }
}

const QVector<QStringList>& PagedRowsModel::block(int index) const
{
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
        if (it->first == index) {
            blocks_.splice(blocks_.begin(), blocks_, it);
            return blocks_.front().second;
        }
    }
    blocks_.emplace_front(index, readBlock(index));
    if (int(blocks_.size()) > KeptBlocks)
        blocks_.pop_back();
    return blocks_.front().second;
}

const QVector<QStringList>* PagedRowsModel::blockAtHand(int index) const
{
    for (const auto& [at, rows] : blocks_)
        if (at == index)
            return &rows;
    return nullptr;
}

namespace {

void appendTexts(QVector<QStringList>& texts, const Recordset& rs)
{
    texts.reserve(texts.size() + rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList row;
        row.reserve(rs.columnCount());
        for (int c = 0; c < rs.columnCount(); ++c)
            row << rs.text(r, c);
        texts << row;
    }
}

} // namespace

QVector<QStringList> PagedRowsModel::readBlock(int index) const
{
    QVector<QStringList> texts;
    const auto read = [&](const Recordset& rs) {
        if (headers_.isEmpty())
            headers_ = rs.columnNames();
        appendTexts(texts, rs);
    };
    if (index > 0 && source_.rowsAfter) {
        const QVector<QStringList>* previous = blockAtHand(index - 1);
        if (previous && previous->size() == BlockRows) {
            read(source_.rowsAfter(previous->last(), BlockRows));
            return texts;
        }
        // The known row's block: the rows before it in the block, the row, and the rest.
        const int inBlock = knownRow_ - index * BlockRows;
        if (inBlock >= 0 && inBlock < BlockRows && source_.rowsBefore) {
            const Recordset before = source_.rowsBefore(knownTexts_, inBlock);
            // Fewer rows before it than its place says: the list changed since it was
            // counted, and the offset tells where the block now starts.
            if (before.rowCount() == inBlock) {
                read(before);
                texts << knownTexts_;
                read(source_.rowsAfter(knownTexts_, BlockRows - inBlock - 1));
                return texts;
            }
        }
    }
    read(source_.rows(index * BlockRows, BlockRows));
    return texts;
}

void PagedRowsModel::knowRow(int row, const QStringList& texts)
{
    knownRow_ = row;
    knownTexts_ = texts;
}

QString PagedRowsModel::text(int row, int column) const
{
    if (row < 0 || row >= rows_ || !source_.rows)
        return QString();
    const QVector<QStringList>& rows = block(row / BlockRows);
    const int inBlock = row % BlockRows;
    return inBlock < rows.size() ? rows[inBlock].value(column) : QString();
}

int PagedRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int PagedRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant PagedRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // A view paints while nothing can be reported: a row that cannot be read shows empty
    // and the next action that reads says what failed.
    try {
        return text(index.row(), index.column());
    } catch (...) {
        return QString();
    }
}

QVariant PagedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headers_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool PagedRowsModel::canFetchMore(const QModelIndex& parent) const
{
    // While the count is on its way the view waits for it instead of reading on.
    return !parent.isValid() && !atEnd_ && !countScheduled_ && bool(source_.rows);
}

void PagedRowsModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    int got = 0;
    try {
        got = int(block(rows_ / BlockRows).size());
    } catch (...) {
        atEnd_ = true;
        return;
    }
    if (got < BlockRows) {
        atEnd_ = true;
        countPending_ = false;   // read to the end: the rows are the count
    }
    if (got > 0) {
        beginInsertRows({}, rows_, rows_ + got - 1);
        rows_ += got;
        endInsertRows();
    }
}

bool PagedRowsModel::reach(int row)
{
    if (row >= rows_)
        countNow();
    while (row >= rows_ && canFetchMore({}))
        fetchMore({});
    return row < rows_;
}
