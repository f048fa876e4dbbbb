#include "ReportAssembly.h"

#include "database/SqlTokens.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString FiltersMark = QStringLiteral("{filters}");
const QString OrderMark = QStringLiteral("{order}");
// {filters of m}: the clauses of the filters whose column is of the table aliased m.
const QRegularExpression FiltersOfMark(QStringLiteral("\\{filters of (\\w+)\\}"));

bool placesFilters(const QString& query)
{
    return query.contains(FiltersMark) || query.contains(FiltersOfMark);
}

// The alias a filter's column is written with ("m" of "m.DepartmentCode", or of an expression
// of it, "SUBSTR(m.CompanyCode, 1)"), empty without one.
QString aliasOf(const QString& column)
{
    static const QRegularExpression qualified(QStringLiteral("\\b(\\w+)\\.[A-Za-z_]"));
    return qualified.match(column).captured(1);
}

[[noreturn]] void fail(const ReportDefinition& def, const QString& what)
{
    throw ReportError(QStringLiteral("%1: %2").arg(def.filePath, what));
}

// The arguments of a fragment's call, split at the commas outside parentheses.
QStringList splitArguments(const QString& text)
{
    QStringList out;
    int depth = 0;
    QString current;
    for (const QChar c : text) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            out << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    out << current.trimmed();
    return out;
}

// Every {Name(arguments)} replaced by the fragment Name, {1}, {2}, ... in it by the arguments;
// a fragment may call others.
QString expandFragments(const ReportDefinition& def, const QString& text, const QHash<QString, QString>& fragments, int depth = 0)
{
    if (depth > 8)
        fail(def, QStringLiteral("the fragments call one another without end"));
    QString out;
    int from = 0;
    while (true) {
        const int open = int(text.indexOf(QLatin1Char('{'), from));
        if (open < 0)
            break;
        int p = open + 1;
        while (p < text.size() && (text.at(p).isLetterOrNumber() || text.at(p) == QLatin1Char('_')))
            ++p;
        const QString name = text.mid(open + 1, p - open - 1);
        if (name.isEmpty() || p >= text.size() || text.at(p) != QLatin1Char('(')) {
            out += text.mid(from, p - from);
            from = p;
            continue;
        }
        // The call's closing ")}" at depth 0.
        int level = 0;
        int close = -1;
        for (int q = p; q < text.size(); ++q) {
            if (text.at(q) == QLatin1Char('('))
                ++level;
            else if (text.at(q) == QLatin1Char(')') && --level == 0) {
                close = q;
                break;
            }
        }
        if (close < 0 || close + 1 >= text.size() || text.at(close + 1) != QLatin1Char('}'))
            fail(def, QStringLiteral("{%1( is not closed by )}").arg(name));
        const auto body = fragments.constFind(name.toUpper());
        if (body == fragments.constEnd())
            fail(def, QStringLiteral("the shared file has no fragment %1").arg(name));
        QString expanded = *body;
        const QStringList args = splitArguments(text.mid(p + 1, close - p - 1));
        for (int i = 0; i < args.size(); ++i)
            expanded.replace(QStringLiteral("{%1}").arg(i + 1), args.at(i));
        out += text.mid(from, open - from) + expandFragments(def, expanded, fragments, depth + 1);
        from = close + 2;
    }
    return out + text.mid(from);
}

QString resolveQuery(const ReportDefinition& def, const QString& query, const QHash<QString, QString>& fragments, bool anyFilters)
{
    QString q = expandFragments(def, query, fragments);
    if (q.contains(OrderMark)) {
        if (def.order.isEmpty())
            fail(def, QStringLiteral("the query sorts by {order}, and [report] has no order:"));
        q.replace(OrderMark, def.order);
    }
    if (placesFilters(q) != anyFilters)
        fail(def, anyFilters ? QStringLiteral("[filters] names filters and the query has no {filters} for them")
                             : QStringLiteral("the query has {filters} and [filters] names none"));
    return q;
}

