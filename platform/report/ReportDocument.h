#pragma once
// The report engine's report object: a definition opened from its file, the current values of
// its parameter fields, its query and the pages laid out from it.
// Rows stream from the query into the page layout as pages are wanted: the first page is
// there as soon as its rows are read, the rest follow on demand. The PDF and the spreadsheet
// read the query afresh and write as they read, so no report is held in memory twice.

#include "ReportDefinition.h"
#include "ReportLayout.h"
#include "ReportRows.h"
#include "ReportValues.h"

#include "database/ReadOnlyCursor.h"
#include "database/Statement.h"

#include <QDateTime>
#include <QVariant>
#include <memory>
#include <optional>

class Database;
class ReportResult;
class ReportPager;
class ReportRowBuilder;

class ReportDocument {
public:
    // An empty report: no definition, nothing to show.
    ReportDocument();

    // Opens a definition file; its fields take their defaults. Raises ReportError naming the file.
    static std::shared_ptr<ReportDocument> open(const QString& path);

    bool isEmpty() const { return !definition_.has_value(); }
    // The definition as it applies to the fields' current values: the conditional sections
    // whose condition holds in place of the plain ones (ReportDefinition::chosen).
    const ReportDefinition& definition() const { return *definition_; }
    QString filePath() const { return isEmpty() ? QString() : definition_->filePath; }
    QString title() const { return isEmpty() ? QString() : definition_->title; }

    // Gives the field of that name (any letter case) a value. A text or whole-number field
    // takes any value as its text (a whole-number field is checked when the report runs); a
    // date field takes a date, a "MM/dd/yyyy" text, or an empty text (no date). A value the
    // field refuses, or a name no field has, leaves everything as it was and gives false.
    bool setParameterValue(const QString& name, const QVariant& value);
    // Gives each field the caller's value of its name, as setParameterValue does: a name no
    // field has is not read, a field no value names keeps its default, a value a field refuses
    // leaves that field as it was.
    void fillParameters(const ReportValues& values);
    // The value of the field of that name: a QString for a text field, a QDate (null when empty)
    // for a date field; an invalid QVariant when there is no such field.
    QVariant parameterValue(const QString& name) const;

    // Runs the query with the fields' values bound by name (never spliced into the SQL) and
    // checks that it gives every column the report names; the rows are read as pages are laid
    // out. Raises DatabaseError or ReportError, both naming the file. The database must
    // outlive the report's further reading. `printedAt` is the moment the report is printed
    // for (its :Today and print date): now, unless a caller needs a fixed day.
    void run(Database& db, const QDateTime& printedAt = QDateTime::currentDateTime());
    bool hasRun() const { return db_ != nullptr; }
    // Makes ready, in the background, the connection the report's run on this database will
    // read on, its query read there once with the fields' current values (Database::prepareSelect):
    // a window calls it while the user is still choosing, so that the first page waits for its
    // rows alone. The run reads with the values it finds then. Raises nothing: what fails here,
    // the run meets and says.
    void prepareReading(Database& db) const;
    // Lays out, and forgets, the report's page without rows ("No records."), with the fields'
    // current values: its headings and lines measured in their fonts and the layout's own work
    // done once, while the user is still choosing, so that the first page waits for its rows
    // alone; and paints it unseen as the viewer will paint on screen (PreparePaintingOnScreen),
    // so that the viewer's first showing sets up no font. Reads nothing and leaves the report
    // as it was.
    void prepareLayout() const;
    QDateTime printedAt() const { return printedAt_; }

    // The whole body with groups and totals, read afresh from the query (checks and small uses).
    const ReportRows& rows();

    // The pages laid out so far, and on demand more of them. Each raises DatabaseError or
    // ReportError naming the file when the query fails on the way.
    const RenderedReport& pagesSoFar() const { return rendered_; }
    bool isLaidOut() const { return rendered_.complete; }
    // Lays out until page `page` (0-based) is there or the report ends; true when it is there.
    // `progress` hears of the rows read so far in the pass (of a summary: the groups summed).
    bool layOutUntil(int page, const ReportProgress& progress = {});
    // Lays out up to `rows` more rows of the query; true while some remain.
    bool layOutMore(int rows);
    // Stops laying out and lets go of the query; the pages so far stay on show. A page wanted
    // later lays the report out again from its first row.
    void stopLayout();

    // Whether the layout keeps each group heading with the page it starts on (the viewer's group
    // tree; the default). A viewer without the tree keeps none: a report with a group per
    // employee would hold a heading for every employee.
    void keepOutline(bool keep);

    // Every page, laid out now when they are not yet. `progress` hears of the pages laid out.
    const RenderedReport& render(const ReportProgress& progress = {});
    bool isRendered() const { return rendered_.complete; }

    // Each raises ReportError naming the file when it cannot be written. A report whose pages
    // are all laid out is painted from them; otherwise the query is read twice, once to count
    // the pages and once to paint them, and no page is kept. `progress` hears of the pages
    // painted (and their count), or of the workbook's rows written (the query's rows read).
    void saveAsPdf(const QString& path, const ReportProgress& progress = {});
    void exportToXlsx(const QString& path, const ReportProgress& progress = {});

    // The file an export to this name writes: the workbook is a real .xlsx, so a requested
    // ".xls" (or no extension at all) becomes ".xlsx".
    static QString spreadsheetFileName(const QString& requested);

    // The {Name} fields of templates: parameters, Today, PrintDate, PrintTime, Title.
    ReportFormat::FieldLookup fieldValues() const;

    ~ReportDocument();

private:
    // A pass over the query: its open result and what the rows feed.
    struct Reading;
    std::unique_ptr<ReportResult> openQuery() const;
    // The values the query binds: the fields' own and :Today.
    QHash<QString, SqlValue> boundValues() const;
    // What the first page waits for: the first rows, or every row ([report] first page).
    ReadOnlyCursor::RowsWanted rowsWanted() const;
    // For a pass of its own: the result run() opened while no row of it has been read (the
    // query is not run again; the layout starts over when a page is wanted), else openQuery().
    std::unique_ptr<ReportResult> takeOrOpenQuery();
    void startLayout();
    void forget();
    // A file to write that is the SQLite database the report read, or a file SQLite keeps
    // beside it, is refused (ReportError): only SQLite may open those.
    void refuseDatabaseFile(const QString& path) const;

    void choose();
    // Gives field k the value as setParameterValue does, without choosing the sections again.
    bool assign(int k, const QVariant& value);
    void valuesChanged();
    // Raises ReportError naming the field when a whole-number field holds anything else.
    void checkWholeNumbers() const;

    std::optional<ReportDefinition> source_;       // as the file says, conditional sections and all
    std::optional<ReportDefinition> definition_;   // as it applies to the fields' current values
    QVector<QVariant> values_;
    Database* db_ = nullptr;
    std::optional<ReportRows> rows_;
    RenderedReport rendered_;
    std::unique_ptr<Reading> layout_;   // the pass filling rendered_, while one is under way
    bool keepOutline_ = true;
    QDateTime printedAt_ = QDateTime::currentDateTime();
};
