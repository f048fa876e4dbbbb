// Every figure a report prints with decimals is an amount, read as the database keeps it (a
// count of ten-thousandths): every catalogue code on the sample, and each section of columns a
// parameter chooses, gives an amount in every such cell, whatever its query makes the column of
// (a stored amount, a difference, a sum, a CASE); and the columns the queries compute under a
// name of their own print the figures stored.
#include "SampleData.h"
#include "database/Currency.h"
#include "database/Database.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportFormat.h"
#include "reports/ReportCatalogue.h"
#include "reports/clsReportOption.h"
#include "startup/modReports.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

const QDateTime PrintedAt(QDate(2024, 6, 20), QTime(9, 30));

// A print of a catalogue code as the report parameters window makes it; the parameter `field`,
// when named, then takes `value` (a section of columns chosen by a parameter).
std::shared_ptr<ReportDocument> print(int code, const ReportFilterValues& filters = {}, const QString& field = {},
                                      const QString& value = {})
{
    clsReportOption option;
    option.ApplyEntry(code);
    clsReportOption::Print p;
    p.code = code;
    p.leaveCode = 4;
    p.filters = filters;
    p.company = ReportCompanyValues::ReadCurrent();
    p.today = PrintedAt.date();
    if (!option.BuildParameters(p, [] { return true; }))
        throw std::runtime_error("the window printed nothing");
    auto report = ReportDocument::open(ResolveReportFile(option.ReportPath()));
    report->fillParameters(option.Values());
    if (!field.isEmpty() && !report->setParameterValue(field, value))
        throw std::runtime_error("no such parameter");
    report->run(PayrollConnection(), PrintedAt);
    return report;
}

