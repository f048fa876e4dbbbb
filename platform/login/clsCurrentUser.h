#pragma once
// The login component: signs the user on against the users in the database and holds
// the session (who is signed on, the department code, the rights text) and the open
// shared connection. The password is checked and forgotten: nothing here keeps it.
//
// Calling order: setPasswordDeptCode("HR"), ShowMain(), Connected(), then the rest.

#include <QString>

class Database;
struct StoredUser;

class clsCurrentUser {
public:
    explicit clsCurrentUser(Database& connection);   // the program's open database

    // Written "HR" before ShowMain; after sign-on, the signed-on user's department code.
    QString PasswordDeptCode() const { return passwordDeptCode_; }
    void setPasswordDeptCode(const QString& code) { passwordDeptCode_ = code; }

    // Sign-on (the first-administrator step when the database has no users yet);
    // returns when signed on or given up.
    void ShowMain();
    // True only after a verified sign-on on an open connection.
    bool Connected() const { return connected_; }

    QString EmployeeCode() const { return employeeCode_; }
    QString EmployeeName() const { return employeeName_; }
    QString ServerName() const;
    QString UserID() const;
    QString ServerPassword() const { return {}; }   // always empty: the password is never kept
    QString UserRights() const { return userRights_; }
    QString ConnectionStr() const;                   // the connection's address, without any password
    Database& sqlConnection() const { return connection_; }

    // Tries before ShowMain gives up on wrong passwords.
    static constexpr int MaxAttempts = 3;

private:
    bool firstAdministrator();
    void signOnAs(const StoredUser& user);

    Database& connection_;
    QString passwordDeptCode_;
    bool connected_ = false;
    QString employeeCode_;
    QString employeeName_;
    QString userRights_;
};
