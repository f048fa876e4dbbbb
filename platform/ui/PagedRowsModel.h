#pragma once
// A list model that reads its rows a block at a time, as a view reaches them, so a list of
// any length shows its first rows at once and holds only a few blocks in memory. The rows
// come from a source that reads one block (offset, count) in the list's order. The first
// block is read at once; a list longer than that grows as the view scrolls (canFetchMore /
// fetchMore) until its count is read. A source with a count has it read on the event loop
// right after the first rows, so counting a long list never holds them up, and the scroll
// bar is true from then on; countNow() reads it at once for a caller that needs every row.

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
        // Optional: `count` rows that follow the given row (its texts as a block holds them) in
        // the list's order. A block after one at hand is read through it, so reading on far
        // down a long list does not make the database step past every row before it again.
        std::function<Recordset(const QStringList& after, int count)> rowsAfter;
        // Optional, with rowsAfter: `count` rows that come before the given row, in the list's
        // order. A block around a row known by its place (knowRow) is read through the two.
        std::function<Recordset(const QStringList& before, int count)> rowsBefore;
    };

    explicit PagedRowsModel(QObject* parent = nullptr);

    // Starts over on a new source and reads its first block; its count (when it has one) comes
    // later, unless the first block is short and so is the whole list. Without headers the
    // first block's column names head the columns. Raises what the source raises.
    void setSource(Source source, const QStringList& headers);
    // Reads the count now when it is still to come, so that rowCount() is every row of the
    // list. Raises what the source raises (the rows stay as they were).
    void countNow();
    // True once rowCount() is every row: counted, or read to the end.
    bool complete() const { return atEnd_; }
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

    // Reads on (or counts) until `row` is a row of the list; false when the list is shorter.
    bool reach(int row);
    // Tells the model that `row` holds these texts (as a block holds them), as a search found
    // it, so the block around it is read by seeking from that row (rowsBefore, rowsAfter)
    // instead of by an offset the database would step over. Kept until the source changes.
    void knowRow(int row, const QStringList& texts);

private:
    const QVector<QStringList>& block(int index) const;
    const QVector<QStringList>* blockAtHand(int index) const;
    QVector<QStringList> readBlock(int index) const;

    Source source_;
    mutable QStringList headers_;   // as given, else the first block's column names
    int rows_ = 0;             // rows known: the count, or those fetched so far
    bool countPending_ = false;   // the source has a count not read yet
    bool countScheduled_ = false; // ... and it is to be read on the event loop
    quint64 generation_ = 0;      // which source a count scheduled on the event loop belongs to
    bool atEnd_ = false;
    // The blocks at hand, the most recently used first.
    mutable std::list<std::pair<int, QVector<QStringList>>> blocks_;
    int knownRow_ = -1;          // a row known by its place (knowRow), -1 for none
    QStringList knownTexts_;
};
