// The report engine from a result to pages, PDF and spreadsheet: groups and totals, page
// breaks, page numbers, and the files written.
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportOutlineModel.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportRows.h"
#include "platform/report/ReportSpillFile.h"
#include "platform/report/ReportXlsx.h"
#include "support/ReportPageFit.h"

#include <QFile>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFontMetricsF>
#include <QImage>
#include <QtTest>

namespace {

const char* const StaffDefinition = R"([report]
title: STAFF
grand total: GRAND TOTAL ({Count})
[parameters]
Company
[query]
SELECT 1
[page header]
title: {Company}
line: {Title} | | Page {PageNumber} of {PageCount}
[page footer]
small: Printed {PrintDate}
[columns]
Empnum | No.    | 20 | left  |            | count
Name   | Name   | 60 | left  |            |
Hired  | Hired  | 25 | center| MM/dd/yyyy |
Salary | Salary | 30 | right | #,##0.00   | sum
[group]
field: Dept
header: Department {Dept}
footer: Total {Dept}: {Count}
)";

struct Employee {
    QString dept;
    QString empnum;
    QString name;
    QDate hired;
    Currency salary;
};

Recordset resultOf(const QVector<Employee>& staff)
{
    Recordset rs(QStringLiteral("fixture"), {"Dept", "Empnum", "Name", "Hired", "Salary"},
                 {ColumnKind::Text, ColumnKind::Text, ColumnKind::Text, ColumnKind::Date, ColumnKind::Amount});
    for (const Employee& e : staff)
        rs.appendRow({e.dept, e.empnum, e.name, e.hired, QVariant::fromValue(e.salary)});
    return rs;
}

// n employees spread over the departments in turn, sorted by department as a query would give them.
QVector<Employee> staffOf(int n, const QStringList& depts)
{
    QVector<Employee> staff;
    for (const QString& d : depts) {
        for (int i = 0; i < n; ++i) {
            if (i % depts.size() != depts.indexOf(d))
                continue;
            staff.push_back({d, QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("EMPLOYEE %1").arg(i),
                             QDate(2020, 1, 1).addDays(i), Currency::fromRaw(150000000 + 12345 * i)});
        }
    }
    return staff;
}

ReportFormat::FieldLookup values()
{
    return [](const QString& name) -> std::optional<QVariant> {
        if (name == QLatin1String("Company"))
            return QVariant(QStringLiteral("ST. JUDE HOSPITAL"));
        if (name == QLatin1String("Title"))
            return QVariant(QStringLiteral("STAFF"));
        if (name == QLatin1String("PrintDate"))
            return QVariant(QStringLiteral("01/02/2024"));
        return std::nullopt;
    };
}

ReportDefinition staffDefinition()
{
    return ReportDefinition::parse(QString::fromUtf8(StaffDefinition), QStringLiteral("STAFF.RPT"));
}

// A page's object in a PDF file.
const QRegularExpression& pageObject()
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return page;
}

// The PDF file a report is written to, as its bytes.
QByteArray writtenPdf(const RenderedReport& report, const QString& name)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    SaveReportAsPdf(report, path);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList texts(const ReportPage& page, ReportTextStyle style)
{
    QStringList out;
    for (const ReportItem& i : page.items) {
        if (i.style == style)
            out << i.text;
    }
    return out;
}

// A device that keeps where each text reaches its paint engine, at the PDF's 300 dots per inch:
// what a PDF writer is given to place.
class TextPlacements : public QPaintDevice {
public:
    struct Placed {
        QPointF at;
        QString text;
    };
    QVector<Placed> placed;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 2550;
        case PdmHeight: return 3300;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 300;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextPlacements* device) : QPaintEngine(AllFeatures), device_(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override { device_->placed.append({p, item.text()}); }
        Type type() const override { return User; }

    private:
        TextPlacements* device_;
    };
    mutable Engine engine_{this};
};

} // namespace

