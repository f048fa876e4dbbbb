/*
 * Opens a report definition through the cache, holds one value per parameter field (dates as
 * QDate, the rest as text) and keeps definition_ as the source with its sections chosen for those
 * values. run() checks the values, records the database and print time, and starts a Reading,
 * which pulls result rows through a ReportRowBuilder into a ReportPager whose pages collect in
 * rendered_. Pages are laid out a few rows at a time (layOutMore, layOutUntil) or all at once
 * (render), while rows(), saveAsPdf and exportToXlsx each run the query again on their own
 * Reading. Any change of a value forgets every result and the database, so run() must come again
 * before anything is read.
 */
#include "ReportDocument.h"

#include "ReportDefinitionCache.h"
#include "ReportOutputFile.h"
#include "ReportPainter.h"
#include "ReportResult.h"
#include "ReportXlsx.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "database/ResultCursor.h"

#include <QFileInfo>
#include <QRegularExpression>

// One pass over the query: result rows -> report rows -> pages (or a spreadsheet).
struct ReportDocument::Reading {
    // Owned here; reset once the result ends, which closes it.
    std::unique_ptr<ReportResult> cursor;
    // Null for a reading that only gathers rows (rows(), the workbook).
    std::unique_ptr<ReportPager> pager;
    std::unique_ptr<ReportRowBuilder> rows;
    bool finished = false;
    // takeOrOpenQuery reuses the cursor of a layout only while this is still false.
    bool started = false;   // a row has been asked for
    int rowsRead = 0;

    // Reads up to `limit` result rows; false once the result has ended (and the rows are closed).
    bool read(int limit)
    {
        // Example: limit 1000 over 2500 rows returns true twice, then reads 500, finishes the
        // builder and pager and returns false.
        started = true;
        for (int i = 0; i < limit; ++i) {
            if (!cursor->next()) {
                rows->finish();
                if (pager)
                    pager->finish(rows->detailCount());
                finished = true;
                cursor.reset();
                return false;
            }
            rows->add(cursor->row());
            ++rowsRead;
        }
        return true;
    }
};

ReportDocument::ReportDocument() = default;

ReportDocument::~ReportDocument() = default;

std::shared_ptr<ReportDocument> ReportDocument::open(const QString& path)
{
    // The values are filled in the parameters' order, so values_[k] always belongs to
    // parameters[k].
    auto doc = std::make_shared<ReportDocument>();
    doc->source_ = ReportDefinitionCache::load(path);
    doc->definition_ = doc->source_;
    // A date default that cannot be resolved is stored as an invalid QDate, which is read as a
    // blank date.
    const QDate today = doc->printedAt_.date();
    for (const ReportParameterField& p : doc->definition_->parameters) {
        if (p.type == ReportParameterField::Type::Date)
            doc->values_ << QVariant(ReportFormat::resolveDate(p.defaultValue, today).value_or(QDate()));
        else
            doc->values_ << QVariant(p.defaultValue);
    }
    // Chosen after the defaults are in, so the first definition already fits them.
    doc->choose();
    return doc;
}

void ReportDocument::choose()
{
    // Always chosen from source_, never from the last choice, so sections replaced by one set of
    // values come back for another; with nothing to choose, definition_ stays as loaded.
    if (!source_->conditional.isEmpty() || !source_->groups.isEmpty() || !source_->filterClauses.isEmpty())
        definition_ = source_->chosen(fieldValues());
}

void ReportDocument::fillParameters(const ReportValues& values)
{
    if (isEmpty())
        return;
    // Names no field has give index -1 and are passed over; assign is called before `|| changed`
    // so every value is assigned.
    bool changed = false;
    for (auto v = values.cbegin(); v != values.cend(); ++v)
        changed = assign(definition_->parameterIndex(v.key()), v.value()) || changed;
    // The sections are chosen once for all the values (the choice does not change the fields).
    if (changed)
        valuesChanged();
}

bool ReportDocument::setParameterValue(const QString& name, const QVariant& value)
{
    // An unknown name or an unreadable date leaves values and results as they were.
    if (isEmpty() || !assign(definition_->parameterIndex(name), value))
        return false;
    valuesChanged();
    return true;
}

