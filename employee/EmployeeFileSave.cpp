#include "EmployeeFileSave.h"

#include "database/Database.h"
#include "database/Statement.h"
#include "database/Transaction.h"
#include "startup/modPersonnel.h"

void SaveEmployeeHistory(const QString& empnum, const QString& user, const QString& text, const QString& flag)
{
    PayrollConnection().run(Statement(QStringLiteral("sp_SaveEmployeeHistory")).text(empnum).text(user).text(text).text(flag));
}

void SaveServiceRecordFromEmployeeFile(const QString& empnum, const QString& positionCode, const QString& monthRate,
                                       const QString& employmentTypeCode, const QString& natureCode,
                                       const QString& userCode, const QString& departmentCode)
{
    Statement s(QStringLiteral("sp_SaveEmployeeServiceRecord"));
    s.text(empnum).date(QDate::currentDate()).dateOrEmpty(QDate()).text(positionCode)
        .amount(Currency::parseOrZero(monthRate).rounded(2)).text(QStringLiteral("A")).number(0)
        .text(QStringLiteral("M")).text(employmentTypeCode).text(QStringLiteral("2")).text(natureCode);
    for (int i = 0; i < 8; ++i)
        s.number(0);
    s.text(QStringLiteral("S")).text(userCode).text(departmentCode);
    PayrollConnection().run(s);
}

void RunSaveAllInOneTransaction(const std::function<void()>& writes)
{
    Transaction tx(PayrollConnection());
    writes();
    tx.commit();
}