// The clauses of the filters a [filters] section names; a field the definition does not list
// is taken from the shared file.
QVector<ReportFilterClause> clausesOf(ReportDefinition& def, const QVector<ReportFilterUse>& uses, const ReportDefinition* shared,
                                      const QHash<QString, QString>& fragments)
{
    if (uses.isEmpty())
        return {};
    if (!shared)
        fail(def, QStringLiteral("[filters] needs the shared file %1 beside it").arg(ReportDefinition::sharedFileName()));
    // The filters by name, a later row taking the place of an earlier one (a set's filter given
    // a column of its own).
    QVector<std::pair<QString, QString>> columns;
    const auto use = [&](const QString& filter, const QString& column) {
        for (auto& c : columns) {
            if (c.first.compare(filter, Qt::CaseInsensitive) == 0) {
                c.second = column;
                return;
            }
        }
        columns << std::pair{filter, column};
    };
    for (const ReportFilterUse& u : uses) {
        const auto set = u.names.size() == 1 ? shared->filterSets.constFind(u.names.first().toUpper()) : shared->filterSets.constEnd();
        if (set == shared->filterSets.constEnd()) {
            for (const QString& n : u.names)
                use(n, u.text);
            continue;
        }
        for (const ReportFilterUse& row : *set) {
            for (const QString& n : row.names)
                use(n, QString(row.text).replace(QStringLiteral("{alias}"), u.text));
        }
    }
    QVector<ReportFilterClause> out;
    for (const auto& [filter, column] : columns) {
        const ReportFilterUse* clause = nullptr;
        for (const ReportFilterUse& f : shared->filters) {
            if (f.names.first().compare(filter, Qt::CaseInsensitive) == 0)
                clause = &f;
        }
        if (!clause)
            fail(def, QStringLiteral("%1 is no filter of the shared file").arg(filter));
        if (def.parameterIndex(filter) < 0) {
            const int k = shared->parameterIndex(filter);
            if (k < 0)
                fail(def, QStringLiteral("the shared file has no field for the filter %1").arg(filter));
            def.parameters << shared->parameters.at(k);
        }
        out << ReportFilterClause{filter, expandFragments(def, QString(clause->text).replace(QStringLiteral("{column}"), column), fragments),
                                  aliasOf(column)};
    }
    return out;
}

// A query that places the filters by table ({filters of m}) places every one: a filter whose
// column is of a table no mark names, or a {filters} beside them, is a mistake in the file
// rather than a filter left out or applied twice.
void checkFilterPlaces(const ReportDefinition& def, const QString& query, const QVector<ReportFilterClause>& clauses)
{
    QStringList named;
    for (const QRegularExpressionMatch& m : FiltersOfMark.globalMatch(query))
        named << m.captured(1).toUpper();
    if (named.isEmpty())
        return;
    if (query.contains(FiltersMark))
        fail(def, QStringLiteral("the query has both {filters} and {filters of ...}"));
    for (const ReportFilterClause& c : clauses) {
        if (c.alias.isEmpty())
            fail(def, QStringLiteral("the filter %1 is on a column without a table, which {filters of ...} cannot place").arg(c.field));
        if (!named.contains(c.alias.toUpper()))
            fail(def, QStringLiteral("the filter %1 is on %2, and the query has no {filters of %2}").arg(c.field, c.alias));
    }
}

struct LineSection {
    const char* name;
    QVector<ReportTextLine> ReportDefinition::*lines;
};
const LineSection LineSections[] = {{"page header", &ReportDefinition::pageHeader},
                                    {"page footer", &ReportDefinition::pageFooter},
                                    {"report footer", &ReportDefinition::reportFooter}};

