/*
 * Validates, saves and removes an employee's allowance grants. clsAllowanceEntry checks the amount
 * and date typed into the entry, then builds sp_SaveEmployeeAllowance from a three-digit flag
 * text, the employee, the code, the amount and the date, and writes it through RunGuardedSave.
 * clsDeleteAllowance builds sp_DeleteEmployeeAllowance from the same kind of flags, and can count
 * what it would remove by passing the same values to AllowanceDeleteCount. A company code is added
 * to either statement only when it reaches all employees and a company is in scope.
 */
#include "clsAllowanceEntry.h"

#include "database/Currency.h"
#include "database/Database.h"
#include "database/DateText.h"
#include "startup/modEmployeeSelection.h"

namespace {

// Each flag is one digit; three are joined, so this employee only, fixed amount and active give
// "101".
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

Statement withCompany(Statement s, const QString& company)
{
    // An empty company adds no value, so the statement then carries one parameter fewer.
    if (!company.isEmpty())
        s.text(company);
    return s;
}

int countOf(const Recordset& rows)
{
    // The count is the first cell of the first row; a result with no rows reads 0.
    return rows.rowCount() > 0 ? rows.value(0, 0).toInt() : 0;
}

} // namespace

QString Allowance::CompletionMessage(bool thisEmployeeOnly, const QString& empName)
{
    return thisEmployeeOnly ? QStringLiteral("Changes has been succesfully applied to ") + empName.toUpper() + QLatin1Char('.')
                            : QStringLiteral("Changes has been succesfully applied to ALL EMPLOYEES.");
}

QString Allowance::CompanyInScope()
{
    const EmployeeSelection::CompanyScope scope = EmployeeSelection::CurrentCompanyScope();
    // With a single company the result is empty, which withCompany leaves out.
    return scope.isMultipleCompany == QLatin1String("1") ? scope.selectedCompanyCode : QString();
}

clsAllowanceEntry::clsAllowanceEntry(AllowanceGrant grant)
    : percentage(grant.percentage),
      active(grant.status.trimmed().left(1) == QLatin1String("1")),
      amountText(grant.amount),
      dateText(grant.dateGranted),
      grant_(std::move(grant))
{
}

QString clsAllowanceEntry::FlagText() const
{
    return flag(thisEmployeeOnly) + flag(percentage) + flag(active);
}

std::optional<RecordRefusal> clsAllowanceEntry::check() const
{
    // An empty box is refused as well: it would be stored as 0.00 and as no date.
    const QString amount = amountText.trimmed();
    if (amount.isEmpty())
        return RecordRefusal{QStringLiteral("Amount is empty. Please enter the amount."), Allowance::AmountField};
    const std::optional<Currency> value = Currency::parse(amount);
    if (!value)
        return RecordRefusal{QStringLiteral("Invalid Amount. Please check."), Allowance::AmountField};
    // Zero passes this check; only amounts below 0.00 are refused.
    if (value->raw() < 0)
        return RecordRefusal{QStringLiteral("Amount is negative. Please enter an amount of 0.00 or more."),
                             Allowance::AmountField};
    const QString date = dateText.trimmed();
    // The date box's empty mask text counts as no date.
    if (date.isEmpty() || date == QLatin1String("--/--/----"))
        return RecordRefusal{QStringLiteral("Date Granted is empty. Please enter the date granted."),
                             Allowance::DateGrantedField};
    if (!DateText::toDate(date).isValid())
        return RecordRefusal{InvalidDateMessage, Allowance::DateGrantedField};
    return std::nullopt;
}

Statement clsAllowanceEntry::statement(const QString& company) const
{
    Statement s(QStringLiteral("sp_SaveEmployeeAllowance"));
    s.text(FlagText()).text(grant_.empnum).text(grant_.code);
    // After check() has passed, the parse succeeds; the default Currency only covers a statement
    // built without that check.
    s.amount(Currency::parse(amountText.trimmed()).value_or(Currency()));
    s.dateOrEmpty(DateText::toDate(dateText.trimmed()));
    // A grant to this employee alone never carries the company, even when one is in scope.
    return thisEmployeeOnly ? s : withCompany(s, company);
}

int clsAllowanceEntry::EmployeesInScope(Database& db, const QString& company)
{
    return countOf(db.run(withCompany(Statement(QStringLiteral("AllowanceEmployeeCount")), company)));
}

QString clsAllowanceEntry::AllEmployeesQuestion(int employees) const
{
    return QStringLiteral("This grants %1 to ALL %2 employees. Do you want to continue?").arg(grant_.Title()).arg(employees);
}

QString clsAllowanceEntry::OnFileMessage() const
{
    return QStringLiteral("Nothing was saved: the allowance %1 is already granted to this employee.\n\n"
                          "Select it in the allowance list to change it.")
        .arg(grant_.Title());
}

int clsAllowanceEntry::save(Database& db, const QString& company) const
{
    int changed = 0;
    // A new grant to the employee is added only while the employee holds none of the code; a
    // grant to all employees changes every grant of the code on file, as its question said.
    const bool adding = grant_.loaded.isEmpty() && thisEmployeeOnly;
    const Statement s = statement(company);
    // The lambda supplies the message shown when the grant is already on file.
    RunGuardedSave(db, grant_.loaded, {adding ? AddingStatement(s) : s}, &changed, [this] { return OnFileMessage(); });
    return changed;
}

clsDeleteAllowance::clsDeleteAllowance(AllowanceGrant grant)
    : matchStatus(grant.status.left(1) == QLatin1String("1")), grant_(std::move(grant))
{
}

QString clsDeleteAllowance::FlagText() const
{
    return flag(thisEmployeeOnly) + flag(matchDate) + flag(matchStatus);
}

Statement clsDeleteAllowance::statement(const QString& company) const
{
    Statement s(QStringLiteral("sp_DeleteEmployeeAllowance"));
    s.text(FlagText()).text(grant_.empnum).text(grant_.code).text(grant_.dateGranted).text(grant_.status.left(1));
    return thisEmployeeOnly ? s : withCompany(s, company);
}

int clsDeleteAllowance::MatchingGrants(Database& db, const QString& company) const
{
    Statement count = statement(company);
    Statement s(QStringLiteral("AllowanceDeleteCount"));
    // The delete statement's values are copied in order, so the count uses the same flags,
    // employee, code, date, status and company as the removal.
    for (const SqlValue& v : count.values())
        s.value(v);
    return countOf(db.run(s));
}

QString clsDeleteAllowance::AllEmployeesQuestion(int grants) const
{
    return QStringLiteral("This deletes %1 from ALL employees: %2 employee(s) hold it. Do you want to continue?")
        .arg(grant_.Title())
        .arg(grants);
}

int clsDeleteAllowance::remove(Database& db, const QString& company) const
{
    // The result is the rows the procedure reports as affected.
    return db.run(statement(company)).affectedRows();
}
