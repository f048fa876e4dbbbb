-- Positions, their plantilla items, the notices of step increment and the appointments.
--
-- tbcPosition is the position code list of the lookup component (a code and its title, as
-- every window picks one) and the record the position build file keeps with it: the current
-- and previous item with its number of slots, the salary grade and initial step now and
-- before, and the position's level. Codes the program hands out are whole numbers; codes
-- carried over from the plain code list keep their text. Titles may repeat: one title with
-- several items of different numbers is one position per item.
CREATE TABLE tbcPosition (
    Code TEXT NOT NULL PRIMARY KEY,
    Description TEXT NOT NULL,
    Status TEXT NOT NULL DEFAULT '1',
    Item TEXT NOT NULL DEFAULT '',
    ItemCount BIGINT,
    ItemPrev TEXT NOT NULL DEFAULT '',
    ItemPrevCount BIGINT,
    SalaryGrade TEXT NOT NULL DEFAULT '',
    SalaryStep TEXT NOT NULL DEFAULT '',
    SalaryGradePrev TEXT NOT NULL DEFAULT '',
    SalaryStepPrev TEXT NOT NULL DEFAULT '',
    PositionLevel BIGINT
);

CREATE UNIQUE INDEX ux_tbcPosition_code ON tbcPosition (UPPER(Code));

CREATE INDEX ix_tbcPosition_item ON tbcPosition (Item);

-- The positions kept so far as a plain code list move into the position table.
INSERT INTO tbcPosition (Code, Description)
SELECT Code, Description FROM tbcLookupCodes WHERE ListName = 'objPosition';

DELETE FROM tbcLookupCodes WHERE ListName = 'objPosition';

-- The plantilla items: an item is named by its number, page, item type (a code of the
-- employment types) and PT # (its duplicate count). It belongs to one position, carries its
-- pay data and previous item, and at most one occupant (an employee number; the item stays,
-- vacant, when the employee leaves the database) with the date and nature of the occupant's
-- appointment to it.
CREATE TABLE tbpPlantillaItem (
    Item TEXT NOT NULL,
    Page TEXT NOT NULL,
    ItemType TEXT NOT NULL,
    DupCount TEXT NOT NULL,
    PositionCode TEXT NOT NULL DEFAULT '',
    DepartmentCode TEXT NOT NULL DEFAULT '',
    SalaryGrade TEXT NOT NULL DEFAULT '',
    SalaryStep TEXT NOT NULL DEFAULT '',
    ItemPrev TEXT NOT NULL DEFAULT '',
    PagePrev TEXT NOT NULL DEFAULT '',
    SalaryGradePrev TEXT NOT NULL DEFAULT '',
    SalaryStepPrev TEXT NOT NULL DEFAULT '',
    PrintPage {{MONEY}} NOT NULL DEFAULT 0,
    Occupant TEXT NOT NULL DEFAULT '',
    EffectivityDate {{DATE}},
    NatureCode TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (Item, Page, ItemType, DupCount)
);

CREATE INDEX ix_tbpPlantillaItem_position ON tbpPlantillaItem (PositionCode);

-- A position code is handed out from the number series "POSITION" (tbcNumberSeries), so two
-- users adding a position at once never get the same code.

-- The notices of step increment, one per employee and effectivity date. Department and
-- designation are kept as the descriptions printed on the notice; steps and amounts are
-- exact amounts (a step count of 1 is 1.00).
CREATE TABLE tbpStepIncrement (
    Empnum TEXT NOT NULL,
    Effectivity {{DATE}} NOT NULL,
    CurrentDate {{DATE}},
    Department TEXT NOT NULL DEFAULT '',
    Designation TEXT NOT NULL DEFAULT '',
    MeritSteps {{MONEY}} NOT NULL DEFAULT 0,
    ServiceSteps {{MONEY}} NOT NULL DEFAULT 0,
    MeritAmount {{MONEY}} NOT NULL DEFAULT 0,
    ServiceAmount {{MONEY}} NOT NULL DEFAULT 0,
    Director TEXT NOT NULL DEFAULT '',
    SalaryGrade TEXT NOT NULL DEFAULT '',
    SalaryStep TEXT NOT NULL DEFAULT '',
    SalaryGrade_New TEXT NOT NULL DEFAULT '',
    SalaryStep_New TEXT NOT NULL DEFAULT '',
    CurrentRate {{MONEY}} NOT NULL DEFAULT 0,
    NewRate {{MONEY}} NOT NULL DEFAULT 0,
    Employment {{DATE}},
    NatureCode TEXT NOT NULL DEFAULT '',
    PreparedBy TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (Empnum, Effectivity)
);

CREATE INDEX ix_tbpStepIncrement_effectivity ON tbpStepIncrement (Effectivity);

-- The appointment the letter of appointment prints: one row per employee.
CREATE TABLE tbpAppointment (
    Empnum TEXT NOT NULL PRIMARY KEY,
    DepartmentCode TEXT NOT NULL DEFAULT '',
    PositionCode TEXT NOT NULL DEFAULT '',
    EffectivityDate {{DATE}},
    Salary {{MONEY}} NOT NULL DEFAULT 0
);
