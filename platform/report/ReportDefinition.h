#pragma once
// A report definition: what one file in the program's REPORTS folder says about a report --
// its parameter fields (the names callers hand values by), its query, its page header and footer, its columns,
// groups and totals, and its paper. docs/reports.md describes the file format for writers.

#include "database/DatabaseUrl.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// A report that cannot be used: a file that is missing, unreadable or wrongly written,
// or an output that cannot be written. The message names the file (and the line, when known).
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    // A value the clerk gave that the report cannot print with, said in the clerk's words;
    // every other ReportError is a mistake of the definition, for whoever mends it.
    static ReportError refusal(const QString& sentence)
    {
        ReportError e(sentence);
        e.refusal_ = true;
        return e;
    }
    const QString& message() const { return message_; }
    bool isRefusal() const { return refusal_; }

private:
    QString message_;
    bool refusal_ = false;
};

struct ReportParameterField {
    // A whole number is text that must read as one (digits, an optional leading minus) or be
    // empty; the report refuses to run otherwise (ReportDocument::run), naming the field by
    // its description.
    enum class Type { Text, Date, WholeNumber };
    QString name;   // callers hand the field its value under this name (any letter case)
    Type type = Type::Text;
    // As written: any text; for a date "MM/dd/yyyy", "today", "today+N", "today-N" or empty.
    QString defaultValue;
    QString description;
};

// One line of the page header or footer: up to three cells, each a template ({Name} fields).
struct ReportTextLine {
    enum class Style { Title, Heading, Plain, Small };
    Style style = Style::Plain;
    QString left;
    QString center;
    QString right;
    // "use: Name" as written: the lines the page template Name gives the section this line is
    // in. Put in their place when the definition is read; no line of a read definition has one.
    QString use;
};

struct ReportColumn {
    enum class Total { None, Sum, Count };
    QString field;
    QString caption;
    double widthMm = 25;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString format;   // "", "0.00", "#,##0.00", "MM/dd/yyyy", ...
    Total total = Total::None;
};

// When a conditional section applies: the parameter field's value (trimmed, any letter case)
// is one of the values (`=`) or none of them (`<>`). An empty field name: always.
struct ReportCondition {
    QString field;
    bool negated = false;
    QStringList values;   // upper-cased, trimmed

    bool always() const { return field.isEmpty(); }
    bool holds(const std::function<std::optional<QVariant>(const QString&)>& lookup) const;
};

struct ReportGroup {
    ReportCondition when;   // a group of a conditional [group when ...] section applies only then
    QString field;
    QString header;   // template of the group's heading row
    QString footer;   // template of the label of the group's subtotal row
};

// A row of a [filters] section. In a definition: the filters it honours (names of the shared
// filter set, or the name of a filter set of the shared file) and the column they apply to (for
// a set, the alias of the row its columns belong to). In the shared file: a filter and the
// clause it adds to a query when its field holds a value ({column}: the column a definition
// names); in a [filter set]: filters and their column, {alias} standing for the definition's.
struct ReportFilterUse {
    QStringList names;
    QString text;
};

// A filter as a definition applies it: the parameter field it reads and the clause it adds
// to the query's {filters} when the field holds a value, and the alias of the table its column
// belongs to ("m" of m.DepartmentCode; empty for a column named without one), which places it
// where the query writes {filters of m}.
struct ReportFilterClause {
    QString field;
    QString clause;
    QString alias;
};

// A column the engine adds to each row of the query (the [computed] section): worked out from
// the row's other columns by a rule of the engine (ReportComputedColumns).
struct ReportComputedColumn {
    QString name;
    QString rule;   // as written: "LeaveDays(Start, End, HalfDay)" or a template of the row's columns
};

// One statement of a query as the report reads it (ReportDefinition::readings). A statement
// may begin with a line of its own that is not SQL:
//   "when Field = a, b" (or "<>"): the statement is read only when the condition holds on the
//     report's fields and the values read before it; otherwise it is known to give no row and
//     is not run at all;
//   "values:": the statement is not printed: its one row gives values by column name to the
//     conditions of the statements after it;
//   "turns:": the statement is not printed: its rows' first column, in its order, are the keys
//     (the employees) that the grouped statement after it reads a turn at a time;
//   "grouped by A, B:": the statement is read once for each turn of those keys, :TurnFirst and
//     :TurnLast bound to the turn's first and last key, and the rows of every turn that agree in
//     the columns named are added up into one (ReportTurns), so that the wait can count the
//     keys read while the database groups.
struct ReportStatement {
    QString sql;
    ReportCondition when;        // always, unless the statement is guarded
    bool givesValues = false;
    bool givesTurns = false;
    QStringList groupedBy;       // empty but for a statement read in turns
};

struct ReportDefinition;

// A section written with a condition ("[columns when Keyword = TIN, SSS]"): it replaces the
// plain section of its kind when its condition holds. Its content is held in `part`.
struct ReportConditionalSection {
    ReportCondition when;
    QString kind;   // "query", "columns", "page header", "page footer", "report footer"
    std::shared_ptr<ReportDefinition> part;
};

