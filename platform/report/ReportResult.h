#pragma once
// The rows a report reads: the result of its one statement or, when its query is written as
// several statements, of each in turn, the rows of the second following the last row of the
// first. Each statement sorts its own rows, so a report whose groups each come from an index
// in their own order (a list after a list) is read without sorting them all together: the
// first page waits for the first rows of the first statement only. A later statement runs
// when the one before it has been read to its end, unless its condition says it has no row
// (ReportStatement): then it does not run at all, which on PostgreSQL spares its plan and its
// transaction. A statement that gives values is read when it is reached, its row not printed;
// values read first can pass over every statement, and the report reads nothing else. A
// statement grouped in turns (ReportTurns) is read for the keys of the "turns:" statement before
// it a turn at a time, and its rows added up, before its first row.

#include "ReportComputedColumns.h"
#include "ReportDefinition.h"
#include "ReportTurns.h"

#include "database/Statement.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class ResultCursor;
struct CursorConnection;

class ReportResult {
public:
    // Runs one statement and hands back its open result; `more` holds values it binds besides
    // the report's own (a turn's keys).
    using Run = std::function<std::unique_ptr<ResultCursor>(const QString& statement, const QHash<QString, SqlValue>& more)>;
    using FieldLookup = std::function<std::optional<QVariant>(const QString&)>;

    // Runs the first statement that prints at once, after the values read ahead of it (so their
    // mistakes show when the report is run). Raises ReportError naming `source` when a later
    // statement's columns are not the first one's, or when a condition names neither a field
    // (`fields`) nor a value read before it. The computed columns of the definition follow the
    // query's own in every row. When the conditions pass over every statement, the result has
    // no row and the columns `columnsWhenNoneRuns`. The columns named in `amounts` that the
    // column registry does not know (a difference, a sum or a CASE under a name of its own)
    // are read as amounts; a column it knows keeps the kind it has there.
    ReportResult(const QString& source, QVector<ReportStatement> statements, Run run, FieldLookup fields = {},
                 const QVector<ReportComputedColumn>& computed = {}, const QStringList& columnsWhenNoneRuns = {},
                 const QStringList& amounts = {});
    ~ReportResult();
    ReportResult(const ReportResult&) = delete;
    ReportResult& operator=(const ReportResult&) = delete;

    const QStringList& columnNames() const { return columns_; }
    // Moves to the next row of this statement, or of the next one with rows; false after the last.
    bool next();
    const QVector<QVariant>& row() const;
    // Sets aside the rest of the running statement's batch and gives its connection, for another
    // reading of the report to go beside it (ReadOnlyCursor::open) before this one reads on;
    // null when no statement is being read.
    std::shared_ptr<CursorConnection> setAside();

private:
    // Whether statement `s` is to run: values it reads are kept, a condition is weighed.
    bool shouldRun(int s);
    // Opens the statement at `running_`, or the first after it that is to run (the values read
    // and the conditions weighed on the way); false when none is left.
    bool openRunning();
    // Declares the amounts the registry cannot know on a statement just opened.
    void readAmounts(ResultCursor& cursor) const;
    // The running statement's columns, whether read at once or in turns.
    const QStringList& runningColumns() const;

    QString source_;
    QVector<ReportStatement> statements_;
    Run run_;
    FieldLookup fields_;
    QStringList amounts_;
    QHash<QString, QVariant> values_;   // by upper-cased column name, from the statements that give values
    int running_ = 0;
    std::unique_ptr<ResultCursor> cursor_;
    ReportTurnKeys turnKeys_;               // of the last "turns:" statement read
    std::unique_ptr<ReportTurns> turns_;    // the running statement's groups, when it is read in turns
    QStringList columns_;        // the query's, then the computed ones
    ReportComputedColumns computed_;
    QVector<QVariant> row_;      // the query's row with the computed values, when there are some
};
