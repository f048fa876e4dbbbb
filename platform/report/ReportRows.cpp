#include "ReportRows.h"

#include "database/Currency.h"

namespace {

// Running totals of one group (or of the whole report).
struct Totals {
    QVector<Currency> sums;
    QVector<qint64> counts;
    int rows = 0;

    explicit Totals(int columns) : sums(columns), counts(columns, 0) {}
    void add(const ReportDefinition& def, const Recordset& data, const QVector<int>& columnOf, int r)
    {
        ++rows;
        for (int c = 0; c < def.columns.size(); ++c) {
            const QVariant v = data.value(r, columnOf[c]);
            if (def.columns[c].total == ReportColumn::Total::Sum)
                sums[c] += ReportFormat::toAmount(v).value_or(Currency());
            else if (def.columns[c].total == ReportColumn::Total::Count && v.isValid() && !v.isNull())
                ++counts[c];
        }
    }
    QVector<QVariant> cells(const ReportDefinition& def) const
    {
        QVector<QVariant> out(def.columns.size());
        for (int c = 0; c < def.columns.size(); ++c) {
            if (def.columns[c].total == ReportColumn::Total::Sum)
                out[c] = QVariant::fromValue(sums[c]);
            else if (def.columns[c].total == ReportColumn::Total::Count)
                out[c] = counts[c];
        }
        return out;
    }
};

} // namespace

ReportRows BuildReportRows(const ReportDefinition& def, const Recordset& data, const ReportFormat::FieldLookup& values)
{
    auto columnIndex = [&](const QString& field) {
        const int i = data.columnIndex(field);
        if (i < 0)
            throw ReportError(QStringLiteral("%1: the query gives no column %2").arg(def.filePath, field));
        return i;
    };
    QVector<int> columnOf;
    for (const ReportColumn& c : def.columns)
        columnOf << columnIndex(c.field);
    QVector<int> groupColumn;
    for (const ReportGroup& g : def.groups)
        groupColumn << columnIndex(g.field);

    // {Name} in a heading or total label: Count, then the row's columns, then parameters and built-ins.
    auto labelFor = [&](const QString& templ, int row, int count) {
        return ReportFormat::expand(templ, [&](const QString& name) -> std::optional<QVariant> {
            if (name.compare(QLatin1String("Count"), Qt::CaseInsensitive) == 0)
                return QVariant(count);
            if (row >= 0) {
                const int c = data.columnIndex(name);
                if (c >= 0)
                    return data.value(row, c);
            }
            return values(name);
        });
    };

    ReportRows out;
    const int groups = int(def.groups.size());
    const int columns = int(def.columns.size());
    QVector<Totals> open;   // totals of the groups open now, outermost first
    Totals grand(columns);

    auto closeGroupsFrom = [&](int level, int lastRow) {
        while (open.size() > level) {
            const int g = int(open.size()) - 1;
            ReportRow total;
            total.kind = ReportRow::Kind::Subtotal;
            total.level = g;
            const QString templ = def.groups[g].footer.isEmpty() ? QStringLiteral("Subtotal") : def.groups[g].footer;
            total.label = labelFor(templ, lastRow, open.last().rows);
            total.cells = open.last().cells(def);
            if (def.hasTotals() || !def.groups[g].footer.isEmpty())
                out.rows << total;
            open.removeLast();
        }
    };

    for (int r = 0; r < data.rowCount(); ++r) {
        // The outermost group whose value differs from the previous row's starts over, with all inside it.
        int changed = groups;
        if (r == 0) {
            changed = 0;
        } else {
            for (int g = 0; g < groups; ++g) {
                if (data.value(r, groupColumn[g]) != data.value(r - 1, groupColumn[g])) {
                    changed = g;
                    break;
                }
            }
        }
        if (changed < groups) {
            closeGroupsFrom(changed, r - 1);
            for (int g = changed; g < groups; ++g) {
                ReportRow heading;
                heading.kind = ReportRow::Kind::GroupHeader;
                heading.level = g;
                const QString templ = def.groups[g].header.isEmpty() ? QStringLiteral("{%1}").arg(def.groups[g].field)
                                                                     : def.groups[g].header;
                heading.label = labelFor(templ, r, 0);
                out.rows << heading;
                open << Totals(columns);
            }
        }
        ReportRow detail;
        detail.cells.reserve(columns);
        for (int c = 0; c < columns; ++c)
            detail.cells << data.value(r, columnOf[c]);
        out.rows << detail;
        for (Totals& t : open)
            t.add(def, data, columnOf, r);
        grand.add(def, data, columnOf, r);
    }
    closeGroupsFrom(0, data.rowCount() - 1);
    out.detailCount = data.rowCount();

    if (!def.grandTotal.isEmpty() || def.hasTotals()) {
        ReportRow total;
        total.kind = ReportRow::Kind::GrandTotal;
        total.label = labelFor(def.grandTotal.isEmpty() ? QStringLiteral("Grand Total") : def.grandTotal, -1, grand.rows);
        total.cells = grand.cells(def);
        out.rows << total;
    }
    return out;
}
