-- Overtime rows doubled under one name with no date rendered were left in place by migration
-- 1001: it matched the dates with "=", which never holds for two empty dates, and its unique
-- index counts each empty date as a date of its own. They are moved aside now as the other
-- doubles were: every row but the first (the lowest record id) of a name with no date goes,
-- whole and with its record id, to tbpEmployeeOvertimeSetAside.
INSERT INTO tbpEmployeeOvertimeSetAside (RecordId, Empnum, OvertimeCode, DateRendered, StartTime, EndTime,
                                         OvertimeType, PayDate, Hours, Status)
SELECT o.RecordId, o.Empnum, o.OvertimeCode, o.DateRendered, o.StartTime, o.EndTime, o.OvertimeType, o.PayDate,
       o.Hours, o.Status
FROM tbpEmployeeOvertime o
WHERE o.DateRendered IS NULL
AND EXISTS (SELECT 1 FROM tbpEmployeeOvertime f
            WHERE f.Empnum = o.Empnum AND f.OvertimeCode = o.OvertimeCode AND f.DateRendered IS NULL
            AND f.Hours = o.Hours AND f.RecordId < o.RecordId);

DELETE FROM tbpEmployeeOvertime
WHERE DateRendered IS NULL AND RecordId IN (SELECT RecordId FROM tbpEmployeeOvertimeSetAside);

-- And the database holds a name with no date rendered to one row as well (the save refuses an
-- entry without one, so only another program could write such a row).
CREATE UNIQUE INDEX ux_tbpEmployeeOvertime_entry_no_date ON tbpEmployeeOvertime (Empnum, OvertimeCode, Hours)
    WHERE DateRendered IS NULL;
