/*
 * Reads report definition files into ReportDefinition and answers what the engine asks of one.
 * DefinitionReader walks the text line by line and sends each line to the section opened by the
 * last [header]: the definition itself, a page template, or a conditional section's own part. load
 * reads a file, lays it over the files it follows, reads the shared file beside it, then finish
 * resolves the result against the shared file and only then checks it as a whole; parse does the
 * same for text whose shared definition is handed in. chosen keeps the conditional sections whose
 * conditions hold and writes the filter clauses into the query, and readings splits a query into
 * statements, caching the result by text.
 */
#include "ReportDefinition.h"

#include "ReportAssembly.h"
#include "ReportComputedColumns.h"
#include "ReportFormat.h"
#include "ReportPaths.h"

#include "database/Migrations.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

namespace {

// "when Field = a, b" or "when Field <> a, b" (`""` standing for the empty value); nothing when
// the text is not a condition.
std::optional<ReportCondition> ReadCondition(const QString& text)
{
    // Group 1 is the field, group 2 the operator, group 3 the comma-separated values, read whole
    // to the end of the line.
    static const QRegularExpression condition(QStringLiteral("^when\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*(=|<>)\\s*(.*)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = condition.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    ReportCondition when;
    when.field = m.captured(1);
    when.negated = m.captured(2) == QLatin1String("<>");
    // Each value is trimmed and upper-cased so holds compares without regard to case; "when Status
    // <> open, \"\"" gives the field Status, negated, with the values "OPEN" and the empty value.
    for (QString v : m.captured(3).split(QLatin1Char(','))) {
        v = v.trimmed();
        if (v == QLatin1String("\"\""))
            v.clear();
        when.values << v.toUpper();
    }
    return when;
}

// A statement of the query with its own first line taken off when that line is a condition,
// "values:", "turns:" or "grouped by ...:" (ReportStatement).
ReportStatement ReadStatement(const QString& text)
{
    ReportStatement out;
    out.sql = text;
    // With no newline, indexOf gives -1: the whole text is the first line and rest is empty, so a
    // lone "values:" leaves sql empty, which checkReadings rejects later.
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    const QString first = text.left(end < 0 ? text.size() : end).trimmed();
    const QString rest = end < 0 ? QString() : text.mid(end + 1).trimmed();
    // "grouped by Dept, Unit:" gives groupedBy {"Dept", "Unit"}; the markers are tried before a
    // condition, and a first line that is none of them leaves sql as the whole text, first line
    // included.
    static const QRegularExpression groupedBy(QStringLiteral("^grouped by (.+):$"), QRegularExpression::CaseInsensitiveOption);
    if (first.compare(QLatin1String("values:"), Qt::CaseInsensitive) == 0) {
        out.givesValues = true;
        out.sql = rest;
    } else if (first.compare(QLatin1String("turns:"), Qt::CaseInsensitive) == 0) {
        out.givesTurns = true;
        out.sql = rest;
    } else if (const QRegularExpressionMatch m = groupedBy.match(first); m.hasMatch()) {
        for (const QString& column : m.captured(1).split(QLatin1Char(',')))
            out.groupedBy << column.trimmed();
        out.sql = rest;
    } else if (const std::optional<ReportCondition> when = ReadCondition(first)) {
        out.when = *when;
        out.sql = rest;
    }
    return out;
}

// Reads the file's lines section by section and reports mistakes with their line number.
class DefinitionReader {
public:
    DefinitionReader(const QString& fileName, ReportDefinition& def) : fileName_(fileName), def_(def) {}

    void read(const QString& text)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        QStringList query;
        for (int i = 0; i < lines.size(); ++i) {
            // line_ is set before the line is handled so fail names it; it goes back to 0 at the
            // end so check's errors name the file alone.
            line_ = i + 1;
            QString line = lines.at(i);
            // Files with CRLF endings split on '\n' keep a '\r' on each line; it is chopped here.
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const QString trimmed = line.trimmed();
            // This test comes before the query branch, so a line starting with '#' is never part
            // of the SQL, even inside [query].
            if (trimmed.startsWith(QLatin1Char('#')))
                continue;
            // Any bracketed line opens a section, even inside a query; the lines gathered so far
            // are flushed under the old section first, since endQuery reads section_, which
            // startSection then replaces.
            if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
                endQuery(query);
                startSection(trimmed.mid(1, trimmed.size() - 2).simplified());
                continue;
            }
            // SQL lines are kept untrimmed, blank lines included, so the statement splitter sees
            // them as written.
            if (section_ == QLatin1String("query") || section_.startsWith(QLatin1String("fragment "))) {
                // Whole-line SQL comments are dropped so that a ":name" in them binds nothing.
                if (!trimmed.startsWith(QLatin1String("--")))
                    query << line;
                continue;
            }
            if (trimmed.isEmpty())
                continue;
            // section_ is only empty before the first header; a name startSection does not know
            // has already failed there, so every other section_ value reaches one of these
            // branches.
            if (section_.isEmpty())
                fail(QStringLiteral("text before the first [section]"));
            else if (section_ == QLatin1String("report"))
                reportSetting(trimmed);
            else if (section_ == QLatin1String("parameters"))
                parameterRow(trimmed);
            else if (section_ == QLatin1String("page header"))
                target_->pageHeader << textLine(trimmed);
            else if (section_ == QLatin1String("page footer"))
                target_->pageFooter << textLine(trimmed);
            else if (section_ == QLatin1String("report footer"))
                target_->reportFooter << textLine(trimmed);
            else if (section_ == QLatin1String("columns"))
                columnRow(trimmed);
            else if (section_ == QLatin1String("computed"))
                computedRow(trimmed);
            else if (section_ == QLatin1String("group"))
                groupSetting(trimmed);
            else if (section_ == QLatin1String("filters"))
                target_->filters << filterRow(trimmed);
            else if (section_.startsWith(QLatin1String("filter set ")))
                def_.filterSets[setName_] << filterRow(trimmed);
        }
        // The last query or fragment has no following header to flush it.
        endQuery(query);
        line_ = 0;
    }

    // What a whole definition must have, once a variant has its base and the shared file's
    // filters and fragments are in.
    void check() const
    {
        // check runs on the definition after overlay and resolve, so a variant may leave its query
        // or columns to its base.
        if (def_.query.isEmpty())
            fail(QStringLiteral("the [query] section is missing or empty"));
        if (def_.columns.isEmpty())
            fail(QStringLiteral("the [columns] section lists no column"));
        for (const ReportGroup& g : def_.groups) {
            if (g.field.isEmpty())
                fail(QStringLiteral("a [group] names no field"));
            checkCondition(g.when);
        }
        // Each conditional part is checked on its own; only a query part has readings to check,
        // and a columns part must not be empty.
        for (const ReportConditionalSection& c : def_.conditional) {
            checkCondition(c.when);
            if (c.kind == QLatin1String("query") && c.part->query.isEmpty())
                fail(QStringLiteral("the [query when %1] section is empty").arg(c.when.field));
            if (c.kind == QLatin1String("columns") && c.part->columns.isEmpty())
                fail(QStringLiteral("the [columns when %1] section lists no column").arg(c.when.field));
            if (c.kind == QLatin1String("query"))
                checkReadings(*c.part);
        }
        checkReadings(def_);
    }

private:
    [[noreturn]] void fail(const QString& what) const
    {
        // While reading, the place is "file, line N"; in check (line_ 0) it is the file alone.
        const QString where = line_ > 0 ? QStringLiteral("%1, line %2").arg(fileName_).arg(line_) : fileName_;
        throw ReportError(QStringLiteral("%1: %2").arg(where, what));
    }

    // The query's lines gathered so far go to the section they were written in.
    void endQuery(QStringList& query)
    {
        // target_ may be a conditional part, so "[query when ...]" fills the part's query, not the
        // definition's; a fragment's text goes to the PostgreSQL map or the common one, keyed by
        // its upper-cased name.
        if (section_ == QLatin1String("query"))
            target_->query = query.join(QLatin1Char('\n')).trimmed();
        else if (section_.startsWith(QLatin1String("fragment ")))
            (forPostgres_ ? def_.postgresFragments : def_.fragments)[setName_] = query.join(QLatin1Char('\n')).trimmed();
        query.clear();
    }

    // "[name]" or "[name when Field = a, b]" / "[name when Field <> a, b]".
    void startSection(const QString& header)
    {
        // The lazy first group stops at the first whitespace followed by "when", so "columns when
        // Kind = a" gives the name "columns" and the condition "when Kind = a".
        static const QRegularExpression whenClause(QStringLiteral("^(.*?)\\s+(when\\s+.*)$"), QRegularExpression::CaseInsensitiveOption);
        QString name = header.toLower();
        ReportCondition when;
        if (const QRegularExpressionMatch m = whenClause.match(header); m.hasMatch()) {
            const std::optional<ReportCondition> c = ReadCondition(m.captured(2));
            if (!c)
                fail(QStringLiteral("a condition reads \"when Field = value, value\" or \"when Field <> value, value\""));
            name = m.captured(1).trimmed().toLower();
            when = *c;
        }
        // once lists the sections allowed a single time without a condition; switchable lists
        // those that may take one; lineSections lists the kinds a page template is made of.
        static const QStringList once = {QStringLiteral("report"), QStringLiteral("parameters"), QStringLiteral("query"),
                                         QStringLiteral("page header"), QStringLiteral("page footer"),
                                         QStringLiteral("report footer"), QStringLiteral("columns"),
                                         QStringLiteral("filters"), QStringLiteral("computed")};
        static const QStringList switchable = {QStringLiteral("query"), QStringLiteral("page header"),
                                               QStringLiteral("page footer"), QStringLiteral("report footer"),
                                               QStringLiteral("columns"), QStringLiteral("filters")};
        static const QStringList lineSections = {QStringLiteral("page header"), QStringLiteral("page footer"),
                                                 QStringLiteral("report footer")};
        // Each header resets target_, so only the branches below that set it send lines anywhere
        // but the definition itself.
        target_ = &def_;
        static const QRegularExpression named(
            QStringLiteral("^(filter set|fragment|page header|page footer|report footer)\\s+([A-Za-z_][A-Za-z0-9_]*)(\\s+for\\s+PostgreSQL)?$"),
            QRegularExpression::CaseInsensitiveOption);
        forPostgres_ = false;
        // The named kinds are recognised only without a condition; "[fragment X when ...]" falls
        // to the conditional branch and fails there, since "fragment x" is not switchable.
        if (const QRegularExpressionMatch m = named.match(header); m.hasMatch() && when.always()) {
            const QString kind = m.captured(1).toLower().simplified();
            // "[fragment Name for PostgreSQL]": what PostgreSQL reads in place of the fragment Name.
            forPostgres_ = !m.captured(3).isEmpty();
            if (forPostgres_ && kind != QLatin1String("fragment"))
                fail(QStringLiteral("only a fragment is written for PostgreSQL alone, not [%1]").arg(header));
            // The key holds the upper-cased name, so "[fragment abc]" and "[Fragment ABC]" count
            // as the same section for the twice test, while a fragment and its PostgreSQL version
            // have different keys and may both appear.
            name = kind + QLatin1Char(' ') + m.captured(2).toUpper() + (forPostgres_ ? QStringLiteral(" for PostgreSQL") : QString());
            setName_ = m.captured(2).toUpper();
            if (seen_.contains(name))
                fail(QStringLiteral("the section [%1] appears twice").arg(header));
            seen_ << name;
            // A template's lines go into its own definition, and name drops back to the bare kind
            // so read() routes them like the definition's own header or footer lines; a template's
            // header and footer sections share one part.
            if (lineSections.contains(kind)) {
                // A page template's lines: read like the definition's own section of that kind.
                std::shared_ptr<ReportDefinition>& part = def_.pageTemplates[setName_];
                if (!part)
                    part = std::make_shared<ReportDefinition>();
                target_ = part.get();
                name = kind;
            }
        } else if (name == QLatin1String("group")) {
            // [group] may appear any number of times, each one adding a group that groupSetting
            // then fills through groups.last().
            def_.groups << ReportGroup();
            def_.groups.last().when = when;
            def_.groupsWritten = true;
        } else if (!when.always()) {
            if (!switchable.contains(name))
                fail(QStringLiteral("the section [%1] cannot have a condition").arg(name));
            ReportConditionalSection c;
            c.when = when;
            c.kind = name;
            c.part = std::make_shared<ReportDefinition>();
            def_.conditional << c;
            target_ = c.part.get();
        } else if (once.contains(name)) {
            if (seen_.contains(name))
                fail(QStringLiteral("the section [%1] appears twice").arg(name));
            seen_ << name;
        } else {
            fail(QStringLiteral("unknown section [%1]").arg(name));
        }
        section_ = name;
    }

    void checkReadings(const ReportDefinition& part) const
    {
        // Both backends are checked because readings returns postgresQuery for PostgreSQL when it
        // is set, and that text may be split differently.
        for (const Backend backend : {Backend::SQLite, Backend::PostgreSQL}) {
            bool turnsRead = false;
            for (const ReportStatement& s : part.readings(backend)) {
                if (s.sql.isEmpty())
                    fail(QStringLiteral("the query has a condition or \"values:\" without a statement after it"));
                // A "grouped by" statement must come after a "turns:" statement in the same
                // reading: turns:, then grouped by a: passes; the reverse order fails.
                if (!s.groupedBy.isEmpty() && !turnsRead)
                    fail(QStringLiteral("the query has a statement \"grouped by\" without a statement \"turns:\" before it"));
                turnsRead = turnsRead || s.givesTurns;
            }
        }
    }

    void checkCondition(const ReportCondition& when) const
    {
        // The field is looked up among the parameters only here, after overlay, so a variant's
        // condition may name a parameter its base declares.
        if (!when.always() && def_.parameterIndex(when.field) < 0)
            fail(QStringLiteral("a condition names %1, which is no parameter").arg(when.field));
    }

    // "key: value"
    std::pair<QString, QString> setting(const QString& line) const
    {
        // colon <= 0 covers a line with no colon (-1) and one with nothing before it; the value
        // starts after the first colon, so "title: a: b" gives "a: b".
        const int colon = int(line.indexOf(QLatin1Char(':')));
        if (colon <= 0)
            fail(QStringLiteral("expected \"name: value\""));
        return {line.left(colon).simplified().toLower(), line.mid(colon + 1).trimmed()};
    }

    // "a | b | c": cells trimmed; a table's heading row (a "#" comment) never gets here.
    static QStringList cells(const QString& line)
    {
        QStringList out;
        // Split on every bar, so a cell cannot hold a '|'; empty cells, trailing ones included,
        // are kept.
        for (const QString& c : line.split(QLatin1Char('|')))
            out << c.trimmed();
        return out;
    }

    void reportSetting(const QString& line)
    {
        const auto [key, value] = setting(line);
        // The key is recorded whatever its value is, so overlay can tell which [report] settings
        // this file wrote.
        def_.settingsWritten << key;
        if (key == QLatin1String("title")) {
            def_.title = value;
        } else if (key == QLatin1String("orientation")) {
            if (value.compare(QLatin1String("portrait"), Qt::CaseInsensitive) == 0)
                def_.orientation = QPageLayout::Portrait;
            else if (value.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0)
                def_.orientation = QPageLayout::Landscape;
            else
                fail(QStringLiteral("orientation must be portrait or landscape, not \"%1\"").arg(value));
        } else if (key == QLatin1String("paper")) {
            static const QHash<QString, QPageSize::PageSizeId> papers = {
                {QStringLiteral("letter"), QPageSize::Letter}, {QStringLiteral("legal"), QPageSize::Legal},
                {QStringLiteral("a4"), QPageSize::A4}};
            // Paper names are matched in lower case, so "A4", "a4" and "LETTER" all pass.
            if (!papers.contains(value.toLower()))
                fail(QStringLiteral("paper must be Letter, Legal or A4, not \"%1\"").arg(value));
            def_.paper = papers.value(value.toLower());
        } else if (key == QLatin1String("grand total")) {
            def_.grandTotal = value;
        } else if (key == QLatin1String("first page")) {
            if (value.compare(QLatin1String("every row"), Qt::CaseInsensitive) == 0)
                def_.firstPageNeedsEveryRow = true;
            else if (value.compare(QLatin1String("first rows"), Qt::CaseInsensitive) == 0)
                def_.firstPageNeedsEveryRow = false;
            else
                fail(QStringLiteral("first page must be first rows or every row, not \"%1\"").arg(value));
        } else if (key == QLatin1String("follows")) {
            def_.follows = value;
        } else if (key == QLatin1String("order")) {
            def_.order = value;
        } else if (key == QLatin1String("page")) {
            // A second "page:" line replaces the list instead of adding to it; each name is
            // checked after trimming.
            def_.pageTemplateNames.clear();
            static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
            for (const QString& n : value.split(QLatin1Char(','))) {
                if (!identifier.match(n.trimmed()).hasMatch())
                    fail(QStringLiteral("\"%1\" is not the name of a page template").arg(n.trimmed()));
                def_.pageTemplateNames << n.trimmed();
            }
        } else if (key == QLatin1String("groups")) {
            if (value.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0)
                fail(QStringLiteral("groups: none is the only setting of groups in [report]; a group is a [group] section"));
            // groups: none drops the groups read so far and still marks them written, so an empty
            // list counts as the file's own; a [group] section after this line adds a group again.
            def_.groups.clear();
            def_.groupsWritten = true;
        } else {
            fail(QStringLiteral("unknown setting \"%1\" in [report]").arg(key));
        }
    }

    void parameterRow(const QString& line)
    {
        const QStringList c = cells(line);
        // Callers hand their values by name: a field numbered as in an array of values is a
        // file written for another way of filling them.
        static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
        // cells always gives at least one cell, so value(0) is the first cell, empty on a
        // blank-before-bar row.
        if (number.match(c.value(0)).hasMatch())
            fail(QStringLiteral("a parameter is known by its name, not by a number: name | type | default | description"));
        if (c.size() > 4)
            fail(QStringLiteral("a parameter has at most four cells: name | type | default | description"));
        ReportParameterField p;
        p.name = c.value(0);
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!identifier.match(p.name).hasMatch())
            fail(QStringLiteral("\"%1\" is not a parameter name (letters, digits and _)").arg(p.name));
        // parameterIndex compares without case, so "From" after "from" is refused as a duplicate.
        if (def_.parameterIndex(p.name) >= 0)
            fail(QStringLiteral("the parameter %1 appears twice").arg(p.name));
        for (const QString& builtIn : ReportBuiltIn::names()) {
            if (builtIn.compare(p.name, Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("%1 is supplied by the report engine and cannot be a parameter").arg(p.name));
        }
        // value() gives an empty string for a missing cell, so a row holding only "Name" is a text
        // parameter with no default or description.
        const QString type = c.value(1).toLower();
        if (type.isEmpty() || type == QLatin1String("text"))
            p.type = ReportParameterField::Type::Text;
        else if (type == QLatin1String("date"))
            p.type = ReportParameterField::Type::Date;
        else if (type == QLatin1String("whole number"))
            p.type = ReportParameterField::Type::WholeNumber;
        else
            fail(QStringLiteral("parameter type must be text, date or whole number, not \"%1\"").arg(c.value(1)));
        p.defaultValue = c.value(2);
        // The default is resolved against a fixed date only to test its form; "today+7" passes and
        // "next week" fails.
        if (p.type == ReportParameterField::Type::Date && !ReportFormat::resolveDate(p.defaultValue, QDate(2000, 1, 1)))
            fail(QStringLiteral("the default of a date must be MM/dd/yyyy, today, today+N or today-N"));
        p.description = c.value(3);
        def_.parameters << p;
    }

    ReportTextLine textLine(const QString& line)
    {
        const auto [key, value] = setting(line);
        // A "use:" line carries only the template's name; its style and cells stay as they start.
        if (key == QLatin1String("use")) {
            static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
            if (!identifier.match(value).hasMatch())
                fail(QStringLiteral("\"%1\" is not the name of a page template").arg(value));
            ReportTextLine t;
            t.use = value;
            return t;
        }
        static const QHash<QString, ReportTextLine::Style> styles = {
            {QStringLiteral("title"), ReportTextLine::Style::Title}, {QStringLiteral("heading"), ReportTextLine::Style::Heading},
            {QStringLiteral("line"), ReportTextLine::Style::Plain}, {QStringLiteral("small"), ReportTextLine::Style::Small}};
        if (!styles.contains(key))
            fail(QStringLiteral("a header or footer line starts with title:, heading:, line:, small: or use:, not %1:").arg(key));
        ReportTextLine t;
        t.style = styles.value(key);
        const QStringList c = cells(value);
        // One cell is centred, two are left and right, three are left, centre and right: "line:
        // Page {Page}" prints centred.
        if (c.size() == 1) {
            t.center = c.at(0);
        } else if (c.size() == 2) {
            t.left = c.at(0);
            t.right = c.at(1);
        } else if (c.size() == 3) {
            t.left = c.at(0);
            t.center = c.at(1);
            t.right = c.at(2);
        } else {
            fail(QStringLiteral("a header or footer line has at most three cells: left | centre | right"));
        }
        return t;
    }

    void columnRow(const QString& line)
    {
        const QStringList c = cells(line);
        // Missing cells come back empty from value(), so a row with just a field is left aligned,
        // unformatted, untotalled and without a width.
        if (c.size() > 6)
            fail(QStringLiteral("a column has at most six cells: field | caption | width | align | format | total"));
        ReportColumn col;
        col.field = c.value(0);
        if (col.field.isEmpty())
            fail(QStringLiteral("a column names no field"));
        col.caption = c.value(1);
        if (!c.value(2).isEmpty()) {
            bool ok = false;
            // "0", "-5" and "12mm" all fail: the width must parse whole as a number above zero.
            col.widthMm = c.value(2).toDouble(&ok);
            if (!ok || col.widthMm <= 0)
                fail(QStringLiteral("a column's width is a number of millimetres, not \"%1\"").arg(c.value(2)));
        }
        const QString align = c.value(3).toLower();
        if (align.isEmpty() || align == QLatin1String("left"))
            col.alignment = Qt::AlignLeft;
        else if (align == QLatin1String("center") || align == QLatin1String("centre"))
            col.alignment = Qt::AlignHCenter;
        else if (align == QLatin1String("right"))
            col.alignment = Qt::AlignRight;
        else
            fail(QStringLiteral("align must be left, center or right, not \"%1\"").arg(c.value(3)));
        col.format = c.value(4);
        if (!ReportFormat::isValid(col.format))
            fail(QStringLiteral("unknown format \"%1\"").arg(col.format));
        const QString total = c.value(5).toLower();
        if (total.isEmpty() || total == QLatin1String("none"))
            col.total = ReportColumn::Total::None;
        else if (total == QLatin1String("sum"))
            col.total = ReportColumn::Total::Sum;
        else if (total == QLatin1String("count"))
            col.total = ReportColumn::Total::Count;
        else
            fail(QStringLiteral("total must be sum, count or none, not \"%1\"").arg(c.value(5)));
        target_->columns << col;
    }

    // "filter, filter | column" (or in the shared file's [filters]: "filter | clause").
    ReportFilterUse filterRow(const QString& line) const
    {
        // bar <= 0 covers no bar and a bar with nothing before it; the text after the first bar is
        // kept whole, so a clause may hold further bars.
        const int bar = int(line.indexOf(QLatin1Char('|')));
        if (bar <= 0)
            fail(QStringLiteral("a filter row reads \"filter | column\""));
        ReportFilterUse use;
        for (const QString& n : line.left(bar).split(QLatin1Char(','))) {
            static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
            if (!identifier.match(n.trimmed()).hasMatch())
                fail(QStringLiteral("\"%1\" is not a filter's name").arg(n.trimmed()));
            use.names << n.trimmed();
        }
        use.text = line.mid(bar + 1).trimmed();
        if (use.text.isEmpty())
            fail(QStringLiteral("the filter %1 names no column").arg(use.names.join(QStringLiteral(", "))));
        return use;
    }

    // "name | rule": a column the engine works out for every row.
    void computedRow(const QString& line)
    {
        const QStringList c = cells(line);
        // Exactly two cells are needed, so a template rule cannot hold a '|'.
        if (c.size() != 2 || c.at(0).isEmpty() || c.at(1).isEmpty())
            fail(QStringLiteral("a computed column reads name | rule"));
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!identifier.match(c.at(0)).hasMatch())
            fail(QStringLiteral("\"%1\" is not a column name (letters, digits and _)").arg(c.at(0)));
        // Names are compared without case, as ReportComputedColumns later matches them.
        for (const ReportComputedColumn& other : def_.computed) {
            if (other.name.compare(c.at(0), Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("the computed column %1 appears twice").arg(c.at(0)));
        }
        // Only the rule's form is checked here; its columns are resolved against the query's
        // columns when ReportComputedColumns is built.
        if (!ReportComputedColumns::isRule(c.at(1)))
            fail(QStringLiteral("a computed column is LeaveDays(start, end, half day) or a template of {Column} fields, not \"%1\"")
                     .arg(c.at(1)));
        def_.computed << ReportComputedColumn{c.at(0), c.at(1)};
    }

    void groupSetting(const QString& line)
    {
        const auto [key, value] = setting(line);
        // groupSetting is reached only in a "group" section, and opening one always appends a
        // group, so last() has one to return.
        ReportGroup& g = def_.groups.last();
        if (key == QLatin1String("field"))
            g.field = value;
        else if (key == QLatin1String("header"))
            g.header = value;
        else if (key == QLatin1String("footer"))
            g.footer = value;
        else
            fail(QStringLiteral("unknown setting \"%1\" in [group]").arg(key));
    }

    QString fileName_;
    ReportDefinition& def_;
    ReportDefinition* target_ = &def_;   // where a section's lines go: def_, or a conditional section's part
    QString section_;
    QString setName_;   // the name of the [filter set] or [fragment] being read
    bool forPostgres_ = false;   // the [fragment] being read is PostgreSQL's own
    // seen_ holds the normalised names of sections already read, for the twice test.
    QStringList seen_;
    int line_ = 0;
};

} // namespace