class tst_reportengine : public QObject {
    Q_OBJECT

private slots:
    void groupSubtotalsAndGrandTotal()
    {
        const QVector<Employee> staff = {
            {"ER", "000001", "ABAD", QDate(2020, 1, 6), *Currency::parse("15000.25")},
            {"ER", "000002", "BAUTISTA", QDate(2019, 5, 1), *Currency::parse("22000.5")},
            {"ER", "000003", "CRUZ", QDate(2021, 7, 9), *Currency::parse("18000")},
            {"ICU", "000004", "DIAZ", QDate(2018, 3, 2), *Currency::parse("30000.1")},
            {"ICU", "000005", "ESPINO", QDate(2022, 2, 2), *Currency::parse("0.05")},
            {"OR", "000006", "FLORES", QDate(2017, 9, 9), *Currency::parse("41000")},
        };
        const ReportRows rows = BuildReportRows(staffDefinition(), resultOf(staff), values());

        QMap<QString, Currency> sums;
        QMap<QString, int> counts;
        Currency all;
        for (const Employee& e : staff) {
            sums[e.dept] += e.salary;
            ++counts[e.dept];
            all += e.salary;
        }
        QStringList headings;
        QMap<QString, Currency> subtotals;
        for (const ReportRow& r : rows.rows) {
            if (r.kind == ReportRow::Kind::GroupHeader)
                headings << r.label;
            if (r.kind == ReportRow::Kind::Subtotal) {
                const QString dept = r.label.section(QLatin1Char(' '), 1, 1).chopped(1);
                subtotals[dept] = r.cells[3].value<Currency>();
                QCOMPARE(r.label, QStringLiteral("Total %1: %2").arg(dept).arg(counts[dept]));
                QCOMPARE(r.cells[0].toInt(), counts[dept]);
            }
        }
        QCOMPARE(headings, QStringList({"Department ER", "Department ICU", "Department OR"}));
        QCOMPARE(subtotals, sums);
        const ReportRow& grand = rows.rows.last();
        QCOMPARE(grand.kind, ReportRow::Kind::GrandTotal);
        QCOMPARE(grand.label, QStringLiteral("GRAND TOTAL (6)"));
        QCOMPARE(grand.cells[3].value<Currency>(), all);
        QCOMPARE(rows.detailCount, 6);
        // Each group closes right before the next one opens.
        QCOMPARE(rows.rows[4].kind, ReportRow::Kind::Subtotal);
        QCOMPARE(rows.rows[5].kind, ReportRow::Kind::GroupHeader);
    }

    void innerGroupsCloseWithTheOuter()
    {
        // The section stays "A" while the department changes: the section closes and opens again too.
        // Labels name the row's fields, its count, a parameter (Company; Dept, a column, before
        // one of the same name) and a field nothing gives, which stays as written.
        const ReportDefinition def = ReportDefinition::parse(
            QStringLiteral("[report]\ngrand total: {Company} {count:00} {Dept}\n[query]\nSELECT 1\n[columns]\nN | N | 10 | left | | count\n"
                           "[group]\nfield: Dept\n[group]\nfield: Section\nfooter: {Dept}/{Section} {Count} {Nobody:0.00}}\n"),
            QStringLiteral("X"));
        Recordset rs(QStringLiteral("x"), {"Dept", "Section", "N"}, {ColumnKind::Text, ColumnKind::Text, ColumnKind::Text});
        rs.appendRow({QStringLiteral("ER"), QStringLiteral("A"), QStringLiteral("1")});
        rs.appendRow({QStringLiteral("ER"), QStringLiteral("A"), QStringLiteral("2")});
        rs.appendRow({QStringLiteral("ICU"), QStringLiteral("A"), QStringLiteral("3")});
        const ReportRows rows = BuildReportRows(def, rs, values());
        QStringList shape;
        for (const ReportRow& r : rows.rows) {
            switch (r.kind) {
            case ReportRow::Kind::GroupHeader: shape << QStringLiteral("H%1:%2").arg(r.level).arg(r.label); break;
            case ReportRow::Kind::Detail: shape << QStringLiteral("D"); break;
            case ReportRow::Kind::Subtotal: shape << QStringLiteral("S%1:%2=%3").arg(r.level).arg(r.label).arg(r.cells[0].toInt()); break;
            case ReportRow::Kind::GrandTotal: shape << QStringLiteral("G:%1=%2").arg(r.label).arg(r.cells[0].toInt()); break;
            }
        }
        QCOMPARE(shape, QStringList({"H0:ER", "H1:A", "D", "D", "S1:ER/A 2 {Nobody:0.00}}=2", "S0:Subtotal=2", "H0:ICU", "H1:A",
                                     "D", "S1:ICU/A 1 {Nobody:0.00}}=1", "S0:Subtotal=1", "G:ST. JUDE HOSPITAL 03 {Dept}=3"}));
    }

