-- The start-up reminder counts and their lists read only employees with the date set. Each
-- index holds just those, in date order, with the resignation date the due test also reads,
-- so a count is a range read of the index (by company first when one company is asked for).
CREATE INDEX ix_tbpMaster_prc_due ON tbpMaster (PRCExpiryDate, DateResigned) WHERE PRCExpiryDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_prc_due_company ON tbpMaster (CompanyCode, PRCExpiryDate, DateResigned) WHERE PRCExpiryDate IS NOT NULL;
CREATE INDEX ix_tbpMaster_contract_due ON tbpMaster (ContractEnd, DateResigned) WHERE ContractEnd IS NOT NULL;
CREATE INDEX ix_tbpMaster_contract_due_company ON tbpMaster (CompanyCode, ContractEnd, DateResigned) WHERE ContractEnd IS NOT NULL;
CREATE INDEX ix_tbpMaster_probation_due ON tbpMaster (ProbationaryDate, DateResigned) WHERE ProbationaryDate IS NOT NULL AND RegularizationDate IS NULL;
CREATE INDEX ix_tbpMaster_probation_due_company ON tbpMaster (CompanyCode, ProbationaryDate, DateResigned) WHERE ProbationaryDate IS NOT NULL AND RegularizationDate IS NULL;
