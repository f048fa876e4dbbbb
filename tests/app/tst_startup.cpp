// The program's start, case by case: sign-on, the department test, the company chooser,
// the reminder and the main window, with scripted message boxes and sign-on.
#include "app/ProgramStartUp.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "platform/login/UserStore.h"
#include "platform/login/clsCurrentUser.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/frmSelectCompany.h"
#include "startup/frmSplash.h"
#include "startup/modPersonnel.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedSignOn.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(StartUpResult)

namespace {

struct Box { QString prompt; int flags; QString title; };
using Boxes = QList<Box>;

void forgetProgramState()
{
    if (frmMainMDIPersonnel* main = Windows::IfLoaded<frmMainMDIPersonnel>())
        delete main;
    SetStatusBarWriter({});
    objTabulon.reset();
    objCurrentUser.reset();
    ReleaseCompanySetup();
    objPayrollSetup() = clsPayrollSetup();
    LoggedEmployeeCode.clear();
    LoggedUserName.clear();
    SelectedCompanyCode.clear();
    SelectedCompanyName.clear();
}

void addCompany(const QString& code, const QString& name)
{
    objPayrollSetup().setIsMultipleCompany(QStringLiteral("1"));
    SelectedCompanyCode = code;
    clsCompanySetup profile;
    profile.setCompanyName(name);
    profile.SaveCompanyProfile();
}

// Watches the modal windows as they come up, and answers the company chooser.
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(QString chooserAction) : action_(std::move(chooserAction))
    {
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start(2);
    }
    QStringList seen;

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_)
            return;
        last_ = modal;
        seen << QString::fromLatin1(modal->metaObject()->className());
        auto* chooser = qobject_cast<frmSelectCompany*>(modal);
        if (!chooser)
            return;
        if (action_.startsWith(QLatin1String("pick:"))) {
            QTableWidget* list = chooser->mshList();
            for (int r = 0; r < list->rowCount(); ++r)
                if (list->item(r, 0)->text() == action_.mid(5))
                    list->setCurrentCell(r, 1);
            QTest::mouseClick(chooser->cmdSave(), Qt::LeftButton);
        } else {
            chooser->close();
        }
    }
    QString action_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

const QString Kestrin = QStringLiteral("Kestrin");
const QString UserName = QStringLiteral("ANA REYES");

} // namespace

