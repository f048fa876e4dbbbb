#pragma once
// Exports a report to a real .xlsx workbook: the page header's lines, the column captions,
// and the rows with numbers and dates as numbers and dates in the columns' formats, so a
// spreadsheet can go on computing with them.

#include "ReportRows.h"

// Raises ReportError naming the file when it cannot be written. Creates the file's folder.
void ExportReportToXlsx(const ReportDefinition& def, const ReportRows& rows, const ReportFormat::FieldLookup& values,
                        const QString& path);
