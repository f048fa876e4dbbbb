#pragma once
// What a caller hands a report: each value under the name of the parameter field that takes it
// (any letter case). REPORTS/Shared.rpt declares the names that more than one report reads, so
// one name means one thing in every report; a definition lists only the fields of its own.

#include <QHash>
#include <QString>
#include <QVariant>

using ReportValues = QHash<QString, QVariant>;
