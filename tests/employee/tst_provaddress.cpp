// The provincial address: its load and save through the procedures, when Save is enabled,
// no address for an empty employee number, and the window's keys offscreen.

#include "employee/EmployeeWindows.h"
#include "employee/clsEmployeeProfile.h"
#include "employee/clsProvAddress.h"
#include "employee/frmProvAddress.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/WindowCatalogue.h"
#include "startup/modPersonnel.h"
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <array>

namespace {

using F = clsProvAddress::Field;

// Stands in for the place-name lookup that Load is given: ZIP code "4000" gives "LIPA CITY" and
// every other code, an empty one included, gives "UNKNOWN".
QString describe(const QString& zip) { return zip == QLatin1String("4000") ? QStringLiteral("LIPA CITY") : QStringLiteral("UNKNOWN"); }

// Counts every stored provincial address whatever its employee. Each test files only employee
// 000123, so a count of 0 or 1 tells whether anything was written.
int countAddresses(Database& db)
{
    return db.query(QStringLiteral("test"), QStringLiteral("SELECT Empnum FROM tbpEmployeeProvAddress")).rowCount();
}

} // namespace

class tst_provaddress : public QObject {
    Q_OBJECT

private slots:
    // The window tests find frmProvAddress by name in WindowCatalogue::Find, so the employee
    // windows are registered once before any test runs.
    void initTestCase() { RegisterEmployeeWindows(); }

    // Each test function gets a fresh database with employee 000123 on file, so no address or
    // window state carries over from one test to the next.
    void init()
    {
        db_ = std::make_unique<TestDatabase>();
        db_->fileEmployees({QStringLiteral("000123")});
        // The shared lookup is rebuilt on this test's database and given the one ZIP entry, 4000
        // as LIPA CITY, that the F3 pick in windowKeys chooses from.
        objTabulon = std::make_unique<clsTabulon>(db_->db());
        objTabulon->objZIPCode().addItem(QStringLiteral("4000"), QStringLiteral("LIPA CITY"));
    }

    // Teardown runs in reverse of setup. The window is unloaded and its deferred deletion
    // delivered first, then the lookup, the profile and finally the database are released.
    void cleanup()
    {
        Windows::Unload<frmProvAddress>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        objTabulon.reset();
        ReleaseEmployeeProfile();
        db_.reset();
    }

    // The statement as the system has always written it; what it stores reads back, and a
    // second save replaces the first.
    void savesAndReadsBack()
    {
        clsProvAddress a;
        a.Empnum = QStringLiteral("000123");
        clsEmployeeProfile profile;
        a.Load(profile, describe);
        // Employee 000123 has no address yet, so Load leaves every box empty, gives no place name
        // and keeps Save disabled.
        QVERIFY(a.text(F::Street).isEmpty() && a.PlaceName().isEmpty() && !a.SaveEnabled());

        a.setText(F::Street, QStringLiteral("A"));
        a.setText(F::Barangay, QStringLiteral("B"));
        a.setText(F::ZIPCode, QStringLiteral("4000"));
        // The statement quotes the employee number, street, barangay and ZIP code in that order.
        // The place name is not among them.
        QCOMPARE(a.SaveStatement().text(), QStringLiteral("sp_SaveEmployeeProvAddress '000123','A','B','4000'"));
        QVERIFY(a.Save(db_->db()));
        // A successful save clears the unsaved mark.
        QVERIFY(!a.SaveEnabled());

        // Backquotes in the street must come back exactly as typed.
        a.setText(F::Street, QStringLiteral("Rizal St. `Purok 2`"));
        QVERIFY(a.Save(db_->db()));
        clsProvAddress b;
        b.Empnum = QStringLiteral("000123");
        b.Load(profile, describe);
        QCOMPARE(b.text(F::Street), QStringLiteral("Rizal St. `Purok 2`"));
        QCOMPARE(b.text(F::Barangay), QStringLiteral("B"));
        QCOMPARE(b.text(F::ZIPCode), QStringLiteral("4000"));
        QCOMPARE(b.PlaceName(), QStringLiteral("LIPA CITY"));
        // Two saves for one employee leave one row, so the second save replaced the first.
        QCOMPARE(countAddresses(db_->db()), 1);
    }

