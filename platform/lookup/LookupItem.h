#pragma once
// One row of a code list. For the employee list, code is the employee number,
// description the name as "LASTNAME, FIRSTNAME MIDDLENAME", and the name parts are kept apart.

#include <QString>

struct LookupItem {
    QString code;
    QString description;
    QString lastname;
    QString firstname;
    QString middlename;
};
