// The user settings window: choosing a user, ticking rights, the access rows' rules, and
// a save that rebuilds the menu, or, when it fails half-way, leaves the old rights whole.
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "mainwindow/MenuSwitchSource.h"
#include "mainwindow/clsAccessRows.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "mainwindow/frmMenuSettings.h"
#include "platform/ui/MenuControl.h"
#include "platform/ui/SaveCycle.h"
#include "startup/modPersonnel.h"
#include "platform/login/UserStore.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// Access rows as "DEPT/GROUP"; "" is a blank row.
QVector<AccessRow> rowsOf(const QStringList& rows, const QString& user = "ADMIN")
{
    QVector<AccessRow> out;
    for (const QString& r : rows) {
        if (r.isEmpty()) {
            out.push_back({});
            continue;
        }
        const QString d = r.section('/', 0, 0), g = r.section('/', 1);
        out.push_back({user, d, d == "*" ? "ALL DEPTS." : "DEPT " + d, g, g == "*" ? "ALL GROUPS" : "GROUP " + g, "1"});
    }
    return out;
}

QStringList shapeOf(const QVector<AccessRow>& rows)
{
    QStringList out;
    for (const AccessRow& r : rows)
        out << (r.isBlank() ? QString() : r.DeptCode + '/' + r.RepGroup);
    return out;
}

QStringList accessRowsInDatabase(Database& db, const QString& user)
{
    const Recordset rs = db.run(Statement("sp_Personnel_GetUserRights").text(user));
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.text(r, "DeptCode") + '/' + rs.text(r, "RepGroup");
    return out;
}

QString statusInDatabase(Database& db, const QString& user, const QString& group, const QString& code)
{
    const Recordset rs = db.run(Statement("sp_Personnel_GetUserSettings").text(user).text(group));
    for (int r = 0; r < rs.rowCount(); ++r)
        if (rs.text(r, "Code") == code)
            return rs.text(r, "Status");
    return "(none)";
}

void clickCell(QTableWidget* grid, int row, int column, bool twice = false)
{
    const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

int rowOfCode(QTableWidget* list, const QString& code)
{
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->item(r, 2) && list->item(r, 2)->text() == code)
            return r;
    return -1;
}

} // namespace

class tst_menusettings : public QObject {
    Q_OBJECT

private slots:
    void addAccessRow_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("departmentDescription");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("groupDescription");
        QTest::addColumn<int>("answer");      // to the "all and all" question, 0 when not asked
        QTest::addColumn<QString>("message"); // the box shown, "" none
        QTest::addColumn<QStringList>("after");

