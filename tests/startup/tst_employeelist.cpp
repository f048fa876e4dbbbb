// The employee picker: the list and its company scope, picking, "Show selected items only",
// the search, and the permanent deletion with its questions.
#include "database/Database.h"
#include "database/Migrations.h"
#include "database/Transaction.h"
#include "database/procedures/EmployeeRowTables.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/ui/CheckListView.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/frmProgressWait.h"
#include "platform/ui/TypingPause.h"
#include "startup/frmEmployeeList.h"
#include "startup/modEmployeeSelection.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/TwoClerks.h"
#include "support/WhenModal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <functional>

namespace {

const QString kTitle = QStringLiteral("Employee Selection");

// Four employees; in list (name) order: ABAD, BAUTISTA, CRUZ, de Guzman.
void seed(Database& db)
{
    const auto add = [&db](const char* num, const char* last, const char* first, const char* middle, const char* company) {
        db.run(Statement(QStringLiteral("EmployeeNameSave")).text(num).text(last).text(first).text(middle).text(QStringLiteral("ER")));
        db.run(Statement(QStringLiteral("EmployeeCompanySave")).text(num).text(company));
    };
    add("000003", "CRUZ", "CARLA", "perez", "C1");
    add("000001", "ABAD", "ANA", "CRUZ", "C1");
    add("000004", "de Guzman", "DINO", "", "C2");
    add("000002", "BAUTISTA", "BEN", "DELA", "C2");
}

QStringList listedNumbers(const frmEmployeeList& w)
{
    QStringList out;
    for (int r = 0; r < w.lvwMain->rowCount(); ++r)
        out << w.lvwMain->cellText(r, 0);
    return out;
}

void tick(frmEmployeeList& w, const QStringList& numbers)
{
    for (int r = 0; r < w.lvwMain->rowCount(); ++r)
        if (numbers.contains(w.lvwMain->cellText(r, 0)))
            w.lvwMain->setChecked(r, true);
}


// The please-wait windows that showed, and whether the picker was off screen at any of them.
class PleaseWaitWatch final : public QObject {
public:
    PleaseWaitWatch() { qApp->installEventFilter(this); }
    QStringList texts;
    QPointer<QWidget> picker;
    bool pickerHidden = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* wait = qobject_cast<frmProgressWait*>(watched)) {
                texts << wait->lblDisplay()->text();
                pickerHidden = pickerHidden || (picker && !picker->isVisible());
            }
        return false;
    }
};

QString question(const char* num, const char* name)
{
    return QStringLiteral("Are you sure you want to permanently DELETE Employee #%1: %2?").arg(QLatin1String(num), QLatin1String(name));
}

} // namespace

class tst_employeelist : public QObject {
    Q_OBJECT

private slots:
    void listStatement_data()
    {
        QTest::addColumn<QString>("multipleCompany");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("listed");
        const QStringList all = {"000001", "000002", "000003", "000004"};
        QTest::newRow("several companies") << "1" << "EmployeeSelectionPage 0,200,'C1'" << QStringList({"000001", "000003"});
        QTest::newRow("one company") << "0" << "EmployeeSelectionPage 0,200" << all;
        QTest::newRow("switch empty") << "" << "EmployeeSelectionPage 0,200" << all;
        QTest::newRow("switch not exactly 1") << " 1" << "EmployeeSelectionPage 0,200" << all;
    }

    void listStatement()
    {
        QFETCH(QString, multipleCompany);
        QFETCH(QString, statement);
        QFETCH(QStringList, listed);
        TestDatabase t;
        seed(t.db());
        EmployeeSelection::SetCompanyScopeSource([multipleCompany] {
            return EmployeeSelection::CompanyScope{multipleCompany, QStringLiteral("C1")};
        });
        const QStringList& ran = t.recordStatements();
        frmEmployeeList w;
        w.RefreshList();
        EmployeeSelection::SetCompanyScopeSource({});
        // A list shorter than a block is that block: there is nothing to count.
        QCoreApplication::processEvents();
        QCOMPARE(ran, QStringList{statement});
        QCOMPARE(listedNumbers(w), listed);
        QCOMPARE(w.lvwMain->cellText(0, 1), QStringLiteral("ABAD"));
        QCOMPARE(w.lvwMain->cellText(0, 3), QStringLiteral("CRUZ"));
        QCOMPARE(w.lvwMain->selectedRow(), 0);
    }

