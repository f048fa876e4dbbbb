// The appraisal record without its window, on both backends: the checks before a save, the
// rating levels, the stored layout of a save, a save that keeps the stored appraisal when a
// row fails, the load of one evaluator's appraisal, and the editing rules of the grids and the
// placement and training entries.
#include "support/StoredAppraisal.h"
#include "support/TechnicalSkills.h"
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"

#include "appraisal/clsAppraisal.h"
#include "database/DatabaseError.h"
#include "database/Statement.h"
#include "platform/ui/EntryStatement.h"

#include <QtTest>

#include <algorithm>
#include <array>

namespace {

using S = QString;

int storedRows(Database& db, const QString& evaluator)
{
    return int(db.query(S("test"), S("SELECT COUNT(*) AS n FROM tbStaffAppraisal WHERE Evaluator = :E"),
                        {{S("E"), evaluator}})
                   .number(0, 0));
}

// An appraisal that passes the checks: two described jobs and the rated overall row.
clsAppraisal complete(const QString& evaluator = S("DELA CRUZ, JUAN"))
{
    clsAppraisal a;
    a.setBox(AppraisalBox::EmployeeName, S("SANTOS, ANA"));
    a.setBox(AppraisalBox::IdNumber, S("000001"));
    a.setBox(AppraisalBox::Position, S("NURSE I"));
    a.setBox(AppraisalBox::EvaluatedBy, evaluator);
    a.setPeriod(0, S("01/01/2024"));
    a.setPeriod(1, S("12/31/2024"));
    GridPos pos{1, 1};
    a.OpenJobCell(pos, AppraisalWindowSettings::Manager());
    a.JobTextEnter(pos, S("Keeps the ward's records"));
    a.JobRatingEnter(pos, S("4"));
    a.JobTextEnter(pos, S("On time"));
    a.AnotherJob(pos, true);   // row 2 and the overall row 3
    a.JobTextEnter(pos, S("Gives the medicines"));
    pos = {3, 2};
    a.JobRatingEnter(pos, S("3"));
    return a;
}

// The appraisal the doubled-rows tests store: three skills, the second rated; a potential;
// a placement on row 2 between two empty rows; one training line.
clsAppraisal rated(const QString& rating, int potential, const QString& training)
{
    clsAppraisal a = complete();
    a.LoadTechnicalSkills(S("1"));
    GridPos pos{2, 3};
    a.SkillRatingEnter(pos, rating);
    a.ChoosePotential(potential);
    a.setBox(AppraisalBox::PlacementPosition, S("NURSE II"));
    a.ChooseMovement(1);
    a.ChooseReadiness(0);
    pos = {2, 1};
    a.AddPosition(pos, {});
    a.setBox(AppraisalBox::TrainingEntry, training);
    pos = {1, 1};
    a.AddTraining(pos);
    return a;
}

// Two saves' rows written without taking turns: `order` says whose row comes next ('a' or
// 'b'), and the rest of both follow it, the first's before the second's.
void writeInterleaved(Database& db, const QVector<Statement>& a, const QVector<Statement>& b, const QString& order)
{
    int nextA = 0, nextB = 0;
    for (const QChar who : order) {
        if (who == QLatin1Char('a') && nextA < a.size())
            db.run(a.at(nextA++));
        else if (who == QLatin1Char('b') && nextB < b.size())
            db.run(b.at(nextB++));
    }
    while (nextA < a.size())
        db.run(a.at(nextA++));
    while (nextB < b.size())
        db.run(b.at(nextB++));
}

// A new appraisal that loads the stored one of `like`'s employee and evaluator.
clsAppraisal loadOf(const clsAppraisal& like)
{
    clsAppraisal loaded;
    loaded.LoadTechnicalSkills(S("1"));
    for (int b : {int(AppraisalBox::EmployeeName), int(AppraisalBox::IdNumber), int(AppraisalBox::EvaluatedBy)})
        loaded.setBox(b, like.box(b));
    if (!loaded.LoadSaved())
        qFatal("the appraisal was not loaded");
    return loaded;
}

} // namespace

