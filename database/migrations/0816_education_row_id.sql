-- Education rows get a row id of their own, as the other history rows have, so a window can
-- name the very row it shows when it edits or removes it, also after its level or year changed.
-- The natural key (employee, level, year from) stays unique.
CREATE TABLE tbpEmployeeEducationRows (
    RecordId {{IDENTITY}},
    Empnum TEXT NOT NULL,
    LevelCode TEXT NOT NULL,
    SchoolCode TEXT NOT NULL DEFAULT '',
    CourseCode TEXT NOT NULL DEFAULT '',
    YearFrom TEXT NOT NULL DEFAULT '',
    YearTo TEXT NOT NULL DEFAULT '',
    Remarks TEXT NOT NULL DEFAULT ''
);

INSERT INTO tbpEmployeeEducationRows (Empnum, LevelCode, SchoolCode, CourseCode, YearFrom, YearTo, Remarks)
SELECT Empnum, LevelCode, SchoolCode, CourseCode, YearFrom, YearTo, Remarks FROM tbpEmployeeEducation
ORDER BY Empnum, YearFrom, LevelCode;

DROP TABLE tbpEmployeeEducation;

ALTER TABLE tbpEmployeeEducationRows RENAME TO tbpEmployeeEducation;

CREATE UNIQUE INDEX ux_tbpEmployeeEducation ON tbpEmployeeEducation (Empnum, LevelCode, YearFrom);
