// The reminder counts, their lists, the department list, the expiring-dates report and the
// employee file's number checks read the employee table through an index, never by scanning
// it: SQLite's query plan for each must search tbpMaster, not scan it. The catalogue's lists
// read their first rows from an index in the order they print, on both backends, with the
// planner statistics the program keeps and without any; the payroll summaries group in the
// order they print.
#include "SampleData.h"
#include "database/DatabaseError.h"
#include "database/ProcedureCatalogue.h"
#include "database/CodeLists.h"
#include "database/ReadOnlySql.h"
#include "database/procedures/EmployeeDueSql.h"
#include "database/procedures/EmployeeNumberSql.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportDocument.h"
#include "database/procedures/EmployeeWalkSql.h"
#include "reports/ReportCatalogue.h"
#include "reports/clsReportOption.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"

#include <QSqlDriver>
#include <QtTest>

#include <libpq-fe.h>

#include <memory>
#include <vector>

class tst_queryplans : public QObject {
    Q_OBJECT

    // SQLite's plan of the statement, its steps joined by " | " ("failed: ..." when it cannot run).
    static QString planOf(TestDatabase& t, const QString& sql, const QVariantMap& params)
    {
        try {
            const Recordset plan = t->query(QStringLiteral("plan"), QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
            QStringList steps;
            for (int r = 0; r < plan.rowCount(); ++r)
                steps << plan.text(r, plan.columnCount() - 1);
            return steps.join(QStringLiteral(" | "));
        } catch (const DatabaseError& e) {
            return QStringLiteral("failed: ") + e.message();
        }
    }

    // The report of a catalogue code as the report parameters window runs it: the status box at
    // "1" as the window opens, the selected company (or none, with one company), and the date
    // range when one is given, nothing else.
    // `boxes`: other filter boxes filled (box number, value), after the window's own (code 91
    // opens with its section box at "0").
    static std::shared_ptr<ReportDocument> windowReport(int code, const QString& company, const QDate& rangeFrom = {},
                                                        const QDate& rangeTo = {}, const QList<std::pair<int, QString>>& boxes = {})
    {
        clsReportOption option;
        option.ApplyEntry(code);
        clsReportOption::Print print;
        print.code = code;
        print.filters.box[1] = QStringLiteral("1");
        if (code == 91)
            print.filters.box[23] = QStringLiteral("0");
        for (const auto& [box, value] : boxes)
            print.filters.box[std::size_t(box)] = value;
        print.filters.rangeFrom = rangeFrom;
        print.filters.rangeTo = rangeTo;
        print.company = ReportCompanyValues::ReadCurrent();
        print.companyCode = company;
        print.today = QDate(2024, 6, 20);
        option.BuildParameters(print, [] { return true; });
        auto report = ReportDocument::open(QStringLiteral("REPORTS/") + option.ReportFile());
        report->fillParameters(option.Values());
        return report;
    }

    // The values the report binds, by name: an empty text as '', an empty date as NULL.
    static QVariantMap boundValues(const ReportDocument& report)
    {
        QVariantMap values{{QStringLiteral("Today"), QStringLiteral("2024-06-20")}};
        const ReportDefinition& def = report.definition();
        for (const ReportParameterField& field : def.parameters) {
            const QVariant v = report.parameterValue(field.name);
            values.insert(field.name, v.typeId() == QMetaType::QDate
                                          ? (v.toDate().isNull() ? QVariant() : v)
                                          : QVariant(v.toString().isNull() ? QStringLiteral("") : v.toString()));
        }
        return values;
    }

    // PostgreSQL's plan of the statement as a report's session reads it, a cursor whose first
    // rows matter (cursor_tuple_fraction, as ReadOnlyCursor sets it) unless the report's first page
    // waits for every row, its lines joined by "\n". The statement's values are bound as the report
    // binds them, through libpq: the driver would prepare the EXPLAIN, which the server does not
    // prepare.
    static QString postgresPlanOf(TestDatabase& t, const QString& sql, const QVariantMap& params, bool everyRow = false)
    {
        const ReadOnlySql positional = ReadOnlySql::check(sql, Backend::PostgreSQL);
        std::vector<QByteArray> texts;
        for (const QString& name : positional.names) {
            QVariant v;
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                    v = it.value();
            if (const std::optional<CodeList> list = CodeLists::byPlaceholder(name))
                v = CodeLists::name(*list);
            texts.push_back(v.isNull() ? QByteArray()
                            : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate).toUtf8()
                                                             : v.toString().toUtf8());
        }
        std::vector<const char*> bound;
        for (std::size_t i = 0; i < texts.size(); ++i)
            bound.push_back(texts[i].isNull() ? nullptr : texts[i].constData());
        PGconn* pg = *static_cast<PGconn* const*>(QSqlDatabase::database(t->connectionName()).driver()->handle().constData());
        PQclear(PQexec(pg, "BEGIN"));
        PQclear(PQexec(pg, everyRow ? "SET LOCAL cursor_tuple_fraction = 1" : "SET LOCAL cursor_tuple_fraction = 0.01"));
        PGresult* plan = PQexecParams(pg, (QByteArrayLiteral("EXPLAIN DECLARE plan NO SCROLL CURSOR FOR ") + positional.text.toUtf8()).constData(),
                                      int(bound.size()), nullptr, bound.data(), nullptr, nullptr, 0);
        QStringList lines;
        if (PQresultStatus(plan) != PGRES_TUPLES_OK)
            lines << QStringLiteral("failed: ") + QString::fromUtf8(PQresultErrorMessage(plan));
        for (int r = 0; r < PQntuples(plan); ++r)
            lines << QString::fromUtf8(PQgetvalue(plan, r, 0));
        PQclear(plan);
        PQclear(PQexec(pg, "ROLLBACK"));
        return lines.join(QLatin1Char('\n'));
    }

