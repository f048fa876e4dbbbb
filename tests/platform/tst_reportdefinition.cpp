// Report definition files, value formats and the finding of report files.
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

namespace {

// A definition that touches every section: lines starting with "#" are comments, and a parameter
// line reads name | type | default | description with the later parts optional. A query line
// starting with "--" is a comment, and a header "line:" splits on "|" into left, centre and right
// parts.
const char* const Sample = R"(# a comment
[report]
title: STAFF LIST
orientation: Landscape
paper: A4

[parameters]
# name | type | default | description
Company | text | ACME | printed on top
From    | date | today-7
Dept

[query]
-- a comment line with :NotAParameter in it
SELECT Empnum, Amount FROM t WHERE d >= :From

[page header]
title: {Company}
line: Print Date: {PrintDate} | | Page {PageNumber} of {PageCount}

[columns]
Empnum | Employee No. | 30 | left
Amount | Amount | 20 | right | #,##0.00 | sum

[group]
field: Dept
header: Department {Dept}
footer: Total {Dept}
)";

} // namespace

// Runs under QTEST_GUILESS_MAIN, so these cases parse, format and look up files without any window
// or paint device.
class tst_reportdefinition : public QObject {
    Q_OBJECT

private slots:
    void readsEverySection()
    {
        // The second argument is the file's name, which the parser puts at the front of its error
        // messages (see the "X.RPT: ..." texts in the refusal rows).
        const ReportDefinition def = ReportDefinition::parse(QString::fromUtf8(Sample), QStringLiteral("STAFF.RPT"));
        QCOMPARE(def.title, QStringLiteral("STAFF LIST"));
        QCOMPARE(def.orientation, QPageLayout::Landscape);
        QCOMPARE(def.paper, QPageSize::A4);
        // Company, From and Dept. Dept is named alone on its line, yet it still counts, and it
        // reads as text.
        QCOMPARE(def.parameters.size(), 3);
        QCOMPARE(def.parameters[0].name, QStringLiteral("Company"));
        QCOMPARE(def.parameters[0].defaultValue, QStringLiteral("ACME"));
        QCOMPARE(def.parameters[1].type, ReportParameterField::Type::Date);
        QCOMPARE(def.parameters[2].type, ReportParameterField::Type::Text);
        // Parameter names are looked up without regard to case: "dept" finds "Dept" at index 2.
        QCOMPARE(def.parameterIndex(QStringLiteral("dept")), 2);
        // The "--" line is dropped from the query, so the :NotAParameter written in it is gone,
        // and the query starts at its SELECT.
        QVERIFY(!def.query.contains(QStringLiteral("NotAParameter")));
        QVERIFY(def.query.startsWith(QStringLiteral("SELECT")));
        QCOMPARE(def.pageHeader.size(), 2);
        // A "title:" line puts its whole text in the centre part; a "line:" line fills left and
        // right with the empty middle part between them.
        QCOMPARE(def.pageHeader[0].style, ReportTextLine::Style::Title);
        QCOMPARE(def.pageHeader[0].center, QStringLiteral("{Company}"));
        QCOMPARE(def.pageHeader[1].left, QStringLiteral("Print Date: {PrintDate}"));
        QCOMPARE(def.pageHeader[1].right, QStringLiteral("Page {PageNumber} of {PageCount}"));
        QCOMPARE(def.columns.size(), 2);
        QCOMPARE(def.columns[1].alignment, Qt::AlignRight);
        QCOMPARE(def.columns[1].format, QStringLiteral("#,##0.00"));
        QCOMPARE(def.columns[1].total, ReportColumn::Total::Sum);
        // The third part of a column line is its width in millimetres, read as a double.
        QCOMPARE(def.columns[0].widthMm, 30.0);
        QCOMPARE(def.groups.size(), 1);
        QCOMPARE(def.groups[0].footer, QStringLiteral("Total {Dept}"));
        // True here because the Amount column totals with sum.
        QVERIFY(def.hasTotals());
    }

