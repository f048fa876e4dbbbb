-- The cash reports print the period's results paid in cash (about one in eight), by name or
-- department by department. Read in name order from the 201 file's index, or in the journal's
-- order from the results', the first page looked up eight results or so for each one it
-- printed, to find it paid by bank: a first page that grew with the payroll (PostgreSQL, 100,000
-- employees: 37 ms warm by name, where 1,000 took 9). These indexes hold the cash results alone,
-- in each report's order (the name each result keeps, migration 2540), with what the reports
-- filter on and print of the result: the first page is the first entries of the period's.
CREATE INDEX ix_tbpPayrollResult_cash_name_order ON tbpPayrollResult (PayrollDate, EmployeeLastname,
    EmployeeFirstname, EmployeeMiddlename, Empnum, CompanyCode, DepartmentCode, NetPay) WHERE PayMode = 'C';
CREATE INDEX ix_tbpPayrollResult_cash_department_order ON tbpPayrollResult (PayrollDate, DepartmentCode,
    EmployeeLastname, EmployeeFirstname, EmployeeMiddlename, Empnum, CompanyCode, NetPay) WHERE PayMode = 'C';
-- SQLite plans with statistics (migration 2740): the new indexes' are gathered now.
{{SQLITE}} ANALYZE ix_tbpPayrollResult_cash_name_order;
{{SQLITE}} ANALYZE ix_tbpPayrollResult_cash_department_order;
