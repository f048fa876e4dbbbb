// The notice, the notices of one date and the letter of appointment, printed from their
// definitions with the values their windows pass, on both backends: each fills its places,
// finds its stored rows, lays out one page and writes a PDF of it.
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include "database/Statement.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/report/ReportDocument.h"
#include "positions/clsAppointment.h"
#include "positions/clsBuildPosition.h"
#include "positions/clsStepIncrement.h"
#include "positions/clsStepIncrementList.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds one fully filled notice for employee 000123. Both tests reuse it: its ReasonCode "SI"
// prints as "STEP INCREMENT" through the remark added below, and its Effectivity of August 1, 2024
// is the date the multiple report and the notice list are asked for.
StepIncrementNotice notice()
{
    StepIncrementNotice n;
    n.Empnum = QStringLiteral("000123");
    n.NoticeDate = QDate(2024, 7, 1);
    n.EmployeeName = QStringLiteral("ANA B. CRUZ");
    n.Department = QStringLiteral("EMERGENCY ROOM");
    n.Designation = QStringLiteral("NURSE I");
    n.Effectivity = QDate(2024, 8, 1);
    n.AsOf = QDate(2024, 7, 31);
    n.CurrentSalary = QStringLiteral("12,000.00");
    n.ServiceSteps = QStringLiteral("1");
    n.ServiceAmount = QStringLiteral("500.00");
    n.Signatory = QStringLiteral("PEDRO C. SANTOS, M.D.");
    n.GradeCurrent = QStringLiteral("11");
    n.StepCurrent = QStringLiteral("3");
    n.GradeNew = QStringLiteral("11");
    n.StepNew = QStringLiteral("4");
    n.NewSalary = QStringLiteral("12,500.00");
    n.ReasonCode = QStringLiteral("SI");
    return n;
}

// Collects the text of every item on the first rendered page only. If rendering yields no page,
// value(0) gives an empty page, so the list is empty and the contains checks fail instead of
// crashing.
QStringList pageTexts(ReportDocument& report)
{
    QStringList out;
    for (const ReportItem& i : report.render().pages.value(0).items)
        out << i.text;
    return out;
}

// The pages of a PDF the report writes.
int pdfPages(ReportDocument& report)
{
    // The temporary directory and the PDF in it are removed when this function returns, so the
    // file is read and counted before then.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    report.saveAsPdf(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Matches each "/Type /Page" object but not the "/Type /Pages" tree node, so two page objects
    // give 2.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
    // Latin-1 decoding turns every byte into one character, so binary streams in the file cannot
    // break the match.
    return int(QString::fromLatin1(f.readAll()).count(page));
}

// Every value a window hands on is a field of its report, so none is lost on the way.
bool everyValueIsAField(const ReportDocument& report, const ReportValues& values)
{
    for (auto v = values.cbegin(); v != values.cend(); ++v) {
        // A negative index means the report's definition has no parameter of that name.
        if (report.definition().parameterIndex(v.key()) < 0) {
            qWarning("%s is no field of %s", qPrintable(v.key()), qPrintable(report.filePath()));
            return false;
        }
    }
    return true;
}

} // namespace

