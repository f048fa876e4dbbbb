/*
 * Backs a service record entry editor as 22 text boxes indexed by Box, with no widget of its own.
 * Values arrive by name through SetProperty, and Load copies them into the boxes and code
 * descriptions. setBox, picked and left then track edits, the unsaved flag, whether the end status
 * is enabled and whether remarks are visible. ValidateEntry checks dates, codes and figures in a
 * fixed order. Row, SaveStatements and Save turn the boxes into a row and write it. The key is
 * employee number, start date and salary; when it differs from the last saved key, the old row is
 * deleted first.
 */
#include "clsServiceRecordEntry.h"

#include "database/DateText.h"
#include "database/TypedAmount.h"
#include "platform/lookup/LookupList.h"
#include "startup/modPersonnelMiscs.h"

namespace {

// ValidateEntry refuses a code whose list lookup returns this text, and Load blanks a department
// description equal to it.
const QString Unknown = QStringLiteral("UNKNOWN");
// A remarks description equal to this shows the remarks box. picked and left upper-case the
// description before comparing; Load compares the lookup result exactly.
const QString Others = QStringLiteral("OTHERS");

// Ties a coded box to the list its code is looked up in, the property Load fills it from and the
// message ValidateEntry refuses with.
struct CodeBox {
    clsServiceRecordEntry::Box box;
    CodeList list;
    const char* property;   // the property holding its code (none for the department)
    const char* invalid;
};

// In the order the checks take them.
const QVector<CodeBox>& codeBoxes()
{
    using B = clsServiceRecordEntry;
    // The order decides which error ValidateEntry reports first. This table is also the whole set
    // listOf knows, so these seven boxes are the only ones pickByF3 accepts. Department's empty
    // property makes Load skip it here and fill it separately.
    static const QVector<CodeBox> boxes = {
        {B::PositionCode, CodeList::objPosition, "ServiceRecordPositionCode", "Invalid Position Code. Please check."},
        {B::SalCycleCode, CodeList::objPayCycle, "ServiceRecordSalCycleCode", "Invalid Salary Pay Cycle Code. Please check."},
        {B::AllowCycleCode, CodeList::objPayCycle, "ServiceRecordAllowCycleCode",
         "Invalid Allowance Pay Cycle Code. Please check."},
        {B::EmpTypeCode, CodeList::objEmployType, "ServiceRecordEmpTypeCode", "Invalid Employment Type  Code. Please check."},
        {B::CompanyCode, CodeList::objCompany, "ServiceRecordCompanyCode", "Invalid Company Code. Please check."},
        {B::RemarksCode, CodeList::objSerRemarks, "ServiceRecordRemarksCode", "Invalid Service Remarks Code. Please check."},
        {B::Department, CodeList::objdepartment, "", "Invalid Department Code. Please check."}};
    return boxes;
}

// The boxes of amounts and the properties that fill them.
const QVector<std::pair<clsServiceRecordEntry::Box, const char*>>& amountBoxes()
{
    using B = clsServiceRecordEntry;
    static const QVector<std::pair<B::Box, const char*>> boxes = {
        {B::Salary, "ServiceRecordSalary"}, {B::Allowance, "ServiceRecordAllowance"}, {B::MonthRate, "MonthRate"},
        {B::Longevity, "Longevity"}, {B::HazardPay, "HazardPay"}, {B::PERA, "PERA"}, {B::AddCom, "AddCom"},
        {B::Laundry, "Laundry"}, {B::Subsistence, "Subsistence"}, {B::Masteral, "Masteral"}};
    return boxes;
}

// Load passes every amount box through this, so loaded amounts get the same FormatAmountText(…, 2)
// form that left() gives a readable Salary or Allowance.
QString asAmountText(const QVariant& v)
{
    QString text = v.toString();
    return FormatAmountText(text, 2);
}

// Lets keyChanged compare salaries as Currency values rather than as raw text.
Currency amountOf(const QString& text) { return Currency::parseOrZero(FormatAmountText(text, 1)); }

// In the order of the boxes.
const QStringList& fieldNames()
{
    // Position i must be the field of box i. FieldName and BoxNamed depend on this; for example,
    // "Salary" is index 8 and therefore box Salary.
    static const QStringList names = {
        QStringLiteral("Empnum"),         QStringLiteral("DateStart"),    QStringLiteral("DateEnd"),
        QStringLiteral("EndStatus"),      QStringLiteral("PositionCode"), QStringLiteral("CompanyCode"),
        QStringLiteral("Department"),     QStringLiteral("EmpTypeCode"),  QStringLiteral("Salary"),
        QStringLiteral("SalCycleCode"),   QStringLiteral("Allowance"),    QStringLiteral("AllowCycleCode"),
        QStringLiteral("RemarksCode"),    QStringLiteral("MonthRate"),    QStringLiteral("Longevity"),
        QStringLiteral("HazardPay"),      QStringLiteral("Masteral"),     QStringLiteral("PERA"),
        QStringLiteral("Subsistence"),    QStringLiteral("AddCom"),       QStringLiteral("Laundry"),
        QStringLiteral("Remarks")};
    // This checks only the count, not the order, against the Box enumeration.
    static_assert(clsServiceRecordEntry::BoxCount == 22);
    return names;
}

// The boxes that hold a figure, in the order the check reads them, with the caption it names.
const std::pair<clsServiceRecordEntry::Box, const char*> Figures[] = {
    {clsServiceRecordEntry::Salary, "Annual Rate"},    {clsServiceRecordEntry::Allowance, "Total Allowance"},
    {clsServiceRecordEntry::MonthRate, "Monthly Rate"}, {clsServiceRecordEntry::Longevity, "Longevity Rate"},
    {clsServiceRecordEntry::HazardPay, "Hazard Pay"},  {clsServiceRecordEntry::Masteral, "Masteral Rate"},
    {clsServiceRecordEntry::PERA, "PERA"},             {clsServiceRecordEntry::Subsistence, "Subsistence"},
    {clsServiceRecordEntry::AddCom, "Add. Comp."},     {clsServiceRecordEntry::Laundry, "Laundry"}};
} // namespace

