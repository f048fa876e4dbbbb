-- The report of offenses prints the offenses in the employee's name order. The name was only the
-- 201 file's, so the report read the employees in name order and looked up each one's offenses:
-- few employees have any, and a first page of offenses went through hundreds of employees (at
-- 100,000 employees, a thousand). Each offense now keeps its employee's name beside it (the 201
-- file's Lastname, Firstname and Middlename, empty while its number has no 201 file), and one
-- index holds the report's whole order, so the first page reads its own offenses alone.
-- The database keeps the copies right, as it keeps the payroll results' (migrations 2540 and
-- 2621), so the employee file's offense tab and the 201 saves do not know about them: an offense
-- written or given to another number takes that number's name; a 201 file added, renamed or
-- renumbered gives its name to its number's offenses; a number renumbered away or removed leaves
-- its offenses without a name.
ALTER TABLE tbpEmployeeOffense ADD COLUMN EmployeeLastname TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpEmployeeOffense ADD COLUMN EmployeeFirstname TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpEmployeeOffense ADD COLUMN EmployeeMiddlename TEXT NOT NULL DEFAULT '';

-- The offenses already written. MAX gives one row whether the 201 file is there or not.
UPDATE tbpEmployeeOffense
   SET (EmployeeLastname, EmployeeFirstname, EmployeeMiddlename) =
       (SELECT COALESCE(MAX(m.Lastname), ''), COALESCE(MAX(m.Firstname), ''), COALESCE(MAX(m.Middlename), '')
          FROM tbpMaster m WHERE m.Empnum = tbpEmployeeOffense.Empnum);

-- The report's order: the name, the number (two employees of one name apart), then each
-- employee's offenses by start, code and end (the offense's key: no two rows tie).
CREATE INDEX ix_tbpEmployeeOffense_name_order ON tbpEmployeeOffense (EmployeeLastname, EmployeeFirstname,
    EmployeeMiddlename, Empnum, DateStart, OffenseCode, DateEnd);

-- SQLite: an offense written, or given to another number, takes the number's name.
{{SQLITE}} CREATE TRIGGER tr_tbpEmployeeOffense_name_added AFTER INSERT ON tbpEmployeeOffense FOR EACH ROW BEGIN
    UPDATE tbpEmployeeOffense
       SET (EmployeeLastname, EmployeeFirstname, EmployeeMiddlename) =
           (SELECT COALESCE(MAX(m.Lastname), ''), COALESCE(MAX(m.Firstname), ''), COALESCE(MAX(m.Middlename), '')
              FROM tbpMaster m WHERE m.Empnum = NEW.Empnum)
     WHERE rowid = NEW.rowid;
END;
{{SQLITE}} CREATE TRIGGER tr_tbpEmployeeOffense_name_moved AFTER UPDATE OF Empnum ON tbpEmployeeOffense
    FOR EACH ROW WHEN NEW.Empnum IS NOT OLD.Empnum BEGIN
    UPDATE tbpEmployeeOffense
       SET (EmployeeLastname, EmployeeFirstname, EmployeeMiddlename) =
           (SELECT COALESCE(MAX(m.Lastname), ''), COALESCE(MAX(m.Firstname), ''), COALESCE(MAX(m.Middlename), '')
              FROM tbpMaster m WHERE m.Empnum = NEW.Empnum)
     WHERE rowid = NEW.rowid;
END;
-- SQLite: a 201 file added, renamed or renumbered gives its name to its number's offenses; the
-- number it leaves, or the number of a 201 file removed, has no name any more.
{{SQLITE}} CREATE TRIGGER tr_tbpMaster_name_to_offenses_added AFTER INSERT ON tbpMaster FOR EACH ROW BEGIN
    UPDATE tbpEmployeeOffense
       SET EmployeeLastname = NEW.Lastname, EmployeeFirstname = NEW.Firstname, EmployeeMiddlename = NEW.Middlename
     WHERE Empnum = NEW.Empnum;
END;
{{SQLITE}} CREATE TRIGGER tr_tbpMaster_name_to_offenses_changed AFTER UPDATE OF Empnum, Lastname, Firstname, Middlename ON tbpMaster
    FOR EACH ROW WHEN NEW.Empnum IS NOT OLD.Empnum OR NEW.Lastname IS NOT OLD.Lastname
                   OR NEW.Firstname IS NOT OLD.Firstname OR NEW.Middlename IS NOT OLD.Middlename BEGIN
    UPDATE tbpEmployeeOffense
       SET EmployeeLastname = '', EmployeeFirstname = '', EmployeeMiddlename = ''
     WHERE Empnum = OLD.Empnum AND OLD.Empnum IS NOT NEW.Empnum;
    UPDATE tbpEmployeeOffense
       SET EmployeeLastname = NEW.Lastname, EmployeeFirstname = NEW.Firstname, EmployeeMiddlename = NEW.Middlename
     WHERE Empnum = NEW.Empnum;
END;
{{SQLITE}} CREATE TRIGGER tr_tbpMaster_name_to_offenses_removed AFTER DELETE ON tbpMaster FOR EACH ROW BEGIN
    UPDATE tbpEmployeeOffense
       SET EmployeeLastname = '', EmployeeFirstname = '', EmployeeMiddlename = ''
     WHERE Empnum = OLD.Empnum;
END;