    void pickAndCancel()
    {
        TestDatabase t;
        seed(t.db());
        QWidget source;
        source.show();
        frmEmployeeList::setSelections({QStringLiteral("OLD")});

        // Closing without Pick Selection leaves Selections as they were, and shows the caller again.
        whenModal<frmEmployeeList>([](frmEmployeeList& w) {
            QVERIFY(w.cmdOK->isVisible());
            QVERIFY(!w.fraCommands->isVisible());
            QVERIFY(w.width() < w.fraCommands->geometry().right());
            tick(w, {"000002"});
            // Deleting is out of reach while picking, even by code.
            w.cmdFileValue_Click(4);
            QCOMPARE(w.lvwMain->rowCount(), 4);
        });
        QCOMPARE(frmEmployeeList::PickEmployees(&source), QStringList({"OLD"}));
        QVERIFY(source.isVisible());

        // A pick takes the ticked rows' numbers in list order.
        bool sourceHidden = false;
        whenModal<frmEmployeeList>([&](frmEmployeeList& w) {
            sourceHidden = !source.isVisible();
            tick(w, {"000004", "000001"});
            w.cmdOK->click();
        });
        QCOMPARE(frmEmployeeList::PickEmployees(&source), QStringList({"000001", "000004"}));
        QVERIFY(sourceHidden);
        QVERIFY(source.isVisible());
        QCOMPARE(frmEmployeeList::SourceForm(), &source);

        // A pick with nothing ticked empties them.
        whenModal<frmEmployeeList>([](frmEmployeeList& w) { w.cmdOK->click(); });
        QCOMPARE(frmEmployeeList::PickEmployees(&source), QStringList());
    }

    void showSelectedOnly()
    {
        TestDatabase t;
        seed(t.db());
        whenModal<frmEmployeeList>([](frmEmployeeList& w) {
            tick(w, {"000003", "000002"});
            QTest::mouseClick(w.chkFileValue0, Qt::LeftButton, {}, QPoint(5, w.chkFileValue0->height() / 2));
            QVERIFY(w.chkFileValue0->isChecked());
            QCOMPARE(listedNumbers(w), QStringList({"000002", "000003"}));
            // Unticking brings the whole list back with the same employees ticked.
            QTest::mouseClick(w.chkFileValue0, Qt::LeftButton, {}, QPoint(5, w.chkFileValue0->height() / 2));
            QCOMPARE(listedNumbers(w).size(), 4);
            QCOMPARE(w.lvwMain->checkedCount(), 2);
            QVERIFY(w.lvwMain->isChecked(1) && w.lvwMain->isChecked(2));
            // Swap and Select All act on every row; Refresh List drops the ticks.
            w.cmdFileValue[1]->click();
            QCOMPARE(w.lvwMain->checkedCount(), 2);
            QVERIFY(w.lvwMain->isChecked(0) && w.lvwMain->isChecked(3));
            w.cmdFileValue[2]->click();
            QCOMPARE(w.lvwMain->checkedCount(), 0);
            w.cmdFileValue[3]->click();
            QCOMPARE(w.lvwMain->checkedCount(), 4);
            w.cmdFileValue[0]->click();
            tick(w, {"000003", "000002"});
            QTest::mouseClick(w.chkFileValue0, Qt::LeftButton, {}, QPoint(5, w.chkFileValue0->height() / 2));
            w.cmdOK->click();
        });
        QCOMPARE(frmEmployeeList::PickEmployees(nullptr), QStringList({"000002", "000003"}));
    }

    // The reloads run under the please-wait window while the picker stays on screen, so the
    // caller's modal wait goes on to the pick.
    void reloadsUnderThePleaseWaitWindow()
    {
        TestDatabase t;
        seed(t.db());
        PleaseWaitWatch watch;
        whenModal<frmEmployeeList>([&](frmEmployeeList& w) {
            watch.picker = &w;
            tick(w, {"000002"});
            w.cmdFileValue[2]->click();
            tick(w, {"000003"});
            QTest::mouseClick(w.chkFileValue0, Qt::LeftButton, {}, QPoint(5, w.chkFileValue0->height() / 2));
            QTest::mouseClick(w.chkFileValue0, Qt::LeftButton, {}, QPoint(5, w.chkFileValue0->height() / 2));
            QVERIFY(!Windows::IsLoaded<frmProgressWait>());
            QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
            w.cmdOK->click();
        });
        QCOMPARE(frmEmployeeList::PickEmployees(nullptr), QStringList({"000003"}));
        QCOMPARE(watch.texts.size(), 4);   // the opener's load, Refresh List, then the check box both ways
        const QStringList expected = {"Please wait while refreshing employee list", "Please wait while refreshing employee list",
                                      "Please wait while formatting employee list", "Please wait while restoring selected employees"};
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(watch.texts[i].startsWith(expected[i]), qPrintable(watch.texts[i]));
        QVERIFY(!watch.pickerHidden);
    }

