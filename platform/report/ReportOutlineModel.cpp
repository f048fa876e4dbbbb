/*
 * Builds flat arrays from the outline in setOutline, so index, parent and rowCount are array
 * lookups. A heading's outline index is its QModelIndex internal id, and the root is node n.
 */
#include "ReportOutlineModel.h"

void ReportOutlineModel::setOutline(const ReportOutline& outline)
{
    beginResetModel();
    outline_ = outline;
    const int n = outline_.size();
    parentOf_.fill(-1, n);
    rowOf_.fill(0, n);
    // Each heading's parent: the last heading before it of a lower level.
    QVector<qint32> open;
    QVector<qint32> childCount(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        open.resize(qMin(int(open.size()), outline_.level(i)));
        parentOf_[i] = open.isEmpty() ? -1 : open.last();
        const int node = parentOf_[i] < 0 ? n : parentOf_[i];
        rowOf_[i] = childCount[node]++;
        open << i;
    }
    // A running sum of child counts. It has n+2 entries so that the root, node n, also has an end.
    firstChild_.fill(0, n + 2);
    for (int node = 0; node <= n; ++node)
        firstChild_[node + 1] = firstChild_[node] + childCount[node];
    children_.fill(0, n);
    for (int i = 0; i < n; ++i) {
        const int node = parentOf_[i] < 0 ? n : parentOf_[i];
        // rowOf_ gives each heading its own place inside its parent's run.
        children_[firstChild_[node] + rowOf_[i]] = i;
    }
    endResetModel();
}

QModelIndex ReportOutlineModel::index(int row, int column, const QModelIndex& parent) const
{
    const int node = nodeOf(parent);
    // value() gives 0 past the end, so before any setOutline every node has no rows.
    if (column != 0 || row < 0 || row >= firstChild_.value(node + 1) - firstChild_.value(node))
        return {};
    return createIndex(row, 0, quintptr(children_[firstChild_[node] + row]));
}

QModelIndex ReportOutlineModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const int p = parentOf_[int(child.internalId())];
    return p < 0 ? QModelIndex() : createIndex(rowOf_[p], 0, quintptr(p));
}

int ReportOutlineModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    const int node = nodeOf(parent);
    return firstChild_.value(node + 1) - firstChild_.value(node);
}

int ReportOutlineModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant ReportOutlineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int i = int(index.internalId());
    if (role == Qt::DisplayRole)
        return outline_.label(i);
    if (role == Qt::UserRole)
        return outline_.page(i);
    return {};
}
