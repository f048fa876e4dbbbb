// The employee record: the profile load (statement, conversions, blanks, the whole-or-nothing
// load), the group saves read back field by field, Save All as one unit, and the statement
// texts the record writes.
#include "database/DatabaseError.h"
#include "employee/EmployeeFileSave.h"
#include "employee/clsEmployeeProfile.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"

#include <QtTest>

namespace {

// Both MonthRate and MonthRate3 get this amount, and the load must give back this same text with
// every digit kept.
const QString Largest = QStringLiteral("922337203685477.58");

// Every value the five group saves and the allotted leave carry, as the boxes would hold them.
struct FileValues {
    // Maps each field name to its text as a box would hold it. Missing names are simply absent.
    QHash<QString, QString> v;
    // QHash::value returns an empty QString for a name never inserted, so a field with no sample
    // value is passed as blank.
    QString operator[](const char* name) const { return v.value(QLatin1String(name)); }
};

// Builds one complete employee file for empnum. Each text field first gets "<name> <n>", where n
// is its 1-based place in the list: Middlename is third, so it becomes "Middlename 3", and LinkNum
// is fifteenth, so "LinkNum 15". firstLinkNumber depends on both of these texts.
FileValues sampleFile(const QString& empnum)
{
    FileValues f;
    const char* const texts[] = {
        "Lastname", "Firstname", "Middlename", "BirthPlace", "NationalityCode", "ReligionCode", "CivilStatusCode",
        "GenderCode", "BloodTypeCode", "IQRatingCode", "MaidenName", "DMark", "Height", "Weight", "LinkNum", "MI",
        "MachineNum", "NameTitle", "PositionTitle", "SpouseName", "Children", "SpouseJob", "FatherName", "FatherJob",
        "FatherBirthPlace", "FatherAddress", "MotherName", "MotherJob", "MotherBirthPlace", "MotherAddress",
        "DepartmentCode", "SectionCode", "PositionCode", "EmploymentTypeCode", "EmployeeStatusCode", "EmploymentMode",
        "ReportGroupCode", "ReasonResigned", "Commendation", "NatureCode", "SalaryGrade", "SalGradeStep",
        "SalarySchemeCode", "TaxStatus", "GSNumber", "TIN", "PHICNumber", "PRCNumber", "PagNumber", "BankAccount",
        "Page", "Item", "PeraaNumber", "Street", "Barangay", "ZIPCode", "HomeNum", "BusinessNum", "MobileNum", "FaxNum",
        "EmailAdd", "Website", "OtherNum", "PersonName", "PersonNum"};
    // Pre-incremented inside the loop, so numbering starts at 1.
    int i = 0;
    for (const char* name : texts)
        f.v.insert(QLatin1String(name), QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(++i));
    // The hard cases: an apostrophe (typed as a backquote or kept), Unicode, the largest amounts.
    f.v[QStringLiteral("Empnum")] = empnum;
    f.v[QStringLiteral("Lastname")] = QStringLiteral("O'Brien");
    f.v[QStringLiteral("Firstname")] = QStringLiteral("José Ñuñez 张伟");
    f.v[QStringLiteral("FatherAddress")] = QStringLiteral("12 Rizal St., Brgy. Ω'");
    const char* const dates[] = {"BirthDate", "DateEmployed", "DateResigned", "LongevityDate", "MasteralDate",
                                 "SalStepDate", "ContractStart", "ContractEnd", "PRCExpiryDate", "CasualDate",
                                 "ProbationaryDate", "RegularizationDate", "EffectivityDate"};
    // Pre-incremented and zero-padded to two digits: BirthDate becomes 02/01/1999 and the
    // thirteenth, EffectivityDate, becomes 02/13/1999. All thirteen are real February days.
    int day = 0;
    for (const char* name : dates)
        f.v.insert(QLatin1String(name), QStringLiteral("02/%1/1999").arg(++day, 2, 10, QLatin1Char('0')));
    // The load must read this mask back as an empty string.
    f.v[QStringLiteral("DateResigned")] = QStringLiteral("--/--/----");   // an empty date box
    // Read back as 2.87, rounded to two places.
    f.v[QStringLiteral("MinuteRate")] = QStringLiteral("2.8736");          // sent with two decimals
    f.v[QStringLiteral("HourRate")] = QStringLiteral("172.41");
    // The thousands separator is accepted, and the value reads back as 1379.31.
    f.v[QStringLiteral("DayRate")] = QStringLiteral("1,379.31");
    f.v[QStringLiteral("MonthRate")] = Largest;
    f.v[QStringLiteral("MinuteRate2")] = QStringLiteral("12.5");
    f.v[QStringLiteral("HourRate2")] = QStringLiteral("1500");
    // The empty text and the non-number on the next line both read back as "0", because amounts go
    // through Currency::parseOrZero.
    f.v[QStringLiteral("DayRate2")] = QStringLiteral("");
    f.v[QStringLiteral("MonthRate2")] = QStringLiteral("not a number");
    // A negative amount is kept as -0.01.
    f.v[QStringLiteral("MinuteRate3")] = QStringLiteral("-0.01");
    f.v[QStringLiteral("HourRate3")] = QStringLiteral("0");
    f.v[QStringLiteral("DayRate3")] = QStringLiteral("99999999.99");
    f.v[QStringLiteral("MonthRate3")] = Largest;
    f.v[QStringLiteral("NextRate")] = QStringLiteral("1500");
    // A null QString, which is also expected back as "0" once parsed as an amount.
    f.v[QStringLiteral("PrevRate")] = QString();
    return f;
}

void saveAll(clsEmployeeProfile& p, const FileValues& f, const QString& vacation = QStringLiteral("15"),
             const QString& sick = QStringLiteral("7.5"))
{
    // Passes the global SelectedCompanyCode, so whatever company the test has set is the one the
    // save writes (see companyScopesTheLoad).
    p.SaveIdentification(f["Empnum"], f["Lastname"], f["Firstname"], f["Middlename"], f["BirthPlace"], f["BirthDate"],
                         f["NationalityCode"], f["ReligionCode"], f["CivilStatusCode"], f["GenderCode"],
                         f["BloodTypeCode"], f["IQRatingCode"], f["MaidenName"], f["DMark"], f["Height"], f["Weight"],
                         f["LinkNum"], f["MI"], f["MachineNum"], QStringLiteral("1"), f["NameTitle"],
                         f["PositionTitle"], SelectedCompanyCode);
    p.SaveOtherDetails(f["Empnum"], f["SpouseName"], f["Children"], f["SpouseJob"], f["FatherName"], f["FatherJob"],
                       f["FatherBirthPlace"], f["FatherAddress"], f["MotherName"], f["MotherJob"],
                       f["MotherBirthPlace"], f["MotherAddress"], QStringLiteral("1"));
    p.SaveEmployment(f["Empnum"], f["DepartmentCode"], f["SectionCode"], f["PositionCode"], f["EmploymentTypeCode"],
                     f["EmployeeStatusCode"], f["EmploymentMode"], f["ReportGroupCode"], f["DateEmployed"],
                     f["DateResigned"], f["ReasonResigned"], f["Commendation"], f["NatureCode"], f["LongevityDate"],
                     f["MasteralDate"], f["SalStepDate"], f["ContractStart"], f["ContractEnd"], QStringLiteral("1"),
                     f["PRCExpiryDate"], f["CasualDate"], f["ProbationaryDate"], f["RegularizationDate"]);
    p.SaveWageTax(f["Empnum"], f["MinuteRate"], f["HourRate"], f["DayRate"], f["MonthRate"], f["SalaryGrade"],
                  f["SalGradeStep"], f["SalarySchemeCode"], f["TaxStatus"], f["GSNumber"], f["TIN"], f["PHICNumber"],
                  f["PRCNumber"], f["PagNumber"], f["BankAccount"], f["Page"], f["EffectivityDate"], f["Item"],
                  f["NextRate"], f["PrevRate"], f["MinuteRate2"], f["HourRate2"], f["DayRate2"], f["MonthRate2"],
                  f["MinuteRate3"], f["HourRate3"], f["DayRate3"], f["MonthRate3"], 1, f["PeraaNumber"],
                  QStringLiteral("1"));
    p.SaveContacts(f["Empnum"], f["Street"], f["Barangay"], f["ZIPCode"], f["HomeNum"], f["BusinessNum"],
                   f["MobileNum"], f["FaxNum"], f["EmailAdd"], f["Website"], f["OtherNum"], f["PersonName"],
                   f["PersonNum"], QStringLiteral("1"));
    // Takes doubles, so 7.5 reaches the statement unrounded; rounding to a whole day happens only
    // when the record is loaded.
    p.SaveLeave(f["Empnum"], Currency::parseOrZero(vacation).toDouble(), Currency::parseOrZero(sick).toDouble(),
                QStringLiteral("1"));
}

// Creates a bare employee through EmployeeNameSave with only the number, last name and fixed
// texts. Tests use it when they need a row on file without the group saves.
void addEmployee(const QString& empnum, const QString& last)
{
    PayrollConnection().run(Statement(QStringLiteral("EmployeeNameSave")).text(empnum).text(last)
                                .text(QStringLiteral("ANA")).text(QString()).text(QStringLiteral("ER")));
}

} // namespace

