#pragma once
// How a definition is made whole: a variant laid over the definition it follows, and the
// shared file's page templates, filters and fragments put in their places. docs/reports.md,
// "Filters, variants and shared computations", describes them for writers.

#include "ReportDefinition.h"

namespace ReportAssembly {

// The base with what the variant writes in place of its own: the [report] settings the variant
// writes, its parameter fields by name, and each section (query, columns, header, footers,
// groups, filters, conditional sections of a kind) it writes.
ReportDefinition overlay(const ReportDefinition& base, const ReportDefinition& variant);

// The page templates named in [report] page: laid under the definition's own lines, {order}
// and the fragments written into the queries (PostgreSQL's own fragments into the queries as
// PostgreSQL reads them, postgresQuery), and the filters named in [filters] made into
// their clauses. Each field the definition reads and does not list (a filter's, a {Name} of
// its page header and footers, a name its conditions or its queries' :Name marks read) is
// taken from the shared file, which declares such a name once for every report. Raises
// ReportError naming the file for a filter, a set, a fragment or a page template the shared
// file lacks, and for a field the definition lists that the shared file declares.
void resolve(ReportDefinition& def, const ReportDefinition* shared);

// The query with {filters} standing for the clauses of the filters whose field holds a value
// ("1 = 1" when none does): a text field not blank, a date field a date; {filters of m} for
// those of them whose column is of the table aliased m.
QString withFilters(const QString& query, const QVector<ReportFilterClause>& clauses,
                    const std::function<std::optional<QVariant>(const QString&)>& lookup);

} // namespace ReportAssembly
