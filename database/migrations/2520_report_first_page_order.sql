-- The heavy reports read their first page from an index in the order they print, instead of
-- waiting for every row to be sorted.
-- The plantilla by department: each department's items in item order.
CREATE INDEX ix_tbpPlantillaItem_department_order ON tbpPlantillaItem (DepartmentCode, Item, Page, ItemType, DupCount);
-- The leave ledgers: each employee's leaves by start, then code and end.
CREATE INDEX ix_tbpEmployeeLeave_ledger_order ON tbpEmployeeLeave (Empnum, DateStart, LeaveCode, DateEnd);
-- The payroll journal: a period's results department by department.
CREATE INDEX ix_tbpPayrollResult_department ON tbpPayrollResult (PayrollDate, DepartmentCode, Empnum);
