#include "ReportResult.h"

#include "database/Migrations.h"
#include "database/ReadWait.h"
#include "database/ResultCursor.h"

ReportResult::ReportResult(const QString& source, QVector<ReportStatement> statements, Run run, FieldLookup fields,
                           const QVector<ReportComputedColumn>& computed, const QStringList& columnsWhenNoneRuns,
                           const QStringList& amounts)
    : source_(source), statements_(std::move(statements)), run_(std::move(run)), fields_(std::move(fields)), amounts_(amounts)
{
    // The first statement that prints gives the columns.
    if (!openRunning()) {
        // No statement prints a row: the report is empty, and its layout finds the columns it names.
        columns_ = columnsWhenNoneRuns;
        return;
    }
    columns_ = runningColumns();
    if (!computed.isEmpty()) {
        computed_ = ReportComputedColumns(source_, computed, columns_);
        columns_ += computed_.names();
    }
}

ReportResult::~ReportResult() = default;

bool ReportResult::openRunning()
{
    for (; running_ < statements_.size(); ++running_) {
        if (!shouldRun(running_))
            continue;
        const ReportStatement& statement = statements_.at(running_);
        if (statement.groupedBy.isEmpty()) {
            cursor_ = run_(statement.sql, {});
            readAmounts(*cursor_);
            return true;
        }
        turns_ = std::make_unique<ReportTurns>(source_, turnKeys_, statement.groupedBy,
                                               [this, &statement](const SqlValue& first, const SqlValue& last) {
                                                   std::unique_ptr<ResultCursor> turn = run_(
                                                       statement.sql, {{QStringLiteral("TurnFirst"), first},
                                                                       {QStringLiteral("TurnLast"), last}});
                                                   readAmounts(*turn);
                                                   return turn;
                                               });
        return true;
    }
    return false;
}

const QStringList& ReportResult::runningColumns() const
{
    return turns_ ? turns_->columnNames() : cursor_->columnNames();
}

void ReportResult::readAmounts(ResultCursor& cursor) const
{
    // A computed column comes from the database as a plain number, and an amount is kept as
    // its count of ten-thousandths: read as a number, 698.20 would print as 6,982,000.00.
    const SchemaColumns& schema = SchemaColumns::instance();
    for (const QString& name : amounts_) {
        const int c = cursor.columnIndex(name);
        if (c >= 0 && !schema.knows(cursor.columnNames().at(c)))
            cursor.declareKind(c, ColumnKind::Amount);
    }
}

bool ReportResult::shouldRun(int s)
{
    const ReportStatement& statement = statements_.at(s);
    if (statement.givesTurns) {
        turnKeys_ = ReportTurnKeys();
        std::unique_ptr<ResultCursor> read = run_(statement.sql, {});
        while (read->next())
            turnKeys_.add(read->row().value(0));
        return false;
    }
    if (statement.givesValues) {
        std::unique_ptr<ResultCursor> read = run_(statement.sql, {});
        const bool hasRow = read->next();
        for (int c = 0; c < read->columnCount(); ++c)
            values_.insert(read->columnNames().at(c).toUpper(), hasRow ? read->row().at(c) : QVariant());
        return false;
    }
    if (statement.when.always())
        return true;
    const auto lookup = [this, s](const QString& name) -> std::optional<QVariant> {
        const auto it = values_.constFind(name.toUpper());
        if (it != values_.constEnd())
            return it.value();
        if (std::optional<QVariant> field = fields_ ? fields_(name) : std::nullopt)
            return field;
        throw ReportError(QStringLiteral("%1: the condition of statement %2 of the query names %3, which is neither a "
                                         "parameter nor a value read before it")
                              .arg(source_)
                              .arg(s + 1)
                              .arg(name));
    };
    return statement.when.holds(lookup);
}

bool ReportResult::next()
{
    // Between rows too the clerk's wait turns (ReadWait): a whole export spends much of its
    // time on the rows it has, not waiting for the database.
    if (!ReadWait::pulse())
        throw ReadCancelled();
    while (true) {
        if ((cursor_ && cursor_->next()) || (turns_ && turns_->next())) {
            if (!computed_.isEmpty()) {
                row_ = turns_ ? turns_->row() : cursor_->row();
                computed_.fill(row_);
            }
            return true;
        }
        cursor_.reset();   // lets go of its connection before the next statement takes one
        turns_.reset();
        ++running_;
        if (!openRunning())
            return false;
        // The rows are taken by the first statement's column names, so every statement must
        // give the same columns in the same places.
        const QStringList& names = runningColumns();
        const qsizetype own = columns_.size() - computed_.names().size();
        bool same = names.size() == own;
        for (int c = 0; same && c < names.size(); ++c)
            same = names.at(c).compare(columns_.at(c), Qt::CaseInsensitive) == 0;
        if (!same)
            throw ReportError(QStringLiteral("%1: statement %2 of the query gives the columns %3, not %4 as the first does")
                                  .arg(source_)
                                  .arg(running_ + 1)
                                  .arg(names.join(QStringLiteral(", ")), columns_.mid(0, own).join(QStringLiteral(", "))));
    }
}

const QVector<QVariant>& ReportResult::row() const
{
    static const QVector<QVariant> none;
    if (!computed_.isEmpty())
        return cursor_ || turns_ ? row_ : none;
    if (turns_)
        return turns_->row();
    return cursor_ ? cursor_->row() : none;
}

std::shared_ptr<CursorConnection> ReportResult::setAside()
{
    if (!cursor_)
        return nullptr;
    cursor_->setBatchAside();
    return cursor_->connection();
}