        const QString question = "Are you sure you want to give access on all departments and groups?";
        QTest::newRow("all and all, yes") << QStringList{"ER/A", "OR/*", ""} << "*" << "" << "*" << "" << 6 << question
                                          << QStringList{"*/*", ""};
        QTest::newRow("all and all, no") << QStringList{"ER/A", ""} << "*" << "" << "*" << "" << 7 << question
                                         << QStringList{"ER/A", ""};
        QTest::newRow("first row") << QStringList{""} << " er " << "EMERGENCY" << "a" << "GROUP A" << 0 << ""
                                   << QStringList{"ER/A", ""};
        QTest::newRow("everything granted already") << QStringList{"*/*", ""} << "ER" << "EMERGENCY" << "A" << "GROUP A"
            << 0 << "User has already access on all departments and groups." << QStringList{"*/*", ""};
        QTest::newRow("all groups of the department") << QStringList{"ER/*", ""} << "ER" << "EMERGENCY" << "A" << "GROUP A"
            << 0 << "User has already access on all groups of EMERGENCY." << QStringList{"ER/*", ""};
        QTest::newRow("the group in all departments") << QStringList{"*/A", ""} << "ER" << "EMERGENCY" << "A" << "GROUP A"
            << 0 << "User has already access on GROUP A employees of all DEPARTMENTS." << QStringList{"*/A", ""};
        QTest::newRow("department with all, again") << QStringList{"ER/*", ""} << "ER" << "EMERGENCY" << "*" << "" << 0
            << "Department and Report Group already exists." << QStringList{"ER/*", ""};
        QTest::newRow("duplicate in other letter case") << QStringList{"ER/A", ""} << "er" << "EMERGENCY" << "a " << "GROUP A"
            << 0 << "Department and Report Group already exists." << QStringList{"ER/A", ""};
        QTest::newRow("department with all beside its groups") << QStringList{"ER/A", ""} << "ER" << "EMERGENCY" << "*" << ""
            << 0 << "" << QStringList{"ER/A", "ER/*", ""};
        QTest::newRow("unknown department") << QStringList{""} << "XX" << "UNKNOWN" << "A" << "GROUP A" << 0
                                            << "Department do not exists." << QStringList{""};
        QTest::newRow("no department code") << QStringList{""} << "" << "" << "A" << "GROUP A" << 0
                                            << "Department do not exists." << QStringList{""};
        QTest::newRow("unknown group") << QStringList{""} << "ER" << "EMERGENCY" << "ZZ" << "UNKNOWN" << 0
                                       << "Report group do not exists." << QStringList{""};
    }
    void addAccessRow()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, department);
        QFETCH(QString, departmentDescription);
        QFETCH(QString, group);
        QFETCH(QString, groupDescription);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        ScriptedMessages boxes;
        if (!message.isEmpty())
            boxes.expect(message, answer ? 36 | MessageFlags::DefaultButton2 : 64, " Message", answer ? answer : MessageResult::OK);
        clsAccessRows rows;
        rows.setRows(rowsOf(before));
        rows.Add("ADMIN", department, departmentDescription, group, groupDescription);
        QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        QCOMPARE(shapeOf(rows.rows()), after);
        if (after.first() == "*/*")
            QCOMPARE(rows.rows().first().Department, QStringLiteral("ALL DEPTS."));
        if (after.first() == "ER/A" && before == QStringList{""})
            QCOMPARE(rows.rows().first().Department, QStringLiteral("EMERGENCY"));
    }

    void deleteAccessRow()
    {
        clsAccessRows rows;
        rows.setRows(rowsOf({"ER/A", "OR/B", ""}));
        rows.setCurrentRow(0);
        rows.Delete();
        QCOMPARE(shapeOf(rows.rows()), QStringList({"OR/B", ""}));
        rows.setRows(rowsOf({"ER/A"}));
        rows.Delete();
        QCOMPARE(shapeOf(rows.rows()), QStringList({""}));
        QVERIFY(rows.rows().first().isBlank());
    }

    // Grant through the window, save, and the signed-on user's menu shows the new right.
    // A long name shows whole on one line of the user list: its column is widened to it.
    void namesShowWholeOnOneLine()
    {
        TestDatabase t;
        CreateUser(t.db(), "ADMIN", "DELA CRUZ-VILLANUEVA, MARIA CONCEPCION", "HR", "AA", "secret-1");
        LoggedEmployeeCode = "ADMIN";
        frmMainMDIPersonnel main;
        frmMenuSettings w(&main);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableWidget* list = w.mshFileValue();
        QCOMPARE(list->rowCount(), 1);
        QVERIFY(!list->wordWrap());
        for (int column = 0; column < 4; ++column)
            if (const QTableWidgetItem* item = list->item(0, column))
                QVERIFY2(list->columnWidth(column) > list->fontMetrics().horizontalAdvance(item->text()), qPrintable(item->text()));
    }

    void grantSaveRebuild()
    {
        TestDatabase t;
        // Users are listed by name: an employee's from the employee master, anyone else's as given.
        t->run(Statement("EmployeeNameSave").text("ADMIN").text("ABAD").text("ANA").text("M").text("HR"));
        CreateUser(t.db(), "ADMIN", "Ana Abad", "HR", "AA", "secret-1");
        CreateUser(t.db(), "000002", "CRUZ", "HR", "", "secret-2");
        LoggedEmployeeCode = "ADMIN";
        t->run(Statement("sp_Personnel_SaveUserSettings").text("ADMIN").text("KEYFILE").text("1"));
        frmMainMDIPersonnel main;
        main.BuildPersonnelMenu();
        MenuControl& menu = main.xpPersonnelMenu();
        QVERIFY(!menu.isEnabled(menu.itemId("keyEmployeesTrainingIndividual")));

        frmMenuSettings w(&main);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLineEdit* search = w.txtFileValue(0);
        QCOMPARE(w.mshFileValue()->rowCount(), 2);
        // The first letter only hides the list; the second finds the first match.
        QTest::keyClicks(search, "c");
        QVERIFY(w.mshFileValue()->isHidden());
        QTest::keyClicks(search, "r");
        QVERIFY(!w.mshFileValue()->isHidden());
        QCOMPARE(w.mshFileValue()->currentRow(), 1);
        // An apostrophe goes in as a backquote; no one matches, the current row stays.
        QTest::keyClicks(search, "'");
        QCOMPARE(search->text(), QStringLiteral("cr`"));
        QCOMPARE(w.mshFileValue()->currentRow(), 1);
        // Enter in the box picks the first match; a user who is no employee has a name alone.
        search->clear();
        QTest::keyClicks(search, "cr");
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(w.txtFileValue(1)->text(), QStringLiteral("000002"));
        QCOMPARE(w.txtFileValue(2)->text(), QStringLiteral("CRUZ"));
        search->clear();
        QTest::keyClicks(search, "ab");
        QCOMPARE(w.mshFileValue()->currentRow(), 0);
        QTest::keyClick(w.mshFileValue(), Qt::Key_Return);

        QCOMPARE(w.txtFileValue(1)->text(), QStringLiteral("ADMIN"));
        QCOMPARE(w.txtFileValue(2)->text(), QStringLiteral("ABAD, ANA M"));
        QVERIFY(search->text().isEmpty());
        QCOMPARE(w.SSTab1()->currentIndex(), 0);
        QTableWidget* file = w.mshList(0);
        QCOMPARE(file->rowCount(), 14);
        const int keyFile = rowOfCode(file, "KEYFILE");
        const int training = rowOfCode(file, "KEYEMPLOYEESTRAININGINDIVIDUAL");
        QVERIFY(w.settingsTicked(0, keyFile));
        QVERIFY(!w.settingsTicked(0, training));
        // The tick column shows the tick alone, never the row's group number under it.
        for (int r = 0; r < file->rowCount(); ++r)
            QCOMPARE(file->item(r, 0)->text(), QString());

        clickCell(file, training, 3);           // the description: nothing
        QCOMPARE(w.settingsStatus(0, training), QString());
        clickCell(file, training, 0, true);     // a double click ends as it began
        QCOMPARE(w.settingsStatus(0, training), QStringLiteral("0"));
        clickCell(file, training, 0);
        QCOMPARE(w.settingsStatus(0, training), QStringLiteral("1"));
        QVERIFY(w.settingsTicked(0, training));
        // Space ticks and unticks the current right, whichever of its cells is current.
        file->setCurrentCell(keyFile, 3);
        QTest::keyClick(file, Qt::Key_Space);
        QCOMPARE(w.settingsStatus(0, keyFile), QStringLiteral("0"));
        QVERIFY(!w.settingsTicked(0, keyFile));
        QTest::keyClick(file, Qt::Key_Space);
        QCOMPARE(w.settingsStatus(0, keyFile), QStringLiteral("1"));

        // "Select All" on the employee-file tab ticks that tab only.
        w.SSTab1()->setCurrentIndex(4);
        w.chkFileValue(4)->click();
        for (int r = 0; r < w.mshList(4)->rowCount(); ++r)
            QCOMPARE(w.settingsStatus(4, r), QStringLiteral("1"));
        QCOMPARE(w.settingsStatus(1, 0), QString());
        // Each "Select All" is as wide as its caption, its right edge under its list's: wider, its
        // focus colour ran on as an empty strip to the page's edge. A user's list shows its current
        // right (the one Space ticks) selected from the start.
        for (const int i : {0, 1, 2, 4}) {
            QCOMPARE(w.chkFileValue(i)->width(), w.chkFileValue(i)->sizeHint().width());
            QCOMPARE(w.chkFileValue(i)->geometry().right(), w.mshList(i)->geometry().right());
        }
        QVERIFY(w.mshList(1)->selectionModel()->isRowSelected(0, {}));

        ScriptedMessages boxes;
        boxes.expect("Are you sure you want to give access on all departments and groups?", 36 | MessageFlags::DefaultButton2, " Message", MessageResult::Yes);
        w.SSTab1()->setCurrentIndex(3);
        w.cmdFileValue(2)->click();
        boxes.expect("Are you sure you want to save user settings?", 36, "Message", MessageResult::Yes)
            .expect("User Settings successfully saved.", 64, "Message");
        w.cmdFileValue(0)->click();
        QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));

        QVERIFY(menu.isEnabled(menu.itemId("keyEmployeesTrainingIndividual")));
        QCOMPARE(accessRowsInDatabase(t.db(), "ADMIN"), QStringList({"*/*"}));
        QCOMPARE(statusInDatabase(t.db(), "ADMIN", "5", "KEYFILEPHOTO"), QStringLiteral("1"));
        QCOMPARE(statusInDatabase(t.db(), "ADMIN", "2", "KEYSETUP"), QString());
        // The window keeps showing what it showed.
        QCOMPARE(w.settingsStatus(0, training), QStringLiteral("1"));

        // Nothing unsaved after the save: Esc closes without a question. A right ticked since is
        // asked about before Esc or Close drops it, No keeping the window as it stood.
        {
            ScriptedMessages none;
            QTest::keyClick(&w, Qt::Key_Escape);
            QVERIFY2(none.done(), qPrintable(none.shown().join('\n')));
            QVERIFY(!w.isVisible());
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.SSTab1()->setCurrentIndex(0);
        file->setFocus();
        file->setCurrentCell(keyFile, 3);
        QTest::keyClick(file, Qt::Key_Space);
        ScriptedMessages asked;
        const int question = MessageFlags::YesNo | MessageFlags::DefaultButton2;
        asked.expect(DropEditsQuestion, question, "Message", MessageResult::No)
            .expect(DropEditsQuestion, question, "Message", MessageResult::Yes);
        QTest::keyClick(file, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(w.settingsStatus(0, keyFile), QStringLiteral("0"));
        w.cmdFileValue(1)->click();
        QVERIFY(!w.isVisible());
        QVERIFY2(asked.done(), qPrintable(asked.problems().join('\n')));
        QCOMPARE(statusInDatabase(t.db(), "ADMIN", "1", "KEYFILE"), QStringLiteral("1"));
    }

    // Choosing a user reads that user's rights over the ticks shown: with a right changed and not
    // saved the clerk is asked first, No (the default) keeping the user and the ticks.
    void choosingAUserAsksBeforeDroppingTicks()
    {
        TestDatabase t;
        CreateUser(t.db(), "ADMIN", "ABAD", "HR", "AA", "secret-1");
        CreateUser(t.db(), "000002", "CRUZ", "HR", "", "secret-2");
        LoggedEmployeeCode = "ADMIN";
        frmMenuSettings w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLineEdit* search = w.txtFileValue(0);
        const auto choose = [&](const char* typed) {
            search->setFocus();
            search->clear();
            QTest::keyClicks(search, typed);
            QTest::keyClick(search, Qt::Key_Return);
        };
        {
            ScriptedMessages none;   // nothing changed: no question, from one user to another
            choose("ab");
            choose("cr");
            choose("ab");
            QVERIFY2(none.done(), qPrintable(none.shown().join('\n')));
        }
        QCOMPARE(w.txtFileValue(1)->text(), QStringLiteral("ADMIN"));
        QTableWidget* file = w.mshList(0);
        file->setFocus();
        file->setCurrentCell(0, 3);
        const QString code = file->item(0, 2)->text();
        const QString before = w.settingsStatus(0, 0);
        QTest::keyClick(file, Qt::Key_Space);
        const QString ticked = w.settingsStatus(0, 0);
        QVERIFY(ticked != before);

        ScriptedMessages asked;
        const int question = MessageFlags::YesNo | MessageFlags::DefaultButton2;
        asked.expect(DropEditsQuestion, question, "Message", MessageResult::No)
            .expect(DropEditsQuestion, question, "Message", MessageResult::No)
            .expect(DropEditsQuestion, question, "Message", MessageResult::Yes);
        choose("cr");
        QCOMPARE(w.txtFileValue(1)->text(), QStringLiteral("ADMIN"));
        QCOMPARE(w.settingsStatus(0, 0), ticked);
        QVERIFY(w.mshFileValue()->isHidden());
        // A click on the list's row asks the same.
        QTest::keyClicks(search, "cr");
        QVERIFY(!w.mshFileValue()->isHidden());
        clickCell(w.mshFileValue(), w.mshFileValue()->currentRow(), 1);
        QCOMPARE(w.txtFileValue(1)->text(), QStringLiteral("ADMIN"));
        QCOMPARE(w.settingsStatus(0, 0), ticked);
        QVERIFY(w.HoldsUnsavedEdits());
        choose("cr");
        QCOMPARE(w.txtFileValue(1)->text(), QStringLiteral("000002"));
        QVERIFY(!w.HoldsUnsavedEdits());
        QVERIFY2(asked.done(), qPrintable(asked.problems().join('\n')));
        QCOMPARE(statusInDatabase(t.db(), "ADMIN", "1", code), before);
    }

    // A department code is looked up before Add takes it: Enter in the code box only moves
    // on, Add checks the code as it stands even while the box still has the focus, and
    // choosing a department anew drops the old description.
    void departmentCodeIsCheckedBeforeAdd()
    {
        TestDatabase t;
        t->run(Statement("EmployeeNameSave").text("ADMIN").text("ABAD").text("ANA").text("M").text("HR"));
        CreateUser(t.db(), "ADMIN", "Ana Abad", "HR", "AA", "secret-1");
        frmMenuSettings::SetCodeLists({[](const QString&, const QString& code) {
                                           return code.trimmed().toUpper() == "ER" ? QStringLiteral("EMERGENCY")
                                                                                   : QStringLiteral("UNKNOWN");
                                       },
                                       [](const QString&, const QString&, QString&) { return false; }});
        frmMenuSettings w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClicks(w.txtFileValue(0), "ab");
        QTest::keyClick(w.mshFileValue(), Qt::Key_Return);
        QCOMPARE(w.txtFileValue(1)->text(), QStringLiteral("ADMIN"));
        w.SSTab1()->setCurrentIndex(3);
        const int rowsBefore = w.mshRights()->rowCount();
        QLineEdit* code = w.txtReport(2);

        // No option or tick box is cut off.
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
            if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        ScriptedMessages boxes;
        QTest::mouseClick(w.OptDepartment(2), Qt::LeftButton, {}, QPoint(8, w.OptDepartment(2)->height() / 2));
        QCOMPARE(QApplication::focusWidget(), code);
        QTest::keyClicks(code, "xx");
        QTest::keyClick(code, Qt::Key_Return);   // moves on and looks up; adds nothing
        QCOMPARE(w.lblDescription(2)->text(), QStringLiteral("UNKNOWN"));
        QCOMPARE(w.mshRights()->rowCount(), rowsBefore);
        QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));

        code->setFocus();
        code->setText("ER");
        QTest::keyClick(code, Qt::Key_Tab);
        QCOMPARE(w.lblDescription(2)->text(), QStringLiteral("EMERGENCY"));
        code->setFocus();
        code->setText("XX");   // typed, not left: the description still says EMERGENCY
        boxes.expect("Department do not exists.", 64, " Message");
        w.cmdFileValue(2)->click();
        QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        QCOMPARE(w.mshRights()->item(0, 1) ? w.mshRights()->item(0, 1)->text() : QString(), QString());

        code->setText("ER");
        QTest::keyClick(code, Qt::Key_Tab);
        QTest::mouseClick(w.OptDepartment(2), Qt::LeftButton, {}, QPoint(8, w.OptDepartment(2)->height() / 2));
        QCOMPARE(code->text(), QString());
        QCOMPARE(w.lblDescription(2)->text(), QString());
        frmMenuSettings::SetCodeLists({});
    }

    void failedSaveKeepsTheOldRights()
    {
        TestDatabase t;
        t->run(Statement("sp_Personnel_SaveUserSettings").text("E1").text("KEYFILE").text("1"));
        t->run(Statement("sp_Personnel_SaveUserRights").text("E1").text("ER").text("A").text("1"));
        const QVector<SettingsRowValues> settings = {
            {"E1", "KEYFILE", "0"}, {"E1", "KEYREPORT", "1"}, {"E1", "KEYNOSUCHRIGHT", "1"}, {"E1", "KEYSETUP", "1"}};
        QVERIFY_THROWS_EXCEPTION(DatabaseError, SaveSettingsAndRights("E1", settings, rowsOf({"*/*", ""}, "E1")));
        QCOMPARE(statusInDatabase(t.db(), "E1", "1", "KEYFILE"), QStringLiteral("1"));
        QCOMPARE(statusInDatabase(t.db(), "E1", "4", "KEYREPORT"), QString());
        QCOMPARE(accessRowsInDatabase(t.db(), "E1"), QStringList({"ER/A"}));

        // The same save without the bad row lands whole; blank and incomplete rows are not written.
        QVector<AccessRow> access = rowsOf({"OR/B", "", "ER/*"}, "E1");
        access[2].RepGroup.clear();
        SaveSettingsAndRights("E1", settings.mid(0, 2), access);
        QCOMPARE(statusInDatabase(t.db(), "E1", "1", "KEYFILE"), QStringLiteral("0"));
        QCOMPARE(statusInDatabase(t.db(), "E1", "4", "KEYREPORT"), QStringLiteral("1"));
        QCOMPARE(accessRowsInDatabase(t.db(), "E1"), QStringList({"OR/B"}));

        // The grid's descriptions come from the code lists; a code they lack shows as itself.
        t->run(Statement("LookupCodeAdd").text("objdepartment").text("OR").text("OPERATING ROOM"));
        const Recordset rs = t->run(Statement("sp_Personnel_GetUserRights").text("E1"));
        QCOMPARE(rs.columnNames(), QStringList({"Empnum", "DeptCode", "Department", "RepGroup", "Report Group", "Status"}));
        QCOMPARE(rs.text(0, "Department"), QStringLiteral("OPERATING ROOM"));
        QCOMPARE(rs.text(0, "Report Group"), QStringLiteral("B"));
    }
};

QTEST_MAIN(tst_menusettings)
#include "tst_menusettings.moc"
