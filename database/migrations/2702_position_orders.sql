-- The lists by position print the employees by their position's title (its code when the
-- position is not on file), then by name; the list by job level by the level of their
-- position (the confidential group's list too). Title and level are the position table's, so no
-- index of the employee table held those orders and the first page waited for every employee
-- to be sorted. Each employee now keeps the title and the level of the position held beside the
-- position code, and indexes hold the two orders. The database keeps the copies right, so
-- neither the employee file nor the position windows know about them: an employee added, or
-- given another position, takes its title and level; a position added, changed or removed
-- gives its own (or, removed or recoded, the code and level "0") to the employees who hold it.
-- Codes match letter case aside, as the lists join them.
--   PositionSortName: the position's title, or the employee's position code without one.
--   PositionSortLevel: the position's level, "0" when it has none or there is no position.
ALTER TABLE tbpMaster ADD COLUMN PositionSortName TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpMaster ADD COLUMN PositionSortLevel TEXT NOT NULL DEFAULT '0';

UPDATE tbpMaster
   SET PositionSortName = COALESCE((SELECT p.Description FROM tbcPosition p WHERE UPPER(p.Code) = UPPER(tbpMaster.PositionCode)), PositionCode),
       PositionSortLevel = COALESCE((SELECT NULLIF(p.PositionLevel, '') FROM tbcPosition p WHERE UPPER(p.Code) = UPPER(tbpMaster.PositionCode)), '0');

CREATE INDEX ix_tbpMaster_position_title_order ON tbpMaster (PositionSortName, PositionCode, Lastname, Firstname, Middlename, Empnum);
CREATE INDEX ix_tbpMaster_job_level_order ON tbpMaster (LENGTH(PositionSortLevel), PositionSortLevel, Lastname, Firstname, Middlename, Empnum);

-- SQLite: an employee added or given another position takes its title and level.
{{SQLITE}} CREATE TRIGGER tr_tbpMaster_position_order_added AFTER INSERT ON tbpMaster FOR EACH ROW BEGIN
    UPDATE tbpMaster
       SET PositionSortName = COALESCE((SELECT p.Description FROM tbcPosition p WHERE UPPER(p.Code) = UPPER(NEW.PositionCode)), NEW.PositionCode),
           PositionSortLevel = COALESCE((SELECT NULLIF(p.PositionLevel, '') FROM tbcPosition p WHERE UPPER(p.Code) = UPPER(NEW.PositionCode)), '0')
     WHERE Empnum = NEW.Empnum;
END;
{{SQLITE}} CREATE TRIGGER tr_tbpMaster_position_order_changed AFTER UPDATE OF PositionCode ON tbpMaster
    FOR EACH ROW WHEN NEW.PositionCode IS NOT OLD.PositionCode BEGIN
    UPDATE tbpMaster
       SET PositionSortName = COALESCE((SELECT p.Description FROM tbcPosition p WHERE UPPER(p.Code) = UPPER(NEW.PositionCode)), NEW.PositionCode),
           PositionSortLevel = COALESCE((SELECT NULLIF(p.PositionLevel, '') FROM tbcPosition p WHERE UPPER(p.Code) = UPPER(NEW.PositionCode)), '0')
     WHERE Empnum = NEW.Empnum;
END;
-- SQLite: a position added, changed or removed gives its title and level to its employees.
{{SQLITE}} CREATE TRIGGER tr_tbcPosition_order_added AFTER INSERT ON tbcPosition FOR EACH ROW BEGIN
    UPDATE tbpMaster SET PositionSortName = NEW.Description, PositionSortLevel = COALESCE(NULLIF(NEW.PositionLevel, ''), '0')
     WHERE UPPER(PositionCode) = UPPER(NEW.Code);
END;
{{SQLITE}} CREATE TRIGGER tr_tbcPosition_order_changed AFTER UPDATE OF Code, Description, PositionLevel ON tbcPosition
    FOR EACH ROW WHEN NEW.Code IS NOT OLD.Code OR NEW.Description IS NOT OLD.Description
                   OR NEW.PositionLevel IS NOT OLD.PositionLevel BEGIN
    UPDATE tbpMaster SET PositionSortName = PositionCode, PositionSortLevel = '0'
     WHERE UPPER(PositionCode) = UPPER(OLD.Code) AND UPPER(OLD.Code) <> UPPER(NEW.Code);
    UPDATE tbpMaster SET PositionSortName = NEW.Description, PositionSortLevel = COALESCE(NULLIF(NEW.PositionLevel, ''), '0')
     WHERE UPPER(PositionCode) = UPPER(NEW.Code);
END;
{{SQLITE}} CREATE TRIGGER tr_tbcPosition_order_removed AFTER DELETE ON tbcPosition FOR EACH ROW BEGIN
    UPDATE tbpMaster SET PositionSortName = PositionCode, PositionSortLevel = '0'
     WHERE UPPER(PositionCode) = UPPER(OLD.Code);
END;

-- PostgreSQL: the same. An employee takes the title with the position's row locked for share,
-- so a title changed at the same moment by another session is either already there (the lock
-- waits for that session's end) or changed after this employee is saved (that session's change
-- waits, then finds the employee): neither leaves the employee with the title from before.
{{POSTGRESQL}} CREATE FUNCTION master_takes_position_order() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    SELECT p.Description, COALESCE(NULLIF(p.PositionLevel, ''), '0') INTO NEW.PositionSortName, NEW.PositionSortLevel
      FROM tbcPosition p WHERE UPPER(p.Code) = UPPER(NEW.PositionCode) FOR SHARE;
    IF NOT FOUND THEN
        NEW.PositionSortName := NEW.PositionCode;
        NEW.PositionSortLevel := '0';
    END IF;
    RETURN NEW;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_position_order_added BEFORE INSERT ON tbpMaster
    FOR EACH ROW EXECUTE FUNCTION master_takes_position_order();
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_position_order_changed BEFORE UPDATE OF PositionCode ON tbpMaster
    FOR EACH ROW WHEN (NEW.PositionCode IS DISTINCT FROM OLD.PositionCode) EXECUTE FUNCTION master_takes_position_order();
{{POSTGRESQL}} CREATE FUNCTION position_order_to_masters() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    IF TG_OP <> 'INSERT' AND (TG_OP = 'DELETE' OR UPPER(OLD.Code) <> UPPER(NEW.Code)) THEN
        UPDATE tbpMaster SET PositionSortName = PositionCode, PositionSortLevel = '0'
         WHERE UPPER(PositionCode) = UPPER(OLD.Code);
    END IF;
    IF TG_OP <> 'DELETE' THEN
        UPDATE tbpMaster SET PositionSortName = NEW.Description, PositionSortLevel = COALESCE(NULLIF(NEW.PositionLevel, ''), '0')
         WHERE UPPER(PositionCode) = UPPER(NEW.Code);
    END IF;
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbcPosition_order_added_or_removed AFTER INSERT OR DELETE ON tbcPosition
    FOR EACH ROW EXECUTE FUNCTION position_order_to_masters();
{{POSTGRESQL}} CREATE TRIGGER tr_tbcPosition_order_changed AFTER UPDATE OF Code, Description, PositionLevel ON tbcPosition
    FOR EACH ROW WHEN (NEW.Code IS DISTINCT FROM OLD.Code OR NEW.Description IS DISTINCT FROM OLD.Description
                       OR NEW.PositionLevel IS DISTINCT FROM OLD.PositionLevel)
    EXECUTE FUNCTION position_order_to_masters();
