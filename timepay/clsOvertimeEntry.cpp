/*
 * Keeps one overtime entry as box texts in a FormRecord built from a fixed field list. It applies
 * the change rules when a box changes, checks the boxes, and saves through one save statement and
 * one delete statement. load fills the boxes and remembers the key and loaded row of the row
 * opened on; setText keeps the hours and the projected amount current; save runs the replacing
 * statements against the loaded row, then takes the written key as both the original key and the
 * row to show. Hours are handled as whole hundredths rounded half to even.
 */
#include "clsOvertimeEntry.h"

#include "database/Database.h"
#include "database/DisplayFormat.h"
#include "platform/lookup/LookupList.h"

#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace {

using namespace OvertimeBox;

// n / d rounded half to even (d > 0).
qint64 halfToEven(qint64 n, qint64 d)
{
    // Rounding works on the magnitude, so it is symmetric: 150/60 gives 2 (2.5 to even), 210/60
    // gives 4 (3.5), and -150/60 gives -2.
    const bool negative = n < 0;
    const qint64 a = negative ? -n : n;
    qint64 q = a / d;
    // Twice the remainder against d avoids fractions: above half rounds up, and exactly half
    // rounds to the even quotient.
    const qint64 r2 = (a % d) * 2;
    if (r2 > d || (r2 == d && q % 2 == 1))
        ++q;
    return negative ? -q : q;
}

// Hundredths of an hour as the shortest text ("1.5", "4", "0.98").
QString hoursText(qint64 hundredths) { return Currency::fromRaw(hundredths * 100).toString(); }

const EntryStatement& saveForm()
{
    static const EntryStatement form{QStringLiteral("sp_SaveEmployeeOvertime"),
                                       {EmpnumValue, Code, DateRendered, Start, Stop, Type, PayrollDate, Hours, Status}};
    return form;
}

const EntryStatement& removeForm()
{
    // The delete names a row by employee, code, date rendered and hours, the same values save
    // takes as the row's key.
    static const EntryStatement form{QStringLiteral("sp_DeleteEmployeeOvertime"), {EmpnumValue, Code, DateRendered, Hours}};
    return form;
}

QVector<RecordField> fields()
{
    auto field = [](const QString& name, RecordFieldKind kind) {
        RecordField f;
        f.name = name;
        f.kind = kind;
        return f;
    };
    // The check order: the payroll date, start, date rendered and stop, then the code.
    RecordField payrollDate = field(PayrollDate, RecordFieldKind::Date);
    payrollDate.requiredMessage = InvalidDateMessage;
    RecordField code = field(Code, RecordFieldKind::Code);
    code.list = CodeList::objOTCode;
    code.invalidMessage = Overtime::InvalidCode;
    // A time that is no "HH:MM" is refused as a date is.
    RecordField start = field(Start, RecordFieldKind::Time);
    RecordField stop = field(Stop, RecordFieldKind::Time);
    start.invalidMessage = stop.invalidMessage = InvalidDateMessage;
    // The vector order is the check order; the text fields after the code get no form check here.
    return {payrollDate, start, field(DateRendered, RecordFieldKind::Date), stop, code, field(Hours, RecordFieldKind::Text),
            field(Type, RecordFieldKind::Text), field(DailyRate, RecordFieldKind::Text),
            field(HourlyRate, RecordFieldKind::Text), field(Projected, RecordFieldKind::Text),
            field(Status, RecordFieldKind::Text)};
}

} // namespace

std::optional<QString> Overtime::HoursBetween(const QString& start, const QString& stop)
{
    const QTime from = QTime::fromString(start.trimmed(), QStringLiteral("HH:mm"));
    const QTime to = QTime::fromString(stop.trimmed(), QStringLiteral("HH:mm"));
    if (!from.isValid() || !to.isValid())
        return std::nullopt;
    // A day is added before the modulo, so a stop before the start runs past midnight: 22:00 to
    // 02:00 is 120 - 1320 + 1440 = 240 minutes, 4 hours. Equal times give 0.
    const int minutes = ((to.hour() * 60 + to.minute()) - (from.hour() * 60 + from.minute()) + 24 * 60) % (24 * 60);
    // 59 minutes: 5900 / 60 is 98 remainder 20, and 40 < 60, so 98 hundredths, "0.98".
    return hoursText(halfToEven(qint64(minutes) * 100, 60));
}

Currency Overtime::LeadingNumber(const QString& text)
{
    // Anchored at the start: "1,200" matches "1" and "abc" matches nothing. A parse failure also
    // reads zero.
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return Currency();
    return Currency::parse(m.captured(1)).value_or(Currency());
}

QString Overtime::MinutesToHours(const QString& text)
{
    // Ten-thousandths of a minute to hundredths of an hour: divided by 60 * 100.
    return hoursText(halfToEven(LeadingNumber(text).raw(), 6000));
}

QString Overtime::ProjectedAmount(const QString& hourlyRate, const QString& hours)
{
    const Currency rate = LeadingNumber(hourlyRate);
    const Currency h = LeadingNumber(hours);
    // The product is tried in doubles first, so a huge rate times hours shows the out-of-range
    // text instead of a Currency product.
    if (std::fabs(rate.toDouble() * h.toDouble()) >= 9.0e14)
        return DisplayFormat::outOfRangeText();
    return (rate * h).toGrouped2();
}