class tst_startup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { frmSplash::setDisplayMilliseconds(20); }
    void cleanup() { forgetProgramState(); }

    void startUp_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("signOn");
        QTest::addColumn<QStringList>("companies");   // "code=name"; several make the database multi-company
        QTest::addColumn<int>("contractsDue");
        QTest::addColumn<QString>("chooser");          // "pick:CODE", "close", or "" (never shown)
        QTest::addColumn<StartUpResult>("result");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("modals");
        QTest::addColumn<QString>("counterArgument");   // what the counters pass ("-" when they never run)
        QTest::addColumn<QString>("status");

        const QStringList one{"MAIN=ORVANE GENERAL"};
        const QStringList several{"A=ALPHA CLINIC", "B=BETA HOSPITAL"};
        QTest::newRow("sign-on cancelled")
            << "HR" << false << one << 0 << "" << StartUpResult::Cancelled
            << Boxes{{"Program has been cancelled!", 0, Kestrin}} << QStringList{} << "-" << "";
        QTest::newRow("department hr refused")
            << "hr" << true << one << 0 << "" << StartUpResult::Unauthorized
            << Boxes{{"Unauthorized User!", 0, Kestrin}} << QStringList{} << "-" << "";
        QTest::newRow("department 00 admitted, nothing due")
            << "00" << true << one << 0 << "" << StartUpResult::Running << Boxes{} << QStringList{"frmSplash"} << ""
            << "Current User: " + UserName;
        QTest::newRow("one company, three contracts due")
            << "HR" << true << one << 3 << "" << StartUpResult::Running
            << Boxes{{"Employees for renewal of contract : 3\r\n", 64, "Message"}} << QStringList{"frmSplash"} << ""
            << "Current User: " + UserName;
        QTest::newRow("several companies, one chosen")
            << "HR" << true << several << 0 << "pick:B" << StartUpResult::Running << Boxes{}
            << QStringList{"frmSplash", "frmSelectCompany"} << " 'B'"
            << "Company Selected : BETA HOSPITAL" + QString(30, ' ') + " Current User: " + UserName;
        QTest::newRow("several companies, chooser closed")
            << "HR" << true << several << 0 << "close" << StartUpResult::NoCompany << Boxes{}
            << QStringList{"frmSplash", "frmSelectCompany"} << "-" << "";
    }

    void startUp()
    {
        QFETCH(QString, department);
        QFETCH(bool, signOn);
        QFETCH(QStringList, companies);
        QFETCH(int, contractsDue);
        QFETCH(QString, chooser);
        QFETCH(Boxes, boxes);
        QFETCH(QString, counterArgument);

        TestDatabase t;
        CreateUser(t.db(), "0042", UserName, department, "AA", "correct horse");
        for (const QString& company : companies)
            addCompany(company.section('=', 0, 0), company.section('=', 1));
        if (companies.size() > 1)
            t.db().run(Statement("PayrollSetupSwitchAdd").text("ISMULTIPLECOMPANY").text("1"));
        for (int i = 0; i < contractsDue; ++i) {
            const QString empnum = QStringLiteral("00000%1").arg(i);
            t.db().run(Statement("EmployeeNameSave").text(empnum).text("CRUZ").text("JUAN").text("").text("ER"));
            t.db().run(Statement("EmployeeDueDatesSave").text(empnum).null().date(QDate::currentDate().addDays(5))
                           .null().null().null().text(""));
        }
        forgetProgramState();

        ScriptedSignOn prompt;
        signOn ? prompt.answer("0042", "correct horse") : prompt.cancel();
        ScriptedMessages messages;
        for (const Box& b : boxes)
            messages.expect(b.prompt, b.flags, b.title);
        const QStringList& ran = t.recordStatements();
        ModalWatcher watcher(chooser);

        const StartUpResult result = StartUp();
        QTEST(result, "result");
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QTEST(watcher.seen, "modals");

        frmMainMDIPersonnel* main = Windows::IfLoaded<frmMainMDIPersonnel>();
        QCOMPARE(main != nullptr, result == StartUpResult::Running);
        if (main) {
            QVERIFY(main->isVisible());
            QTEST(main->statusText(), "status");
            QCOMPARE(LoggedUserName, UserName);
            QCOMPARE(LoggedEmployeeCode, QStringLiteral("0042"));
        } else {
            QVERIFY(!objCurrentUser);
        }

        QStringList counters;
        for (const QString& s : ran)
            if (s.startsWith("Employee") && s.contains("Count") && !s.startsWith("EmployeeNumber"))
                counters << s;
        if (counterArgument == QLatin1String("-")) {
            QVERIFY(counters.isEmpty());
        } else {
            QCOMPARE(counters, QStringList({"EmployeeExpiringPRCCount" + counterArgument,
                                            "EmployeeExpiringContractCount" + counterArgument,
                                            "EmployeeForEvaluationCount" + counterArgument}));
        }
        if (companies.size() == 1 && result == StartUpResult::Running)
            QCOMPARE(SelectedCompanyCode, QString());
    }

    // Showing a splash window lets waiting events run, so its own timer can end its display
    // before its modal wait has begun; the wait must not outlast the window.
    void theSplashReturnsWhenItsTimeEndsWhileItIsShown()
    {
        frmSplash::setDisplayMilliseconds(0);
        bool hung = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [&hung] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* splash = qobject_cast<frmSplash*>(w)) {
                    hung = true;
                    splash->show();   // a hidden dialog's close would not end its wait
                    splash->reject();
                }
        });
        watchdog.start(3000);
        frmSplash::ShowModal();
        frmSplash::setDisplayMilliseconds(20);
        QVERIFY(!hung);
    }

    void aFailingDatabaseEndsStartUpWithAMessage()
    {
        TestDatabase t;
        CreateUser(t.db(), "0042", UserName, "HR", "AA", "correct horse");
        // The switches' statement fails, as it would on a server that went away.
        t->setStatementObserver([](const Statement& s) {
            if (s.procedure() == QLatin1String("PayrollSetupSwitches"))
                throw DatabaseError(s.procedure(), QStringLiteral("server closed the connection unexpectedly"));
        });
        forgetProgramState();
        ScriptedSignOn prompt;
        prompt.answer("0042", "correct horse");
        ScriptedMessages messages;
        QCOMPARE(StartUp(), StartUpResult::Failed);
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.shown().first().startsWith("Kestrin|16|The program cannot start"));
        QVERIFY(!Windows::IsLoaded<frmMainMDIPersonnel>());
        QVERIFY(!objCurrentUser);
    }

    // A database that cannot be opened at the start is said in words, the reason a sentence of
    // its own, never the program's step ("open database:").
    void aDatabaseThatCannotBeOpenedIsSaidInWords_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no file named") << "sqlite:" << "The address \"sqlite:\" names no file";
        QTest::newRow("unknown kind") << "oracle://hr@db/payroll" << "Unknown database address";
        QTest::newRow("a password in it") << "postgresql://hr:secret@localhost/payroll" << "A password does not belong";
        QTest::newRow("a folder that cannot be made")
            << "sqlite:/proc/no-such-folder/payroll.sqlite" << "The folder of the database file cannot be made";
        QTest::newRow("no server answering")
            << "postgresql://hr@localhost:5439/payroll?host=/no-such-socket-folder" << "No PostgreSQL server answers at";
    }

    void aDatabaseThatCannotBeOpenedIsSaidInWords()
    {
        QFETCH(QString, url);
        QFETCH(QString, reason);
        try {
            Database::open(url, QStringLiteral("NOT-OPENED"));
            QFAIL("the database opened");
        } catch (const DatabaseError& e) {
            ScriptedMessages messages;
            messages.expectStartingWith(QStringLiteral("The database could not be opened.\n\n") + reason, MessageFlags::Critical,
                                        QStringLiteral("Kestrin"));
            TellDatabaseNotOpened(e);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
            QVERIFY2(!messages.shown().first().contains(QStringLiteral("open database"), Qt::CaseInsensitive),
                     qPrintable(messages.shown().first()));
        }
    }
};

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
