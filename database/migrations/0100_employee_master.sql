-- The employee master: one row per employee, keyed by the employee number.
-- Later files add the rest of the 201 file's columns. Texts are TEXT on purpose:
-- lengths are the windows' business, and both backends then keep every value whole.
CREATE TABLE tbpMaster (
    Empnum TEXT NOT NULL PRIMARY KEY,
    Lastname TEXT NOT NULL DEFAULT '',
    Firstname TEXT NOT NULL DEFAULT '',
    Middlename TEXT NOT NULL DEFAULT '',
    DepartmentCode TEXT NOT NULL DEFAULT ''
);

CREATE INDEX ix_tbpMaster_department ON tbpMaster (DepartmentCode, Lastname, Firstname);

CREATE INDEX ix_tbpMaster_name ON tbpMaster (Lastname, Firstname, Middlename);
