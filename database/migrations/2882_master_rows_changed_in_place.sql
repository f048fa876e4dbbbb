-- PostgreSQL: a batch salary update rewrites the 201 file of every employee it raises, and
-- PostgreSQL writes a changed row as a new version of it. Where an indexed column changes, or the
-- row's page has no room for the new version, every index of the table gets an entry for it: the
-- 201 file has some fifty indexes, and a raise of 100,000 employees spent most of its time on
-- them (44 seconds; a bare UPDATE of the same rows 40), holding every 201 file in scope against
-- its clerks' saves all that while. Where neither is the case, the new version is written beside
-- the old one on its page and no index is touched (a heap-only update), and the same raise writes
-- its rows in a second or two. Both are now so for a raise:
--
-- * The monthly rate was indexed, for the list of employees by salary, highest first. That order is
--   now kept apart, in tbpMasterRateOrder: one row per 201 file with its rate and name, kept by the
--   database as the 201 file changes (triggers of each statement, which take the rows the
--   statement changed at once, so that a raise keeps it with one UPDATE), and indexed in the
--   list's order. The list reads its order there.
-- * The 201 file's pages were full. They are now half filled (fillfactor 50) and the table is
--   written again at once, so that the employees on file have the room as well: a raise of every
--   employee of a page writes each new version beside the old, whose room the next change of the
--   page takes back.
--
-- SQLite changes only the indexes whose columns change, so its 201 file stays as it is.
{{POSTGRESQL}} CREATE TABLE tbpMasterRateOrder (
    Empnum TEXT NOT NULL PRIMARY KEY,
    MonthRate {{MONEY}} NOT NULL DEFAULT 0,
    Lastname TEXT NOT NULL DEFAULT '',
    Firstname TEXT NOT NULL DEFAULT '',
    Middlename TEXT NOT NULL DEFAULT ''
);

{{POSTGRESQL}} INSERT INTO tbpMasterRateOrder (Empnum, MonthRate, Lastname, Firstname, Middlename)
    SELECT Empnum, MonthRate, Lastname, Firstname, Middlename FROM tbpMaster;

{{POSTGRESQL}} CREATE INDEX ix_tbpMasterRateOrder_order ON tbpMasterRateOrder (MonthRate DESC, Lastname, Firstname,
    Middlename, Empnum);

{{POSTGRESQL}} DROP INDEX ix_tbpMaster_rate_order;

-- The rows a statement added, changed or removed, taken at once.
{{POSTGRESQL}} CREATE FUNCTION master_rate_order_added() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO tbpMasterRateOrder (Empnum, MonthRate, Lastname, Firstname, Middlename)
    SELECT a.Empnum, a.MonthRate, a.Lastname, a.Firstname, a.Middlename FROM added a;
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_rate_order_added AFTER INSERT ON tbpMaster
    REFERENCING NEW TABLE AS added FOR EACH STATEMENT EXECUTE FUNCTION master_rate_order_added();

-- A 201 file changed keeps its number (the program gives none another); one given another number
-- anyway leaves its old row and takes a new one.
{{POSTGRESQL}} CREATE FUNCTION master_rate_order_changed() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    UPDATE tbpMasterRateOrder o
       SET MonthRate = c.MonthRate, Lastname = c.Lastname, Firstname = c.Firstname, Middlename = c.Middlename
      FROM changed c
     WHERE o.Empnum = c.Empnum
       AND (o.MonthRate, o.Lastname, o.Firstname, o.Middlename) IS DISTINCT FROM (c.MonthRate, c.Lastname, c.Firstname, c.Middlename);
    IF EXISTS (SELECT 1 FROM was b WHERE NOT EXISTS (SELECT 1 FROM changed c WHERE c.Empnum = b.Empnum)) THEN
        DELETE FROM tbpMasterRateOrder o
         WHERE o.Empnum IN (SELECT b.Empnum FROM was b) AND NOT EXISTS (SELECT 1 FROM tbpMaster m WHERE m.Empnum = o.Empnum);
        INSERT INTO tbpMasterRateOrder (Empnum, MonthRate, Lastname, Firstname, Middlename)
        SELECT c.Empnum, c.MonthRate, c.Lastname, c.Firstname, c.Middlename FROM changed c
         WHERE NOT EXISTS (SELECT 1 FROM tbpMasterRateOrder o WHERE o.Empnum = c.Empnum);
    END IF;
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_rate_order_changed AFTER UPDATE ON tbpMaster
    REFERENCING OLD TABLE AS was NEW TABLE AS changed FOR EACH STATEMENT EXECUTE FUNCTION master_rate_order_changed();

{{POSTGRESQL}} CREATE FUNCTION master_rate_order_removed() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    DELETE FROM tbpMasterRateOrder o WHERE o.Empnum IN (SELECT r.Empnum FROM removed r);
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpMaster_rate_order_removed AFTER DELETE ON tbpMaster
    REFERENCING OLD TABLE AS removed FOR EACH STATEMENT EXECUTE FUNCTION master_rate_order_removed();

-- Half-filled pages, for the rows on file as for those to come.
{{POSTGRESQL}} ALTER TABLE tbpMaster SET (fillfactor = 50);
{{POSTGRESQL}} CLUSTER tbpMaster USING tbpmaster_pkey;
{{POSTGRESQL}} ANALYZE tbpMasterRateOrder;
