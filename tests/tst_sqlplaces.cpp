// SQL lives in database/ and in the report definitions, nowhere else: no string in the C++
// sources of the other folders of the program or of its tools reads as an SQL statement, so no
// window or record builds a statement text of its own (which would also be where a value gets
// spliced in). The finder is shown what it must find and what it must pass (captions and
// messages that begin with the same words) before it reads the tree.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "support/CppStringLiterals.h"
#include "support/SourceTree.h"

namespace {

// Whether a text reads as an SQL statement: the statement's opening words and what a statement of
// that kind cannot do without. A caption that opens with the same word ("Select All", "Delete from
// this employee only", "Select one from the list") lacks the rest.
bool readsAsSql(const QString& text)
{
    constexpr auto i = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression select(QStringLiteral("\\bSELECT\\s+\\S[\\s\\S]*?\\bFROM\\s+\\w+"), i);
    static const QRegularExpression selectMark(QStringLiteral("[=*(?']|:\\w|\\b(WHERE|ORDER\\s+BY|GROUP\\s+BY|JOIN|UNION)\\b"), i);
    static const QList<QRegularExpression> statements = {
        QRegularExpression(QStringLiteral("\\bINSERT\\s+INTO\\s+\\w+[\\s\\S]*\\b(VALUES|SELECT|DEFAULT\\s+VALUES)\\b"), i),
        QRegularExpression(QStringLiteral("\\bUPDATE\\s+\\w+\\s+SET\\s+\\w+\\s*="), i),
        QRegularExpression(QStringLiteral("\\bDELETE\\s+FROM\\s+\\w+\\s*(\\bWHERE\\b|;|$)"), i),
        QRegularExpression(QStringLiteral("\\b(CREATE|ALTER|DROP)\\s+(UNIQUE\\s+)?(TABLE|INDEX|VIEW|TRIGGER|SEQUENCE)\\b"), i),
        QRegularExpression(QStringLiteral("\\bPRAGMA\\s+\\w+"), i),
        QRegularExpression(QStringLiteral("\\bWITH\\s+(RECURSIVE\\s+)?\\w+\\s+AS\\s*\\("), i),
    };
    const QRegularExpressionMatch s = select.match(text);
    if (s.hasMatch() && selectMark.match(text, s.capturedStart()).hasMatch())
        return true;
    return std::any_of(statements.cbegin(), statements.cend(), [&](const QRegularExpression& r) { return r.match(text).hasMatch(); });
}

// Every string of the C++ sources under root's folders that reads as SQL, as "file:line: text".
QStringList sqlOutsideItsPlaces(const QString& root, const QStringList& folders)
{
    const QDir dir(root);
    QStringList found;
    for (const QString& path : SourceFiles(root, folders)) {
        QFile f(dir.filePath(path));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const CppStringStatement& s : StringsByStatement(QString::fromUtf8(f.readAll())))
            if (readsAsSql(s.text))
                found << QStringLiteral("%1:%2: %3").arg(path).arg(s.line).arg(s.text.simplified().left(80));
    }
    return found;
}

} // namespace

class tst_sqlplaces : public QObject {
    Q_OBJECT
private slots:
    void tellsStatementsFromCaptions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sql");
        QTest::newRow("spliced read") << " Select * From tbcMaster Where Empnum = '" << true;
        QTest::newRow("read with a bound value") << "SELECT Lastname FROM tbpMaster WHERE Empnum = :Empnum" << true;
        QTest::newRow("read ordered") << "select a, b from t order by a" << true;
        QTest::newRow("insert") << "INSERT INTO tbhTraining (Empnum, Code) VALUES (?, ?)" << true;
        QTest::newRow("update") << "update tbpMaster set Lastname = ''" << true;
        QTest::newRow("delete") << "DELETE FROM tbhTraining WHERE Empnum = ?" << true;
        QTest::newRow("schema") << "CREATE INDEX ix ON t (a)" << true;
        QTest::newRow("pragma") << "PRAGMA optimize" << true;
        QTest::newRow("common table") << "WITH due AS (SELECT 1) SELECT * FROM due" << true;
        QTest::newRow("button") << "Select All" << false;
        QTest::newRow("message") << "Please select the employee(s) to delete" << false;
        QTest::newRow("option") << "Delete from this employee only" << false;
        QTest::newRow("hint") << "Select one from the list" << false;
        QTest::newRow("help text") << "Select an ITEM in the Position List (left) to view the additional information" << false;
        QTest::newRow("caption") << "Update Salary" << false;
    }
    void tellsStatementsFromCaptions()
    {
        QFETCH(QString, text);
        QFETCH(bool, sql);
        QCOMPARE(readsAsSql(text), sql);
    }

    // A statement split over literals and lines is one text, found at its first line; comments
    // and character literals are no statements.
    void findsStatementsInSources()
    {
        QTemporaryDir dir;
        WriteSourceFile(dir, "employee/clsPhoto.cpp",
                        "// SELECT * FROM tbcMaster WHERE Empnum = 1 (a comment)\n"
                        "const QChar q = '\"';\n"
                        "const QString a = QStringLiteral(\" Select * From tbcMaster \")\n"
                        "                  + QStringLiteral(\"Where Empnum = '\") + empnum + \"'\";\n"
                        "const QString b = QStringLiteral(\"Select All\");\n");
        WriteSourceFile(dir, "reports/clsOption.h", "const char* c = R\"(UPDATE tbpMaster SET Item = '')\";\n");
        QCOMPARE(sqlOutsideItsPlaces(dir.path(), {QStringLiteral("employee"), QStringLiteral("reports")}),
                 QStringList({"employee/clsPhoto.cpp:3: Select * From tbcMaster Where Empnum = ''",
                              "reports/clsOption.h:1: UPDATE tbpMaster SET Item = ''"}));
    }

    void noSqlOutsideTheDatabaseLayer()
    {
        QStringList folders = ProgramFolders().mid(1);
        folders << QStringLiteral("tools");
        const QStringList found = sqlOutsideItsPlaces(QStringLiteral(PERSONNEL_SOURCE_DIR), folders);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_sqlplaces)
#include "tst_sqlplaces.moc"
