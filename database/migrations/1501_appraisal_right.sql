-- The appraisal windows' right: the File menu's "Appraisal" entries need it. Administrators
-- hold every right of the list (they are granted the whole list when they are set up); those
-- set up before this right existed are granted it here.
INSERT INTO tbpPersonnelSettingsMenu (Code, SettingsGroup, Description, SortOrder) VALUES
    ('KEYAPPRAISAL', '1', 'Appraisal', 13);

INSERT INTO tbpPersonnelUserSettings (UserID, Code, Status)
SELECT u.UserID, 'KEYAPPRAISAL', '1'
FROM tbpPersonnelUsers u
WHERE UPPER(SUBSTR(u.UserRights, 1, 2)) IN ('AA', 'AS')
AND NOT EXISTS (SELECT 1 FROM tbpPersonnelUserSettings s
                WHERE s.UserID = u.UserID AND s.Code = 'KEYAPPRAISAL');
