// The company profile record: load, save and reload of every field, the status-bar text,
// the statements it sends, and the payroll-period rules it answers.
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"

#include <QtTest>

namespace {

// One company or several, for the shared switches the record consults.
void useCompanies(bool several, const QString& code = QString(), const QString& name = QString())
{
    // Several companies means the switch is set to "1", one company means it is left empty. The
    // selected code and name are globals that the load, the save and the status text read.
    objPayrollSetup().setIsMultipleCompany(several ? QStringLiteral("1") : QString());
    SelectedCompanyCode = code;
    SelectedCompanyName = name;
}

// A value for every field, of the kind the profile window sets, and what a reload gives back.
struct FieldValue { QString set; QString reloaded; };

// Builds a value from the field's index, so no two fields get the same value. For example, a Date
// field at index 3 is 2024-01-01 plus 27 days: it is set as "1/28/2024" and must reload as
// "01/28/2024".
FieldValue sampleValue(CompanyField f)
{
    const int i = int(f);
    switch (clsCompanySetup::kindOf(f)) {
    case CompanyFieldKind::Date: {
        const QDate d = QDate(2024, 1, 1).addDays(i * 9);
        // The date is set without leading zeros and comes back zero-padded, so the round trip also
        // checks how dates are written.
        return {d.toString(QStringLiteral("M/d/yyyy")), d.toString(QStringLiteral("MM/dd/yyyy"))};
    }
    case CompanyFieldKind::Flag:
        // Flags and statuses alternate by the parity of the index, so neighbouring fields differ.
        return i % 2 ? FieldValue{"True", "True"} : FieldValue{"False", "False"};
    case CompanyFieldKind::Status:
        return i % 2 ? FieldValue{"1", "1"} : FieldValue{"0", "0"};
    case CompanyFieldKind::Figure:
        // A figure set with one decimal must come back with two: index 5 sets "305.5" and reloads
        // "305.50".
        return {QString::number(300 + i) + ".5", QString::number(300 + i) + ".50"};
    case CompanyFieldKind::Text:
        break;
    }
    // Each text carries its field's name and index, so a value that lands in another column shows
    // where it came from. The backquotes must come back exactly as set.
    const QString text = QStringLiteral("%1 `%2`").arg(clsCompanySetup::nameOf(f).toUpper()).arg(i);
    return {text, text};
}

// A profile row written straight through the procedure, with the fields the record keeps
// to itself set, so a save through the record must carry them back unchanged.
void writeProfileWithRetroValues(Database& db)
{
    // The procedure's arguments are positional. The company name is first, positions 67 to 76 hold
    // the ten values the record keeps to itself, and the rest are blanks or zeros, 81 values in
    // all.
    Statement s(QStringLiteral("sp_SaveCompanyProfile"));
    s.text(QStringLiteral("ORVANE GENERAL"));
    // Every box empty but the calendar's figures, which the profile sends as numbers.
    const QList<int> figures{27, 28, 64, 65, 77, 78, 79};
    for (int position = 2; position <= 66; ++position)
        figures.contains(position) ? s.number(0) : s.text(QString());
    // These ten values are the ones a save through the record must send back untouched, in this
    // order.
    s.number(0.05).number(125.75).number(2500.5).text("3").text("01/2024").text("06/2024").text("Y").text("N")
        .date(QDate(2024, 7, 15)).date(QDate(2024, 7, 31));
    for (int position = 77; position <= 81; ++position)
        figures.contains(position) ? s.number(0) : s.text(QString());
    db.run(s);
}

} // namespace

class tst_companysetup : public QObject {
    Q_OBJECT

private slots:
    // Every test starts with one company, the user ADMIN and the shared profile released. This is
    // the state the status-text rows compare against.
    void init() { useCompanies(false); LoggedUserName = QStringLiteral("ADMIN"); ReleaseCompanySetup(); }

