// The main menu's catalogue: which entries a user's rights and the payroll switches
// enable and show, and which keys the dispatch lets through.
#include "mainwindow/modMenuCatalogue.h"
#include "mainwindow/modMenuDispatch.h"

#include <QtTest>

namespace {

// Rights given as "Name=value" pairs, by property name.
clsUserSettings rightsOf(const QStringList& grants)
{
    // The reader handed to the settings ignores both of its arguments and answers an empty
    // Recordset, so building these rights needs no database; the grants come from the setRight
    // calls below.
    clsUserSettings s([](const QString&, const QString&) { return Recordset(); });
    for (const QString& grant : grants) {
        // section splits at the first '=' only: "Setup= 1" gives name "Setup" and value " 1" with
        // its space kept, "A=b=c" gives value "b=c", and a pair with no '=' gives the whole text
        // as name and an empty value.
        const QString name = grant.section(QLatin1Char('='), 0, 0);
        const QString value = grant.section(QLatin1Char('='), 1);
        // The loop does not stop at the first match, so every right whose name matches is set, and
        // found records that at least one did.
        bool found = false;
        for (int r = 0; r < UserRightCount; ++r)
            if (clsUserSettings::rightName(UserRight(r)) == name) {
                s.setRight(UserRight(r), value);
                found = true;
            }
        // qFatal aborts the whole run, so a misspelt right in a data row fails loudly instead of
        // leaving the user with nothing granted.
        if (!found)
            qFatal("no right %s", qPrintable(name));
    }
    return s;
}

// Fills only the four named switches, as text; switches not listed keep MenuSwitchValues'
// defaults, and an empty list gives the same values as the {} passed in entryValues.
MenuSwitchValues switchesOf(const QStringList& settings)
{
    MenuSwitchValues v;
    for (const QString& s : settings) {
        const QString name = s.section(QLatin1Char('='), 0, 0);
        const QString value = s.section(QLatin1Char('='), 1);
        // Values stay text so rows can test how the build reads them: "1" against "Y" for
        // IsMultipleCompany, "0" against "N" for VWTaxTableOnPersonnel.
        if (name == QLatin1String("ViewBatchUpdateSalary"))
            v.ViewBatchUpdateSalary = value;
        else if (name == QLatin1String("IsMultipleCompany"))
            v.IsMultipleCompany = value;
        else if (name == QLatin1String("ViewPositionItemManager"))
            v.ViewPositionItemManager = value;
        else if (name == QLatin1String("VWTaxTableOnPersonnel"))
            v.VWTaxTableOnPersonnel = value;
        else
            qFatal("no switch %s", qPrintable(name));
    }
    return v;
}

// "key:ev" — e enabled or d disabled, v visible or h hidden; "key:-" not added at all.
QString stateOf(const QVector<MenuItemValues>& items, const QString& key)
{
    // The first entry with the key decides, so an entry built enabled but hidden reads
    // "keyPositionFileItem:eh", with letters in the same form as the build rows' expected lists.
    for (const MenuItemValues& v : items)
        if (v.key == key)
            return key + QLatin1Char(':') + (v.enabled ? 'e' : 'd') + (v.visible ? 'v' : 'h');
    // An absent key gives "key:-", which is how the tax-table row proves that two entries were
    // left out rather than hidden.
    return key + QStringLiteral(":-");
}

// Counts the separators shown directly under one parent; a separator is an entry with an empty
// key.
int separatorsVisibleUnder(const QVector<MenuItemValues>& items, const QString& parent)
{
    int n = 0;
    for (const MenuItemValues& v : items)
        n += v.key.isEmpty() && v.parent == parent && v.visible;
    return n;
}

} // namespace

