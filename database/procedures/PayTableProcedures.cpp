// The dated salary grade and tax tables: their schedule dates and one schedule as a grid. No
// window writes them (the sample data and the tests fill them: database/fixtures).

#include "../DatabaseError.h"
#include "../DateText.h"
#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"

namespace {

const QString kSalaryTable = QStringLiteral("sp_GetSalaryTable");
const QString kTaxTable = QStringLiteral("sp_GetTaxTable");
const QString kTableDates = QStringLiteral("sp_GetTableDates");

// The grid of one salary schedule: a row per grade, a column per step (column n is step n).
const QString kSalaryGridSql = QStringLiteral(
    "SELECT GradeNo, "
    "MAX(CASE WHEN StepNo = 1 THEN StepAmount END), MAX(CASE WHEN StepNo = 2 THEN StepAmount END), "
    "MAX(CASE WHEN StepNo = 3 THEN StepAmount END), MAX(CASE WHEN StepNo = 4 THEN StepAmount END), "
    "MAX(CASE WHEN StepNo = 5 THEN StepAmount END), MAX(CASE WHEN StepNo = 6 THEN StepAmount END), "
    "MAX(CASE WHEN StepNo = 7 THEN StepAmount END), MAX(CASE WHEN StepNo = 8 THEN StepAmount END) "
    "FROM tbcSalaryTable WHERE TableDate = :TableDate GROUP BY GradeNo ORDER BY GradeNo");

const QString kTaxGridSql = QStringLiteral(
    "SELECT TaxStatus, Exemption, Bracket1, Bracket2, Bracket3, Bracket4, Bracket5, Bracket6, Bracket7, Bracket8 "
    "FROM tbcTaxTable WHERE TableDate = :TableDate ORDER BY RowNo");

ResultShape gridShape(const QStringList& textColumns, const QString& amountPrefix, int amountColumns,
                      const QStringList& leadingAmounts = {})
{
    ResultShape shape;
    shape.columns = textColumns + leadingAmounts;
    for (const QString& c : leadingAmounts)
        shape.kinds.insert(c.toUpper(), ColumnKind::Amount);
    for (int i = 1; i <= amountColumns; ++i) {
        const QString name = amountPrefix + QString::number(i);
        shape.columns << name;
        shape.kinds.insert(name.toUpper(), ColumnKind::Amount);
    }
    return shape;
}

const ResultShape& salaryShape()
{
    static const ResultShape shape = [] {
        ResultShape s = gridShape({QStringLiteral("Grade")}, QStringLiteral("Step "), 8);
        s.kinds.insert(QStringLiteral("GRADE"), ColumnKind::Number);
        return s;
    }();
    return shape;
}

const ResultShape& taxShape()
{
    static const ResultShape shape =
        gridShape({QStringLiteral("Status")}, QStringLiteral("Bracket "), 8, {QStringLiteral("Exemption")});
    return shape;
}

// The schedule is named by its date as text ("MM/dd/yyyy", as the date list shows it). A text
// that names no date (the empty text, "N-O-N-E") is a schedule that does not exist: no rows.
Recordset scheduleGrid(Database& db, const Statement& s, const QString& sql, const ResultShape& shape)
{
    if (s.values().size() != 1)
        throw DatabaseError(s.procedure(), QStringLiteral("expects 1 value, was given %1").arg(s.values().size()));
    const QDate date = DateText::toDate(s.values().first().asText().trimmed());
    return db.query(s.procedure(), sql, {{QStringLiteral("TableDate"), db.bindable(SqlValue::date(date))}}, shape);
}

// 'S' the salary schedules' dates, 'T' the tax schedules', newest first.
Recordset tableDates(Database& db, const Statement& s)
{
    if (s.values().size() != 1)
        throw DatabaseError(s.procedure(), QStringLiteral("expects 1 value, was given %1").arg(s.values().size()));
    const QString kind = s.values().first().asText().trimmed().toUpper();
    const QString table = kind == QLatin1String("T") ? QStringLiteral("tbcTaxTable") : QStringLiteral("tbcSalaryTable");
    ResultShape shape{{QStringLiteral("SchedDate")}, {{QStringLiteral("SCHEDDATE"), ColumnKind::Date}}};
    // Any other kind has no schedules; the query still runs so the result keeps its column.
    const QString filter = kind == QLatin1String("S") || kind == QLatin1String("T") ? QString() : QStringLiteral(" WHERE 1 = 0");
    return db.query(s.procedure(),
                    QStringLiteral("SELECT DISTINCT TableDate FROM ") + table + filter + QStringLiteral(" ORDER BY TableDate DESC"),
                    {}, shape);
}

} // namespace

void registerPayTableProcedures(ProcedureCatalogue& c)
{
    c.add(kTableDates, tableDates);
    c.add(kSalaryTable, [](Database& db, const Statement& s) { return scheduleGrid(db, s, kSalaryGridSql, salaryShape()); });
    c.add(kTaxTable, [](Database& db, const Statement& s) { return scheduleGrid(db, s, kTaxGridSql, taxShape()); });
}
