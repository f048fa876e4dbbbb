/*
 * Loads, formats, checks and saves one employee's four rates per department. FormatRate rewrites a
 * typed cell for display and leaves unreadable text for the save to refuse. Qualifies and IsBlank
 * sort the rows, and CheckRows combines them with each cell's reading to name the first row and
 * grid cell that cannot be saved. SaveAll repeats CheckRows. In one transaction it then compares
 * the employee's rows on file with RowsOnFile taken at load, and deletes and rewrites them.
 */
#include "clsDepartmentalRates.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/Currency.h"
#include "database/Statement.h"
#include "database/Transaction.h"
#include "database/TypedAmount.h"
#include "startup/modPersonnel.h"

namespace clsDepartmentalRates {

namespace {

// The first column of the rates in the grid.
constexpr int FirstRateColumn = 2;

// A rate as its cell holds it, read strictly: a rate is 0 or more; an empty cell is 0.
TypedAmount::Reading readRate(const QString& text)
{
    return TypedAmount::read(text, false);
}

// A cell's rate above 0 (nothing for a cell that holds no rate a save may take).
bool aboveZero(const QString& text)
{
    const TypedAmount::Reading r = readRate(text);
    return r.amount && r.amount->raw() > 0;
}

// The rate a save binds: only ever called for rows CheckRows passed.
Currency savedRate(const QString& text)
{
    return readRate(text).amount.value_or(Currency());
}

} // namespace

const QStringList& Headings()
{
    static const QStringList h = {QStringLiteral("DEPT. CODE"),   QStringLiteral("DEPARTMENT NAME"),
                                  QStringLiteral("MONTHLY RATE"), QStringLiteral("DAILY RATE"),
                                  QStringLiteral("HOURLY RATE"),  QStringLiteral("MINUTELY RATE")};
    return h;
}

Recordset Load(const QString& empnum)
{
    return PayrollConnection().run(Statement(QStringLiteral("sp_GetDepartmentalRates")).text(empnum));
}

QString FormatRate(const QString& text)
{
    const TypedAmount::Reading r = TypedAmount::read(text);
    if (r.fault != TypedAmount::Fault::None)
        return text;
    // Scale / 100 raw units make one cent, so the value rounded to two places becomes whole cents:
    // 1234567.891 rounds to 1234567.89, which is 123456789 cents.
    const qint64 cents = r.amount.value_or(Currency()).rounded(2).raw() / (Currency::Scale / 100);
    const bool negative = cents < 0;
    const qint64 magnitude = negative ? -cents : cents;
    // A zero whole part stays empty, so 0.5 shows as ".50" and 0 as ".00".
    QString units = magnitude / 100 == 0 ? QString() : QString::number(magnitude / 100);
    // Commas go in from the right every three digits: "1234567" gets one at index 4, giving
    // "1234,567", then at 1, giving "1,234,567", and "1,234,567.89" in all.
    for (qsizetype i = units.size() - 3; i > 0; i -= 3)
        units.insert(i, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + units + QLatin1Char('.')
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

bool Qualifies(const Row& row)
{
    if (row.department.trimmed().isEmpty())
        return false;
    // Every cell must read without a fault and at least one must be above 0; with a code, rates
    // "0", "0", "12", "0" qualify.
    bool above = false;
    for (const QString& rate : row.rates) {
        if (readRate(rate).fault != TypedAmount::Fault::None)
            return false;
        above = above || aboveZero(rate);
    }
    return above;
}

bool IsBlank(const Row& row)
{
    if (!row.department.trimmed().isEmpty())
        return false;
    for (const QString& rate : row.rates) {
        const TypedAmount::Reading r = readRate(rate);
        // A cell leaves the row blank only when it reads without a fault and holds no amount or
        // zero.
        if (r.fault != TypedAmount::Fault::None || (r.amount && !r.amount->isZero()))
            return false;
    }
    return true;
}

std::optional<RowRefusal> CheckRows(const QVector<Row>& rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // A row's cell faults are reported before its missing parts. The scan stops at the first
        // problem, so an earlier row's missing code comes before a later row's faults.
        for (int c = 0; c < 4; ++c) {
            const TypedAmount::Fault fault = readRate(r.rates[c]).fault;
            if (fault == TypedAmount::Fault::None)
                continue;
            // The column is FirstRateColumn plus the cell index, and its heading names the cell:
            // index 1 gives column 3, "DAILY RATE".
            return RowRefusal{i, FirstRateColumn + c,
                              QStringLiteral("Nothing was saved: row %1, %2, %3. Type a rate of 0 or more (digits, "
                                             "commas between thousands, a point), then save again.")
                                  .arg(i + 1)
                                  .arg(Headings().at(FirstRateColumn + c), TypedAmount::faultText(r.rates[c], fault))};
        }
        if (IsBlank(r) || Qualifies(r))
            continue;
        // A row with rates but no code points at column 0; a row with a code but no rate above 0
        // points at the first rate column.
        const bool noCode = r.department.trimmed().isEmpty();
        const QString lacks = noCode ? QStringLiteral("its department code") : QStringLiteral("a rate above 0");
        return RowRefusal{i, noCode ? 0 : FirstRateColumn,
                          QStringLiteral("Nothing was saved: row %1 lacks %2. Complete it, or empty its department "
                                         "code to leave the row out, then save again.")
                              .arg(i + 1)
                              .arg(lacks)};
    }
    return std::nullopt;
}

bool DepartmentInGrid(const QStringList& departments, const QString& code)
{
    // Whole-code match, case-sensitive, with no trimming.
    return departments.contains(code);
}

QStringList RowsOnFile(const Recordset& rates)
{
    QStringList out;
    for (int r = 0; r < rates.rowCount(); ++r) {
        QStringList cells{rates.text(r, 0)};
        // Column 1 is left out. The code and the Currency text of columns 2 to 5 are compared
        // exactly, in row order.
        for (int c = 2; c <= 5; ++c)
            cells << rates.amount(r, c).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

void SaveAll(const QString& empnum, const QVector<Row>& rows, const QStringList& loaded)
{
    if (const std::optional<RowRefusal> refusal = CheckRows(rows))
        throw DatabaseError::refusal(refusal->message);
    Database& db = PayrollConnection();
    Transaction tx(db);
    db.run(Statement(QStringLiteral("DepartmentalRatesTurn")).text(empnum));
    if (RowsOnFile(db.run(Statement(QStringLiteral("sp_GetDepartmentalRates")).text(empnum))) != loaded)
        throw DatabaseError::refusal(
            QStringLiteral("Nothing was saved: another user changed the departmental rates of employee %1 after they "
                           "were loaded here, and saving would overwrite them.\n\nClose and open the rates again to see "
                           "them as they are now, then make your changes again.")
                .arg(empnum));
    db.run(Statement(QStringLiteral("sp_DeleteDepartmentalRates")).text(empnum));
    for (const Row& r : rows) {
        // After CheckRows every non-blank row qualifies. It is written with the trimmed code and
        // its four rates, and a cell with no amount binds a default Currency.
        if (IsBlank(r))
            continue;
        Statement s(QStringLiteral("sp_SaveDepartmentalRate"));
        s.text(empnum).text(r.department.trimmed());
        for (const QString& rate : r.rates)
            s.amount(savedRate(rate));
        db.run(s);
    }
    tx.commit();
}

} // namespace clsDepartmentalRates