const ReportDefinition& pageTemplate(const ReportDefinition& def, const ReportDefinition* shared, const QString& name)
{
    if (!shared)
        fail(def, QStringLiteral("the page template %1 needs the shared file %2 beside it").arg(name, ReportDefinition::sharedFileName()));
    const auto t = shared->pageTemplates.constFind(name.toUpper());
    if (t == shared->pageTemplates.constEnd())
        fail(def, QStringLiteral("the shared file has no page template %1").arg(name));
    return **t;
}

// Each "use: Name" line of the section replaced by the lines the page template Name gives it.
void expandUses(const ReportDefinition& def, const ReportDefinition* shared, const LineSection& s, QVector<ReportTextLine>& lines)
{
    QVector<ReportTextLine> out;
    for (const ReportTextLine& line : lines) {
        if (line.use.isEmpty()) {
            out << line;
            continue;
        }
        const QVector<ReportTextLine>& given = pageTemplate(def, shared, line.use).*s.lines;
        if (given.isEmpty())
            fail(def, QStringLiteral("the page template %1 gives no %2").arg(line.use, QLatin1String(s.name)));
        out << given;
    }
    lines = out;
}

// The page templates a definition names ([report] page:) laid under its own lines: each of
// the page header, page footer and report footer that the definition does not write itself
// comes from the one template named that gives it. "use:" lines are then put in.
void applyPageTemplates(ReportDefinition& def, const ReportDefinition* shared)
{
    if (!def.pageTemplates.isEmpty())
        fail(def, QStringLiteral("a page template is written in the shared file %1, not in a definition").arg(ReportDefinition::sharedFileName()));
    QVector<const ReportDefinition*> templates;
    for (const QString& name : def.pageTemplateNames)
        templates << &pageTemplate(def, shared, name);
    for (const LineSection& s : LineSections) {
        if (!(def.*s.lines).isEmpty())
            continue;
        int givenBy = -1;
        for (int i = 0; i < templates.size(); ++i) {
            const QVector<ReportTextLine>& lines = templates.at(i)->*s.lines;
            if (lines.isEmpty())
                continue;
            if (givenBy >= 0)
                fail(def, QStringLiteral("the page templates %1 and %2 both give a %3")
                              .arg(def.pageTemplateNames.at(givenBy), def.pageTemplateNames.at(i), QLatin1String(s.name)));
            def.*s.lines = lines;
            givenBy = i;
        }
    }
    for (const LineSection& s : LineSections) {
        expandUses(def, shared, s, def.*s.lines);
        for (ReportConditionalSection& c : def.conditional) {
            if (c.kind == QLatin1String(s.name)) {
                auto part = std::make_shared<ReportDefinition>(*c.part);
                expandUses(def, shared, s, (*part).*s.lines);
                c.part = part;
            }
        }
    }
}

// A field the shared file declares is declared there alone, so that one name means one thing
// in every report: a definition that lists it again is a mistake.
void refuseSharedFieldsListed(const ReportDefinition& def, const ReportDefinition* shared)
{
    if (!shared)
        return;
    for (const ReportParameterField& p : def.parameters) {
        if (shared->parameterIndex(p.name) >= 0)
            fail(def, QStringLiteral("%1 is a field of the shared file %2: a definition reads it without listing it")
                          .arg(p.name, ReportDefinition::sharedFileName()));
    }
}

