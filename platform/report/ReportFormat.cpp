/*
 * Formats report values for display and for templates. Number and date formats are read by hand,
 * and each one is parsed once per thread into a cached ParsedFormat that apply() uses for every
 * cell. Values are turned into amounts (Currency) or dates before formatting; a value no format
 * can take is shown as plain text. Template text is scanned for {Name} and {Name:format} marks,
 * which split() cuts into parts and expand() fills through the caller's lookup. mentions() and
 * amountFields() answer questions about a template from the same scan.
 */
#include "ReportFormat.h"

#include "database/Currency.h"
#include "database/DateText.h"
#include "database/DisplayFormat.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>

namespace ReportFormat {

namespace {

// The largest whole number of units an amount holds.
constexpr qlonglong MaxAmountUnits = std::numeric_limits<qint64>::max() / Currency::Scale;

// Tells a number the amount range refused apart from a value that is no number: apply() shows the
// first as out of range and the second as it stands.
bool isNumberValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return value.userType() == qMetaTypeId<Currency>();
    }
}

// A number format: "0", "0.00", "#,##0.00"; more leading zeros ("000000000000") pad the whole
// part to that many digits, as a fixed-width number field of a file is written. The formats are
// read by hand, not by a pattern: a pattern is compiled the first time the program uses it, which
// cost the first report of a session more than its whole page.
struct NumberFormat {
    bool grouped = false;
    int digits = 0;     // the zeros of the whole part
    int decimals = 0;
};

// Example: "#,##0.00" sets grouped, skips four characters, then finds one zero and two decimals.
// "000000" gives six digits and no decimals. "#,##" alone, "0." and "0.00x" are refused.
std::optional<NumberFormat> numberFormat(QStringView format)
{
    NumberFormat f;
    qsizetype i = 0;
    if (format.startsWith(u"#,##")) {
        f.grouped = true;
        i = 4;
    }
    const auto zeros = [&] {
        const qsizetype from = i;
        while (i < format.size() && format[i] == u'0')
            ++i;
        return int(i - from);
    };
    f.digits = zeros();
    if (f.digits == 0)
        return std::nullopt;
    if (i < format.size()) {
        if (format[i] != u'.')
            return std::nullopt;
        ++i;
        f.decimals = zeros();
        if (f.decimals == 0 || i < format.size())
            return std::nullopt;
    }
    return f;
}

// Day, month and year letters with the usual separators; at least one of d, M, y.
bool dateFormat(QStringView format)
{
    // Any other character, such as a quote or an hour letter, makes this no date format; a format
    // made only of separators has no letter and is refused too.
    bool letter = false;
    for (const QChar c : format) {
        if (c == u'd' || c == u'M' || c == u'y')
            letter = true;
        else if (c != u'/' && c != u'-' && c != u'.' && c != u' ' && c != u',')
            return false;
    }
    return letter;
}

// Digits of an amount with the given decimals, the whole part zero-padded to `digits`,
// optionally with thousands commas.
QString formatAmount(Currency amount, int decimals, bool grouped, int digits)
{
    // Rounding is capped at four places, the width the fraction is written in below; decimals
    // beyond four are padded with zeros instead.
    const Currency r = amount.rounded(qMin(decimals, 4));
    const bool negative = r.raw() < 0;
    // Negating raw+1 and adding one back gives the magnitude even when raw is the smallest qint64,
    // where plain negation would overflow.
    const quint64 magnitude = negative ? quint64(-(r.raw() + 1)) + 1 : quint64(r.raw());
    QString units = QString::number(magnitude / quint64(Currency::Scale)).rightJustified(digits, QLatin1Char('0'));
    if (grouped) {
        // Commas go in from the right every three digits: "1234567" becomes "1234,567" and then
        // "1,234,567".
        for (int i = units.size() - 3; i > 0; i -= 3)
            units.insert(i, QLatin1Char(','));
    }
    QString text = units;
    if (decimals > 0) {
        // The remainder is written four digits wide, so 500 becomes "0500"; two decimals keep
        // "05", six write "050000".
        QString fraction = QStringLiteral("%1").arg(magnitude % quint64(Currency::Scale), 4, 10, QLatin1Char('0'));
        fraction = decimals <= 4 ? fraction.left(decimals) : fraction + QString(decimals - 4, QLatin1Char('0'));
        text += QLatin1Char('.') + fraction;
    }
    // The sign goes in front of the padding and grouping, so digits 4 and a value of minus twelve
    // units give "-0012".
    return negative ? QLatin1Char('-') + text : text;
}

