-- The plantilla item manager has a right of its own under the Setup menu's main build files,
-- granted to the users whose rights text marks them as administrators.
INSERT INTO tbpPersonnelSettingsMenu (Code, SettingsGroup, Description, SortOrder)
VALUES ('KEYPLANTILLAITEMMANAGER', '2', 'Plantilla Item Manager', 4);

INSERT INTO tbpPersonnelUserSettings (UserID, Code, Status)
SELECT u.UserID, 'KEYPLANTILLAITEMMANAGER', '1'
FROM tbpPersonnelUsers u
WHERE UPPER(SUBSTR(u.UserRights, 1, 2)) IN ('AA', 'AS');
