-- SQLite plans without statistics unless asked for them: it then takes an equality on the
-- company as selective and reads the company's employees through the company's index, sorting
-- every one of them for a list in another order, where the index of the list's own order reads
-- its first page at once. With statistics it knows that a company holds most employees and
-- reads the list's index. The statistics are gathered here once, after the indexes above, and
-- kept current by the program (PRAGMA optimize as a connection closes, database/Database.cpp).
-- PostgreSQL keeps its own (autovacuum).
{{SQLITE}} ANALYZE;
