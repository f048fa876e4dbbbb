#pragma once
// The allowance grant and its removal, without widgets: what the allowance list hands to the
// entry and delete windows (the code travels as its own value, never cut from the title),
// the flag texts, the checks before a save, the statements and the messages after them.
// "All employees" means every employee of the selected company (all of them with one
// company); the windows ask first, naming how many employees a statement touches.

#include "database/Statement.h"
#include "platform/ui/EntryStatement.h"
#include "platform/ui/FormRecord.h"

#include <QString>
#include <optional>

class Database;

// One grant as the list gives it to either window.
struct AllowanceGrant {
    QString code;
    QString description;
    QString empnum;
    QString empName;       // "LAST, FIRST M." as the list shows it
    QString amount;        // the amount, or the percentage of a salary percentage grant
    QString dateGranted;   // "MM/dd/yyyy" or empty
    QString status;        // "1 - ACTIVE": its first character is the status digit
    bool percentage = false;
    LoadedRow loaded = {};   // the list's row an edit was opened on; empty for a new grant

    QString Title() const { return code + QStringLiteral(" - ") + description; }
};

namespace Allowance {
inline const QString MessageTitle = QStringLiteral("Employee Allowance");
inline const QString DeleteTitle = QStringLiteral("Delete Allowance");
inline const QString CloseQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");
// The calculation list's two entries, as they always read (blanks included).
inline const QString FixedAmount = QStringLiteral("01 - Fixed Amount        ");
inline const QString SalaryPercentage = QStringLiteral("02 - Salary Percentage   ");
// The entry's fields a refusal names.
inline const QString AmountField = QStringLiteral("Amount");
inline const QString DateGrantedField = QStringLiteral("DateGranted");

// "Changes has been succesfully applied to NAME." or "... to ALL EMPLOYEES."
QString CompletionMessage(bool thisEmployeeOnly, const QString& empName);
// The company "all employees" reaches: the selected one when the program keeps several, else none.
QString CompanyInScope();
} // namespace Allowance

class clsAllowanceEntry {
public:
    explicit clsAllowanceEntry(AllowanceGrant grant);

    const AllowanceGrant& grant() const { return grant_; }

    // What the window's controls hold.
    bool percentage = false;        // the calculation chosen
    bool active = true;
    QString amountText;
    QString dateText;               // the date box's text: "MM/dd/yyyy", partial or empty
    bool thisEmployeeOnly = true;

    // this employee only, salary percentage, active: "111", "000", ...
    QString FlagText() const;
    // An empty amount, one that is no number, beyond an amount's range or negative, and an empty date
    // box or one that holds something that is no date, are refused (Allowance::AmountField,
    // DateGrantedField).
    std::optional<RecordRefusal> check() const;
    Statement statement(const QString& company) const;
    // How many employees a grant to all employees would reach.
    static int EmployeesInScope(Database& db, const QString& company);
    QString AllEmployeesQuestion(int employees) const;
    // Writes the grant; the rows it changed. An edit is saved only while its row is on file as
    // the list read it: one another user changed or removed since raises DatabaseError (a
    // refusal) and nothing is written. A new grant to this employee only is never written over
    // one of the same code on file: it is refused (OnFileMessage).
    int save(Database& db, const QString& company) const;
    QString OnFileMessage() const;

private:
    AllowanceGrant grant_;
};

class clsDeleteAllowance {
public:
    explicit clsDeleteAllowance(AllowanceGrant grant);

    const AllowanceGrant& grant() const { return grant_; }

    bool matchDate = false;
    bool matchStatus = false;     // starts ticked when the grant's status digit is 1
    bool thisEmployeeOnly = true;

    // this employee only, match the date, match the status: "110", "001", ...
    QString FlagText() const;
    Statement statement(const QString& company) const;
    // How many grants the statement would remove.
    int MatchingGrants(Database& db, const QString& company) const;
    QString AllEmployeesQuestion(int grants) const;
    // Removes the grants; how many went.
    int remove(Database& db, const QString& company) const;

private:
    AllowanceGrant grant_;
};