    // An address is filed under an employee: with no number nothing is sent at all.
    void refusesAnEmptyEmployeeNumber()
    {
        // Both a null number and one of only spaces count as no employee.
        for (const QString& empnum : {QString(), QStringLiteral("   ")}) {
            clsProvAddress a;
            a.Empnum = empnum;
            a.setText(F::Street, QStringLiteral("A"));
            // Save returns false rather than throwing, and Save stays enabled because the typed
            // street is still unsaved.
            QVERIFY(!a.Save(db_->db()));
            QVERIFY(a.SaveEnabled());
        }
        QCOMPARE(countAddresses(db_->db()), 0);
    }

    // Save is the only mark of unsaved changes. Steps: "load" (stored address A/B/4000 or,
    // for "load-empty", none), "type" (street gets X), "clear", "pick" (ZIP 4000 from the
    // list), "retype" (street set to what it holds), "save".
    void saveEnabled_data()
    {
        // Each row gives the steps to run, then the expected SaveEnabled and PlaceName once the
        // last step is done.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("placeName");
        QTest::newRow("opened") << QStringList{"load"} << false << "LIPA CITY";
        QTest::newRow("opened without an address") << QStringList{"load-empty"} << false << "";
        QTest::newRow("typing") << QStringList{"load", "type"} << true << "LIPA CITY";
        // Setting a box to the text it already holds is not a change.
        QTest::newRow("same text again") << QStringList{"load", "retype"} << false << "LIPA CITY";
        QTest::newRow("clear of an address") << QStringList{"load", "clear"} << true << "";
        // Clearing boxes that are already empty changes nothing, so Save stays disabled.
        QTest::newRow("clear of empty boxes") << QStringList{"load-empty", "clear"} << false << "";
        // A pick from the list sets the ZIP code and its place name together, and counts as a
        // change.
        QTest::newRow("pick from the list") << QStringList{"load-empty", "pick"} << true << "LIPA CITY";
        QTest::newRow("saved") << QStringList{"load", "type", "save"} << false << "LIPA CITY";
    }

