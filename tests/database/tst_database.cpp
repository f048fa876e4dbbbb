// The database layer on the backend under test: bound values, transactions,
// migrations, results, and the failures it must report rather than crash on.
#include "database/DatabaseError.h"
#include "database/Migrations.h"
#include "database/ProcedureCatalogue.h"
#include "database/SqlTokens.h"
#include "database/Transaction.h"
#include "support/TestDatabase.h"

#include <QtTest>
#include <sys/stat.h>

namespace {

Statement saveEmployee(const QString& empnum, const QString& last, const QString& first = QStringLiteral("ANA"),
                       const QString& dept = QStringLiteral("ER"))
{
    return Statement(QStringLiteral("EmployeeNameSave")).text(empnum).text(last).text(first).text(QString()).text(dept);
}

int employeeCount(Database& db)
{
    return db.run(Statement(QStringLiteral("sp_GetEmployeeByA2Z"))).rowCount();
}

// A statement of the procedure with a value of its kind in every place it declares (an amount,
// a date, a time; `empnum` as the employee who owns its row) and "1" in each other place: as
// many values as its SQL takes, or as reach its last declared place.
Statement statementOf(const QString& name, const ProcedureValues& values, const QString& empnum)
{
    qsizetype count = 0;
    if (const SqlProcedure* sql = ProcedureCatalogue::instance().sqlProcedure(name))
        count = sql->parameters.size();
    for (const ProcedureValues::Typed& typed : values.typedValues())
        count = qMax<qsizetype>(count, typed.place + 1);
    count = qMax<qsizetype>(count, values.employeePlace() + 1);
    Statement s(name);
    for (qsizetype i = 0; i < count; ++i)
        s.text(QStringLiteral("1"));
    for (const ProcedureValues::Typed& typed : values.typedValues())
        s.replaceValue(typed.place, SqlValue::text(typed.kind == ProcedureValues::Kind::Amount ? QStringLiteral("1")
                                                   : typed.kind == ProcedureValues::Kind::Date ? QStringLiteral("01/31/2024")
                                                                                                : QStringLiteral("08:30")));
    if (values.ownedByEmployee())
        s.replaceValue(values.employeePlace(), SqlValue::text(empnum));
    return s;
}

// The same values through the save's adding form.
Statement addingFormOf(const Statement& save)
{
    Statement adding(QStringLiteral("HistoryRowAdd"));
    adding.text(save.procedure());
    for (const SqlValue& v : save.values())
        adding.value(v);
    return adding;
}

} // namespace

