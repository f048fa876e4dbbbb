#include "TestDatabase.h"

#include "TemplateKey.h"
#include "database/DatabaseCopies.h"
#include "database/DatabaseError.h"
#include "startup/modPersonnel.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

namespace {

QString serverAddress()
{
    return qEnvironmentVariable("PERSONNEL_TEST_PG");
}

// A name no other test, program or suite on the server has at the same time.
QString uniqueName(const QString& prefix)
{
    return QStringLiteral("%1_%2_%3").arg(prefix).arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// The program's connection to the server for making and dropping the tests' databases, open
// for the whole run. Left to the end of the process on purpose: a Qt SQL connection closed
// while the process winds down may find its driver gone.
DatabaseCopies& serverCopies()
{
    static DatabaseCopies* copies = new DatabaseCopies(serverAddress());
    return *copies;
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
    if (onPostgres() && start == Migrated) {
        copyName_ = uniqueName(QStringLiteral("personnel_test"));
        url_ = serverCopies().copy(QStringLiteral(PERSONNEL_TEMPLATE_KEY), copyName_);
    } else if (onPostgres()) {
        const QString base = serverAddress();
        url_ = base + (base.contains(QLatin1Char('?')) ? QStringLiteral("&schema=") : QStringLiteral("?schema="))
               + uniqueName(QStringLiteral("t"));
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
            serverCopies().drop(copyName_);
        throw;
    }
    SetPayrollConnection(db_.get());
}

TestDatabase::~TestDatabase()
{
    SetPayrollConnection(nullptr);
    try {
        if (!copyName_.isEmpty()) {
            db_.reset();
            serverCopies().drop(copyName_);
        } else if (db_) {
            db_->dropOwnSchema();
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
