#pragma once
// A summary's grouping read a turn of employees at a time, so that the clerk sees it count.
// A summary whose groups each sum lines of the whole payroll (by pay item, by department) has
// the database group every line before its first row: one statement, seconds at a large site,
// with nothing to count meanwhile. Read instead for the employees a turn at a time (a range of
// their numbers, from the "turns:" statement before it), the same statement groups each turn's
// lines, and the rows of all the turns that agree in the grouped columns are added up here:
// after every turn the wait hears how many employees have been read (ReadWait::tellRead), and
// a cancel stops the turn on its database as it stops any reading.
//
// A turn's rows come in the statement's order, and the groups keep the database's order: each
// turn says how its groups follow one another, and a group the turns never showed beside
// another is placed by its values (numbers, dates, amounts, then texts by character). Rows that
// agree in the grouped columns are added up: a number or an amount (a SUM, a COUNT) is added,
// anything else keeps the greatest (a MAX, or a name the group decides). A count of distinct
// employees adds up too, since no employee is in two turns. The groups are held in memory, so
// this is for summaries of few groups.
//
// A turn takes about TurnMs: the first FirstTurn employees, then as many as the last turn's
// pace allows, so that a short statement is not started a thousand times.

#include "database/Statement.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class ResultCursor;

// The keys of a "turns:" statement, in its order: each block's first and last, which is what a
// turn binds, so that the keys of a hundred thousand employees take a few thousand values.
class ReportTurnKeys {
public:
    static constexpr int Block = 50;

    explicit ReportTurnKeys(int block = Block) : block_(block) {}

    void add(const QVariant& key);
    int count() const { return count_; }
    int block() const { return block_; }
    // The first and the last key of a block of `block()` keys (the last block may be short).
    QVariant first(int block) const { return firsts_.at(block); }
    QVariant last(int block) const { return lasts_.at(block); }
    int blocks() const { return int(firsts_.size()); }
    // The keys the blocks before `block` hold.
    int keysBefore(int block) const { return qMin(count_, block * block_); }

private:
    int block_;
    QVector<QVariant> firsts_;
    QVector<QVariant> lasts_;
    int count_ = 0;
};

class ReportTurns {
public:
    static constexpr int FirstTurn = 200;
    static constexpr int TurnMs = 250;

    // Opens the statement for the keys from `first` to `last`: null values for the one reading
    // that gives the columns when there is no key at all.
    using OpenTurn = std::function<std::unique_ptr<ResultCursor>(const SqlValue& first, const SqlValue& last)>;

    // Reads every turn and adds up their rows; raises what the reading raises, ReadCancelled
    // when the clerk cancelled, and ReportError naming `source` when a grouped column is not
    // one of the statement's.
    ReportTurns(const QString& source, const ReportTurnKeys& keys, const QStringList& groupedBy, const OpenTurn& open,
                int firstTurn = FirstTurn);

    const QStringList& columnNames() const { return columns_; }
    // The groups in the database's order, one at a time.
    bool next();
    const QVector<QVariant>& row() const { return rows_.at(std::size_t(order_.at(std::size_t(at_)))); }

    // Whether group a comes before group b by their grouped values alone (for groups the turns
    // never showed together).
    static bool comesBefore(const QVector<QVariant>& a, const QVector<QVariant>& b, const QVector<int>& keyColumns);

private:
    void readTurn(ResultCursor& turn);
    QString keyOf(const QVector<QVariant>& row) const;
    static void addUp(QVariant& into, const QVariant& more);

    QString source_;
    QStringList columns_;
    QVector<int> keyColumns_;
    std::vector<QVector<QVariant>> rows_;   // a group's added-up row
    QHash<QString, int> byKey_;
    std::vector<int> order_;                // the groups in printed order
    int at_ = -1;
};
