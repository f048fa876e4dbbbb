#include "ListRows.h"

#include "database/Database.h"
#include "database/DateText.h"

void ListRows::hold(Recordset rows)
{
    db_ = nullptr;
    list_.clear();
    empnum_.clear();
    count_ = rows.rowCount();
    first_ = std::move(rows);
    blocks_.clear();
    blocksRead_ = 0;
    longest_.clear();
}

void ListRows::open(Database& db, const QString& listProcedure, const QString& empnum)
{
    Recordset first = db.run(Statement(QStringLiteral("EmployeeListBlock")).text(listProcedure).text(empnum).number(0).number(BlockRows));
    int count = first.rowCount();
    QVector<int> longest;
    // A short first block is the whole list; a full one may not be.
    if (count == BlockRows) {
        const Recordset measure = db.run(Statement(QStringLiteral("EmployeeListMeasure")).text(listProcedure).text(empnum));
        count = int(measure.number(0, 0));
        for (int c = 1; c < measure.columnCount(); ++c)
            longest << int(measure.number(0, c));
    }
    db_ = &db;
    list_ = listProcedure;
    empnum_ = empnum;
    count_ = count;
    first_ = std::move(first);
    blocks_.clear();
    blocksRead_ = 1;
    longest_ = std::move(longest);
}

const Recordset& ListRows::blockOf(int row, int& at) const
{
    const int block = db_ ? row / BlockRows : 0;
    at = row - block * BlockRows;
    if (block == 0)
        return first_;
    auto it = blocks_.constFind(block);
    if (it == blocks_.constEnd()) {
        it = blocks_.insert(block, db_->run(Statement(QStringLiteral("EmployeeListBlock"))
                                                 .text(list_)
                                                 .text(empnum_)
                                                 .number(block * BlockRows)
                                                 .number(BlockRows)));
        ++blocksRead_;
    }
    return *it;
}

QString ListRows::text(int row, int column) const
{
    if (row < 0 || row >= count_)
        return {};
    int at = 0;
    const Recordset& block = blockOf(row, at);
    return at < block.rowCount() ? block.text(at, column) : QString();
}

QString ListRows::text(int row, const QString& column) const
{
    return text(row, first_.requireColumn(column));
}

int ListRows::longestText(int column) const
{
    const bool measured = column >= 0 && column < longest_.size();
    const ColumnKind kind = first_.columnKind(column);
    // The database measures a value as its own text; a date, a flag and an amount read as
    // texts of their own form, so only whether the column holds any value carries over.
    if (measured && kind == ColumnKind::Date)
        return longest_[column] > 0 ? int(DateText::fromDate(QDate(2000, 1, 1)).size()) : 0;
    if (measured && kind == ColumnKind::Flag)
        return longest_[column] > 0 ? 1 : 0;
    if (measured && kind != ColumnKind::Amount)
        return longest_[column];
    // Every row at hand, or an amount, whose text the database cannot give: the rows' own texts.
    int longest = 0;
    for (int row = 0; row < count_; ++row)
        longest = qMax(longest, int(text(row, column).size()));
    return longest;
}