// The names the definition reads a value by: the {Name} or {Name:format} fields of its page
// header and footers, the fields its sections' and statements' conditions name, and the :Name
// marks of its queries as each database reads them. (Group headings and [computed] templates
// name the row's columns.)
QStringList namesRead(const ReportDefinition& def)
{
    QStringList names;
    QVector<const ReportDefinition*> parts{&def};
    for (const ReportConditionalSection& c : def.conditional) {
        parts << c.part.get();
        names << c.when.field;
    }
    for (const ReportGroup& g : def.groups)
        names << g.when.field;
    static const QRegularExpression field(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)(?::[^}]*)?\\}"));
    for (const ReportDefinition* part : parts) {
        for (const QVector<ReportTextLine>* lines : {&part->pageHeader, &part->pageFooter, &part->reportFooter}) {
            for (const ReportTextLine& line : *lines) {
                for (const QString& cell : {line.left, line.center, line.right}) {
                    for (const QRegularExpressionMatch& m : field.globalMatch(cell))
                        names << m.captured(1);
                }
            }
        }
        if (part->query.isEmpty())
            continue;
        for (const Backend backend : {Backend::SQLite, Backend::PostgreSQL}) {
            for (const ReportStatement& s : part->readings(backend)) {
                names << s.when.field;
                const SqlDialect dialect = backend == Backend::PostgreSQL ? SqlDialect::PostgreSQL : SqlDialect::SQLite;
                for (const SqlToken& t : ReadSqlTokens(s.sql, dialect).tokens) {
                    if (t.kind == SqlToken::Parameter && t.text.startsWith(QLatin1Char(':')))
                        names << t.text.mid(1);
                }
            }
        }
    }
    names.removeAll(QString());
    return names;
}

// Each field the definition reads and does not list is the shared file's ("{Title}" in its
// default standing for the definition's title): the title block and the signatures of its
// pages, the values its queries and conditions read.
void addSharedFields(ReportDefinition& def, const ReportDefinition* shared)
{
    if (!shared)
        return;
    for (const QString& name : namesRead(def)) {
        const int k = shared->parameterIndex(name);
        if (k < 0 || def.parameterIndex(name) >= 0)
            continue;
        ReportParameterField p = shared->parameters.at(k);
        p.defaultValue.replace(QStringLiteral("{Title}"), def.title);
        def.parameters << p;
    }
}

} // namespace

