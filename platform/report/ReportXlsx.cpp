/*
 * Writes a report into an .xlsx workbook through libxlsxwriter, one row after another. The Writer
 * class owns the workbook, prepares every column's formats once, and moves a single row cursor
 * down with each text line, the caption row and each report row. ReportXlsxFile wraps a Writer:
 * its constructor writes the header lines and the captions, add() writes rows, and close() adds
 * the footer and finishes the file. ExportReportToXlsx runs that sequence over a whole set of
 * rows. The workbook is opened in constant-memory mode, so rows must be written in rising order,
 * and the one ever-growing row_ keeps that order.
 */
#include "ReportXlsx.h"

#include "database/Currency.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <xlsxwriter.h>

namespace {

// Roughly one spreadsheet character per two millimetres of printed width.
constexpr double MillimetresPerCharacter = 2.0;

// Right wins over centre when both flags are set, and any other alignment becomes left:
// AlignRight|AlignHCenter gives right.
uint8_t alignmentOf(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return LXW_ALIGN_RIGHT;
    if (a & Qt::AlignHCenter)
        return LXW_ALIGN_CENTER;
    return LXW_ALIGN_LEFT;
}

class Writer {
public:
    Writer(const ReportDefinition& def, const QString& path) : def_(def), path_(path)
    {
        lxw_workbook_options options = {};
        // Rows are written in order, so the workbook need not hold them all in memory.
        options.constant_memory = LXW_TRUE;
        const QByteArray name = QFile::encodeName(path);
        book_ = workbook_new_opt(name.constData(), &options);
        // Throwing here leaves no half-made Writer behind, so no format call ever gets a null
        // workbook.
        if (!book_)
            throw ReportError(QStringLiteral("The spreadsheet file %1 could not be created.").arg(path));
        sheet_ = workbook_add_worksheet(book_, "Report");
        bold_ = workbook_add_format(book_);
        format_set_bold(bold_);
        title_ = workbook_add_format(book_);
        format_set_bold(title_);
        format_set_font_size(title_, 13);
        for (const ReportColumn& c : def.columns) {
            // What a column's format means is worked out once, not for every cell.
            dateColumn_ << (!c.format.isEmpty() && ReportFormat::isDateFormat(c.format));
            numberColumn_ << ReportFormat::isNumberFormat(c.format);
            detail_ << columnFormat(c, false);
            total_ << columnFormat(c, true);
            // Each column gets its own caption format, unlike the detail and total formats, which
            // may be shared.
            caption_ << workbook_add_format(book_);
            format_set_bold(caption_.last());
            format_set_align(caption_.last(), alignmentOf(c.alignment));
            format_set_bottom(caption_.last(), LXW_BORDER_THIN);
        }
        plainDate_ = workbook_add_format(book_);
        // Used for date values that turn up in columns not marked as dates.
        format_set_num_format(plainDate_, "mm/dd/yyyy");
        for (int c = 0; c < def.columns.size(); ++c)
            worksheet_set_column(sheet_, lxw_col_t(c), lxw_col_t(c), def.columns[c].widthMm / MillimetresPerCharacter, nullptr);
        if (def.orientation == QPageLayout::Landscape)
            worksheet_set_landscape(sheet_);
        // Any paper other than A4 or Legal gets code 1.
        worksheet_set_paper(sheet_, def.paper == QPageSize::A4 ? 9 : def.paper == QPageSize::Legal ? 5 : 1);
    }

    ~Writer()
    {
        // close() sets book_ to null before it closes, so the workbook is never closed twice.
        if (book_)
            workbook_close(book_);   // only on an error path: close() has taken it otherwise
    }

    // A line of text in the first column; a title line larger.
    void line(const QString& s, bool isTitle) { text(s, isTitle ? title_ : nullptr); }

    void text(const QString& s, lxw_format* format)
    {
        const QByteArray utf8 = s.toUtf8();
        worksheet_write_string(sheet_, row_, 0, utf8.constData(), format);
        ++row_;
    }

