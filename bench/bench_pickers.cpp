// The two employee pickers on the sample data of each size, as the user meets them, against a
// bare Qt program doing the same work in the same run:
//   - opening each picker's dialog up to its first rows painted, against a bare dialog with a
//     plain view over the same query read lazily (BareCursor);
//   - the selection list read to its last row, as Pick Selection after Select All reads it,
//     against a bare lazy read of every row;
//   - typing five keys into the lookup list, a common name and a text nobody has: the search
//     each key runs once the typing pauses, up to the first rows painted (the slowest of the
//     five keys), against the same search text run as a bare indexed query;
//   - the selection list's first letter, five keys of a last name and of a text nobody has: the
//     row found and selected (the slowest key), against a bare indexed query finding that
//     name's place;
//   - what the user waits for after the last key, typing pause included: five keys typed as a
//     quick typist types them (TypistGapMs apart), from the last key to the rows of the whole
//     text shown, in the lookup list (a common name, a text nobody has) and the selection list,
//     against the bare search of the whole text run at once after the last key. A first letter
//     is timed twice: as the first search of the process's connection (on PostgreSQL a new
//     server process touches each index page for the first time, which costs more than the
//     search), and after a search of another letter, as a clerk's later searches are.
// Each measurement runs in a process of its own; ours and bare take turns, medians of rounds.
//
//   bench_pickers [sizes...]   (default 1000; PERSONNEL_BENCH_PG adds PostgreSQL,
//                               PERSONNEL_BENCH_KEEP keeps and reuses the samples)

#include "BareCursor.h"
#include "BenchSample.h"
#include "database/PlannerStatistics.h"
#include "StepInChild.h"
#include "database/Database.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/lookup/frmLookupList.h"
#include "platform/ui/CheckListView.h"
#include "platform/ui/TypingPause.h"
#include "startup/frmEmployeeList.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QKeyEvent>
#include <QTreeView>
#include <QVBoxLayout>

#include <cstdio>

namespace {

constexpr int Rounds = 5;
constexpr int FirstRows = 30;   // the rows a picker shows at once
constexpr int TypistGapMs = 120;   // between two keys of a quick typist
const QString User = QStringLiteral("BENCH");

// Five keys of a common last name of the sample, and of a text nobody has.
const char* const CommonName = "TORRE";
const char* const Nobody = "QZXWV";
// A first letter searched before the one timed: the list as a clerk meets it the second time.
const char* const EarlierLetter = "B";

const char* const SelectionSql = "SELECT Empnum, Lastname, Firstname, Middlename, DepartmentCode FROM tbpMaster "
                                 "ORDER BY Lastname, Firstname, Middlename, Empnum LIMIT 200";
const char* const LookupColumns =
    "SELECT Empnum AS Code, Lastname || ', ' || Firstname || CASE WHEN Middlename = '' THEN '' ELSE ' ' || Middlename END "
    "AS Description FROM ";
const char* const LookupRights =
    " EXISTS (SELECT 1 FROM tbpPersonnelUserRights r WHERE r.UserID = 'BENCH' "
    "AND (r.DeptCode = '*' OR UPPER(r.DeptCode) = UPPER(tbpMaster.DepartmentCode)) "
    "AND (r.RepGroup = '*' OR UPPER(r.RepGroup) = UPPER(tbpMaster.ReportGroupCode)))";
const char* const LookupOrder = " ORDER BY Lastname, Firstname, Middlename, Empnum LIMIT 200";

bool onPostgres(Database& db) { return db.backend() == Backend::PostgreSQL; }

// Whether fewer employees than the program's threshold hold a piece of one or two characters.
bool fewHoldPiece(Database& db, const QString& piece)
{
    BareCursor held(QSqlDatabase::database(db.connectionName()),
                    QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM tbpMasterNamePieces WHERE Piece = :Piece LIMIT 2000) AS held"),
                    {{QStringLiteral("PIECE"), piece}});
    return held.next() && held.value(0).toInt() < 2000;
}

