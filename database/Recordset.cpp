/*
 * Implements Recordset's typed readers and RecordsetRow's forwarders. Every reader goes through
 * value, which throws DatabaseError for a row or column outside the result; lookups by name go
 * through requireColumn, which throws for an unknown name. Each reader then converts by the
 * column's kind, so NULL gives an empty text, a zero amount, a null date or 0.
 */
#include "Recordset.h"

#include "DatabaseError.h"
#include "DateText.h"

QHash<QString, int> ColumnNames::index(const QStringList& columns)
{
    QHash<QString, int> index;
    for (int i = 0; i < columns.size(); ++i) {
        const QString key = columns[i].toUpper();
        // For the columns "Id", "ID" and "Name": "ID" and "Id" both map to 0, the second column's
        // spelling is not added because its upper-cased key already exists, and "NAME" and "Name"
        // map to 2.
        int first = index.value(key, -1);
        if (first < 0)
            index.insert(key, first = i);
        if (!index.contains(columns[i]))
            index.insert(columns[i], first);
    }
    return index;
}

Recordset::Recordset(QString source, QStringList columns, QVector<ColumnKind> kinds)
    : source_(std::move(source)), columns_(std::move(columns)), kinds_(std::move(kinds)),
      byName_(ColumnNames::index(columns_))
{
}

int Recordset::columnIndex(const QString& name) const
{
    return ColumnNames::find(byName_, name);
}

int Recordset::requireColumn(const QString& name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw DatabaseError(source_, QStringLiteral("the result has no column \"%1\"").arg(name));
    return i;
}

QVariant Recordset::value(int row, int column) const
{
    // Bounds are checked on each access; the error names the source.
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size())
        throw DatabaseError(source_, QStringLiteral("row %1, column %2 is outside the result").arg(row).arg(column));
    return rows_[row][column];
}

QString Recordset::text(int row, int column) const
{
    const QVariant v = value(row, column);
    if (!v.isValid() || v.isNull())
        return {};
    // A kind beyond the columns' list reads as Text, through columnKind.
    switch (columnKind(column)) {
    case ColumnKind::Amount:
        return v.value<Currency>().toString();
    case ColumnKind::Date:
        return DateText::fromDate(v.toDate());
    case ColumnKind::Flag:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return v.toString();
    }
}

Currency Recordset::amount(int row, int column) const
{
    const QVariant v = value(row, column);
    if (!v.isValid() || v.isNull())
        return {};
    if (columnKind(column) == ColumnKind::Amount)
        return v.value<Currency>();
    // A column of another kind is parsed from its text; a text that holds no number gives zero.
    return Currency::parseOrZero(v.toString());
}

QDate Recordset::date(int row, int column) const
{
    const QVariant v = value(row, column);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    const QString s = v.toString();
    // DateText's form is tried first, then an ISO date in the first ten characters, which also
    // takes a timestamp text.
    QDate d = DateText::toDate(s);
    if (!d.isValid())
        d = QDate::fromString(s.left(10), Qt::ISODate);
    return d;
}

qint64 Recordset::number(int row, int column) const
{
    const QVariant v = value(row, column);
    if (!v.isValid() || v.isNull())
        return 0;
    if (columnKind(column) == ColumnKind::Amount)
    {
        // Rounded half away from zero without leaving 64 bits, even at the ends of the range.
        const std::int64_t raw = v.value<Currency>().raw();
        // C++ division truncates toward zero, so rest carries raw's sign: 2.5 × Scale gives whole
        // 2 and rest Scale/2, hence 3; −2.5 × Scale gives −2 and −Scale/2, hence −3.
        const std::int64_t whole = raw / Currency::Scale, rest = raw % Currency::Scale;
        return whole + (rest >= Currency::Scale / 2 ? 1 : rest <= -Currency::Scale / 2 ? -1 : 0);
    }
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    // A fractional number is rounded by qRound64; a value that is no number gives 0.
    const double d = v.toDouble(&ok);
    return ok ? qint64(qRound64(d)) : 0;
}

// Each forwarder passes its row's index; rs_ is a plain pointer, so the Recordset must outlive the
// row.
QVariant RecordsetRow::value(int c) const { return rs_->value(row_, c); }
QVariant RecordsetRow::value(const QString& c) const { return rs_->value(row_, c); }
QString RecordsetRow::text(int c) const { return rs_->text(row_, c); }
QString RecordsetRow::text(const QString& c) const { return rs_->text(row_, c); }
Currency RecordsetRow::amount(int c) const { return rs_->amount(row_, c); }
Currency RecordsetRow::amount(const QString& c) const { return rs_->amount(row_, c); }
QDate RecordsetRow::date(int c) const { return rs_->date(row_, c); }
QDate RecordsetRow::date(const QString& c) const { return rs_->date(row_, c); }
qint64 RecordsetRow::number(int c) const { return rs_->number(row_, c); }
qint64 RecordsetRow::number(const QString& c) const { return rs_->number(row_, c); }
// By name only, so an unknown name raises DatabaseError through requireColumn.
bool RecordsetRow::isNull(const QString& c) const { return rs_->isNull(row_, rs_->requireColumn(c)); }
