#pragma once
// The bare side of the report benchmarks: what a plain Qt program does to show, print and
// export the rows a report query reads, with no report engine. It paints the chosen columns of
// each row with bare QPainter calls (a page of rows on an image, or every row into a QPdfWriter,
// a new page every `pageRows` rows) and writes them with bare libxlsxwriter calls.

#include "BareCursor.h"
#include "FirstPage.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QVector>

#include <xlsxwriter.h>

namespace BareReport {

// The query's columns a report shows, and their widths in millimetres as its definition has them.
struct Columns {
    QVector<int> column;
    QVector<double> widthMm;
};

inline QFont font(QPaintDevice* device)
{
    QFont f(QFont(QStringLiteral("Sans Serif"), 8), device);
    f.setPointSizeF(8.5);
    return f;
}

inline void paintRow(QPainter& p, const BareCursor& q, const Columns& columns, double y, double scale)
{
    double x = 36;
    for (int c = 0; c < columns.column.size(); ++c) {
        const double w = columns.widthMm[c] * 72 / 25.4;
        p.drawText(QRectF(x * scale, y * scale, w * scale, 12.75 * scale), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                   q.value(columns.column[c]).toString());
        x += w;
    }
}

// The first page on screen: the page's rows read and painted on an image of the paper's size.
inline void firstPage(BareCursor& q, const Columns& columns, int pageRows, QPageLayout::Orientation orientation)
{
    QImage image = FirstPage::blankPage(orientation);
    QPainter painter(&image);
    painter.setFont(font(&image));
    const double scale = image.logicalDpiX() / 72.0;
    for (int r = 0; r < pageRows && q.next(); ++r)
        paintRow(painter, q, columns, 80 + r * 12.75, scale);
}

// Every row into a PDF, `pageRows` to a page.
inline void pdf(BareCursor& q, const Columns& columns, int pageRows, QPageLayout::Orientation orientation, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientation, QMarginsF(), QPageLayout::Point));
    QPainter painter(&writer);
    painter.setFont(font(&writer));
    const double scale = writer.logicalDpiX() / 72.0;
    int r = 0;
    while (q.next()) {
        if (r == pageRows) {
            writer.newPage();
            r = 0;
        }
        paintRow(painter, q, columns, 80 + r * 12.75, scale);
        ++r;
    }
}

// Every row into a workbook, a row at a time.
inline void xlsx(BareCursor& q, const Columns& columns, const QString& path)
{
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook* book = workbook_new_opt(name.constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Report");
    lxw_row_t row = 0;
    while (q.next()) {
        for (int c = 0; c < columns.column.size(); ++c)
            worksheet_write_string(sheet, row, lxw_col_t(c), q.value(columns.column[c]).toString().toUtf8().constData(), nullptr);
        ++row;
    }
    workbook_close(book);
}

} // namespace BareReport