// The bare lookup list for a typed text, in the tiers the program shows: the numbers, the last
// names and the first names that begin with the text, each one range of an index read in its
// order, then every other holder: through the name index where nearly every row matches; for a
// text of one or two characters few employees hold, the table of pieces; for a text of three
// characters or more, SQLite's trigram index, PostgreSQL's planner with its own. The four are
// read one after another, each only once the one before it has ended, up to the rows shown.
QStringList bareLookupSql(Database& db, const QString& typed)
{
    QString sql = QLatin1String(LookupColumns);
    if (typed.isEmpty())
        return {sql + QStringLiteral("tbpMaster WHERE") + QLatin1String(LookupRights) + QLatin1String(LookupOrder)};
    const QString name = QStringLiteral("Lastname || ', ' || Firstname || CASE WHEN Middlename = '' THEN '' ELSE ' ' || Middlename END");
    const QString number = QStringLiteral("UPPER(Empnum) LIKE :Prefix");
    const QString named = QStringLiteral("UPPER(%1) LIKE :Prefix").arg(name);
    const QString first = QStringLiteral("UPPER(Firstname || ' ' || Middlename) LIKE :Prefix");
    const bool pg = onPostgres(db);
    const QString tiers[] = {
        sql + QStringLiteral("tbpMaster WHERE") + QLatin1String(LookupRights) + QStringLiteral(" AND ") + number
            + (pg ? QStringLiteral(" AND Empnum LIKE :Prefix") : QStringLiteral(" AND Empnum >= :From AND Empnum < :Below"))
            + QStringLiteral(" ORDER BY Empnum LIMIT 200"),
        sql + QStringLiteral("tbpMaster WHERE") + QLatin1String(LookupRights) + QStringLiteral(" AND ") + named
            + QStringLiteral(" AND NOT ") + number
            + (pg ? QStringLiteral(" AND UPPER(Lastname) LIKE :Prefix") : QStringLiteral(" AND UPPER(Lastname) >= :From AND UPPER(Lastname) < :Below"))
            + QStringLiteral(" ORDER BY UPPER(Lastname), Lastname, Firstname, Middlename, Empnum LIMIT 200"),
        sql + QStringLiteral("tbpMaster WHERE") + QLatin1String(LookupRights) + QStringLiteral(" AND ") + first
            + QStringLiteral(" AND NOT ") + number + QStringLiteral(" AND NOT ") + named
            + (pg ? QStringLiteral(" AND UPPER(Firstname) LIKE :Prefix") : QStringLiteral(" AND UPPER(Firstname) >= :From AND UPPER(Firstname) < :Below"))
            + QStringLiteral(" ORDER BY UPPER(Firstname), Lastname, Firstname, Middlename, Empnum LIMIT 200"),
    };
    const QString like = QStringLiteral(" AND (UPPER(Empnum) LIKE :Pattern OR UPPER(%1) LIKE :Pattern) AND NOT %2 AND NOT %3 AND NOT %4")
                             .arg(name, number, named, first);
    QString others;
    if (typed.size() <= 2 && fewHoldPiece(db, typed))
        others = sql
            + (pg ? QStringLiteral("tbpMasterNamePieces CROSS JOIN LATERAL (SELECT * FROM tbpMaster WHERE "
                                   "tbpMaster.Empnum = tbpMasterNamePieces.Employee OFFSET 0) AS tbpMaster ")
                  : QStringLiteral("tbpMasterNamePieces CROSS JOIN tbpMaster ON tbpMaster.Empnum = tbpMasterNamePieces.Employee "))
            + QStringLiteral("WHERE tbpMasterNamePieces.Piece = :Piece AND") + QLatin1String(LookupRights) + like
            + QLatin1String(LookupOrder);
    else if (!pg && typed.size() >= 3)
        others = sql + QStringLiteral("tbpMasterNameSearch CROSS JOIN tbpMaster ON tbpMaster.rowid = tbpMasterNameSearch.rowid "
                                      "WHERE tbpMasterNameSearch MATCH :Words AND")
            + QLatin1String(LookupRights) + like + QLatin1String(LookupOrder);
    else
        others = sql + QStringLiteral("tbpMaster WHERE") + QLatin1String(LookupRights) + like + QLatin1String(LookupOrder);
    return {tiers[0], tiers[1], tiers[2], others};
}

