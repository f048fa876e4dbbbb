#pragma once
// A result read one row at a time. Column names and kinds are settled the way every result
// of this layer settles them (the procedure's shape, then the schema, then the first value
// seen), and values come out normalised as in a Recordset: amounts as Currency, dates as
// QDate, NULL as an invalid QVariant. A Recordset is this read to the end; a report reads
// it row by row, so a long result never sits in memory twice.

#include "Recordset.h"
#include "ResultShape.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class QSqlQuery;

// What a cursor reading on a connection of its own holds while it reads (ReadOnlyCursor): let go
// after the query, and the way to open another reading beside it.
struct CursorConnection {
    virtual ~CursorConnection() = default;
};

class ResultCursor {
public:
    // What a statement's results look like: column names, their index by upper-cased name and
    // the kinds the shape or the schema fix. It depends only on the statement and the shape, so
    // a prepared statement works it out on its first run and every later result shares it.
    struct Layout {
        ResultShape shape;                 // the shape it was made for
        QStringList names;
        QHash<QString, int> byName;        // ColumnNames::index of the names
        QVector<ColumnKind> kinds;
        QVector<bool> decided;             // fixed by the shape or the schema; the rest by the first value
    };

    // Over a query that has been executed. The owning form keeps the query alive with the cursor.
    ResultCursor(QSqlQuery& executed, QString source, const ResultShape& shape);
    // The same, reusing `layout` when it was made for this shape, else making it afresh there.
    ResultCursor(QSqlQuery& executed, QString source, const ResultShape& shape, std::shared_ptr<const Layout>& layout);
    ResultCursor(std::unique_ptr<QSqlQuery> executed, QString source, const ResultShape& shape);
    // Over a query read in batches on a connection of its own: when a batch has been read,
    // `nextBatch` runs the next one on the same query (given how many rows the last one had)
    // and says whether it did. `connection` is let go after the query. `beforeRow`, when given,
    // runs before each row but a batch's first (which came with the batch) is read: a
    // reading that waits for its rows while the program turns.
    using NextBatch = std::function<bool(QSqlQuery&, int rowsInBatch)>;
    ResultCursor(std::shared_ptr<CursorConnection> connection, std::unique_ptr<QSqlQuery> executed, QString source,
                 NextBatch nextBatch, std::function<void()> beforeRow = {});
    // The same, over a query that `connection` holds (and may keep for another reading once
    // the cursor lets it go).
    ResultCursor(std::shared_ptr<CursorConnection> connection, QSqlQuery& executed, QString source, NextBatch nextBatch);
    ~ResultCursor();
    ResultCursor(const ResultCursor&) = delete;
    ResultCursor& operator=(const ResultCursor&) = delete;

    const QString& source() const { return source_; }
    // The connection of its own the rows come from, or null.
    const std::shared_ptr<CursorConnection>& connection() const { return connection_; }
    const QStringList& columnNames() const { return layout_->names; }
    int columnCount() const { return int(layout_->names.size()); }
    // Matched without regard to letter case; -1 when the result has no such column.
    int columnIndex(const QString& name) const { return ColumnNames::find(layout_->byName, name); }
    // The kind as far as it is known: a column without a declared kind takes that of its first value.
    ColumnKind columnKind(int column) const { return kinds_.value(column, ColumnKind::Text); }
    const QVector<ColumnKind>& columnKinds() const { return kinds_; }
    // Before the first row: the column's values come out as this kind. For a statement that
    // lives outside the catalogue (a report's) and computes a column the schema cannot know.
    void declareKind(int column, ColumnKind kind);

    // Moves to the next row; false after the last. A driver failure raises DatabaseError.
    bool next();
    const QVector<QVariant>& row() const { return row_; }
    QVariant value(int column) const { return row_.value(column); }
    int rowsRead() const { return rowsRead_; }

    // Reads the rest of the batch the connection is sending into the cursor, which gives them
    // before it asks for its next batch: its connection then waits on no row, and another reading
    // may go on it meanwhile (ReadOnlyCursor::open's `beside`). Nothing to do for a statement not
    // read in batches.
    void setBatchAside();

    // The rest of the rows as a detached Recordset.
    Recordset readAll();

private:
    static std::shared_ptr<const Layout> describe(const QSqlQuery& q, const ResultShape& shape);
    void start();
    // The driver's value of column i, as this cursor gives it.
    void take(int i, QVariant v);

    std::shared_ptr<CursorConnection> connection_;   // outlives the query
    std::unique_ptr<QSqlQuery> owned_;
    QSqlQuery* q_;
    NextBatch nextBatch_;
    std::function<void()> beforeRow_;
    int rowsInBatch_ = 0;
    QList<QVector<QVariant>> setAside_;   // the batch's rows read ahead, as the driver gave them
    qsizetype setAsideAt_ = 0;
    bool batchEnded_ = false;             // its last row read ahead: the next batch comes next
    QString source_;
    std::shared_ptr<const Layout> layout_;
    QVector<ColumnKind> kinds_;        // the layout's, with the open columns decided as rows come
    QVector<bool> decided_;
    QVector<QVariant> row_;
    int rowsRead_ = 0;
};
