// Every colour a window shows comes from WindowColours: no window source spells one (a colour
// number, a named Qt colour, or a colour written into a style sheet). The program's drawn icon
// and the report pages (white paper, black rules) paint what they are, not a window's look.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "support/SourceTree.h"

namespace {

// Every folder but database/, which shows nothing.
const QStringList windowFolders = ProgramFolders().mid(1);
// Exemptions match by prefix, so the trailing slash on platform/report/ exempts every file in that
// folder, and each of the two file paths exempts just that file.
const QStringList exempt = {"platform/ui/WindowColours.h", "platform/ui/ProgramIcon.cpp", "platform/report/"};

QStringList spelledColours(const QString& root)
{
    // A colour counts as spelled when QColor( opens with a digit, 0x or a quote, when a listed Qt
    // colour follows Qt::, or when a style-sheet color or background takes rgb, # or a word ended
    // by a semicolon; so QColor(c) and "color: %1;" pass.
    static const QRegularExpression colour(QStringLiteral(
        "QColor\\(\\s*([0-9]|0x|\")|Qt::(white|black|red|green|blue|cyan|magenta|yellow|gray|darkGray|lightGray|"
        "darkRed|darkGreen|darkBlue|darkCyan|darkMagenta|darkYellow)\\b|"
        "(color|background(-color)?)\\s*:\\s*(rgb|#|[a-zA-Z]+\\s*;)"));
    QStringList faults;
    for (const QString& file : SourceFiles(root, windowFolders)) {
        if (std::any_of(exempt.cbegin(), exempt.cend(), [&](const QString& e) { return file.startsWith(e); }))
            continue;
        QFile in(QDir(root).filePath(file));
        if (!in.open(QIODevice::ReadOnly))
            continue;
        // Each line is matched on its own and counted from 1, so one line gives at most one fault
        // however many spellings it holds.
        int line = 0;
        while (!in.atEnd()) {
            ++line;
            const QString text = QString::fromUtf8(in.readLine());
            if (colour.match(text).hasMatch())
                faults << QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(text.trimmed());
        }
    }
    // Sorting the whole "file:line: text" strings makes the result independent of the order the
    // files were read, which the exact list comparison needs.
    faults.sort();
    return faults;
}

} // namespace

class tst_windowcolours : public QObject {
    Q_OBJECT
private slots:
    void ruleFindsEachSpelling()
    {
        QTemporaryDir dir;
        WriteSourceFile(dir, "timepay/frmA.cpp", "p.setColor(QPalette::Window, QColor(105, 214, 250));\nx = QColor(c);\n");
        WriteSourceFile(dir, "appraisal/frmB.cpp", "label->setStyleSheet(\"color: red;\");\ncell(Qt::white);\n");
        WriteSourceFile(dir, "positions/frmC.cpp", "s(\"background-color: rgb(1, 2, 3)\");\ns(\"color: %1; padding: 2px;\");\n");
        WriteSourceFile(dir, "platform/ui/WindowColours.h", "inline const QColor A(1, 2, 3);\n");
        WriteSourceFile(dir, "platform/report/Paper.cpp", "fill(Qt::white);\n");
        QCOMPARE(spelledColours(dir.path()), QStringList({
                                                 "appraisal/frmB.cpp:1: label->setStyleSheet(\"color: red;\");",
                                                 "appraisal/frmB.cpp:2: cell(Qt::white);",
                                                 "positions/frmC.cpp:1: s(\"background-color: rgb(1, 2, 3)\");",
                                                 "timepay/frmA.cpp:1: p.setColor(QPalette::Window, QColor(105, 214, 250));",
                                             }));
    }

    void noWindowSpellsAColour()
    {
        const QStringList faults = spelledColours(QStringLiteral(PERSONNEL_SOURCE_DIR));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// The test runs under a QCoreApplication, so it needs no display.
QTEST_GUILESS_MAIN(tst_windowcolours)
#include "tst_windowcolours.moc"
