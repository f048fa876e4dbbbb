// The saves and deletes of the medical record, training, examination and accomplishment rows on both
// backends: a row named again is replaced (also when its key date is empty), the list's
// date text deletes the row it shows, a delete says how many rows went, a text that is no
// date is refused before anything is written.
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"

#include "database/DatabaseError.h"
#include "database/Statement.h"

#include <QtTest>

namespace {

Statement call(const char* procedure, const QStringList& values)
{
    Statement s{QString::fromLatin1(procedure)};
    for (const QString& v : values)
        s.text(v);
    return s;
}

// The employee whose rows the tests save: rows are saved only for an employee on file.
void fileEmployee(Database& db, const QString& empnum = QStringLiteral("000123"))
{
    db.run(call("EmployeeNameSave", {empnum, QStringLiteral("CRUZ"), QStringLiteral("ANA"), QString(), QStringLiteral("ER")}));
}

struct Kind {
    const char* save;
    const char* remove;
    const char* list;
    // The save's values with the key date given; where the key values sit in the save and
    // which list column shows the date.
    std::function<QStringList(const QString& date, const QString& remarks)> values;
    std::function<QStringList(const QString& date)> key;
    int dateColumn;
    int remarksColumn;
};

const Kind& kind(const QString& name)
{
    static const QHash<QString, Kind> kinds{
        {QStringLiteral("medical"),
         {"sp_SaveEmployeeMedicalRecord", "sp_DeleteEmployeeMedicalRecord", "sp_GetEmployeeMedicalRecord",
          [](const QString& d, const QString& r) { return QStringList{"000123", "M1", r, d, "", "FIT"}; },
          [](const QString& d) { return QStringList{"000123", "M1", d}; }, 2, 1}},
        {QStringLiteral("training"),
         {"sp_SaveEmployeeTraining", "sp_DeleteEmployeeTraining", "sp_GetEmployeeTraining",
          [](const QString& d, const QString& r) {
              return QStringList{"000123", d, "", "T1", "1", "0", "1", "V1", "C1", "8", "SO-1", "2024", r, "1"};
          },
          [](const QString& d) { return QStringList{"000123", d, "T1"}; }, 3, 12}},
        {QStringLiteral("examination"),
         {"sp_SaveEmployeeExamination", "sp_DeleteEmployeeExamination", "sp_GetEmployeeExamination",
          [](const QString& d, const QString& r) { return QStringList{"000123", "E1", d, "85.5", "V1", r}; },
          [](const QString& d) { return QStringList{"000123", d, "E1"}; }, 2, 5}},
    };
    return *kinds.constFind(name);
}

} // namespace

