-- The attendance window's right: the File menu's "Attendance" entries and the employee
-- file's Attendance button need it. Administrators hold every right of the list (they are
-- granted the whole list when they are set up); those set up before this right existed are
-- granted it here.
INSERT INTO tbpPersonnelSettingsMenu (Code, SettingsGroup, Description, SortOrder) VALUES
    ('KEYEMPLOYEESATTENDANCEINDIVIDUAL', '1', 'Attendance', 12);

INSERT INTO tbpPersonnelUserSettings (UserID, Code, Status)
SELECT u.UserID, 'KEYEMPLOYEESATTENDANCEINDIVIDUAL', '1'
FROM tbpPersonnelUsers u
WHERE UPPER(SUBSTR(u.UserRights, 1, 2)) IN ('AA', 'AS')
AND NOT EXISTS (SELECT 1 FROM tbpPersonnelUserSettings s
                WHERE s.UserID = u.UserID AND s.Code = 'KEYEMPLOYEESATTENDANCEINDIVIDUAL');
