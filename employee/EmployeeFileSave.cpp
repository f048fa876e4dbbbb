/*
 * Writes the employee file's history row and service record row on the payroll connection. It also
 * wraps a whole Save All in one transaction, inside which those writes can run.
 */
#include "EmployeeFileSave.h"

#include "ServiceRecordRow.h"
#include "database/Database.h"
#include "database/DateText.h"
#include "database/Statement.h"
#include "database/Transaction.h"
#include "startup/modPersonnel.h"

void SaveEmployeeHistory(const QString& empnum, const QString& user, const QString& text, const QString& flag)
{
    // The four values are passed in order as bound text parameters.
    PayrollConnection().run(Statement(QStringLiteral("sp_SaveEmployeeHistory")).text(empnum).text(user).text(text).text(flag));
}

void SaveServiceRecordFromEmployeeFile(const QString& empnum, const QString& positionCode, const QString& monthRate,
                                       const QString& employmentTypeCode, const QString& companyCode,
                                       const QString& natureCode, const QString& userCode,
                                       const QString& departmentCode)
{
    ServiceRecordRow row;
    row.Empnum = empnum;
    // The start date is the machine's date at the time of the call, in DateText form.
    row.DateStart = DateText::fromDate(QDate::currentDate());
    row.PositionCode = positionCode;
    row.Salary = monthRate;
    row.SalCycleCode = QStringLiteral("A");
    row.AllowCycleCode = QStringLiteral("M");
    row.EmpTypeCode = employmentTypeCode;
    row.CompanyCode = companyCode;
    row.RemarksCode = natureCode;
    row.Source = QStringLiteral("S");
    row.UserCode = userCode;
    row.Department = departmentCode;
    // The statement is built from the filled row and run on the same payroll connection that
    // RunSaveAllInOneTransaction uses.
    PayrollConnection().run(ServiceRecordFileSaveStatement(row));
}

void RunSaveAllInOneTransaction(const std::function<void()>& writes)
{
    Transaction tx(PayrollConnection());
    // commit is reached only if writes returns normally. An exception from any write skips the
    // commit and leaves the transaction to tx's destructor.
    writes();
    tx.commit();
}
