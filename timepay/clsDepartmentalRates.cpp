#include "clsDepartmentalRates.h"

#include "database/Database.h"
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

bool DepartmentInGrid(const QStringList& departments, const QString& code)
{
    return departments.contains(code);
}

void SaveAll(const QString& empnum, const QVector<Row>& rows)
{
    Database& db = PayrollConnection();
    Transaction tx(db);
    db.run(Statement(QStringLiteral("sp_DeleteDepartmentalRates")).text(empnum));
    for (const Row& r : rows) {
        if (!Qualifies(r))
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