class tst_historyentryprocedures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void saveReplacesAndDeleteTakesTheListText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        for (const char* k : {"medical", "training", "examination"}) {
            QTest::addRow("%s dated", k) << QString::fromLatin1(k) << QStringLiteral("03/01/2024");
            QTest::addRow("%s undated", k) << QString::fromLatin1(k) << QString();
        }
    }
    void saveReplacesAndDeleteTakesTheListText()
    {
        QFETCH(QString, name);
        QFETCH(QString, date);
        const Kind& k = kind(name);
        TestDatabase db;
        fileEmployee(db.db());
        db->run(call(k.save, k.values(date, QStringLiteral("first"))));
        db->run(call(k.save, k.values(date, QStringLiteral("second"))));
        const Recordset rows = db->run(call(k.list, {QStringLiteral("000123")}));
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, k.remarksColumn), QStringLiteral("second"));
        QCOMPARE(rows.text(0, k.dateColumn), date);

        QCOMPARE(db->run(call(k.remove, k.key(rows.text(0, k.dateColumn)))).affectedRows(), 1);
        QCOMPARE(db->run(call(k.list, {QStringLiteral("000123")})).rowCount(), 0);
        QCOMPARE(db->run(call(k.remove, k.key(date))).affectedRows(), 0);
    }

    // An accomplishment is its key alone: saved again, dated or not, it stays one row and
    // each save counts it.
    void aRowOfKeyValuesOnlyIsSavedOnce_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("dated") << QStringLiteral("03/01/2024");
        QTest::newRow("undated") << QString();
    }
    void aRowOfKeyValuesOnlyIsSavedOnce()
    {
        QFETCH(QString, date);
        TestDatabase db;
        fileEmployee(db.db());
        const QStringList row{QStringLiteral("000123"), QStringLiteral("A1"), date};
        QCOMPARE(db->run(call("sp_SaveEmployeeAccomp", row)).affectedRows(), 1);
        QCOMPARE(db->run(call("sp_SaveEmployeeAccomp", row)).affectedRows(), 1);
        QCOMPARE(db->run(call("sp_GetEmployeeAccomp", {QStringLiteral("000123")})).rowCount(), 1);
        QCOMPARE(db->run(call("sp_DeleteEmployeeAccomp", row)).affectedRows(), 1);
    }

    void aDateKeepsRowsApartAndANonDateIsRefused()
    {
        const Kind& k = kind(QStringLiteral("training"));
        TestDatabase db;
        fileEmployee(db.db());
        db->run(call(k.save, k.values(QStringLiteral("03/01/2024"), QStringLiteral("a"))));
        db->run(call(k.save, k.values(QString(), QStringLiteral("b"))));
        QCOMPARE(db->run(call(k.list, {QStringLiteral("000123")})).rowCount(), 2);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db->run(call(k.save, k.values(QStringLiteral("02/30/2024"), QString()))));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db->run(call(k.remove, k.key(QStringLiteral("99/99/9999")))));
        QCOMPARE(db->run(call(k.list, {QStringLiteral("000123")})).rowCount(), 2);
    }

    // A list shows each code's description from the code's own list, letter case aside; a code
    // its list lacks shows empty; a company code on file in two letter cases still gives the row
    // once, with the least of the names.
    void listsDescribeTheirCodes()
    {
        TestDatabase db;
        fileEmployee(db.db());
        db->run(call("LookupCodeAdd", {"objEducCode", "HS", "HIGH SCHOOL"}));
        db->run(call("LookupCodeAdd", {"objSchool", "S1", "CITY HIGH"}));
        db->run(call("LookupCodeAdd", {"objSchool", "HS", "ANOTHER LIST'S HS"}));
        db->run(call("CompanyNameSave", {"c1", "BETA"}));
        db->run(call("CompanyNameSave", {"C1", "ALPHA"}));
        db->run(call("sp_SaveEmployeeEducation", {"000123", "hs", "s1", "ZZ", "2001", "2005", ""}));
        const Recordset education = db->run(call("sp_GetEmployeeEducation", {QStringLiteral("000123")}));
        QCOMPARE(education.rowCount(), 1);
        QCOMPARE((QStringList{education.text(0, 0), education.text(0, 1), education.text(0, 2), education.text(0, 6)}),
                 (QStringList{"HIGH SCHOOL", "CITY HIGH", "", "hs"}));

        db->run(call("sp_SaveEmployeeServiceRecord", {"000123", "01/15/2024", "", "", "1000", "", "0", "", "", "C1", "", "0",
                                                       "0", "0", "0", "0", "0", "0", "0", "", "", "", "", ""}));
        const Recordset service = db->run(call("sp_GetEmployeeServiceRecord", {QStringLiteral("000123")}));
        QCOMPARE(service.rowCount(), 1);
        QCOMPARE(service.text(0, "Company"), QStringLiteral("ALPHA"));
        QCOMPARE(service.text(0, "Position"), QString());
    }

    // One clerk deletes an employee with the rows while another saves a training of that
    // employee: whichever goes first, no training is left without its 201 file. The save that
    // comes second is refused in words; the deletion that comes second takes the training along.
    void aDeletionRacingASaveLeavesNoRowWithoutItsEmployee()
    {
        constexpr int Rounds = 12;
        const Kind& k = kind(QStringLiteral("training"));
        TestDatabase db;
        TwoClerks clerks(db.url());
        int refused = 0;
        const auto rounds = clerks.run(
            Rounds,
            [&](Database& clerk, int who, int) {
                if (who == 0)
                    clerk.run(call("sp_DeleteEmployee", {QStringLiteral("000123"), QStringLiteral("1")}));
                else
                    clerk.run(call(k.save, k.values(QStringLiteral("03/01/2024"), QStringLiteral("raced"))));
            },
            [&](int) { fileEmployee(db.db()); },
            [&](int, const TwoClerks::Round& r) {
                if (!r.clerk[1].saved) {
                    QVERIFY2(r.clerk[1].error.contains(QLatin1String("Employee #000123 has no 201 file; the training was not saved.")),
                             qPrintable(r.clerk[1].error));
                    ++refused;
                }
                QVERIFY2(r.clerk[0].saved, qPrintable(r.clerk[0].error));
                QCOMPARE(db->query(QStringLiteral("test"),
                                   QStringLiteral("SELECT COUNT(*) FROM tbpEmployeeTraining t WHERE NOT EXISTS "
                                                  "(SELECT 1 FROM tbpMaster m WHERE m.Empnum = t.Empnum)"))
                             .text(0, 0),
                         QStringLiteral("0"));
            });
        qInfo("saves refused after the deletion: %d of %d", refused, Rounds);
        QCOMPARE(rounds.size(), Rounds);
    }
};

QTEST_GUILESS_MAIN(tst_historyentryprocedures)
#include "tst_historyentryprocedures.moc"