bool ReportDefinition::hasTotals() const
{
    for (const ReportColumn& c : columns) {
        if (c.total != ReportColumn::Total::None)
            return true;
    }
    return false;
}

// A field the lookup lacks counts as the empty value; lookup "open " against values {"OPEN"}
// holds, and with <> the same value fails, since negated flips the contains test.
bool ReportCondition::holds(const std::function<std::optional<QVariant>(const QString&)>& lookup) const
{
    if (always())
        return true;
    const std::optional<QVariant> v = lookup(field);
    const QString value = v ? v->toString().trimmed().toUpper() : QString();
    return values.contains(value) != negated;
}

QVector<ReportStatement> ReportDefinition::readings(Backend backend) const
{
    // A report's query is split each time it is prepared, run and checked; a long one (a
    // quarter's months) takes longer to split than a small report to read. The split depends
    // on the text alone, so the last texts' are kept.
    static QMutex lock;
    // The cache is shared by every definition and both backends and keyed by text alone; when it
    // holds 256 texts it is emptied whole before the next insert.
    static QHash<QString, QVector<ReportStatement>> split;
    // PostgreSQL falls back to the common query when it has no text of its own.
    const QString& text = backend == Backend::PostgreSQL && !postgresQuery.isEmpty() ? postgresQuery : query;
    QMutexLocker locked(&lock);
    if (const auto found = split.constFind(text); found != split.cend())
        return *found;
    // The lock is released while splitting so other threads are not held up; two threads splitting
    // the same text both insert the same result.
    locked.unlock();
    QVector<ReportStatement> out;
    for (const QString& statement : Migrations::splitStatements(text))
        out << ReadStatement(statement);
    locked.relock();
    if (split.size() >= 256)
        split.clear();
    split.insert(text, out);
    return out;
}

