-- The expiring-dates report lists each kind of due date in date order, then by name. Each
-- index holds just the employees with the date set, in that order, so the report's first page
-- is read from the start of the indexes instead of waiting for every due row to be sorted.
CREATE INDEX ix_tbpMaster_prc_report_order ON tbpMaster (PRCExpiryDate, (Lastname || ', ' || Firstname || ' ' || Middlename)) WHERE PRCExpiryDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_regularization_report_order ON tbpMaster (RegularizationDate, (Lastname || ', ' || Firstname || ' ' || Middlename)) WHERE RegularizationDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_contract_report_order ON tbpMaster (ContractEnd, (Lastname || ', ' || Firstname || ' ' || Middlename)) WHERE ContractEnd IS NOT NULL;
-- The report's three lists by their place in it. Each part of the report's query reads its
-- one row by key, which tells the database that the list's place is fixed within that part,
-- so the three parts, each read in order from its index, are merged without a sort.
CREATE TABLE tbcExpiringDateLists (
    ListOrder INTEGER NOT NULL PRIMARY KEY,
    ListName TEXT NOT NULL
);
INSERT INTO tbcExpiringDateLists (ListOrder, ListName) VALUES (1, 'EXPIRING PRC'), (2, 'FOR EVALUATION'), (3, 'EXPIRING CONTRACTS');