class tst_appraisalrecord : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void ratingLevels_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("level");
        QTest::newRow("5") << "5" << "Exceptional";
        QTest::newRow("4") << "4" << "Above Standard";
        QTest::newRow("3") << "3" << "Standard";
        QTest::newRow("2") << "2" << "Below Standard";
        QTest::newRow("1") << "1" << "Marginal";
        QTest::newRow("NA") << "NA" << "Not applicable";
        QTest::newRow("blank") << " " << "Not applicable";
    }
    void ratingLevels()
    {
        QFETCH(QString, rating);
        QFETCH(QString, level);
        QCOMPARE(clsAppraisal::RatingLevel(rating), level);
    }

    void validateAppraisal_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        const int passed = int(clsAppraisal::Check::Passed);
        const int overall = int(clsAppraisal::Check::OverallRow);
        const int missing = int(clsAppraisal::Check::MissingFields);
        const int period = int(clsAppraisal::Check::Period);
        const QString rate = S("Please rate the overall performance of the employee located in the last row.");
        const QString complete = S("Please complete the neccesary fields before saving");
        QTest::newRow("complete") << "" << passed << "";
        QTest::newRow("overall row unrated") << "overall" << overall << rate;
        QTest::newRow("no job at all: overall row not examined") << "nojobs" << passed << "";
        QTest::newRow("no evaluator") << "evaluator" << missing << complete;
        QTest::newRow("no position") << "position" << missing << complete;
        QTest::newRow("no name") << "name" << missing << complete;
        QTest::newRow("period start shows only its mask") << "mask" << missing << complete;
        QTest::newRow("period end no date") << "baddate" << period << "Invalid Date!";
        QTest::newRow("period end before start") << "order" << period << "End Date must be greater than Start Date";
        QTest::newRow("overall comes before the fields") << "overall+name" << overall << rate;
    }
    void validateAppraisal()
    {
        QFETCH(QString, change);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        clsAppraisal a = complete();
        GridPos overallRow{3, 0};
        if (change.startsWith(S("overall")))
            a.DeleteKeyJob(overallRow);   // the last row loses its rating and level
        if (change.endsWith(S("name")))
            a.setBox(AppraisalBox::EmployeeName, S(""));
        if (change == S("nojobs")) {
            GridPos p{1, 0};
            QVERIFY(!a.DeleteAsksAll());
            a.DeleteJobRows(p);   // the rows below move up
            QCOMPARE(a.job().size(), 2);
            QCOMPARE(p.row, 2);
            QVERIFY(a.DeleteAsksAll());
            a.DeleteJobRows(p);   // all of them
            QCOMPARE(a.job().size(), 1);
            QCOMPARE(a.job().first().at(0), S("1"));
        }
        if (change == S("evaluator"))
            a.setBox(AppraisalBox::EvaluatedBy, S(""));
        if (change == S("position"))
            a.setBox(AppraisalBox::Position, S(""));
        if (change == S("mask"))
            a.setPeriod(0, S("--/--/----"));
        if (change == S("baddate"))
            a.setPeriod(1, S("13/45/2024"));
        if (change == S("order"))
            a.setPeriod(1, S("01/01/2024"));
        const clsAppraisal::CheckResult r = a.ValidateAppraisal();
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.message, message);
    }

    // Twelve skills, two jobs and the overall row, no placement, one training line: 21 rows
    // of 33 values each, the shared values in every row and each type's own in its place.
    void saveStatementsFollowTheStoredLayout()
    {
        TestDatabase t;
        t.fileEmployees({S("000001")});
        addTechnicalSkills(t.db(), S("1"), 12);
        clsAppraisal a = complete();
        QVERIFY(!a.LoadTechnicalSkills(S("1")));
        a.setBox(AppraisalBox::TrainingEntry, S("Infection control"));
        GridPos training{1, 1};
        QVERIFY(a.AddTraining(training));
        a.ChoosePotential(1);
        const QVector<Statement> rows = a.SaveStatements();
        QCOMPARE(rows.size(), 3 + 12 + 1 + 3 + 2);
        QStringList types;
        for (const Statement& s : rows) {
            QCOMPARE(s.procedure(), S("sp_SaveStaffAppraisal"));
            QCOMPARE(s.values().size(), 33);
            types << s.values().at(0).value().toString();
            QCOMPARE(s.values().at(1).value().toString(), S("000001"));
            QCOMPARE(s.values().at(2).value().toDate(), QDate(2024, 1, 1));
            QCOMPARE(s.values().at(11).value().toString(), S("DELA CRUZ, JUAN"));
        }
        QCOMPARE(types.join(S("")), S("111") + S("2").repeated(12) + S("3") + S("444") + S("55"));
        const auto own = [](const Statement& s) {
            QStringList out;
            for (int v = 13; v < 33; ++v)
                out << (s.values().at(v).kind() == SqlValue::Kind::Null ? S("NULL") : s.values().at(v).value().toString());
            return out;
        };
        QStringList job = own(rows.at(0));
        QCOMPARE(job.mid(0, 5), (QStringList{"1", "Keeps the ward's records", "4", "Above Standard", "On time"}));
        // values 19 to 33: empty, the rate (25) NULL
        QCOMPARE(job.mid(5).join(S("|")), S("||||||NULL||||||||"));
        QStringList potential = own(rows.at(15));
        QCOMPARE(potential.mid(11, 3),
                 (QStringList{"4", "High Potential",
                              "Demonstrates greater capability for advancement compared to peers: promotable at least two levels"}));
        QCOMPARE(rows.at(15).values().at(24).kind(), SqlValue::Kind::Number);
        QCOMPARE(own(rows.at(19)).mid(18), (QStringList{"1", "Infection control"}));
        QCOMPARE(own(rows.at(20)).mid(18), (QStringList{"2", ""}));
    }

    // A save replaces the pair's rows whatever their period, keeps another evaluator's, and
    // reads back the same; an apostrophe is stored as typed.
    void saveReplacesThePairAndLoadsItBack()
    {
        TestDatabase t;
        t.fileEmployees({S("000001")});
        addTechnicalSkills(t.db(), S("1"), 3);
        clsAppraisal first = complete();
        first.LoadTechnicalSkills(S("1"));
        first.ChoosePotential(0);
        first.Save();
        QVERIFY(!first.changed());
        clsAppraisal other = complete(S("REYES, O'NEIL"));
        other.ChoosePotential(4);
        other.Save();
        QCOMPARE(storedRows(t.db(), S("REYES, O'NEIL")), 3 + 1 + 1 + 3 + 1);

        clsAppraisal second = loadOf(first);
        second.setPeriod(0, S("01/01/2025"));
        second.setPeriod(1, S("06/30/2025"));
        second.Save();
        QCOMPARE(storedRows(t.db(), S("DELA CRUZ, JUAN")), int(second.SaveStatements().size()));

        clsAppraisal loaded;
        loaded.setBox(AppraisalBox::EmployeeName, S("SANTOS, ANA"));
        loaded.setBox(AppraisalBox::IdNumber, S("000001"));
        loaded.setBox(AppraisalBox::EvaluatedBy, S("REYES, O'NEIL"));
        QVERIFY(loaded.LoadSaved());
        QVERIFY(!loaded.changed());
        QCOMPARE(loaded.job(), other.job());
        QCOMPARE(loaded.placement(), other.placement());
        QCOMPARE(loaded.box(AppraisalBox::Rate3), S("1"));
        QCOMPARE(loaded.PotentialOption(), 4);
        QCOMPARE(loaded.box(AppraisalBox::Definition3), clsAppraisal::Potentials()[4].definition);
    }

    // A reopened appraisal shows every value it was stored with, so saving it again stores
    // them unchanged; with nothing stored for the pair the boxes keep what was typed.
    void aReopenedAppraisalSavesWhatItHeld()
    {
        TestDatabase t;
        t.fileEmployees({S("000001")});
        clsAppraisal typed = complete();
        const QList<std::pair<int, QString>> values = {
            {AppraisalBox::Unit, S("WARD 3")}, {AppraisalBox::ManagerName, S("LIM, ROSA")},
            {AppraisalBox::ManagerTitle, S("HEAD NURSE")}, {AppraisalBox::Department, S("NURSING")},
            {AppraisalBox::BasicPurpose, S("Cares for the ward's patients")}};
        for (const auto& [box, text] : values)
            typed.setBox(box, text);
        typed.ChooseRater(0);
        typed.Save();
        const QStringList before = storedAppraisalSharedValues(t.db());
        QCOMPARE(before.size(), 1);

        clsAppraisal reopened;
        reopened.setBox(AppraisalBox::EmployeeName, S("SANTOS, A."));   // as the employee pick wrote it
        reopened.setBox(AppraisalBox::IdNumber, S("000001"));
        reopened.setBox(AppraisalBox::EvaluatedBy, S("DELA CRUZ, JUAN"));
        QVERIFY(reopened.LoadSaved());
        QVERIFY(!reopened.changed());
        for (int box = AppraisalBox::EmployeeName; box <= AppraisalBox::Rater; ++box)
            QCOMPARE(reopened.box(box), typed.box(box));
        QCOMPARE(reopened.box(AppraisalBox::Rater), S("Unit Head Appraisal"));
        QCOMPARE(reopened.periodStart(), S("01/01/2024"));
        QCOMPARE(reopened.periodEnd(), S("12/31/2024"));
        QCOMPARE(int(reopened.ValidateAppraisal().outcome), int(clsAppraisal::Check::Passed));
        reopened.Save();
        QCOMPARE(storedAppraisalSharedValues(t.db()), before);

        clsAppraisal fresh;
        fresh.setBox(AppraisalBox::EmployeeName, S("SANTOS, ANA"));
        fresh.setBox(AppraisalBox::IdNumber, S("000001"));
        fresh.setBox(AppraisalBox::ManagerName, S("TYPED"));
        fresh.setBox(AppraisalBox::EvaluatedBy, S("NOBODY YET"));
        QVERIFY(fresh.LoadSaved());
        QCOMPARE(fresh.box(AppraisalBox::ManagerName), S("TYPED"));
        QCOMPARE(fresh.box(AppraisalBox::EmployeeName), S("SANTOS, ANA"));
    }

    // Rows stored twice, as two saves at once could leave them before saves took turns (each
    // deleted the rows before either wrote), in whatever order the two wrote them: the load
    // shows each row once, in its place (a placement on row 2 between two empty rows), with
    // the potential, and the next save stores them once; loading and saving again keeps them.
    void doubledRowsLoadAndSaveOnce_data()
    {
        // Which copy writes its next row: 'a' the first, 'b' the second; the rest follow.
        QTest::addColumn<QString>("order");
        QTest::newRow("one after the other") << S("");
        QTest::newRow("row by row") << S("ab").repeated(40);
        QTest::newRow("the second inside the first") << S("aa") + S("b").repeated(9) + S("a").repeated(12);
        QTest::newRow("the first inside the second") << S("b").repeated(5) + S("a").repeated(16) + S("bab");
    }
    void doubledRowsLoadAndSaveOnce()
    {
        QFETCH(QString, order);
        TestDatabase t;
        t.fileEmployees({S("000001")});
        addTechnicalSkills(t.db(), S("1"), 3);
        const clsAppraisal stored = rated(S("5"), 0, S("Triage"));
        writeInterleaved(t.db(), stored.SaveStatements(), stored.SaveStatements(), order);
        const int once = int(stored.SaveStatements().size());
        QCOMPARE(storedRows(t.db(), S("DELA CRUZ, JUAN")), 2 * once);

        for (int cycle = 0; cycle < 2; ++cycle) {
            clsAppraisal loaded = loadOf(stored);
            QCOMPARE(loaded.job(), stored.job());
            QCOMPARE(loaded.skills(), stored.skills());
            QCOMPARE(loaded.placement(), stored.placement());
            QCOMPARE(loaded.training(), stored.training());
            QCOMPARE(loaded.box(AppraisalBox::Rate3), stored.box(AppraisalBox::Rate3));
            loaded.Save();
            QCOMPARE(storedRows(t.db(), S("DELA CRUZ, JUAN")), once);
        }
    }

    // Two clerks' different saves written together: a row of either that has no twin in the
    // other is kept, the rows both wrote are shown once, and the potential written last shows.
    void differingCopiesKeepEveryRowOnce_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("one after the other") << S("");
        QTest::newRow("row by row") << S("ab").repeated(40);
    }
    void differingCopiesKeepEveryRowOnce()
    {
        QFETCH(QString, order);
        TestDatabase t;
        t.fileEmployees({S("000001")});
        addTechnicalSkills(t.db(), S("1"), 3);
        const clsAppraisal first = rated(S("5"), 0, S("Triage"));
        const clsAppraisal second = rated(S("2"), 3, S("Wound care"));
        writeInterleaved(t.db(), first.SaveStatements(), second.SaveStatements(), order);
        const auto sorted = [](clsAppraisal::Grid rows) {
            std::sort(rows.begin(), rows.end());
            return rows;
        };
        // Every row either save wrote, each once.
        const auto both = [&sorted](const clsAppraisal::Grid& a, const clsAppraisal::Grid& b) {
            clsAppraisal::Grid rows = a;
            for (const QStringList& row : b)
                if (!rows.contains(row))
                    rows << row;
            return sorted(rows);
        };
        clsAppraisal loaded = loadOf(second);
        QCOMPARE(sorted(loaded.job()), both(first.job(), second.job()));
        QCOMPARE(sorted(loaded.skills()), both(first.skills(), second.skills()));
        QCOMPARE(loaded.skills().size(), 4);
        QCOMPARE(sorted(loaded.training()), both(first.training(), second.training()));
        QCOMPARE(loaded.placement(), second.placement());
        QCOMPARE(loaded.box(AppraisalBox::Rate3), second.box(AppraisalBox::Rate3));
        loaded.Save();
        const int kept = int(loaded.SaveStatements().size());
        clsAppraisal again = loadOf(second);
        QCOMPARE(again.job(), loaded.job());
        QCOMPARE(again.skills(), loaded.skills());
        QCOMPARE(again.training(), loaded.training());
        QCOMPARE(storedRows(t.db(), S("DELA CRUZ, JUAN")), kept);
    }

    // The potential shown is this evaluator's: one without a potential of their own keeps
    // what the boxes held, even when another evaluator rated the employee.
    void anotherEvaluatorsPotentialIsNotShown()
    {
        TestDatabase t;
        t.fileEmployees({S("000001")});
        clsAppraisal rated = complete(S("FIRST"));
        rated.ChoosePotential(0);
        rated.Save();
        clsAppraisal unrated = complete(S("SECOND"));
        unrated.Save();
        clsAppraisal loaded;
        loaded.setBox(AppraisalBox::EmployeeName, S("SANTOS, ANA"));
        loaded.setBox(AppraisalBox::IdNumber, S("000001"));
        loaded.setBox(AppraisalBox::EvaluatedBy, S("SECOND"));
        QVERIFY(loaded.LoadSaved());
        QCOMPARE(loaded.box(AppraisalBox::Rate3), S(""));
        QCOMPARE(loaded.PotentialOption(), -1);
        QCOMPARE(loaded.SaveStatements().at(4).values().at(24).kind(), SqlValue::Kind::Null);
    }

    // A new appraisal of an employee and evaluator that have one on file is refused, naming it
    // and how to open it, and leaves it as stored; once opened (Enter in "Evaluated by") it
    // saves, and so does the appraisal saved from here, saved again. Another evaluator's is new.
    void aNewAppraisalNeverReplacesOneOnFile()
    {
        TestDatabase t;
        t.fileEmployees({S("000001")});
        clsAppraisal first = complete();
        first.Save();
        first.setBox(AppraisalBox::BasicPurpose, S("saved from here, saved again"));
        first.Save();
        const QStringList stored = storedAppraisalSharedValues(t.db());
        const int rows = storedRows(t.db(), S("DELA CRUZ, JUAN"));

        clsAppraisal added = complete();
        added.setPeriod(0, S("01/01/2025"));
        added.setPeriod(1, S("06/30/2025"));
        added.setBox(AppraisalBox::ManagerName, S("ANOTHER CLERK'S"));
        try {
            added.Save();
            QFAIL("a new appraisal was written over the one on file");
        } catch (const RowOnFileError& e) {
            const QString message = e.message();
            for (const QString& part : {S("SANTOS, ANA"), S("000001"), S("DELA CRUZ, JUAN"), S("01/01/2024 to 12/31/2024"),
                                        S("Enter in \"Evaluated by\"")})
                QVERIFY2(message.contains(part), qPrintable(message));
        }
        QVERIFY(added.changed());
        QCOMPARE(storedAppraisalSharedValues(t.db()), stored);
        QCOMPARE(storedRows(t.db(), S("DELA CRUZ, JUAN")), rows);

        clsAppraisal opened = loadOf(added);
        opened.setBox(AppraisalBox::ManagerName, S("LIM, ROSA"));
        opened.Save();
        QCOMPARE(loadOf(added).box(AppraisalBox::ManagerName), S("LIM, ROSA"));

        clsAppraisal other = complete(S("REYES, OSCAR"));
        other.Save();
        QCOMPARE(storedRows(t.db(), S("REYES, OSCAR")), rows);
    }

    // An opened appraisal that another user saved or removed since it was opened is refused,
    // nothing written; opened again, it saves.
    void anOpenedAppraisalChangedSinceIsRefused_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("saved by another user") << false;
        QTest::newRow("removed by another user") << true;
    }
    void anOpenedAppraisalChangedSinceIsRefused()
    {
        QFETCH(bool, removed);
        TestDatabase t;
        t.fileEmployees({S("000001")});
        complete().Save();
        clsAppraisal mine = loadOf(complete());
        if (removed) {
            t.db().query(S("test"), S("DELETE FROM tbStaffAppraisal"));
        } else {
            clsAppraisal theirs = loadOf(complete());
            theirs.setBox(AppraisalBox::ManagerName, S("THEIRS"));
            theirs.Save();
        }
        const QStringList before = storedAppraisalSharedValues(t.db());
        mine.setBox(AppraisalBox::ManagerName, S("MINE"));
        try {
            mine.Save();
            QFAIL("the appraisal was saved over another user's change");
        } catch (const RowOnFileError&) {
            QFAIL("an opened appraisal was refused as a new one");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().contains(S("another user saved or removed")), qPrintable(e.message()));
        }
        QVERIFY(mine.changed());
        QCOMPARE(storedAppraisalSharedValues(t.db()), before);

        // Opened again as it is now (or, removed, as a new appraisal), it saves.
        QVERIFY(mine.LoadSaved());
        mine.setBox(AppraisalBox::ManagerName, S("MINE"));
        mine.Save();
        QCOMPARE(storedAppraisalSharedValues(t.db()).size(), 1);
        QVERIFY(storedAppraisalSharedValues(t.db()).first().contains(S("|MINE|")));
    }

    // Two clerks save at once, each on a connection of its own: both the appraisal they opened,
    // or both a new one of the same employee and evaluator. One is saved, the other refused,
    // and the rows on file are the saved one's, once.
    void twoClerksSaveOneAppraisal_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("both opened it") << true;
        QTest::newRow("both add it") << false;
    }
    void twoClerksSaveOneAppraisal()
    {
        QFETCH(bool, opened);
        TestDatabase t;
        t.fileEmployees({S("000001")});
        const QString names[2] = {S("CLERK ONE"), S("CLERK TWO")};
        std::array<clsAppraisal, 2> appraisals;
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(
            8, [&](Database&, int clerk, int) { appraisals[std::size_t(clerk)].Save(); },
            [&](int) {
                t.db().query(S("test"), S("DELETE FROM tbStaffAppraisal"));
                if (opened)
                    complete().Save();
                for (int c = 0; c < 2; ++c) {
                    appraisals[std::size_t(c)] = opened ? loadOf(complete()) : complete();
                    appraisals[std::size_t(c)].setBox(AppraisalBox::ManagerName, names[c]);
                }
            },
            [&](int round, const TwoClerks::Round& r) {
                QVERIFY2(r.savedCount() == 1, qPrintable(S("round %1: ").arg(round) + TwoClerks::describe({r})));
                const int saved = r.clerk[0].saved ? 0 : 1;
                QVERIFY2(r.clerk[1 - saved].error.contains(opened ? S("another user saved") : S("is already on file")),
                         qPrintable(r.clerk[1 - saved].error));
                const QStringList shared = storedAppraisalSharedValues(t.db());
                QCOMPARE(shared.size(), 1);
                QVERIFY(shared.first().contains(S("|") + names[saved] + S("|")));
                QCOMPARE(storedRows(t.db(), S("DELA CRUZ, JUAN")), int(appraisals[std::size_t(saved)].SaveStatements().size()));
            });
        QCOMPARE(rounds.size(), 8);
    }

    // A row that cannot be stored leaves the stored appraisal as it was.
    void aFailingRowKeepsTheStoredAppraisal()
    {
        TestDatabase t;
        t.fileEmployees({S("000001")});
        clsAppraisal a = complete();
        a.Save();
        const int before = storedRows(t.db(), S("DELA CRUZ, JUAN"));
        a.setBox(AppraisalBox::BasicPurpose, S("bad") + QChar(1));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, a.Save());
        QVERIFY(a.changed());
        QCOMPARE(storedRows(t.db(), S("DELA CRUZ, JUAN")), before);
    }

    void skillListByWindowAndType()
    {
        TestDatabase t;
        t.fileEmployees({S("000001")});
        addTechnicalSkills(t.db(), S("1"), 20);
        addTechnicalSkills(t.db(), S("2"), 21);
        const AppraisalSettings& manager = AppraisalWindowSettings::Manager();
        const AppraisalSettings& staff = AppraisalWindowSettings::Staff();
        QCOMPARE(clsAppraisal::SkillsCode(manager, S("Manager")), S("2"));
        QCOMPARE(clsAppraisal::SkillsCode(manager, S("manager")), S("1"));
        QCOMPARE(clsAppraisal::SkillsCode(manager, S("Staff")), S("1"));
        QCOMPARE(clsAppraisal::SkillsCode(staff, S("Manager")), S("1"));
        clsAppraisal a;
        QVERIFY(a.LoadTechnicalSkills(S("2")));
        QCOMPARE(a.skills().size(), 21);
        QCOMPARE(a.skills().at(1).at(1), S("SKILL 2-2"));
        QVERIFY(!a.LoadTechnicalSkills(S("1")));
        QVERIFY(!a.LoadTechnicalSkills(S("9")));   // an empty list keeps the grid
        QCOMPARE(a.skills().size(), 20);
    }

    // One described job: No appends the overall row; Yes a new job row and the overall row;
    // Yes on the overall row appends nothing.
    void jobRowsAndTheOverallRow()
    {
        const AppraisalSettings& manager = AppraisalWindowSettings::Manager();
        clsAppraisal no;
        GridPos pos{1, 1};
        QCOMPARE(no.OpenJobCell(pos, manager), clsAppraisal::CellEditor::Text);
        no.JobTextEnter(pos, S("A"));
        QCOMPARE(pos.col, 2);
        pos.col = 4;
        QVERIFY(no.JobTextEnter(pos, S("done")));
        no.AnotherJob(pos, false);
        QCOMPARE(no.job().size(), 2);
        QCOMPARE(no.job().at(1).at(1), clsAppraisal::OverallRating);
        QCOMPARE(pos.row, 1);
        QCOMPARE(pos.col, 4);

        clsAppraisal yes;
        pos = {1, 1};
        yes.JobTextEnter(pos, S("A"));
        pos.col = 4;
        yes.AnotherJob(pos, true);
        QCOMPARE(yes.job().size(), 3);
        QCOMPARE(yes.job().at(2).at(4), clsAppraisal::OverallComments);
        QCOMPARE(pos.row, 2);
        QCOMPARE(pos.col, 1);
        QCOMPARE(yes.job().at(1).at(0), S("2"));
        pos = {3, 4};
        yes.AnotherJob(pos, true);
        QCOMPARE(yes.job().size(), 3);
        QCOMPARE(pos.row, 2);

        // Add with every row described inserts above the overall row, which stays last.
        pos = {2, 1};
        yes.JobTextEnter(pos, S("B"));
        pos = {3, 1};
        yes.AddJobRow(pos);
        QCOMPARE(yes.job().size(), 4);
        QCOMPARE(yes.job().last().at(1), clsAppraisal::OverallRating);
        QCOMPARE(pos.row, 3);
        QCOMPARE(yes.job().at(3).at(0), S("4"));
        // Add again while row 3 is empty selects it.
        pos = {1, 4};
        yes.AddJobRow(pos);
        QCOMPARE(pos.row, 3);
        QCOMPARE(yes.job().size(), 4);
        // The staff window opens nothing on the last row's accountability.
        QCOMPARE(yes.OpenJobCell({4, 1}, AppraisalWindowSettings::Staff()), clsAppraisal::CellEditor::None);
        QCOMPARE(yes.OpenJobCell({4, 4}, AppraisalWindowSettings::Staff()), clsAppraisal::CellEditor::Text);
        // The Delete key on the last row empties its cells and keeps it.
        pos = {4, 2};
        QVERIFY(yes.DeleteKeyJob(pos));
        QCOMPARE(yes.job().size(), 4);
        QCOMPARE(yes.job().last().join(S("")), S(""));
        // In the middle, the rows below move up and are numbered again.
        pos = {1, 1};
        yes.DeleteKeyJob(pos);
        QCOMPARE(yes.job().size(), 3);
        QCOMPARE(yes.job().at(0).at(1), S("B"));
        QCOMPARE(yes.job().at(2).at(0), S("3"));
    }

    void ratingListEnter()
    {
        clsAppraisal a;
        GridPos pos{1, 2};
        QVERIFY(!a.JobRatingEnter(pos, S("")));
        QCOMPARE(pos.col, 2);
        QVERIFY(!a.changed());
        QVERIFY(a.JobRatingEnter(pos, S("NA")));
        QCOMPARE(a.job().at(0).at(3), S("Not applicable"));
        QCOMPARE(pos.col, 4);
        QVERIFY(a.changed());
    }

    // Rows 1 to 3 take a placement each; the same position elsewhere is refused; a filled row
    // asks before it changes; the selection goes round.
    void addPosition()
    {
        clsAppraisal a;
        GridPos pos{1, 1};
        int asked = 0;
        const auto answer = [&](bool yes) {
            return [&asked, yes](int row) {
                asked = row;
                return yes;
            };
        };
        const auto entry = [&](const QString& position) {
            a.setBox(AppraisalBox::PlacementPosition, position);
            a.ChooseMovement(1);
            a.ChooseReadiness(2);
        };
        a.setBox(AppraisalBox::PlacementPosition, S("NURSE II"));
        QCOMPARE(a.AddPosition(pos, answer(true)), clsAppraisal::AddPositionResult::Incomplete);
        for (const QString& p : {S("NURSE II"), S("NURSE III"), S("HEAD NURSE")}) {
            entry(p);
            QCOMPARE(a.AddPosition(pos, answer(true)), clsAppraisal::AddPositionResult::Written);
        }
        QCOMPARE(asked, 0);
        QCOMPARE(pos.row, 1);
        QCOMPARE(a.placement().at(2), (QStringList{"3", "HEAD NURSE", "Promotion", "Betweeen 6-12 months"}));
        QCOMPARE(a.box(AppraisalBox::PlacementPosition), S(""));

        entry(S("HEAD NURSE"));
        QCOMPARE(a.AddPosition(pos, answer(true)), clsAppraisal::AddPositionResult::AlreadyRecommended);
        QCOMPARE(pos.row, 1);
        QCOMPARE(a.placement().at(0).at(1), S("NURSE II"));

        entry(S("NURSE II"));   // the row's own position: a change, asked
        QCOMPARE(a.AddPosition(pos, answer(false)), clsAppraisal::AddPositionResult::Declined);
        QCOMPARE(asked, 1);
        QCOMPARE(pos.row, 2);
        pos.row = 3;
        entry(S("CHIEF NURSE"));
        QCOMPARE(a.AddPosition(pos, answer(true)), clsAppraisal::AddPositionResult::Written);
        QCOMPARE(asked, 3);
        QCOMPARE(pos.row, 1);
        QCOMPARE(a.placement().at(2).at(1), S("CHIEF NURSE"));

        const clsAppraisal::PlacementOptions picked = a.PickPlacementRow(2);
        QCOMPARE(picked.movement, 1);
        QCOMPARE(picked.readiness, 2);
        QCOMPARE(a.box(AppraisalBox::PlacementPosition), S("NURSE III"));
        clsAppraisal blank;
        QCOMPARE(blank.PickPlacementRow(1).movement, -1);
        QCOMPARE(blank.box(AppraisalBox::PlacementPosition), S(""));
    }

    void trainingLines()
    {
        clsAppraisal a;
        GridPos pos{1, 1};
        QVERIFY(!a.AddTraining(pos));
        QVERIFY(!a.changed());
        for (const QString& line : {S("A"), S("B"), S("C")}) {
            a.setBox(AppraisalBox::TrainingEntry, line);
            QVERIFY(a.AddTraining(pos));
        }
        QCOMPARE(a.training().size(), 4);
        QCOMPARE(pos.row, 4);
        QCOMPARE(a.box(AppraisalBox::TrainingEntry), S(""));
        // Editing an earlier row replaces its text and appends nothing.
        pos.row = 2;
        a.PickTrainingRow(2);
        QCOMPARE(a.box(AppraisalBox::TrainingEntry), S("B"));
        a.setBox(AppraisalBox::TrainingEntry, S("B2"));
        a.AddTraining(pos);
        QCOMPARE(a.training().size(), 4);
        QCOMPARE(a.training().at(1).at(1), S("B2"));
        // Delete moves the rows below up and numbers them again.
        pos.row = 1;
        a.DeleteTraining(pos);
        QCOMPARE(a.training().size(), 3);
        QCOMPARE(a.training().at(0), (QStringList{"1", "B2"}));
        QCOMPARE(a.training().at(1), (QStringList{"2", "C"}));
        QCOMPARE(a.training().at(2), (QStringList{"3", ""}));
    }

    // Every kind of edit marks the appraisal changed.
    void everyEditMarksTheAppraisalChanged_data()
    {
        QTest::addColumn<int>("kind");
        const char* kinds[] = {"box", "period", "potential", "placement", "training", "rater"};
        for (int k = 0; k < 6; ++k)
            QTest::newRow(kinds[k]) << k;
    }
    void everyEditMarksTheAppraisalChanged()
    {
        QFETCH(int, kind);
        clsAppraisal a;
        GridPos pos{1, 1};
        switch (kind) {
        case 0: a.setBox(AppraisalBox::ManagerName, S("X")); break;
        case 1: a.setPeriod(0, S("01/01/2024")); break;
        case 2: a.ChoosePotential(2); break;
        case 3:
            a.setBox(AppraisalBox::PlacementPosition, S("X"));
            a.ChooseMovement(0);
            a.ChooseReadiness(0);
            a.setChanged(false);
            a.AddPosition(pos, {});
            break;
        case 4:
            a.setBox(AppraisalBox::TrainingEntry, S("X"));
            a.setChanged(false);
            a.AddTraining(pos);
            break;
        case 5: QVERIFY(!a.ChooseRater(1)); break;
        }
        QVERIFY(a.changed());
        if (kind == 5) {
            QCOMPARE(a.box(AppraisalBox::Rater), S("Peer Appraisal"));
            QVERIFY(a.ChooseRater(3));
            QCOMPARE(a.box(AppraisalBox::Rater), S(""));
        }
    }
};

QTEST_MAIN(tst_appraisalrecord)
#include "tst_appraisalrecord.moc"