    // The menu's picker is one window; a pick asked for while it is open takes its place.
    void oneMaintenancePicker()
    {
        TestDatabase t;
        seed(t.db());
        QPointer<frmEmployeeList> open = frmEmployeeList::OpenMaintenance();
        tick(*open, {"000001"});
        QCOMPARE(frmEmployeeList::OpenMaintenance(), open.data());
        QCOMPARE(open->lvwMain->checkedCount(), 0);   // listed afresh

        whenModal<frmEmployeeList>([&](frmEmployeeList& w) {
            QVERIFY(&w != open.data());
            QVERIFY(w.cmdOK->isVisible());
            tick(w, {"000004"});
            w.cmdOK->click();
        });
        QCOMPARE(frmEmployeeList::PickEmployees(nullptr), QStringList({"000004"}));
        QTRY_VERIFY(open.isNull());
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("selected");
        QTest::newRow("upper case") << "CR" << "CR" << 2;
        QTest::newRow("lower case typed") << "ba" << "BA" << 1;
        QTest::newRow("name held in mixed case") << "de g" << "DE G" << 3;
        QTest::newRow("no match keeps the row") << "zz" << "ZZ" << 0;
        QTest::newRow("a wildcard is a letter") << "%" << "%" << 0;
    }

    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, selected);
        TestDatabase t;
        seed(t.db());
        frmEmployeeList::setMode(0);
        frmEmployeeList w;
        w.RefreshList();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.txtSearch->setFocus();
        QTest::keyClicks(w.txtSearch, typed);
        QCOMPARE(w.txtSearch->text(), shown);
        QTRY_COMPARE(w.lvwMain->selectedRow(), selected);
    }

    // A key after a pause searches at once; keys hard on it wait for the pause after the last
    // of them, so a burst of keys runs one more search, of the whole text, not one per key.
    void typingSearchesAtOnceThenOnceItPauses()
    {
        TestDatabase t;
        seed(t.db());
        frmEmployeeList::setMode(0);
        frmEmployeeList w;
        w.RefreshList();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList& ran = t.recordStatements();
        const auto searches = [&ran] { return ran.filter(QStringLiteral("EmployeeSelectionPosition")); };
        w.txtSearch->setFocus();
        QTest::keyClicks(w.txtSearch, "b");
        QCOMPARE(searches().size(), 1);
        QCOMPARE(w.lvwMain->selectedRow(), 1);
        QTest::qWait(TypingPause::PauseMs * 2);
        w.txtSearch->clear();
        QTest::keyClicks(w.txtSearch, "cru");
        QCOMPARE(searches().size(), 2);
        QVERIFY2(searches().last().contains(QLatin1String("C%")), qPrintable(searches().last()));
        QTRY_COMPARE(searches().size(), 3);
        QVERIFY2(searches().last().contains(QLatin1String("CRU%")), qPrintable(searches().last()));
        QCOMPARE(w.lvwMain->selectedRow(), 2);
        QTest::qWait(TypingPause::PauseMs * 2);
        QCOMPARE(searches().size(), 3);
    }

    // Nothing is cut off: "Show selected items only" has room for its whole text, and the list
    // shows whole rows down to its bottom, so no check box there is half drawn.
    void controlsAreNotClipped()
    {
        TestDatabase t;
        for (int i = 0; i < 60; ++i)
            t->run(Statement(QStringLiteral("EmployeeNameSave")).text(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')))
                       .text(QStringLiteral("NAME%1").arg(i)).text(QStringLiteral("A")).text(QString()).text(QStringLiteral("ER")));
        for (const int mode : {0, 1}) {
            frmEmployeeList::setMode(mode);
            frmEmployeeList w;
            w.RefreshList();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const QRect inside = w.rect();
            QVERIFY(w.chkFileValue0->width() >= w.chkFileValue0->sizeHint().width());
            QVERIFY(inside.contains(w.chkFileValue0->geometry()));
            QVERIFY(!w.chkFileValue0->geometry().intersects(w.txtSearch->geometry()));
            QVERIFY(inside.contains(w.lvwMain->geometry()));
            // The rows showing end at the bottom of the list's viewport.
            const QWidget* viewport = w.lvwMain->viewport();
            const int rowHeight = w.lvwMain->visualRect(w.lvwMain->model()->index(0, 0)).height();
            QVERIFY(rowHeight > 0);
            const QModelIndex last = w.lvwMain->indexAt(QPoint(5, viewport->height() - 1));
            QVERIFY(last.isValid());
            QVERIFY2(w.lvwMain->visualRect(last).bottom() <= viewport->height() - 1,
                     qPrintable(QStringLiteral("row %1 ends at %2 below a viewport of %3")
                                    .arg(last.row()).arg(w.lvwMain->visualRect(last).bottom()).arg(viewport->height())));
        }
        frmEmployeeList::setMode(0);
    }

    // A long list opens on its first block and is counted after it; ticking all, swapping and
    // reading the ticks back need no more of it than a scroll does; the search finds a name
    // far down in the database.
    void longListReadsAsItScrolls()
    {
        TestDatabase t;
        {
            Transaction tx(t.db());
            for (int i = 0; i < 1000; ++i)
                t->run(Statement(QStringLiteral("EmployeeNameSave")).text(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')))
                           .text(QStringLiteral("NAME%1").arg(i, 4, 10, QLatin1Char('0'))).text(QStringLiteral("A"))
                           .text(QString()).text(QStringLiteral("ER")));
            tx.commit();
        }
        frmEmployeeList::setMode(0);
        frmEmployeeList w;
        const QStringList& ran = t.recordStatements();
        w.RefreshList();
        // The first block is there before the list is counted; the count follows on the event loop.
        QCOMPARE(ran, QStringList{QStringLiteral("EmployeeSelectionPage 0,200")});
        QCOMPARE(w.lvwMain->model()->rowCount(), 200);
        QTRY_COMPARE(w.lvwMain->model()->rowCount(), 1000);
        QCOMPARE(ran.size(), 2);
        QCOMPARE(ran.last(), QStringLiteral("EmployeeSelectionCount"));
        QCOMPARE(w.lvwMain->rowCount(), 1000);

        w.cmdFileValue[3]->click();   // Select All
        QCOMPARE(w.lvwMain->checkedCount(), 1000);
        w.lvwMain->setChecked(1, false);
        w.cmdFileValue[1]->click();   // Swap
        QCOMPARE(w.lvwMain->checkedCount(), 1);
        w.cmdFileValue[1]->click();
        QCOMPARE(w.lvwMain->checkedCount(), 999);
        QVERIFY2(ran.size() == 2, qPrintable(ran.join('\n')));
        QVERIFY(w.lvwMain->isChecked(999) && !w.lvwMain->isChecked(1));

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.txtSearch->setFocus();
        QTest::keyClicks(w.txtSearch, "name0876");
        QTRY_COMPARE(w.lvwMain->selectedRow(), 876);
        QCOMPARE(w.lvwMain->cellText(876, 0), QStringLiteral("000876"));

        const QVector<QStringList> ticked = w.lvwMain->checkedRows();
        QCOMPARE(ticked.size(), 999);
        QCOMPARE(ticked.first().value(0), QStringLiteral("000000"));
        QCOMPARE(ticked.at(1).value(0), QStringLiteral("000002"));
        QCOMPARE(ticked.last().value(0), QStringLiteral("000999"));

        // What needs rows past the first block before the count has come counts at once:
        // every ticked row after Select All, and a searched name far down.
        w.RefreshList();
        w.cmdFileValue[3]->click();
        QCOMPARE(w.lvwMain->checkedRows().size(), 1000);
        w.RefreshList();
        const qsizetype readBefore = ran.size();
        w.txtSearch->setText(QStringLiteral("NAME0950"));
        w.SearchList();
        QCOMPARE(w.lvwMain->selectedRow(), 950);
        // The block around the row found is read from that row, not by an offset: the rows
        // before it and after it, each in its place.
        for (const int row : {800, 949, 950, 951, 999})
            QCOMPARE(w.lvwMain->cellText(row, 0), QStringLiteral("%1").arg(row, 6, 10, QLatin1Char('0')));
        const QStringList searched = ran.mid(readBefore);
        QCOMPARE(searched.filter(QStringLiteral("EmployeeSelectionPageBefore")).size(), 1);
        QVERIFY2(searched.filter(QStringLiteral("EmployeeSelectionPage ")).isEmpty(), qPrintable(searched.join('\n')));
    }

    // Reading on from a block at hand seeks past its last row instead of stepping over an
    // offset; employees whose names are alike are told apart by their numbers, so no row is
    // lost or read twice at a block's edge, with or without the company scope.
    void readingOnSeeksPastTheBlockAtHand_data()
    {
        QTest::addColumn<QString>("multipleCompany");
        QTest::newRow("every company") << "0";
        QTest::newRow("one company") << "1";
    }

    void readingOnSeeksPastTheBlockAtHand()
    {
        QFETCH(QString, multipleCompany);
        TestDatabase t;
        {
            Transaction tx(t.db());
            for (int i = 0; i < 700; ++i) {
                const QString num = QStringLiteral("%1").arg((i * 37) % 700, 6, 10, QLatin1Char('0'));
                t->run(Statement(QStringLiteral("EmployeeNameSave")).text(num)
                           .text(i < 500 ? QStringLiteral("SAME") : QStringLiteral("NAME%1").arg(i)).text(QStringLiteral("A"))
                           .text(QString()).text(QStringLiteral("ER")));
                t->run(Statement(QStringLiteral("EmployeeCompanySave")).text(num).text(i % 5 == 0 ? QStringLiteral("C2") : QStringLiteral("C1")));
            }
            tx.commit();
        }
        EmployeeSelection::SetCompanyScopeSource([multipleCompany] {
            return EmployeeSelection::CompanyScope{multipleCompany, QStringLiteral("C1")};
        });
        QStringList expected;
        const Recordset all = EmployeeSelection::LoadList();
        for (int r = 0; r < all.rowCount(); ++r)
            expected << all.text(r, 0);

        frmEmployeeList w;
        const QStringList& ran = t.recordStatements();
        w.RefreshList();
        w.cmdFileValue[3]->click();   // Select All
        QStringList listed;
        for (const QStringList& row : w.lvwMain->checkedRows())
            listed << row.value(0);
        EmployeeSelection::SetCompanyScopeSource({});
        QCOMPARE(listed.size(), multipleCompany == QLatin1String("1") ? 560 : 700);
        QCOMPARE(listed, expected);
        QCOMPARE(ran.filter(QStringLiteral("EmployeeSelectionPageAfter")).size(), 2 + (multipleCompany == QLatin1String("1") ? 0 : 1));
        QCOMPARE(ran.filter(QRegularExpression(QStringLiteral("^EmployeeSelectionPage \\d"))).size(), 1);
    }

    void permanentDeletion_data()
    {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QList<int>>("answers");       // to the questions, in order
        QTest::addColumn<QStringList>("asked");        // employees asked about, in order
        QTest::addColumn<QStringList>("deleted");
        using R = QList<int>;
        QTest::newRow("yes twice") << QStringList({"000002", "000003"}) << R({MessageResult::Yes, MessageResult::Yes})
                                   << QStringList({"000002", "000003"}) << QStringList({"000002", "000003"});
        QTest::newRow("no then yes") << QStringList({"000002", "000003"}) << R({MessageResult::No, MessageResult::Yes})
                                     << QStringList({"000002", "000003"}) << QStringList({"000003"});
        QTest::newRow("no deletes nothing") << QStringList({"000001"}) << R({MessageResult::No})
                                            << QStringList({"000001"}) << QStringList();
        QTest::newRow("cancel stops at once") << QStringList({"000001", "000004"}) << R({MessageResult::Cancel})
                                              << QStringList({"000001"}) << QStringList();
        QTest::newRow("nothing ticked") << QStringList() << R() << QStringList() << QStringList();
    }

    void permanentDeletion()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, deleted);
        TestDatabase t;
        seed(t.db());
        const QHash<QString, QString> names = {{"000001", "ABAD, ANA C"}, {"000002", "BAUTISTA, BEN D"},
                                               {"000003", "CRUZ, CARLA P"}, {"000004", "de Guzman, DINO "}};
        ScriptedMessages box;
        if (ticked.isEmpty()) {
            box.expect(QStringLiteral("Please select the employee(s) to delete"), 48, kTitle);
        } else {
            box.expect(QStringLiteral("WARNING! This option is for emergency purposes only!"), 16, kTitle);
            for (int i = 0; i < asked.size(); ++i) {
                box.expect(question(qPrintable(asked[i]), qPrintable(names.value(asked[i]))), 19 | MessageFlags::DefaultButton2, kTitle, answers[i]);
                if (answers[i] == MessageResult::Yes)
                    box.expect(QStringLiteral("Record has been successfully deleted."), 16, kTitle);
            }
        }
        QPointer<frmEmployeeList> w = frmEmployeeList::OpenMaintenance();
        QVERIFY(w->fraCommands->isVisible());
        QVERIFY(!w->cmdOK->isVisible());
        tick(*w, ticked);
        const QStringList& ran = t.recordStatements();
        w->cmdFileValue[4]->click();
        QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));

        QStringList expectedStatements;
        for (const QString& num : deleted)
            expectedStatements << QStringLiteral("sp_DeleteEmployee '%1','1'").arg(num);
        QCOMPARE(ran.filter(QStringLiteral("sp_DeleteEmployee")), expectedStatements);
        for (const QString num : {"000001", "000002", "000003", "000004"}) {
            const bool gone = deleted.contains(num);
            QCOMPARE(listedNumbers(*w).contains(num), !gone);
            // The database agrees with the list.
            w->RefreshList();
            QCOMPARE(listedNumbers(*w).contains(num), !gone);
        }
        w->cmdFileValue[5]->click();
        QTRY_VERIFY(w.isNull());
    }

    // Every table the migrations give an Empnum column, the master aside, is one the
    // permanent deletion empties of the employee's rows or one of the payroll's results, which
    // refuse it: a new per-employee table that is on neither list would keep rows of employees
    // nobody has.
    void deletionReachesEveryEmployeeTable()
    {
        using RE = QRegularExpression;
        const RE createTable(QStringLiteral(R"(^\s*CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?(\w+))"),
                             RE::CaseInsensitiveOption | RE::MultilineOption);
        const RE empnumColumn(QStringLiteral(R"(^\s*Empnum\s)"), RE::CaseInsensitiveOption | RE::MultilineOption);
        const RE addEmpnum(QStringLiteral(R"(^\s*ALTER\s+TABLE\s+(\w+)\s+ADD\s+COLUMN\s+Empnum\s)"),
                           RE::CaseInsensitiveOption | RE::MultilineOption);
        QStringList withEmpnum;
        for (const Migration& m : Migrations::all()) {
            for (const QString& statement : Migrations::splitStatements(m.text)) {
                const QRegularExpressionMatch created = createTable.match(statement);
                if (created.hasMatch() && empnumColumn.match(statement).hasMatch())
                    withEmpnum << created.captured(1);
                if (const QRegularExpressionMatch added = addEmpnum.match(statement); added.hasMatch())
                    withEmpnum << added.captured(1);
            }
        }
        QVERIFY(withEmpnum.removeAll(QStringLiteral("tbpMaster")) == 1);
        const QStringList listed = employeeRowTables() + employeePayTables();
        QStringList missing, unknown;
        for (const QString& table : withEmpnum)
            if (!listed.contains(table, Qt::CaseInsensitive))
                missing << table;
        for (const QString& table : listed)
            if (!withEmpnum.contains(table, Qt::CaseInsensitive))
                unknown << table;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("left behind by the deletion: ") + missing.join(", ")));
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("no such table with an Empnum: ") + unknown.join(", ")));
    }

    // The deletion takes the employee's rows in every list along and leaves the other
    // employees' rows alone.
    void deletedEmployeeLeavesNoRowsBehind()
    {
        TestDatabase t;
        seed(t.db());
        const auto run = [&t](const Statement& s) { t.db().run(s); };
        const auto st = [](const char* name) { return Statement(QLatin1String(name)); };
        for (const QString e : {"000001", "000002"}) {
            run(st("sp_SaveEmployeeDependent").text(e).text("ANA REYES").dateOrEmpty(QDate()).text("02").text("05").text("13")
                    .text("1").text("0"));
            run(st("sp_SaveEmployeeLeave").text(e).text("801").date(QDate(2024, 3, 1)).date(QDate(2024, 3, 1)).text("1")
                    .text("").text("0").text("0"));
            run(st("sp_SaveEmployeeSkill").text(e).text("05"));
            run(st("sp_SaveEmployeeOffense").text(e).text("03").text("WARNING").date(QDate(2024, 2, 1)).date(QDate(2024, 2, 1)));
            run(st("sp_SaveEmployeeProvAddress").text(e).text("A").text("B").text("4000"));
        }
        clsEmployeeProfile p;
        const QList<std::function<Recordset(const QString&)>> lists = {
            [&p](const QString& e) { return p.GetDependents(e); }, [&p](const QString& e) { return p.GetLeave(e); },
            [&p](const QString& e) { return p.GetSkill(e); }, [&p](const QString& e) { return p.GetOffense(e); },
            [&p](const QString& e) { return p.GetProvAddress(e); }};

        ScriptedMessages box;
        box.expect(QStringLiteral("WARNING! This option is for emergency purposes only!"), 16, kTitle)
            .expect(question("000001", "ABAD, ANA C"), 19 | MessageFlags::DefaultButton2, kTitle, MessageResult::Yes)
            .expect(QStringLiteral("Record has been successfully deleted."), 16, kTitle);
        QPointer<frmEmployeeList> w = frmEmployeeList::OpenMaintenance();
        tick(*w, {"000001"});
        w->cmdFileValue[4]->click();
        QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));
        w->close();

        for (int i = 0; i < lists.size(); ++i) {
            QCOMPARE(lists[i](QStringLiteral("000001")).rowCount(), 0);
            QCOMPARE(lists[i](QStringLiteral("000002")).rowCount(), 1);
        }
    }

    // An employee the payroll has paid (a result, a pay slip line or a loan payment on file) is
    // not deleted: the clerk is told why, and the 201 file, the employee's rows and the pay
    // history all stay.
    void employeeThePayrollPaidIsKept_data()
    {
        QTest::addColumn<QString>("paid");
        QTest::newRow("result") << "INSERT INTO tbpPayrollResult (PayrollDate, Empnum, NetPay) VALUES (:Paid, '000001', 10000)";
        QTest::newRow("pay slip line") << "INSERT INTO tbpPayrollResultItem (PayrollDate, Empnum, ItemNo) VALUES (:Paid, '000001', 1)";
        QTest::newRow("loan payment") << "INSERT INTO tbpPayrollLoanPayment (PayrollDate, Empnum, LoanKind, LoanNumber) "
                                         "VALUES (:Paid, '000001', 'SSS', 'L1')";
    }
    void employeeThePayrollPaidIsKept()
    {
        QFETCH(QString, paid);
        TestDatabase t;
        seed(t.db());
        t.db().run(Statement(QStringLiteral("sp_SaveEmployeeSkill")).text("000001").text("05"));
        t->query(QStringLiteral("test"), paid, {{QStringLiteral("Paid"), t->bindable(SqlValue::date(QDate(2024, 6, 15)))}});
        const auto rows = [&t](const char* table) {
            return t->query(QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Empnum = '000001'")
                                                       .arg(QLatin1String(table)))
                .number(0, 0);
        };
        const auto payRows = [&] {
            return rows("tbpPayrollResult") + rows("tbpPayrollResultItem") + rows("tbpPayrollLoanPayment");
        };

        ScriptedMessages box;
        box.expect(QStringLiteral("WARNING! This option is for emergency purposes only!"), 16, kTitle)
            .expect(question("000001", "ABAD, ANA C"), 19 | MessageFlags::DefaultButton2, kTitle, MessageResult::Yes)
            .expect(QStringLiteral("Employee #000001 cannot be deleted: the payroll has paid this employee, and the pay "
                                   "history the payroll reports print needs the 201 file. Nothing was deleted."),
                    16, kTitle);
        QPointer<frmEmployeeList> w = frmEmployeeList::OpenMaintenance();
        tick(*w, {"000001"});
        w->cmdFileValue[4]->click();
        QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));
        QVERIFY(listedNumbers(*w).contains(QStringLiteral("000001")));
        w->close();
        QCOMPARE(rows("tbpMaster"), 1);
        QCOMPARE(rows("tbpEmployeeSkill"), 1);
        QCOMPARE(payRows(), 1);
    }

    // The payroll writes a pay for an employee and commits a moment later, while a clerk deletes
    // the employee for good: the deletion waits for the pay, then refuses as for a pay on file, so
    // the pay never stands without its 201 file.
    void deletionWaitsForAPayBeingWritten_data() { employeeThePayrollPaidIsKept_data(); }
    void deletionWaitsForAPayBeingWritten()
    {
        QFETCH(QString, paid);
        TestDatabase t;
        seed(t.db());
        std::atomic<int> written{-1};
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(1, [&](Database& db, int clerk, int round) {
            if (clerk == 0) {
                TwoClerks::awaitRound(written, round);
                EmployeeSelection::DeleteEmployee(QStringLiteral("000001"));
            } else {
                Transaction tx(db);
                db.query(QStringLiteral("pay"), paid, {{QStringLiteral("Paid"), db.bindable(SqlValue::date(QDate(2024, 6, 15)))}});
                written = round;
                QThread::msleep(300);   // the deletion comes while the pay is open
                tx.commit();
            }
        });
        QVERIFY2(rounds[0].clerk[1].saved, qPrintable(TwoClerks::describe(rounds)));
        QVERIFY2(rounds[0].clerk[0].error.contains(QStringLiteral("Employee #000001 cannot be deleted: the payroll has paid")),
                 qPrintable(TwoClerks::describe(rounds)));
        QCOMPARE(t->query(QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) FROM tbpMaster WHERE Empnum = '000001'")).number(0, 0),
                 1);
    }

    // The payroll's transaction stays open with a pay for the employee written: the deletion's
    // wait runs out and names the payroll, as the refusal of a pay on file does, not "another
    // user's work". Another clerk's save of the 201 file still reads as that.
    void deletionHeldByAnOpenPayNamesThePayroll_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("said");
        const QString payroll = QStringLiteral("Employee #000001 cannot be deleted: the payroll is writing this "
                                               "employee's pay");
        QTest::newRow("pay slip line") << "INSERT INTO tbpPayrollResultItem (PayrollDate, Empnum, ItemNo) "
                                          "VALUES ('2024-06-15', '000001', 1)"
                                       << payroll;
        QTest::newRow("result") << "INSERT INTO tbpPayrollResult (PayrollDate, Empnum, NetPay) VALUES ('2024-06-15', '000001', 1)"
                                << payroll;
        QTest::newRow("a clerk's save of the 201 file")
            << "UPDATE tbpMaster SET Lastname = 'ABAD' WHERE Empnum = '000001'"
            << "another user's work holds the same rows";
    }
    void deletionHeldByAnOpenPayNamesThePayroll()
    {
        QFETCH(QString, holder);
        QFETCH(QString, said);
        TestDatabase t;
        if (t->backend() != Backend::PostgreSQL)
            QSKIP("SQLite's writer holds the whole file: whose work it is cannot be told");
        seed(t.db());
        std::atomic<int> written{-1};
        std::atomic<bool> told{false};
        TwoClerks clerks(t.url());
        const auto rounds = clerks.run(1, [&](Database& db, int clerk, int round) {
            if (clerk == 0) {
                // The wait that runs out, shortened for the test.
                db.query(QStringLiteral("test"), QStringLiteral("SELECT set_config('lock_timeout', '1s', false)"));
                TwoClerks::awaitRound(written, round);
                const struct Done {
                    std::atomic<bool>& told;
                    ~Done() { told = true; }
                } done{told};
                EmployeeSelection::DeleteEmployee(QStringLiteral("000001"));
            } else {
                Transaction tx(db);
                db.query(QStringLiteral("holder"), holder);
                written = round;
                while (!told)
                    QThread::msleep(20);
                tx.commit();
            }
        });
        QVERIFY2(rounds[0].clerk[0].error.contains(said), qPrintable(TwoClerks::describe(rounds)));
        QCOMPARE(t->query(QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) FROM tbpMaster WHERE Empnum = '000001'")).number(0, 0),
                 1);
    }

    void deletingAnEmployeeNoLongerOnFile()
    {
        TestDatabase t;
        seed(t.db());
        QPointer<frmEmployeeList> w = frmEmployeeList::OpenMaintenance();
        tick(*w, {"000001"});
        // Someone else deleted the employee after the list was loaded.
        QVERIFY(EmployeeSelection::DeleteEmployee(QStringLiteral("000001")));
        ScriptedMessages box;
        box.expect(QStringLiteral("WARNING! This option is for emergency purposes only!"), 16, kTitle)
            .expect(question("000001", "ABAD, ANA C"), 19 | MessageFlags::DefaultButton2, kTitle, MessageResult::Yes)
            .expect(QStringLiteral("Employee #000001 is no longer on file; nothing was deleted."), 48, kTitle);
        w->cmdFileValue[4]->click();
        QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));
        w->close();
    }
};

QTEST_MAIN(tst_employeelist)
#include "tst_employeelist.moc"
