// A definition made whole from the files beside it: the shared file's filters put into the query
// for the fields that hold a value, filter sets and their overrides, fragments, page templates,
// and a variant laid over the definition it follows.
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportDefinitionCache.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Shared file text that every Folder writes beside the definitions. The parameters rows give name,
// type, default and note. The filters rows hold a {column} mark that each definition fills. The
// Staff set maps three fields to columns of an {alias}. Fragments take numbered arguments {1},
// {2}, {3}, and Key has a PostgreSQL form. The last sections are page templates. Several tests
// depend on this exact text; for example, the cache test rewrites the Name fragment's body.
const char* const Shared = R"(# the shared file
[parameters]
CompanyName   | text |  | the company
ReportTitle   | text | {Title} | the title
Administrator | text |  | notes it
Officer       | text |  | prepares it
Employee   | text |  | employee number
Department | text |  | department code
DateFrom   | date |  | start of the range
DateTo     | date |  | end of the range
AgeFrom    | text |  | youngest
[filters]
Employee   | {column} = TRIM(:Employee)
Department | {column} = TRIM(:Department)
DateFrom   | {column} >= :DateFrom
DateTo     | {column} <= :DateTo
AgeFrom    | {YearsSince({column})} >= CAST(TRIM(:AgeFrom) AS INTEGER)
[filter set Staff]
Employee   | {alias}.Empnum
Department | {alias}.DepartmentCode
AgeFrom    | {alias}.BirthDate
[fragment YearsSince]
(YEARS(:Today, {1}))
[fragment Name]
{1}.Lastname || ', ' || {1}.Firstname
[fragment Between]
{1} BETWEEN {YearsSince({2})} AND {3}
[fragment Key]
{1}.Empnum
[fragment Key for PostgreSQL]
r.Empnum, {1}.Lastname
[page header Head]
title: {CompanyName}
title: {ReportTitle}
[page footer Head]
small: | Page {PageNumber} of {PageCount} |
[report footer Signs]
line: Prepared by: | | Noted by:
heading: {Officer} | | {Administrator}
[report footer Approved]
heading: | | {Administrator}
)";

// The lines of a file as written, each "style:cell|cell", without blanks and comments.
QStringList writtenLines(const QString& text)
{
    // Each kept line is trimmed; blank lines and lines starting with '#' are dropped, so two files
    // compare equal whatever their spacing and comments.
    QStringList out;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // indexOf gives -1 when there is no colon; the cells are then split from the whole line
        // but left unused, because the line is kept as written.
        const int colon = int(line.indexOf(QLatin1Char(':')));
        QStringList cells = line.mid(colon + 1).split(QLatin1Char('|'));
        for (QString& c : cells)
            c = c.trimmed();
        // The style before the colon is lower-cased and each cell trimmed, so "line: Prepared by:
        // | | Noted by:" becomes "line:Prepared by:||Noted by:". A line whose colon is missing or
        // comes first is kept unchanged.
        out << (colon > 0 ? line.left(colon).trimmed().toLower() + QLatin1Char(':') + cells.join(QLatin1Char('|')) : line);
    }
    return out;
}

// Returns an empty string when the file cannot be opened, so a missing file reads the same as an
// empty one.
QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Base definition used by most tests. "Staff | m" applies the shared Staff set with alias m, and
// one row puts both DateFrom and DateTo on m.DateEmployed. The query uses {Name(m)}, {filters} and
// {order}. "first page: every row" is what the tests read back as firstPageNeedsEveryRow.
const char* const Staff = R"([report]
title: STAFF (Departmental)
order: m.DepartmentCode, m.Lastname
first page: every row
[parameters]
Company | text |  | company
[filters]
Staff | m
DateFrom, DateTo | m.DateEmployed
[query]
SELECT m.Empnum, {Name(m)} AS "Name", m.DepartmentCode
  FROM tbpMaster m
 WHERE m.Active = 1 AND {filters}
 ORDER BY {order}
[columns]
Empnum | No.
Name | Name
[group]
field: DepartmentCode
)";

// Variant of the base. It names its base in lower case while the Folder writes STAFF.RPT. It
// overrides the title, the order, the groups, what the first page waits for, and the Company
// default; everything else is expected to come from the base.
const char* const StaffA2Z = R"(# the same, by name
[report]
follows: staff.rpt
title: STAFF (Alphabetical)
order: m.Lastname, m.Empnum
groups: none
first page: first rows
[parameters]
Company | text | ST. JUDE | company
)";