QStringList ReportDefinition::statements(Backend backend) const
{
    QStringList out;
    for (const ReportStatement& s : readings(backend)) {
        // statements leaves out the "values:" and "turns:" statements, which statementsRead keeps.
        if (!s.givesValues && !s.givesTurns)
            out << s.sql;
    }
    return out;
}

QStringList ReportDefinition::statementsRead(Backend backend) const
{
    QStringList out;
    for (const ReportStatement& s : readings(backend))
        out << s.sql;
    return out;
}

QStringList ReportDefinition::fieldsPrinted() const
{
    QStringList out;
    for (const ReportColumn& c : columns)
        out << c.field;
    // Column fields come first, then group fields; a field printed in both appears twice.
    for (const ReportGroup& g : groups)
        out << g.field;
    return out;
}

QStringList ReportDefinition::amountFields() const
{
    QStringList out;
    for (const ReportColumn& c : columns) {
        if (ReportFormat::isAmountFormat(c.format))
            out << c.field;
    }
    for (const ReportGroup& g : groups)
        out << ReportFormat::amountFields(g.header) << ReportFormat::amountFields(g.footer);
    for (const ReportComputedColumn& c : computed)
        out << ReportFormat::amountFields(c.rule);
    out.removeDuplicates();
    return out;
}

