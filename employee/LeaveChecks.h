#pragma once
// The employee file's checks of a ledger leave before it is saved: a new leave may not
// overlap a leave already in the ledger, and a vacation or sick leave with pay may not take
// more days than the employee has left.

#include "database/Recordset.h"
#include "platform/ui/TabEditorLogic.h"

#include <QDate>
#include <QString>

namespace LeaveChecks {

inline const QString ClashMessage =
    QStringLiteral("There is existing leave in the specified date range. Leave has NOT been saved.");
inline const QString InvalidRangeMessage = QStringLiteral("Invalid Date Range entered.");

struct Leave {
    QString code;
    QDate start, end;
    bool halfDay = false;
    bool withoutPay = false;
};

// Whether two leaves share a day; a leave that ends before it starts covers the days between
// its two dates.
bool Overlap(const QDate& start1, const QDate& end1, const QDate& start2, const QDate& end2);

// The clash refusal when the leave shares a day with a row of the ledger (start in column 2,
// end in column 3).
std::optional<TabEditorRefusal> Clash(const Recordset& ledger, const Leave& leave);

// The balance refusal of a vacation ("801") or sick ("800") leave with pay: the end before
// the start, or more days than allotted minus used. `allotted` and `used` are the boxes of the
// leave's kind as they read (a text that is no number counts as 0). `replaced` is the ledger
// row the leave is saved over, if any: its days are already in `used`, so they are given back.
std::optional<TabEditorRefusal> Balance(const Leave& leave, const QString& allotted, const QString& used,
                                        const Leave* replaced);

} // namespace LeaveChecks
