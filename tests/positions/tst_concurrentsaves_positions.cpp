// Two clerks saving the same record at once, on two connections, on both backends: the saves of
// the position, notice, plantilla, appointment, appraisal and authorization windows. One row
// per save; in every round the second writer is refused or applied to the first's result,
// never lost or doubled.
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"

#include "appraisal/clsAppraisal.h"
#include "database/DatabaseError.h"
#include "database/Statement.h"
#include "platform/lookup/clsTabulon.h"
#include "positions/clsAppointment.h"
#include "positions/clsBuildPosition.h"
#include "positions/clsPlantillaItems.h"
#include "positions/clsPositionGrid.h"
#include "positions/clsStepIncrement.h"
#include "reports/clsAuthorizationRemarks.h"
#include "startup/modPersonnel.h"

#include <QtTest>

#include <array>
#include <functional>

namespace {

using S = QString;

// Each scenario runs this many rounds; every round both clerks save once, and the round's flags
// are checked on their own, so one bad interleaving among the twelve is enough to fail the row.
constexpr int Rounds = 12;

// One save procedure: what both clerks start from in a round (on the test's connection), the
// clerk's save (true: saved, false: refused, as the save reports it), and what the round must
// leave (empty when it did).
struct Scenario {
    // Matched against the data row's "save" column to pick the scenario, so every name must be
    // distinct.
    QString name;
    std::function<void(Database& db)> setUp;   // once, before the rounds
    // Run before every round on the test's connection, so each round starts from the same stored
    // state and the same shared read in Loaded; empty when the saves need no preparation.
    std::function<void(Database& db)> reset;
    // Given 0 or 1 for the clerk; the result lands in saved[round][clerk] and is what the check
    // judges.
    std::function<bool(int clerk)> save;
    // Returns an empty string when the round left what was expected, otherwise a sentence that is
    // collected as a problem for that round.
    std::function<QString(Database& db, const std::array<bool, 2>& saved)> check;
};

// First column of the first row, as text, read through the query named "test" on the test's own
// connection.
QString text(Database& db, const QString& sql)
{
    return db.query(S("test"), sql).text(0, 0);
}

QString exactlyOne(const std::array<bool, 2>& saved)
{
    // Empty only when the two flags differ, so {true, false} and {false, true} pass while two
    // saves or two refusals report both flags.
    return saved[0] != saved[1] ? QString() : S("saved: %1 and %2, one was expected").arg(saved[0]).arg(saved[1]);
}

QString both(const std::array<bool, 2>& saved)
{
    // Used where the clerks touch different rows or the save merges, so a refusal there is itself
    // a failure.
    return saved[0] && saved[1] ? QString() : S("saved: %1 and %2, both were expected").arg(saved[0]).arg(saved[1]);
}

// What the clerk who saved wrote must be what is stored.
QString storedIsTheSaved(const std::array<bool, 2>& saved, const QString& stored, const std::array<QString, 2>& wrote)
{
    // Checking the count first makes the index below well defined: with exactly one true flag, the
    // one saved clerk is clerk 0 if saved[0] holds and clerk 1 otherwise.
    const QString problem = exactlyOne(saved);
    if (!problem.isEmpty())
        return problem;
    // For saved {false, true} and wrote {"300.00", "400.00"}, expected is "400.00" and anything
    // else stored is reported.
    const QString expected = wrote[saved[0] ? 0 : 1];
    return stored == expected ? QString() : S("stored %1, the saved clerk wrote %2").arg(stored, expected);
}

void addEmployee(Database& db, const char* empnum, const char* last)
{
    // Both employees are added per data row before any scenario runs; the scenarios use only these
    // two numbers.
    db.run(Statement(S("EmployeeNameSave")).text(QLatin1String(empnum)).text(QLatin1String(last)).text(S("ANA")).text(S(""))
               .text(S("ER")));
}

// The one item key shared by addItem, the item scenarios and the occupant scenario, so they all
// aim at the same row.
const PlantillaKey itemKey{S("12"), S("1"), S("V"), S("1")};

void addItem()
{
    // Only after and Description are set, with no before key and no RowVersion, as the "new" item
    // scenario also does.
    PlantillaItemSave add;
    add.after = itemKey;
    add.Description = S("NURSE I");
    clsPlantillaItems::SaveItem(add);
}

PositionRecord position(const QString& description)
{
    PositionRecord r;
    r.Description = description;
    return r;
}

// Its Effectivity and Empnum are the same date and number the scenarios delete by and load by, so
// a round's delete clears exactly this notice.
StepIncrementNotice notice()
{
    StepIncrementNotice n;
    n.Empnum = S("000182");
    n.NoticeDate = QDate(2024, 7, 1);
    n.Effectivity = QDate(2024, 8, 1);
    n.MeritAmount = S("100.00");
    return n;
}

clsAppraisal appraisal()
{
    // Only the three identity boxes are later copied into each clerk's appraisal; the two job
    // texts exist in the saved rows that LoadSaved reads back.
    clsAppraisal a;
    a.setBox(AppraisalBox::EmployeeName, S("CRUZ, ANA"));
    a.setBox(AppraisalBox::IdNumber, S("000182"));
    a.setBox(AppraisalBox::EvaluatedBy, S("REYES, BEN"));
    GridPos pos{1, 1};
    a.OpenJobCell(pos, AppraisalWindowSettings::Manager());
    a.JobTextEnter(pos, S("Keeps the ward's records"));
    a.AnotherJob(pos, true);
    a.JobTextEnter(pos, S("Gives the medicines"));
    return a;
}

int appraisalRows(Database& db)
{
    // Counted once after the first save and again after each round; a save that added rows instead
    // of replacing them would change the count.
    return int(db.query(S("test"), S("SELECT COUNT(*) FROM tbStaffAppraisal WHERE Empnum = '000182'")).number(0, 0));
}

// What each scenario keeps between its reset and the clerks' saves.
struct Loaded {
    // Each optional is filled by a scenario's reset and copied by both clerks, so the two saves
    // start from one and the same read.
    std::optional<StepIncrementNotice> notice;
    std::optional<PositionRecord> position;
    QString positionCode;
    qint64 itemVersion = 0;
    // One RowVersion per clerk, indexed by clerk, for the scenario where the clerks edit different
    // items.
    std::array<qint64, 2> itemVersions{};
    int appraisalRows = 0;
    std::optional<Appointment> appointment;
    // One appraisal object per clerk, rebuilt by every reset so neither carries state from a
    // previous round.
    std::array<clsAppraisal, 2> appraisals;
};

// A save that another user's work refuses in words reports false, as the saves above do.
bool refusedAsFalse(const std::function<bool()>& save)
{
    // Only a DatabaseError with an empty procedure() is turned into false; any other DatabaseError
    // is rethrown, so it leaves the save rather than counting as a refusal.
    try {
        return save();
    } catch (const DatabaseError& e) {
        if (!e.procedure().isEmpty())
            throw;
        return false;
    }
}

QVector<Scenario> scenarios(Loaded& l)
{
    // Each array holds one distinct value per clerk, so the stored value tells which clerk's write
    // survived.
    const std::array<QString, 2> letters{S("A"), S("B")};
    const std::array<QString, 2> amounts{S("300.00"), S("400.00")};
    const std::array<QString, 2> employees{S("000182"), S("000124")};
    return {
        {S("notice of step increment"), {},
         [&l](Database& db) {
             // Deleting and then saving afresh gives every round a single known notice, and the
             // load after it is the version both clerks edit.
             db.run(Statement(S("PERSONNEL_ServiceRecords_StepIncrements_Delete")).date(QDate(2024, 8, 1)).text(S("000182")));
             clsStepIncrement::Save(notice(), S("ADMIN"));
             l.notice = clsStepIncrement::Load(QDate(2024, 8, 1), S("000182"));
         },
         [&l, amounts](int clerk) {
             // A copy of the shared read; both clerks change only MeritAmount, so the stored
             // amount identifies the writer.
             StepIncrementNotice n = *l.notice;
             n.MeritAmount = amounts[clerk];
             return clsStepIncrement::Save(n, S("ADMIN")).has_value();
         },
         [amounts](Database&, const std::array<bool, 2>& saved) {
             return storedIsTheSaved(saved, clsStepIncrement::Load(QDate(2024, 8, 1), S("000182"))->MeritAmount, amounts);
         }},
        {S("notice of step increment, new"), {},
         [](Database& db) {
             // Without a stored notice both clerks insert the same effectivity date and employee,
             // so the check expects exactly one insert to succeed.
             db.run(Statement(S("PERSONNEL_ServiceRecords_StepIncrements_Delete")).date(QDate(2024, 8, 1)).text(S("000182")));
         },
         [amounts](int clerk) {
             StepIncrementNotice n = notice();
             n.MeritAmount = amounts[clerk];
             return clsStepIncrement::Save(n, S("ADMIN")).has_value();
         },
         [amounts](Database&, const std::array<bool, 2>& saved) {
             return storedIsTheSaved(saved, clsStepIncrement::Load(QDate(2024, 8, 1), S("000182"))->MeritAmount, amounts);
         }},
        {S("position build file"), [&l](Database&) { l.positionCode = clsBuildPosition::Save(position(S("NURSE I")), true); },
         [&l](Database&) {
             PositionRecord r = position(S("NURSE I"));
             r.Code = l.positionCode;
             // Saving with the current stored record as the prior and then reloading gives each
             // round a fresh read for both clerks.
             clsBuildPosition::Save(r, false, clsBuildPosition::LoadByCode(l.positionCode));
             l.position = clsBuildPosition::LoadByCode(l.positionCode);
         },
         [&l, letters](int clerk) {
             PositionRecord r = *l.position;
             r.Item = letters[clerk];
             // A save counts as done when the returned string is non-empty.
             return !clsBuildPosition::Save(r, false, l.position).isEmpty();
         },
         [&l, letters](Database&, const std::array<bool, 2>& saved) {
             return storedIsTheSaved(saved, clsBuildPosition::LoadByCode(l.positionCode)->Item, letters);
         }},
        {S("position level"), [&l](Database&) { l.positionCode = clsBuildPosition::Save(position(S("NURSE I")), true); },
         [&l](Database& db) {
             // Resets the level to '', the same value each clerk passes as the third field of its
             // row in SaveAll.
             db.query(S("test"), S("UPDATE tbcPosition SET PositionLevel = '' WHERE Code = :Code"), {{S("Code"), l.positionCode}});
         },
         [&l, letters](int clerk) {
             // A false result counts as saved; clerk 0 writes "A" and clerk 1 writes "B" over the
             // same position.
             return !clsPositionGrid::SaveAll(clsPositionGrid::LevelSettings(), {{l.positionCode, letters[clerk], S("")}});
         },
         [&l, letters](Database& db, const std::array<bool, 2>& saved) {
             return storedIsTheSaved(saved, text(db, S("SELECT PositionLevel FROM tbcPosition WHERE Code = '%1'").arg(l.positionCode)),
                                     letters);
         }},
        {S("position item count"), [&l](Database&) { l.positionCode = clsBuildPosition::Save(position(S("NURSE I")), true); },
         [&l](Database& db) {
             // ItemCount 2 matches the "2" both clerks send as the third field, so both start from
             // what reset left.
             db.query(S("test"), S("UPDATE tbcPosition SET ItemCount = 2 WHERE Code = :Code"), {{S("Code"), l.positionCode}});
         },
         [&l](int clerk) {
             // Clerk 0 writes 3 + 0 = "3" and clerk 1 writes 3 + 1 = "4", the pair the check
             // compares against.
             return !clsPositionGrid::SaveAll(clsPositionGrid::ItemCountSettings(),
                                              {{l.positionCode, QString::number(3 + clerk), S("2")}});
         },
         [&l](Database& db, const std::array<bool, 2>& saved) {
             return storedIsTheSaved(saved, text(db, S("SELECT ItemCount FROM tbcPosition WHERE Code = '%1'").arg(l.positionCode)),
                                     {S("3"), S("4")});
         }},
        {S("plantilla item"),
         [](Database&) { addItem(); },
         [&l](Database&) { l.itemVersion = clsPlantillaItems::PayData(itemKey)->RowVersion; },
         [&l, letters](int clerk) {
             PlantillaItemSave edit;
             edit.before = itemKey;
             edit.after = itemKey;
             edit.RowVersion = l.itemVersion;
             edit.Description = S("NURSE ") + letters[clerk];
             return clsPlantillaItems::SaveItem(edit).has_value();
         },
         [](Database&, const std::array<bool, 2>& saved) {
             // Column 4 of the first listed row is compared with "NURSE A" and "NURSE B".
             return storedIsTheSaved(saved, clsPlantillaItems::List().text(0, 4), {S("NURSE A"), S("NURSE B")});
         }},
        // Each clerk retitles the position while saving another of its items: both are saved
        // (neither waits for the other in a circle), and every item keeps the title stored.
        {S("two items of one position"),
         [](Database& db) {
             addItem();
             // Item '13' copies item 12's page, type, duplicate count and position, so the two
             // clerks edit different items of one position.
             db.query(S("test"), S("INSERT INTO tbpPlantillaItem (Item, Page, ItemType, DupCount, PositionCode) "
                                   "SELECT '13', Page, ItemType, DupCount, PositionCode FROM tbpPlantillaItem WHERE Item = '12'"));
         },
         [&l](Database&) {
             // Indexed by clerk: clerk 0 edits item 12 and clerk 1 item 13, each with the version
             // of its own item.
             l.itemVersions = {clsPlantillaItems::PayData(itemKey)->RowVersion,
                               clsPlantillaItems::PayData({S("13"), S("1"), S("V"), S("1")})->RowVersion};
         },
         [&l, letters](int clerk) {
             PlantillaItemSave edit;
             edit.before = clerk == 0 ? itemKey : PlantillaKey{S("13"), S("1"), S("V"), S("1")};
             edit.after = edit.before;
             edit.RowVersion = l.itemVersions[std::size_t(clerk)];
             edit.Description = S("NURSE ") + letters[clerk];
             return clsPlantillaItems::SaveItem(edit).has_value();
         },
         [](Database& db, const std::array<bool, 2>& saved) {
             const QString problem = both(saved);
             if (!problem.isEmpty())
                 return problem;
             // Counts items whose PositionSortName differs from their position's Description; any
             // count but "0" fails the round.
             const QString stale = text(db, S("SELECT COUNT(*) FROM tbpPlantillaItem i JOIN tbcPosition p ON p.Code = i.PositionCode "
                                              "WHERE i.PositionSortName <> p.Description"));
             return stale == QLatin1String("0") ? QString() : S("%1 items keep a title from before").arg(stale);
         }},
        {S("plantilla item, new"), {},
         [](Database& db) { db.run(Statement(S("sp_Position_Item_Delete")).text(S("12")).text(S("1")).text(S("V")).text(S("1"))); },
         [letters](int clerk) {
             PlantillaItemSave add;
             add.after = itemKey;
             add.Description = S("NURSE ") + letters[clerk];
             return clsPlantillaItems::SaveItem(add).has_value();
         },
         [](Database&, const std::array<bool, 2>& saved) {
             const Recordset list = clsPlantillaItems::List();
             if (list.rowCount() != 1)
                 return S("%1 items, one was expected").arg(list.rowCount());
             return storedIsTheSaved(saved, list.text(0, 4), {S("NURSE A"), S("NURSE B")});
         }},
        {S("plantilla occupant"),
         [](Database&) { addItem(); },
         [&l](Database& db) {
             // Clearing every Occupant, and every master Item and Page, leaves the item vacant at
             // the start of each round.
             db.query(S("test"), S("UPDATE tbpPlantillaItem SET Occupant = ''"));
             db.query(S("test"), S("UPDATE tbpMaster SET Item = '', Page = ''"));
             l.itemVersion = clsPlantillaItems::PayData(itemKey)->RowVersion;
         },
         [&l, employees](int clerk) {
             PlantillaOccupantSave s;
             // Clerk 0 places employee 000182 and clerk 1 places 000124 in the same item with the
             // same RowVersion.
             s.Empnum = employees[clerk];
             s.entered = itemKey;
             s.RowVersion = l.itemVersion;
             s.ItemType = itemKey.ItemType;
             s.DupCount = itemKey.DupCount;
             return clsPlantillaItems::SaveOccupant(s).has_value();
         },
         [employees](Database& db, const std::array<bool, 2>& saved) {
             // Exactly one employee record may point at item 12, page 1, whoever won; then the
             // occupant must be the saved clerk's employee.
             const QString holders = text(db, S("SELECT COUNT(*) FROM tbpMaster WHERE Item = '12' AND Page = '1'"));
             if (holders != QLatin1String("1"))
                 return S("%1 employees hold the item in their records").arg(holders);
             return storedIsTheSaved(saved, clsPlantillaItems::Occupant(itemKey)->Empnum, employees);
         }},
        // Both clerks change the appointment each read, or both add one for an employee who had
        // none: one is saved, the other refused, never written over the first.
        {S("appointment"), {},
         [&l](Database& db) {
             // The table is emptied and one appointment at 200.00 saved with no prior, and its
             // load becomes the prior both clerks pass to Save.
             db.query(S("test"), S("DELETE FROM tbpAppointment"));
             clsAppointment::Save({S("000182"), S("ER"), {}, S("1"), {}, QDate(2024, 1, 2), S("200.00")}, std::nullopt);
             l.appointment = clsAppointment::Load(S("000182"));
         },
         [&l, amounts](int clerk) {
             return refusedAsFalse([&] {
                 // Refusals raised as errors become false through refusedAsFalse; clerk 0 asks
                 // 300.00 and clerk 1 400.00.
                 return clsAppointment::Save({S("000182"), S("ER"), {}, S("1"), {}, QDate(2024, 1, 2), amounts[clerk]},
                                             l.appointment);
             });
         },
         [amounts](Database&, const std::array<bool, 2>& saved) {
             return storedIsTheSaved(saved, clsAppointment::Load(S("000182"))->Salary, amounts);
         }},
        {S("appointment, new"), {},
         [](Database& db) { db.query(S("test"), S("DELETE FROM tbpAppointment")); },
         [amounts](int clerk) {
             return refusedAsFalse([&] {
                 return clsAppointment::Save({S("000182"), S("ER"), {}, S("1"), {}, QDate(2024, 1, 2), amounts[clerk]},
                                             std::nullopt);
             });
         },
         [amounts](Database&, const std::array<bool, 2>& saved) {
             return storedIsTheSaved(saved, clsAppointment::Load(S("000182"))->Salary, amounts);
         }},
        // Both clerks save the appraisal each opened: one is saved, the other refused; its rows once.
        {S("appraisal"),
         [&l](Database& db) {
             clsAppraisal a = appraisal();
             // Saved once in setUp; the row count afterwards is what every round must leave.
             a.Save();
             l.appraisalRows = appraisalRows(db);
         },
         [&l](Database&) {
             for (clsAppraisal& a : l.appraisals) {
                 a = clsAppraisal();
                 // Each clerk's appraisal gets the same three identity boxes before LoadSaved, so
                 // both hold the same saved appraisal.
                 for (int b : {int(AppraisalBox::EmployeeName), int(AppraisalBox::IdNumber), int(AppraisalBox::EvaluatedBy)})
                     a.setBox(b, appraisal().box(b));
                 a.LoadSaved();
             }
         },
         [&l](int clerk) {
             return refusedAsFalse([&] {
                 // Save gives no result, so reaching the next line counts as saved and a refusal
                 // arrives as a DatabaseError.
                 l.appraisals[std::size_t(clerk)].Save();
                 return true;
             });
         },
         [&l](Database& db, const std::array<bool, 2>& saved) {
             const QString problem = exactlyOne(saved);
             if (!problem.isEmpty())
                 return problem;
             const int rows = appraisalRows(db);
             // exactlyOne is checked first; the count must then equal the setUp count, so a save
             // that duplicated rows shows as a larger number.
             return rows == l.appraisalRows ? QString() : S("%1 rows, one save writes %2").arg(rows).arg(l.appraisalRows);
         }},
        {S("authorization remarks"), {},
         [](Database& db) { db.query(S("test"), S("DELETE FROM tbhAuthorization")); },
         [letters](int clerk) {
             // Each clerk loads the remarks for 000182 afresh on the payroll connection and saves
             // different text, so the table is emptied every round.
             clsAuthorizationRemarks remarks;
             remarks.Load(PayrollConnection(), S("000182"));
             return remarks.SaveIfChanged(PayrollConnection(), 101, S("ON LEAVE ") + letters[clerk]);
         },
         [](Database& db, const std::array<bool, 2>& saved) {
             const QString problem = both(saved);
             if (!problem.isEmpty())
                 return problem;
             const Recordset rs = db.query(S("test"), S("SELECT Remarks FROM tbhAuthorization"));
             // Both saves must succeed, yet only one row may be stored.
             return rs.rowCount() == 1 ? QString() : S("%1 rows, one was expected").arg(rs.rowCount());
         }},
    };
}

} // namespace

