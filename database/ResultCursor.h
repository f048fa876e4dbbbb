#pragma once
// A result read one row at a time. Column names and kinds are settled the way every result
// of this layer settles them (the procedure's shape, then the schema, then the first value
// seen), and values come out normalised as in a Recordset: amounts as Currency, dates as
// QDate, NULL as an invalid QVariant. A Recordset is this read to the end; a report reads
// it row by row, so a long result never sits in memory twice.

#include "Recordset.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

class QSqlQuery;
struct ResultShape;

class ResultCursor {
public:
    // Over a query that has been executed. The owning form keeps the query alive with the cursor.
    ResultCursor(QSqlQuery& executed, QString source, const ResultShape& shape);
    ResultCursor(std::unique_ptr<QSqlQuery> executed, QString source, const ResultShape& shape);
    ~ResultCursor();
    ResultCursor(const ResultCursor&) = delete;
    ResultCursor& operator=(const ResultCursor&) = delete;

    const QString& source() const { return source_; }
    const QStringList& columnNames() const { return names_; }
    int columnCount() const { return int(names_.size()); }
    // Matched without regard to letter case; -1 when the result has no such column.
    int columnIndex(const QString& name) const { return byName_.value(name.toUpper(), -1); }
    // The kind as far as it is known: a column without a declared kind takes that of its first value.
    ColumnKind columnKind(int column) const { return kinds_.value(column, ColumnKind::Text); }
    const QVector<ColumnKind>& columnKinds() const { return kinds_; }

    // Moves to the next row; false after the last. A driver failure raises DatabaseError.
    bool next();
    const QVector<QVariant>& row() const { return row_; }
    QVariant value(int column) const { return row_.value(column); }
    int rowsRead() const { return rowsRead_; }

    // The rest of the rows as a detached Recordset.
    Recordset readAll();

private:
    void describe(const ResultShape& shape);

    std::unique_ptr<QSqlQuery> owned_;
    QSqlQuery* q_;
    QString source_;
    QStringList names_;
    QHash<QString, int> byName_;
    QVector<ColumnKind> kinds_;
    QVector<bool> decided_;
    QVector<QVariant> row_;
    int rowsRead_ = 0;
};
