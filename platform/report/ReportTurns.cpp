/*
 * Reads a grouping statement once per range of employee keys and adds its rows up into one row per
 * group, so progress can be told between turns. ReportTurnKeys keeps only each block's first and
 * last key. The ReportTurns constructor binds a range of whole blocks per turn and resolves the
 * grouped columns from the first turn's cursor. It adds each turn's rows into rows_, keyed by
 * keyOf, and merges each turn's group order into order_. After construction, next() and row() walk
 * the groups in order_.
 */
#include "ReportTurns.h"

#include "ReportDefinition.h"

#include "database/Currency.h"
#include "database/ReadWait.h"
#include "database/ResultCursor.h"

#include <QDate>

#include <algorithm>

namespace {

bool isWholeNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isNumber(const QVariant& v)
{
    return isWholeNumber(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

bool isAmount(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Currency>();
}

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// Negative, zero or positive as a comes before, with or after b: nothing first, then by kind.
int compareValues(const QVariant& a, const QVariant& b)
{
    // Null comes first: a null a against a non-null b gives 0 - 1 = -1, and two nulls are equal.
    // Pairs of different kinds that match none of the cases below compare as text.
    if (isNull(a) || isNull(b))
        return int(!isNull(a)) - int(!isNull(b));
    if (isAmount(a) && isAmount(b)) {
        const auto x = a.value<Currency>().raw(), y = b.value<Currency>().raw();
        return x < y ? -1 : int(x > y);
    }
    if (isNumber(a) && isNumber(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : int(x > y);
    }
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate) {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : int(x > y);
    }
    return a.toString().compare(b.toString());
}

SqlValue bindable(const QVariant& key)
{
    // Null, whole numbers and dates keep their kind when bound; anything else, doubles and amounts
    // included, is bound as its text.
    if (isNull(key))
        return SqlValue::null();
    if (isWholeNumber(key))
        return SqlValue::number(key.toLongLong());
    if (key.typeId() == QMetaType::QDate)
        return SqlValue::date(key.toDate());
    return SqlValue::text(key.toString());
}

} // namespace

void ReportTurnKeys::add(const QVariant& key)
{
    // Every block_-th key starts a block, and later keys only move its last. With blocks of 50,
    // keys 0 to 49 make block 0 and key 50 opens block 1.
    if (count_ % block_ == 0) {
        firsts_ << key;
        lasts_ << key;
    } else {
        lasts_.last() = key;
    }
    ++count_;
}

ReportTurns::ReportTurns(const QString& source, const ReportTurnKeys& keys, const QStringList& groupedBy, const OpenTurn& open,
                         int firstTurn)
    : source_(source)
{
    // The wait hears of the employees read until the groups are there, and no longer.
    struct Untold {
        // Runs on every exit, a throw included, so the wait stops showing the employee count once
        // the groups are read.
        ~Untold() { ReadWait::tellRead(0, QString()); }
    } untold;
    const auto start = [&](std::unique_ptr<ResultCursor>& turn) {
        // Only the first turn sets the columns and the key columns; later turns reuse them.
        if (!columns_.isEmpty())
            return;
        columns_ = turn->columnNames();
        for (const QString& name : groupedBy) {
            const int c = turn->columnIndex(name);
            if (c < 0)
                throw ReportError(QStringLiteral("%1: the query is grouped by %2, which is not one of its columns").arg(source_, name));
            keyColumns_ << c;
        }
    };
    if (keys.count() == 0) {
        // No employee: the statement still says its columns.
        std::unique_ptr<ResultCursor> turn = open(SqlValue::null(), SqlValue::null());
        start(turn);
        readTurn(*turn);
        return;
    }
    // With FirstTurn 200 and blocks of 50, the first turn reads 4 blocks, and never fewer than 1.
    int blocksPerTurn = qMax(1, firstTurn / keys.block());
    for (int block = 0; block < keys.blocks();) {
        const int end = qMin(keys.blocks(), block + blocksPerTurn);
        QElapsedTimer clock;
        clock.start();
        {
            // The cursor is destroyed at the end of this scope, before progress is told and cancel
            // is checked.
            std::unique_ptr<ResultCursor> turn = open(bindable(keys.first(block)), bindable(keys.last(end - 1)));
            start(turn);
            readTurn(*turn);
        }
        block = end;
        ReadWait::tellRead(keys.keysBefore(block), QStringLiteral("employees read"));
        if (!ReadWait::pulse())
            throw ReadCancelled();
        // The next turn as long as this one's pace fills TurnMs, changing by at most four times.
        const double took = qMax<qint64>(1, clock.elapsed());
        const double wanted = blocksPerTurn * (TurnMs / took);
        blocksPerTurn = qMax(1, int(std::clamp(wanted, blocksPerTurn / 4.0, blocksPerTurn * 4.0)));
    }
}

QString ReportTurns::keyOf(const QVector<QVariant>& row) const
{
    QString key;
    // Each value is written with a mark of its kind and a unit separator after it, so an integer 5
    // and a text "5", or a null and an empty text, give different keys.
    for (const int c : keyColumns_) {
        const QVariant& v = row.at(c);
        if (isNull(v))
            key += QLatin1Char('\x01');
        else if (isAmount(v))
            key += QString::number(v.value<Currency>().raw());
        else
            key += QString::number(v.typeId()) + QLatin1Char(':') + v.toString();
        key += QLatin1Char('\x1f');
    }
    return key;
}

void ReportTurns::addUp(QVariant& into, const QVariant& more)
{
    // A null never changes the sum, and the first non-null value is taken as it is.
    if (isNull(more))
        return;
    // Amounts and whole numbers add in their own kind, other numbers add as doubles, and anything
    // else keeps the greater value by compareValues.
    if (isNull(into))
        into = more;
    else if (isAmount(into) && isAmount(more))
        into = QVariant::fromValue(into.value<Currency>() + more.value<Currency>());
    else if (isWholeNumber(into) && isWholeNumber(more))
        into = QVariant(into.toLongLong() + more.toLongLong());
    else if (isNumber(into) && isNumber(more))
        into = QVariant(into.toDouble() + more.toDouble());
    else if (compareValues(more, into) > 0)
        into = more;
}

void ReportTurns::readTurn(ResultCursor& turn)
{
    // Groups numbered from known on were first seen in this turn.
    const int known = int(rows_.size());
    std::vector<int> sequence;
    while (turn.next()) {
        const QVector<QVariant>& row = turn.row();
        const QString key = keyOf(row);
        const auto found = byKey_.constFind(key);
        if (found == byKey_.cend()) {
            byKey_.insert(key, int(rows_.size()));
            sequence.push_back(int(rows_.size()));
            rows_.push_back(row);
            continue;
        }
        QVector<QVariant>& group = rows_[std::size_t(*found)];
        // Only the columns outside the key are added up, since the key columns already agree.
        for (int c = 0; c < row.size(); ++c) {
            if (!keyColumns_.contains(c))
                addUp(group[c], row.at(c));
        }
        // A group met twice in one turn appears twice in sequence; the merge below places it once.
        sequence.push_back(*found);
    }
    // The turn's order merged into the order known: where the two leave a choice (a group new in
    // this turn against one it did not have), the grouped values decide.
    std::vector<char> inTurn(rows_.size()), placed(rows_.size());
    for (const int g : sequence)
        inTurn[std::size_t(g)] = 1;
    std::vector<int> merged;
    merged.reserve(rows_.size());
    const auto place = [&](int g) {
        if (!placed[std::size_t(g)]) {
            placed[std::size_t(g)] = 1;
            merged.push_back(g);
        }
    };
    // Take order_ A, B, C and a turn of B, D, C, with D new. A is not in the turn and goes first,
    // and B matches. D then goes before C, because C is in the turn and the turn has D first. The
    // result is A, B, D, C.
    std::size_t i = 0, j = 0;
    while (i < order_.size() || j < sequence.size()) {
        // Entries already placed are skipped on either side, so each group is placed once.
        if (i < order_.size() && placed[std::size_t(order_[i])]) {
            ++i;
        } else if (j < sequence.size() && placed[std::size_t(sequence[j])]) {
            ++j;
        } else if (j == sequence.size()) {
            place(order_[i++]);
        } else if (i == order_.size()) {
            place(sequence[j++]);
        } else if (order_[i] == sequence[j]) {
            place(order_[i++]);
            ++j;
        } else if (inTurn[std::size_t(order_[i])] || (sequence[j] >= known
                       && !comesBefore(rows_[std::size_t(order_[i])], rows_[std::size_t(sequence[j])], keyColumns_))) {
            place(sequence[j++]);   // the turn has it first, or its values put it first
        } else {
            place(order_[i++]);     // the order known has it first
        }
    }
    // order_ now holds every group seen so far, known and new.
    order_.swap(merged);
}

bool ReportTurns::comesBefore(const QVector<QVariant>& a, const QVector<QVariant>& b, const QVector<int>& keyColumns)
{
    // The first key column whose values differ decides; groups equal in all of them are not before
    // each other.
    for (const int c : keyColumns) {
        if (const int d = compareValues(a.at(c), b.at(c)))
            return d < 0;
    }
    return false;
}

bool ReportTurns::next()
{
    // at_ starts at -1, so the first call moves to group 0, and row() is valid only after next()
    // has returned true.
    if (at_ + 1 >= int(order_.size()))
        return false;
    ++at_;
    return true;
}
