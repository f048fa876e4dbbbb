// The one save cycle of the forms: the order of check, question and write, what each way out
// tells the user (and under which title), the box a refusal goes back to, and that nothing
// after a write runs unless the write went through.
#include "database/DatabaseError.h"
#include "platform/ui/SaveCycle.h"
#include "support/ScriptedMessages.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A form with two boxes and a cycle that records what ran.
struct Form {
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    QStringList ran;
    SaveCycle cycle;

    Form()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        cycle.title = "Message";
        cycle.question = SaveCycle::ask("Are you sure you want to save?");
        cycle.write = [this] { ran << "write"; };
        cycle.failure = SaveCycle::failureSaying("The rates could not be saved.");
        cycle.beforeFailureMessage = [this] { ran << "shown again"; };
        cycle.saved = "Data has been successfully saved.";
        cycle.afterSave = [this] { ran << "after"; };
    }
};

constexpr int YesNoQuestion = MessageFlags::YesNo | MessageFlags::Question;

} // namespace

class tst_savecycle : public QObject {
    Q_OBJECT
private slots:
    void savedRunsEverythingInOrder()
    {
        Form f;
        ScriptedMessages messages;
        messages.expect("Are you sure you want to save?", YesNoQuestion, "Message", MessageResult::Yes)
            .expect("Data has been successfully saved.", MessageFlags::Information, "Message");
        QCOMPARE(RunSaveCycle(f.cycle), SaveOutcome::Saved);
        QCOMPARE(f.ran, (QStringList{"write", "after"}));
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));

        // No question and no saved message: the write alone.
        f.ran.clear();
        f.cycle.question = SaveCycle::ask(QString());
        f.cycle.saved.clear();
        QCOMPARE(RunSaveCycle(f.cycle), SaveOutcome::Saved);
        QCOMPARE(f.ran, (QStringList{"write", "after"}));
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    void refusedCheckToldAndFocusedWithoutAsking()
    {
        Form f;
        f.second->setText("typed");
        f.cycle.check = [&f]() -> std::optional<SaveRefusal> {
            return SaveRefusal{"Rate must be a number.", MessageFlags::Information, "Rates", f.second};
        };
        ScriptedMessages messages;
        messages.expect("Rate must be a number.", MessageFlags::Information, "Rates");
        QCOMPARE(RunSaveCycle(f.cycle), SaveOutcome::Refused);
        QCOMPARE(f.window.focusWidget(), f.second);
        QCOMPARE(f.second->text(), QString("typed"));
        QVERIFY(f.ran.isEmpty());

        // A box that cannot take the focus is left alone.
        f.first->setFocus();
        f.second->setEnabled(false);
        messages.expect("Rate must be a number.", MessageFlags::Information, "Rates");
        QCOMPARE(RunSaveCycle(f.cycle), SaveOutcome::Refused);
        QCOMPARE(f.window.focusWidget(), f.first);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    void askFirstPutsTheQuestionBeforeTheCheck()
    {
        Form f;
        f.cycle.askFirst = true;
        f.cycle.check = []() -> std::optional<SaveRefusal> { return SaveRefusal{"Please select employee."}; };
        ScriptedMessages messages;
        messages.expect("Are you sure you want to save?", YesNoQuestion, "Message", MessageResult::No);
        QCOMPARE(RunSaveCycle(f.cycle), SaveOutcome::NotConfirmed);
        messages.expect("Are you sure you want to save?", YesNoQuestion, "Message", MessageResult::Yes)
            .expect("Please select employee.", MessageFlags::Exclamation, "Message");
        QCOMPARE(RunSaveCycle(f.cycle), SaveOutcome::Refused);
        QVERIFY(f.ran.isEmpty());
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    void failuresAndRefusalsOfTheWriteStopTheCycle()
    {
        Form f;
        ScriptedMessages messages;
        // The database fails: told in the window's words and the reason, after the window showed itself again.
        f.cycle.write = [] { throw DatabaseError("sp_SaveRates", "the connection was lost"); };
        messages.expect("Are you sure you want to save?", YesNoQuestion, "Message", MessageResult::Yes)
            .expect("The rates could not be saved.\n\nThe connection was lost", MessageFlags::Critical, "Message");
        QCOMPARE(RunSaveCycle(f.cycle), SaveOutcome::Failed);
        QCOMPARE(f.ran, QStringList{"shown again"});

        // The record went meanwhile: a refusal, not a failure, and no saved message.
        f.ran.clear();
        f.cycle.write = [] { throw SaveRefusal{"Employee not found."}; };
        messages.expect("Are you sure you want to save?", YesNoQuestion, "Message", MessageResult::Yes)
            .expect("Employee not found.", MessageFlags::Exclamation, "Message");
        QCOMPARE(RunSaveCycle(f.cycle), SaveOutcome::Refused);
        QVERIFY(f.ran.isEmpty());

        // A check that reads the database and fails is told as the check's failure; nothing is
        // asked. The driver's own text goes to the box's Details, not into its prompt.
        f.cycle.check = []() -> std::optional<SaveRefusal> {
            throw DatabaseError("sp_GetEmployee", "the database lacks a part this work needs", "no such table: tbpMaster");
        };
        f.cycle.checkFailure = [](const DatabaseError& e) {
            return "The employee could not be looked up.\n\n" + DatabaseFailureText(e);
        };
        messages.expect("The employee could not be looked up.\n\nThe database lacks a part this work needs",
                        MessageFlags::Critical, "Message");
        QCOMPARE(RunSaveCycle(f.cycle), SaveOutcome::Failed);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(messages.details(), QStringList{"no such table: tbpMaster"});
    }

    // What follows a save (the list read again, a notice printed) fails: the save stands, and
    // the clerk is told that it does before what failed.
    void aFailureAfterTheSaveSaysTheSaveStands_data()
    {
        QTest::addColumn<bool>("beforeTheSavedMessage");
        QTest::newRow("before the saved message") << true;
        QTest::newRow("after it") << false;
    }
    void aFailureAfterTheSaveSaysTheSaveStands()
    {
        QFETCH(bool, beforeTheSavedMessage);
        Form f;
        const auto lost = [&f] {
            f.ran << "followed";
            throw DatabaseError("sp_GetRates", "the connection to the database server was lost");
        };
        (beforeTheSavedMessage ? f.cycle.beforeSavedMessage : f.cycle.afterSave) = lost;
        f.cycle.savedThough = "The rates were saved, but the list could not be read again.";
        ScriptedMessages messages;
        messages.expect("Are you sure you want to save?", YesNoQuestion, "Message", MessageResult::Yes);
        if (!beforeTheSavedMessage)
            messages.expect("Data has been successfully saved.", MessageFlags::Information, "Message");
        messages.expect("The rates were saved, but the list could not be read again.\n\n"
                        "The connection to the database server was lost",
                        MessageFlags::Exclamation, "Message");
        QCOMPARE(RunSaveCycle(f.cycle), SaveOutcome::Saved);
        // What follows the saved message still runs (it marks the window saved).
        const QStringList ran = beforeTheSavedMessage ? QStringList{"write", "followed", "after"} : QStringList{"write", "followed"};
        QCOMPARE(f.ran, ran);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    void mayDropEditsAsksOnlyWhenUnsaved()
    {
        ScriptedMessages messages;
        QVERIFY(MayDropEdits(false, "File has not been saved. Do you wish to exit?", MessageFlags::YesNo, "Message"));
        messages.expect("File has not been saved. Do you wish to exit?", MessageFlags::YesNo | MessageFlags::DefaultButton2, "Message", MessageResult::No)
            .expect("File has not been saved. Do you wish to exit?", MessageFlags::YesNo | MessageFlags::DefaultButton2, "Message", MessageResult::Yes);
        QVERIFY(!MayDropEdits(true, "File has not been saved. Do you wish to exit?", MessageFlags::YesNo, "Message"));
        QVERIFY(MayDropEdits(true, "File has not been saved. Do you wish to exit?", MessageFlags::YesNo, "Message"));
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }
};

QTEST_MAIN(tst_savecycle)
#include "tst_savecycle.moc"