class tst_database : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void hostileValuesRoundTripUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("apostrophe") << QStringLiteral("O'Brien");
        QTest::newRow("injection") << QStringLiteral("x'; DROP TABLE tbpMaster; --");
        QTest::newRow("unicode") << QStringLiteral("Peña Ñuñez 张伟 Ωμέγα");
        QTest::newRow("300 characters") << QString(300, QLatin1Char('Z'));
        QTest::newRow("placeholder-looking") << QStringLiteral(":Empnum $1 ? %s");
        QTest::newRow("backslash and quotes") << QStringLiteral("a\\b\"c''d");
    }
    void hostileValuesRoundTripUnchanged()
    {
        QFETCH(QString, value);
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001"), value, value, value.left(20)));
        const Recordset rs = t->run(Statement(QStringLiteral("sp_GetEmployeeByDepartment")).text(value.left(20)));
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, QStringLiteral("Lastname")), value);
        QCOMPARE(rs.text(0, QStringLiteral("Firstname")), value);
        QCOMPARE(employeeCount(t.db()), 1);   // the table is still there and holds one row
    }

    void unstorableTextsAreRefusedNamingTheField_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("refusal");   // empty: stored as given
        QTest::newRow("NUL") << QStringLiteral("AB") + QChar(0) + QStringLiteral("C") << QStringLiteral("Lastname holds a control character");
        QTest::newRow("escape") << QStringLiteral("A\x1b[2J") << QStringLiteral("Lastname holds a control character");
        QTest::newRow("DEL") << QStringLiteral("A\x7f") << QStringLiteral("Lastname holds a control character");
        QTest::newRow("C1 control") << QStringLiteral("A") + QChar(0x9b) << QStringLiteral("Lastname holds a control character");
        QTest::newRow("lone high surrogate") << QStringLiteral("A") + QChar(0xD800) + QStringLiteral("x")
                                             << QStringLiteral("Lastname holds half of a character");
        QTest::newRow("lone low surrogate") << QStringLiteral("A") + QChar(0xDC00) << QStringLiteral("Lastname holds half of a character");
        QTest::newRow("surrogate pair") << QStringLiteral("A\U0001F600B") << QString();
        QTest::newRow("tab and line breaks") << QStringLiteral("A\tB\r\nC\nD") << QString();
        // Random letters, so that no server can shrink the index entry by compressing it.
        QString longName;
        for (int i = 0; i < 2700; ++i)
            longName += QChar(u'A' + (i * 7919 + i / 26) % 26);
        QTest::newRow("2,700-letter last name") << longName << QStringLiteral("Lastname is too long to be stored");
        QTest::newRow("600 letters") << longName.left(Database::IndexedTextMaxBytes) << QString();
    }
    void unstorableTextsAreRefusedNamingTheField()
    {
        QFETCH(QString, last);
        QFETCH(QString, refusal);
        TestDatabase t;
        try {
            t->run(saveEmployee(QStringLiteral("000001"), last));
            QVERIFY2(refusal.isEmpty(), "an unstorable text was accepted");
            QCOMPARE(t->run(Statement(QStringLiteral("sp_GetEmployeeByA2Z"))).text(0, QStringLiteral("Lastname")), last);
        } catch (const DatabaseError& e) {
            QVERIFY2(!refusal.isEmpty(), qPrintable(e.message()));
            QCOMPARE(e.procedure(), QStringLiteral("EmployeeNameSave"));
            QVERIFY2(e.driverMessage().startsWith(refusal), qPrintable(e.message()));
            QCOMPARE(employeeCount(t.db()), 0);
        }
    }

    // A number beyond what an amount column keeps is refused naming the column, whatever form
    // it came in, instead of being stored as 0 or wrapped.
    void amountsBeyondTheRangeAreRefused()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("CRUZ")));
        const auto refused = [&](const Statement& s, const QString& column) {
            try {
                t->run(s);
                return QStringLiteral("stored");
            } catch (const DatabaseError& e) {
                return e.driverMessage() == column + QStringLiteral(" is out of range") ? QString() : e.message();
            }
        };
        QCOMPARE(refused(Statement(QStringLiteral("sp_SaveEmployeeAllotedLeave")).text("000001").number(1e15).number(15.0).number(1),
                         QStringLiteral("VacationLeave")),
                 QString());
        Statement store(QStringLiteral("sp_SaveEmployeeStore"));
        for (const char* v : {"000001", "S1", "01/01/2024", "", "01/01/2024", "99999999999999999", "0", "0", "", "1"})
            store.text(QString::fromLatin1(v));
        QCOMPARE(refused(store, QStringLiteral("AmountGranted")), QString());
        QCOMPARE(t->run(Statement(QStringLiteral("sp_GetEmployeeAllFields")).text("000001").text("0").text(""))
                     .text(0, QStringLiteral("VacationLeave")),
                 QStringLiteral("0"));
    }

    // Every amount, date and time a procedure of the catalogue takes is read strictly, whoever
    // sends it: a text that names none is refused naming its column, never stored as 0, as no
    // date or as whatever the database makes of it. Driven by what each procedure declares, so
    // a new one is held too; a save's adding form alike.
    void amountsThatAreNoNumberAreRefused()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("CRUZ")));
        const QHash<ProcedureValues::Kind, QStringList> hostile = {
            {ProcedureValues::Kind::Amount, {"1,2,3", "9e14", "NaN", ""}},
            {ProcedureValues::Kind::Date, {"02/31/2024", "25:99", "2024-01-31"}},
            {ProcedureValues::Kind::Time, {"25:99", "8:61", ""}}};
        const QHash<ProcedureValues::Kind, QString> kindWord = {{ProcedureValues::Kind::Amount, "amount"},
                                                                {ProcedureValues::Kind::Date, "date"},
                                                                {ProcedureValues::Kind::Time, "time"}};
        const ProcedureCatalogue& catalogue = ProcedureCatalogue::instance();
        QStringList failures;
        int checked = 0;
        for (const QString& name : catalogue.names()) {
            const ProcedureValues* values = catalogue.values(name);
            for (const ProcedureValues::Typed& typed : values->typedValues()) {
                for (const QString& text : hostile.value(typed.kind)) {
                    Statement s = statementOf(name, *values, QStringLiteral("000001"));
                    s.replaceValue(typed.place, SqlValue::text(text));
                    QVector<Statement> forms{s};
                    if (catalogue.hasAdding(name))
                        forms << addingFormOf(s);
                    for (const Statement& form : forms) {
                        ++checked;
                        const QString expected = QStringLiteral("%1 \"%2\" is no %3").arg(typed.name, text, kindWord.value(typed.kind));
                        try {
                            t->run(form);
                            failures << QStringLiteral("%1 stored %2 \"%3\"").arg(form.procedure(), typed.name, text);
                        } catch (const DatabaseError& e) {
                            if (e.driverMessage() != expected)
                                failures << QStringLiteral("%1: %2").arg(form.procedure(), e.message());
                        }
                        QCOMPARE(t->transactionDepth(), 0);
                    }
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        // The saves of typed text the issue names are among them.
        QVERIFY(checked > 100);
        for (const char* save : {"sp_SaveDepartmentalRate", "sp_SaveStaffAppraisal", "sp_SaveEmployeeStore",
                                 "sp_SaveEmployeeServiceRecord", "sp_SaveEmployeeOvertime", "sp_SaveCompanyProfile"})
            QVERIFY2(!catalogue.values(QString::fromLatin1(save))->typedValues().isEmpty(), save);
    }

    // Every save says what its values are, so none can leave out the strict reading or the
    // employee's 201 file by being new.
    void everySaveSaysWhatItsValuesAre()
    {
        const ProcedureCatalogue& catalogue = ProcedureCatalogue::instance();
        QStringList silent;
        for (const QString& name : catalogue.names())
            if (name.contains(QLatin1String("save"), Qt::CaseInsensitive) && !catalogue.values(name)->declared())
                silent << name;
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral(", "))));
    }

    // Typed text that names an amount or a date is stored as what it names, by the procedures of
    // prepared SQL as by the others.
    void typedTextIsStoredAsItReads()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("CRUZ")));
        t->run(Statement(QStringLiteral("sp_SaveDepartmentalRate"))
                   .text("000001").text("ER").text("1,500.50").text("75").text("9.3750").text("0"));
        const Recordset rates = t->run(Statement(QStringLiteral("sp_GetDepartmentalRates")).text("000001"));
        QCOMPARE(rates.amount(0, QStringLiteral("MONTHLY RATE")), Currency::fromDouble(1500.50));
        QCOMPARE(rates.amount(0, QStringLiteral("HOURLY RATE")), Currency::fromDouble(9.375));
        Statement row(QStringLiteral("sp_SaveStaffAppraisal"));
        row.text("3").text("000001").text("01/31/2024").text("");
        for (int i = 4; i < 33; ++i)
            row.text(i == 11 ? QStringLiteral("HEAD") : QString());
        row.replaceValue(24, SqlValue::number(qint64(4)));
        t->run(row);
        const Recordset stored = t->run(Statement(QStringLiteral("sp_GetAppraisalIdentifying")).text("000001").text("HEAD"));
        QCOMPARE(stored.date(0, QStringLiteral("PeriodStart")), QDate(2024, 1, 31));
        QVERIFY(!stored.date(0, QStringLiteral("PeriodEnd")).isValid());
    }

    // Every save of a row an employee owns refuses, in the clerk's words, an employee with no 201
    // file (deleted by another clerk while a window still showed it), and writes nothing; its
    // adding form alike. The same statement for an employee on file is not refused so.
    void rowsOfAnEmployeeWithNoFileAreRefused()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("CRUZ")));
        const ProcedureCatalogue& catalogue = ProcedureCatalogue::instance();
        QStringList failures;
        QStringList owned;
        for (const QString& name : catalogue.names()) {
            const ProcedureValues* values = catalogue.values(name);
            if (!values->ownedByEmployee())
                continue;
            owned << name;
            const Statement missing = statementOf(name, *values, QStringLiteral("999999"));
            QVector<Statement> forms{missing};
            if (catalogue.hasAdding(name))
                forms << addingFormOf(missing);
            const QString refusal = QStringLiteral("Employee #999999 has no 201 file; the %1 was not saved.").arg(values->ownedRow());
            for (const Statement& form : forms) {
                try {
                    t->run(form);
                    failures << form.procedure() + QStringLiteral(" ") + name + QStringLiteral(" stored a row");
                } catch (const DatabaseError& e) {
                    if (e.message() != refusal)
                        failures << QStringLiteral("%1 %2: %3").arg(form.procedure(), name, e.message());
                }
            }
            try {
                t->run(statementOf(name, *values, QStringLiteral("000001")));
            } catch (const DatabaseError& e) {
                if (e.message().contains(QLatin1String("no 201 file")))
                    failures << name + QStringLiteral(" refused an employee on file");
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        for (const char* save : {"sp_SaveEmployeeTraining", "sp_SaveEmployeeExamination", "sp_SaveEmployeeServiceRecord",
                                 "sp_SaveEmployeeStore", "sp_SaveEmployeeLeaveAdvance", "sp_SaveDepartmentalRate",
                                 "sp_SaveStaffAppraisal", "AppraisalSaveTurn", "sp_SaveEmployeeAllowance",
                                 "sp_Position_Save_EmployeeByItemPage", "sp_SaveEmployeeAllotedLeave",
                                 "sp_SaveEmployeeComputeStatus", "sp_SaveEmployeePhoto", "sp_SaveEmployeeHistory"})
            QVERIFY2(owned.contains(QString::fromLatin1(save), Qt::CaseInsensitive), save);
        // No row names the employee, and no 201 row was made for it (the allotted leave and the
        // compute switches are written on the 201 row).
        for (const char* table : {"tbpEmployeeTraining", "tbpEmployeeExamination", "tbpEmployeeServiceRecord",
                                  "tbpEmployeeStore", "tbpEmployeeLeaveAdvance", "tbpDepartmentalRates", "tbStaffAppraisal",
                                  "tbStaffAppraisalSave", "tbpEmployeeProvAddress", "tbpEmployeeAttendance",
                                  "tbpEmployeeAllowance", "tbhEmployeeHistory", "tbpMaster"})
            QCOMPARE(t->query(QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Empnum = '999999'")
                                                          .arg(QLatin1String(table)))
                         .text(0, 0),
                     QStringLiteral("0"));
        QCOMPARE(t->query(QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) FROM tbpPlantillaItem WHERE Occupant = '999999'"))
                     .text(0, 0),
                 QStringLiteral("0"));
    }

    void longTextOutsideEveryIndexIsStored()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("CRUZ")));
        const QString street(2700, QLatin1Char('S'));
        t->run(Statement(QStringLiteral("sp_SaveEmployeeProvAddress")).text(QStringLiteral("000001")).text(street).text(QString()).text(QString()));
        QCOMPARE(t->query(QStringLiteral("test"), QStringLiteral("SELECT Street FROM tbpEmployeeProvAddress")).text(0, 0), street);
    }

    void reportQueriesCannotChangeData()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("KEPT")));
        const QString deleting = QStringLiteral("WITH gone AS (DELETE FROM tbpMaster RETURNING Empnum) SELECT COUNT(*) AS n FROM gone");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t->select(QStringLiteral("report"), deleting, {}));
        QCOMPARE(employeeCount(t.db()), 1);
        // Inside a save's transaction too; and the save goes on writing afterwards.
        {
            Transaction tx(t.db());
            QVERIFY_THROWS_EXCEPTION(DatabaseError, t->select(QStringLiteral("report"), deleting, {}));
            QCOMPARE(t->select(QStringLiteral("report"), QStringLiteral("SELECT COUNT(*) AS n FROM tbpMaster"), {}).number(0, 0), 1);
            t->run(saveEmployee(QStringLiteral("000002"), QStringLiteral("WRITTEN")));
            tx.commit();
        }
        QCOMPARE(employeeCount(t.db()), 2);
    }

    void failureInTheMiddleOfASaveLeavesNothing()
    {
        TestDatabase t;
        bool raised = false;
        try {
            Transaction tx(t.db());
            t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("FIRST")));
            // The second write breaks a NOT NULL rule.
            t->run(Statement(QStringLiteral("EmployeeNameSave")).text("000002").null().text("B").text("").text("ER"));
            tx.commit();
        } catch (const DatabaseError& e) {
            raised = true;
            QCOMPARE(e.procedure(), QStringLiteral("EmployeeNameSave"));
        }
        QVERIFY(raised);
        QCOMPARE(employeeCount(t.db()), 0);
        QCOMPARE(t->transactionDepth(), 0);
        // The connection is usable afterwards.
        t->run(saveEmployee(QStringLiteral("000003"), QStringLiteral("LATER")));
        QCOMPARE(employeeCount(t.db()), 1);
    }

    void innerTransactionRollsBackAlone()
    {
        TestDatabase t;
        {
            Transaction outer(t.db());
            t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("KEPT")));
            {
                Transaction inner(t.db());
                t->run(saveEmployee(QStringLiteral("000002"), QStringLiteral("UNDONE")));
            }   // no commit: rolled back to the savepoint
            outer.commit();
        }
        const Recordset rs = t->run(Statement(QStringLiteral("sp_GetEmployeeByA2Z")));
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, 0), QStringLiteral("000001"));
    }

    void migrationsAppliedTwiceChangeNothing()
    {
        TestDatabase t(TestDatabase::FromNothing);
        const int version = t->schemaVersion();
        QVERIFY(version >= 100);
        QCOMPARE(version, Migrations::all().last().version);
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("STAYS")));
        t.reopen();   // open runs the migrations again
        QCOMPARE(t->schemaVersion(), version);
        QCOMPARE(employeeCount(t.db()), 1);
    }

    void recordsetByNameAndPosition()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000002"), QStringLiteral("ZAMORA"), QStringLiteral("ZED")));
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("ABAD"), QStringLiteral("AMY")));
        const Recordset rs = t->run(Statement(QStringLiteral("sp_GetEmployeeByA2Z")));
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.columnNames(), QStringList({"Empnum", "Lastname", "Firstname", "Middlename"}));
        QCOMPARE(rs.text(0, 0), QStringLiteral("000001"));
        QCOMPARE(rs.text(0, QStringLiteral("LASTNAME")), QStringLiteral("ABAD"));
        QCOMPARE(rs.text(1, QStringLiteral("firstname")), QStringLiteral("ZED"));
        QCOMPARE(rs.row(1).text(QStringLiteral("Empnum")), QStringLiteral("000002"));
        QCOMPARE(rs.text(0, QStringLiteral("Middlename")), QString());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, rs.text(0, QStringLiteral("NoSuchColumn")));
    }

    // One SQL text is prepared once; each run still names and reads its columns by its own shape.
    void repeatedStatementReadsEachResultByItsOwnShape()
    {
        TestDatabase t;
        const QString sql = QStringLiteral("SELECT CAST(:n AS BIGINT) AS \"Figure\", CAST(:t AS TEXT) AS \"Note\"");
        const QVariantMap values = {{QStringLiteral("n"), 15000}, {QStringLiteral("t"), QStringLiteral("x")}};
        ResultShape amount;
        amount.kinds.insert(QStringLiteral("FIGURE"), ColumnKind::Amount);
        ResultShape renamed;
        renamed.columns = {QStringLiteral("A"), QStringLiteral("B")};
        for (int round = 0; round < 2; ++round) {
            const Recordset asAmount = t->query(QStringLiteral("amount"), sql, values, amount);
            QCOMPARE(asAmount.columnKind(0), ColumnKind::Amount);
            QCOMPARE(asAmount.text(0, QStringLiteral("figure")), QStringLiteral("1.5"));
            const Recordset plain = t->query(QStringLiteral("plain"), sql, values);
            QCOMPARE(plain.source(), QStringLiteral("plain"));
            QCOMPARE(plain.columnKind(0), ColumnKind::Number);
            QCOMPARE(plain.text(0, QStringLiteral("Figure")), QStringLiteral("15000"));
            const Recordset named = t->query(QStringLiteral("renamed"), sql, values, renamed);
            QCOMPARE(named.columnNames(), renamed.columns);
            QCOMPARE(named.text(0, QStringLiteral("b")), QStringLiteral("x"));
            QVERIFY(!named.hasColumn(QStringLiteral("Note")));
        }
    }

    void upsertUpdatesTheRowOnFile()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("OLD")));
        const Recordset written = t->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("NEW")));
        QCOMPARE(written.affectedRows(), 1);
        const Recordset rs = t->run(Statement(QStringLiteral("sp_GetEmployeeByA2Z")));
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, QStringLiteral("Lastname")), QStringLiteral("NEW"));
    }

    void unknownProcedureAndWrongValueCountAreErrors()
    {
        TestDatabase t;
        try {
            t->run(Statement(QStringLiteral("sp_NoSuchThing")).text("x"));
            QFAIL("an unknown procedure ran");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.procedure(), QStringLiteral("sp_NoSuchThing"));
        }
        try {
            t->run(Statement(QStringLiteral("sp_GetEmployeeByDepartment")));
            QFAIL("a procedure ran without its value");
        } catch (const DatabaseError& e) {
            QVERIFY(e.message().contains(QStringLiteral("expects 1 or 2 values")));   // a department [, a company]
        }
        // Names are matched without regard to case, as the server always did.
        QCOMPARE(t->run(Statement(QStringLiteral("SP_GETEMPLOYEEBYA2Z"))).rowCount(), 0);
    }

    // A query names a code list by placeholder and gets the list's stored name bound; a name
    // that is no list is an error, not a quietly empty description.
    void codeListPlaceholdersBindTheListsName()
    {
        TestDatabase t;
        t->run(Statement(QStringLiteral("LookupCodeAdd")).text("objGender").text("M").text("MALE"));
        const QString sql = QStringLiteral("SELECT Description FROM tbcLookupCodes WHERE ListName = :%1");
        const Recordset rs = t->select(QStringLiteral("test"), sql.arg(QStringLiteral("CodeList_objGender")), {});
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, 0), QStringLiteral("MALE"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t->select(QStringLiteral("test"), sql.arg(QStringLiteral("CodeList_objGendr")), {}));
    }

    void unreachableServerIsAnErrorNotACrash()
    {
        qputenv("PGCONNECT_TIMEOUT", "3");
        try {
            Database::open(QStringLiteral("postgresql://nobody@127.0.0.1:1/payroll"));
            QFAIL("opened a server that is not there");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.procedure(), QStringLiteral("open database"));
            QVERIFY(!e.driverMessage().isEmpty());
        }
    }

    void addressesAreCheckedBeforeUse_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("password in the address") << QStringLiteral("postgresql://hr:secret@localhost/payroll");
        QTest::newRow("unknown kind") << QStringLiteral("mysql://x/y");
        QTest::newRow("no database") << QStringLiteral("postgresql://hr@localhost/");
        QTest::newRow("odd schema") << QStringLiteral("postgresql://hr@localhost/payroll?schema=a;drop");
        QTest::newRow("sqlite without a file") << QStringLiteral("sqlite:");
    }
    void addressesAreCheckedBeforeUse()
    {
        QFETCH(QString, url);
        try {
            DatabaseUrl::parse(url);
            QFAIL("a bad address was accepted");
        } catch (const DatabaseError& e) {
            QVERIFY(!e.message().contains(QStringLiteral("secret")));
        }
    }

    void sqliteFolderIsCreatedOnFirstRun()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new/folder/payroll.sqlite"));
        auto db = Database::open(QStringLiteral("sqlite:") + path);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(db->schemaVersion(), Migrations::all().last().version);
    }

    void embeddedDatabaseIsCreatedForTheOwnerOnly()
    {
        if (TestDatabase::onPostgres())
            QSKIP("the embedded database file");
        QTemporaryDir dir;
        const mode_t before = umask(022);
        const QString path = dir.filePath(QStringLiteral("new/folder/payroll.sqlite"));
        {
            auto db = Database::open(QStringLiteral("sqlite:") + path);
            db->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("CRUZ")));
            umask(before);
            for (const QString& made : {dir.filePath(QStringLiteral("new")), dir.filePath(QStringLiteral("new/folder")), path,
                                        path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
                struct stat st {};
                QVERIFY2(::stat(QFile::encodeName(made).constData(), &st) == 0, qPrintable(made));
                QVERIFY2((st.st_mode & 077) == 0, qPrintable(QStringLiteral("%1 is open to others: %2").arg(made).arg(st.st_mode & 0777, 0, 8)));
            }
        }
    }

    // A file that already exists open to others (and what SQLite keeps beside it) is
    // narrowed to its owner when the program opens it.
    void existingDatabaseIsNarrowedToTheOwner()
    {
        if (TestDatabase::onPostgres())
            QSKIP("the embedded database file");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("payroll.sqlite"));
        {
            auto db = Database::open(QStringLiteral("sqlite:") + path);
            db->run(saveEmployee(QStringLiteral("000001"), QStringLiteral("CRUZ")));
            // Open to others while the first program still has the WAL files.
            for (const QString& f : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
                QVERIFY(::chmod(QFile::encodeName(f).constData(), 0644) == 0);
            auto second = Database::open(QStringLiteral("sqlite:") + path);
            for (const QString& f : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
                struct stat st {};
                QVERIFY2(::stat(QFile::encodeName(f).constData(), &st) == 0, qPrintable(f));
                QCOMPARE(st.st_mode & 0777, mode_t(0600));
            }
        }
    }

    // A PostgreSQL server that refuses the connection is told in a sentence of its own that
    // says what to do, whatever libpq's words.
    void postgresRefusalsSayWhatToDo_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("advice");
        QTest::newRow("wrong password") << "connection to server at \"db\" (10.0.0.5), port 5432 failed: FATAL:  password "
                                           "authentication failed for user \"hr\""
                                        << "The server refused the password of user hr. Give the right one in PGPASSWORD";
        QTest::newRow("no password") << "connection to server at \"db\", port 5432 failed: fe_sendauth: no password supplied"
                                     << "The server asks user hr for a password and none was given. Give it in PGPASSWORD";
        QTest::newRow("no database") << "connection to server on socket \"/run/.s.PGSQL.5432\" failed: FATAL:  database "
                                        "\"payroll\" does not exist"
                                     << "The database payroll does not exist on the server. It must be created first";
        QTest::newRow("no server") << "connection to server at \"db\" (10.0.0.5), port 5432 failed: Connection refused"
                                   << "No PostgreSQL server answers at";
        QTest::newRow("server starting") << "connection to server at \"127.0.0.1\", port 55491 failed: FATAL:  the database "
                                            "system is starting up"
                                         << "The database server at postgresql://hr@db:5432/payroll is starting up or stopping.";
        QTest::newRow("something else") << "FATAL:  sorry, too many clients already" << "";
    }
    void postgresRefusalsSayWhatToDo()
    {
        QFETCH(QString, driver);
        QFETCH(QString, advice);
        const DatabaseUrl url = DatabaseUrl::parse(QStringLiteral("postgresql://hr@db:5432/payroll"));
        const QString told = PostgresOpenAdvice(driver, url);
        QVERIFY2(advice.isEmpty() ? told.isEmpty() : told.startsWith(advice), qPrintable(told));
    }

    // The same from a real attempt: no server behind a socket folder, and, with a server, a
    // database it does not have.
    void postgresOpenFailuresAreTold()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            QSKIP("no PostgreSQL driver");
        QTemporaryDir empty;
        try {
            Database::open(QStringLiteral("postgresql://hr@/payroll?host=") + empty.path());
            QFAIL("a connection without a server");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.driverMessage().startsWith(QStringLiteral("No PostgreSQL server answers at")), qPrintable(e.message()));
        }
        const QString server = qEnvironmentVariable("PERSONNEL_TEST_PG");
        if (server.isEmpty())
            return;
        // The same server, another database: the path's last part before the query.
        const qsizetype query = server.contains(QLatin1Char('?')) ? server.indexOf(QLatin1Char('?')) : server.size();
        const qsizetype slash = server.lastIndexOf(QLatin1Char('/'), query - 1);
        const QString missing = server.left(slash) + QStringLiteral("/no_such_payroll") + server.mid(query);
        try {
            Database::open(missing);
            QFAIL("a database the server does not have");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.driverMessage().startsWith(QStringLiteral("The database no_such_payroll does not exist on the server")),
                     qPrintable(e.message()));
        }
    }

    void schemaColumnsReadTheMigrations()
    {
        const QVector<Migration> ms = {
            {1, QStringLiteral("a"), QStringLiteral("CREATE TABLE t (\n  Id {{IDENTITY}},\n  Salary {{MONEY}} NOT NULL,\n"
                                                    "  BirthDate {{DATE}},\n  Photo {{BLOB}},\n  Lastname VARCHAR(60)\n);")},
            {2, QStringLiteral("b"), QStringLiteral("ALTER TABLE t ADD COLUMN DateHired {{DATE}};")},
        };
        const SchemaColumns s = SchemaColumns::fromMigrations(ms);
        QCOMPARE(s.kind(QStringLiteral("salary"), ColumnKind::Text), ColumnKind::Amount);
        QCOMPARE(s.kind(QStringLiteral("BIRTHDATE"), ColumnKind::Text), ColumnKind::Date);
        QCOMPARE(s.kind(QStringLiteral("datehired"), ColumnKind::Text), ColumnKind::Date);
        QCOMPARE(s.kind(QStringLiteral("photo"), ColumnKind::Text), ColumnKind::Blob);
        QCOMPARE(s.kind(QStringLiteral("lastname"), ColumnKind::Text), ColumnKind::Text);
        QCOMPARE(s.canonicalName(QStringLiteral("lastname")), QStringLiteral("Lastname"));

        // Any form a migration may write a column in is read, and its spelling kept.
        const QVector<Migration> forms = {
            {1, QStringLiteral("a"), QStringLiteral("CREATE TABLE IF NOT EXISTS u (Id {{IDENTITY}}, Gross {{MONEY}} NOT NULL,\n"
                                                    "  Net {{MONEY}}, \"PaidOn\" {{DATE}} -- not {{BLOB}}\n, CONSTRAINT k UNIQUE (\n"
                                                    "  Remark));")},
            {2, QStringLiteral("b"), QStringLiteral("ALTER TABLE u ADD Bonus {{MONEY}};\n"
                                                    "ALTER TABLE u ADD COLUMN IF NOT EXISTS Loan {{MONEY}} NOT NULL DEFAULT 0, ADD Due {{DATE}};\n"
                                                    "CREATE INDEX ix_u ON u (\n  UPPER(Gross),\n  Comment COLLATE \"C\" DESC\n) INCLUDE (Tag);\n"
                                                    "CREATE VIEW v AS SELECT CAST(Net AS {{MONEY}}) AS Copy FROM u;")},
        };
        const SchemaColumns f = SchemaColumns::fromMigrations(forms);
        for (const char* amount : {"gross", "NET", "bonus", "loan"})
            QCOMPARE(f.kind(QLatin1String(amount), ColumnKind::Text), ColumnKind::Amount);
        for (const char* date : {"paidon", "due"})
            QCOMPARE(f.kind(QLatin1String(date), ColumnKind::Text), ColumnKind::Date);
        QCOMPARE(f.canonicalName(QStringLiteral("PAIDON")), QStringLiteral("PaidOn"));
        QCOMPARE(f.canonicalName(QStringLiteral("loan")), QStringLiteral("Loan"));
        for (const char* keyed : {"Remark", "Gross", "Comment", "Tag", "Id"})
            QVERIFY2(f.indexed(QLatin1String(keyed)), keyed);
        QVERIFY(!f.indexed(QStringLiteral("UPPER")) && !f.indexed(QStringLiteral("C")) && !f.indexed(QStringLiteral("Net")));
        // A placeholder the registry cannot place as a column's type, a rename it cannot follow
        // and a new type given in place to an amount or a date stop the build, naming the line.
        const struct {
            const char* text;
            const char* says;
        } unread[] = {
            {"ALTER TABLE u ALTER COLUMN Remark TYPE {{MONEY}};", "line 1: {{MONEY}} is not in a column definition"},
            {"CREATE TABLE w AS SELECT 0 Late {{DATE}};", "line 1: {{DATE}} is not in a column definition"},
            {"-- the pay;\nDO $$\nBEGIN\n  EXECUTE 'ALTER TABLE u ADD COLUMN Tax {{MONEY}}';\nEND\n$$;",
             "line 4: {{MONEY}} stands in a quoted text"},
            {"DO $$ BEGIN\n  PERFORM CAST(1 AS INTEGER);\n  RAISE NOTICE '%', 1 + {{MONEY}};\nEND $$;",
             "line 3: {{MONEY}} is not in a column definition"},
            {"ALTER TABLE u RENAME COLUMN Unheard TO Heard;", "line 1: Unheard is renamed, but no migration before declares it"},
            {"ALTER TABLE u RENAME Net TO NetPay, RENAME Gross;", "line 1: the column registry cannot read this RENAME"},
            // An amount or a date given a plain type in place would still be read as one.
            {"ALTER TABLE u ADD Note TEXT,\n  ALTER COLUMN Gross TYPE TEXT;", "line 2: Gross is an amount, a date or bytes"},
            {"{{POSTGRESQL}} ALTER TABLE u ALTER \"PaidOn\" SET DATA TYPE VARCHAR(10);", "line 1: PaidOn is an amount, a date"},
        };
        for (const auto& c : unread) {
            try {
                SchemaColumns::fromMigrations({forms[0], {3, QStringLiteral("c"), QLatin1String(c.text)}});
                QFAIL(c.text);
            } catch (const DatabaseError& e) {
                QVERIFY2(e.message().contains(QLatin1String(c.says)), qPrintable(e.message()));
            }
        }
        // A column in a function's body (a DO block), a renamed column under its new name, a
        // ";" ending a comment inside a table's definition; a foreign key is no index; a text
        // column may take another plain type.
        const QVector<Migration> more = {
            forms[0],
            {3, QStringLiteral("c"), QStringLiteral("DO $$\nBEGIN\n  IF NOT EXISTS (SELECT 1 FROM u) THEN\n"
                                                    "    ALTER TABLE u ADD COLUMN Fee {{MONEY}};\n  END IF;\nEND\n$$;\n"
                                                    "ALTER TABLE u RENAME COLUMN Net TO NetPay;\nALTER TABLE u RENAME TO v;\n"
                                                    "CREATE TABLE x (\n  Owner TEXT, -- who keeps it;\n  Kept {{DATE}},\n"
                                                    "  CONSTRAINT fk FOREIGN KEY (Owner) REFERENCES u (Remark)\n);\n"
                                                    "ALTER TABLE x ADD CONSTRAINT uq UNIQUE (Kept);\n"
                                                    "ALTER TABLE x ALTER COLUMN Owner TYPE VARCHAR(20);")},
        };
        const SchemaColumns m = SchemaColumns::fromMigrations(more);
        QCOMPARE(m.kind(QStringLiteral("fee"), ColumnKind::Text), ColumnKind::Amount);
        QCOMPARE(m.kind(QStringLiteral("netpay"), ColumnKind::Text), ColumnKind::Amount);
        QCOMPARE(m.canonicalName(QStringLiteral("NETPAY")), QStringLiteral("NetPay"));
        QCOMPARE(m.kind(QStringLiteral("kept"), ColumnKind::Text), ColumnKind::Date);
        QVERIFY(!m.indexed(QStringLiteral("Owner")) && m.indexed(QStringLiteral("Kept")));

        const QVector<Migration> clash = {
            {1, QStringLiteral("a"), QStringLiteral("CREATE TABLE a (\n  Amount {{MONEY}}\n);")},
            {2, QStringLiteral("b"), QStringLiteral("CREATE TABLE b (\n  Amount VARCHAR(10)\n);")},
        };
        QVERIFY_THROWS_EXCEPTION(DatabaseError, SchemaColumns::fromMigrations(clash));
        // The program's own migrations are consistent, and the registry written from them when
        // the program was built says what they say.
        QVERIFY(SchemaColumns::fromMigrations(Migrations::all()) == SchemaColumns::instance());
    }

    // A select list's expressions, as the lists' measure of their columns reads them: a comma or
    // a parenthesis in a quoted text or name, or in a comment, splits nothing; names are taken off.
    void selectListExpressions_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("expressions");
        QTest::newRow("plain and named") << "a, b AS B, c AS \"Ce, e\"" << QStringList{"a", "b", "c"};
        QTest::newRow("a call's commas") << "COALESCE(x, y) AS z, SUBSTR(w, 1, 2)" << QStringList{"COALESCE(x, y)", "SUBSTR(w, 1, 2)"};
        QTest::newRow("quoted comma and parenthesis") << "COALESCE(x, ', (') AS \"A (b\", 'it''s, ok'"
                                                      << QStringList{"COALESCE(x, ', (')", "'it''s, ok'"};
        QTest::newRow("comment") << "a, -- b, c (\n d" << QStringList{"a", "d"};
        QTest::newRow("as inside") << "CAST(a AS TEXT) AS Longest" << QStringList{"CAST(a AS TEXT)"};
    }
    void selectListExpressions()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, expressions);
        QCOMPARE(SqlSelectListExpressions(list), expressions);
    }

    void migrationFileNames()
    {
        const struct {
            const char* file;
            int version;   // 0: not a migration
            const char* name;
        } cases[] = {
            {"0100_employee_master.sql", 100, "employee_master"},
            {"7_a.sql", 7, "a"},
            {"0100_two_parts.sql", 100, "two_parts"},
            {"0100_.sql", 0, ""},
            {"0100.sql", 0, ""},
            {"_a.sql", 0, ""},
            {"01x0_a.sql", 0, ""},
            {"0100_a.sql.bak", 0, ""},
        };
        for (const auto& c : cases) {
            const auto parsed = Migrations::versionAndName(QString::fromLatin1(c.file));
            QCOMPARE(parsed.has_value(), c.version != 0);
            if (parsed) {
                QCOMPARE(parsed->first, c.version);
                QCOMPARE(parsed->second, QString::fromLatin1(c.name));
            }
        }
        // An open checks the versions alone: they are those of the migrations themselves.
        QVector<int> versions;
        for (const Migration& m : Migrations::all())
            versions << m.version;
        QCOMPARE(Migrations::versions(), versions);
    }

    // A ";" in a comment, a quoted text or a quoted name ends nothing; one at the end of a
    // statement does, wherever on its line it stands.
    void statementSplitting()
    {
        const QVector<Migrations::ScriptStatement> parts = Migrations::scriptStatements(
            QStringLiteral("-- a comment; not a statement\nCREATE TABLE a (\n  x TEXT DEFAULT ';', -- the first;\n"
                           "  \"y;\" TEXT /* ; */\n);\n\nINSERT INTO a VALUES ('1'); INSERT INTO a VALUES ('2');\n"));
        QCOMPARE(parts.size(), 3);
        QVERIFY(parts[0].text.startsWith(QStringLiteral("CREATE TABLE a")));
        QVERIFY(parts[0].text.endsWith(QStringLiteral("/* ; */\n)")));
        QCOMPARE(parts[0].line, 2);
        QCOMPARE(parts[1].text, QStringLiteral("INSERT INTO a VALUES ('1')"));
        QCOMPARE(parts[2].text, QStringLiteral("INSERT INTO a VALUES ('2')"));
        QCOMPARE(parts[2].line, 7);
    }

    // A trigger's or a function's body keeps its own ";", and a statement marked for one
    // backend runs there alone.
    void triggerBodiesAndBackendMarks()
    {
        const Migration m{1, QStringLiteral("t"),
                          QStringLiteral("{{POSTGRESQL}} CREATE FUNCTION f() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                                         "BEGIN\n    NEW.x := '';\n    RETURN NEW;\nEND\n$$;\n"
                                         "{{SQLITE}} CREATE TRIGGER t AFTER INSERT ON a FOR EACH ROW BEGIN\n"
                                         "    UPDATE a SET x = CASE WHEN x > 0 THEN 1 ELSE 0 END;\n    UPDATE a SET y = 2;\nEND;\n"
                                         "INSERT INTO a VALUES ('1');\n")};
        const QStringList sqlite = Migrations::statements(m, Backend::SQLite);
        QCOMPARE(sqlite.size(), 2);
        QVERIFY(sqlite[0].startsWith(QStringLiteral("CREATE TRIGGER t")));
        QVERIFY(sqlite[0].contains(QStringLiteral("UPDATE a SET y = 2;\nEND")));
        QCOMPARE(sqlite[1], QStringLiteral("INSERT INTO a VALUES ('1')"));
        const QStringList pg = Migrations::statements(m, Backend::PostgreSQL);
        QCOMPARE(pg.size(), 2);
        QVERIFY(pg[0].startsWith(QStringLiteral("CREATE FUNCTION f()")));
        QVERIFY(pg[0].endsWith(QStringLiteral("RETURN NEW;\nEND\n$$")));
        QCOMPARE(pg[1], QStringLiteral("INSERT INTO a VALUES ('1')"));
    }
};

QTEST_GUILESS_MAIN(tst_database)
#include "tst_database.moc"
