// Single rows of the contribution and tax schedules, written by the company profile record.

#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"

namespace {

// An INSERT of the given columns, each bound from the parameter of the same name.
SqlProcedure insertInto(const QString& procedure, const QString& table, const QStringList& columns)
{
    // Each column is bound from a placeholder of its own name, so "PayPeriod" takes ":PayPeriod",
    // and the procedure's parameters are these same columns in the same order.
    QStringList params;
    for (const QString& c : columns)
        params << QLatin1Char(':') + c;
    return {procedure, columns,
            {QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")))},
            {},
            ProcedureValues::plain()};
}

QStringList numbered(const QString& stem, int count)
{
    QStringList out;
    // Numbering starts at 1: numbered("TaxFigure", 3) gives TaxFigure1, TaxFigure2 and TaxFigure3,
    // and a count of zero or less gives an empty list.
    for (int i = 1; i <= count; ++i)
        out << stem + QString::number(i);
    return out;
}

} // namespace

void registerContributionEntryProcedures(ProcedureCatalogue& c)
{
    // The tax entry takes 16 values in this order: PayPeriod, TaxStatus, TaxFigure1 to
    // TaxFigure11, then TaxNote1 to TaxNote3.
    c.add(insertInto(QStringLiteral("sp_SaveTaxEntry"), QStringLiteral("tbcTaxEntry"),
                     QStringList{QStringLiteral("PayPeriod"), QStringLiteral("TaxStatus")}
                         + numbered(QStringLiteral("TaxFigure"), 11) + numbered(QStringLiteral("TaxNote"), 3)));
    // The note is appended to the numbered list, so it comes last, after SSSFigure1 to SSSFigure7,
    // for eight columns in all.
    c.add(insertInto(QStringLiteral("sp_SaveSSSEntry"), QStringLiteral("tbcSSSEntry"),
                     numbered(QStringLiteral("SSSFigure"), 7) << QStringLiteral("SSSNote")));
    c.add(insertInto(QStringLiteral("sp_SaveMedicareEntry"), QStringLiteral("tbcMedicareEntry"),
                     numbered(QStringLiteral("MedicareFigure"), 6) << QStringLiteral("MedicareNote")));
    c.add(insertInto(QStringLiteral("sp_SaveTaxAnnualEntry"), QStringLiteral("tbcTaxAnnualEntry"),
                     numbered(QStringLiteral("AnnualFigure"), 4) << QStringLiteral("AnnualNote")));
}
