// Start-up to the main window through the program's own start-up (sign-on, code lists, company
// profile, switches, company choice, due reminder, main window with its menu), against a bare Qt
// window that opens the same database file and runs one query, in the same run.
// Two deliberate waits are measured apart and left out of the ratio: the password check
// (Argon2id, slow on purpose; the timed user's hash has the cheapest settings) and the
// splash's display, from its showing to its hiding (its timer is set to 1 ms in the timed runs;
// the wait for that timer and the splash's own painting are its display all the same).
// The answers a person gives (password, company, reminder) come at once. Each start is a fresh
// process timed from main() to the first paint of its main window, as a person starting it sees.
//   bench_startup [employees...]      (default 1000; e.g. 10000 100000)
// With PERSONNEL_BENCH_PG=postgresql://... it runs on that server (in a schema of its own) too.

#include "Median.h"
#include "SampleData.h"
#include "app/ProgramStartUp.h"
#include "database/Database.h"
#include "database/DatabaseUrl.h"
#include "database/fixtures/OwnSchema.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "platform/login/SignOnPrompt.h"
#include "platform/login/UserStore.h"
#include "platform/login/clsCurrentUser.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/frmSelectCompany.h"
#include "startup/frmSplash.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <sodium.h>

#include <algorithm>
#include <cstdio>

namespace {

const QString UserCode = QStringLiteral("HR0001");
const QString CheckedUserCode = QStringLiteral("HR0002");
const QString Password = QStringLiteral("bench-Pass-1");

class InstantSignOn final : public SignOnPrompt {
public:
    SignOnAnswer ask(const QString&) override { return {false, UserCode, Password}; }
    FirstAdministratorAnswer askFirstAdministrator(const QString&) override { return {}; }
};

class InstantMessages final : public MessageService {
public:
    int show(const QString&, int, const QString&) override { return MessageResult::OK; }
};

// Picks the first company the moment the chooser is on the screen (start-up shows it
// modal), as a person answering at once would: on its first paint, not at the next tick of a
// polling timer, whose wait would be the bench's own time.
class CompanyAnswer final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (auto* chooser = qobject_cast<frmSelectCompany*>(watched)) {
                QCoreApplication::instance()->removeEventFilter(this);
                QTimer::singleShot(0, chooser, [chooser] {
                    chooser->mshList()->setCurrentCell(0, 1);
                    chooser->cmdSave()->click();
                });
            }
        }
        return false;
    }
};

// The splash's time on the screen, from its showing to its hiding, left out of the start-up's
// time as the deliberate display it is.
class SplashSpan final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (qobject_cast<frmSplash*>(watched)) {
            if (event->type() == QEvent::Show)
                shown_.start();
            else if (event->type() == QEvent::Hide && shown_.isValid()) {
                nanoseconds += shown_.nsecsElapsed();
                shown_.invalidate();
            }
        }
        return false;
    }
    qint64 nanoseconds = 0;

private:
    QElapsedTimer shown_;
};

void forgetProgramState()
{
    if (frmMainMDIPersonnel* main = Windows::IfLoaded<frmMainMDIPersonnel>()) {
        main->UnloadFromProgram();
        delete main;
    }
    SetStatusBarWriter({});
    objTabulon.reset();
    objCurrentUser.reset();
    ReleaseProgramComponents();
    ReleaseCompanySetup();
    objPayrollSetup() = clsPayrollSetup();
    SelectedCompanyCode.clear();
    SelectedCompanyName.clear();
    SetPayrollConnection(nullptr);
}

constexpr int Rounds = 15;


// Open, start up, first paint of the main window; then, apart, the password check alone.
int programChild(const QString& url, const QElapsedTimer& sinceMain)
{
    InstantSignOn signOn;
    SetSignOnPrompt(&signOn);
    InstantMessages messages;
    SetMessageService(&messages);
    frmSplash::setDisplayMilliseconds(1);
    std::unique_ptr<Database> db = Database::open(url, QStringLiteral("PAYROLL"));
    SetPayrollConnection(db.get());
    CompanyAnswer answer;
    SplashSpan splash;
    QCoreApplication::instance()->installEventFilter(&answer);
    QCoreApplication::instance()->installEventFilter(&splash);
    const StartUpResult result = StartUp();
    QCoreApplication::instance()->removeEventFilter(&splash);
    QCoreApplication::instance()->removeEventFilter(&answer);
    QCoreApplication::processEvents();
    const qint64 ns = sinceMain.nsecsElapsed() - splash.nanoseconds;
    QElapsedTimer check;
    check.start();
    const bool verified = VerifyUser(*db, CheckedUserCode, Password).has_value();
    const qint64 passwordNs = check.nsecsElapsed();
    std::printf("%lld %lld\n", ns, passwordNs);
    forgetProgramState();
    SetMessageService(nullptr);
    SetSignOnPrompt(nullptr);
    return result == StartUpResult::Running && verified ? 0 : 1;
}

