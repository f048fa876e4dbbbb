-- An overtime entry is named by its employee, overtime code, date rendered and hours, and the
-- database now holds it to that: one row per name, so two clerks saving the same entry at once
-- cannot pay it twice. Rows already doubled under one name are not thrown away: every row but
-- the first (the lowest record id) is moved, whole and with its record id, to the table below,
-- where the site can look at what was paid twice or entered twice and enter it again as an
-- entry of its own name when it was real. Payroll reads only tbpEmployeeOvertime.
CREATE TABLE tbpEmployeeOvertimeSetAside (
    RecordId BIGINT NOT NULL PRIMARY KEY,
    Empnum TEXT NOT NULL,
    OvertimeCode TEXT NOT NULL,
    DateRendered {{DATE}},
    StartTime TEXT NOT NULL DEFAULT '',
    EndTime TEXT NOT NULL DEFAULT '',
    OvertimeType TEXT NOT NULL DEFAULT '',
    PayDate {{DATE}},
    Hours {{MONEY}} NOT NULL DEFAULT 0,
    Status TEXT NOT NULL DEFAULT ''
);

INSERT INTO tbpEmployeeOvertimeSetAside (RecordId, Empnum, OvertimeCode, DateRendered, StartTime, EndTime,
                                         OvertimeType, PayDate, Hours, Status)
SELECT o.RecordId, o.Empnum, o.OvertimeCode, o.DateRendered, o.StartTime, o.EndTime, o.OvertimeType, o.PayDate,
       o.Hours, o.Status
FROM tbpEmployeeOvertime o
WHERE EXISTS (SELECT 1 FROM tbpEmployeeOvertime f
              WHERE f.Empnum = o.Empnum AND f.OvertimeCode = o.OvertimeCode AND f.DateRendered = o.DateRendered
              AND f.Hours = o.Hours AND f.RecordId < o.RecordId);

DELETE FROM tbpEmployeeOvertime
WHERE RecordId IN (SELECT RecordId FROM tbpEmployeeOvertimeSetAside);

CREATE UNIQUE INDEX ux_tbpEmployeeOvertime_entry ON tbpEmployeeOvertime (Empnum, OvertimeCode, DateRendered, Hours);
