#include "TestDatabase.h"

#include "startup/modPersonnel.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QUrlQuery>

bool TestDatabase::onPostgres()
{
    return !qEnvironmentVariableIsEmpty("PERSONNEL_TEST_PG");
}

QString TestDatabase::backendName()
{
    return onPostgres() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

TestDatabase::TestDatabase()
{
    if (onPostgres()) {
        QString base = qEnvironmentVariable("PERSONNEL_TEST_PG");
        const QString schema = QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid())
                                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        url_ = base + (base.contains(QLatin1Char('?')) ? QStringLiteral("&schema=") : QStringLiteral("?schema=")) + schema;
    } else {
        url_ = QStringLiteral("sqlite:") + dir_.filePath(QStringLiteral("payroll.sqlite"));
    }
    db_ = Database::open(url_);
    SetPayrollConnection(db_.get());
}

TestDatabase::~TestDatabase()
{
    SetPayrollConnection(nullptr);
    if (db_) {
        try { db_->dropOwnSchema(); } catch (...) {}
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
