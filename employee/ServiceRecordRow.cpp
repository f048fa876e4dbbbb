#include "ServiceRecordRow.h"

#include "database/DateText.h"
#include "startup/modPersonnelMiscs.h"

namespace {

// A date box's text: empty is written '' and binds NULL. Texts that name no day are refused
// by the procedure; the windows check their dates before they save.
SqlValue dateValue(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return SqlValue::dateOrEmpty(QDate());
    const QDate d = DateText::toDate(t);
    return d.isValid() ? SqlValue::dateOrEmpty(d) : SqlValue::text(text);
}

// An amount box: empty counts as 0, a text that is no number as 0.00, else two decimals.
SqlValue amountValue(const QString& text)
{
    return SqlValue::amount(Currency::parseOrZero(FormatAmountText(text, 1)));
}

Statement firstSix(const ServiceRecordRow& r)
{
    Statement s(QStringLiteral("sp_SaveEmployeeServiceRecord"));
    s.text(r.Empnum).value(dateValue(r.DateStart)).value(dateValue(r.DateEnd)).text(r.PositionCode)
        .value(amountValue(r.Salary)).text(r.SalCycleCode);
    return s;
}

} // namespace

Statement ServiceRecordSaveStatement(const ServiceRecordRow& r)
{
    Statement s = firstSix(r);
    s.value(amountValue(r.Allowance)).text(r.AllowCycleCode).text(r.EmpTypeCode).text(r.CompanyCode).text(r.RemarksCode);
    for (const QString* detail : {&r.MonthRate, &r.Longevity, &r.HazardPay, &r.PERA, &r.AddCom, &r.Laundry,
                                  &r.Subsistence, &r.Masteral})
        s.value(amountValue(*detail));
    return s.text(r.Source).text(r.UserCode).text(r.Department).text(r.Remarks).text(r.EndStatus);
}

Statement ServiceRecordFileSaveStatement(const ServiceRecordRow& r)
{
    Statement s = firstSix(r);
    s.number(0).text(r.AllowCycleCode).text(r.EmpTypeCode).text(r.CompanyCode).text(r.RemarksCode);
    for (int i = 0; i < 8; ++i)
        s.number(0);
    return s.text(r.Source).text(r.UserCode).text(r.Department);
}

Statement ServiceRecordDeleteStatement(const QString& empnum, const QString& dateStart, const QString& salary)
{
    return Statement(QStringLiteral("sp_DeleteEmployeeServiceRecord"))
        .text(empnum).value(dateValue(dateStart)).value(amountValue(salary));
}
