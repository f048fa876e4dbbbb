-- PostgreSQL's autovacuum analyses a table once fifty of its rows have changed (and a tenth of
-- the rest): the small tables the reports join, a few pay periods or code lists, were never
-- analysed, and the planner took the six pay periods for hundreds of rows (the 13th month
-- projection sorted every pay line of the year on disk). These are analysed when a tenth of
-- their rows change, as the large tables are. (The program also gathers what changed as it
-- opens a database: PlannerStatistics.)
{{POSTGRESQL}} ALTER TABLE tbpPayrollPeriod SET (autovacuum_analyze_threshold = 0);
{{POSTGRESQL}} ALTER TABLE tbcLookupCodes SET (autovacuum_analyze_threshold = 0);
{{POSTGRESQL}} ALTER TABLE tbcPosition SET (autovacuum_analyze_threshold = 0);
{{POSTGRESQL}} ALTER TABLE TBCCOMPANYSETUP SET (autovacuum_analyze_threshold = 0);
