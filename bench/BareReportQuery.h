#pragma once
// The bare read of a catalogue report's query: the statements the report chose for its values
// (as its database reads them), with the values it binds (an empty text as '', an empty date as
// NULL), read by BareCursor. A statement that gives values (a quarter's count of months) is read
// first, as the report reads it, and a statement whose guard those values or the report's
// fields fail is not run, as the report does not run it.
// BareGroupedQuery reads a hand-written statement instead, with the same values by name.

#include "BareCursor.h"
#include "database/CodeLists.h"
#include "database/Database.h"
#include "platform/report/ReportDocument.h"

#include <QRegularExpression>

#include <memory>

// The report's values by field name (upper case), and the code lists its statements name.
inline QHash<QString, QVariant> BareReportValues(const ReportDocument& report, const QString& sql)
{
    const ReportDefinition& def = report.definition();
    QHash<QString, QVariant> values{{QStringLiteral("TODAY"), QDate::currentDate().toString(Qt::ISODate)}};
    for (const ReportParameterField& field : def.parameters) {
        // A null QString would bind NULL, so an empty text binds as ''.
        const QVariant v = report.parameterValue(field.name);
        const QVariant bound = v.typeId() == QMetaType::QDate ? (v.toDate().isNull() ? QVariant() : v)
                                                              : QVariant(v.toString().isNull() ? QStringLiteral("") : v.toString());
        values.insert(field.name.toUpper(), bound);
    }
    static const QRegularExpression lists(QStringLiteral(":(CodeList_\\w+)"));
    for (const QRegularExpressionMatch& m : lists.globalMatch(sql))
        values.insert(m.captured(1).toUpper(), CodeLists::name(*CodeLists::byPlaceholder(m.captured(1))));
    return values;
}

// The statements the report prints from that it runs for its values: those giving values read
// bare (each before the statements after it, as every definition writes them), their columns
// and the report's fields deciding each guard as the report decides it.
inline QStringList BareStatementsRun(Database& db, const ReportDocument& report, const QHash<QString, QVariant>& values)
{
    QHash<QString, QVariant> read;
    QStringList out;
    for (const ReportStatement& s : report.definition().readings(db.backend())) {
        if (s.givesValues) {
            BareCursor row(QSqlDatabase::database(db.connectionName()), s.sql, values);
            const bool hasRow = row.next();
            for (int c = 0; c < row.columnCount(); ++c)
                read.insert(row.columnName(c).toUpper(), hasRow ? row.value(c) : QVariant());
            continue;
        }
        if (s.givesTurns)
            continue;
        const auto lookup = [&](const QString& name) -> std::optional<QVariant> {
            const auto found = read.constFind(name.toUpper());
            return found != read.constEnd() ? *found : report.parameterValue(name);
        };
        if (s.when.holds(lookup))
            out << s.sql;
    }
    return out;
}

inline std::unique_ptr<BareCursor> BareReportQuery(Database& db, const ReportDocument& report)
{
    const ReportDefinition& def = report.definition();
    QHash<QString, QVariant> values = BareReportValues(report, def.query);
    // A statement the report reads a turn of employees at a time is read bare in one turn of them all.
    if (def.query.contains(QLatin1String(":TurnFirst"), Qt::CaseInsensitive)) {
        QSqlQuery ends(QSqlDatabase::database(db.connectionName()));
        if (ends.exec(QStringLiteral("SELECT MIN(Empnum), MAX(Empnum) FROM tbpMaster")) && ends.next()) {
            values.insert(QStringLiteral("TURNFIRST"), ends.value(0));
            values.insert(QStringLiteral("TURNLAST"), ends.value(1));
        }
    }
    const QStringList statements = BareStatementsRun(db, report, values);
    return std::make_unique<BareCursor>(QSqlDatabase::database(db.connectionName()), statements, values);
}

inline std::unique_ptr<BareCursor> BareGroupedQuery(Database& db, const ReportDocument& report, const QString& sql)
{
    return std::make_unique<BareCursor>(QSqlDatabase::database(db.connectionName()), sql, BareReportValues(report, sql));
}
