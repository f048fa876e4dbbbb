// The main window: the menu built from the database, clicks and clicks by key, the
// icon store, the due-list openers and the close question.
#include "app/ProgramWiring.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "employee/clsEmployeeProfile.h"
#include "employee/frmEmployeeFile.h"
#include "mainwindow/MenuSwitchSource.h"
#include "mainwindow/MenuActions.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "platform/login/UserStore.h"
#include "platform/login/clsCurrentUser.h"
#include "platform/ui/MenuControl.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/frmCompanySetup.h"
#include "startup/frmSelectCompany.h"
#include "startup/frmTaxTable.h"
#include "startup/modPersonnel.h"
#include "startup/modPersonnelMiscs.h"
#include "support/RecordingMenuActions.h"
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedSignOn.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

void grant(Database& db, const QString& user, const QStringList& codes)
{
    for (const QString& code : codes)
        db.run(Statement(QStringLiteral("sp_Personnel_SaveUserSettings")).text(user).text(code).text(QStringLiteral("1")));
}

struct Switches {
    MenuSwitchValues values;
    MenuSwitchSource previous;
    Switches() { previous = SetMenuSwitchSource([this] { return values; }); }
    ~Switches() { SetMenuSwitchSource(previous); }
};

} // namespace

class tst_mainwindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramWindows(); }

    void buildsTheMenuFromTheDatabase()
    {
        TestDatabase t;
        LoggedEmployeeCode = QStringLiteral("ADMIN");
        grant(t.db(), LoggedEmployeeCode, {"KEYFILE", "KEYEMPLOYEESMEDICALRECORDINDIVIDUAL", "KEYSETUP"});
        Switches switches;
        switches.values.VWTaxTableOnPersonnel = QStringLiteral("0");
        frmMainMDIPersonnel w;
        MenuControl& menu = w.xpPersonnelMenu();
        w.Form_Load();
        QCOMPARE(menu.count(), 240);
        QCOMPARE(w.menuBar()->actions().size(), 4);
        QCOMPARE(menu.font().family(), QStringLiteral("Ms Sans Serif"));
        QCOMPARE(menu.font().pointSizeF(), 9.0);
        // Every menu has the menu bar's font, each made once the font was set included.
        const auto everyMenuHasTheMenuFont = [&w] {
            QList<QWidget*> menus{w.menuBar()};
            for (QMenu* m : w.menuBar()->findChildren<QMenu*>())
                menus << m;
            QVERIFY(menus.size() > 1);
            for (const QWidget* m : menus) {
                QCOMPARE(m->font().family(), QStringLiteral("Ms Sans Serif"));
                QCOMPARE(m->font().pointSizeF(), 9.0);
            }
        };
        everyMenuHasTheMenuFont();
        QVERIFY(menu.isEnabled(menu.itemId("keyFile")));
        QVERIFY(menu.isEnabled(menu.itemId("keyEmployeesMedicalRecordIndividual")));
        QVERIFY(!menu.isEnabled(menu.itemId("keyEmployeesTrainingIndividual")));
        QVERIFY(!menu.isEnabled(menu.itemId("keyReport")));
        QCOMPARE(menu.caption(menu.itemId("keyExit")), QStringLiteral("E&xit"));
        QCOMPARE(menu.action(menu.itemId("keyExit"))->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Q));
        QCOMPARE(menu.action(menu.itemId("keyEmployeesIndividual"))->icon().isNull(), false);

        // Every key has an item ID and back, hidden entries included, and so do the keys the
        // attendance and overtime windows click; a key nobody carries has none.
        for (const QString& key : {QStringLiteral("keyEmployeesMedicalRecordDepartment"), QStringLiteral("keyEmployeesA2Z"),
                                   QStringLiteral("keyEmployeesOvertimeDepartment")}) {
            QVERIFY2(menu.itemId(key) != 0, qPrintable(key));
            QCOMPARE(menu.key(menu.itemId(key)), key);
        }
        QCOMPARE(menu.itemId(QStringLiteral("keyDirectory")), 0);
        QCOMPARE(menu.key(0), QString());

        // A rebuild with the switch back on gives the full menu once, nothing doubled.
        switches.values.VWTaxTableOnPersonnel.clear();
        w.BuildPersonnelMenu();
        w.BuildPersonnelMenu();
        QCOMPARE(menu.count(), 242);
        QCOMPARE(w.menuBar()->actions().size(), 4);
        everyMenuHasTheMenuFont();

        // When the rights cannot be read, the menu stays as it was.
        SetPayrollConnection(nullptr);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, w.BuildPersonnelMenu());
        QCOMPARE(menu.count(), 242);
        SetPayrollConnection(&t.db());
    }

    void clicksReachTheDispatch()
    {
        TestDatabase t;
        LoggedEmployeeCode = QStringLiteral("ADMIN");
        grant(t.db(), LoggedEmployeeCode, {"KEYFILE", "KEYEMPLOYEESMEDICALRECORDINDIVIDUAL"});
        frmMainMDIPersonnel w;
        RecordingMenuActions r;
        r.pick = std::nullopt;
        w.setMenuActions(&r);
        w.BuildPersonnelMenu();
        MenuControl& menu = w.xpPersonnelMenu();

        QVERIFY(menu.click(menu.itemId("keyExit")));
        QCOMPARE(r.trace, QStringList({"exit"}));
        // A disabled entry, or one under a disabled menu, cannot be chosen.
        QVERIFY(!menu.click(menu.itemId("keyEmployeesTrainingIndividual")));
        QVERIFY(!menu.click(menu.itemId("keyDepartmentFile")));

        // A click by key reaches a hidden entry's function...
        r.trace.clear();
        w.OpenMenuEntryByKey(QStringLiteral("keyEmployeesMedicalRecordDepartment"));
        QCOMPARE(r.trace, QStringList({"frmMedicalRecord.Hide", "objdepartment.ShowList"}));
        // ...but nothing the user's menu would not reach.
        r.trace.clear();
        w.OpenMenuEntryByKey(QStringLiteral("keyEmployeesTrainingDepartment"));
        w.OpenMenuEntryByKey(QStringLiteral("keyDirectory"));
        QCOMPARE(r.trace, QStringList());
    }

    // The program's own dispatch targets: the lookup component's lists and pickers, the
    // tax table, and "Not yet available." for windows still to come.
    void programTargets()
    {
        TestDatabase t;
        LoggedEmployeeCode = QStringLiteral("ADMIN");
        grant(t.db(), LoggedEmployeeCode, {"KEYFILE", "KEYEMPLOYEESALLOWANCEINDIVIDUAL", "KEYSETUP", "KEYMISCBUILDFILE",
                                           "KEYTAXTABLE"});
        objTabulon = std::make_unique<clsTabulon>(t.db());
        frmMainMDIPersonnel w;
        w.BuildPersonnelMenu();
        ScriptedLookup lookup;
        lookup.cancel(QStringLiteral("objGender"));
        w.OpenMenuEntryByKey(QStringLiteral("keyGenderFile"));
        QCOMPARE(lookup.shown().size(), 1);
        QVERIFY(lookup.shown().first().startsWith(QStringLiteral("objGender|")));

        w.OpenMenuEntryByKey(QStringLiteral("keyTaxTable"));
        QCOMPARE(frmTaxTable::Mode().toInt(), 2);
        QCOMPARE(w.mdiArea()->subWindowList().size(), 1);

        // The allowance list is built: its key reaches the employee picker.
        ScriptedMessages boxes;
        lookup.cancel(QStringLiteral("objEmployee"));
        w.OpenMenuEntryByKey(QStringLiteral("keyEmployeesAllowanceIndividual"));
        QVERIFY(lookup.shown().last().startsWith(QStringLiteral("objEmployee|")));
        QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        QVERIFY2(lookup.problems().isEmpty(), qPrintable(lookup.problems().join('\n')));
        w.mdiArea()->closeAllSubWindows();
        ReleaseProgramComponents();
        QVERIFY(!objTabulon);
    }

    void iconStoreAndDueLists()
    {
        TestDatabase t;
        frmMainMDIPersonnel w;
        QCOMPARE(w.imageKeys().size(), 41);
        QCOMPARE(GetImageFromList(QStringLiteral("keyAddNew")).size(), QSize(1, 1));
        QVERIFY(GetImageFromList(QStringLiteral("keyNoSuchPicture")).isNull());
        // The details buttons' arrows are drawn: an up arrow is wide at the bottom, a down arrow at the top.
        const QImage up = GetImageFromList(QStringLiteral("ico_Up")).toImage();
        const QImage down = GetImageFromList(QStringLiteral("ico_Down")).toImage();
        QCOMPARE(up.size(), QSize(16, 16));
        QVERIFY(up.pixelColor(5, 11).alpha() > 0 && up.pixelColor(5, 4).alpha() == 0);
        QVERIFY(down.pixelColor(5, 4).alpha() > 0 && down.pixelColor(5, 11).alpha() == 0);

        RecordingMenuActions r;
        w.setMenuActions(&r);
        w.ShowContractRenewalList();
        QCOMPARE(r.trace, QStringList({"frmEvaluationList.strCategory=CONTRACT",
                                       "frmEvaluationList.Caption=LIST OF EMPLOYEES FOR RENEWAL OF CONTRACT",
                                       "frmEvaluationList.Show"}));
        r.allWindows = false;
        r.trace.clear();
        w.ShowPRCRenewalList();
        QCOMPARE(r.trace, QStringList({"box Kestrin|0|Not yet available."}));
    }

    // A site's long company name on a screen 1024 wide: the status line is cut in its middle,
    // so the user signed on stays in view beside the start of the company's name.
    void statusLineKeepsTheUserInView()
    {
        TestDatabase t;
        frmMainMDIPersonnel w;
        w.resize(1024, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString company = QStringLiteral("SAN RAFAEL GENERAL HOSPITAL AND ALLIED SERVICES OF THE PROVINCIAL");
        w.setStatusText(QStringLiteral("Company Selected : ") + company + QString(30, QLatin1Char(' '))
                        + QStringLiteral(" Current User: DELA CRUZ, ANA"));
        QLabel* panel = nullptr;
        for (QLabel* label : w.statusBar()->findChildren<QLabel*>())
            if (label->text() == w.statusText())
                panel = label;
        QVERIFY(panel);
        QVERIFY(!TextFit::fits(panel));
        const QString shown = TextFit::shownText(panel);
        QVERIFY2(shown.startsWith(QStringLiteral("Company Selected : SAN RAFAEL")) && shown.contains(QChar(0x2026))
                     && shown.endsWith(QStringLiteral("Current User: DELA CRUZ, ANA")),
                 qPrintable(shown));
    }

    // The company windows and the tax table as the program's own dispatch opens them, for a
    // signed-on administrator of a database with two companies.
    void companyWindowsAndTables()
    {
        TestDatabase t;
        CreateUser(t.db(), "ADMIN", "ADMIN USER", "HR", "AA", "a long passphrase");
        ScriptedSignOn prompt;
        prompt.answer("ADMIN", "a long passphrase");
        objCurrentUser = std::make_unique<clsCurrentUser>(t.db());
        objCurrentUser->ShowMain();
        LoggedEmployeeCode = QStringLiteral("ADMIN");
        grant(t.db(), LoggedEmployeeCode, {"KEYSETUP", "KEYCOMPANYPROFILE", "KEYSWITCHCOMPANY", "KEYTAXTABLE"});
        t.db().run(Statement("PayrollSetupSwitchAdd").text("ISMULTIPLECOMPANY").text("1"));
        objPayrollSetup().PayrollSetup();
        for (const auto& [code, name, street] : {std::tuple{"A", "ALPHA CLINIC", "1 ALPHA ST"},
                                                 std::tuple{"B", "BETA HOSPITAL", "2 BETA ST"}}) {
            SelectedCompanyCode = QString::fromLatin1(code);
            clsCompanySetup profile;
            profile.setCompanyName(QString::fromLatin1(name));
            profile.setStreet(QString::fromLatin1(street));
            profile.SaveCompanyProfile();
        }
        SelectedCompanyCode = QStringLiteral("A");
        frmMainMDIPersonnel w;
        w.BuildPersonnelMenu();
        MenuActions& actions = w.menuActions();

        // The profile opens inside the main window on the selected company; a second click
        // brings the same window forward; Unload closes it.
        w.OpenMenuEntryByKey(QStringLiteral("keyCompanyProfile"));
        frmCompanySetup* profile = Windows::IfLoaded<frmCompanySetup>();
        QVERIFY(profile);
        QCOMPARE(profile->txtFileValue(1)->text(), QStringLiteral("ALPHA CLINIC"));
        w.OpenMenuEntryByKey(QStringLiteral("keyCompanyProfile"));
        QCOMPARE(Windows::IfLoaded<frmCompanySetup>(), profile);
        QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
        actions.Window(QStringLiteral("frmCompanySetup"))->Unload();
        QVERIFY(!Windows::IsLoaded<frmCompanySetup>());

        // The chooser is modeless; a pick switches the company, its profile and the status
        // bar at once, and the expiring-dates lists then name that company.
        w.OpenMenuEntryByKey(QStringLiteral("keySwitchCompany"));
        QPointer<frmSelectCompany> chooser = Windows::IfLoaded<frmSelectCompany>();
        QVERIFY(chooser && chooser->isVisible() && !chooser->isModal());
        chooser->mshList()->setCurrentCell(1, 1);
        QTest::mouseClick(chooser->cmdSave(), Qt::LeftButton);
        QCOMPARE(SelectedCompanyCode, QStringLiteral("B"));
        QVERIFY2(StatusBarText().startsWith(QStringLiteral("Company Selected : BETA HOSPITAL")), qPrintable(StatusBarText()));
        QTRY_VERIFY(!chooser);
        QCOMPARE(actions.CompanyName(), QStringLiteral("BETA HOSPITAL"));
        QCOMPARE(actions.CompanyAddress(), QStringLiteral("2 BETA ST"));
        QCOMPARE(actions.DueCompanyCode(), QStringLiteral("B"));

        // A company list that cannot be read is told, and no chooser opens.
        t->setStatementObserver([](const Statement& s) {
            if (s.procedure() == QLatin1String("CompanyList"))
                throw DatabaseError(s.procedure(), QStringLiteral("server closed the connection unexpectedly"));
        });
        {
            ScriptedMessages boxes;
            w.OpenMenuEntryByKey(QStringLiteral("keySwitchCompany"));
            QCOMPARE(boxes.shown().size(), 1);
            QVERIFY(boxes.shown().first().startsWith(QStringLiteral("Company List|16|The company list could not be read.")));
            QVERIFY(!Windows::IsLoaded<frmSelectCompany>());
        }
        t->setStatementObserver({});

        // The tax table's Hide and Unload act on the open window through the registry.
        w.OpenMenuEntryByKey(QStringLiteral("keyTaxTable"));
        frmTaxTable* tax = Windows::IfLoaded<frmTaxTable>();
        QVERIFY(tax);
        MenuWindow* taxWindow = actions.Window(QStringLiteral("frmTaxTable"));
        taxWindow->Hide();
        QVERIFY(Windows::frameOf(tax)->isHidden());
        taxWindow->Unload();
        QVERIFY(!Windows::IsLoaded<frmTaxTable>());
        QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);

        ReleaseProgramComponents();
        objPayrollSetup() = clsPayrollSetup();
        SelectedCompanyCode.clear();
    }

    void closeAsksOnlyWhenTheUserCloses()
    {
        TestDatabase t;
        frmMainMDIPersonnel w;
        w.show();
        {
            ScriptedMessages boxes;
            boxes.expect("Are you sure you want to exit?", 4 | MessageFlags::DefaultButton2, "Velmor Program", MessageResult::No);
            QVERIFY(!w.close());
            QVERIFY(w.isVisible());
            QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
            boxes.expect("Are you sure you want to exit?", 4 | MessageFlags::DefaultButton2, "Velmor Program", MessageResult::Yes);
            QVERIFY(w.close());
            QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        }
        // The store went with the window's unload.
        QVERIFY(GetImageFromList(QStringLiteral("keyAddNew")).isNull());

        frmMainMDIPersonnel again;
        again.show();
        ScriptedMessages none;
        again.UnloadFromProgram();
        QVERIFY(!again.isVisible());
        QVERIFY2(none.done(), qPrintable(none.problems().join('\n')));
    }

    // A child window that keeps its unsaved edits keeps the whole program: the main window,
    // that child and every other child stay as they were, and nothing is released. The
    // close button asks first; the menu's Exit goes straight to the children.
    void closeKeepsEverythingWhileAChildKeepsItsEdits_data()
    {
        QTest::addColumn<bool>("fromCloseButton");
        QTest::newRow("close button") << true;
        QTest::newRow("Exit") << false;
    }

    void closeKeepsEverythingWhileAChildKeepsItsEdits()
    {
        QFETCH(bool, fromCloseButton);
        TestDatabase t;
        LoggedEmployeeCode = QStringLiteral("ADMIN");
        objTabulon = std::make_unique<clsTabulon>(t.db());
        frmMainMDIPersonnel w;
        w.show();
        // A window without edits, opened first, and the company profile with a typed name.
        QPointer<QMdiSubWindow> plain = w.mdiArea()->addSubWindow(new QLabel(QStringLiteral("list")));
        plain->show();
        QPointer<frmCompanySetup> profile = frmCompanySetup::Open(w.mdiArea());
        QVERIFY(profile);
        QTest::keyClicks(profile->txtFileValue(1), QStringLiteral("NEW NAME"));
        QVERIFY(profile->cmdSave()->isEnabled());

        {
            ScriptedMessages boxes;
            if (fromCloseButton)
                boxes.expect("Are you sure you want to exit?", 4 | MessageFlags::DefaultButton2, "Velmor Program", MessageResult::Yes);
            boxes.expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Company Setup", MessageResult::No);
            if (fromCloseButton)
                QVERIFY(!w.close());
            else
                w.UnloadFromProgram();
            QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        }
        QVERIFY(w.isVisible());
        QVERIFY(profile && profile->isVisible());
        QVERIFY(profile->txtFileValue(1)->text().endsWith(QStringLiteral("NEW NAME")));
        QVERIFY(plain && plain->isVisible());
        QVERIFY(objTabulon);
        QVERIFY(!GetImageFromList(QStringLiteral("keyAddNew")).isNull());

        // Leaving the edits lets the close go on, and the unload releases the components.
        {
            ScriptedMessages boxes;
            boxes.expect("File has not been saved. Do you wish to exit?", 4 | MessageFlags::DefaultButton2, "Company Setup", MessageResult::Yes);
            w.UnloadFromProgram();
            QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        }
        QVERIFY(!w.isVisible());
        QVERIFY(!objTabulon);
        QVERIFY(GetImageFromList(QStringLiteral("keyAddNew")).isNull());
    }

    // Exit asks the employee file as its own Close does: No keeps the program, the file and
    // what was typed; Yes lets everything close.
    void exitAsksTheEmployeeFile()
    {
        TestDatabase t;
        LoggedEmployeeCode = QStringLiteral("ADMIN");
        objTabulon = std::make_unique<clsTabulon>(t.db());
        clsEmployeeProfile().SaveIdentification("000001", "ABAD", "ANA", "LOPEZ", "", "03/15/1990", "", "", "S", "F", "",
                                                "", "", "", "", "", "", "L", "", "1");
        frmMainMDIPersonnel w;
        w.show();
        frmEmployeeFile::setViewMode(0);
        frmEmployeeFile::setModeKey(QStringLiteral("000001"));
        frmEmployeeFile::Open();
        QPointer<frmEmployeeFile> file = Windows::IfLoaded<frmEmployeeFile>();
        QVERIFY(file && file->isVisible());
        QTest::keyClicks(file->txtFileValue[1], QStringLiteral("X"));
        {
            ScriptedMessages boxes;
            boxes.expect(EmployeeFileText::ExitQuestion, 4 | MessageFlags::DefaultButton2, EmployeeFileText::Title, MessageResult::No);
            w.UnloadFromProgram();
            QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        }
        QVERIFY(w.isVisible());
        QVERIFY(file && file->isVisible());
        QVERIFY(file->txtFileValue[1]->text().endsWith(QStringLiteral("X")));
        QVERIFY(objTabulon);
        {
            ScriptedMessages boxes;
            boxes.expect(EmployeeFileText::ExitQuestion, 4 | MessageFlags::DefaultButton2, EmployeeFileText::Title, MessageResult::Yes);
            w.UnloadFromProgram();
            QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        }
        QVERIFY(!w.isVisible());
        QVERIFY(!file || !file->isVisible());
        QVERIFY(!objTabulon);
    }
};

QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
