-- PostgreSQL: the name each result keeps (migrations 2540 and 2621) stays the 201 file's whatever
-- the isolation level of the program that writes the results, and a rename no longer waits for
-- that program's open writes.
--
-- A rename copied its name to the employee's results with an UPDATE that waited for every
-- result another transaction had written and not yet committed: an open payroll transaction
-- that updated one of the employee's results held the rename until it ended, and the rename was
-- refused after the lock wait. The copy now passes over the results another transaction holds;
-- the check as that transaction commits gives them the name, now for a result updated as for
-- one inserted.
--
-- The check as a result's transaction commits read the 201 file with that transaction's
-- snapshot: at REPEATABLE READ or SERIALIZABLE a rename committed after the snapshot was taken
-- went unseen and the result kept the name from before. Every rename, and every 201 file
-- added, now also writes the employee's row of tbpEmployeeNameChange; at those levels the check
-- takes the row as its snapshot has it (inserting it when there is none), and a row written
-- after the snapshot ends the transaction with a serialization failure, as PostgreSQL ends one
-- that changes a row another has changed since its snapshot: a program working at those levels
-- retries it, and the retry reads the new name. At READ COMMITTED each statement of the check
-- reads what is committed, after the renames under way have ended (migration 2621's turn).
-- (A role that writes results needs the right to add rows to tbpEmployeeNameChange.)
{{POSTGRESQL}} CREATE TABLE tbpEmployeeNameChange (
    Empnum TEXT NOT NULL PRIMARY KEY,
    Changes BIGINT NOT NULL DEFAULT 0
);

{{POSTGRESQL}} INSERT INTO tbpEmployeeNameChange (Empnum) SELECT Empnum FROM tbpMaster;

{{POSTGRESQL}} CREATE OR REPLACE FUNCTION master_name_to_payroll_results() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    LOCK TABLE tbpPayrollResultNameTurn IN ROW EXCLUSIVE MODE;
    INSERT INTO tbpEmployeeNameChange (Empnum) VALUES (NEW.Empnum)
        ON CONFLICT (Empnum) DO UPDATE SET Changes = tbpEmployeeNameChange.Changes + 1;
    UPDATE tbpPayrollResult r
       SET EmployeeLastname = NEW.Lastname, EmployeeFirstname = NEW.Firstname, EmployeeMiddlename = NEW.Middlename
      FROM (SELECT f.PayrollDate FROM tbpPayrollResult f WHERE f.Empnum = NEW.Empnum
               FOR NO KEY UPDATE SKIP LOCKED) free
     WHERE r.Empnum = NEW.Empnum AND r.PayrollDate = free.PayrollDate;
    RETURN NULL;
END
$$;

{{POSTGRESQL}} CREATE OR REPLACE FUNCTION payroll_result_name_at_commit() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
DECLARE
    committed RECORD;
BEGIN
    LOCK TABLE tbpPayrollResultNameTurn IN SHARE MODE;
    IF current_setting('transaction_isolation') IN ('repeatable read', 'serializable') THEN
        INSERT INTO tbpEmployeeNameChange (Empnum) VALUES (NEW.Empnum) ON CONFLICT (Empnum) DO NOTHING;
    END IF;
    SELECT m.Lastname, m.Firstname, m.Middlename INTO committed FROM tbpMaster m WHERE m.Empnum = NEW.Empnum;
    IF FOUND THEN
        UPDATE tbpPayrollResult
           SET EmployeeLastname = committed.Lastname, EmployeeFirstname = committed.Firstname,
               EmployeeMiddlename = committed.Middlename
         WHERE PayrollDate = NEW.PayrollDate AND Empnum = NEW.Empnum
           AND (EmployeeLastname, EmployeeFirstname, EmployeeMiddlename)
               IS DISTINCT FROM (committed.Lastname, committed.Firstname, committed.Middlename);
    END IF;
    RETURN NULL;
END
$$;

-- A result updated is checked as an inserted one is, unless the update wrote the names itself
-- (a rename's copy, or the check's own): a result moved to another employee is checked too.
{{POSTGRESQL}} CREATE CONSTRAINT TRIGGER tr_tbpPayrollResult_name_at_commit_updated AFTER UPDATE ON tbpPayrollResult
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW
    WHEN (NEW.Empnum IS DISTINCT FROM OLD.Empnum
          OR (NEW.EmployeeLastname, NEW.EmployeeFirstname, NEW.EmployeeMiddlename)
             IS NOT DISTINCT FROM (OLD.EmployeeLastname, OLD.EmployeeFirstname, OLD.EmployeeMiddlename))
    EXECUTE FUNCTION payroll_result_name_at_commit();
