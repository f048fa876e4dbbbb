-- The adjustment report prints the adjustment lines of the payroll results department by
-- department, in the employee's name order, each employee's periods in date order. Adjustments are
-- few among the pay lines (about one result in twenty has any), so its first page reads a
-- thousand results or so to find its own lines: through the key of the pay lines, each result's
-- every line was read to find its adjustments, tens of thousands of lines for one page.

-- The adjustment lines alone, by the result's key, with what the report prints of them: a
-- result without adjustments is known from this small index at once, no pay line read. The kind
-- is there too, though the same on every entry: SQLite reads an index alone only when it holds
-- every column the statement names.
CREATE INDEX ix_tbpPayrollResultItem_adjustments ON tbpPayrollResultItem (PayrollDate, Empnum, ItemNo,
    ItemKind, ItemCode, ItemDescription, EarningAmount) WHERE ItemKind = 'A';

-- The results of every period in the printed order (department, the name each result keeps,
-- number, date), with the company the reports filter on: the adjustments of a date range come
-- in that order from here, the periods outside the range passed over in the index, where no
-- index held each employee's results of several periods together and every line of the range
-- was sorted before the first page.
CREATE INDEX ix_tbpPayrollResult_department_name ON tbpPayrollResult (DepartmentCode, EmployeeLastname,
    EmployeeFirstname, EmployeeMiddlename, Empnum, PayrollDate, CompanyCode);
