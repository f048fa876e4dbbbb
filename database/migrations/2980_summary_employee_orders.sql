-- SQLite's orders for the payroll summaries by employee then month or pay item (the monthly report
-- by name, the joint certificate, the W-2, the quarterly reports month by month). SQLite groups in
-- the order its loops read only when the employees' loop gives each employee once, in name order:
-- read from an index it knows unique. The 201 file's names with the number are unique (the number
-- is), so this index, read first, lets each employee's periods or pay lines follow in the order
-- they print, and each employee is printed as soon as summed: the first page no longer waits for
-- every line of the year to be grouped and sorted (the W-2 at 100,000 employees: 5.7 s).
-- PostgreSQL sorts each employee's few lines as they come (an Incremental Sort) without them.
{{SQLITE}} CREATE UNIQUE INDEX ux_tbpMaster_name_number ON tbpMaster (Lastname, Firstname, Middlename, Empnum);
-- The W-2 prints each employee's pay items of a year, earnings before deductions, by code: its
-- employee's lines of the year, in that order.
{{SQLITE}} CREATE INDEX ix_tbpPayrollResultItem_year_order ON tbpPayrollResultItem (Empnum, SUBSTR(PayrollDate, 1, 4),
    (CASE ItemKind WHEN 'D' THEN '2' ELSE '1' END), ItemCode, ItemKind, PayrollDate);
-- The projected 13th month prints the year's results up to the current period by the department
-- the pay was made in, then by the employee's name (as each result keeps it) and number.
{{SQLITE}} CREATE INDEX ix_tbpPayrollResult_year_department_order ON tbpPayrollResult (SUBSTR(PayrollDate, 1, 4), DepartmentCode,
    EmployeeLastname, EmployeeFirstname, EmployeeMiddlename, Empnum, PayrollDate, CompanyCode, BasicPay);
-- The loan reports print each employee's loans of a kind with their amortizations of the month.
{{SQLITE}} CREATE INDEX ix_tbpPayrollLoanPayment_month_order ON tbpPayrollLoanPayment (LoanKind, Empnum, SUBSTR(PayrollDate, 1, 7),
    LoanNumber, LoanDate, PayrollDate);