QHash<QString, QVariant> lookupValues(const QString& typed)
{
    QString below = typed;
    below[below.size() - 1] = QChar(below.back().unicode() + 1);
    return {{QStringLiteral("PATTERN"), QStringLiteral("%") + typed + QStringLiteral("%")},
            {QStringLiteral("PREFIX"), typed + QStringLiteral("%")},
            {QStringLiteral("FROM"), typed},
            {QStringLiteral("BELOW"), below},
            {QStringLiteral("WORDS"), QStringLiteral("\"") + typed + QStringLiteral("\"")},
            {QStringLiteral("PIECE"), typed}};
}

// The bare selection list's search: the first last name that begins with the text, through the
// index on the upper-cased last name, and the rows before it; `found` is given its key.
int bareFindLastName(Database& db, const QString& typed, QHash<QString, QVariant>& found)
{
    const QSqlDatabase conn = QSqlDatabase::database(db.connectionName());
    QString below = typed;
    below[below.size() - 1] = QChar(below.back().unicode() + 1);
    // On PostgreSQL the matches are read through the index first (its planner would rather walk
    // the list's order until one matches).
    const QString matches = onPostgres(db)
        ? QStringLiteral("(SELECT Lastname, Firstname, Middlename, Empnum FROM tbpMaster WHERE UPPER(Lastname) LIKE :Pattern OFFSET 0) AS m")
        : QStringLiteral("tbpMaster WHERE UPPER(Lastname) >= :From AND UPPER(Lastname) < :Below");
    {
        // Closed before the count: on PostgreSQL each bare cursor is a transaction of its own.
        BareCursor first(conn,
                         QStringLiteral("SELECT Lastname, Firstname, Middlename, Empnum FROM ") + matches
                             + QStringLiteral(" ORDER BY Lastname, Firstname, Middlename, Empnum LIMIT 1"),
                         {{QStringLiteral("PATTERN"), typed + QStringLiteral("%")}, {QStringLiteral("FROM"), typed},
                          {QStringLiteral("BELOW"), below}});
        if (!first.next())
            return -1;
        found = {{QStringLiteral("L"), first.value(0)}, {QStringLiteral("F"), first.value(1)},
                 {QStringLiteral("M"), first.value(2)}, {QStringLiteral("E"), first.value(3)}};
    }
    BareCursor before(conn,
                      QStringLiteral("SELECT COUNT(*) FROM tbpMaster WHERE (Lastname, Firstname, Middlename, Empnum) < (:L, :F, :M, :E)"),
                      found);
    return before.next() ? before.value(0).toInt() : -1;
}

// What the selection list's steps type: a first letter, a common last name, a text nobody has.
QString selectionText(const QString& step)
{
    if (step.contains(QLatin1String("letter")) || step.contains(QLatin1String("again")))
        return QStringLiteral("T");
    return QLatin1String(step.contains(QLatin1String("nobody")) ? Nobody : CommonName);
}

int touchFirstRows(const QAbstractItemModel& model)
{
    int chars = 0;
    for (int r = 0; r < qMin(FirstRows, model.rowCount()); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            chars += int(model.index(r, c).data().toString().size());
    return chars;
}

// A plain dialog over the first rows of a bare lazy read: what a bare Qt program shows.
struct BareDialog {
    QDialog dialog;
    QLineEdit* search = new QLineEdit(&dialog);
    QTableView* view = new QTableView(&dialog);
    QStandardItemModel model;

    BareDialog()
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(search);
        layout->addWidget(view);
        view->setModel(&model);
    }
    void fill(Database& db, const QString& sql, const QHash<QString, QVariant>& values)
    {
        fill(db, QStringList{sql}, values);
    }
    // Statements read one after another until the rows shown are read.
    void fill(Database& db, const QStringList& sql, const QHash<QString, QVariant>& values)
    {
        model.clear();
        BareCursor q(QSqlDatabase::database(db.connectionName()), sql, values);
        for (int r = 0; r < FirstRows && q.next(); ++r) {
            QList<QStandardItem*> row;
            for (int c = 0; c < 2; ++c)
                row << new QStandardItem(q.value(c).toString());
            model.appendRow(row);
        }
    }
};

