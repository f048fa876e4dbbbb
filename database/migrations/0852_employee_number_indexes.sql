-- Leaving a government or bank number box in the employee file looks for another employee
-- with the same number, blanks and hyphens aside: each number column has an index on exactly
-- that form (the statement writes the same expression), so the check is one index search.
CREATE INDEX ix_tbpMaster_tin_digits ON tbpMaster (REPLACE(REPLACE(TIN, '-', ''), ' ', ''));
CREATE INDEX ix_tbpMaster_gsnumber_digits ON tbpMaster (REPLACE(REPLACE(GSNumber, '-', ''), ' ', ''));
CREATE INDEX ix_tbpMaster_phicnumber_digits ON tbpMaster (REPLACE(REPLACE(PHICNumber, '-', ''), ' ', ''));
CREATE INDEX ix_tbpMaster_pagnumber_digits ON tbpMaster (REPLACE(REPLACE(PagNumber, '-', ''), ' ', ''));
CREATE INDEX ix_tbpMaster_prcnumber_digits ON tbpMaster (REPLACE(REPLACE(PRCNumber, '-', ''), ' ', ''));
CREATE INDEX ix_tbpMaster_bankaccount_digits ON tbpMaster (REPLACE(REPLACE(BankAccount, '-', ''), ' ', ''));
CREATE INDEX ix_tbpMaster_peraanumber_digits ON tbpMaster (REPLACE(REPLACE(PeraaNumber, '-', ''), ' ', ''));
