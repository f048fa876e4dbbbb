#pragma once
// The due lists: the employees due for regularization, for the renewal of their contract or
// for the renewal of their PRC licence, each read by its own procedure (the same ones the
// start-up reminder counts with, for the same company scope), and the columns of the list's grid.

#include "database/Recordset.h"

#include <QString>
#include <QVector>

namespace EvaluationList {

// One list: its category ("EVALUATION", "CONTRACT" or "PRC", compared exactly), the columns
// shown ("(0)(1)...") and its reader. The caption is its opener's.
struct DueList {
    QString category;
    QString visibleColumns;
    Recordset (*read)();
};

// The list of the category, or nullptr for any other category.
const DueList* ListFor(const QString& category);

Recordset GetEvaluationList();
Recordset GetExpiringContractList();
Recordset GetExpiringPRCList();

// A column of the list's grid: its width in twips and whether it is centred (else left-aligned),
// header and cells alike; both vertically centred.
struct GridColumn {
    int twips;
    bool centred;
};
// The grid's columns for the category: five for "PRC", six for any other.
QVector<GridColumn> GridColumns(const QString& category);

} // namespace EvaluationList
