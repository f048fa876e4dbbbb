-- The 13th-month switch is a status text, "1" or "0"; earlier saves stored it as the figure
-- it travels as ('1.00').
UPDATE TBCCOMPANYSETUP SET ProcessBonus = '1' WHERE ProcessBonus IN ('1.00', '1.0', '1.0000');
UPDATE TBCCOMPANYSETUP SET ProcessBonus = '0' WHERE ProcessBonus IN ('0.00', '0.0', '0.0000');