class tst_menucatalogue : public QObject {
    Q_OBJECT

private slots:
    // Checks the catalogue itself, independent of any user's rights or the switches.
    void catalogueShape()
    {
        const auto& catalogue = PersonnelMenuCatalogue();
        QCOMPARE(catalogue.size(), 242);
        QSet<QString> keys;
        int separators = 0, tops = 0;
        // keys grows in catalogue order, so the parent check below proves each parent comes
        // earlier than its children, not merely that it exists somewhere.
        for (const MenuCatalogueEntry& e : catalogue) {
            if (e.isSeparator()) {
                ++separators;
                QCOMPARE(e.style, MenuStyle::Separator);
                continue;
            }
            // A repeated key is reported by name, since the key is what the dispatch and itemId
            // look entries up by.
            QVERIFY2(!keys.contains(e.key), qPrintable(e.key));
            keys.insert(e.key);
            // A parent is always added before its children.
            QVERIFY2(e.parent.isEmpty() || keys.contains(e.parent), qPrintable(e.key));
            // An entry with no parent is a menu-bar menu; four of them match the four menu-bar
            // actions the main window shows.
            tops += e.parent.isEmpty();
        }
        QCOMPARE(separators, 19);
        QCOMPARE(tops, 4);

        // The dispatch answers every key it knows, 189 in all; the catalogue's entries with
        // no function are the menus' own keys and the employee file by A to Z.
        QCOMPARE(DispatchedMenuKeys().size(), 199);
        // A blank or whitespace-only key would be unreachable by name, so each dispatched key must
        // have some text after trimming.
        for (const QString& key : DispatchedMenuKeys())
            QVERIFY2(!key.trimmed().isEmpty(), qPrintable(key));
    }

