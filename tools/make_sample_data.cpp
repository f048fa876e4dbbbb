// Fills a database with sample employees, so a newcomer can open the program on a working
// system:  personnel-sample-data --database sqlite:/tmp/sample.sqlite --employees 300 --seed 7
// The same seed always gives the same employees. The code lists and companies they use are
// added where missing; a database that already holds employees gets no more unless --force
// is given.

#include "SampleData.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/Statement.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes sample employees into a personnel database"));
    parser.addHelpOption();
    const QCommandLineOption databaseOption({QStringLiteral("d"), QStringLiteral("database")},
                                            QStringLiteral("sqlite:PATH or postgresql://user@host/db"), QStringLiteral("url"));
    const QCommandLineOption employeesOption(QStringLiteral("employees"), QStringLiteral("How many (default 300)."),
                                             QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Random seed (default 20240601)."),
                                        QStringLiteral("n"), QStringLiteral("20240601"));
    const QCommandLineOption forceOption(QStringLiteral("force"), QStringLiteral("Add employees even when some exist."));
    parser.addOptions({databaseOption, employeesOption, seedOption, forceOption});
    parser.process(app);
    if (!parser.isSet(databaseOption)) {
        std::fprintf(stderr, "--database is required\n");
        return 1;
    }
    SampleDataOptions options;
    bool ok = false;
    options.employees = parser.value(employeesOption).toInt(&ok);
    if (!ok || options.employees < 0) {
        std::fprintf(stderr, "--employees takes a whole number\n");
        return 1;
    }
    options.seed = parser.value(seedOption).toUInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "--seed takes a whole number\n");
        return 1;
    }
    try {
        std::unique_ptr<Database> db = Database::open(parser.value(databaseOption));
        // The code lists and company set-up first, on their own: a sample database made before
        // they were written gets them too.
        WriteSampleCompanySetup(*db);
        const int existing = db->run(Statement(QStringLiteral("sp_GetEmployeeByA2Z"))).rowCount();
        if (existing > 0 && !parser.isSet(forceOption)) {
            std::printf("The database already holds %d employees; nothing written.\n", existing);
            return 0;
        }
        options.firstNumber = existing + 1;
        GenerateSampleData(*db, options, [](int done) { std::printf("\r%d employees written", done); std::fflush(stdout); });
        std::printf("\n");
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 2;
    }
    return 0;
}