ReportDefinition ReportDefinition::chosen(const std::function<std::optional<QVariant>(const QString&)>& lookup) const
{
    // The copy keeps everything; conditional sections are cleared because the choice below is
    // final.
    ReportDefinition out = *this;
    out.conditional.clear();
    QStringList replaced;
    QVector<ReportFilterClause> clauses = filterClauses;
    for (const ReportConditionalSection& c : conditional) {
        // Only the first section of each kind whose condition holds is used: with [columns when
        // Kind = a] then [columns when Kind <> b] and Kind "a", the first is taken and the second
        // skipped.
        if (replaced.contains(c.kind) || !c.when.holds(lookup))
            continue;
        replaced << c.kind;
        // A chosen query replaces both texts together, so the base's PostgreSQL text never runs
        // beside a chosen common query.
        if (c.kind == QLatin1String("query")) {
            out.query = c.part->query;
            out.postgresQuery = c.part->postgresQuery;
        }
        else if (c.kind == QLatin1String("columns"))
            out.columns = c.part->columns;
        else if (c.kind == QLatin1String("page header"))
            out.pageHeader = c.part->pageHeader;
        else if (c.kind == QLatin1String("page footer"))
            out.pageFooter = c.part->pageFooter;
        else if (c.kind == QLatin1String("report footer"))
            out.reportFooter = c.part->reportFooter;
        else if (c.kind == QLatin1String("filters"))
            clauses = c.part->filterClauses;
    }
    out.filterClauses = clauses;
    // Filters go in after the choice so {filters} in either chosen text stands for the chosen
    // clauses.
    out.query = ReportAssembly::withFilters(out.query, clauses, lookup);
    out.postgresQuery = ReportAssembly::withFilters(out.postgresQuery, clauses, lookup);
    out.groups.clear();
    for (const ReportGroup& g : groups) {
        if (g.when.holds(lookup)) {
            out.groups << g;
            // A kept group's condition is cleared so the result reads as unconditional.
            out.groups.last().when = ReportCondition();
        }
    }
    return out;
}

