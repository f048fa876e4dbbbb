-- PostgreSQL: a result written no longer holds its employee's 201 row until its transaction
-- ends. Migration 2540 read the row FOR SHARE, so a payroll run's open transaction held every
-- 201 save, occupant save and batch raise of its employees until it committed. The name is now
-- read without a lock when the result is written, and checked again as its transaction commits.
-- A name change and that check take turns on the table below (never written; only its table
-- lock is used): a 201 file added or renamed (or renumbered) holds it in ROW EXCLUSIVE mode
-- until its transaction ends, a result's check holds it in SHARE mode for its commit alone.
-- The two modes exclude each other, and each is shared with its own kind, so renames do not
-- wait for renames nor payroll commits for payroll commits. Either the rename commits first
-- (the check waits for it, then reads the new name) or the check holds the turn first (the
-- rename's copy to the results waits for that commit, then finds the result): no order of the
-- two leaves a result with the name from before. (A role that writes results needs the right to
-- change this table for its SHARE lock, as it needed the right to change tbpMaster for the FOR
-- SHARE read before.) SQLite takes one writer at a time, so its triggers of migration 2540 stay
-- as they are.
{{POSTGRESQL}} CREATE TABLE tbpPayrollResultNameTurn (
    Unused INTEGER
);

{{POSTGRESQL}} CREATE OR REPLACE FUNCTION payroll_result_takes_name() RETURNS trigger LANGUAGE plpgsql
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

-- As the result's transaction commits: the name committed by then, written only when it is not
-- the one the result took (the 201 row is read by its key; a result is rewritten only after a
-- rename). A 201 file removed meanwhile leaves the result the name it was written with.
{{POSTGRESQL}} CREATE FUNCTION payroll_result_name_at_commit() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
DECLARE
    committed RECORD;
BEGIN
    LOCK TABLE tbpPayrollResultNameTurn IN SHARE MODE;
    SELECT m.Lastname, m.Firstname, m.Middlename INTO committed FROM tbpMaster m WHERE m.Empnum = NEW.Empnum;
    IF FOUND AND (committed.Lastname, committed.Firstname, committed.Middlename)
                 IS DISTINCT FROM (NEW.EmployeeLastname, NEW.EmployeeFirstname, NEW.EmployeeMiddlename) THEN
        UPDATE tbpPayrollResult
           SET EmployeeLastname = committed.Lastname, EmployeeFirstname = committed.Firstname,
               EmployeeMiddlename = committed.Middlename
         WHERE PayrollDate = NEW.PayrollDate AND Empnum = NEW.Empnum;
    END IF;
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE CONSTRAINT TRIGGER tr_tbpPayrollResult_name_at_commit AFTER INSERT ON tbpPayrollResult
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION payroll_result_name_at_commit();

-- A 201 file added or renamed takes its turn before it copies its name to the results, and keeps
-- it until its transaction ends.
{{POSTGRESQL}} CREATE OR REPLACE FUNCTION master_name_to_payroll_results() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    LOCK TABLE tbpPayrollResultNameTurn IN ROW EXCLUSIVE MODE;
    UPDATE tbpPayrollResult
       SET EmployeeLastname = NEW.Lastname, EmployeeFirstname = NEW.Firstname, EmployeeMiddlename = NEW.Middlename
     WHERE Empnum = NEW.Empnum;
    RETURN NULL;
END
$$;