-- PostgreSQL: the same, with the turns of migration 2621. An offense reads its name without a
-- lock as it is written and again as its transaction commits; that check takes the name turn
-- (tbpPayrollResultNameTurn) in SHARE mode, and a 201 file added, renamed, renumbered or removed
-- takes it in ROW EXCLUSIVE mode until its transaction ends (a rename takes it already for the
-- payroll results). Either the 201 change commits first (the check waits for it, then reads the
-- name it left) or the check holds the turn first (the 201 change's copy waits for the offense
-- to commit, then finds it): no order of the two leaves an offense with the name from before. An
-- offense written locks no 201 row, so no 201 save waits for an offense's open transaction.
{{POSTGRESQL}} CREATE FUNCTION offense_takes_name() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    SELECT m.Lastname, m.Firstname, m.Middlename INTO NEW.EmployeeLastname, NEW.EmployeeFirstname, NEW.EmployeeMiddlename
      FROM tbpMaster m WHERE m.Empnum = NEW.Empnum;
    IF NOT FOUND THEN
        NEW.EmployeeLastname := '';
        NEW.EmployeeFirstname := '';
        NEW.EmployeeMiddlename := '';
    END IF;
    RETURN NEW;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpEmployeeOffense_name_added BEFORE INSERT ON tbpEmployeeOffense
    FOR EACH ROW EXECUTE FUNCTION offense_takes_name();
{{POSTGRESQL}} CREATE TRIGGER tr_tbpEmployeeOffense_name_moved BEFORE UPDATE OF Empnum ON tbpEmployeeOffense
    FOR EACH ROW WHEN (NEW.Empnum IS DISTINCT FROM OLD.Empnum) EXECUTE FUNCTION offense_takes_name();

-- As the offense's transaction commits: the name committed by then (empty without a 201 file),
-- written only when it is not the one the offense took. The offense is found by its key as it
-- was written; a row changed again in the same transaction has a check of its own.
{{POSTGRESQL}} CREATE FUNCTION offense_name_at_commit() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
DECLARE
    committed RECORD;
BEGIN
    LOCK TABLE tbpPayrollResultNameTurn IN SHARE MODE;
    SELECT COALESCE(MAX(m.Lastname), '') AS Lastname, COALESCE(MAX(m.Firstname), '') AS Firstname,
           COALESCE(MAX(m.Middlename), '') AS Middlename
      INTO committed FROM tbpMaster m WHERE m.Empnum = NEW.Empnum;
    UPDATE tbpEmployeeOffense
       SET EmployeeLastname = committed.Lastname, EmployeeFirstname = committed.Firstname,
           EmployeeMiddlename = committed.Middlename
     WHERE Empnum = NEW.Empnum AND OffenseCode = NEW.OffenseCode AND DateStart = NEW.DateStart AND DateEnd = NEW.DateEnd
       AND (EmployeeLastname, EmployeeFirstname, EmployeeMiddlename)
           IS DISTINCT FROM (committed.Lastname, committed.Firstname, committed.Middlename);
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE CONSTRAINT TRIGGER tr_tbpEmployeeOffense_name_at_commit AFTER INSERT ON tbpEmployeeOffense
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION offense_name_at_commit();
{{POSTGRESQL}} CREATE CONSTRAINT TRIGGER tr_tbpEmployeeOffense_name_moved_at_commit AFTER UPDATE OF Empnum ON tbpEmployeeOffense
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW WHEN (NEW.Empnum IS DISTINCT FROM OLD.Empnum)
    EXECUTE FUNCTION offense_name_at_commit();

-- A 201 file added, renamed, renumbered or removed takes its turn before it changes its numbers'
-- offenses, and keeps it until its transaction ends.
{{POSTGRESQL}} CREATE FUNCTION master_name_to_offenses() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    LOCK TABLE tbpPayrollResultNameTurn IN ROW EXCLUSIVE MODE;
    IF TG_OP = 'DELETE' THEN
        UPDATE tbpEmployeeOffense SET EmployeeLastname = '', EmployeeFirstname = '', EmployeeMiddlename = ''
         WHERE Empnum = OLD.Empnum;
        RETURN NULL;
    END IF;
    IF TG_OP = 'UPDATE' THEN
        IF NEW.Empnum IS DISTINCT FROM OLD.Empnum THEN
            UPDATE tbpEmployeeOffense SET EmployeeLastname = '', EmployeeFirstname = '', EmployeeMiddlename = ''
             WHERE Empnum = OLD.Empnum;
        END IF;
    END IF;
    UPDATE tbpEmployeeOffense
       SET EmployeeLastname = NEW.Lastname, EmployeeFirstname = NEW.Firstname, EmployeeMiddlename = NEW.Middlename
     WHERE Empnum = NEW.Empnum;
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_name_to_offenses_added AFTER INSERT ON tbpMaster
    FOR EACH ROW EXECUTE FUNCTION master_name_to_offenses();
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_name_to_offenses_changed AFTER UPDATE OF Empnum, Lastname, Firstname, Middlename ON tbpMaster
    FOR EACH ROW WHEN (NEW.Empnum IS DISTINCT FROM OLD.Empnum OR NEW.Lastname IS DISTINCT FROM OLD.Lastname
                       OR NEW.Firstname IS DISTINCT FROM OLD.Firstname OR NEW.Middlename IS DISTINCT FROM OLD.Middlename)
    EXECUTE FUNCTION master_name_to_offenses();
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_name_to_offenses_removed AFTER DELETE ON tbpMaster
    FOR EACH ROW EXECUTE FUNCTION master_name_to_offenses();

-- The planners' statistics of the new columns and index, so the report reads the index from a
-- database's first report (the report's read-only connections cannot gather them).
{{SQLITE}} ANALYZE tbpEmployeeOffense;
{{POSTGRESQL}} ANALYZE tbpEmployeeOffense;