// A bare window over the same database: open it, one query, show a window, first paint.
int bareChild(const QString& url, const QElapsedTimer& sinceMain)
{
    const DatabaseUrl address = DatabaseUrl::parse(url);
    qint64 employees = 0;
    {
        QSqlDatabase conn;
        QString table = QStringLiteral("tbpMaster");
        if (address.backend == Backend::SQLite) {
            conn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
            conn.setDatabaseName(address.path);
        } else {
            conn = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bare"));
            conn.setDatabaseName(address.database);
            conn.setUserName(address.user);
            conn.setHostName(address.host);
            if (address.port > 0)
                conn.setPort(address.port);
            // The address's schema was checked to be a plain name when it was read.
            if (!address.schema.isEmpty())
                table = address.schema + QLatin1Char('.') + table;
        }
        conn.open();
        QSqlQuery q(conn);
        // One indexed read, as the program's start-up reads its first rows: the first employee by
        // name (a count of every employee would time a scan the program never makes).
        q.exec(QStringLiteral("SELECT Lastname FROM %1 ORDER BY Lastname, Firstname, Middlename LIMIT 1").arg(table));
        QString first;
        if (q.next()) {
            first = q.value(0).toString();
            employees = 1;
        }
        QMainWindow window;
        window.setCentralWidget(new QLabel(first));
        window.showMaximized();
        QCoreApplication::processEvents();
        std::printf("%lld 0\n", sinceMain.nsecsElapsed());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    return employees > 0 ? 0 : 1;
}

// One cold start in a process of its own: its time to the main window and its password check.
QPair<qint64, qint64> coldStart(const QString& kind, const QString& target)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--start"), kind, target});
    child.waitForFinished(120000);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitCode() != 0 || figures.size() != 2) {
        std::printf("(%s start failed)\n", qPrintable(kind));
        return {0, 0};
    }
    return {figures.at(0).toLongLong(), figures.at(1).toLongLong()};
}

qint64 splashDisplay()
{
    QElapsedTimer timer;
    timer.start();
    frmSplash::ShowModal();
    return timer.nsecsElapsed();
}

// A sample of `size` employees (no histories) with the two bench users at `url`.
void makeSample(const QString& url, int size)
{
    std::unique_ptr<Database> db = Database::open(url);
    SampleDataOptions options;
    options.employees = size;
    options.histories = false;
    GenerateSampleData(*db, options);
    SetUpUser(*db, UserCode, QStringLiteral("BENCH, USER"), QStringLiteral("HR"), QStringLiteral("AA"), Password);
    SetUpUser(*db, CheckedUserCode, QStringLiteral("BENCH, CHECKED"), QStringLiteral("HR"), QStringLiteral("AA"), Password);
    // The timed user's hash is made with the cheapest Argon2id settings, so the sign-on in
    // the timed start-up costs a query; the deliberate check is timed apart on a user
    // whose hash has the program's own settings.
    char hash[crypto_pwhash_STRBYTES];
    const QByteArray pw = Password.toUtf8();
    if (crypto_pwhash_str(hash, pw.constData(), quint64(pw.size()), crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN) != 0)
        std::printf("(no cheap hash)\n");
    QSqlQuery q(QSqlDatabase::database(db->connectionName()));
    q.prepare(QStringLiteral("UPDATE tbpPersonnelUsers SET PasswordHash = ? WHERE UserID = ?"));
    q.addBindValue(QString::fromLatin1(hash));
    q.addBindValue(UserCode);
    q.exec();
}

void benchOne(const QString& url, const QString& backend, int size)
{
    makeSample(url, size);
    // Warm the caches once, then cold starts of each in turns, a round being one of each:
    // the machine's speed drifts from one moment to the next, and the two starts of a round
    // meet the same drift.
    coldStart(QStringLiteral("program"), url);
    QList<qint64> program, bare, password;
    QList<double> roundRatios;
    for (int i = 0; i < Rounds; ++i) {
        const auto [p, pw] = coldStart(QStringLiteral("program"), url);
        const qint64 b = coldStart(QStringLiteral("bare"), url).first;
        program << p;
        password << pw;
        bare << b;
        if (p > 0 && b > 0)
            roundRatios << double(p) / double(b);
    }
    const double p = Median(program), b = Median(bare), pw = Median(password);
    std::printf("%-10s %7d employees: start-up %7.1f ms (password check apart: %6.1f ms); "
                "bare window %6.1f ms; ratio %.2f (of the rounds: median %.2f)\n",
                qPrintable(backend), size, p / 1e6, pw / 1e6, b / 1e6, p / b, Median(roundRatios));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args.at(0) == QLatin1String("--start"))
        return args.at(1) == QLatin1String("bare") ? bareChild(args.at(2), sinceMain) : programChild(args.at(2), sinceMain);
    QList<int> sizes;
    for (const QString& a : args)
        sizes << a.toInt();
    if (sizes.isEmpty())
        sizes = {1000};
    std::printf("Start-up to the main window, against a bare window on the same database (medians of %d rounds)\n", Rounds);
    std::printf("The splash's own display time, apart: %.0f ms\n", splashDisplay() / 1e6);
    std::fflush(stdout);
    for (int size : sizes) {
        {
            QTemporaryDir dir;
            benchOne(QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("startup.sqlite")), QStringLiteral("SQLite"), size);
        }
        const QString pg = qEnvironmentVariable("PERSONNEL_BENCH_PG");
        if (!pg.isEmpty()) {
            const QString url = pg + (pg.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?"))
                                + QStringLiteral("schema=bench_startup_%1").arg(size);
            benchOne(url, QStringLiteral("PostgreSQL"), size);
            DropOwnSchema(*Database::open(url));
        }
    }
    return 0;
}
