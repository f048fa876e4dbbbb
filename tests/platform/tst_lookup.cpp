// The lookup component: descriptions both ways, the silent match, upkeep refusals, the
// employee list's company scope, and the pick dialog's keys.
#include "database/Database.h"
#include "platform/login/UserStore.h"
#include "platform/lookup/LookupError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/lookup/frmLookupEntry.h"
#include "platform/ui/SaveCycle.h"
#include "platform/lookup/frmLookupList.h"
#include "platform/ui/PagedRowsModel.h"
#include "database/Transaction.h"
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WhenModal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

void addEmployee(Database& db, const QString& empnum, const QString& last, const QString& first, const QString& middle,
                 const QString& company, const QString& department = "ER", const QString& reportGroup = QString())
{
    db.run(Statement("EmployeeNameSave").text(empnum).text(last).text(first).text(middle).text(department));
    db.run(Statement("EmployeeCompanySave").text(empnum).text(company));
    if (reportGroup.isEmpty())
        return;
    // The employment save: department, five codes of which the report group is the last,
    // then dates and texts left empty.
    Statement employment("sp_SaveEmployeeEmployment");
    employment.text(empnum).text(department).text("").text("").text("").text("").text("").text(reportGroup);
    employment.dateOrEmpty({}).dateOrEmpty({}).text("").text("").text("");
    for (int i = 0; i < 5; ++i)
        employment.dateOrEmpty({});
    employment.text("");
    for (int i = 0; i < 4; ++i)
        employment.dateOrEmpty({});
    db.run(employment);
}

// An access row of a user: a department code or "*", a report group code or "*".
void grantAccess(Database& db, const QString& user, const QString& department, const QString& reportGroup)
{
    db.run(Statement("sp_Personnel_SaveUserRights").text(user).text(department).text(reportGroup).text("1"));
}

// Genders, departments (sharing a code with genders) and a ZIP code.
void addCodes(clsTabulon& tabulon)
{
    tabulon.objGender().addItem("M", "MALE");
    tabulon.objGender().addItem("f", "FEMALE");   // codes are kept in upper case
    tabulon.objdepartment().addItem("M", "MEDICINE");
    tabulon.objdepartment().addItem("ER", "EMERGENCY ROOM");
    tabulon.objZIPCode().addItem("1000", "MANILA");
}

// Every code the pick dialog's list holds, read on to its end, in its order.
QStringList codesListed(const frmLookupList& dialog)
{
    auto* model = qobject_cast<PagedRowsModel*>(dialog.mshList->model());
    QStringList codes;
    for (int r = 0; model && model->reach(r); ++r)
        codes << model->text(r, 0);
    return codes;
}

} // namespace

