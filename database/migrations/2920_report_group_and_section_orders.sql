-- A list of one report group by job level (the confidential group's, and the job level list
-- with a group chosen) and a list of one section by name (the medical specialists, opened with
-- a section chosen) read their order's index from its start and tested each employee's group or
-- section, looking each up in the table: a group or section with few employees, or none, was
-- found only after the whole company was read (0.4 to 1.0 s at 100,000 employees before "No
-- records."). Each order led by the group or section reads that group's or section's employees
-- alone, in the order printed.
CREATE INDEX ix_tbpMaster_report_group_job_level_order ON tbpMaster (ReportGroupCode, LENGTH(PositionSortLevel), PositionSortLevel,
    Lastname, Firstname, Middlename, Empnum);
CREATE INDEX ix_tbpMaster_section_list_order ON tbpMaster (SectionCode, Lastname, Firstname, Middlename, Empnum);
-- PostgreSQL read the new personnel (newest first, then by name) from the date hired's index
-- backwards, sorting each day's employees by name: with statistics. Without them (a bulk load
-- not yet analysed) it took the list for a row or two and sorted all of it before the first
-- page. The order's own index, as SQLite has had since migration 2700, decides it either way.
{{POSTGRESQL}} CREATE INDEX ix_tbpMaster_hired_newest_order ON tbpMaster (DateEmployed DESC, Lastname, Firstname, Middlename, Empnum);
-- SQLite plans with statistics (migration 2740): the new indexes' are gathered now. (PostgreSQL's
-- are gathered by the program once its migrations are applied: PlannerStatistics.)
{{SQLITE}} ANALYZE tbpMaster;