    void saveEnabled()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, enabled);
        QFETCH(QString, placeName);
        // Every row starts with A/B/4000 filed for 000123. "load-empty" reads 000999 instead,
        // which has no address.
        db_->db().run(Statement(QStringLiteral("sp_SaveEmployeeProvAddress"))
                          .text(QStringLiteral("000123")).text(QStringLiteral("A")).text(QStringLiteral("B")).text(QStringLiteral("4000")));
        clsEmployeeProfile profile;
        clsProvAddress a;
        for (const QString& step : steps) {
            if (step == "load" || step == "load-empty") {
                a.Empnum = step == "load" ? QStringLiteral("000123") : QStringLiteral("000999");
                a.Load(profile, describe);
            } else if (step == "type")
                a.setText(F::Street, QStringLiteral("X"));
            else if (step == "retype")
                a.setText(F::Street, a.text(F::Street));
            else if (step == "clear")
                a.Clear();
            else if (step == "pick")
                a.PickZIPCode(QStringLiteral("4000"), QStringLiteral("LIPA CITY"));
            else if (step == "save")
                QVERIFY(a.Save(db_->db()));
        }
        QCOMPARE(a.SaveEnabled(), enabled);
        QCOMPARE(a.PlaceName(), placeName);
    }

    // The address read is written over only while it is on file as it was read: another
    // user's change or removal since, or an address filed since none was read, refuses the
    // save; nothing is written and Save stays enabled.
    void anotherUsersAddressIsNotWrittenOver_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("changed") << "changed";
        QTest::newRow("removed") << "removed";
        QTest::newRow("filed") << "filed";
    }
    void anotherUsersAddressIsNotWrittenOver()
    {
        QFETCH(QString, meanwhile);
        // Reads the street of the one stored row, or an empty string when none is on file.
        const auto stored = [this] {
            const Recordset rows = db_->db().query(QStringLiteral("test"), QStringLiteral("SELECT Street FROM tbpEmployeeProvAddress"));
            return rows.isEmpty() ? QString() : rows.text(0, 0);
        };
        // In the "filed" case nothing is on file, so both copies read no address and the other
        // user's save files one.
        if (meanwhile != "filed")
            db_->db().run(Statement(QStringLiteral("sp_SaveEmployeeProvAddress"))
                              .text(QStringLiteral("000123")).text(QStringLiteral("A")).text(QStringLiteral("B")).text(QStringLiteral("4000")));
        clsEmployeeProfile profile;
        clsProvAddress mine, theirs;
        mine.Empnum = theirs.Empnum = QStringLiteral("000123");
        mine.Load(profile, describe);
        // Both copies read the same state before either of them saves.
        theirs.Load(profile, describe);
        // A removal goes straight to the table. A change, or a first filing, goes through the
        // other copy's save, which must succeed because it still matches what is on file.
        if (meanwhile == "removed") {
            db_->db().query(QStringLiteral("test"), QStringLiteral("DELETE FROM tbpEmployeeProvAddress"));
        } else {
            theirs.setText(F::Street, QStringLiteral("THEIRS"));
            QVERIFY(theirs.Save(db_->db()));
        }
        // Taken after the other user's write, so comparing it at the end shows whether mine wrote
        // anything.
        const QString before = stored();
        mine.setText(F::Street, QStringLiteral("MINE"));
        // Any save that does not throw is a failure. The RowOnFileError handler comes first, so
        // only the "filed" case may end there, and with clsProvAddress::OnFileMessage. Every other
        // refusal must be a DatabaseError naming the other user's change or removal.
        try {
            mine.Save(db_->db());
            QFAIL("another user's address was written over");
        } catch (const RowOnFileError& e) {
            QCOMPARE(meanwhile, QStringLiteral("filed"));
            QCOMPARE(e.message(), clsProvAddress::OnFileMessage);
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("another user changed or removed")), qPrintable(e.message()));
        }
        // A refused save keeps the changes marked as unsaved.
        QVERIFY(mine.SaveEnabled());
        QCOMPARE(stored(), before);
    }

    // Two clerks save the address each read, at once, on connections of their own: one is
    // saved, the other refused, and the address is the saved one's.
    void twoClerksSaveOneAddress_data()
    {
        QTest::addColumn<bool>("onFile");
        QTest::newRow("an address on file") << true;
        QTest::newRow("none on file") << false;
    }
    void twoClerksSaveOneAddress()
    {
        QFETCH(bool, onFile);
        // Each clerk types a different street, so the stored street shows which save went through.
        const QString streets[2] = {QStringLiteral("FIRST CLERK'S"), QStringLiteral("SECOND CLERK'S")};
        // The employee's 201 file, whose row the saves take turns on, as the window has one.
        db_->db().run(Statement(QStringLiteral("EmployeeNameSave"))
                          .text(QStringLiteral("000123")).text(QStringLiteral("CRUZ")).text(QStringLiteral("ANA")).text(QString()).text(QStringLiteral("ER")));
        // One loaded copy of the address per clerk. The first callback saves a clerk's copy on
        // that clerk's own connection.
        std::array<clsProvAddress, 2> read;
        // Runs eight rounds. Each round is prepared by the second callback and checked by the
        // third.
        TwoClerks clerks(db_->url());
        const auto rounds = clerks.run(
            8, [&](Database& db, int clerk, int) { read[std::size_t(clerk)].Save(db); },
            [&](int) {
                // Every round starts from the same state: the table is emptied, and A/B/4000 is
                // filed again when onFile holds.
                db_->db().query(QStringLiteral("test"), QStringLiteral("DELETE FROM tbpEmployeeProvAddress"));
                if (onFile)
                    db_->db().run(Statement(QStringLiteral("sp_SaveEmployeeProvAddress"))
                                      .text(QStringLiteral("000123")).text(QStringLiteral("A")).text(QStringLiteral("B")).text(QStringLiteral("4000")));
                clsEmployeeProfile profile;
                for (int c = 0; c < 2; ++c) {
                    // Each copy is replaced before loading, so nothing read or typed in an earlier
                    // round carries over.
                    read[std::size_t(c)] = clsProvAddress();
                    read[std::size_t(c)].Empnum = QStringLiteral("000123");
                    read[std::size_t(c)].Load(profile, describe);
                    read[std::size_t(c)].setText(F::Street, streets[c]);
                }
            },
            [&](int round, const TwoClerks::Round& r) {
                // Exactly one of the two simultaneous saves may succeed, whether or not an address
                // was on file.
                QVERIFY2(r.savedCount() == 1, qPrintable(QStringLiteral("round %1: ").arg(round) + TwoClerks::describe({r})));
                // The winning clerk's index, so its street is the one expected in the single
                // stored row.
                const int saved = r.clerk[0].saved ? 0 : 1;
                const Recordset rows = db_->db().query(QStringLiteral("test"), QStringLiteral("SELECT Street FROM tbpEmployeeProvAddress"));
                QCOMPARE(rows.rowCount(), 1);
                QCOMPARE(rows.text(0, 0), streets[saved]);
            });
        // Every one of the eight rounds ran and was checked.
        QCOMPARE(rounds.size(), 8);
    }

    // Offscreen, opened by name: the apostrophe typed as a backquote enables Save, F3 in the
    // ZIP code box picks from the list, a typed ZIP code keeps the old place name, F2 saves
    // after the question (No keeps the window); Esc over typed changes asks first (No keeps the
    // window and the typing, Yes drops them), and closes at once over none.
    void windowKeys()
    {
        MenuWindow* entry = WindowCatalogue::Find(QStringLiteral("frmProvAddress"));
        QVERIFY(entry);
        // The employee number reaches the window through its catalogue entry before the default
        // instance is created and shown.
        entry->SetProperty(QStringLiteral("Empnum"), QStringLiteral("000123"));
        frmProvAddress& w = Windows::Default<frmProvAddress>();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A freshly opened window has nothing unsaved, and focus starts in the street box.
        QVERIFY(!w.cmdSave->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), w.txtFileValue[0]);

        QTest::keyClicks(w.txtFileValue[0], QStringLiteral("O'Hara"));
        // The apostrophe is stored as a backquote, here "O'Hara" becomes "O`Hara", and that typing
        // alone enables Save.
        QCOMPARE(w.txtFileValue[0]->text(), QStringLiteral("O`Hara"));
        QVERIFY(w.cmdSave->isEnabled());
        // Return in the street box and then Down in the barangay box step focus forward to the ZIP
        // code box.
        QTest::keyClick(w.txtFileValue[0], Qt::Key_Return);
        QTest::keyClick(w.txtFileValue[1], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), w.txtFileValue[2]);
        {
            // Scripts the list that F3 opens to choose 4000. An empty problem list means F3 opened
            // that list and the pick went as scripted.
            ScriptedLookup lookup;
            lookup.pick(QStringLiteral("objZIPCode"), QStringLiteral("4000"));
            QTest::keyClick(w.txtFileValue[2], Qt::Key_F3);
            QVERIFY(lookup.problems().isEmpty());
        }
        QCOMPARE(w.txtFileValue[2]->text(), QStringLiteral("4000"));
        QCOMPARE(w.lblDescription2->text(), QStringLiteral("LIPA CITY"));
        QCOMPARE(QApplication::focusWidget(), w.txtFileValue[2]);
        // Typing over a picked ZIP code leaves the place name from the pick in place.
        w.txtFileValue[2]->selectAll();
        QTest::keyClicks(w.txtFileValue[2], QStringLiteral("4001"));
        QCOMPARE(w.lblDescription2->text(), QStringLiteral("LIPA CITY"));

        {
            ScriptedMessages messages;
            // Answering No to the save question saves nothing: the window stays open, Save stays
            // enabled and no address is stored.
            messages.expect(frmProvAddress::SaveQuestion, MessageFlags::YesNo, frmProvAddress::Title, MessageResult::No);
            QTest::keyClick(w.txtFileValue[2], Qt::Key_F2);
            QVERIFY(messages.done());
        }
        QVERIFY(w.isVisible() && w.cmdSave->isEnabled());
        QCOMPARE(countAddresses(db_->db()), 0);
        {
            ScriptedMessages messages;
            // Yes saves, shows the saved notice and closes the window. F2 is pressed in the
            // barangay box this time, so the key is not tied to the ZIP code box.
            messages.expect(frmProvAddress::SaveQuestion, MessageFlags::YesNo, frmProvAddress::Title, MessageResult::Yes)
                .expect(frmProvAddress::SavedNotice, MessageFlags::Information, frmProvAddress::Title);
            QTest::keyClick(w.txtFileValue[1], Qt::Key_F2);
            QVERIFY(messages.done());
        }
        QVERIFY(!w.isVisible());
        clsEmployeeProfile profile;
        const Recordset rs = profile.GetProvAddress(QStringLiteral("000123"));
        QCOMPARE(rs.text(0, QStringLiteral("Street")), QStringLiteral("O`Hara"));
        // The typed ZIP code 4001 is stored, not the 4000 that was picked.
        QCOMPARE(rs.text(0, QStringLiteral("ZIPCode")), QStringLiteral("4001"));

        // A fresh opening shows the stored address; Esc over a typed change asks.
        Windows::Unload<frmProvAddress>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmProvAddress& again = Windows::Default<frmProvAddress>();
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.txtFileValue[0]->text(), QStringLiteral("O`Hara"));
        // On reopening, the stored ZIP 4001 shows "UNKNOWN" instead of the "LIPA CITY" it kept
        // while being typed.
        QCOMPARE(again.lblDescription2->text(), QStringLiteral("UNKNOWN"));
        QTest::keyClicks(again.txtFileValue[1], QStringLiteral("Z"));
        // The same window is asked twice. No leaves it open with the trailing "Z" still typed,
        // then Yes closes it. The question has its second button as the default.
        for (const int answer : {MessageResult::No, MessageResult::Yes}) {
            ScriptedMessages messages;
            messages.expect(frmProvAddress::ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, frmProvAddress::Title, answer);
            // Falls back to the barangay box when no widget holds focus once the first question
            // has closed.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : again.txtFileValue[1], Qt::Key_Escape);
            QVERIFY(messages.done());
            QCOMPARE(again.isVisible(), answer == MessageResult::No);
            if (answer == MessageResult::No)
                QCOMPARE(again.txtFileValue[1]->text().right(1), QStringLiteral("Z"));
        }

        // Nothing typed: Esc closes at once.
        Windows::Unload<frmProvAddress>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmProvAddress& untouched = Windows::Default<frmProvAddress>();
        untouched.show();
        QVERIFY(QTest::qWaitForWindowExposed(&untouched));
        // No messages are expected, so done() confirms that Esc closed the window without asking.
        ScriptedMessages none;
        QTest::keyClick(untouched.txtFileValue[0], Qt::Key_Escape);
        QVERIFY(!untouched.isVisible());
        QVERIFY(none.done());
    }

    // With no employee number the window says so and asks nothing.
    void windowRefusesWithoutEmployee()
    {
        // An empty employee number on the catalogue entry.
        WindowCatalogue::Find(QStringLiteral("frmProvAddress"))->SetProperty(QStringLiteral("Empnum"), QString());
        frmProvAddress& w = Windows::Default<frmProvAddress>();
        w.show();
        w.txtFileValue[0]->setText(QStringLiteral("A"));
        ScriptedMessages messages;
        messages.expect(frmProvAddress::NoEmployeeNotice, MessageFlags::Exclamation, frmProvAddress::Title);
        // Save shows only the no-employee notice, without the save question. The window stays open
        // and nothing is stored.
        w.cmdSave->click();
        QVERIFY(w.isVisible());
        QCOMPARE(countAddresses(db_->db()), 0);
        // The typed street is still unsaved: Close asks before it goes.
        messages.expect(frmProvAddress::ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, frmProvAddress::Title, MessageResult::Yes);
        w.cmdExit->click();
        QVERIFY(messages.done());
        QVERIFY(!w.isVisible());
    }

private:
    // Created in init and released last in cleanup, because the lookup and the windows are built
    // on it.
    std::unique_ptr<TestDatabase> db_;
};

// QTEST_MAIN rather than the guiless form, because these tests show real windows and send them
// keys.
QTEST_MAIN(tst_provaddress)
#include "tst_provaddress.moc"
