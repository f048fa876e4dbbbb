-- The adjustment report prints the adjustment lines of the results in the results' printed order
-- (department, the name each result keeps, number). About one result in twenty has any, and the
-- lines are found by the result's key: its first page looked up some twenty results for each
-- one it printed, a thousand lookups at 100,000 employees where 1,000 employees needed fifty.
-- Each result now says whether it has adjustment lines, kept by the database as the lines are
-- written (the payroll module, which writes them, does not know about it), and the results that
-- have some are indexed alone in the printed order: the first page reads its own results only.
ALTER TABLE tbpPayrollResult ADD COLUMN HasAdjustments INTEGER NOT NULL DEFAULT 0;

UPDATE tbpPayrollResult SET HasAdjustments = 1
 WHERE EXISTS (SELECT 1 FROM tbpPayrollResultItem i
                WHERE i.PayrollDate = tbpPayrollResult.PayrollDate AND i.Empnum = tbpPayrollResult.Empnum
                  AND i.ItemKind = 'A');

-- The latest period's in the printed order, and every period's in that order then by date (an
-- employee's periods together, for a date range), with the company the reports filter on. The
-- mark is there too, though the same on every entry: SQLite reads an index alone only when it
-- holds every column the statement names.
CREATE INDEX ix_tbpPayrollResult_adjusted_period_order ON tbpPayrollResult (PayrollDate, DepartmentCode,
    EmployeeLastname, EmployeeFirstname, EmployeeMiddlename, Empnum, CompanyCode, HasAdjustments) WHERE HasAdjustments = 1;
CREATE INDEX ix_tbpPayrollResult_adjusted_order ON tbpPayrollResult (DepartmentCode, EmployeeLastname,
    EmployeeFirstname, EmployeeMiddlename, Empnum, PayrollDate, CompanyCode, HasAdjustments) WHERE HasAdjustments = 1;

-- SQLite takes one writer at a time: each change of an adjustment line or of a result's key says
-- at once whether the result has adjustment lines.
{{SQLITE}} CREATE TRIGGER tr_tbpPayrollResultItem_adjustment_added AFTER INSERT ON tbpPayrollResultItem
    FOR EACH ROW WHEN NEW.ItemKind = 'A' BEGIN
    UPDATE tbpPayrollResult SET HasAdjustments = 1
     WHERE PayrollDate = NEW.PayrollDate AND Empnum = NEW.Empnum AND HasAdjustments <> 1;
END;
{{SQLITE}} CREATE TRIGGER tr_tbpPayrollResultItem_adjustment_removed AFTER DELETE ON tbpPayrollResultItem
    FOR EACH ROW WHEN OLD.ItemKind = 'A' BEGIN
    UPDATE tbpPayrollResult
       SET HasAdjustments = EXISTS (SELECT 1 FROM tbpPayrollResultItem i
                                     WHERE i.PayrollDate = OLD.PayrollDate AND i.Empnum = OLD.Empnum AND i.ItemKind = 'A')
     WHERE PayrollDate = OLD.PayrollDate AND Empnum = OLD.Empnum;
END;
{{SQLITE}} CREATE TRIGGER tr_tbpPayrollResultItem_adjustment_changed AFTER UPDATE OF PayrollDate, Empnum, ItemKind ON tbpPayrollResultItem
    FOR EACH ROW WHEN OLD.ItemKind = 'A' OR NEW.ItemKind = 'A' BEGIN
    UPDATE tbpPayrollResult
       SET HasAdjustments = EXISTS (SELECT 1 FROM tbpPayrollResultItem i
                                     WHERE i.PayrollDate = tbpPayrollResult.PayrollDate AND i.Empnum = tbpPayrollResult.Empnum
                                       AND i.ItemKind = 'A')
     WHERE (PayrollDate = OLD.PayrollDate AND Empnum = OLD.Empnum) OR (PayrollDate = NEW.PayrollDate AND Empnum = NEW.Empnum);
END;
{{SQLITE}} CREATE TRIGGER tr_tbpPayrollResult_adjustments_added AFTER INSERT ON tbpPayrollResult FOR EACH ROW BEGIN
    UPDATE tbpPayrollResult SET HasAdjustments = 1
     WHERE PayrollDate = NEW.PayrollDate AND Empnum = NEW.Empnum AND HasAdjustments <> 1
       AND EXISTS (SELECT 1 FROM tbpPayrollResultItem i
                    WHERE i.PayrollDate = NEW.PayrollDate AND i.Empnum = NEW.Empnum AND i.ItemKind = 'A');
END;
{{SQLITE}} CREATE TRIGGER tr_tbpPayrollResult_adjustments_rekeyed AFTER UPDATE OF PayrollDate, Empnum ON tbpPayrollResult FOR EACH ROW BEGIN
    UPDATE tbpPayrollResult
       SET HasAdjustments = EXISTS (SELECT 1 FROM tbpPayrollResultItem i
                                     WHERE i.PayrollDate = NEW.PayrollDate AND i.Empnum = NEW.Empnum AND i.ItemKind = 'A')
     WHERE PayrollDate = NEW.PayrollDate AND Empnum = NEW.Empnum;
END;

-- PostgreSQL: a result and its lines may be written by transactions open at the same time, each
-- unable to see the other's rows until it commits. Each result written, and each adjustment line
-- added, removed or moved, has its result's mark worked out again as its transaction commits,
-- with the turn below held until that commit ends (never written; only its table lock is used,
-- in a mode that excludes itself): the commit that takes the turn second reads what the first
-- committed, so no order of the two leaves a result with adjustment lines unmarked, or marked
-- without any. (A role that writes the results or their lines needs the right to change this
-- table for its lock.)
{{POSTGRESQL}} CREATE TABLE tbpPayrollResultAdjustmentTurn (
    Unused INTEGER
);
{{POSTGRESQL}} CREATE FUNCTION payroll_result_adjustments_mark(paid DATE, employee TEXT) RETURNS void LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    LOCK TABLE tbpPayrollResultAdjustmentTurn IN SHARE ROW EXCLUSIVE MODE;
    UPDATE tbpPayrollResult r
       SET HasAdjustments = s.has
      FROM (SELECT CASE WHEN EXISTS (SELECT 1 FROM tbpPayrollResultItem i
                                      WHERE i.PayrollDate = paid AND i.Empnum = employee AND i.ItemKind = 'A')
                        THEN 1 ELSE 0 END AS has) s
     WHERE r.PayrollDate = paid AND r.Empnum = employee AND r.HasAdjustments <> s.has;
END
$$;
{{POSTGRESQL}} CREATE FUNCTION payroll_result_adjustments_at_commit() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        PERFORM payroll_result_adjustments_mark(OLD.PayrollDate, OLD.Empnum);
    END IF;
    IF TG_OP IN ('UPDATE', 'INSERT') THEN
        PERFORM payroll_result_adjustments_mark(NEW.PayrollDate, NEW.Empnum);
    END IF;
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE CONSTRAINT TRIGGER tr_tbpPayrollResultItem_adjustment_added AFTER INSERT ON tbpPayrollResultItem
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW WHEN (NEW.ItemKind = 'A') EXECUTE FUNCTION payroll_result_adjustments_at_commit();
{{POSTGRESQL}} CREATE CONSTRAINT TRIGGER tr_tbpPayrollResultItem_adjustment_removed AFTER DELETE ON tbpPayrollResultItem
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW WHEN (OLD.ItemKind = 'A') EXECUTE FUNCTION payroll_result_adjustments_at_commit();
{{POSTGRESQL}} CREATE CONSTRAINT TRIGGER tr_tbpPayrollResultItem_adjustment_changed AFTER UPDATE OF PayrollDate, Empnum, ItemKind ON tbpPayrollResultItem
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW WHEN (OLD.ItemKind = 'A' OR NEW.ItemKind = 'A')
    EXECUTE FUNCTION payroll_result_adjustments_at_commit();
{{POSTGRESQL}} CREATE CONSTRAINT TRIGGER tr_tbpPayrollResult_adjustments_added AFTER INSERT ON tbpPayrollResult
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION payroll_result_adjustments_at_commit();
{{POSTGRESQL}} CREATE CONSTRAINT TRIGGER tr_tbpPayrollResult_adjustments_rekeyed AFTER UPDATE OF PayrollDate, Empnum ON tbpPayrollResult
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION payroll_result_adjustments_at_commit();

-- SQLite plans with statistics (migration 2740): the new indexes' are gathered now.
{{SQLITE}} ANALYZE ix_tbpPayrollResult_adjusted_period_order;
{{SQLITE}} ANALYZE ix_tbpPayrollResult_adjusted_order;
