// The program started from a command line: setting up a user asks for the password at a
// terminal and does not show it as it is typed, and reads the line from a pipe asking nothing;
// started for its windows where no display can be reached, it says so and ends (no abort).
#include "platform/login/UserStore.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QtTest>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A relative path, so the tests must run from the folder the program is built in; initTestCase
// checks that the file is there.
const char* const Program = "./personnel";

// Every argument the create-user command needs except the password, which each test supplies on
// the child's input.
QStringList createUserArguments(const QString& url, const QString& code)
{
    return {QStringLiteral("--database"), url, QStringLiteral("--create-user"), code, QStringLiteral("--name"),
            QStringLiteral("REYES, ANA"), QStringLiteral("--department"), QStringLiteral("HR"),
            QStringLiteral("--rights"), QStringLiteral("AA")};
}

// Everything the terminal shows until `until` appears (or the program ends, or 20 s pass).
QByteArray readTerminal(int master, const QByteArray& until = {})
{
    QByteArray shown;
    QElapsedTimer clock;
    clock.start();
    // With an empty `until`, reading goes on until the terminal closes or 20 s pass, so the caller
    // gets everything printed after the prompt.
    while (clock.elapsed() < 20000 && (until.isEmpty() || !shown.contains(until))) {
        pollfd p{master, POLLIN, 0};
        // Polls in 200 ms slices, so the 20 s limit is rechecked even when nothing arrives.
        if (::poll(&p, 1, 200) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;   // the program ended and the terminal closed
        shown.append(buffer, n);
    }
    return shown;
}

} // namespace

class tst_commandline : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(QFile::exists(QLatin1String(Program)), "the program is built beside the tests"); }

    void atATerminalThePasswordIsAskedForAndNotShown()
    {
        TestDatabase t;
        // execv needs a null-terminated array of mutable char pointers; argv points into args, so
        // args must outlive the exec.
        QList<QByteArray> args{Program};
        for (const QString& a : createUserArguments(t.url(), QStringLiteral("HR0001")))
            args << a.toUtf8();
        std::vector<char*> argv;
        for (QByteArray& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        int master = -1;
        // forkpty gives the child a pseudo-terminal as its standard streams, so the program sees a
        // terminal and asks for the password.
        const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
        QVERIFY(child >= 0);
        // In the child, execv returns only on failure; _exit(127) then ends the child without
        // running the parent's exit handlers.
        if (child == 0) {
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        const QByteArray prompt = readTerminal(master, "Password: ");
        QVERIFY2(prompt.contains("Password: "), prompt.constData());
        const QByteArray typed = "s3cret-Pass\n";
        QCOMPARE(::write(master, typed.constData(), size_t(typed.size())), ssize_t(typed.size()));
        // Everything after the prompt, including any echo of the typed line, which the checks
        // below search for the password.
        const QByteArray rest = readTerminal(master);
        ::close(master);
        int status = 0;
        ::waitpid(child, &status, 0);

        QVERIFY2(!rest.contains("s3cret"), rest.constData());
        QVERIFY2(rest.contains("User HR0001 created."), rest.constData());
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // Verifying with the typed password proves the line was read and stored as the password.
        QVERIFY(VerifyUser(t.db(), QStringLiteral("HR0001"), QStringLiteral("s3cret-Pass")).has_value());
    }

    void fromAPipeNothingIsAsked()
    {
        TestDatabase t;
        QProcess p;
        p.start(QLatin1String(Program), createUserArguments(t.url(), QStringLiteral("HR0002")));
        QVERIFY(p.waitForStarted());
        // The line ends in CR LF; the verification below uses the password without the CR, so the
        // program must drop both.
        p.write("piped-Pass\r\n");
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        // Empty standard error shows that no prompt was written when input comes from a pipe.
        QCOMPARE(p.readAllStandardError(), QByteArray());
        QCOMPARE(p.readAllStandardOutput(), QByteArray("User HR0002 created.\n"));
        QVERIFY(VerifyUser(t.db(), QStringLiteral("HR0002"), QStringLiteral("piped-Pass")).has_value());
    }

    void withoutADisplayItSaysSoAndEnds()
    {
        TestDatabase t;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With both display variables removed and the xcb platform forced, no display can be
        // reached, and the program must exit normally with code 3 instead of aborting.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        p.setProcessEnvironment(env);
        p.start(QLatin1String(Program), {QStringLiteral("--database"), t.url()});
        QVERIFY(p.waitForFinished(20000));
        const QByteArray said = p.readAllStandardError();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 3);
        QVERIFY2(said.contains("needs a display"), said.constData());
    }
};

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