void paint(QWidget& w)
{
    w.repaint();
    QApplication::processEvents();
}

// Types the text's keys one by one into `box` and runs each search as the pause would; the
// slowest key's milliseconds.
double typeSlowest(QLineEdit* box, const QString& text, const std::function<void()>& afterSearch)
{
    TypingPause* pause = box->findChild<TypingPause*>();
    double slowest = 0;
    for (const QChar c : text) {
        QElapsedTimer key;
        key.start();
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        pause->runPending();
        afterSearch();
        slowest = qMax(slowest, key.nsecsElapsed() / 1e6);
    }
    return slowest;
}

// Types the text as a quick typist does, each key TypistGapMs after the one before with the
// program's events running meanwhile (the pause's searches among them), then waits for the
// search of the whole text to run and its rows to be painted; milliseconds from the last key.
double typeAndWait(QLineEdit* box, const QString& text, const std::function<void()>& afterSearch)
{
    TypingPause* pause = box->findChild<TypingPause*>();
    QElapsedTimer sinceLast;
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0) {
            QElapsedTimer gap;
            gap.start();
            while (gap.elapsed() < TypistGapMs)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const QChar c = text.at(i);
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        sinceLast.start();
        QApplication::sendEvent(box, &press);
    }
    while (pause->isPending())
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    afterSearch();
    return sinceLast.nsecsElapsed() / 1e6;
}