// Used where no format applies: amounts in Currency's own text, dates and date-times as DateText
// dates with the time dropped, anything else by QVariant's conversion.
QString plainText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.userType() == qMetaTypeId<Currency>())
        return value.value<Currency>().toString();
    if (value.typeId() == QMetaType::QDate)
        return DateText::fromDate(value.toDate());
    if (value.typeId() == QMetaType::QDateTime)
        return DateText::fromDate(value.toDateTime().date());
    return value.toString();
}

} // namespace

bool isNumberFormat(const QString& format)
{
    return numberFormat(format).has_value();
}

bool isAmountFormat(const QString& format)
{
    const std::optional<NumberFormat> number = numberFormat(format);
    return number && number->decimals > 0;
}

bool isDateFormat(const QString& format)
{
    return dateFormat(format);
}

bool isValid(const QString& format)
{
    return format.isEmpty() || isNumberFormat(format) || isDateFormat(format);
}

std::optional<Currency> toAmount(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.userType() == qMetaTypeId<Currency>())
        return value.value<Currency>();
    switch (value.typeId()) {
    // A number beyond the range is no amount: converting it would wrap.
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
        return Currency::fromUnits(value.toLongLong());
    case QMetaType::LongLong: {
        const qlonglong n = value.toLongLong();
        // The bound is symmetric, so the lowest accepted value is minus MaxAmountUnits.
        if (n > MaxAmountUnits || n < -MaxAmountUnits)
            return std::nullopt;
        return Currency::fromUnits(n);
    }
    case QMetaType::ULongLong: {
        const qulonglong n = value.toULongLong();
        if (n > qulonglong(MaxAmountUnits))
            return std::nullopt;
        return Currency::fromUnits(qlonglong(n));
    }
    case QMetaType::Double: case QMetaType::Float: {
        const double d = value.toDouble();
        // NaN, infinities and magnitudes at or above the bound are refused before fromDouble sees
        // them.
        if (!std::isfinite(d) || std::fabs(d) >= double(MaxAmountUnits))
            return std::nullopt;
        return Currency::fromDouble(d);
    }
    case QMetaType::QString:
        return Currency::parse(value.toString());
    default:
        return std::nullopt;
    }
}

// A text is tried first as a DateText date, then as ISO by its first ten characters, so an ISO
// date-time text is read by its date part. Any other type gives an invalid date.
QDate toDate(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.typeId() != QMetaType::QString)
        return QDate();
    const QString text = value.toString().trimmed();
    const QDate d = DateText::toDate(text);
    return d.isValid() ? d : QDate::fromString(text.left(10), Qt::ISODate);
}

namespace {

// A column's format as apply() reads it.
struct ParsedFormat {
    enum class Kind { Plain, Number, Date };
    Kind kind = Kind::Plain;
    int decimals = 0;
    bool grouped = false;
    int digits = 0;
};

// A format that is neither number nor date stays Plain, and apply() then shows the value as plain
// text.
ParsedFormat parse(const QString& format)
{
    if (const std::optional<NumberFormat> number = numberFormat(format))
        return {ParsedFormat::Kind::Number, number->decimals, number->grouped, number->digits};
    if (dateFormat(format))
        return {ParsedFormat::Kind::Date};
    return {};
}

// A report has a handful of formats and applies them to every cell of every row: each is read
// once per thread, not matched against the patterns again for each cell.
const ParsedFormat& parsed(const QString& format)
{
    // Cleared whole once past 256 entries, so many distinct formats cannot grow it without bound.
    // Being thread_local, it needs no lock. The returned reference must be used before the next
    // call, since an insert or clear may move entries.
    thread_local QHash<QString, ParsedFormat> known;
    auto it = known.constFind(format);
    if (it == known.cend()) {
        if (known.size() > 256)
            known.clear();
        it = known.insert(format, parse(format));
    }
    return *it;
}

} // namespace

// A null value gives empty text under every format. Under a number format, a number too large for
// an amount, or an AmountOutOfRange raised on the way, shows outOfRangeText; a non-numeric value
// that is no amount shows as plain text. Under a date format, a value no date can be read from
// shows as plain text.
QString apply(const QVariant& value, const QString& format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (format.isEmpty())
        return plainText(value);
    const ParsedFormat& f = parsed(format);
    switch (f.kind) {
    case ParsedFormat::Kind::Number:
        try {
            const std::optional<Currency> amount = toAmount(value);
            if (!amount)
                return isNumberValue(value) ? DisplayFormat::outOfRangeText() : plainText(value);
            return formatAmount(*amount, f.decimals, f.grouped, f.digits);
        } catch (const AmountOutOfRange&) {
            return DisplayFormat::outOfRangeText();
        }
    case ParsedFormat::Kind::Date: {
        const QDate d = toDate(value);
        // The format's letters are Qt's date format letters, which isDateFormat limits to d, M and
        // y.
        return d.isValid() ? d.toString(format) : plainText(value);
    }
    case ParsedFormat::Kind::Plain:
        break;
    }
    return plainText(value);
}

