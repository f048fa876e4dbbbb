// Every catalogue code printed on the sample under a set of filter combinations, page by page,
// against the pages recorded in tests/reports/outputs/: a definition rewritten must print what it
// printed before, on both backends. The recorded file keeps a hash of each page's text; where a
// page differs the test prints the page as it is now.
//
// Record afresh (after a deliberate change of a report's output), from the build's program folder:
//   PERSONNEL_RECORD_REPORT_OUTPUTS=1 tests/reports/tst_reportoutputs   (SQLite, then again with
//   PERSONNEL_TEST_PG set: the second run writes only the pages PostgreSQL prints otherwise)
// PERSONNEL_REPORT_OUTPUTS_DUMP=<folder> also writes every print's text there, one file each, to
// compare two versions of the definitions with diff.
#include "SampleData.h"
#include "platform/report/ReportDocument.h"
#include "reports/ReportCatalogue.h"
#include "reports/clsReportOption.h"
#include "startup/modReports.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <map>
#include <memory>

#ifndef PERSONNEL_SOURCE_DIR
#error "PERSONNEL_SOURCE_DIR names the source tree"
#endif

namespace {

// The day every print is made for: ages, contracts ended "by today" and the print date hold still.
const QDateTime PrintedAt(QDate(2024, 6, 20), QTime(9, 30));

struct Combination {
    const char* name;
    ReportFilterValues filters;
    QString companyCode;
};

QVector<Combination> combinations()
{
    QVector<Combination> out;
    const auto add = [&](const char* name, const std::function<void(ReportFilterValues&)>& set,
                         const QString& company = QString()) {
        ReportFilterValues f;
        if (set)
            set(f);
        out << Combination{name, f, company};
    };
    add("none", {});
    add("employee", [](ReportFilterValues& f) { f.box[0] = QStringLiteral("000024"); });
    add("department", [](ReportFilterValues& f) { f.box[2] = QStringLiteral("ER"); });
    add("status", [](ReportFilterValues& f) { f.box[1] = QStringLiteral("1"); });
    add("range", [](ReportFilterValues& f) {
        f.rangeFrom = QDate(2012, 1, 1);
        f.rangeTo = QDate(2019, 12, 31);
    });
    add("company1", {}, QStringLiteral("1"));
    add("company2", {}, QStringLiteral("2"));
    add("ages", [](ReportFilterValues& f) {
        f.ageFrom = QStringLiteral("30");
        f.ageTo = QStringLiteral("45");
    });
    add("person", [](ReportFilterValues& f) {   // civil status, gender, nationality, religion
        f.box[5] = QStringLiteral("M");
        f.box[6] = QStringLiteral("F");
        f.box[7] = QStringLiteral("1");
        f.box[8] = QStringLiteral("1");
    });
    add("job", [](ReportFilterValues& f) {   // report group, position, employment type, salary scheme, nature
        f.box[3] = QStringLiteral("R");
        f.box[19] = QStringLiteral("NURSE1");
        f.box[20] = QStringLiteral("V");
        f.box[21] = QStringLiteral("M");
        f.box[22] = QStringLiteral("OR");
    });
    add("casual", [](ReportFilterValues& f) { f.box[20] = QStringLiteral("C"); });
    add("section", [](ReportFilterValues& f) { f.box[23] = QStringLiteral("TRI"); });   // the sample has none: empty
    add("mixed", [](ReportFilterValues& f) {   // several at once, the department's index among them
        f.box[1] = QStringLiteral("1");
        f.box[2] = QStringLiteral("NUR");
        f.box[6] = QStringLiteral("F");
        f.rangeFrom = QDate(2005, 1, 1);
        f.rangeTo = QDate(2024, 6, 30);
        f.ageFrom = QStringLiteral("25");
    }, QStringLiteral("1"));
    return out;
}

// Every code with a report of its own, and code 120 once more with report group "O" (the job level list).
QVector<std::pair<int, QString>> catalogueRuns()
{
    QVector<std::pair<int, QString>> runs;
    for (int code = 1; code <= 148; ++code) {
        if (ReportCatalogue::entry(code))
            runs << std::pair{code, QString()};
    }
    runs << std::pair{120, QStringLiteral("O")};
    return runs;
}

// Each page's text: its items top to bottom as laid out, one per line.
QStringList pageTexts(const RenderedReport& pages)
{
    QStringList out;
    for (const ReportPage& page : pages.pages) {
        QStringList lines;
        for (const ReportItem& item : page.items)
            lines << item.text;
        out << lines.join(QLatin1Char('\n'));
    }
    return out;
}

QString hashOf(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

QString outputsFolder()
{
    return QStringLiteral(PERSONNEL_SOURCE_DIR "/tests/reports/outputs");
}

// "key<TAB>page hash,page hash,..." per line; the key is "code[/group] combination".
std::map<QString, QStringList> readRecorded(const QString& path)
{
    std::map<QString, QStringList> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        out[parts.value(0)] = parts.value(1).split(QLatin1Char(','));
    }
    return out;
}

void writeRecorded(const QString& path, const QString& head, const std::map<QString, QStringList>& entries)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate), qPrintable(path));
    f.write(head.toUtf8());
    for (const auto& [key, hashes] : entries)
        f.write((key + QLatin1Char('\t') + hashes.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8());
}

} // namespace

