// The include rule, read from the #include lines of every source file: a folder includes only
// the folders below it, never one above it or beside it (platform's folders each a folder of
// their own), and nothing of the program includes
// database/fixtures (the tests' and tools' own); and records, modules (cls..., mod...)
// and everything in database/ include no widget header, directly or through a header of ours,
// so their logic stays drivable without a window. A failure names the file and the line.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "support/SourceTree.h"

namespace {

// The folders bottom up; folders of one rank are siblings and include none of each other.
// platform/ is a layer of folders of its own: the files directly in it, shared by its folders,
// then the window helpers (ui) under sign-on, the code lists and the report engine, which use them.
int rankOf(const QString& folder)
{
    static const QHash<QString, int> ranks = {
        {"database", 0},   {"platform", 1},  {"platform/ui", 2}, {"platform/login", 3}, {"platform/lookup", 3},
        {"platform/report", 3}, {"startup", 4}, {"employee", 5},  {"history", 6},        {"timepay", 6},
        {"positions", 6},  {"reports", 6},   {"appraisal", 6},   {"mainwindow", 7},     {"app", 8},
    };
    return ranks.value(folder, -1);
}

struct Include {
    int line;
    bool quoted;
    QString name;
};

class IncludeRule {
public:
    IncludeRule(const QString& root, QSet<QString> widgetHeaders) : root_(root), widgetHeaders_(std::move(widgetHeaders))
    {
        for (const QString& file : SourceFiles(root, ProgramFolders()))
            read(file);
    }

    QStringList layerFaults() const
    {
        QStringList faults;
        for (auto file = includes_.cbegin(); file != includes_.cend(); ++file) {
            const QString from = folderOf(file.key());
            for (const Include& inc : file.value()) {
                const QString target = resolve(file.key(), inc);
                if (target.isEmpty())
                    continue;
                const QString to = folderOf(target);
                if (isFixture(target) && !isFixture(file.key()))
                    faults << QStringLiteral("%1:%2: includes %3, which only the tests and tools link").arg(file.key()).arg(inc.line).arg(target);
                else if (rankOf(to) > rankOf(from))
                    faults << QStringLiteral("%1:%2: %3/ includes %4 from above it").arg(file.key()).arg(inc.line).arg(from, target);
                else if (rankOf(to) == rankOf(from) && to != from)
                    faults << QStringLiteral("%1:%2: %3/ includes %4 from beside it").arg(file.key()).arg(inc.line).arg(from, target);
            }
        }
        faults.sort();
        return faults;
    }

    QStringList widgetFaults()
    {
        QStringList faults;
        for (auto file = includes_.cbegin(); file != includes_.cend(); ++file) {
            if (!holdsLogic(file.key()))
                continue;
            for (const Include& inc : file.value()) {
                const QString target = resolve(file.key(), inc);
                if (target.isEmpty() ? isQtWidget(inc.name) : reachesWidgets(target))
                    faults << QStringLiteral("%1:%2: includes the widget header %3").arg(file.key()).arg(inc.line).arg(inc.name);
            }
        }
        faults.sort();
        return faults;
    }

private:
    void read(const QString& path)
    {
        static const QRegularExpression includeLine(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^">]+)[">])"));
        QFile f(root_.filePath(path));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QList<Include>& list = includes_[path];
        int line = 0;
        while (!f.atEnd()) {
            ++line;
            const QRegularExpressionMatch m = includeLine.match(QString::fromUtf8(f.readLine()));
            if (m.hasMatch())
                list.append({line, m.captured(1) == QLatin1String("\""), m.captured(2)});
        }
    }

    // A top folder, or platform's folder ("platform" itself for a file directly in it).
    static QString folderOf(const QString& path)
    {
        const QString top = path.section(QLatin1Char('/'), 0, 0);
        return top == QLatin1String("platform") && path.count(QLatin1Char('/')) > 1 ? path.section(QLatin1Char('/'), 0, 1) : top;
    }
    // The fixtures are built into a library of their own that the program does not link.
    static bool isFixture(const QString& path) { return path.startsWith(QLatin1String("database/fixtures/")); }

    // Records, modules and the database layer. platform/ui is the widget layer itself: its
    // grid routines (modGridFunctions) fill widgets by design.
    static bool holdsLogic(const QString& path)
    {
        if (folderOf(path) == QLatin1String("database"))
            return true;
        if (path.startsWith(QLatin1String("platform/ui/")))
            return false;
        static const QRegularExpression logicName(QStringLiteral("^(cls|mod)[A-Z]"));
        return logicName.match(QFileInfo(path).fileName()).hasMatch();
    }

    // One of our files: beside the including file, else from the source root. Anything else
    // (Qt, the standard library, files the build generates) is not ours.
    QString resolve(const QString& from, const Include& inc) const
    {
        if (inc.quoted) {
            const QString beside = QDir::cleanPath(QFileInfo(from).path() + QLatin1Char('/') + inc.name);
            if (includes_.contains(beside))
                return beside;
        }
        const QString fromRoot = QDir::cleanPath(inc.name);
        return includes_.contains(fromRoot) ? fromRoot : QString();
    }

