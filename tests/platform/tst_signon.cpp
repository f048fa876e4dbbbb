// Signing on: users and their hashes, the sign-on loop, the first administrator, and
// the command-line set-up of a user.
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "platform/login/UserStore.h"
#include "platform/login/clsCurrentUser.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedSignOn.h"
#include "support/TestDatabase.h"
#include "support/WhenModal.h"

#include "platform/login/frmFirstAdministrator.h"
#include "platform/login/frmSignOn.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

namespace {
// Tests the user store and the sign-on path against a fresh database from TestDatabase. CreateUser
// and SetUpUser store users with argon2id hashes, VerifyUser checks a code and a password, and
// clsCurrentUser::ShowMain runs the prompt loop, asking the first-administrator form while the
// database has no user and the sign-on form after that. ScriptedSignOn and whenModal answer the
// forms and record each prompt as "form|message"; refused is the message a sign-on prompt carries
// after a wrong try. initTestCase sets the light hash cost for every test, and only
// programHashesAtInteractiveCost changes it, setting it back at once.
const QString refused = QStringLiteral("The user code or the password is not correct.");

// How many of the rights the menu knows the user holds, and how many there are.
std::pair<int, int> grantedRights(Database& db, const QString& user)
{
    // Both counts add up over the four groups; a right counts as granted only when column 5 of its
    // row holds exactly "1".
    int granted = 0, all = 0;
    for (const char* group : {"1", "2", "4", "5"}) {
        // The user code and the group are both passed as text, and each returned row is one right
        // of that group.
        const Recordset rs = db.run(Statement("sp_Personnel_GetUserSettings").text(user).text(group));
        all += rs.rowCount();
        for (int r = 0; r < rs.rowCount(); ++r)
            granted += rs.text(r, 5) == QLatin1String("1");
    }
    // Example: groups returning 20, 15, 10 and 12 rows give all = 57, so an administrator gives
    // {57, 57} and a user with no rights gives {0, 57}.
    return {granted, all};
}
}

class tst_signon : public QObject {
    Q_OBJECT

private slots:
    // The users made here are hashed lightly: the checks below are about who gets in, not
    // about the hash's cost, which programHashesAtInteractiveCost holds on its own.
    void initTestCase() { SetPasswordHashCost(PasswordHashCost::Light); }

    // The interactive cost puts m=65536,t=2 into the hash's own header, and the light cost does
    // not.
    void programHashesAtInteractiveCost()
    {
        SetPasswordHashCost(PasswordHashCost::Interactive);
        const QString hash = HashPassword(QStringLiteral("pw"));
        // The cost is set back before any check, so a failing QVERIFY, which returns early, cannot
        // leave later tests hashing at full cost.
        SetPasswordHashCost(PasswordHashCost::Light);
        const QString light = HashPassword(QStringLiteral("pw"));
        QVERIFY2(hash.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,")), qPrintable(hash));
        QVERIFY(!light.contains(QStringLiteral("m=65536")));
        // The cost is Light by now, yet the interactive hash still matches, so PasswordMatches
        // takes the cost from the stored hash and not from the current setting.
        QVERIFY(PasswordMatches(hash, QStringLiteral("pw")));
        QVERIFY(PasswordMatches(light, QStringLiteral("pw")));
        // One changed letter case is enough to refuse: the comparison is exact.
        QVERIFY(!PasswordMatches(light, QStringLiteral("Pw")));
    }

    void verifyUser_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("admitted");
        // Only the code is trimmed (" 000123 " gets in); the password is compared exactly, so a
        // changed case or one blank less is refused.
        QTest::newRow("right password") << "000123" << "Tama-Na 7" << true;
        QTest::newRow("code typed with blanks") << " 000123 " << "Tama-Na 7" << true;
        QTest::newRow("wrong password") << "000123" << "tama-na 7" << false;
        QTest::newRow("password with a blank less") << "000123" << "Tama-Na7" << false;
        QTest::newRow("empty password") << "000123" << "" << false;
        QTest::newRow("unknown code") << "000999" << "Tama-Na 7" << false;
        // A code full of quotes finds no user, so it cannot widen the lookup to every row.
        QTest::newRow("code that would break spliced SQL") << "' OR '1'='1" << "Tama-Na 7" << false;
    }
    void verifyUser()
    {
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(bool, admitted);
        // Each row gets its own database, so no user carries over from one row to the next.
        TestDatabase t;
        CreateUser(t.db(), "000123", "DELA CRUZ, ANA", "HR", "AA", "Tama-Na 7");
        const std::optional<StoredUser> user = VerifyUser(t.db(), code, password);
        QCOMPARE(user.has_value(), admitted);
        if (admitted)
            QCOMPARE(user->code, QStringLiteral("000123"));
    }

