#pragma once
// The rows a list of one employee shows: held whole when they were read elsewhere, or read a
// block at a time as the list reaches them. A list read in blocks takes its count and the
// longest text of each column from the database, so showing thousands of rows, their number
// and columns as wide as their texts costs what a few rows cost. No widget here.

#include "database/Recordset.h"

#include <QHash>
#include <QVector>

class Database;

class ListRows {
public:
    // Rows read at a time: a few screens of a grid.
    static constexpr int BlockRows = 100;

    // Every row, read elsewhere.
    void hold(Recordset rows);
    // One employee's rows of a list procedure (sp_GetEmployee..., one statement with its order):
    // the first block now and, when the list is longer, its count and longest texts; any other
    // block when a row of it is asked for. Raises DatabaseError (the rows then stay as they were).
    void open(Database& db, const QString& listProcedure, const QString& empnum);

    int rowCount() const { return count_; }
    // True when every row is at hand (hold), not read in blocks.
    bool held() const { return !db_; }
    // The list's columns (a list of no rows has them too).
    const Recordset& firstBlock() const { return first_; }
    // The block holding `row` (from 0) and the row's place in it, read when it is not at hand.
    // Raises DatabaseError.
    const Recordset& blockOf(int row, int& at) const;
    QString text(int row, int column) const;
    QString text(int row, const QString& column) const;
    // The length of a column's longest text over every row, as text() gives them.
    int longestText(int column) const;
    // The blocks read from the database since the list was opened (the first included).
    int blocksRead() const { return blocksRead_; }

private:
    Database* db_ = nullptr;   // set: rows beyond the first block are read from it
    QString list_;
    QString empnum_;
    int count_ = 0;
    Recordset first_;
    mutable QHash<int, Recordset> blocks_;   // by block number, beyond the first
    mutable int blocksRead_ = 0;
    QVector<int> longest_;   // by column, from the database; empty: every row is in the first block
};
