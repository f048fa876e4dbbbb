/*
 * Keeps a table of grouped SQL statements, one per summary report file, and looks a statement up
 * by the file's name. Each statement is spliced together at compile time from the string-literal
 * macros below; adjacent literals join into one, so every fragment begins with a space to keep the
 * words apart. The table is a constexpr array of pointers to these literals. The macros are
 * undefined right after the table, so files that include this header never see them. forFile scans
 * the table by name and hands back the statement as a QString.
 */
#pragma once
// The bare grouped read of each summary (the payroll's, and the employees counted per
// department): the grouping the report prints, as a plain program would write it by hand for
// the report parameters window's values (the status box and the company, nothing else): one
// GROUP BY over the pay lines of the period (or the employees), in the printed order, the planner
// left to choose how. The placeholders take the values of the report's fields of those names
// (BareReportValues). A file that is not listed groups nothing.

#include <QString>

namespace BareGroupedReads {

// The joins of the pay results r of the periods per, with the 201 file's row m, and the
// window's filters.
#define BARE_RESULTS                                                                                                   \
    " JOIN tbpPayrollResult r ON r.PayrollDate = per.PayrollDate"                                                     \
    " JOIN tbpMaster m ON m.Empnum = r.Empnum"
// Always follows a literal ending in "AND", so its leading space is what separates that keyword
// from the first condition. It filters the result rows by company and the employees' master rows
// by status.
#define BARE_FILTERS " r.CompanyCode = :CompanyCode AND m.EmployeeStatusCode = :Status"
// The periods of the current payroll date's month, of its quarter (Quarter), of the payroll's
// latest year, and of the annual year up to its date.
#define BARE_MONTH_JOINED(joined)                                                                                      \
    " FROM tbpPayrollPeriod cur JOIN tbpPayrollPeriod per ON per.PayYear = cur.PayYear AND per.PayMonth = cur.PayMonth" \
    BARE_RESULTS joined " WHERE cur.PayrollDate = :PayrollDate AND" BARE_FILTERS
// The month read with no extra join between the results and the WHERE clause.
#define BARE_MONTH BARE_MONTH_JOINED("")
// The current period cur only fixes the year; :Quarter chooses the quarter within it, whether or
// not it is cur's own quarter. For example, a payroll date in year Y with :Quarter 2 takes every
// period of Y whose PayQuarter is 2.
#define BARE_QUARTER                                                                                                   \
    " FROM tbpPayrollPeriod cur JOIN tbpPayrollPeriod per ON per.PayYear = cur.PayYear AND per.PayQuarter = :Quarter"   \
    BARE_RESULTS " WHERE cur.PayrollDate = :PayrollDate AND" BARE_FILTERS
// The latest year is taken over every period in the table. It has no date placeholder and no
// company filter, so a company with no pay lines in that year reads no rows. The joined text is
// placed after the results joins and before WHERE.
#define BARE_LATEST_YEAR_JOINED(joined)                                                                                \
    " FROM tbpPayrollPeriod per" BARE_RESULTS joined                                                                   \
    " WHERE per.PayYear = (SELECT MAX(PayYear) FROM tbpPayrollPeriod) AND" BARE_FILTERS
// :AnnualYear is used twice: it caps the periods and it picks the year, which is the latest year
// with a period on or before it. For example, with periods in years Y-1 and Y, a date inside Y
// takes the periods of Y up to that date. A date before every period of Y takes every period of
// Y-1 dated up to it.
#define BARE_YEAR_TO_JOINED(joined)                                                                                    \
    " FROM tbpPayrollPeriod per" BARE_RESULTS joined                                                                   \
    " WHERE per.PayrollDate <= :AnnualYear"                                                                            \
    " AND per.PayYear = (SELECT MAX(PayYear) FROM tbpPayrollPeriod WHERE PayrollDate <= :AnnualYear) AND" BARE_FILTERS
// The latest-year read with nothing joined.
#define BARE_LATEST_YEAR BARE_LATEST_YEAR_JOINED("")
// The year-to-date read with nothing joined.
#define BARE_YEAR_TO BARE_YEAR_TO_JOINED("")
// Matches items on both the payroll date and the employee, so each result row is repeated once per
// item. The statements that use it therefore count employees with COUNT(DISTINCT i.Empnum).
#define BARE_ITEMS " JOIN tbpPayrollResultItem i ON i.PayrollDate = r.PayrollDate AND i.Empnum = r.Empnum"
// Serves as the select list, the GROUP BY list and the ORDER BY list alike, so the rows are sorted
// by last, first and middle name. Empnum comes last so that two employees with the same name stay
// in separate groups.
#define BARE_NAME " m.Lastname, m.Firstname, m.Middlename, r.Empnum"
// A LEFT join, so a department code with no lookup row still yields its group, with a null
// description. The codes are compared through UPPER on both sides, so case does not matter. The
// description is not grouped on, which is why the statements select it through MAX.
#define BARE_DEPARTMENT                                                                                                \
    " LEFT JOIN tbcLookupCodes dept ON dept.ListName = :CodeList_objdepartment AND UPPER(dept.Code) = UPPER(r.DepartmentCode)"

// One report file with its statement. Both members point to string literals, so the table needs no
// construction at run time.
struct GroupedRead {
    // The report file name, matched against the caller's name in any letter case.
    const char* file;
    // The complete statement, with its ":Name" placeholders left in place.
    const char* sql;
};

// Every file name here is distinct, even ignoring case, so a lookup matches at most one entry. In
// the disk-string statement, :ReportCode decides which contribution pair is summed: Medicare for
// one set of codes, Pag-IBIG for another, and otherwise SSS, with EC added to the employer share.
// The ORDER BY CASE clauses put the item kinds in a fixed order rather than in alphabetical order
// of their codes.
inline constexpr GroupedRead Reads[] = {
    {"PAYROLLJOURNALSUMMARY.RPT",
     "SELECT r.DepartmentCode, MAX(dept.Description), COUNT(DISTINCT r.Empnum), SUM(r.BasicPay), SUM(r.OvertimePay),"
     " SUM(r.AllowancePay), SUM(r.AdjustmentPay), SUM(r.BonusPay), SUM(r.GrossPay), SUM(r.SSSEmployee),"
     " SUM(r.MedicareEmployee), SUM(r.PagibigEmployee), SUM(r.WithholdingTax), SUM(r.LoanDeduction),"
     " SUM(r.OtherDeduction), SUM(r.TotalDeduction), SUM(r.NetPay)"
     " FROM tbpPayrollPeriod per" BARE_RESULTS BARE_DEPARTMENT " WHERE per.PayrollDate = :PayrollDate AND" BARE_FILTERS
     " GROUP BY r.DepartmentCode ORDER BY r.DepartmentCode"},
    {"SSSMONTHLYREPORT.RPT",
     "SELECT" BARE_NAME ", m.GSNumber, SUM(r.SSSEmployee), SUM(r.SSSEmployer), SUM(r.SSSEC), SUM(r.SSSTotal)" BARE_MONTH
     " GROUP BY" BARE_NAME ", m.GSNumber ORDER BY" BARE_NAME},
    {"SSSQUARTERLYREPORT.RPT",
     "SELECT per.PayYear, per.PayMonth," BARE_NAME ", m.GSNumber, SUM(r.SSSEmployee), SUM(r.SSSEmployer), SUM(r.SSSEC),"
     " SUM(r.SSSTotal)" BARE_QUARTER " GROUP BY per.PayYear, per.PayMonth," BARE_NAME ", m.GSNumber"
     " ORDER BY per.PayYear, per.PayMonth," BARE_NAME},
    {"MEDICAREMONTHLYREPORT.RPT",
     "SELECT" BARE_NAME ", m.PHICNumber, SUM(r.MedicareEmployee), SUM(r.MedicareEmployer), SUM(r.MedicareTotal)" BARE_MONTH
     " GROUP BY" BARE_NAME ", m.PHICNumber ORDER BY" BARE_NAME},
    {"MEDICAREQUARTERLYREPORT.RPT",
     "SELECT per.PayYear, per.PayMonth," BARE_NAME ", m.PHICNumber, SUM(r.MedicareEmployee), SUM(r.MedicareEmployer),"
     " SUM(r.MedicareTotal)" BARE_QUARTER " GROUP BY per.PayYear, per.PayMonth," BARE_NAME ", m.PHICNumber"
     " ORDER BY per.PayYear, per.PayMonth," BARE_NAME},
    {"PAGIBIGMONTHLYREPORT.RPT",
     "SELECT" BARE_NAME ", m.PagNumber, m.BirthDate, SUM(r.PagibigEmployee), SUM(r.PagibigEmployer), SUM(r.PagibigTotal)"
     BARE_MONTH " GROUP BY" BARE_NAME ", m.PagNumber, m.BirthDate ORDER BY" BARE_NAME},
    {"TAXMONTHLYREPORT.RPT",
     "SELECT" BARE_NAME ", m.TIN, m.TaxStatus, SUM(r.GrossPay), SUM(r.NonTaxablePay), SUM(r.TaxableIncome),"
     " SUM(r.WithholdingTax)" BARE_MONTH " GROUP BY" BARE_NAME ", m.TIN, m.TaxStatus ORDER BY" BARE_NAME},
    {"PAGIBIGNEWFORMAT.RPT",
     "SELECT" BARE_NAME ", m.PagNumber, m.BirthDate, m.MonthRate, SUM(r.PagibigEmployee), SUM(r.PagibigEmployer),"
     " SUM(r.PagibigTotal)" BARE_MONTH " GROUP BY" BARE_NAME ", m.PagNumber, m.BirthDate, m.MonthRate ORDER BY" BARE_NAME},
    {"PAYROLLBREAKDOWN.RPT",
     "SELECT i.ItemKind, i.ItemCode, MAX(i.ItemDescription), COUNT(DISTINCT i.Empnum), SUM(i.EarningAmount),"
     " SUM(i.DeductionAmount)" BARE_LATEST_YEAR_JOINED(BARE_ITEMS)
     " GROUP BY i.ItemKind, i.ItemCode"
     " ORDER BY CASE i.ItemKind WHEN 'E' THEN 1 WHEN 'A' THEN 2 ELSE 3 END, i.ItemCode"},
    {"MONTHLYREPORTS.RPT",
     "SELECT r.DepartmentCode, MAX(dept.Description), per.PayYear, per.PayMonth, COUNT(DISTINCT r.Empnum),"
     " SUM(r.BasicPay), SUM(r.OvertimePay), SUM(r.AllowancePay), SUM(r.GrossPay), SUM(r.TotalDeduction), SUM(r.NetPay)"
     " FROM tbpPayrollPeriod per" BARE_RESULTS BARE_DEPARTMENT
     " WHERE per.PayYear = (SELECT MAX(PayYear) FROM tbpPayrollPeriod) AND" BARE_FILTERS
     " GROUP BY r.DepartmentCode, per.PayYear, per.PayMonth ORDER BY r.DepartmentCode, per.PayYear, per.PayMonth"},
    {"DISKSTRINGREPORT.RPT",
     "SELECT" BARE_NAME ", m.PHICNumber, m.PagNumber, m.GSNumber,"
     " SUM(CASE WHEN :ReportCode IN ('41', '42', '43', '44') THEN r.MedicareEmployee WHEN :ReportCode IN ('46', '56', '57')"
     " THEN r.PagibigEmployee ELSE r.SSSEmployee END),"
     " SUM(CASE WHEN :ReportCode IN ('41', '42', '43', '44') THEN r.MedicareEmployer WHEN :ReportCode IN ('46', '56', '57')"
     " THEN r.PagibigEmployer ELSE r.SSSEmployer + r.SSSEC END)"
     " FROM tbpPayrollPeriod per" BARE_RESULTS
     " WHERE per.PayrollDate = (SELECT MAX(PayrollDate) FROM tbpPayrollPeriod) AND" BARE_FILTERS
     " GROUP BY" BARE_NAME ", m.PHICNumber, m.PagNumber, m.GSNumber ORDER BY" BARE_NAME},
    {"PROJECTED13THMONTH.RPT",
     "SELECT r.DepartmentCode, MAX(dept.Description)," BARE_NAME ", m.MonthRate, SUM(r.BasicPay)"
     " FROM tbpPayrollPeriod cur JOIN tbpPayrollPeriod per ON per.PayYear = cur.PayYear AND per.PayrollDate <= cur.PayrollDate"
     BARE_RESULTS BARE_DEPARTMENT " WHERE cur.PayrollDate = :PayrollDate AND" BARE_FILTERS
     " GROUP BY r.DepartmentCode," BARE_NAME ", m.MonthRate ORDER BY r.DepartmentCode," BARE_NAME},
    {"MONTHLYREPORTSA2Z.RPT",
     "SELECT" BARE_NAME ", per.PayYear, per.PayMonth, SUM(r.BasicPay), SUM(r.OvertimePay), SUM(r.AllowancePay),"
     " SUM(r.GrossPay), SUM(r.TotalDeduction), SUM(r.NetPay)" BARE_LATEST_YEAR
     " GROUP BY" BARE_NAME ", per.PayYear, per.PayMonth ORDER BY" BARE_NAME ", per.PayYear, per.PayMonth"},
    {"SEMI-MONTHLYREPORTS.RPT",
     "SELECT r.DepartmentCode, MAX(dept.Description), r.PayrollDate, COUNT(r.Empnum), SUM(r.BasicPay), SUM(r.OvertimePay),"
     " SUM(r.AllowancePay), SUM(r.GrossPay), SUM(r.TotalDeduction), SUM(r.NetPay)"
     " FROM tbpPayrollPeriod per" BARE_RESULTS BARE_DEPARTMENT
     " WHERE per.PayYear = (SELECT MAX(PayYear) FROM tbpPayrollPeriod) AND" BARE_FILTERS
     " GROUP BY r.DepartmentCode, r.PayrollDate ORDER BY r.DepartmentCode, r.PayrollDate"},
    {"ALPHALIST.RPT",
     "SELECT" BARE_NAME ", m.TIN, m.TaxStatus, SUM(r.GrossPay), SUM(r.NonTaxablePay), SUM(r.TaxableIncome),"
     " SUM(r.WithholdingTax)" BARE_YEAR_TO " GROUP BY" BARE_NAME ", m.TIN, m.TaxStatus ORDER BY" BARE_NAME},
    {"JOINTCERTIFICATE.RPT",
     "SELECT" BARE_NAME ", m.TIN, m.TaxStatus, per.PayMonth, SUM(r.GrossPay), SUM(r.NonTaxablePay), SUM(r.TaxableIncome),"
     " SUM(r.WithholdingTax)" BARE_YEAR_TO " GROUP BY" BARE_NAME ", m.TIN, m.TaxStatus, per.PayMonth"
     " ORDER BY" BARE_NAME ", per.PayMonth"},
    {"W2FORM.RPT",
     "SELECT" BARE_NAME ", m.TIN, i.ItemKind, i.ItemCode, MAX(i.ItemDescription), SUM(i.EarningAmount), SUM(i.DeductionAmount)"
     BARE_YEAR_TO_JOINED(BARE_ITEMS)
     " GROUP BY" BARE_NAME ", m.TIN, i.ItemKind, i.ItemCode"
     " ORDER BY" BARE_NAME ", CASE i.ItemKind WHEN 'D' THEN 2 ELSE 1 END, i.ItemCode"},
    {"PagibigMonthlyLoanReport.rpt",
     "SELECT" BARE_NAME ", m.PagNumber, l.LoanNumber, l.LoanDate, MAX(l.LoanAmount), SUM(l.LoanPayment), MIN(l.LoanBalance)"
     BARE_MONTH_JOINED(" JOIN tbpPayrollLoanPayment l ON l.PayrollDate = r.PayrollDate AND l.LoanKind = 'PAGIBIG' AND l.Empnum = r.Empnum")
     " GROUP BY" BARE_NAME ", m.PagNumber, l.LoanNumber, l.LoanDate ORDER BY" BARE_NAME ", l.LoanNumber"},
    {"SSSMonthlyLoanReport.rpt",
     "SELECT" BARE_NAME ", m.GSNumber, l.LoanNumber, l.LoanDate, MAX(l.LoanAmount), SUM(l.LoanPayment), MIN(l.LoanBalance)"
     BARE_MONTH_JOINED(" JOIN tbpPayrollLoanPayment l ON l.PayrollDate = r.PayrollDate AND l.LoanKind = 'SSS' AND l.Empnum = r.Empnum")
     " GROUP BY" BARE_NAME ", m.GSNumber, l.LoanNumber, l.LoanDate ORDER BY" BARE_NAME ", l.LoanNumber"},
    // The employees counted per department: a count of every employee of the window's company and
    // status, its first page the whole of it. The counting alone, without the department's name
    // (ten lookups beside the count; joined to every employee, PostgreSQL took ten times as long).
    {"NUMBEROFEMPLOYEE.RPT",
     "SELECT m.DepartmentCode, COUNT(*) FROM tbpMaster m WHERE m.CompanyCode = :CompanyCode AND m.EmployeeStatusCode = :Status"
     " GROUP BY m.DepartmentCode ORDER BY m.DepartmentCode"},
    {"EMPLOYEELISTMASTERLISTTABULATEDNUMBERS.RPT",
     "SELECT m.DepartmentCode, SUM(CASE WHEN m.GenderCode = 'M' THEN 1 ELSE 0 END), SUM(CASE WHEN m.GenderCode = 'F' THEN 1 ELSE 0 END),"
     " SUM(CASE WHEN m.ReportGroupCode = 'R' THEN 1 ELSE 0 END), SUM(CASE WHEN m.ReportGroupCode = 'P' THEN 1 ELSE 0 END),"
     " SUM(CASE WHEN m.ReportGroupCode = 'C' THEN 1 ELSE 0 END), SUM(CASE WHEN m.ReportGroupCode = 'O' THEN 1 ELSE 0 END), COUNT(*)"
     " FROM tbpMaster m WHERE m.CompanyCode = :CompanyCode AND m.EmployeeStatusCode = :Status"
     " GROUP BY m.DepartmentCode ORDER BY m.DepartmentCode"},
};

#undef BARE_RESULTS
#undef BARE_FILTERS
#undef BARE_MONTH
#undef BARE_MONTH_JOINED
#undef BARE_LATEST_YEAR_JOINED
#undef BARE_YEAR_TO_JOINED
#undef BARE_ITEMS
#undef BARE_QUARTER
#undef BARE_LATEST_YEAR
#undef BARE_YEAR_TO
#undef BARE_NAME
#undef BARE_DEPARTMENT

// The hand-written grouped read of the report file, or an empty text when it prints no summary.
inline QString forFile(const QString& file)
{
    // Compares whole names only, so "MONTHLYREPORTS.RPT" never matches the A2Z file. Mixed-case
    // entries such as the loan reports are found whatever case the caller uses.
    for (const GroupedRead& read : Reads)
        if (file.compare(QLatin1String(read.file), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(read.sql);
    // A default-constructed QString, which is null as well as empty.
    return {};
}

} // namespace BareGroupedReads