    // The statements the report reads for its values, as it reads them: a statement guarded by
    // a value read before it (a quarter's count of months) only when its guard holds on the value
    // the sample gives; the statements that give values are read, not planned. `assumed`: values
    // by name (upper case) that stand in for those read (a quarter of three months paid).
    static QStringList statementsRun(TestDatabase& t, const ReportDocument& report, const QVariantMap& params,
                                     const QVariantMap& assumed = {})
    {
        QVariantMap read;
        QStringList out;
        for (const ReportStatement& s : report.definition().readings(t->backend())) {
            if (s.givesValues) {
                const Recordset values = t->query(QStringLiteral("values"), s.sql, params);
                for (const QString& column : values.columnNames())
                    read.insert(column.toUpper(), values.isEmpty() ? QVariant() : values.value(0, column));
                read.insert(assumed);
                continue;
            }
            const auto lookup = [&](const QString& name) -> std::optional<QVariant> {
                if (read.contains(name.toUpper()))
                    return read.value(name.toUpper());
                return report.parameterValue(name);
            };
            if (s.when.always() || s.when.holds(lookup))
                out << s.sql;
        }
        return out;
    }

    // A thousand sample employees (with their histories and pay) twice: as the program leaves a
    // database, its statistics gathered after the sample's large write, and as a bulk load leaves
    // one, with none gathered since the migrations made the tables empty. A plan an index can
    // decide is the same on both.
    std::unique_ptr<TestDatabase> sample_;
    std::unique_ptr<TestDatabase> unanalysed_;
    TestDatabase& sampleOf(bool analysed) { return analysed ? *sample_ : *unanalysed_; }

    // A row's name on each sample.
    static const char* onSample(bool analysed) { return analysed ? "" : ", no statistics"; }

    // A payroll summary's statement planned on each backend (payrollSummariesGroupInTheirOrder).
    // oneLevel: grouped by employee alone, the group is the plan's top node, fed in name order.
    void checkPostgresSummaryPlan(TestDatabase& sample, const QString& statement, const QVariantMap& params, bool everyRow,
                                  const QString& department, bool streams, bool oneLevel)
    {
        const QString shown = postgresPlanOf(sample, statement, params, everyRow);
        QVERIFY2(!shown.startsWith(QLatin1String("failed: ")), qPrintable(shown));
        if (department == QLatin1String("per row"))
            QVERIFY2(shown.contains(QLatin1String("SubPlan")), qPrintable(shown));
        if (department == QLatin1String("none"))
            QVERIFY2(!shown.contains(QLatin1String("tbclookupcodes")), qPrintable(shown));
        if (streams) {
            static const QRegularExpression wholeSort(QStringLiteral("(^|->)\\s*Sort\\s+\\(cost"), QRegularExpression::MultilineOption);
            QVERIFY2(!shown.contains(wholeSort), qPrintable(shown));
            QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("Index (Only )?Scan using \\w+ on tbpmaster m"))), qPrintable(shown));
            if (oneLevel)
                QVERIFY2(shown.startsWith(QLatin1String("GroupAggregate")), qPrintable(shown));
        }
    }

    // sqliteReads: how SQLite reads a summary that groups as it reads ("" for one that sorts): the
    // employees first, in name order, from the unique index of names and number that lets the
    // lines of each employee follow in the printed order (by employee alone, by employee then
    // month or pay item, by month then employee), or the period's results from the journal's
    // index (by department).
    void checkSqliteSummaryPlan(TestDatabase& sample, const QString& statement, const QVariantMap& params, const QString& department, bool streamsOnSqlite,
                                const QString& sqliteReads)
    {
        const QString shown = planOf(sample, statement, params);
        QVERIFY2(!shown.startsWith(QLatin1String("failed: ")), qPrintable(shown));
        if (department != QLatin1String("joined"))
            QVERIFY2(!shown.contains(QLatin1String("SEARCH dept ")), qPrintable(shown));
        if (department == QLatin1String("per row"))
            QVERIFY2(shown.contains(QLatin1String("CORRELATED SCALAR SUBQUERY")), qPrintable(shown));
        if (streamsOnSqlite) {
            // The employees read once, first, in name order: the only table scanned (the period
            // before them is one row found by its key, the periods after them found by theirs).
            static const QRegularExpression byName(QStringLiteral("(^|\\| )SCAN m USING (COVERING )?INDEX ux_tbpMaster_name_number"));
            QVERIFY2(shown.contains(byName), qPrintable(shown));
            QCOMPARE(shown.count(QLatin1String("SCAN ")), 1);
            QVERIFY2(!shown.contains(QLatin1String("TEMP B-TREE")), qPrintable(shown));
        } else if (!sqliteReads.isEmpty()) {
            QVERIFY2(shown.contains(sqliteReads), qPrintable(shown));
            QVERIFY2(!shown.contains(QLatin1String("TEMP B-TREE FOR GROUP BY")) && !shown.contains(QLatin1String("TEMP B-TREE FOR ORDER BY")),
                     qPrintable(shown));
        } else {
            QVERIFY2(!(shown.contains(QLatin1String("TEMP B-TREE FOR GROUP BY")) && shown.contains(QLatin1String("TEMP B-TREE FOR ORDER BY"))),
                     qPrintable(shown));
        }
    }

