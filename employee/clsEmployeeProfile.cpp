/*
 * Holds one employee's profile fields as variants indexed by field id, each typed by its field's
 * kind, and builds the stored-procedure statements that read and write them. GetEmployeeProfile
 * fills the fields from a single row of sp_GetEmployeeAllFields, reading columns in load order and
 * committing them only once every column has converted. The list getters return recordsets and
 * leave the fields alone. The group saves build statements and pass them to execute, which either
 * runs each one or hands it to a save sink so a caller can gather and run them itself. One shared
 * instance is made on first use by objEmployeeProfile and destroyed by ReleaseEmployeeProfile, and
 * a process-wide payroll-date source set through SetCurrentPayrollDateSource feeds
 * GetNegativeEmployees.
 */
#include "clsEmployeeProfile.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "database/DisplayFormat.h"
#include "database/LeaveDays.h"
#include "database/Statement.h"
#include "startup/modPersonnel.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <memory>

namespace {

// A function-local static, built on first call. It stays empty until SetCurrentPayrollDateSource
// stores a source, and while empty GetNegativeEmployees sends an empty pay date.
std::function<QString()>& payrollDateSource()
{
    static std::function<QString()> source;
    return source;
}

// The value a field holds when nothing was read for it. It is used by the constructor, by a load
// that finds no row, by a NULL column, and by a whole number outside 16 bits. Text and Attendance
// fall through the switch to an empty string; Picture gives a null variant.
QVariant blankValue(ProfileFieldKind kind)
{
    switch (kind) {
    case ProfileFieldKind::Amount:
        return QVariant::fromValue(Currency());
    case ProfileFieldKind::Flag:
        return false;
    case ProfileFieldKind::Integer16:
        return QVariant::fromValue(qint16(0));
    case ProfileFieldKind::Picture:
        return QVariant();
    case ProfileFieldKind::Text:
    case ProfileFieldKind::Attendance:
        break;
    }
    return QString(QLatin1String(""));
}

// Rounds an exact amount to a whole number, an exact half to the even neighbour.
qint64 roundHalfEven(Currency value)
{
    const qint64 raw = value.raw();
    qint64 whole = raw / Currency::Scale;
    // C++ division truncates toward zero, so rest carries raw's sign and twice compares its
    // magnitude with Currency::Scale. For 2.5, whole is 2 and twice equals Scale; 2 is even, so it
    // stays 2. For 3.5 it becomes 4, and for -3.5 it becomes -4 because step is -1.
    const qint64 rest = raw % Currency::Scale;   // same sign as raw
    const qint64 twice = 2 * (rest < 0 ? -rest : rest);
    const int step = raw < 0 ? -1 : 1;
    if (twice > Currency::Scale || (twice == Currency::Scale && whole % 2 != 0))
        whole += step;
    return whole;
}

// A numeric column of the profile row exactly as stored; raises DatabaseError naming the
// column when it holds no number.
Currency exactColumn(const Recordset& rs, int column, const ProfileField& field)
{
    // An amount column is taken as the driver gives it. Any other column type is read as text and
    // parsed, and a text that does not parse raises DatabaseError naming the column and quoting
    // the text.
    if (rs.columnKind(column) == ColumnKind::Amount)
        return rs.amount(0, column);
    const std::optional<Currency> n = Currency::parse(rs.text(0, column));
    if (!n)
        throw DatabaseError(rs.source(), QStringLiteral("column %1 holds %2, which is not a number")
                                             .arg(QLatin1String(field.column), DatabaseError::quoted(rs.text(0, column))));
    return *n;
}

// One column of the profile row, converted for its field. NULL gives the field's blank
// value; a value that does not fit raises DatabaseError naming the column, except a whole
// number beyond 16 bits, which gives the blank value and sets `beyond`.
QVariant readColumn(const Recordset& rs, int column, const ProfileField& field, bool& beyond)
{
    // NULL never raises: it gives the field's blank value, whatever the kind.
    if (rs.isNull(0, column))
        return blankValue(field.kind);
    const auto exactNumber = [&] { return exactColumn(rs, column, field); };
    switch (field.kind) {
    case ProfileFieldKind::Amount:
        return QVariant::fromValue(exactNumber());
    case ProfileFieldKind::Flag:
        // A flag is true for any nonzero stored number, so 0.00 reads false and 2 reads true.
        return !exactNumber().isZero();
    case ProfileFieldKind::Integer16: {
        // Whole-day fields round half to even first. A stored 32767.5 rounds to 32768, which is
        // beyond 16 bits, so the field is blanked and the caller is told through beyond rather
        // than by an exception.
        const qint64 n = roundHalfEven(exactNumber());
        if (n < -32768 || n > 32767) {
            beyond = true;
            return blankValue(field.kind);
        }
        return QVariant::fromValue(qint16(n));
    }
    case ProfileFieldKind::Text:
    case ProfileFieldKind::Attendance:
    case ProfileFieldKind::Picture:
        break;
    }
    // Text, Attendance and Picture all arrive as the column's text.
    return rs.text(0, column);
}

// A column name as the server gives it back (PostgreSQL folds unquoted names to lower case)
// against the record's ASCII spelling.
bool sameColumnName(QStringView given, QLatin1String name)
{
    // Names of different lengths never match. Only characters that are ASCII on both sides are
    // compared without case, so "empnum" matches "Empnum" while any other character must be
    // identical.
    if (given.size() != name.size())
        return false;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const char16_t g = given[i].unicode();
        const char16_t n = char16_t(uchar(name[i].toLatin1()));
        if (g != n && !(g < 128 && n < 128 && std::tolower(g) == std::tolower(n)))
            return false;
    }
    return true;
}

