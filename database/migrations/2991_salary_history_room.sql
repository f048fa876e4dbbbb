-- PostgreSQL: a batch raise closes the open period of every employee it raises (the row's
-- DateCovered), and a second raise the same day gives each of its own rows the new rate. A changed
-- row is written as a new version of it; where its page is full, the version goes to another page
-- and both of the history's indexes get an entry for it, which took a raise of 100,000 employees
-- over a second more than the change itself. Neither changed column is indexed, so with room on
-- the page the new version is written beside the old one and no index is touched (a heap-only
-- update). The history's pages are now filled to 60%, and the table is written again at once so
-- that the rows on file have the room too; a raise writes its own rows so, and the next raise
-- closes them on their pages.
--
-- SQLite writes a changed row where it stands.
{{POSTGRESQL}} ALTER TABLE tbpEmployeeRateHistory SET (fillfactor = 60);
{{POSTGRESQL}} CLUSTER tbpEmployeeRateHistory USING tbpemployeeratehistory_pkey;
{{POSTGRESQL}} ANALYZE tbpEmployeeRateHistory;
