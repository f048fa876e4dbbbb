-- The employee dates that the start-up reminder and the due lists look at.
ALTER TABLE tbpMaster ADD COLUMN DateResigned {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN ContractEnd {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN PRCExpiryDate {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN ProbationaryDate {{DATE}};
ALTER TABLE tbpMaster ADD COLUMN RegularizationDate {{DATE}};
