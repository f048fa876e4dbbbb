#include "ReportWait.h"

#include "frmReportProgress.h"

#include "database/ReadWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

namespace {

ReportWait::ViewMaker& replacedMaker()
{
    static ReportWait::ViewMaker maker;
    return maker;
}

std::unique_ptr<ReportWaitView> makeView(const QString& label, std::function<void()> cancel)
{
    if (const ReportWait::ViewMaker& maker = replacedMaker())
        return maker(label, std::move(cancel));
    return std::make_unique<frmReportProgress>(label, std::move(cancel));
}

} // namespace

ReportWait::ViewMaker ReportWait::setViewMaker(ViewMaker maker)
{
    return std::exchange(replacedMaker(), std::move(maker));
}

bool ReportWait::run(const QString& label, const std::function<void(const ReportProgress&)>& work, const QString& counted,
                     const QString& countedOfTotal)
{
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<ReportWaitView> view;
    int done = 0;
    int total = 0;
    ReadWait* wait = nullptr;
    // What the window shows of the progress, as each turn comes: the bar, and the count; while
    // the reading says how far it has come itself (a summary's grouping), that.
    const auto show = [&] {
        if (!wait->toldWhat().isEmpty()) {
            view->setProgress(wait->toldCount(), 0);
            view->setCount(QStringLiteral("%1 %2").arg(QLocale().toString(wait->toldCount()), wait->toldWhat()));
            return;
        }
        view->setProgress(done, total);
        if (total <= 0 && done > 0 && !counted.isEmpty())
            view->setCount(QStringLiteral("%1 %2").arg(QLocale().toString(done), counted));
        else if (total > 0 && !countedOfTotal.isEmpty())
            view->setCount(QStringLiteral("%1 of %2 %3").arg(QLocale().toString(done), QLocale().toString(total), countedOfTotal));
        else
            view->setCount(QString());
    };
    ReadWait reading([&] {
        if (!view) {
            // Before the window is up nothing is handed on: a click then waits, as it would
            // for any work of the program, and the window's modality sees to it afterwards.
            if (clock.elapsed() < ShowAfterMs)
                return;
            view = makeView(label, [&wait] { wait->cancel(); });
        }
        show();
        QCoreApplication::processEvents(QEventLoop::AllEvents, ReadWait::TurnEveryMs);
    });
    wait = &reading;
    const ReportProgress progress = [&](int d, int t) {
        // The window follows at its next turn.
        done = d;
        total = t;
        if (!ReadWait::pulse())
            throw ReadCancelled();
    };
    try {
        work(progress);
    } catch (const ReadCancelled&) {
        return false;
    }
    return true;
}