    void captions()
    {
        for (int c = 0; c < def_.columns.size(); ++c) {
            const QByteArray utf8 = def_.columns[c].caption.toUtf8();
            worksheet_write_string(sheet_, row_, lxw_col_t(c), utf8.constData(), caption_[c]);
        }
        ++row_;
        // Everything above row_ stays in view while scrolling: with two header lines and the
        // captions, row_ is 3 and the top three rows are frozen.
        worksheet_freeze_panes(sheet_, row_, 0);
    }

    void row(const ReportRow& r)
    {
        switch (r.kind) {
        case ReportRow::Kind::GroupHeader:
            // The label is indented by two spaces per level, so level 2 gets four spaces, and it
            // goes in the first column only.
            text(QString(r.level * 2, QLatin1Char(' ')) + r.label, bold_);
            return;
        case ReportRow::Kind::Detail:
            for (int c = 0; c < def_.columns.size(); ++c)
                cell(c, r.cells.value(c), detail_[c]);
            ++details_;
            break;
        case ReportRow::Kind::Subtotal:
        case ReportRow::Kind::GrandTotal: {
            // The label goes into the first column that has no total; if every column totals, the
            // label is not written.
            bool labelled = false;
            for (int c = 0; c < def_.columns.size(); ++c) {
                if (def_.columns[c].total != ReportColumn::Total::None) {
                    cell(c, r.cells.value(c), total_[c]);
                } else if (!labelled) {
                    const QByteArray utf8 = r.label.toUtf8();
                    worksheet_write_string(sheet_, row_, lxw_col_t(c), utf8.constData(), bold_);
                    labelled = true;
                }
            }
            break;
        }
        }
        ++row_;
    }

    // Counts detail rows only; close() uses the count to decide whether the footer is written.
    int details() const { return details_; }
    void skipRow() { ++row_; }

    void close()
    {
        // book_ is cleared first so the destructor does not close it again, even when the check
        // below throws.
        lxw_workbook* book = book_;
        book_ = nullptr;
        const lxw_error rc = workbook_close(book);
        if (rc != LXW_NO_ERROR)
            throw ReportError(QStringLiteral("The spreadsheet file %1 could not be written: %2.")
                                  .arg(path_, QString::fromUtf8(lxw_strerror(rc))));
    }

private:
    // Columns that look alike share one format object: the library keeps the index of a format
    // only on the first object that has it, and hashes every other look-alike again for each
    // cell written with it.
    lxw_format* columnFormat(const ReportColumn& c, bool bold)
    {
        const QString numberFormat = c.format.isEmpty() ? QString() : ReportFormat::spreadsheetFormat(c.format);
        const uint8_t align = alignmentOf(c.alignment);
        // A bold column, right-aligned, with format "0.00" gets a key like "1|<align>|0.00", so
        // equal columns find the same object.
        const QString key = QStringLiteral("%1|%2|%3").arg(int(bold)).arg(int(align)).arg(numberFormat);
        // value() returns null for an unknown key, which falls through to making a new format.
        if (lxw_format* known = columnFormats_.value(key))
            return known;
        lxw_format* f = workbook_add_format(book_);
        if (bold)
            format_set_bold(f);
        format_set_align(f, align);
        if (!numberFormat.isEmpty()) {
            const QByteArray fmt = numberFormat.toUtf8();
            format_set_num_format(f, fmt.constData());
        }
        columnFormats_.insert(key, f);
        return f;
    }

    // Numbers and dates go in as such; the rest as the report shows it.
    void cell(int c, const QVariant& value, lxw_format* format)
    {
        // Empty and null values leave the cell blank.
        if (!value.isValid() || value.isNull())
            return;
        const ReportColumn& col = def_.columns[c];
        const bool isText = value.typeId() == QMetaType::QString;
        const bool dateColumn = dateColumn_[c];
        // QDate values, and text in a date column, are tried as dates; text that does not parse
        // falls through to the number and text cases.
        if (value.typeId() == QMetaType::QDate || (isText && dateColumn)) {
            const QDate d = ReportFormat::toDate(value);
            if (d.isValid()) {
                lxw_datetime dt = {d.year(), d.month(), d.day(), 0, 0, 0};
                // A date column keeps its own format; elsewhere plainDate_ gives the date a
                // visible date format.
                worksheet_write_datetime(sheet_, row_, lxw_col_t(c), &dt, dateColumn ? format : plainDate_);
                return;
            }
        }
        // Non-text values, and text in a number column, are written as numbers when they convert
        // to an amount; otherwise they fall through to text.
        if (!isText || numberColumn_[c]) {
            if (const std::optional<Currency> amount = ReportFormat::toAmount(value)) {
                worksheet_write_number(sheet_, row_, lxw_col_t(c), amount->toDouble(), format);
                return;
            }
        }
        // Text with no column format is written as it stands; everything else is written the way
        // the report formats it.
        const QByteArray utf8 = (isText && col.format.isEmpty() ? value.toString() : ReportFormat::apply(value, col.format)).toUtf8();
        worksheet_write_string(sheet_, row_, lxw_col_t(c), utf8.constData(), format);
    }

