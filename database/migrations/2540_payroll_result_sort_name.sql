-- The payroll journal prints a period's results department by department, each department in
-- the employee's name order. The name was only the 201 file's, so no index held the whole order
-- and the first page waited for its department's results to be read and sorted. Each result now
-- keeps its employee's name beside it (the 201 file's Lastname, Firstname and Middlename, empty
-- while the employee number has no 201 file), and one index holds the journal's whole order.
-- The database keeps the copies right, so the payroll module that writes the results does not
-- know about them: a result written takes its employee's name, a name changed in the 201 file
-- (or a 201 file added for a number that already has results) is copied to the employee's results.
ALTER TABLE tbpPayrollResult ADD COLUMN EmployeeLastname TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpPayrollResult ADD COLUMN EmployeeFirstname TEXT NOT NULL DEFAULT '';
ALTER TABLE tbpPayrollResult ADD COLUMN EmployeeMiddlename TEXT NOT NULL DEFAULT '';

-- The results already written. MAX gives one row whether the 201 file is there or not.
UPDATE tbpPayrollResult
   SET (EmployeeLastname, EmployeeFirstname, EmployeeMiddlename) =
       (SELECT COALESCE(MAX(m.Lastname), ''), COALESCE(MAX(m.Firstname), ''), COALESCE(MAX(m.Middlename), '')
          FROM tbpMaster m WHERE m.Empnum = tbpPayrollResult.Empnum);

-- A period's results in the journal's order, with the figures it prints and the company it
-- filters on: the journal reads its first page from the start of the period's entries. It takes
-- the place of the index that held the department and the figures without the name.
DROP INDEX ix_tbpPayrollResult_journal;
CREATE INDEX ix_tbpPayrollResult_journal_order ON tbpPayrollResult (PayrollDate, DepartmentCode,
    EmployeeLastname, EmployeeFirstname, EmployeeMiddlename, Empnum, CompanyCode,
    BasicPay, OvertimePay, AllowancePay, AdjustmentPay, BonusPay, GrossPay, SSSEmployee, MedicareEmployee,
    PagibigEmployee, WithholdingTax, LoanDeduction, OtherDeduction, TotalDeduction, NetPay);

-- SQLite: a result written takes its employee's name (the payroll module only adds results).
{{SQLITE}} CREATE TRIGGER tr_tbpPayrollResult_name_added AFTER INSERT ON tbpPayrollResult FOR EACH ROW BEGIN
    UPDATE tbpPayrollResult
       SET (EmployeeLastname, EmployeeFirstname, EmployeeMiddlename) =
           (SELECT COALESCE(MAX(m.Lastname), ''), COALESCE(MAX(m.Firstname), ''), COALESCE(MAX(m.Middlename), '')
              FROM tbpMaster m WHERE m.Empnum = NEW.Empnum)
     WHERE PayrollDate = NEW.PayrollDate AND Empnum = NEW.Empnum;
END;
-- SQLite: a 201 file added, or its name or number changed, gives its name to the number's results.
{{SQLITE}} CREATE TRIGGER tr_tbpMaster_name_to_results_added AFTER INSERT ON tbpMaster FOR EACH ROW BEGIN
    UPDATE tbpPayrollResult
       SET EmployeeLastname = NEW.Lastname, EmployeeFirstname = NEW.Firstname, EmployeeMiddlename = NEW.Middlename
     WHERE Empnum = NEW.Empnum;
END;
{{SQLITE}} CREATE TRIGGER tr_tbpMaster_name_to_results_changed AFTER UPDATE OF Empnum, Lastname, Firstname, Middlename ON tbpMaster
    FOR EACH ROW WHEN NEW.Empnum IS NOT OLD.Empnum OR NEW.Lastname IS NOT OLD.Lastname
                   OR NEW.Firstname IS NOT OLD.Firstname OR NEW.Middlename IS NOT OLD.Middlename BEGIN
    UPDATE tbpPayrollResult
       SET EmployeeLastname = NEW.Lastname, EmployeeFirstname = NEW.Firstname, EmployeeMiddlename = NEW.Middlename
     WHERE Empnum = NEW.Empnum;
END;

-- PostgreSQL: the same. A result takes the name with the 201 file's row locked for share, so a
-- name changed at the same moment by another session is either already there (the lock waits
-- for that session's end) or changed after this result is saved (that session's change waits,
-- then finds the result): neither can leave the result with the name from before.
{{POSTGRESQL}} CREATE FUNCTION payroll_result_takes_name() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    SELECT m.Lastname, m.Firstname, m.Middlename INTO NEW.EmployeeLastname, NEW.EmployeeFirstname, NEW.EmployeeMiddlename
      FROM tbpMaster m WHERE m.Empnum = NEW.Empnum FOR SHARE;
    IF NOT FOUND THEN
        NEW.EmployeeLastname := '';
        NEW.EmployeeFirstname := '';
        NEW.EmployeeMiddlename := '';
    END IF;
    RETURN NEW;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpPayrollResult_takes_name BEFORE INSERT ON tbpPayrollResult
    FOR EACH ROW EXECUTE FUNCTION payroll_result_takes_name();
{{POSTGRESQL}} CREATE FUNCTION master_name_to_payroll_results() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    UPDATE tbpPayrollResult
       SET EmployeeLastname = NEW.Lastname, EmployeeFirstname = NEW.Firstname, EmployeeMiddlename = NEW.Middlename
     WHERE Empnum = NEW.Empnum;
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_name_to_results_added AFTER INSERT ON tbpMaster
    FOR EACH ROW EXECUTE FUNCTION master_name_to_payroll_results();
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_name_to_results_changed AFTER UPDATE OF Empnum, Lastname, Firstname, Middlename ON tbpMaster
    FOR EACH ROW WHEN (NEW.Empnum IS DISTINCT FROM OLD.Empnum OR NEW.Lastname IS DISTINCT FROM OLD.Lastname
                       OR NEW.Firstname IS DISTINCT FROM OLD.Firstname OR NEW.Middlename IS DISTINCT FROM OLD.Middlename)
    EXECUTE FUNCTION master_name_to_payroll_results();
