/*
 * Writes the sample payroll periods and, for each payee, the result row, payslip lines and loan
 * balances of every half-month in which they were employed. A generator seeded from the employee
 * number draws the payee's absences, lateness, overtime, adjustments, loans, and cash or canteen
 * choices. WriteSamplePayroll derives gross pay, contributions, tax, deductions and net pay from
 * the monthly, daily and hourly rates. WriteSamplePayrollPeriods records the same dates that
 * SamplePayrollDates lists, and the results use those dates as their pay dates.
 */
#include "SamplePayroll.h"

#include "database/Database.h"
#include "database/Statement.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

// Whole pesos.
Currency pesos(std::int64_t units) { return Currency::fromUnits(units); }
// A rate given in hundredths of a percent (450 = 4.5 %).
Currency percent(std::int64_t hundredths) { return Currency::fromRaw(hundredths); }
// Rounds to two decimals, as the payslip shows amounts.
Currency cents(Currency amount) { return amount.rounded(2); }

// The withholding tax of a half-month's taxable pay: the base tax of its bracket and the
// bracket's rate over the bracket's start.
Currency halfMonthTax(Currency taxable)
{
    // baseCents is converted by ×100 into the raw unit, which is a ten-thousandth (percent(450) is
    // 0.045).
    struct Bracket { std::int64_t from; std::int64_t baseCents; std::int64_t rate; };
    static const Bracket brackets[] = {{333333, 11677070, 3500}, {83333, 1677070, 3000}, {33333, 427070, 2500},
                                       {16667, 93750, 2000},     {10417, 0, 1500}};
    // Brackets are checked from the highest start down, and the first one exceeded wins. Taxable
    // 20000 exceeds 16667, so the tax is 937.50 + 3333 × 20% = 1604.10. Taxable at or below 10417,
    // including a negative amount, gives zero.
    for (const Bracket& b : brackets) {
        if (taxable > pesos(b.from))
            return cents(Currency::fromRaw(b.baseCents * 100) + (taxable - pesos(b.from)) * percent(b.rate));
    }
    return Currency();
}

struct Loan {
    const char* kind;
    QString number;
    QDate granted;
    Currency amount;
    Currency perPeriod;
    int paidBefore;     // amortizations deducted before the first sample period
};

} // namespace

QList<QDate> SamplePayrollDates()
{
    return {QDate(2024, 3, 31), QDate(2024, 4, 15), QDate(2024, 4, 30),
            QDate(2024, 5, 15), QDate(2024, 5, 31), QDate(2024, 6, 15)};
}

void WriteSamplePayrollPeriods(Database& db)
{
    for (const QDate& paid : SamplePayrollDates()) {
        const bool firstHalf = paid.day() <= 15;
        db.run(Statement(QStringLiteral("PayrollPeriodAdd"))
                   .date(paid).date(QDate(paid.year(), paid.month(), firstHalf ? 1 : 16)).date(paid)
                   .number(paid.year()).number(paid.month()).text(firstHalf ? QStringLiteral("1") : QStringLiteral("2"))
                   .text(QString::number((paid.month() + 2) / 3)));
    }
}