class tst_reportoutputs : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> sample_;
    std::map<QString, QStringList> recordedCommon_;
    std::map<QString, QStringList> recordedOwn_;   // the pages this backend prints otherwise, where it does today
    std::map<QString, QStringList> printed_;
    bool record_ = false;
    QString dump_;

    QString commonFile() const { return outputsFolder() + QStringLiteral("/outputs.txt"); }
    QString ownFile() const { return outputsFolder() + QStringLiteral("/outputs.%1.txt").arg(TestDatabase::backendName()); }

    // The pages of every code under one combination, each print's hashes kept under its key.
    QStringList printAll(const Combination& c)
    {
        QStringList failures;
        const ReportCompanyValues company = ReportCompanyValues::ReadCurrent();
        for (const auto& [code, group] : catalogueRuns()) {
            const QString key = QStringLiteral("%1%2 %3").arg(code).arg(group.isEmpty() ? QString() : QLatin1Char('/') + group,
                                                                      QLatin1String(c.name));
            clsReportOption option;
            option.ApplyEntry(code);
            clsReportOption::Print print;
            print.code = code;
            print.leaveCode = 4;
            print.filters = c.filters;
            if (!group.isEmpty())
                print.filters.box[3] = group;
            print.company = company;
            print.companyCode = c.companyCode;
            print.today = PrintedAt.date();
            if (!option.BuildParameters(print, [] { return true; })) {
                failures << key + QStringLiteral(": the window printed nothing");
                continue;
            }
            QStringList texts;
            try {
                auto report = ReportDocument::open(ResolveReportFile(option.ReportPath()));
                report->fillParameters(option.Values());
                report->run(PayrollConnection(), PrintedAt);
                texts = pageTexts(report->render());
            } catch (const std::runtime_error& e) {
                texts = QStringList{QStringLiteral("ERROR ") + QString::fromUtf8(e.what())};
            }
            QStringList hashes;
            for (const QString& text : texts)
                hashes << hashOf(text);
            printed_[key] = hashes;
            if (!dump_.isEmpty()) {
                QDir().mkpath(dump_);
                QFile out(QDir(dump_).filePath(QString(key).replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char(' '), QLatin1Char('_'))
                                               + QStringLiteral(".txt")));
                if (out.open(QIODevice::WriteOnly))
                    out.write(texts.join(QStringLiteral("\n\f\n")).toUtf8());
            }
            if (record_)
                continue;
            const auto ownEntry = recordedOwn_.find(key);
            const auto commonEntry = recordedCommon_.find(key);
            if (ownEntry == recordedOwn_.end() && commonEntry == recordedCommon_.end()) {
                failures << key + QStringLiteral(": not recorded");
                continue;
            }
            const QStringList& expected = ownEntry != recordedOwn_.end() ? ownEntry->second : commonEntry->second;
            if (expected == hashes)
                continue;
            int page = 0;
            while (page < hashes.size() && page < expected.size() && hashes.at(page) == expected.at(page))
                ++page;
            failures << QStringLiteral("%1: %2 pages where %3 were recorded; page %4 differs, it reads now:\n%5")
                            .arg(key).arg(hashes.size()).arg(expected.size()).arg(page + 1)
                            .arg(texts.value(page, QStringLiteral("(no such page)")));
        }
        return failures;
    }

private slots:
    void initTestCase()
    {
        SetAppPath(QDir::currentPath());
        record_ = qEnvironmentVariableIsSet("PERSONNEL_RECORD_REPORT_OUTPUTS");
        dump_ = qEnvironmentVariable("PERSONNEL_REPORT_OUTPUTS_DUMP");
        recordedCommon_ = readRecorded(commonFile());
        if (TestDatabase::onPostgres())
            recordedOwn_ = readRecorded(ownFile());
        sample_ = std::make_unique<TestDatabase>();
        SampleDataOptions options;
        options.employees = 150;
        GenerateSampleData(sample_->db(), options);
    }

    void everyCodePrintsAsRecorded_data()
    {
        QTest::addColumn<int>("combination");
        const QVector<Combination> all = combinations();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all.at(i).name) << i;
    }

    void everyCodePrintsAsRecorded()
    {
        QFETCH(int, combination);
        const QStringList failures = printAll(combinations().at(combination));
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 prints differ:\n").arg(failures.size()) + failures.join(QStringLiteral("\n\n"))));
    }

    void cleanupTestCase()
    {
        sample_.reset();
        SetAppPath(QString());
        if (!record_)
            return;
        if (!TestDatabase::onPostgres()) {
            writeRecorded(commonFile(), QStringLiteral("# code[/report group] combination<TAB>a hash of each page's text (tst_reportoutputs)\n"), printed_);
            return;
        }
        std::map<QString, QStringList> differing;
        for (const auto& [key, hashes] : printed_) {
            const auto it = recordedCommon_.find(key);
            if (it == recordedCommon_.end() || it->second != hashes)
                differing[key] = hashes;
        }
        writeRecorded(ownFile(), QStringLiteral("# the prints PostgreSQL makes otherwise than outputs.txt (tst_reportoutputs)\n"), differing);
    }
};

QTEST_MAIN(tst_reportoutputs)
#include "tst_reportoutputs.moc"
