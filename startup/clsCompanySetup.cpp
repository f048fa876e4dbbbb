/*
 * Loads the company profile row into state_ and sends state_ back through sp_SaveCompanyProfile.
 * state_ holds texts keyed by CompanyField, plus separate rate, retro and schedule fields. loaded_
 * keeps what was last read, so a failed save can fall back to it, and a successful save reads the
 * profile again. Other calls fetch the next employee numbers, the table dates in force and date
 * lists, and save schedule rows. Each statement is recorded in lastStatement_ as it is run. The
 * payroll-period questions read the shared objCompanySetup() instance rather than the object they
 * are called on.
 */
#include "clsCompanySetup.h"

#include "clsPayrollSetup.h"
#include "CompanyCodeLists.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "modPersonnel.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Compared exactly, so only the text "True" matches where this is used; IsYes accepts more.
const QString True = QStringLiteral("True");

// A waiting window event may run before a load starts and after it has written the status
// bar, never in between.
void letEventsRun()
{
    // Without an application instance there is no event queue to run, so the call is skipped.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// A calendar figure as it is sent: an empty field becomes "0" first (the field itself
// changes); a text that is no number counts as 0; two decimals.
Currency figureForSave(QString& field)
{
    if (field.isEmpty())
        field = QStringLiteral("0");
    // The field has already been changed in place. A text such as "8.456" is then sent as 8.46.
    return Currency::parseOrZero(field).rounded(2);
}

// "MM/dd/yyyy" of a date text; a text that reads as no date stays as it is.
QString asDateText(const QString& text)
{
    const QDate d = DateText::toDate(text);
    return d.isValid() ? DateText::fromDate(d) : text;
}

// A whole number from a result value, however the backend typed it.
std::optional<qint64> wholeNumber(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    // The raw value is divided by the scale with integer division, so the fraction is dropped: an
    // amount of 12.75 gives 12.
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().raw() / Currency::Scale;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    // A text that is not a whole number, such as "12.5", is read as an amount and cut to 12; a
    // text that cannot be read as a number gives no number.
    const auto c = Currency::parse(v.toString());
    return c ? std::optional<qint64>(c->raw() / Currency::Scale) : std::nullopt;
}

QString zeroPadded(qint64 n, int width)
{
    // Leading zeros are added up to the width, and a longer number is not cut: 42 at width 6 is
    // "000042", and 1234567 stays "1234567".
    return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

} // namespace

bool clsCompanySetup::IsYes(const QString& flag)
{
    // "true" in any case counts as yes, and so does any nonzero number after trimming. " True ",
    // "1", "-1" and "0.5" are yes; "", "0" and "yes" are no.
    const QString t = flag.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok && n != 0.0;
}

// The kind decides how SaveCompanyProfile encodes each field. Every field not listed here is sent
// as plain text.
CompanyFieldKind clsCompanySetup::kindOf(CompanyField f)
{
    using F = CompanyField;
    switch (f) {
    case F::SalTableDate: case F::TaxTableDate: case F::PayrollDate: case F::PreviousDate: case F::AnnualYear:
    case F::AttendanceDate: case F::BonusFirstDate: case F::BonusSecondDate: case F::PayrollDate2:
    case F::PreviousDate2: case F::AnnualStart: case F::AnnualEnd:
        return CompanyFieldKind::Date;
    case F::DataEntryStatus: case F::DataProcessStatus: case F::AccumulationStatus: case F::YearEndStatus:
    case F::DataEntryStatus2: case F::DataProcessStatus2: case F::AccumulationStatus2: case F::ProcessBonus:
        return CompanyFieldKind::Status;
    case F::IsFirstHalf: case F::IsSameHalf: case F::IsProjectedTax: case F::IsTaxDueActual: case F::IsPagComputed:
        return CompanyFieldKind::Flag;
    case F::YearDays: case F::DayHours: case F::MonthDays: case F::BonusMonths: case F::YearDays2:
    case F::MonthDays2: case F::DayHours2:
        return CompanyFieldKind::Figure;
    default:
        return CompanyFieldKind::Text;
    }
}

QString clsCompanySetup::nameOf(CompanyField f)
{
    // The array is indexed by the field's position, and each entry is the field's name as it is
    // spelled in COMPANY_TEXT_FIELDS. load uses that name as the column to read in the profile
    // row.
    static const char* const names[] = {
#define COMPANY_FIELD_NAME(name) #name,
        COMPANY_TEXT_FIELDS(COMPANY_FIELD_NAME)
#undef COMPANY_FIELD_NAME
    };
    return QLatin1String(names[int(f)]);
}

Recordset clsCompanySetup::run(const Statement& statement)
{
    // The text is recorded before the statement runs, so after a failure lastStatement_ still
    // holds the statement that failed.
    lastStatement_ = statement.text();
    return PayrollConnection().run(statement);
}

bool clsCompanySetup::RefreshCompany()
{
    letEventsRun();
    const bool several = objPayrollSetup().MultipleCompanies();
    Statement statement(QStringLiteral("sp_GetCompanyProfile"));
    // With several companies the procedure takes the selected company's code; with one company it
    // takes a trailing blank instead.
    if (several)
        statement.text(SelectedCompanyCode);
    else
        statement.withTrailingBlank();
    load(run(statement));

    // The switch is read again for the text: a load may have let a reload of the switches run.
    if (objPayrollSetup().MultipleCompanies())
        WriteStatusBar(QStringLiteral("Company Selected : ") + SelectedCompanyName + QString(30, QLatin1Char(' '))
                       + QStringLiteral(" Current User: ") + LoggedUserName);
    else
        WriteStatusBar(QStringLiteral("Current User: ") + LoggedUserName);
    letEventsRun();
    return true;
}

void clsCompanySetup::load(const Recordset& rs)
{
    // An empty result clears every field and also stores that empty state as loaded, so a later
    // failed save falls back to the empty values.
    if (rs.isEmpty()) {
        state_ = State();
        loaded_ = state_;
        return;
    }
    for (int i = 0; i < CompanyFieldCount; ++i) {
        const int col = rs.requireColumn(nameOf(CompanyField(i)));
        // Figures read back with their two decimals, as they were sent.
        state_.texts[std::size_t(i)] = rs.columnKind(col) == ColumnKind::Amount && !rs.isNull(0, col)
            ? rs.amount(0, col).toFixed2() : rs.text(0, col);
    }
    state_.masteralRate = rs.value(0, QStringLiteral("MasteralRate")).toDouble();
    state_.retroDaily = rs.value(0, QStringLiteral("RetroDaily")).toDouble();
    state_.retroMonthly = rs.value(0, QStringLiteral("RetroMonthly")).toDouble();
    state_.retroCount = rs.text(0, QStringLiteral("RetroCount"));
    state_.retroStart = rs.text(0, QStringLiteral("RetroStart"));
    state_.retroEnd = rs.text(0, QStringLiteral("RetroEnd"));
    state_.retroApply = rs.text(0, QStringLiteral("RetroApply"));
    state_.retroAsWhole = rs.text(0, QStringLiteral("RetroAsWhole"));
    state_.schedDate = rs.text(0, QStringLiteral("SchedDate"));
    state_.cutOffDate = rs.text(0, QStringLiteral("CutOffDate"));
    // loaded_ takes a copy of the state just read, which a failed save restores.
    loaded_ = state_;
}

void clsCompanySetup::SaveCompanyProfile()
{
    // The arguments follow the procedure's order: fields 0 through ProcessBonus, then the rates,
    // the retro values and the two schedule dates, then YearDays2 to the last field, and the
    // company code last when there are several companies.
    Statement statement(QStringLiteral("sp_SaveCompanyProfile"));
    auto add = [&](CompanyField f) {
        // This is a reference, so when figureForSave turns an empty figure into "0", the change
        // lands in state_ itself.
        QString& text = state_.texts[std::size_t(f)];
        switch (kindOf(f)) {
        case CompanyFieldKind::Date:
            statement.date(DateText::toDate(text));
            break;
        case CompanyFieldKind::Figure:
            statement.amount(figureForSave(text));
            break;
        case CompanyFieldKind::Flag:
            // The Pag-ibig choice has always travelled quoted; the others bare.
            if (f == CompanyField::IsPagComputed)
                statement.text(IsYes(text) ? QStringLiteral("1") : QStringLiteral("0"));
            else
                statement.flag(IsYes(text));
            break;
        case CompanyFieldKind::Status:
            // 13th-month processing travels as a figure between quotes ('1.00').
            if (f == CompanyField::ProcessBonus)
                statement.text(figureForSave(text).toFixed2());
            else
                statement.text(text);
            break;
        case CompanyFieldKind::Text:
            statement.text(text);
            break;
        }
    };
    for (int i = 0; i <= int(CompanyField::ProcessBonus); ++i)
        add(CompanyField(i));
    statement.number(state_.masteralRate).number(state_.retroDaily).number(state_.retroMonthly)
        .text(state_.retroCount).text(state_.retroStart).text(state_.retroEnd).text(state_.retroApply)
        .text(state_.retroAsWhole).date(DateText::toDate(state_.schedDate)).date(DateText::toDate(state_.cutOffDate));
    for (int i = int(CompanyField::YearDays2); i < CompanyFieldCount; ++i)
        add(CompanyField(i));
    if (objPayrollSetup().MultipleCompanies())
        statement.text(SelectedCompanyCode);
    try {
        run(statement);
    } catch (const DatabaseError&) {
        // What the window set is not in the database: readers must not see it as the profile.
        state_ = loaded_;
        throw;
    }
    // After a successful save the profile is read back, so state_ shows the stored values (for
    // example, figures with two decimals) and loaded_ matches them.
    RefreshCompany();
}

QString clsCompanySetup::GetLastEmpnum()
{
    // Kind "001" is for regular numbers. With no row, or no readable Amount, the result is
    // "000001". Client type 7 pads to five digits, so 42 gives "00042"; otherwise 42 gives
    // "000042".
    const Recordset rs = run(Statement(QStringLiteral("sp_GetLastNumber")).text(QStringLiteral("001")));
    const auto n = rs.isEmpty() ? std::nullopt : wholeNumber(rs.value(0, QStringLiteral("Amount")));
    if (!n)
        return QStringLiteral("000001");
    return zeroPadded(*n, objPayrollSetup().IsClientType(QStringLiteral("7")) ? 5 : 6);
}

QString clsCompanySetup::GetCasualLastEmpnum()
{
    // Kind "002" is for casual numbers, prefixed with C: 42 gives "C000042", and no number gives
    // "C0000001".
    const Recordset rs = run(Statement(QStringLiteral("sp_GetLastNumber")).text(QStringLiteral("002")));
    const auto n = rs.isEmpty() ? std::nullopt : wholeNumber(rs.value(0, QStringLiteral("Amount")));
    if (!n)
        return QStringLiteral("C0000001");
    return QLatin1Char('C') + zeroPadded(*n, 6);
}

QString clsCompanySetup::tableDate(const QString& kind)
{
    // With several companies each keeps its own tables in force: the selected one's count.
    Statement statement(QStringLiteral("sp_GetTableCurrentDate"));
    statement.text(kind);
    if (objPayrollSetup().MultipleCompanies())
        statement.text(SelectedCompanyCode);
    const Recordset rs = run(statement);
    // With no row, the result is the text "N-O-N-E".
    return rs.isEmpty() ? QStringLiteral("N-O-N-E") : rs.text(0, QStringLiteral("CurrentDate"));
}

QString clsCompanySetup::GetSalaryDate()
{
    return tableDate(QStringLiteral("S"));
}

QString clsCompanySetup::GetTaxDate()
{
    return tableDate(QStringLiteral("T"));
}

Recordset clsCompanySetup::GetDateList(const QString& code)
{
    return run(Statement(QStringLiteral("sp_GetDateList")).text(code));
}

QString clsCompanySetup::GetCurrentPayrollDate() const
{
    // The values come from the shared instance, not this one, so any instance answers with the
    // shared profile.
    const clsCompanySetup& shared = objCompanySetup();
    // Only the exact text "True" uses PayrollDate directly; any other text, "1" included, leaves
    // the choice to the half.
    if (shared.IsSameHalf() == True)
        return asDateText(shared.PayrollDate());
    return GetCurrentPayrollDateByPass();
}

QString clsCompanySetup::GetCurrentPayrollDateByPass() const
{
    const clsCompanySetup& shared = objCompanySetup();
    // Here too only "True" picks the first half's date; any other text picks PayrollDate2.
    return asDateText(shared.IsFirstHalf() == True ? shared.PayrollDate() : shared.PayrollDate2());
}

bool clsCompanySetup::Accumulated() const
{
    const clsCompanySetup& shared = objCompanySetup();
    // Unlike the payroll dates, this uses IsYes, so "1" also means the first half. The status must
    // be exactly "1": "1.00" or " 1" does not count as accumulated.
    return (IsYes(shared.IsFirstHalf()) ? shared.AccumulationStatus() : shared.AccumulationStatus2()) == QLatin1String("1");
}

bool clsCompanySetup::Processed() const
{
    const clsCompanySetup& shared = objCompanySetup();
    // The half is chosen with IsYes, and the status must be exactly "1".
    return (IsYes(shared.IsFirstHalf()) ? shared.DataProcessStatus() : shared.DataProcessStatus2()) == QLatin1String("1");
}

bool clsCompanySetup::DataEntered() const
{
    const clsCompanySetup& shared = objCompanySetup();
    // The half is chosen with IsYes, and the status must be exactly "1".
    return (IsYes(shared.IsFirstHalf()) ? shared.DataEntryStatus() : shared.DataEntryStatus2()) == QLatin1String("1");
}

namespace {

// A schedule row: the figures travel as exact amounts and must be numbers (they were always
// sent bare, so anything else never reached the table); the texts go as they are.
template <std::size_t N>
void saveEntry(Statement statement, const std::array<QString, N>& values, std::initializer_list<int> textPositions,
               QString& lastStatement)
{
    // Positions are 1-based: textPositions {8} means the eighth value, values[7], goes as text.
    for (std::size_t i = 0; i < N; ++i) {
        const int position = int(i) + 1;
        if (std::find(textPositions.begin(), textPositions.end(), position) != textPositions.end()) {
            statement.text(values[i]);
            continue;
        }
        const auto figure = Currency::parse(values[i]);
        // A figure that cannot be read stops the row before anything runs. The DatabaseError names
        // the procedure and the 1-based position of the bad value.
        if (!figure)
            throw DatabaseError(statement.procedure(),
                                QStringLiteral("value %1 is not a number: %2").arg(position).arg(DatabaseError::quoted(values[i])));
        statement.amount(*figure);
    }
    // The text is recorded only when every value was accepted, so a rejected row leaves the
    // earlier statement recorded.
    lastStatement = statement.text();
    PayrollConnection().run(statement);
}

} // namespace

void clsCompanySetup::SaveTaxEntry(const std::array<QString, 15>& values)
{
    // After the leading "M", values 1 and 13 to 15 go as text, and values 2 to 12 go as amounts.
    saveEntry(Statement(QStringLiteral("sp_SaveTaxEntry")).text(QStringLiteral("M")), values, {1, 13, 14, 15},
              lastStatement_);
}

void clsCompanySetup::SaveSSSEntry(const std::array<QString, 8>& values)
{
    // Values 1 to 7 go as amounts and the eighth as text.
    saveEntry(Statement(QStringLiteral("sp_SaveSSSEntry")), values, {8}, lastStatement_);
}

void clsCompanySetup::SaveMedicareEntry(const std::array<QString, 7>& values)
{
    // Values 1 to 6 go as amounts and the seventh as text.
    saveEntry(Statement(QStringLiteral("sp_SaveMedicareEntry")), values, {7}, lastStatement_);
}

void clsCompanySetup::SaveTaxAnnualEntry(const std::array<QString, 5>& values)
{
    // Values 1 to 4 go as amounts and the fifth as text.
    saveEntry(Statement(QStringLiteral("sp_SaveTaxAnnualEntry")), values, {5}, lastStatement_);
}

QString clsCompanySetup::GetCompanyAddress() const
{
    // Example: street "12 Main" with barangay "Centro" and ZIP description "Town" gives "12 Main,
    // Centro, Town". With no barangay it gives "12 Main, Town". A ZIP code the list lacks, or no
    // lookup component at all, adds nothing.
    QString address = Street();
    if (!Barangay().isEmpty())
        address += QStringLiteral(", ");
    address += Barangay();
    const QString place = CodeDescription(CodeListKind::ZIPCode, ZIPCode());
    if (place != QLatin1String("UNKNOWN"))
        address += QStringLiteral(", ") + place;
    return address;
}
