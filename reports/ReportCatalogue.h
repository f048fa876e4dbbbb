#pragma once
// The report catalogue: for each report code (1 to 148) the report's title, its definition
// file in the REPORTS folder and, for the general employee lists that share one file, the
// list keyword that tells them apart. Titles are shown exactly as written, blanks included.
// Codes 19, 54, 67 and 99 have no entry.

#include <QString>
#include <QStringList>
#include <optional>

struct ReportEntry {
    QString title;
    QString file;
    QString keyword;   // empty for every report but the general employee lists
};

namespace ReportCatalogue {

inline constexpr int FirstCode = 1;
inline constexpr int LastCode = 148;

// The entry of a code; nothing for a code without one (or outside 1 to 148).
std::optional<ReportEntry> entry(int code);
// Every report file the catalogue names, once each, in code order.
QStringList files();

} // namespace ReportCatalogue