QVariant ReportDocument::parameterValue(const QString& name) const
{
    return isEmpty() ? QVariant() : values_.value(definition_->parameterIndex(name));
}

void ReportDocument::valuesChanged()
{
    // New values make earlier results stale, and may choose other sections.
    forget();
    choose();
    db_ = nullptr;
}

// Non-date values are kept as text; a date comes from a QDate or QDateTime, or from text read by
// DateText, where empty text stores a blank (invalid) date and unreadable text is refused without
// touching the stored value.
bool ReportDocument::assign(int k, const QVariant& value)
{
    if (isEmpty() || k < 0 || k >= values_.size())
        return false;
    if (definition_->parameters[k].type != ReportParameterField::Type::Date) {
        values_[k] = QVariant(value.toString());
    } else {
        QDate d;
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime) {
            d = ReportFormat::toDate(value);
        } else {
            const QString text = value.toString().trimmed();
            if (!text.isEmpty()) {
                d = DateText::toDate(text);
                if (!d.isValid())
                    return false;
            }
        }
        values_[k] = QVariant(d);
    }
    return true;
}

ReportFormat::FieldLookup ReportDocument::fieldValues() const
{
    // Captures this: the lookup must not outlive the document. Parameter fields are looked up
    // before the built-in names.
    return [this](const QString& name) -> std::optional<QVariant> {
        if (isEmpty())
            return std::nullopt;
        const int k = definition_->parameterIndex(name);
        if (k >= 0)
            return values_[k];
        if (name.compare(QLatin1String("Today"), Qt::CaseInsensitive) == 0)
            return QVariant(printedAt_.date());
        if (name.compare(QLatin1String("PrintDate"), Qt::CaseInsensitive) == 0)
            return QVariant(DateText::fromDate(printedAt_.date()));
        // Example: a print time of 14:05 gives "02:05 PM".
        if (name.compare(QLatin1String("PrintTime"), Qt::CaseInsensitive) == 0)
            return QVariant(printedAt_.time().toString(QStringLiteral("hh:mm AP")));
        if (name.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0)
            return QVariant(definition_->title);
        // PageNumber, PageCount and Count are not answered here.
        return std::nullopt;
    };
}

void ReportDocument::forget()
{
    // Drops the layout in progress, the gathered rows and the pages laid out.
    layout_.reset();
    rows_.reset();
    rendered_ = RenderedReport();
}

QHash<QString, SqlValue> ReportDocument::boundValues() const
{
    QHash<QString, SqlValue> bound;
    // Today comes from the print time, so a report run before midnight and printed after it still
    // reads the day it was run.
    bound.insert(QStringLiteral("Today"), SqlValue::date(printedAt_.date()));
    // A statement read in turns binds each turn's keys; read otherwise (made ready ahead), none.
    bound.insert(QStringLiteral("TurnFirst"), SqlValue::null());
    bound.insert(QStringLiteral("TurnLast"), SqlValue::null());
    // Whole numbers are bound as trimmed text: " 42 " binds "42".
    for (int k = 0; k < values_.size(); ++k) {
        const ReportParameterField& p = definition_->parameters[k];
        if (p.type == ReportParameterField::Type::Date)
            bound.insert(p.name, SqlValue::date(values_[k].toDate()));
        else if (p.type == ReportParameterField::Type::WholeNumber)
            bound.insert(p.name, SqlValue::text(values_[k].toString().trimmed()));
        else
            bound.insert(p.name, SqlValue::text(values_[k].toString()));
    }
    return bound;
}

ReadOnlyCursor::RowsWanted ReportDocument::rowsWanted() const
{
    // A report whose first page sums the whole result asks the database to plan for all rows;
    // others for the first rows soonest.
    return definition_->firstPageNeedsEveryRow ? ReadOnlyCursor::RowsWanted::All : ReadOnlyCursor::RowsWanted::First;
}