// Gives each test its own temporary directory holding the shared file, the base and its variant. A
// test's extra or rewritten files therefore never reach another test, and QTemporaryDir removes
// the directory when the Folder goes out of scope.
class Folder {
public:
    Folder()
    {
        write(QStringLiteral("Shared.rpt"), Shared);
        write(QStringLiteral("STAFF.RPT"), Staff);
        write(QStringLiteral("StaffA2Z.rpt"), StaffA2Z);
    }
    // Truncate matters when a test rewrites a file with shorter text, as the cache test does.
    // QVERIFY in this void helper only returns from write, so a failed open is recorded and
    // nothing is written.
    void write(const QString& name, const char* text)
    {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // Builds the path whether or not the file exists, so it also serves files a test writes later.
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// Builds the lookup that chosen() takes. The lambda captures the map by value, so it stays valid
// after the caller's map is gone.
std::function<std::optional<QVariant>(const QString&)> valuesOf(const QVariantMap& values)
{
    return [values](const QString& name) -> std::optional<QVariant> {
        // A name is matched without regard to case, so "department" finds "Department". A name
        // that is not in the map gives nullopt, which the tests expect to behave like an empty
        // value; that is why a row may pass only the fields it sets.
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value();
        }
        return std::nullopt;
    };
}

// Takes the text between the first "WHERE " and the next " ORDER BY", with whitespace collapsed.
// Example: "... WHERE m.Active = 1 AND 1 = 1\n ORDER BY m.DepartmentCode" gives "m.Active = 1 AND
// 1 = 1". Without ORDER BY, the rest of the query after WHERE is returned.
QString whereOf(const QString& query)
{
    const QString where = query.section(QStringLiteral("WHERE "), 1).section(QStringLiteral(" ORDER BY"), 0, 0);
    return where.simplified();
}

} // namespace

