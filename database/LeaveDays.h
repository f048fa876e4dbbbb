#pragma once
// The days a leave takes, counted the one way the ledger's totals and the employee file's
// balance check both count them: start and end day included, half of that for a half day.

#include "Currency.h"

#include <QDate>

class Recordset;

namespace LeaveCodes {
inline constexpr const char* Vacation = "801";
inline constexpr const char* Sick = "800";
} // namespace LeaveCodes

// Nothing (0) when a date is missing or the leave ends before it starts.
Currency LeaveDays(const QDate& start, const QDate& end, bool halfDay);

// The vacation and sick days used with pay, counted from rows of the leave ledger as its list
// heads them (columns "Leave", "Start", "End", "Half Day" and "Without Pay"; other codes and
// leaves without pay count for nothing).
struct LeaveDaysUsed {
    Currency vacation;
    Currency sick;
};
LeaveDaysUsed LeaveDaysUsedWithPay(const Recordset& ledger);

// Rows of the leave ledger or the advance list, as their lists head them, with the days each
// leave takes under "Days", counted as the totals count them ("3", "0.5"), in place of the
// row's stored fifth value (which every writer stores as "1").
Recordset WithDaysTaken(const Recordset& rows);
