#pragma once
// What a database driver or the system says, as it shows in a text: its telltale words
// ("FATAL:", "connection to server at ...", "UNIQUE constraint failed", "Is the server
// running"). A message box says a failure in the program's words only, the driver's text going
// to its Details part: the scripted message boxes and the window sweeps refuse a prompt that
// holds any of them.

#include <QString>

// The first telltale of a driver's or the system's own text found in `text`, or empty.
QString DriverTextIn(const QString& text);

// The same, and a file's or folder's path ("/tmp/x/payroll.sqlite", "C:\REPORTS\A.rpt").
QString DriverTextOrPathIn(const QString& text);
