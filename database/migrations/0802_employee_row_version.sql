-- Every save of an employee's whole file through the employee file counts up the row's
-- version. A save names the version it loaded, so when two users edit the same employee
-- the later save finds the version moved on and is refused instead of overwriting the
-- other's work.
ALTER TABLE tbpMaster ADD COLUMN RowVersion BIGINT NOT NULL DEFAULT 0;
