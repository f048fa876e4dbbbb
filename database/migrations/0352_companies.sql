-- The companies of the installation, by code. The company profile adds its other columns.
CREATE TABLE TBCCOMPANYSETUP (
    Code TEXT NOT NULL PRIMARY KEY,
    CompanyName TEXT NOT NULL DEFAULT ''
);

-- The company an employee belongs to: the employee list is offered one company at a time.
ALTER TABLE tbpMaster ADD COLUMN CompanyCode TEXT NOT NULL DEFAULT '';

CREATE INDEX ix_tbpMaster_company ON tbpMaster (CompanyCode, Lastname, Firstname);
