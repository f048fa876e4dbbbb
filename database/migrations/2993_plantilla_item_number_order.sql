-- The plantilla lists print item numbers by their value, as a clerk reads a plantilla and as the
-- item window lists them (2 before 11: a shorter number first, then the text), pages the same
-- way. The plantilla by department and the masterlist in item order read their first page from
-- an index in that order.
DROP INDEX ix_tbpPlantillaItem_department_order;
CREATE INDEX ix_tbpPlantillaItem_department_order
    ON tbpPlantillaItem (DepartmentCode, LENGTH(Item), Item, LENGTH(Page), Page, ItemType, DupCount);
CREATE INDEX ix_tbpPlantillaItem_item_order ON tbpPlantillaItem (LENGTH(Item), Item, LENGTH(Page), Page, ItemType, DupCount);
