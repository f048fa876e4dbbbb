-- The salary grade table and the withholding tax table, each kept for several schedule
-- dates: a new schedule is added under its own date and the old ones stay for history.

-- One amount per salary grade and step (steps 1 to 8) of a schedule.
CREATE TABLE tbcSalaryTable (
    TableDate {{DATE}} NOT NULL,
    GradeNo INTEGER NOT NULL,
    StepNo INTEGER NOT NULL,
    StepAmount {{MONEY}} NOT NULL DEFAULT 0,
    PRIMARY KEY (TableDate, GradeNo, StepNo),
    CHECK (StepNo BETWEEN 1 AND 8)
);

-- One row of a tax schedule: a tax status with its exemption and the eight bracket amounts,
-- shown in RowNo order.
CREATE TABLE tbcTaxTable (
    TableDate {{DATE}} NOT NULL,
    RowNo INTEGER NOT NULL,
    TaxStatus TEXT NOT NULL DEFAULT '',
    Exemption {{MONEY}} NOT NULL DEFAULT 0,
    Bracket1 {{MONEY}} NOT NULL DEFAULT 0,
    Bracket2 {{MONEY}} NOT NULL DEFAULT 0,
    Bracket3 {{MONEY}} NOT NULL DEFAULT 0,
    Bracket4 {{MONEY}} NOT NULL DEFAULT 0,
    Bracket5 {{MONEY}} NOT NULL DEFAULT 0,
    Bracket6 {{MONEY}} NOT NULL DEFAULT 0,
    Bracket7 {{MONEY}} NOT NULL DEFAULT 0,
    Bracket8 {{MONEY}} NOT NULL DEFAULT 0,
    PRIMARY KEY (TableDate, RowNo)
);
