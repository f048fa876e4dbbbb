/*
 * Turns the search box's wildcard pattern into an anchored regular expression and uses it to find
 * the first matching row. It also reads and deletes notices through the payroll connection's list
 * and delete procedures.
 */
#include "clsStepIncrementList.h"

#include "database/Database.h"
#include "database/Statement.h"
#include "startup/modPersonnel.h"

#include <QRegularExpression>

namespace clsStepIncrementList {

namespace {

// The pattern as a regular expression, or an invalid one when the pattern is malformed.
QRegularExpression likePattern(const QString& pattern)
{
    // The pattern is anchored at both ends. Matches wraps the search in "*" so that it matches
    // anywhere, e.g. "A#" becomes ^.*A[0-9].*$.
    QString rx = QStringLiteral("^");
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*'))
            rx += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            rx += QLatin1Char('.');
        else if (c == QLatin1Char('#'))
            rx += QStringLiteral("[0-9]");
        else if (c == QLatin1Char('[')) {
            // A set runs to the first "]" after the "[". Its characters are escaped except "-",
            // which keeps ranges working, so "[!a-c]" becomes [^a-c].
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                return QRegularExpression(QStringLiteral("("));   // never valid
            QString set = pattern.mid(i + 1, close - i - 1);
            bool negate = set.startsWith(QLatin1Char('!'));
            if (negate)
                set.remove(0, 1);
            QString cls;
            for (const QChar s : set)
                cls += (s == QLatin1Char('-')) ? QString(s) : QRegularExpression::escape(QString(s));
            rx += QLatin1Char('[') + (negate ? QStringLiteral("^") : QString()) + cls + QLatin1Char(']');
            // Jumps to the "]" so that the loop's increment resumes just after the set.
            i = close;
        } else
            rx += QRegularExpression::escape(QString(c));
    }
    rx += QLatin1Char('$');
    // DotMatchesEverythingOption lets "?" and "*" also match line breaks. No case option is given,
    // so matching is case-sensitive.
    return QRegularExpression(rx, QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

bool Matches(const QString& text, const QString& search)
{
    const QRegularExpression rx = likePattern(QLatin1Char('*') + search + QLatin1Char('*'));
    return rx.isValid() && rx.match(text).hasMatch();
}

int FindRow(const QStringList& names, const QString& search)
{
    // A list of one name never selects it, even when it matches.
    if (names.size() < 2)
        return -1;
    for (int r = 0; r < names.size(); ++r)
        if (Matches(names.at(r), search))
            return r;
    return -1;
}

QString EmpnumOfRow(const QString& nameColumn)
{
    // Padding is trimmed: last ten characters "    004217" give "004217".
    return nameColumn.right(10).trimmed();
}

Recordset List(const QDate& effectivity, const QString& companyCode)
{
    Statement list(QStringLiteral("PERSONNEL_ServiceRecords_StepIncrements_List"));
    // An invalid date is sent as null, which asks for the notices of every date.
    if (effectivity.isValid())
        list.date(effectivity);
    else
        list.null();
    // An empty company code adds no second parameter at all, rather than a null one.
    if (!companyCode.isEmpty())
        list.text(companyCode);
    return PayrollConnection().run(list);
}

int Remove(const QDate& rowEffectivity, const QString& empnum)
{
    // Returns the affected row count, which is 0 when no notice had that date and number.
    return PayrollConnection()
        .run(Statement(QStringLiteral("PERSONNEL_ServiceRecords_StepIncrements_Delete")).date(rowEffectivity).text(empnum))
        .affectedRows();
}

} // namespace clsStepIncrementList
