#pragma once
// The report parameters window as data: its tab strips, its filters (FormBuilder rows) and
// what each filter does (lists, keys, ranges). The window's control indexes:
// - text boxes: the code boxes 0 to 13 and 19 to 23 (txtReport(i)), the ages 30 and 31, the
//   S.O. numbers 32 and 33, the authorization remarks 40;
// - date boxes: the date range 0 and 1, the school year 2 and 3;
// - options: the pair of code box i is 2i and 2i + 1; the date range 50, ages 52, school
//   year 54, S.O. numbers 56, category 58 ("Internal") and 59 ("External").

#include "platform/ui/ReportParameterWindow.h"

namespace ReportOptionTables {

inline constexpr int AgeFrom = 30;
inline constexpr int SONumberFrom = 32;
inline constexpr int Remarks = 40;
inline constexpr int RangeFrom = 0;
inline constexpr int SchoolYearFrom = 2;
inline constexpr int DateOption = 50;
inline constexpr int AgeOption = 52;
inline constexpr int SchoolYearOption = 54;
inline constexpr int SONumberOption = 56;
inline constexpr int InternalCategory = 58;
// The page of the strips (numbered across them) that holds the authorization remarks.
inline constexpr int OthersPage = 3;

// The first option of the pair of code box `box`.
constexpr int optionOf(int box) { return 2 * box; }

const ReportParameterTable& Table();

} // namespace ReportOptionTables
