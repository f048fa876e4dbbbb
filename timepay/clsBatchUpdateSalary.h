#pragma once
// The batch salary update without its window: the scope (every department or one, every
// report group or one), the two amounts, their checks in the window's order, and the one
// statement that has the database raise the salaries of the employees in scope.

#include "database/Currency.h"
#include "database/Statement.h"

#include <QString>
#include <optional>

namespace clsBatchUpdateSalary {

struct Entry {
    bool chooseDepartment = false;   // "Choose a department" rather than "All departments"
    QString departmentCode, departmentDescription;
    bool chooseGroup = false;        // "Choose a particular group" rather than "All Groups"
    QString groupCode, groupDescription;
    QString daily, monthly;          // the amount boxes as typed
};

// A typed amount read strictly: digits with at most one decimal point, thousands commas only
// after every three digits ("1,000.25"); anything else (a sign, an exponent, letters, "1,2,3",
// an empty box) is no amount.
std::optional<Currency> StrictAmount(const QString& text);

struct Refusal {
    enum class Focus { Department, Group, Daily, Monthly };
    QString message;
    Focus focus;
};
inline const QString MessageTitle = QStringLiteral("Message");
// %1 the box's caption, %2 its text.
inline const QString MisplacedCommas =
    QStringLiteral("%1: the thousands separators of \"%2\" are out of place (one after every three digits: 1,234.50). Please check.");

// The first failing check, in the window's order, or nothing when the update may run.
std::optional<Refusal> ValidateBatchUpdate(const Entry& entry);

// "sp_Save_BatchUpdateSalary": department code, report group code (each '' for all), the
// daily and the monthly amount as parsed, the company whose employees it takes ('' all) and,
// when given, how many of those employees the clerk was told a batch raised today already (the
// update is then refused if more were by the time it runs). Only for an entry that passed the
// checks.
Statement UpdateStatement(const Entry& entry, const QString& companyCode, std::optional<int> raisedTodayTold = std::nullopt);
// Runs it; gives the number of employees updated.
int Update(const Entry& entry, const QString& companyCode, std::optional<int> raisedTodayTold = std::nullopt);

// What the update of an entry's scope would take ("BatchUpdateSalaryCount"): the employees,
// those of them paid by the day (salary scheme "D"; the others are paid by the month), and
// those a batch salary update raised today already.
struct Scope {
    int employees = 0;
    int paidByTheDay = 0;
    int raisedToday = 0;
};
Scope Count(const Entry& entry, const QString& companyCode);

// The question before the update: which rate of whom each amount raises, and how many of
// these employees a batch raised today already.
QString Question(const Entry& entry, const Scope& scope);
// What follows an update that changed `employees` employees (more than 0).
QString UpdatedMessage(int employees);
// An update that would change, or changed, nobody.
inline const QString NobodyUpdated =
    QStringLiteral("No salary was updated: no employee who has not resigned is in the chosen department and report group.");

} // namespace clsBatchUpdateSalary