void ReportDocument::prepareReading(Database& db) const
{
    // statementsRead includes the statements that only give values, so each one the report may
    // read is made ready.
    if (!isEmpty())
        db.prepareSelect(definition_->statementsRead(db.backend()), boundValues(), rowsWanted());
}

void ReportDocument::prepareLayout() const
{
    if (isEmpty())
        return;
    (void)PrintedTitle(*definition_, fieldValues());
    ReportPage page;
    ReportPager pager(*definition_, fieldValues(), [&page](ReportPage&& laidOut) { page = std::move(laidOut); });
    pager.finish(0);
    PreparePaintingOnScreen(page, pager.pageLayout());
}

std::unique_ptr<ReportResult> ReportDocument::openQuery() const
{
    // Copied into the opener so each later statement binds the same values; `more` adds the values
    // or turn keys read along the way.
    const QHash<QString, SqlValue> bound = boundValues();
    // Needs db_ set by run(); openQuery is only reached after it.
    Database* db = db_;
    const QString source = definition_->filePath;
    const ReadOnlyCursor::RowsWanted wanted = rowsWanted();
    // Read while the pages are still being laid out (the workbook, a count of the pages), the
    // query goes on the layout's connection, in its transaction, while the layout waits: no
    // second server session is started for it.
    std::shared_ptr<CursorConnection> beside = layout_ && layout_->cursor ? layout_->cursor->setAside() : nullptr;
    return std::make_unique<ReportResult>(
        source, definition_->readings(db->backend()),
        [db, source, bound, wanted, beside](const QString& statement, const QHash<QString, SqlValue>& more) {
            if (more.isEmpty())
                return db->openSelect(source, statement, bound, wanted, beside);
            QHash<QString, SqlValue> values = bound;
            values.insert(more);
            return db->openSelect(source, statement, values, wanted, beside);
        },
        fieldValues(), definition_->computed, definition_->fieldsPrinted(), definition_->amountFields());
}

std::unique_ptr<ReportResult> ReportDocument::takeOrOpenQuery()
{
    // A layout opened by run() but not yet read from already ran the query: its cursor is taken
    // instead of running it twice.
    if (layout_ && !layout_->started && layout_->cursor) {
        std::unique_ptr<ReportResult> cursor = std::move(layout_->cursor);
        layout_.reset();   // a page wanted later lays the report out from a fresh run of the query
        return cursor;
    }
    return openQuery();
}

void ReportDocument::checkWholeNumbers() const
{
    // At most nine digits: every such number fits the databases' integers.
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]{1,9}$"));
    for (int k = 0; k < values_.size(); ++k) {
        const ReportParameterField& p = definition_->parameters[k];
        const QString value = values_[k].toString().trimmed();
        if (p.type != ReportParameterField::Type::WholeNumber || value.isEmpty() || whole.match(value).hasMatch())
            continue;
        // The clerk is told the field by its description, or by its name when it has none.
        const QString box = p.description.isEmpty() ? p.name : p.description;
        throw ReportError::refusal(QStringLiteral("%1 must be a whole number, not %2.").arg(box, DatabaseError::quoted(value)));
    }
}

void ReportDocument::run(Database& db, const QDateTime& printedAt)
{
    if (isEmpty())
        throw ReportError(QStringLiteral("There is no report to run."));
    // Checked before forgetting, so a refused value leaves the earlier pages on show.
    checkWholeNumbers();
    forget();
    db_ = nullptr;
    // Set before the layout starts, since the title, Today and the date defaults read it.
    printedAt_ = printedAt;
    db_ = &db;
    try {
        // Opening the layout runs the query and checks its columns; the rows are read as pages are wanted.
        startLayout();
    } catch (...) {
        // A failed run leaves nothing half laid out and no database, so the report must be run
        // again.
        forget();
        db_ = nullptr;
        throw;
    }
}

