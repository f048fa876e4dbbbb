-- The companies of the installation, by code. The company profile adds its other columns.
CREATE TABLE TBCCOMPANYSETUP (
    Code TEXT NOT NULL PRIMARY KEY,
    CompanyName TEXT NOT NULL DEFAULT ''
);
