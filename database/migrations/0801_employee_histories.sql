-- The per-employee history tables. Each row belongs to one employee (Empnum) and is
-- keyed the way its save and delete statements name it, so a save of a row that is
-- already there replaces it. Codes are codes of the lookup lists; dates are real dates
-- (NULL for a date box left empty); amounts are exact ten-thousandths.
-- Where a key may hold an empty date, the table has an identity of its own and the
-- natural key is a unique index (a primary key cannot hold NULL).

-- Dependents: one per employee and name.
CREATE TABLE tbpEmployeeDependent (
    Empnum TEXT NOT NULL,
    DependentName TEXT NOT NULL,
    BirthDate {{DATE}},
    CivilStatusCode TEXT NOT NULL DEFAULT '',
    RelationshipCode TEXT NOT NULL DEFAULT '',
    DependentAge TEXT NOT NULL DEFAULT '',
    QualifiedDependent TEXT NOT NULL DEFAULT '0',
    TaxDependent TEXT NOT NULL DEFAULT '0',
    PRIMARY KEY (Empnum, DependentName)
);

-- Leave ledger: one leave per employee, leave code, start and end date.
CREATE TABLE tbpEmployeeLeave (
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

-- Special skills: one per employee and skill code.
CREATE TABLE tbpEmployeeSkill (
    Empnum TEXT NOT NULL,
    SkillCode TEXT NOT NULL,
    PRIMARY KEY (Empnum, SkillCode)
);

-- Offenses: one per employee, offense code, start and end date.
CREATE TABLE tbpEmployeeOffense (
    Empnum TEXT NOT NULL,
    OffenseCode TEXT NOT NULL,
    Penalty TEXT NOT NULL DEFAULT '',
    DateStart {{DATE}} NOT NULL,
    DateEnd {{DATE}} NOT NULL,
    PRIMARY KEY (Empnum, OffenseCode, DateStart, DateEnd)
);

-- Provincial address: one per employee.
CREATE TABLE tbpEmployeeProvAddress (
    Empnum TEXT NOT NULL PRIMARY KEY,
    Street TEXT NOT NULL DEFAULT '',
    Barangay TEXT NOT NULL DEFAULT '',
    ZIPCode TEXT NOT NULL DEFAULT ''
);

-- Medical records: named by employee, record code and start date.
CREATE TABLE tbpEmployeeMedicalRecord (
    RecordId {{IDENTITY}},
    Empnum TEXT NOT NULL,
    MedicalCode TEXT NOT NULL,
    Description TEXT NOT NULL DEFAULT '',
    DateStart {{DATE}},
    DateEnd {{DATE}},
    Status TEXT NOT NULL DEFAULT ''
);

CREATE UNIQUE INDEX ux_tbpEmployeeMedicalRecord ON tbpEmployeeMedicalRecord (Empnum, MedicalCode, DateStart);

-- Trainings: named by employee, start date and title code.
CREATE TABLE tbpEmployeeTraining (
    RecordId {{IDENTITY}},
    Empnum TEXT NOT NULL,
    DateStart {{DATE}},
    DateEnd {{DATE}},
    TrainingTitleCode TEXT NOT NULL,
    TrainingCompleted TEXT NOT NULL DEFAULT '0',
    TrainingMandatory TEXT NOT NULL DEFAULT '0',
    CompanyPaid TEXT NOT NULL DEFAULT '0',
    VenueCode TEXT NOT NULL DEFAULT '',
    ConductorCode TEXT NOT NULL DEFAULT '',
    TrainingHours TEXT NOT NULL DEFAULT '',
    SONumber TEXT NOT NULL DEFAULT '',
    SOYear TEXT NOT NULL DEFAULT '',
    Remarks TEXT NOT NULL DEFAULT '',
    TrainingCategory TEXT NOT NULL DEFAULT '0'
);

CREATE UNIQUE INDEX ux_tbpEmployeeTraining ON tbpEmployeeTraining (Empnum, DateStart, TrainingTitleCode);

-- Examinations: named by employee, exam date and title code.
CREATE TABLE tbpEmployeeExamination (
    RecordId {{IDENTITY}},
    Empnum TEXT NOT NULL,
    ExamTitleCode TEXT NOT NULL,
    ExamDate {{DATE}},
    Rating TEXT NOT NULL DEFAULT '',
    VenueCode TEXT NOT NULL DEFAULT '',
    Remarks TEXT NOT NULL DEFAULT ''
);

CREATE UNIQUE INDEX ux_tbpEmployeeExamination ON tbpEmployeeExamination (Empnum, ExamDate, ExamTitleCode);

-- Service record: one period of service, named by employee, start date and salary.
CREATE TABLE tbpEmployeeServiceRecord (
    RecordId {{IDENTITY}},
    Empnum TEXT NOT NULL,
    DateStart {{DATE}},
    DateEnd {{DATE}},
    PositionCode TEXT NOT NULL DEFAULT '',
    Salary {{MONEY}} NOT NULL DEFAULT 0,
    SalCycleCode TEXT NOT NULL DEFAULT '',
    Allowance {{MONEY}} NOT NULL DEFAULT 0,
    AllowCycleCode TEXT NOT NULL DEFAULT '',
    EmpTypeCode TEXT NOT NULL DEFAULT '',
    CompanyCode TEXT NOT NULL DEFAULT '',
    RemarksCode TEXT NOT NULL DEFAULT '',
    MonthRate {{MONEY}} NOT NULL DEFAULT 0,
    Longevity {{MONEY}} NOT NULL DEFAULT 0,
    HazardPay {{MONEY}} NOT NULL DEFAULT 0,
    PERA {{MONEY}} NOT NULL DEFAULT 0,
    AddCom {{MONEY}} NOT NULL DEFAULT 0,
    Laundry {{MONEY}} NOT NULL DEFAULT 0,
    Subsistence {{MONEY}} NOT NULL DEFAULT 0,
    MasteralRate {{MONEY}} NOT NULL DEFAULT 0,
    Source TEXT NOT NULL DEFAULT '',
    UserCode TEXT NOT NULL DEFAULT '',
    Department TEXT NOT NULL DEFAULT '',
    Remarks TEXT NOT NULL DEFAULT '',
    EndStatus TEXT NOT NULL DEFAULT ''
);

CREATE UNIQUE INDEX ux_tbpEmployeeServiceRecord ON tbpEmployeeServiceRecord (Empnum, DateStart, Salary);

-- Educational background: named by employee, level and year from.
CREATE TABLE tbpEmployeeEducation (
    Empnum TEXT NOT NULL,
    LevelCode TEXT NOT NULL,
    SchoolCode TEXT NOT NULL DEFAULT '',
    CourseCode TEXT NOT NULL DEFAULT '',
    YearFrom TEXT NOT NULL DEFAULT '',
    YearTo TEXT NOT NULL DEFAULT '',
    Remarks TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (Empnum, LevelCode, YearFrom)
);

-- Memberships: named by employee, association and from date.
CREATE TABLE tbpEmployeeMembership (
    RecordId {{IDENTITY}},
    Empnum TEXT NOT NULL,
    AssociationCode TEXT NOT NULL,
    MemberPosition TEXT NOT NULL DEFAULT '',
    DateStart {{DATE}},
    DateEnd {{DATE}},
    Remarks TEXT NOT NULL DEFAULT ''
);

CREATE UNIQUE INDEX ux_tbpEmployeeMembership ON tbpEmployeeMembership (Empnum, AssociationCode, DateStart);

-- Accomplishments: named by employee, accomplishment code and date granted.
CREATE TABLE tbpEmployeeAccomp (
    RecordId {{IDENTITY}},
    Empnum TEXT NOT NULL,
    AccompCode TEXT NOT NULL,
    DateGranted {{DATE}}
);

CREATE UNIQUE INDEX ux_tbpEmployeeAccomp ON tbpEmployeeAccomp (Empnum, AccompCode, DateGranted);

-- Allowances granted: one grant per employee and allowance code.
CREATE TABLE tbpEmployeeAllowance (
    Empnum TEXT NOT NULL,
    AllowanceCode TEXT NOT NULL,
    AllowanceAmount {{MONEY}} NOT NULL DEFAULT 0,
    IsPercentage INTEGER NOT NULL DEFAULT 0,
    DateGranted {{DATE}},
    Status TEXT NOT NULL DEFAULT '1',
    PRIMARY KEY (Empnum, AllowanceCode)
);

-- Attendance (absences and the pay figures computed with them), one row per record id.
CREATE TABLE tbpEmployeeAttendance (
    RecordId {{IDENTITY}},
    Empnum TEXT NOT NULL,
    PayDate {{DATE}},
    AttendMonth TEXT NOT NULL DEFAULT '',
    AttendDay TEXT NOT NULL DEFAULT '',
    PaidDays {{MONEY}} NOT NULL DEFAULT 0,
    PaidHours {{MONEY}} NOT NULL DEFAULT 0,
    PaidMinutes {{MONEY}} NOT NULL DEFAULT 0,
    UnpaidDays {{MONEY}} NOT NULL DEFAULT 0,
    UnpaidHours {{MONEY}} NOT NULL DEFAULT 0,
    UnpaidMinutes {{MONEY}} NOT NULL DEFAULT 0,
    MonthRate {{MONEY}} NOT NULL DEFAULT 0,
    BasicAmount {{MONEY}} NOT NULL DEFAULT 0,
    Allowance {{MONEY}} NOT NULL DEFAULT 0,
    DayRate {{MONEY}} NOT NULL DEFAULT 0,
    HourRate {{MONEY}} NOT NULL DEFAULT 0,
    Longevity {{MONEY}} NOT NULL DEFAULT 0,
    Subsistence {{MONEY}} NOT NULL DEFAULT 0,
    PERA {{MONEY}} NOT NULL DEFAULT 0,
    AdCom {{MONEY}} NOT NULL DEFAULT 0,
    Laundry {{MONEY}} NOT NULL DEFAULT 0,
    HazardPay {{MONEY}} NOT NULL DEFAULT 0
);

CREATE INDEX ix_tbpEmployeeAttendance_empnum ON tbpEmployeeAttendance (Empnum, PayDate);

-- Overtime entries, named by employee, overtime code, date rendered and hours.
CREATE TABLE tbpEmployeeOvertime (
    RecordId {{IDENTITY}},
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

CREATE INDEX ix_tbpEmployeeOvertime_empnum ON tbpEmployeeOvertime (Empnum, PayDate);

-- Salary history: the rates of each period covered (DateCovered as its writer words it,
-- DateFrom to keep the periods in order).
CREATE TABLE tbpEmployeeRateHistory (
    RecordId {{IDENTITY}},
    Empnum TEXT NOT NULL,
    DateCovered TEXT NOT NULL DEFAULT '',
    DateFrom {{DATE}},
    MonthRate {{MONEY}} NOT NULL DEFAULT 0,
    Longevity {{MONEY}} NOT NULL DEFAULT 0,
    HazardPay {{MONEY}} NOT NULL DEFAULT 0,
    PERA {{MONEY}} NOT NULL DEFAULT 0,
    AddCom {{MONEY}} NOT NULL DEFAULT 0,
    Laundry {{MONEY}} NOT NULL DEFAULT 0,
    Subsistence {{MONEY}} NOT NULL DEFAULT 0
);

CREATE INDEX ix_tbpEmployeeRateHistory_empnum ON tbpEmployeeRateHistory (Empnum, DateFrom);

-- Store charges (goods or loans granted and paid off in amortizations).
CREATE TABLE tbpEmployeeStore (
    Empnum TEXT NOT NULL,
    StoreCode TEXT NOT NULL,
    DateStart {{DATE}},
    DateEnd {{DATE}},
    DateGranted {{DATE}} NOT NULL,
    AmountGranted {{MONEY}} NOT NULL DEFAULT 0,
    Payments {{MONEY}} NOT NULL DEFAULT 0,
    Amortization {{MONEY}} NOT NULL DEFAULT 0,
    Remarks TEXT NOT NULL DEFAULT '',
    StoreStatus INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Empnum, StoreCode, DateGranted)
);
