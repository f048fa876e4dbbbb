#pragma once
// A site's longest texts in every window: every name, title, remark and description the
// database holds (the code lists' descriptions among them) made as long as FullLength
// characters, its own text kept at its end so keys stay apart. The columns are read from the
// database's tables and told apart by the column registry (texts, not dates or amounts), so a
// new table's names and remarks are filled too. The copies the database keeps of a name
// follow it by their triggers.

class Database;

namespace FullLengthTexts {
// As long as the longest name a site gives a department ("DEPARTMENT OF OBSTETRICS AND
// GYNECOLOGY - OUTPATIENT SERVICES"), and then some.
inline constexpr int FullLength = 64;
// Fills every such column of every row; returns how many columns were filled.
int fill(Database& db);
} // namespace FullLengthTexts
