// The employee record: the profile load, the five group saves of the employee file,
// the allotted leave, the history rows, the photograph, the next-number series and the
// record's few other statements.

#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "../Transaction.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"
#include "VersionedRows.h"

#include <QRegularExpression>

namespace {

// The columns of "sp_GetEmployeeAllFields", in the order the record reads them, and last the
// row's version (kept with the profile for the employee file's Save All). Two keep the
// spelling the record has always asked for: EmpNum and Peraanumber.
const char* const ProfileColumns =
    "Empnum AS \"EmpNum\", Lastname, Firstname, Middlename, Street, Barangay, ZIPCode, BirthDate, BirthPlace, "
    "GenderCode, CivilStatusCode, Height, Weight, NationalityCode, ReligionCode, PositionCode, TaxStatus, "
    "DateEmployed, DepartmentCode, EmploymentTypeCode, SpouseName, SpouseJob, EmploymentMode, BloodTypeCode, "
    "IQRatingCode, FatherName, MotherName, FatherJob, MotherJob, FatherAddress, MotherAddress, DateResigned, "
    "ReasonResigned, Commendation, SalaryGrade, SalGradeStep, MaidenName, FatherBirthPlace, MotherBirthPlace, "
    "EmployeeStatusCode, MinuteRate, HourRate, DayRate, MonthRate, DMark, Children, ReportGroupCode, "
    "SalarySchemeCode, HomeNum, BusinessNum, MobileNum, FaxNum, EmailAdd, Website, OtherNum, PersonName, "
    "PersonNum, GSNumber, TIN, PHICNumber, PRCNumber, PagNumber, BankAccount, Page, NatureCode, SalStepDate, "
    "Item, NextRate, PrevRate, EffectivityDate, LongevityDate, MasteralDate, SectionCode, ComputeTax, ComputeSSS, "
    "ComputePHIC, ComputePAGIBIG, Compute13thMonth, ComputeUnion, ComputePERA, ComputeSkip, MinuteRate2, "
    "HourRate2, DayRate2, MonthRate2, IsCash, MinuteRate3, HourRate3, DayRate3, MonthRate3, LinkNum, "
    "ComputeLongevity, MI, ContractStart, ContractEnd, Masteral, Remarks, YearDays, VacationLeave, SickLeave, "
    "MachineNum, PeraaNumber AS \"Peraanumber\", NameTitle, PositionTitle, PRCExpiryDate, CasualDate, "
    "ProbationaryDate, RegularizationDate, DayHours, RowVersion";

// The highest number among the employee numbers of a series: digits only for the regular
// series "001", "C" and digits for the casual series "002". It seeds a series the first
// time it is used, so numbers handed out never collide with employees already on file.
qint64 highestNumberOnFile(Database& db, const QString& series)
{
    static const QRegularExpression regular(QStringLiteral("^\\d+$"));
    static const QRegularExpression casual(QStringLiteral("^[Cc](\\d+)$"));
    const Recordset rs = db.query(QStringLiteral("sp_GetLastNumber"), QStringLiteral("SELECT Empnum FROM tbpMaster"));
    qint64 highest = 0;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString empnum = rs.text(r, 0).trimmed();
        QString digits;
        if (series == QLatin1String("001") && regular.match(empnum).hasMatch())
            digits = empnum;
        else if (series == QLatin1String("002")) {
            const auto m = casual.match(empnum);
            if (m.hasMatch())
                digits = m.captured(1);
        }
        if (!digits.isEmpty() && digits.size() <= 15)
            highest = qMax(highest, digits.toLongLong());
    }
    return highest;
}

// Hands out the next number of a series. The increment is the transaction's first statement,
// so it takes the write lock (SQLite) or the row lock (PostgreSQL) at once: two users asking
// together wait for each other and never get the same number.
Recordset nextNumber(Database& db, const Statement& s)
{
    if (s.values().size() != 1)
        throw DatabaseError(s.procedure(), QStringLiteral("expects 1 value, was given %1").arg(s.values().size()));
    const QString series = s.values().first().asText();
    const QVariantMap key{{QStringLiteral("SeriesCode"), series}};
    const QString source = s.procedure();
    const bool known = db.query(source, QStringLiteral("SELECT COUNT(*) FROM tbcNumberSeries WHERE SeriesCode = :SeriesCode"), key)
                           .number(0, 0) > 0;
    const qint64 seed = known ? 0 : highestNumberOnFile(db, series);

    Transaction tx(db);
    db.query(source, QStringLiteral("INSERT INTO tbcNumberSeries (SeriesCode, LastNumber) VALUES (:SeriesCode, :Seed) "
                                    "ON CONFLICT (SeriesCode) DO UPDATE SET LastNumber = tbcNumberSeries.LastNumber + 1"),
             {{QStringLiteral("SeriesCode"), series}, {QStringLiteral("Seed"), seed + 1}});
    Recordset rs = db.query(source, QStringLiteral("SELECT LastNumber AS \"Amount\" FROM tbcNumberSeries WHERE SeriesCode = :SeriesCode"),
                            key, {{QStringLiteral("Amount")}, {{QStringLiteral("AMOUNT"), ColumnKind::Number}}});
    tx.commit();
    return rs;
}