class tst_positionreports : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetAppPath(QString()); }

    void noticesAndLetterPrintWhatTheirWindowsPass()
    {
        TestDatabase t;
        // Created before any report opens, so that a message shown while opening is caught and
        // joined into the failure text below.
        ScriptedMessages messages;
        clsTabulon lists(t.db());
        // The report prints descriptions, not codes: ER must read as EMERGENCY ROOM and SI as STEP
        // INCREMENT on the page.
        lists.objdepartment().addItem(QStringLiteral("ER"), QStringLiteral("EMERGENCY ROOM"));
        lists.objSerRemarks().addItem(QStringLiteral("SI"), QStringLiteral("STEP INCREMENT"));
        // The arguments are employee number, last, first and middle name, then department code.
        // The letter later prints them as "ANA BAUTISTA CRUZ".
        t->run(Statement(QStringLiteral("EmployeeNameSave")).text("000123").text("CRUZ").text("ANA").text("BAUTISTA").text("ER"));
        // Storing the notice gives the report's query exactly one row, so detailCount is 1.
        clsStepIncrement::Save(notice(), QStringLiteral("ADMIN"));
        const NoticeCompany company{QStringLiteral("ST. JUDE HOSPITAL"), QStringLiteral("MANILA"), QStringLiteral("PAY MASTER"),
                                    QStringLiteral("OFFICER")};

        const ReportValues single = clsStepIncrement::ReportParameters(notice(), company);
        QVERIFY2(OpenReportWithParameters(clsStepIncrement::ReportFile, single), qPrintable(messages.shown().join(QLatin1Char('\n'))));
        {
            const auto report = objReport();
            QVERIFY(everyValueIsAField(*report, single));
            QCOMPARE(report->rows().detailCount, 1);
            const QStringList page = pageTexts(*report);
            // Every value the notice window hands on lands where the notice prints it.
            for (const char* text : {"ST. JUDE HOSPITAL", "MANILA", "NOTICE FOR CHANGE OF SALARY", "ANA B. CRUZ", "EMERGENCY ROOM",
                                     "NURSE I", "effective August 01, 2024", "as of July 31, 2024", "P 12,000.00", "12,500.00",
                                     "STEP INCREMENT", "PEDRO C. SANTOS, M.D.", "July 01, 2024", "Employee No. 000123",
                                     "Prepared by: PAY MASTER", "Noted by: OFFICER"})
                QVERIFY2(page.join(QLatin1Char('\n')).contains(QLatin1String(text)), text);
            QCOMPARE(pdfPages(*report), 1);
        }

        // An empty company code selects every company; the third case of the next test shows this
        // with both employees printed.
        const ReportValues multiple = clsStepIncrement::MultipleReportParameters(QDate(2024, 8, 1), company, QString());
        QVERIFY(OpenReportWithParameters(clsStepIncrement::MultipleReportFile, multiple));
        {
            const auto report = objReport();
            QVERIFY(everyValueIsAField(*report, multiple));
            QCOMPARE(report->rows().detailCount, 1);
            const QStringList page = pageTexts(*report);
            QVERIFY(page.contains(QStringLiteral("000123")));
            QVERIFY(page.contains(QStringLiteral("12,500.00")));
            for (const char* text : {"ST. JUDE HOSPITAL", "MANILA", "NOTICE FOR CHANGE OF SALARY", "Effective August 1, 2024",
                                     "Prepared by: PAY MASTER", "Noted by: OFFICER"})
                QVERIFY2(page.join(QLatin1Char('\n')).contains(QLatin1String(text)), text);
            QCOMPARE(pdfPages(*report), 1);
        }
        // Only the date is passed, and no notice takes effect on September 1, 2024, so the report
        // opens with zero detail rows rather than failing.
        QVERIFY(OpenReportWithParameters(clsStepIncrement::MultipleReportFile,
                                         {{QStringLiteral("EffectivityDate"), QStringLiteral("09/01/2024")}}));
        QCOMPARE(objReport()->rows().detailCount, 0);

        PositionRecord position;
        position.Description = QStringLiteral("NURSE I");
        // Save returns the new position's code, which becomes the position of the appointment
        // below.
        const QString nurse = clsBuildPosition::Save(position, true);
        QVERIFY(clsAppointment::Save({QStringLiteral("000123"), QStringLiteral("ER"), {}, nurse, {}, QDate(2024, 1, 2),
                                      QStringLiteral("25,000.50")},
                                     std::nullopt));
        // The employee number is padded with spaces, and the report still finds its single row.
        const ReportValues one = clsAppointment::ReportParameters(QStringLiteral(" 000123 "));
        QVERIFY(OpenReportWithParameters(clsAppointment::ReportFile, one));
        {
            const auto report = objReport();
            QVERIFY(everyValueIsAField(*report, one));
            QCOMPARE(report->rows().detailCount, 1);
            const QString page = pageTexts(*report).join(QLatin1Char('\n'));
            // The date is printed without a leading zero here, unlike the notice's "July 01,
            // 2024".
            for (const char* text : {"LETTER OF APPOINTMENT", "ANA BAUTISTA CRUZ", "NURSE I", "EMERGENCY ROOM", "January 2, 2024",
                                     "25,000.50"})
                QVERIFY2(page.contains(QLatin1String(text)), text);
            QCOMPARE(pdfPages(*report), 1);
        }
        QVERIFY(messages.done());
    }

    // With several companies, the notice list and the notices printed together hold the
    // employees of the selected company only; with none selected, everybody's.
    void noticesFollowTheSelectedCompany()
    {
        TestDatabase t;
        const QStringList numbers = {QStringLiteral("000123"), QStringLiteral("000456")};
        for (int i = 0; i < numbers.size(); ++i) {
            // Employee 000123 is CRUZ of company 01 and 000456 is SANTOS of company 02. Both get a
            // notice with the same effectivity.
            t->run(Statement(QStringLiteral("EmployeeNameSave")).text(numbers[i]).text(i ? "SANTOS" : "CRUZ").text("ANA").text("B").text("ER"));
            t->run(Statement(QStringLiteral("EmployeeCompanySave")).text(numbers[i]).text(i ? "02" : "01"));
            StepIncrementNotice n = notice();
            n.Empnum = numbers[i];
            clsStepIncrement::Save(n, QStringLiteral("ADMIN"));
        }
        const NoticeCompany company{QStringLiteral("ST. JUDE HOSPITAL"), QStringLiteral("MANILA"), QStringLiteral("PAY MASTER"),
                                    QStringLiteral("OFFICER")};
        const struct {
            QString company;
            QStringList listed;
        } cases[] = {{QStringLiteral("01"), {numbers[0]}}, {QStringLiteral("02"), {numbers[1]}}, {QString(), numbers}};
        for (const auto& c : cases) {
            // A null date must list the same employees as the notices' own effectivity date.
            for (const QDate& date : {notice().Effectivity, QDate()}) {
                const Recordset list = clsStepIncrementList::List(date, c.company);
                QStringList listed;
                for (int r = 0; r < list.rowCount(); ++r)
                    listed << clsStepIncrementList::EmpnumOfRow(list.text(r, 1));
                QCOMPARE(listed, c.listed);
            }
            QVERIFY(OpenReportWithParameters(clsStepIncrement::MultipleReportFile,
                                             clsStepIncrement::MultipleReportParameters(notice().Effectivity, company, c.company)));
            QStringList printed;
            // Only detail rows carry an employee, so header and other rows are skipped. The first
            // cell of a detail row is its employee number.
            for (const ReportRow& r : objReport()->rows().rows) {
                if (r.kind == ReportRow::Kind::Detail)
                    printed << r.cells[0].toString();
            }
            QCOMPARE(printed, c.listed);
        }
    }
};

// Creates the application object and runs each private slot in declaration order, initTestCase
// first.
QTEST_MAIN(tst_positionreports)
#include "tst_positionreports.moc"
