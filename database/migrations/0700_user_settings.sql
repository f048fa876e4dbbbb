-- User rights of the personnel module.
--
-- tbpPersonnelSettingsMenu lists every right a user can be granted, under its settings
-- group ("1" File menu, "2" Setup menu and the Maintenance menu, "4" Reports menu, "5" tabs
-- of the employee file), with the text the user settings window shows for it. A user's
-- grants are rows of tbpPersonnelUserSettings; a right without a row there reads as
-- the empty text, which grants no menu entry and withholds no tab.
CREATE TABLE tbpPersonnelSettingsMenu (
    Code TEXT NOT NULL PRIMARY KEY,
    SettingsGroup TEXT NOT NULL,
    Description TEXT NOT NULL DEFAULT '',
    SortOrder INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX ix_tbpPersonnelSettingsMenu_group ON tbpPersonnelSettingsMenu (SettingsGroup, SortOrder);

CREATE TABLE tbpPersonnelUserSettings (
    UserID TEXT NOT NULL,
    Code TEXT NOT NULL REFERENCES tbpPersonnelSettingsMenu (Code),
    Status TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (UserID, Code)
);

-- The departments and report groups whose employees a user may see: one code each, or
-- "*" for all of them.
CREATE TABLE tbpPersonnelUserRights (
    UserID TEXT NOT NULL,
    DeptCode TEXT NOT NULL,
    RepGroup TEXT NOT NULL,
    Status TEXT NOT NULL DEFAULT '1',
    PRIMARY KEY (UserID, DeptCode, RepGroup)
);

INSERT INTO tbpPersonnelSettingsMenu (Code, SettingsGroup, Description, SortOrder) VALUES
    ('KEYFILE', '1', 'File Menu', 1),
    ('KEYEMPLOYEESINDIVIDUAL', '1', 'Employees File', 2),
    ('KEYEMPLOYEESSERVICERECORDINDIVIDUAL', '1', 'Service Record', 3),
    ('KEYEMPLOYEESMEDICALRECORDINDIVIDUAL', '1', 'Medical Record', 4),
    ('KEYEMPLOYEESTRAININGINDIVIDUAL', '1', 'Trainings', 5),
    ('KEYEMPLOYEESEDUCATIONINDIVIDUAL', '1', 'Education', 6),
    ('KEYEMPLOYEESACCOMPLISHMENTINDIVIDUAL', '1', 'Accomplishments', 7),
    ('KEYEMPLOYEESMEMBERSHIPINDIVIDUAL', '1', 'Memberships', 8),
    ('KEYEMPLOYEESEXAMINATIONINDIVIDUAL', '1', 'Examination', 9),
    ('KEYFILEBATCHUPDATESALARY', '1', 'Batch Update Salary', 10),
    ('KEYEMPLOYEESALLOWANCEINDIVIDUAL', '1', 'Allowance', 11),
    ('KEYSETUP', '2', 'Setup Menu', 1),
    ('KEYCOMPANYPROFILE', '2', 'Company Profile', 2),
    ('KEYSWITCHCOMPANY', '2', 'Switch Company', 3),
    ('KEYMAINBUILDFILE', '2', 'Main Build Files', 4),
    ('KEYEMPLOYEESELECTION', '2', 'Employee Selection', 5),
    ('KEYPERSONNELBUILDFILE', '2', 'Personnel Build Files', 6),
    ('KEYMISCBUILDFILE', '2', 'Miscellaneous Build Files', 7),
    ('KEYTAXTABLE', '2', 'Tax Table', 8),
    ('KEYSALARYTABLE', '2', 'Salary Table', 9),
    ('KEYMAINTENANCE', '2', 'Maintenance Menu', 10),
    ('KEYREPORT', '4', 'Reports Menu', 1),
    ('KEYSERVICERECORDSREPORT', '4', 'Service Records and Personal Information Sheet', 2),
    ('KEYTRAININGHEAD', '4', 'Trainings', 3),
    ('KEYCERTIFICATES', '4', 'Certificates / Letter', 4),
    ('KEYACCOMPLISHMENTS', '4', 'Accomplishments', 5),
    ('KEYOFFENSES', '4', 'Offenses', 6),
    ('KEYDEPENDENTS', '4', 'Dependents', 7),
    ('KEYEDUCATIONS', '4', 'Education', 8),
    ('KEYEXAMINATIONS', '4', 'Examinations', 9),
    ('KEYLEAVES', '4', 'Leaves Ledger', 10),
    ('KEYPOSITION', '4', 'Position', 11),
    ('KEYSALARIESANDWAGES', '4', 'Salaries and Wages', 12),
    ('KEYEMPLOYEELISTINGS', '4', 'Employee Listings', 13),
    ('KEYALPHALIST', '4', 'AlphaList', 14),
    ('KEYEMPLOYEELISTINGSMEDICALSPECSPRINT', '4', 'Medical Specialists', 15),
    ('KEYEXPIRINGDATES', '4', 'Expiring Dates', 16),
    ('KEYEMPLOYEEEXPIREDCONTRACT', '4', 'Contract Expiration', 17),
    ('KEYBIRTHDATESREPORT', '4', 'Birthdates', 18),
    ('KEYPLANTILLAPRINT', '4', 'Plantilla', 19),
    ('KEYPLANTILLALISTPRINT', '4', 'Plantilla Checklist', 20),
    ('KEYNOSIPRINTOUT', '4', 'NOSI Printout', 21),
    ('KEYNOSAPRINTOUT', '4', 'NOSA Printout', 22),
    ('KEYAUTHORIZATION', '4', 'Authorization', 23),
    ('KEYW2FORM', '4', 'W-2 Form', 24),
    ('KEYFILEIDENTIFICATION', '5', 'Identification', 1),
    ('KEYFILEOTHERDETAILS', '5', 'Other Details', 2),
    ('KEYFILEEMPLOYMENT', '5', 'Employment', 3),
    ('KEYFILEWAGEANDTAX', '5', 'Wage and Tax', 4),
    ('KEYFILECONTACTS', '5', 'Contacts', 5),
    ('KEYFILEDEPENDENTS', '5', 'Dependents', 6),
    ('KEYFILELEAVES', '5', 'Leaves', 7),
    ('KEYFILESPECIALSKILLS', '5', 'Special Skills', 8),
    ('KEYFILEOFFENSES', '5', 'Offenses', 9),
    ('KEYFILEPHOTO', '5', 'Photo', 10);