clsOvertimeEntry::clsOvertimeEntry(ListOf lists) : lists_(std::move(lists)), entry_(fields())
{
    FormRecord::requireFields(entry_.fields(), saveForm(), true);
    FormRecord::requireFields(entry_.fields(), removeForm(), true);
}

void clsOvertimeEntry::load(const OvertimeOpening& opening, const QString& dayRate, const QString& hourRate)
{
    empnum_ = opening.empnum;
    originalKey_ = opening.originalKey;
    // A new entry (no key) starts with an empty loaded row, so save neither checks nor relocates
    // one.
    loaded_ = opening.originalKey.isEmpty() ? LoadedRow() : opening.loaded;
    rowToShow_ = originalKey_;
    entry_.setValue(PayrollDate, opening.payrollDate);
    entry_.setValue(DailyRate, dayRate);
    entry_.setValue(HourlyRate, hourRate);
    entry_.setValue(Code, opening.code == QLatin1String("UNKNOWN") ? QString() : opening.code);
    entry_.setValue(DateRendered, opening.dateRendered);
    entry_.setValue(Start, opening.startTime);
    entry_.setValue(Stop, opening.endTime);
    entry_.setValue(Hours, opening.hours);
    // Any type but "S", blank included, opens as "E".
    entry_.setValue(Type, opening.type.trimmed().toUpper() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("E"));
    entry_.setValue(Status, opening.status.isEmpty() ? QStringLiteral("1") : opening.status);
    entry_.setValue(Projected, QString());
    // The stored hours stay as loaded; only the projected amount is computed, and only with a
    // code. setValue bypasses setText, so the entry is not unsaved.
    if (!text(Code).isEmpty())
        computeProjected();
    unsaved_ = false;
}

void clsOvertimeEntry::computeProjected()
{
    entry_.setValue(Projected, Overtime::ProjectedAmount(text(HourlyRate), text(Hours)));
}

void clsOvertimeEntry::setText(const QString& box, const QString& value)
{
    // The projected amount is only computed, never typed.
    if (box == Projected)
        return;
    // An unchanged text leaves the entry's unsaved flag as it was.
    if (text(box) == value)
        return;
    entry_.setValue(box, value);
    unsaved_ = true;
    if (box == Start || box == Stop) {
        // Unless both times read as "HH:mm", the hours box keeps its text.
        if (const std::optional<QString> hours = Overtime::HoursBetween(text(Start), text(Stop))) {
            entry_.setValue(Hours, *hours);
            computeProjected();
        }
    } else if ((box == DailyRate || box == HourlyRate || box == Code || box == Hours) && !text(Code).isEmpty()) {
        computeProjected();
    }
}

std::optional<RecordRefusal> clsOvertimeEntry::check() const
{
    if (std::optional<RecordRefusal> refusal = entry_.check(lists_))
        return refusal;
    // These run only after every field check passed, in this order, and the refusal names the
    // first blank box.
    for (const QString& box : {DateRendered, Stop, Start, Hours})
        if (text(box).trimmed().isEmpty())
            return RecordRefusal{Overtime::InvalidEntry, box};
    const QString hours = text(Hours).trimmed();
    const std::optional<Currency> parsed = Currency::parse(hours);
    if (!DisplayFormat::isNumeric(hours) || !parsed)
        return RecordRefusal{Overtime::InvalidHours, Hours};
    // Compared in raw units, 0 and 24 included.
    if (parsed->raw() < 0 || parsed->raw() > Currency::fromUnits(24).raw())
        return RecordRefusal{Overtime::HoursBeyondADay, Hours};
    // Hundredths of an hour at most, as the minutes are counted: 0.333333 is not stored as
    // something else without a word.
    const qsizetype point = hours.indexOf(QLatin1Char('.'));
    QString decimals = point < 0 ? QString() : hours.mid(point + 1);
    // Trailing zeros are dropped first: "1.500" passes, "0.333" is refused.
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (decimals.size() > 2)
        return RecordRefusal{Overtime::HoursTooFine, Hours};
    return std::nullopt;
}

QVector<Statement> clsOvertimeEntry::saveStatements() const
{
    return SaveReplacing(entry_, saveForm(), removeForm(), originalKey_, empnum_, true);
}

QString clsOvertimeEntry::onFileMessage() const
{
    return RowOnFileMessage(entry_, Overtime::OnFileMessage, removeForm().values, lists_);
}

void clsOvertimeEntry::save(Database& db)
{
    // The key is taken before the run, so a refusal can still name it.
    const QStringList key = entry_.valuesOf(removeForm().values, empnum_);
    Recordset written;
    try {
        written = RunGuardedSave(db, loaded_, saveStatements(), nullptr, [this] { return onFileMessage(); });
    } catch (const RowOnFileError&) {
        // The list then shows the row already on file, while originalKey_ stays, so a later save
        // still replaces the row opened on.
        rowToShow_ = key;
        throw;
    }
    originalKey_ = rowToShow_ = key;
    // The row as written is the one a next save replaces.
    if (!loaded_.isEmpty())
        loaded_ = loaded_.located(written, originalKey_);
    unsaved_ = false;
}