    void everyFieldRoundTrips()
    {
        TestDatabase t;
        clsCompanySetup& profile = objCompanySetup();
        // On an empty database the refresh still reports success.
        QVERIFY(profile.RefreshCompany());
        for (int i = 0; i < CompanyFieldCount; ++i)
            profile.setField(CompanyField(i), sampleValue(CompanyField(i)).set);
        profile.setCompanyName(QStringLiteral("ST. JUDE'S HOSPITAL; DROP TABLE tbpMaster"));
        profile.setMasteralRate(0.125);
        profile.SaveCompanyProfile();

        clsCompanySetup reloaded;
        reloaded.RefreshCompany();
        for (int i = 0; i < CompanyFieldCount; ++i) {
            const CompanyField f = CompanyField(i);
            if (f == CompanyField::CompanyName)
                continue;
            QVERIFY2(reloaded.field(f) == sampleValue(f).reloaded,
                     qPrintable(clsCompanySetup::nameOf(f) + ": " + reloaded.field(f)));
        }
        QCOMPARE(reloaded.CompanyName(), QStringLiteral("ST. JUDE'S HOSPITAL; DROP TABLE tbpMaster"));
        QCOMPARE(reloaded.MasteralRate(), 0.125);
        QCOMPARE(EmployeeNumberCountStillWorks(), true);
    }

    void hiddenFieldsComeBackUnchanged()
    {
        TestDatabase t;
        writeProfileWithRetroValues(t.db());
        clsCompanySetup& profile = objCompanySetup();
        profile.RefreshCompany();
        QCOMPARE(profile.MasteralRate(), 0.05);
        profile.setStreet(QStringLiteral("12 RIZAL AVE"));
        // The list is taken by reference and grows as statements run. Taking it after the refresh
        // makes index 0 the first save.
        const QStringList& ran = t.recordStatements();
        profile.SaveCompanyProfile();
        // The hidden values read at 619 are sent back in their positions, with the dates now
        // written as MM/dd/yyyy.
        QVERIFY(ran.first().contains(QStringLiteral(",0.05,125.75,2500.5,'3','01/2024','06/2024','Y','N','07/15/2024','07/31/2024',")));
        // The reload reads back the same hidden values: a second save sends the same statement.
        profile.SaveCompanyProfile();
        // Each save is followed by a reload: index 0 is the first save, 1 its reload and 2 the
        // second save. The two saves must match text for text.
        QCOMPARE(ran.at(2), ran.at(0));
    }

    void statementsAndStatusText_data()
    {
        QTest::addColumn<bool>("several");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("load");
        QTest::addColumn<int>("saveValues");
        QTest::addColumn<QString>("saveEnd");
        QTest::addColumn<QString>("status");
        // With one company the load carries no code and the save carries 81 values. With several,
        // the load names the quoted code, the code becomes an 82nd save value, and the status text
        // puts the company name, then thirty spaces, before the user.
        QTest::newRow("one company") << false << "" << "sp_GetCompanyProfile " << 81 << ",'',''"
                                     << "Current User: ADMIN";
        QTest::newRow("several, none chosen") << true << "" << "sp_GetCompanyProfile ''" << 82 << ",'','',''"
                                              << "Company Selected : " + QString(30, ' ') + " Current User: ADMIN";
        QTest::newRow("several, MAIN chosen") << true << "M1" << "sp_GetCompanyProfile 'M1'" << 82 << ",'','','M1'"
                                              << "Company Selected : MAIN" + QString(30, ' ') + " Current User: ADMIN";
    }

    void statementsAndStatusText()
    {
        QFETCH(bool, several);
        QFETCH(QString, code);
        // The name "MAIN" is given only when a code is, so the "none chosen" row shows an empty
        // name.
        useCompanies(several, code, code.isEmpty() ? QString() : QStringLiteral("MAIN"));
        TestDatabase t;
        const QStringList& ran = t.recordStatements();
        clsCompanySetup& profile = objCompanySetup();
        profile.RefreshCompany();
        QTEST(ran.value(0), "load");
        QTEST(StatusBarText(), "status");
        profile.SaveCompanyProfile();
        // Eighty-one values, and the company code as an eighty-second with several companies.
        QFETCH(QString, saveEnd);
        QVERIFY2(ran.value(1).endsWith(saveEnd), qPrintable(ran.value(1)));
        // Values are counted as commas plus one, which holds only because none of these empty
        // values contains a comma: 81 values means 80 commas.
        QTEST(int(ran.value(1).count(QLatin1Char(',')) + 1), "saveValues");
        // The save leaves exactly one company row, whose code is the selected one, or empty with
        // one company.
        const Recordset companies = t.db().run(Statement("CompanyList"));
        QCOMPARE(companies.rowCount(), 1);
        QCOMPARE(companies.text(0, "CODE"), code);
    }