    // No two entries one menu may show share an access letter: the letter goes to the one entry.
    void accessLettersAreOwnedOncePerMenu()
    {
        // Per parent, each access letter maps to the caption that first claimed it; separators and
        // hidden entries are skipped because the user never sees them.
        QHash<QString, QHash<QChar, QString>> letters;   // parent, letter, caption
        QStringList shared;
        for (const MenuCatalogueEntry& e : PersonnelMenuCatalogue()) {
            if (e.isSeparator() || e.hidden)
                continue;
            // QKeySequence::mnemonic gives Alt plus the letter after a single '&' ("E&xit" gives
            // Alt+X), an empty sequence when there is none, and treats "&&" as a literal
            // ampersand.
            const QKeySequence mnemonic = QKeySequence::mnemonic(e.caption);
            if (mnemonic.isEmpty())
                continue;
            // The key code of a letter is its upper-case character, so "&x" and "&X" count as the
            // same letter, matching how Alt plus a letter is typed.
            const QChar letter = QChar(mnemonic[0].key());
            QHash<QChar, QString>& taken = letters[e.parent];
            if (taken.contains(letter))
                shared << QStringLiteral("%1: \"%2\" and \"%3\"").arg(e.parent, taken.value(letter), e.caption);
            else
                taken.insert(letter, e.caption);
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
        // Requiring at least six letters under Setup keeps the test from passing vacuously if
        // captions stopped carrying any mnemonics.
        QVERIFY(letters.value(QStringLiteral("keySetup")).size() >= 6);   // the letters were read
    }

    void entryValues()
    {
        // Only the File menu right is granted and the switches stay at their defaults, enough to
        // read each entry's fixed values.
        const QVector<MenuItemValues> items = PersonnelMenuItems(rightsOf({"File=1"}), {});
        // A missing key yields a default MenuItemValues, so the comparisons below fail on its
        // empty fields instead of reading past the list.
        auto find = [&](const QString& key) {
            for (const MenuItemValues& v : items)
                if (v.key == key)
                    return v;
            return MenuItemValues{};
        };
        const MenuItemValues exit = find("keyExit");
        QCOMPARE(exit.caption, QStringLiteral("E&xit"));
        // shift and keyCode are the raw values behind the Alt+Q shortcut that the main-window test
        // reads from this same Exit action.
        QCOMPARE(exit.shift, 4);
        QCOMPARE(exit.keyCode, 81);
        QCOMPARE(exit.style, MenuStyle::Plain);
        // The individual employee file borrows the picture "keyEmployees", while the service
        // record entry uses its own key as its picture name.
        QCOMPARE(find("keyEmployeesIndividual").picture, QStringLiteral("keyEmployees"));
        QCOMPARE(find("keyEmployeesServiceRecordIndividual").picture, QStringLiteral("keyEmployeesServiceRecordIndividual"));
        QCOMPARE(find("keyFile").style, MenuStyle::Marked);
        QCOMPARE(find("keyReport").style, MenuStyle::Plain);
        QCOMPARE(find("keyLeavesEL").style, MenuStyle::Marked);
        QCOMPARE(find("keyMainReport").style, MenuStyle::Plain);
        QCOMPARE(find("keySetup").style, MenuStyle::Plain);
        QCOMPARE(find("keyEmployeeListingsEmployeeListCasualDateDepartmentByMonth").caption,
                 QStringLiteral("Departmental Order By Month"));
        // The caption keeps "&&" so the menu shows one literal ampersand rather than taking P as
        // an access letter.
        QCOMPARE(find("keyEmployeeListingsMasterListItemPage").caption, QStringLiteral("Master List (Item Number && Page)"));
        // The directory's two children come after the retirement plan's master list.
        int directory = -1, retirement = -1;
        // Both indexes start at -1; if the retirement plan's master list were missing the check
        // would need the directory at index 0, and a missing directory fails outright.
        for (int i = 0; i < items.size(); ++i) {
            if (items[i].key == QLatin1String("keyEmployeeListingsDirectoryActiveA2Z"))
                directory = i;
            if (items[i].key == QLatin1String("keyEmployeeListingsRetirementPlanMasterList"))
                retirement = i;
        }
        // The directory's first child must sit at the very next index, not merely somewhere later.
        QCOMPARE(directory, retirement + 1);
    }

    // Rights and switches in, the state of chosen entries out.
    void build_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");

        // With no rights the four menus show greyed, yet Exit and User Settings come out enabled;
        // the permitted rows below still refuse Exit, because the dispatch also demands the File
        // menu's own right.
        QTest::newRow("no rights at all") << QStringList{} << QStringList{} << 242
            << QStringList{"keyFile:dv", "keySetup:dv", "keyReport:dv", "keyMaintenance:dv", "keyExit:ev",
                           "keyUserSettings:ev", "keySwitchCompany:dh", "keyFileBatchUpdateSalary:dh",
                           "keyPositionFileItem:eh", "keyTaxTable:dv"};
        // Only the exact text "1" grants: "1" with a leading space, "0" and "Y" all leave their
        // menus disabled.
        QTest::newRow("only exactly 1 grants") << QStringList{"File=1", "Setup= 1", "Reports=0", "Maintenance=Y"}
            << QStringList{} << 242 << QStringList{"keyFile:ev", "keySetup:dv", "keyReport:dv", "keyMaintenance:dv"};
        // The department and record entries built hidden are enabled here, even the medical
        // department without the medical right, while the employee file's department and A-to-Z
        // entries stay disabled.
        QTest::newRow("hidden record entries") << QStringList{"FileEmployeesServiceRecordIndividual=1"} << QStringList{} << 242
            << QStringList{"keyEmployeesServiceRecordIndividual:ev", "keyEmployeesServiceRecordDepartment:eh",
                           "keyEmployeesMedicalRecordDepartment:eh", "keyEmployeesDepartment:dh", "keyEmployeesA2Z:dh"};
        QTest::newRow("attendance with its right") << QStringList{"FileEmployeesAttendanceIndividual=1"} << QStringList{} << 242
            << QStringList{"keyEmployeesAttendanceIndividual:ev", "keyEmployeesAttendanceDepartment:eh"};
        QTest::newRow("attendance without it") << QStringList{"FileEmployeesAttendanceIndividual=0"} << QStringList{} << 242
            << QStringList{"keyEmployeesAttendanceIndividual:dv"};
        QTest::newRow("overtime with its right") << QStringList{"FileEmployeesOvertimeIndividual=1"} << QStringList{} << 242
            << QStringList{"keyEmployeesOvertimeIndividual:ev", "keyEmployeesOvertimeDepartment:eh"};
        QTest::newRow("overtime without it") << QStringList{"FileEmployeesOvertimeIndividual=0"} << QStringList{} << 242
            << QStringList{"keyEmployeesOvertimeIndividual:dv"};
        // Only "0" removes the two tax entries, dropping the count from 242 to 240; the next row
        // shows any other text keeping them.
        QTest::newRow("tax tables left out") << QStringList{"SetupTaxTable=1"} << QStringList{"VWTaxTableOnPersonnel=0"} << 240
            << QStringList{"keyTaxTable:-", "keySalaryTable:-"};
        // SetupTaxTable enables the tax table alone; the salary table stays shown but disabled.
        QTest::newRow("tax tables with any other text") << QStringList{"SetupTaxTable=1"}
            << QStringList{"VWTaxTableOnPersonnel=N"} << 242 << QStringList{"keyTaxTable:ev", "keySalaryTable:dv"};
        // "1" means several companies, so switching is shown and follows its right; "Y" counts as
        // one company and hides it even with the right.
        QTest::newRow("several companies, right withheld") << QStringList{"SetupSwitchCompany=0"}
            << QStringList{"IsMultipleCompany=1"} << 242 << QStringList{"keySwitchCompany:dv"};
        QTest::newRow("one company hides switching whatever the right") << QStringList{"SetupSwitchCompany=1"}
            << QStringList{"IsMultipleCompany=Y"} << 242 << QStringList{"keySwitchCompany:eh"};
        // The batch update switch only shows the entry; without the right it stays greyed.
        QTest::newRow("batch update shown greyed") << QStringList{} << QStringList{"ViewBatchUpdateSalary=1"} << 242
            << QStringList{"keyFileBatchUpdateSalary:dv"};
        QTest::newRow("position entries") << QStringList{} << QStringList{"ViewPositionItemManager=1"} << 242
            << QStringList{"keyPositionFileItem:ev", "keyPositionFile:ev", "keyPositionFileLevel:ev"};
        QTest::newRow("plantilla item manager by its right") << QStringList{"SetupPlantillaItemManager=1"}
            << QStringList{"ViewPositionItemManager=1"} << 242 << QStringList{"keyPlantillaItemManager:ev"};
        QTest::newRow("plantilla item manager without its right") << QStringList{} << QStringList{"ViewPositionItemManager=1"}
            << 242 << QStringList{"keyPlantillaItemManager:dv"};
        QTest::newRow("plantilla item manager hidden without the switch") << QStringList{"SetupPlantillaItemManager=1"}
            << QStringList{} << 242 << QStringList{"keyPlantillaItemManager:eh"};
        QTest::newRow("information sheet follows service records") << QStringList{"ReportsServiceRecordsReport=1"}
            << QStringList{} << 242 << QStringList{"keyPIS:ev", "keyServiceRecordsReport:ev", "keyTrainingHead:dv"};
        QTest::newRow("appraisal by its right") << QStringList{"File=1", "FileAppraisal=1"} << QStringList{} << 242
            << QStringList{"keyAppraisal:ev", "keyWorkstaff:ev", "keyManager:ev"};
        QTest::newRow("appraisal without it") << QStringList{"File=1"} << QStringList{} << 242
            << QStringList{"keyAppraisal:dv"};
        QTest::newRow("due lists by the expiring dates right") << QStringList{"Reports=1", "ReportsExpiringContracts=1"}
            << QStringList{} << 242 << QStringList{"keyDueLists:ev", "keyDueRegularization:ev", "keyDuePRCRenewal:ev"};
        QTest::newRow("due lists without it") << QStringList{"Reports=1"} << QStringList{} << 242
            << QStringList{"keyDueLists:dv"};
        // These children come out enabled with no rights at all; their own menus are still
        // disabled, so none of them can be clicked through the menu.
        QTest::newRow("children without rights of their own") << QStringList{} << QStringList{} << 242
            << QStringList{"keyDepartmentFile:ev", "keyLeavesPL:ev", "keyMainReport:ev"};
    }
    // Each expected key's state is recomputed from the built items and the whole list is compared
    // at once, so a failure prints every key's actual state.
    void build()
    {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, switches);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        const QVector<MenuItemValues> items = PersonnelMenuItems(rightsOf(rights), switchesOf(switches));
        QCOMPARE(items.size(), count);
        QStringList actual;
        for (const QString& e : expected)
            actual << stateOf(items, e.section(QLatin1Char(':'), 0, 0));
        QCOMPARE(actual, expected);
    }

    // Each switch reveals one more separator: File goes from 4 to 5, Setup from 5 to 6, and the
    // build-file sub-menu from 0 to 1; the "none" build also turns the tax tables off.
    void switchedSeparators()
    {
        const auto none = PersonnelMenuItems(rightsOf({}), switchesOf({"VWTaxTableOnPersonnel=0"}));
        const auto all = PersonnelMenuItems(
            rightsOf({}), switchesOf({"ViewBatchUpdateSalary=1", "IsMultipleCompany=1", "ViewPositionItemManager=1"}));
        QCOMPARE(separatorsVisibleUnder(none, "keyFile"), 4);
        QCOMPARE(separatorsVisibleUnder(all, "keyFile"), 5);
        QCOMPARE(separatorsVisibleUnder(none, "keySetup"), 5);
        QCOMPARE(separatorsVisibleUnder(all, "keySetup"), 6);
        QCOMPARE(separatorsVisibleUnder(none, "keyMainBuildFile"), 0);
        QCOMPARE(separatorsVisibleUnder(all, "keyMainBuildFile"), 1);
        // Without the tax tables the Setup menu ends with a separator.
        QString lastUnderSetup;
        // The entry seen last in item order wins, and separators are named "separator" because
        // their key is empty.
        for (const MenuItemValues& v : none)
            if (v.parent == QLatin1String("keySetup"))
                lastUnderSetup = v.key.isEmpty() ? QStringLiteral("separator") : v.key;
        QCOMPARE(lastUnderSetup, QStringLiteral("separator"));
    }

    // Whether a click by key gets through, for the rights the menu was built from.
    void permitted_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("permitted");
        const QStringList file = {"File=1"};
        QTest::newRow("entry without its right") << file << "keyEmployeesTrainingIndividual" << false;
        QTest::newRow("entry with its right") << QStringList{"File=1", "FileEmployeesTrainingIndividual=1"}
                                              << "keyEmployeesTrainingIndividual" << true;
        // The entry's own right is not enough; without File=1 the menu holding it is shut, so the
        // key is refused.
        QTest::newRow("right without its menu") << QStringList{"FileEmployeesTrainingIndividual=1"}
                                                << "keyEmployeesTrainingIndividual" << false;
        // The hidden department entry has no right of its own in play here; the individual entry's
        // right decides it.
        QTest::newRow("hidden department judged by individual") << QStringList{"File=1", "FileEmployeesTrainingIndividual=1"}
                                                                << "keyEmployeesTrainingDepartment" << true;
        QTest::newRow("hidden department without it") << file << "keyEmployeesMedicalRecordDepartment" << false;
        QTest::newRow("employee file by department") << QStringList{"File=1", "FileEmployeesIndividual=1"}
                                                     << "keyEmployeesDepartment" << true;
        // Even with the individual right, the employee file's A-to-Z key is refused.
        QTest::newRow("employee file A to Z stays shut") << QStringList{"File=1", "FileEmployeesIndividual=1"}
                                                         << "keyEmployeesA2Z" << false;
        QTest::newRow("overtime needs its right") << file << "keyEmployeesOvertimeIndividual" << false;
        QTest::newRow("overtime with its right") << QStringList{"File=1", "FileEmployeesOvertimeIndividual=1"}
                                                 << "keyEmployeesOvertimeIndividual" << true;
        QTest::newRow("overtime department by its right")
            << QStringList{"File=1", "FileEmployeesOvertimeIndividual=1"} << "keyEmployeesOvertimeDepartment" << true;
        QTest::newRow("overtime department without it") << file << "keyEmployeesOvertimeDepartment" << false;
        QTest::newRow("attendance needs its right") << file << "keyEmployeesAttendanceIndividual" << false;
        QTest::newRow("attendance with its right") << QStringList{"File=1", "FileEmployeesAttendanceIndividual=1"}
                                                   << "keyEmployeesAttendanceIndividual" << true;
        QTest::newRow("attendance department by its right")
            << QStringList{"File=1", "FileEmployeesAttendanceIndividual=1"} << "keyEmployeesAttendanceDepartment" << true;
        QTest::newRow("attendance department without it") << file << "keyEmployeesAttendanceDepartment" << false;
        // Unlike its department entry, attendance by A to Z passes on the File menu's right alone.
        QTest::newRow("attendance A to Z by the File menu") << file << "keyEmployeesAttendanceA2Z" << true;
        QTest::newRow("exit needs the File menu") << QStringList{} << "keyExit" << false;
        // Each key here adds two rows: one with the appraisal right and one, named by the key,
        // without it.
        for (const char* key : {"keyWorkstaff", "keyManager"}) {
            QTest::newRow(key) << QStringList{"File=1", "FileAppraisal=1"} << key << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 without the appraisal right").arg(key))) << file << key << false;
        }
        for (const char* key : {"keyDueRegularization", "keyDueContractRenewal", "keyDuePRCRenewal"}) {
            QTest::newRow(key) << QStringList{"Reports=1", "ReportsExpiringContracts=1"} << key << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 without the expiring dates right").arg(key)))
                << QStringList{"Reports=1"} << key << false;
        }
        // A child of a sub-menu needs both the top menu's right and the sub-menu's right; the next
        // row drops the sub-menu's and is refused.
        QTest::newRow("child of a sub-menu") << QStringList{"Setup=1", "SetupMainBuildFile=1"} << "keyDepartmentFile" << true;
        QTest::newRow("child of a shut sub-menu") << QStringList{"Setup=1"} << "keyDepartmentFile" << false;
        QTest::newRow("user settings by Maintenance") << QStringList{"Maintenance=1"} << "keyUserSettings" << true;
        // Keys that no entry carries: judged by the menu of their kind, or by the right named for them.
        const QStringList reports = {"Reports=1"};
        // Keys that no catalogue entry carries are judged by the menu of their kind, so the
        // directory needs the employee listings right besides Reports.
        QTest::newRow("directory without the listings") << reports << "keyDirectory" << false;
        QTest::newRow("directory by the listings") << QStringList{"Reports=1", "ReportsEmployeeListings=1"}
                                                    << "keyDirectory" << true;
        QTest::newRow("whole leave ledger by the ledger menu") << QStringList{"Reports=1", "ReportsLeaves=1"}
                                                                << "keyLeavesAll" << true;
        QTest::newRow("whole leave ledger without it") << reports << "keyLeavesAll" << false;
        QTest::newRow("alphalist summary by the AlphaList") << QStringList{"Reports=1", "ReportsAlphaList=1"}
                                                             << "keyAlphaListMasterSummary" << true;
        QTest::newRow("hospital personnel by its own right")
            << QStringList{"Reports=1", "ReportsListofHospitalPersonnelPrint=1"} << "keyListofHospitalPersonnelA2Z" << true;
        QTest::newRow("hospital personnel without it") << QStringList{"Reports=1", "ReportsEmployeeListings=1"}
                                                       << "keyListofHospitalPersonnel" << false;
        QTest::newRow("new personnel by its own right") << QStringList{"Reports=1", "ReportsListofNewEmployeesPrint=1"}
                                                        << "keyListofNewEmployees" << true;
        // Its own print right is not enough without the Reports menu.
        QTest::newRow("new personnel needs the Reports menu") << QStringList{"ReportsListofNewEmployeesPrint=1"}
                                                              << "keyListofNewEmployeesA2Z" << false;
    }

    // Every key the dispatch runs is guarded by some right: refused without rights, let
    // through with them all, but for the keys that no right guards, which are always refused,
    // as is a key the dispatch does not know.
    void everyDispatchedKeyIsGuarded()
    {
        // Builds "Name=1" for every right the settings know, so all holds each right granted.
        QStringList everyRight;
        for (int r = 0; r < UserRightCount; ++r)
            everyRight << clsUserSettings::rightName(UserRight(r)) + QStringLiteral("=1");
        const clsUserSettings all = rightsOf(everyRight);
        const clsUserSettings none = rightsOf({});
        // These two keys are refused even with every right.
        const QStringList unguarded = {"keyLeaveTypeFile", "keyTabulonFile"};
        QStringList wrong;
        for (const QString& key : DispatchedMenuKeys()) {
            // With no rights every dispatched key must be refused.
            if (MenuKeyPermitted(key, none))
                wrong << key + QStringLiteral(" passes without rights");
            // The equality is true in both wrong cases: a guarded key refused with every right
            // (false equals false) and an unguarded key let through (true equals true).
            if (MenuKeyPermitted(key, all) == unguarded.contains(key))
                wrong << key + (unguarded.contains(key) ? QStringLiteral(" passes though no right guards it")
                                                        : QStringLiteral(" is refused with every right"));
        }
        // An unknown key, a key differing only in case, and the empty string must all be refused,
        // so lookup is by exact text.
        for (const QString& key : {QStringLiteral("keyNoSuchEntry"), QStringLiteral("keyexit"), QString()})
            if (MenuKeyPermitted(key, all))
                wrong << QStringLiteral("unknown key \"%1\" passes").arg(key);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
    void permitted()
    {
        QFETCH(QStringList, rights);
        QFETCH(QString, key);
        QFETCH(bool, permitted);
        // Rights are built fresh for each row, so no grant leaks from one row into another.
        QCOMPARE(MenuKeyPermitted(key, rightsOf(rights)), permitted);
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application, since only catalogue values and
// permission checks are tested here and no window is created.
QTEST_GUILESS_MAIN(tst_menucatalogue)
#include "tst_menucatalogue.moc"
