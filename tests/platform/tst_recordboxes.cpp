// The one binder of a record to its boxes, with boxes the builder made from the fields and
// with boxes the window made itself: each edit reaches the record as it is made, a code
// picked from its list (F3) or typed is the code, showing the record is no edit, and a
// listed code stays the code through the entry to the save statement.
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/RecordBoxes.h"
#include "support/ScriptedLookup.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The fields by the names a made entry gives its boxes; `box` names the boxes a window made.
QVector<RecordField> entryFields()
{
    RecordField venue{"txtFileValue(2)", RecordFieldKind::Code, "txtVenue", "Venue ", "Venue"};
    venue.list = CodeList::objTrainingVenue;
    venue.codeColumn = "Venue Code";
    RecordField category{"optCategory", RecordFieldKind::Option, "optLocal|optAbroad"};
    category.options = {"Local", "Abroad"};
    return {{"txtFileValue(1)", RecordFieldKind::Text, "txtName", "Name ", "Name"},
            venue,
            {"dtpFileValue(0)", RecordFieldKind::Date, "dtpStart", "Start ", "Start"},
            {"chkIndicator(0)", RecordFieldKind::Flag, "chkPaid", "Paid", "Paid"},
            category};
}

// A window's own boxes, named as the fields' `box` say.
void makeOwnBoxes(QWidget& window)
{
    auto* rows = new QFormLayout(&window);
    for (const char* name : {"txtName", "txtVenue"}) {
        auto* box = new QLineEdit(&window);
        box->setObjectName(name);
        rows->addRow(name, box);
    }
    auto* start = new DateBox(&window);
    start->setObjectName("dtpStart");
    rows->addRow("Start", start);
    for (const char* name : {"chkPaid"}) {
        auto* box = new QCheckBox(&window);
        box->setObjectName(name);
        rows->addRow(box);
    }
    for (const char* name : {"optLocal", "optAbroad"}) {
        auto* box = new QRadioButton(&window);
        box->setObjectName(name);
        rows->addRow(box);
    }
}

void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);   // after what the box holds (a box selects all when entered)
    QTest::keyClicks(box, text);
}

} // namespace

class tst_recordboxes : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> t_;
    std::unique_ptr<clsTabulon> tabulon_;
    ListOf lists_;

    // The binder over `record`, its boxes made by the builder or by the window.
    RecordBoxes* bind(bool made, FormRecord& record, QWidget& window)
    {
        if (made)
            return new RecordBoxes(record, &window, new QFormLayout(&window), lists_);
        makeOwnBoxes(window);
        return new RecordBoxes(&window, record, lists_);
    }