// Spreadsheet formats write the month as lower-case m, so "MM/dd/yyyy" becomes "mm/dd/yyyy";
// number formats pass through unchanged.
QString spreadsheetFormat(const QString& format)
{
    if (isDateFormat(format))
        return QString(format).replace(QLatin1Char('M'), QLatin1Char('m'));
    return format;
}

// Empty text gives a null QDate (no date) and unreadable text gives nullopt, so callers can tell a
// cleared field from a refused one. "today", "Today + 7" and "TODAY-30" are offsets of up to five
// digits from `today`.
std::optional<QDate> resolveDate(const QString& text, const QDate& today)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    static const QRegularExpression relative(QStringLiteral("^today\\s*(([+-])\\s*(\\d{1,5}))?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = relative.match(t);
    if (m.hasMatch()) {
        if (!m.hasCaptured(1))
            return today;
        const int days = m.captured(3).toInt();
        return today.addDays(m.captured(2) == QLatin1String("-") ? -days : days);
    }
    const QDate d = DateText::toDate(t);
    if (d.isValid())
        return d;
    return std::nullopt;
}

namespace {

// A field's mark in a text: "{Name}" or "{Name:format}", the name a letter or "_" then letters,
// digits and "_", the format anything but braces.
struct FieldMark {
    qsizetype start = 0;
    qsizetype end = 0;   // after the closing brace
    QStringView name;
    QStringView format;
};

bool nameStart(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool namePart(QChar c)
{
    return nameStart(c) || (c >= u'0' && c <= u'9');
}

// The first mark at or after `from`; a "{" that opens none is text.
std::optional<FieldMark> nextField(QStringView text, qsizetype from)
{
    // A "{" not followed by a name start, or a mark that reaches another "{" or the end before its
    // "}", is skipped, and the search goes on from the next "{". Example: "{a {B}" gives the mark
    // {B} at positions 3 to 6.
    for (qsizetype open = text.indexOf(u'{', from); open >= 0; open = text.indexOf(u'{', open + 1)) {
        qsizetype i = open + 1;
        if (i >= text.size() || !nameStart(text[i]))
            continue;
        while (i < text.size() && namePart(text[i]))
            ++i;
        const QStringView name = text.mid(open + 1, i - open - 1);
        QStringView format;
        if (i < text.size() && text[i] == u':') {
            const qsizetype formatStart = ++i;
            while (i < text.size() && text[i] != u'{' && text[i] != u'}')
                ++i;
            format = text.mid(formatStart, i - formatStart);
        }
        if (i < text.size() && text[i] == u'}')
            return FieldMark{open, i + 1, name, format};
    }
    return std::nullopt;
}

} // namespace

// Literal runs and marks alternate in order. A mark's part keeps its full text, so expand() can
// put it back when the lookup knows no such name.
QVector<TemplatePart> split(const QString& templateText)
{
    const QStringView text(templateText);
    QVector<TemplatePart> parts;
    qsizetype last = 0;
    for (std::optional<FieldMark> m = nextField(text, 0); m; m = nextField(text, m->end)) {
        if (m->start > last)
            parts.push_back({text.mid(last, m->start - last).toString(), {}, {}});
        parts.push_back({text.mid(m->start, m->end - m->start).toString(), m->name.toString(), m->format.toString()});
        last = m->end;
    }
    if (last < text.size())
        parts.push_back({text.mid(last).toString(), {}, {}});
    return parts;
}

QString expand(const QString& templateText, const FieldLookup& lookup)
{
    // Text without a brace holds no mark and is returned as it is, without being split.
    if (!templateText.contains(QLatin1Char('{')))
        return templateText;
    QString out;
    for (const TemplatePart& part : split(templateText)) {
        // Literal parts have no name and are copied. A name the lookup gives nullopt for stays as
        // written, braces and format included.
        const std::optional<QVariant> value = part.name.isEmpty() ? std::nullopt : lookup(part.name);
        out += value ? apply(*value, part.format) : part.text;
    }
    return out;
}

bool mentions(const QString& templateText, const QString& name)
{
    // The format is ignored and names match in any letter case, so "{total:0.00}" mentions
    // "Total".
    for (std::optional<FieldMark> m = nextField(templateText, 0); m; m = nextField(templateText, m->end)) {
        if (m->name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Names of the marks whose format is a number format with decimals: {Total:#,##0.00} yields Total,
// {Count:0} yields nothing. A name marked twice is listed twice.
QStringList amountFields(const QString& templateText)
{
    QStringList out;
    for (std::optional<FieldMark> m = nextField(templateText, 0); m; m = nextField(templateText, m->end)) {
        if (isAmountFormat(m->format.toString()))
            out << m->name.toString();
    }
    return out;
}

} // namespace ReportFormat
