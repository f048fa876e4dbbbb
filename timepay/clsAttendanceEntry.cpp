#include "clsAttendanceEntry.h"

#include "database/Currency.h"
#include "database/Database.h"
#include "database/DateText.h"
#include "database/DisplayFormat.h"
#include "employee/clsEmployeeProfile.h"
#include "startup/modPersonnelMiscs.h"

#include <cmath>

namespace {

using namespace AttendanceBox;

// The 17 numbers a save sends after the employee, pay date, record id, month and day.
constexpr int SavedNumbers[] = {PaidDays, PaidHours, PaidMinutes, UnpaidDays, UnpaidHours, UnpaidMinutes,
                                MonthRate, BasicAmount, AllowanceAmount, DailyRate, HourlyRate, Longevity,
                                Subsistence, PERA, AdCom, Laundry, HazardPay};

// A number as the boxes have always turned one into text before formatting it: fifteen
// significant digits, so 0.125 stays 0.125 and rounds to 0.13 once.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// A rate fetched from the employee record: "#,##0.00", an empty figure left empty.
QString figureText(const QString& figure)
{
    return figure.isEmpty() ? QString() : FormatAmountText(figure, 2);
}

// A whole number of the text, nothing else in it ("12"); -1 for anything else.
int wholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 4)
        return -1;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > '9')
            return -1;
    return t.toInt();
}

// The boxes' field names, First to Last.
const QStringList& fieldNames()
{
    static const QStringList names = {
        QStringLiteral("HourlyRate"),   QStringLiteral("DailyRate"),       QStringLiteral("PERA"),
        QStringLiteral("Subsistence"),  QStringLiteral("HazardPay"),       QStringLiteral("Laundry"),
        QStringLiteral("MonthRate"),    QStringLiteral("Longevity"),       QStringLiteral("AdCom"),
        QStringLiteral("LeavesAvailable"), QStringLiteral("BasicAmount"),  QStringLiteral("AllowanceAmount"),
        QStringLiteral("TotalAmount"),  QStringLiteral("Month"),           QStringLiteral("Day"),
        QStringLiteral("CalendarDays"), QStringLiteral("PaidDays"),        QStringLiteral("PaidHours"),
        QStringLiteral("PaidMinutes"),  QStringLiteral("UnpaidDays"),      QStringLiteral("UnpaidHours"),
        QStringLiteral("UnpaidMinutes")};
    static_assert(Last - First + 1 == 22);
    return names;
}

const QString PayDateField = QStringLiteral("PayDate");

// A box that holds something other than a number (an empty box is 0).
bool holdsNoNumber(const QString& text)
{
    return !text.trimmed().isEmpty() && !DisplayFormat::isNumeric(text);
}

// A number box as it shows once left: "#,##0.00", an empty box 0.00. A text that is no number
// stays as typed, for the check before a save to point at instead of a 0.00 in its place.
QString formattedNumber(const QString& text)
{
    return holdsNoNumber(text) ? text : FormatAmountText(text, 2);
}

} // namespace

QString AttendanceBox::Label(int box)
{
    switch (box) {
    case HourlyRate: return QStringLiteral("Hourly Rate");
    case DailyRate: return QStringLiteral("Daily Rate");
    case PERA: return QStringLiteral("P.E.R.A.");
    case Subsistence: return QStringLiteral("Subsistence Allowance");
    case HazardPay: return QStringLiteral("Hazard Pay");
    case Laundry: return QStringLiteral("Laundry Allowance");
    case MonthRate: return QStringLiteral("Monthly Rate");
    case Longevity: return QStringLiteral("Longevity Pay");
    case AdCom: return QStringLiteral("Additional Compensation");
    case LeavesAvailable: return QStringLiteral("Leaves Available");
    case BasicAmount: return QStringLiteral("Basic LP+HP");
    case AllowanceAmount: return QStringLiteral("Allowance (PASL)");
    case TotalAmount: return QStringLiteral("Total Amount");
    case Month: return QStringLiteral("Month");
    case Day: return QStringLiteral("Day");
    case CalendarDays: return QStringLiteral("Calendar Days");
    case PaidDays: return QStringLiteral("With Pay Day(s)");
    case PaidHours: return QStringLiteral("With Pay Hour(s)");
    case PaidMinutes: return QStringLiteral("With Pay Minute(s)");
    case UnpaidDays: return QStringLiteral("Without Pay Day(s)");
    case UnpaidHours: return QStringLiteral("Without Pay Hour(s)");
    case UnpaidMinutes: return QStringLiteral("Without Pay Minute(s)");
    case PayDate: return QStringLiteral("Pay Date");
    default: return {};
    }
}