    void noProfileRowLeavesEverythingEmpty()
    {
        TestDatabase t;
        clsCompanySetup& profile = objCompanySetup();
        // Stale values set before the refresh must be cleared even though the database has no
        // profile row to read.
        profile.setCompanyName(QStringLiteral("STALE"));
        profile.setMasteralRate(3);
        profile.RefreshCompany();
        for (int i = 0; i < CompanyFieldCount; ++i)
            QCOMPARE(profile.field(CompanyField(i)), QString());
        QCOMPARE(profile.MasteralRate(), 0.0);

        // Empty flags and figures are sent as no and 0.00, never a failure.
        const QStringList& ran = t.recordStatements();
        profile.SaveCompanyProfile();
        // An empty name is sent as '' and empty dates as NULL, so nothing fails to convert.
        QVERIFY(ran.first().startsWith(QStringLiteral("sp_SaveCompanyProfile '',NULL,NULL,'',")));
        QVERIFY(ran.first().contains(QStringLiteral("'',0.00,0.00,NULL,")));
        // After the save, the empty figure reads 0.00 and the empty flag reads False.
        QCOMPARE(profile.YearDays(), QStringLiteral("0.00"));
        QCOMPARE(profile.IsFirstHalf(), QStringLiteral("False"));
    }

    void failedSaveKeepsTheLoadedProfile()
    {
        TestDatabase t;
        clsCompanySetup& profile = objCompanySetup();
        profile.setCompanyName(QStringLiteral("SAVED"));
        // The first save stores "SAVED"; the edits after it are never stored.
        profile.SaveCompanyProfile();
        profile.setCompanyName(QStringLiteral("TYPED BUT NOT SAVED"));
        profile.setYearDays(QString());

        // With no connection the save throws DatabaseError. The connection is restored before the
        // checks so later tests have one.
        SetPayrollConnection(nullptr);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, profile.SaveCompanyProfile());
        SetPayrollConnection(&t.db());
        // The typed name and the emptied figure are gone, and the record holds the profile as last
        // stored.
        QCOMPARE(profile.CompanyName(), QStringLiteral("SAVED"));
        QCOMPARE(profile.YearDays(), QStringLiteral("0.00"));
    }

    // The profile is read before every report; what comes back is what is stored at that
    // moment, whoever changed it since the read before: another program, this one, or a change
    // of this one taken back.
    void everyReadSeesWhatIsStored_data()
    {
        QTest::addColumn<QString>("changedBy");
        QTest::addColumn<QString>("street");
        QTest::newRow("another program's save") << "other" << "OTHER ST";
        QTest::newRow("this program's save") << "this" << "THIS ST";
        QTest::newRow("a change taken back") << "rolled back" << "FIRST ST";
    }

    void everyReadSeesWhatIsStored()
    {
        QFETCH(QString, changedBy);
        TestDatabase t;
        clsCompanySetup& profile = objCompanySetup();
        profile.setStreet(QStringLiteral("FIRST ST"));
        profile.SaveCompanyProfile();
        // Refreshing after the save confirms the baseline FIRST ST before anyone else changes it.
        profile.RefreshCompany();
        QCOMPARE(profile.Street(), QStringLiteral("FIRST ST"));

        // The writer is a separate instance that refreshes before editing, so only the street
        // differs from what is stored.
        const auto saveStreet = [](const QString& street) {
            clsCompanySetup writer;
            writer.RefreshCompany();
            writer.setStreet(street);
            writer.SaveCompanyProfile();
        };
        if (changedBy == QLatin1String("other")) {
            // A second connection to the same database stands in for another program. It is made
            // the payroll connection only for the writer's save, then the first one is restored.
            const std::unique_ptr<Database> other = Database::open(t.url());
            SetPayrollConnection(other.get());
            saveStreet(QStringLiteral("OTHER ST"));
            SetPayrollConnection(&t.db());
        } else if (changedBy == QLatin1String("this")) {
            saveStreet(QStringLiteral("THIS ST"));
        } else {
            // Inside the transaction the refresh sees the uncommitted street. After the rollback
            // the final refresh must read FIRST ST again, not an answer kept from the earlier
            // read.
            t->begin();
            saveStreet(QStringLiteral("TAKEN BACK ST"));
            profile.RefreshCompany();
            QCOMPARE(profile.Street(), QStringLiteral("TAKEN BACK ST"));
            t->rollback();
        }
        profile.RefreshCompany();
        QTEST(profile.Street(), "street");
    }

    void tableDates()
    {
        TestDatabase t;
        clsCompanySetup& profile = objCompanySetup();
        // With nothing saved, both table dates read N-O-N-E.
        QCOMPARE(profile.GetSalaryDate(), QStringLiteral("N-O-N-E"));
        QCOMPARE(profile.GetTaxDate(), QStringLiteral("N-O-N-E"));
        profile.setSalTableDate(QStringLiteral("01/01/2024"));
        profile.setPayrollDate(QStringLiteral("01/15/2024"));
        profile.setPayrollDate2(QStringLiteral("01/31/2024"));
        profile.setPreviousDate(QStringLiteral("12/15/2023"));
        profile.SaveCompanyProfile();
        QCOMPARE(profile.GetSalaryDate(), QStringLiteral("01/01/2024"));
        // Only the salary table date was set, so the tax date still reads N-O-N-E.
        QCOMPARE(profile.GetTaxDate(), QStringLiteral("N-O-N-E"));
        // With one company the tax-date statement carries only the kind letter, with no company
        // code.
        QCOMPARE(profile.LastStatement(), QStringLiteral("sp_GetTableCurrentDate 'T'"));

        // An empty company code lists all three stored payroll dates: row 0 is the newest and row
        // 2 the oldest.
        const Recordset dates = profile.GetDateList(QString());
        QCOMPARE(dates.rowCount(), 3);
        QCOMPARE(dates.text(0, "PayrollDate"), QStringLiteral("01/31/2024"));
        QCOMPARE(dates.text(2, "PayrollDate"), QStringLiteral("12/15/2023"));
        QCOMPARE(profile.GetDateList(QStringLiteral("NO SUCH COMPANY")).rowCount(), 0);
    }

    // With several companies each names its own tables in force; the first company's dates
    // must not stand in for the selected one's.
    void tableDatesAreTheSelectedCompanys()
    {
        TestDatabase t;
        clsCompanySetup& profile = objCompanySetup();
        // Each entry is a company code, its salary table date and its tax table date; B has no tax
        // date.
        const QList<std::array<QString, 3>> companies = {{"A", "01/01/2023", "07/01/2023"}, {"B", "01/01/2024", ""}};
        for (const auto& [code, salaryDate, taxDate] : companies) {
            useCompanies(true, code, code);
            // Refreshing under each company before editing makes each save write that company's
            // own profile.
            profile.RefreshCompany();
            profile.setCompanyName(QStringLiteral("COMPANY ") + code);
            profile.setSalTableDate(salaryDate);
            profile.setTaxTableDate(taxDate);
            profile.SaveCompanyProfile();
        }
        useCompanies(true, QStringLiteral("B"), QStringLiteral("COMPANY B"));
        QCOMPARE(profile.GetSalaryDate(), QStringLiteral("01/01/2024"));
        // With several companies the statement adds the selected code after the kind letter.
        QCOMPARE(profile.LastStatement(), QStringLiteral("sp_GetTableCurrentDate 'S','B'"));
        // B's empty tax date reads N-O-N-E rather than A's 07/01/2023.
        QCOMPARE(profile.GetTaxDate(), QStringLiteral("N-O-N-E"));
        useCompanies(true, QStringLiteral("A"), QStringLiteral("COMPANY A"));
        QCOMPARE(profile.GetSalaryDate(), QStringLiteral("01/01/2023"));
        QCOMPARE(profile.GetTaxDate(), QStringLiteral("07/01/2023"));
    }

    void currentPeriod_data()
    {
        QTest::addColumn<QString>("sameHalf");
        QTest::addColumn<QString>("firstHalf");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("byPass");
        QTest::addColumn<bool>("accumulated");
        // PayrollDate 1/15/2024, PayrollDate2 01/31/2024; first-half accumulation done, second not.
        QTest::newRow("same half wins") << "True" << "False" << "01/15/2024" << "01/31/2024" << false;
        // Only the text "True" makes the same half pick the first date; "1" falls through to the
        // second date.
        QTest::newRow("same half only as True") << "1" << "False" << "01/31/2024" << "01/31/2024" << false;
        QTest::newRow("first half") << "False" << "True" << "01/15/2024" << "01/15/2024" << true;
        // For the date choice only "True" counts, but for the accumulation, process and entry
        // statuses "1" counts as the first half too.
        QTest::newRow("first half as 1 counts for statuses") << "False" << "1" << "01/31/2024" << "01/31/2024" << true;
        QTest::newRow("empty flags are no") << "" << "" << "01/31/2024" << "01/31/2024" << false;
    }

    void currentPeriod()
    {
        clsCompanySetup& shared = objCompanySetup();
        QFETCH(QString, sameHalf);
        QFETCH(QString, firstHalf);
        shared.setIsSameHalf(sameHalf);
        shared.setIsFirstHalf(firstHalf);
        // The first date is set without zero padding, and the "current" column expects it back
        // exactly as set.
        shared.setPayrollDate(QStringLiteral("1/15/2024"));
        shared.setPayrollDate2(QStringLiteral("01/31/2024"));
        // The first-half accumulation is done and the second is not, so Accumulated follows the
        // half in force. Processed and DataEntered read the opposite halves' statuses, which is
        // why they come out as the negation and the copy of it.
        shared.setAccumulationStatus(QStringLiteral("1"));
        shared.setAccumulationStatus2(QStringLiteral("0"));
        shared.setDataProcessStatus2(QStringLiteral("1"));
        shared.setDataEntryStatus(QStringLiteral("1"));

        // Another instance answers from the shared profile.
        const clsCompanySetup other;
        QTEST(other.GetCurrentPayrollDate(), "current");
        QTEST(other.GetCurrentPayrollDateByPass(), "byPass");
        QTEST(other.Accumulated(), "accumulated");
        QFETCH(bool, accumulated);
        QCOMPARE(other.Processed(), !accumulated);
        QCOMPARE(other.DataEntered(), accumulated);
    }

    void scheduleRows()
    {
        TestDatabase t;
        clsCompanySetup record;
        // The procedure gets a leading 'M' before the entry's own values. Every figure is sent
        // with two decimals, so "0.2" goes as 0.20 while "0.15" stays 0.15.
        record.SaveTaxEntry({"ME1", "0", "0", "20833", "33333", "66667", "166667", "666667", "0", "1875", "0.15", "0.2",
                             "2024", "TRAIN", "X"});
        QCOMPARE(record.LastStatement(),
                 QStringLiteral("sp_SaveTaxEntry 'M','ME1',0.00,0.00,20833.00,33333.00,66667.00,166667.00,666667.00,"
                                "0.00,1875.00,0.15,0.20,'2024','TRAIN','X'"));
        record.SaveSSSEntry({"1000", "1249.99", "33.30", "70.70", "10", "0", "0", "2024 SCHEDULE"});
        QCOMPARE(record.LastStatement(),
                 QStringLiteral("sp_SaveSSSEntry 1000.00,1249.99,33.30,70.70,10.00,0.00,0.00,'2024 SCHEDULE'"));
        record.SaveMedicareEntry({"10000", "10000.01", "450", "225", "225", "0", "2024"});
        QCOMPARE(record.LastStatement(), QStringLiteral("sp_SaveMedicareEntry 10000.00,10000.01,450.00,225.00,225.00,0.00,'2024'"));
        record.SaveTaxAnnualEntry({"250000", "400000", "0", "0.15", "ANNUAL 2024"});
        QCOMPARE(record.LastStatement(), QStringLiteral("sp_SaveTaxAnnualEntry 250000.00,400000.00,0.00,0.15,'ANNUAL 2024'"));

        // A figure that is no number is refused before anything is written.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, record.SaveSSSEntry({"1000", "", "1", "1", "1", "1", "1", "X"}));
        // A rate that is no number throws before anything is written, just as the empty figure at
        // 852 does.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, record.SaveTaxAnnualEntry({"1", "2", "3", "4); DROP", "X"}));
        // Each table holds only the one valid row from above, so the refused saves wrote nothing.
        for (const char* table : {"tbcTaxEntry", "tbcSSSEntry", "tbcMedicareEntry", "tbcTaxAnnualEntry"})
            QCOMPARE(t->query("count", QStringLiteral("SELECT COUNT(*) FROM ") + table).number(0, 0), 1);
    }

    void nextEmployeeNumbers()
    {
        TestDatabase t;
        for (const char* empnum : {"000041", "1234566", "C000041", "ABC"})
            t.db().run(Statement("EmployeeNameSave").text(empnum).text("CRUZ").text("ANA").text("").text("ER"));
        clsCompanySetup& profile = objCompanySetup();
        // The highest number, 1234566, plus one gives 1234567, and its seven digits are kept
        // rather than cut to six.
        QCOMPARE(profile.GetLastEmpnum(), QStringLiteral("1234567"));   // a longer number keeps its digits
        QCOMPARE(profile.LastStatement(), QStringLiteral("sp_GetLastNumber '001'"));
        // The casual number counts on from C000041. A second call answers C000043, so each call
        // moves the count on by one.
        QCOMPARE(profile.GetCasualLastEmpnum(), QStringLiteral("C000042"));
        QCOMPARE(profile.GetCasualLastEmpnum(), QStringLiteral("C000043"));
    }

    void fiveDigitNumbersForClientType7()
    {
        TestDatabase t;
        // Client type 7 is stored as a setup switch and takes effect only when PayrollSetup reads
        // it at 875.
        t.db().run(Statement("PayrollSetupSwitchAdd").text("CLIENTTYPE").text("7"));
        t.db().run(Statement("EmployeeNameSave").text("00041").text("CRUZ").text("ANA").text("").text("ER"));
        objPayrollSetup().PayrollSetup();
        // Under client type 7, 00041 is followed by 00042, with five digits.
        QCOMPARE(objCompanySetup().GetLastEmpnum(), QStringLiteral("00042"));
        objPayrollSetup() = clsPayrollSetup();
        // With the setup back to its default, numbers are six digits wide again and the count
        // moves on to 43.
        QCOMPARE(objCompanySetup().GetLastEmpnum(), QStringLiteral("000043"));
    }

    void companyAddress_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("barangay");
        QTest::addColumn<QString>("zip");
        QTest::addColumn<QString>("address");
        // The address joins street, barangay and the ZIP code's place name with ", ". An empty
        // barangay is skipped, an empty street still leaves the leading ", ", an unknown ZIP adds
        // nothing, and all empty gives an empty address.
        QTest::newRow("known ZIP code") << "12 Rizal Ave" << "" << "1200" << "12 Rizal Ave, Makati";
        QTest::newRow("no street") << "" << "San Roque" << "9999" << ", San Roque";
        QTest::newRow("everything") << "12 Rizal Ave" << "San Roque" << "1200" << "12 Rizal Ave, San Roque, Makati";
        QTest::newRow("nothing") << "" << "" << "" << "";
    }

    void companyAddress()
    {
        QFETCH(QString, street);
        QFETCH(QString, barangay);
        QFETCH(QString, zip);
        TestDatabase t;
        // The ZIP code's place name comes from the global lookup, filled in here for 1200 and
        // dropped at the end of the row.
        objTabulon = std::make_unique<clsTabulon>(t.db());
        objTabulon->objZIPCode().addItem("1200", "Makati");
        clsCompanySetup profile;
        profile.setStreet(street);
        profile.setBarangay(barangay);
        profile.setZIPCode(zip);
        QTEST(profile.GetCompanyAddress(), "address");
        objTabulon.reset();
    }

private:
    static bool EmployeeNumberCountStillWorks()
    {
        // Runs one more statement on the payroll connection and expects a single row. It shows the
        // connection still answers after the save of the name with the semicolon.
        return PayrollConnection().run(Statement("EmployeeNumberCount").text("000001")).rowCount() == 1;
    }
};

// The tests need no GUI, only the event loop's core.
QTEST_GUILESS_MAIN(tst_companysetup)
#include "tst_companysetup.moc"
