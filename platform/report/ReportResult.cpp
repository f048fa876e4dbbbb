#include "ReportResult.h"

#include "ReportDefinition.h"

#include "database/ReadWait.h"
#include "database/ResultCursor.h"

ReportResult::ReportResult(const QString& source, QStringList statements, Run run,
                           const QVector<ReportComputedColumn>& computed)
    : source_(source), statements_(std::move(statements)), run_(std::move(run))
{
    cursor_ = run_(statements_.value(0));
    columns_ = cursor_->columnNames();
    if (!computed.isEmpty()) {
        computed_ = ReportComputedColumns(source_, computed, columns_);
        columns_ += computed_.names();
    }
}

ReportResult::~ReportResult() = default;

bool ReportResult::next()
{
    // Between rows too the clerk's wait turns (ReadWait): a whole export spends much of its
    // time on the rows it has, not waiting for the database.
    if (!ReadWait::pulse())
        throw ReadCancelled();
    while (true) {
        if (cursor_ && cursor_->next()) {
            if (!computed_.isEmpty()) {
                row_ = cursor_->row();
                computed_.fill(row_);
            }
            return true;
        }
        cursor_.reset();   // lets go of its connection before the next statement takes one
        if (++running_ >= statements_.size())
            return false;
        cursor_ = run_(statements_.at(running_));
        // The rows are taken by the first statement's column names, so every statement must
        // give the same columns in the same places.
        const QStringList& names = cursor_->columnNames();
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
    if (!cursor_)
        return none;
    return computed_.isEmpty() ? cursor_->row() : row_;
}
