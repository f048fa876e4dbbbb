-- PostgreSQL: the order of the 201 files by monthly rate (tbpMasterRateOrder, migration 2882) was
-- kept from both copies of the rows a statement changed, as they were and as they became, whole:
-- a batch raise of 100,000 employees copied 119 columns of every row twice, some 120 MB written to
-- temporary files, only to learn whether any row was given another number. The changed rows as
-- they became are enough: each is written over its order row by its number (added when it has
-- none), and a 201 file given another number (which the program never does) drops its old order
-- row as it is changed, before the rows of the statement are taken in.
{{POSTGRESQL}} DROP TRIGGER tr_tbpMaster_rate_order_changed ON tbpMaster;
{{POSTGRESQL}} DROP FUNCTION master_rate_order_changed();

{{POSTGRESQL}} CREATE FUNCTION master_rate_order_changed() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO tbpMasterRateOrder AS o (Empnum, MonthRate, Lastname, Firstname, Middlename)
    SELECT c.Empnum, c.MonthRate, c.Lastname, c.Firstname, c.Middlename FROM changed c
    ON CONFLICT (Empnum) DO UPDATE
       SET MonthRate = EXCLUDED.MonthRate, Lastname = EXCLUDED.Lastname, Firstname = EXCLUDED.Firstname,
           Middlename = EXCLUDED.Middlename
     WHERE (o.MonthRate, o.Lastname, o.Firstname, o.Middlename)
           IS DISTINCT FROM (EXCLUDED.MonthRate, EXCLUDED.Lastname, EXCLUDED.Firstname, EXCLUDED.Middlename);
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_rate_order_changed AFTER UPDATE ON tbpMaster
    REFERENCING NEW TABLE AS changed FOR EACH STATEMENT EXECUTE FUNCTION master_rate_order_changed();

-- The row triggers of a statement run before its statement triggers, so a number another row of
-- the same statement takes is added again by the one above.
{{POSTGRESQL}} CREATE FUNCTION master_rate_order_renumbered() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    DELETE FROM tbpMasterRateOrder WHERE Empnum = OLD.Empnum;
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_rate_order_renumbered AFTER UPDATE OF Empnum ON tbpMaster
    FOR EACH ROW WHEN (OLD.Empnum IS DISTINCT FROM NEW.Empnum) EXECUTE FUNCTION master_rate_order_renumbered();