private slots:
    void initTestCase()
    {
        SampleDataOptions options;
        options.employees = 1000;
        sample_ = std::make_unique<TestDatabase>();
        GenerateSampleData(sample_->db(), options);
        options.statistics = false;
        unanalysed_ = std::make_unique<TestDatabase>();
        GenerateSampleData(unanalysed_->db(), options);
        // The window finds a code's file in the program's folder: here the folder the tests
        // run in, whose REPORTS every report of these tests is read from.
        SetAppPath(QDir::currentPath());
    }

    void cleanupTestCase()
    {
        SetPayrollConnection(nullptr);
        SetAppPath(QString());
        unanalysed_.reset();
        sample_.reset();
    }

    // The two samples are what they stand for: the employees' table has statistics of its rows
    // in the one the program left, none in the other.
    void samplesHaveTheirStatistics()
    {
        const QString counted = TestDatabase::onPostgres()
            ? QStringLiteral("SELECT COUNT(*) AS n FROM pg_stats WHERE schemaname = current_schema() AND tablename = 'tbpmaster'")
            : QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_stat1 WHERE tbl = 'tbpMaster'");
        QVERIFY(sample_->db().query(QStringLiteral("statistics"), counted).number(0, 0) > 0);
        QCOMPARE(unanalysed_->db().query(QStringLiteral("statistics"), counted).number(0, 0), 0);
    }

    // Each catalogue list, as the window runs it with the company chosen and without one, reads
    // its first rows from an index in the order it prints: SQLite's plan of each statement reads
    // its main table through an index and sorts nothing whole; where the index holds the order's
    // leading part only (a training's title and start, a date, an employee's adjustments) it
    // sorts the rows of each such group alone ("RIGHT PART"). Nor does it read a whole table
    // before the first row to filter the rows it joins (a Bloom filter, built where the rows read
    // outnumber the table they look up: the trainings and their employees). PostgreSQL's plan of a
    // list whose index holds its whole order has no Sort node; where the index holds the leading part,
    // PostgreSQL sorts a group at a time (an Incremental Sort) or, guessing few rows at this
    // size, all of them.
    // A filter of a report group or a section (box, value, the column it filters) is read, whatever
    // its value, from an index that leads with it in the printed order: a small group or section,
    // or one without employees, is not found by reading the whole company's list (91 opens with
    // its section box at "0").
    void catalogueListsReadInTheirOrder_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("sortsWithinGroups");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("filtered");
        QTest::addColumn<bool>("analysed");
        struct List {
            int code;
            bool sortsWithinGroups;
            int box = -1;
            const char* value = "";
            const char* filtered = "";
        };
        const List lists[] = {
            {1, true},     {6, false},   {7, false},   {15, false},  {55, false},  {58, false},  {59, false},
            {69, false},   {70, false},  {72, false},  {74, false},  {76, false},  {77, false},  {79, false},
            {81, false},   {84, false},  {85, false},  {87, false},  {88, false},  {90, false},
            {91, false, 23, "0", "SectionCode"},
            {92, false},   {104, false}, {105, false}, {106, false}, {109, false}, {110, false}, {111, false},
            {112, false},  {113, false}, {116, false}, {117, false}, {119, false}, {120, false}, {121, false},
            {122, false},  {123, false}, {124, false}, {125, false}, {126, true},  {127, false}, {128, false},
            {129, false},  {130, false}, {131, false}, {132, false}, {133, false}, {134, false}, {135, false},
            {136, false},  {138, false}, {139, false}, {141, false}, {142, false}, {146, false}, {147, false},
            {34, false},   {40, true},   {13, false},  {33, false},  {94, false},  {98, false},
            {93, false},   {97, false},  {100, false},
            // The job levels of each report group ("O" prints the confidential group's own file).
            {120, false, 3, "R", "ReportGroupCode"}, {120, false, 3, "P", "ReportGroupCode"},
            {120, false, 3, "C", "ReportGroupCode"}, {120, false, 3, "O", "ReportGroupCode"},
            // The current 201 file of the sections (none has employees in the sample).
            {91, false, 23, "HEM", "SectionCode"}, {91, false, 23, "XR", "SectionCode"},
        };
        for (const bool analysed : {true, false}) {
            for (const List& list : lists) {
                const QString filter = list.box < 0 ? QString() : QStringLiteral(", box %1 %2").arg(list.box).arg(QLatin1String(list.value));
                QTest::addRow("%d%s, company 1%s", list.code, qPrintable(filter), onSample(analysed))
                    << list.code << QStringLiteral("1") << list.sortsWithinGroups << list.box << QString::fromLatin1(list.value)
                    << QString::fromLatin1(list.filtered) << analysed;
                QTest::addRow("%d%s, no company%s", list.code, qPrintable(filter), onSample(analysed))
                    << list.code << QString() << list.sortsWithinGroups << list.box << QString::fromLatin1(list.value)
                    << QString::fromLatin1(list.filtered) << analysed;
            }
        }
    }
    void catalogueListsReadInTheirOrder()
    {
        QFETCH(int, code);
        QFETCH(QString, company);
        QFETCH(bool, sortsWithinGroups);
        QFETCH(int, box);
        QFETCH(QString, value);
        QFETCH(QString, filtered);
        QFETCH(bool, analysed);
        TestDatabase& sample = sampleOf(analysed);
        const auto report = windowReport(code, company, {}, {}, box < 0 ? QList<std::pair<int, QString>>{} : QList{std::pair{box, value}});
        const QVariantMap params = boundValues(*report);
        const QStringList statements = report->definition().statements(sample->backend());
        QVERIFY(!statements.isEmpty());
        for (const QString& statement : statements) {
            if (TestDatabase::onPostgres()) {
                const QString shown = postgresPlanOf(sample, statement, params, report->definition().firstPageNeedsEveryRow);
                QVERIFY2(!shown.startsWith(QLatin1String("failed: ")), qPrintable(shown));
                static const QRegularExpression wholeSort(QStringLiteral("(^|->)\\s*Sort\\s+\\(cost"), QRegularExpression::MultilineOption);
                if (!sortsWithinGroups)
                    QVERIFY2(!shown.contains(wholeSort), qPrintable(shown));
                if (!filtered.isEmpty())
                    QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("Index Cond: \\(+%1 = ").arg(filtered.toLower()))), qPrintable(shown));
                continue;
            }
            const QString shown = planOf(sample, statement, params);
            QVERIFY2(!shown.startsWith(QLatin1String("failed: ")), qPrintable(shown));
            static const QRegularExpression readByIndex(QStringLiteral("^(SEARCH|SCAN) \\w+ USING (COVERING )?INDEX "));
            QVERIFY2(shown.contains(readByIndex), qPrintable(shown));
            if (!filtered.isEmpty())
                QVERIFY2(shown.startsWith(QStringLiteral("SEARCH m USING INDEX ix_tbpMaster_%1 (%2=?)")
                                              .arg(filtered == QLatin1String("SectionCode") ? QStringLiteral("section_list_order")
                                                                                           : QStringLiteral("report_group_job_level_order"),
                                                   filtered)),
                         qPrintable(shown));
            QVERIFY2(!shown.contains(QLatin1String("TEMP B-TREE FOR ORDER BY")), qPrintable(shown));
            QVERIFY2(!shown.contains(QLatin1String("TEMP B-TREE FOR GROUP BY")), qPrintable(shown));
            QVERIFY2(!shown.contains(QLatin1String("BLOOM FILTER")), qPrintable(shown));
            if (!sortsWithinGroups)
                QVERIFY2(!shown.contains(QLatin1String("RIGHT PART OF ORDER BY")), qPrintable(shown));
        }
    }

    // Every list of the catalogue, as the report parameters window opens it (company 1, the
    // status box at "1"), reads its first page in the order it prints, with the statistics the
    // program keeps and without any: no statement SQLite reads for it sorts or groups its whole
    // result before the first row (a "TEMP B-TREE" for the ORDER BY or GROUP BY; sorting the rows
    // of one group alone, the right part of the order, stays), nor reads a whole table into a
    // Bloom filter first (but the payroll periods, a few dozen rows a year), its first loop reads
    // through an index, and the plan is the one the statement writes: each table it names an
    // index for (INDEXED BY) read through that index. Without the index or the join order fixed, the
    // planner chose by what its statistics said and read a month's results first, summing and
    // sorting every one before the first row. The summaries whose first page needs every row of
    // their query ("first page: every row") are not lists: payrollSummariesGroupInTheirOrder.
    void everyListReadsInItsPrintedOrder_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("analysed");
        for (const bool analysed : {true, false})
            for (int code = ReportCatalogue::FirstCode; code <= ReportCatalogue::LastCode; ++code)
                if (ReportCatalogue::entry(code))
                    QTest::addRow("%d%s", code, onSample(analysed)) << code << analysed;
    }
    void everyListReadsInItsPrintedOrder()
    {
        if (TestDatabase::onPostgres())
            QSKIP("reads SQLite's query plan");
        QFETCH(int, code);
        QFETCH(bool, analysed);
        TestDatabase& sample = sampleOf(analysed);
        SetPayrollConnection(&sample.db());
        clsReportOption entry;
        entry.ApplyEntry(code);
        QVERIFY2(entry.Refusal(code).isEmpty(), qPrintable(entry.Refusal(code)));
        const auto report = windowReport(code, QStringLiteral("1"));
        if (report->definition().firstPageNeedsEveryRow)
            QSKIP("a summary whose first page needs every row");
        const QVariantMap params = boundValues(*report);
        QStringList statements = statementsRun(sample, *report, params);
        // A quarter the sample did not pay reads its count of months alone: its months'
        // statements are planned as a quarter paid in three months reads them.
        if (statements.isEmpty())
            statements = statementsRun(sample, *report, params, {{QStringLiteral("QUARTERMONTHS"), 3}});
        QVERIFY(!statements.isEmpty());
        static const QRegularExpression indexedBy(QStringLiteral("\\b\\w+\\s+(\\w+)\\s+INDEXED\\s+BY\\s+(\\w+)"),
                                                  QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression readByIndex(QStringLiteral("^(SEARCH|SCAN) \\w+ USING (COVERING )?INDEX "));
        static const QRegularExpression bloomFilter(QStringLiteral("BLOOM FILTER ON (?!(per|cur|last) )"));
        for (const QString& statement : statements) {
            const QString shown = planOf(sample, statement, params);
            QVERIFY2(!shown.startsWith(QLatin1String("failed: ")), qPrintable(shown));
            QVERIFY2(!shown.contains(QLatin1String("TEMP B-TREE FOR ORDER BY")), qPrintable(shown));
            QVERIFY2(!shown.contains(QLatin1String("TEMP B-TREE FOR GROUP BY")), qPrintable(shown));
            QVERIFY2(!shown.contains(bloomFilter), qPrintable(shown));
            QVERIFY2(shown.contains(readByIndex), qPrintable(shown));
            for (const QRegularExpressionMatch& m : indexedBy.globalMatch(statement)) {
                const QRegularExpression read(QStringLiteral("(^|\\| )(SCAN|SEARCH) %1 USING (COVERING )?INDEX %2( |$)").arg(m.captured(1), m.captured(2)));
                QVERIFY2(shown.contains(read), qPrintable(m.captured(0) + QStringLiteral(": ") + shown));
            }
        }
    }

    // The lists of every employee by a date's month (a statement per month) find the month's
    // employees in the month's own index, its stretch for the month (and for the date range, when
    // one is given) and in the order printed: not by reading the date's index from its start and
    // testing each employee's month, which looked up every employee of the earlier years.
    void monthListsReadEachMonthFromItsIndex_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("monthColumn");
        QTest::addColumn<QString>("dateColumn");
        QTest::addColumn<bool>("range");
        QTest::addColumn<bool>("analysed");
        const struct {
            int code;
            const char* month;
            const char* date;
        } lists[] = {{128, "CasualMonth", "CasualDate"},
                     {132, "ProbationaryMonth", "ProbationaryDate"},
                     {136, "RegularizationMonth", "RegularizationDate"}};
        for (const bool analysed : {true, false}) {
            for (const auto& list : lists) {
                QTest::addRow("%d%s", list.code, onSample(analysed)) << list.code << list.month << list.date << false << analysed;
                QTest::addRow("%d, date range%s", list.code, onSample(analysed))
                    << list.code << list.month << list.date << true << analysed;
            }
        }
    }
    void monthListsReadEachMonthFromItsIndex()
    {
        QFETCH(int, code);
        QFETCH(QString, monthColumn);
        QFETCH(QString, dateColumn);
        QFETCH(bool, range);
        QFETCH(bool, analysed);
        TestDatabase& sample = sampleOf(analysed);
        const auto report = range ? windowReport(code, QStringLiteral("1"), QDate(2020, 1, 1), QDate(2023, 12, 31))
                                  : windowReport(code, QStringLiteral("1"));
        const QVariantMap params = boundValues(*report);
        const QStringList statements = report->definition().statements(sample->backend());
        QCOMPARE(statements.size(), 12);
        for (const QString& statement : statements) {
            if (TestDatabase::onPostgres()) {
                const QString shown = postgresPlanOf(sample, statement, params, report->definition().firstPageNeedsEveryRow);
                const QRegularExpression cond(QStringLiteral("Index Cond: \\(+%1 = '").arg(monthColumn.toLower()));
                QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("Index Scan using ix_tbpmaster_\\w+_month_order on tbpmaster m"))),
                         qPrintable(shown));
                QVERIFY2(shown.contains(cond), qPrintable(shown));
                if (range)
                    QVERIFY2(shown.contains(QStringLiteral("%1 >= ").arg(dateColumn.toLower())), qPrintable(shown));
                QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("Sort\\s+\\(cost"))), qPrintable(shown));
                continue;
            }
            const QString shown = planOf(sample, statement, params);
            const QString search = range ? QStringLiteral("(%1=? AND %2>? AND %2<?)").arg(monthColumn, dateColumn)
                                         : QStringLiteral("(%1=? AND %2>?)").arg(monthColumn, dateColumn);
            QVERIFY2(shown.startsWith(QStringLiteral("SEARCH m USING INDEX ix_tbpMaster_")), qPrintable(shown));
            QVERIFY2(shown.contains(QStringLiteral("_month_order ") + search), qPrintable(shown));
            QVERIFY2(!shown.contains(QLatin1String("TEMP B-TREE")), qPrintable(shown));
        }
    }

    // The adjustment report reads the results marked as having adjustment lines from their own
    // index in the printed order (the latest period's, or every period's with a date range), and
    // finds each result's adjustments in the index of the adjustment lines alone (SQLite); with a
    // range, it reads every period's results in the printed order instead of the range's results
    // by date, so it sorts no more than a result's own lines (SQLite: only the right part of the
    // order; PostgreSQL: no Sort of every line, at the most an Incremental Sort; which index it
    // reads the lines from depends on the size of the sample).
    void adjustmentsReadInPrintedOrder_data()
    {
        QTest::addColumn<QDate>("rangeFrom");
        QTest::addColumn<QDate>("rangeTo");
        QTest::addColumn<bool>("analysed");
        for (const bool analysed : {true, false}) {
            QTest::addRow("latest period%s", onSample(analysed)) << QDate() << QDate() << analysed;
            QTest::addRow("date range%s", onSample(analysed)) << QDate(2024, 4, 1) << QDate(2024, 6, 30) << analysed;
        }
    }
    void adjustmentsReadInPrintedOrder()
    {
        QFETCH(QDate, rangeFrom);
        QFETCH(QDate, rangeTo);
        QFETCH(bool, analysed);
        TestDatabase& sample = sampleOf(analysed);
        const auto report = windowReport(40, QStringLiteral("1"), rangeFrom, rangeTo);
        const QVariantMap params = boundValues(*report);
        const QStringList statements = report->definition().statements(sample->backend());
        QCOMPARE(statements.size(), 1);
        if (TestDatabase::onPostgres()) {
            const QString shown = postgresPlanOf(sample, statements.first(), params);
            QVERIFY2(!shown.startsWith(QLatin1String("failed: ")), qPrintable(shown));
            // The lines of a result come in their order from the lines' index, but PostgreSQL takes
            // no order from the inner side of a join: it sorts each result's lines (an Incremental
            // Sort), or, without statistics, takes the adjustments for a row or two and sorts them
            // whole. The results are read from their index either way.
            static const QRegularExpression wholeSort(QStringLiteral("(^|->)\\s*Sort\\s+\\(cost"), QRegularExpression::MultilineOption);
            if (analysed)
                QVERIFY2(!shown.contains(wholeSort), qPrintable(shown));
            QVERIFY2(shown.contains(rangeFrom.isValid() ? QLatin1String("ix_tbppayrollresult_adjusted_order on tbppayrollresult r")
                                                        : QLatin1String("ix_tbppayrollresult_adjusted_period_order on tbppayrollresult r")),
                     qPrintable(shown));
            return;
        }
        const QString shown = planOf(sample, statements.first(), params);
        QVERIFY2(!shown.contains(QLatin1String("TEMP B-TREE FOR ORDER BY")), qPrintable(shown));
        QVERIFY2(shown.contains(QLatin1String("SEARCH i USING COVERING INDEX ix_tbpPayrollResultItem_adjustments")), qPrintable(shown));
        QVERIFY2(shown.contains(rangeFrom.isValid() ? QLatin1String("SCAN r USING COVERING INDEX ix_tbpPayrollResult_adjusted_order")
                                                    : QLatin1String("SEARCH r USING COVERING INDEX ix_tbpPayrollResult_adjusted_period_order")),
                 qPrintable(shown));
    }

    // The cash reports read the period's cash results alone, in their printed order, from the
    // cash results' own index (by name, or by department then name): the results paid by bank
    // are never looked up on the way to the first page.
    void cashReportsReadTheCashResultsIndex_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("index");
        QTest::addColumn<bool>("analysed");
        for (const bool analysed : {true, false}) {
            QTest::addRow("33, by name%s", onSample(analysed)) << 33 << QStringLiteral("ix_tbpPayrollResult_cash_name_order") << analysed;
            QTest::addRow("59, by department%s", onSample(analysed))
                << 59 << QStringLiteral("ix_tbpPayrollResult_cash_department_order") << analysed;
        }
    }
    void cashReportsReadTheCashResultsIndex()
    {
        QFETCH(int, code);
        QFETCH(QString, index);
        QFETCH(bool, analysed);
        TestDatabase& sample = sampleOf(analysed);
        const auto report = windowReport(code, QStringLiteral("1"));
        const QStringList statements = report->definition().statements(sample->backend());
        QCOMPARE(statements.size(), 1);
        const QString shown = TestDatabase::onPostgres() ? postgresPlanOf(sample, statements.first(), boundValues(*report))
                                                         : planOf(sample, statements.first(), boundValues(*report));
        QVERIFY2(shown.contains(index, Qt::CaseInsensitive), qPrintable(shown));
    }

    // The counts per department (and their genders and report groups beside) read every employee
    // of the company: from the company's stretch of the department order's index, in department
    // order, counting as they read. Not the status's employees of every company, tested for the
    // company and sorted before the first count (PostgreSQL, taking a company given as a value for
    // a few rows); nor the whole department index (SQLite).
    void countsPerDepartmentReadTheCompanysStretch_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("analysed");
        for (const bool analysed : {true, false})
            for (const int code : {117, 121})
                QTest::addRow("%d%s", code, onSample(analysed)) << code << analysed;
    }
    void countsPerDepartmentReadTheCompanysStretch()
    {
        QFETCH(int, code);
        QFETCH(bool, analysed);
        TestDatabase& sample = sampleOf(analysed);
        const auto report = windowReport(code, QStringLiteral("1"));
        const QStringList statements = report->definition().statements(sample->backend());
        QCOMPARE(statements.size(), 1);
        if (TestDatabase::onPostgres()) {
            const QString shown = postgresPlanOf(sample, statements.first(), boundValues(*report),
                                                 report->definition().firstPageNeedsEveryRow);
            QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("Index (Only )?Scan using ix_tbpmaster_company_department_order on tbpmaster m"))),
                     qPrintable(shown));
            QVERIFY2(shown.contains(QLatin1String("Index Cond: ((companycode = ")), qPrintable(shown));
            QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("(^|->)\\s*Sort\\s+\\(cost"), QRegularExpression::MultilineOption)),
                     qPrintable(shown));
            return;
        }
        const QString shown = planOf(sample, statements.first(), boundValues(*report));
        QVERIFY2(shown.startsWith(QLatin1String("SEARCH m USING COVERING INDEX ix_tbpMaster_company_department_order (CompanyCode=?)")),
                 qPrintable(shown));
        QVERIFY2(!shown.contains(QLatin1String("TEMP B-TREE")), qPrintable(shown));
    }

    // The payroll summaries group in the order they print: SQLite sorts once at the most, never
    // grouping in one order and sorting the groups again in another. Both databases read the
    // summaries by employee in name order from an index, sorting nothing whole: their first rows
    // come as soon as the first employees are summed (PostgreSQL, which groups by the result's
    // number, sorts the few lines of one employee at a time by the columns grouped after it).
    // Both read the summaries by employee then month or pay item, and each month of the
    // quarterly reports (a statement per month), and those by employee then loan, in name order
    // from the 201 file's index too, sorting at most an employee's own lines
    // (PostgreSQL) or nothing (SQLite): no sort of every line before the first group. SQLite
    // reads the journal summary's one period department by department from the journal's index.
    // The summaries by department look their name up once per printed row (a correlated
    // subquery), not for every line summed; the summaries by employee print no department and read
    // none (the 13th month's, by department then employee, joins it; SQLite reads its year of
    // results by department then name from an index in that order). Planned with the statistics
    // the program keeps (the plan of a join of the pay lines is the planners' to weigh).
    void payrollSummariesGroupInTheirOrder_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("streams");
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("streamsOnPostgres");
        QTest::addColumn<QString>("sqliteReads");
        const QString none = QStringLiteral("none"), perRow = QStringLiteral("per row");
        const QString byNameKey = QStringLiteral("SCAN m USING INDEX ux_tbpMaster_name_number");
        for (const int code : {20, 25, 30, 31, 36, 41, 44, 45, 46, 51, 56, 57, 60})
            QTest::addRow("%d", code) << code << true << none << false << QString();
        for (const int code : {21, 22, 26, 27, 48, 52, 53, 63, 64})
            QTest::addRow("%d", code) << code << false << none << true << byNameKey;
        QTest::addRow("38") << 38 << false << none << false << QString();
        QTest::addRow("18") << 18 << false << perRow << false << QStringLiteral("SEARCH r USING COVERING INDEX ix_tbpPayrollResult_journal_order");
        for (const int code : {39, 49})
            QTest::addRow("%d", code) << code << false << perRow << false << QString();
        QTest::addRow("47") << 47 << false << perRow << false
                            << QStringLiteral("SEARCH r USING COVERING INDEX ix_tbpPayrollResult_year_department_order");
    }
    void payrollSummariesGroupInTheirOrder()
    {
        QFETCH(int, code);
        QFETCH(bool, streams);
        QFETCH(QString, department);
        QFETCH(bool, streamsOnPostgres);
        TestDatabase& sample = *sample_;
        QFETCH(QString, sqliteReads);
        SetPayrollConnection(&sample.db());
        const auto report = windowReport(code, QStringLiteral("1"));
        QVariantMap params = boundValues(*report);
        if (report->definition().query.contains(QLatin1String(":TurnFirst"))) {
            // A summary read a turn of employees at a time: its second turn, 200 of them.
            const Recordset employees = sample.db().select(QStringLiteral("test"), QStringLiteral("SELECT Empnum FROM tbpMaster ORDER BY Empnum"), {});
            QVERIFY(employees.rowCount() >= 400);
            params.insert(QStringLiteral("TurnFirst"), employees.value(200, 0).toString());
            params.insert(QStringLiteral("TurnLast"), employees.value(399, 0).toString());
        }
        const bool everyRow = report->definition().firstPageNeedsEveryRow;
        const QStringList statements = report->definition().statements(sample->backend());
        // The quarterly reports: a statement for each of the quarter's three months, and one for
        // any month after them (which sorts its rows: a quarter's periods have none).
        const bool quarterly = (code >= 21 && code <= 24) || (code >= 26 && code <= 29);
        QCOMPARE(statements.size(), quarterly ? 4 : 1);
        for (int s = 0; s < statements.size(); ++s) {
            const bool monthAfterTheThird = quarterly && s == 3;
            if (TestDatabase::onPostgres())
                checkPostgresSummaryPlan(sample, statements.at(s), params, everyRow, department,
                                         (streams || streamsOnPostgres) && !monthAfterTheThird, streams);
            else
                checkSqliteSummaryPlan(sample, statements.at(s), params, department, streams, monthAfterTheThird ? QString() : sqliteReads);
            if (params.contains(QStringLiteral("TurnFirst"))) {
                // A turn reads each period's results of its employees found by their key, not
                // every result of the period.
                const QString shown = TestDatabase::onPostgres() ? postgresPlanOf(sample, statements.at(s), params, everyRow)
                                                                 : planOf(sample, statements.at(s), params);
                static const QRegularExpression sqliteTurn(
                    QStringLiteral("SEARCH r USING (COVERING )?INDEX \\w+ \\(PayrollDate=\\? AND Empnum>\\? AND Empnum<\\?\\)"));
                // PostgreSQL: the turn's rows of each table found through an index, none read whole.
                static const QRegularExpression postgresTurn(
                    QStringLiteral("(Index|Recheck) Cond: \\(\\(empnum >= '[^']*'::text\\) AND \\(empnum <= "));
                static const QRegularExpression wholeTable(QStringLiteral("Seq Scan on (tbppayrollresult|tbppayrollresultitem|tbpmaster) "));
                QVERIFY2(shown.contains(TestDatabase::onPostgres() ? postgresTurn : sqliteTurn), qPrintable(shown));
                QVERIFY2(!shown.contains(wholeTable), qPrintable(shown));
            }
        }
    }

    void employeeTableIsSearchedNotScanned_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<bool>("oneCompany");
        for (const char* name : {"EmployeeExpiringPRCCount", "EmployeeExpiringContractCount", "EmployeeForEvaluationCount",
                                 "sp_GetEmployeeExpiringPRCList", "sp_GetEmployeeExpiringContractList",
                                 "sp_GetEmployeeForEvaluatonList"}) {
            QTest::addRow("%s, all companies", name) << QString::fromLatin1(name) << false;
            QTest::addRow("%s, one company", name) << QString::fromLatin1(name) << true;
        }
        QTest::addRow("sp_GetEmployeeByDepartment, all companies") << QStringLiteral("sp_GetEmployeeByDepartment") << false;
        QTest::addRow("sp_GetEmployeeByDepartment, one company") << QStringLiteral("sp_GetEmployeeByDepartment") << true;
        QTest::addRow("sp_GetEmployeeByA2Z, one company") << QStringLiteral("sp_GetEmployeeByA2Z") << true;
        QTest::addRow("expiring-dates report") << QStringLiteral("REPORTS/ListOfEmpWithExpiringDate.rpt") << false;
        for (const QString& field : EmployeeNumberFields())
            QTest::addRow("number check %s", qPrintable(field)) << field << false;
    }
    void employeeTableIsSearchedNotScanned()
    {
        if (TestDatabase::onPostgres())
            QSKIP("reads SQLite's query plan");
        QFETCH(QString, procedure);
        QFETCH(bool, oneCompany);
        QString sql = EmployeeDueSql(procedure, oneCompany);
        QStringList statements;
        if (procedure.endsWith(QLatin1String(".rpt")))
            statements = ReportDefinition::load(procedure).statements(Backend::SQLite);   // beside the program, the tests' folder
        else if (EmployeeNumberFields().contains(procedure))
            sql = EmployeeNumberHeldSql(procedure);
        if (statements.isEmpty()) {
            if (sql.isEmpty())
                sql = EmployeeWalkSql(procedure, oneCompany);
            if (sql.isEmpty())
                sql = ProcedureCatalogue::instance().sqlProcedure(procedure)->sql.first();
            statements << sql;
        }
        TestDatabase t;
        const QVariantMap params{{QStringLiteral("Today"), QStringLiteral("2024-06-01")},
                                 {QStringLiteral("DueBy"), QStringLiteral("2024-07-01")},
                                 {QStringLiteral("ProbationStartedBy"), QStringLiteral("2024-01-01")},
                                 {QStringLiteral("CompanyCode"), QStringLiteral("C01")},
                                 {QStringLiteral("DepartmentCode"), QStringLiteral("ER")},
                                 {QStringLiteral("Empnum"), QStringLiteral("000001")},
                                 {QStringLiteral("Number"), QStringLiteral("123-456")},
                                 {QStringLiteral("ListKind"), QStringLiteral("4")},
                                 {QStringLiteral("EvaluatedFrom"), QStringLiteral("2024-05-01")}};
        for (const QString& statement : std::as_const(statements)) {
            const QString shown = planOf(t, statement, params);
            QVERIFY2(!shown.startsWith(QLatin1String("failed: ")), qPrintable(shown));
            static const QRegularExpression searched(QStringLiteral("SEARCH (tbpMaster|m) USING"));
            static const QRegularExpression scanned(QStringLiteral("SCAN (tbpMaster|m)( |$)"));
            QVERIFY2(shown.contains(searched), qPrintable(shown));
            QVERIFY2(!shown.contains(scanned), qPrintable(shown));
            // Each of the report's lists is read in its own order from its index: nothing is sorted.
            if (procedure.endsWith(QLatin1String(".rpt")))
                QVERIFY2(!shown.contains(QStringLiteral("TEMP B-TREE")), qPrintable(shown));
        }
    }

    // A report filter that names an employee, a department or a position reads the table
    // through that filter's index: the definition's query for that filter searches, never scans.
    void reportFiltersReadThroughTheirIndex_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("table");
        for (const char* file : {"EmployeeMasterList.rpt", "EmployeeMasterListA2Z.rpt", "EmployeeListMasterListSG.rpt",
                                 "MasterReportA2Z.rpt", "EmployeeSheet.rpt", "NOSA.rpt"}) {
            QTest::addRow("%s by department", file) << QString::fromLatin1(file) << "Department" << "ER" << "m";
            QTest::addRow("%s by employee", file) << QString::fromLatin1(file) << "Employee" << "000001" << "m";
        }
        for (const char* file : {"SERVICERECORD.RPT", "ServiceRecord_WithDTR.rpt", "TRAININGSINDIVIDUAL.RPT", "DEPENDENTS.RPT",
                                 "EmployeeLeaveLedgerAll.rpt"})
            QTest::addRow("%s by employee", file) << QString::fromLatin1(file) << "Employee" << "000001" << "m";
        QTest::addRow("TRAININGS.RPT by employee") << "TRAININGS.RPT" << "Employee" << "000001" << "t";
        QTest::addRow("OFFENSES.RPT by employee") << "OFFENSES.RPT" << "Employee" << "000001" << "o";
        QTest::addRow("plantilla by position") << "Plantilla.rpt" << "Position" << "NURSE" << "p";
        QTest::addRow("employees by position") << "POSITION.RPT" << "Position" << "NURSE" << "m";
    }

    void reportFiltersReadThroughTheirIndex()
    {
        if (TestDatabase::onPostgres())
            QSKIP("reads SQLite's query plan");
        QFETCH(QString, file);
        QFETCH(QString, filter);
        QFETCH(QString, value);
        QFETCH(QString, table);
        const ReportDefinition source = ReportDefinition::load(QStringLiteral("REPORTS/") + file);
        const ReportDefinition def = source.chosen([&](const QString& name) -> std::optional<QVariant> {
            return QVariant(name.compare(filter, Qt::CaseInsensitive) == 0 ? value : QString());
        });
        QVERIFY2(def.query != source.query, "no query of its own for the filter");
        QVariantMap params{{QStringLiteral("Today"), QStringLiteral("2024-06-01")}};
        for (const ReportParameterField& p : def.parameters)
            params.insert(p.name, p.name.compare(filter, Qt::CaseInsensitive) == 0 ? QVariant(value)
                                  : p.type == ReportParameterField::Type::Date ? QVariant() : QVariant(QString()));
        TestDatabase t;
        const QString shown = planOf(t, def.query, params);
        QVERIFY2(!shown.startsWith(QLatin1String("failed: ")), qPrintable(shown));
        QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("SEARCH %1 USING").arg(table))), qPrintable(shown));
        QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("SCAN %1( |$)").arg(table))), qPrintable(shown));
    }
};

QTEST_GUILESS_MAIN(tst_queryplans)
#include "tst_queryplans.moc"
