-- The employee lists read their first page from an index in the order they print, so it shows
-- without every employee of the company being sorted first.
--
-- The lists by department: the company's employees by department, then name. The count per
-- department (with its genders and report groups) reads this index alone. It takes the place
-- of the company-and-name index, whose columns lead the company's list order index already.
DROP INDEX ix_tbpMaster_company;
CREATE INDEX ix_tbpMaster_company_department_order ON tbpMaster (CompanyCode, DepartmentCode, Lastname, Firstname,
    Middlename, Empnum, EmployeeStatusCode, GenderCode, ReportGroupCode);
-- The same without a company (one company, or all): the department index holds the whole order,
-- and the count reads it alone.
DROP INDEX ix_tbpMaster_department;
CREATE INDEX ix_tbpMaster_department ON tbpMaster (DepartmentCode, Lastname, Firstname, Middlename, Empnum,
    EmployeeStatusCode, GenderCode, ReportGroupCode, CompanyCode);
-- The lists by a date or the rate, then name: by date hired (and newest first, the new
-- personnel: SQLite reads an index backwards only in the order of all its columns, so it has an
-- index of that order; PostgreSQL reads the date's index backwards and sorts each day's few
-- employees by name, sparing its saves the index), by birth date,
-- by monthly rate (highest first), by casual and by probationary date (the lists of those show
-- only the employees with the date; the regularization date's report index serves its lists).
-- The lists by department and date read the department index and sort each department's rows.
CREATE INDEX ix_tbpMaster_hired_order ON tbpMaster (DateEmployed, Lastname, Firstname, Middlename, Empnum);
{{SQLITE}} CREATE INDEX ix_tbpMaster_hired_newest_order ON tbpMaster (DateEmployed DESC, Lastname, Firstname, Middlename, Empnum);
CREATE INDEX ix_tbpMaster_birth_order ON tbpMaster (BirthDate, Lastname, Firstname, Middlename, Empnum);
CREATE INDEX ix_tbpMaster_rate_order ON tbpMaster (MonthRate DESC, Lastname, Firstname, Middlename, Empnum);
CREATE INDEX ix_tbpMaster_casual_order ON tbpMaster (CasualDate, Lastname, Firstname, Middlename, Empnum)
    WHERE CasualDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_probation_order ON tbpMaster (ProbationaryDate, Lastname, Firstname, Middlename, Empnum)
    WHERE ProbationaryDate IS NOT NULL;
