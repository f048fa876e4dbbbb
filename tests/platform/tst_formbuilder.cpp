// Controls from a table: where each lands (tab, frame, the window's own rows), the code
// box's parts, the names tests and screen readers find them by, and the change signal.
#include "platform/ui/DateBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/WindowColours.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

enum Field { Name, Street, Zip, Hired, Active, Half, Remark };

const FormControl controls[] = {
    {FormKind::Text, 1, FormControl::NoTab, "", "Name ", Name},
    {FormKind::Text, 40, 0, " Address ", "Street ", Street},
    {FormKind::Text, 42, 0, " Address ", "ZIP Code & Address ", Zip},
    {FormKind::Date, 3, 1, " Dates ", "Hired ", Hired},
    {FormKind::Check, 0, 1, "@own", " Active", Active},
    {FormKind::Options, 6, 1, "", "1st Half", Half, 7, "2nd Half"},
    {FormKind::Text, 9, 0, " Address ", "Remark ", Remark},
};
const FormCodeBox codes[] = {{42, 5, 6}};

} // namespace

class tst_formbuilder : public QObject {
    Q_OBJECT

    struct Window {
        QWidget w;
        QFormLayout* top = new QFormLayout;
        QTabWidget* tabs = new QTabWidget;
        QFormLayout* own = new QFormLayout;
        QWidget* ownBox = new QWidget;
        FormBuilder form{&w};
        Window()
        {
            auto* layout = new QVBoxLayout(&w);
            layout->addLayout(top);
            tabs->setObjectName("sstFileValue");
            layout->addWidget(tabs);
            ownBox->setLayout(own);
            form.addTabs(tabs, {"General", "Payroll"});
            form.setRows(FormControl::NoTab, "", top);
            form.setRows(1, "@own", own, ownBox);
            form.setTextGuards(TypedTextGuard::UpperCase);
            form.build(controls, codes);
            form.finishPages();
        }
    };

private slots:
    void placesNamesAndCaptions()
    {
        Window f;
        // Above the tabs, in a frame made for it (shared with a later row), in the window's own rows.
        QCOMPARE(f.top->rowCount(), 1);
        QCOMPARE(f.top->itemAt(0, QFormLayout::FieldRole)->widget(), f.form.text(1));
        auto* address = f.w.findChild<QGroupBox*>("fraAddress");
        QVERIFY(address);
        QCOMPARE(address->parentWidget(), f.form.page(0));
        QVERIFY(address->isAncestorOf(f.form.text(40)) && address->isAncestorOf(f.form.text(9)));
        QVERIFY(f.form.page(1)->isAncestorOf(f.form.date(3)));
        QCOMPARE(f.own->rowCount(), 1);
        QVERIFY(f.ownBox->isAncestorOf(f.form.check(0)));
        QCOMPARE(f.ownBox->parentWidget(), f.form.page(1));
        QCOMPARE(address->styleSheet(), WindowColours::frameStyle());

        // Every control by its array name; boxes carry their caption label and accessible name.
        for (const char* name : {"txtFileValue_1", "txtFileValue_40", "txtFileValue_42", "txtFileValue_9", "dtpFileValue_3",
                                 "chkFileValue_0", "optFileValue_6", "optFileValue_7", "cmdShowList_5", "lblDescription_6",
                                 "txtFileValue_40_caption", "sstFileValue_page1"})
            QVERIFY2(f.w.findChild<QWidget*>(name), name);
        QCOMPARE(f.w.findChild<QLabel*>("txtFileValue_40_caption")->buddy(), f.form.text(40));
        QCOMPARE(f.form.text(40)->accessibleName(), QStringLiteral("Street"));
        // A caption's '&' shows as itself, not as a shortcut mark.
        QCOMPARE(f.w.findChild<QLabel*>("txtFileValue_42_caption")->text(), QStringLiteral("ZIP Code && Address "));
        QVERIFY(qobject_cast<DateBox*>(f.form.date(3)));
        QCOMPARE(f.form.option(7)->text(), QStringLiteral("2nd Half"));

        // Messages name a box with the frame the builder made, never the window's own rows.
        QCOMPARE(f.form.captionOf(f.form.date(3)), QStringLiteral("Hired (Dates)"));
        QCOMPARE(f.form.captionOf(f.form.text(1)), QStringLiteral("Name"));

        // The code box: its button and description beside it, found both ways.
        QCOMPARE(f.form.listButton(5)->parentWidget(), f.form.text(42)->parentWidget());
        QCOMPARE(f.form.description(6)->parentWidget(), f.form.text(42)->parentWidget());
        QCOMPARE(f.form.codeBoxOfButton(5)->box, 42);
        QCOMPARE(f.form.codeBoxOfBox(42)->label, 6);
        QVERIFY(!f.form.codeBoxOfBox(40));
        QCOMPARE(f.form.controls(controls[5]), QList<QWidget*>({f.form.option(6), f.form.option(7)}));
    }

