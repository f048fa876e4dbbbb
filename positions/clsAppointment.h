#pragma once
// The appointment the letter of appointment prints: one row per employee with the
// department, position, effectivity date and basic salary. A save replaces the employee's
// row as a whole (the old one goes only when the new one is written), never one another user
// saved since it was read.

#include "database/Currency.h"
#include "platform/report/ReportValues.h"

#include <QDate>
#include <QString>
#include <optional>

struct Appointment {
    QString Empnum;
    QString DepartmentCode;
    QString DepartmentDesc;
    QString PositionCode;
    QString PositionDesc;
    QDate EffectivityDate;
    QString Salary;            // as typed
};

namespace clsAppointment {

inline const QString ReportFile = QStringLiteral("REPORTS\\LetterofAppointment.rpt");
inline const QString ViewerCaption = QStringLiteral("Letter of Appointment");

// The boxes a failing check sends the focus to.
enum class Field { None, Employee, Department, Position, Salary };
struct Check {
    QString message;           // empty: the appointment may be saved
    Field focus = Field::None;
};

// A salary as a plain amount: digits with an optional point and decimals, thousands
// separators dropped ("25,000.50"); a sign, an exponent or any other character is refused.
std::optional<Currency> SalaryAmount(const QString& text);

// The checks of a save, in their order; the employee must be on file.
Check CheckBeforeSave(const Appointment& appointment);

// The stored appointment of the employee, or nothing.
std::optional<Appointment> Load(const QString& empnum);
// Replaces the employee's appointment in one transaction; false when the employee is not on
// file (nothing is written). The salary must have passed CheckBeforeSave. `loaded` is the
// appointment read for this employee (none: the employee had none): the one on file is
// replaced only while it is still as read, and with none read an appointment is written only
// while the employee has none; otherwise the save is refused (a DatabaseError refusal in the
// user's words) and nothing is written.
bool Save(const Appointment& appointment, const std::optional<Appointment>& loaded);

// The letter's one report value: the employee number without blanks around it (EmployeeNumber).
ReportValues ReportParameters(const QString& empnum);

} // namespace clsAppointment
