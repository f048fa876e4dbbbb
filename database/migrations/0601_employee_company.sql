-- The company an employee belongs to, for sites that keep several companies in one
-- database: the employee lists of such a site show one company's employees.
ALTER TABLE tbpMaster ADD COLUMN CompanyCode TEXT NOT NULL DEFAULT '';

CREATE INDEX ix_tbpMaster_company ON tbpMaster (CompanyCode, Lastname, Firstname);
