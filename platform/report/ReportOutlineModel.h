#pragma once
// The viewer's group tree as a model over the report's outline: a heading nests under the last
// heading of a lower level before it. Nothing is made per heading but a few numbers, so a tree
// of a hundred thousand employees costs the outline and little more; the view asks only for
// the rows it shows. Each row's text is its heading, Qt::UserRole its page (0-based).

#include "ReportOutline.h"

#include <QAbstractItemModel>
#include <QVector>

class ReportOutlineModel final : public QAbstractItemModel {
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    void setOutline(const ReportOutline& outline);
    void clear() { setOutline(ReportOutline()); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    // The outline's heading of an index; the node of the root is the outline's size.
    int nodeOf(const QModelIndex& index) const { return index.isValid() ? int(index.internalId()) : outline_.size(); }

    ReportOutline outline_;
    QVector<qint32> parentOf_;     // per heading: its parent heading, or -1 at the top
    QVector<qint32> rowOf_;        // per heading: its row under its parent
    QVector<qint32> firstChild_;   // per node (the headings, then the root): where its children start in children_
    QVector<qint32> children_;     // the headings, each node's children together, in order
};