struct ReportDefinition {
    QString filePath;
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageSize::PageSizeId paper = QPageSize::Letter;
    // Template of the label of the grand total row. Empty: "Grand Total" when a column has a
    // total, else no such row.
    QString grandTotal;
    // [report] first page: every row. The first page waits for every row of the query (a summary
    // whose first group sums lines from the whole result), so the database plans to read the
    // whole result soonest rather than its first rows (ReadOnlyCursor::RowsWanted).
    bool firstPageNeedsEveryRow = false;
    QVector<ReportParameterField> parameters;
    // As written: one SELECT, or several, each ending with ";" at the end of a line, whose rows
    // follow one another in the report (statements(backend)).
    QString query;
    // The query as PostgreSQL reads it, where a fragment it uses is written otherwise for
    // PostgreSQL ([fragment Name for PostgreSQL]); empty when it reads `query` as SQLite does.
    QString postgresQuery;
    QVector<ReportTextLine> pageHeader;
    QVector<ReportTextLine> pageFooter;
    QVector<ReportColumn> columns;
    QVector<ReportComputedColumn> computed;
    QVector<ReportGroup> groups;
    // Lines printed once after the last row (signatures, closing remarks).
    QVector<ReportTextLine> reportFooter;
    // The sections written with a condition, in file order; groups carry theirs.
    QVector<ReportConditionalSection> conditional;

    // A variant: the file of the definition it follows ([report] follows:); what the variant
    // writes replaces what that one says, the rest is that one's.
    QString follows;
    // What {order} in the query stands for ([report] order:), so a variant can sort otherwise.
    QString order;
    // The [report] settings the file writes, and whether it writes its groups ("groups: none"
    // writes none): what a variant takes from its own file.
    QStringList settingsWritten;
    bool groupsWritten = false;
    // The page templates the definition prints with ([report] page:), in the order named.
    QStringList pageTemplateNames;
    // The filters the definition honours, as written, and as the shared file makes them.
    QVector<ReportFilterUse> filters;
    QVector<ReportFilterClause> filterClauses;
    // The shared file's own: filter sets and fragments ({Name(argument, ...)} in a query, its
    // arguments standing for {1}, {2}, ... in the fragment), by upper-cased name.
    QHash<QString, QVector<ReportFilterUse>> filterSets;
    QHash<QString, QString> fragments;
    // The fragments PostgreSQL reads in place of those of the same name: what one database
    // plans well the other may not (a summary's grouping, docs/reports.md).
    QHash<QString, QString> postgresFragments;
    // The shared file's page templates by upper-cased name: the page header, page footer and
    // report footer lines written under that name ([page header Name], ...).
    QHash<QString, std::shared_ptr<ReportDefinition>> pageTemplates;

    bool hasTotals() const;
    // The query's statements in the order the report reads them, without their closing ";",
    // as the backend reads them.
    QStringList statements(Backend backend) const;
    // Every statement, the values read on the way and the conditions of each included, in
    // the order the report reads them (statements() holds the printed ones' SQL alone).
    QVector<ReportStatement> readings(Backend backend) const;
    // The SQL of every statement the report may read, the ones giving values included: what a
    // connection made ready ahead of the report reads.
    QStringList statementsRead(Backend backend) const;
    // The query's columns the layout names (its columns' and groups' fields).
    QStringList fieldsPrinted() const;
    // The query's columns it prints as amounts: with decimals, in a column or a field of a
    // group's heading or footer or of a computed template ({NetPay:#,##0.00}). A column the
    // query computes (a difference, a sum under a name of its own) is read as one by this.
    QStringList amountFields() const;
    // The definition as it applies to these parameter values: each section of a kind replaced
    // by the first conditional one of that kind that holds, and only the groups that apply.
    // The result has no conditional sections left.
    ReportDefinition chosen(const std::function<std::optional<QVariant>(const QString&)>& lookup) const;
    // Position of the field of that name (any letter case), or -1.
    int parameterIndex(const QString& name) const;

    // Reads a definition from its text; fileName only names it in messages. Its filters and
    // fragments come from `shared` (the shared file, as read by parseShared), when it uses any.
    static ReportDefinition parse(const QString& text, const QString& fileName, const ReportDefinition* shared = nullptr);
    // Reads the shared file's text: its parameter fields, filters, filter sets, fragments and
    // page templates.
    static ReportDefinition parseShared(const QString& text, const QString& fileName);
    // Reads the file (UTF-8), the definition it follows when it is a variant, and the shared
    // file beside it (SharedFileName) when there is one. `filesRead`, when given, receives
    // the paths of the files read.
    static ReportDefinition load(const QString& path, QStringList* filesRead = nullptr);

    // The file beside the definitions that holds what they share.
    static QString sharedFileName() { return QStringLiteral("Shared.rpt"); }
};

// Names the engine itself supplies to templates and queries; no parameter field may take them.
namespace ReportBuiltIn {
inline const QStringList& names()
{
    static const QStringList n = {QStringLiteral("Today"), QStringLiteral("PrintDate"), QStringLiteral("PrintTime"),
                                  QStringLiteral("PageNumber"), QStringLiteral("PageCount"), QStringLiteral("Title"),
                                  QStringLiteral("Count"), QStringLiteral("TurnFirst"), QStringLiteral("TurnLast")};
    return n;
}
} // namespace ReportBuiltIn