int runStep(const QString& step, const QString& url)
{
    std::unique_ptr<Database> db = Database::open(url);
    SetPayrollConnection(db.get());
    // Start-up has built the procedure catalogue and the schema's column kinds by the time a
    // picker opens: one read of a code list does that here, outside the clock.
    db->run(Statement(QStringLiteral("LookupCodeList")).text(QStringLiteral("objGender")));
    clsTabulon lists(*db);
    double ms = 0;
    QElapsedTimer timer;
    if (step == QLatin1String("selection-open")) {
        timer.start();
        frmEmployeeList picker;
        picker.RefreshList();
        picker.show();
        paint(picker);
        ms = timer.nsecsElapsed() / 1e6;
    } else if (step == QLatin1String("selection-open-bare")) {
        timer.start();
        BareDialog bare;
        bare.fill(*db, QLatin1String(SelectionSql), {});
        bare.dialog.show();
        paint(bare.dialog);
        ms = timer.nsecsElapsed() / 1e6;
    } else if (step == QLatin1String("selection-all")) {
        frmEmployeeList picker;
        timer.start();
        picker.RefreshList();
        picker.lvwMain->checkAll();
        int chars = 0;
        for (const QStringList& row : picker.lvwMain->checkedRows())
            chars += int(row.value(1).size());
        ms = chars > 0 ? timer.nsecsElapsed() / 1e6 : -1;
    } else if (step == QLatin1String("selection-all-bare")) {
        timer.start();
        QString sql = QLatin1String(SelectionSql);
        sql.chop(int(QStringLiteral(" LIMIT 200").size()));
        BareCursor q(QSqlDatabase::database(db->connectionName()), sql, {});
        QVector<QStringList> rows;
        while (q.next())
            rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                q.value(4).toString()};
        ms = timer.nsecsElapsed() / 1e6;
    } else if (step == QLatin1String("lookup-open")) {
        timer.start();
        frmLookupList dialog(LookupPickRequest{&lists.objEmployee(), QString(), false, QString(), User});
        dialog.show();
        paint(dialog);
        ms = timer.nsecsElapsed() / 1e6;
    } else if (step == QLatin1String("lookup-open-bare")) {
        timer.start();
        BareDialog bare;
        bare.fill(*db, bareLookupSql(*db, QString()), {});
        bare.dialog.show();
        paint(bare.dialog);
        ms = timer.nsecsElapsed() / 1e6;
    } else if (step == QLatin1String("lookup-common") || step == QLatin1String("lookup-nobody")) {
        frmLookupList dialog(LookupPickRequest{&lists.objEmployee(), QString(), false, QString(), User});
        dialog.show();
        paint(dialog);
        ms = typeSlowest(dialog.txtSearch, QLatin1String(step.endsWith(QLatin1String("common")) ? CommonName : Nobody),
                         [&] { touchFirstRows(*dialog.mshList->model()); paint(dialog); });
    } else if (step == QLatin1String("lookup-common-bare") || step == QLatin1String("lookup-nobody-bare")) {
        BareDialog bare;
        bare.fill(*db, bareLookupSql(*db, QString()), {});
        bare.dialog.show();
        paint(bare.dialog);
        const QString text = QLatin1String(step.contains(QLatin1String("common")) ? CommonName : Nobody);
        for (int k = 1; k <= text.size(); ++k) {
            QElapsedTimer key;
            key.start();
            bare.fill(*db, bareLookupSql(*db, text.left(k)), lookupValues(text.left(k)));
            paint(bare.dialog);
            ms = qMax(ms, key.nsecsElapsed() / 1e6);
        }
    } else if (step == QLatin1String("lookup-wait-common") || step == QLatin1String("lookup-wait-nobody")) {
        frmLookupList dialog(LookupPickRequest{&lists.objEmployee(), QString(), false, QString(), User});
        dialog.show();
        paint(dialog);
        ms = typeAndWait(dialog.txtSearch, QLatin1String(step.endsWith(QLatin1String("common")) ? CommonName : Nobody),
                         [&] { touchFirstRows(*dialog.mshList->model()); paint(dialog); });
    } else if (step == QLatin1String("lookup-wait-common-bare") || step == QLatin1String("lookup-wait-nobody-bare")) {
        BareDialog bare;
        bare.fill(*db, bareLookupSql(*db, QString()), {});
        bare.dialog.show();
        paint(bare.dialog);
        const QString text = QLatin1String(step.contains(QLatin1String("common")) ? CommonName : Nobody);
        timer.start();
        bare.fill(*db, bareLookupSql(*db, text), lookupValues(text));
        paint(bare.dialog);
        ms = timer.nsecsElapsed() / 1e6;
    } else if (step == QLatin1String("selection-wait") || step == QLatin1String("selection-wait-letter")
               || step == QLatin1String("selection-wait-again")) {
        frmEmployeeList picker;
        picker.RefreshList();
        picker.show();
        paint(picker);
        QApplication::processEvents();
        picker.txtSearch->setFocus();
        if (step.endsWith(QLatin1String("again"))) {
            typeAndWait(picker.txtSearch, QLatin1String(EarlierLetter), [&] { paint(picker); });
            picker.txtSearch->clear();
            // The clerk reads the rows before typing again.
            QElapsedTimer reading;
            reading.start();
            while (reading.elapsed() < TypistGapMs)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        ms = typeAndWait(picker.txtSearch, selectionText(step), [&] { paint(picker); });
    } else if (step == QLatin1String("selection-wait-bare") || step == QLatin1String("selection-wait-letter-bare")
               || step == QLatin1String("selection-wait-again-bare")) {
        BareDialog bare;
        bare.fill(*db, QLatin1String(SelectionSql), {});
        bare.dialog.show();
        paint(bare.dialog);
        const QString text = selectionText(step);
        if (step.contains(QLatin1String("again"))) {
            QHash<QString, QVariant> earlier;
            bareFindLastName(*db, QLatin1String(EarlierLetter), earlier);
        }
        timer.start();
        QHash<QString, QVariant> found;
        if (bareFindLastName(*db, text, found) >= 0)
            bare.fill(*db,
                      QStringLiteral("SELECT Empnum, Lastname FROM tbpMaster WHERE (Lastname, Firstname, Middlename, Empnum) >= "
                                     "(:L, :F, :M, :E) ORDER BY Lastname, Firstname, Middlename, Empnum LIMIT 30"),
                      found);
        paint(bare.dialog);
        ms = timer.nsecsElapsed() / 1e6;
    } else if (step == QLatin1String("selection-letter") || step == QLatin1String("selection-keys")
               || step == QLatin1String("selection-nobody")) {
        frmEmployeeList picker;
        picker.RefreshList();
        picker.show();
        paint(picker);
        QApplication::processEvents();   // the list's count, read once its first rows are shown
        const QString text = selectionText(step);
        picker.txtSearch->setFocus();
        ms = typeSlowest(picker.txtSearch, text, [&] { paint(picker); });
    } else if (step == QLatin1String("selection-letter-bare") || step == QLatin1String("selection-keys-bare")
               || step == QLatin1String("selection-nobody-bare")) {
        BareDialog bare;
        bare.fill(*db, QLatin1String(SelectionSql), {});
        bare.dialog.show();
        paint(bare.dialog);
        const QString text = selectionText(step);
        for (int k = 1; k <= text.size(); ++k) {
            QElapsedTimer key;
            key.start();
            // The rows shown from the one found, as a plain view scrolled to it shows them.
            QHash<QString, QVariant> found;
            if (bareFindLastName(*db, text.left(k), found) >= 0)
                bare.fill(*db,
                          QStringLiteral("SELECT Empnum, Lastname FROM tbpMaster WHERE (Lastname, Firstname, Middlename, Empnum) >= "
                                         "(:L, :F, :M, :E) ORDER BY Lastname, Firstname, Middlename, Empnum LIMIT 30"),
                          found);
            paint(bare.dialog);
            ms = qMax(ms, key.nsecsElapsed() / 1e6);
        }
    } else {
        return 1;
    }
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

    const QString self = app.applicationFilePath();
    for (int size : BenchSample::sizes(app)) {
        BenchSample::forEachBackend(size, [&](Database& db, const QString&) {
            db.run(Statement(QStringLiteral("sp_Personnel_SaveUserRights")).text(User).text(QStringLiteral("*")).text(QStringLiteral("*"))
                       .text(QStringLiteral("1")));
            PlannerStatistics::gather(db);
            const QString url = BenchSample::currentUrl();
            std::printf("  medians of %d rounds, each in a process of its own, ours and bare in turns; a key: the slowest of its keys\n",
                        Rounds);
            std::printf("  %-34s %10s %10s %8s\n", "", "ours ms", "bare ms", "ratio");
            const char* steps[][2] = {{"selection-open", "selection list opens"},
                                      {"selection-letter", "selection list, first letter"},
                                      {"selection-keys", "selection list, five keys"},
                                      {"selection-nobody", "selection list, a text nobody has"},
                                      {"selection-all", "selection list, every row"},
                                      {"lookup-open", "lookup list opens"},
                                      {"lookup-common", "lookup list, a common name"},
                                      {"lookup-nobody", "lookup list, a text nobody has"},
                                      {"selection-wait-letter", "selection list, after a first letter"},
                                      {"selection-wait-again", "  the same, searched before"},
                                      {"selection-wait", "selection list, after the last key"},
                                      {"lookup-wait-common", "lookup list, after the last key"},
                                      {"lookup-wait-nobody", "lookup, nobody, after the last key"}};
            for (const auto& [step, label] : steps) {
                const StepInChild::Medians m = StepInChild::mediansInTurns(
                    self, {QStringLiteral("--step"), QLatin1String(step), url},
                    {QStringLiteral("--step"), QLatin1String(step) + QStringLiteral("-bare"), url}, Rounds);
                std::printf("  %-34s %10.1f %10.1f %7.2fx\n", label, m.ours, m.bare, m.ours / m.bare);
                std::fflush(stdout);
            }
        });
    }
    return 0;
}
