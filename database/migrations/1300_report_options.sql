-- The report parameters window's own data.

-- Employment authorization remarks: one row per employee, printed with the authorization.
CREATE TABLE tbhAuthorization (
    Empnum TEXT NOT NULL PRIMARY KEY,
    Remarks TEXT NOT NULL DEFAULT ''
);

-- The fields the master report can list employees by, in five categories ("1" identification,
-- "2" employment, "3" other information, "4" dates, "5" other rates). FieldValue is what the
-- report receives for the field it prints; Ticked "1" marks the row offered first.
CREATE TABLE tbcReportFields (
    Category TEXT NOT NULL,
    ItemOrder INTEGER NOT NULL,
    Label TEXT NOT NULL,
    FieldValue TEXT NOT NULL,
    Ticked TEXT NOT NULL DEFAULT '0',
    PRIMARY KEY (Category, ItemOrder)
);

INSERT INTO tbcReportFields (Category, ItemOrder, Label, FieldValue, Ticked) VALUES
    ('1', 1, 'Employee Number', 'Empnum', '1'),
    ('1', 2, 'TIN', 'TIN', '0'),
    ('1', 3, 'SSS / GSIS Number', 'GSNumber', '0'),
    ('1', 4, 'PhilHealth Number', 'PHICNumber', '0'),
    ('1', 5, 'Pag-IBIG Number', 'PagNumber', '0'),
    ('1', 6, 'PRC Number', 'PRCNumber', '0'),
    ('1', 7, 'PERAA Number', 'PeraaNumber', '0'),
    ('1', 8, 'Bank Account Number', 'BankAccount', '0'),
    ('2', 1, 'Position', 'PositionCode', '0'),
    ('2', 2, 'Employment Type', 'EmploymentTypeCode', '0'),
    ('2', 3, 'Employee Status', 'EmployeeStatusCode', '0'),
    ('2', 4, 'Nature of Appointment', 'NatureCode', '0'),
    ('2', 5, 'Section', 'SectionCode', '0'),
    ('2', 6, 'Salary Grade and Step', 'SalaryGrade', '0'),
    ('2', 7, 'Item Number', 'Item', '0'),
    ('3', 1, 'Gender', 'GenderCode', '0'),
    ('3', 2, 'Civil Status', 'CivilStatusCode', '0'),
    ('3', 3, 'Nationality', 'NationalityCode', '0'),
    ('3', 4, 'Religion', 'ReligionCode', '0'),
    ('3', 5, 'Blood Type', 'BloodTypeCode', '0'),
    ('3', 6, 'Mobile Number', 'MobileNum', '0'),
    ('3', 7, 'E-mail Address', 'EmailAdd', '0'),
    ('4', 1, 'Birth Date', 'BirthDate', '0'),
    ('4', 2, 'Date Employed', 'DateEmployed', '0'),
    ('4', 3, 'Casual Date', 'CasualDate', '0'),
    ('4', 4, 'Probationary Date', 'ProbationaryDate', '0'),
    ('4', 5, 'Regularization Date', 'RegularizationDate', '0'),
    ('4', 6, 'Contract End', 'ContractEnd', '0'),
    ('4', 7, 'PRC Expiry Date', 'PRCExpiryDate', '0'),
    ('5', 1, 'Monthly Rate', 'MonthRate', '0'),
    ('5', 2, 'Daily Rate', 'DayRate', '0'),
    ('5', 3, 'Hourly Rate', 'HourRate', '0');
