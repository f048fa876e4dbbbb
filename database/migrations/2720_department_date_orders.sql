-- The lists by department and a date print each department's employees by the date, then by
-- name: by date hired (and newest first, the new personnel), by its month and day, by the
-- casual, probationary or regularization date, or by that date's month and then the date. The
-- department's index holds the department and the name only, so each department's employees
-- were sorted before its first row was printed: a first page that grew with the department.
-- An index of each order (the department, then the list's own key and the name) reads the first
-- page from its start, with a company chosen as without one.
--
-- The month of the casual, probationary and regularization dates ("MM") is a column the
-- database works out from the date as it is written, as the month and day of the date hired
-- is (migration 2701): SQLite computes it as the lists did (the date's text from its sixth
-- character) and keeps it in the index only; PostgreSQL, which cannot index a date's text,
-- stores it from the date's month. Neither is ever written by a statement; a date without a
-- value has none.
{{SQLITE}} ALTER TABLE tbpMaster ADD COLUMN CasualMonth TEXT GENERATED ALWAYS AS (SUBSTR(CAST(CasualDate AS TEXT), 6, 2)) VIRTUAL;
{{SQLITE}} ALTER TABLE tbpMaster ADD COLUMN ProbationaryMonth TEXT GENERATED ALWAYS AS (SUBSTR(CAST(ProbationaryDate AS TEXT), 6, 2)) VIRTUAL;
{{SQLITE}} ALTER TABLE tbpMaster ADD COLUMN RegularizationMonth TEXT GENERATED ALWAYS AS (SUBSTR(CAST(RegularizationDate AS TEXT), 6, 2)) VIRTUAL;
-- (All three in one statement: PostgreSQL writes the table afresh for a stored column, once.)
{{POSTGRESQL}} ALTER TABLE tbpMaster
    ADD COLUMN CasualMonth TEXT GENERATED ALWAYS AS (LPAD(CAST(EXTRACT(MONTH FROM CasualDate) AS TEXT), 2, '0')) STORED,
    ADD COLUMN ProbationaryMonth TEXT GENERATED ALWAYS AS (LPAD(CAST(EXTRACT(MONTH FROM ProbationaryDate) AS TEXT), 2, '0')) STORED,
    ADD COLUMN RegularizationMonth TEXT GENERATED ALWAYS AS (LPAD(CAST(EXTRACT(MONTH FROM RegularizationDate) AS TEXT), 2, '0')) STORED;

-- Newest first needs an index of its own on both: read backwards, the oldest-first index would
-- give the departments backwards too.
CREATE INDEX ix_tbpMaster_department_hired_order ON tbpMaster (DepartmentCode, DateEmployed, Lastname, Firstname, Middlename, Empnum);
CREATE INDEX ix_tbpMaster_department_hired_newest_order ON tbpMaster (DepartmentCode, DateEmployed DESC, Lastname, Firstname, Middlename, Empnum);
CREATE INDEX ix_tbpMaster_department_hired_month_day_order ON tbpMaster (DepartmentCode, DateEmployedMonthDay, Lastname, Firstname, Middlename, Empnum);
-- The lists of the three dates show only the employees with the date.
CREATE INDEX ix_tbpMaster_department_casual_order ON tbpMaster (DepartmentCode, CasualDate, Lastname, Firstname, Middlename, Empnum)
    WHERE CasualDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_department_casual_month_order ON tbpMaster (DepartmentCode, CasualMonth, CasualDate, Lastname, Firstname, Middlename, Empnum)
    WHERE CasualDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_department_probation_order ON tbpMaster (DepartmentCode, ProbationaryDate, Lastname, Firstname, Middlename, Empnum)
    WHERE ProbationaryDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_department_probation_month_order ON tbpMaster (DepartmentCode, ProbationaryMonth, ProbationaryDate, Lastname, Firstname, Middlename, Empnum)
    WHERE ProbationaryDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_department_regularization_order ON tbpMaster (DepartmentCode, RegularizationDate, Lastname, Firstname, Middlename, Empnum)
    WHERE RegularizationDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_department_regularization_month_order ON tbpMaster (DepartmentCode, RegularizationMonth, RegularizationDate, Lastname, Firstname, Middlename, Empnum)
    WHERE RegularizationDate IS NOT NULL;

-- SQLite plans by the statistics the program keeps (migration 2740): the new indexes have none
-- until the table is analysed again, and a database with its employees in place is analysed now.
{{SQLITE}} ANALYZE tbpMaster;