    // Every row on one page, in order, under the page's header, the outline pointing at the
    // pages; and so in a long report too, whose later pages are kept in a file and read back
    // (each page count filled in), memory holding a few pages however many there are.
    // A page read back from the temporary file is the page laid out: every item's place, text,
    // alignment, style and size (a word set smaller to show whole stays smaller), and its rules.
    void pagesReadBackAsLaidOut()
    {
        ReportPages pages;
        const int count = ReportPages::InMemory + ReportPages::AtHand + 3;
        for (int p = 0; p < count; ++p) {
            ReportPage page;
            page.items << ReportItem{QRectF(36, 40 + p, 120.5, 12), QStringLiteral("page %1").arg(p), Qt::AlignRight,
                                     ReportTextStyle::Total, p % 2 == 0, 1.0}
                       << ReportItem{QRectF(160, 40, 30, 12), QStringLiteral("1,234,567.89"), Qt::AlignLeft,
                                     ReportTextStyle::Detail, false, 0.75};
            page.rules << QLineF(36, 52, 500, 52);
            pages << std::move(page);
        }
        for (int p = 0; p < count; ++p) {
            const ReportPage& page = pages[p];
            QCOMPARE(page.items.size(), 2);
            QCOMPARE(page.items[0].rect, QRectF(36, 40 + p, 120.5, 12));
            QCOMPARE(page.items[0].text, QStringLiteral("page %1").arg(p));
            QCOMPARE(page.items[0].alignment, Qt::AlignRight);
            QCOMPARE(page.items[0].style, ReportTextStyle::Total);
            QCOMPARE(page.items[0].needsPageCount, p % 2 == 0);
            QCOMPARE(page.items[0].fontScale, 1.0);
            QCOMPARE(page.items[1].fontScale, 0.75);
            QCOMPARE(page.rules, QVector<QLineF>{QLineF(36, 52, 500, 52)});
        }
    }

    void pagesHoldEveryRowOnce_data()
    {
        QTest::addColumn<int>("employees");
        QTest::newRow("a few pages") << 150;
        QTest::newRow("past the pages kept in memory") << 4000;
    }

