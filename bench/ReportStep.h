#pragma once
// One step of a report bench that has a plain writer beside the report, run in a process of its
// own (StepInChild): ours opens the report and paints its first page, or runs it and writes the
// whole PDF or workbook; the bare side reads the same rows (a BareCursor) and writes them with
// the bare writers. Prints "milliseconds peak-kilobytes". A step writing a file starts without
// one: writing over the file an earlier round left makes the file system write the new one out
// at close (ext4 does so for a file emptied and written again), which would time the disk.

#include "BareCursor.h"
#include "BareReportWriters.h"
#include "FirstPage.h"
#include "StepInChild.h"
#include "database/Database.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdio>

namespace ReportStep {

// `openReport()` gives the report with its values filled in; `bareQuery()` a cursor (a pointer
// to one) over the same rows.
template <class OpenReport, class BareQuery>
int run(const QString& step, Database& db, const QString& out, int pageRows, QPageLayout::Orientation orientation,
        const BareReport::Columns& columns, OpenReport openReport, BareQuery bareQuery)
{
    for (const char* file : {"/ours.pdf", "/bare.pdf", "/ours.xlsx", "/bare.xlsx"})
        QFile::remove(out + QLatin1String(file));
    QElapsedTimer timer;
    timer.start();
    if (step == QLatin1String("first")) {
        FirstPage::paint(*openReport(), db, orientation);
    } else if (step == QLatin1String("first-bare")) {
        BareReport::firstPage(*bareQuery(), columns, pageRows, orientation);
    } else if (step == QLatin1String("pdf")) {
        auto report = openReport();
        report->run(db);
        report->saveAsPdf(out + QStringLiteral("/ours.pdf"));
    } else if (step == QLatin1String("pdf-bare")) {
        BareReport::pdf(*bareQuery(), columns, pageRows, orientation, out + QStringLiteral("/bare.pdf"));
    } else if (step == QLatin1String("xlsx")) {
        auto report = openReport();
        report->run(db);
        report->exportToXlsx(out + QStringLiteral("/ours.xlsx"));
    } else if (step == QLatin1String("xlsx-bare")) {
        BareReport::xlsx(*bareQuery(), columns, out + QStringLiteral("/bare.xlsx"));
    } else {
        std::fprintf(stderr, "unknown step\n");
        return 1;
    }
    std::printf("%.3f %ld\n", timer.nsecsElapsed() / 1e6, StepInChild::peakKb());
    return 0;
}

} // namespace ReportStep
