-- The people who may sign on. The password is kept only as an Argon2id hash string;
-- there is no built-in account: the first administrator is created on first run.
CREATE TABLE tbpPersonnelUsers (
    UserID TEXT NOT NULL PRIMARY KEY,
    UserName TEXT NOT NULL DEFAULT '',
    DepartmentCode TEXT NOT NULL DEFAULT '',
    UserRights TEXT NOT NULL DEFAULT '',
    PasswordHash TEXT NOT NULL,
    Active INTEGER NOT NULL DEFAULT 1
);
