-- The plain code lists of the lookup component (genders, departments, leave codes, ...):
-- one row per code, named by the list it belongs to. Codes are unique per list, and so
-- are descriptions, because windows map a description back to its code. Both compare
-- without regard to letter case, as codes are typed in either.
CREATE TABLE tbcLookupCodes (
    ListName TEXT NOT NULL,
    Code TEXT NOT NULL,
    Description TEXT NOT NULL,
    PRIMARY KEY (ListName, Code)
);

CREATE UNIQUE INDEX ux_tbcLookupCodes_code ON tbcLookupCodes (ListName, UPPER(Code));

CREATE UNIQUE INDEX ux_tbcLookupCodes_description ON tbcLookupCodes (ListName, UPPER(Description));

-- ZIP codes and their places.
CREATE TABLE tbcZIPCodes (
    Code TEXT NOT NULL PRIMARY KEY,
    Description TEXT NOT NULL
);

CREATE UNIQUE INDEX ux_tbcZIPCodes_code ON tbcZIPCodes (UPPER(Code));

CREATE UNIQUE INDEX ux_tbcZIPCodes_description ON tbcZIPCodes (UPPER(Description));
