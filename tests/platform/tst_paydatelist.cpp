// The list by employee and payroll date: Refresh reads the picked date's rows, a row goes
// into the panel as a record (its code as a code), and a panel with unsaved edits asks
// before a refresh, another row or a walk step drops it.
#include "app/ProgramWiring.h"
#include "platform/ui/EmployeeListForm.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/PayDateList.h"
#include "platform/ui/WindowRegistry.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

class TwoEmployees final : public EmployeeListData {
public:
    QStringList DepartmentEmployees(const QString&) override { return {"E1", "E2"}; }
    QStringList AllEmployees() override { return {}; }
    EmployeeProfileInfo LoadProfile(const QString& empnum) override
    {
        EmployeeProfileInfo info;
        info.Empnum = empnum;
        return info;
    }
};

QList<QPair<QString, QDate>> reads;

// Overtime rows: two on the 15th, one on the 31st, for whoever asks.
Recordset overtime(Database&, const QString& empnum, const QDate& payDate)
{
    reads << qMakePair(empnum, payDate);
    Recordset rows("overtime", {"OvertimeCode", "Overtime", "Hours"},
                   {ColumnKind::Text, ColumnKind::Text, ColumnKind::Amount});
    const int count = payDate.day() == 15 ? 2 : 1;
    for (int i = 1; i <= count; ++i)
        rows.appendRow({QString("OT%1").arg(i), QString("REGULAR DAY %1").arg(i),
                        QVariant::fromValue(Currency::fromUnits(i * 2))});
    return rows;
}

const PayDateListTable& table()
{
    static const PayDateListTable t{{{"OvertimeCode", RecordFieldKind::Code, "txtFileValue_1", "Overtime"},
                                     {"Hours", RecordFieldKind::Amount, "txtFileValue_2", "Hours"}},
                                    overtime,
                                    "(0),(1),(2)",
                                    "(2)",
                                    "Employee Overtime"};
    return t;
}

// A list form member with the list as its grid: the walk asks the list before it steps.
class frmSamplePayDates : public QWidget {
public:
    using Properties = EmployeeListProperties;
    frmSamplePayDates() : list(new PayDateList(table(), *db, this)), form(member(), Windows::PropertiesOf<frmSamplePayDates>(), this, hooks())
    {
        auto* rows = new QFormLayout;
        static_cast<QVBoxLayout*>(list->panel()->layout())->addLayout(rows);
        builder.setRows(FormControl::NoTab, "", rows);
        const FormControl controls[] = {{FormKind::Text, 1, FormControl::NoTab, "", "Overtime ", 0},
                                        {FormKind::Amount, 2, FormControl::NoTab, "", "Hours ", 1}};
        builder.build(controls);
        list->bind();
        list->payDateBox()->setDate(QDate(2024, 1, 15));
        form.Load();
    }
    static const EmployeeListFormTable& member() { return *EmployeeListFormOf("frmOvertime"); }
    EmployeeListForm::Hooks hooks()
    {
        EmployeeListForm::Hooks h;
        h.fillGrid = [this](const QString& e) { list->ShowEmployee(e); };
        h.mayLeave = [this] { return list->logic().mayLeave(); };
        return h;
    }
    static inline Database* db = nullptr;
    PayDateList* list;
    FormBuilder builder{list->panel()};
    EmployeeListForm form;
};

} // namespace

class tst_paydatelist : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterProgramWindows(); }

    void refreshReadsTheDatesRowsAndAnUnsavedPanelAsks()
    {
        TestDatabase t;
        ScriptedMessages messages;
        TwoEmployees employees;
        EmployeeListData* previous = SetEmployeeListData(&employees);
        frmSamplePayDates::db = &t.db();
        reads.clear();
        Windows::PropertiesOf<frmSamplePayDates>() = {"D1", "1"};
        frmSamplePayDates& w = Windows::Default<frmSamplePayDates>();
        PayDateList& list = *w.list;
        QCOMPARE(reads, (QList<QPair<QString, QDate>>{{"E1", QDate(2024, 1, 15)}}));
        QCOMPARE(list.grid()->Rows(), 3);

        list.payDateBox()->setDate(QDate(2024, 1, 31));
        list.refreshButton()->click();
        QCOMPARE(reads.last(), qMakePair(QString("E1"), QDate(2024, 1, 31)));
        QCOMPARE(list.grid()->Rows(), 2);
        QCOMPARE(list.grid()->TextMatrix(1, 2), QString("2.00"));

        // The row into the panel: the code as a code, the amount shown exactly.
        list.grid()->setRow(1);
        QTest::keyClick(list.grid(), Qt::Key_Return);
        QCOMPARE(w.builder.text(1)->text(), QString("OT1"));
        QCOMPARE(w.builder.text(2)->text(), QString("2.00"));
        QVERIFY(!list.logic().panel().unsaved());

        // Unsaved: Refresh and the walk step ask, and No keeps everything.
        QTest::keyClicks(w.builder.text(2), "5");
        QVERIFY(list.logic().panel().unsaved());
        messages.expect("File has not been saved. Do you wish to exit?", 36 | MessageFlags::DefaultButton2, "Employee Overtime", MessageResult::No)
            .expect("File has not been saved. Do you wish to exit?", 36 | MessageFlags::DefaultButton2, "Employee Overtime", MessageResult::No);
        list.refreshButton()->click();
        w.form.cmdPosition[0]->click();
        QCOMPARE(reads.size(), 2);
        QCOMPARE(w.form.txtFileValue[0]->text(), QString("E1"));
        QCOMPARE(w.builder.text(2)->text(), QString("2.005"));

        // Yes drops the panel: the next employee's rows, the panel empty.
        messages.expect("File has not been saved. Do you wish to exit?", 36 | MessageFlags::DefaultButton2, "Employee Overtime", MessageResult::Yes);
        w.form.cmdPosition[0]->click();
        QCOMPARE(reads.last(), qMakePair(QString("E2"), QDate(2024, 1, 31)));
        QCOMPARE(w.builder.text(1)->text(), QString());
        QVERIFY(messages.done());

        Windows::Unload<frmSamplePayDates>();
        SetEmployeeListData(previous);
    }
};

QTEST_MAIN(tst_paydatelist)
#include "tst_paydatelist.moc"