// Fills boxes_ with BoxCount empty strings, so indexing by any Box is in range before Load.
clsServiceRecordEntry::clsServiceRecordEntry(Database& db, ListOf lists) : db_(db), lists_(std::move(lists))
{
    for (int i = 0; i < BoxCount; ++i)
        boxes_ << QString();
}

// QStringList::value returns an empty string for an index out of range, such as BoxCount.
QString clsServiceRecordEntry::FieldName(Box b) { return fieldNames().value(b); }

clsServiceRecordEntry::Box clsServiceRecordEntry::BoxNamed(const QString& field)
{
    const qsizetype b = fieldNames().indexOf(field);
    // An unknown field maps to BoxCount, which setBox ignores.
    return b < 0 ? BoxCount : Box(b);
}

const QStringList& clsServiceRecordEntry::PropertyNames()
{
    static const QStringList names = {
        QStringLiteral("ServiceRecordEmpnum"), QStringLiteral("ServiceRecordDateStart"),
        QStringLiteral("ServiceRecordDateEnd"), QStringLiteral("ServiceRecordPositionCode"),
        QStringLiteral("ServiceRecordSalCycleCode"), QStringLiteral("ServiceRecordAllowCycleCode"),
        QStringLiteral("ServiceRecordEmpTypeCode"), QStringLiteral("ServiceRecordCompanyCode"),
        QStringLiteral("ServiceRecordRemarksCode"), QStringLiteral("ServiceRecordSalary"),
        QStringLiteral("ServiceRecordAllowance"), QStringLiteral("EndStatus"), QStringLiteral("MonthRate"),
        QStringLiteral("Longevity"), QStringLiteral("HazardPay"), QStringLiteral("PERA"), QStringLiteral("AddCom"),
        QStringLiteral("Laundry"), QStringLiteral("Subsistence"), QStringLiteral("Masteral"),
        QStringLiteral("Department"), QStringLiteral("Remarks"), QStringLiteral("ActionMade")};
    return names;
}

void clsServiceRecordEntry::SetProperty(const QString& name, const QVariant& value)
{
    // Any name outside PropertyNames is dropped without notice.
    if (PropertyNames().contains(name))
        properties_.insert(name, value);
}

std::optional<CodeList> clsServiceRecordEntry::listOf(Box b)
{
    for (const CodeBox& c : codeBoxes())
        if (c.box == b)
            return c.list;
    return std::nullopt;
}

// True exactly for the seven boxes in codeBoxes, Department included.
bool clsServiceRecordEntry::pickByF3(Box b) { return listOf(b).has_value(); }