int columnOf(const ReportDefinition& def, const QString& field)
{
    for (int c = 0; c < def.columns.size(); ++c) {
        if (def.columns[c].field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

// The cells of one column in the detail rows.
QVector<QVariant> detailCells(ReportDocument& report, const QString& field)
{
    const int c = columnOf(report.definition(), field);
    QVector<QVariant> out;
    for (const ReportRow& row : report.rows().rows) {
        if (row.kind == ReportRow::Kind::Detail && c >= 0)
            out << row.cells.value(c);
    }
    return out;
}

bool isAmount(const QVariant& v)
{
    return v.userType() == qMetaTypeId<Currency>();
}

Currency amount(const char* text)
{
    return Currency::parse(QString::fromLatin1(text)).value();
}

// Every text of the laid-out pages.
QStringList printedTexts(ReportDocument& report)
{
    QStringList out;
    for (const ReportPage& page : report.render().pages) {
        for (const ReportItem& item : page.items)
            out << item.text;
    }
    return out;
}

} // namespace

class tst_reportamounts : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> sample_;
    QSet<QString> filesWithAmounts_;
    QSet<QString> filesPrintingAmounts_;

    Database& db() { return sample_->db(); }

private slots:
    void initTestCase()
    {
        SetAppPath(QDir::currentPath());
        sample_ = std::make_unique<TestDatabase>();
        SampleDataOptions options;
        options.employees = 150;
        GenerateSampleData(db(), options);
        // The sample keeps no previous rate: a few raises give the notices an adjustment that
        // is not the whole rate.
        db().query(QStringLiteral("test"),
                   QStringLiteral("UPDATE tbpMaster SET PrevRate = MonthRate - :Raise WHERE Empnum IN ('000083', '000115', '000102')"),
                   {{QStringLiteral("Raise"), qlonglong(amount("698.20").raw())}});
    }

    void cleanupTestCase()
    {
        sample_.reset();
        SetAppPath(QString());
    }

    void everyFigureWithDecimalsIsAnAmount_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        for (int code = ReportCatalogue::FirstCode; code <= ReportCatalogue::LastCode; ++code) {
            const std::optional<ReportEntry> entry = ReportCatalogue::entry(code);
            if (!entry)
                continue;
            QTest::addRow("%d", code) << code << QString() << QString() << QString();
            // Each section of columns a parameter chooses that prints an amount, once.
            const ReportDefinition source = ReportDefinition::load(ResolveReportFile(QStringLiteral("REPORTS/") + entry->file));
            for (const ReportConditionalSection& s : source.conditional) {
                if (s.kind != QLatin1String("columns") || s.when.negated || s.part->amountFields().isEmpty())
                    continue;
                QTest::addRow("%d %s=%s", code, qPrintable(s.when.field), qPrintable(s.when.values.first()))
                    << code << QString() << s.when.field << s.when.values.first();
            }
        }
        QTest::addRow("120/O") << 120 << QStringLiteral("O") << QString() << QString();
    }

    void everyFigureWithDecimalsIsAnAmount()
    {
        QFETCH(int, code);
        QFETCH(QString, group);
        QFETCH(QString, field);
        QFETCH(QString, value);
        ReportFilterValues filters;
        filters.box[3] = group;
        const std::shared_ptr<ReportDocument> report = print(code, filters, field, value);
        const ReportDefinition& def = report->definition();
        QStringList notAmounts;
        int columns = 0;
        int amounts = 0;
        for (const ReportColumn& column : def.columns) {
            if (!ReportFormat::isAmountFormat(column.format))
                continue;
            ++columns;
            for (const QVariant& cell : detailCells(*report, column.field)) {
                if (cell.isNull())
                    continue;
                if (!isAmount(cell)) {
                    notAmounts << QStringLiteral("%1 = %2").arg(column.field, cell.toString());
                    break;
                }
                ++amounts;
            }
        }
        QVERIFY2(notAmounts.isEmpty(), qPrintable(def.filePath + QStringLiteral(": ") + notAmounts.join(QStringLiteral(", "))));
        if (columns > 0)
            filesWithAmounts_.insert(QFileInfo(def.filePath).fileName());
        if (amounts > 0)
            filesPrintingAmounts_.insert(QFileInfo(def.filePath).fileName());
    }

    // The check above holds something for every file: each that prints amounts printed some on
    // the sample (a quarter without pay prints none, the file's other quarters do).
    void everyFileWithAmountsPrintedSome()
    {
        QVERIFY(!filesWithAmounts_.isEmpty());
        const QSet<QString> none = filesWithAmounts_ - filesPrintingAmounts_;
        QVERIFY2(none.isEmpty(), qPrintable(QStringList(none.begin(), none.end()).join(QStringLiteral(", "))));
    }

    // The notice of salary adjustment: the adjustment is the adjusted rate less the previous one.
    void noticesPrintTheAdjustmentAsStored()
    {
        const std::shared_ptr<ReportDocument> report = print(70);
        const QVector<QVariant> previous = detailCells(*report, QStringLiteral("PrevRate"));
        const QVector<QVariant> adjusted = detailCells(*report, QStringLiteral("MonthRate"));
        const QVector<QVariant> adjustments = detailCells(*report, QStringLiteral("Adjustment"));
        QVERIFY(!adjustments.isEmpty());
        Currency total;
        int raised = 0;
        for (int r = 0; r < adjustments.size(); ++r) {
            QVERIFY(isAmount(adjustments[r]));
            QCOMPARE(adjustments[r].value<Currency>(), adjusted[r].value<Currency>() - previous[r].value<Currency>());
            total += adjustments[r].value<Currency>();
            raised += adjustments[r].value<Currency>() == amount("698.20");
        }
        QCOMPARE(raised, 3);
        const QStringList texts = printedTexts(*report);
        QVERIFY(texts.contains(QStringLiteral("698.20")));
        QVERIFY2(texts.contains(ReportFormat::apply(QVariant::fromValue(total), QStringLiteral("#,##0.00"))),
                 qPrintable(total.toString()));
    }

    // The service record with the time record: the days without pay of a period are the unpaid
    // days kept in its attendance.
    void serviceRecordPrintsTheDaysWithoutPayAsStored()
    {
        const Recordset unpaid = db().query(
            QStringLiteral("test"),
            QStringLiteral("SELECT a.RecordId, a.Empnum FROM tbpEmployeeAttendance a WHERE a.UnpaidDays <> 0 AND EXISTS "
                           "(SELECT 1 FROM tbpEmployeeServiceRecord s WHERE s.Empnum = a.Empnum AND a.PayDate >= s.DateStart "
                           "AND (s.DateEnd IS NULL OR a.PayDate <= s.DateEnd)) ORDER BY a.Empnum, a.RecordId"));
        QVERIFY2(!unpaid.isEmpty(), "the sample keeps unpaid days within a period of service");
        const QString empnum = unpaid.text(0, QStringLiteral("Empnum"));
        // One day and a quarter unpaid in the employee's whole time record.
        db().query(QStringLiteral("test"),
                   QStringLiteral("UPDATE tbpEmployeeAttendance SET UnpaidDays = CASE WHEN RecordId = :Id THEN :Days ELSE 0 END "
                                  "WHERE Empnum = :Empnum"),
                   {{QStringLiteral("Id"), unpaid.value(0, QStringLiteral("RecordId"))},
                    {QStringLiteral("Days"), qlonglong(amount("1.25").raw())},
                    {QStringLiteral("Empnum"), empnum}});
        ReportFilterValues filters;
        filters.box[0] = empnum;
        const std::shared_ptr<ReportDocument> report = print(148, filters);
        int withTheDays = 0;
        for (const QVariant& days : detailCells(*report, QStringLiteral("DaysWithoutPay"))) {
            QVERIFY(isAmount(days));
            QVERIFY2(days.value<Currency>() == Currency() || days.value<Currency>() == amount("1.25"),
                     qPrintable(days.value<Currency>().toString()));
            withTheDays += days.value<Currency>() == amount("1.25");
        }
        QVERIFY(withTheDays >= 1);
        QVERIFY(printedTexts(*report).contains(QStringLiteral("1.25")));
    }

    // The master reports print the picked rate of each employee as the 201 file keeps it.
    void masterReportsPrintThePickedRateAsStored_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("picked");
        for (const int code : {145, 146}) {
            for (const char* rate : {"MonthRate", "DayRate", "HourRate"})
                QTest::addRow("%d %s", code, rate) << code << QString::fromLatin1(rate);
        }
    }

    void masterReportsPrintThePickedRateAsStored()
    {
        QFETCH(int, code);
        QFETCH(QString, picked);
        const Recordset stored = db().query(QStringLiteral("test"),
                                            QStringLiteral("SELECT Empnum, %1 FROM tbpMaster").arg(picked));
        QHash<QString, Currency> rateOf;
        for (int r = 0; r < stored.rowCount(); ++r)
            rateOf.insert(stored.text(r, 0), stored.amount(r, 1));
        const std::shared_ptr<ReportDocument> report = print(code, {}, QStringLiteral("PickedField"), picked);
        const QVector<QVariant> numbers = detailCells(*report, QStringLiteral("Empnum"));
        const QVector<QVariant> rates = detailCells(*report, QStringLiteral("Field") + picked);
        QVERIFY(!rates.isEmpty());
        QCOMPARE(rates.size(), numbers.size());
        for (int r = 0; r < rates.size(); ++r) {
            QVERIFY(isAmount(rates[r]));
            QCOMPARE(rates[r].value<Currency>(), rateOf.value(numbers[r].toString()));
        }
    }
};

QTEST_MAIN(tst_reportamounts)
#include "tst_reportamounts.moc"
