#include "modEvaluationList.h"

#include "database/Database.h"
#include "startup/modPersonnel.h"

#include <array>

namespace EvaluationList {

namespace {

// Column widths in twips; the sixth only where the grid has six columns.
constexpr std::array<int, 6> ColumnTwips = {1000, 2500, 2500, 2000, 1650, 1800};

// The employees the start-up reminder counted: the selected company's when the database
// keeps several companies, everybody's otherwise.
Recordset run(const QString& procedure)
{
    Statement statement(procedure);
    if (const QString scope = DueCompanyScope(); !scope.isNull())
        statement.text(scope);
    return PayrollConnection().run(statement);
}

} // namespace

Recordset GetEvaluationList() { return run(QStringLiteral("sp_GetEmployeeForEvaluatonList")); }
Recordset GetExpiringContractList() { return run(QStringLiteral("sp_GetEmployeeExpiringContractList")); }
Recordset GetExpiringPRCList() { return run(QStringLiteral("sp_GetEmployeeExpiringPRCList")); }

namespace {

const std::array<DueList, 3> Lists = {{
    {QStringLiteral("EVALUATION"), QStringLiteral("(0)(1)(2)(3)(4)(5)"), &GetEvaluationList},
    {QStringLiteral("CONTRACT"), QStringLiteral("(0)(1)(2)(3)(4)(5)"), &GetExpiringContractList},
    {QStringLiteral("PRC"), QStringLiteral("(0)(1)(2)(3)(4)"), &GetExpiringPRCList},
}};

} // namespace

const DueList* ListFor(const QString& category)
{
    for (const DueList& list : Lists)
        if (list.category == category)
            return &list;
    return nullptr;
}

QVector<GridColumn> GridColumns(const QString& category)
{
    const int count = category == QLatin1String("PRC") ? 5 : 6;
    QVector<GridColumn> columns;
    for (int c = 0; c < count; ++c)
        columns << GridColumn{ColumnTwips[size_t(c)], c >= 4};
    return columns;
}

} // namespace EvaluationList
