#pragma once
// The bare side of a whole .xlsx export: a plain program that writes a grouped report straight
// from its query into a workbook with libxlsxwriter, as one would write it by hand for one
// report, with no report engine. It writes the cells the exported report has, in one pass over
// the rows, holding none of them:
//   - the header lines (company, address, title, period, the day printed on payroll pages),
//     the column captions under their widths, the paper and orientation;
//   - a heading for each group (groups within groups), the detail rows with dates as dates and
//     amounts (stored as whole ten-thousandths, database/Currency.h) as numbers in their
//     formats, each group's footer with its totals and the report's grand total when the report
//     has them, as numbers, then the signatures.
// The report is described as for the plain PDF (BarePlainPdf.h).

#include "BarePlainPdf.h"

#include <QFile>

#include <xlsxwriter.h>

namespace BarePlain {

class XlsxWriter {
public:
    XlsxWriter(const Report& r, const QString& path) : r_(r), path_(path) {}

    // Writes the workbook; returns the rows written.
    int write(BareCursor& q)
    {
        lxw_workbook_options options = {};
        options.constant_memory = LXW_TRUE;
        const QByteArray name = QFile::encodeName(path_);
        book_ = workbook_new_opt(name.constData(), &options);
        sheet_ = workbook_add_worksheet(book_, "Report");
        lxw_format* title = workbook_add_format(book_);
        format_set_bold(title);
        format_set_font_size(title, 13);
        bold_ = workbook_add_format(book_);
        format_set_bold(bold_);
        lxw_format* caption = workbook_add_format(book_);
        format_set_bold(caption);
        format_set_bottom(caption, LXW_BORDER_THIN);
        date_ = workbook_add_format(book_);
        format_set_num_format(date_, "mm/dd/yyyy");
        amount_ = workbook_add_format(book_);
        format_set_num_format(amount_, "#,##0.00");
        total_ = workbook_add_format(book_);
        format_set_bold(total_);
        format_set_num_format(total_, "#,##0.00");
        for (int c = 0; c < r_.columns.size(); ++c)
            worksheet_set_column(sheet_, lxw_col_t(c), lxw_col_t(c), r_.columns[c].widthMm / 2, nullptr);
        if (r_.orientation == QPageLayout::Landscape)
            worksheet_set_landscape(sheet_);
        worksheet_set_paper(sheet_, r_.paper == QPageSize::Legal ? 5 : 1);

        text(0, r_.companyName, title);
        text(0, r_.companyAddress, nullptr);
        text(0, r_.title, title);
        text(0, r_.period, nullptr);
        if (r_.periodAsHeading)
            text(0, QStringLiteral("Print Date: ") + QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")), nullptr);
        for (int c = 0; c < r_.columns.size(); ++c)
            worksheet_write_string(sheet_, row_, lxw_col_t(c), r_.columns[c].caption.toUtf8().constData(), caption);
        ++row_;
        worksheet_freeze_panes(sheet_, row_, 0);

        const bool totals = !r_.grandTotal.isEmpty();
        // Money summed in whole ten-thousandths, as stored, so no total drifts.
        GroupRun<qint64> run(r_.groups, int(r_.columns.size()));
        const auto close = [&](const QString& label, const QVector<qint64>& sums) { total(label, sums, totals); };
        while (q.next()) {
            run.enter(q, close, [&](int g) {
                const Group& group = r_.groups[g];
                if (group.heading)
                    text(0, QString(g * 2, QLatin1Char(' ')) + group.heading(q), bold_);
            });
            for (int c = 0; c < r_.columns.size(); ++c) {
                const Column& col = r_.columns[c];
                const QVariant v = q.value(col.field);
                if (v.isNull())
                    continue;
                switch (col.format) {
                case Format::Date: {
                    const QDate d = v.toDate();
                    lxw_datetime dt = {d.year(), d.month(), d.day(), 0, 0, 0};
                    worksheet_write_datetime(sheet_, row_, lxw_col_t(c), &dt, date_);
                    break;
                }
                case Format::Amount: {
                    const qint64 amount = v.toLongLong();
                    worksheet_write_number(sheet_, row_, lxw_col_t(c), Currency::fromRaw(amount).toDouble(), amount_);
                    if (totals && col.sum)
                        run.add(c, amount);
                    break;
                }
                case Format::Text:
                    worksheet_write_string(sheet_, row_, lxw_col_t(c), v.toString().toUtf8().constData(), nullptr);
                    break;
                }
            }
            ++row_;
            run.counted();
        }
        run.finish(close);
        if (run.rows() > 0) {
            if (totals)
                total(footerLabel(r_.grandTotal, run.rows()), run.grand(), true);
            // The signatures after a blank row: each line's parts side by side.
            ++row_;
            for (int k = 0; k < 3; ++k) {
                QStringList parts;
                for (const QStringList& signer : r_.signers)
                    if (!signer.value(k).isEmpty())
                        parts << signer.value(k);
                text(0, parts.join(QStringLiteral("   ")), nullptr);
            }
        }
        workbook_close(book_);
        return int(row_);
    }

private:
    void text(int column, const QString& s, lxw_format* format)
    {
        worksheet_write_string(sheet_, row_, lxw_col_t(column), s.toUtf8().constData(), format);
        ++row_;
    }

    // A footer's row: its label in the first column that has no total, the sums under theirs.
    void total(const QString& label, const QVector<qint64>& sums, bool withSums)
    {
        bool labelled = false;
        for (int c = 0; c < r_.columns.size(); ++c) {
            if (r_.columns[c].sum) {
                if (withSums)
                    worksheet_write_number(sheet_, row_, lxw_col_t(c), Currency::fromRaw(sums[c]).toDouble(), total_);
            } else if (!labelled) {
                worksheet_write_string(sheet_, row_, lxw_col_t(c), label.toUtf8().constData(), bold_);
                labelled = true;
            }
        }
        ++row_;
    }

    const Report& r_;
    QString path_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format *bold_ = nullptr, *date_ = nullptr, *amount_ = nullptr, *total_ = nullptr;
    lxw_row_t row_ = 0;
};

} // namespace BarePlain