// Allotted vacation and sick days arrive as plain numbers (15, 7.5) and are kept exact. They
// are written on the employee's 201 row, which the catalogue found first: never a row of their own.
Recordset saveAllottedLeave(Database& db, const Statement& s)
{
    if (s.values().size() != 4)
        throw DatabaseError(s.procedure(), QStringLiteral("expects 4 values, was given %1").arg(s.values().size()));
    const auto& v = s.values();
    static const QString sql =
        VersionedRows::update(QStringLiteral("tbpMaster"), QStringLiteral("VacationLeave = :VacationLeave, SickLeave = :SickLeave"),
                              QStringLiteral("Empnum = :Empnum"));
    return db.query(s.procedure(), sql,
                    {{QStringLiteral("Empnum"), db.bindable(v[0])},
                     {QStringLiteral("VacationLeave"),
                      qlonglong(ProcedureSql::amountOf(v[1], s.procedure(), QStringLiteral("VacationLeave")).raw())},
                     {QStringLiteral("SickLeave"), qlonglong(ProcedureSql::amountOf(v[2], s.procedure(), QStringLiteral("SickLeave")).raw())}});
}

// Values that travel with a group save but are no column of the master.
bool isStoredColumn(const QString& parameter)
{
    return parameter != QLatin1String("Constant") && parameter != QLatin1String("UserCode")
           && parameter != QLatin1String("Mode");
}

// The new employee's whole row as one INSERT: the six group saves' values in order, each
// stored column taken from its first group. The statement and the value each mark takes are
// worked out once.
struct EmployeeFileInsert {
    explicit EmployeeFileInsert(const QList<QStringList>& groups)
    {
        QStringList columns;
        int i = 0;
        for (const QStringList& group : groups) {
            for (const QString& parameter : group) {
                const int value = i++;
                if (!isStoredColumn(parameter) || columns.contains(parameter))
                    continue;
                columns << parameter;
                names << parameter;
                valueOfMark << value;
                // The allotted days arrive as plain numbers and are kept exact, as their own save keeps them.
                exactDays << (parameter == QLatin1String("VacationLeave") || parameter == QLatin1String("SickLeave"));
            }
        }
        expected = i;
        sql = PositionalSql::from(QStringLiteral("INSERT INTO tbpMaster (%1) VALUES (:%2)")
                                      .arg(columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(", :"))));
    }

    Recordset run(Database& db, const Statement& s) const
    {
        const auto& values = s.values();
        if (values.size() != expected)
            throw DatabaseError(s.procedure(), QStringLiteral("expects %1 values, was given %2").arg(expected).arg(values.size()));
        QVector<QVariant> bound;
        bound.reserve(valueOfMark.size());
        for (int m = 0; m < valueOfMark.size(); ++m) {
            const SqlValue& v = values.at(valueOfMark.at(m));
            bound << (exactDays.at(m) ? QVariant(qlonglong(ProcedureSql::amountOf(v, s.procedure(), names.at(m)).raw()))
                                      : db.bindable(v));
        }
        return db.query(s.procedure(), sql, bound);
    }

    PositionalSql sql;
    QVector<int> valueOfMark;     // the statement value each mark takes
    QStringList names;            // the column each mark fills
    QVector<bool> exactDays;
    qsizetype expected = 0;
};

} // namespace

