#pragma once
// Exports a report to a real .xlsx workbook: the page header's lines, the column captions,
// and the rows with numbers and dates as numbers and dates in the columns' formats, so a
// spreadsheet can go on computing with them.

#include "ReportRows.h"

#include <memory>

// Raises ReportError naming the file when it cannot be written. Creates the file's folder.
void ExportReportToXlsx(const ReportDefinition& def, const ReportRows& rows, const ReportFormat::FieldLookup& values,
                        const QString& path);

// The same workbook written a row at a time, as the rows come from the query.
class ReportXlsxFile {
public:
    // Writes the header lines and the captions. Raises ReportError naming the file.
    ReportXlsxFile(const ReportDefinition& def, const ReportFormat::FieldLookup& values, const QString& path);
    ~ReportXlsxFile();
    void add(const ReportRow& row);
    // Raises ReportError naming the file when it cannot be written.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
