// A personal history window (the education list) opened on an employee with many rows and on
// one with few, up to its first paint, against a bare Qt program showing the same query in a
// plain table view that reads it lazily (BareCursor: on PostgreSQL a server-side cursor fetched
// in batches) in the same run. The window should open about as fast for 3,000 rows as for 3.
// Each opening is a process of its own; ours and bare take turns, medians of rounds.
//
//   bench_history_window [sizes...]   (default 1000; PERSONNEL_BENCH_PG adds PostgreSQL,
//                                      PERSONNEL_BENCH_KEEP keeps and reuses the samples)

#include "BareCursor.h"
#include "BenchSample.h"
#include "database/PlannerStatistics.h"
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
#include <QAbstractTableModel>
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

// A plain table model over a bare lazy read: rows taken from the cursor a batch at a time as the
// view reaches them, as QSqlQueryModel takes them from a query that steps through its result.
class BareLazyModel final : public QAbstractTableModel {
public:
    static constexpr int BatchRows = 256;

    BareLazyModel(BareCursor& cursor, QStringList headers) : cursor_(cursor), headers_(std::move(headers)) { fetchMore({}); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(headers_.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(rows_.at(index.row()).value(index.column())) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(headers_.value(section)) : QVariant();
    }
    bool canFetchMore(const QModelIndex& parent) const override { return !parent.isValid() && !atEnd_; }
    void fetchMore(const QModelIndex& parent) override
    {
        if (!canFetchMore(parent))
            return;
        QVector<QStringList> batch;
        while (batch.size() < BatchRows && cursor_.next()) {
            QStringList row;
            for (qsizetype c = 0; c < headers_.size(); ++c)
                row << cursor_.value(int(c)).toString();
            batch << row;
        }
        atEnd_ = batch.size() < BatchRows;
        if (batch.isEmpty())
            return;
        beginInsertRows({}, int(rows_.size()), int(rows_.size() + batch.size() - 1));
        rows_ += batch;
        endInsertRows();
    }

private:
    BareCursor& cursor_;
    QStringList headers_;
    QVector<QStringList> rows_;
    bool atEnd_ = false;
};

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
        // The list's own statement, its code lists bound by name, read lazily into a plain view.
        const SqlProcedure* list = ProcedureCatalogue::instance().sqlProcedure(QStringLiteral("sp_GetEmployeeEducation"));
        const QString text = list->sql.first();
        QHash<QString, QVariant> values;
        for (const QString& name : ReadOnlySql::check(text, Backend::SQLite).names) {
            const auto codes = CodeLists::byPlaceholder(name);
            values.insert(name.toUpper(), codes ? QVariant(CodeLists::name(*codes)) : QVariant(empnum));
        }
        BareCursor cursor(QSqlDatabase::database(db->connectionName()), text, values);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* view = new QTableView(&dialog);
        layout->addWidget(view);
        BareLazyModel model(cursor, list->shape.columns);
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
            PlannerStatistics::gather(db);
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
