#pragma once
// What the clerk sees while a report's work takes its time: asking for a report (until its
// first page is laid out), laying out or printing every page, writing a whole PDF or workbook.
// The work runs at once in the calling thread. A work that ends within ShowAfterMs shows
// nothing; past it, a progress window comes up over the program (modal, so nothing else is
// started meanwhile) with a bar and Cancel, and the work goes on under it: the database
// readings and the rows between them turn the program's events (ReadWait), so the window
// paints and Cancel is heard. Cancel stops the reading on its database at once (the statement
// is interrupted, not waited for) and the work ends without a word: run() gives false, the
// caller shows, prints and writes nothing more. When the window goes, the keyboard goes back
// to the window that asked.

#include "ReportLayout.h"

#include <QString>
#include <functional>
#include <memory>

// The progress window as ReportWait drives it.
class ReportWaitView {
public:
    virtual ~ReportWaitView() = default;
    // `total` 0: how much is left is not known, and the bar only shows that work goes on.
    virtual void setProgress(int done, int total) = 0;
    // What is done so far in words, when the work counts it ("1,250 rows read"); empty for none.
    virtual void setCount(const QString& text) { (void)text; }
};

namespace ReportWait {

constexpr int ShowAfterMs = 1000;

// Runs `work`, which may report its progress through the callback it is given (the callback
// raises ReadCancelled once the clerk cancelled). True when the work ended; false when the
// clerk cancelled it. Raises what the work raises otherwise (DatabaseError, ReportError).
// `counted` names what the work counts while its total is not known ("rows read"): the window
// then says how many are done ("1,250 rows read") beside its busy bar. `countedOfTotal` names
// what it counts once the total is known ("pages written"): "310 of 2,400 pages written" under
// the bar. While the reading tells how far it has come itself (ReadWait::tellRead: a summary
// read a turn of employees at a time), the window shows that count instead.
bool run(const QString& label, const std::function<void(const ReportProgress& progress)>& work,
         const QString& counted = {}, const QString& countedOfTotal = {});

// Makes the window the wait shows; `cancel` is what its Cancel does.
using ViewMaker = std::function<std::unique_ptr<ReportWaitView>(const QString& label, std::function<void()> cancel)>;
// Replaces the window (tests drive the wait without one); an empty maker restores the
// program's own. Gives the maker it replaced (empty for the program's own).
ViewMaker setViewMaker(ViewMaker maker);

} // namespace ReportWait
