#pragma once
// Report files are named the way the system has always named them ("REPORTS\NOSI.RPT",
// "EmployeeMiscsA2Z.rpt" for a file written EMPLOYEEMISCSA2Z.RPT): slash direction and
// letter case must not decide whether a file is found.

#include <QString>
#include <QStringList>

// The existing file that the path names, each part matched without regard to letter case
// (an exact match first) and with "\" read as "/". A relative path is tried against each
// base folder in turn. Empty when there is no such file.
QString FindFileIgnoringCase(const QString& path, const QStringList& baseFolders);
