// Education, memberships and accomplishments on the inline history shape, as one table over
// the three: a pick copies the row and names it by its own key, an edit of the key replaces
// the row, Remove needs a picked row, and the checks refuse what would be stored wrongly.
#include "history/HistoryTables.h"
#include "startup/ProgramLists.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/modPersonnel.h"
#include "support/StatementTexts.h"
#include "support/TestDatabase.h"

#include <QtTest>

using TableOf = const InlineListTable& (*)();
Q_DECLARE_METATYPE(TableOf)

class tst_personalhistory : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> t_;

private slots:
    void init()
    {
        t_ = std::make_unique<TestDatabase>();
        t_->fileEmployees({"000123"});
        objTabulon = std::make_unique<clsTabulon>(t_->db());
        objTabulon->objEducCode().addItem("02", "SECONDARY");
        objTabulon->objEducCode().addItem("03", "TERTIARY");
        objTabulon->objCourse().addItem("BSN", "NURSING");
        objTabulon->objSchool().addItem("S1", "SAN JOSE HIGH");
        objTabulon->objClubs().addItem("PNA", "NURSES ASSOCIATION");
        objTabulon->objClubs().addItem("RC", "RED CROSS");
        objTabulon->objAccomp().addItem("A1", "BEST NURSE");
        objTabulon->objAccomp().addItem("A2", "LONG SERVICE");
    }
    void cleanup()
    {
        objTabulon.reset();
        t_.reset();
    }

    void pickEditRemove_data()
    {
        QTest::addColumn<TableOf>("table");
        QTest::addColumn<QStringList>("stored");        // the save's values
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("picked");        // the entry after the pick
        QTest::addColumn<int>("keyField");              // a key field the user changes...
        QTest::addColumn<QString>("newKey");            // ...to this
        QTest::addColumn<QStringList>("statements");    // what the save then sends: the old row's delete, the new row added
        QTest::newRow("education")
            << TableOf(&HistoryTables::Education)
            << QStringList{"000123", "02", "S1", "", "1990", "1994", ""} << " List of Educ (1)"
            << QStringList{"02", "", "S1", "1990", "1994", ""} << 0 << "03"
            << QStringList{"sp_DeleteEmployeeEducation '000123','02','1990'",
                           "HistoryRowAdd 'sp_SaveEmployeeEducation','000123','03','S1','','1990','1994',''"};
        QTest::newRow("membership")
            << TableOf(&HistoryTables::Membership)
            << QStringList{"000123", "PNA", "MEMBER", "01/15/2020", "", "it`s"} << " List of Mem (1)"
            << QStringList{"PNA", "MEMBER", "01/15/2020", "", "it`s"} << 2 << "02/01/2020"
            << QStringList{"sp_DeleteEmployeeMembership '000123','PNA','01/15/2020'",
                           "HistoryRowAdd 'sp_SaveEmployeeMembership','000123','PNA','MEMBER','02/01/2020','','it`s'"};
        QTest::newRow("accomplishment")
            << TableOf(&HistoryTables::Accomplishment)
            << QStringList{"000123", "A1", ""} << " List of Accomplishments "
            << QStringList{"A1", ""} << 0 << "A2"
            << QStringList{"sp_DeleteEmployeeAccomp '000123','A1',''", "HistoryRowAdd 'sp_SaveEmployeeAccomp','000123','A2',''"};
    }
    void pickEditRemove()
    {
        QFETCH(TableOf, table);
        QFETCH(QStringList, stored);
        QFETCH(QString, caption);
        QFETCH(QStringList, picked);
        QFETCH(int, keyField);
        QFETCH(QString, newKey);
        QFETCH(QStringList, statements);
        PayrollConnection().run(TextStatement(table().save.procedure, stored));
        InlineListLogic logic(table(), t_->db(), ProgramLists());
        logic.readRows("000123");
        QCOMPARE(logic.countCaption(), caption);
        QVERIFY(!logic.removeStatement());   // no row picked: Remove sends nothing

        QVERIFY(logic.pickRow(0, "000123"));
        QCOMPARE(logic.entry().values(), picked);
        logic.entry().setValue(keyField, newKey);
        logic.edited(keyField);
        QVERIFY(logic.saveEnabled());
        QVERIFY(!logic.check());
        QCOMPARE(StatementTexts(logic.saveStatements("000123")), statements);
        logic.save("000123");
        QCOMPARE(logic.readRows("000123").rowCount(), 1);

        // The picked row is now the row as saved: Remove takes it, once.
        QCOMPARE(logic.remove(), 1);
        QVERIFY(!logic.removeStatement());
        QCOMPARE(logic.readRows("000123").rowCount(), 0);
    }

    // The first refusal in field order: an empty key code, a code its list lacks, an optional
    // code left empty passes, a year or date that is not one.
    void checks_data()
    {
        QTest::addColumn<TableOf>("table");
        QTest::addColumn<QStringList>("entry");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("field");
        const TableOf educ = &HistoryTables::Education;
        const TableOf mem = &HistoryTables::Membership;
        const TableOf acc = &HistoryTables::Accomplishment;
        QTest::newRow("no level") << educ << QStringList{"", "", "", "1990", "", ""}
                                  << "Please enter the LEVEL of the Education entry." << "txtFileValue(7)";
        QTest::newRow("unknown course") << educ << QStringList{"02", "XX", "", "1990", "", ""}
                                        << "Invalid Course Code. Please check." << "txtFileValue(8)";
        QTest::newRow("year of letters") << educ << QStringList{"02", "", "", "19a0", "", ""}
                                         << "Invalid Year. Please check." << "dtpFileValue(0)";
        QTest::newRow("education passes") << educ << QStringList{"02", "", "", "", "", ""} << "" << "";
        QTest::newRow("no association") << mem << QStringList{"", "", "", "", ""}
                                        << "Please enter the LEVEL of the Membership entry." << "txtFileValue(7)";
        QTest::newRow("unknown association") << mem << QStringList{"ZZ", "", "", "", ""}
                                             << "Invalid Association Code. Please check." << "txtFileValue(7)";
        QTest::newRow("membership date") << mem << QStringList{"PNA", "", "13/45/2020", "", ""}
                                         << "Invalid Date. Please check." << "dtpFileValue(0)";
        QTest::newRow("no accomplishment") << acc << QStringList{"", "01/01/2020"}
                                           << "Please enter the NAME and valid DATE of the Accomplishment." << "txtFileValue(7)";
        QTest::newRow("unknown accomplishment") << acc << QStringList{"A9", ""}
                                                << "Please enter the NAME and valid DATE of the Accomplishment." << "txtFileValue(7)";
        QTest::newRow("accomplishment date") << acc << QStringList{"A1", "02/30/2024"}
                                             << "Please enter the NAME and valid DATE of the Accomplishment." << "dtpFileValue(0)";
    }
    void checks()
    {
        QFETCH(TableOf, table);
        QFETCH(QStringList, entry);
        QFETCH(QString, refusal);
        QFETCH(QString, field);
        InlineListLogic logic(table(), t_->db(), ProgramLists());
        for (int i = 0; i < entry.size(); ++i)
            logic.entry().setValue(i, entry[i]);
        const std::optional<RecordRefusal> r = logic.check();
        QCOMPARE(r ? r->message : QString(), refusal);
        QCOMPARE(r ? r->field : QString(), field);
    }

    // Add sets the years to this year (the dates to today) and empties the rest; a year box's
    // change enables Save even with the level empty; a text box's only with a level.
    void addAndTheSaveButton()
    {
        InlineListLogic logic(HistoryTables::Education(), t_->db(), ProgramLists());
        logic.add(QDate(2024, 7, 15));
        QCOMPARE(logic.entry().values(), (QStringList{"", "", "", "2024", "2024", ""}));
        logic.edited(5);
        QVERIFY(!logic.saveEnabled());
        logic.edited(3);
        QVERIFY(logic.saveEnabled());
        InlineListLogic accomp(HistoryTables::Accomplishment(), t_->db(), ProgramLists());
        accomp.add(QDate(2024, 7, 15));
        QCOMPARE(accomp.entry().values(), (QStringList{"", "07/15/2024"}));
    }

    // A year picked from the list shows as four digits, whatever form it was stored in.
    void pickedYearsShowFourDigits()
    {
        PayrollConnection().run(TextStatement("sp_SaveEmployeeEducation", {"000123", "02", "S1", "", "99", "2003.0", ""}));
        InlineListLogic logic(HistoryTables::Education(), t_->db(), ProgramLists());
        logic.readRows("000123");
        QVERIFY(logic.pickRow(0, "000123"));
        QCOMPARE(logic.entry().value(3), QStringLiteral("0099"));
        QCOMPARE(logic.entry().value(4), QStringLiteral("2003"));
        QCOMPARE(logic.pickedKey().value(2), QStringLiteral("99"));   // the row is still named as stored
    }
};

QTEST_GUILESS_MAIN(tst_personalhistory)
#include "tst_personalhistory.moc"
