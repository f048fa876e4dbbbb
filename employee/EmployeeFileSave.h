#pragma once
// The statements of the employee file's Save All besides the record's group saves: the
// history rows and the service record row it writes, and the frame that makes the whole
// Save All one unit.

#include <QString>
#include <functional>

// "sp_SaveEmployeeHistory 'empnum','user','text','flag'".
void SaveEmployeeHistory(const QString& empnum, const QString& user, const QString& text, const QString& flag);

// The service record row of a Save All: today as the start date, no end date, the employee's
// position, monthly rate (in the salary's place, with pay cycle "A", two decimals), employment
// type, own company, nature and department, source "S", and zeros for the allowances; 22 values.
void SaveServiceRecordFromEmployeeFile(const QString& empnum, const QString& positionCode, const QString& monthRate,
                                       const QString& employmentTypeCode, const QString& companyCode,
                                       const QString& natureCode, const QString& userCode,
                                       const QString& departmentCode);

// Runs every write of one Save All in one transaction: either all of them land, or, when one
// fails, none does and its DatabaseError goes on to the caller.
void RunSaveAllInOneTransaction(const std::function<void()>& writes);
