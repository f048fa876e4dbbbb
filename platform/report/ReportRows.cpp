/*
 * Turns a sorted query result into report rows in one pass. Each result row passed to add() may
 * close inner groups, which emits their subtotal rows, and may open new groups, which emits their
 * headings. It then emits one detail row and adds its values to the totals of every open group and
 * to the grand totals. The constructor resolves every column, group field and label template to
 * result column indexes once, so add() only indexes. finish() must follow the last add() to close
 * the remaining groups and emit the grand total. BuildReportRows drives the builder over a whole
 * Recordset and collects the rows.
 */
#include "ReportRows.h"

#include "database/Currency.h"

#include <algorithm>

// Running totals of one group (or of the whole report).
struct ReportRowBuilder::Totals {
    // Indexed like def.columns: only Sum columns are added into and only Count columns counted, so
    // the others stay at their initial values.
    QVector<Currency> sums;
    QVector<qint64> counts;
    int rows = 0;

    explicit Totals(int columns = 0) : sums(columns), counts(columns, 0) {}
    void add(const ReportDefinition& def, const QVector<QVariant>& row, const QVector<int>& columnOf)
    {
        // Every row counts here, whatever its columns hold, and this is the number a {Count} label
        // shows.
        ++rows;
        for (int c = 0; c < def.columns.size(); ++c) {
            const ReportColumn::Total kind = def.columns[c].total;
            if (kind == ReportColumn::Total::None)
                continue;
            const QVariant& v = row[columnOf[c]];
            // A Sum column adds the value read as an amount, or a zero Currency when it reads as
            // none; a Count column counts only values that are valid and not null.
            if (kind == ReportColumn::Total::Sum)
                sums[c] += ReportFormat::toAmount(v).value_or(Currency());
            else if (v.isValid() && !v.isNull())
                ++counts[c];
        }
    }
    QVector<QVariant> cells(const ReportDefinition& def) const
    {
        // Columns without a total stay invalid QVariants, so total rows carry cells only under
        // totalled columns.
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

// {Name} in a heading or total label: Count, then the row's columns, then parameters and
// built-ins, which stay the same for the whole reading and are written out once.
struct ReportRowBuilder::Label {
    struct Part {
        QString text;       // a text, a value that stays the same, or a mark nothing gives
        int column = -1;    // the row's column
        bool count = false;
        QString format;
    };
    std::vector<Part> parts;
};

ReportRowBuilder::ReportRowBuilder(const ReportDefinition& def, const QStringList& columns, ReportFormat::FieldLookup values,
                                   Sink sink)
    : def_(def), values_(std::move(values)), sink_(std::move(sink)), grand_(std::make_unique<Totals>(int(def.columns.size())))
{
    // Names match regardless of letter case; where two result columns share a name, the first one
    // wins.
    for (int i = 0; i < columns.size(); ++i) {
        const QString key = columns[i].toUpper();
        if (!columnByName_.contains(key))
            columnByName_.insert(key, i);
    }
    auto columnIndex = [&](const QString& field) {
        const int i = columnByName_.value(field.toUpper(), -1);
        if (i < 0)
            throw ReportError(QStringLiteral("%1: the query gives no column %2").arg(def.filePath, field));
        return i;
    };
    for (const ReportColumn& c : def.columns)
        columnOf_ << columnIndex(c.field);
    for (const ReportGroup& g : def.groups) {
        groupColumn_ << columnIndex(g.field);
        // A group without a header shows its own field's value; both group labels may read the
        // row's columns.
        headings_.push_back(labelOf(g.header.isEmpty() ? QStringLiteral("{%1}").arg(g.field) : g.header, true));
        subtotals_.push_back(labelOf(g.footer.isEmpty() ? QStringLiteral("Subtotal") : g.footer, true));
    }
    // The grand total label is resolved with ofRow false, so it has no column parts, and that is
    // what lets finish() expand it with a null row.
    grandTotal_ = std::make_unique<Label>(labelOf(def.grandTotal.isEmpty() ? QStringLiteral("Grand Total") : def.grandTotal, false));
}

ReportRowBuilder::~ReportRowBuilder() = default;

ReportRowBuilder::Label ReportRowBuilder::labelOf(const QString& templ, bool ofRow) const
{
    Label out;
    for (const ReportFormat::TemplatePart& p : ReportFormat::split(templ)) {
        Label::Part part;
        part.format = p.format;
        // The order of the tests decides: Count wins over a column of that name, and a column wins
        // over a looked-up value; a name none of them gives keeps the template part's own text.
        if (p.name.isEmpty()) {
            part.text = p.text;
        } else if (p.name.compare(QLatin1String("Count"), Qt::CaseInsensitive) == 0) {
            part.count = true;
        } else if (const int c = ofRow ? columnByName_.value(p.name.toUpper(), -1) : -1; c >= 0) {
            part.column = c;
        } else {
            // Looked up once here rather than per row, since these values stay the same for the
            // whole reading.
            const std::optional<QVariant> value = values_(p.name);
            part.text = value ? ReportFormat::apply(*value, p.format) : p.text;
        }
        out.parts.push_back(std::move(part));
    }
    return out;
}

QString ReportRowBuilder::label(const Label& label, const QVector<QVariant>* row, int count) const
{
    QString out;
    for (const Label::Part& p : label.parts) {
        if (p.count)
            out += ReportFormat::apply(QVariant(count), p.format);
        else if (p.column >= 0)
            out += ReportFormat::apply(row->value(p.column), p.format);
        else
            out += p.text;
    }
    return out;
}

void ReportRowBuilder::closeGroupsFrom(int level)
{
    while (open_.size() > level) {
        const int g = int(open_.size()) - 1;
        // A subtotal row is emitted only when the definition has totals or the group has a footer;
        // the group is removed either way.
        if (def_.hasTotals() || !def_.groups[g].footer.isEmpty()) {
            ReportRow total;
            total.kind = ReportRow::Kind::Subtotal;
            total.level = g;
            // previous_ still holds the group's last row, because add() closes groups before it
            // overwrites previous_.
            total.label = label(subtotals_[std::size_t(g)], &previous_, open_.last().rows);
            total.cells = open_.last().cells(def_);
            sink_(total);
        }
        open_.removeLast();
    }
}

void ReportRowBuilder::add(const QVector<QVariant>& row)
{
    const int groups = int(def_.groups.size());
    // The outermost group whose value differs from the previous row's starts over, with all inside it.
    int changed = groups;
    // The first row opens every group. With groups Dept and Item, a previous row (A, x) and a row
    // (A, y) give changed 1: Item's group closes with its subtotal and a new Item heading opens,
    // while Dept stays open.
    if (detailCount_ == 0) {
        changed = 0;
    } else {
        for (int g = 0; g < groups; ++g) {
            if (row[groupColumn_[g]] != previous_[groupColumn_[g]]) {
                changed = g;
                break;
            }
        }
    }
    // changed equals groups when no group value differs; with no groups at all, nothing is ever
    // opened.
    if (changed < groups) {
        closeGroupsFrom(changed);
        for (int g = changed; g < groups; ++g) {
            ReportRow heading;
            heading.kind = ReportRow::Kind::GroupHeader;
            heading.level = g;
            heading.label = label(headings_[std::size_t(g)], &row, 0);
            sink_(heading);
            open_ << Totals(int(def_.columns.size()));
        }
    }
    // One detail row refilled for every result row: no row is allocated per result row
    // unless a sink keeps it.
    detail_.cells.resize(columnOf_.size());
    for (int c = 0; c < columnOf_.size(); ++c)
        detail_.cells[c] = row[columnOf_[c]];
    sink_(detail_);
    // Totals are added after any group opened for this row, so a new group includes the row that
    // started it.
    for (Totals& t : open_)
        t.add(def_, row, columnOf_);
    grand_->add(def_, row, columnOf_);
    // Copied value by value: keeping the row itself would share the cursor's row, which then
    // copies itself whole when it reads the next one.
    previous_.resize(row.size());
    std::copy(row.cbegin(), row.cend(), previous_.begin());
    ++detailCount_;
}

void ReportRowBuilder::finish()
{
    // All groups close first, so their subtotals come before the grand total.
    closeGroupsFrom(0);
    // A report without rows says "No records." and totals nothing.
    if (detailCount_ > 0 && (!def_.grandTotal.isEmpty() || def_.hasTotals())) {
        ReportRow total;
        total.kind = ReportRow::Kind::GrandTotal;
        total.label = label(*grandTotal_, nullptr, grand_->rows);
        total.cells = grand_->cells(def_);
        sink_(total);
    }
}

ReportRows BuildReportRows(const ReportDefinition& def, const Recordset& data, const ReportFormat::FieldLookup& values)
{
    ReportRows out;
    // The sink copies each row into the vector, since the builder refills the same detail row.
    ReportRowBuilder builder(def, data.columnNames(), values, [&](const ReportRow& r) { out.rows << r; });
    QVector<QVariant> row(data.columnCount());
    for (int r = 0; r < data.rowCount(); ++r) {
        for (int c = 0; c < data.columnCount(); ++c)
            row[c] = data.value(r, c);
        builder.add(row);
    }
    builder.finish();
    out.detailCount = builder.detailCount();
    return out;
}
