#pragma once
// A list model that reads its rows a block at a time, as a view reaches them, so a list of
// any length shows its first rows at once and holds only a few blocks in memory. The rows
// come from a source that reads one block (offset, count) in the list's order; with a count
// the view's scroll bar is true from the start, without one the rows grow as the view
// scrolls (canFetchMore / fetchMore).

#include "database/Recordset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVector>
#include <functional>
#include <list>

class PagedRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int BlockRows = 200;
    static constexpr int KeptBlocks = 16;

    struct Source {
        std::function<Recordset(int offset, int count)> rows;
        std::function<int()> count;   // optional
    };

    explicit PagedRowsModel(QObject* parent = nullptr);

    // Starts over on a new source and reads its count (when it has one) and its first block.
    // Without headers the first block's column names head the columns. Raises what the source raises.
    void setSource(Source source, const QStringList& headers);
    void clear();

    // The text of a cell, read from its block (which is fetched when it is not at hand).
    QString text(int row, int column) const;
    QStringList headers() const { return headers_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Reads on until `row` is a row of the list (no count) ; false when the list is shorter.
    bool reach(int row);

private:
    const QVector<QStringList>& block(int index) const;

    Source source_;
    mutable QStringList headers_;   // as given, else the first block's column names
    int rows_ = 0;             // rows known: the count, or those fetched so far
    bool counted_ = false;
    bool atEnd_ = false;
    // The blocks at hand, the most recently used first.
    mutable std::list<std::pair<int, QVector<QStringList>>> blocks_;
};
