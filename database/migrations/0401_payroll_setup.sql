-- The payroll setup switches: one row per switch, a property key and its text value.
-- The program only reads them; the site keeps them. Rows are read in the order they
-- were written, so of two rows with the same key the later one wins.
CREATE TABLE tbcPayrollSetup (
    SetupID {{IDENTITY}},
    Property TEXT,
    Value TEXT
);
