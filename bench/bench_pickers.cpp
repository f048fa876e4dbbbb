// The two employee pickers' lists loading N employees, against a bare lazily fetched model
// (QSqlQueryModel on the same query, in a bare view) in the same run: the time until the
// first rows are there to show, and the peak memory of a process that did only that.
//   - the employee selection list (frmEmployeeList's RefreshList, every company);
//   - the same list read to its last row, as Pick Selection after Select All reads it, against
//     the bare model fetching every row;
//   - the lookup component's list of employees (the pick dialog's model over LookupList::page)
//     for a user who may see everybody.
//
//   bench_pickers [employees] [database-url]   (default 2000 employees, SQLite in a temporary folder)

#include "StepInChild.h"
#include "PlannerStatistics.h"
#include "database/Database.h"
#include "database/Transaction.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/PagedRowsModel.h"
#include "platform/ui/CheckListView.h"
#include "startup/frmEmployeeList.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>

namespace {

constexpr int Rounds = 3;
constexpr int FirstRows = 30;   // the rows a picker shows at once

const char* const SelectionSql = "SELECT Empnum, Lastname, Firstname, Middlename, DepartmentCode FROM tbpMaster "
                                 "ORDER BY Lastname, Firstname, Middlename, Empnum";
const char* const LookupSql =
    "SELECT Empnum AS Code, Lastname || ', ' || Firstname || CASE WHEN Middlename = '' THEN '' ELSE ' ' || Middlename END "
    "AS Description FROM tbpMaster WHERE EXISTS (SELECT 1 FROM tbpPersonnelUserRights r WHERE r.UserID = 'BENCH' "
    "AND (r.DeptCode = '*' OR UPPER(r.DeptCode) = UPPER(tbpMaster.DepartmentCode)) "
    "AND (r.RepGroup = '*' OR UPPER(r.RepGroup) = UPPER(tbpMaster.ReportGroupCode))) "
    "ORDER BY Lastname, Firstname, Middlename, Empnum";


// Reads the first rows as a view painting them would.
int touchFirstRows(const QAbstractItemModel& model)
{
    int chars = 0;
    for (int r = 0; r < qMin(FirstRows, model.rowCount()); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            chars += int(model.index(r, c).data().toString().size());
    return chars;
}

int runStep(const QString& step, const QString& url)
{
    std::unique_ptr<Database> db = Database::open(url);
    SetPayrollConnection(db.get());
    // By the time a picker opens, the program's start-up has run statements of its own, which
    // build the procedure catalogue and the schema's column kinds once per run; one read of a
    // code list (not the employees) does that here, outside the clock, on both sides alike.
    db->run(Statement(QStringLiteral("LookupCodeList")).text(QStringLiteral("objGender")));
    // The windows and views are made before the clock starts: what is timed is the list's
    // load up to its first rows, against the bare model's.
    QElapsedTimer timer;
    int chars = 0;
    if (step == QLatin1String("selection")) {
        frmEmployeeList picker;
        timer.start();
        picker.RefreshList();
        chars = touchFirstRows(*picker.lvwMain->model());
    } else if (step == QLatin1String("selection-all")) {
        frmEmployeeList picker;
        timer.start();
        picker.RefreshList();
        picker.lvwMain->checkAll();
        for (const QStringList& row : picker.lvwMain->checkedRows())
            chars += int(row.value(1).size());
    } else if (step == QLatin1String("lookup")) {
        clsTabulon lists(*db);
        const LookupList& employees = lists.objEmployee();
        QTableView view;
        PagedRowsModel model;
        view.setModel(&model);
        timer.start();
        PagedRowsModel::Source source;
        source.rows = [&employees](int offset, int count) {
            return employees.page(QString(), QString(), QStringLiteral("BENCH"), offset, count);
        };
        model.setSource(std::move(source), {QStringLiteral("Code"), QStringLiteral("Description")});
        chars = touchFirstRows(model);
    } else if (step == QLatin1String("selection-all-bare")) {
        QSqlQueryModel model;
        QTreeView view;
        view.setModel(&model);
        timer.start();
        model.setQuery(QString::fromLatin1(SelectionSql), QSqlDatabase::database(db->connectionName()));
        while (model.canFetchMore())
            model.fetchMore();
        for (int r = 0; r < model.rowCount(); ++r)
            chars += int(model.index(r, 1).data().toString().size());
    } else if (step == QLatin1String("selection-bare") || step == QLatin1String("lookup-bare")) {
        QSqlQueryModel model;
        QTreeView view;
        view.setModel(&model);
        timer.start();
        model.setQuery(QString::fromLatin1(step == QLatin1String("lookup-bare") ? LookupSql : SelectionSql),
                       QSqlDatabase::database(db->connectionName()));
        chars = touchFirstRows(model);
    } else {
        return 1;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    if (chars == 0)
        std::fprintf(stderr, "no rows shown\n");
    std::printf("%.3f %ld\n", ms, StepInChild::peakKb());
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
        return runStep(args.value(2), args.value(3));

    const int employees = args.size() > 1 ? qMax(1, args.value(1).toInt()) : 2000;
    QTemporaryDir dir;
    const QString url = args.size() > 2 ? args.value(2) : QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("bench.sqlite"));
    {
        std::unique_ptr<Database> db = Database::open(url);
        Transaction tx(*db);
        for (int i = 0; i < employees; ++i) {
            db->run(Statement(QStringLiteral("EmployeeNameSave"))
                        .text(QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')))
                        .text(QStringLiteral("LASTNAME%1").arg((i * 7919) % employees))
                        .text(QStringLiteral("FIRST%1").arg(i % 97))
                        .text(QStringLiteral("MIDDLE%1").arg(i % 13))
                        .text(QStringLiteral("D%1").arg(i % 25, 2, 10, QLatin1Char('0'))));
        }
        db->run(Statement(QStringLiteral("sp_Personnel_SaveUserRights")).text(QStringLiteral("BENCH")).text(QStringLiteral("*"))
                    .text(QStringLiteral("*")).text(QStringLiteral("1")));
        tx.commit();
        RefreshPlannerStatistics(*db);
    }

    const QString self = app.applicationFilePath();
    std::printf("employees: %d, first %d rows (every row where said), best of %d runs, each in a process of its own, ours and bare in turns\n", employees, FirstRows, Rounds);
    std::printf("%-28s %10s %10s %8s %12s %12s %8s\n", "", "ours ms", "bare ms", "ratio", "ours peak", "bare peak", "ratio");
    const char* steps[][2] = {{"selection", "employee selection list"},
                              {"selection-all", "selection list, every row"},
                              {"lookup", "lookup list of employees"}};
    for (const auto& [step, label] : steps) {
        const auto [ours, bare] = StepInChild::measureInTurns(self, {QStringLiteral("--step"), QLatin1String(step), url},
                                                              {QStringLiteral("--step"), QLatin1String(step) + QStringLiteral("-bare"), url},
                                                              Rounds);
        std::printf("%-28s %10.1f %10.1f %7.2fx %9ld KB %9ld KB %7.2fx\n", label, ours.ms, bare.ms, ours.ms / bare.ms, ours.kb,
                    bare.kb, double(ours.kb) / double(bare.kb));
    }
    return 0;
}