void ReportDocument::startLayout()
{
    // Pages arrive through the pager's callback, appended to rendered_ in order.
    rendered_ = RenderedReport();
    rendered_.title = PrintedTitle(*definition_, fieldValues());
    auto reading = std::make_unique<Reading>();
    reading->cursor = openQuery();
    reading->pager = std::make_unique<ReportPager>(*definition_, fieldValues(),
                                                   [this](ReportPage&& page) { rendered_.pages << std::move(page); });
    // A raw pointer for the row callback: the pager lives as long as the Reading that owns both.
    ReportPager* pager = reading->pager.get();
    pager->keepOutline(keepOutline_);
    reading->rows = std::make_unique<ReportRowBuilder>(*definition_, reading->cursor->columnNames(), fieldValues(),
                                                       [pager](const ReportRow& row) { pager->add(row); });
    rendered_.pageLayout = pager->pageLayout();
    layout_ = std::move(reading);
}

void ReportDocument::keepOutline(bool keep)
{
    keepOutline_ = keep;
    // Passed to a layout in progress as well as to any started later.
    if (layout_ && layout_->pager)
        layout_->pager->keepOutline(keep);
}

const ReportRows& ReportDocument::rows()
{
    if (!hasRun())
        throw ReportError(QStringLiteral("%1: the report has not been run.").arg(filePath()));
    // Runs the query once on its own, with no pager, and keeps every row until forget(); later
    // calls return the kept rows.
    if (!rows_) {
        Reading reading;
        reading.cursor = openQuery();
        ReportRows out;
        reading.rows = std::make_unique<ReportRowBuilder>(*definition_, reading.cursor->columnNames(), fieldValues(),
                                                          [&out](const ReportRow& row) { out.rows << row; });
        while (reading.read(1000)) {
        }
        out.detailCount = reading.rows->detailCount();
        rows_ = std::move(out);
    }
    return *rows_;
}

bool ReportDocument::layOutMore(int rows)
{
    if (rendered_.complete)
        return false;
    if (!hasRun())
        throw ReportError(QStringLiteral("%1: the report has not been run.").arg(filePath()));
    if (!layout_)
        startLayout();   // stopped earlier: from the first row again
    // A failed read drops the layout, so the next call starts again from the first row.
    try {
        if (layout_->read(rows))
            return true;
    } catch (...) {
        layout_.reset();
        throw;
    }
    // The layout is reset below, so the outline is taken from its pager first.
    if (keepOutline_)
        rendered_.outline = layout_->pager->outline();
    layout_.reset();
    // Only now is the page count known, to be filled into pages that print it.
    FillInPageCount(rendered_);
    return false;
}

bool ReportDocument::layOutUntil(int page, const ReportProgress& progress)
{
    // A page is there once the next one has begun (or the report has ended). Row by row, so that
    // no row past the one that begins the next page is read before the page shows.
    while (rendered_.pageCount() <= page && layOutMore(1)) {
        if (progress)
            progress(layout_->rowsRead, 0);
    }
    return page < rendered_.pageCount();
}

void ReportDocument::stopLayout()
{
    // A finished layout has nothing in progress to stop.
    if (layout_ && !rendered_.complete) {
        layout_.reset();
        // The pages so far stay on show; laying out again starts over and replaces them.
    }
}

const RenderedReport& ReportDocument::render(const ReportProgress& progress)
{
    if (!hasRun())
        throw ReportError(QStringLiteral("%1: the report has not been run.").arg(filePath()));
    if (!rendered_.complete && !layout_)
        startLayout();
    // 500 rows a step; progress gives the pages so far, with 0 for a total not yet known, then
    // pages over pages at the end.
    while (layOutMore(500)) {
        if (progress)
            progress(rendered_.pageCount(), 0);
    }
    if (progress)
        progress(rendered_.pageCount(), rendered_.pageCount());
    return rendered_;
}

