#include "TestDatabase.h"

#include "DatabaseCopyPool.h"
#include "TemplateKey.h"
#include "UniqueName.h"
#include "database/DatabaseError.h"
#include "database/fixtures/DatabaseReset.h"
#include "database/fixtures/FixtureProcedures.h"
#include "database/fixtures/OwnSchema.h"
#include "startup/modPersonnel.h"

#include <QCoreApplication>
#include <QFile>

#include <utility>

namespace {

QString serverAddress()
{
    return qEnvironmentVariable("PERSONNEL_TEST_PG");
}

// The copies of the template the program's tests work in, made ahead and dropped in the
// background. The pool is finished when the application object goes, while the database drivers
// are still there; it is never deleted, since its thread may be waiting for the server then.
DatabaseCopyPool& serverCopies()
{
    static DatabaseCopyPool* pool = [] {
        if (!QCoreApplication::instance())
            throw DatabaseError(QStringLiteral("test database"), QStringLiteral("the tests' database copies need an application object"));
        auto* made = new DatabaseCopyPool(serverAddress(), QStringLiteral(PERSONNEL_TEMPLATE_KEY));
        qAddPostRoutine([] { serverCopies().finish(); });
        return made;
    }();
    return *pool;
}

// The SQLite file migrated once for the test program, closed again, so that copying it reads
// a file nothing has open.
const QString& sqliteTemplate()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("template.sqlite"));
        Database::open(QStringLiteral("sqlite:") + file);
        // The last connection's closing moves what the write-ahead log held into the file.
        if (QFile::exists(file + QStringLiteral("-wal")))
            throw DatabaseError(QStringLiteral("test template"), QStringLiteral("the template's log was left beside it"));
        return file;
    }();
    return path;
}

// The copy the last test was done with, made like new again and still open, for the next test:
// its connection's caches stay warm from test to test. At most one; it is closed and given back
// to the pool as the application object goes, before the pool's own end (post routines run last
// added first).
struct ParkedCopy {
    QString name;
    QString url;
    std::unique_ptr<Database> db;
};

ParkedCopy& parkedCopy()
{
    static ParkedCopy parked;
    static const bool closedAtExit = [] {
        qAddPostRoutine([] {
            ParkedCopy& p = parkedCopy();
            if (!p.db)
                return;
            p.db.reset();
            serverCopies().giveBack(p.name);
        });
        return true;
    }();
    Q_UNUSED(closedAtExit);
    return parked;
}

// Whether the test left `db` so that it can be made like new and serve the next test: its
// transactions ended, nobody watching it, the connection still there, the schema unchanged.
bool madeLikeNew(Database& db)
{
    try {
        while (db.transactionDepth() > 0)
            db.rollback();
        db.setStatementObserver(nullptr);
        return DatabaseReset::putBack(db);
    } catch (const DatabaseError&) {
        return false;
    }
}

} // namespace

bool TestDatabase::onPostgres()
{
    return !serverAddress().isEmpty();
}

QString TestDatabase::backendName()
{
    return onPostgres() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

TestDatabase::TestDatabase(Start start)
{
    // The tests set their data up with the fixtures' writes as well as the program's saves.
    FixtureProcedures::install();
    if (onPostgres() && start == Migrated) {
        // The pool first: its post routine then runs after the parked copy's, which gives it back.
        DatabaseCopyPool& pool = serverCopies();
        if (ParkedCopy& parked = parkedCopy(); parked.db) {
            copyName_ = std::exchange(parked.name, QString());
            url_ = std::exchange(parked.url, QString());
            db_ = std::move(parked.db);
            SetPayrollConnection(db_.get());
            return;
        }
        const DatabaseCopyPool::Copy copy = pool.take();
        copyName_ = copy.name;
        url_ = copy.url;
    } else if (onPostgres()) {
        const QString base = serverAddress();
        url_ = base + (base.contains(QLatin1Char('?')) ? QStringLiteral("&schema=") : QStringLiteral("?schema="))
               + UniqueName(QStringLiteral("t"));
    } else {
        const QString file = dir_.filePath(QStringLiteral("payroll.sqlite"));
        if (start == Migrated && !QFile::copy(sqliteTemplate(), file))
            throw DatabaseError(QStringLiteral("test database"), QStringLiteral("cannot copy the template to %1").arg(file));
        url_ = QStringLiteral("sqlite:") + file;
    }
    try {
        db_ = Database::open(url_);
    } catch (...) {
        if (!copyName_.isEmpty())
            serverCopies().giveBack(copyName_);
        throw;
    }
    SetPayrollConnection(db_.get());
}

TestDatabase::~TestDatabase()
{
    SetPayrollConnection(nullptr);
    try {
        if (!copyName_.isEmpty()) {
            ParkedCopy& parked = parkedCopy();
            if (db_ && !parked.db && madeLikeNew(*db_)) {
                parked = {copyName_, url_, std::move(db_)};
                return;
            }
            db_.reset();
            serverCopies().giveBack(copyName_);
        } else if (db_) {
            DropOwnSchema(*db_);
        }
    } catch (...) {
    }
}

void TestDatabase::reopen()
{
    SetPayrollConnection(nullptr);
    db_.reset();
    db_ = Database::open(url_);
    SetPayrollConnection(db_.get());
}

QStringList& TestDatabase::recordStatements()
{
    db_->setStatementObserver([this](const Statement& s) { statements_ << s.text(); });
    return statements_;
}

void TestDatabase::fileEmployees(const QStringList& empnums)
{
    for (const QString& empnum : empnums)
        db_->run(Statement(QStringLiteral("EmployeeNumberClaim")).text(empnum));
}
