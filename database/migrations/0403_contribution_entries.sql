-- Rows written one at a time into the contribution and tax schedules: the monthly tax
-- table, the SSS and Medicare contribution tables and the annual tax table. Each keeps
-- its figures in the order the caller gives them and a closing text (the schedule's name
-- or date, as the caller uses it).
CREATE TABLE tbcTaxEntry (
    EntryID {{IDENTITY}},
    PayPeriod TEXT NOT NULL DEFAULT '',
    TaxStatus TEXT NOT NULL DEFAULT '',
    TaxFigure1 {{MONEY}} NOT NULL DEFAULT 0,
    TaxFigure2 {{MONEY}} NOT NULL DEFAULT 0,
    TaxFigure3 {{MONEY}} NOT NULL DEFAULT 0,
    TaxFigure4 {{MONEY}} NOT NULL DEFAULT 0,
    TaxFigure5 {{MONEY}} NOT NULL DEFAULT 0,
    TaxFigure6 {{MONEY}} NOT NULL DEFAULT 0,
    TaxFigure7 {{MONEY}} NOT NULL DEFAULT 0,
    TaxFigure8 {{MONEY}} NOT NULL DEFAULT 0,
    TaxFigure9 {{MONEY}} NOT NULL DEFAULT 0,
    TaxFigure10 {{MONEY}} NOT NULL DEFAULT 0,
    TaxFigure11 {{MONEY}} NOT NULL DEFAULT 0,
    TaxNote1 TEXT NOT NULL DEFAULT '',
    TaxNote2 TEXT NOT NULL DEFAULT '',
    TaxNote3 TEXT NOT NULL DEFAULT ''
);

CREATE TABLE tbcSSSEntry (
    EntryID {{IDENTITY}},
    SSSFigure1 {{MONEY}} NOT NULL DEFAULT 0,
    SSSFigure2 {{MONEY}} NOT NULL DEFAULT 0,
    SSSFigure3 {{MONEY}} NOT NULL DEFAULT 0,
    SSSFigure4 {{MONEY}} NOT NULL DEFAULT 0,
    SSSFigure5 {{MONEY}} NOT NULL DEFAULT 0,
    SSSFigure6 {{MONEY}} NOT NULL DEFAULT 0,
    SSSFigure7 {{MONEY}} NOT NULL DEFAULT 0,
    SSSNote TEXT NOT NULL DEFAULT ''
);

CREATE TABLE tbcMedicareEntry (
    EntryID {{IDENTITY}},
    MedicareFigure1 {{MONEY}} NOT NULL DEFAULT 0,
    MedicareFigure2 {{MONEY}} NOT NULL DEFAULT 0,
    MedicareFigure3 {{MONEY}} NOT NULL DEFAULT 0,
    MedicareFigure4 {{MONEY}} NOT NULL DEFAULT 0,
    MedicareFigure5 {{MONEY}} NOT NULL DEFAULT 0,
    MedicareFigure6 {{MONEY}} NOT NULL DEFAULT 0,
    MedicareNote TEXT NOT NULL DEFAULT ''
);

CREATE TABLE tbcTaxAnnualEntry (
    EntryID {{IDENTITY}},
    AnnualFigure1 {{MONEY}} NOT NULL DEFAULT 0,
    AnnualFigure2 {{MONEY}} NOT NULL DEFAULT 0,
    AnnualFigure3 {{MONEY}} NOT NULL DEFAULT 0,
    AnnualFigure4 {{MONEY}} NOT NULL DEFAULT 0,
    AnnualNote TEXT NOT NULL DEFAULT ''
);
