// The service record entry without its window: the load from the list's properties, the checks
// in their order, the end status and "OTHERS" rules, the save that replaces the listed row, and
// the unsaved-changes flag that only a save that succeeded clears.
#include "database/DatabaseError.h"
#include "employee/clsEmployeeProfile.h"
#include "history/HistoryTables.h"
#include "startup/ProgramLists.h"
#include "history/clsServiceRecordEntry.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"

#include <QtTest>

#include <array>

class tst_servicerecordentry : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> t_;

    // A listed row as the list window hands it over: the six codes, and their descriptions.
    std::unique_ptr<clsServiceRecordEntry> opened(const QString& dateEnd, const QString& endStatus,
                                                  const QString& remarks = "OR")
    {
        auto e = std::make_unique<clsServiceRecordEntry>(t_->db(), ProgramLists());
        const QHash<QString, QVariant> p = {
            {"ServiceRecordEmpnum", "000123"}, {"ServiceRecordDateStart", "07/01/2024"},
            {"ServiceRecordDateEnd", dateEnd}, {"ServiceRecordPositionCode", "P01"},
            {"ServiceRecordSalCycleCode", "A"}, {"ServiceRecordAllowCycleCode", "M"},
            {"ServiceRecordEmpTypeCode", "V"}, {"ServiceRecordCompanyCode", "1"},
            {"ServiceRecordRemarksCode", remarks}, {"ServiceRecordSalary", "12345.5"},
            {"ServiceRecordAllowance", "0"}, {"EndStatus", endStatus}, {"MonthRate", "1028.79"},
            {"Department", "ER"}, {"Remarks", "first day"}};
        for (auto it = p.begin(); it != p.end(); ++it)
            e->SetProperty(it.key(), it.value());
        e->SetDescriptions({{"ServiceRecordPositionCode", "NURSE I"}, {"ServiceRecordSalCycleCode", "ANNUAL"},
                            {"ServiceRecordAllowCycleCode", "MONTHLY"}, {"ServiceRecordEmpTypeCode", "REGULAR"},
                            {"ServiceRecordCompanyCode", "SAN RAFAEL"}});
        e->SetOriginalKey({"000123", "07/01/2024", "12345.5"});
        e->Load();
        return e;
    }

