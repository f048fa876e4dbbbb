// The position records without their windows, on both backends: new position codes handed
// out in the save (never twice, whatever else is stored), the code list reading the positions'
// own table, the level and item grids saved whole or not at all, the appointment replaced in
// one piece, the plantilla items, and the plantilla item manager's right.
#include "support/TestDatabase.h"

#include "database/DatabaseError.h"
#include "database/Migrations.h"
#include "database/Statement.h"
#include "platform/login/UserStore.h"
#include "platform/lookup/clsTabulon.h"
#include "positions/clsAppointment.h"
#include "positions/clsBuildPosition.h"
#include "positions/clsPlantillaItems.h"
#include "positions/clsPositionGrid.h"

#include <QtTest>

#include <atomic>
#include <thread>

namespace {

PositionRecord position(const QString& description, const QString& slotCount = QString())
{
    PositionRecord r;
    r.Description = description;
    r.ItemCount = slotCount;
    return r;
}

QStringList column(const Recordset& rs, int c)
{
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.text(r, c);
    return out;
}

} // namespace

class tst_positionrecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    // Codes are whole numbers after the highest numeric one; other codes are passed over, and
    // the new position is at once in the position list every window picks from.
    void newPositionsTakeTheNextCodeAndJoinTheList()
    {
        TestDatabase t;
        clsTabulon lists(t.db());
        QCOMPARE(clsBuildPosition::NextCode(), QStringLiteral("1"));
        lists.objPosition().addItem(QStringLiteral("RN"), QStringLiteral("REGISTERED NURSE"));
        PositionRecord fourteen = position(QStringLiteral("CLERK I"));
        fourteen.Code = QStringLiteral("14");
        clsBuildPosition::Save(fourteen, false);
        QCOMPARE(clsBuildPosition::NextCode(), QStringLiteral("15"));
        const QString code = clsBuildPosition::Save(position(QStringLiteral("NURSE I"), QStringLiteral("3")), true);
        QCOMPARE(code, QStringLiteral("15"));
        QCOMPARE(lists.objPosition().GetItem(code), QStringLiteral("NURSE I"));
        QCOMPARE(lists.objPosition().GetItem(QStringLiteral("rn")), QStringLiteral("REGISTERED NURSE"));
        const std::optional<PositionRecord> loaded = clsBuildPosition::LoadByCode(code);
        QVERIFY(loaded);
        QCOMPARE(loaded->ItemCount, QStringLiteral("3"));
        QVERIFY(loaded->Active);
        // A code removed from the table is not handed out again.
        lists.objPosition().deleteItem(code);
        QCOMPARE(clsBuildPosition::Save(position(QStringLiteral("NURSE II")), true), QStringLiteral("16"));
        QCOMPARE(clsBuildPosition::CheckBeforeSave(position(QStringLiteral("X"), QStringLiteral("abc"))),
                 QStringLiteral("The number of slots must be a whole number."));
    }

    // A position loaded by two clerks: the later save finds it changed (by the build file or
    // the item count grid) and writes nothing; a code on file is never written unloaded.
    void aPositionChangedSinceItWasLoadedIsNotOverwritten()
    {
        TestDatabase t;
        const QString code = clsBuildPosition::Save(position(QStringLiteral("NURSE I"), QStringLiteral("2")), true);
        const std::optional<PositionRecord> first = clsBuildPosition::LoadByCode(code);
        PositionRecord mine = *first;
        mine.Item = QStringLiteral("12");
        QCOMPARE(clsBuildPosition::Save(mine, false, first), code);
        PositionRecord theirs = *first;
        theirs.SalaryGrade = QStringLiteral("11");
        QCOMPARE(clsBuildPosition::Save(theirs, false, first), QString());
        QVERIFY(clsBuildPosition::NotSaved(theirs, first).contains(QStringLiteral("another user changed position")));
        QCOMPARE(clsBuildPosition::LoadByCode(code)->Item, QStringLiteral("12"));
        QCOMPARE(clsBuildPosition::LoadByCode(code)->SalaryGrade, QString());

        const std::optional<PositionRecord> second = clsBuildPosition::LoadByCode(code);
        QCOMPARE(clsPositionGrid::SaveAll(clsPositionGrid::ItemCountSettings(), {{code, QStringLiteral("5"), QStringLiteral("2")}}),
                 std::nullopt);
        QCOMPARE(clsBuildPosition::Save(*second, false, second), QString());
        QCOMPARE(clsBuildPosition::LoadByCode(code)->ItemCount, QStringLiteral("5"));

        PositionRecord typed = position(QStringLiteral("CLERK I"));
        typed.Code = code;
        QCOMPARE(clsBuildPosition::Save(typed, false), QString());
        QVERIFY(clsBuildPosition::NotSaved(typed, std::nullopt).contains(QStringLiteral("is already on file")));
        QCOMPARE(clsBuildPosition::LoadByCode(code)->Description, QStringLiteral("NURSE I"));
    }

    void twoSavesAtOnceGetTwoCodes()
    {
        TestDatabase t;
        constexpr int perUser = 8;
        QStringList codes[2];
        QString errors[2];
        std::atomic<int> ready{0};
        std::vector<std::thread> users;
        for (int u = 0; u < 2; ++u)
            users.emplace_back([&, u] {
                try {
                    auto db = Database::open(t.url());
                    ++ready;
                    while (ready < 2)
                        std::this_thread::yield();
                    for (int i = 0; i < perUser; ++i) {
                        Statement s(QStringLiteral("PositionSaveNew"));
                        s.text(QStringLiteral("POSITION %1-%2").arg(u).arg(i)).text(QStringLiteral("1")).text(QString()).null()
                            .text(QString()).null();
                        for (int k = 0; k < 4; ++k)
                            s.text(QString());
                        codes[u] << db->run(s).text(0, 0);
                    }
                } catch (const std::exception& e) {
                    errors[u] = QString::fromUtf8(e.what());
                }
            });
        for (std::thread& th : users)
            th.join();
        QCOMPARE(errors[0], QString());
        QCOMPARE(errors[1], QString());
        QSet<QString> all;
        for (const QStringList& c : codes)
            for (const QString& code : c)
                all.insert(code);
        QCOMPARE(all.size(), 2 * perUser);
        QCOMPARE(t->run(Statement(QStringLiteral("sp_GetPositionLevel"))).rowCount(), 2 * perUser);
    }

    // A level is the text typed ("1ST", "O'NEIL"); a number of items a whole number. The rows
    // the clerk changed are saved all or, when one fails, none; a row another user changed or
    // removed since it was loaded saves nothing and is named.
    void gridRowsAreCheckedAndSavedWhole()
    {
        TestDatabase t;
        const QString a = clsBuildPosition::Save(position(QStringLiteral("NURSE I")), true);
        const QString b = clsBuildPosition::Save(position(QStringLiteral("NURSE II")), true);
        const PositionGridSettings& level = clsPositionGrid::LevelSettings();
        QVERIFY(clsPositionGrid::CheckRows(level, {{a, QStringLiteral("A"), {}}, {b, QStringLiteral("O'NEIL"), {}}}).isEmpty());
        QCOMPARE(clsPositionGrid::ChangedRows({{a, QStringLiteral("A"), QStringLiteral("A")}, {b, QStringLiteral("B"), {}}}).size(), 1);

        QCOMPARE(clsPositionGrid::SaveAll(level, {{a, QStringLiteral("1ST"), {}}, {b, QStringLiteral("O'NEIL"), {}}}), std::nullopt);
        QCOMPARE(column(clsPositionGrid::Read(level), 2), (QStringList{"1ST", "O'NEIL"}));
        // The second row cannot be stored (a control character in its code): the first stays as it was.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, clsPositionGrid::SaveAll(level, {{a, QStringLiteral("7"), QStringLiteral("1ST")},
                                                                                 {QStringLiteral("X\x01"), QStringLiteral("1"), {}}}));
        QCOMPARE(column(clsPositionGrid::Read(level), 2), (QStringList{"1ST", "O'NEIL"}));
        // Loaded as "B", but another user stored "O'NEIL" since: nothing is written.
        QCOMPARE(clsPositionGrid::SaveAll(level, {{a, QStringLiteral("2"), QStringLiteral("1ST")}, {b, QStringLiteral("3"), QStringLiteral("B")}}),
                 std::optional<QString>(b));
        QCOMPARE(column(clsPositionGrid::Read(level), 2), (QStringList{"1ST", "O'NEIL"}));

        const PositionGridSettings& items = clsPositionGrid::ItemCountSettings();
        QCOMPARE(clsPositionGrid::CheckRows(items, {{a, QStringLiteral("2"), {}}, {b, QStringLiteral("ABC"), {}}}),
                 QStringLiteral("The number of items of position %1 must be a whole number.").arg(b));
        QCOMPARE(clsPositionGrid::SaveAll(items, {{a, QStringLiteral("3"), {}}}), std::nullopt);
        const Recordset itemRows = clsPositionGrid::Read(items);
        QCOMPARE(itemRows.columnCount(), 5);
        QCOMPARE(column(itemRows, 2), (QStringList{"3", ""}));
        QCOMPARE(column(itemRows, 4), (QStringList{"3", "0"}));
        // A position removed since it was loaded.
        clsTabulon(t.db()).objPosition().deleteItem(b);
        QCOMPARE(clsPositionGrid::SaveAll(items, {{b, QStringLiteral("2"), {}}}), std::optional<QString>(b));
    }

    void salaryIsAStrictNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");   // empty: refused
        QTest::newRow("thousands") << "25,000.50" << "25000.50";
        QTest::newRow("plain") << "25000.5" << "25000.50";
        QTest::newRow("blanks around") << " 5 " << "5.00";
        QTest::newRow("exponent") << "1e3" << "";
        QTest::newRow("misplaced separator") << "1,00" << "";
        QTest::newRow("sign") << "-5" << "";
        QTest::newRow("currency sign") << "$100" << "";
        QTest::newRow("letters") << "12A" << "";
    }
    void salaryIsAStrictNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const std::optional<Currency> amount = clsAppointment::SalaryAmount(typed);
        QCOMPARE(amount ? amount->toFixed2() : QString(), stored);
    }

    // An appointment read from the file is replaced only while it is on file as read, and one
    // for an employee who had none only while there is still none: another user's save or
    // removal meanwhile refuses the save, and the appointment on file stays as it is.
    void anotherUsersAppointmentIsNotWrittenOver_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("changed") << "changed";
        QTest::newRow("removed") << "removed";
        QTest::newRow("added") << "added";
    }
    void anotherUsersAppointmentIsNotWrittenOver()
    {
        QFETCH(QString, meanwhile);
        TestDatabase t;
        t->run(Statement(QStringLiteral("EmployeeNameSave")).text("000123").text("CRUZ").text("ANA").text("").text("ER"));
        const Appointment a{QStringLiteral("000123"), QStringLiteral("ER"), {}, QStringLiteral("P1"), {}, QDate(2024, 1, 2),
                            QStringLiteral("25,000.50")};
        if (meanwhile != "added")
            QVERIFY(clsAppointment::Save(a, std::nullopt));
        const std::optional<Appointment> read = clsAppointment::Load(QStringLiteral("000123"));
        Appointment theirs = a;
        theirs.Salary = QStringLiteral("30000");
        if (meanwhile == "removed")
            t.db().query(QStringLiteral("test"), QStringLiteral("DELETE FROM tbpAppointment"));
        else
            QVERIFY(clsAppointment::Save(theirs, read));
        const std::optional<Appointment> before = clsAppointment::Load(QStringLiteral("000123"));
        Appointment mine = a;
        mine.Salary = QStringLiteral("27000");
        try {
            clsAppointment::Save(mine, read);
            QFAIL("another user's appointment was written over");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("another user")), qPrintable(e.message()));
        }
        const std::optional<Appointment> after = clsAppointment::Load(QStringLiteral("000123"));
        QCOMPARE(bool(after), bool(before));
        if (after)
            QCOMPARE(after->Salary, QStringLiteral("30000.00"));
    }

    // A second save replaces the appointment; a save that fails keeps the old one; an unknown
    // employee is refused and nothing is written for one.
    void appointmentIsReplacedInOnePiece()
    {
        TestDatabase t;
        t->run(Statement(QStringLiteral("EmployeeNameSave")).text("000123").text("CRUZ").text("ANA").text("").text("ER"));
        clsTabulon lists(t.db());
        lists.objdepartment().addItem(QStringLiteral("ER"), QStringLiteral("EMERGENCY ROOM"));
        const QString nurse = clsBuildPosition::Save(position(QStringLiteral("NURSE I")), true);
        Appointment a{QStringLiteral("000123"), QStringLiteral("ER"), {}, nurse, {}, QDate(2024, 1, 2), QStringLiteral("25,000.50")};
        QCOMPARE(clsAppointment::CheckBeforeSave(a).message, QString());
        QVERIFY(clsAppointment::Save(a, std::nullopt));
        const std::optional<Appointment> first = clsAppointment::Load(QStringLiteral("000123"));
        a.Salary = QStringLiteral("26000");
        QVERIFY(clsAppointment::Save(a, first));
        std::optional<Appointment> stored = clsAppointment::Load(QStringLiteral("000123"));
        QVERIFY(stored);
        QCOMPARE(stored->Salary, QStringLiteral("26000.00"));
        QCOMPARE(stored->DepartmentDesc, QStringLiteral("EMERGENCY ROOM"));
        QCOMPARE(stored->PositionDesc, QStringLiteral("NURSE I"));
        QCOMPARE(stored->EffectivityDate, QDate(2024, 1, 2));

        Appointment broken = a;
        broken.DepartmentCode = QStringLiteral("E\x01R");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, clsAppointment::Save(broken, stored));
        stored = clsAppointment::Load(QStringLiteral("000123"));
        QVERIFY(stored);
        QCOMPARE(stored->Salary, QStringLiteral("26000.00"));

        Appointment unknown = a;
        unknown.Empnum = QStringLiteral("999999");
        const clsAppointment::Check check = clsAppointment::CheckBeforeSave(unknown);
        QCOMPARE(check.message, QStringLiteral("Employee not found."));
        QCOMPARE(check.focus, clsAppointment::Field::Employee);
        // Deleted by another clerk after the check: refused in words, nothing written.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, clsAppointment::Save(unknown, std::nullopt));
        QVERIFY(!clsAppointment::Load(QStringLiteral("999999")));
        unknown.Salary = QStringLiteral("1e3");
        QCOMPARE(clsAppointment::CheckBeforeSave(unknown).message, QStringLiteral("Basic salary must be numeric."));
        QCOMPARE(clsAppointment::ReportParameters(QStringLiteral(" 000123 ")),
                 (ReportValues{{QStringLiteral("EmployeeNumber"), QStringLiteral("000123")}}));
    }

    // A new item gets a position of its own; an edit keeps it (also when its key changes); the
    // occupant's date is checked; a delete says whether an item went.
    void plantillaItemsKeepTheirPositions()
    {
        TestDatabase t;
        t->run(Statement(QStringLiteral("EmployeeNameSave")).text("000123").text("CRUZ").text("ANA").text("").text("ER"));
        PlantillaItemSave add;
        add.after = {QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("V"), QStringLiteral("1")};
        add.Description = QStringLiteral("NURSE I");
        add.SalaryGrade = QStringLiteral("11");
        const std::optional<QString> code = clsPlantillaItems::SaveItem(add);
        QVERIFY(code && !code->isEmpty());
        // The same item added again (by another user, say) is refused.
        QCOMPARE(clsPlantillaItems::SaveItem(add), std::nullopt);
        PlantillaItemSave edit = add;
        edit.before = add.after;
        edit.after.Page = QStringLiteral("2");
        edit.Description = QStringLiteral("NURSE II");
        edit.RowVersion = clsPlantillaItems::PayData(edit.before)->RowVersion;
        QCOMPARE(clsPlantillaItems::SaveItem(edit), code);
        // A second edit from the same reading: the item has moved on since.
        QCOMPARE(clsPlantillaItems::SaveItem(edit), std::nullopt);
        const Recordset list = clsPlantillaItems::List();
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.text(0, 1), QStringLiteral("2"));
        QCOMPARE(list.text(0, 4), QStringLiteral("NURSE II"));
        QVERIFY(!clsPlantillaItems::Occupant(edit.after));

        PlantillaOccupantSave occupant;
        occupant.Empnum = QStringLiteral("000123");
        occupant.entered = edit.after;
        occupant.RowVersion = clsPlantillaItems::PayData(edit.after)->RowVersion;
        occupant.ItemType = QStringLiteral("C");
        occupant.DupCount = QStringLiteral("2");
        occupant.PrintPage = QStringLiteral("7");
        occupant.EffectivityDate = QStringLiteral("02/30/2024");
        QCOMPARE(clsPlantillaItems::CheckOccupant(occupant), QStringLiteral("Please enter a valid effectivity date (MM/dd/yyyy)."));
        occupant.EffectivityDate = QStringLiteral("02/29/2024");
        QVERIFY(clsPlantillaItems::CheckOccupant(occupant).isEmpty());
        QVERIFY(clsPlantillaItems::SaveOccupant(occupant));
        const PlantillaKey now{QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("C"), QStringLiteral("2")};
        const std::optional<PlantillaOccupant> held = clsPlantillaItems::Occupant(now);
        QVERIFY(held);
        QCOMPARE(held->Empnum, QStringLiteral("000123"));
        QCOMPARE(held->EffectivityDate, QStringLiteral("02/29/2024"));
        QCOMPARE(clsPlantillaItems::PayData(now)->PrintPage, QStringLiteral("7"));
        // The employee leaving the database leaves the item vacant, not gone.
        QCOMPARE(t->run(Statement(QStringLiteral("sp_DeleteEmployee")).text("000123").text("1")).affectedRows(), 1);
        QVERIFY(!clsPlantillaItems::Occupant(now));
        QCOMPARE(clsPlantillaItems::List().rowCount(), 1);

        QCOMPARE(clsPlantillaItems::Delete(edit.after), 0);
        QCOMPARE(clsPlantillaItems::Delete(now), 1);
        QCOMPARE(clsPlantillaItems::List().rowCount(), 0);
    }

    // Two clerks assign two employees to one vacant item: the one who saw it vacant after the
    // other's save is refused and told who holds it. Replacing the holder one sees (and was asked
    // about, naming the holder) leaves the item in one employee's record only; a grade and step
    // are written only when picked, and every employee row written moves its version.
    void anItemHasOneOccupant()
    {
        TestDatabase t;
        t->run(Statement(QStringLiteral("EmployeeNameSave")).text("000182").text("CRUZ").text("ANA").text("").text("ER"));
        t->run(Statement(QStringLiteral("EmployeeNameSave")).text("000124").text("REYES").text("BEN").text("").text("ER"));
        t->query(QStringLiteral("test"), QStringLiteral("UPDATE tbpMaster SET SalaryGrade = '29', SalGradeStep = '22'"));
        PlantillaItemSave add;
        add.after = {QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("V"), QStringLiteral("1")};
        add.Description = QStringLiteral("NURSE I");
        QVERIFY(clsPlantillaItems::SaveItem(add));
        const auto master = [&](const char* empnum) {
            const Recordset rs = t->query(QStringLiteral("test"),
                                          QStringLiteral("SELECT SalaryGrade, SalGradeStep, Item, Page, RowVersion FROM tbpMaster "
                                                         "WHERE Empnum = :Empnum"),
                                          {{QStringLiteral("Empnum"), QString::fromLatin1(empnum)}});
            return QStringList{rs.text(0, 0), rs.text(0, 1), rs.text(0, 2), rs.text(0, 3), rs.text(0, 4)};
        };
        const qint64 seen = clsPlantillaItems::PayData(add.after)->RowVersion;
        PlantillaOccupantSave first;
        first.Empnum = QStringLiteral("000182");
        first.entered = add.after;
        first.RowVersion = seen;
        first.ItemType = add.after.ItemType;
        first.DupCount = add.after.DupCount;
        QVERIFY(clsPlantillaItems::SaveOccupant(first));
        QCOMPARE(master("000182"), (QStringList{"29", "22", "12", "1", "1"}));

        PlantillaOccupantSave second = first;
        second.Empnum = QStringLiteral("000124");
        QCOMPARE(clsPlantillaItems::SaveOccupant(second), std::nullopt);
        QVERIFY2(clsPlantillaItems::ChangedByOther(add.after).contains(QStringLiteral("It is now held by CRUZ, ANA (000182).")),
                 qPrintable(clsPlantillaItems::ChangedByOther(add.after)));
        QCOMPARE(master("000124"), (QStringList{"29", "22", "", "", "0"}));

        // Saved only over the holder its clerk was shown: one shown the item vacant is refused.
        second.RowVersion = clsPlantillaItems::PayData(add.after)->RowVersion;
        second.Holder = QString();
        QCOMPARE(clsPlantillaItems::SaveOccupant(second), std::nullopt);
        QCOMPARE(clsPlantillaItems::Occupant(add.after)->Empnum, QStringLiteral("000182"));
        const PlantillaOccupant holder = *clsPlantillaItems::Occupant(add.after);
        QCOMPARE(clsPlantillaItems::ReplaceHolderQuestion(add.after, holder, QStringLiteral("000124"), QStringLiteral("BEN REYES")),
                 QStringLiteral("Item 12 page 1 is held by CRUZ, ANA (000182). Saving gives it to BEN REYES (000124), and "
                                "CRUZ, ANA (000182) will be left with no item.\n\nDo you want to give the item to BEN REYES?"));
        QCOMPARE(clsPlantillaItems::ReplaceHolderQuestion(add.after, holder, QStringLiteral("000182"), QStringLiteral("ANA CRUZ")),
                 QString());
        second.Holder = QStringLiteral("000182");
        second.EmployeeGradePicked = true;
        second.EmployeeGrade = QStringLiteral("11");
        second.EmployeeStep = QStringLiteral("1");
        QVERIFY(clsPlantillaItems::SaveOccupant(second));
        QCOMPARE(clsPlantillaItems::Occupant(add.after)->Empnum, QStringLiteral("000124"));
        QCOMPARE(master("000124"), (QStringList{"11", "1", "12", "1", "1"}));
        QCOMPARE(master("000182"), (QStringList{"29", "22", "", "", "2"}));
    }

    void addNewReadsThePagesLeadingNumber_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("next");
        QTest::newRow("number") << "12" << "13";
        QTest::newRow("number and letter") << "12A" << "13";
        QTest::newRow("blanks first") << " 7" << "8";
        QTest::newRow("letter first") << "A12" << "1";
        QTest::newRow("empty") << "" << "1";
    }
    void addNewReadsThePagesLeadingNumber()
    {
        QFETCH(QString, page);
        QTEST(clsPlantillaItems::NextPage(page), "next");
    }

    // The right's migration grants it to the administrators on file when it runs.
    void plantillaRightGoesToAdministrators()
    {
        TestDatabase t;
        CreateUser(t.db(), QStringLiteral("AA1"), QStringLiteral("ADMIN ONE"), QStringLiteral("HR"), QStringLiteral("AA"), "secret-password-1");
        CreateUser(t.db(), QStringLiteral("AS1"), QStringLiteral("ADMIN TWO"), QStringLiteral("HR"), QStringLiteral("as"), "secret-password-2");
        CreateUser(t.db(), QStringLiteral("AB1"), QStringLiteral("CLERK"), QStringLiteral("HR"), QStringLiteral("AB"), "secret-password-3");
        const Migration* grant = nullptr;
        for (const Migration& m : Migrations::all())
            if (m.version == 1201)
                grant = &m;
        QVERIFY(grant);
        const QStringList statements = Migrations::statements(*grant, t->backend());
        t->query(QStringLiteral("test"), statements.last());
        const auto status = [&](const char* user) {
            const Recordset rs = t->run(Statement(QStringLiteral("sp_Personnel_GetUserSettings")).text(QString::fromLatin1(user)).text("2"));
            for (int r = 0; r < rs.rowCount(); ++r)
                if (rs.text(r, 2) == QLatin1String("KEYPLANTILLAITEMMANAGER"))
                    return rs.text(r, 5);
            return QStringLiteral("missing");
        };
        QCOMPARE(status("AA1"), QStringLiteral("1"));
        QCOMPARE(status("AS1"), QStringLiteral("1"));
        QCOMPARE(status("AB1"), QString());
    }
};

QTEST_GUILESS_MAIN(tst_positionrecords)
#include "tst_positionrecords.moc"
