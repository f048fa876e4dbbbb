#pragma once
// A report that could not be run or shown, as the clerk reads it: a database failure in the
// program's words (DatabaseFailureText), a value the clerk gave that it cannot print with, or a
// mistake of the report's definition said as one. The report file's path, the definition's own
// text and the driver's go to the message box's Details part (TellDetailsWith), never into its
// prompt.

#include <QString>
#include <exception>

QString ReportFailureText(const std::exception& failure, const QString& reportFile);
