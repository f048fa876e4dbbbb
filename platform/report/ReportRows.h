#pragma once
// The report's body as a sequence of rows, worked out once from the query's result and
// shared by the page layout and the spreadsheet export: group headings, detail rows, the
// subtotal row closing each group, and the grand total row.

#include "ReportDefinition.h"
#include "ReportFormat.h"

#include "database/Recordset.h"

#include <QVariant>
#include <QVector>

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
// or that of a group outside it, changes. Fields that the result lacks raise ReportError naming
// the file. `values` answers {Name} fields that are not columns of the row (parameters, built-ins).
ReportRows BuildReportRows(const ReportDefinition& def, const Recordset& data, const ReportFormat::FieldLookup& values);
