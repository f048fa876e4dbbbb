// Every report file of the catalogue, run as the report parameters window runs it: each code's
// 50 values built by the window's own rules, the file found beside the program, the query run,
// the pages laid out, the PDF and the spreadsheet written. Then, for a few reports of each
// kind, the rows and totals against the same data read through the employee record.
#include "SampleData.h"
#include "platform/report/ReportDocument.h"
#include "positions/clsAppointment.h"
#include "positions/clsStepIncrement.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportOptionTables.h"
#include "reports/frmReportOption.h"
#include "platform/ui/DateBox.h"
#include "reports/clsReportOption.h"
#include "startup/modReports.h"
#include "startup/modPersonnel.h"
#include "database/Currency.h"
#include "database/DatabaseError.h"
#include "database/SqlTokens.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/clsCompanySetup.h"
#include "support/ReportPageFit.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

// One way of printing a report: the code, and the list rule's report group for 120's second file.
struct Run {
    int code = 0;
    QString reportGroup;
};

// Every code with a report of its own, and code 120 once more for the job level list.
QVector<Run> catalogueRuns()
{
    QVector<Run> runs;
    for (int code = 1; code <= 148; ++code) {
        if (ReportCatalogue::entry(code))
            runs << Run{code, QString()};
    }
    runs << Run{120, QStringLiteral("O")};
    return runs;
}

ReportFilterValues emptyFilters()
{
    return ReportFilterValues();
}

// A value in every filter the window has.
ReportFilterValues fullFilters()
{
    ReportFilterValues f;
    const char* const boxes[ReportBoxCount] = {"000001", "1", "ER", "R", "BSN", "S", "M", "FIL", "RC", "COL", "UST",
                                               "BLS", "MNL", "PRC", "", "", "", "", "", "NURSE", "R", "SM", "P", "0"};
    for (int i = 0; i < ReportBoxCount; ++i)
        f.box[std::size_t(i)] = QString::fromLatin1(boxes[i]);
    f.rangeFrom = QDate(2000, 1, 1);
    f.rangeTo = QDate(2030, 12, 31);
    f.ageFrom = QStringLiteral("20");
    f.ageTo = QStringLiteral("65");
    f.anySchoolYear = false;
    f.schoolYearFrom = QDate(1990, 6, 1);
    f.schoolYearTo = QDate(2020, 3, 31);
    f.soNumberFrom = QStringLiteral("001");
    f.soNumberTo = QStringLiteral("999");
    f.remarks = QStringLiteral("Authorized to render duty beyond the regular hours when the ward needs it.");
    return f;
}

// The values the window hands the runner for this print, and the file it opens.
std::pair<QString, ReportValues> printOf(const Run& run, const ReportFilterValues& filters)
{
    clsReportOption option;
    option.ApplyEntry(run.code);
    clsReportOption::Print print;
    print.code = run.code;
    print.leaveCode = 4;
    print.filters = filters;
    if (!run.reportGroup.isEmpty())
        print.filters.box[3] = run.reportGroup;
    print.company = ReportCompanyValues::ReadCurrent();
    print.today = QDate::currentDate();
    if (!option.BuildParameters(print, [] { return true; }))
        return {};
    return {option.ReportPath(), option.Values()};
}

QString fileOf(const QString& reportPath)
{
    return reportPath.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
}

std::shared_ptr<ReportDocument> runReport(const QString& reportPath, const ReportValues& values)
{
    const QString file = ResolveReportFile(reportPath);
    if (file.isEmpty())
        throw ReportError(reportPath + QStringLiteral(" is not beside the program"));
    auto report = ReportDocument::open(file);
    report->fillParameters(values);
    report->run(PayrollConnection());
    return report;
}

// The cells of one column in the report's rows of one kind, top to bottom.
QVariantList cellsOf(ReportDocument& report, const QString& field, ReportRow::Kind kind = ReportRow::Kind::Detail)
{
    int column = -1;
    for (int c = 0; c < report.definition().columns.size(); ++c) {
        if (report.definition().columns[c].field.compare(field, Qt::CaseInsensitive) == 0)
            column = c;
    }
    QVariantList out;
    for (const ReportRow& r : report.rows().rows) {
        if (r.kind == kind)
            out << r.cells.value(column);
    }
    return out;
}

Currency amountOf(const char* text)
{
    return *Currency::parse(QLatin1String(text));
}

// The names a definition reads to choose its rows: its queries' marks (a conditional query's
// too, and the names its conditions test), the statements' conditions and its filters.
QSet<QString> namesReadForRows(const ReportDefinition& def, Backend backend)
{
    QSet<QString> names;
    for (const ReportStatement& statement : def.readings(backend)) {
        for (const SqlToken& t : ReadSqlTokens(statement.sql, SqlDialect::Portable).tokens) {
            if (t.kind == SqlToken::Parameter && t.text.startsWith(QLatin1Char(':')))
                names << t.text.mid(1).toUpper();
        }
        if (!statement.when.always())
            names << statement.when.field.toUpper();
    }
    for (const ReportFilterClause& clause : def.filterClauses)
        names << clause.field.toUpper();
    for (const ReportConditionalSection& section : def.conditional) {
        if (section.kind == QLatin1String("query")) {
            names << section.when.field.toUpper();
            names += namesReadForRows(*section.part, backend);
        }
    }
    return names;
}

