#pragma once
// The report's body as a sequence of rows, worked out from the query's result in one pass and
// handed on as they come: group headings, detail rows, the subtotal row closing each group,
// and the grand total row. The page layout and the spreadsheet take them straight from the
// query, so a long report is never held twice.

#include "ReportDefinition.h"
#include "ReportFormat.h"

#include "database/Recordset.h"

#include <QVariant>
#include <QVector>
#include <functional>

struct ReportRow {
    enum class Kind { GroupHeader, Detail, Subtotal, GrandTotal };
    Kind kind = Kind::Detail;
    int level = 0;              // group level (0 outermost); 0 for detail and grand total rows
    QString label;              // heading or total label, expanded
    QVector<QVariant> cells;    // one per column: the value (detail) or the total (total rows)
};

struct ReportRows {
    QVector<ReportRow> rows;
    int detailCount = 0;
};

// Walks the result in its order (the query sorts it): a group starts whenever its field's value,
// or that of a group outside it, changes. `values` answers {Name} fields that are not columns
// of the row (parameters, built-ins).
class ReportRowBuilder {
public:
    using Sink = std::function<void(const ReportRow&)>;

    // `columns` are the result's column names. A field the result lacks raises ReportError
    // naming the file.
    ReportRowBuilder(const ReportDefinition& def, const QStringList& columns, ReportFormat::FieldLookup values, Sink sink);
    ~ReportRowBuilder();

    // One row of the result, its values in the order of `columns`.
    void add(const QVector<QVariant>& resultRow);
    // Closes the open groups and adds the grand total.
    void finish();
    int detailCount() const { return detailCount_; }

private:
    struct Totals;
    struct Label;
    // A heading's or total's label, its fields resolved for this reading once.
    Label labelOf(const QString& templ, bool ofRow) const;
    QString label(const Label& label, const QVector<QVariant>* row, int count) const;
    void closeGroupsFrom(int level);

    const ReportDefinition& def_;
    QHash<QString, int> columnByName_;   // upper-cased
    QVector<int> columnOf_;
    QVector<int> groupColumn_;
    ReportFormat::FieldLookup values_;
    Sink sink_;
    QVector<Totals> open_;               // totals of the groups open now, outermost first
    std::unique_ptr<Totals> grand_;
    QVector<QVariant> previous_;
    ReportRow detail_;                   // the detail row handed on, refilled for each result row
    std::vector<Label> headings_;        // each group's, then
    std::vector<Label> subtotals_;       // each group's total
    std::unique_ptr<Label> grandTotal_;
    int detailCount_ = 0;
};

// The whole body at once, from a detached result (tests, small reports).
ReportRows BuildReportRows(const ReportDefinition& def, const Recordset& data, const ReportFormat::FieldLookup& values);