int ReportDefinition::parameterIndex(const QString& name) const
{
    // The first name equal without regard to case wins; -1 when none is.
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

namespace {

// The file as written: a variant without its base, nothing of the shared file put in yet.
ReportDefinition readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    ReportDefinition def;
    def.filePath = path;
    // The file is read as UTF-8; an unreadable file's error carries its path.
    DefinitionReader(path, def).read(QString::fromUtf8(file.readAll()));
    return def;
}

// The file with the definitions it follows laid under it, the first one's at the bottom.
ReportDefinition readWithBase(const QString& path, int depth, QStringList* filesRead)
{
    ReportDefinition def = readFile(path);
    if (filesRead)
        *filesRead << path;
    if (def.follows.isEmpty())
        return def;
    // Files at depths 0 to 4 may follow another; a file at depth 5 that still follows one fails,
    // so a chain has at most six files.
    if (depth > 4)
        throw ReportError(QStringLiteral("%1: the definitions follow one another without end").arg(path));
    // The base is looked for beside this file, ignoring case; the recursion returns it already
    // laid over its own bases, and this file is laid over that.
    const QString base = FindFileIgnoringCase(def.follows, {QFileInfo(path).absolutePath()});
    if (base.isEmpty())
        throw ReportError(QStringLiteral("%1: it follows %2, which is not beside it").arg(path, def.follows));
    return ReportAssembly::overlay(readWithBase(base, depth + 1, filesRead), def);
}

void finish(ReportDefinition& def, const QString& fileName, const ReportDefinition* shared)
{
    // Text handed to parse has no folder to find a base in, so a "follows" setting is refused
    // here; load's definition has been through overlay first.
    if (!def.follows.isEmpty())
        throw ReportError(QStringLiteral("%1: a definition that follows another is read from its file").arg(fileName));
    // The title first: a field of the shared file may take it as its default.
    if (def.title.isEmpty())
        def.title = QFileInfo(fileName).completeBaseName();
    // resolve comes before check because check needs the shared file's filters, fragments and
    // fields already in place.
    ReportAssembly::resolve(def, shared);
    DefinitionReader(fileName, def).check();
}

} // namespace

