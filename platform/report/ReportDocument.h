#pragma once
// The report engine's report object: a definition opened from its file, the current values of
// its parameter fields, the rows its query gave, the pages laid out from them, and where its
// export goes. Printing, the PDF and the spreadsheet all come from the same rows and pages.

#include "ReportDefinition.h"
#include "ReportLayout.h"
#include "ReportRows.h"

#include <QDateTime>
#include <QVariant>
#include <memory>
#include <optional>

class Database;

// Where the export button sends the report without asking: a disk file, as a spreadsheet.
struct ReportExportOptions {
    static constexpr int DestinationDiskFile = 1;
    static constexpr int FormatExcel = 29;

    QString DiskFileName;
    int DestinationType = 0;
    int FormatType = 0;

    bool isPreset() const { return DestinationType == DestinationDiskFile && !DiskFileName.trimmed().isEmpty(); }
};

class ReportDocument {
public:
    // An empty report: no definition, nothing to show.
    ReportDocument() = default;

    // Opens a definition file; its fields take their defaults. Raises ReportError naming the file.
    static std::shared_ptr<ReportDocument> open(const QString& path);

    bool isEmpty() const { return !definition_.has_value(); }
    const ReportDefinition& definition() const { return *definition_; }
    QString filePath() const { return isEmpty() ? QString() : definition_->filePath; }
    QString title() const { return isEmpty() ? QString() : definition_->title; }

    int parameterCount() const { return int(values_.size()); }
    // Gives field k a value. A text field takes any value as its text; a date field takes a
    // date, a "MM/dd/yyyy" text, or an empty text (no date). A value the field refuses, or a
    // field that does not exist, leaves everything as it was and gives false.
    bool setParameterValue(int k, const QVariant& value);
    // A QString for a text field, a QDate (null when empty) for a date field.
    QVariant parameterValue(int k) const { return values_.value(k); }

    // Runs the query with the fields' values bound by name (never spliced into the SQL) and
    // works out the rows. Raises DatabaseError or ReportError, both naming the file.
    void run(Database& db);
    bool hasRun() const { return rows_.has_value(); }
    const ReportRows& rows() const { return *rows_; }
    QDateTime printedAt() const { return printedAt_; }

    // The pages, laid out on first use and kept.
    const RenderedReport& render(const ReportProgress& progress = {});
    bool isRendered() const { return rendered_.has_value(); }

    // Each raises ReportError naming the file when it cannot be written.
    void saveAsPdf(const QString& path, const ReportProgress& progress = {});
    void exportToXlsx(const QString& path) const;

    ReportExportOptions& ExportOptions() { return export_; }
    const ReportExportOptions& ExportOptions() const { return export_; }
    // The file an export to this name writes: the workbook is a real .xlsx, so a requested
    // ".xls" (or no extension at all) becomes ".xlsx".
    static QString spreadsheetFileName(const QString& requested);

    // The {Name} fields of templates: parameters, Today, PrintDate, PrintTime, Title.
    ReportFormat::FieldLookup fieldValues() const;

private:
    std::optional<ReportDefinition> definition_;
    QVector<QVariant> values_;
    std::optional<ReportRows> rows_;
    std::optional<RenderedReport> rendered_;
    QDateTime printedAt_ = QDateTime::currentDateTime();
    ReportExportOptions export_;
};
