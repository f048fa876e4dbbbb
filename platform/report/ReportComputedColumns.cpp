/*
 * Turns the [computed] rules into work done on each row of the query. The constructor maps each
 * query column name, upper-cased, to its index and resolves each rule once: a LeaveDays rule to
 * the indexes of its three argument columns, a template to its text after checking that every
 * {Name} in it is a column. fill then appends one value per rule, in the rules' order, after the
 * query's own columns. isRule only checks a rule's form, for the definition reader.
 */
#include "ReportComputedColumns.h"

#include "ReportFormat.h"

#include "database/LeaveDays.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& leaveDaysRule()
{
    // Exactly three word arguments are accepted, in any letter case, so "leavedays(a,b,c)" matches
    // as well.
    static const QRegularExpression re(
        QStringLiteral("^LeaveDays\\(\\s*(\\w+)\\s*,\\s*(\\w+)\\s*,\\s*(\\w+)\\s*\\)$"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

bool ReportComputedColumns::isRule(const QString& rule)
{
    // Any text holding a '{' counts as a template, even one in which no complete {Name} follows
    // the brace.
    return leaveDaysRule().match(rule).hasMatch() || rule.contains(QLatin1Char('{'));
}

ReportComputedColumns::ReportComputedColumns(const QString& source, const QVector<ReportComputedColumn>& computed,
                                             const QStringList& queryColumns)
{
    // Keys are upper-cased so a rule's names match whatever case the query gives; if two columns
    // share a name, insert keeps the later index.
    for (int i = 0; i < queryColumns.size(); ++i)
        columnByName_.insert(queryColumns.at(i).toUpper(), i);
    const auto column = [&](const QString& name) {
        const int i = columnByName_.value(name.toUpper(), -1);
        if (i < 0)
            throw ReportError(QStringLiteral("%1: the query gives no column %2").arg(source, name));
        return i;
    };
    for (const ReportComputedColumn& c : computed) {
        Rule rule;
        if (const QRegularExpressionMatch m = leaveDaysRule().match(c.rule); m.hasMatch()) {
            // Capture groups 1 to 3 are start, end and half day, in that order; column throws at
            // the first name the query lacks.
            for (int a = 1; a <= 3; ++a)
                rule.arguments << column(m.captured(a));
        } else {
            rule.templateText = c.rule;
            // Every {Name} must be a column: a misspelt one would otherwise print as written.
            static const QRegularExpression field(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)"));
            auto it = field.globalMatch(c.rule);
            while (it.hasNext())
                column(it.next().captured(1));
        }
        names_ << c.name;
        rules_ << rule;
    }
}

void ReportComputedColumns::fill(QVector<QVariant>& row) const
{
    // This is taken before any value is appended, so a template reads only the row's query
    // columns, and a name whose index lies past a shorter row gives nothing instead of reading
    // beyond it.
    const qsizetype queryColumns = row.size();
    for (const Rule& rule : rules_) {
        if (rule.templateText.isEmpty()) {
            const QDate start = ReportFormat::toDate(row.at(rule.arguments[0]));
            const QDate end = ReportFormat::toDate(row.at(rule.arguments[1]));
            // Only a value whose trimmed text is exactly "1" halves the days; "true", "yes" or "2"
            // count as whole days.
            const bool halfDay = row.at(rule.arguments[2]).toString().trimmed() == QLatin1String("1");
            row << QVariant::fromValue(LeaveDays(start, end, halfDay));
        } else {
            row << ReportFormat::expand(rule.templateText, [&](const QString& name) -> std::optional<QVariant> {
                const int i = columnByName_.value(name.toUpper(), -1);
                return i >= 0 && i < queryColumns ? std::optional<QVariant>(row.at(i)) : std::nullopt;
            });
        }
    }
}
