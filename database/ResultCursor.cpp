/*
 * Reads a query's result one row at a time into a reused row_, normalising each value to its
 * column's kind, and can gather every row into a Recordset. describe builds a shareable Layout of
 * names, a name index and kinds from the query's record and a ResultShape. start copies its kinds
 * into per-cursor state, which the first non-null value of an undecided column then settles. A
 * batched cursor has a nextBatch callback that refills the query when a batch runs out, and
 * setBatchAside can buffer the rest of the current batch; next serves that buffer before touching
 * the query again.
 */
#include "ResultCursor.h"

#include "Database.h"
#include "DatabaseError.h"
#include "DateText.h"
#include "DriverFault.h"
#include "Migrations.h"
#include "ReadWait.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Used only for columns with no declared kind: a Double becomes Number, never Amount, so an amount
// column must be declared to be read as Currency.
ColumnKind kindOfValue(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return ColumnKind::Date;
    case QMetaType::QByteArray:
        return ColumnKind::Blob;
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Short:
        return ColumnKind::Number;
    case QMetaType::Bool:
        return ColumnKind::Flag;
    default:
        return ColumnKind::Text;
    }
}

// Takes the value by value: a text or number, the most common, passes through without a copy.
QVariant normalise(QVariant v, ColumnKind kind)
{
    // Every kind gives an invalid QVariant for NULL, as Recordset expects.
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (kind) {
    case ColumnKind::Amount: {
        bool ok = false;
        // An amount arrives as the whole count of Currency's smallest unit and is kept as it is.
        const qint64 raw = v.toLongLong(&ok);
        if (ok)
            return QVariant::fromValue(Currency::fromRaw(raw));
        // A computed amount that is no longer a whole count of ten-thousandths.
        const double d = v.toDouble(&ok);
        return ok ? QVariant::fromValue(Currency::fromRaw(qint64(qRound64(d)))) : QVariant();
    }
    case ColumnKind::Date: {
        if (v.typeId() == QMetaType::QDate)
            return v;
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().date();
        const QString s = v.toString();
        // The ISO form is tried first, then DateText's; a text that is neither becomes NULL.
        QDate d = QDate::fromString(s.left(10), Qt::ISODate);
        if (!d.isValid())
            d = DateText::toDate(s);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case ColumnKind::Blob:
        return v.toByteArray();
    default:
        return v;
    }
}

} // namespace

ResultCursor::ResultCursor(QSqlQuery& executed, QString source, const ResultShape& shape)
    : q_(&executed), source_(std::move(source)), layout_(describe(executed, shape))
{
    start();
}

ResultCursor::ResultCursor(QSqlQuery& executed, QString source, const ResultShape& shape,
                           std::shared_ptr<const Layout>& layout)
    : q_(&executed), source_(std::move(source))
{
    // The caller's cached layout is reused when its shape matches, and is replaced otherwise, so
    // cursors of one shape share a single Layout.
    if (!layout || !(layout->shape == shape))
        layout = describe(executed, shape);
    layout_ = layout;
    start();
}

ResultCursor::ResultCursor(std::unique_ptr<QSqlQuery> executed, QString source, const ResultShape& shape)
    : owned_(std::move(executed)), q_(owned_.get()), source_(std::move(source)), layout_(describe(*q_, shape))
{
    start();
}

// The cursor holds the connection through the shared pointer for as long as it reads; beforeRow
// runs before each row except a batch's first.
ResultCursor::ResultCursor(std::shared_ptr<CursorConnection> connection, std::unique_ptr<QSqlQuery> executed, QString source,
                           NextBatch nextBatch, std::function<void()> beforeRow)
    : connection_(std::move(connection)), owned_(std::move(executed)), q_(owned_.get()), nextBatch_(std::move(nextBatch)),
      beforeRow_(std::move(beforeRow)), source_(std::move(source)), layout_(describe(*q_, ResultShape{}))
{
    start();
}

ResultCursor::ResultCursor(std::shared_ptr<CursorConnection> connection, QSqlQuery& executed, QString source,
                           NextBatch nextBatch)
    : connection_(std::move(connection)), q_(&executed), nextBatch_(std::move(nextBatch)), source_(std::move(source)),
      layout_(describe(*q_, ResultShape{}))
{
    start();
}

ResultCursor::~ResultCursor() = default;

