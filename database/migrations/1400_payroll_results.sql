-- The payroll results: what the payroll module that shares this database worked out for each
-- pay period. This program only reads them (the payroll reports); the payroll module writes
-- them when it processes a period. Amounts are exact, like every amount of the database.

-- One row per pay period the payroll module has processed, keyed by its payroll date (the
-- day it is paid), with the calendar facts the reports select periods by: the month, the
-- half of the month and the quarter it counts in.
CREATE TABLE tbpPayrollPeriod (
    PayrollDate {{DATE}} NOT NULL PRIMARY KEY,
    PeriodStart {{DATE}},
    PeriodEnd {{DATE}},
    PayYear INTEGER NOT NULL DEFAULT 0,
    PayMonth INTEGER NOT NULL DEFAULT 0,
    PayHalf TEXT NOT NULL DEFAULT '',
    PayQuarter TEXT NOT NULL DEFAULT ''
);

CREATE INDEX ix_tbpPayrollPeriod_month ON tbpPayrollPeriod (PayYear, PayMonth, PayrollDate);

CREATE INDEX ix_tbpPayrollPeriod_quarter ON tbpPayrollPeriod (PayYear, PayQuarter, PayrollDate);

-- One row per employee paid in a period: the time that was paid, the earnings (BonusPay: the
-- 13th month or mid-year bonus paid with the period), GrossPay split into NonTaxablePay and
-- TaxableIncome, the contributions (the employee's share deducted, the employer's share and the total remitted),
-- the tax withheld, the other deductions and the net pay, as the payroll module computed them.
-- The department, company and way of payment are those of the period, so a later transfer
-- does not move old figures. PayMode is "B" (credited to BankAccount) or "C" (cash).
CREATE TABLE tbpPayrollResult (
    PayrollDate {{DATE}} NOT NULL,
    Empnum TEXT NOT NULL,
    CompanyCode TEXT NOT NULL DEFAULT '',
    DepartmentCode TEXT NOT NULL DEFAULT '',
    PayMode TEXT NOT NULL DEFAULT '',
    BankAccount TEXT NOT NULL DEFAULT '',
    PaidDays {{MONEY}} NOT NULL DEFAULT 0,
    AbsentDays {{MONEY}} NOT NULL DEFAULT 0,
    LateHours {{MONEY}} NOT NULL DEFAULT 0,
    UndertimeHours {{MONEY}} NOT NULL DEFAULT 0,
    OvertimeHours {{MONEY}} NOT NULL DEFAULT 0,
    BasicPay {{MONEY}} NOT NULL DEFAULT 0,
    OvertimePay {{MONEY}} NOT NULL DEFAULT 0,
    AllowancePay {{MONEY}} NOT NULL DEFAULT 0,
    AdjustmentPay {{MONEY}} NOT NULL DEFAULT 0,
    BonusPay {{MONEY}} NOT NULL DEFAULT 0,
    GrossPay {{MONEY}} NOT NULL DEFAULT 0,
    NonTaxablePay {{MONEY}} NOT NULL DEFAULT 0,
    SSSEmployee {{MONEY}} NOT NULL DEFAULT 0,
    SSSEmployer {{MONEY}} NOT NULL DEFAULT 0,
    SSSEC {{MONEY}} NOT NULL DEFAULT 0,
    SSSTotal {{MONEY}} NOT NULL DEFAULT 0,
    MedicareEmployee {{MONEY}} NOT NULL DEFAULT 0,
    MedicareEmployer {{MONEY}} NOT NULL DEFAULT 0,
    MedicareTotal {{MONEY}} NOT NULL DEFAULT 0,
    PagibigEmployee {{MONEY}} NOT NULL DEFAULT 0,
    PagibigEmployer {{MONEY}} NOT NULL DEFAULT 0,
    PagibigTotal {{MONEY}} NOT NULL DEFAULT 0,
    TaxableIncome {{MONEY}} NOT NULL DEFAULT 0,
    WithholdingTax {{MONEY}} NOT NULL DEFAULT 0,
    LoanDeduction {{MONEY}} NOT NULL DEFAULT 0,
    OtherDeduction {{MONEY}} NOT NULL DEFAULT 0,
    TotalDeduction {{MONEY}} NOT NULL DEFAULT 0,
    NetPay {{MONEY}} NOT NULL DEFAULT 0,
    PRIMARY KEY (PayrollDate, Empnum)
);

CREATE INDEX ix_tbpPayrollResult_employee ON tbpPayrollResult (Empnum, PayrollDate);

-- The lines of an employee's pay in a period, as the payslip lists them: ItemKind "E" an
-- earning, "D" a deduction, "A" an adjustment (a correction of an earlier period, plus or
-- minus); ItemCode is the payroll module's own code of the pay item. ItemNo orders the lines.
-- An earning or adjustment line carries its amount in EarningAmount, a deduction line in
-- DeductionAmount (the other is 0), so a payslip totals both sides by column.
CREATE TABLE tbpPayrollResultItem (
    PayrollDate {{DATE}} NOT NULL,
    Empnum TEXT NOT NULL,
    ItemNo INTEGER NOT NULL,
    ItemKind TEXT NOT NULL DEFAULT '',
    ItemCode TEXT NOT NULL DEFAULT '',
    ItemDescription TEXT NOT NULL DEFAULT '',
    EarningAmount {{MONEY}} NOT NULL DEFAULT 0,
    DeductionAmount {{MONEY}} NOT NULL DEFAULT 0,
    PRIMARY KEY (PayrollDate, Empnum, ItemNo)
);

CREATE INDEX ix_tbpPayrollResultItem_employee ON tbpPayrollResultItem (Empnum, PayrollDate);

-- The SSS and Pag-IBIG loan amortizations deducted in a period, one row per loan: LoanKind
-- "SSS" or "PAGIBIG", the agency's loan number, when it was granted and for how much, what
-- was deducted this period and what remains after it.
CREATE TABLE tbpPayrollLoanPayment (
    PayrollDate {{DATE}} NOT NULL,
    Empnum TEXT NOT NULL,
    LoanKind TEXT NOT NULL,
    LoanNumber TEXT NOT NULL,
    LoanDate {{DATE}},
    LoanAmount {{MONEY}} NOT NULL DEFAULT 0,
    LoanPayment {{MONEY}} NOT NULL DEFAULT 0,
    LoanBalance {{MONEY}} NOT NULL DEFAULT 0,
    PRIMARY KEY (PayrollDate, LoanKind, Empnum, LoanNumber)
);

CREATE INDEX ix_tbpPayrollLoanPayment_employee ON tbpPayrollLoanPayment (Empnum, PayrollDate);
