// The signed-on user's rights record: how settings rows become rights.
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "mainwindow/clsUserSettings.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"

#include <QtTest>

namespace {

// Settings rows by group; a null QVariant stands for a NULL column.
using Rows = QList<QPair<QVariant, QVariant>>;

Recordset rowsOf(const Rows& rows)
{
    Recordset rs(QStringLiteral("test"), {QStringLiteral("Code"), QStringLiteral("Status")},
                 {ColumnKind::Text, ColumnKind::Text});
    for (const auto& [code, status] : rows)
        rs.appendRow({code, status});
    return rs;
}

struct FakeSettings {
    QHash<QString, Rows> byGroup;
    QStringList asked;
    clsUserSettings::SettingsSource source()
    {
        return [this](const QString& user, const QString& group) {
            asked << user + QLatin1Char('/') + group;
            return rowsOf(byGroup.value(group));
        };
    }
};

} // namespace

class tst_usersettings : public QObject {
    Q_OBJECT

private slots:
    void refreshReadsFourGroupsForTheSignedOnUser()
    {
        LoggedEmployeeCode = QStringLiteral("E001");
        FakeSettings fake;
        clsUserSettings s(fake.source());
        s.Refresh_UserSettings();
        QCOMPARE(fake.asked, QStringList({"E001/1", "E001/2", "E001/4", "E001/5"}));
    }