    bool isQtWidget(const QString& name) const { return widgetHeaders_.contains(name.section(QLatin1Char('/'), -1)); }

    bool reachesWidgets(const QString& header)
    {
        if (const auto known = reaches_.constFind(header); known != reaches_.constEnd())
            return known.value();
        reaches_.insert(header, false);   // an include cycle adds nothing
        bool reaches = false;
        for (const Include& inc : includes_.value(header)) {
            const QString target = resolve(header, inc);
            if (target.isEmpty() ? isQtWidget(inc.name) : reachesWidgets(target)) {
                reaches = true;
                break;
            }
        }
        reaches_.insert(header, reaches);
        return reaches;
    }

    QDir root_;
    QSet<QString> widgetHeaders_;
    QMap<QString, QList<Include>> includes_;
    QHash<QString, bool> reaches_;
};

// The class headers of Qt Widgets, and the print dialogs and preview widget of Qt Print Support.
QSet<QString> qtWidgetHeaders()
{
    QSet<QString> headers;
    for (const QString& name : QDir(QStringLiteral(QT_WIDGETS_HEADERS)).entryList(QDir::Files))
        headers.insert(name);
    for (const QString& name : QDir(QStringLiteral(QT_PRINTSUPPORT_HEADERS)).entryList(QDir::Files))
        if (name.contains(QLatin1String("Dialog")) || name.contains(QLatin1String("Widget")))
            headers.insert(name);
    return headers;
}

} // namespace

class tst_layering : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(qtWidgetHeaders().contains(QStringLiteral("QLineEdit")), QT_WIDGETS_HEADERS); }

    // The rule itself, on a small tree that breaks it in every way it can be broken.
    void findsEveryKindOfBreak()
    {
        QTemporaryDir dir;
        WriteSourceFile(dir, "database/Database.h", "#include <QString>\n");
        WriteSourceFile(dir, "platform/ui/Box.h", "#pragma once\n#include <QLineEdit>\n");
        WriteSourceFile(dir, "platform/ui/Plain.h", "#include \"database/Database.h\"\n");
        WriteSourceFile(dir, "startup/modPay.cpp", "#include \"platform/ui/Plain.h\"\n\n#include \"employee/clsRecord.h\"\n");
        WriteSourceFile(dir, "employee/clsRecord.h", "#include \"Wrap.h\"\n");
        WriteSourceFile(dir, "employee/Wrap.h", "#include \"platform/ui/Box.h\"\n");
        WriteSourceFile(dir, "history/frmTraining.cpp", "#include \"timepay/frmLeave.h\"\n#include \"../employee/Wrap.h\"\n");
        WriteSourceFile(dir, "timepay/frmLeave.h", "#include <QDialog>\n");
        WriteSourceFile(dir, "database/Reader.cpp", "#include <QtWidgets/QWidget>\n#include \"Database.h\"\n");
        WriteSourceFile(dir, "database/fixtures/Writes.h", "#include \"../Database.h\"\n");
        WriteSourceFile(dir, "platform/lookup/Codes.h", "#include \"platform/ui/Plain.h\"\n");
        WriteSourceFile(dir, "platform/ui/Record.cpp", "#include \"platform/lookup/Codes.h\"\n");
        WriteSourceFile(dir, "platform/report/Engine.cpp", "#include \"../login/SignOn.h\"\n#include \"../ui/Plain.h\"\n");
        WriteSourceFile(dir, "platform/login/SignOn.h", "#include \"platform/ui/Box.h\"\n");
        WriteSourceFile(dir, "database/Catalogue.cpp", "#include \"fixtures/Writes.h\"\n");
        IncludeRule rule(dir.path(), qtWidgetHeaders());
        QCOMPARE(rule.layerFaults(), QStringList({
                                         "database/Catalogue.cpp:1: includes database/fixtures/Writes.h, which only the tests and tools link",
                                         "history/frmTraining.cpp:1: history/ includes timepay/frmLeave.h from beside it",
                                         "platform/report/Engine.cpp:1: platform/report/ includes platform/login/SignOn.h from beside it",
                                         "platform/ui/Record.cpp:1: platform/ui/ includes platform/lookup/Codes.h from above it",
                                         "startup/modPay.cpp:3: startup/ includes employee/clsRecord.h from above it",
                                     }));
        QCOMPARE(rule.widgetFaults(), QStringList({
                                          "database/Reader.cpp:1: includes the widget header QtWidgets/QWidget",
                                          "employee/clsRecord.h:1: includes the widget header Wrap.h",
                                          "startup/modPay.cpp:3: includes the widget header employee/clsRecord.h",
                                      }));
    }

    void sourceTreeKeepsTheRule()
    {
        IncludeRule rule(QStringLiteral(PERSONNEL_SOURCE_DIR), qtWidgetHeaders());
        const QStringList layers = rule.layerFaults();
        QVERIFY2(layers.isEmpty(), qPrintable(layers.join(QLatin1Char('\n'))));
        const QStringList widgets = rule.widgetFaults();
        QVERIFY2(widgets.isEmpty(), qPrintable(widgets.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_layering)
#include "tst_layering.moc"