// The load reads the columns in this order.
const std::vector<int>& fieldsInLoadOrder()
{
    // Built once per process. Only fields with a positive loadOrder take part, sorted ascending. A
    // field with loadOrder 0 is not read by the load and keeps whatever value it had.
    static const std::vector<int> order = [] {
        std::vector<int> ids;
        for (int i = 0; i < ProfileFieldCount; ++i)
            if (ProfileFields()[i].loadOrder > 0)
                ids.push_back(i);
        std::sort(ids.begin(), ids.end(),
                  [](int a, int b) { return ProfileFields()[a].loadOrder < ProfileFields()[b].loadOrder; });
        return ids;
    }();
    return order;
}

// A date as a box gives it: "MM/dd/yyyy", or empty (blank or the box's "--/--/----").
QDate boxDate(const QString& procedure, const QString& text)
{
    const QString t = text.trimmed();
    // The box's "--/--/----" placeholder counts as no date. Any other text that DateText cannot
    // read raises DatabaseError naming the procedure, before any statement is run or collected.
    if (t.isEmpty() || t == QLatin1String("--/--/----"))
        return {};
    const QDate d = DateText::toDate(t);
    if (!d.isValid())
        throw DatabaseError(procedure, QStringLiteral("%1 is not a date").arg(DatabaseError::quoted(text)));
    return d;
}

// An amount as FormatAmountText style 1 writes it: two decimals, zero for empty or no number.
// A box's amount at two decimals; an empty box or one that holds no number is 0, a number
// beyond what an amount holds is refused (never stored as 0 or wrapped).
Currency boxAmount(const QString& text)
{
    // A parsed value is rounded to two decimals. A text that looks numeric, or is the display's
    // out-of-range marker, but does not parse as an amount raises an error under the wage-and-tax
    // procedure's name. Anything else, such as an empty box or letters, gives a default Currency.
    if (const std::optional<Currency> value = Currency::parse(text))
        return value->rounded(2);
    if (DisplayFormat::isNumeric(text) || text.trimmed() == DisplayFormat::outOfRangeText())
        throw DatabaseError(QStringLiteral("sp_SaveEmployeeWageTax"), QStringLiteral("%1 is out of range").arg(text.trimmed()));
    return {};
}

// A rate: a bare 0 when the box is empty, otherwise the amount with two decimals.
Statement& rate(Statement& s, const QString& text)
{
    // The check is on the untrimmed text: only "" sends a bare number 0, while a box of spaces
    // goes through boxAmount and is sent as an amount.
    return text.isEmpty() ? s.number(0) : s.amount(boxAmount(text));
}

} // namespace