    void pagesHoldEveryRowOnce()
    {
        QFETCH(int, employees);
        const ReportDefinition def = staffDefinition();
        const ReportRows rows = BuildReportRows(def, resultOf(staffOf(employees, {"ER", "ICU", "OR"})), values());
        const RenderedReport out = LayoutReport(def, rows, values());
        QVERIFY(out.pageCount() > 2);
        if (employees > 150)
            QVERIFY(out.pageCount() > ReportPages::InMemory + ReportPages::AtHand);

        const QRectF page = out.pageLayout.fullRectPoints();
        QStringList details;
        QStringList outline;
        for (int p = 0; p < out.pageCount(); ++p) {
            const ReportPage& pg = out.pages[p];
            QVERIFY(texts(pg, ReportTextStyle::Plain).contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(out.pageCount())));
            QCOMPARE(texts(pg, ReportTextStyle::Title), QStringList({"ST. JUDE HOSPITAL"}));
            QCOMPARE(texts(pg, ReportTextStyle::Caption), QStringList({"No.", "Name", "Hired", "Salary"}));
            QCOMPARE(texts(pg, ReportTextStyle::Small), QStringList({"Printed 01/02/2024"}));
            double lowestBody = 0;
            const ReportItem* last = nullptr;
            for (const ReportItem& i : pg.items) {
                QVERIFY2(page.adjusted(35, 35, -35, -35).contains(i.rect), qPrintable(i.text));
                if (i.style == ReportTextStyle::Detail && i.rect.x() < 50)   // the first column
                    details << i.text;
                if (i.style == ReportTextStyle::GroupHeader)
                    outline << QStringLiteral("%1@%2").arg(i.text).arg(p);
                if (i.style == ReportTextStyle::Detail || i.style == ReportTextStyle::GroupHeader || i.style == ReportTextStyle::Total) {
                    if (i.rect.y() >= lowestBody) {
                        lowestBody = i.rect.y();
                        last = &i;
                    }
                }
            }
            // A group heading is never the last row of a page.
            QVERIFY(last && last->style != ReportTextStyle::GroupHeader);
            QVERIFY(out.pages.pagesInMemory() <= ReportPages::InMemory + ReportPages::AtHand);
        }
        // A copy reads the same pages (the file is shared), and so do the painters.
        const RenderedReport copy = out;
        QCOMPARE(texts(copy.pages.last(), ReportTextStyle::Plain), texts(out.pages.last(), ReportTextStyle::Plain));
        QCOMPARE(int(QString::fromLatin1(writtenPdf(out, QStringLiteral("staff.pdf"))).count(pageObject())), out.pageCount());
        QStringList expected;
        for (const ReportRow& r : rows.rows) {
            if (r.kind == ReportRow::Kind::Detail)
                expected << r.cells[0].toString();
        }
        QCOMPARE(details, expected);
        QStringList outlined;
        for (const ReportOutlineEntry& e : out.outline)
            outlined << QStringLiteral("%1@%2").arg(e.label).arg(e.page);
        QCOMPARE(outlined, outline);
    }

    // The group tree nests each heading under the last heading of a lower level before it, and
    // gives back each one's label and page.
    void groupTreeNestsTheHeadings()
    {
        ReportOutline outline;
        const QList<std::pair<int, QString>> headings = {{0, "ER"}, {1, "ER / A"}, {1, "ER / B"}, {0, "ICU"},
                                                         {1, "ICU / A"}, {2, "ICU / A / 1"}, {1, "ICU / B"}, {0, "OR"}};
        for (int i = 0; i < headings.size(); ++i)
            outline.append(headings[i].first, headings[i].second, i * 10);
        ReportOutlineModel model;
        model.setOutline(outline);
        // Each heading's path of rows, top down, as the view finds it.
        QStringList found;
        const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int r = 0; r < model.rowCount(parent); ++r) {
                const QModelIndex i = model.index(r, 0, parent);
                QCOMPARE(model.parent(i), parent);
                found << QStringLiteral("%1@%2").arg(i.data().toString()).arg(i.data(Qt::UserRole).toInt());
                walk(i);
            }
        };
        walk(QModelIndex());
        QCOMPARE(found, QStringList({"ER@0", "ER / A@10", "ER / B@20", "ICU@30", "ICU / A@40", "ICU / A / 1@50", "ICU / B@60", "OR@70"}));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.rowCount(model.index(1, 0)), 2);
        QVERIFY(!model.index(3, 0).isValid());
    }

    // A heading per employee of a long report: past the first headings the labels go to a file
    // and come back right (in any order, through a copy made half way, through the tree's model),
    // memory holding a few of them however many there are.
    void longOutlineKeepsItsLabelsInAFile()
    {
        const auto labelOf = [](int i) {
            // Of every length, empty ones and texts beyond Latin-1 among them.
            return i % 97 == 0 ? QString() : QStringLiteral("DELA CRUZ, JOSÉ %1 Ñ 漢 ").arg(i).repeated(1 + i % 5);
        };
        constexpr int n = 20000;
        ReportOutline outline;
        for (int i = 0; i < n / 2; ++i)
            outline.append(i % 2, labelOf(i), i / 40);
        const ReportOutline half = outline;
        for (int i = n / 2; i < n; ++i)
            outline.append(i % 2, labelOf(i), i / 40);
        QCOMPARE(outline.size(), n);
        QCOMPARE(half.size(), n / 2);
        for (int i = n - 1; i >= 0; i -= 7)
            QCOMPARE(outline.label(i), labelOf(i));
        for (int i = 0; i < n; ++i) {
            QCOMPARE(outline.label(i), labelOf(i));
            QCOMPARE(outline.page(i), i / 40);
        }
        for (int i = 0; i < n / 2; ++i)
            QCOMPARE(half.label(i), labelOf(i));
        QVERIFY(outline.labelsInMemory() <= ReportOutline::InMemory + ReportOutline::AtHand);
        QVERIFY(half.labelsInMemory() <= ReportOutline::InMemory + ReportOutline::AtHand);

        ReportOutlineModel model;
        model.setOutline(outline);
        QCOMPARE(model.rowCount(), n / 2);
        const QModelIndex last = model.index(n / 2 - 1, 0);
        QCOMPARE(last.data().toString(), labelOf(n - 2));
        QCOMPARE(model.index(0, 0, last).data().toString(), labelOf(n - 1));
        QCOMPARE(model.index(0, 0, last).data(Qt::UserRole).toInt(), (n - 1) / 40);
    }

    // A record appended after one was read back goes at the end, not over the next record; once
    // the file refuses a record (a full disk) it takes no more, and what it holds still reads back.
    void spillFileAppendsOnlyAndStopsAtARefusal()
    {
        const auto text = [](const QByteArray& bytes) {
            return [bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); };
        };
        const auto readBack = [](QIODevice* file, int length) { return file ? file->read(length) : QByteArray("(none)"); };
        ReportSpillFile spill;
        QCOMPARE(spill.append(text("first")), 0);
        QCOMPARE(spill.append(text("second")), 5);
        QCOMPARE(readBack(spill.at(0), 5), QByteArray("first"));
        QCOMPARE(spill.append(text("third")), 11);
        QCOMPARE(readBack(spill.at(5), 6), QByteArray("second"));
        QCOMPARE(spill.append([](QIODevice&) { return false; }), -1);
        QCOMPARE(spill.append(text("fourth")), -1);
        QCOMPARE(readBack(spill.at(11), 5), QByteArray("third"));
    }

    // A list whose rows end at or near a page's foot: the total and the signatures never make
    // a page of their own, they take the last rows with them; every row still prints once, in
    // order, and the pass that only counts pages counts as many.
    void closingBlockTakesTheLastRowsAlong()
    {
        const ReportDefinition def = ReportDefinition::parse(
            QStringLiteral("[report]\ngrand total: TOTAL ({Count})\n[query]\nSELECT 1\n[page header]\ntitle: LIST\n"
                           "[columns]\nEmpnum | No. | 20 | left | | count\nName | Name | 60\n"
                           "[report footer]\nline: Prepared by: | Approved by:\nline: CLERK | ADMINISTRATOR\n"),
            QStringLiteral("LIST.RPT"));
        // How many rows a page holds.
        const RenderedReport full = LayoutReport(def, BuildReportRows(def, resultOf(staffOf(200, {"ER"})), values()), values());
        const int perPage = int(texts(full.pages[0], ReportTextStyle::Detail).size()) / 2;
        QVERIFY(perPage > 10);

        // From everything fitting on one page to the rows filling it and one more.
        for (int n = perPage - 3; n <= perPage + 1; ++n) {
            const ReportRows rows = BuildReportRows(def, resultOf(staffOf(n, {"ER"})), values());
            const RenderedReport out = LayoutReport(def, rows, values());
            QStringList printed;
            for (int p = 0; p < out.pageCount(); ++p) {
                const QStringList details = texts(out.pages[p], ReportTextStyle::Detail);
                const bool closing = !texts(out.pages[p], ReportTextStyle::Total).isEmpty()
                                  || texts(out.pages[p], ReportTextStyle::Plain).contains(QStringLiteral("Prepared by:"));
                QVERIFY2(!closing || !details.isEmpty(), qPrintable(QStringLiteral("%1 rows: page %2 holds no row").arg(n).arg(p + 1)));
                for (int i = 0; i < details.size(); i += 2)
                    printed << details.at(i);
            }
            QStringList expected;
            for (const Employee& e : staffOf(n, {"ER"}))
                expected << e.empnum;
            QCOMPARE(printed, expected);
            QVERIFY(texts(out.pages.last(), ReportTextStyle::Total).contains(QStringLiteral("TOTAL (%1)").arg(n)));

            int counted = 0;
            ReportPager pager(def, values(), [&counted](ReportPage&&) { ++counted; }, true);
            for (const ReportRow& r : rows.rows)
                pager.add(r);
            pager.finish(rows.detailCount);
            QCOMPARE(counted, out.pageCount());
        }
    }

    void columnsWiderThanThePaperAreNarrowed()
    {
        const ReportDefinition def = ReportDefinition::parse(
            QStringLiteral("[query]\nSELECT 1\n[columns]\nA | A | 150\nB | B | 150 | right\n"), QStringLiteral("X"));
        Recordset rs(QStringLiteral("x"), {"A", "B"}, {ColumnKind::Text, ColumnKind::Text});
        rs.appendRow({QStringLiteral("left"), QStringLiteral("right")});
        const RenderedReport out = LayoutReport(def, BuildReportRows(def, rs, values()), values());
        const double right = out.pageLayout.fullRectPoints().width() - ReportStyle::MarginPoints;
        for (const ReportItem& i : out.pages[0].items)
            QVERIFY(i.rect.right() <= right + 0.01);
    }

    // A label longer than its room (a letter's sentence in a group's footer) takes as many
    // lines as it needs, broken between words, each within the room; the rows after it move down.
    void longLabelsWrapOntoLinesOfTheirOwn()
    {
        const ReportDefinition def = ReportDefinition::parse(
            QStringLiteral("[query]\nSELECT 1\n[columns]\nName | Name | 40\n"
                           "[group]\nfield: Name\nheader: To: {Name}\nfooter: {Sentence}\n"),
            QStringLiteral("X"));
        const QString sentence = QStringLiteral("You are hereby appointed ADMINISTRATIVE OFFICER IV, OFFICE OF THE MEDICAL "
                                                "CENTER CHIEF, effective January 15, 2024, at a basic monthly salary of P 45,203.00.");
        Recordset rs(QStringLiteral("x"), {"Name", "Sentence"}, {ColumnKind::Text, ColumnKind::Text});
        rs.appendRow({QStringLiteral("CRUZ"), sentence});
        rs.appendRow({QStringLiteral("DIAZ"), QStringLiteral("Short.")});
        const RenderedReport out = LayoutReport(def, BuildReportRows(def, rs, values()), values());
        QStringList lines;
        double room = 0, lastBottom = 0, shortTop = 0;
        for (const ReportItem& i : out.pages[0].items) {
            if (i.style != ReportTextStyle::Total)
                continue;
            if (i.text == QLatin1String("Short.")) {
                shortTop = i.rect.top();
                continue;
            }
            lines << i.text;
            room = i.rect.width();
            QVERIFY2(i.rect.top() >= lastBottom - 0.01, qPrintable(i.text));
            lastBottom = i.rect.bottom();
            QImage points(1, 1, QImage::Format_ARGB32);   // a dot a point
            points.setDotsPerMeterX(2835);
            points.setDotsPerMeterY(2835);
            QVERIFY2(QFontMetricsF(ReportStyle::font(i.style), &points).horizontalAdvance(i.text) <= room + 1, qPrintable(i.text));
        }
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(QLatin1Char(' ')), sentence);
        QVERIFY(shortTop >= lastBottom - 0.01);
    }

    // A cell wider than its column prints whole: words on lines of their own (the row grows and
    // the next row starts under it), a word without room to break (an amount, an address) a
    // size smaller, and a word too long even for the smallest size broken where it must.
    void cellsWiderThanTheirColumnPrintWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");   // -n: n or more
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits") << "RADIOLOGY" << 1 << false;
        QTest::newRow("words") << "OBSTETRICS AND GYNECOLOGY" << 2 << false;
        QTest::newRow("one word") << "1,143,844,990,000.99" << 1 << true;
        QTest::newRow("a word past the smallest size") << "angelica.mendoza.villanueva.delacruz@mail.example" << -2 << true;
    }
    void cellsWiderThanTheirColumnPrintWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, smaller);
        const ReportDefinition def = ReportDefinition::parse(
            QStringLiteral("[query]\nSELECT 1\n[columns]\nNo | No. | 15\nText | Text | 30 | right\n"), QStringLiteral("X"));
        Recordset rs(QStringLiteral("x"), {"No", "Text"}, {ColumnKind::Text, ColumnKind::Text});
        rs.appendRow({QStringLiteral("1"), text});
        rs.appendRow({QStringLiteral("2"), QStringLiteral("next")});
        const RenderedReport out = LayoutReport(def, BuildReportRows(def, rs, values()), values());
        QStringList printed;
        double bottom = 0, nextTop = 0;
        for (const ReportItem& i : out.pages[0].items) {
            if (i.style != ReportTextStyle::Detail)
                continue;
            if (i.text == QLatin1String("2"))
                nextTop = i.rect.top();
            if (i.text == QLatin1String("1") || i.text == QLatin1String("2") || i.text == QLatin1String("next"))
                continue;
            printed << i.text;
            bottom = i.rect.bottom();
            QCOMPARE(i.fontScale < 1.0, smaller);
            QCOMPARE(i.alignment, Qt::AlignRight);
        }
        QVERIFY2(lines > 0 ? printed.size() == lines : printed.size() >= -lines, qPrintable(printed.join(QLatin1Char('|'))));
        QCOMPARE(printed.join(text.contains(QLatin1Char(' ')) ? QStringLiteral(" ") : QString()), text);
        QVERIFY(nextTop >= bottom - 0.01);
        QStringList problems;
        for (const ReportPage& page : out.pages)
            problems << ReportPageProblems(page);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void emptyResultGivesOnePage()
    {
        const ReportDefinition def = staffDefinition();
        const ReportRows rows = BuildReportRows(def, resultOf({}), values());
        const RenderedReport out = LayoutReport(def, rows, values());
        QCOMPARE(out.pageCount(), 1);
        QVERIFY(texts(out.pages[0], ReportTextStyle::Plain).contains(QStringLiteral("No records.")));
        // Nothing to total: no grand total under "No records." (nor in the rows the spreadsheet writes).
        QVERIFY(texts(out.pages[0], ReportTextStyle::Total).isEmpty());
        QVERIFY(rows.rows.isEmpty());
        QVERIFY(texts(out.pages[0], ReportTextStyle::Plain).contains(QStringLiteral("Page 1 of 1")));
    }

    void missingColumnNamesTheFile()
    {
        Recordset rs(QStringLiteral("x"), {"Dept", "Empnum"}, {ColumnKind::Text, ColumnKind::Text});
        try {
            BuildReportRows(staffDefinition(), rs, values());
            QFAIL("a missing column passed");
        } catch (const ReportError& e) {
            QCOMPARE(e.message(), QStringLiteral("STAFF.RPT: the query gives no column Name"));
        }
    }

    void pdfHasThePages()
    {
        const ReportDefinition def = staffDefinition();
        const RenderedReport out = LayoutReport(def, BuildReportRows(def, resultOf(staffOf(120, {"ER", "OR"})), values()), values());
        const QByteArray pdf = writtenPdf(out, QStringLiteral("out/staff.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(int(QString::fromLatin1(pdf).count(pageObject())), out.pageCount());
    }

    // The PDF's title property is the title the pages print, not the definition's fixed one: a
    // file shared by many reports prints the title its caller gives.
    void printedTitleIsThePagesTitle_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the caller's title under the company") << "title: {CompanyName}\ntitle: {ReportTitle}\nsmall: {Period}"
                                                             << "SALARIES AND WAGES BY DEPARTMENT";
        QTest::newRow("a fixed title") << "title: REPORT OF EMPLOYEE TRAININGS" << "REPORT OF EMPLOYEE TRAININGS";
        QTest::newRow("the company alone") << "title: {CompanyName}\nline: {ReportTitle}" << "LIST OF EMPLOYEES";
        QTest::newRow("an empty title line") << "title: {CompanyName}\ntitle: {Blank}" << "LIST OF EMPLOYEES";
        QTest::newRow("no header") << "" << "LIST OF EMPLOYEES";
    }
    void printedTitleIsThePagesTitle()
    {
        QFETCH(QString, header);
        QFETCH(QString, expected);
        const ReportDefinition def = ReportDefinition::parse(
            QStringLiteral("[report]\ntitle: LIST OF EMPLOYEES\n[parameters]\nCompanyName\nReportTitle\nPeriod\nBlank\n"
                           "[query]\nSELECT 1\n[page header]\n%1\n[columns]\nName | Name | 60 | left | |\n").arg(header),
            QStringLiteral("MISC.RPT"));
        const ReportFormat::FieldLookup fields = [](const QString& name) -> std::optional<QVariant> {
            if (name == QLatin1String("CompanyName"))
                return QVariant(QStringLiteral("ST. JUDE HOSPITAL"));
            if (name == QLatin1String("ReportTitle"))
                return QVariant(QStringLiteral("SALARIES AND WAGES BY DEPARTMENT"));
            if (name == QLatin1String("Blank") || name == QLatin1String("Period"))
                return QVariant(QString());
            return std::nullopt;
        };
        QCOMPARE(PrintedTitle(def, fields), expected);

        Recordset rs(QStringLiteral("fixture"), {"Name"}, {ColumnKind::Text});
        rs.appendRow({QStringLiteral("CRUZ, ANA")});
        const RenderedReport out = LayoutReport(def, BuildReportRows(def, rs, fields), fields);
        const QByteArray pdf = writtenPdf(out, QStringLiteral("titled.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        // The document information holds the title in UTF-16 (big-endian, with its mark).
        QByteArray utf16("\xFE\xFF", 2);
        for (QChar c : expected)
            utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xFF);
        const QByteArray hex = utf16.toHex().toUpper();
        QVERIFY2(pdf.contains(utf16) || pdf.toUpper().contains(hex), qPrintable(expected));
    }

    // The painter draws a text the fonts say surely fits without measuring it: such a text
    // must never be wider than its place (it would run into the next column uncut), and an
    // ordinary cell must be told to fit (else every cell is shaped twice).
    void surelyFitsNeverUnderstates()
    {
        QImage device(10, 10, QImage::Format_RGB32);
        const ReportFonts fonts(&device);
        const QStringList texts = {QStringLiteral("WWWWWWWWWWWW"), QStringLiteral("MMMMMMMM"), QStringLiteral("0123456789"),
                                   QStringLiteral("LASTNAME12345"), QStringLiteral("DELA CRUZ, MA. ÑIÑA"),
                                   QStringLiteral("AVAVAVAVAV"), QStringLiteral("Te To Ty Wa"), QStringLiteral("iiiiiiiiiiii"),
                                   QStringLiteral("office offline f.f.f.")};
        for (ReportTextStyle style : {ReportTextStyle::Detail, ReportTextStyle::Title, ReportTextStyle::Total}) {
            const QFontMetricsF& metrics = fonts.metrics(style);
            for (const QString& text : texts) {
                const double needs = metrics.horizontalAdvance(text);
                for (double width = needs * 0.5; width < needs * 3; width += needs * 0.05)
                    QVERIFY2(!fonts.surelyFits(style, text, width) || needs <= width, qPrintable(text));
            }
        }
        // Ordinary cells, down to an employee number in a narrow column, are told to fit.
        const struct {
            const char* text;
            double columnMm;
        } cells[] = {{"LASTNAME12345", 45}, {"B000123", 25}, {"C0012345", 25}, {"15,000.25", 25}};
        for (const auto& cell : cells) {
            const double column = (cell.columnMm * 72 / 25.4 - 4) * device.logicalDpiX() / 72;   // less the cell's padding
            QVERIFY2(fonts.surelyFits(ReportTextStyle::Detail, QString::fromLatin1(cell.text), column), cell.text);
        }
    }

    // A plain left-aligned cell is drawn from its baseline the first time its text comes, and from
    // the line kept for it after that, instead of in its rectangle; both must reach the PDF exactly
    // where the rectangle form puts it, in every style and at places whose centred line falls
    // between two 64ths of a dot, or the PDF's pages would shift.
    void plainCellsLandWhereTheirRectangleWouldPutThem()
    {
        TextPlacements device;
        const ReportFonts fonts(&device);
        ReportPage page;
        const QStringList cells = {QStringLiteral("B000123"), QStringLiteral("  DELA CRUZ, Jr. & Sons  "), QStringLiteral("ÑIÑA"),
                                   QStringLiteral("Page 3 of 12")};
        const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight};
        for (ReportTextStyle style : {ReportTextStyle::Detail, ReportTextStyle::Caption, ReportTextStyle::Plain,
                                      ReportTextStyle::Title, ReportTextStyle::GroupHeader, ReportTextStyle::Small}) {
            // Row tops as the layout gives them (header bands of 19.5 and 13.5 points, rows of 12.75)
            // and a sweep of odd ones.
            QVector<double> tops = {75, 101.25, 55.5, 87.75, 36};
            for (int k = 0; k < 40; ++k)
                tops << 40 + k * 17.3 + k * 0.0137;
            for (double top : tops)
                for (int c = 0; c < cells.size(); ++c)
                    page.items << ReportItem{QRectF(36 + 3.7 * c, top, 400, ReportStyle::rowHeight(style)), cells[c], aligns[c], style};
        }
        {
            QPainter painter(&device);
            PaintReportPage(painter, fonts, page, 1);
        }
        const QVector<TextPlacements::Placed> painted = device.placed;
        device.placed.clear();
        {
            QPainter painter(&device);
            const double scale = 300 / 72.0;
            for (const ReportItem& item : page.items) {
                painter.setFont(fonts.font(item.style));
                const QRectF r(item.rect.x() * scale, item.rect.y() * scale, item.rect.width() * scale, item.rect.height() * scale);
                painter.drawText(r, int(item.alignment | Qt::AlignVCenter | Qt::TextSingleLine), item.text);
            }
        }
        QCOMPARE(painted.size(), device.placed.size());
        QVERIFY(painted.size() >= page.items.size());
        for (int i = 0; i < painted.size(); ++i) {
            QCOMPARE(painted[i].text, device.placed[i].text);
            QCOMPARE(painted[i].at.x(), device.placed[i].at.x());
            QCOMPARE(painted[i].at.y(), device.placed[i].at.y());
        }
    }

    void spreadsheetHoldsTheRows()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip is not installed (scripts/install-deps.sh installs it)");
        const ReportDefinition def = staffDefinition();
        const QVector<Employee> staff = {
            {"ER", "000001", "O'BRIEN & SONS", QDate(2020, 1, 6), *Currency::parse("15000.25")},
            {"ER", "000002", "BAUTISTA", QDate(2019, 5, 1), *Currency::parse("22000.5")},
            {"OR", "000003", "CRUZ", QDate(2021, 7, 9), *Currency::parse("18000")},
        };
        const ReportRows rows = BuildReportRows(def, resultOf(staff), values());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Reports/STAFF.xlsx"));
        ExportReportToXlsx(def, rows, values(), path);

        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
        QVERIFY(unzip.waitForFinished(10000));
        QCOMPARE(unzip.exitCode(), 0);
        const QString sheet = QString::fromUtf8(unzip.readAllStandardOutput());
        // The header line without the page number, the captions, then every row of the report.
        QCOMPARE(int(sheet.count(QStringLiteral("<row "))), 2 + 1 + int(rows.rows.size()));
        for (const char* text : {"ST. JUDE HOSPITAL", "STAFF", "Department ER", "O'BRIEN &amp; SONS", "Total OR: 1",
                                 "GRAND TOTAL (3)", "Salary"})
            QVERIFY2(sheet.contains(QString::fromUtf8(text)), text);
        QVERIFY(!sheet.contains(QStringLiteral("Page ")));
        // Amounts and totals are numbers, dates are day serials, not texts.
        QVERIFY(sheet.contains(QStringLiteral("<v>15000.25</v>")));
        QVERIFY(sheet.contains(QStringLiteral("<v>37000.75</v>")));
        QVERIFY(sheet.contains(QStringLiteral("<v>55000.75</v>")));
        QVERIFY(sheet.contains(QStringLiteral("<v>43836</v>")));   // 01/06/2020
    }
};

QTEST_MAIN(tst_reportengine)
#include "tst_reportengine.moc"