// The report's detail rows, each as its cells' texts.
QStringList detailRows(ReportDocument& report)
{
    QStringList out;
    for (const ReportRow& r : report.rows().rows) {
        if (r.kind != ReportRow::Kind::Detail)
            continue;
        QStringList cells;
        for (const QVariant& cell : r.cells)
            cells << cell.toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

bool saysNoRecords(const RenderedReport& pages)
{
    for (const ReportItem& item : pages.pages.value(0).items) {
        if (item.text == QLatin1String("No records."))
            return true;
    }
    return false;
}

} // namespace

class tst_reportfiles : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> sample_;
    QStringList employees_;
    bool diskettePeriod_ = false;   // the fixtures the figure tests add to the sample, once
    bool leaves_ = false;

    // A style's font measured in points (a dot to the point), as the pages are laid out.
    static QFontMetricsF pointMetrics(ReportTextStyle style)
    {
        QImage points(1, 1, QImage::Format_ARGB32);
        points.setDotsPerMeterX(2835);
        points.setDotsPerMeterY(2835);
        return QFontMetricsF(ReportStyle::font(style), &points);
    }

    // The sample database, made once for the tests that read it.
    void useSample()
    {
        if (sample_)
            return;
        sample_ = std::make_unique<TestDatabase>();
        SampleDataOptions options;
        options.employees = 60;
        GenerateSampleData(sample_->db(), options);
        const Recordset rs = sample_->db().run(Statement(QStringLiteral("sp_GetEmployeeByA2Z")));
        for (int r = 0; r < rs.rowCount(); ++r)
            employees_ << rs.text(r, 0);
    }

    Recordset masterOf(const QString& empnum)
    {
        return sample_->db().run(Statement(QStringLiteral("sp_GetEmployeeAllFields")).text(empnum).text("0").text(""));
    }

    using Print = std::pair<QString, std::pair<QString, ReportValues>>;   // what, then file and values

    // The reports the windows print, with the values each window gives them on the sample: every
    // notice of step increment alone and every effectivity date's notices together, every
    // letter of appointment, and the expiring-dates list.
    QVector<Print> windowPrints()
    {
        QVector<Print> prints;
        objCompanySetup().RefreshCompany();
        const NoticeCompany company{objCompanySetup().CompanyName(), objCompanySetup().GetCompanyAddress(),
                                    objCompanySetup().PayrollMaster(), objCompanySetup().OICPersonnel()};
        const Recordset notices = sample_->db().query(
            QStringLiteral("test"), QStringLiteral("SELECT Empnum, Effectivity FROM tbpStepIncrement ORDER BY Effectivity, Empnum"));
        QSet<QDate> dates;
        for (int r = 0; r < notices.rowCount(); ++r) {
            const QDate effectivity = notices.value(r, 1).toDate();
            if (const std::optional<StepIncrementNotice> notice = clsStepIncrement::Load(effectivity, notices.text(r, 0))) {
                prints << Print{QStringLiteral("notice of %1").arg(notices.text(r, 0)),
                                {clsStepIncrement::ReportFile, clsStepIncrement::ReportParameters(*notice, company)}};
            }
            if (!dates.contains(effectivity)) {
                dates.insert(effectivity);
                prints << Print{QStringLiteral("notices of %1").arg(effectivity.toString(Qt::ISODate)),
                                {clsStepIncrement::MultipleReportFile,
                                 clsStepIncrement::MultipleReportParameters(effectivity, company, QString())}};
            }
        }
        const Recordset appointments = sample_->db().query(QStringLiteral("test"), QStringLiteral("SELECT Empnum FROM tbpAppointment"));
        for (int r = 0; r < appointments.rowCount(); ++r) {
            prints << Print{QStringLiteral("appointment of %1").arg(appointments.text(r, 0)),
                            {clsAppointment::ReportFile, clsAppointment::ReportParameters(appointments.text(r, 0))}};
        }
        prints << Print{QStringLiteral("expiring dates"),
                        {QStringLiteral("REPORTS\\ListOfEmpWithExpiringDate.rpt"),
                         ReportValues{{QStringLiteral("ListKind"), QStringLiteral("4")},
                                      {QStringLiteral("CompanyName"), company.CompanyName},
                                      {QStringLiteral("CompanyAddress"), company.Address},
                                      {QStringLiteral("ReportTitle"), QStringLiteral("LIST OF EMPLOYEES WITH EXPIRING DATES")}}}};
        return prints;
    }

private slots:
    // The tests run in the program's folder, where the build puts REPORTS.
    void initTestCase() { SetAppPath(QDir::currentPath()); }

    // Runs before the sample exists: every file on a database without employees.
    void everyFilePrintsNoRecordsOnAnEmptyDatabase()
    {
        TestDatabase t;
        for (const Run& run : catalogueRuns()) {
            const auto [path, values] = printOf(run, emptyFilters());
            try {
                const auto report = runReport(path, values);
                const RenderedReport& pages = report->render();
                QVERIFY2(pages.pageCount() == 1 && saysNoRecords(pages), qPrintable(path));
                // Nothing to total: no subtotal, no grand total ("Number of items: 0").
                QVERIFY2(report->rows().rows.isEmpty(), qPrintable(path));
            } catch (const std::runtime_error& e) {
                QFAIL(qPrintable(QStringLiteral("code %1: %2").arg(run.code).arg(QString::fromUtf8(e.what()))));
            }
        }
    }

    // Runs before the sample exists too. The plantilla lists give item numbers by their value,
    // as a clerk reads a plantilla (2 before 11), in every order they print.
    void plantillaListsGoByItemNumber()
    {
        TestDatabase t;
        for (const char* item : {"11", "2", "1", "21", "12"})
            t.db().run(Statement(QStringLiteral("PlantillaItemAdd")).text(QLatin1String(item)).text("1").text("V").text("1")
                           .text("NURSE1").text("11").text("1"));
        const QVariantList byValue = {"1", "2", "11", "12", "21"};
        for (const int code : {93, 94, 97, 98, 100}) {
            const auto [path, values] = printOf(Run{code, QString()}, emptyFilters());
            QCOMPARE(cellsOf(*runReport(path, values), QStringLiteral("Item")), byValue);
        }
    }

    void noFileIsMissing()
    {
        QStringList files = ReportCatalogue::files();
        files << QStringLiteral("EMPLOYEELISTJOBLEVEL.RPT");
        QStringList missing;
        for (const QString& file : files) {
            if (ResolveReportFile(QStringLiteral("REPORTS\\") + file).isEmpty())
                missing << file;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // Each code prints, with no filter and with every filter set: pages, PDF and spreadsheet.
    void everyCodePrintsOnTheSample_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("no filter") << false;
        QTest::newRow("every filter") << true;
    }

    void everyCodePrintsOnTheSample()
    {
        QFETCH(bool, full);
        useSample();
        QTemporaryDir out;
        QSet<QString> written;
        for (const Run& run : catalogueRuns()) {
            const auto [path, values] = printOf(run, full ? fullFilters() : emptyFilters());
            const QString file = fileOf(path);
            const QString what = QStringLiteral("code %1 (%2)").arg(run.code).arg(file);
            try {
                const auto report = runReport(path, values);
                const RenderedReport& pages = report->render();
                QVERIFY2(pages.pageCount() >= 1, qPrintable(what));
                // Every {Name} of the page lines, headings and totals names something the file has.
                static const QRegularExpression unfilled(QStringLiteral("\\{[A-Za-z_]+(:[^}]*)?\\}"));
                for (const ReportPage& page : pages.pages) {
                    for (const ReportItem& item : page.items)
                        QVERIFY2(!item.text.contains(unfilled), qPrintable(what + QStringLiteral(": ") + item.text));
                }
                // Each file's PDF and spreadsheet once per filter set: they read the query afresh.
                if (!written.contains(file.toUpper())) {
                    written.insert(file.toUpper());
                    const auto again = runReport(path, values);
                    again->saveAsPdf(out.filePath(file + QStringLiteral(".pdf")));
                    again->exportToXlsx(out.filePath(file + QStringLiteral(".xlsx")));
                    QVERIFY2(QFileInfo(out.filePath(file + QStringLiteral(".pdf"))).size() > 0, qPrintable(what));
                }
            } catch (const std::runtime_error& e) {
                QFAIL(qPrintable(what + QStringLiteral(": ") + QString::fromUtf8(e.what())));
            }
        }
        QVERIFY(written.size() >= 50);
    }

    // Every report the program prints, on the sample: each code as the report parameters
    // window prints it (with no filter, and with every filter: the period in the heading), and
    // the notices of step increment (one and every notice of a date), the letters of
    // appointment and the expiring-dates lists as their windows print them. On no page is a
    // text cut, or printed over another.
    void everyReportPrintsWhole_data() { everyCodePrintsOnTheSample_data(); }
    void everyReportPrintsWhole()
    {
        QFETCH(bool, full);
        useSample();
        QVector<Print> prints;
        for (const Run& run : catalogueRuns())
            prints << Print{QStringLiteral("code %1%2").arg(run.code).arg(run.reportGroup), printOf(run, full ? fullFilters() : emptyFilters())};
        // The reports the windows print take no filter: once, each kind on the sample.
        if (!full) {
            const QVector<Print> windows = windowPrints();
            for (const char* kind : {"notice of ", "notices of ", "appointment of ", "expiring dates"})
                QVERIFY2(std::any_of(windows.cbegin(), windows.cend(), [&](const Print& p) { return p.first.startsWith(QLatin1String(kind)); }),
                         kind);
            prints << windows;
        }
        // Each fault once per file, with the first print that shows it.
        QMap<QString, QString> faults;
        for (const auto& [what, print] : prints) {
            const auto& [path, values] = print;
            try {
                const auto report = runReport(path, values);
                const RenderedReport& pages = report->render();
                for (int p = 0; p < pages.pageCount(); ++p)
                    for (const QString& problem : ReportPageProblems(pages.pages[p]))
                        if (const QString key = fileOf(path) + QStringLiteral(": ") + problem; !faults.contains(key))
                            faults.insert(key, QStringLiteral("%1, page %2").arg(what).arg(p + 1));
            } catch (const std::runtime_error& e) {
                QFAIL(qPrintable(what + QStringLiteral(": ") + QString::fromUtf8(e.what())));
            }
        }
        for (auto it = faults.cbegin(); it != faults.cend(); ++it)
            qWarning("%s (%s)", qPrintable(it.key()), qPrintable(it.value()));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts cut or printed over another").arg(faults.size())));
    }

    // The expiring-dates lists show a department's and a position's description whole: each
    // description of the lists fits the column that prints it.
    void expiringDatesListShowsDescriptionsWhole()
    {
        useSample();
        const auto report = runReport(QStringLiteral("REPORTS\\ListOfEmpWithExpiringDate.rpt"),
                                      {{QStringLiteral("ListKind"), QStringLiteral("4")},
                                       {QStringLiteral("CompanyName"), QStringLiteral("SAN RAFAEL GENERAL HOSPITAL")},
                                       {QStringLiteral("ReportTitle"), QStringLiteral("LIST OF EMPLOYEES WITH EXPIRING DATES")}});
        const RenderedReport& pages = report->render();
        clsTabulon lists(sample_->db());
        const QList<std::pair<QString, LookupList*>> columns = {{QStringLiteral("Department"), &lists.objdepartment()},
                                                               {QStringLiteral("Position"), &lists.objPosition()}};
        const QFontMetricsF detail = pointMetrics(ReportTextStyle::Detail);
        QStringList cut;
        for (const auto& [caption, list] : columns) {
            double width = -1;
            for (const ReportItem& item : pages.pages.first().items)
                if (item.style == ReportTextStyle::Caption && item.text == caption)
                    width = item.rect.width();
            QVERIFY2(width > 0, qPrintable(caption));
            const QVector<LookupItem> items = list->items();
            QVERIFY(!items.isEmpty());
            for (const LookupItem& i : items)
                if (detail.horizontalAdvance(i.description) > width)
                    cut << QStringLiteral("%1 \"%2\": %3 of %4 points").arg(caption, i.description)
                               .arg(detail.horizontalAdvance(i.description), 0, 'f', 1).arg(width, 0, 'f', 1);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The salaries and wages by department: a subtotal per department and the grand total,
    // each the sum of the monthly rates of the department's employees in the 201 file.
    void salariesByDepartmentAddUp()
    {
        useSample();
        std::map<QString, Currency> expected;
        QHash<QString, QString> departmentOf;
        Currency all;
        for (const QString& e : employees_) {
            const Recordset m = masterOf(e);
            departmentOf.insert(e, m.text(0, QStringLiteral("DepartmentCode")));
            expected[departmentOf.value(e)] += m.value(0, QStringLiteral("MonthRate")).value<Currency>();
            all += m.value(0, QStringLiteral("MonthRate")).value<Currency>();
        }
        const auto [path, values] = printOf(Run{115, QString()}, ReportFilterValues());   // every status
        const auto report = runReport(path, values);
        const int rate = int(report->definition().columns.size()) - 1;
        QCOMPARE(report->definition().columns[rate].field, QStringLiteral("MonthRate"));
        std::map<QString, Currency> subtotals;
        QString dept;   // the department of the rows above a subtotal
        for (const ReportRow& r : report->rows().rows) {
            if (r.kind == ReportRow::Kind::Detail) {
                dept = departmentOf.value(r.cells[0].toString());
            } else if (r.kind == ReportRow::Kind::Subtotal) {
                QVERIFY2(!subtotals.count(dept), qPrintable(dept));   // one group per department
                subtotals[dept] = r.cells[rate].value<Currency>();
            } else if (r.kind == ReportRow::Kind::GrandTotal) {
                QCOMPARE(r.cells[rate].value<Currency>(), all);
                QCOMPARE(r.label, QStringLiteral("Total number of employees: %1").arg(employees_.size()));
            }
        }
        QCOMPARE(subtotals, expected);
    }

    // The service record: one row per period of the 201 file's history, for everybody and for
    // the one employee the filter names.
    void serviceRecordsMatchTheHistory()
    {
        useSample();
        int all = 0;
        for (const QString& e : employees_)
            all += sample_->db().run(Statement(QStringLiteral("sp_GetEmployeeServiceRecord")).text(e)).rowCount();
        QVERIFY(all > employees_.size() / 2);
        ReportFilterValues f;
        auto [path, values] = printOf(Run{5, QString()}, f);
        QCOMPARE(runReport(path, values)->rows().detailCount, all);
        const QString one = employees_.at(3);
        f.box[0] = one;
        std::tie(path, values) = printOf(Run{5, QString()}, f);
        const auto report = runReport(path, values);
        const int own = sample_->db().run(Statement(QStringLiteral("sp_GetEmployeeServiceRecord")).text(one)).rowCount();
        QCOMPARE(report->rows().detailCount, own);
        // The employee's heading opens the rows, and the signatures close the report.
        QVERIFY(report->rows().rows.first().label.startsWith(one));
        QVERIFY(!report->definition().reportFooter.isEmpty());
    }

    // A department narrows the master list to its employees; the birthday list groups by
    // month where the TIN list of the same file has a TIN column and no groups.
    void filtersAndKeywordsShapeTheLists()
    {
        useSample();
        const QString dept = masterOf(employees_.first()).text(0, QStringLiteral("DepartmentCode"));
        int inDept = 0;
        for (const QString& e : employees_)
            inDept += masterOf(e).text(0, QStringLiteral("DepartmentCode")) == dept ? 1 : 0;
        ReportFilterValues f;
        f.box[2] = dept;
        auto [path, values] = printOf(Run{69, QString()}, f);
        auto report = runReport(path, values);
        QCOMPARE(report->rows().detailCount, inDept);
        QVERIFY(inDept < employees_.size());

        std::tie(path, values) = printOf(Run{7, QString()}, ReportFilterValues());
        report = runReport(path, values);
        QCOMPARE(report->definition().groups.size(), 1);
        QCOMPARE(report->definition().columns.last().field, QStringLiteral("BirthDate"));
        int months = 0;
        QStringList dates;
        for (const ReportRow& r : report->rows().rows) {
            months += r.kind == ReportRow::Kind::GroupHeader ? 1 : 0;
            if (r.kind == ReportRow::Kind::Detail)
                dates << r.cells.last().toDate().toString(QStringLiteral("MM-dd"));
        }
        QVERIFY(months > 1 && months <= 12);
        QStringList sorted = dates;
        sorted.sort();
        QCOMPARE(dates, sorted);   // by month and day of birth, whatever the year

        std::tie(path, values) = printOf(Run{8, QString()}, ReportFilterValues());
        report = runReport(path, values);
        QVERIFY(report->definition().groups.isEmpty());
        QCOMPARE(report->definition().columns.last().field, QStringLiteral("TIN"));
        QCOMPARE(report->rows().detailCount, int(employees_.size()));
    }

    // Every filter the report parameters window offers, and each end of its ranges alone, changes
    // the rows of every report that reads what the window hands it for that filter: the filter
    // is set on the window and read back as Print/View reads it, the report code's values are
    // built from it, and where one that changed is a name the report's queries, conditions or
    // filters read, the report is printed again. A value that holds for no row of the sample
    // stands in each filter (a code no list has, a range that ends before or starts after every
    // date, age and number), so such a report must print other rows than without it; one that
    // prints no row on the sample (a quarter to come) is passed over. And every filter the window
    // offers is read by some report that prints rows.
    void everyFilterChangesTheRowsOfTheReportsThatReadIt()
    {
        useSample();
        namespace T = ReportOptionTables;
        const ReportFilterValues none = frmReportOption().FilterValues();
        struct End {
            QString what;
            std::function<void(frmReportOption&)> set;
        };
        QVector<End> ends;
        const auto dateEnd = [&](const ReportFilter& f, const char* name, QDate from, QDate to) {
            ends << End{QStringLiteral("the %1 range's %2 (boxes %3 and %4)")
                            .arg(QLatin1String(f.option == T::DateOption ? "date" : "school year"), QLatin1String(name))
                            .arg(f.box)
                            .arg(f.box + 1),
                        [f, from, to](frmReportOption& w) {
                            w.selectOption(f, 2);
                            w.form().date(f.box)->setDate(from);
                            w.form().date(f.box + 1)->setDate(to);
                        }};
        };
        const auto textEnd = [&](const ReportFilter& f, const char* name, const char* from, const char* to) {
            ends << End{QStringLiteral("the range of boxes %1 and %2, its %3").arg(f.box).arg(f.box + 1).arg(QLatin1String(name)),
                        [f, from, to](frmReportOption& w) {
                            w.selectOption(f, 2);
                            w.form().text(f.box)->setText(QLatin1String(from));
                            w.form().text(f.box + 1)->setText(QLatin1String(to));
                        }};
        };
        for (const ReportFilter& f : T::Table().filters) {
            switch (f.kind) {
            case ReportFilter::Kind::Code:
                ends << End{QStringLiteral("code box %1").arg(f.box), [f](frmReportOption& w) {
                                w.selectOption(f, 2);
                                w.form().text(f.box)->setText(QStringLiteral("ZZNONE"));
                            }};
                break;
            case ReportFilter::Kind::DateRange:
                dateEnd(f, "From", QDate(2100, 1, 1), QDate());
                dateEnd(f, "To", QDate(), QDate(1900, 1, 2));
                break;
            case ReportFilter::Kind::TextRange:
                textEnd(f, "From", f.digitsOnly ? "150" : "ZZZZZZ", "");
                textEnd(f, "To", "", "0");
                break;
            case ReportFilter::Kind::Choice:
                // The option the window does not read as chosen when it opens.
                ends << End{QStringLiteral("the other choice of option %1").arg(f.option),
                            [f, first = none.internalCategory](frmReportOption& w) { w.selectOption(f, first ? 2 : 1); }};
                break;
            }
        }
        QVERIFY(ends.size() >= 25);
        // Each end set on a window as it opens, read back as Print/View reads it.
        QVector<ReportFilterValues> endFilters;
        for (const End& end : ends) {
            frmReportOption w;
            end.set(w);
            endFilters << w.FilterValues();
        }

        const Backend backend = sample_->db().backend();
        QStringList faults;
        QSet<int> endsShown;   // the ends a report that prints rows on the sample reads
        for (const Run& run : catalogueRuns()) {
            const auto [path, values] = printOf(run, none);
            const QString what = QStringLiteral("code %1 (%2)").arg(run.code).arg(fileOf(path));
            const QSet<QString> read = namesReadForRows(ReportDefinition::load(ResolveReportFile(path)), backend);
            std::optional<QStringList> rows;
            for (int e = 0; e < ends.size(); ++e) {
                const auto [endPath, endValues] = printOf(run, endFilters[e]);
                QStringList handed;
                for (auto v = endValues.cbegin(); v != endValues.cend(); ++v)
                    if (read.contains(v.key().toUpper()) && values.value(v.key()) != v.value())
                        handed << v.key();
                if (handed.isEmpty() || endPath != path)
                    continue;
                try {
                    if (!rows)
                        rows = detailRows(*runReport(path, values));
                    if (rows->isEmpty())
                        break;   // nothing on the sample for it (a quarter to come): nothing to show
                    endsShown.insert(e);
                    if (detailRows(*runReport(endPath, endValues)) == *rows)
                        faults << QStringLiteral("%1: %2 hands it %3, and its rows stay as they were")
                                      .arg(what, ends[e].what, handed.join(QStringLiteral(", ")));
                } catch (const std::runtime_error& error) {
                    faults << QStringLiteral("%1 with %2: %3").arg(what, ends[e].what, QString::fromUtf8(error.what()));
                }
            }
        }
        for (int e = 0; e < ends.size(); ++e)
            if (!endsShown.contains(e))
                faults << QStringLiteral("the window offers %1, and no report that prints rows on the sample reads what it hands")
                              .arg(ends[e].what);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The plantilla: every item once, VACANT where nobody holds it, a count per department;
    // the vacancies list only the items nobody holds.
    void plantillaCountsItsItems()
    {
        useSample();
        Database& db = sample_->db();
        // The plantilla as printed: its items' holders, the per-department counts and the count.
        struct Printed { QStringList incumbents; int subtotalSum = 0; QString grandTotal; int vacancies = 0; };
        const auto print = [&] {
            Printed p;
            auto [path, values] = printOf(Run{94, QString()}, ReportFilterValues());
            auto report = runReport(path, values);
            const int occupant = int(report->definition().columns.size()) - 3;
            [&] { QCOMPARE(report->definition().columns[occupant].field, QStringLiteral("Occupant")); }();
            for (const ReportRow& r : report->rows().rows) {
                if (r.kind == ReportRow::Kind::Detail)
                    p.incumbents << r.cells[occupant].toString();
                else if (r.kind == ReportRow::Kind::Subtotal)
                    p.subtotalSum += r.label.section(QLatin1Char(':'), -1).trimmed().toInt();
                else if (r.kind == ReportRow::Kind::GrandTotal)
                    p.grandTotal = r.label;
            }
            std::tie(path, values) = printOf(Run{100, QString()}, ReportFilterValues());
            p.vacancies = runReport(path, values)->rows().detailCount;
            return p;
        };
        const Printed before = print();

        const auto addItem = [&](const char* title, const char* item) {
            db.run(Statement(QStringLiteral("sp_SaveBuildPosition_Individual"))
                       .text("").text(QLatin1String(title)).text("1").text(QLatin1String(item)).text("1").text("").text("")
                       .text("11").text("1").text("").text("").text("P").text("1")
                       .text(QLatin1String(item)).text("1").text("P").text("1").null());
        };
        addItem("STAFF NURSE I", "901");
        addItem("STAFF NURSE I", "902");
        addItem("MEDICAL TECHNOLOGIST", "903");
        const QString holder = employees_.first();
        db.run(Statement(QStringLiteral("sp_Position_Save_EmployeeByItemPage"))
                   .text(holder).text("902").text("1").text("11").text("1").text("11").text("1").text("P").text("1")
                   .text("P").text("1").text("1").text("ER").date(QDate(2024, 1, 2)).text("").number(qint64(0)));

        // Every item once, VACANT where nobody holds it; the departments' counts add up to the
        // count; the vacancies list only the items nobody holds.
        const Printed after = print();
        const int items = int(before.incumbents.size()) + 3;
        QCOMPARE(after.incumbents.size(), items);
        // Two new items stay vacant; the holder's earlier item, if any, is vacant now too.
        const int vacant = int(after.incumbents.count(QStringLiteral("VACANT")));
        const int wereVacant = int(before.incumbents.count(QStringLiteral("VACANT")));
        QVERIFY2(vacant == wereVacant + 2 || vacant == wereVacant + 3, qPrintable(QString::number(vacant)));
        QCOMPARE(after.grandTotal, QStringLiteral("Number of items: %1").arg(items));
        QCOMPARE(after.subtotalSum, items);
        QCOMPARE(before.vacancies, wereVacant);
        QCOMPARE(after.vacancies, vacant);
    }

    // The diskette line of each agency: the member number and names in fixed widths, then the
    // employee's and the employer's shares in centavos, zero-padded to 12 digits each.
    void disketteLinesPadTheShares_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shares");
        QTest::newRow("PhilHealth") << 41 << "000000041225000000041275";
        QTest::newRow("SSS, the employer's share with the EC") << 45 << "000000080438000000171050";
        QTest::newRow("Pag-IBIG") << 46 << "000000010000000000020000";
    }

    void disketteLinesPadTheShares()
    {
        QFETCH(int, code);
        QFETCH(QString, shares);
        useSample();
        const QString e = employees_.first();
        const QDate latest(2030, 6, 30);   // the latest period: the report's default
        if (!diskettePeriod_) {
            diskettePeriod_ = true;
            sample_->db().run(Statement(QStringLiteral("PayrollPeriodAdd")).date(latest).date(QDate(2030, 6, 16)).date(latest)
                                  .number(2030).number(6).text("2").text("2"));
            Statement result(QStringLiteral("PayrollResultAdd"));
            result.date(latest).text(e).text(QString()).text(QString()).text("C").text(QString());
            for (int k = 0; k < 12; ++k)   // days and hours, the earnings, the gross and non-taxable pay
                result.amount(Currency());
            for (const char* share : {"804.38", "1700.50", "10", "2514.88", "412.25", "412.75", "825", "100", "200", "300"})
                result.amount(amountOf(share));
            for (int k = 0; k < 6; ++k)   // taxable income, tax, the other deductions and the net pay
                result.amount(Currency());
            sample_->db().run(result);
        }
        ReportFilterValues f;
        f.box[0] = e;
        const auto [path, values] = printOf(Run{code, QString()}, f);
        const auto report = runReport(path, values);
        const QVariantList lines = cellsOf(*report, QStringLiteral("DiskString"));
        QCOMPARE(lines.size(), 1);
        const QString line = lines.first().toString();
        QCOMPARE(line.size(), 15 + 3 * 20 + 24);
        QCOMPARE(line.right(24), shares);
    }

    // The leave ledgers count the days each leave takes as the employee file does (half of
    // them for a half day), total them per employee, choose the leave type by its code
    // whatever the code list calls it, and order leaves starting the same day by their key.
    void leaveLedgersCountTheDays_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("oneEmployee");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("vacation leave ledger") << 108 << true << QStringList{"0.5", "3"};
        QTest::newRow("every leave") << 140 << true << QStringList{"0.5", "3", "1"};
        // Without the employee filter PostgreSQL reads the leaves in the order they were saved
        // (the later of the two leaves of March 4 first): the printed order must not follow it.
        QTest::newRow("every leave, every employee") << 140 << false << QStringList{"0.5", "3", "1"};
    }

    void leaveLedgersCountTheDays()
    {
        QFETCH(int, code);
        QFETCH(bool, oneEmployee);
        QFETCH(QStringList, days);
        useSample();
        Database& db = sample_->db();
        const QString e = employees_.first();
        if (!leaves_) {
            leaves_ = true;
            clsTabulon(db).objLeaveCode().updateItem(QStringLiteral("801"), QStringLiteral("801"), QStringLiteral("Vacation"));
            const auto leave = [&](const char* code, QDate start, QDate end, const char* halfDay, const char* withoutPay) {
                db.run(Statement(QStringLiteral("sp_SaveEmployeeLeave")).text(e).text(QLatin1String(code)).date(start).date(end)
                           .text("1").text("").text(QLatin1String(halfDay)).text(QLatin1String(withoutPay)));
            };
            leave("800", QDate(2030, 3, 5), QDate(2030, 3, 5), "0", "1");
            leave("801", QDate(2030, 3, 4), QDate(2030, 3, 6), "0", "0");
            leave("801", QDate(2030, 3, 4), QDate(2030, 3, 4), "1", "0");
        }
        ReportFilterValues f;
        if (oneEmployee)
            f.box[0] = e;
        f.rangeFrom = QDate(2030, 1, 1);
        f.rangeTo = QDate(2030, 12, 31);
        const auto [path, values] = printOf(Run{code, QString()}, f);
        const auto report = runReport(path, values);
        Currency total;
        QStringList printed;
        for (const QVariant& d : cellsOf(*report, QStringLiteral("Days"))) {
            printed << d.value<Currency>().toString();
            total += d.value<Currency>();
        }
        QCOMPARE(printed, days);
        for (const ReportRow::Kind kind : {ReportRow::Kind::Subtotal, ReportRow::Kind::GrandTotal}) {
            const QVariantList totals = cellsOf(*report, QStringLiteral("Days"), kind);
            QCOMPARE(totals.size(), 1);
            QCOMPARE(totals.first().value<Currency>(), total);
        }

        // The spreadsheet holds the days and their totals as numbers.
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip is not installed (scripts/install-deps.sh installs it)");
        QTemporaryDir dir;
        const QString xlsx = dir.filePath(QStringLiteral("ledger.xlsx"));
        report->exportToXlsx(xlsx);
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
        QVERIFY(unzip.waitForFinished(10000));
        const QString sheet = QString::fromUtf8(unzip.readAllStandardOutput());
        for (const QString& d : days + QStringList{total.toString()})
            QVERIFY2(sheet.contains(QStringLiteral("<v>%1</v>").arg(d)), qPrintable(d));
    }

    // The projected 13th month: each row rounded to the cent, the subtotals and the grand
    // total the sums of the rows as printed.
    void projectedThirteenthMonthAddsUpWhatItPrints()
    {
        useSample();
        const auto [path, values] = printOf(Run{47, QString()}, ReportFilterValues());
        const auto report = runReport(path, values);
        const int column = int(report->definition().columns.size()) - 1;
        QCOMPARE(report->definition().columns[column].field, QStringLiteral("BonusPay"));
        Currency all, group;
        QVector<Currency> groups;
        for (const ReportRow& r : report->rows().rows) {
            const Currency bonus = r.cells.value(column).value<Currency>();
            if (r.kind == ReportRow::Kind::Detail) {
                QCOMPARE(bonus.rounded(2), bonus);
                all += bonus;
                group += bonus;
            } else if (r.kind == ReportRow::Kind::Subtotal) {
                QCOMPARE(bonus, group);
                groups << group;
                group = Currency();
            } else if (r.kind == ReportRow::Kind::GrandTotal) {
                QCOMPARE(bonus, all);
            }
        }
        QVERIFY(groups.size() > 1);
    }

    // An age that is not a whole number stops the report before its query, naming the box;
    // blanks around a number are no mistake.
    void agesMustBeWholeNumbers_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("refused");
        QTest::newRow("decimal point") << "25.5" << "60" << "the age range's From box (whole years) must be a whole number, not \"25.5\"";
        QTest::newRow("decimal comma") << "20" << "3,0" << "the age range's To box (whole years) must be a whole number, not \"3,0\"";
        QTest::newRow("a sign alone") << "-" << "" << "the age range's From box (whole years) must be a whole number, not \"-\"";
        QTest::newRow("blanks around") << " 20 " << "65 " << "";
    }

    void agesMustBeWholeNumbers()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, refused);
        useSample();
        ReportFilterValues f;
        f.ageFrom = from;
        f.ageTo = to;
        for (const int code : {69, 5}) {
            const auto [path, values] = printOf(Run{code, QString()}, f);
            try {
                const auto report = runReport(path, values);
                QVERIFY2(refused.isEmpty(), qPrintable(path));
                QVERIFY(report->rows().detailCount > 0);
            } catch (const ReportError& e) {
                QVERIFY2(e.message().endsWith(refused + QLatin1Char('.')) && !refused.isEmpty(), qPrintable(e.message()));
            }
        }
    }

    void cleanupTestCase()
    {
        sample_.reset();
        SetAppPath(QString());
    }
};

QTEST_MAIN(tst_reportfiles)
#include "tst_reportfiles.moc"