    void changesAndListButtons()
    {
        Window f;
        int changes = 0;
        QList<int> picks;
        f.form.onChange([&] { ++changes; });
        f.form.onListButton([&](int button) { picks << button; });
        f.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w));
        QTest::keyClicks(f.form.text(1), "ab");   // the guard holds: capitals
        QCOMPARE(f.form.text(1)->text(), QStringLiteral("AB"));
        f.form.date(3)->setDateText("01/02/2024");
        f.form.check(0)->click();
        f.form.option(7)->click();
        QCOMPARE(changes, 5);
        f.form.listButton(5)->click();
        QCOMPARE(picks, QList<int>({5}));
    }

    // Arrays indexed in brackets, a box of several lines and a year box: named, captioned,
    // guarded and reported like the other boxes; the year box takes four digits only.
    void bracketedNamesMultiLineAndYear()
    {
        const FormControl rows[] = {
            {FormKind::MultiLine, 8, FormControl::NoTab, "", "Remarks ", Remark},
            {FormKind::Year, 0, FormControl::NoTab, "", "Year From ", Hired},
            {FormKind::Text, 7, FormControl::NoTab, "", "Level ", Name},
        };
        const FormCodeBox code[] = {{7, 7, 7}};
        QWidget w;
        auto* top = new QFormLayout(&w);
        FormArrayNames names;
        names.bracketed = true;
        FormBuilder form(&w, names);
        form.setRows(FormControl::NoTab, "", top);
        form.setTextGuards(TypedTextGuard::UpperCase);
        form.build(rows, code);
        int changes = 0;
        form.onChange([&] { ++changes; });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        for (const char* name : {"txtFileValue(8)", "dtpFileValue(0)", "txtFileValue(7)", "cmdShowList(7)",
                                 "lblDescription(7)", "txtFileValue(8)_caption"})
            QVERIFY2(w.findChild<QWidget*>(name), name);
        QCOMPARE(w.findChild<QPlainTextEdit*>("txtFileValue(8)"), form.multiLine(8));
        QCOMPARE(form.multiLine(8)->accessibleName(), QStringLiteral("Remarks"));
        QCOMPARE(form.controls(rows[1]), QList<QWidget*>({form.year(0)}));

        QTest::keyClicks(form.multiLine(8), "ok");
        QCOMPARE(form.multiLine(8)->toPlainText(), QStringLiteral("OK"));
        QCOMPARE(changes, 2);
        form.year(0)->setFocus();
        form.year(0)->setCursorPosition(0);
        QTest::keyClicks(form.year(0), "2x0245");
        QCOMPARE(form.year(0)->text(), QStringLiteral("2024"));
        QVERIFY(changes > 2);
    }

    // The kinds of amounts and times: what typing may put into them, the locked computed box;
    // a date range on one row; a box that joins another's row, and extras beside a box.
    void amountsTimesRangesAndRowsBesideEachOther()
    {
        QWidget w;
        auto* rows = new QFormLayout(&w);
        FormBuilder form(&w);
        form.setRows(FormControl::NoTab, "", rows);
        auto* extra = new QPushButton("...");
        form.setExtras(1, {extra});
        const FormControl controls[] = {
            {FormKind::Amount, 1, FormControl::NoTab, "", "Rate ", 0},
            {FormKind::Computed, 2, FormControl::NoTab, "", "Annual ", 1},
            {FormKind::Time, 3, FormControl::NoTab, "", "Start ", 2},
            {FormKind::DateRange, 0, FormControl::NoTab, "", "Period ", 3, 1, "to"},
            {FormKind::Text, 4, FormControl::NoTab, "", "Step ", 4, -1, "", 1},
        };
        form.build(controls);
        QCOMPARE(rows->rowCount(), 4);   // the step stands in the rate's row
        QLayoutItem* rateRow = rows->itemAt(0, QFormLayout::FieldRole);
        QVERIFY(rateRow->widget()->isAncestorOf(form.text(4)));
        QVERIFY(rateRow->widget()->isAncestorOf(extra));
        QCOMPARE(form.captionOf(form.text(4)), QStringLiteral("Step"));
        QVERIFY(rateRow->widget()->isAncestorOf(form.labelOf(form.text(4))));
        QCOMPARE(form.labelOf(form.text(1)), rows->itemAt(0, QFormLayout::LabelRole)->widget());
        QVERIFY(rows->itemAt(3, QFormLayout::FieldRole)->widget()->isAncestorOf(form.date(1)));
        QCOMPARE(form.controls(controls[3]), (QList<QWidget*>{form.date(0), form.date(1)}));

        QTest::keyClicks(form.text(1), "1,2a5.x5-");
        QCOMPARE(form.text(1)->text(), QStringLiteral("1,25.5-"));
        QTest::keyClicks(form.text(3), "08h:30:15");
        QCOMPARE(form.text(3)->text(), QStringLiteral("08:30"));
        QVERIFY(form.text(2)->isReadOnly());
        QCOMPARE(form.text(2)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form.text(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
};

QTEST_MAIN(tst_formbuilder)
#include "tst_formbuilder.moc"
