// The payroll results' writes. The payroll module that shares the database writes its results
// with these statements; this program itself only reads them (the payroll reports), and its
// sample data fills them through them so that the reports have figures to print.

#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"

namespace {

const QStringList PeriodColumns = {QStringLiteral("PayrollDate"), QStringLiteral("PeriodStart"), QStringLiteral("PeriodEnd"),
                                   QStringLiteral("PayYear"),     QStringLiteral("PayMonth"),    QStringLiteral("PayHalf"),
                                   QStringLiteral("PayQuarter")};

const QStringList ResultColumns = {
    QStringLiteral("PayrollDate"),     QStringLiteral("Empnum"),          QStringLiteral("CompanyCode"),
    QStringLiteral("DepartmentCode"),  QStringLiteral("PayMode"),         QStringLiteral("BankAccount"),
    QStringLiteral("PaidDays"),        QStringLiteral("AbsentDays"),      QStringLiteral("LateHours"),
    QStringLiteral("UndertimeHours"),  QStringLiteral("OvertimeHours"),   QStringLiteral("BasicPay"),
    QStringLiteral("OvertimePay"),     QStringLiteral("AllowancePay"),    QStringLiteral("AdjustmentPay"),
    QStringLiteral("BonusPay"),        QStringLiteral("GrossPay"),        QStringLiteral("NonTaxablePay"),
    QStringLiteral("SSSEmployee"),     QStringLiteral("SSSEmployer"),     QStringLiteral("SSSEC"),
    QStringLiteral("SSSTotal"),        QStringLiteral("MedicareEmployee"), QStringLiteral("MedicareEmployer"),
    QStringLiteral("MedicareTotal"),   QStringLiteral("PagibigEmployee"), QStringLiteral("PagibigEmployer"),
    QStringLiteral("PagibigTotal"),    QStringLiteral("TaxableIncome"),   QStringLiteral("WithholdingTax"),
    QStringLiteral("LoanDeduction"),   QStringLiteral("OtherDeduction"),  QStringLiteral("TotalDeduction"),
    QStringLiteral("NetPay")};

const QStringList ItemColumns = {QStringLiteral("PayrollDate"), QStringLiteral("Empnum"),   QStringLiteral("ItemNo"),
                                 QStringLiteral("ItemKind"),    QStringLiteral("ItemCode"), QStringLiteral("ItemDescription"),
                                 QStringLiteral("EarningAmount"), QStringLiteral("DeductionAmount")};

const QStringList LoanColumns = {QStringLiteral("PayrollDate"), QStringLiteral("Empnum"),     QStringLiteral("LoanKind"),
                                 QStringLiteral("LoanNumber"),  QStringLiteral("LoanDate"),   QStringLiteral("LoanAmount"),
                                 QStringLiteral("LoanPayment"), QStringLiteral("LoanBalance")};

// A row of `table` from the statement's values, one per column in the order given; each
// value bound to the column of its name. `tail` follows the VALUES list.
SqlProcedure rowInsert(const char* procedure, const char* table, const QStringList& columns, const char* tail = "")
{
    return {QLatin1String(procedure), columns,
            {QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)%4")
                 .arg(QLatin1String(table), columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(", :")),
                      QLatin1String(tail))}};
}

} // namespace

void registerPayrollResultProcedures(ProcedureCatalogue& c)
{
    // A period is processed once for every employee: whoever records it first records it.
    c.add(rowInsert("PayrollPeriodAdd", "tbpPayrollPeriod", PeriodColumns, " ON CONFLICT (PayrollDate) DO NOTHING"));
    c.add(rowInsert("PayrollResultAdd", "tbpPayrollResult", ResultColumns));
    c.add(rowInsert("PayrollResultItemAdd", "tbpPayrollResultItem", ItemColumns));
    c.add(rowInsert("PayrollLoanPaymentAdd", "tbpPayrollLoanPayment", LoanColumns));
}