class tst_lookup : public QObject {
    Q_OBJECT

private slots:
    void everyListOnce()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        QCOMPARE(int(tabulon.lists().size()), 41);
        QSet<QString> names;
        for (const auto& l : tabulon.lists())
            names.insert(l->listName().toUpper());
        QCOMPARE(names.size(), 41);
        QCOMPARE(tabulon.list("OBJGENDER"), &tabulon.objGender());
        QCOMPARE(tabulon.codeListNames().size(), 37);   // all but employees, companies, ZIP codes and positions
    }

    void getItem_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code") << "objGender" << "M" << 1 << "MALE";
        QTest::newRow("code typed in lower case") << "objGender" << "f" << 1 << "FEMALE";
        QTest::newRow("code with blanks") << "objGender" << " M " << 1 << "MALE";
        QTest::newRow("same code, other list") << "objdepartment" << "M" << 1 << "MEDICINE";
        QTest::newRow("unknown code") << "objGender" << "X" << 1 << "UNKNOWN";
        QTest::newRow("empty code") << "objGender" << "" << 1 << "UNKNOWN";
        QTest::newRow("other list's description is no code") << "objGender" << "MEDICINE" << 2 << "UNKNOWN";
        QTest::newRow("description to code") << "objdepartment" << "EMERGENCY ROOM" << 2 << "ER";
        QTest::newRow("description in mixed case") << "objdepartment" << "Emergency Room" << 2 << "ER";
        QTest::newRow("unknown description") << "objdepartment" << "SURGERY" << 2 << "UNKNOWN";
        QTest::newRow("quote in the text") << "objGender" << "M' OR '1'='1" << 1 << "UNKNOWN";
        QTest::newRow("ZIP code") << "objZIPCode" << "1000" << 1 << "MANILA";
        QTest::newRow("ZIP place to code") << "objZIPCode" << "MANILA" << 2 << "1000";
        QTest::newRow("employee number") << "objEmployee" << "000001" << 1 << "CRUZ, JUAN P";
        QTest::newRow("employee without middle name") << "objEmployee" << "000002" << 1 << "ABAD, ROSA";
        QTest::newRow("employee name to number") << "objEmployee" << "ABAD, ROSA" << 2 << "000002";
        QTest::newRow("unknown employee") << "objEmployee" << "000009" << 1 << "UNKNOWN";
        QTest::newRow("company not on file") << "objCompany" << "C1" << 1 << "UNKNOWN";
        QTest::newRow("empty list") << "objSkill" << "PC" << 1 << "UNKNOWN";
    }
    void getItem()
    {
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QString, expected);
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addCodes(tabulon);
        addEmployee(t.db(), "000001", "CRUZ", "JUAN", "P", "C1");
        addEmployee(t.db(), "000002", "ABAD", "ROSA", "", "C2");
        LookupList* l = tabulon.list(list);
        QVERIFY(l);
        QCOMPARE(column == 2 ? l->GetItem(text, 2) : l->GetItem(text), expected);
    }

    // Several codes of several lists read together give what GetItem gives for each, in order.
    void descriptionsTogether()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addCodes(tabulon);
        addEmployee(t.db(), "000001", "CRUZ", "JUAN", "P", "C1");
        const QVector<std::tuple<CodeList, QString, QString>> cases = {
            {CodeList::objGender, "M", "MALE"},
            {CodeList::objdepartment, "M", "MEDICINE"},
            {CodeList::objGender, "f", "FEMALE"},
            {CodeList::objZIPCode, "1000", "MANILA"},
            {CodeList::objGender, " M ", "MALE"},
            {CodeList::objGender, "X", "UNKNOWN"},
            {CodeList::objGender, "", "UNKNOWN"},
            {CodeList::objZIPCode, "9999", "UNKNOWN"},
            {CodeList::objEmployee, "000001", "CRUZ, JUAN P"},
            {CodeList::objCompany, "C1", "UNKNOWN"},
            {CodeList::objGender, "M' OR '1'='1", "UNKNOWN"},
            {CodeList::objdepartment, "ER", "EMERGENCY ROOM"},
        };
        QVector<std::pair<CodeList, QString>> codes;
        QStringList expected;
        for (const auto& [list, code, description] : cases) {
            codes.push_back({list, code});
            expected << description;
        }
        QCOMPARE(tabulon.descriptions(codes), expected);
        QCOMPARE(tabulon.descriptions({}), QStringList());
        QCOMPARE(tabulon.descriptions({{CodeList::objGender, " "}}), QStringList{"UNKNOWN"});
    }

    // Without a dialog, a code or a description is matched and becomes the pick.
    void silentMatch()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addCodes(tabulon);
        LookupList& gender = tabulon.objGender();
        QVERIFY(gender.ShowList("F", false));
        QCOMPARE(gender.Code(), QStringLiteral("F"));
        QCOMPARE(gender.Name(), QStringLiteral("FEMALE"));
        QVERIFY(gender.ShowList("male", false));
        QCOMPARE(gender.Code(), QStringLiteral("M"));
        QVERIFY(!gender.ShowList("MAL", false));
        QCOMPARE(gender.Code(), QString());
    }

    void upkeepRefuses_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("oldCode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message");
        QTest::newRow("duplicate code") << "add" << "" << "M" << "MAN" << "The code \"M\" is already in the list.";
        QTest::newRow("duplicate code, other case") << "add" << "" << "m" << "MAN" << "The code \"M\" is already in the list.";
        QTest::newRow("duplicate description") << "add" << "" << "X" << "male" << "The description \"male\" is already in the list.";
        QTest::newRow("empty code") << "add" << "" << " " << "OTHER" << "Please enter the code.";
        QTest::newRow("empty description") << "add" << "" << "X" << "" << "Please enter the description.";
        QTest::newRow("edit onto another code") << "edit" << "F" << "M" << "FEMALE" << "The code \"M\" is already in the list.";
        QTest::newRow("edit onto another description") << "edit" << "F" << "F" << "MALE" << "The description \"MALE\" is already in the list.";
        QTest::newRow("edit an unknown code") << "edit" << "Z" << "Z" << "ZED" << "The code \"Z\" is not in the list.";
        QTest::newRow("delete an unknown code") << "delete" << "" << "Z" << "" << "The code \"Z\" is not in the list.";
    }
    void upkeepRefuses()
    {
        QFETCH(QString, action);
        QFETCH(QString, oldCode);
        QFETCH(QString, code);
        QFETCH(QString, description);
        QFETCH(QString, message);
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addCodes(tabulon);
        LookupList& gender = tabulon.objGender();
        try {
            if (action == "add")
                gender.addItem(code, description);
            else if (action == "edit")
                gender.updateItem(oldCode, code, description);
            else
                gender.deleteItem(code);
            QFAIL("the step was not refused");
        } catch (const LookupError& e) {
            QCOMPARE(e.message(), message);
        }
        // The list is as it was.
        QCOMPARE(gender.items().size(), 2);
        QCOMPARE(gender.GetItem("M"), QStringLiteral("MALE"));
        QCOMPARE(gender.GetItem("F"), QStringLiteral("FEMALE"));
    }

    void upkeepChanges()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addCodes(tabulon);
        LookupList& gender = tabulon.objGender();
        gender.updateItem("F", "F", "Female ");      // its own description, retyped
        QCOMPARE(gender.GetItem("F"), QStringLiteral("Female"));
        gender.updateItem("f", "W", "WOMAN");         // a new code
        QCOMPARE(gender.GetItem("F"), QStringLiteral("UNKNOWN"));
        QCOMPARE(gender.GetItem("WOMAN", 2), QStringLiteral("W"));
        gender.deleteItem("m");
        QCOMPARE(gender.GetItem("M"), QStringLiteral("UNKNOWN"));
        // The department list keeps its own "M".
        QCOMPARE(tabulon.objdepartment().GetItem("M"), QStringLiteral("MEDICINE"));
        QVERIFY_THROWS_EXCEPTION(LookupError, tabulon.objEmployee().addItem("000001", "X"));
        QVERIFY_THROWS_EXCEPTION(LookupError, tabulon.objCompany().deleteItem("C1"));
    }

    // The employee list offered for a company holds only that company's employees.
    void employeeScope()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addEmployee(t.db(), "000001", "CRUZ", "JUAN", "P", "C1");
        addEmployee(t.db(), "000002", "ABAD", "ROSA", "", "C2");
        addEmployee(t.db(), "000003", "BAUTISTA", "LEA", "M", "C1");
        LookupList& employees = tabulon.objEmployee();
        const QString user = "ADMIN";
        grantAccess(t.db(), user, "*", "*");

        ScriptedLookup picks;
        picks.pick("objEmployee", "000003").pick("objEmployee", "000002").pick("objEmployee", "000002");
        QVERIFY(employees.ShowList("", true, "", "1", user, true, "C1"));
        QCOMPARE(picks.lastOffered(), QStringList({"000003", "000001"}));   // by name
        QCOMPARE(employees.Code(), QStringLiteral("000003"));
        QCOMPARE(employees.Name(), QStringLiteral("BAUTISTA"));
        QCOMPARE(employees.Firstname(), QStringLiteral("LEA"));
        QCOMPARE(employees.Middlename(), QStringLiteral("M"));

        // Another company's employee cannot be picked.
        QVERIFY(!employees.ShowList("", true, "", "1", user, true, "C1"));
        QCOMPARE(employees.Code(), QString());
        QCOMPARE(picks.problems().first(), QStringLiteral("objEmployee does not offer 000002"));

        // No company chosen (one company), or the five-argument form: every employee.
        QVERIFY(employees.ShowList("", true, "", 0, user));
        QCOMPARE(picks.lastOffered().size(), 3);
        QVERIFY(!employees.ShowList("000002", false, "", "1", user, true, "C1"));
        QVERIFY(employees.ShowList("000002", false, "", "1", user, true, ""));
        QCOMPARE(employees.Name(), QStringLiteral("ABAD"));
        QCOMPARE(picks.shown(), QStringList({"objEmployee|", "objEmployee|", "objEmployee|"}));
    }

    // The employees offered to a user are those one of the user's access rows fits (a
    // department and a report group, "*" for all), within the company scope as well.
    void employeeAccessRows_data()
    {
        QTest::addColumn<QStringList>("rows");   // "USER department group"
        QTest::addColumn<QString>("company");
        QTest::addColumn<QStringList>("offered");

        QTest::newRow("no access rows") << QStringList{} << "" << QStringList{};
        QTest::newRow("another user's rows") << QStringList{"OTHER * *"} << "" << QStringList{};
        QTest::newRow("all departments and groups")
            << QStringList{"CLERK * *"} << "" << QStringList{"000002", "000003", "000001", "000004"};
        QTest::newRow("one department") << QStringList{"CLERK ER *"} << "" << QStringList{"000002", "000001"};
        QTest::newRow("department code in another case") << QStringList{"CLERK er *"} << "" << QStringList{"000002", "000001"};
        QTest::newRow("one report group") << QStringList{"CLERK * G1"} << "" << QStringList{"000003", "000001"};
        QTest::newRow("department and group") << QStringList{"CLERK MED G2"} << "" << QStringList{"000004"};
        QTest::newRow("rows add up") << QStringList{"CLERK ER G1", "CLERK MED G2"} << "" << QStringList{"000001", "000004"};
        QTest::newRow("one department of one company") << QStringList{"CLERK ER *"} << "C1" << QStringList{"000001"};
        QTest::newRow("all of one company") << QStringList{"CLERK * *"} << "C1" << QStringList{"000003", "000001", "000004"};
        QTest::newRow("department outside the company") << QStringList{"CLERK ER G2"} << "C1" << QStringList{};
    }

    void employeeAccessRows()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, company);
        QFETCH(QStringList, offered);
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addEmployee(t.db(), "000001", "CRUZ", "JUAN", "P", "C1", "ER", "G1");
        addEmployee(t.db(), "000002", "ABAD", "ROSA", "", "C2", "ER", "G2");
        addEmployee(t.db(), "000003", "BAUTISTA", "LEA", "M", "C1", "MED", "G1");
        addEmployee(t.db(), "000004", "DIAZ", "ANA", "", "C1", "MED", "G2");
        for (const QString& row : rows) {
            const QStringList parts = row.split(' ');
            grantAccess(t.db(), parts[0], parts[1], parts[2]);
        }
        LookupList& employees = tabulon.objEmployee();
        QString user = "CLERK";

        ScriptedLookup picks;
        picks.pick("objEmployee", "000004");
        QCOMPARE(employees.ShowList("", true, "", "1", user, true, company), offered.contains("000004"));
        QCOMPARE(picks.lastOffered(), offered);
        // The silent match keeps to the same employees.
        QCOMPARE(employees.ShowList("ABAD, ROSA", false, "", "1", user, true, company), offered.contains("000002"));
    }

    // A text inside an employee's number or name ("LAST, FIRST MIDDLE"), in any letter case,
    // finds the same employees whether it is long enough for the text index or short enough for
    // the table of pieces; both follow every added, renamed and removed employee, and the scope
    // still holds.
    void employeeSearchFindsTextInsideNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("inside a last name") << "ruz" << QStringList{"000001"};
        QTest::newRow("two letters") << "ru" << QStringList{"000001"};
        QTest::newRow("one letter in several") << "o" << QStringList{"000002", "000004"};
        QTest::newRow("one letter, renamed away") << "Z" << QStringList{"000001"};
        QTest::newRow("two letters, renamed to") << "pa" << QStringList{"000004"};
        QTest::newRow("one digit") << "3" << QStringList{"000003"};
        QTest::newRow("the comma, in every name") << "," << QStringList{"000002", "000003", "000001", "000004"};
        QTest::newRow("across the comma") << "AD, ro" << QStringList{"000002"};
        QTest::newRow("middle name") << "lea m" << QStringList{"000003"};
        QTest::newRow("number") << "0003" << QStringList{"000003"};
        QTest::newRow("in several") << "AU" << QStringList{"000003", "000004"};
        QTest::newRow("renamed away") << "DIAZ" << QStringList{};
        QTest::newRow("renamed to") << "PAULO" << QStringList{"000004"};
        QTest::newRow("removed") << "SANTOS" << QStringList{};
        QTest::newRow("other company") << "LOPEZ" << QStringList{};
        QTest::newRow("nobody") << "QQQ" << QStringList{};
        QTest::newRow("wildcards are letters") << "%_!" << QStringList{};
        QTest::newRow("a quote") << "\"" << QStringList{};
    }

    void employeeSearchFindsTextInsideNames()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addEmployee(t.db(), "000001", "CRUZ", "JUAN", "P", "C1");
        addEmployee(t.db(), "000002", "ABAD", "ROSA", "", "C1");
        addEmployee(t.db(), "000003", "BAUTISTA", "LEA", "M", "C1");
        addEmployee(t.db(), "000004", "DIAZ", "ANA", "", "C1");
        addEmployee(t.db(), "000005", "SANTOS", "BEA", "", "C1");
        addEmployee(t.db(), "000006", "LOPEZ", "IAN", "", "C2");
        addEmployee(t.db(), "000004", "PAULO", "ANA", "", "C1");   // renamed
        t->run(Statement("sp_DeleteEmployee").text("000005").text("1"));
        grantAccess(t.db(), "ADMIN", "*", "*");
        QVERIFY(t->hasEmployeeTextIndex());
        QVERIFY(t->hasEmployeeNamePieces());
        const Recordset rs = tabulon.objEmployee().page(typed, "C1", "ADMIN", 0, 50);
        QStringList codes;
        for (int r = 0; r < rs.rowCount(); ++r)
            codes << rs.text(r, 0);
        QCOMPARE(codes, found);
    }

    // An administrator set up on a new database sees every employee; a plain user nobody
    // until granted access rows.
    void administratorSeesEveryEmployee()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addEmployee(t.db(), "000001", "CRUZ", "JUAN", "P", "C1", "ER", "G1");
        addEmployee(t.db(), "000002", "ABAD", "ROSA", "", "C2", "MED", "G2");
        SetUpUser(t.db(), "ADMIN", "ADMIN USER", "HR", "AA", "a long passphrase");
        SetUpUser(t.db(), "CLERK", "CLERK USER", "HR", "", "another passphrase");
        QCOMPARE(tabulon.objEmployee().items(QString(), QString(), "ADMIN").size(), 2);
        QCOMPARE(tabulon.objEmployee().items(QString(), QString(), "CLERK").size(), 0);
    }

    void pickOrCancel()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addCodes(tabulon);
        ScriptedLookup picks;
        picks.pick("objGender", "F").cancel("objGender");
        QVERIFY(tabulon.objGender().ShowList("fe", true));
        QCOMPARE(tabulon.objGender().Code(), QStringLiteral("F"));
        QVERIFY(!tabulon.objGender().ShowList());
        QCOMPARE(tabulon.objGender().Code(), QString());
        QCOMPARE(picks.shown(), QStringList({"objGender|fe", "objGender|"}));
        QVERIFY(picks.problems().isEmpty());
    }

    // The real pick dialog: typing filters, Down moves on from the highlighted row into the list,
    // Enter picks, Esc gives up.
    void pickDialogKeys()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addCodes(tabulon);
        tabulon.objGender().addItem("U", "UNSPECIFIED");
        LookupPickRequest request{&tabulon.objGender(), "MA", false, {}, {}};

        frmLookupList dialog(request);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.mshList->model()->rowCount(), 2);   // FEMALE and MALE contain "MA"
        dialog.txtSearch->selectAll();
        QTest::keyClicks(dialog.txtSearch, "fe");
        QTRY_COMPARE(dialog.mshList->model()->rowCount(), 1);
        QTest::keyClick(dialog.txtSearch, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.pickedCode(), QStringLiteral("F"));
        QVERIFY(!dialog.cmdAdd->isVisible());

        request.startText.clear();
        frmLookupList second(request);
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        // The first row is highlighted from the start: Down goes on to the next one, as it
        // looks, and Return picks the row it shows (FEMALE, MALE, UNSPECIFIED: the second).
        QTest::keyClick(second.txtSearch, Qt::Key_Down);
        QVERIFY(second.mshList->hasFocus());
        QTest::keyClick(second.mshList, Qt::Key_Enter);
        QCOMPARE(second.pickedCode(), QStringLiteral("M"));

        frmLookupList third(request);
        third.show();
        QVERIFY(QTest::qWaitForWindowExposed(&third));
        QTest::keyClick(third.txtSearch, Qt::Key_Escape);
        QCOMPARE(third.result(), int(QDialog::Rejected));
        QCOMPARE(third.pickedCode(), QString());

        // With upkeep: Return on the focused Add adds; back in the list the added row is
        // highlighted and Return picks it.
        request.allowUpkeep = true;
        frmLookupList upkeep(request);
        upkeep.show();
        QVERIFY(QTest::qWaitForWindowExposed(&upkeep));
        whenModal<frmLookupEntry>([](frmLookupEntry& entry) {
            QTest::keyClicks(entry.txtCode, "x");
            QTest::keyClicks(entry.txtDescription, "OTHER");
            QTest::keyClick(entry.txtDescription, Qt::Key_Return);
        });
        upkeep.cmdAdd->setFocus();
        QTest::keyClick(upkeep.cmdAdd, Qt::Key_Return);
        const QModelIndex current = upkeep.mshList->currentIndex();
        QCOMPARE(upkeep.mshList->model()->index(current.row(), 0).data().toString(), QStringLiteral("X"));
        QTRY_COMPARE(upkeep.focusWidget(), static_cast<QWidget*>(upkeep.mshList));
        QTest::keyClick(upkeep.mshList, Qt::Key_Return);
        QCOMPARE(upkeep.pickedCode(), QStringLiteral("X"));
    }

    // The pick dialog's rows for a typed text: the number typed whole first (the one Enter
    // picks), then the employees whose number begins with the text (by number), whose name,
    // last name first, does (by name), whose first name (and middle name) does (by first
    // name), then every other holder of the text (in the list's order); each once, and only
    // those within the user's scope. A code list puts its typed code first, then the codes
    // or descriptions that begin with the text, then the rest.
    void typedTextOrder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("a last name: last names, then first, then middle names")
            << "Aquino" << QStringList{"000102", "000101", "000263"};
        QTest::newRow("part of a name") << "aqui" << QStringList{"000102", "000101", "000150", "000263"};
        QTest::newRow("a number whole") << "000021" << QStringList{"000021", "0000210", "C0000217"};
        QTest::newRow("the start of numbers") << "00002" << QStringList{"000021", "0000210", "C0000217"};
        QTest::newRow("letter case and blanks aside") << " c0000217 " << QStringList{"C0000217"};
        QTest::newRow("the list name across its comma") << "andrada, jo" << QStringList{"000263"};
        QTest::newRow("first and middle name") << "jose aq" << QStringList{"000263"};
        QTest::newRow("a first name before a name holding it") << "ben" << QStringList{"000102", "000300"};
        QTest::newRow("another company's number") << "000099" << QStringList{};
    }
    void typedTextOrder()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addEmployee(t.db(), "000021", "ZAMORA", "A", "", "C1");
        addEmployee(t.db(), "C0000217", "ABAD", "B", "", "C1");
        addEmployee(t.db(), "0000210", "BAUTISTA", "C", "", "C1");
        addEmployee(t.db(), "000263", "ANDRADA", "JOSE", "AQUINO", "C1");
        addEmployee(t.db(), "000101", "AQUINO", "MARIA", "", "C1");
        addEmployee(t.db(), "000102", "AQUINO", "BEN", "", "C1");
        addEmployee(t.db(), "000150", "DELA CRUZ", "AQUILINO", "", "C1");
        addEmployee(t.db(), "000300", "ABENOJA", "LUZ", "", "C1");
        addEmployee(t.db(), "000099", "CRUZ", "D", "", "C2");
        grantAccess(t.db(), "CLERK", "*", "*");
        frmLookupList dialog(LookupPickRequest{&tabulon.objEmployee(), typed, false, "C1", "CLERK"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(codesListed(dialog), listed);
        QTest::keyClick(dialog.txtSearch, Qt::Key_Return);
        QCOMPARE(dialog.pickedCode(), listed.value(0));

        addCodes(tabulon);
        tabulon.objGender().addItem("MA", "MATERNAL");
        tabulon.objGender().addItem("X", "OTHER MALE");
        frmLookupList codes(LookupPickRequest{&tabulon.objGender(), "ma", false, {}, {}});
        QCOMPARE(codesListed(codes), QStringList({"MA", "M", "F", "X"}));   // MATERNAL; MALE; FEMALE, OTHER MALE
    }

    // Read on block after block, or from an offset, the tiers follow one another as one list:
    // every holder once, in the tiers' order.
    void typedTextOrderAcrossBlocks()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        QStringList expected;   // by tier, each tier in its order
        {
            Transaction tx(t.db());
            // Numbers that begin with "SAM" (by number), last names (by name), first names (by
            // first name), and names that hold it inside (by the list's order).
            for (int i = 0; i < 120; ++i)
                addEmployee(t.db(), QStringLiteral("SAM%1").arg(i, 3, 10, QLatin1Char('0')), "ZZ", "ZZ", "", "C1");
            for (int i = 0; i < 230; ++i)
                addEmployee(t.db(), QStringLiteral("1%1").arg(i, 5, 10, QLatin1Char('0')),
                            QStringLiteral("SAMSON%1").arg(229 - i, 3, 10, QLatin1Char('0')), "A", "", "C1");
            for (int i = 0; i < 150; ++i)
                addEmployee(t.db(), QStringLiteral("2%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0')),
                            QStringLiteral("SAMUEL%1").arg(149 - i, 3, 10, QLatin1Char('0')), "", "C1");
            for (int i = 0; i < 90; ++i)
                addEmployee(t.db(), QStringLiteral("3%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("ASAM%1").arg(89 - i, 3, 10, QLatin1Char('0')),
                            "C", "", "C1");
            tx.commit();
        }
        for (int i = 0; i < 120; ++i)
            expected << QStringLiteral("SAM%1").arg(i, 3, 10, QLatin1Char('0'));
        for (int i = 229; i >= 0; --i)
            expected << QStringLiteral("1%1").arg(i, 5, 10, QLatin1Char('0'));
        for (int i = 149; i >= 0; --i)
            expected << QStringLiteral("2%1").arg(i, 5, 10, QLatin1Char('0'));
        for (int i = 89; i >= 0; --i)
            expected << QStringLiteral("3%1").arg(i, 5, 10, QLatin1Char('0'));
        grantAccess(t.db(), "CLERK", "*", "*");

        frmLookupList dialog(LookupPickRequest{&tabulon.objEmployee(), "sam", false, {}, "CLERK"});
        QCOMPARE(codesListed(dialog), expected);
        // A block read from an offset (a block no longer at hand) starts where the list says.
        for (const int offset : {0, 100, 120, 349, 350, 480, 589, 590}) {
            const Recordset block = tabulon.objEmployee().page("sam", {}, "CLERK", offset, 30);
            QStringList codes;
            for (int r = 0; r < block.rowCount(); ++r)
                codes << block.text(r, 0);
            QCOMPARE(codes, expected.mid(offset, 30));
        }
    }

    // A list that cannot be read (its server away, its table gone) says so when the dialog
    // opens, rather than showing an empty list as if there were no codes.
    void pickDialogSaysWhenTheListCannotBeRead()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addCodes(tabulon);
        t->command(QStringLiteral("test"), QStringLiteral("ALTER TABLE tbcLookupCodes RENAME TO tbcLookupCodesAway"));
        ScriptedMessages boxes;
        boxes.expectStartingWith(QString(), MessageFlags::Critical, QStringLiteral("Gender"));
        frmLookupList dialog(LookupPickRequest{&tabulon.objGender(), {}, false, {}, {}});
        QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        QVERIFY(!boxes.shown().value(0).section(QLatin1Char('|'), 2).trimmed().isEmpty());
        QCOMPARE(dialog.mshList->model()->rowCount(), 0);
        t->command(QStringLiteral("test"), QStringLiteral("ALTER TABLE tbcLookupCodesAway RENAME TO tbcLookupCodes"));
    }

    // Far down the pick dialog's list each block is read after the one before it, by the
    // list's order rather than an offset; employees whose names are alike are told apart by
    // their numbers, so the rows come as the whole list gives them, none lost or twice.
    void pickDialogReadsOnAfterTheBlockAtHand()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        {
            Transaction tx(t.db());
            for (int i = 0; i < 500; ++i)
                addEmployee(t.db(), QStringLiteral("%1").arg((i * 37) % 500, 6, 10, QLatin1Char('0')),
                            i < 350 ? QStringLiteral("SAME") : QStringLiteral("NAME%1").arg(i), "A", "", "C1");
            tx.commit();
        }
        grantAccess(t.db(), "CLERK", "*", "*");
        QStringList expected;
        for (const LookupItem& item : tabulon.objEmployee().items(QString(), QString(), "CLERK"))
            expected << item.code;

        const QStringList& ran = t.recordStatements();
        frmLookupList dialog(LookupPickRequest{&tabulon.objEmployee(), {}, false, {}, "CLERK"});
        QCOMPARE(codesListed(dialog), expected);
        QCOMPARE(ran.filter(QStringLiteral("LookupEmployeePageAfter")).size(), 2);
        QCOMPARE(ran.filter(QStringLiteral("LookupEmployeePage ")).size(), 1);
    }

    // A refused entry is told and the entry dialog keeps what was typed.
    void entryDialogTellsRefusal()
    {
        TestDatabase t;
        clsTabulon tabulon(t.db());
        addCodes(tabulon);
        LookupList& gender = tabulon.objGender();
        ScriptedMessages boxes;
        boxes.expect("The code \"M\" is already in the list.", 48, "Gender");
        frmLookupEntry entry("Gender", "", "",
                             [&](const QString& c, const QString& d) { gender.addItem(c, d); });
        entry.show();
        QTest::keyClicks(entry.txtCode, "m");
        QTest::keyClicks(entry.txtDescription, "MAN");
        QTest::keyClick(entry.txtDescription, Qt::Key_Return);
        QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        QVERIFY(entry.isVisible());
        QCOMPARE(entry.txtDescription->text(), QStringLiteral("MAN"));
        // Esc over what was typed asks first; No keeps the entry as it stands.
        boxes.expect(DropEditsQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, "Gender", MessageResult::No);
        QTest::keyClick(entry.txtDescription, Qt::Key_Escape);
        QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        QVERIFY(entry.isVisible());
        QCOMPARE(entry.txtDescription->text(), QStringLiteral("MAN"));
        entry.txtCode->setText("X");
        QTest::keyClick(entry.txtDescription, Qt::Key_Return);
        QCOMPARE(entry.result(), int(QDialog::Accepted));
        QCOMPARE(gender.GetItem("X"), QStringLiteral("MAN"));
    }
};

QTEST_MAIN(tst_lookup)
#include "tst_lookup.moc"
