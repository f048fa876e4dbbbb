-- The employee lists read in name order, a block at a time, the selection list finds a name's
-- place by counting the names before it, and the lookup list tests each employee's scope and
-- access as it reads. An index holding the whole order (the number last) and what those reads
-- need besides (department, report group, company) lets them read the index alone: a block far
-- down the list, or a place, costs a range of the index instead of the rows of the table.
CREATE INDEX ix_tbpMaster_list_order ON tbpMaster (Lastname, Firstname, Middlename, Empnum, DepartmentCode, ReportGroupCode, CompanyCode);
CREATE INDEX ix_tbpMaster_company_list_order ON tbpMaster (CompanyCode, Lastname, Firstname, Middlename, Empnum, DepartmentCode, ReportGroupCode);