class tst_clsemployeeprofile : public QObject {
    Q_OBJECT
private slots:
    // Logs the backend TestDatabase uses, so a failure can be matched to it.
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }
    // Runs before each test: no company scope, and ADMIN as the logged user. The identification
    // text in statementTexts expects 'ADMIN' to come from here.
    void init()
    {
        SelectedCompanyCode.clear();
        LoggedEmployeeCode = QStringLiteral("ADMIN");
    }

    // Saves the whole sample file, loads it back, and compares every loaded field with what was
    // typed, after the same normalising the record applies.
    void everyGroupSaveReadsBackWhole()
    {
        TestDatabase t;
        const FileValues f = sampleFile(QStringLiteral("000123"));
        clsEmployeeProfile p;
        saveAll(p, f);
        QVERIFY(p.GetEmployeeProfile(QStringLiteral("000123")));

        // Fields with loadOrder 0 are not filled by the load, so they are skipped.
        for (int id = 0; id < ProfileFieldCount; ++id) {
            const ProfileField& field = ProfileFields()[id];
            if (field.loadOrder == 0)
                continue;
            const QString name = QLatin1String(field.name);
            QString expected = f.v.value(name);
            // Amounts, NextRate and PrevRate are expected in parsed, two-place form: "1,379.31"
            // gives "1379.31", "not a number" gives "0", and "1500" stays "1500".
            if (field.kind == ProfileFieldKind::Amount || name == QLatin1String("NextRate") || name == QLatin1String("PrevRate"))
                expected = Currency::parseOrZero(expected).rounded(2).toString();
            // An empty date box is expected back as blank.
            if (expected == QLatin1String("--/--/----"))
                expected.clear();
            // Only text and amount fields are compared here. Flags and day counts are checked one
            // by one below.
            if (field.kind == ProfileFieldKind::Text || field.kind == ProfileFieldKind::Amount) {
                if (name.startsWith(QLatin1String("Compute")) || name == QLatin1String("IsCash") || name == QLatin1String("Remarks"))
                    expected.clear();   // no save of the employee file writes these
                // An amount may come back as a Currency inside the variant. It is then compared
                // through Currency::toString so it matches the expected text.
                QCOMPARE(p.fieldValue(id).metaType() == QMetaType::fromType<Currency>()
                             ? p.fieldValue(id).value<Currency>().toString() : p.fieldValue(id).toString(),
                         expected);
            }
        }
        QCOMPARE(p.Lastname(), QStringLiteral("O'Brien"));
        QCOMPARE(p.Firstname(), QStringLiteral("José Ñuñez 张伟"));
        QCOMPARE(p.MonthRate(), Largest);
        QCOMPARE(p.MonthRate3(), Largest);
        QCOMPARE(p.MinuteRate(), QStringLiteral("2.87"));
        QCOMPARE(p.DayRate(), QStringLiteral("1379.31"));
        QCOMPARE(p.HourRate2(), QStringLiteral("1500"));
        QCOMPARE(p.MinuteRate2(), QStringLiteral("12.5"));
        QCOMPARE(p.DayRate2(), QStringLiteral("0"));
        QCOMPARE(p.MonthRate2(), QStringLiteral("0"));
        QCOMPARE(p.MinuteRate3(), QStringLiteral("-0.01"));
        QCOMPARE(p.DateResigned(), QString());
        QCOMPARE(p.Masteral(), true);
        QCOMPARE(p.VacationLeave(), qint16(15));
        QCOMPARE(p.SickLeave(), qint16(8));   // 7.5 rounds to the even neighbour
        QCOMPARE(p.YearDays(), qint16(0));
    }

    // A second save with the same number must change that employee in place. The leave texts "6.5"
    // and empty then load as 6 and 0.
    void aSecondSaveUpdatesTheSameEmployee()
    {
        TestDatabase t;
        FileValues f = sampleFile(QStringLiteral("000123"));
        clsEmployeeProfile p;
        saveAll(p, f);
        f.v[QStringLiteral("Lastname")] = QStringLiteral("REYES");
        f.v[QStringLiteral("MonthRate")] = QStringLiteral("30000");
        // An empty sick value parses to 0.
        saveAll(p, f, QStringLiteral("6.5"), QString());
        QVERIFY(p.GetEmployeeProfile(QStringLiteral("000123")));
        QCOMPARE(p.Lastname(), QStringLiteral("REYES"));
        QCOMPARE(p.MonthRate(), QStringLiteral("30000"));
        QCOMPARE(p.VacationLeave(), qint16(6));   // 6.5 to the even neighbour
        QCOMPARE(p.SickLeave(), qint16(0));
        QCOMPARE(p.Firstname(), QStringLiteral("José Ñuñez 张伟"));
    }

    // An unknown number must blank every field the load fills. Figures from GetAttendanceData must
    // survive until GetAttendanceData itself is asked for an unknown number.
    void unknownNumberBlanksTheLoadedFieldsOnly()
    {
        TestDatabase t;
        clsEmployeeProfile p;
        saveAll(p, sampleFile(QStringLiteral("000123")));
        // Stores a service record for 000123 that includes a 2000 amount, which GetAttendanceData
        // then reports as PERA.
        PayrollConnection().run(Statement(QStringLiteral("sp_SaveEmployeeServiceRecord")).text(QStringLiteral("000123"))
                                    .date(QDate(2024, 1, 1)).dateOrEmpty(QDate()).text(QStringLiteral("P1"))
                                    .amount(Currency::fromUnits(1)).text(QStringLiteral("A")).number(0).text(QStringLiteral("M"))
                                    .text(QStringLiteral("V")).text(QStringLiteral("2")).text(QStringLiteral("OR"))
                                    .number(0).number(0).number(0).amount(Currency::fromUnits(2000)).number(0).number(0)
                                    .number(0).number(0).text(QStringLiteral("S")).text(QStringLiteral("ADMIN")).text(QStringLiteral("ER")));
        p.GetAttendanceData(QStringLiteral("000123"));
        QCOMPARE(p.PERA(), QStringLiteral("2000"));
        // Loads a real employee first, so the failed load below has filled fields to clear.
        QVERIFY(p.GetEmployeeProfile(QStringLiteral("000123")));

        // The load returns false for a number with no row.
        QVERIFY(!p.GetEmployeeProfile(QStringLiteral("999999")));
        // Each loaded field must fall to its kind's blank: an empty Currency, false, 0, or an
        // empty string.
        for (int id = 0; id < ProfileFieldCount; ++id) {
            const ProfileField& field = ProfileFields()[id];
            if (field.loadOrder == 0)
                continue;
            switch (field.kind) {
            case ProfileFieldKind::Amount: QCOMPARE(p.fieldValue(id).value<Currency>(), Currency()); break;
            case ProfileFieldKind::Flag: QCOMPARE(p.fieldValue(id).toBool(), false); break;
            case ProfileFieldKind::Integer16: QCOMPARE(p.fieldValue(id).toInt(), 0); break;
            default: QCOMPARE(p.fieldValue(id).toString(), QString());
            }
        }
        // A blank amount reads as "0" through the string accessor.
        QCOMPARE(p.MonthRate(), QStringLiteral("0"));
        // The attendance figures belong to GetAttendanceData and stay.
        QCOMPARE(p.PERA(), QStringLiteral("2000"));
        // Only a failed GetAttendanceData clears PERA.
        p.GetAttendanceData(QStringLiteral("999999"));
        QCOMPARE(p.PERA(), QString());
    }

    // The stored procedure leaves columns NULL here. Those must load as empty strings, a "0"
    // amount and a null photograph, not as failures.
    void nullColumnsReadBlank()
    {
        TestDatabase t;
        addEmployee(QStringLiteral("000007"), QStringLiteral("CRUZ"));   // every date NULL, no photograph
        clsEmployeeProfile p;
        QVERIFY(p.GetEmployeeProfile(QStringLiteral("000007")));
        QCOMPARE(p.Empnum(), QStringLiteral("000007"));
        QCOMPARE(p.Lastname(), QStringLiteral("CRUZ"));
        QCOMPARE(p.BirthDate(), QString());
        QCOMPARE(p.ContractEnd(), QString());
        QCOMPARE(p.MonthRate(), QStringLiteral("0"));
        QVERIFY(p.Photo().isNull());
    }

    // A day count beyond what its field holds does not refuse the employee: the field reads
    // blank and is marked, the rest loads, and the next load clears the mark.
    void aDayCountThatDoesNotFitIsMarked()
    {
        TestDatabase t;
        clsEmployeeProfile p;
        saveAll(p, sampleFile(QStringLiteral("000123")));
        addEmployee(QStringLiteral("000200"), QStringLiteral("SANTOS"));
        // 40000 is beyond 32767, the largest qint16, so VacationLeave cannot hold it. SickLeave's
        // 2 fits.
        p.SaveLeave(QStringLiteral("000200"), 40000, 2, QStringLiteral("1"));   // beyond a 16-bit number of days
        QVERIFY(p.GetEmployeeProfile(QStringLiteral("000200")));
        QCOMPARE(p.Lastname(), QStringLiteral("SANTOS"));
        QCOMPARE(p.VacationLeave(), qint16(0));
        QVERIFY(p.outOfRange(ProfileFieldId::VacationLeave));
        QCOMPARE(p.SickLeave(), qint16(2));
        QVERIFY(!p.outOfRange(ProfileFieldId::SickLeave));
        // Loading another employee clears the out-of-range mark.
        QVERIFY(p.GetEmployeeProfile(QStringLiteral("000123")));
        QCOMPARE(p.VacationLeave(), qint16(15));
        QVERIFY(!p.outOfRange(ProfileFieldId::VacationLeave));
    }

    // A profile saved under company C1 must not load under C2. With no company selected, the load
    // is not scoped and finds it.
    void companyScopesTheLoad()
    {
        TestDatabase t;
        clsEmployeeProfile p;
        SelectedCompanyCode = QStringLiteral("C1");
        saveAll(p, sampleFile(QStringLiteral("000123")));
        SelectedCompanyCode = QStringLiteral("C2");
        QVERIFY(!p.GetEmployeeProfile(QStringLiteral("000123")));
        SelectedCompanyCode.clear();
        QVERIFY(p.GetEmployeeProfile(QStringLiteral("000123")));
        // A save without a company keeps the employee's company.
        saveAll(p, sampleFile(QStringLiteral("000123")));
        SelectedCompanyCode = QStringLiteral("C1");
        // The save without a company left the employee under C1, so a C1 load still finds it.
        QVERIFY(p.GetEmployeeProfile(QStringLiteral("000123")));
    }

    // Claim, history and group saves run in one transaction. A failure partway must undo
    // everything, and a later good run must commit.
    void saveAllIsOneUnit()
    {
        TestDatabase t;
        clsEmployeeProfile p;
        FileValues f = sampleFile(QStringLiteral("000321"));
        // The fourth group (wage and tax) fails on a date box holding no date: the new number's
        // claim, the history row and the first three groups must not stay.
        f.v[QStringLiteral("EffectivityDate")] = QStringLiteral("02/30/2024");
        // A reference to the recorder's list, which keeps growing as statements run.
        const QStringList& ran = t.recordStatements();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, RunSaveAllInOneTransaction([&] {
            PayrollConnection().run(Statement(QStringLiteral("EmployeeNumberClaim")).text(f["Empnum"]));
            SaveEmployeeHistory(f["Empnum"], QStringLiteral("ADMIN"), QString(), QStringLiteral("1"));
            saveAll(p, f);
        }));
        // Five statements ran, and the last was the employment save, so the wage-and-tax save
        // failed before its statement was recorded.
        QCOMPARE(ran.size(), 5);
        QVERIFY(ran.last().startsWith(QLatin1String("sp_SaveEmployeeEmployment ")));
        // The transaction was rolled back and closed, not left open.
        QCOMPARE(t->transactionDepth(), 0);
        // The claim, history and first three groups did not stay, so the employee does not load.
        QVERIFY(!p.GetEmployeeProfile(QStringLiteral("000321")));

        // With a real date the same calls now commit as a unit.
        f.v[QStringLiteral("EffectivityDate")] = QStringLiteral("02/28/2024");
        RunSaveAllInOneTransaction([&] { saveAll(p, f); });
        QVERIFY(p.GetEmployeeProfile(QStringLiteral("000321")));
        QCOMPARE(p.EffectivityDate(), QStringLiteral("02/28/2024"));
    }

    // Checks the exact text each call sends. Quoting, blanks and amount formatting show up here.
    void statementTexts()
    {
        TestDatabase t;
        clsEmployeeProfile p;
        const FileValues f = sampleFile(QStringLiteral("000123"));
        const QStringList& ran = t.recordStatements();
        const auto last = [&] { return ran.isEmpty() ? QString() : ran.last(); };

        p.GetEmployeeProfile(QStringLiteral("000123"));
        // The load sends the number, '0' and the selected company, which is empty here.
        QCOMPARE(last(), QStringLiteral("sp_GetEmployeeAllFields '000123', '0', '' "));
        QCOMPARE(p.StatementText(), last());
        SelectedCompanyCode = QStringLiteral("C01");
        // A leading space in the number is kept in the load text, with the company now filled in.
        p.GetEmployeeProfile(QStringLiteral(" 000123"));
        QCOMPARE(last(), QStringLiteral("sp_GetEmployeeAllFields ' 000123', '0', 'C01' "));
        SelectedCompanyCode.clear();

        p.GetTraining(QStringLiteral("000123"));
        QCOMPARE(last(), QStringLiteral("sp_GetEmployeeTraining '000123'"));
        p.GetAllowance(QStringLiteral("000123"));
        QCOMPARE(last(), QStringLiteral("sp_GetEmployeeAllowance '000123',''"));
        p.GetOvertime(QStringLiteral("000123"), QStringLiteral("07/15/2024"));
        QCOMPARE(last(), QStringLiteral("sp_GetEmployeeOvertime '000123','07/15/2024'"));
        // Day 32 is not a date, so the call throws instead of sending anything.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, p.GetAttendance(QStringLiteral("000123"), QStringLiteral("07/32/2024")));

        p.SaveIdentification(QStringLiteral("000123"), QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"),
                             QStringLiteral("SANTOS"), QStringLiteral("MANILA"), QStringLiteral("--/--/----"),
                             QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("S"), QStringLiteral("M"),
                             QStringLiteral("O"), QStringLiteral("A"), QString(), QString(), QStringLiteral("5.6"),
                             QStringLiteral("150"), QStringLiteral("000123"), QStringLiteral("S"), QStringLiteral("77"),
                             QStringLiteral("1"), QStringLiteral("MR"), QStringLiteral("RN"), QString());
        // The date mask is sent as ''. ADMIN is inserted between MachineNum's 'S' and '77'.
        QCOMPARE(last(), QStringLiteral("sp_SaveEmployeeIdentification '000123','DELA CRUZ','JUAN','SANTOS','MANILA',"
                                        "'','1','1','S','M','O','A','','','5.6','150','000123','S','ADMIN','77', "
                                        "'1','MR','RN',''"));
        p.SaveWageTax(f["Empnum"], QString(), QStringLiteral("abc"), QStringLiteral("1,379.315"), QStringLiteral("30000"),
                      QStringLiteral("11"), QStringLiteral("2"), QStringLiteral("M"), QStringLiteral("S"),
                      QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                      QString(), QString(), QStringLiteral("1500"), QString(), QString(), QString(), QString(),
                      QString(), QString(), QString(), QString(), 0, QString(), QStringLiteral("1"));
        // Each amount is sent with two places. Null and "abc" become 0.00, "1,379.315" becomes
        // 1379.32, and "30000" becomes 30000.00.
        QCOMPARE(last(), QStringLiteral("sp_SaveEmployeeWageTax '000123',0.00,0.00,1379.32,30000.00,'11','2','M','S',"
                                        "'','','','','','','','','',0,1500.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
                                        "0,'',1"));
        p.SaveLeave(QStringLiteral("000123"), 15, 7.5, QStringLiteral("1"));
        // Leave days are sent as given, 7.5 included.
        QCOMPARE(last(), QStringLiteral("sp_SaveEmployeeAllotedLeave '000123',15,7.5,1"));
        p.LoadLeaveUsage(QStringLiteral("000123"));
        QCOMPARE(last(), QStringLiteral("sp_GetEmployeeLeaveUsage '000123'"));
        QImage image;
        p.GetPhoto(QStringLiteral("000123"), QStringLiteral("1"), image);
        // This text begins with a space.
        QCOMPARE(p.StatementText(), QStringLiteral(" sp_GetEmployeePhoto '000123','1'"));

        // The amount arguments are references. granted is empty and is set to "0" by the call,
        // "250" is sent as 250.00, and "x" as 0.00.
        QString granted, payments = QStringLiteral("250"), amortization = QStringLiteral("x");
        p.SaveEmployeeStore(QStringLiteral("000123"), QStringLiteral("RICE"), QStringLiteral("01/01/2024"), QString(),
                            QStringLiteral("01/01/2024"), granted, payments, amortization, QStringLiteral("O'K"), 1);
        QCOMPARE(granted, QStringLiteral("0"));
        // The apostrophe in O'K is written into the text as typed.
        QCOMPARE(last(), QStringLiteral("sp_SaveEmployeeStore '000123','RICE','01/01/2024','','01/01/2024',0.00,250.00,"
                                        "0.00,'O'K',1"));
        QString group;
        // GetNegativeEmployees fills group, here with "R", and that value also appears in the
        // statement.
        p.GetNegativeEmployees(group);
        QCOMPARE(group, QStringLiteral("R"));
        QCOMPARE(last(), QStringLiteral("sp_GetEmployeeNegativeNetPay '','R'"));
    }

    // Before any save no earlier employee shares the names, so the given number comes back. After
    // the sample is saved, the same names return its LinkNum text "LinkNum 15".
    void firstLinkNumber()
    {
        TestDatabase t;
        clsEmployeeProfile p;
        QCOMPARE(p.GetFirstLinkNum(QStringLiteral("000123"), QStringLiteral("O'Brien"), QStringLiteral("José Ñuñez 张伟"),
                                   QStringLiteral("Middlename 3")),
                 QStringLiteral("000123"));
        saveAll(p, sampleFile(QStringLiteral("000123")));
        QCOMPARE(p.GetFirstLinkNum(QStringLiteral("000999"), QStringLiteral("O'Brien"), QStringLiteral("José Ñuñez 张伟"),
                                   QStringLiteral("Middlename 3")),
                 QStringLiteral("LinkNum 15"));
        // The apostrophe and the Unicode name are written into the text unchanged.
        QCOMPARE(p.StatementText(), QStringLiteral("sp_GetEmployeeFirstLinkNum 'O'Brien','José Ñuñez 张伟','Middlename 3'"));
    }

    // A picture written to a PNG file must be stored and read back with the same size and colour.
    // Bad inputs must throw.
    void photographRoundTrip()
    {
        TestDatabase t;
        addEmployee(QStringLiteral("000123"), QStringLiteral("CRUZ"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(10, 200, 30));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        QVERIFY(picture.save(path));

        clsEmployeeProfile p;
        QImage shown(5, 5, QImage::Format_RGB32);
        p.GetPhoto(QStringLiteral("000123"), QStringLiteral("1"), shown);   // none stored: untouched
        QCOMPARE(shown.size(), QSize(5, 5));

        // The number's surrounding spaces are trimmed in the statement. The image is shown as its
        // byte count, which equals the file's size.
        p.SavePhoto(QStringLiteral(" 000123 "), path);
        QCOMPARE(p.StatementText(), QStringLiteral("sp_SaveEmployeePhoto '000123',<%1 bytes>").arg(QFileInfo(path).size()));
        p.GetPhoto(QStringLiteral("000123"), QStringLiteral("1"), shown);
        QCOMPARE(shown.size(), QSize(40, 30));
        QCOMPARE(shown.pixelColor(3, 3), QColor(10, 200, 30));

        // No such employee: refused in words, nothing stored.
        try {
            p.SavePhoto(QStringLiteral("000999"), path);
            QFAIL("stored");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Employee #000999 has no 201 file; the photograph was not saved."));
        }
        // A file that does not exist is refused.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, p.SavePhoto(QStringLiteral("000123"), dir.filePath(QStringLiteral("missing.jpg"))));

        // Bytes that are no image are accepted by SavePhoto. Reading them back throws and leaves
        // shown null.
        const QString junk = dir.filePath(QStringLiteral("junk.jpg"));
        QFile file(junk);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        p.SavePhoto(QStringLiteral("000123"), junk);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, p.GetPhoto(QStringLiteral("000123"), QStringLiteral("1"), shown));
        QVERIFY(shown.isNull());
    }

    // objEmployeeProfile hands out one shared record that keeps its loaded data until
    // ReleaseEmployeeProfile. After the release the next call gives a blank record.
    void sharedInstanceLivesUntilReleased()
    {
        TestDatabase t;
        addEmployee(QStringLiteral("000001"), QStringLiteral("ABAD"));
        QVERIFY(objEmployeeProfile().GetEmployeeProfile(QStringLiteral("000001")));
        QCOMPARE(objEmployeeProfile().Lastname(), QStringLiteral("ABAD"));
        clsEmployeeProfile mine;   // a private instance leaves the shared one alone
        QVERIFY(!mine.GetEmployeeProfile(QStringLiteral("000002")));
        QCOMPARE(objEmployeeProfile().Lastname(), QStringLiteral("ABAD"));
        ReleaseEmployeeProfile();
        QCOMPARE(objEmployeeProfile().Lastname(), QString());
    }
};

// Builds the test's main without a GUI application.
QTEST_GUILESS_MAIN(tst_clsemployeeprofile)
#include "tst_clsemployeeprofile.moc"
