// The fixtures (database/fixtures: the tests' database copies and their put-back, a schema of
// one's own dropped, the writes only the sample data and the tests make) stay out of the
// program: its catalogue holds none of their procedures and names no procedure the program never
// calls, and none of the program's binaries defines a symbol of the fixtures' library.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "database/ProcedureCatalogue.h"
#include "database/fixtures/FixtureProcedures.h"
#include "support/SourceTree.h"

namespace {

// The program's folders that call procedures (database/ defines them), and the report definitions.
const QStringList programFolders = ProgramFolders().mid(1);

// The text of every string literal in the program's sources, and every word of its report
// definitions, upper-cased: the names by which the program may call a procedure.
QSet<QString> namesTheProgramWrites()
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    const QDir root(QStringLiteral(PERSONNEL_SOURCE_DIR));
    QSet<QString> names;
    for (const QString& path : SourceFiles(root.path(), programFolders)) {
        QFile f(root.filePath(path));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = literal.globalMatch(text); m.hasNext();)
            names.insert(m.next().captured(1).toUpper());
    }
    QDirIterator reports(root.filePath(QStringLiteral("REPORTS")), QDir::Files, QDirIterator::Subdirectories);
    while (reports.hasNext()) {
        QFile f(reports.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = word.globalMatch(text); m.hasNext();)
            names.insert(m.next().captured(0).toUpper());
    }
    return names;
}

// Whether the program names `procedure`: as one literal, or as the lookup component names its
// procedures, a list's prefix and a step put together ("LookupZip" + "PageAfter").
bool named(const QString& procedure, const QSet<QString>& literals)
{
    const QString key = procedure.toUpper();
    if (literals.contains(key))
        return true;
    static const QString lookup = QStringLiteral("LOOKUP");
    for (qsizetype cut = lookup.size() + 1; key.startsWith(lookup) && cut < key.size(); ++cut)
        if (literals.contains(key.left(cut)) && literals.contains(key.mid(cut)))
            return true;
    return false;
}

// The symbols `file` defines, demangled: its dynamic ones for a shared library, every global
// one otherwise. Weak definitions (inline functions, templates), which any binary may carry a
// copy of, are left out when `strongOnly`.
QSet<QString> definedSymbols(const QString& file, bool dynamic, bool strongOnly)
{
    QStringList args = {QStringLiteral("-C"), QStringLiteral("--defined-only")};
    args << (dynamic ? QStringLiteral("-D") : QStringLiteral("-g")) << file;
    QProcess nm;
    nm.start(QStringLiteral(NM_PROGRAM), args);
    if (!nm.waitForFinished(60000) || nm.exitStatus() != QProcess::NormalExit || nm.exitCode() != 0) {
        qWarning("%s %s: %s", NM_PROGRAM, qPrintable(args.join(QLatin1Char(' '))), nm.readAllStandardError().constData());
        return {};
    }
    // "<address> <type> <name>"; an archive adds a line naming each member.
    static const QRegularExpression line(QStringLiteral("^[0-9a-fA-F]*\\s+([A-Za-z])\\s+(.+)$"));
    QSet<QString> symbols;
    for (const QByteArray& raw : nm.readAllStandardOutput().split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(raw).trimmed());
        if (!m.hasMatch())
            continue;
        const QString type = m.captured(1);
        if (strongOnly && !QStringLiteral("TDBRG").contains(type))
            continue;
        symbols.insert(m.captured(2));
    }
    return symbols;
}

} // namespace

