#pragma once
// One period of an employee's service, as the windows that write it hold it: the texts of
// their boxes, in the order the save statement carries them. The service record window
// sends all 24; the employee file's Save All sends the first 22.

#include "database/Statement.h"

#include <QString>

struct ServiceRecordRow {
    QString Empnum;
    QString DateStart;        // "MM/dd/yyyy" or empty
    QString DateEnd;          // "MM/dd/yyyy" or empty
    QString PositionCode;     // objPosition
    QString Salary;           // as the box shows it ("12,345.50"); sent with two decimals
    QString SalCycleCode;     // objPayCycle
    QString Allowance;
    QString AllowCycleCode;   // objPayCycle
    QString EmpTypeCode;      // objEmployType
    QString CompanyCode;      // objCompany
    QString RemarksCode;      // objSerRemarks
    QString MonthRate;
    QString Longevity;
    QString HazardPay;
    QString PERA;
    QString AddCom;
    QString Laundry;
    QString Subsistence;
    QString Masteral;
    QString Source;           // "E" the service record window, "S" the employee file
    QString UserCode;         // the signed-on user's employee code
    QString Department;       // objdepartment
    QString Remarks;
    QString EndStatus;
};

// "sp_SaveEmployeeServiceRecord" with all 24 values.
Statement ServiceRecordSaveStatement(const ServiceRecordRow& row);

// The employee file's form: values 1 to 22, the allowance and the eight details as bare zeros.
Statement ServiceRecordFileSaveStatement(const ServiceRecordRow& row);

// "sp_DeleteEmployeeServiceRecord 'empnum','start',salary": the listed row's employee number,
// start date and salary (as the list shows it; sent with two decimals and no separators).
Statement ServiceRecordDeleteStatement(const QString& empnum, const QString& dateStart, const QString& salary);
