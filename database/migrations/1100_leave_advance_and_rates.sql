-- Advance leaves: leaves filed ahead of time, kept apart from the ledger until they are
-- moved into it. Named as a ledger leave is: employee, leave code, start and end date.
CREATE TABLE tbpEmployeeLeaveAdvance (
    Empnum TEXT NOT NULL,
    LeaveCode TEXT NOT NULL,
    DateStart {{DATE}} NOT NULL,
    DateEnd {{DATE}} NOT NULL,
    LeaveValue TEXT NOT NULL DEFAULT '1',
    Remarks TEXT NOT NULL DEFAULT '',
    HalfDay TEXT NOT NULL DEFAULT '0',
    WithoutPay TEXT NOT NULL DEFAULT '0',
    PRIMARY KEY (Empnum, LeaveCode, DateStart, DateEnd)
);

-- The custom calendar status: three whole numbers per employee, read by payroll.
CREATE TABLE tbpCustomCalendarStatus (
    Empnum TEXT NOT NULL PRIMARY KEY,
    CalendarValue1 BIGINT NOT NULL DEFAULT 0,
    CalendarValue2 BIGINT NOT NULL DEFAULT 0,
    CalendarValue3 BIGINT NOT NULL DEFAULT 0
);

-- An employee's pay rates per department, each rate on its own.
CREATE TABLE tbpDepartmentalRates (
    Empnum TEXT NOT NULL,
    DepartmentCode TEXT NOT NULL,
    MonthlyRate {{MONEY}} NOT NULL DEFAULT 0,
    DailyRate {{MONEY}} NOT NULL DEFAULT 0,
    HourlyRate {{MONEY}} NOT NULL DEFAULT 0,
    MinutelyRate {{MONEY}} NOT NULL DEFAULT 0,
    PRIMARY KEY (Empnum, DepartmentCode)
);

