// The employee file's tab editors without the window: each editor's save and delete
// statements, a loaded row saved with a changed key, Add never writing over a row on file
// (also two clerks adding the same dependent at once), Remove of the selected row, the entry
// refusals, the leave ledger's clash and balance checks, and the editors staying closed
// while the file holds a new employee.

#include "employee/EmployeeTabEditors.h"
#include "employee/LeaveChecks.h"
#include "employee/clsEmployeeFile.h"
#include "platform/ui/InlineListLogic.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/clsAge.h"
#include "startup/modPersonnel.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"

#include <QtTest>

namespace {

using Editor = EmployeeTabEditor;
namespace T = EmployeeTabEditorText;

const QString Title = QStringLiteral("Employee Profile");
const QString Empnum = QStringLiteral("000123");

const char* const SavedMessages[] = {"Dependent has been successfully saved.", "Leave has been successfully saved.",
                                     "Skill has been successfully saved.", "Offense has been successfully saved."};
const char* const Questions[] = {"Are you sure you want to remove this dependent?",
                                 "Are you sure you want to remove this leave?",
                                 "Are you sure you want to remove this Skill?",
                                 "Are you sure you want to remove this offense?"};
const char* const RemovedMessages[] = {"Dependent has been successfully removed.", "Leave has been successfully removed.",
                                       "Skill has been successfully removed.", "Offense has been successfully removed."};

// Writes "box=value" settings into the file's boxes as the user would have typed them.
void setBoxes(clsEmployeeFile& file, const QStringList& settings)
{
    for (const QString& setting : settings) {
        const QString name = setting.section(QLatin1Char('='), 0, 0);
        const QString value = setting.section(QLatin1Char('='), 1);
        const auto box = EmployeeTabEditors::BoxOf(name);
        QVERIFY2(box, qPrintable(name));
        switch (box->kind) {
        case EmployeeTabEditors::FileBox::Text:
            file.TextEdited(box->index, value);
            break;
        case EmployeeTabEditors::FileBox::Date:
            file.DateEdited(box->index, value);
            break;
        case EmployeeTabEditors::FileBox::Check:
            file.Checked[box->index] = value == QLatin1String("1");
            file.TabEditors().boxChanged(name);
            break;
        }
    }
}

} // namespace

