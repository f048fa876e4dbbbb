-- The rest of the employee 201 file on tbpMaster, one row per employee.
--
-- One table holds the whole record: every column that the profile load returns, the
-- photograph (and the company, which 0601 added). tbcMaster is a view of the same rows,
-- so code that reads the employee master under either name sees one truth and nothing has
-- to be kept in step. Texts default to '' (the saves always send a text, never NULL); dates
-- are real dates and may be NULL (a date box left empty); amounts are exact ten-thousandths.
-- Days per year, hours per day and the allotted leave days may carry a fraction (7.5 days),
-- so they are exact amounts too; the record rounds them to whole numbers when it reads them.
ALTER TABLE tbpMaster ADD COLUMN BirthPlace TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN Street TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN Barangay TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ZIPCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN GenderCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN PositionCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN CivilStatusCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN Height TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN Weight TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN NationalityCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ReligionCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN TaxStatus TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN EmploymentTypeCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN SpouseName TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN SpouseJob TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN EmploymentMode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN BloodTypeCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN IQRatingCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN FatherName TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN MotherName TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN FatherJob TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN MotherJob TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN FatherAddress TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN MotherAddress TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ReasonResigned TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN Commendation TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN SalaryGrade TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN SalGradeStep TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN MaidenName TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN FatherBirthPlace TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN MotherBirthPlace TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN EmployeeStatusCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN DMark TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN Children TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ReportGroupCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN SalarySchemeCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN HomeNum TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN BusinessNum TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN MobileNum TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN FaxNum TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN EmailAdd TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN Website TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN OtherNum TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN PersonName TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN PersonNum TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN GSNumber TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN TIN TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN PHICNumber TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN PRCNumber TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN PagNumber TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN BankAccount TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN Page TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN NatureCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN Item TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN SectionCode TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ComputeTax TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ComputeSSS TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ComputePHIC TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ComputePAGIBIG TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN Compute13thMonth TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ComputeUnion TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ComputePERA TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ComputeSkip TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN IsCash TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN LinkNum TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN ComputeLongevity TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN MI TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN Remarks TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN MachineNum TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN PeraaNumber TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN NameTitle TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN PositionTitle TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN BirthDate {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN DateEmployed {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN DateResigned {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN SalStepDate {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN EffectivityDate {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN LongevityDate {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN MasteralDate {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN ContractStart {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN ContractEnd {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN PRCExpiryDate {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN CasualDate {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN ProbationaryDate {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN RegularizationDate {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN MinuteRate {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN HourRate {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN DayRate {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN MonthRate {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN MinuteRate2 {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN HourRate2 {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN DayRate2 {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN MonthRate2 {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN MinuteRate3 {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN HourRate3 {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN DayRate3 {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN MonthRate3 {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN NextRate {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN PrevRate {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN YearDays {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN DayHours {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN VacationLeave {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN SickLeave {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN Masteral INTEGER NOT NULL DEFAULT 0;
ALTER TABLE tbpMaster ADD COLUMN Photo {{BLOB}};

CREATE INDEX ix_tbpMaster_linknum ON tbpMaster (Lastname, Firstname, Middlename, LinkNum);

-- The same rows under the master's second name (the step increment notices read it).
CREATE VIEW tbcMaster AS SELECT
    Empnum, Lastname, Firstname, Middlename, DepartmentCode, BirthPlace, Street, Barangay, ZIPCode,
    GenderCode, PositionCode, CivilStatusCode, Height, Weight, NationalityCode, ReligionCode, TaxStatus,
    EmploymentTypeCode, SpouseName, SpouseJob, EmploymentMode, BloodTypeCode, IQRatingCode, FatherName,
    MotherName, FatherJob, MotherJob, FatherAddress, MotherAddress, ReasonResigned, Commendation,
    SalaryGrade, SalGradeStep, MaidenName, FatherBirthPlace, MotherBirthPlace, EmployeeStatusCode, DMark,
    Children, ReportGroupCode, SalarySchemeCode, HomeNum, BusinessNum, MobileNum, FaxNum, EmailAdd, Website,
    OtherNum, PersonName, PersonNum, GSNumber, TIN, PHICNumber, PRCNumber, PagNumber, BankAccount, Page,
    NatureCode, Item, SectionCode, ComputeTax, ComputeSSS, ComputePHIC, ComputePAGIBIG, Compute13thMonth,
    ComputeUnion, ComputePERA, ComputeSkip, IsCash, LinkNum, ComputeLongevity, MI, Remarks, MachineNum,
    PeraaNumber, NameTitle, PositionTitle, CompanyCode, BirthDate, DateEmployed, DateResigned, SalStepDate,
    EffectivityDate, LongevityDate, MasteralDate, ContractStart, ContractEnd, PRCExpiryDate, CasualDate,
    ProbationaryDate, RegularizationDate, MinuteRate, HourRate, DayRate, MonthRate, MinuteRate2, HourRate2,
    DayRate2, MonthRate2, MinuteRate3, HourRate3, DayRate3, MonthRate3, NextRate, PrevRate, YearDays,
    DayHours, VacationLeave, SickLeave, Masteral, Photo
FROM tbpMaster;

-- Next-number series ("001" regular employees, "002" casual): the last number handed out.
CREATE TABLE tbcNumberSeries (
    SeriesCode TEXT NOT NULL PRIMARY KEY,
    LastNumber BIGINT NOT NULL DEFAULT 0
);

-- Who saved an employee's file and when.
CREATE TABLE tbhEmployeeHistory (
    HistoryId {{IDENTITY}},
    Empnum TEXT NOT NULL,
    UserCode TEXT NOT NULL DEFAULT '',
    HistoryText TEXT NOT NULL DEFAULT '',
    HistoryFlag TEXT NOT NULL DEFAULT '',
    SavedAt {{TIMESTAMP}} NOT NULL DEFAULT CURRENT_TIMESTAMP
);

CREATE INDEX ix_tbhEmployeeHistory_empnum ON tbhEmployeeHistory (Empnum);
