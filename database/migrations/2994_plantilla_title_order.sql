-- The plantilla's lists by position (the alphabetical plantilla, the masterlist by position and
-- its vacant items) print the items by their position's title (its code when the position is not
-- on file), then by item number and page by their value. The title is the position table's, so no
-- index of the items held that order and the first page waited for every item to be sorted.
-- Each item now keeps its position's title beside the position code, as each employee does
-- (2702), and two indexes hold the orders: title then item, and title, position code, then item
-- (the masterlist by position groups by the code: two positions of one title stay apart). The
-- database keeps the copy right, so neither the item window nor the position windows know about
-- it: an item added, or given another position, takes its title; a position added, retitled or
-- removed gives its title (or, removed or recoded, the code) to the items of its code. Codes
-- match letter case aside, as the lists join them.
--   PositionSortName: the position's title, or the item's position code without one.
ALTER TABLE tbpPlantillaItem ADD COLUMN PositionSortName TEXT NOT NULL DEFAULT '';

UPDATE tbpPlantillaItem
   SET PositionSortName = COALESCE((SELECT p.Description FROM tbcPosition p WHERE UPPER(p.Code) = UPPER(tbpPlantillaItem.PositionCode)), PositionCode);

CREATE INDEX ix_tbpPlantillaItem_title_order
    ON tbpPlantillaItem (PositionSortName, LENGTH(Item), Item, LENGTH(Page), Page, ItemType, DupCount);
CREATE INDEX ix_tbpPlantillaItem_position_title_order
    ON tbpPlantillaItem (PositionSortName, PositionCode, LENGTH(Item), Item, LENGTH(Page), Page, ItemType, DupCount);

-- SQLite: an item added or given another position takes its title.
{{SQLITE}} CREATE TRIGGER tr_tbpPlantillaItem_title_order_added AFTER INSERT ON tbpPlantillaItem FOR EACH ROW BEGIN
    UPDATE tbpPlantillaItem
       SET PositionSortName = COALESCE((SELECT p.Description FROM tbcPosition p WHERE UPPER(p.Code) = UPPER(NEW.PositionCode)), NEW.PositionCode)
     WHERE rowid = NEW.rowid;
END;
{{SQLITE}} CREATE TRIGGER tr_tbpPlantillaItem_title_order_changed AFTER UPDATE OF PositionCode ON tbpPlantillaItem
    FOR EACH ROW WHEN NEW.PositionCode IS NOT OLD.PositionCode BEGIN
    UPDATE tbpPlantillaItem
       SET PositionSortName = COALESCE((SELECT p.Description FROM tbcPosition p WHERE UPPER(p.Code) = UPPER(NEW.PositionCode)), NEW.PositionCode)
     WHERE rowid = NEW.rowid;
END;
-- SQLite: a position added, retitled, recoded or removed gives its title to its items.
{{SQLITE}} CREATE TRIGGER tr_tbcPosition_item_order_added AFTER INSERT ON tbcPosition FOR EACH ROW BEGIN
    UPDATE tbpPlantillaItem SET PositionSortName = NEW.Description WHERE UPPER(PositionCode) = UPPER(NEW.Code);
END;
{{SQLITE}} CREATE TRIGGER tr_tbcPosition_item_order_changed AFTER UPDATE OF Code, Description ON tbcPosition
    FOR EACH ROW WHEN NEW.Code IS NOT OLD.Code OR NEW.Description IS NOT OLD.Description BEGIN
    UPDATE tbpPlantillaItem SET PositionSortName = PositionCode
     WHERE UPPER(PositionCode) = UPPER(OLD.Code) AND UPPER(OLD.Code) <> UPPER(NEW.Code);
    UPDATE tbpPlantillaItem SET PositionSortName = NEW.Description WHERE UPPER(PositionCode) = UPPER(NEW.Code);
END;
{{SQLITE}} CREATE TRIGGER tr_tbcPosition_item_order_removed AFTER DELETE ON tbcPosition FOR EACH ROW BEGIN
    UPDATE tbpPlantillaItem SET PositionSortName = PositionCode WHERE UPPER(PositionCode) = UPPER(OLD.Code);
END;

-- PostgreSQL: the same. An item takes the title with the position's row locked for share, so a
-- title changed at the same moment by another session is either already there (the lock waits
-- for that session's end) or changed after this item is saved (that session's change waits,
-- then finds the item): neither leaves the item with the title from before. A retitled
-- position's update waits for the items another session holds; the item save therefore takes
-- its position's row before its item's (database/procedures/PositionProcedures.cpp), so two
-- clerks saving two items of one position never wait for each other in a circle.
{{POSTGRESQL}} CREATE FUNCTION item_takes_position_title() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    SELECT p.Description INTO NEW.PositionSortName
      FROM tbcPosition p WHERE UPPER(p.Code) = UPPER(NEW.PositionCode) FOR SHARE;
    IF NOT FOUND THEN
        NEW.PositionSortName := NEW.PositionCode;
    END IF;
    RETURN NEW;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpPlantillaItem_title_order_added BEFORE INSERT ON tbpPlantillaItem
    FOR EACH ROW EXECUTE FUNCTION item_takes_position_title();
{{POSTGRESQL}} CREATE TRIGGER tr_tbpPlantillaItem_title_order_changed BEFORE UPDATE OF PositionCode ON tbpPlantillaItem
    FOR EACH ROW WHEN (NEW.PositionCode IS DISTINCT FROM OLD.PositionCode) EXECUTE FUNCTION item_takes_position_title();
{{POSTGRESQL}} CREATE FUNCTION position_title_to_items() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    IF TG_OP <> 'INSERT' AND (TG_OP = 'DELETE' OR UPPER(OLD.Code) <> UPPER(NEW.Code)) THEN
        UPDATE tbpPlantillaItem SET PositionSortName = PositionCode WHERE UPPER(PositionCode) = UPPER(OLD.Code);
    END IF;
    IF TG_OP <> 'DELETE' THEN
        UPDATE tbpPlantillaItem SET PositionSortName = NEW.Description WHERE UPPER(PositionCode) = UPPER(NEW.Code);
    END IF;
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbcPosition_item_order_added_or_removed AFTER INSERT OR DELETE ON tbcPosition
    FOR EACH ROW EXECUTE FUNCTION position_title_to_items();
{{POSTGRESQL}} CREATE TRIGGER tr_tbcPosition_item_order_changed AFTER UPDATE OF Code, Description ON tbcPosition
    FOR EACH ROW WHEN (NEW.Code IS DISTINCT FROM OLD.Code OR NEW.Description IS DISTINCT FROM OLD.Description)
    EXECUTE FUNCTION position_title_to_items();
