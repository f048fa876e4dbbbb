// The rows that carry a version move it with every write, and every such write is made by
// VersionedRows: read from the program's sources, any UPDATE of a versioned table (or upsert
// that may update one) written by hand is found, naming file and line; a migration's UPDATE of
// one moves the version unless it writes only what the database keeps itself. The versioned
// tables are those the migrations give a RowVersion; the generic writers refuse them.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "database/DatabaseError.h"
#include "database/procedures/KeyedRows.h"
#include "database/procedures/ProcedureSql.h"
#include "database/procedures/VersionedRows.h"
#include "support/CppStringLiterals.h"
#include "support/SourceTree.h"

namespace {

QString tablePattern(const QStringList& tables)
{
    QStringList escaped;
    for (const QString& t : tables)
        escaped << QRegularExpression::escape(t);
    return QStringLiteral("(%1)").arg(escaped.join(QLatin1Char('|')));
}

// "UPDATE t" of a versioned table, and an upsert of one that may update the row on file.
QRegularExpression handUpdate(const QStringList& tables)
{
    return QRegularExpression(QStringLiteral("\\bUPDATE\\s+%1\\b").arg(tablePattern(tables)),
                              QRegularExpression::CaseInsensitiveOption);
}
QRegularExpression handUpsert(const QStringList& tables)
{
    return QRegularExpression(QStringLiteral("\\bINSERT\\s+INTO\\s+%1\\b[^;]*\\bDO\\s+UPDATE\\b").arg(tablePattern(tables)),
                              QRegularExpression::CaseInsensitiveOption);
}

// The columns an UPDATE statement's SET writes, in order ("a = 1, b = COALESCE(x, y) WHERE ..."
// gives a, b): the terms at the top level, up to a WHERE there (one inside a subquery is not it).
QStringList setColumns(const QString& statement)
{
    static const QRegularExpression set(QStringLiteral("\\bSET\\b"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = set.match(statement);
    QStringList columns;
    if (!m.hasMatch())
        return columns;
    int depth = 0;
    QString term;
    for (qsizetype i = m.capturedEnd(); i <= statement.size(); ++i) {
        const QChar c = i < statement.size() ? statement[i] : QLatin1Char(',');
        const auto wordAt = [&](qsizetype at) { return at >= 0 && at < statement.size() && statement[at].isLetterOrNumber(); };
        const bool atWhere = depth == 0 && !wordAt(i - 1) && !wordAt(i + 5)
                             && statement.mid(i, 5).compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0;
        if ((c == QLatin1Char(',') && depth == 0) || atWhere || i == statement.size()) {
            columns << term.section(QLatin1Char('='), 0, 0).trimmed();
            term.clear();
            if (atWhere || i == statement.size())
                break;
            continue;
        }
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        term += c;
    }
    return columns;
}

// Every versioned write in root's program folders that does not go through VersionedRows: in
// C++ any UPDATE or updating upsert of a versioned table written out (VersionedRows.cpp itself
// names no table in its texts); in a migration (.sql) an UPDATE of one that neither moves
// RowVersion nor writes only the columns the database keeps itself.
QStringList handWrittenVersionedWrites(const QString& root, const QStringList& tables)
{
    const QRegularExpression update = handUpdate(tables);
    const QRegularExpression upsert = handUpsert(tables);
    const QDir dir(root);
    QStringList faults;
    for (const QString& path : SourceFiles(root, ProgramFolders())) {
        QFile f(dir.filePath(path));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const CppStringStatement& sql : StringsByStatement(QString::fromUtf8(f.readAll()))) {
            const QRegularExpressionMatch m = update.match(sql.text);
            const QRegularExpressionMatch u = upsert.match(sql.text);
            if (m.hasMatch() || u.hasMatch())
                faults << QStringLiteral("%1:%2: %3 by hand")
                              .arg(path)
                              .arg(sql.line)
                              .arg(m.hasMatch() ? QStringLiteral("UPDATE ") + m.captured(1) : QStringLiteral("upsert of ") + u.captured(1));
        }
    }
    QDirIterator migrations(dir.filePath(QStringLiteral("database/migrations")), {QStringLiteral("*.sql")}, QDir::Files);
    while (migrations.hasNext()) {
        const QString file = migrations.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        static const QRegularExpression comment(QStringLiteral("--[^\\n]*"));
        const QString text = QString::fromUtf8(f.readAll()).replace(comment, QString());
        for (auto it = update.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype end = text.indexOf(QLatin1Char(';'), m.capturedStart());
            const QStringList columns = setColumns(text.mid(m.capturedStart(), end < 0 ? -1 : end - m.capturedStart()));
            const QStringList kept = VersionedRows::keptByTheDatabase(m.captured(1));
            bool keptOnly = !columns.isEmpty();
            for (const QString& c : columns)
                keptOnly = keptOnly && kept.contains(c, Qt::CaseInsensitive);
            if (!keptOnly && !columns.contains(QStringLiteral("RowVersion"), Qt::CaseInsensitive))
                faults << QStringLiteral("%1:%2: UPDATE %3 leaves the version")
                              .arg(dir.relativeFilePath(file))
                              .arg(text.left(m.capturedStart()).count(QLatin1Char('\n')) + 1)
                              .arg(m.captured(1));
        }
    }
    faults.sort();
    return faults;
}

// The tables the migrations give a RowVersion column.
QStringList tablesWithVersions(const QString& root)
{
    static const QRegularExpression added(QStringLiteral("ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+(COLUMN\\s+)?(IF\\s+NOT\\s+EXISTS\\s+)?RowVersion\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression created(QStringLiteral("CREATE\\s+TABLE\\s+(IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\s*\\(([^;]*)\\)\\s*;"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression column(QStringLiteral("(^|[(,])\\s*RowVersion\\s"), QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    QDirIterator migrations(QDir(root).filePath(QStringLiteral("database/migrations")), {QStringLiteral("*.sql")}, QDir::Files);
    while (migrations.hasNext()) {
        QFile f(migrations.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto it = added.globalMatch(text); it.hasNext();)
            tables << it.next().captured(1);
        for (auto it = created.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (column.match(m.captured(3)).hasMatch())
                tables << m.captured(2);
        }
    }
    tables.sort(Qt::CaseInsensitive);
    tables.removeDuplicates();
    return tables;
}

} // namespace

class tst_versionedrows : public QObject {
    Q_OBJECT
private slots:
    // The helper's tables are those the schema versions.
    void versionedTablesAreTheSchemas()
    {
        QStringList helper = VersionedRows::tables();
        helper.sort(Qt::CaseInsensitive);
        QCOMPARE(tablesWithVersions(QStringLiteral(PERSONNEL_SOURCE_DIR)), helper);
        QVERIFY(helper.contains(QStringLiteral("tbpMaster")));
    }

    // The finder, on a small tree with every kind of hand-written write and what is allowed.
    void findsEveryHandWrittenWrite()
    {
        QTemporaryDir dir;
        WriteSourceFile(dir, "database/procedures/Photo.cpp",
                        "// UPDATE tbpMaster in a comment is no statement\n"
                        "const QString a = QStringLiteral(\"UPDATE tbpMaster SET Photo = :Photo WHERE Empnum = :Empnum\");\n"
                        "const QString b = QStringLiteral(\"INSERT INTO tbpStepIncrement (Empnum, Effectivity) \"\n"
                        "                                 \"VALUES (:Empnum, :Effectivity) ON CONFLICT (Empnum, Effectivity) \"\n"
                        "                                 \"DO UPDATE SET Department = excluded.Department\");\n"
                        "const QString c = QStringLiteral(\"INSERT INTO tbpStepIncrement (Empnum) VALUES (:Empnum) \"\n"
                        "                                 \"ON CONFLICT (Empnum) DO NOTHING\");\n"
                        "const QChar quote = '\"'; const char* d = R\"(update TBPPLANTILLAITEM set Occupant = '')\";\n"
                        "const QString e = VersionedRows::update(S(\"tbpMaster\"), S(\"Photo = :Photo\"), S(\"Empnum = :Empnum\"));\n"
                        "const QString f = QStringLiteral(\"UPDATE tbpMasterNamePieces SET Piece = ''\");\n");
        WriteSourceFile(dir, "database/migrations/0001_copies.sql",
                        "-- UPDATE tbpMaster SET Lastname = '' (a comment)\n"
                        "UPDATE tbpMaster SET PositionSortName = PositionCode, PositionSortLevel = '0';\n"
                        "CREATE TRIGGER t AFTER UPDATE OF Lastname ON tbpMaster BEGIN\n"
                        "    UPDATE tbpMaster SET Lastname = UPPER(NEW.Lastname), RowVersion = RowVersion + 1\n"
                        "     WHERE Empnum = NEW.Empnum;\n"
                        "    UPDATE tbpMaster SET PositionSortName = COALESCE(NEW.PositionCode, ''), Item = ''\n"
                        "     WHERE Empnum = NEW.Empnum;\n"
                        "END;\n");
        QCOMPARE(handWrittenVersionedWrites(dir.path(), VersionedRows::tables()),
                 QStringList({"database/migrations/0001_copies.sql:6: UPDATE tbpMaster leaves the version",
                              "database/procedures/Photo.cpp:2: UPDATE tbpMaster by hand",
                              "database/procedures/Photo.cpp:3: upsert of tbpStepIncrement by hand",
                              "database/procedures/Photo.cpp:8: UPDATE TBPPLANTILLAITEM by hand"}));
    }

    void everyVersionedWriteGoesThroughTheHelper()
    {
        const QStringList faults = handWrittenVersionedWrites(QStringLiteral(PERSONNEL_SOURCE_DIR), VersionedRows::tables());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // What the helper writes moves the version; the generic writers refuse a versioned table,
    // whose writes they would make without moving it.
    void helperMovesAndOthersRefuse()
    {
        QCOMPARE(VersionedRows::update("tbpMaster", "Photo = :Photo", "Empnum = :Empnum"),
                 QStringLiteral("UPDATE tbpMaster SET Photo = :Photo, RowVersion = RowVersion + 1 WHERE Empnum = :Empnum"));
        QCOMPARE(VersionedRows::claim("tbpStepIncrement", "Empnum = :Empnum", "Loaded"),
                 QStringLiteral("UPDATE tbpStepIncrement SET RowVersion = RowVersion + 1 WHERE (Empnum = :Empnum) AND RowVersion = :Loaded"));
        QCOMPARE(VersionedRows::upsert("tbpMaster", {"Empnum"}, {"Lastname"}, "Lastname = excluded.Lastname"),
                 QStringLiteral("INSERT INTO tbpMaster (Empnum, Lastname) VALUES (:Empnum, :Lastname) ON CONFLICT (Empnum) "
                                "DO UPDATE SET Lastname = excluded.Lastname, RowVersion = tbpMaster.RowVersion + 1"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, VersionedRows::update("tbhEmployeeHistory", "UserCode = ''", "1 = 1"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ProcedureSql::upsert("TBPMASTER", {"Empnum"}, {"Lastname"}));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, KeyedRows::Table("tbpPlantillaItem", {{"Item"}, {"Occupant"}}, {{"Item"}}));
    }
};

QTEST_GUILESS_MAIN(tst_versionedrows)
#include "tst_versionedrows.moc"
