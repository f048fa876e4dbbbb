#pragma once
// The columns the engine adds to each row of a report's query (the definition's [computed]
// section), for what portable SQL cannot say the same way on both databases:
// - LeaveDays(Start, End, HalfDay): the days a leave takes, counted as the employee file counts
//   them (database/LeaveDays.h), HalfDay "1" halving them; an amount, so it sums and exports
//   as a number;
// - a template of the row's columns, "{Text}{Share:000000000000}": a text joined from them,
//   each shown in its format (ReportFormat::apply), the same on both databases.

#include "ReportDefinition.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

class ReportComputedColumns {
public:
    // Whether the rule is one the engine knows how to work out.
    static bool isRule(const QString& rule);

    ReportComputedColumns() = default;
    // Resolves the rules against the query's columns; raises ReportError naming the file
    // (`source`) when a rule names a column the query does not give.
    ReportComputedColumns(const QString& source, const QVector<ReportComputedColumn>& computed, const QStringList& queryColumns);

    bool isEmpty() const { return rules_.isEmpty(); }
    const QStringList& names() const { return names_; }
    // Appends the computed values to a row of the query's columns.
    void fill(QVector<QVariant>& row) const;

private:
    struct Rule {
        QVector<int> arguments;   // LeaveDays: start, end, half day
        QString templateText;     // a template: its text (arguments unused)
    };
    QStringList names_;
    QVector<Rule> rules_;
    QHash<QString, int> columnByName_;
};