namespace ReportAssembly {

ReportDefinition overlay(const ReportDefinition& base, const ReportDefinition& variant)
{
    ReportDefinition out = base;
    out.filePath = variant.filePath;
    out.follows.clear();
    const auto writes = [&](const char* key) { return variant.settingsWritten.contains(QLatin1String(key)); };
    out.title = writes("title") ? variant.title : QString();
    if (writes("orientation"))
        out.orientation = variant.orientation;
    if (writes("paper"))
        out.paper = variant.paper;
    if (writes("grand total"))
        out.grandTotal = variant.grandTotal;
    if (writes("first page"))
        out.firstPageNeedsEveryRow = variant.firstPageNeedsEveryRow;
    if (writes("order"))
        out.order = variant.order;
    if (writes("page"))
        out.pageTemplateNames = variant.pageTemplateNames;
    for (const ReportParameterField& p : variant.parameters) {
        const int k = out.parameterIndex(p.name);
        if (k >= 0)
            out.parameters[k] = p;
        else
            out.parameters << p;
    }
    if (!variant.query.isEmpty())
        out.query = variant.query;
    if (!variant.columns.isEmpty())
        out.columns = variant.columns;
    if (!variant.computed.isEmpty())
        out.computed = variant.computed;
    if (!variant.pageHeader.isEmpty())
        out.pageHeader = variant.pageHeader;
    if (!variant.pageFooter.isEmpty())
        out.pageFooter = variant.pageFooter;
    if (!variant.reportFooter.isEmpty())
        out.reportFooter = variant.reportFooter;
    if (variant.groupsWritten)
        out.groups = variant.groups;
    if (!variant.filters.isEmpty())
        out.filters = variant.filters;
    out.fragments.insert(variant.fragments);
    out.postgresFragments.insert(variant.postgresFragments);
    QStringList kinds;
    for (const ReportConditionalSection& c : variant.conditional)
        kinds << c.kind;
    out.conditional.erase(std::remove_if(out.conditional.begin(), out.conditional.end(),
                                         [&](const ReportConditionalSection& c) { return kinds.contains(c.kind); }),
                          out.conditional.end());
    out.conditional << variant.conditional;
    return out;
}

void resolve(ReportDefinition& def, const ReportDefinition* shared)
{
    refuseSharedFieldsListed(def, shared);
    applyPageTemplates(def, shared);
    // The definition's own fragments before the shared file's of the same name.
    QHash<QString, QString> fragments = shared ? shared->fragments : QHash<QString, QString>();
    fragments.insert(def.fragments);
    // PostgreSQL's: the same, a fragment written for PostgreSQL in place of the plain one of
    // its file.
    QHash<QString, QString> postgresFragments = shared ? shared->fragments : QHash<QString, QString>();
    if (shared)
        postgresFragments.insert(shared->postgresFragments);
    postgresFragments.insert(def.fragments);
    postgresFragments.insert(def.postgresFragments);
    // The query as PostgreSQL reads it, kept only where it differs.
    const auto resolveBoth = [&](ReportDefinition& part, bool filtered) {
        const QString written = part.query;
        part.query = resolveQuery(part, written, fragments, filtered);
        const QString postgres = resolveQuery(part, written, postgresFragments, filtered);
        part.postgresQuery = postgres == part.query ? QString() : postgres;
    };
    bool anyFilters = !def.filters.isEmpty();
    def.filterClauses = clausesOf(def, def.filters, shared, fragments);
    for (ReportConditionalSection& c : def.conditional) {
        if (c.kind == QLatin1String("filters")) {
            auto part = std::make_shared<ReportDefinition>(*c.part);
            part->filterClauses = clausesOf(def, part->filters, shared, fragments);
            c.part = part;
            anyFilters = true;
        }
    }
    resolveBoth(def, anyFilters);
    for (ReportConditionalSection& c : def.conditional) {
        if (c.kind == QLatin1String("query")) {
            auto part = std::make_shared<ReportDefinition>(*c.part);
            part->filePath = def.filePath;
            part->order = def.order;
            resolveBoth(*part, anyFilters);
            c.part = part;
        }
    }
    // Each query as each database reads it, against each set of filters it may be given.
    QVector<const QVector<ReportFilterClause>*> clauseSets{&def.filterClauses};
    QStringList queries{def.query, def.postgresQuery};
    for (const ReportConditionalSection& c : def.conditional) {
        if (c.kind == QLatin1String("filters"))
            clauseSets << &c.part->filterClauses;
        if (c.kind == QLatin1String("query"))
            queries << c.part->query << c.part->postgresQuery;
    }
    for (const QString& q : queries) {
        for (const QVector<ReportFilterClause>* clauses : clauseSets)
            checkFilterPlaces(def, q, *clauses);
    }
    addSharedFields(def, shared);
}

QString withFilters(const QString& query, const QVector<ReportFilterClause>& clauses,
                    const std::function<std::optional<QVariant>(const QString&)>& lookup)
{
    if (!placesFilters(query))
        return query;
    QVector<const ReportFilterClause*> held;
    for (const ReportFilterClause& c : clauses) {
        const std::optional<QVariant> v = lookup(c.field);
        if (!v)
            continue;
        const bool holds = v->typeId() == QMetaType::QDate ? v->toDate().isValid() : !v->toString().trimmed().isEmpty();
        if (holds)
            held << &c;
    }
    // The clauses held, of the table aliased `alias` or (null) of every table.
    const auto joined = [&](const QString* alias) {
        QStringList texts;
        for (const ReportFilterClause* c : held) {
            if (!alias || c->alias.compare(*alias, Qt::CaseInsensitive) == 0)
                texts << c->clause;
        }
        return texts.isEmpty() ? QStringLiteral("1 = 1") : texts.join(QStringLiteral("\n   AND "));
    };
    QString out = query;
    out.replace(FiltersMark, joined(nullptr));
    QString placed;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : FiltersOfMark.globalMatch(out)) {
        const QString alias = m.captured(1);
        placed += out.mid(from, m.capturedStart() - from) + joined(&alias);
        from = m.capturedEnd();
    }
    return placed + out.mid(from);
}

} // namespace ReportAssembly
