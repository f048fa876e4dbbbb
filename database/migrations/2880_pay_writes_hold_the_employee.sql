-- An employee the payroll has paid is never deleted for good ("sp_DeleteEmployee" refuses it),
-- but on PostgreSQL the deletion read only the pay already committed: with a pay for the
-- employee being written by another program's open transaction, the deletion went through and
-- the pay, committed after it, stood with no 201 file. A pay written for an employee now holds
-- the employee's 201 row against its deletion until the pay's transaction ends, as a foreign
-- key would hold it: a key share, which the 201 file's own saves (they change no key) do not
-- wait for. The deletion takes the row for update before it looks for pay, so it waits for a
-- pay being written and then finds it; a pay written while a deletion holds the row waits for
-- it. A pay for a number with no 201 file is still taken, as before, so the pay already on file
-- is left as it is. SQLite takes one writer at a time: there the deletion waits for the pay's
-- transaction already.

-- A result takes its employee's name as it is written (migration 2621), and now the key share
-- with it; a result moved to another employee number takes that employee's name and share.
{{POSTGRESQL}} CREATE OR REPLACE FUNCTION payroll_result_takes_name() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    SELECT m.Lastname, m.Firstname, m.Middlename INTO NEW.EmployeeLastname, NEW.EmployeeFirstname, NEW.EmployeeMiddlename
      FROM tbpMaster m WHERE m.Empnum = NEW.Empnum FOR KEY SHARE;
    IF NOT FOUND THEN
        NEW.EmployeeLastname := '';
        NEW.EmployeeFirstname := '';
        NEW.EmployeeMiddlename := '';
    END IF;
    RETURN NEW;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpPayrollResult_takes_name_moved BEFORE UPDATE OF Empnum ON tbpPayrollResult
    FOR EACH ROW WHEN (NEW.Empnum IS DISTINCT FROM OLD.Empnum) EXECUTE FUNCTION payroll_result_takes_name();

{{SQLITE}} CREATE TRIGGER tr_tbpPayrollResult_name_moved AFTER UPDATE OF Empnum ON tbpPayrollResult
    FOR EACH ROW WHEN NEW.Empnum IS NOT OLD.Empnum BEGIN
    UPDATE tbpPayrollResult
       SET (EmployeeLastname, EmployeeFirstname, EmployeeMiddlename) =
           (SELECT COALESCE(MAX(m.Lastname), ''), COALESCE(MAX(m.Firstname), ''), COALESCE(MAX(m.Middlename), '')
              FROM tbpMaster m WHERE m.Empnum = NEW.Empnum)
     WHERE PayrollDate = NEW.PayrollDate AND Empnum = NEW.Empnum;
END;

-- The pay slip lines and loan payments hold their employee the same way.
{{POSTGRESQL}} CREATE FUNCTION pay_holds_employee() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM 1 FROM tbpMaster m WHERE m.Empnum = NEW.Empnum FOR KEY SHARE;
    RETURN NEW;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpPayrollResultItem_holds_employee BEFORE INSERT ON tbpPayrollResultItem
    FOR EACH ROW EXECUTE FUNCTION pay_holds_employee();
{{POSTGRESQL}} CREATE TRIGGER tr_tbpPayrollResultItem_holds_employee_moved BEFORE UPDATE OF Empnum ON tbpPayrollResultItem
    FOR EACH ROW WHEN (NEW.Empnum IS DISTINCT FROM OLD.Empnum) EXECUTE FUNCTION pay_holds_employee();
{{POSTGRESQL}} CREATE TRIGGER tr_tbpPayrollLoanPayment_holds_employee BEFORE INSERT ON tbpPayrollLoanPayment
    FOR EACH ROW EXECUTE FUNCTION pay_holds_employee();
{{POSTGRESQL}} CREATE TRIGGER tr_tbpPayrollLoanPayment_holds_employee_moved BEFORE UPDATE OF Empnum ON tbpPayrollLoanPayment
    FOR EACH ROW WHEN (NEW.Empnum IS DISTINCT FROM OLD.Empnum) EXECUTE FUNCTION pay_holds_employee();