void registerEmployeeRecordProcedures(ProcedureCatalogue& c)
{
    using ProcedureSql::upsertMaster;

    // The whole 201 file of one employee. The second value is always 0. With a company chosen,
    // an employee of another company is not found (one without a company belongs to every company).
    c.add({QStringLiteral("sp_GetEmployeeAllFields"),
           {QStringLiteral("Empnum"), QStringLiteral("Mode"), QStringLiteral("CompanyCode")},
           {QStringLiteral("SELECT ") + QLatin1String(ProfileColumns)
            + QStringLiteral(" FROM tbpMaster WHERE Empnum = :Empnum "
                             "AND (:CompanyCode = '' OR CompanyCode = '' OR CompanyCode = :CompanyCode)")}});

    // The five groups of the employee file. Each adds the employee or updates the one on file.
    // The identification carries the signed-on user and a constant 1 the table does not keep.
    // A save without a company (one company only) leaves the employee's company as it is.
    const QStringList identificationParameters = {
        QStringLiteral("Empnum"), QStringLiteral("Lastname"), QStringLiteral("Firstname"), QStringLiteral("Middlename"),
        QStringLiteral("BirthPlace"), QStringLiteral("BirthDate"), QStringLiteral("NationalityCode"),
        QStringLiteral("ReligionCode"), QStringLiteral("CivilStatusCode"), QStringLiteral("GenderCode"),
        QStringLiteral("BloodTypeCode"), QStringLiteral("IQRatingCode"), QStringLiteral("MaidenName"),
        QStringLiteral("DMark"), QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("LinkNum"),
        QStringLiteral("MI"), QStringLiteral("UserCode"), QStringLiteral("MachineNum"), QStringLiteral("Constant"),
        QStringLiteral("NameTitle"), QStringLiteral("PositionTitle"), QStringLiteral("CompanyCode")};
    const QStringList identification = {
        QStringLiteral("Lastname"), QStringLiteral("Firstname"), QStringLiteral("Middlename"),
        QStringLiteral("BirthPlace"), QStringLiteral("BirthDate"), QStringLiteral("NationalityCode"),
        QStringLiteral("ReligionCode"), QStringLiteral("CivilStatusCode"), QStringLiteral("GenderCode"),
        QStringLiteral("BloodTypeCode"), QStringLiteral("IQRatingCode"), QStringLiteral("MaidenName"),
        QStringLiteral("DMark"), QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("LinkNum"),
        QStringLiteral("MI"), QStringLiteral("MachineNum"), QStringLiteral("NameTitle"), QStringLiteral("PositionTitle")};
    c.add({QStringLiteral("sp_SaveEmployeeIdentification"), identificationParameters,
           {upsertMaster(identification,
                         QStringLiteral(", CompanyCode = CASE WHEN excluded.CompanyCode = '' THEN tbpMaster.CompanyCode "
                                        "ELSE excluded.CompanyCode END"),
                         {QStringLiteral("CompanyCode")})},
           {},
           ProcedureValues::plain()});

    const QStringList otherDetails = {QStringLiteral("SpouseName"), QStringLiteral("Children"), QStringLiteral("SpouseJob"),
                                      QStringLiteral("FatherName"), QStringLiteral("FatherJob"), QStringLiteral("FatherBirthPlace"),
                                      QStringLiteral("FatherAddress"), QStringLiteral("MotherName"), QStringLiteral("MotherJob"),
                                      QStringLiteral("MotherBirthPlace"), QStringLiteral("MotherAddress")};
    const QStringList otherDetailsParameters =
        QStringList{QStringLiteral("Empnum")} + otherDetails + QStringList{QStringLiteral("Constant")};
    c.add({QStringLiteral("sp_SaveEmployeeOtherDetails"), otherDetailsParameters, {upsertMaster(otherDetails)}, {},
           ProcedureValues::plain()});

    const QStringList employment = {
        QStringLiteral("DepartmentCode"), QStringLiteral("SectionCode"), QStringLiteral("PositionCode"),
        QStringLiteral("EmploymentTypeCode"), QStringLiteral("EmployeeStatusCode"), QStringLiteral("EmploymentMode"),
        QStringLiteral("ReportGroupCode"), QStringLiteral("DateEmployed"), QStringLiteral("DateResigned"),
        QStringLiteral("ReasonResigned"), QStringLiteral("Commendation"), QStringLiteral("NatureCode"),
        QStringLiteral("LongevityDate"), QStringLiteral("MasteralDate"), QStringLiteral("SalStepDate"),
        QStringLiteral("ContractStart"), QStringLiteral("ContractEnd")};
    const QStringList employmentDates = {QStringLiteral("PRCExpiryDate"), QStringLiteral("CasualDate"),
                                         QStringLiteral("ProbationaryDate"), QStringLiteral("RegularizationDate")};
    const QStringList employmentParameters =
        QStringList{QStringLiteral("Empnum")} + employment + QStringList{QStringLiteral("Constant")} + employmentDates;
    c.add({QStringLiteral("sp_SaveEmployeeEmployment"), employmentParameters, {upsertMaster(employment + employmentDates)}, {},
           ProcedureValues::plain()});

    const QStringList wageTax = {
        QStringLiteral("MinuteRate"), QStringLiteral("HourRate"), QStringLiteral("DayRate"), QStringLiteral("MonthRate"),
        QStringLiteral("SalaryGrade"), QStringLiteral("SalGradeStep"), QStringLiteral("SalarySchemeCode"),
        QStringLiteral("TaxStatus"), QStringLiteral("GSNumber"), QStringLiteral("TIN"), QStringLiteral("PHICNumber"),
        QStringLiteral("PRCNumber"), QStringLiteral("PagNumber"), QStringLiteral("BankAccount"), QStringLiteral("Page"),
        QStringLiteral("EffectivityDate"), QStringLiteral("Item"), QStringLiteral("NextRate"), QStringLiteral("PrevRate"),
        QStringLiteral("MinuteRate2"), QStringLiteral("HourRate2"), QStringLiteral("DayRate2"), QStringLiteral("MonthRate2"),
        QStringLiteral("MinuteRate3"), QStringLiteral("HourRate3"), QStringLiteral("DayRate3"), QStringLiteral("MonthRate3"),
        QStringLiteral("Masteral"), QStringLiteral("PeraaNumber")};
    const QStringList wageTaxParameters = QStringList{QStringLiteral("Empnum")} + wageTax + QStringList{QStringLiteral("Constant")};
    c.add({QStringLiteral("sp_SaveEmployeeWageTax"), wageTaxParameters, {upsertMaster(wageTax)}, {}, ProcedureValues::plain()});

    const QStringList contacts = {QStringLiteral("Street"), QStringLiteral("Barangay"), QStringLiteral("ZIPCode"),
                                  QStringLiteral("HomeNum"), QStringLiteral("BusinessNum"), QStringLiteral("MobileNum"),
                                  QStringLiteral("FaxNum"), QStringLiteral("EmailAdd"), QStringLiteral("Website"),
                                  QStringLiteral("OtherNum"), QStringLiteral("PersonName"), QStringLiteral("PersonNum")};
    const QStringList contactsParameters = QStringList{QStringLiteral("Empnum")} + contacts + QStringList{QStringLiteral("Constant")};
    c.add({QStringLiteral("sp_SaveEmployeeContacts"), contactsParameters, {upsertMaster(contacts)}, {}, ProcedureValues::plain()});

    c.add(QStringLiteral("sp_SaveEmployeeAllotedLeave"), saveAllottedLeave,
          ProcedureValues()
              .amount(1, QStringLiteral("VacationLeave"))
              .amount(2, QStringLiteral("SickLeave"))
              .ownedByEmployee(0, QStringLiteral("allotted leave")));

    // The employee file's Save All opens its transaction with one of these two; each tells by
    // its affected rows whether the save may go on. An employee on file moves to the next
    // version only from the version the saver loaded (0 rows: another user saved meanwhile).
    // A new employee's number is taken by inserting its bare row (0 rows: the number is on
    // file already); the group saves then fill the row, each moving its version on, and the
    // save ends by reading the version it left ("EmployeeRowVersion").
    c.add({QStringLiteral("EmployeeRowVersionBump"), {QStringLiteral("Empnum"), QStringLiteral("RowVersion")},
           {VersionedRows::claim(QStringLiteral("tbpMaster"), QStringLiteral("Empnum = :Empnum"), QStringLiteral("RowVersion"))}});
    c.add({QStringLiteral("EmployeeRowVersion"), {QStringLiteral("Empnum")},
           {QStringLiteral("SELECT RowVersion FROM tbpMaster WHERE Empnum = :Empnum")},
           {{QStringLiteral("RowVersion")}, {{QStringLiteral("ROWVERSION"), ColumnKind::Number}}}});
    c.add({QStringLiteral("EmployeeNumberClaim"), {QStringLiteral("Empnum")},
           {QStringLiteral("INSERT INTO tbpMaster (Empnum) VALUES (:Empnum) ON CONFLICT (Empnum) DO NOTHING")}});

    // A new employee's whole file in one INSERT: the values of the five group saves and of the
    // allotted leave, one after the other, as the record's statements carry them (a bulk writer
    // such as the sample data sends one statement where the employee file sends six).
    const QList<QStringList> fileGroups = {identificationParameters, otherDetailsParameters, employmentParameters,
                                           wageTaxParameters, contactsParameters,
                                           {QStringLiteral("Empnum"), QStringLiteral("VacationLeave"),
                                            QStringLiteral("SickLeave"), QStringLiteral("Mode")}};
    const auto fileInsert = std::make_shared<const EmployeeFileInsert>(fileGroups);
    QStringList fileValues;
    for (const QStringList& group : fileGroups)
        fileValues += group;
    c.add(QStringLiteral("EmployeeFileAdd"), [fileInsert](Database& db, const Statement& s) { return fileInsert->run(db, s); },
          ProcedureValues::ofColumns(fileValues));

    // One row per save of an employee's file: who saved it, with the caller's text and flag.
    c.add({QStringLiteral("sp_SaveEmployeeHistory"),
           {QStringLiteral("Empnum"), QStringLiteral("UserCode"), QStringLiteral("HistoryText"), QStringLiteral("HistoryFlag")},
           {QStringLiteral("INSERT INTO tbhEmployeeHistory (Empnum, UserCode, HistoryText, HistoryFlag) "
                           "VALUES (:Empnum, :UserCode, :HistoryText, :HistoryFlag)")},
           {},
           // Written in a Save All's transaction, after a new employee's number took its 201 row.
           ProcedureValues().ownedByEmployee(0, QStringLiteral("employee file's history"))});

    // The photograph's bytes, stored whole on the employee's row; a number that has no row is
    // refused. The row moves on: a file loaded before is refused when saved.
    c.add({QStringLiteral("sp_SaveEmployeePhoto"), {QStringLiteral("Empnum"), QStringLiteral("Photo")},
           {VersionedRows::update(QStringLiteral("tbpMaster"), QStringLiteral("Photo = :Photo"), QStringLiteral("Empnum = :Empnum"))},
           {},
           ProcedureValues().ownedByEmployee(0, QStringLiteral("photograph"))});
    c.add({QStringLiteral("sp_GetEmployeePhoto"), {QStringLiteral("Empnum"), QStringLiteral("Mode")},
           {QStringLiteral("SELECT Photo FROM tbpMaster WHERE Empnum = :Empnum")}});

    c.add(QStringLiteral("sp_GetLastNumber"), nextNumber);

    // The eight compute switches of an employee, written on the employee's 201 row: never a row
    // of their own.
    const QStringList compute = {QStringLiteral("ComputeTax"), QStringLiteral("ComputeSSS"), QStringLiteral("ComputePHIC"),
                                 QStringLiteral("ComputePAGIBIG"), QStringLiteral("Compute13thMonth"),
                                 QStringLiteral("ComputeUnion"), QStringLiteral("ComputePERA"), QStringLiteral("ComputeSkip")};
    QStringList computeSets;
    for (const QString& column : compute)
        computeSets << column + QStringLiteral(" = :") + column;
    c.add({QStringLiteral("sp_SaveEmployeeComputeStatus"), QStringList{QStringLiteral("Empnum")} + compute,
           {VersionedRows::update(QStringLiteral("tbpMaster"), computeSets.join(QStringLiteral(", ")), QStringLiteral("Empnum = :Empnum"))},
           {},
           ProcedureValues().ownedByEmployee(0, QStringLiteral("compute status"))});

    // The link number of the first employee (by number) who carries these three names.
    c.add({QStringLiteral("sp_GetEmployeeFirstLinkNum"),
           {QStringLiteral("Lastname"), QStringLiteral("Firstname"), QStringLiteral("Middlename")},
           {QStringLiteral("SELECT LinkNum AS \"Linknum\", Empnum FROM tbpMaster WHERE Lastname = :Lastname "
                           "AND Firstname = :Firstname AND Middlename = :Middlename AND LinkNum <> '' "
                           "ORDER BY Empnum LIMIT 1")}});

    // Net pay is computed by the payroll, whose figures this module does not hold: the list
    // keeps its columns and is empty here.
    c.add({QStringLiteral("sp_GetEmployeeNegativeNetPay"), {QStringLiteral("PayDate"), QStringLiteral("GroupCode")},
           {QStringLiteral("SELECT Empnum, Lastname, Firstname, Middlename, ReportGroupCode FROM tbpMaster "
                           "WHERE ReportGroupCode = :GroupCode AND 1 = 0")}});
}
