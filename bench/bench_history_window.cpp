// A personal history window (the education list) opened on an employee with many rows and on
// one with few, up to its first paint, against a bare Qt program showing the same query in a
// plain table view (QSqlQueryModel) in the same run. The window should open about as fast for
// 3,000 rows as for 3. Each opening is a process of its own; ours and bare take turns, medians
// of rounds.
//
//   bench_history_window [sizes...]   (default 1000; PERSONNEL_BENCH_PG adds PostgreSQL,
//                                      PERSONNEL_BENCH_KEEP keeps and reuses the samples)

#include "BenchSample.h"
#include "PlannerStatistics.h"
#include "StepInChild.h"
#include "app/ProgramWiring.h"
#include "database/CodeLists.h"
#include "database/ProcedureCatalogue.h"
#include "database/ReadOnlySql.h"
#include "employee/EmployeeListData.h"
#include "employee/clsEmployeeProfile.h"
#include "history/frmEducation.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdio>

namespace {

constexpr int Rounds = 5;
constexpr int ManyRows = 3000;
constexpr int FewRows = 3;

// The employees given many and few rows: the first two by number.
QStringList twoEmployees(Database& db)
{
    const Recordset rs = db.query(QStringLiteral("bench"), QStringLiteral("SELECT Empnum FROM tbpMaster ORDER BY Empnum LIMIT 2"));
    return {rs.text(0, 0), rs.text(1, 0)};
}

// Gives the employee exactly `rows` education rows, bare (the levels of the sample's list in turn).
void giveRows(Database& db, const QString& empnum, int rows)
{
    QSqlDatabase conn = QSqlDatabase::database(db.connectionName());
    QSqlQuery q(conn);
    q.prepare(QStringLiteral("DELETE FROM tbpEmployeeEducation WHERE Empnum = ?"));
    q.addBindValue(empnum);
    q.exec();
    QStringList levels;
    QSqlQuery codes(conn);
    codes.exec(QStringLiteral("SELECT Code FROM tbcLookupCodes WHERE ListName = 'objEducCode' ORDER BY Code"));
    while (codes.next())
        levels << codes.value(0).toString();
    if (levels.isEmpty())
        levels << QStringLiteral("01");
    conn.transaction();
    QSqlQuery insert(conn);
    insert.prepare(QStringLiteral("INSERT INTO tbpEmployeeEducation (Empnum, LevelCode, YearFrom, YearTo, Remarks) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < rows; ++i) {
        insert.addBindValue(empnum);
        insert.addBindValue(levels.at(i % levels.size()));
        insert.addBindValue(QString::number(1000 + i));
        insert.addBindValue(QString::number(1004 + i));
        insert.addBindValue(QStringLiteral("ROW %1").arg(i));
        if (!insert.exec())
            std::fprintf(stderr, "insert: %s\n", qPrintable(insert.lastError().text()));
    }
    conn.commit();
}

void paint(QWidget& w)
{
    w.repaint();
    QApplication::processEvents();
}

int runStep(const QString& step, const QString& empnum, const QString& url)
{
    std::unique_ptr<Database> db = Database::open(url);
    SetPayrollConnection(db.get());
    // Start-up has built the procedure catalogue, the schema's column kinds and the windows'
    // registry by the time a window opens: done here outside the clock.
    db->run(Statement(QStringLiteral("LookupCodeList")).text(QStringLiteral("objGender")));
    objTabulon = std::make_unique<clsTabulon>(*db);
    UseEmployeeRecordForListForms();
    RegisterProgramWindows();
    double ms = 0;
    QElapsedTimer timer;
    if (step == QLatin1String("window")) {
        timer.start();
        MenuWindow* window = WindowCatalogue::Find(QStringLiteral("frmEducation"));
        window->SetProperty(QStringLiteral("ViewMode"), 0LL);
        window->SetProperty(QStringLiteral("ModeKey"), empnum);
        window->Show(false);
        QWidget* shown = Windows::IfLoaded<frmEducation>();
        if (!shown)
            return 1;
        paint(*shown);
        ms = timer.nsecsElapsed() / 1e6;
        Windows::Unload<frmEducation>();
    } else if (step == QLatin1String("bare")) {
        timer.start();
        // The list's own statement, its code lists bound by name, in a plain view.
        QSqlDatabase conn = QSqlDatabase::database(db->connectionName());
        const QString text = ProcedureCatalogue::instance().sqlProcedure(QStringLiteral("sp_GetEmployeeEducation"))->sql.first();
        const ReadOnlySql names = ReadOnlySql::check(text, Backend::SQLite);
        QSqlQuery q(conn);
        q.setForwardOnly(false);
        q.prepare(text);
        for (const QString& name : names.names) {
            const auto list = CodeLists::byPlaceholder(name);
            q.bindValue(QLatin1Char(':') + name, list ? CodeLists::name(*list) : empnum);
        }
        q.exec();
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* view = new QTableView(&dialog);
        layout->addWidget(view);
        QSqlQueryModel model;
        model.setQuery(std::move(q));
        view->setModel(&model);
        dialog.resize(800, 500);
        dialog.show();
        paint(dialog);
        ms = model.rowCount() > 0 ? timer.nsecsElapsed() / 1e6 : -1;
    } else {
        return 1;
    }
    std::printf("%.3f %ld\n", ms, StepInChild::peakKb());
    objTabulon.reset();
    ReleaseEmployeeProfile();
    SetPayrollConnection(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--step"))
        return runStep(args.value(2), args.value(3), args.value(4));

    const QString self = app.applicationFilePath();
    for (int size : BenchSample::sizes(app)) {
        BenchSample::forEachBackend(size, [&](Database& db, const QString&) {
            const QStringList two = twoEmployees(db);
            giveRows(db, two.at(0), ManyRows);
            giveRows(db, two.at(1), FewRows);
            RefreshPlannerStatistics(db);
            const QString url = BenchSample::currentUrl();
            std::printf("  the education list opened to its first paint; medians of %d rounds, each in a process of its own, "
                        "ours and bare in turns\n", Rounds);
            std::printf("  %-24s %10s %10s %8s\n", "", "ours ms", "bare ms", "ratio");
            const std::pair<int, QString> cases[] = {{FewRows, two.at(1)}, {ManyRows, two.at(0)}};
            for (const auto& [rows, empnum] : cases) {
                const StepInChild::Medians m =
                    StepInChild::mediansInTurns(self, {QStringLiteral("--step"), QStringLiteral("window"), empnum, url},
                                                {QStringLiteral("--step"), QStringLiteral("bare"), empnum, url}, Rounds);
                std::printf("  %-24s %10.1f %10.1f %7.2fx\n", qPrintable(QStringLiteral("%1 rows").arg(rows)), m.ours, m.bare,
                            m.ours / m.bare);
                std::fflush(stdout);
            }
        });
    }
    return 0;
}