clsEmployeeProfile::clsEmployeeProfile()
{
    // Every field starts at its kind's blank value, so text() and fieldValue are defined before
    // any load.
    for (int i = 0; i < ProfileFieldCount; ++i)
        values_[i] = blankValue(ProfileFields()[i].kind);
}

void clsEmployeeProfile::SetCurrentPayrollDateSource(std::function<QString()> source)
{
    // Replaces the single static source for all instances, not just this one.
    payrollDateSource() = std::move(source);
}

QString clsEmployeeProfile::text(int id) const
{
    const QVariant& v = values_[id];
    // A stored Currency is printed through its own toString; every other kind uses QVariant's
    // conversion.
    if (v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toString();
    return v.toString();
}

Recordset clsEmployeeProfile::run(const Statement& statement)
{
    // The statement is recorded before it runs, so lastStatement_ holds it even when the run
    // throws.
    lastStatement_ = statement;
    return PayrollConnection().run(statement);
}

void clsEmployeeProfile::execute(const Statement& statement)
{
    // With a sink set, write statements go to the sink and nothing reaches the database here.
    // Reads go through run and are never diverted.
    if (saveSink_)
        saveSink_(statement);
    else
        run(statement);
}

Recordset clsEmployeeProfile::list(const char* procedure, const QString& strEmpnum)
{
    // Every single-key list query goes through this helper: the named procedure with the employee
    // number as its only argument.
    return run(Statement(QLatin1String(procedure)).text(strEmpnum));
}

Recordset clsEmployeeProfile::listByPayDate(const char* procedure, const QString& strEmpnum, const QString& strPayDate)
{
    const QString name = QLatin1String(procedure);
    // The pay date passes through boxDate, so an unreadable date raises an error under the
    // procedure's name before the query is sent.
    return run(Statement(name).text(strEmpnum).dateOrEmpty(boxDate(name, strPayDate)));
}

// ---- the load ----

bool clsEmployeeProfile::GetEmployeeProfile(const QString& strEmpnum)
{
    // Three text arguments: the employee number, "0" and the selected company, joined by ", " and
    // framed for the procedure call.
    const Recordset rs = run(Statement(QStringLiteral("sp_GetEmployeeAllFields"))
                                 .text(strEmpnum).text(QStringLiteral("0")).text(SelectedCompanyCode)
                                 .separatedBy(QStringLiteral(", ")).framedBy(QString(), QStringLiteral(" ")));
    // Read into a copy and take it whole, so a column that does not fit never leaves half
    // of one employee and half of another.
    std::array<QVariant, ProfileFieldCount> loaded = values_;
    // Stored values for the whole-day fields, kept beside their rounded ones; every other entry
    // stays zero.
    std::array<Currency, ProfileFieldCount> exact{};
    std::bitset<ProfileFieldCount> beyond;
    // Only the first row is read. An empty result is not an error: the fields are blanked and the
    // method returns false.
    const bool found = !rs.isEmpty();
    int place = 0;
    for (int id : fieldsInLoadOrder()) {
        const ProfileField& field = ProfileFields()[id];
        // With no row, every load-order field is reset, so nothing of a previously loaded employee
        // survives in those fields.
        if (!found) {
            loaded[id] = blankValue(field.kind);
            continue;
        }
        // The statement lists the columns in load order: the column at the field's place is
        // taken when its name says it is the field's, else the column is found by name.
        const QLatin1String name(field.column);
        // Fast path: the column at the field's load position is used when its name matches.
        // Otherwise the column is located by name through requireColumn.
        const int column = place < rs.columnCount() && sameColumnName(rs.columnNames().at(place), name)
                               ? place
                               : rs.requireColumn(name);
        // The position advances for every field, so one column out of place costs a lookup by name
        // only for that field.
        ++place;
        bool unfit = false;
        loaded[id] = readColumn(rs, column, field, unfit);
        // Marks a whole-day field that was blanked because its value lay beyond 16 bits; the flags
        // end up in outOfRange_.
        beyond[std::size_t(id)] = unfit;
        // The whole-day figures are rounded for their fields; the stored value is kept beside.
        if (field.kind == ProfileFieldKind::Integer16 && !rs.isNull(0, column))
            exact[id] = exactColumn(rs, column, field);
    }
    const int version = found ? rs.columnIndex(QStringLiteral("RowVersion")) : -1;
    // Reached only when every column converted. A throw from readColumn or exactColumn leaves
    // values_, exact_, outOfRange_ and rowVersion_ as they were.
    values_ = std::move(loaded);
    exact_ = exact;
    outOfRange_ = beyond;
    // A missing or NULL RowVersion column, or no row at all, gives 0.
    rowVersion_ = version >= 0 && !rs.isNull(0, version) ? rs.number(0, version) : 0;
    return found;
}

// ---- the list queries ----

Recordset clsEmployeeProfile::GetTraining(const QString& e) { return list("sp_GetEmployeeTraining", e); }
// Like the getter above and those below, it returns the procedure's recordset and leaves the
// profile fields untouched.
Recordset clsEmployeeProfile::GetExamination(const QString& e) { return list("sp_GetEmployeeExamination", e); }
Recordset clsEmployeeProfile::GetServiceRecord(const QString& e) { return list("sp_GetEmployeeServiceRecord", e); }
Recordset clsEmployeeProfile::GetDependents(const QString& e) { return list("sp_GetEmployeeDependents", e); }
Recordset clsEmployeeProfile::GetLeave(const QString& e) { return list("sp_GetEmployeeLeave", e); }
Recordset clsEmployeeProfile::GetSkill(const QString& e) { return list("sp_GetEmployeeSkill", e); }
Recordset clsEmployeeProfile::GetOffense(const QString& e) { return list("sp_GetEmployeeOffense", e); }
Recordset clsEmployeeProfile::GetIDCode(const QString& e) { return list("sp_GetEmployeeIDCode", e); }
Recordset clsEmployeeProfile::GetContact(const QString& e) { return list("sp_GetEmployeeContact", e); }
Recordset clsEmployeeProfile::GetLeaveUsage(const QString& e) { return list("sp_GetEmployeeLeaveUsage", e); }
Recordset clsEmployeeProfile::GetEducation(const QString& e) { return list("sp_GetEmployeeEducation", e); }
Recordset clsEmployeeProfile::GetMedicalRecord(const QString& e) { return list("sp_GetEmployeeMedicalRecord", e); }
Recordset clsEmployeeProfile::GetMembership(const QString& e) { return list("sp_GetEmployeeMembership", e); }
Recordset clsEmployeeProfile::GetAccomp(const QString& e) { return list("sp_GetEmployeeAccomp", e); }
Recordset clsEmployeeProfile::GetProvAddress(const QString& e) { return list("sp_GetEmployeeProvAddress", e); }
Recordset clsEmployeeProfile::GetRateHistory(const QString& e) { return list("sp_GetEmployeeRateHistory", e); }

// These three also send the pay date, read by boxDate, so "--/--/----" or blank sends an empty
// date.
Recordset clsEmployeeProfile::GetAllowance(const QString& e, const QString& payDate)
{
    return listByPayDate("sp_GetEmployeeAllowance", e, payDate);
}

Recordset clsEmployeeProfile::GetAttendance(const QString& e, const QString& payDate)
{
    return listByPayDate("sp_GetEmployeeAttendance", e, payDate);
}

Recordset clsEmployeeProfile::GetOvertime(const QString& e, const QString& payDate)
{
    return listByPayDate("sp_GetEmployeeOvertime", e, payDate);
}

// ---- the group saves ----

void clsEmployeeProfile::SaveIdentification(const QString& Empnum, const QString& Lastname, const QString& Firstname,
                                            const QString& Middlename, const QString& BirthPlace, const QString& BirthDate,
                                            const QString& NationalityCode, const QString& ReligionCode,
                                            const QString& CivilStatusCode, const QString& GenderCode,
                                            const QString& BloodTypeCode, const QString& IQRatingCode,
                                            const QString& MaidenName, const QString& DMark, const QString& Height,
                                            const QString& Weight, const QString& LinkNum, const QString& MI,
                                            const QString& MachineNum, const QString& Constant, const QString& NameTitle,
                                            const QString& PositionTitle, const QString& CompanyCode)
{
    const QString name = QStringLiteral("sp_SaveEmployeeIdentification");
    Statement s(name);
    // LoggedEmployeeCode is inserted between MI and MachineNum by this method, not by the caller,
    // and a separator is set before Constant. The birth date is parsed while the statement is
    // built, so a bad date throws before execute.
    s.text(Empnum).text(Lastname).text(Firstname).text(Middlename).text(BirthPlace)
        .dateOrEmpty(boxDate(name, BirthDate)).text(NationalityCode).text(ReligionCode).text(CivilStatusCode)
        .text(GenderCode).text(BloodTypeCode).text(IQRatingCode).text(MaidenName).text(DMark).text(Height)
        .text(Weight).text(LinkNum).text(MI).text(LoggedEmployeeCode).text(MachineNum)
        .separatorBeforeNext(QStringLiteral(", ")).text(Constant)
        .text(NameTitle).text(PositionTitle).text(CompanyCode);
    execute(s);
}

void clsEmployeeProfile::SaveOtherDetails(const QString& Empnum, const QString& SpouseName, const QString& Children,
                                          const QString& SpouseJob, const QString& FatherName, const QString& FatherJob,
                                          const QString& FatherBirthPlace, const QString& FatherAddress,
                                          const QString& MotherName, const QString& MotherJob,
                                          const QString& MotherBirthPlace, const QString& MotherAddress,
                                          const QString& Constant)
{
    execute(Statement(QStringLiteral("sp_SaveEmployeeOtherDetails"))
                .text(Empnum).text(SpouseName).text(Children).text(SpouseJob).text(FatherName).text(FatherJob)
                .text(FatherBirthPlace).text(FatherAddress).text(MotherName).text(MotherJob).text(MotherBirthPlace)
                .text(MotherAddress).text(Constant));
}

void clsEmployeeProfile::SaveEmployment(const QString& Empnum, const QString& DepartmentCode, const QString& SectionCode,
                                        const QString& PositionCode, const QString& EmploymentTypeCode,
                                        const QString& EmployeeStatusCode, const QString& EmploymentMode,
                                        const QString& ReportGroupCode, const QString& DateEmployed,
                                        const QString& DateResigned, const QString& ReasonResigned,
                                        const QString& Commendation, const QString& NatureCode,
                                        const QString& LongevityDate, const QString& MasteralDate,
                                        const QString& SalStepDate, const QString& ContractStart,
                                        const QString& ContractEnd, const QString& Constant,
                                        const QString& PRCExpiryDate, const QString& CasualDate,
                                        const QString& ProbationaryDate, const QString& RegularizationDate)
{
    const QString name = QStringLiteral("sp_SaveEmployeeEmployment");
    // Each date error names sp_SaveEmployeeEmployment. The dates are parsed in argument order, so
    // the first unreadable one raises the error.
    const auto d = [&](const QString& t) { return boxDate(name, t); };
    execute(Statement(name)
                .text(Empnum).text(DepartmentCode).text(SectionCode).text(PositionCode).text(EmploymentTypeCode)
                .text(EmployeeStatusCode).text(EmploymentMode).text(ReportGroupCode).dateOrEmpty(d(DateEmployed))
                .dateOrEmpty(d(DateResigned)).text(ReasonResigned).text(Commendation).text(NatureCode)
                .dateOrEmpty(d(LongevityDate)).dateOrEmpty(d(MasteralDate)).dateOrEmpty(d(SalStepDate))
                .dateOrEmpty(d(ContractStart)).dateOrEmpty(d(ContractEnd)).text(Constant)
                .dateOrEmpty(d(PRCExpiryDate)).dateOrEmpty(d(CasualDate)).dateOrEmpty(d(ProbationaryDate))
                .dateOrEmpty(d(RegularizationDate)));
}

void clsEmployeeProfile::SaveWageTax(const QString& Empnum, const QString& MinuteRate, const QString& HourRate,
                                     const QString& DayRate, const QString& MonthRate, const QString& SalaryGrade,
                                     const QString& SalGradeStep, const QString& SalarySchemeCode,
                                     const QString& TaxStatus, const QString& GSNumber, const QString& TIN,
                                     const QString& PHICNumber, const QString& PRCNumber, const QString& PagNumber,
                                     const QString& BankAccount, const QString& Page, const QString& EffectivityDate,
                                     const QString& Item, const QString& NextRate, const QString& PrevRate,
                                     const QString& MinuteRate2, const QString& HourRate2, const QString& DayRate2,
                                     const QString& MonthRate2, const QString& MinuteRate3, const QString& HourRate3,
                                     const QString& DayRate3, const QString& MonthRate3, int Masteral,
                                     const QString& PeraaNumber, const QString& Constant)
{
    const QString name = QStringLiteral("sp_SaveEmployeeWageTax");
    Statement s(name);
    // The four base rates go through boxAmount, so an empty box is sent as a default Currency
    // amount.
    s.text(Empnum).amount(boxAmount(MinuteRate)).amount(boxAmount(HourRate)).amount(boxAmount(DayRate))
        .amount(boxAmount(MonthRate)).text(SalaryGrade).text(SalGradeStep).text(SalarySchemeCode).text(TaxStatus)
        .text(GSNumber).text(TIN).text(PHICNumber).text(PRCNumber).text(PagNumber).text(BankAccount).text(Page)
        .dateOrEmpty(boxDate(name, EffectivityDate)).text(Item);
    // Next and previous rate differ: an empty box sends a bare number 0 instead of an amount.
    rate(s, NextRate);
    rate(s, PrevRate);
    s.amount(boxAmount(MinuteRate2)).amount(boxAmount(HourRate2)).amount(boxAmount(DayRate2))
        .amount(boxAmount(MonthRate2)).amount(boxAmount(MinuteRate3)).amount(boxAmount(HourRate3))
        .amount(boxAmount(DayRate3)).amount(boxAmount(MonthRate3)).number(Masteral).text(PeraaNumber);
    // The last value is a bare number however the caller spells it.
    bool numeric = false;
    // " 2 " sends 2. A text that is not a whole number, such as "" or "x", sends 1.
    const qint64 last = Constant.trimmed().toLongLong(&numeric);
    s.number(numeric ? last : 1);
    execute(s);
}

void clsEmployeeProfile::SaveContacts(const QString& Empnum, const QString& Street, const QString& Barangay,
                                      const QString& ZIPCode, const QString& HomeNum, const QString& BusinessNum,
                                      const QString& MobileNum, const QString& FaxNum, const QString& EmailAdd,
                                      const QString& Website, const QString& OtherNum, const QString& PersonName,
                                      const QString& PersonNum, const QString& Constant)
{
    execute(Statement(QStringLiteral("sp_SaveEmployeeContacts"))
                .text(Empnum).text(Street).text(Barangay).text(ZIPCode).text(HomeNum).text(BusinessNum)
                .text(MobileNum).text(FaxNum).text(EmailAdd).text(Website).text(OtherNum).text(PersonName)
                .text(PersonNum).text(Constant));
}

// These eight have never written anything; they stay in the interface for their callers-to-be.
void clsEmployeeProfile::SaveGerationOptions(const QString&) {}
void clsEmployeeProfile::SaveIDCodes(const QString&) {}
void clsEmployeeProfile::SaveContactsNumbers(const QString&) {}
void clsEmployeeProfile::SaveDependents(const QString&) {}
void clsEmployeeProfile::SaveLeaves(const QString&) {}
void clsEmployeeProfile::SaveLeavesLedger(const QString&) {}
void clsEmployeeProfile::SaveSpecialSkills(const QString&) {}
void clsEmployeeProfile::SaveOffenses(const QString&) {}

// ---- the photograph ----

void clsEmployeeProfile::SavePhoto(const QString& p_EmpNum, const QString& strFileName)
{
    // A file that cannot be opened raises DatabaseError with the file's error text, and nothing is
    // sent.
    QFile file(strFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("SavePhoto"),
                            QStringLiteral("cannot read %1: %2").arg(strFileName, file.errorString()));
    SavePhoto(p_EmpNum, file.readAll());
}

void clsEmployeeProfile::SavePhoto(const QString& p_EmpNum, const QByteArray& bytes)
{
    // The number is trimmed before sending, unlike the group saves, which send it as given.
    const QString empnum = p_EmpNum.trimmed();
    const Statement s = Statement(QStringLiteral("sp_SaveEmployeePhoto")).text(empnum).bytes(bytes);
    // Runs straight on the connection, past execute, so the photo is written even while a save
    // sink is collecting statements. lastStatement_ is set only after the run succeeds.
    PayrollConnection().run(s);
    lastStatement_ = s;
}

QByteArray clsEmployeeProfile::GetPhotoBytes(const QString& strEmpnum, const QString& strMode)
{
    const Recordset rs = run(Statement(QStringLiteral("sp_GetEmployeePhoto")).text(strEmpnum).text(strMode)
                                 .framedBy(QStringLiteral(" "), QString()));
    // No row, or a NULL Photo column, gives empty bytes.
    if (rs.isEmpty() || rs.isNull(0, rs.requireColumn(QStringLiteral("Photo"))))
        return {};
    return rs.value(0, QStringLiteral("Photo")).toByteArray();
}

void clsEmployeeProfile::GetPhoto(const QString& strEmpnum, const QString& strMode, QImage& imgPhoto)
{
    const QByteArray bytes = GetPhotoBytes(strEmpnum, strMode);
    // With no stored bytes the caller's image is left as it was.
    if (bytes.isEmpty())
        return;
    // Read straight from the bytes: no temporary file to write, clash over or leave behind.
    const QImage picture = QImage::fromData(bytes);
    // Bytes that do not decode clear the caller's image before the error, so it never keeps an
    // earlier employee's picture.
    if (picture.isNull()) {
        imgPhoto = QImage();
        throw DatabaseError(QStringLiteral("sp_GetEmployeePhoto"),
                            QStringLiteral("the stored photograph of %1 is not a picture").arg(strEmpnum));
    }
    imgPhoto = picture;
}

// ---- attendance figures and the members no window calls ----

void clsEmployeeProfile::GetAttendanceData(const QString& strEmpnum)
{
    const Recordset rs = list("sp_GetAttendanceData", strEmpnum);
    // Six attendance figures, each paired with the column it is read from.
    const std::pair<int, const char*> figures[] = {
        {ProfileFieldId::PERA, "PERA"}, {ProfileFieldId::AdCom, "AdCom"}, {ProfileFieldId::Laundry, "Laundry"},
        {ProfileFieldId::Subsistence, "Subsistence"}, {ProfileFieldId::HazardPay, "HazardPay"},
        {ProfileFieldId::Longevity, "Longevity"}};
    // Written into a copy and stored whole, so a failing read leaves the earlier figures in place.
    // With no row all six become empty strings.
    auto loaded = values_;
    for (const auto& [id, column] : figures)
        loaded[id] = rs.isEmpty() ? QString(QLatin1String("")) : rs.text(0, QLatin1String(column));
    values_ = loaded;
}

Recordset clsEmployeeProfile::GetDelays(const QString& strEmpnum, const QString& strCode)
{
    return run(Statement(QStringLiteral("sp_GetEmployeeDelays")).text(strEmpnum).text(strCode));
}

Recordset clsEmployeeProfile::GetStore(const QString& strEmpnum, const QString& strClassType)
{
    return run(Statement(QStringLiteral("sp_GetEmployeeStore")).text(strEmpnum).text(strClassType));
}

void clsEmployeeProfile::SaveComputeStatus(const QString& p_EmpNum, const QString& p_ComputeTax,
                                           const QString& p_ComputeSSS, const QString& p_ComputePHIC,
                                           const QString& p_ComputePAGIBIG, const QString& p_Compute13thMonth,
                                           const QString& p_ComputeUnion, const QString& p_ComputePERA,
                                           const QString& p_ComputeSkip)
{
    execute(Statement(QStringLiteral("sp_SaveEmployeeComputeStatus"))
                .text(p_EmpNum).text(p_ComputeTax).text(p_ComputeSSS).text(p_ComputePHIC).text(p_ComputePAGIBIG)
                .text(p_Compute13thMonth).text(p_ComputeUnion).text(p_ComputePERA).text(p_ComputeSkip));
}

QString clsEmployeeProfile::GetFirstLinkNum(const QString& strEmpnum, const QString& strLastname,
                                            const QString& strFirstname, const QString& strMiddlename)
{
    const Recordset rs = run(Statement(QStringLiteral("sp_GetEmployeeFirstLinkNum"))
                                 .text(strLastname).text(strFirstname).text(strMiddlename));
    // The lookup uses only the three names; the given employee number is returned when no row
    // matches.
    return rs.isEmpty() ? strEmpnum : rs.text(0, QStringLiteral("Linknum"));
}

void clsEmployeeProfile::SaveEmployeeStore(const QString& p_EmpNum, const QString& p_Code, const QString& p_DateStart,
                                           const QString& p_DateEnd, const QString& p_DateGranted,
                                           QString& p_AmountGranted, QString& p_Payments, QString& p_Amortization,
                                           const QString& p_Remarks, quint8 p_Status)
{
    // Empty amounts are replaced with "0" in the caller's own strings, which change as a result.
    for (QString* amount : {&p_AmountGranted, &p_Payments, &p_Amortization})
        if (amount->isEmpty())
            *amount = QStringLiteral("0");
    // The three dates are sent as text without parsing; only the amounts are checked, through
    // boxAmount.
    execute(Statement(QStringLiteral("sp_SaveEmployeeStore"))
                .text(p_EmpNum).text(p_Code).text(p_DateStart).text(p_DateEnd).text(p_DateGranted)
                .amount(boxAmount(p_AmountGranted)).amount(boxAmount(p_Payments)).amount(boxAmount(p_Amortization))
                .text(p_Remarks).number(int(p_Status)));
}

Recordset clsEmployeeProfile::GetNegativeEmployees(QString& strGroupCode)
{
    // An empty group code becomes "R", and the caller's string is changed to match.
    if (strGroupCode.isEmpty())
        strGroupCode = QStringLiteral("R");
    const QString name = QStringLiteral("sp_GetEmployeeNegativeNetPay");
    // With no source set, the pay date is empty and the procedure gets an empty date.
    const QString payDate = payrollDateSource() ? payrollDateSource()() : QString();
    return run(Statement(name).dateOrEmpty(boxDate(name, payDate)).text(strGroupCode));
}

// ---- leave ----

clsEmployeeProfile::LeaveUsage clsEmployeeProfile::LoadLeaveUsage(const QString& strEmpnum)
{
    const Recordset rs = list("sp_GetEmployeeLeaveUsage", strEmpnum);
    if (rs.isEmpty())
        return {QStringLiteral("0"), QStringLiteral("0")};
    return {rs.text(0, QStringLiteral("VLDays")), rs.text(0, QStringLiteral("SLDays"))};
}

void clsEmployeeProfile::SaveLeave(const QString& p_EmpNum, double p_VL, double p_SL, const QString& p_Mode)
{
    bool numeric = false;
    // A mode that is not a whole number sends 0, while SaveWageTax's fallback for its last value
    // is 1.
    const qint64 mode = p_Mode.trimmed().toLongLong(&numeric);
    execute(Statement(QStringLiteral("sp_SaveEmployeeAllotedLeave"))
                .text(p_EmpNum).number(p_VL).number(p_SL).number(numeric ? mode : 0));
}

clsEmployeeProfile::LeaveUsage clsEmployeeProfile::LeaveUsageOf(const Recordset& ledger)
{
    // Computed from the ledger already in hand, with no database call.
    const LeaveDaysUsed used = LeaveDaysUsedWithPay(ledger);
    return {used.vacation.toString(), used.sick.toString()};
}

namespace {
// Owns the shared instance, which is created only when first asked for.
std::unique_ptr<clsEmployeeProfile> sharedEmployeeProfile;
}

clsEmployeeProfile& objEmployeeProfile()
{
    // The first call creates an instance with every field blank.
    if (!sharedEmployeeProfile)
        sharedEmployeeProfile = std::make_unique<clsEmployeeProfile>();
    return *sharedEmployeeProfile;
}

void ReleaseEmployeeProfile()
{
    // Destroys the shared instance; the next objEmployeeProfile call creates a fresh, blank one.
    sharedEmployeeProfile.reset();
}
