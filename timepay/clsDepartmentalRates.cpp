#include "clsDepartmentalRates.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/Currency.h"
#include "database/Statement.h"
#include "database/Transaction.h"
#include "startup/modPersonnel.h"

namespace clsDepartmentalRates {

namespace {

Currency rateOf(const QString& text)
{
    return Currency::parse(text).value_or(Currency());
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
    const qint64 cents = rateOf(text).rounded(2).raw() / (Currency::Scale / 100);
    const bool negative = cents < 0;
    const qint64 magnitude = negative ? -cents : cents;
    QString units = magnitude / 100 == 0 ? QString() : QString::number(magnitude / 100);
    for (qsizetype i = units.size() - 3; i > 0; i -= 3)
        units.insert(i, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + units + QLatin1Char('.')
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

bool Qualifies(const Row& row)
{
    if (row.department.trimmed().isEmpty())
        return false;
    for (const QString& rate : row.rates)
        if (rateOf(rate).raw() > 0)
            return true;
    return false;
}

bool IsBlank(const Row& row)
{
    if (!row.department.trimmed().isEmpty())
        return false;
    for (const QString& rate : row.rates)
        if (rateOf(rate).raw() > 0)
            return false;
    return true;
}

std::optional<RowRefusal> CheckRows(const QVector<Row>& rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (IsBlank(r) || Qualifies(r))
            continue;
        const QString lacks = r.department.trimmed().isEmpty() ? QStringLiteral("its department code")
                                                               : QStringLiteral("a rate above 0");
        return RowRefusal{i, QStringLiteral("Nothing was saved: row %1 lacks %2. Complete it, or empty its department "
                                            "code to leave the row out, then save again.")
                                 .arg(i + 1)
                                 .arg(lacks)};
    }
    return std::nullopt;
}

bool DepartmentInGrid(const QStringList& departments, const QString& code)
{
    return departments.contains(code);
}

QStringList RowsOnFile(const Recordset& rates)
{
    QStringList out;
    for (int r = 0; r < rates.rowCount(); ++r) {
        QStringList cells{rates.text(r, 0)};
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
        if (IsBlank(r))
            continue;
        Statement s(QStringLiteral("sp_SaveDepartmentalRate"));
        s.text(empnum).text(r.department.trimmed());
        for (const QString& rate : r.rates)
            s.amount(rateOf(rate));
        db.run(s);
    }
    tx.commit();
}

} // namespace clsDepartmentalRates
