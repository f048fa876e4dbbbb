-- The overtime window's right: the File menu's "Overtime" entries and the employee file's
-- Overtime button need it. Administrators set up before this right existed are granted it here.
INSERT INTO tbpPersonnelSettingsMenu (Code, SettingsGroup, Description, SortOrder) VALUES
    ('KEYEMPLOYEESOVERTIMEINDIVIDUAL', '1', 'Overtime', 13);

INSERT INTO tbpPersonnelUserSettings (UserID, Code, Status)
SELECT u.UserID, 'KEYEMPLOYEESOVERTIMEINDIVIDUAL', '1'
FROM tbpPersonnelUsers u
WHERE UPPER(SUBSTR(u.UserRights, 1, 2)) IN ('AA', 'AS')
AND NOT EXISTS (SELECT 1 FROM tbpPersonnelUserSettings s
                WHERE s.UserID = u.UserID AND s.Code = 'KEYEMPLOYEESOVERTIMEINDIVIDUAL');
