-- The birthday and hiring anniversary lists print the employees by the month and day of the
-- date ("MM-DD"), then by name. The month and day of each date is a column the database works
-- out from the date as it is written, so an index holds the lists' order. SQLite computes it as
-- the lists did (the date's text from its sixth character) and keeps it in the index only;
-- PostgreSQL, which cannot index a date's text (it depends on the session's date style),
-- stores it from the date's month and day, the same "MM-DD". Neither is ever written by a
-- statement; a date without a value has none.
{{SQLITE}} ALTER TABLE tbpMaster ADD COLUMN DateEmployedMonthDay TEXT GENERATED ALWAYS AS (SUBSTR(CAST(DateEmployed AS TEXT), 6, 5)) VIRTUAL;
{{SQLITE}} ALTER TABLE tbpMaster ADD COLUMN BirthMonthDay TEXT GENERATED ALWAYS AS (SUBSTR(CAST(BirthDate AS TEXT), 6, 5)) VIRTUAL;
-- (Both in one statement: PostgreSQL writes the table afresh for a stored column, once.)
{{POSTGRESQL}} ALTER TABLE tbpMaster
    ADD COLUMN DateEmployedMonthDay TEXT GENERATED ALWAYS AS (LPAD(CAST(EXTRACT(MONTH FROM DateEmployed) AS TEXT), 2, '0') || '-' || LPAD(CAST(EXTRACT(DAY FROM DateEmployed) AS TEXT), 2, '0')) STORED,
    ADD COLUMN BirthMonthDay TEXT GENERATED ALWAYS AS (LPAD(CAST(EXTRACT(MONTH FROM BirthDate) AS TEXT), 2, '0') || '-' || LPAD(CAST(EXTRACT(DAY FROM BirthDate) AS TEXT), 2, '0')) STORED;
CREATE INDEX ix_tbpMaster_hired_month_day_order ON tbpMaster (DateEmployedMonthDay, Lastname, Firstname, Middlename, Empnum);
CREATE INDEX ix_tbpMaster_birth_month_day_order ON tbpMaster (BirthMonthDay, Lastname, Firstname, Middlename, Empnum);