class tst_tabeditors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void init()
    {
        db_ = std::make_unique<TestDatabase>();
        objTabulon = std::make_unique<clsTabulon>(db_->db());
        objTabulon->objCivilStatus().addItem("02", "Married");
        objTabulon->objRelationship().addItem("05", "Daughter");
        objTabulon->objLeaveCode().addItem("801", "Vacation Leave");
        objTabulon->objLeaveCode().addItem("800", "Sick Leave");
        objTabulon->objLeaveCode().addItem("999", "Study Leave");
        objTabulon->objSkill().addItem("05", "Carpentry");
        objTabulon->objSkill().addItem("06", "Driving");
        objTabulon->objOffense().addItem("03", "Absence without leave");
        clsEmployeeProfile p;
        p.SaveIdentification(Empnum, "CRUZ", "ANA", "", "", "03/15/1990", "", "", "", "", "", "", "", "", "", "", "", "",
                             "", "1");
        p.SaveLeave(Empnum, 15, 7, "1");
        file_ = std::make_unique<clsEmployeeFile>(objEmployeeProfile());
        file_->DisplayEmployee(Empnum);
        db_->db().setStatementObserver([this](const Statement& s) {
            if (s.procedure().startsWith(QLatin1String("sp_Save")) || s.procedure().startsWith(QLatin1String("sp_Delete"))
                || s.procedure() == QLatin1String("HistoryRowAdd"))
                sent_ << s.text();
        });
    }

    void cleanup()
    {
        db_->db().setStatementObserver({});
        sent_.clear();
        file_.reset();
        objTabulon.reset();
        ReleaseEmployeeProfile();
        db_.reset();
    }

    // Add, save, load the saved row, change its key and save again (the old row goes in the
    // same save), then remove the selected row: the statements each step sends.
    void addEditWithNewKeyAndRemove_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QStringList>("newKey");
        QTest::addColumn<QString>("keyShown");   // column 0 of the row after the change
        QTest::addColumn<QString>("remove");
        QTest::newRow("dependent")
            << int(Editor::Dependents)
            << QStringList{"txtFileValue(36)=ANA REYES", "dtpFileValue(4)=05/14/2010", "txtFileValue(62)=02",
                           "txtFileValue(37)=05", "txtFileValue(64)=13", "chkFileValue(0)=1", "chkFileValue(5)=1"}
            << "HistoryRowAdd 'sp_SaveEmployeeDependent','000123','ANA REYES','05/14/2010','02','05','13','1','1'"
            << QStringList{"txtFileValue(36)=ANA CRUZ"} << "ANA CRUZ"
            << "sp_DeleteEmployeeDependent '000123','ANA CRUZ'";
        QTest::newRow("leave")
            << int(Editor::Leaves)
            << QStringList{"txtFileValue(87)=801", "dtpFileValue(12)=03/01/2024", "dtpFileValue(13)=03/01/2024",
                           "chkFileValue(2)=1"}
            << "HistoryRowAdd 'sp_SaveEmployeeLeave','000123','801','03/01/2024','03/01/2024','1','','1','0'"
            << QStringList{"dtpFileValue(12)=03/04/2024", "dtpFileValue(13)=03/05/2024"} << "801"
            << "sp_DeleteEmployeeLeave '000123','801','03/04/2024','03/05/2024'";
        QTest::newRow("skill") << int(Editor::Skills) << QStringList{"txtFileValue(66)=05"}
                               << "HistoryRowAdd 'sp_SaveEmployeeSkill','000123','05'" << QStringList{"txtFileValue(66)=06"}
                               << "Driving" << "sp_DeleteEmployeeSkill '000123','06'";
        QTest::newRow("offense")
            << int(Editor::Offenses)
            << QStringList{"txtFileValue(65)=03", "txtFileValue(67)=SUSPENSION 15 DAYS", "dtpFileValue(5)=02/01/2024",
                           "dtpFileValue(6)=02/15/2024"}
            << "HistoryRowAdd 'sp_SaveEmployeeOffense','000123','03','SUSPENSION 15 DAYS','02/01/2024','02/15/2024'"
            << QStringList{"dtpFileValue(6)=02/20/2024"} << "Absence without leave"
            << "sp_DeleteEmployeeOffense '000123','03','02/01/2024','02/20/2024'";
    }

    void addEditWithNewKeyAndRemove()
    {
        QFETCH(int, editor);
        QFETCH(QStringList, boxes);
        QFETCH(QString, save);
        QFETCH(QStringList, newKey);
        QFETCH(QString, keyShown);
        QFETCH(QString, remove);
        EmployeeTabEditors& editors = file_->TabEditors();
        const Editor e = Editor(editor);
        const TabEditorLogic& logic = editors.editor(e);
        ScriptedMessages messages;
        messages.expect(SavedMessages[editor], MessageFlags::OKOnly, Title)
            .expect(SavedMessages[editor], MessageFlags::OKOnly, Title)
            .expect(Questions[editor], MessageFlags::YesNo, Title, MessageResult::Yes)
            .expect(RemovedMessages[editor], MessageFlags::OKOnly, Title);

        editors.add(e);
        QVERIFY(!logic.removeEnabled());
        setBoxes(*file_, boxes);
        QCOMPARE(editors.save(e), EmployeeTabEditors::Outcome::Done);
        QCOMPARE(sent_, QStringList{save});
        QCOMPARE(logic.rows().rowCount(), 1);

        sent_.clear();
        QVERIFY(editors.pick(e, 0));
        setBoxes(*file_, newKey);
        QCOMPARE(editors.save(e), EmployeeTabEditors::Outcome::Done);
        QCOMPARE(sent_.size(), 2);   // the old row's delete, then the new row, added
        QVERIFY(sent_[0].startsWith(QLatin1String("sp_Delete")));
        QVERIFY(sent_[1].startsWith(QLatin1String("HistoryRowAdd")));
        QCOMPARE(logic.rows().rowCount(), 1);
        QCOMPARE(logic.rows().text(0, 0), keyShown);
        QCOMPARE(logic.rowOfEntry(), 0);

        sent_.clear();
        QVERIFY(editors.pick(e, 0));
        QCOMPARE(editors.remove(e, 0), EmployeeTabEditors::Outcome::Done);
        QCOMPARE(sent_, QStringList{remove});
        QCOMPARE(logic.rows().rowCount(), 0);
        // The last row gone: the entry is empty and Remove off.
        QVERIFY(logic.entry().value(0).isEmpty());
        QVERIFY(!logic.removeEnabled());
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    // Add never writes over a row on file: a new entry whose key an existing row has (pressed
    // Add twice, or the key typed again) is refused, naming the row, and the row stays as it
    // was; a loaded row given another row's key is refused the same way, and neither is lost;
    // a change of the loaded row itself still saves.
    void addNeverOverwritesARowOnFile_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("again");    // the same key, other values
        QTest::addColumn<QStringList>("second");   // another row, whose key is then changed to the first's
        QTest::addColumn<QStringList>("firstKey");
        QTest::addColumn<QStringList>("change");   // a change of the first row, once loaded
        QTest::addColumn<QString>("onFile");
        QTest::newRow("dependent")
            << int(Editor::Dependents)
            << QStringList{"txtFileValue(36)=JUAN SANTOS", "dtpFileValue(4)=03/15/2015", "txtFileValue(37)=01",
                           "chkFileValue(0)=1"}
            << QStringList{"txtFileValue(36)=JUAN SANTOS", "dtpFileValue(4)=07/20/2018", "txtFileValue(37)=05",
                           "chkFileValue(5)=1"}
            << QStringList{"txtFileValue(36)=ROSA SANTOS", "dtpFileValue(4)=01/02/2019", "chkFileValue(0)=1"}
            << QStringList{"txtFileValue(36)=JUAN SANTOS"} << QStringList{"txtFileValue(37)=05"}
            << "Nothing was saved: JUAN SANTOS is already on file as a dependent of this employee.\n\nSelect JUAN "
               "SANTOS in the list to change that dependent.";
        QTest::newRow("leave")
            << int(Editor::Leaves)
            << QStringList{"txtFileValue(87)=999", "dtpFileValue(12)=03/01/2024", "dtpFileValue(13)=03/01/2024"}
            << QStringList{"txtFileValue(87)=999", "dtpFileValue(12)=03/01/2024", "dtpFileValue(13)=03/01/2024",
                           "txtFileValue(88)=AGAIN"}
            << QStringList{"txtFileValue(87)=999", "dtpFileValue(12)=04/01/2024", "dtpFileValue(13)=04/01/2024"}
            << QStringList{"dtpFileValue(12)=03/01/2024", "dtpFileValue(13)=03/01/2024"}
            << QStringList{"txtFileValue(88)=FAMILY MATTER"}
            << "Nothing was saved: leave 999 from 03/01/2024 to 03/01/2024 is already on file for this "
               "employee.\n\nSelect it in the list to change it.";
        QTest::newRow("skill") << int(Editor::Skills) << QStringList{"txtFileValue(66)=05"} << QStringList{"txtFileValue(66)=05"}
                               << QStringList{"txtFileValue(66)=06"} << QStringList{"txtFileValue(66)=05"} << QStringList{}
                               << "Nothing was saved: the skill Carpentry is already on file for this employee.\n\n"
                                  "Select it in the list to change it.";
        QTest::newRow("offense")
            << int(Editor::Offenses)
            << QStringList{"txtFileValue(65)=03", "txtFileValue(67)=WARNING", "dtpFileValue(5)=02/01/2024",
                           "dtpFileValue(6)=02/15/2024"}
            << QStringList{"txtFileValue(65)=03", "txtFileValue(67)=DISMISSAL", "dtpFileValue(5)=02/01/2024",
                           "dtpFileValue(6)=02/15/2024"}
            << QStringList{"txtFileValue(65)=03", "txtFileValue(67)=REPRIMAND", "dtpFileValue(5)=03/01/2024",
                           "dtpFileValue(6)=03/02/2024"}
            << QStringList{"dtpFileValue(5)=02/01/2024", "dtpFileValue(6)=02/15/2024"}
            << QStringList{"txtFileValue(67)=SUSPENSION 15 DAYS"}
            << "Nothing was saved: the offense Absence without leave from 02/01/2024 to 02/15/2024 is already on file "
               "for this employee.\n\nSelect it in the list to change it.";
    }

    void addNeverOverwritesARowOnFile()
    {
        QFETCH(int, editor);
        QFETCH(QStringList, first);
        QFETCH(QStringList, again);
        QFETCH(QStringList, second);
        QFETCH(QStringList, firstKey);
        QFETCH(QStringList, change);
        QFETCH(QString, onFile);
        EmployeeTabEditors& editors = file_->TabEditors();
        const Editor e = Editor(editor);
        const TabEditorLogic& logic = editors.editor(e);
        const auto stored = [&] {
            const Recordset rows = logic.rows();
            QStringList out;
            for (int r = 0; r < rows.rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < rows.columnCount(); ++c)
                    cells << rows.text(r, c);
                out << cells.join('|');
            }
            return out;
        };
        ScriptedMessages messages;
        messages.expect(SavedMessages[editor], MessageFlags::OKOnly, Title);
        editors.add(e);
        setBoxes(*file_, first);
        QCOMPARE(editors.save(e), EmployeeTabEditors::Outcome::Done);
        const QStringList before = stored();
        QCOMPARE(before.size(), 1);

        // Add again, the same key: refused, the typed entry kept, the row as it was (a new
        // leave meets the ledger's own clash check first).
        const bool leave = e == Editor::Leaves;
        const QString refused = onFile + QStringLiteral("\n\n") + RowOnFileShownText;
        if (leave)
            messages.expect(LeaveChecks::ClashMessage, MessageFlags::Exclamation, QStringLiteral("Message"));
        else
            messages.expect(refused, MessageFlags::Critical, Title);
        editors.add(e);
        setBoxes(*file_, again);
        QCOMPARE(editors.save(e), leave ? EmployeeTabEditors::Outcome::Refused : EmployeeTabEditors::Outcome::OnFile);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QVERIFY(logic.saveEnabled());
        file_->DisplayEmployee(Empnum);
        QCOMPARE(stored(), before);

        // Another row, loaded and given the first row's key: refused, both rows kept.
        messages.expect(SavedMessages[editor], MessageFlags::OKOnly, Title).expect(refused, MessageFlags::Critical, Title);
        editors.add(e);
        setBoxes(*file_, second);
        QCOMPARE(editors.save(e), EmployeeTabEditors::Outcome::Done);
        const QStringList both = stored();
        QCOMPARE(both.size(), 2);
        const int secondRow = both.indexOf(before.first()) == 0 ? 1 : 0;
        QVERIFY(editors.pick(e, secondRow));
        setBoxes(*file_, firstKey);
        QCOMPARE(editors.save(e), EmployeeTabEditors::Outcome::OnFile);
        // The row named is the one the list then selects.
        QCOMPARE(logic.rowOfEntry(), 1 - secondRow);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        file_->DisplayEmployee(Empnum);
        QCOMPARE(stored(), both);

        // The first row loaded and changed: saved over itself.
        if (change.isEmpty())
            return;
        messages.expect(SavedMessages[editor], MessageFlags::OKOnly, Title);
        QVERIFY(editors.pick(e, 1 - secondRow));
        setBoxes(*file_, change);
        QCOMPARE(editors.save(e), EmployeeTabEditors::Outcome::Done);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(stored().size(), 2);
        QVERIFY(stored() != both);
    }

    // Two clerks add the same dependent to one employee at once, each on a connection of its
    // own: one is saved, the other refused by name, and the row is the first one's, whole.
    void twoClerksAddingOneDependent()
    {
        const TabEditorTable table = EmployeeTabEditorTable(Editor::Dependents, *file_);
        const ListOf noLists = [](CodeList) -> LookupList& { throw std::logic_error("no code list is read here"); };
        const QStringList born{"03/15/2015", "07/20/2018"};
        const QStringList relationship{"01", "05"};
        constexpr int Rounds = 10;
        TwoClerks clerks(db_->url());
        const auto rounds = clerks.run(
            Rounds,
            [&](Database& db, int clerk, int) {
                InlineListLogic entry(table.list, db, noLists);
                entry.add(QDate());
                entry.entry().setValue("txtFileValue(36)", "JUAN SANTOS");
                entry.entry().setValue("dtpFileValue(4)", born[clerk]);
                entry.entry().setValue("txtFileValue(37)", relationship[clerk]);
                entry.save(Empnum);
            },
            [&](int) { db_->db().run(Statement("sp_DeleteEmployeeDependent").text(Empnum).text("JUAN SANTOS")); },
            [&](int round, const TwoClerks::Round& r) {
                QVERIFY2(r.savedCount() == 1, qPrintable(QStringLiteral("round %1: ").arg(round) + TwoClerks::describe({r})));
                const int saved = r.clerk[0].saved ? 0 : 1;
                QCOMPARE(r.clerk[1 - saved].error, QStringLiteral("Nothing was saved: JUAN SANTOS is already on file as a "
                                                                  "dependent of this employee.\n\nSelect JUAN SANTOS in the "
                                                                  "list to change that dependent."));
                const Recordset rows = db_->db().run(Statement("sp_GetEmployeeDependents").text(Empnum));
                QCOMPARE(rows.rowCount(), 1);
                QCOMPARE(rows.text(0, 2), born[saved]);
                QCOMPARE(rows.text(0, 8), relationship[saved]);
            });
        QCOMPARE(rounds.size(), Rounds);
    }

    // B adds dependent JUAN SANTOS while another clerk, on a connection of its own, saved one
    // since B's file read the employee's dependents (none then): the refusal names him, and the
    // editor's rows and the file's are read again, so the list shows him and the row the entry
    // names is his; B's typed entry stays until B picks that row, which then shows him as stored.
    void rowOnFileIsShownAfterTheRefusal()
    {
        EmployeeTabEditors& editors = file_->TabEditors();
        const TabEditorLogic& logic = editors.editor(Editor::Dependents);
        QCOMPARE(logic.rows().rowCount(), 0);
        {
            const std::unique_ptr<Database> other = Database::open(db_->url());
            other->run(Statement("sp_SaveEmployeeDependent").text(Empnum).text("JUAN SANTOS").text("03/15/2015").text("")
                           .text("").text("9").text("1").text("0"));
        }
        ScriptedMessages messages;
        messages.expectStartingWith("Nothing was saved: JUAN SANTOS is already on file as a dependent", MessageFlags::Critical,
                                    Title);
        editors.add(Editor::Dependents);
        setBoxes(*file_, {"txtFileValue(36)=JUAN SANTOS", "dtpFileValue(4)=07/20/2018", "chkFileValue(0)=1"});
        QCOMPARE(editors.save(Editor::Dependents), EmployeeTabEditors::Outcome::OnFile);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(logic.rows().rowCount(), 1);
        QCOMPARE(file_->Dependents.rowCount(), 1);
        QCOMPARE(logic.rowOfEntry(), 0);
        QCOMPARE(logic.entry().value("dtpFileValue(4)"), QStringLiteral("07/20/2018"));
        QVERIFY(logic.holdsEdits() && logic.saveEnabled());
        QVERIFY(!logic.adding());
        QVERIFY(editors.pick(Editor::Dependents, 0));
        QCOMPARE(logic.entry().value("dtpFileValue(4)"), QStringLiteral("03/15/2015"));
    }

    // Remove with no row selected or loaded asks nothing and sends nothing; a selected row
    // another user removed meanwhile is not reported as removed.
    void removeNeedsASelectedRowThatIsStillThere()
    {
        EmployeeTabEditors& editors = file_->TabEditors();
        for (const char* code : {"05", "06"})
            db_->db().run(Statement("sp_SaveEmployeeSkill").text(Empnum).text(code));
        file_->DisplayEmployee(Empnum);
        sent_.clear();
        {
            ScriptedMessages none;
            QCOMPARE(editors.remove(Editor::Skills, 0), EmployeeTabEditors::Outcome::Nothing);   // nothing loaded
            QVERIFY(editors.pick(Editor::Skills, 0));
            QCOMPARE(editors.remove(Editor::Skills, -1), EmployeeTabEditors::Outcome::Nothing);  // nothing selected
            QVERIFY(none.done());
            QVERIFY(sent_.isEmpty());
        }
        db_->db().run(Statement("sp_DeleteEmployeeSkill").text(Empnum).text("05"));
        {
            ScriptedMessages messages;
            messages.expect(Questions[2], MessageFlags::YesNo, Title, MessageResult::Yes)
                .expect("The skill was no longer on file; nothing was removed.", MessageFlags::OKOnly, Title);
            QCOMPARE(editors.remove(Editor::Skills, 0), EmployeeTabEditors::Outcome::Done);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        // The rows read again: the one left is loaded; after Add, Remove has no row.
        QCOMPARE(file_->Text[66], QStringLiteral("06"));
        editors.add(Editor::Skills);
        ScriptedMessages none;
        QCOMPARE(editors.remove(Editor::Skills, 0), EmployeeTabEditors::Outcome::Nothing);
        QVERIFY(none.done());
    }

    void entryRefusals_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("message");
        QTest::newRow("dependent without a name") << int(Editor::Dependents) << QStringList{"dtpFileValue(4)=05/14/2010"}
                                                  << T::DependentEntry;
        QTest::newRow("dependent born on no day")
            << int(Editor::Dependents) << QStringList{"txtFileValue(36)=ANA", "dtpFileValue(4)=02/30/2010"}
            << T::DependentEntry;
        QTest::newRow("leave without an end") << int(Editor::Leaves)
                                              << QStringList{"txtFileValue(87)=999", "dtpFileValue(13)=--/--/----"}
                                              << T::LeaveEntry;
        QTest::newRow("skill without a code") << int(Editor::Skills) << QStringList{} << T::SkillEntry;
        QTest::newRow("offense in 1900")
            << int(Editor::Offenses)
            << QStringList{"txtFileValue(65)=03", "dtpFileValue(5)=12/31/1900", "dtpFileValue(6)=01/01/1901"}
            << T::OffenseYears;
    }

    void entryRefusals()
    {
        QFETCH(int, editor);
        QFETCH(QStringList, boxes);
        QFETCH(QString, message);
        EmployeeTabEditors& editors = file_->TabEditors();
        editors.add(Editor(editor));
        setBoxes(*file_, boxes);
        ScriptedMessages messages;
        messages.expect(message, MessageFlags::OKOnly, Title);
        QCOMPARE(editors.save(Editor(editor)), EmployeeTabEditors::Outcome::Refused);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QVERIFY(sent_.isEmpty());
    }

    // A new leave against a ledger holding 03/04/2024 to 03/08/2024: any shared day clashes.
    void leaveClash_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("clash");
        QTest::newRow("before") << "03/01/2024" << "03/03/2024" << false;
        QTest::newRow("ends on its first day") << "03/01/2024" << "03/04/2024" << true;
        QTest::newRow("inside") << "03/05/2024" << "03/06/2024" << true;
        QTest::newRow("around") << "03/01/2024" << "03/10/2024" << true;
        QTest::newRow("starts on its last day") << "03/08/2024" << "03/09/2024" << true;
        QTest::newRow("after") << "03/09/2024" << "03/09/2024" << false;
    }

    void leaveClash()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, clash);
        db_->db().run(Statement("sp_SaveEmployeeLeave").text(Empnum).text("999").text("03/04/2024").text("03/08/2024")
                          .text("1").text("").text("0").text("0"));
        file_->DisplayEmployee(Empnum);
        EmployeeTabEditors& editors = file_->TabEditors();
        editors.add(Editor::Leaves);
        setBoxes(*file_, {"txtFileValue(87)=999", "dtpFileValue(12)=" + start, "dtpFileValue(13)=" + end});
        ScriptedMessages messages;
        if (clash)
            messages.expect(LeaveChecks::ClashMessage, MessageFlags::Exclamation, "Message");
        else
            messages.expect(SavedMessages[1], MessageFlags::OKOnly, Title);
        QCOMPARE(editors.save(Editor::Leaves),
                 clash ? EmployeeTabEditors::Outcome::Refused : EmployeeTabEditors::Outcome::Done);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(editors.editor(Editor::Leaves).rows().rowCount(), clash ? 1 : 2);
    }

    // Allotted and used days as the boxes show them; the days of the new leave.
    void leaveBalance_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("allotted");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("end");   // the leave starts 03/01/2024
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QString>("refusal");   // empty: saved
        QTest::newRow("three days, two left") << "801" << "15" << "13" << "03/03/2024" << QStringList{}
                                              << "Employee has 2 vacation leave available.";
        QTest::newRow("three half days") << "801" << "15" << "13" << "03/03/2024" << QStringList{"chkFileValue(2)=1"}
                                         << "";
        QTest::newRow("without pay") << "801" << "15" << "13" << "03/03/2024" << QStringList{"chkFileValue(3)=1"} << "";
        QTest::newRow("the balance exactly") << "801" << "15" << "13" << "03/02/2024" << QStringList{} << "";
        QTest::newRow("ends before it starts") << "801" << "15" << "0" << "02/28/2024" << QStringList{}
                                               << LeaveChecks::InvalidRangeMessage;
        QTest::newRow("sick, allotted no number") << "800" << "X" << "0" << "03/01/2024" << QStringList{}
                                                  << "Employee has 0 sick leave available.";
        QTest::newRow("other code, backwards") << "999" << "0" << "0" << "02/28/2024" << QStringList{} << "";
    }

    void leaveBalance()
    {
        QFETCH(QString, code);
        QFETCH(QString, allotted);
        QFETCH(QString, used);
        QFETCH(QString, end);
        QFETCH(QStringList, flags);
        QFETCH(QString, refusal);
        EmployeeTabEditors& editors = file_->TabEditors();
        editors.add(Editor::Leaves);
        const bool vacation = code == QLatin1String("801");
        file_->Text[vacation ? 85 : 86] = allotted;
        file_->Text[vacation ? 90 : 89] = used;
        setBoxes(*file_, QStringList{"txtFileValue(87)=" + code, "dtpFileValue(12)=03/01/2024", "dtpFileValue(13)=" + end}
                             + flags);
        ScriptedMessages messages;
        if (refusal.isEmpty())
            messages.expect(SavedMessages[1], MessageFlags::OKOnly, Title);
        else
            messages.expect(refusal, MessageFlags::Exclamation, "Message");
        editors.save(Editor::Leaves);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    // A loaded leave made longer is held against the balance without its own days, which
    // the used total already counts; the used total then shows the new length.
    void balanceLeavesOutTheRowBeingEdited()
    {
        db_->db().run(Statement("sp_SaveEmployeeLeave").text(Empnum).text("801").text("03/01/2024").text("03/10/2024")
                          .text("1").text("").text("0").text("0"));
        file_->DisplayEmployee(Empnum);
        QCOMPARE(file_->Text[90], QStringLiteral("10"));
        EmployeeTabEditors& editors = file_->TabEditors();
        QVERIFY(editors.pick(Editor::Leaves, 0));
        QCOMPARE(file_->Date[13], QStringLiteral("03/10/2024"));
        setBoxes(*file_, {"dtpFileValue(13)=03/15/2024"});
        ScriptedMessages messages;
        messages.expect(SavedMessages[1], MessageFlags::OKOnly, Title);
        QCOMPARE(editors.save(Editor::Leaves), EmployeeTabEditors::Outcome::Done);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(file_->Text[90], QStringLiteral("15"));
        QCOMPARE(editors.editor(Editor::Leaves).rows().rowCount(), 1);
        // One more day is more than the 15 the loaded row may take.
        setBoxes(*file_, {"dtpFileValue(13)=03/16/2024"});
        ScriptedMessages refused;
        refused.expect("Employee has 15 vacation leave available.", MessageFlags::Exclamation, "Message");
        QCOMPARE(editors.save(Editor::Leaves), EmployeeTabEditors::Outcome::Refused);
        QVERIFY2(refused.done(), qPrintable(refused.problems().join('\n')));
    }

    // A loaded dependent shows its stored age in years, the months and days from its birth
    // date; the age "NA" of an emptied birth date is not stored; the flags enable Save only
    // while one is ticked.
    void dependentAgeAndFlags()
    {
        db_->db().run(Statement("sp_SaveEmployeeDependent").text(Empnum).text("BEN").text("05/14/2010").text("02")
                          .text("05").text("99").text("1").text("0"));
        file_->DisplayEmployee(Empnum);
        EmployeeTabEditors& editors = file_->TabEditors();
        const TabEditorLogic& logic = editors.editor(Editor::Dependents);
        QVERIFY(editors.pick(Editor::Dependents, 0));
        // The three age boxes come from the birth date alone, not the stored 99 years.
        clsAge age;
        QString today;
        age.ComputeAge(QStringLiteral("05/14/2010"), today);
        QCOMPARE(file_->Text[64], QString::number(age.Years()));
        QCOMPARE(file_->Text[70], QString::number(age.Months()));
        QCOMPARE(file_->Text[69], QString::number(age.Days()));
        QCOMPARE(file_->Description[62], QStringLiteral("Married"));
        QVERIFY(!logic.saveEnabled());
        setBoxes(*file_, {"chkFileValue(0)=0"});
        QVERIFY(!logic.saveEnabled());
        setBoxes(*file_, {"chkFileValue(5)=1"});
        QVERIFY(logic.saveEnabled());
        setBoxes(*file_, {"dtpFileValue(4)=--/--/----"});
        QCOMPARE(file_->Text[64], QStringLiteral("NA"));
        ScriptedMessages messages;
        messages.expect(SavedMessages[0], MessageFlags::OKOnly, Title);
        sent_.clear();
        editors.save(Editor::Dependents);
        QCOMPARE(sent_, QStringList{"sp_SaveEmployeeDependent '000123','BEN','','02','05','','0','1'"});

        // Without a birth date the stored years are all there is to show.
        db_->db().run(Statement("sp_SaveEmployeeDependent").text(Empnum).text("CARL").text("").text("02")
                          .text("05").text("7").text("1").text("0"));
        file_->DisplayEmployee(Empnum);
        bool found = false;
        for (int row = 0; row < logic.rows().rowCount(); ++row) {
            QVERIFY(editors.pick(Editor::Dependents, row));
            if (file_->Text[36] != QLatin1String("CARL"))
                continue;
            found = true;
            QCOMPARE(file_->Text[64], QStringLiteral("7"));
            QCOMPARE(file_->Text[70], QStringLiteral("NA"));
        }
        QVERIFY(found);
    }

    // Choosing the Dependents tab starts both its Save and its Remove disabled; loading a row
    // enables Remove again.
    void choosingTheDependentsTabDisablesSaveAndRemove()
    {
        db_->db().run(Statement("sp_SaveEmployeeDependent").text(Empnum).text("BEN").text("05/14/2010").text("02")
                          .text("05").text("15").text("1").text("0"));
        file_->DisplayEmployee(Empnum);
        EmployeeTabEditors& editors = file_->TabEditors();
        const TabEditorLogic& logic = editors.editor(Editor::Dependents);
        QVERIFY(editors.pick(Editor::Dependents, 0));
        setBoxes(*file_, {"chkFileValue(5)=1"});
        QVERIFY(logic.saveEnabled() && logic.removeEnabled());
        file_->WindowReady = true;
        file_->TabClicked(5);
        QVERIFY(!logic.saveEnabled());
        QVERIFY(!logic.removeEnabled());
        QVERIFY(editors.pick(Editor::Dependents, 0));
        QVERIFY(logic.removeEnabled());
    }

    // While the file holds a new employee the editors are closed: nothing to add to, nothing saved.
    void closedUntilTheEmployeeIsOnFile()
    {
        EmployeeTabEditors& editors = file_->TabEditors();
        QVERIFY(editors.editor(Editor::Skills).isOpen());
        file_->AddOrCancel();
        QCOMPARE(file_->EntryMode, int(clsEmployeeFile::Add));
        file_->Text[66] = QStringLiteral("05");
        editors.add(Editor::Skills);
        ScriptedMessages none;
        QCOMPARE(editors.save(Editor::Skills), EmployeeTabEditors::Outcome::Nothing);
        QVERIFY(!editors.editor(Editor::Skills).saveEnabled());
        QVERIFY(none.done());
        QVERIFY(sent_.isEmpty());
    }

private:
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<clsEmployeeFile> file_;
    QStringList sent_;
};

QTEST_MAIN(tst_tabeditors)
#include "tst_tabeditors.moc"