// Expects SetProperty to have been called first; a property never set reads as empty text. Code
// descriptions come from listedDescriptions_, except the department's, which is looked up in its
// list.
void clsServiceRecordEntry::Load()
{
    const auto prop = [this](const char* name) { return properties_.value(QString::fromLatin1(name)).toString(); };
    boxes_[Empnum] = prop("ServiceRecordEmpnum");
    for (const CodeBox& c : codeBoxes()) {
        if (c.box == Department)
            continue;
        boxes_[c.box] = prop(c.property);
        descriptions_[c.box] = listedDescriptions_.value(QString::fromLatin1(c.property));
    }
    for (const auto& [b, property] : amountBoxes())
        boxes_[b] = asAmountText(properties_.value(QString::fromLatin1(property)));
    boxes_[Department] = prop("Department");
    const QString department = lists_(CodeList::objdepartment).GetItem(boxes_[Department]);
    descriptions_[Department] = department == Unknown ? QString() : department;
    boxes_[Remarks] = prop("Remarks");
    // Both dates are passed through toDate and fromDate, so the box holds DateText's own form of
    // the loaded date.
    boxes_[DateStart] = DateText::fromDate(DateText::toDate(prop("ServiceRecordDateStart")));
    boxes_[DateEnd] = DateText::fromDate(DateText::toDate(prop("ServiceRecordDateEnd")));
    boxes_[EndStatus] = prop("EndStatus");
    // Cleared before the setBox below, so that setBox can still mark the entry unsaved when a set
    // end date empties a loaded end status.
    unsaved_ = false;
    endStatusEnabled_ = true;
    setBox(DateEnd, boxes_[DateEnd]);   // the end status rule; emptying a status is a change
    remarksVisible_ = lists_(CodeList::objSerRemarks).GetItem(boxes_[RemarksCode]) == Others;
    detailsShown_ = false;
}

// Marks the entry unsaved only when the text really changes. Setting DateEnd also decides the end
// status: an empty end date or "--/--/----" enables it. A real end date such as "12/31/2020"
// disables it and empties EndStatus through a second setBox.
void clsServiceRecordEntry::setBox(Box b, const QString& text)
{
    if (b < 0 || b >= BoxCount)
        return;
    if (boxes_[b] != text) {
        boxes_[b] = text;
        unsaved_ = true;
    }
    if (b == DateEnd) {
        const bool empty = text.trimmed().isEmpty() || text == QLatin1String("--/--/----");
        endStatusEnabled_ = empty;
        if (!empty)
            setBox(EndStatus, QString());
    }
}

// Ignores boxes that have no code list. Otherwise it stores the code, marking the entry unsaved on
// a change, and takes the description from that list.
void clsServiceRecordEntry::picked(Box codeBox, const QString& code)
{
    const std::optional<CodeList> list = listOf(codeBox);
    if (!list)
        return;
    setBox(codeBox, code);
    descriptions_[codeBox] = lists_(*list).GetItem(code);
    if (codeBox == RemarksCode)
        remarksVisible_ = descriptions_[codeBox].toUpper() == Others;
}

void clsServiceRecordEntry::left(Box b)
{
    // Salary and Allowance are reformatted only when Currency::parse accepts the trimmed text;
    // unreadable text stays as typed, for ValidateEntry to refuse.
    if (b == Salary || b == Allowance) {
        if (Currency::parse(boxes_[b].trimmed()))
            setBox(b, FormatAmountText(boxes_[b], 2));
        return;
    }
    // Leaving the department's box leaves its description as it stands.
    if (b == Department || !listOf(b))
        return;
    // A code typed by hand gets its description refreshed here, as a picked one does in picked().
    descriptions_[b] = lists_(*listOf(b)).GetItem(boxes_[b]);
    if (b == RemarksCode)
        remarksVisible_ = descriptions_[b].toUpper() == Others;
}

bool clsServiceRecordEntry::isFigure(Box b)
{
    for (const auto& figure : Figures)
        if (figure.first == b)
            return true;
    return false;
}

// Returns the first failure only, with the field name of its box. Dates are checked first (empty
// and "--/--/----" pass), then codes in codeBoxes order, then figures in Figures order.
std::optional<RecordRefusal> clsServiceRecordEntry::ValidateEntry() const
{
    const QString invalidDate = QStringLiteral("Invalid Date. Please check.");
    for (Box d : {DateStart, DateEnd}) {
        const QString text = boxes_[d].trimmed();
        if (!text.isEmpty() && text != QLatin1String("--/--/----") && !DateText::isDate(text))
            return RecordRefusal{invalidDate, FieldName(d)};
    }
    for (const CodeBox& c : codeBoxes())
        if (lists_(c.list).GetItem(boxes_[c.box]) == Unknown)
            return RecordRefusal{QString::fromLatin1(c.invalid), FieldName(c.box)};
    // A figure that is no number, or one beyond the largest amount, would be stored as 0.00
    // (an empty one is 0).
    for (const auto& [box, caption] : Figures)
        if (TypedAmount::read(boxes_[box]).fault != TypedAmount::Fault::None)
            return RecordRefusal{QStringLiteral("Invalid %1. Please check.").arg(QLatin1String(caption)), FieldName(box)};
    return std::nullopt;
}