std::shared_ptr<const ResultCursor::Layout> ResultCursor::describe(const QSqlQuery& q, const ResultShape& shape)
{
    auto layout = std::make_shared<Layout>();
    layout->shape = shape;
    const QSqlRecord rec = q.record();
    const SchemaColumns& schema = SchemaColumns::instance();
    const int n = rec.count();
    QStringList sourceNames;   // the columns as the statement names them
    for (int i = 0; i < n; ++i) {
        QString name = rec.fieldName(i);
        // Only an all-lower-case name is mapped to the schema's spelling; a name with any capital
        // is kept as the statement wrote it.
        if (name == name.toLower())
            name = schema.canonicalName(name);   // PostgreSQL folds unquoted names to lower case
        sourceNames << name;
        // The shape renames by position; columns beyond its list keep the statement's names.
        layout->names << (i < shape.columns.size() ? shape.columns.at(i) : name);
    }
    layout->byName = ColumnNames::index(layout->names);
    // Kinds decided from what is declared; columns left open take the kind of their first non-null value.
    layout->kinds.fill(ColumnKind::Text, n);
    layout->decided.fill(false, n);
    for (int i = 0; i < n; ++i) {
        const QString key = layout->names[i].toUpper();
        // shape.kinds is keyed by the upper-cased name.
        if (shape.kinds.contains(key)) {
            layout->kinds[i] = shape.kinds.value(key);
            layout->decided[i] = true;
        } else {
            // A column the shape renamed to a heading ("Start") has the kind of the column it
            // reads ("DateStart"), whatever another table's column of the heading's name holds.
            const ColumnKind k = schema.kind(sourceNames[i], ColumnKind::Text);
            if (k != ColumnKind::Text) {
                layout->kinds[i] = k;
                layout->decided[i] = true;
            }
        }
    }
    return layout;
}

void ResultCursor::start()
{
    // These are copies, so declareKind and the first values change only this cursor and never the
    // shared Layout.
    kinds_ = layout_->kinds;
    decided_ = layout_->decided;
    row_.resize(layout_->names.size());
}

void ResultCursor::declareKind(int column, ColumnKind kind)
{
    // The kind can change only before the first row, since earlier rows would already have been
    // normalised under the old kind.
    Q_ASSERT(rowsRead_ == 0);
    if (column < 0 || column >= kinds_.size())
        return;
    kinds_[column] = kind;
    decided_[column] = true;
}

void ResultCursor::take(int i, QVariant v)
{
    // The first non-null value settles the kind; NULLs before it are invalid under any kind.
    if (!decided_[i] && v.isValid() && !v.isNull()) {
        kinds_[i] = kindOfValue(v);
        decided_[i] = true;
    }
    row_[i] = normalise(std::move(v), kinds_[i]);
}

void ResultCursor::setBatchAside()
{
    if (!nextBatch_ || batchEnded_)
        return;
    const int n = int(row_.size());
    for (;;) {
        // A batch's first row came with the batch, so beforeRow_ is skipped for it.
        if (beforeRow_ && rowsInBatch_ > 0)
            beforeRow_();
        if (!q_->next())
            break;
        QVector<QVariant> raw(n);
        for (int i = 0; i < n; ++i)
            raw[i] = q_->value(i);
        setAside_.push_back(std::move(raw));
        ++rowsInBatch_;
    }
    // A failure stays on the query: next() meets it after the rows read before it.
    batchEnded_ = !q_->lastError().isValid();
}

bool ResultCursor::next()
{
    // Buffered rows are served first; once the buffer is drained it is cleared, so a later
    // setBatchAside starts afresh.
    if (setAsideAt_ < setAside_.size()) {
        QVector<QVariant>& raw = setAside_[setAsideAt_++];
        for (int i = 0; i < int(row_.size()); ++i)
            take(i, std::move(raw[i]));
        if (setAsideAt_ == setAside_.size()) {
            setAside_.clear();
            setAsideAt_ = 0;
        }
        ++rowsRead_;
        return true;
    }
    bool more = false;
    if (batchEnded_) {
        // The query already reported the end of its batch during setBatchAside, so it is not
        // stepped again and next goes straight to asking for the next batch.
        batchEnded_ = false;
    } else {
        // The first row of a batch came with the batch.
        if (beforeRow_ && rowsInBatch_ > 0)
            beforeRow_();
        more = q_->next();
    }
    // nextBatch receives the count of rows read from the batch just ended; true means the query
    // now holds a new batch, whose row count starts from zero.
    if (!more && !q_->lastError().isValid() && nextBatch_ && nextBatch_(*q_, rowsInBatch_)) {
        rowsInBatch_ = 0;
        more = q_->next();
    }
    if (!more) {
        // An error ends the reading by throwing; without one the result has simply ended.
        if (q_->lastError().isValid()) {
            // A statement the clerk stopped (ReadWait) fails as interrupted: that is no failure.
            ReadWait::throwIfCancelled();
            const bool postgres = q_->driver() && q_->driver()->dbmsType() == QSqlDriver::PostgreSQL;
            throw DriverFault(source_, q_->lastError(), postgres ? Backend::PostgreSQL : Backend::SQLite);
        }
        // The callback is dropped, so a later next() asks for no further batch, and the row reads
        // as all NULL.
        nextBatch_ = nullptr;
        row_.fill(QVariant());
        return false;
    }
    ++rowsInBatch_;
    const int n = int(row_.size());
    for (int i = 0; i < n; ++i)
        take(i, q_->value(i));
    ++rowsRead_;
    return true;
}

Recordset ResultCursor::readAll()
{
    QVector<QVector<QVariant>> rows;
    // Each row is copied out of row_, and the Recordset takes the kinds as the rows settled them,
    // together with the shared name index.
    while (next())
        rows.push_back(row_);
    Recordset rs(source_, layout_->names, kinds_, layout_->byName);
    for (auto& r : rows)
        rs.appendRow(std::move(r));
    return rs;
}