    const ReportDefinition& def_;
    QString path_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* bold_ = nullptr;
    lxw_format* title_ = nullptr;
    lxw_format* plainDate_ = nullptr;
    QVector<bool> dateColumn_;
    QVector<bool> numberColumn_;
    QVector<lxw_format*> detail_;
    QVector<lxw_format*> total_;
    QVector<lxw_format*> caption_;
    QHash<QString, lxw_format*> columnFormats_;   // by bold, alignment and number format
    lxw_row_t row_ = 0;
    int details_ = 0;
};

// A header or footer line as one text: its cells apart, without what only a printed page
// has (its number).
QString sheetLine(const ReportTextLine& line, const ReportFormat::FieldLookup& values)
{
    QStringList parts;
    // A cell that mentions the page number or the page count is dropped whole, not just the field.
    for (const QString* cell : {&line.left, &line.center, &line.right}) {
        if (cell->isEmpty() || ReportFormat::mentions(*cell, QStringLiteral("PageNumber"))
            || ReportFormat::mentions(*cell, QStringLiteral("PageCount")))
            continue;
        parts << ReportFormat::expand(*cell, values);
    }
    // The cells are joined with three spaces; the result is empty when all of them were dropped,
    // and the constructor then skips the line.
    return parts.join(QStringLiteral("   "));
}

} // namespace

struct ReportXlsxFile::Impl {
    Impl(const ReportDefinition& def, const ReportFormat::FieldLookup& values, const QString& path)
        : def(def), values(values), writer(def, path)
    {
    }
    // Only a reference is kept, so the definition must outlive the file.
    const ReportDefinition& def;
    ReportFormat::FieldLookup values;
    Writer writer;
};

ReportXlsxFile::ReportXlsxFile(const ReportDefinition& def, const ReportFormat::FieldLookup& values, const QString& path)
{
    const QFileInfo info(path);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        throw ReportError(QStringLiteral("The folder %1 could not be created.").arg(info.absolutePath()));
    // The workbook is created only after its folder is sure to exist.
    impl_ = std::make_unique<Impl>(def, values, path);
    for (const ReportTextLine& line : def.pageHeader) {
        const QString text = sheetLine(line, values);
        if (!text.isEmpty())
            impl_->writer.line(text, line.style == ReportTextLine::Style::Title);
    }
    impl_->writer.captions();
}

ReportXlsxFile::~ReportXlsxFile() = default;

void ReportXlsxFile::add(const ReportRow& row)
{
    impl_->writer.row(row);
}

void ReportXlsxFile::close()
{
    // The closing lines follow the rows, as on paper.
    if (impl_->writer.details() > 0 && !impl_->def.reportFooter.isEmpty()) {
        impl_->writer.skipRow();
        for (const ReportTextLine& line : impl_->def.reportFooter)
            impl_->writer.line(sheetLine(line, impl_->values), line.style == ReportTextLine::Style::Title);
    }
    impl_->writer.close();
}

void ExportReportToXlsx(const ReportDefinition& def, const ReportRows& rows, const ReportFormat::FieldLookup& values,
                        const QString& path)
{
    // If add() or close() throws, the Writer's destructor still closes the workbook as the
    // exception leaves.
    ReportXlsxFile file(def, values, path);
    for (const ReportRow& r : rows.rows)
        file.add(r);
    file.close();
}