private slots:
    void initTestCase()
    {
        t_ = std::make_unique<TestDatabase>();
        tabulon_ = std::make_unique<clsTabulon>(t_->db());
        tabulon_->objTrainingVenue().addItem("V1", "MAIN HALL");
        lists_ = [this](CodeList list) -> LookupList& { return *tabulon_->lists().at(std::size_t(list)); };
    }

    void cleanupTestCase()
    {
        tabulon_.reset();
        t_.reset();
    }

    void eachEditReachesTheRecordAtOnce_data()
    {
        QTest::addColumn<bool>("made");
        QTest::newRow("boxes the builder made") << true;
        QTest::newRow("boxes the window made") << false;
    }

    void eachEditReachesTheRecordAtOnce()
    {
        QFETCH(bool, made);
        QWidget window;
        FormRecord record(entryFields());
        RecordBoxes* boxes = bind(made, record, window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy edited(boxes, &RecordBoxes::edited);

        typeInto(boxes->box("txtFileValue(1)"), "o'brien");
        QCOMPARE(record.value("txtFileValue(1)"), made ? QString("o`brien") : QString("o'brien"));
        QVERIFY(record.unsaved());
        QCOMPARE(edited.last().at(0).toString(), QString("txtFileValue(1)"));

        // A date box gives the day once it names one; part of a day is kept for the check to refuse.
        auto* start = qobject_cast<DateBox*>(boxes->box("dtpFileValue(0)"));
        QVERIFY(start);
        start->setFocus();
        start->setCursorPosition(0);
        QTest::keyClicks(start, "0301");
        QVERIFY(record.check({}).has_value());
        QCOMPARE(record.check({})->field, QString("dtpFileValue(0)"));
        QTest::keyClicks(start, "2024");
        QCOMPARE(record.value("dtpFileValue(0)"), QString("03/01/2024"));

        qobject_cast<QCheckBox*>(boxes->box("chkIndicator(0)"))->click();
        QCOMPARE(record.value("chkIndicator(0)"), QString("1"));
        const QList<QWidget*> order = boxes->focusOrder();
        QCOMPARE(order.size(), 6);   // both option buttons
        qobject_cast<QRadioButton*>(order.last())->click();
        QCOMPARE(record.value("optCategory"), QString("1"));

        // A code from its list (F3): the code in the box and the record, its description beside it.
        ScriptedLookup lookup;
        lookup.pick("objTrainingVenue", "V1");
        QTest::keyClick(boxes->box("txtFileValue(2)"), Qt::Key_F3);
        QCOMPARE(record.value("txtFileValue(2)"), QString("V1"));
        QCOMPARE(edited.last().at(0).toString(), QString("txtFileValue(2)"));
        if (made)
            QCOMPARE(boxes->descriptionText(1), QString("MAIN HALL"));
        QVERIFY2(lookup.problems().isEmpty(), qPrintable(lookup.problems().join('\n')));

        // Showing the record (a load, a Clear) fills the boxes and is no edit.
        const qsizetype edits = edited.size();
        record.load({{"txtFileValue(1)", "SANTOS"}, {"dtpFileValue(0)", "12/31/2023"}, {"optCategory", "0"}});
        boxes->show();
        QCOMPARE(qobject_cast<QLineEdit*>(boxes->box("txtFileValue(1)"))->text(), QString("SANTOS"));
        QCOMPARE(start->dateText(), QString("12/31/2023"));
        QVERIFY(!qobject_cast<QCheckBox*>(boxes->box("chkIndicator(0)"))->isChecked());
        QVERIFY(qobject_cast<QRadioButton*>(order.at(4))->isChecked());
        record.clear();
        boxes->show();
        QVERIFY(qobject_cast<QLineEdit*>(boxes->box("txtFileValue(1)"))->text().isEmpty());
        QVERIFY(start->isEmpty());
        QCOMPARE(edited.size(), edits);
    }

    // A typed code shows its description once its box is left, as a pick does.
    void aTypedCodeIsDescribedWhenLeft()
    {
        QWidget window;
        FormRecord record(entryFields());
        RecordBoxes boxes(record, &window, new QFormLayout(&window), lists_);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        typeInto(boxes.box("txtFileValue(2)"), "V1");
        QCOMPARE(boxes.descriptionText(1), QString());
        boxes.box("txtFileValue(1)")->setFocus();
        QTRY_COMPARE(boxes.descriptionText(1), QString("MAIN HALL"));
        typeInto(boxes.box("txtFileValue(2)"), "X");
        boxes.box("txtFileValue(1)")->setFocus();
        QTRY_COMPARE(boxes.descriptionText(1), QString("UNKNOWN"));
        QCOMPARE(record.value("txtFileValue(2)"), QString("V1X"));
    }

    // A listed code that has left its list, its description now another code's: the entry
    // shows and saves the listed code, never one looked up from the description.
    void aListedCodeStaysTheCodeToTheSaveStatement()
    {
        QWidget window;
        FormRecord record(entryFields());
        RecordBoxes boxes(record, &window, new QFormLayout(&window), lists_);
        Recordset rows("list", {"Name", "Venue", "Venue Code", "Start"},
                       {ColumnKind::Text, ColumnKind::Text, ColumnKind::Text, ColumnKind::Date});
        rows.appendRow({QString("SANTOS"), QString("MAIN HALL"), QString("V9"), QDate(2024, 3, 1)});
        record.loadRow(rows, 0);
        boxes.show();
        boxes.setDescription(1, rows.text(0, "Venue"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(qobject_cast<QLineEdit*>(boxes.box("txtFileValue(2)"))->text(), QString("V9"));
        typeInto(boxes.box("txtFileValue(1)"), " JR");
        const Statement save = record.statement({"sp_SaveTraining", {"Empnum", "txtFileValue(1)", "txtFileValue(2)", "dtpFileValue(0)"}},
                                                "000101");
        QStringList sent;
        for (const SqlValue& v : save.values())
            sent << v.value().toString();
        QCOMPARE(sent, QStringList({"000101", "SANTOS JR", "V9", "03/01/2024"}));
    }
};

QTEST_MAIN(tst_recordboxes)
#include "tst_recordboxes.moc"
