#include "PagedRowsModel.h"

PagedRowsModel::PagedRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void PagedRowsModel::clear()
{
    beginResetModel();
    source_ = {};
    rows_ = 0;
    counted_ = false;
    atEnd_ = true;
    blocks_.clear();
    endResetModel();
}

void PagedRowsModel::setSource(Source source, const QStringList& headers)
{
    beginResetModel();
    source_ = std::move(source);
    headers_ = headers;
    blocks_.clear();
    counted_ = bool(source_.count);
    atEnd_ = false;
    rows_ = 0;
    try {
        if (counted_) {
            rows_ = source_.count();
            atEnd_ = true;
            if (rows_ > 0)
                block(0);   // the first rows at once (and the column names when none were given)
        } else {
            // The first block at once: the view shows it without waiting to scroll.
            const QVector<QStringList>& first = block(0);
            rows_ = int(first.size());
            atEnd_ = rows_ < BlockRows;
        }
    } catch (...) {
        rows_ = 0;
        atEnd_ = true;
        endResetModel();
        throw;
    }
    endResetModel();
}

const QVector<QStringList>& PagedRowsModel::block(int index) const
{
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
        if (it->first == index) {
            blocks_.splice(blocks_.begin(), blocks_, it);
            return blocks_.front().second;
        }
    }
    const Recordset rs = source_.rows(index * BlockRows, BlockRows);
    if (headers_.isEmpty())
        headers_ = rs.columnNames();
    QVector<QStringList> texts;
    texts.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList row;
        row.reserve(rs.columnCount());
        for (int c = 0; c < rs.columnCount(); ++c)
            row << rs.text(r, c);
        texts << row;
    }
    blocks_.emplace_front(index, std::move(texts));
    if (int(blocks_.size()) > KeptBlocks)
        blocks_.pop_back();
    return blocks_.front().second;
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
    return !parent.isValid() && !atEnd_ && bool(source_.rows);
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
    if (got < BlockRows)
        atEnd_ = true;
    if (got > 0) {
        beginInsertRows({}, rows_, rows_ + got - 1);
        rows_ += got;
        endInsertRows();
    }
}

bool PagedRowsModel::reach(int row)
{
    while (row >= rows_ && canFetchMore({}))
        fetchMore({});
    return row < rows_;
}
