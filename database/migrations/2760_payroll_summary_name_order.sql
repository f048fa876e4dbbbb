-- The payroll summaries by employee (the contributions, the tax, the alphalist, the diskettes)
-- print one line per employee in name order, each the sum of the employee's results of the
-- period. Read from this index, the employees come in that order with the 201 file's columns
-- the payroll reports filter on, each employee's results are found by their key, and each line
-- is printed as soon as its employee's results are summed: the first page no longer waits for
-- every result of the period to be grouped and sorted. The number index of the same columns
-- stays for the reports that find the employee of each result.
CREATE INDEX ix_tbpMaster_payroll_name_order ON tbpMaster (Lastname, Firstname, Middlename, Empnum, EmployeeStatusCode,
    ReportGroupCode, PositionCode, EmploymentTypeCode, SalarySchemeCode, NatureCode, SectionCode);
-- SQLite plans with statistics (migration 2740): the new index's are gathered now.
{{SQLITE}} ANALYZE tbpMaster;
