// What the program says of a database failure is in its own words on every path that meets one
// (a statement of its own, the opening of the database, a report's reading, a report's session
// that the server ended): the driver's text and any file's path are kept as the failure's
// details, which the next message box telling it shows in its Details part. A refusal names a
// long value by its start only, whichever procedure of the catalogue refuses it.
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/ProcedureCatalogue.h"
#include "database/ResultCursor.h"
#include "database/Transaction.h"
#include "platform/ui/ShowMessage.h"
#include "support/DriverText.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QThread>
#include <QtTest>

#include <functional>

namespace {

Statement saveEmployee(const QString& empnum)
{
    return Statement(QStringLiteral("EmployeeNameSave")).text(empnum).text(QStringLiteral("CRUZ")).text(QStringLiteral("ANA")).text(QString()).text(QStringLiteral("ER"));
}

struct FaultPath {
    const char* name;
    const char* words;   // what the reason says
    bool serverOnly;
    std::function<void(TestDatabase&)> meet;
};

const QList<FaultPath>& faultPaths()
{
    static const QList<FaultPath> paths = {
        {"a key already on file", "a row with the same key is already on file", false,
         [](TestDatabase& t) {
             t->run(saveEmployee(QStringLiteral("000001")));
             t->query(QStringLiteral("test"), QStringLiteral("INSERT INTO tbpMaster (Empnum, Lastname) VALUES ('000001', 'B')"));
         }},
        {"a table the database lacks", "the database lacks a part this work needs", false,
         [](TestDatabase& t) { t->query(QStringLiteral("test"), QStringLiteral("SELECT Empnum FROM tbNoSuchTable")); }},
        {"a report reading a column the database lacks", "the database lacks a part this work needs", false,
         [](TestDatabase& t) {
             t->select(QStringLiteral("/reports/REPORTS/BAD.RPT"), QStringLiteral("SELECT NoSuchColumn FROM tbpMaster"), {});
         }},
        {"no server at the address", "No PostgreSQL server answers", false,
         [](TestDatabase&) { Database::open(QStringLiteral("postgresql://nobody@127.0.0.1:1/none")); }},
        {"a database file that cannot be made", "cannot be made", false,
         [](TestDatabase&) { Database::open(QStringLiteral("sqlite:/proc/no-such-folder/payroll.sqlite")); }},
        // The server ended the report's session while the clerk read its first page
        // ("FATAL: terminating connection due to administrator command").
        {"a report's session ended by the server", "the connection to the database server was lost", true,
         [](TestDatabase& t) {
             {
                 Transaction tx(t.db());
                 for (int i = 1; i <= 300; ++i)
                     t->run(saveEmployee(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))));
                 tx.commit();
             }
             const std::unique_ptr<ResultCursor> report =
                 t->openSelect(QStringLiteral("/reports/REPORTS/LIST.RPT"), QStringLiteral("SELECT Empnum FROM tbpMaster ORDER BY Empnum"), {});
             QVERIFY(report->next());
             t->query(QStringLiteral("test"), QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                             "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
             QThread::msleep(200);
             while (report->next()) {
             }
         }},
    };
    return paths;
}

} // namespace

class tst_faultwords : public QObject {
    Q_OBJECT
private slots:
    void eachPathSaysItInWords_data()
    {
        QTest::addColumn<int>("path");
        for (int i = 0; i < faultPaths().size(); ++i)
            QTest::newRow(faultPaths().at(i).name) << i;
    }
    void eachPathSaysItInWords()
    {
        QFETCH(int, path);
        const FaultPath& p = faultPaths().at(path);
        TestDatabase t;
        if (p.serverOnly && !TestDatabase::onPostgres())
            QSKIP("a PostgreSQL server's session");
        try {
            p.meet(t);
            if (QTest::currentTestFailed())
                return;
            QFAIL("no failure met");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.reason().contains(QLatin1String(p.words)), qPrintable(e.reason() + QStringLiteral(" / ") + e.details()));
            QVERIFY2(DriverTextOrPathIn(e.reason()).isEmpty(), qPrintable(e.reason()));
            QVERIFY2(!e.details().isEmpty(), qPrintable(e.message()));

            // The box that tells it shows the details apart; a box that does not tell it, none.
            ScriptedMessages messages;
            messages.expect(QStringLiteral("Something else."), MessageFlags::OKOnly, QStringLiteral("Message"))
                .expectStartingWith(QStringLiteral("It could not be done.\n\n"), MessageFlags::Critical, QStringLiteral("Message"));
            const QString said = QStringLiteral("It could not be done.\n\n") + DatabaseFailureText(e);
            ShowMessage(QStringLiteral("Something else."), MessageFlags::OKOnly, QStringLiteral("Message"));
            ShowMessage(said, MessageFlags::Critical, QStringLiteral("Message"));
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
            QCOMPARE(messages.details(), QStringList{e.details()});
        }
    }

    // Every procedure of the catalogue, given a text of 10,000 characters for each of its
    // values in turn: whatever it refuses names the value by its start only, in words.
    void refusalsQuoteOnlyTheStartOfALongValue()
    {
        TestDatabase t;
        t->run(saveEmployee(QStringLiteral("000001")));
        const QString longValue(10000, QLatin1Char('X'));
        const QString tooMuch(41, QLatin1Char('X'));
        const ProcedureCatalogue& catalogue = ProcedureCatalogue::instance();
        QStringList problems;
        int refusals = 0;
        const auto attempt = [&](const QString& name, int count, int longAt) -> std::optional<DatabaseError> {
            Statement s(name);
            for (int i = 0; i < count; ++i)
                s.text(i == longAt ? longValue : QStringLiteral("1"));
            try {
                t->run(s);
            } catch (const DatabaseError& e) {
                return e;
            } catch (const std::exception& e) {
                problems << QStringLiteral("%1: not a database failure: %2").arg(name, QString::fromLocal8Bit(e.what()).left(200));
            }
            return std::nullopt;
        };
        for (const QString& name : catalogue.names()) {
            QList<int> counts;
            if (const SqlProcedure* sql = catalogue.sqlProcedure(name)) {
                counts << int(sql->parameters.size());
            } else {
                // A procedure of the program's own code: the counts of values it takes.
                for (int count = 0; count <= 40; ++count) {
                    const std::optional<DatabaseError> e = attempt(name, count, -1);
                    if (!e || !e->reason().startsWith(QLatin1String("expects")))
                        counts << count;
                }
            }
            for (int count : counts) {
                for (int longAt = 0; longAt < count; ++longAt) {
                    const std::optional<DatabaseError> e = attempt(name, count, longAt);
                    if (!e)
                        continue;
                    ++refusals;
                    if (e->reason().contains(tooMuch) || !DriverTextIn(e->reason()).isEmpty())
                        problems << QStringLiteral("%1, value %2 of %3: %4").arg(name).arg(longAt + 1).arg(count).arg(e->reason().left(300));
                }
            }
        }
        QVERIFY(refusals > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(tst_faultwords)
#include "tst_faultwords.moc"
