-- A position's level is the text the clerk types ("A", "1ST", "2"), not a number; levels
-- stored so far keep their digits, and a position without one has an empty level.
ALTER TABLE tbcPosition RENAME COLUMN PositionLevel TO PositionLevelNumber;

ALTER TABLE tbcPosition ADD COLUMN PositionLevel TEXT NOT NULL DEFAULT '';

UPDATE tbcPosition SET PositionLevel = COALESCE(CAST(PositionLevelNumber AS TEXT), '');

ALTER TABLE tbcPosition DROP COLUMN PositionLevelNumber;

-- Every write of a notice of step increment counts up its version. A save names the version
-- it loaded, so when two users edit the same notice the later save finds it moved on and is
-- refused instead of overwriting the other's work.
ALTER TABLE tbpStepIncrement ADD COLUMN RowVersion BIGINT NOT NULL DEFAULT 0;

-- The same for a plantilla item: its occupant and pay data, and the item frame's edit.
ALTER TABLE tbpPlantillaItem ADD COLUMN RowVersion BIGINT NOT NULL DEFAULT 0;