ReportDefinition ReportDefinition::parse(const QString& text, const QString& fileName, const ReportDefinition* shared)
{
    ReportDefinition def;
    def.filePath = fileName;
    DefinitionReader(fileName, def).read(text);
    finish(def, fileName, shared);
    return def;
}

ReportDefinition ReportDefinition::parseShared(const QString& text, const QString& fileName)
{
    ReportDefinition def;
    def.filePath = fileName;
    DefinitionReader(fileName, def).read(text);
    // A shared filter stands alone, so a row naming two filters is refused here.
    for (const ReportFilterUse& f : def.filters) {
        if (f.names.size() != 1)
            throw ReportError(QStringLiteral("%1: a filter of the shared file is one name and its clause").arg(fileName));
    }
    for (auto t = def.pageTemplates.cbegin(); t != def.pageTemplates.cend(); ++t) {
        // A template's lines may not use another template.
        for (const auto* lines : {&(*t)->pageHeader, &(*t)->pageFooter, &(*t)->reportFooter}) {
            for (const ReportTextLine& line : *lines) {
                if (!line.use.isEmpty())
                    throw ReportError(QStringLiteral("%1: the page template %2 uses %3: a template writes its lines itself")
                                          .arg(fileName, t.key(), line.use));
            }
        }
    }
    return def;
}

ReportDefinition ReportDefinition::load(const QString& path, QStringList* filesRead)
{
    ReportDefinition def = readWithBase(path, 0, filesRead);
    // The shared file is looked for beside the definition; when the definition is the shared file
    // itself, or none is found, finish gets no shared definition.
    const QString sharedPath = FindFileIgnoringCase(sharedFileName(), {QFileInfo(path).absolutePath()});
    std::optional<ReportDefinition> shared;
    if (!sharedPath.isEmpty() && QFileInfo(sharedPath) != QFileInfo(path)) {
        QFile file(sharedPath);
        if (!file.open(QIODevice::ReadOnly))
            throw ReportError(QStringLiteral("%1: %2").arg(sharedPath, file.errorString()));
        shared = parseShared(QString::fromUtf8(file.readAll()), sharedPath);
        if (filesRead)
            *filesRead << sharedPath;
    }
    finish(def, path, shared ? &*shared : nullptr);
    return def;
}