    // Each row: the rows of one group, the right to read, and what it holds after one refresh.
    void rowsBecomeRights_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("expected");
        const QVariant null;
        QTest::newRow("mixed-case code") << "1" << Rows{{"keyFile", "1"}} << int(UserRight::File) << "1";
        QTest::newRow("status trimmed") << "1" << Rows{{"KEYFILE", " 1 "}} << int(UserRight::File) << "1";
        QTest::newRow("null status") << "1" << Rows{{"KEYFILE", null}} << int(UserRight::File) << "";
        QTest::newRow("odd status kept") << "1" << Rows{{"KEYFILE", "Y"}} << int(UserRight::File) << "Y";
        QTest::newRow("padded code, group 1") << "1" << Rows{{" KEYFILE", "1"}} << int(UserRight::File) << "";
        QTest::newRow("padded code, group 5") << "5" << Rows{{"KEYFILEPHOTO ", "0"}} << int(UserRight::EmployeeFilePhoto) << "0";
        QTest::newRow("later row wins") << "4" << Rows{{"KEYREPORT", "1"}, {"KEYREPORT", "0"}} << int(UserRight::Reports) << "0";
        QTest::newRow("right of another group ignored") << "1" << Rows{{"KEYFILEPHOTO", "1"}} << int(UserRight::EmployeeFilePhoto) << "";
        QTest::newRow("maintenance with setup") << "2" << Rows{{"KEYMAINTENANCE", "1"}} << int(UserRight::Maintenance) << "1";
        QTest::newRow("maintenance not in group 5") << "5" << Rows{{"KEYMAINTENANCE", "1"}, {"keyMaintenance", "1"}}
                                                    << int(UserRight::Maintenance) << "";
        QTest::newRow("null code") << "1" << Rows{{null, "1"}} << int(UserRight::File) << "";
    }
    void rowsBecomeRights()
    {
        QFETCH(QString, group);
        QFETCH(Rows, rows);
        QFETCH(int, right);
        QFETCH(QString, expected);
        FakeSettings fake;
        fake.byGroup.insert(group, rows);
        clsUserSettings s(fake.source());
        s.Refresh_UserSettings();
        QCOMPARE(s.right(UserRight(right)), expected);
    }

    void emptyGroupClearsItsRightsAndSilentRowsKeepTheirs()
    {
        FakeSettings fake;
        fake.byGroup.insert("2", {{"KEYSETUP", "1"}, {"KEYMAINTENANCE", "1"}});
        fake.byGroup.insert("1", {{"KEYFILE", "1"}, {"KEYFILEBATCHUPDATESALARY", "1"}});
        clsUserSettings s(fake.source());
        s.setMaintenanceUserSettings(QStringLiteral("1"));
        s.Refresh_UserSettings();
        QCOMPARE(s.Setup(), QStringLiteral("1"));
        QCOMPARE(s.Maintenance(), QStringLiteral("1"));
        QCOMPARE(s.FileBatchUpdateSalary(), QStringLiteral("1"));

        // Group 2 now returns nothing: all its rights, Maintenance included, are emptied.
        // Group 1 returns rows, none for the batch update: that right keeps its "1".
        fake.byGroup.remove("2");
        fake.byGroup.insert("1", {{"KEYFILE", "0"}});
        s.Refresh_UserSettings();
        QCOMPARE(s.Setup(), QString());
        QCOMPARE(s.Maintenance(), QString());
        QCOMPARE(s.File(), QStringLiteral("0"));
        QCOMPARE(s.FileBatchUpdateSalary(), QStringLiteral("1"));
        // A refresh never touches the two maintenance-only rights.
        QCOMPARE(s.MaintenanceUserSettings(), QStringLiteral("1"));
        QCOMPARE(s.MaintenanceUpdateTimekeepingSettings(), QString());
    }

    void failingReadKeepsRightsLoadedBeforeIt()
    {
        FakeSettings fake;
        fake.byGroup.insert("1", {{"KEYFILE", "1"}});
        fake.byGroup.insert("4", {{"KEYREPORT", "1"}});
        clsUserSettings s([&](const QString& user, const QString& group) {
            if (group == QLatin1String("4"))
                throw DatabaseError(QStringLiteral("sp_Personnel_GetUserSettings"), QStringLiteral("lost connection"));
            return fake.source()(user, group);
        });
        s.setReports(QStringLiteral("old"));
        s.setEmployeeFilePhoto(QStringLiteral("old"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, s.Refresh_UserSettings());
        QCOMPARE(s.File(), QStringLiteral("1"));
        QCOMPARE(s.Reports(), QStringLiteral("old"));
        QCOMPARE(s.EmployeeFilePhoto(), QStringLiteral("old"));
    }

    // Through the real procedures: what is saved for a user is what the record reads back,
    // and an apostrophe in a user code is a plain character of the code.
    void savedSettingsReadBack()
    {
        TestDatabase t;
        const QString user = QStringLiteral("E'01");
        auto save = [&](const char* code, const char* status) {
            t->run(Statement(QStringLiteral("sp_Personnel_SaveUserSettings")).text(user).text(code).text(status));
        };
        save("KEYFILE", "1");
        save("KEYEMPLOYEESINDIVIDUAL", "1");
        save("KEYEMPLOYEESINDIVIDUAL", "0");
        save("KEYFILEPHOTO", "0");
        // The rights added after the first ones are read with their groups too.
        save("KEYAPPRAISAL", "1");
        save("KEYPLANTILLAITEMMANAGER", "1");
        t->run(Statement(QStringLiteral("sp_Personnel_SaveUserSettings")).text("OTHER").text("KEYSETUP").text("1"));

        LoggedEmployeeCode = user;
        const QStringList& ran = t.recordStatements();
        clsUserSettings s;
        s.Refresh_UserSettings();
        QCOMPARE(ran.first(), QStringLiteral("sp_Personnel_GetUserSettings 'E'01', '1'"));
        QCOMPARE(s.File(), QStringLiteral("1"));
        QCOMPARE(s.FileEmployeesIndividual(), QStringLiteral("0"));
        QCOMPARE(s.FileAppraisal(), QStringLiteral("1"));
        QCOMPARE(s.SetupPlantillaItemManager(), QStringLiteral("1"));
        QCOMPARE(s.EmployeeFilePhoto(), QStringLiteral("0"));
        QCOMPARE(s.Setup(), QString());           // granted to another user only
        QCOMPARE(s.EmployeeFileLeaves(), QString());

        // Every right of a group is listed, in order, whether the user holds a row or not.
        const Recordset rs = t->run(Statement(QStringLiteral("sp_Personnel_GetUserSettings")).text(user).text("1"));
        QCOMPARE(rs.rowCount(), 14);
        QCOMPARE(rs.text(0, 2), QStringLiteral("KEYFILE"));
        QCOMPARE(rs.text(0, 1), user);
        QCOMPARE(rs.text(0, 3), QStringLiteral("File Menu"));
        QCOMPARE(rs.text(0, 5), QStringLiteral("1"));
        QCOMPARE(rs.text(10, 5), QString());

        // A code that names no right is refused.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, save("KEYNOSUCHRIGHT", "1"));
    }
};

QTEST_GUILESS_MAIN(tst_usersettings)
#include "tst_usersettings.moc"
