// The SQLite file is opened by SQLite alone: after each file dialog and each export, with the
// dialog listing the database's own folder, another program that reads and checkpoints the
// file still finds this program's later saves at once (a second opening of the file, or of its
// -wal or -shm, would drop SQLite's locks, and the other program would delete the WAL this
// one writes). An export named after the database file is refused.
#include "database/Statement.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/frmReportViewer.h"
#include "platform/ui/FileDialogs.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char* const Report = R"([query]
SELECT Empnum, Lastname FROM tbpMaster ORDER BY Empnum
[columns]
Empnum   | No.  | 20
Lastname | Name | 60
)";

void addEmployee(const QString& empnum)
{
    PayrollConnection().run(Statement(QStringLiteral("EmployeeNameSave"))
                                .text(empnum).text(QStringLiteral("CRUZ")).text(QStringLiteral("ANA"))
                                .text(QString()).text(QStringLiteral("ER")));
}

// How many employees another program sees; it checkpoints and closes after reading.
int peerCount(const QString& file)
{
    QProcess peer;
    peer.start(QStringLiteral(SQLITE_PEER), {file});
    if (!peer.waitForFinished(20000) || peer.exitCode() != 0) {
        qWarning("%s", peer.readAllStandardError().constData());
        return -1;
    }
    return peer.readAllStandardOutput().trimmed().toInt();
}

// Shows the folder in the dialog's detail view (names, sizes, types, icons) and paints it,
// so whatever the dialog reads of the files it lists has been read; then picks `file`
// (none: cancels).
void listFolderThenPick(QFileDialog& dialog, const QString& folder, const QString& file)
{
    dialog.setViewMode(QFileDialog::Detail);
    // Every file of the folder listed, the database's among them.
    dialog.setNameFilter(QStringLiteral("All files (*)"));
    dialog.setDirectory(folder);
    auto* model = dialog.findChild<QFileSystemModel*>();
    QVERIFY(model);
    QTRY_VERIFY(model->rowCount(model->index(folder)) >= 3);
    for (int r = 0; r < model->rowCount(model->index(folder)); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex cell = model->index(r, c, model->index(folder));
            model->data(cell, Qt::DisplayRole);
            model->data(cell, Qt::DecorationRole);
        }
    dialog.grab();
    QTest::qWait(200);
    if (file.isEmpty()) {
        dialog.reject();
        return;
    }
    dialog.selectFile(file);
    static_cast<QDialog&>(dialog).accept();   // QFileDialog::accept, as the Save button runs it
}

} // namespace

class tst_databasefilelocks : public QObject {
    Q_OBJECT

    QTemporaryDir program_;

private slots:
    void initTestCase()
    {
        if (TestDatabase::onPostgres())
            QSKIP("the file and its locks are SQLite's");
        QDir(program_.path()).mkpath(QStringLiteral("REPORTS"));
        QFile f(program_.filePath(QStringLiteral("REPORTS/LIST.RPT")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Report);
        f.close();
        SetAppPath(program_.path());
    }
    void cleanupTestCase() { SetAppPath(QString()); }

    void savesStayVisibleToAnotherProgram_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("open dialog") << "open";
        QTest::newRow("save dialog") << "save";
        QTest::newRow("Save as PDF through the dialog") << "pdf";
        QTest::newRow("export through the dialog") << "xlsx";
    }
    void savesStayVisibleToAnotherProgram()
    {
        QFETCH(QString, path);
        TestDatabase t;
        const QString file = t.url().mid(QStringLiteral("sqlite:").size());
        const QString folder = QFileInfo(file).absolutePath();
        addEmployee(QStringLiteral("000001"));
        QCOMPARE(peerCount(file), 1);
        addEmployee(QStringLiteral("000002"));
        QVERIFY(QFileInfo::exists(file + QStringLiteral("-wal")));

        const QString target = QDir(folder).filePath(QStringLiteral("LIST.") + (path == "xlsx" ? "xlsx" : "pdf"));
        if (path == "open" || path == "save") {
            whenModal<QFileDialog>([&](QFileDialog& d) { listFolderThenPick(d, folder, QString()); });
            if (path == "open")
                AskOpenFileName(nullptr, QStringLiteral("Open"), folder, QStringLiteral("All files (*)"));
            else
                AskSaveFileName(nullptr, QStringLiteral("Save as PDF"), target, QStringLiteral("PDF file (*.pdf)"));
        } else {
            QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\LIST.RPT"), {}));
            frmReportViewer* viewer = ShowReportViewer(false, QStringLiteral("LIST"), false, false);
            QVERIFY(viewer);
            QTRY_VERIFY(viewer->isLoaded());
            whenModal<QFileDialog>([&](QFileDialog& d) { listFolderThenPick(d, folder, target); });
            // The report is written in the database's folder, under the name the dialog ends with.
            ScriptedMessages told;
            const QString into = QDir::toNativeSeparators(folder + QLatin1Char('/'));
            if (path == "pdf")
                told.expectStartingWith(QStringLiteral("The report was saved as ") + into, MessageFlags::Information,
                                        QStringLiteral("Save as PDF"));
            else
                told.expectStartingWith(QStringLiteral("The report was exported to ") + into, MessageFlags::Information,
                                        QStringLiteral("Export"));
            QVERIFY(path == "pdf" ? viewer->saveAsPdf() : viewer->exportReport());
            QVERIFY2(told.done(), qPrintable(told.problems().join(QLatin1Char('\n'))));
            const QFileInfoList written = QDir(folder).entryInfoList({QStringLiteral("*.") + path}, QDir::Files);
            QCOMPARE(written.size(), 1);
            QVERIFY(written.first().size() > 0);
            viewer->close();
        }

        // The other program reads and checkpoints while this one keeps the file open, then
        // finds this program's next save at once.
        QCOMPARE(peerCount(file), 2);
        addEmployee(QStringLiteral("000003"));
        QCOMPARE(peerCount(file), 3);
    }

    // A report written over the database file, or a file SQLite keeps beside it, is refused and
    // the database stays as it was.
    void exportOverTheDatabaseIsRefused()
    {
        TestDatabase t;
        const QString file = t.url().mid(QStringLiteral("sqlite:").size());
        addEmployee(QStringLiteral("000001"));
        QVERIFY(OpenReportWithParameters(QStringLiteral("REPORTS\\LIST.RPT"), {}));
        const auto report = objReport();
        for (const QString& over : {file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")}) {
            QVERIFY_THROWS_EXCEPTION(ReportError, report->saveAsPdf(over));
            QVERIFY_THROWS_EXCEPTION(ReportError, report->exportToXlsx(over));
        }
        addEmployee(QStringLiteral("000002"));
        QCOMPARE(peerCount(file), 2);
    }
};

QTEST_MAIN(tst_databasefilelocks)
#include "tst_databasefilelocks.moc"
