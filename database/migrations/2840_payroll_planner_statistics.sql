-- SQLite's statistics of the payroll periods and of the indexes migration 2820 added. A database
-- whose periods were filled after its statistics were first gathered (a bulk load, the sample
-- tool) has none for them until a connection that read them closes (PRAGMA optimize), and the
-- reports read on connections of their own that cannot write them. Taking the periods as many,
-- SQLite read every result of the period and sorted its employees before the first row of a
-- summary by employee (the diskette remittances: 0.6-0.9 s at 100,000 employees, where knowing
-- the periods are few it reads the employees in name order and prints the first at once).
-- PostgreSQL keeps its own (autovacuum).
{{SQLITE}} ANALYZE tbpPayrollPeriod;
{{SQLITE}} ANALYZE ix_tbpPayrollResult_department_name;
{{SQLITE}} ANALYZE ix_tbpPayrollResultItem_adjustments;