void ReportDocument::refuseDatabaseFile(const QString& path) const
{
    // Only a SQLite database is a file of its own that an output could write over.
    if (!db_ || db_->url().backend != Backend::SQLite)
        return;
    // Paths compared as the file system resolves them (stat only; nothing is opened).
    const auto resolved = [](const QString& p) {
        const QFileInfo info(p);
        const QString canonical = info.canonicalFilePath();
        // A file not yet written has no canonical path, so its absolute path is compared.
        return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    };
    const QString target = resolved(path);
    const QString database = db_->url().path;
    // The empty suffix compares the database file itself.
    for (const char* companion : {"", "-wal", "-shm", "-journal"})
        if (target == resolved(database + QLatin1String(companion)))
            throw ReportError(QStringLiteral("%1 is the program's database file (or one SQLite keeps beside it) and "
                                             "cannot be written over. Choose another file name.")
                                  .arg(path));
}

void ReportDocument::saveAsPdf(const QString& path, const ReportProgress& progress)
{
    if (!hasRun())
        throw ReportError(QStringLiteral("%1: the report has not been run.").arg(filePath()));
    refuseDatabaseFile(path);
    // Written beside the file and put in its place once whole: a failure or a cancel leaves no part of it.
    ReportOutputFile output(path);
    // Pages already laid out are painted as they are, with no query run.
    if (rendered_.complete) {
        SaveReportAsPdf(rendered_, output.partPath(), progress);
        output.commit();
        return;
    }
    // First the page count, which the headers may print on every page.
    int pageCount = 0;
    QPageLayout pageLayout;
    {
        // First pass: pages are laid out and thrown away, only to count them.
        Reading counting;
        counting.cursor = takeOrOpenQuery();
        counting.pager = std::make_unique<ReportPager>(*definition_, fieldValues(), [](ReportPage&&) {}, true);
        counting.pager->keepOutline(false);
        ReportPager* pager = counting.pager.get();
        counting.rows = std::make_unique<ReportRowBuilder>(*definition_, counting.cursor->columnNames(), fieldValues(),
                                                           [pager](const ReportRow& row) { pager->add(row); });
        while (counting.read(1000)) {
        }
        pageCount = pager->pagesStarted();
        pageLayout = pager->pageLayout();
    }
    ReportPdfFile file(output.partPath(), PrintedTitle(*definition_, fieldValues()), pageLayout);
    int painted = 0;
    Reading painting;
    // Second pass on a fresh run of the query, painting each page as it is laid out, with the
    // count found above.
    painting.cursor = openQuery();
    painting.pager = std::make_unique<ReportPager>(*definition_, fieldValues(), [&](ReportPage&& page) {
        file.addPage(page, pageCount);
        ++painted;
        if (progress)
            progress(painted, pageCount);
    });
    painting.pager->keepOutline(false);
    ReportPager* pager = painting.pager.get();
    painting.rows = std::make_unique<ReportRowBuilder>(*definition_, painting.cursor->columnNames(), fieldValues(),
                                                       [pager](const ReportRow& row) { pager->add(row); });
    while (painting.read(1000)) {
    }
    // Closed before commit, so only a whole PDF takes the place of the file.
    file.close();
    output.commit();
}

void ReportDocument::exportToXlsx(const QString& path, const ReportProgress& progress)
{
    if (!hasRun())
        throw ReportError(QStringLiteral("%1: the report has not been run.").arg(filePath()));
    refuseDatabaseFile(path);
    ReportOutputFile output(path);
    // Rows go straight to the workbook with no pager; 100 rows a step so progress is shown often.
    Reading reading;
    reading.cursor = takeOrOpenQuery();
    ReportXlsxFile file(*definition_, fieldValues(), output.partPath());
    reading.rows = std::make_unique<ReportRowBuilder>(*definition_, reading.cursor->columnNames(), fieldValues(),
                                                      [&file](const ReportRow& row) { file.add(row); });
    while (reading.read(100)) {
        if (progress)
            progress(reading.rowsRead, 0);
    }
    file.close();
    output.commit();
}

// Examples: "Pay.xls" gives "Pay.xlsx", "Pay.XLSX" stays as it is, "Pay" and "Pay.csv" get ".xlsx"
// added.
QString ReportDocument::spreadsheetFileName(const QString& requested)
{
    const QFileInfo info(requested);
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return requested;
    if (suffix == QLatin1String("xls"))
        return requested + QLatin1Char('x');
    return requested + QStringLiteral(".xlsx");
}
