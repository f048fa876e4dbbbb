-- The reports that list the employees of one position read them through this index,
-- in the order of their names.
CREATE INDEX ix_tbpMaster_position ON tbpMaster (PositionCode, Lastname, Firstname);
