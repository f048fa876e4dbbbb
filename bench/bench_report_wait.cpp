// What the progress window costs a report that keeps its database busy past a second, and how
// soon Cancel gives the program back. The report groups every row of a long count before its
// first row, as the pay summaries group every pay line of a period, so its first page waits
// for the whole statement. On each backend, medians of the rounds, in turns:
//   - ours: the first page as the program asks for it, under ReportWait (its window comes up
//     after a second, offscreen, and the program's events turn while the statement runs);
//   - plain: the same report's first page without the wait (the engine alone);
//   - bare: the first page's rows read by a bare lazy query of the same statement.
// Then the cancel: the window's Cancel pressed as it comes up, timed from the press to the
// end of the wait (the statement interrupted on its database).
//
//   bench_report_wait [sizes...]   (default 1000; PERSONNEL_BENCH_PG adds PostgreSQL)

#include "BareCursor.h"
#include "BenchSample.h"
#include "FirstPage.h"
#include "Median.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Rounds = 5;

const QString Grouping = QStringLiteral(
    "WITH RECURSIVE Counter AS (SELECT 1 AS N UNION ALL SELECT N + 1 FROM Counter WHERE N < 3000000)\n"
    "SELECT N - N / 1000 * 1000 AS \"Bucket\", COUNT(*) AS \"Numbers\" FROM Counter\n"
    " GROUP BY N - N / 1000 * 1000 ORDER BY 1\n");

QString writeDefinition(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("GROUPING.RPT"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(("[report]\ntitle: GROUPING\n[query]\n" + Grouping + "[columns]\nBucket | Bucket | 30\nNumbers | Numbers | 30 | right\n").toUtf8());
    return path;
}

// A view that stands in for nothing but the cancel: Cancel is pressed as the window comes up.
struct CancellingView final : ReportWaitView {
    CancellingView(qint64& pressedAt, const QElapsedTimer& clock, std::function<void()> cancel)
    {
        pressedAt = clock.nsecsElapsed();
        cancel();
    }
    void setProgress(int, int) override {}
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString definition = writeDefinition(dir);
    for (int size : BenchSample::sizes(app)) {
        BenchSample::forEachBackend(size, [&](Database& db, const QString&) {
            int pageRows = 0;
            {
                auto report = ReportDocument::open(definition);
                FirstPage::layOut(*report, db);
                pageRows = FirstPage::detailRows(*report);
            }
            QList<double> ours, plain, bare;
            for (int round = 0; round < Rounds; ++round) {
                QElapsedTimer t;
                t.start();
                {
                    auto report = ReportDocument::open(definition);
                    ReportWait::run(QStringLiteral("Preparing the report..."), [&](const ReportProgress&) {
                        report->run(db);
                        report->layOutUntil(0);
                    });
                }
                ours << t.nsecsElapsed() / 1e6;
                t.restart();
                {
                    auto report = ReportDocument::open(definition);
                    report->run(db);
                    report->layOutUntil(0);
                }
                plain << t.nsecsElapsed() / 1e6;
                t.restart();
                {
                    BareCursor q(QSqlDatabase::database(db.connectionName()), Grouping, {});
                    for (int i = 0; i < pageRows && q.next(); ++i)
                        (void)q.value(1);
                }
                bare << t.nsecsElapsed() / 1e6;
            }
            const double o = Median(ours), p = Median(plain), b = Median(bare);
            std::printf("  first page (%d rows), medians of %d rounds: ours %.1f ms, plain %.1f ms, bare %.1f ms; "
                        "ours/bare %.2fx, ours/plain %.2fx\n",
                        pageRows, Rounds, o, p, b, o / b, o / p);

            QList<double> cancels;
            for (int round = 0; round < Rounds; ++round) {
                QElapsedTimer clock;
                clock.start();
                qint64 pressedAt = -1;
                const ReportWait::ViewMaker previous = ReportWait::setViewMaker([&](const QString&, std::function<void()> cancel) {
                    return std::make_unique<CancellingView>(pressedAt, clock, std::move(cancel));
                });
                auto report = ReportDocument::open(definition);
                const bool finished = ReportWait::run(QStringLiteral("Preparing the report..."), [&](const ReportProgress&) {
                    report->run(db);
                    report->layOutUntil(0);
                });
                cancels << (clock.nsecsElapsed() - pressedAt) / 1e6;
                ReportWait::setViewMaker(previous);
                if (finished || pressedAt < 0)
                    std::printf("  the cancel did not stop the report\n");
            }
            std::printf("  Cancel to the program's own again: median %.1f ms, worst %.1f ms\n", Median(cancels),
                        *std::max_element(cancels.cbegin(), cancels.cend()));
            std::fflush(stdout);
        });
    }
    return 0;
}