    void storedHashIsNotThePassword()
    {
        TestDatabase t;
        CreateUser(t.db(), "A1", "ONE", "HR", "AA", "same password");
        CreateUser(t.db(), "A2", "TWO", "HR", "AA", "same password");
        // Reads the stored hash straight from the user row, by column name, from row 0.
        const QString h1 = t->run(Statement("PersonnelUserGet").text("A1")).text(0, "PasswordHash");
        const QString h2 = t->run(Statement("PersonnelUserGet").text("A2")).text(0, "PasswordHash");
        QVERIFY(h1.startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(!h1.contains(QStringLiteral("same password")));
        // The same password gives two different hashes, so each hash holds its own salt.
        QVERIFY2(h1 != h2, "each hash has a salt of its own");
        QVERIFY(PasswordMatches(h1, "same password"));
    }

    void createUserRefuses_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        // The "  " code counts as empty, so codes are trimmed before they are checked.
        QTest::newRow("taken code") << "A1" << "OTHER" << "pw";
        QTest::newRow("empty code") << "  " << "OTHER" << "pw";
        QTest::newRow("empty name") << "B1" << "" << "pw";
        QTest::newRow("empty password") << "B1" << "OTHER" << "";
    }
    void createUserRefuses()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, password);
        TestDatabase t;
        CreateUser(t.db(), "A1", "ONE", "HR", "AA", "first");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, CreateUser(t.db(), code, name, "HR", "AA", password));
        // The user already there keeps its password.
        QVERIFY(VerifyUser(t.db(), "A1", "first"));
    }

    // The department code and rights come back exactly as stored; start-up decides on them.
    // A user set up as an administrator starts with every right of the menu; anyone else
    // with none, to be granted in the user settings.
    void setUpUserGrantsAnAdministratorTheMenu_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("everyRight");
        // "AA" and "as-1" both grant every right, so the check reads the start of the text in
        // either case; "XA" and "" grant none.
        QTest::newRow("AA") << "AA" << true;
        QTest::newRow("as, in lower case") << "as-1" << true;
        QTest::newRow("other rights text") << "XA" << false;
        QTest::newRow("empty rights text") << "" << false;
    }
    void setUpUserGrantsAnAdministratorTheMenu()
    {
        QFETCH(QString, rights);
        QFETCH(bool, everyRight);
        TestDatabase t;
        // The code is given with blanks around it, and the checks below find the user as "U1".
        SetUpUser(t.db(), " U1 ", "USER ONE", "HR", rights, "pw");
        const auto [granted, all] = grantedRights(t.db(), "U1");
        // Without this, a menu with no rights would pass the check below as 0 == 0.
        QVERIFY(all > 50);
        QCOMPARE(granted, everyRight ? all : 0);
        QVERIFY(VerifyUser(t.db(), "U1", "pw"));

        // A code already taken is refused whole: the existing user's rights stay as they were.
        t->run(Statement("sp_Personnel_SaveUserSettings").text("U1").text("KEYFILE").text("0"));
        const auto before = grantedRights(t.db(), "U1");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, SetUpUser(t.db(), "U1", "SOMEONE ELSE", "HR", "AA", "pw2"));
        QCOMPARE(grantedRights(t.db(), "U1"), before);
    }

    void signOnGivesTheStoredUser_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("rights");
        QTest::newRow("HR") << "HR" << "AA";
        QTest::newRow("00") << "00" << "AS";
        QTest::newRow("lower case kept") << "hr" << "xx";
        QTest::newRow("other office") << "ER" << "";
    }
    void signOnGivesTheStoredUser()
    {
        QFETCH(QString, department);
        QFETCH(QString, rights);
        TestDatabase t;
        CreateUser(t.db(), "000123", "DELA CRUZ, ANA", department, rights, "pw 123");
        ScriptedSignOn prompt;
        prompt.answer("000123", "pw 123");

        clsCurrentUser user(t.db());
        // The department is set to "HR" before signing on; rows such as "hr", "00" and "ER" show
        // that the stored department replaces it.
        user.setPasswordDeptCode("HR");
        user.ShowMain();
        QVERIFY(user.Connected());
        QCOMPARE(user.PasswordDeptCode(), department);
        QCOMPARE(user.UserRights(), rights);
        QCOMPARE(user.EmployeeCode(), QStringLiteral("000123"));
        QCOMPARE(user.EmployeeName(), QStringLiteral("DELA CRUZ, ANA"));
        // The session keeps no server password after signing on.
        QCOMPARE(user.ServerPassword(), QString());
        // Compared by address: the session works on the very Database object it was given.
        QCOMPARE(&user.sqlConnection(), &t.db());
        QVERIFY(prompt.problems().isEmpty());
    }

    void signOnTries()
    {
        // passwords are answered in order, connected is the expected result, and asks is how many
        // prompts appear.
        struct Case { const char* name; QStringList passwords; bool connected; int asks; };
        // In "three wrong" the fourth answer, the right one, is never asked for, so the loop stops
        // after three tries; "cancelled" scripts no answer, and the loop stops after one prompt.
        const QList<Case> cases = {
            {"wrong, then right", {"bad", "pw"}, true, 2},
            {"three wrong", {"bad", "worse", "worst", "pw"}, false, 3},
            {"cancelled", {}, false, 1},
        };
        // One database serves every case; each case gets its own prompt script and session.
        TestDatabase t;
        CreateUser(t.db(), "U1", "USER ONE", "HR", "AA", "pw");
        for (const Case& c : cases) {
            ScriptedSignOn prompt;
            for (const QString& p : c.passwords)
                prompt.answer("U1", p);
            clsCurrentUser user(t.db());
            user.setPasswordDeptCode("HR");
            user.ShowMain();
            QVERIFY2(user.Connected() == c.connected, c.name);
            QCOMPARE(prompt.asked().size(), c.asks);
            // The first prompt carries no message, and the second carries the refusal.
            QCOMPARE(prompt.asked().first(), QStringLiteral("sign-on|"));
            if (c.asks > 1)
                QCOMPARE(prompt.asked().at(1), QStringLiteral("sign-on|") + refused);
            if (!c.connected) {
                // Nothing of any user leaks into a refused session.
                QCOMPARE(user.PasswordDeptCode(), QStringLiteral("HR"));
                QCOMPARE(user.EmployeeCode(), QString());
                QCOMPARE(user.UserRights(), QString());
            }
        }
    }

    void firstAdministrator()
    {
        TestDatabase t;
        QVERIFY(!HasUsers(t.db()));
        ScriptedSignOn prompt;
        // Three forms in turn: passwords that differ, an empty name, then a valid answer whose
        // code has blanks around it and is stored as "ADMIN".
        prompt.firstAdministrator("ADMIN", "REYES, JOSE", "secret one", "secret two")
            .firstAdministrator("ADMIN", "", "secret", "secret")
            .firstAdministrator(" ADMIN ", "REYES, JOSE", "secret", "secret");
        clsCurrentUser user(t.db());
        user.setPasswordDeptCode("HR");
        user.ShowMain();
        QVERIFY(prompt.problems().isEmpty());
        QCOMPARE(prompt.asked(), QStringList({"first-administrator|",
                                              "first-administrator|The two passwords are not the same. Please type them again.",
                                              "first-administrator|Please enter the name."}));
        QVERIFY(user.Connected());
        QCOMPARE(user.EmployeeCode(), QStringLiteral("ADMIN"));
        QCOMPARE(user.PasswordDeptCode(), QStringLiteral("HR"));
        // The first administrator is stored with rights starting "AA", which grants the whole
        // menu, as checked below.
        QVERIFY(user.UserRights().startsWith(QStringLiteral("AA")));
        // The first administrator can reach every entry of the menu, the user settings included.
        const auto [granted, all] = grantedRights(t.db(), "ADMIN");
        QCOMPARE(granted, all);

        // From now on the database has a user: the ordinary sign-on is asked.
        ScriptedSignOn next;
        next.answer("ADMIN", "secret");
        clsCurrentUser again(t.db());
        again.ShowMain();
        // Only the sign-on prompt appears: HasUsers is now true, so the first-administrator form
        // is not asked again.
        QCOMPARE(next.asked(), QStringList({"sign-on|"}));
        QVERIFY(again.Connected());
    }

    void firstAdministratorGivenUp()
    {
        TestDatabase t;
        ScriptedSignOn prompt;
        prompt.cancelFirstAdministrator();
        clsCurrentUser user(t.db());
        user.ShowMain();
        QVERIFY(!user.Connected());
        // Giving up stores nothing, and the database still has no user.
        QVERIFY(!HasUsers(t.db()));
    }

    // The real dialog: Enter moves from the code to the password and signs on; Esc gives up.
    void signOnDialogKeys()
    {
        TestDatabase t;
        CreateUser(t.db(), "U1", "USER ONE", "HR", "AA", "pw");
        bool passwordFocused = false;
        // whenModal is set up before ShowMain, which blocks inside the modal dialog until the key
        // presses close it.
        whenModal<frmSignOn>([&](frmSignOn& d) {
            QTest::keyClicks(d.txtUserCode, "U1");
            QTest::keyClick(d.txtUserCode, Qt::Key_Return);
            // Checked between the two Enter presses: the first Enter only moves the focus and does
            // not sign on.
            passwordFocused = d.focusWidget() == d.txtPassword;
            QTest::keyClicks(d.txtPassword, "pw");
            QTest::keyClick(d.txtPassword, Qt::Key_Return);
        });
        clsCurrentUser user(t.db());
        user.ShowMain();
        QVERIFY(passwordFocused);
        QVERIFY(user.Connected());

        // Esc closes the dialog with no user, so the session stays closed.
        whenModal<frmSignOn>([](frmSignOn& d) { QTest::keyClick(d.txtUserCode, Qt::Key_Escape); });
        clsCurrentUser other(t.db());
        other.ShowMain();
        QVERIFY(!other.Connected());
    }

    // A refused try asks again with what was typed, except the passwords, and the focus in
    // the first box still to fill.
    void refusedTryKeepsWhatWasTyped()
    {
        TestDatabase t;
        CreateUser(t.db(), "U1", "USER ONE", "HR", "AA", "pw");
        QString codeKept, passwordKept;
        bool passwordFocused = false;
        whenModal<frmSignOn>([&](frmSignOn& d) {
            QTest::keyClicks(d.txtUserCode, "U1");
            QTest::keyClicks(d.txtPassword, "wrong");
            QTest::keyClick(d.txtPassword, Qt::Key_Return);
            // The second handler is set up inside the first, so it answers the dialog shown again
            // after the wrong password.
            whenModal<frmSignOn>([&](frmSignOn& again) {
                codeKept = again.txtUserCode->text();
                passwordKept = again.txtPassword->text();
                // The code box is already filled, so the focus lands on the password, the first
                // box still empty.
                passwordFocused = again.focusWidget() == again.txtPassword;
                QTest::keyClicks(again.txtPassword, "pw");
                QTest::keyClick(again.txtPassword, Qt::Key_Return);
            });
        });
        clsCurrentUser user(t.db());
        user.ShowMain();
        QCOMPARE(codeKept, QStringLiteral("U1"));
        QCOMPARE(passwordKept, QString());
        QVERIFY(passwordFocused);
        QVERIFY(user.Connected());

        TestDatabase fresh;
        QStringList kept;
        whenModal<frmFirstAdministrator>([&](frmFirstAdministrator& d) {
            QTest::keyClicks(d.txtUserCode, "ADMIN");
            QTest::keyClicks(d.txtUserName, "REYES, JOSE");
            QTest::keyClicks(d.txtPassword, "secret one");
            QTest::keyClicks(d.txtConfirmation, "secret two");
            QTest::keyClick(d.txtConfirmation, Qt::Key_Return);
            whenModal<frmFirstAdministrator>([&](frmFirstAdministrator& again) {
                // The second form keeps the code and the name but clears both password boxes.
                kept = {again.txtUserCode->text(), again.txtUserName->text(), again.txtPassword->text(),
                        again.txtConfirmation->text()};
                passwordFocused = again.focusWidget() == again.txtPassword;
                // Rejecting the form ends ShowMain with no administrator made.
                again.reject();
            });
        });
        clsCurrentUser first(fresh.db());
        first.ShowMain();
        QCOMPARE(kept, QStringList({"ADMIN", "REYES, JOSE", "", ""}));
        QVERIFY(passwordFocused);
    }

    // A lost connection during sign-on is told, and the session stays closed.
    void databaseFailureIsTold()
    {
        auto t = std::make_unique<TestDatabase>();
        CreateUser(t->db(), "U1", "USER ONE", "HR", "AA", "pw");
        // The observer throws only for the user lookup, so the CreateUser above has already run
        // and only sign-on's read fails.
        t->db().setStatementObserver([](const Statement& s) {
            if (s.procedure() == QLatin1String("PersonnelUserGet"))
                throw DatabaseError(s.procedure(), QStringLiteral("the connection to the database server was lost"),
                                    QStringLiteral("server closed the connection unexpectedly"));
        });
        ScriptedSignOn prompt;
        prompt.answer("U1", "pw");
        ScriptedMessages boxes;
        // Flag 16 is the critical box; the prompt joins the fixed text with the reason,
        // capitalised, and leaves the driver's text out.
        boxes.expect("Signing on failed.\n\nThe connection to the database server was lost", 16, "Sign On");
        clsCurrentUser user(t->db());
        user.ShowMain();
        QVERIFY(!user.Connected());
        QVERIFY2(boxes.done(), qPrintable(boxes.problems().join('\n')));
        // Removing the observer keeps any later statement on this database from throwing.
        t->db().setStatementObserver(nullptr);
    }

    // The program sets up a user without a display, reading the password from standard input.
    void commandLineCreatesUser()
    {
        TestDatabase t;
        // The built program is expected in the current directory under the name personnel.
        const QString program = QDir::current().absoluteFilePath(QStringLiteral("personnel"));
        QVERIFY2(QFileInfo::exists(program), qPrintable(program));
        auto run = [&](const QStringList& args, const QByteArray& input) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // With every display variable gone, the program must set up the user without a window
            // system.
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            p.setProcessEnvironment(env);
            p.start(program, QStringList({"--database", t.url()}) + args);
            // The password goes in through standard input, and closing the channel gives the
            // program end of input.
            p.write(input);
            p.closeWriteChannel();
            // A timeout gives -1 and a crash gives -2, both different from the 0 a successful run
            // returns.
            if (!p.waitForFinished(60000))
                return -1;
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        };
        const QStringList admin = {"--create-user", "ADM", "--name", "SANTOS, MARIA", "--department", "HR", "--rights", "AA"};
        QCOMPARE(run(admin, "Pass word 9\n"), 0);
        const std::optional<StoredUser> user = VerifyUser(t.db(), "ADM", "Pass word 9");
        QVERIFY(user);
        QCOMPARE(user->name, QStringLiteral("SANTOS, MARIA"));
        QCOMPARE(user->departmentCode, QStringLiteral("HR"));
        QCOMPARE(user->rights, QStringLiteral("AA"));
        const auto [granted, all] = grantedRights(t.db(), "ADM");
        // A user made from the command line with rights "AA" gets every right of the menu, just as
        // one made by SetUpUser does.
        QCOMPARE(granted, all);

        // Each of these runs must fail: the code is taken, the password is empty, and there is no
        // input at all.
        QVERIFY(run(admin, "another\n") != 0);                                             // code taken
        QVERIFY(run({"--create-user", "B", "--name", "B", "--department", "HR"}, "\n") != 0);  // empty password
        QVERIFY(run({"--create-user", "C", "--name", "C"}, "") != 0);                          // no input at all
        // The failed runs leave the first user's password as it was.
        QVERIFY(VerifyUser(t.db(), "ADM", "Pass word 9"));
    }
};

QTEST_MAIN(tst_signon)
#include "tst_signon.moc"