private slots:
    void init()
    {
        t_ = std::make_unique<TestDatabase>();
        t_->fileEmployees({"000123"});
        objTabulon = std::make_unique<clsTabulon>(t_->db());
        clsTabulon& l = *objTabulon;
        l.objPosition().addItem("P01", "NURSE I");
        l.objPayCycle().addItem("A", "ANNUAL");
        l.objPayCycle().addItem("M", "MONTHLY");
        l.objEmployType().addItem("V", "REGULAR");
        PayrollConnection().run(Statement("CompanyNameSave").text("1").text("SAN RAFAEL"));
        l.objSerRemarks().addItem("OR", "ORIGINAL APPOINTMENT");
        l.objSerRemarks().addItem("OT", "Others");
        l.objdepartment().addItem("ER", "EMERGENCY ROOM");
    }
    void cleanup()
    {
        objTabulon.reset();
        t_.reset();
    }

    // Codes as the row holds them, amounts with separators, the department's description;
    // clean after the load unless the end status rule emptied a status.
    void loadFromAListedRow()
    {
        auto e = opened("", "ACTIVE");
        using B = clsServiceRecordEntry;
        QCOMPARE(e->box(B::PositionCode), QStringLiteral("P01"));
        QCOMPARE(e->box(B::CompanyCode), QStringLiteral("1"));
        QCOMPARE(e->box(B::RemarksCode), QStringLiteral("OR"));
        QCOMPARE(e->description(B::SalCycleCode), QStringLiteral("ANNUAL"));
        QCOMPARE(e->box(B::Salary), QStringLiteral("12,345.50"));
        QCOMPARE(e->box(B::Longevity), QStringLiteral("0.00"));
        QCOMPARE(e->description(B::Department), QStringLiteral("EMERGENCY ROOM"));
        QCOMPARE(e->box(B::EndStatus), QStringLiteral("ACTIVE"));
        QVERIFY(e->endStatusEnabled());
        QVERIFY(!e->unsaved());
        QVERIFY(!e->ValidateEntry());

        auto ended = opened("12/31/2024", "ACTIVE");
        QCOMPARE(ended->box(B::EndStatus), QString());
        QVERIFY(!ended->endStatusEnabled());
        QVERIFY(ended->unsaved());
        ended->setBox(B::DateEnd, QString());
        QVERIFY(ended->endStatusEnabled());

        // A new row: nothing to look up, every code box empty.
        clsServiceRecordEntry fresh(t_->db(), ProgramLists());
        fresh.Load();
        QCOMPARE(fresh.box(B::PositionCode), QString());
        QCOMPARE(fresh.box(B::Salary), QStringLiteral("0.00"));
    }

    // At load only the exact "OTHERS" shows the remarks box; a pick or leaving the box reads the
    // description without regard to letter case.
    void othersRule()
    {
        using B = clsServiceRecordEntry;
        QVERIFY(!opened("", "", "OT")->remarksVisible());
        auto e = opened("", "");
        QVERIFY(!e->remarksVisible());
        e->picked(B::RemarksCode, "OT");
        QVERIFY(e->remarksVisible());
        e->setBox(B::RemarksCode, "OR");
        e->left(B::RemarksCode);
        QVERIFY(!e->remarksVisible());
        QVERIFY(B::pickByF3(B::Department));
        QVERIFY(!B::pickByF3(B::Salary));
        QVERIFY(B::pickByF3(B::AllowCycleCode));
    }

    void checksInOrder_data()
    {
        QTest::addColumn<QStringList>("changes");   // box number, text, ...
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("box");   // the refused box, by field name
        using B = clsServiceRecordEntry;
        const auto n = [](int b) { return QString::number(b); };
        QTest::newRow("start date") << QStringList{n(B::DateStart), "13/45/2020", n(B::PositionCode), "X"}
                                    << "Invalid Date. Please check." << "DateStart";
        QTest::newRow("end date") << QStringList{n(B::DateEnd), "02/30/2024", n(B::PositionCode), "X"}
                                  << "Invalid Date. Please check." << "DateEnd";
        QTest::newRow("position first") << QStringList{n(B::PositionCode), "X", n(B::SalCycleCode), "X"}
                                        << "Invalid Position Code. Please check." << "PositionCode";
        QTest::newRow("salary cycle") << QStringList{n(B::SalCycleCode), "", n(B::AllowCycleCode), "X"}
                                      << "Invalid Salary Pay Cycle Code. Please check." << "SalCycleCode";
        QTest::newRow("allowance cycle") << QStringList{n(B::AllowCycleCode), "X", n(B::EmpTypeCode), "X"}
                                         << "Invalid Allowance Pay Cycle Code. Please check." << "AllowCycleCode";
        QTest::newRow("employment type") << QStringList{n(B::EmpTypeCode), "X", n(B::CompanyCode), "X"}
                                         << "Invalid Employment Type  Code. Please check." << "EmpTypeCode";
        QTest::newRow("company") << QStringList{n(B::CompanyCode), "9", n(B::RemarksCode), "X"}
                                 << "Invalid Company Code. Please check." << "CompanyCode";
        QTest::newRow("service remarks") << QStringList{n(B::RemarksCode), "X", n(B::Department), "X"}
                                         << "Invalid Service Remarks Code. Please check." << "RemarksCode";
        QTest::newRow("department") << QStringList{n(B::Department), "XX", n(B::Salary), "abc"}
                                    << "Invalid Department Code. Please check." << "Department";
        QTest::newRow("annual rate") << QStringList{n(B::Salary), "1,2,3", n(B::Allowance), "abc"}
                                     << "Invalid Annual Rate. Please check." << "Salary";
        QTest::newRow("longevity rate") << QStringList{n(B::Longevity), "9e14", n(B::Salary), "12,000"}
                                        << "Invalid Longevity Rate. Please check." << "Longevity";
        // Written as a number but beyond the largest amount: never stored as 0.00.
        QTest::newRow("monthly rate, twenty digits") << QStringList{n(B::MonthRate), "12345678901234567890"}
                                                     << "Invalid Monthly Rate. Please check." << "MonthRate";
        QTest::newRow("empty dates pass") << QStringList{n(B::DateStart), "", n(B::DateEnd), "--/--/----"} << ""
                                          << "";
    }
    void checksInOrder()
    {
        QFETCH(QStringList, changes);
        QFETCH(QString, message);
        QFETCH(QString, box);
        auto e = opened("", "");
        for (int i = 0; i < changes.size(); i += 2)
            e->setBox(clsServiceRecordEntry::Box(changes[i].toInt()), changes[i + 1]);
        const std::optional<RecordRefusal> r = e->ValidateEntry();
        QCOMPARE(r ? r->message : QString(), message);
        QCOMPARE(r ? r->field : QString(), box);
    }

    // A changed start date replaces the listed row (one row left); a save the database refuses
    // keeps the window unsaved and the row as it was.
    void saveReplacesTheListedRow()
    {
        using B = clsServiceRecordEntry;
        clsEmployeeProfile profile;
        auto e = opened("", "ACTIVE");
        e->setBox(B::DateStart, "");   // stored without a start date first
        e->Save("ADMIN");
        QVERIFY(!e->unsaved());
        e->setBox(B::DateStart, "08/01/2024");
        e->setBox(B::Salary, "13,000");
        QCOMPARE(e->SaveStatements("ADMIN").size(), 2);
        QCOMPARE(e->SaveStatements("ADMIN").first().text(),
                 QStringLiteral("sp_DeleteEmployeeServiceRecord '000123','',12345.50"));
        // The row under its new start date and salary is a new row: never over one on file.
        QCOMPARE(e->SaveStatements("ADMIN").last().procedure(), QStringLiteral("HistoryRowAdd"));
        QCOMPARE(e->SaveStatements("ADMIN").last().values().size(), 25);
        e->Save("ADMIN");
        Recordset rs = profile.GetServiceRecord("000123");
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, 1), QStringLiteral("08/01/2024"));
        QCOMPARE(rs.text(0, 4), QStringLiteral("13000"));
        QCOMPARE(rs.text(0, 21), QStringLiteral("E"));
        QCOMPARE(rs.text(0, 22), QStringLiteral("ADMIN"));
        QCOMPARE(e->SaveStatements("ADMIN").size(), 1);   // the saved row is now the listed one

        e->setBox(B::DateStart, "13/45/2020");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, e->Save("ADMIN"));
        QVERIFY(e->unsaved());
        rs = profile.GetServiceRecord("000123");
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, 1), QStringLiteral("08/01/2024"));
    }

    // Two entries opened on one listed row: once the first has saved a new start date (the row
    // replaced), the second's save is refused and does not bring the old row back.
    void secondEntryOfTheListedRowIsRefused()
    {
        using B = clsServiceRecordEntry;
        opened("", "ACTIVE")->Save("ADMIN");
        PopupListLogic list(HistoryTables::ServiceRecordList(), t_->db());
        list.readRows("000123");
        const EntryOpening open = *list.opening(1, 0, "000123");
        std::array<std::unique_ptr<clsServiceRecordEntry>, 2> entries;
        for (auto& e : entries) {
            e = std::make_unique<clsServiceRecordEntry>(t_->db(), ProgramLists());
            for (auto it = open.properties.begin(); it != open.properties.end(); ++it)
                e->SetProperty(it.key(), it.value());
            e->SetOriginalKey(open.originalKey, open.loaded);
            e->SetDescriptions(open.descriptions);
            e->Load();
        }
        entries[0]->setBox(B::DateStart, "08/01/2024");
        entries[0]->Save("ADMIN");
        entries[0]->setBox(B::Remarks, "saved again");
        entries[0]->Save("ADMIN");   // its own row: no refusal
        entries[1]->setBox(B::Remarks, "by the second");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, entries[1]->Save("ADMIN"));
        QVERIFY(entries[1]->unsaved());
        const Recordset rs = clsEmployeeProfile().GetServiceRecord("000123");
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0, 1), QStringLiteral("08/01/2024"));
    }

    // Add never writes over a row on file: a new entry with the start date and salary of a
    // listed row is refused by name and the row stays as it was; a listed row given another
    // row's start date and salary is refused the same way, both rows kept; a change of the
    // listed row itself still saves.
    void addNeverOverwritesARowOnFile()
    {
        using B = clsServiceRecordEntry;
        const QString onFile = QStringLiteral("Nothing was saved: the service record starting 07/01/2024 at a salary of "
                                              "12,345.50 is already on file for this employee.\n\nEdit it from the service "
                                              "record list to change it.");
        opened("", "ACTIVE")->Save("ADMIN");
        const auto fresh = [this](const QString& start, const QString& salary, const QString& position) {
            auto e = std::make_unique<clsServiceRecordEntry>(t_->db(), ProgramLists());
            e->Load();
            e->setBox(B::Empnum, "000123");
            e->setBox(B::DateStart, start);
            e->setBox(B::Salary, salary);
            e->setBox(B::PositionCode, position);
            e->setBox(B::Remarks, "typed again");
            return e;
        };
        const auto stored = [] {
            const Recordset rs = clsEmployeeProfile().GetServiceRecord("000123");
            QStringList rows;
            for (int r = 0; r < rs.rowCount(); ++r)
                rows << rs.text(r, 1) + '|' + rs.text(r, 3) + '|' + rs.text(r, 4) + '|' + rs.text(r, 23);
            return rows;
        };
        const QStringList first = stored();
        QCOMPARE(first, QStringList{"07/01/2024|NURSE I|12345.5|first day"});

        auto again = fresh("07/01/2024", "12,345.50", "P02");
        try {
            again->Save("ADMIN");
            QFAIL("a new entry over the listed row was saved");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), onFile);
        }
        QVERIFY(again->unsaved());
        QCOMPARE(stored(), first);

        // Another row, listed, then given the first row's start date and salary.
        fresh("08/01/2024", "13000", "P01")->Save("ADMIN");
        PopupListLogic list(HistoryTables::ServiceRecordList(), t_->db());
        list.readRows("000123");
        const QStringList both = stored();
        QCOMPARE(both.size(), 2);
        const int second = both.at(0).startsWith("08/01/2024") ? 0 : 1;
        const EntryOpening open = *list.opening(1, second, "000123");
        clsServiceRecordEntry moved(t_->db(), ProgramLists());
        for (auto it = open.properties.begin(); it != open.properties.end(); ++it)
            moved.SetProperty(it.key(), it.value());
        moved.SetOriginalKey(open.originalKey, open.loaded);
        moved.SetDescriptions(open.descriptions);
        moved.Load();
        moved.setBox(B::DateStart, "07/01/2024");
        moved.setBox(B::Salary, "12345.5");
        try {
            moved.Save("ADMIN");
            QFAIL("a listed row moved onto another row's key was saved");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), onFile);
        }
        QCOMPARE(stored(), both);

        // Its own row, changed: saved over itself.
        moved.setBox(B::DateStart, "08/01/2024");
        moved.setBox(B::Salary, "13,000.00");
        moved.setBox(B::Remarks, "changed");
        moved.Save("ADMIN");
        QCOMPARE(stored().size(), 2);
        QVERIFY(stored().contains("08/01/2024|NURSE I|13000|changed"));
    }

    // Two clerks add the same period (start date and salary) for one employee at once, each on
    // a connection of its own: one is saved, the other refused by name, and the row is whole.
    void twoClerksAddingOnePeriod()
    {
        using B = clsServiceRecordEntry;
        const ListOf noLists = [](CodeList) -> LookupList& { throw std::logic_error("no code list is read here"); };
        const QStringList positions{"P01", "P02"};
        objTabulon->objPosition().addItem("P02", "NURSE II");
        constexpr int Rounds = 10;
        TwoClerks clerks(t_->url());
        const auto rounds = clerks.run(
            Rounds,
            [&](Database& db, int clerk, int) {
                clsServiceRecordEntry e(db, noLists);
                e.setBox(B::Empnum, "000123");
                e.setBox(B::DateStart, "07/01/2024");
                e.setBox(B::Salary, "12,345.50");
                e.setBox(B::PositionCode, positions[clerk]);
                e.Save("ADMIN");
            },
            [&](int) { t_->db().run(Statement("sp_DeleteEmployeeServiceRecord").text("000123").text("07/01/2024").text("12345.50")); },
            [&](int round, const TwoClerks::Round& r) {
                QVERIFY2(r.savedCount() == 1, qPrintable(QStringLiteral("round %1: ").arg(round) + TwoClerks::describe({r})));
                const int saved = r.clerk[0].saved ? 0 : 1;
                QVERIFY2(r.clerk[1 - saved].error.startsWith("Nothing was saved: the service record starting 07/01/2024"),
                         qPrintable(r.clerk[1 - saved].error));
                const Recordset rows = clsEmployeeProfile().GetServiceRecord("000123");
                QCOMPARE(rows.rowCount(), 1);
                QCOMPARE(rows.text(0, 3), saved == 0 ? QStringLiteral("NURSE I") : QStringLiteral("NURSE II"));
            });
        QCOMPARE(rounds.size(), Rounds);
    }

    // Clear empties everything but the employee number; that is a change.
    void clearIsAChange()
    {
        using B = clsServiceRecordEntry;
        auto e = opened("12/31/2024", "");
        QVERIFY(!e->unsaved());
        e->ClearFields();
        QVERIFY(e->unsaved());
        QCOMPARE(e->box(B::Empnum), QStringLiteral("000123"));
        QCOMPARE(e->box(B::Salary), QString());
        QCOMPARE(e->description(B::PositionCode), QString());
        QVERIFY(e->endStatusEnabled());
    }
};

QTEST_GUILESS_MAIN(tst_servicerecordentry)
#include "tst_servicerecordentry.moc"
