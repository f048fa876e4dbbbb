-- The lists of every employee by the month of the casual, probationary or regularization date
-- print the months in turn, each month's employees by the date, then by name, a statement per
-- month. Each statement read the date's index from its start and tested the month of every
-- employee it passed (a month cannot be told from the date's index), looking each up in the
-- table: some 800 rows for a first page of 32 at 100,000 employees, each on a page of its own,
-- 20 to 40 ms on PostgreSQL against 1 from an index of the month. An index of each month's order
-- (the month the database keeps beside the date, then the date and the name) gives a month's
-- employees at once, in the order printed, and a date range as one stretch of it.
CREATE INDEX ix_tbpMaster_casual_month_order ON tbpMaster (CasualMonth, CasualDate, Lastname, Firstname, Middlename, Empnum)
    WHERE CasualDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_probation_month_order ON tbpMaster (ProbationaryMonth, ProbationaryDate, Lastname, Firstname, Middlename, Empnum)
    WHERE ProbationaryDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_regularization_month_order ON tbpMaster (RegularizationMonth, RegularizationDate, Lastname, Firstname, Middlename, Empnum)
    WHERE RegularizationDate IS NOT NULL;
-- SQLite plans with statistics (migration 2740): the new indexes' are gathered now.
{{SQLITE}} ANALYZE tbpMaster;
