#pragma once
// An employee's employment authorization remarks, as the report parameters window reads and
// keeps them: read when the employee is picked for the authorization (report code 101) and
// written back for that same employee, by the trimmed number they were read with, only while
// that report is the one shown and only when the text differs from what is stored.

#include <QString>

class Database;

class clsAuthorizationRemarks {
public:
    // Reads the remarks of the picked employee (empty when none are stored) and remembers
    // the employee. Raises DatabaseError.
    QString Load(Database& db, const QString& empnum);
    // Keeps the trimmed text for the employee last loaded when reportCode is 101 and the
    // text differs from what is stored; true when it wrote. Raises DatabaseError.
    bool SaveIfChanged(Database& db, int reportCode, const QString& remarks);

    const QString& Empnum() const { return empnum_; }
    // Forgets the employee (the window closed).
    void Clear();

private:
    QString empnum_;
    QString stored_;
};
