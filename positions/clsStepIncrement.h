#pragma once
// The notice of step increment: one employee's salary before and after, the adjustment split
// into merit and length of service, the dates and the signatory. It is stored once per
// employee and effectivity date (a second save from the same window replaces it) and printed with the notice's
// report. No widget: the notice window copies its boxes into a StepIncrementNotice and back.

#include "database/Currency.h"
#include "database/Statement.h"
#include "platform/report/ReportValues.h"

#include <QDate>
#include <QString>
#include <optional>

// A notice as it is on file: its employee, effectivity date and version.
struct NoticeOnFile {
    QString Empnum;
    QDate Effectivity;
    qint64 RowVersion = 0;
};

struct StepIncrementNotice {
    QString Empnum;             // the employee's number (a hidden box)
    QDate NoticeDate;           // "Date"
    QString EmployeeName;       // "Employee Name", as printed
    QString Department;         // the department's description
    QString Designation;        // the position's description
    QDate Effectivity;          // "Effectivity Date" of the new salary
    QDate AsOf;                 // "As of": the date of the current salary (printed, not stored)
    QString CurrentSalary;      // "P", the current basic monthly salary
    QString MeritSteps;         // "a) MERIT" steps, typed
    QString MeritAmount;        // typed
    QString ServiceSteps;       // "b) LENGTH OF SERVICE" steps
    QString ServiceAmount;
    QString Signatory;          // above "Hospital Administrator"
    QDate LastPromotion;        // "Date of Last Promotion / Entrance to Duty:"
    QString DateEmployed;       // the employee record's date employed, "MM/dd/yyyy" (printed)
    QString GradeCurrent;
    QString StepCurrent;
    QString GradeNew;
    QString StepNew;
    QString NewSalary;
    QString ReasonCode;         // "Reason For Change" (objSerRemarks)
    // The notice this one was loaded as (or last saved as); nothing for a new notice. A save
    // under another employee or date makes a new notice.
    std::optional<NoticeOnFile> OnFile;
};

// What the salary table's pick hands back; an empty Grade means nothing was picked.
struct SalaryPick {
    QString Grade;
    QString Step;
    QString Value;
};

// The company's texts the notice prints.
struct NoticeCompany {
    QString CompanyName;
    QString Address;
    QString PayrollMaster;
    QString OICPersonnel;
};

namespace clsStepIncrement {

inline const QString ReportFile = QStringLiteral("REPORTS\\NOSI.RPT");
inline const QString MultipleReportFile = QStringLiteral("REPORTS\\NOSI_Multiple.RPT");
inline const QString ReportTitle = QStringLiteral("NOTICE FOR CHANGE OF SALARY");
inline const QString ViewerCaption = QStringLiteral("Notice of Step Increment");

// "#,#00.00": thousands separated, at least two digits before the point (5 gives "05.00").
QString TwoDigitAmount(Currency amount);
// The amount a box holds, read as the statement reads it: "12,345.00" is 12345, an empty box
// or a text that is no number 0.
Currency BoxAmount(const QString& text);

// A salary table pick into the current row (grade, step, salary) or the new row, which also
// works the length of service out again. A pick that was cancelled changes nothing.
void ApplySalaryPick(StepIncrementNotice& notice, bool newRow, const SalaryPick& pick);
// Length of service: the new salary less the current one ("#,#00.00") and the new step less
// the current one, written as a plain number ("1", "-2", "0").
void ComputeLengthOfService(StepIncrementNotice& notice);

// What stops a save, as the message to show; empty when it may be saved.
QString CheckBeforeSave(const StepIncrementNotice& notice);
// The save statement: 21 values in the stored order, then the version loaded (NULL for a new
// notice, or one now saved under another employee or date).
Statement SaveStatement(const StepIncrementNotice& notice, const QString& preparedBy);
// The report values of one notice, by name (its dates but the effectivity written
// "MMMM dd, yyyy", as the window shows them; the effectivity, which finds the stored notice,
// as a date).
ReportValues ReportParameters(const StepIncrementNotice& notice, const NoticeCompany& company);
// The report values of every notice of one effectivity date, of the employees of the
// selected company (empty: everybody's).
ReportValues MultipleReportParameters(const QDate& effectivity, const NoticeCompany& company, const QString& companyCode);

// The signatory: the active employee holding item 1 ("First M. Last, M.D."), else the
// company's administrator without commas.
QString Signatory(const QString& administrator);
// The stored notice of an employee and effectivity date, or nothing. Its date employed comes
// from the employee record.
std::optional<StepIncrementNotice> Load(const QDate& effectivity, const QString& empnum);
// Stores the notice and returns it as it is on file now. Nothing is stored, and nothing comes
// back, when another user changed or removed the loaded notice since, or (for a new notice)
// stored one of the same employee and effectivity date.
std::optional<NoticeOnFile> Save(const StepIncrementNotice& notice, const QString& preparedBy);
// What the clerk is told when Save stored nothing.
QString ChangedByOther(const StepIncrementNotice& notice);

// The employee's department, designation, salary, grade, step and dates from the employee
// record, as a pick of the employee fills them; `today` becomes the effectivity date.
void LoadEmployeeDetails(StepIncrementNotice& notice, const QDate& today);

} // namespace clsStepIncrement
