#pragma once
// The bare read of a catalogue report's query: the statements the report chose for its values,
// with the values it binds (an empty text as '', an empty date as NULL), read by BareCursor.

#include "BareCursor.h"
#include "database/CodeLists.h"
#include "database/Database.h"
#include "platform/report/ReportDocument.h"

#include <QRegularExpression>

#include <memory>

inline std::unique_ptr<BareCursor> BareReportQuery(Database& db, const ReportDocument& report)
{
    const ReportDefinition& def = report.definition();
    QHash<QString, QVariant> values{{QStringLiteral("TODAY"), QDate::currentDate().toString(Qt::ISODate)}};
    for (int k = 0; k < def.parameters.size(); ++k) {
        // A null QString would bind NULL, so an empty text binds as ''.
        const QVariant v = report.parameterValue(k);
        const QVariant bound = v.typeId() == QMetaType::QDate ? (v.toDate().isNull() ? QVariant() : v)
                                                              : QVariant(v.toString().isNull() ? QStringLiteral("") : v.toString());
        values.insert(def.parameters[k].name.toUpper(), bound);
    }
    static const QRegularExpression lists(QStringLiteral(":(CodeList_\\w+)"));
    for (const QRegularExpressionMatch& m : lists.globalMatch(def.query))
        values.insert(m.captured(1).toUpper(), CodeLists::name(*CodeLists::byPlaceholder(m.captured(1))));
    return std::make_unique<BareCursor>(QSqlDatabase::database(db.connectionName()), def.statements(), values);
}