class tst_reportassembly : public QObject {
    Q_OBJECT

private slots:
    // Only the filters whose field holds a value add their clause; the values stay bound.
    void filtersAddTheClausesOfTheFieldsGiven_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("where");
        // Every filtered field is present but empty or an invalid date, so no filter applies and
        // {filters} is expected to become "1 = 1".
        const QVariantMap none{{"Employee", ""}, {"Department", ""}, {"DateFrom", QDate()}, {"DateTo", QDate()}, {"AgeFrom", ""}};
        QTest::newRow("none") << none << "m.Active = 1 AND 1 = 1";
        QVariantMap v = none;
        v["Employee"] = "000007";
        QTest::newRow("employee") << v << "m.Active = 1 AND m.Empnum = TRIM(:Employee)";
        v = none;
        v["Department"] = "   ";
        // Text of spaces only counts as no value, because the filter would compare a trimmed empty
        // string.
        QTest::newRow("blank is empty") << v << "m.Active = 1 AND 1 = 1";
        v = none;
        v["Department"] = "ER";
        v["DateTo"] = QDate(2024, 1, 31);
        v["AgeFrom"] = "30";
        // The clauses follow the definition's filter rows, not the shared file's order: the Staff
        // set expands to Employee, Department and AgeFrom, and then DateFrom and DateTo follow. So
        // AgeFrom comes before DateTo, and the YearsSince fragment is expanded inside the filter.
        QTest::newRow("several, in the filters' order")
            << v << "m.Active = 1 AND m.DepartmentCode = TRIM(:Department) AND (YEARS(:Today, m.BirthDate)) >= "
                    "CAST(TRIM(:AgeFrom) AS INTEGER) AND m.DateEmployed <= :DateTo";
        v = none;
        // The text is only bound to :Employee, so the clause reads exactly as it does for an
        // ordinary value.
        v["Employee"] = "x' OR '1' = '1";
        QTest::newRow("hostile text stays a value") << v << "m.Active = 1 AND m.Empnum = TRIM(:Employee)";
    }

    void filtersAddTheClausesOfTheFieldsGiven()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, where);
        // A fresh folder for each data row, so earlier rows leave no files behind.
        Folder folder;
        const ReportDefinition def = ReportDefinition::load(folder.path(QStringLiteral("STAFF.RPT")));
        QCOMPARE(whereOf(def.chosen(valuesOf(values)).query), where);
    }

    // The filters' fields come from the shared file; fragments and the order are in.
    void theDefinitionIsMadeWhole()
    {
        Folder folder;
        const ReportDefinition def = ReportDefinition::load(folder.path(QStringLiteral("STAFF.RPT")));
        // Expected order: the definition's own Company first, then the shared fields in the order
        // its filters name them. Shared fields that nothing reads, such as CompanyName, are not
        // listed.
        QStringList fields;
        for (const ReportParameterField& p : def.parameters)
            fields << p.name;
        QCOMPARE(fields, (QStringList{"Company", "Employee", "Department", "AgeFrom", "DateFrom", "DateTo"}));
        // The field's type comes from the shared file, since STAFF.RPT never declares DateFrom.
        QCOMPARE(def.parameters.at(def.parameterIndex(QStringLiteral("DateFrom"))).type, ReportParameterField::Type::Date);
        // {Name(m)} is expected to put m in place of each {1} of the shared Name fragment.
        QVERIFY(def.query.contains(QLatin1String("SELECT m.Empnum, m.Lastname || ', ' || m.Firstname AS \"Name\"")));
        QVERIFY(def.query.contains(QLatin1String("ORDER BY m.DepartmentCode, m.Lastname")));
        QCOMPARE(def.title, QStringLiteral("STAFF (Departmental)"));
        QCOMPARE(def.groups.size(), 1);
    }

    // A variant takes what it writes (title, order, no groups, what its first page waits for, a
    // field's default) and the rest from the definition it follows.
    void aVariantFollowsItsDefinition()
    {
        Folder folder;
        // A variant that writes only follows and order, used to show that "first page: every row"
        // passes down to it from the base.
        folder.write(QStringLiteral("StaffByAge.rpt"), "[report]\nfollows: STAFF.RPT\norder: m.BirthDate\n");
        QVERIFY(ReportDefinition::load(folder.path(QStringLiteral("STAFF.RPT"))).firstPageNeedsEveryRow);
        QVERIFY(ReportDefinition::load(folder.path(QStringLiteral("StaffByAge.rpt"))).firstPageNeedsEveryRow);
        const ReportDefinition def = ReportDefinition::load(folder.path(QStringLiteral("StaffA2Z.rpt")));
        // StaffA2Z's own "first page: first rows" overrides the base.
        QVERIFY(!def.firstPageNeedsEveryRow);
        QCOMPARE(def.title, QStringLiteral("STAFF (Alphabetical)"));
        QVERIFY(def.groups.isEmpty());
        QVERIFY(def.query.contains(QLatin1String("ORDER BY m.Lastname, m.Empnum")));
        // The variant writes no columns, so the base's two are expected.
        QCOMPARE(def.columns.size(), 2);
        QCOMPARE(def.parameters.at(def.parameterIndex(QStringLiteral("Company"))).defaultValue, QStringLiteral("ST. JUDE"));
        // The base's filters still work through the variant, with a Department value only.
        QCOMPARE(whereOf(def.chosen(valuesOf({{"Department", "ER"}})).query),
                 QStringLiteral("m.Active = 1 AND m.DepartmentCode = TRIM(:Department)"));
        // filePath stays the variant's own path, not the path of the file it follows.
        QVERIFY(def.filePath.endsWith(QLatin1String("StaffA2Z.rpt")));
    }

    // A variant writes a fragment of its base in its own way (here one the base leaves empty)
    // and passes it on to a file that follows it; a fragment may hold {filters} and {order}.
    void aVariantFillsTheFragmentsOfItsBase()
    {
        Folder folder;
        // The base leaves the Added fragment empty and calls it inside Rows. Rows holds {filters},
        // and the query holds {Rows()} and {order}, so filters and order are expected to expand
        // inside a fragment.
        folder.write(QStringLiteral("Leaves.rpt"), R"([report]
order: m.Lastname, l.DateStart
[filters]
Staff | m
[fragment Added]
[fragment Rows]
SELECT m.Empnum, l.DateStart{Added()}
  FROM tbpMaster m JOIN tbpEmployeeLeave l ON l.Empnum = m.Empnum
 WHERE {filters}
[query]
{Rows()}
 ORDER BY {order}
[columns]
Empnum | No.
)");
        // Only Added is rewritten here; the inherited Rows picks it up, which puts ", l.Days" into
        // the select list.
        folder.write(QStringLiteral("LeavesWithDays.rpt"), R"([report]
follows: Leaves.rpt
[fragment Added]
, l.Days
)");
        // Two levels deep: it gets Added from LeavesWithDays and Rows from Leaves, and adds its
        // own condition and order to the query.
        folder.write(QStringLiteral("SickLeavesWithDays.rpt"), R"([report]
follows: LeavesWithDays.rpt
order: l.DateStart
[query]
{Rows()}
   AND l.LeaveCode = '800'
 ORDER BY {order}
)");
        // simplified() collapses line breaks so the expected texts can be written on one line.
        const auto queryOf = [&](const char* file) {
            return ReportDefinition::load(folder.path(QLatin1String(file))).chosen(valuesOf({{"Employee", "7"}})).query.simplified();
        };
        const QString from = QStringLiteral("FROM tbpMaster m JOIN tbpEmployeeLeave l ON l.Empnum = m.Empnum WHERE m.Empnum = TRIM(:Employee)");
        // An empty Added leaves a line break after l.DateStart, which simplified() turns into the
        // single space before FROM.
        QCOMPARE(queryOf("Leaves.rpt"), QStringLiteral("SELECT m.Empnum, l.DateStart %1 ORDER BY m.Lastname, l.DateStart").arg(from));
        QCOMPARE(queryOf("LeavesWithDays.rpt"),
                 QStringLiteral("SELECT m.Empnum, l.DateStart, l.Days %1 ORDER BY m.Lastname, l.DateStart").arg(from));
        QCOMPARE(queryOf("SickLeavesWithDays.rpt"),
                 QStringLiteral("SELECT m.Empnum, l.DateStart, l.Days %1 AND l.LeaveCode = '800' ORDER BY l.DateStart").arg(from));
    }

    // A row after a set gives one of its filters another column; fragments call fragments with
    // arguments that hold commas and parentheses.
    void setsAreOverriddenAndFragmentsNest()
    {
        Folder folder;
        // "Employee | r.Empnum" after the Staff set moves that one filter to r, while Department
        // stays on m. The parameters row has only a name and a type.
        folder.write(QStringLiteral("PAY.RPT"), R"([parameters]
Company | text
[filters]
Staff | m
Employee | r.Empnum
[query]
SELECT r.Empnum FROM tbpPayrollResult r JOIN tbpMaster m ON m.Empnum = r.Empnum
 WHERE {filters} AND {Between(3, COALESCE(m.BirthDate, m.DateEmployed), 9)}
[columns]
Empnum | No.
)");
        const ReportDefinition def = ReportDefinition::load(folder.path(QStringLiteral("PAY.RPT")));
        // Between's arguments are split only at commas outside parentheses. So {2} is the whole
        // COALESCE(...) call, and it is passed on into YearsSince.
        QCOMPARE(whereOf(def.chosen(valuesOf({{"Employee", "1"}, {"Department", "ER"}})).query),
                 QStringLiteral("r.Empnum = TRIM(:Employee) AND m.DepartmentCode = TRIM(:Department) AND "
                                "3 BETWEEN (YEARS(:Today, COALESCE(m.BirthDate, m.DateEmployed))) AND 9"));
    }

    // A fragment written for PostgreSQL is what PostgreSQL reads in its place, wherever the
    // query or a conditional query uses it, with the same filters; SQLite reads the plain one, and
    // a definition's own fragment of that name is read by both. A query that uses none reads the
    // same on both.
    void aFragmentMayBeWrittenForPostgreSQL()
    {
        Folder folder;
        // Key has a plain form and a PostgreSQL form in the shared file. The conditional query
        // applies when Keyword is ALL; both queries use Key and {filters}.
        folder.write(QStringLiteral("SUM.RPT"), R"([parameters]
Keyword | text
[filters]
Staff | m
[query]
SELECT {Key(m)} FROM tbpPayrollResult r JOIN tbpMaster m ON m.Empnum = r.Empnum
 WHERE {filters} GROUP BY {Key(m)}
[query when Keyword = ALL]
SELECT {Key(m)} FROM tbpMaster m WHERE {filters}
[columns]
Empnum | No.
)");
        const ReportDefinition def = ReportDefinition::load(folder.path(QStringLiteral("SUM.RPT")));
        // statements(backend) gives a list, which is joined with ';' so that a whole chosen
        // definition compares as one string.
        const auto statementsOf = [&](const char* keyword, Backend backend) {
            return def.chosen(valuesOf({{"Keyword", keyword}, {"Employee", "7"}})).statements(backend).join(QLatin1Char(';')).simplified();
        };
        const QString from = QStringLiteral("FROM tbpPayrollResult r JOIN tbpMaster m ON m.Empnum = r.Empnum WHERE m.Empnum = TRIM(:Employee)");
        // SQLite is expected to read the plain Key, "{1}.Empnum", with m as its argument.
        QCOMPARE(statementsOf("", Backend::SQLite), QStringLiteral("SELECT m.Empnum %1 GROUP BY m.Empnum").arg(from));
        // PostgreSQL is expected to read the "for PostgreSQL" form of Key, which names r.Empnum
        // directly, in both places where Key is used.
        QCOMPARE(statementsOf("", Backend::PostgreSQL),
                 QStringLiteral("SELECT r.Empnum, m.Lastname %1 GROUP BY r.Empnum, m.Lastname").arg(from));
        // Calling chosen() on the same definition again is expected to give the same statements.
        QCOMPARE(def.chosen(valuesOf({{"Keyword", ""}, {"Employee", "7"}})).statements(Backend::SQLite).join(QLatin1Char(';')).simplified(),
                 statementsOf("", Backend::SQLite));
        // Keyword ALL selects the conditional query, and the same Employee filter is placed in it.
        QCOMPARE(statementsOf("ALL", Backend::SQLite), QStringLiteral("SELECT m.Empnum FROM tbpMaster m WHERE m.Empnum = TRIM(:Employee)"));
        QCOMPARE(statementsOf("ALL", Backend::PostgreSQL),
                 QStringLiteral("SELECT r.Empnum, m.Lastname FROM tbpMaster m WHERE m.Empnum = TRIM(:Employee)"));

        // OWN writes its own Key, which both backends are expected to read in place of the shared
        // plain and PostgreSQL forms.
        folder.write(QStringLiteral("OWN.RPT"), R"([fragment Key]
{1}.Empnum AS "Own"
[query]
SELECT {Key(m)} FROM tbpMaster m
[columns]
Own | No.
)");
        const ReportDefinition own = ReportDefinition::load(folder.path(QStringLiteral("OWN.RPT")));
        QCOMPARE(own.statements(Backend::PostgreSQL), (QStringList{QStringLiteral("SELECT m.Empnum AS \"Own\" FROM tbpMaster m")}));
        // postgresQuery stays empty when the query uses no fragment written for PostgreSQL.
        QVERIFY(own.postgresQuery.isEmpty());
        const ReportDefinition staff = ReportDefinition::load(folder.path(QStringLiteral("STAFF.RPT")));
        QVERIFY(staff.postgresQuery.isEmpty());
        QCOMPARE(staff.statements(Backend::PostgreSQL), staff.statements(Backend::SQLite));
    }

    // {filters of t} places the clauses of the filters on the table aliased t (a column of it, or
    // an expression of one), each where its mark stands ("1 = 1" where none holds a value), so
    // one filter may be tested outside a subquery and the others inside it; PostgreSQL may read
    // them all in one place.
    void filtersPlacedByTable()
    {
        Folder folder;
        // Employee and DateFrom are on t, and Department is on an expression of m. Filters places
        // t's clauses outside the EXISTS and m's inside it; {filters of M} is written in upper
        // case, yet the test expects Department there. The PostgreSQL form of Filters puts every
        // clause in one place.
        folder.write(QStringLiteral("TRAIN.RPT"), R"([filters]
Staff | m
Employee | t.Empnum
DateFrom | t.DateStart
Department | SUBSTR(m.DepartmentCode, 1)
[fragment Filters]
{filters of t} AND EXISTS (SELECT 1 FROM tbpMaster m WHERE m.Empnum = t.Empnum AND {filters of M})
[fragment Filters for PostgreSQL]
{filters}
[query]
SELECT t.Empnum FROM tbpTraining t JOIN tbpMaster m ON m.Empnum = t.Empnum WHERE {Filters()}
[columns]
Empnum | No.
)");
        const ReportDefinition def = ReportDefinition::load(folder.path(QStringLiteral("TRAIN.RPT")));
        // Returns the text after the first "WHERE "; 6 is the length of "WHERE ".
        const auto whereOn = [&](const QVariantMap& values, Backend backend) {
            const QString sql = def.chosen(valuesOf(values)).statements(backend).join(QLatin1Char(';')).simplified();
            return sql.mid(sql.indexOf(QLatin1String("WHERE ")) + 6);
        };
        QCOMPARE(whereOn({{"Employee", "7"}, {"Department", "ER"}}, Backend::SQLite),
                 QStringLiteral("t.Empnum = TRIM(:Employee) AND EXISTS (SELECT 1 FROM tbpMaster m WHERE m.Empnum = t.Empnum AND "
                                "SUBSTR(m.DepartmentCode, 1) = TRIM(:Department))"));
        // PostgreSQL reads {filters}, so both clauses sit together with no subquery.
        QCOMPARE(whereOn({{"Employee", "7"}, {"Department", "ER"}}, Backend::PostgreSQL),
                 QStringLiteral("t.Empnum = TRIM(:Employee) AND SUBSTR(m.DepartmentCode, 1) = TRIM(:Department)"));
        // Only t has a value here, so the mark for m inside the subquery becomes "1 = 1".
        QCOMPARE(whereOn({{"DateFrom", QDate(2024, 1, 1)}}, Backend::SQLite),
                 QStringLiteral("t.DateStart >= :DateFrom AND EXISTS (SELECT 1 FROM tbpMaster m WHERE m.Empnum = t.Empnum AND 1 = 1)"));
        // With no values, each mark becomes "1 = 1" on its own.
        QCOMPARE(whereOn({}, Backend::SQLite),
                 QStringLiteral("1 = 1 AND EXISTS (SELECT 1 FROM tbpMaster m WHERE m.Empnum = t.Empnum AND 1 = 1)"));
    }

    // Conditional filters: a keyword's date range on its own column.
    void filtersChosenByAParameter()
    {
        Folder folder;
        // The [filters when Keyword = BIRTHDATE] section is expected to move DateFrom to
        // m.BirthDate when that keyword is given; otherwise the plain section applies.
        folder.write(QStringLiteral("LIST.RPT"), R"([parameters]
Keyword | text
[filters]
DateFrom | m.DateEmployed
[filters when Keyword = BIRTHDATE]
DateFrom | m.BirthDate
[query]
SELECT m.Empnum FROM tbpMaster m WHERE {filters}
[columns]
Empnum | No.
)");
        const ReportDefinition def = ReportDefinition::load(folder.path(QStringLiteral("LIST.RPT")));
        const QDate d(2000, 1, 1);
        QCOMPARE(whereOf(def.chosen(valuesOf({{"Keyword", "BIRTHDATE"}, {"DateFrom", d}})).query), QStringLiteral("m.BirthDate >= :DateFrom"));
        QCOMPARE(whereOf(def.chosen(valuesOf({{"Keyword", ""}, {"DateFrom", d}})).query), QStringLiteral("m.DateEmployed >= :DateFrom"));
    }

    // A definition takes each section a page template it names gives, and the shared fields its
    // page lines name; what it writes itself stays its own, "use:" puts a
    // template's lines among its own, and a variant prints with the templates of its base.
    void pageTemplatesGiveTheLinesAndTheirFields()
    {
        Folder folder;
        // "page: Head, Signs" takes the page header and page footer from Head and the report
        // footer from Signs. AsOf is the definition's own field.
        folder.write(QStringLiteral("LIST.RPT"), R"([report]
title: LIST OF STAFF
page: Head, Signs
[parameters]
AsOf | date
[query]
SELECT m.Empnum FROM tbpMaster m
[columns]
Empnum | No.
)");
        // The variant writes its own report footer: a line of its own, then "use:" puts Approved's
        // line after it. It takes no page line from its base.
        folder.write(QStringLiteral("LISTA2Z.RPT"), R"([report]
follows: LIST.RPT
title: STAFF BY NAME
[report footer]
line: Checked on {AsOf}
use: Approved
)");
        const ReportDefinition list = ReportDefinition::load(folder.path(QStringLiteral("LIST.RPT")));
        QCOMPARE(list.pageHeader.size(), 2);
        // A title line has one cell, which is read as the centre; heading lines with three cells
        // fill left, centre and right.
        QCOMPARE(list.pageHeader.at(1).center, QStringLiteral("{ReportTitle}"));
        QCOMPARE(list.pageFooter.size(), 1);
        QCOMPARE(list.reportFooter.at(1).left, QStringLiteral("{Officer}"));
        QStringList fields;
        for (const ReportParameterField& p : list.parameters)
            fields << p.name;
        // Own AsOf first, then the shared fields in the order the template lines name them:
        // CompanyName and ReportTitle from the header, then Officer and Administrator from Signs.
        // PageNumber and PageCount are not shared parameters, so they are not listed.
        QCOMPARE(fields, (QStringList{"AsOf", "CompanyName", "ReportTitle", "Officer", "Administrator"}));
        // ReportTitle's shared default "{Title}" is expected to become the definition's title.
        QCOMPARE(list.parameters.at(list.parameterIndex(QStringLiteral("ReportTitle"))).defaultValue, QStringLiteral("LIST OF STAFF"));

        const ReportDefinition byName = ReportDefinition::load(folder.path(QStringLiteral("LISTA2Z.RPT")));
        QCOMPARE(byName.pageHeader.size(), 2);
        // The report footer is replaced, not added to: "Checked on" plus Approved's one line,
        // giving 2, with Signs dropped.
        QCOMPARE(byName.reportFooter.size(), 2);
        QCOMPARE(byName.reportFooter.at(0).center, QStringLiteral("Checked on {AsOf}"));
        QCOMPARE(byName.reportFooter.at(1).right, QStringLiteral("{Administrator}"));
        // Officer is read only by Signs, so it is not a field once Signs is replaced.
        QVERIFY(byName.parameterIndex(QStringLiteral("Officer")) < 0);
        QCOMPARE(byName.parameters.at(byName.parameterIndex(QStringLiteral("ReportTitle"))).defaultValue, QStringLiteral("STAFF BY NAME"));
    }

    // What a definition's queries and conditions read and it does not list comes from the shared
    // file, as each database reads the query: a name inside a text or a comment is none.
    void queriesAndConditionsTakeTheSharedFields()
    {
        Folder folder;
        // Only Kind is declared. Shared names are expected to come from :DateTo and :ReportTitle,
        // from the "when Officer" line, from the conditions of the query and columns sections, and
        // from :department in lower case. ":Employee" inside quotes and :Administrator in a
        // comment are not fields.
        folder.write(QStringLiteral("PAID.RPT"), R"([report]
title: PAID
[parameters]
Kind
[query]
SELECT m.Empnum FROM tbpMaster m WHERE m.DateEmployed <= :DateTo AND :Kind <> '';
when Officer <> ""
SELECT m.Empnum FROM tbpMaster m -- :Administrator is no field
 WHERE m.Lastname <> ':Employee' AND m.Empnum <> :ReportTitle;
[query when Department = ER]
SELECT m.Empnum FROM tbpMaster m WHERE m.DepartmentCode = :department
[columns]
Empnum | No.
[columns when AgeFrom = 30]
Empnum | No.
)");
        const ReportDefinition def = ReportDefinition::load(folder.path(QStringLiteral("PAID.RPT")));
        QStringList fields;
        for (const ReportParameterField& p : def.parameters)
            fields << p.name;
        fields.sort();
        // Sorted, because the order in which the fields are found is not what is tested. Employee
        // and Administrator are absent, since they appear only in a text and a comment.
        QCOMPARE(fields, (QStringList{"AgeFrom", "DateTo", "Department", "Kind", "Officer", "ReportTitle"}));
        QCOMPARE(def.parameters.at(def.parameterIndex(QStringLiteral("DateTo"))).type, ReportParameterField::Type::Date);
        QCOMPARE(def.parameters.at(def.parameterIndex(QStringLiteral("ReportTitle"))).defaultValue, QStringLiteral("PAID"));
    }

    // The layouts many reports share are written once, in the shared file: no definition of the
    // program carries the lines of a page template as its own.
    void noDefinitionCopiesAPageTemplate()
    {
        // A relative QDir resolves against the working directory, so this test reads the program's
        // real report folder and needs to be run from where REPORTS sits.
        const QDir reports(QStringLiteral("REPORTS"));
        const QString sharedText = readText(reports.filePath(ReportDefinition::sharedFileName()));
        QVERIFY(!sharedText.isEmpty());
        QMap<QString, QStringList> templates;
        QString section;
        // Records the normalised lines of each named page header, page footer and report footer
        // section. A section header without a name, or any other header, ends the current section,
        // and the lines that follow are ignored.
        for (const QString& raw : sharedText.split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
                section = line.contains(QRegularExpression(QStringLiteral("^\\[(page header|page footer|report footer) \\w+\\]$")))
                              ? line
                              : QString();
            else if (!section.isEmpty())
                templates[section] << writtenLines(line);
        }
        // The counts guard against an empty or wrong folder passing the test with nothing to
        // compare.
        QVERIFY(templates.size() >= 6);
        QStringList copies;
        const QStringList files = reports.entryList({QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files);
        QVERIFY(files.size() > 50);
        for (const QString& file : files) {
            if (file.compare(ReportDefinition::sharedFileName(), Qt::CaseInsensitive) == 0)
                continue;
            const QStringList lines = writtenLines(readText(reports.filePath(file)));
            for (auto t = templates.cbegin(); t != templates.cend(); ++t) {
                // A copy is a run of consecutive normalised lines equal to the whole template,
                // anywhere in the file; each match is reported with the file and section.
                for (int i = 0; i + t->size() <= lines.size(); ++i) {
                    if (lines.mid(i, t->size()) == *t)
                        copies << QStringLiteral("%1 copies %2").arg(file, t.key());
                }
            }
        }
        QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QStringLiteral("; "))));
    }

    // One name means one thing in every report of the program: a name that more than one file
    // reads is the shared file's (a definition listing one again is refused), no two files
    // declare a field of the same name, and the shared file declares no name that nothing reads.
    void everyNameIsDeclaredOnce()
    {
        const QDir reports(QStringLiteral("REPORTS"));
        // The shared file is parsed alone, to learn which names it declares.
        const ReportDefinition shared = ReportDefinition::parseShared(readText(reports.filePath(ReportDefinition::sharedFileName())),
                                                                      ReportDefinition::sharedFileName());
        QSet<QString> unread;
        for (const ReportParameterField& p : shared.parameters)
            unread << p.name.toUpper();
        // Each shared name starts as unread, in upper case so that names differing only in case
        // count as one; a file that reads the name takes it off.
        QVERIFY(unread.size() > 30);
        QHash<QString, QSet<QString>> declaredBy;   // a file's own field -> the first file of each definition declaring it
        const QStringList files = reports.entryList({QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files);
        for (const QString& file : files) {
            if (file.compare(ReportDefinition::sharedFileName(), Qt::CaseInsensitive) == 0)
                continue;
            QStringList read;
            ReportDefinition def;
            try {
                // read receives the files loaded for this definition; a load error fails the test
                // with the error message, which names the file.
                def = ReportDefinition::load(reports.filePath(file), &read);
            } catch (const ReportError& e) {
                QFAIL(qPrintable(e.message()));
            }
            read.removeLast();   // the shared file; the first file a variant follows is last before it
            for (const ReportParameterField& p : def.parameters) {
                unread.remove(p.name.toUpper());
                // Only fields that are not shared are counted, and each is keyed to the first file
                // of its definition. A variant and its base therefore count as one declaration.
                if (shared.parameterIndex(p.name) < 0)
                    declaredBy[p.name.toUpper()] << QFileInfo(read.last()).fileName();
            }
        }
        QStringList twice;
        for (auto d = declaredBy.cbegin(); d != declaredBy.cend(); ++d) {
            // A name declared by two definitions is listed together with the files that declare
            // it.
            if (d->size() > 1)
                twice << d.key() + QStringLiteral(": ") + QStringList(d->cbegin(), d->cend()).join(QStringLiteral(", "));
        }
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral("; "))));
        QVERIFY2(unread.isEmpty(), qPrintable(QStringList(unread.cbegin(), unread.cend()).join(QStringLiteral(", "))));
    }

    // Mistakes name the file and what is wrong.
    // An opened definition is kept while its files stay as they were, and read again as soon as
    // one of them changes: the variant itself, the definition it follows, the shared file.
    void aKeptDefinitionIsReadAgainWhenAFileChanges_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Each row edits one of the three files the variant depends on; the from text must be
        // present in that file, and the change must alter the title or the query.
        QTest::newRow("the variant") << "StaffA2Z.rpt" << "STAFF (Alphabetical)" << "STAFF (By Name)";
        QTest::newRow("the definition it follows") << "STAFF.RPT" << "m.Active = 1" << "m.Active = 2";
        // Rewriting the shared Name fragment changes the query through {Name(m)}.
        QTest::newRow("the shared file") << "Shared.rpt" << "{1}.Lastname || ', ' || {1}.Firstname" << "{1}.Firstname";
    }

    void aKeptDefinitionIsReadAgainWhenAFileChanges()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        Folder folder;
        // Written an hour ago: a file changed in the last moments is not kept.
        const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
        for (const char* name : {"Shared.rpt", "STAFF.RPT", "StaffA2Z.rpt"}) {
            QFile f(folder.path(QLatin1String(name)));
            // The file is opened because setFileTime works on an open QFile; ReadWrite leaves its
            // content as it is.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
        }
        const QString variant = folder.path(QStringLiteral("StaffA2Z.rpt"));
        // The title plus the query serve as the fingerprint of a loaded definition.
        const auto whole = [](const ReportDefinition& d) { return d.title + QLatin1Char('\n') + d.query; };
        // The cached load must equal a direct load, and a second cached load must return the same
        // text.
        const QString before = whole(ReportDefinitionCache::load(variant));
        QCOMPARE(before, whole(ReportDefinition::load(variant)));
        QCOMPARE(whole(ReportDefinitionCache::load(variant)), before);

        const QString text = readText(folder.path(file));
        QVERIFY(text.contains(from));
        // Rewriting the file sets its modification time to now, which differs from the hour-old
        // stamp, and the next cached load is expected to see the change.
        folder.write(file, QString(text).replace(from, to).toUtf8().constData());
        const QString after = whole(ReportDefinitionCache::load(variant));
        QCOMPARE(after, whole(ReportDefinition::load(variant)));
        QVERIFY(after != before);
    }

    void mistakesAreSaid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Each text ends with a valid columns section, so only the mistake named by the row can
        // trip the load.
        const QString tail = QStringLiteral("[columns]\nEmpnum | No.\n");
        QTest::newRow("unknown filter") << "[filters]\nSalary | m.MonthRate\n[query]\nSELECT 1 WHERE {filters}\n" + tail
                                        << "Salary is no filter of the shared file";
        QTest::newRow("no {filters}") << "[filters]\nEmployee | m.Empnum\n[query]\nSELECT 1\n" + tail
                                      << "the query has no {filters}";
        // The filter sits on t, but the query only places the filters of m, so the t clause would
        // have nowhere to go.
        QTest::newRow("a filter's table without its place")
            << "[filters]\nStaff | m\nDateFrom | t.DateStart\n[query]\nSELECT 1 WHERE {filters of m}\n" + tail
            << "the filter DateFrom is on t, and the query has no {filters of t}";
        QTest::newRow("a filter's column without a table")
            << "[filters]\nDateFrom | DateStart\n[query]\nSELECT 1 WHERE {filters of m}\n" + tail
            << "the filter DateFrom is on a column without a table";
        QTest::newRow("{filters} beside {filters of m}")
            << "[filters]\nStaff | m\n[query]\nSELECT 1 WHERE {filters} AND {filters of m}\n" + tail
            << "both {filters} and {filters of ...}";
        QTest::newRow("{filters} without filters") << "[query]\nSELECT 1 WHERE {filters}\n" + tail << "[filters] names none";
        QTest::newRow("unknown fragment") << "[query]\nSELECT {Salary(m)}\n" + tail << "no fragment Salary";
        QTest::newRow("unclosed fragment") << "[query]\nSELECT {YearsSince(m.BirthDate}\n" + tail << "is not closed";
        QTest::newRow("order without order:") << "[query]\nSELECT 1 ORDER BY {order}\n" + tail << "has no order:";
        // This file has no query at all; the load is expected to fail on the missing base first.
        QTest::newRow("base missing") << "[report]\nfollows: NOSUCH.RPT\n" << "it follows NOSUCH.RPT, which is not beside it";
        const QString query = QStringLiteral("[query]\nSELECT 1\n") + tail;
        QTest::newRow("unknown page template") << "[report]\npage: Head, Heading\n" + query << "the shared file has no page template Heading";
        // Signs and Approved both give a report footer, so "page:" cannot take both.
        QTest::newRow("two templates, one footer") << "[report]\npage: Signs, Approved\n" + query
                                                   << "the page templates Signs and Approved both give a report footer";
        QTest::newRow("use of a missing section") << "[page footer]\nuse: Signs\n" + query << "the page template Signs gives no page footer";
        QTest::newRow("template in a definition") << "[report footer Mine]\nline: x\n" + query << "written in the shared file";
        QTest::newRow("a template for PostgreSQL") << "[report footer Mine for PostgreSQL]\nline: x\n" + query
                                                   << "only a fragment is written for PostgreSQL alone";
        // department in lower case still matches the shared Department, because names are compared
        // without regard to case.
        QTest::newRow("a shared field listed again") << "[report]\npage: Head\n[parameters]\nKind\ndepartment | text | ER\n" + query
                                                     << "department is a field of the shared file Shared.rpt";
    }

    // The load must throw a ReportError whose message holds the expected text and the file's name.
    // QFAIL does not throw, so a load that succeeds fails the test instead of being caught.
    void mistakesAreSaid()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        Folder folder;
        folder.write(QStringLiteral("BAD.RPT"), text.toUtf8().constData());
        try {
            ReportDefinition::load(folder.path(QStringLiteral("BAD.RPT")));
            QFAIL("no error");
        } catch (const ReportError& e) {
            QVERIFY2(e.message().contains(message) && e.message().contains(QLatin1String("BAD.RPT")), qPrintable(e.message()));
        }
    }
};

// Builds a main that runs these slots under QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_reportassembly)
#include "tst_reportassembly.moc"