class tst_concurrentsaves_positions : public QObject {
    Q_OBJECT

private slots:
    // Prints the backend so a failure report shows which of the two it ran against.
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void twoClerksAtOnce_data()
    {
        QTest::addColumn<QString>("save");
        // The lambdas only capture this Loaded and are never called here; the list is built just
        // to read the scenario names.
        Loaded unused;
        for (const Scenario& s : scenarios(unused))
            QTest::newRow(qPrintable(s.name)) << s.name;
    }
    void twoClerksAtOnce()
    {
        QFETCH(QString, save);
        // Both employees are added before the scenario's own setUp, which several scenarios rely
        // on.
        TestDatabase t;
        addEmployee(t.db(), "000182", "CRUZ");
        addEmployee(t.db(), "000124", "REYES");
        Loaded loaded;
        const QVector<Scenario> all = scenarios(loaded);
        const Scenario* s = nullptr;
        // Looks the scenario up by its name; QVERIFY stops the row if none matches.
        for (const Scenario& candidate : all)
            if (candidate.name == save)
                s = &candidate;
        QVERIFY(s);
        if (s->setUp)
            s->setUp(t.db());
        // Indexed by round, then by clerk, as the save callback writes it and the check reads it.
        std::array<std::array<bool, 2>, Rounds> saved{};
        QStringList problems;
        TwoClerks clerks(t.url());
        // The clerks run Rounds rounds against t.url(); the reset callback and the check callback
        // both use the test's own connection t.db().
        const QVector<TwoClerks::Round> rounds = clerks.run(
            Rounds, [&](Database&, int clerk, int round) { saved[round][clerk] = s->save(clerk); },
            [&](int) {
                if (s->reset)
                    s->reset(t.db());
            },
            [&](int round, const TwoClerks::Round& outcome) {
                // An error a clerk reported is listed on its own, apart from what the check found
                // for that round.
                for (int c = 0; c < 2; ++c)
                    if (!outcome.clerk[c].error.isEmpty())
                        problems << S("round %1, clerk %2: %3").arg(round).arg(c).arg(outcome.clerk[c].error);
                const QString problem = s->check(t.db(), saved[round]);
                if (!problem.isEmpty())
                    problems << S("round %1: %2").arg(round).arg(problem);
            });
        // Fails once, with every problem from every round followed by the description of all
        // rounds.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n')) + S("\n") + TwoClerks::describe(rounds)));
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(tst_concurrentsaves_positions)
#include "tst_concurrentsaves_positions.moc"