    // Each row holds a definition's text and a piece that the ReportError message must contain.
    void refusesMistakes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString ok = QStringLiteral("[query]\nSELECT 1 AS a\n[columns]\na | A\n");
        // With no line to point at, the message starts with the file name and a colon; a message
        // tied to a line reads "X.RPT, line n:".
        QTest::newRow("no query") << QStringLiteral("[columns]\na | A\n") << QStringLiteral("X.RPT: the [query] section is missing");
        QTest::newRow("no columns") << QStringLiteral("[query]\nSELECT 1\n") << QStringLiteral("lists no column");
        QTest::newRow("unknown section") << ok + QStringLiteral("[footer]\n") << QStringLiteral("X.RPT, line 5: unknown section [footer]");
        QTest::newRow("section twice") << ok + QStringLiteral("[columns]\n") << QStringLiteral("line 5: the section [columns] appears twice");
        // The [report] lines come first here, so the bad setting is on the second line of the
        // text.
        QTest::newRow("bad orientation") << QStringLiteral("[report]\norientation: sideways\n") + ok
                                         << QStringLiteral("line 2: orientation must be portrait or landscape");
        QTest::newRow("bad first page") << QStringLiteral("[report]\nfirst page: soon\n") + ok
                                        << QStringLiteral("line 2: first page must be first rows or every row, not \"soon\"");
        QTest::newRow("bad parameter name") << QStringLiteral("[parameters]\nmy name\n") + ok << QStringLiteral("line 2: \"my name\" is not a parameter name");
        // "A" and "a" clash because names are compared without case; the message quotes the later
        // spelling and its third line.
        QTest::newRow("parameter twice") << QStringLiteral("[parameters]\nA\na\n") + ok << QStringLiteral("line 3: the parameter a appears twice");
        // A name that the engine fills in itself (PageCount here) cannot be declared as a
        // parameter.
        QTest::newRow("built-in name") << QStringLiteral("[parameters]\nPageCount\n") + ok << QStringLiteral("supplied by the report engine");
        // Values are handed by name: a field numbered as in an array of values is refused.
        QTest::newRow("numbered field") << QStringLiteral("[parameters]\nTo\n14 | From | date\n") + ok
                                        << QStringLiteral("line 3: a parameter is known by its name, not by a number");
        // The same words refuse "tomorrow" as resolveDate does in resolvesDates.
        QTest::newRow("bad date default") << QStringLiteral("[parameters]\nD | date | tomorrow\n") + ok << QStringLiteral("the default of a date");
        // The bad width sits on the fourth line: [query], SELECT, [columns], then the column.
        QTest::newRow("bad width") << QStringLiteral("[query]\nSELECT 1\n[columns]\na | A | wide\n") << QStringLiteral("line 4: a column's width");
        // "$0.00" is neither a number nor a date format by ReportFormat's rules, so the definition
        // refuses it.
        QTest::newRow("bad format") << QStringLiteral("[query]\nSELECT 1\n[columns]\na | A | 9 | left | $0.00\n") << QStringLiteral("unknown format \"$0.00\"");
        QTest::newRow("bad total") << QStringLiteral("[query]\nSELECT 1\n[columns]\na | A | 9 | left | | avg\n") << QStringLiteral("total must be sum, count or none");
        // After the four lines of ok and the [page header] line, "big: x" is the sixth line; only
        // known style words may start a header or footer line.
        QTest::newRow("bad line style") << ok + QStringLiteral("[page header]\nbig: x\n") << QStringLiteral("line 6: a header or footer line starts with");
        QTest::newRow("group without field") << ok + QStringLiteral("[group]\nheader: x\n") << QStringLiteral("a [group] names no field");
        QTest::newRow("text before a section") << QStringLiteral("title: x\n") + ok << QStringLiteral("line 1: text before the first [section]");
        QTest::newRow("condition on no parameter") << ok + QStringLiteral("[columns when Kind = A]\na | A\n")
                                                   << QStringLiteral("a condition names Kind, which is no parameter");
        // Kind is declared, but the condition uses "is" instead of "=". The condition sits on the
        // seventh line: two parameter lines plus the four of ok come before it.
        QTest::newRow("condition misspelt") << QStringLiteral("[parameters]\nKind\n") + ok + QStringLiteral("[columns when Kind is A]\na\n")
                                            << QStringLiteral("line 7: a condition reads");
        QTest::newRow("condition on [parameters]") << QStringLiteral("[parameters when Kind = A]\nKind\n") + ok
                                                   << QStringLiteral("the section [parameters] cannot have a condition");
        // The message names the conditional section by its kind and parameter, "[columns when
        // Kind]", not by its full condition.
        QTest::newRow("empty conditional columns") << QStringLiteral("[parameters]\nKind\n") + ok + QStringLiteral("[columns when Kind = A]\n")
                                                   << QStringLiteral("the [columns when Kind] section lists no column");
        QTest::newRow("bad parameter type") << QStringLiteral("[parameters]\nAge | number\n") + ok
                                            << QStringLiteral("parameter type must be text, date or whole number");
        // A [computed] line needs a rule after "|"; a bare name is refused.
        QTest::newRow("computed without a rule") << ok + QStringLiteral("[computed]\nDays\n")
                                                 << QStringLiteral("a computed column reads name | rule");
        QTest::newRow("unknown computed rule") << ok + QStringLiteral("[computed]\nDays | DATEDIFF(a, b)\n")
                                               << QStringLiteral("line 6: a computed column is LeaveDays(start, end, half day) or a template");
        // The plain section is what applies when no condition holds, so it must be there.
        QTest::newRow("conditional query only") << QStringLiteral("[parameters]\nKind\n[query when Kind = A]\nSELECT 1\n[columns]\na\n")
                                                << QStringLiteral("the [query] section is missing");
    }

    // A section written with a condition replaces the plain one of its kind when its
    // condition holds (the first that holds wins); a conditional group joins the others only
    // then; the values are compared trimmed and without regard to letter case.
    void conditionalSectionsChooseByValue_data()
    {
        // The Kind value handed to chosen(), then the query, column fields, group fields and
        // report footer line count that must result.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("footerLines");
        // A null value matches no listed value and fails <> "", so only the plain sections apply
        // and the footer has no line.
        QTest::newRow("none holds") << QString() << "SELECT plain" << QStringList({"a"}) << QStringList({"dept"}) << 0;
        // "tin" matches TIN without regard to case in the query list and in both conditional
        // column sections. The TIN section comes first, so its columns win over "SSS, TIN". A
        // value that is not empty also makes the footer's <> "" hold.
        QTest::newRow("first of two that hold") << "tin" << "SELECT ids" << QStringList({"a", "tin"}) << QStringList({"dept"}) << 1;
        // The spaces are trimmed before comparing, so " SSS " matches the second value of "TIN,
        // SSS" and the "SSS, TIN" columns.
        QTest::newRow("second value of a list") << " SSS " << "SELECT ids" << QStringList({"a", "sss"}) << QStringList({"dept"}) << 1;
        // The conditional group joins after the plain Dept group rather than replacing it; the
        // query and columns stay plain.
        QTest::newRow("group by month") << "BIRTHDATEBYMONTH" << "SELECT plain" << QStringList({"a"})
                                        << QStringList({"dept", "month"}) << 1;
        // An empty value fails <> "" and matches neither "" nor SSSX, so the footer stays empty.
        QTest::newRow("empty value") << "" << "SELECT plain" << QStringList({"a"}) << QStringList({"dept"}) << 0;
    }

    void conditionalSectionsChooseByValue()
    {
        QFETCH(QString, kind);
        QFETCH(QString, query);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, groups);
        QFETCH(int, footerLines);
        const ReportDefinition def = ReportDefinition::parse(QStringLiteral(R"([parameters]
Kind
[query]
SELECT plain
[query when Kind = TIN, SSS]
SELECT ids
[columns]
a
[columns when Kind = TIN]
a
tin
[columns when Kind = SSS, TIN]
a
sss
[group]
field: dept
[group when Kind = BIRTHDATEBYMONTH]
field: month
[report footer when Kind <> "", SSSX]
line: signed
)"),
                                                             QStringLiteral("K.RPT"));
        QCOMPARE(def.conditional.size(), 4);
        // chosen() asks the lookup for each parameter by name; this lookup answers only "kind"
        // (any case) and gives nullopt for every other name.
        const ReportDefinition chosen = def.chosen([&](const QString& name) -> std::optional<QVariant> {
            if (name.compare(QLatin1String("kind"), Qt::CaseInsensitive) == 0)
                return QVariant(kind);
            return std::nullopt;
        });
        QCOMPARE(chosen.query, query);
        QStringList gotColumns, gotGroups;
        for (const ReportColumn& c : chosen.columns)
            gotColumns << c.field;
        for (const ReportGroup& g : chosen.groups)
            gotGroups << g.field;
        QCOMPARE(gotColumns, columns);
        QCOMPARE(gotGroups, groups);
        QCOMPARE(chosen.reportFooter.size(), footerLines);
        // The chosen definition carries no conditional sections of its own, only the ones picked.
        QVERIFY(chosen.conditional.isEmpty());
    }

    // parse() must throw ReportError; if it returns, the row fails. On a mismatch, QVERIFY2 prints
    // the whole message.
    void refusesMistakes()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            ReportDefinition::parse(text, QStringLiteral("X.RPT"));
            QFAIL("the definition was accepted");
        } catch (const ReportError& e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
    }

    // Each row gives a value, a format and the exact text apply() must return.
    void formatsValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        // Currency::parse returns an optional, taken here as known to hold a value; 1234567.895
        // rounds to .90 under two decimals and to 1234568 under "0".
        const QVariant amount = QVariant::fromValue(*Currency::parse(QStringLiteral("1234567.895")));
        QTest::newRow("grouped amount, rounded") << amount << "#,##0.00" << "1,234,567.90";
        QTest::newRow("plain amount") << amount << "0.00" << "1234567.90";
        QTest::newRow("whole number") << amount << "0" << "1234568";
        // As the expected text shows, raw units are ten-thousandths: -12345678 is -1234.5678,
        // which rounds to -1,234.57.
        QTest::newRow("negative grouped") << QVariant::fromValue(Currency::fromRaw(-12345678)) << "#,##0.00" << "-1,234.57";
        // Rounded away to nothing, it shows no sign.
        QTest::newRow("small negative") << QVariant::fromValue(Currency::fromRaw(-40)) << "0.00" << "0.00";
        // A plain integer takes the decimals and grouping of an amount format.
        QTest::newRow("integer") << QVariant(1500) << "#,##0.00" << "1,500.00";
        QTest::newRow("number text") << QVariant(QStringLiteral("2500.5")) << "0.00" << "2500.50";
        // A text that reads as no number is printed as it is, even under a number format.
        QTest::newRow("name under number format") << QVariant(QStringLiteral("N/A")) << "0.00" << "N/A";
        QTest::newRow("date") << QVariant(QDate(2024, 3, 7)) << "MM/dd/yyyy" << "03/07/2024";
        // A date given as ISO text is read as a date before formatting.
        QTest::newRow("ISO date text") << QVariant(QStringLiteral("2024-03-07")) << "MM/dd/yyyy" << "03/07/2024";
        QTest::newRow("long date") << QVariant(QDate(2024, 3, 7)) << "MMMM d, yyyy" << "March 7, 2024";
        // With no format, a date still prints as MM/dd/yyyy.
        QTest::newRow("date without format") << QVariant(QDate(2024, 3, 7)) << "" << "03/07/2024";
        // A null value gives an empty text, whatever the format.
        QTest::newRow("null") << QVariant() << "0.00" << "";
        QTest::newRow("text") << QVariant(QStringLiteral("O'Brien")) << "" << "O'Brien";
        // Past the ends of the range: an error text, never a wrapped figure.
        const QVariant largest = QVariant::fromValue(Currency::fromRaw(std::numeric_limits<qint64>::max()));
        const QVariant smallest = QVariant::fromValue(Currency::fromRaw(std::numeric_limits<qint64>::min()));
        QTest::newRow("largest, whole") << largest << "0" << "Out of range";
        QTest::newRow("smallest, grouped whole") << smallest << "#,##0" << "Out of range";
        // Under two decimals the largest raw value prints in full (922337203685477.5807 rounded to
        // .58), while under "0" it is out of range.
        QTest::newRow("largest, cents") << largest << "#,##0.00" << "922,337,203,685,477.58";
        QTest::newRow("huge double") << QVariant(1.0e20) << "0.00" << "Out of range";
        QTest::newRow("huge whole number") << QVariant(qlonglong(1) << 62) << "0" << "Out of range";
        // Zero-padded to the count of zeros, whatever the value came as from either database.
        QTest::newRow("padded amount") << QVariant::fromValue(Currency::fromUnits(80438)) << "000000000000" << "000000080438";
        QTest::newRow("padded decimal text") << QVariant(QStringLiteral("80438.0000000000000000")) << "000000000000"
                                             << "000000080438";
        // The value is rounded before padding: 80437.5 becomes 80438, then six digits.
        QTest::newRow("padded double, rounded") << QVariant(80437.5) << "000000" << "080438";
        QTest::newRow("padded zero") << QVariant(0) << "0000" << "0000";
        // The sign goes before the padding, and the padding counts digits only.
        QTest::newRow("padded negative") << QVariant(-12) << "0000" << "-0012";
        // The zeros set a least width; a longer figure is not cut.
        QTest::newRow("wider than the padding") << QVariant(1234567) << "000" << "1234567";
        // The zeros before the point pad the whole part alone: 5.5 becomes 005.5.
        QTest::newRow("padded with decimals") << QVariant(QStringLiteral("5.5")) << "000.0" << "005.5";
    }

    void formatsValues()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        // Every format used in the table must also pass isValid.
        QVERIFY(ReportFormat::isValid(format));
        QCOMPARE(ReportFormat::apply(value, format), shown);
    }

    // What a column's format is read as: a number (with decimals: an amount), a date, or neither
    // (refused by the definition).
    void readsFormats_data()
    {
        // The three readings are checked separately: an amount is a number format with decimals,
        // and a date format is neither.
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("amount");
        QTest::addColumn<bool>("date");
        QTest::newRow("whole") << "0" << true << false << false;
        QTest::newRow("grouped, two decimals") << "#,##0.00" << true << true << false;
        QTest::newRow("one decimal") << "0.0" << true << true << false;
        QTest::newRow("grouped, three decimals") << "#,##0.000" << true << true << false;
        QTest::newRow("grouped, whole") << "#,##0" << true << false << false;
        QTest::newRow("padded") << "000000" << true << false << false;
        // From here on, shapes close to a number format are refused; each needs a whole part of
        // "0" or "#,##0" and, after any point, zeros only.
        QTest::newRow("point without decimals") << "0." << false << false << false;
        QTest::newRow("decimals without a whole part") << ".00" << false << false << false;
        QTest::newRow("grouping alone") << "#,##" << false << false << false;
        QTest::newRow("a hash without grouping") << "#0" << false << false << false;
        QTest::newRow("a letter after the decimals") << "0.00a" << false << false << false;
        QTest::newRow("month, day and year") << "MM/dd/yyyy" << false << false << true;
        QTest::newRow("month's name") << "MMMM d, yyyy" << false << false << true;
        QTest::newRow("year") << "yyyy" << false << false << true;
        // Date separators with no date letters, and time letters, make neither a date nor a number
        // format.
        QTest::newRow("separators alone") << "/-" << false << false << false;
        QTest::newRow("time") << "hh:mm" << false << false << false;
    }

    void readsFormats()
    {
        QFETCH(QString, format);
        QTEST(ReportFormat::isNumberFormat(format), "number");
        QTEST(ReportFormat::isAmountFormat(format), "amount");
        QTEST(ReportFormat::isDateFormat(format), "date");
        // isValid holds exactly when the format is a number or a date format.
        QCOMPARE(ReportFormat::isValid(format), ReportFormat::isNumberFormat(format) || ReportFormat::isDateFormat(format));
    }

    // The columns a definition prints as amounts, wherever it prints them with decimals; a
    // count or a padded figure is no amount.
    void amountsAreWhatPrintsWithDecimals()
    {
        // amountFields collects every field printed with a decimal number format: in column
        // formats, and in {Field:format} templates of group headers, footers and computed columns.
        const ReportDefinition def = ReportDefinition::parse(QStringLiteral(R"([query]
SELECT 1
[computed]
Line | {Share:000000000000}{Rate:0.00}
[columns]
Raise | Raise | 20 | right | #,##0.00 | sum
Employees | Employees | 20 | right | #,##0 | sum
Days | Days | 20 | right | 0.0
Hired | Hired | 20 | center | MM/dd/yyyy
[group]
field: Dept
header: {Dept} at {Base:#,##0.00}
footer: {Dept}: {Count} paid {Paid:0.00}
)"),
                                                             QStringLiteral("AMOUNTS.RPT"));
        // Raise and Days come from columns, Base and Paid from the group, and Rate from the
        // computed template. Employees (#,##0), Hired (a date), Share (padded) and Count (no
        // format) print without decimals, so they are left out.
        QCOMPARE(def.amountFields(), (QStringList{"Raise", "Days", "Base", "Paid", "Rate"}));
    }

    // Each text is resolved against a fixed today of 2024-02-28; "valid" says whether a date comes
    // back at all.
    void resolvesDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<bool>("valid");
        QTest::newRow("today") << "today" << QDate(2024, 2, 28) << true;
        // "Today" is read without regard to case; 2024 is a leap year, so two days on crosses 29
        // February into 1 March.
        QTest::newRow("ahead, across a leap day") << "Today+2" << QDate(2024, 3, 1) << true;
        // Spaces around the sign are allowed; thirty days back from 28 February is 29 January.
        QTest::newRow("back") << "today - 30" << QDate(2024, 1, 29) << true;
        QTest::newRow("fixed") << "12/31/2023" << QDate(2023, 12, 31) << true;
        // An empty text is accepted and gives a null date.
        QTest::newRow("empty") << "" << QDate() << true;
        // A day that does not exist fails, just as an unknown word does.
        QTest::newRow("no such day") << "02/30/2024" << QDate() << false;
        QTest::newRow("word") << "tomorrow" << QDate() << false;
    }

    void resolvesDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        QFETCH(bool, valid);
        // Passing today in keeps the expected dates independent of the clock.
        const std::optional<QDate> d = ReportFormat::resolveDate(text, QDate(2024, 2, 28));
        QCOMPARE(d.has_value(), valid);
        if (valid)
            QCOMPARE(*d, expected);
    }

    void expandsFields()
    {
        // Total matches in any case and gives 1500 whole units; Company matches only exactly and
        // returns a text that looks like a field.
        const auto lookup = [](const QString& name) -> std::optional<QVariant> {
            if (name.compare(QLatin1String("Total"), Qt::CaseInsensitive) == 0)
                return QVariant::fromValue(Currency::fromUnits(1500));
            if (name == QLatin1String("Company"))
                return QVariant(QStringLiteral("{Total}"));
            return std::nullopt;
        };
        // The text after the colon is the format for the value; a field the lookup does not know
        // stays as written, braces and all.
        QCOMPARE(ReportFormat::expand(QStringLiteral("Sum: {total:#,##0.00} ({Missing})"), lookup),
                 QStringLiteral("Sum: 1,500.00 ({Missing})"));
        // A value that looks like a field is printed as it is, not expanded again.
        QCOMPARE(ReportFormat::expand(QStringLiteral("{Company}"), lookup), QStringLiteral("{Total}"));
        // A brace that opens no field is text; the field after it is still filled in.
        QCOMPARE(ReportFormat::expand(QStringLiteral("{ Total} {1Total} {Total:0{Total:0}} {Total:0"), lookup),
                 QStringLiteral("{ Total} {1Total} {Total:01500} {Total:0"));
        // mentions() matches the name without regard to case and ignores a format after the colon.
        QVERIFY(ReportFormat::mentions(QStringLiteral("Page {PageNumber} of {pagecount:0}"), QStringLiteral("PageCount")));
        // With a space after the brace, "{ PageCount}" is no field, so it mentions nothing.
        QVERIFY(!ReportFormat::mentions(QStringLiteral("Page {PageNumber} of { PageCount}"), QStringLiteral("PageCount")));
    }

    // Two temporary folders act as the bases to search, each holding a reports folder whose case
    // differs from the names asked for.
    void findsFilesIgnoringCaseAndSlashes()
    {
        QTemporaryDir program;
        QTemporaryDir current;
        QVERIFY(QDir(program.path()).mkpath(QStringLiteral("Reports")));
        QVERIFY(QDir(current.path()).mkpath(QStringLiteral("REPORTS")));
        const QString nosi = program.filePath(QStringLiteral("Reports/NOSI.RPT"));
        const QString other = current.filePath(QStringLiteral("REPORTS/Other.rpt"));
        // Only the files need to exist: each is opened for writing and left empty, and QFile
        // closes it when it goes out of scope.
        for (const QString& f : {nosi, other}) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QStringList bases = {program.path(), current.path()};
        // Backslashes count as separators and case is ignored; the file is found under the first
        // base.
        QCOMPARE(FindFileIgnoringCase(QStringLiteral("REPORTS\\nosi.rpt"), bases), nosi);
        // A name absent from the first base is found under the second.
        QCOMPARE(FindFileIgnoringCase(QStringLiteral("reports/OTHER.RPT"), bases), other);
        // A full path needs no bases, and its case is still ignored.
        QCOMPARE(FindFileIgnoringCase(program.path() + QStringLiteral("\\reports\\Nosi.Rpt"), {}), nosi);
        // A name found under no base gives an empty string.
        QCOMPARE(FindFileIgnoringCase(QStringLiteral("REPORTS\\Missing.rpt"), bases), QString());
        // A folder is not a report file.
        QCOMPARE(FindFileIgnoringCase(QStringLiteral("REPORTS"), bases), QString());
        // An empty name finds nothing.
        QCOMPARE(FindFileIgnoringCase(QString(), bases), QString());
    }
};

// Builds a main() on QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(tst_reportdefinition)
#include "tst_reportdefinition.moc"