// A "--/--/----" date becomes empty text; every other box is copied as it stands, and Source is
// always "E".
ServiceRecordRow clsServiceRecordEntry::Row(const QString& userCode) const
{
    const auto date = [this](Box b) {
        return boxes_[b] == QLatin1String("--/--/----") ? QString() : boxes_[b];
    };
    ServiceRecordRow r;
    r.Empnum = boxes_[Empnum];
    r.DateStart = date(DateStart);
    r.DateEnd = date(DateEnd);
    r.PositionCode = boxes_[PositionCode];
    r.Salary = boxes_[Salary];
    r.SalCycleCode = boxes_[SalCycleCode];
    r.Allowance = boxes_[Allowance];
    r.AllowCycleCode = boxes_[AllowCycleCode];
    r.EmpTypeCode = boxes_[EmpTypeCode];
    r.CompanyCode = boxes_[CompanyCode];
    r.RemarksCode = boxes_[RemarksCode];
    r.MonthRate = boxes_[MonthRate];
    r.Longevity = boxes_[Longevity];
    r.HazardPay = boxes_[HazardPay];
    r.PERA = boxes_[PERA];
    r.AddCom = boxes_[AddCom];
    r.Laundry = boxes_[Laundry];
    r.Subsistence = boxes_[Subsistence];
    r.Masteral = boxes_[Masteral];
    r.Source = QStringLiteral("E");
    r.UserCode = userCode;
    r.Department = boxes_[Department];
    r.Remarks = boxes_[Remarks];
    r.EndStatus = boxes_[EndStatus];
    return r;
}

bool clsServiceRecordEntry::keyChanged() const
{
    // Returns false until the key holds exactly three parts: employee number, start date and
    // salary.
    if (originalKey_.size() != 3)
        return false;
    const ServiceRecordRow r = Row(QString());
    // Dates compare as QDate and salaries as Currency, so a differently formatted copy of the same
    // key does not count as a change.
    return originalKey_[0] != r.Empnum || DateText::toDate(originalKey_[1]) != DateText::toDate(r.DateStart)
        || amountOf(originalKey_[2]) != amountOf(r.Salary);
}

QVector<Statement> clsServiceRecordEntry::SaveStatements(const QString& userCode) const
{
    QVector<Statement> out;
    const bool changed = keyChanged();
    // When the key changed, the row under the old key is deleted before the new one is added.
    if (changed)
        out << ServiceRecordDeleteStatement(originalKey_[0], originalKey_[1], originalKey_[2]);
    // A row under a start date and salary the entry was not opened on is a new row: it never
    // replaces one on file.
    const Statement save = ServiceRecordSaveStatement(Row(userCode));
    // With no saved key, or a changed one, the save is wrapped in AddingStatement; otherwise the
    // plain save statement is used.
    out << (changed || originalKey_.size() != 3 ? AddingStatement(save) : save);
    return out;
}

// Supplies RunGuardedSave with the text shown when the row to add already exists. An unreadable
// start date is reported as "with no start date".
QString clsServiceRecordEntry::OnFileMessage() const
{
    const QDate start = DateText::toDate(boxes_[DateStart]);
    return QStringLiteral("Nothing was saved: the service record %1 at a salary of %2 is already on file for this "
                          "employee.\n\nEdit it from the service record list to change it.")
        .arg(start.isValid() ? QStringLiteral("starting ") + DateText::fromDate(start) : QStringLiteral("with no start date"),
             FormatAmountText(boxes_[Salary], 2));
}

void clsServiceRecordEntry::Save(const QString& userCode)
{
    const ServiceRecordRow r = Row(userCode);
    Recordset written;
    try {
        written = RunGuardedSave(db_, loaded_, SaveStatements(userCode), nullptr, [this] { return OnFileMessage(); });
    } catch (const RowOnFileError&) {
        // originalKey_ stays as it was, so a retry after this clash still counts as adding a new
        // row.
        rowToShow_ = {r.Empnum, r.DateStart, r.Salary};   // the row on file, which the list shows
        throw;
    }
    // On success, both the saved key and the row to show become this row's key.
    originalKey_ = rowToShow_ = {r.Empnum, r.DateStart, r.Salary};
    // The row as written is the one a next save replaces.
    if (!loaded_.isEmpty())
        loaded_ = loaded_.located(written, originalKey_);
    unsaved_ = false;
}

void clsServiceRecordEntry::ClearFields()
{
    // Starts from DateStart, so Empnum is kept. Going through setBox marks the entry unsaved if
    // any box held text and re-enables the end status by emptying DateEnd; remarksVisible_ is not
    // touched.
    for (int b = DateStart; b < BoxCount; ++b)
        setBox(Box(b), QString());
    descriptions_.clear();
}
