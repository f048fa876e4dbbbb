-- The employee list now honours the access rows, and a user without any sees no employee.
-- Administrators set up before that would lose the whole list: give those who have no
-- access row yet the row of all departments and report groups, as a new one is given.
INSERT INTO tbpPersonnelUserRights (UserID, DeptCode, RepGroup, Status)
SELECT u.UserID, '*', '*', '1'
FROM tbpPersonnelUsers u
WHERE UPPER(SUBSTR(u.UserRights, 1, 2)) IN ('AA', 'AS')
AND NOT EXISTS (SELECT 1 FROM tbpPersonnelUserRights r WHERE r.UserID = u.UserID);