class tst_fixtures : public QObject {
    Q_OBJECT
private slots:
    // The writes that only the sample data and the tests make are the fixtures' and not the program's.
    void programCatalogueHoldsNoFixture()
    {
        const QStringList writes = {"EmployeeNameSave",      "EmployeeCompanySave",   "EmployeeDueDatesSave",
                                    "RateHistoryRowSave",    "CompanyNameSave",       "PayrollSetupSwitchAdd",
                                    "PayrollSetupSwitchDelete", "SalaryTableStepSave", "TaxTableRowSave",
                                    "TechnicalSkillSave",    "PayrollPeriodAdd",      "PayrollResultAdd",
                                    "PayrollResultItemAdd",  "PayrollLoanPaymentAdd"};
        const ProcedureCatalogue& program = ProcedureCatalogue::instance();
        const ProcedureCatalogue& fixtures = FixtureProcedures::catalogue();
        for (const QString& name : writes)
            QVERIFY2(fixtures.contains(name), qPrintable(name + QStringLiteral(" is no fixture")));
        QStringList inProgram;
        for (const QString& name : fixtures.names())
            if (program.contains(name))
                inProgram << name;
        QVERIFY2(inProgram.isEmpty(), qPrintable(inProgram.join(QStringLiteral(", "))));
        // Installing a catalogue that shares a name with the program's is refused.
        ProcedureCatalogue clash;
        clash.add({QStringLiteral("sp_GetEmployeeAllFields"), {}, {QStringLiteral("SELECT 1")}});
        QVERIFY_THROWS_EXCEPTION(std::exception, ProcedureCatalogue::installFixtures(clash));
    }

    // A procedure of the program's catalogue that nothing in the program calls is a write for
    // tests or sample data: it belongs with the fixtures. And the program calls no fixture,
    // which it would not find.
    void programCallsItsOwnProceduresOnly()
    {
        const QSet<QString> literals = namesTheProgramWrites();
        QVERIFY(literals.contains(QStringLiteral("SP_GETEMPLOYEEALLFIELDS")));
        QVERIFY(named(QStringLiteral("LookupZipPageAfter"), literals));
        QStringList uncalled;
        for (const QString& name : ProcedureCatalogue::instance().names())
            if (!named(name, literals))
                uncalled << name;
        QVERIFY2(uncalled.isEmpty(), qPrintable(QStringLiteral("never called by the program: ") + uncalled.join(QStringLiteral(", "))));
        QStringList calledFixtures;
        for (const QString& name : FixtureProcedures::catalogue().names())
            if (named(name, literals))
                calledFixtures << name;
        QVERIFY2(calledFixtures.isEmpty(), qPrintable(QStringLiteral("fixtures the program calls: ") + calledFixtures.join(QStringLiteral(", "))));
    }

    // No binary of the program defines a symbol that the fixtures' library defines.
    void programBinariesHoldNoFixture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("dynamic");
        QTest::newRow("core library") << QStringLiteral(CORE_LIBRARY) << true;
        QTest::newRow("start-up library") << QStringLiteral(APP_LIBRARY) << true;
        QTest::newRow("program") << QStringLiteral(PROGRAM) << false;
    }

    void programBinariesHoldNoFixture()
    {
        QFETCH(QString, file);
        QFETCH(bool, dynamic);
        const QSet<QString> fixtures = definedSymbols(QStringLiteral(FIXTURE_LIBRARY), false, true);
        // The fixtures' machinery is found where it is, so an empty reading cannot pass.
        for (const char* expected : {"DatabaseReset::putBack(Database&)", "DatabaseReset::install(Database&)",
                                     "DropOwnSchema(Database&)", "FixtureProcedures::install()",
                                     "registerEmployeeFixtures(ProcedureCatalogue&)"})
            QVERIFY2(fixtures.contains(QLatin1String(expected)), expected);
        QVERIFY(std::any_of(fixtures.cbegin(), fixtures.cend(),
                            [](const QString& s) { return s.startsWith(QLatin1String("DatabaseCopies::copy(")); }));
        const QSet<QString> program = definedSymbols(file, dynamic, false);
        QVERIFY(!program.isEmpty());
        QStringList shared = (program & fixtures).values();
        shared.sort();
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_fixtures)
#include "tst_fixtures.moc"