QString AttendanceBox::FieldName(int box)
{
    if (box == PayDate)
        return PayDateField;
    return box >= First && box <= Last ? fieldNames().at(box - First) : QString();
}

int AttendanceBox::BoxNamed(const QString& field)
{
    if (field == PayDateField)
        return PayDate;
    const qsizetype i = fieldNames().indexOf(field);
    return i < 0 ? -1 : First + int(i);
}

// ---- the rules ----

double clsAttendanceEntry::ReadCount(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    bool digits = false;
    while (end < t.size() && t[end].isDigit() && t[end].unicode() <= '9') {
        ++end;
        digits = true;
    }
    if (end < t.size() && t[end] == QLatin1Char('.')) {
        ++end;
        while (end < t.size() && t[end].isDigit() && t[end].unicode() <= '9') {
            ++end;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    const double value = t.left(end).toDouble();
    return std::isfinite(value) ? value : 0;
}

double clsAttendanceEntry::ReadAmount(const QString& text)
{
    const std::optional<Currency> amount = Currency::parse(FormatAmountText(text, 1));
    return amount ? amount->toDouble() : 0;
}

int clsAttendanceEntry::CalendarDaysOf(const QString& monthText, const QString& attendanceDate)
{
    // The month names a month when it makes a date of the first of that month.
    if (!DisplayFormat::looseDate(monthText + QStringLiteral("/01/2000")).isValid())
        return 0;
    return DaysInMonth(int(ReadCount(monthText)), attendanceDate);
}

double clsAttendanceEntry::ComputeBasicAmount(quint8 calendarDays, double withoutPayDays, double withoutPayHours,
                                              double withoutPayMinutes, double totalDays, double monthlyRate,
                                              double longevityPay, double hazardPay)
{
    if (!(totalDays > 0) || calendarDays == 0)
        return 0;
    const double dayRate = (monthlyRate + longevityPay) / calendarDays;
    const double hourRate = dayRate / 8;
    const double minuteRate = hourRate / 60;
    return withoutPayDays * dayRate + withoutPayHours * hourRate + withoutPayMinutes * minuteRate
         + (totalDays == calendarDays ? hazardPay : 0);
}

double clsAttendanceEntry::ComputeAllowanceAmount(quint8 calendarDays, double withoutPayDays, double totalDays,
                                                  double subsistence, double pera, double adCom, double laundry)
{
    if (!(totalDays > 0) || calendarDays == 0)
        return 0;
    // The subsistence allowance goes by a thirtieth a day, whatever the month's length.
    double share;
    if (totalDays == calendarDays)
        share = subsistence;
    else if (totalDays > 25)
        share = subsistence - (calendarDays - totalDays) * (subsistence / 30);
    else
        share = (subsistence / 30) * totalDays;
    return share + withoutPayDays * ((pera + adCom) / calendarDays) + (totalDays == calendarDays ? laundry : 0);
}

QString clsAttendanceEntry::AmountText(double value)
{
    return FormatAmountText(numberText(value), 2);
}

// ---- the panel ----

bool clsAttendanceEntry::write(int index, const QString& text)
{
    if (box(index) == text)
        return false;
    box(index) = text;
    unsaved_ = true;
    return true;
}

bool clsAttendanceEntry::setText(int index, const QString& text)
{
    if (!write(index, text))
        return false;
    if (index == MonthRate)
        deriveRates();
    if (index == Month)
        write(CalendarDays, QString::number(CalendarDaysOf(text, attendanceDate_)));
    UpdateComputation();
    return true;
}

bool clsAttendanceEntry::setPayDate(const QString& text)
{
    if (payDate_ == text)
        return false;
    payDate_ = text;
    unsaved_ = true;
    return true;
}

// The daily and hourly rates shown beside the monthly rate divide it by the days of the
// attendance date's month (not the record's month) and leave longevity out; the amounts do
// not use them. Without an attendance date there are no days to divide by: both show 0.00.
void clsAttendanceEntry::deriveRates()
{
    const QDate attendance = DisplayFormat::looseDate(attendanceDate_);
    const int monthDays = DaysInMonth(attendance.isValid() ? attendance.month() : 0, attendanceDate_);
    const double monthly = ReadCount(text(MonthRate));
    const double daily = monthDays > 0 ? monthly / monthDays : 0;
    write(DailyRate, AmountText(daily));
    write(HourlyRate, AmountText(daily / 8));
}

void clsAttendanceEntry::UpdateComputation()
{
    const double unpaidDays = ReadCount(text(UnpaidDays));
    const double totalDays = ReadCount(text(PaidDays)) + unpaidDays;
    const auto calendarDays = quint8(int(ReadCount(text(CalendarDays))));
    const double allowance = ComputeAllowanceAmount(calendarDays, unpaidDays, totalDays, ReadAmount(text(Subsistence)),
                                                    ReadAmount(text(PERA)), ReadAmount(text(AdCom)),
                                                    ReadAmount(text(Laundry)));
    const double basic = ComputeBasicAmount(calendarDays, unpaidDays, ReadCount(text(UnpaidHours)),
                                            ReadCount(text(UnpaidMinutes)), totalDays, ReadAmount(text(MonthRate)),
                                            ReadAmount(text(Longevity)), ReadAmount(text(HazardPay)));
    write(AllowanceAmount, AmountText(allowance));
    write(BasicAmount, AmountText(basic));
    // The total of the unrounded amounts, rounded once.
    write(TotalAmount, AmountText(basic + allowance));
}

void clsAttendanceEntry::FormatNumerics()
{
    for (int i = HourlyRate; i <= TotalAmount; ++i)
        setText(i, formattedNumber(text(i)));
    for (int i = PaidDays; i <= UnpaidMinutes; ++i)
        setText(i, formattedNumber(text(i)));
}

void clsAttendanceEntry::ClearDataEntry()
{
    // Each emptied box is a change: the emptied monthly rate turns the daily and hourly rates
    // to 0.00, and the recomputation writes 0.00 back into the three amounts.
    for (int i = MonthRate; i <= UnpaidMinutes; ++i)
        setText(i, QString());
    setPayDate(QString());
    recordId_ = 0;
    loaded_ = {};
    edited_ = false;
}

void clsAttendanceEntry::ShowRow(const QStringList& cells, const LoadedRow& loaded)
{
    loaded_ = loaded;
    const auto cell = [&cells](int column) { return column < cells.size() ? cells.at(column) : QString(); };
    const auto grouped = [&cell](int column) { return FormatAmountText(cell(column), 2); };
    recordId_ = int(cell(19).trimmed().toLongLong());
    setText(Month, cell(0));
    setText(Day, cell(1));
    setText(CalendarDays, QString::number(DaysInMonth(int(ReadCount(cell(0))), attendanceDate_)));
    for (int i = 0; i < 6; ++i)
        setText(PaidDays + i, cell(2 + i));
    // Written in this order, the stored amounts give way to the recomputed ones while the
    // stored daily and hourly rates, written after the monthly rate, stay.
    setText(MonthRate, grouped(8));
    setText(BasicAmount, grouped(9));
    setText(AllowanceAmount, grouped(10));
    setText(TotalAmount, AmountText(ReadCount(cell(9)) + ReadCount(cell(10))));
    setText(DailyRate, grouped(11));
    setText(HourlyRate, grouped(12));
    setText(PERA, grouped(15));
    setText(AdCom, grouped(16));
    setText(Subsistence, grouped(14));
    setText(Laundry, grouped(17));
    setText(HazardPay, grouped(18));
    setText(Longevity, grouped(13));
    setPayDate(DateText::fromDate(DisplayFormat::looseDate(cell(20))));
    edited_ = false;
}

void clsAttendanceEntry::AllowanceData(clsEmployeeProfile& profile, const QString& empnum)
{
    profile.GetEmployeeProfile(empnum);
    profile.GetAttendanceData(empnum);
    setText(MonthRate, FormatAmountText(profile.MonthRate(), 2));
    deriveRates();
    UpdateComputation();
    setText(PERA, figureText(profile.PERA()));
    setText(AdCom, figureText(profile.AdCom()));
    setText(Subsistence, figureText(profile.Subsistence()));
    setText(Laundry, figureText(profile.Laundry()));
    setText(HazardPay, figureText(profile.HazardPay()));
    setText(Longevity, figureText(profile.Longevity()));
    setPayDate(DateText::fromDate(DisplayFormat::looseDate(attendanceDate_)));
}

void clsAttendanceEntry::TakePreviousRates(const QStringList& rates)
{
    if (!rates.isEmpty() && !rates.first().isEmpty()) {
        const int boxes[] = {MonthRate, Longevity, HazardPay, PERA, AdCom, Subsistence, Laundry};
        for (int i = 0; i < 7; ++i)
            setText(boxes[i], FormatAmountText(i < rates.size() ? rates.at(i) : QString(), 1));
        edited_ = true;
    }
    FormatNumerics();
}

std::optional<RecordRefusal> clsAttendanceEntry::ValidateAttendance() const
{
    // A figure that is no number would count as 0 in every check below and be stored so.
    for (int i : SavedNumbers)
        if (holdsNoNumber(text(i)))
            return RecordRefusal{QStringLiteral("Invalid %1. Please check.").arg(Label(i)), FieldName(i)};
    const QString month = text(Month).trimmed();
    const int monthNumber = wholeNumber(month);
    if (!month.isEmpty() && (monthNumber < 1 || monthNumber > 12))
        return RecordRefusal{QStringLiteral("The month must be a number from 1 to 12."), FieldName(Month)};
    if (ReadCount(text(TotalAmount)) == 0)
        return RecordRefusal{QStringLiteral("Can't save an empty entry. Please fill up the necessary fields."), FieldName(Month)};
    // The amounts and the rates saved with the record come from the monthly rate: without it the
    // record would be kept with rates of 0.00.
    if (!(ReadAmount(text(MonthRate)) > 0))
        return RecordRefusal{QStringLiteral("Please enter the Monthly Rate: an absence cannot be saved with a monthly "
                                            "rate of 0.00."),
                             FieldName(MonthRate)};
    // A total other than zero needs a month: the calendar days come from it.
    const int calendarDays = int(ReadCount(text(CalendarDays)));
    const int day = wholeNumber(text(Day));
    if (day < 1 || day > calendarDays)
        return RecordRefusal{QStringLiteral("The day must be a number from 1 to %1.").arg(calendarDays), FieldName(Day)};
    const double totalDays = ReadCount(text(PaidDays)) + ReadCount(text(UnpaidDays));
    if (totalDays > calendarDays)
        return RecordRefusal{QStringLiteral("The days with pay and without pay together cannot be more than the %1 "
                                            "calendar days of the month.")
                                 .arg(calendarDays),
                             FieldName(PaidDays)};
    if (!DateText::isDate(payDate_))
        return RecordRefusal{QStringLiteral("Please enter the pay date (MM/dd/yyyy)."), FieldName(AttendanceBox::PayDate)};
    for (int i : SavedNumbers)
        if (!Currency::parse(FormatAmountText(text(i), 1)))
            return RecordRefusal{QStringLiteral("%1 is too large.").arg(Label(i)), FieldName(i)};
    return std::nullopt;
}

Statement clsAttendanceEntry::SaveStatement(const QString& empnum) const
{
    Statement s(QStringLiteral("sp_SaveEmployeeAttendance"));
    s.text(empnum)
        .dateOrEmpty(DateText::toDate(payDate_))
        .text(QString::number(recordId_))
        .text(text(Month))
        .text(text(Day));
    // An empty box is 0; a text that is no amount goes as typed, for the procedure to refuse.
    for (int i : SavedNumbers) {
        const std::optional<Currency> amount =
            text(i).trimmed().isEmpty() ? std::optional<Currency>(Currency()) : Currency::parse(FormatAmountText(text(i), 1));
        if (amount && !holdsNoNumber(text(i)))
            s.amount(*amount);
        else
            s.text(text(i));
    }
    return s;
}

int clsAttendanceEntry::Save(Database& db, const QString& empnum)
{
    int written = 0;
    if (recordId_ != 0 && !loaded_.isEmpty()) {
        const Recordset rows = RunGuardedSave(db, loaded_, {SaveStatement(empnum)});
        const int idColumn = 19;
        for (int r = 0; r < rows.rowCount() && written == 0; ++r)
            if (rows.text(r, idColumn).trimmed().toLongLong() == recordId_) {
                loaded_ = LoadedRow::of(loaded_.listProcedure, loaded_.empnum, rows, r);
                written = 1;
            }
    } else {
        written = db.run(SaveStatement(empnum)).affectedRows();
    }
    if (written > 0) {
        unsaved_ = false;
        edited_ = false;
    }
    return written;
}

std::optional<Statement> clsAttendanceEntry::DeleteStatement(const QString& empnum) const
{
    if (recordId_ == 0)
        return std::nullopt;
    return Statement(QStringLiteral("sp_DeleteEmployeeAttendance")).text(empnum).number(qint64(recordId_));
}

int clsAttendanceEntry::Delete(Database& db, const QString& empnum)
{
    const std::optional<Statement> s = DeleteStatement(empnum);
    return s ? db.run(*s).affectedRows() : 0;
}
