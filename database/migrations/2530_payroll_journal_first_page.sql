-- The payroll journal prints a period's results department by department, each department in
-- name order. The name is the employee's, not the result's, so no index holds the whole order:
-- the first page waits for its department's results to be read and sorted. Both reads are made
-- from an index alone, which holds a department's rows side by side, instead of a visit to a
-- row of each table for every employee of the department.
-- The period's results by department, with the figures the journal prints (and the company it
-- filters on); it takes the place of the department index that held the key alone.
DROP INDEX ix_tbpPayrollResult_department;
CREATE INDEX ix_tbpPayrollResult_journal ON tbpPayrollResult (PayrollDate, DepartmentCode, Empnum, CompanyCode,
    BasicPay, OvertimePay, AllowancePay, AdjustmentPay, BonusPay, GrossPay, SSSEmployee, MedicareEmployee,
    PagibigEmployee, WithholdingTax, LoanDeduction, OtherDeduction, TotalDeduction, NetPay);
-- An employee's name by number, with the 201 file's columns the payroll reports filter on.
CREATE INDEX ix_tbpMaster_payroll_name ON tbpMaster (Empnum, Lastname, Firstname, Middlename, EmployeeStatusCode,
    ReportGroupCode, PositionCode, EmploymentTypeCode, SalarySchemeCode, NatureCode, SectionCode);