void WriteSamplePayroll(Database& db, const SamplePayee& p)
{
    // Independent of the sample's Dice, so a payee's figures depend only on the employee number.
    QRandomGenerator rng(quint32(qHash(p.empnum)) ^ 20240615u);
    const auto between = [&rng](int low, int high) { return low + int(rng.bounded(quint32(high - low + 1))); };
    const auto chance = [&between](int percentage) { return between(1, 100) <= percentage; };

    const Currency day = p.dayRate;
    const Currency hour = p.hourRate;
    // Salary credits and ceilings of the contributions, per month.
    const Currency sssCredit = std::min(p.monthRate, pesos(30000));
    const Currency medicareBase = std::clamp(p.monthRate, pesos(10000), pesos(100000));
    QList<Loan> loans;
    if (chance(25))
        loans << Loan{"SSS", QStringLiteral("SL-") + p.empnum, QDate(2023, between(1, 12), 10), pesos(20000), pesos(500), between(2, 20)};
    if (chance(20))
        loans << Loan{"PAGIBIG", QStringLiteral("ML-") + p.empnum, QDate(2023, between(1, 12), 20), pesos(30000), pesos(600), between(2, 20)};
    // A payee without a bank account is always paid in cash.
    const bool cash = p.bankAccount.isEmpty() || chance(12);
    const bool canteen = chance(30);

    // Only periods actually paid are counted, and the count feeds the loan balances.
    int periodsPaid = 0;
    for (const QDate& paid : SamplePayrollDates()) {
        const QDate start(paid.year(), paid.month(), paid.day() <= 15 ? 1 : 16);
        // Someone who resigned on 2024-04-10 is paid for 3/31 and 4/15 but skipped from 4/30 on,
        // whose period starts on 4/16.
        if (p.hired > paid || (p.resigned.isValid() && p.resigned < start))
            continue;
        ++periodsPaid;
        const int absent = chance(85) ? 0 : between(1, 2);
        const Currency late = chance(75) ? Currency() : Currency::fromRaw(between(1, 8) * 2500);   // quarter hours
        const Currency overtime = chance(70) ? Currency() : pesos(between(2, 12));
        // For example, with a monthly rate of 20000, one absence at a daily rate of 900 and half
        // an hour late at an hourly rate of 112.50, the basic pay is 10000 − 900 − 56.25 =
        // 9043.75.
        const Currency basic = cents(p.monthRate / 2 - day * absent - hour * late);
        const Currency overtimePay = cents(hour * overtime * percent(12500));
        const Currency allowance = pesos(1000);
        // A 6% chance of an adjustment. It is a raise of 200 to 1000 seventy percent of the time,
        // and otherwise a cut of 100 to 400.
        const Currency adjustment = chance(6) ? pesos(chance(70) ? between(2, 10) * 100 : -between(1, 4) * 100) : Currency();
        // The mid-year bonus, half a month's rate, comes with its payroll date; it is not taxed.
        const Currency bonus = paid == QDate(2024, 5, 15) ? cents(p.monthRate / 2) : Currency();
        const Currency gross = basic + overtimePay + allowance + adjustment + bonus;

        // A month's contributions are taken half in each half-month.
        const Currency sssEmployee = cents(sssCredit * percent(450) / 2);
        const Currency sssEmployer = cents(sssCredit * percent(950) / 2);
        const Currency sssEC = pesos(sssCredit < pesos(15000) ? 5 : 15);
        const Currency medicare = cents(medicareBase * percent(250) / 2);
        const Currency pagibig = pesos(100);
        // When this exceeds gross, taxable goes negative and the tax is zero.
        const Currency nonTaxable = allowance + bonus + sssEmployee + medicare + pagibig;
        const Currency taxable = gross - nonTaxable;
        const Currency tax = halfMonthTax(taxable);
        Currency loanDeduction;
        for (const Loan& loan : loans)
            loanDeduction += loan.perPeriod;
        const Currency other = canteen ? pesos(250) : Currency();
        const Currency deductions = sssEmployee + medicare + pagibig + tax + loanDeduction + other;

        // Absent days are taken off the fixed half-month, leaving for example 9.875 after one
        // absence.
        const Currency paidDays = pesos(87) / 8 - pesos(absent);   // 10.875 working days a half-month
        Statement result(QStringLiteral("PayrollResultAdd"));
        // A cash payee's bank account is written empty even when one is on file.
        result.date(paid).text(p.empnum).text(p.company).text(p.department).text(cash ? "C" : "B")
            .text(cash ? QString() : p.bankAccount)
            .amount(paidDays).amount(pesos(absent)).amount(late).amount(Currency()).amount(overtime)
            .amount(basic).amount(overtimePay).amount(allowance).amount(adjustment).amount(bonus).amount(gross)
            .amount(nonTaxable)
            .amount(sssEmployee).amount(sssEmployer).amount(sssEC).amount(sssEmployee + sssEmployer + sssEC)
            .amount(medicare).amount(medicare).amount(medicare * 2)
            .amount(pagibig).amount(pagibig).amount(pagibig * 2)
            .amount(taxable).amount(tax).amount(loanDeduction).amount(other).amount(deductions).amount(gross - deductions);
        db.run(result);

        // Zero amounts are skipped, so line numbers count only the lines written.
        int line = 0;
        const auto item = [&](const char* kind, const char* code, const char* description, Currency amount) {
            if (amount == Currency())
                return;
            // Deductions fill the second amount column, while earnings and adjustments fill the
            // first (a negative adjustment stays there as a negative amount).
            const bool deduction = kind == QLatin1String("D");
            db.run(Statement(QStringLiteral("PayrollResultItemAdd")).date(paid).text(p.empnum).number(++line)
                       .text(QLatin1String(kind)).text(QLatin1String(code)).text(QLatin1String(description))
                       .amount(deduction ? Currency() : amount).amount(deduction ? amount : Currency()));
        };
        item("E", "BASIC", "BASIC PAY", basic);
        item("E", "OT", "OVERTIME PAY", overtimePay);
        item("E", "PERA", "PERSONNEL ECONOMIC RELIEF ALLOWANCE", allowance);
        item("E", "BONUS", "MID-YEAR BONUS", bonus);
        item("A", "SALADJ", "SALARY ADJUSTMENT", adjustment);
        item("D", "SSS", "SSS CONTRIBUTION", sssEmployee);
        item("D", "PHIC", "MEDICARE CONTRIBUTION", medicare);
        item("D", "HDMF", "PAG-IBIG CONTRIBUTION", pagibig);
        item("D", "WTAX", "WITHHOLDING TAX", tax);
        for (const Loan& loan : loans)
            item("D", loan.kind == QLatin1String("SSS") ? "SSSLOAN" : "HDMFLOAN",
                 loan.kind == QLatin1String("SSS") ? "SSS SALARY LOAN" : "PAG-IBIG MULTI-PURPOSE LOAN", loan.perPeriod);
        item("D", "CANTEEN", "CANTEEN", other);

        for (const Loan& loan : loans) {
            // For a loan of 20000 at 500 per period with 10 paid before, the balance after the
            // second period paid is 20000 − 500 × 12 = 14000. The balance never goes below zero.
            const Currency balance = std::max(Currency(), loan.amount - loan.perPeriod * (loan.paidBefore + periodsPaid));
            db.run(Statement(QStringLiteral("PayrollLoanPaymentAdd")).date(paid).text(p.empnum).text(QLatin1String(loan.kind))
                       .text(loan.number).date(loan.granted).amount(loan.amount).amount(loan.perPeriod).amount(balance));
        }
    }
}
