#pragma once
// The detached result of a procedure: its columns (names fixed by the procedure,
// looked up without regard to letter case) and its rows, all read into memory.
// Values are normalised at the boundary: amounts are Currency, dates are QDate,
// NULL is an invalid QVariant, so callers see the same thing on every backend.

#include "Currency.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

enum class ColumnKind { Text, Number, Amount, Date, Flag, Blob };

// Columns found by name without regard to letter case, the first of a name winning. The index
// holds each name upper-cased and also as spelled, so a caller that spells a column as the
// result does finds it without upper-casing the name first.
struct ColumnNames {
    static QHash<QString, int> index(const QStringList& columns);
    // -1 when no column has the name.
    static int find(const QHash<QString, int>& index, const QString& name)
    {
        const auto it = index.constFind(name);
        return it != index.constEnd() ? it.value() : index.value(name.toUpper(), -1);
    }
};

class Recordset;

class RecordsetRow {
public:
    RecordsetRow(const Recordset& rs, int row) : rs_(&rs), row_(row) {}
    QVariant value(int column) const;
    QVariant value(const QString& column) const;
    QString text(int column) const;
    QString text(const QString& column) const;
    Currency amount(int column) const;
    Currency amount(const QString& column) const;
    QDate date(int column) const;
    QDate date(const QString& column) const;
    qint64 number(int column) const;
    qint64 number(const QString& column) const;
    bool isNull(const QString& column) const;
    int index() const { return row_; }

private:
    const Recordset* rs_;
    int row_;
};

class Recordset {
public:
    Recordset() = default;
    Recordset(QString source, QStringList columns, QVector<ColumnKind> kinds);
    // The same with the name index (ColumnNames::index) already made: shared, not rebuilt.
    Recordset(QString source, QStringList columns, QVector<ColumnKind> kinds, QHash<QString, int> byName)
        : source_(std::move(source)), columns_(std::move(columns)), kinds_(std::move(kinds)), byName_(std::move(byName)) {}

    void appendRow(QVector<QVariant> row) { rows_.push_back(std::move(row)); }

    const QString& source() const { return source_; }
    int rowCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    int columnCount() const { return int(columns_.size()); }
    const QStringList& columnNames() const { return columns_; }
    QString columnName(int column) const { return columns_.value(column); }
    ColumnKind columnKind(int column) const { return kinds_.value(column, ColumnKind::Text); }
    // -1 when the result has no such column.
    int columnIndex(const QString& name) const;
    bool hasColumn(const QString& name) const { return columnIndex(name) >= 0; }

    // Rows written by an insert, update or delete.
    int affectedRows() const { return affected_; }
    void setAffectedRows(int n) { affected_ = n; }

    RecordsetRow row(int r) const { return RecordsetRow(*this, r); }

    // Raw normalised value; an unknown column name raises DatabaseError.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& column) const { return value(row, requireColumn(column)); }
    // The value as text: NULL is "", a date "MM/dd/yyyy", an amount its shortest exact form
    // ("1500", "12.5"), a flag "1" or "0".
    QString text(int row, int column) const;
    QString text(int row, const QString& column) const { return text(row, requireColumn(column)); }
    // The value as an amount: NULL and non-numbers are zero.
    Currency amount(int row, int column) const;
    Currency amount(int row, const QString& column) const { return amount(row, requireColumn(column)); }
    // The value as a date: NULL and non-dates give a null date.
    QDate date(int row, int column) const;
    QDate date(int row, const QString& column) const { return date(row, requireColumn(column)); }
    // The value as a whole number: NULL and non-numbers are 0.
    qint64 number(int row, int column) const;
    qint64 number(int row, const QString& column) const { return number(row, requireColumn(column)); }
    bool isNull(int row, int column) const { return !value(row, column).isValid() || value(row, column).isNull(); }

    int requireColumn(const QString& name) const;

private:
    QString source_;
    QStringList columns_;
    QVector<ColumnKind> kinds_;
    QHash<QString, int> byName_;   // ColumnNames::index of the columns
    QVector<QVector<QVariant>> rows_;
    int affected_ = 0;
};
