// Controls from a table: where each lands (tab, frame, the window's own rows, nested groups), the code
// box's parts, the names tests and screen readers find them by, and the change signal.
#include "platform/ui/DateBox.h"
#include "platform/ui/FigureBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/TypedDates.h"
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

#include <vector>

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
        // Figures alone get their colon after the hours, as a masked box gives it.
        for (const auto& [typed, shown] : {std::pair{"1700", "17:00"}, std::pair{"175", "17:5"}, std::pair{"9:30", "9:30"},
                                           std::pair{"17", "17"}}) {
            form.text(3)->selectAll();
            QTest::keyClicks(form.text(3), typed);
            QCOMPARE(form.text(3)->text(), QString::fromLatin1(shown));
        }
        QVERIFY(form.text(2)->isReadOnly());
        QCOMPARE(form.text(2)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form.text(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // The amount box carries the figure mark the checks over every window find it by.
        QVERIFY(FigureBox::is(form.text(1)));
        QVERIFY(!FigureBox::is(form.text(2)) && !FigureBox::is(form.text(4)));

        // A date typed that names no day, in full or in part, is refused naming its box; an
        // empty box and a real day pass.
        QVERIFY(!RefuseDateNamingNoDay(&w));
        for (const char* typed : {"02312024", "0315"}) {
            form.date(0)->clear();
            QTest::keyClicks(form.date(0), typed);
            const std::optional<SaveRefusal> noDay = RefuseDateNamingNoDay(&w);
            QVERIFY2(noDay, typed);
            QCOMPARE(noDay->message, QStringLiteral("Period is not a valid date (MM/DD/YYYY)."));
            QCOMPARE(noDay->focus, form.date(0));
        }
        form.date(0)->setDate(QDate(2024, 2, 29));
        QVERIFY(!RefuseDateNamingNoDay(&w));
    }

    // Groups from a table, nested: rows in two columns beside a frame that holds a tab control,
    // whose pages are a stack (heading, rows, the window's own button) and plain rows; a frame
    // of rows under them; all on the window's widget. Each box lands in its group and column.
    void groupsNestAsTheirTableSays()
    {
        enum { Page = 100, Side, DatesFrame, DatesTabs, FirstPage, Heading, Extra, Personal, Dates1, Dates2, Numbers };
        using G = FormGroupKind;
        const FormGroup groups[] = {
            {G::Stack, Page},
            {G::Line, Side, Page},
            {G::Rows, Personal, Side, "", "", 2, 3},
            {G::Frame, DatesFrame, Side, " Employment Dates ", "", 1, 2},
            {G::Tabs, DatesTabs, DatesFrame, "", "SSTab1"},
            {G::Stack, FirstPage, DatesTabs, "Dates 1"},
            {G::Heading, Heading, FirstPage, "D A T E S"},
            {G::Rows, Dates1, FirstPage},
            {G::Own, Extra, FirstPage},
            {G::Rows, Dates2, DatesTabs, "Dates 2"},
            {G::FramedRows, Numbers, Page, " Personal/Employment Numbers ", "", 2},
        };
        const FormControl controls[] = {
            {FormKind::Text, 1, Personal, "", "Name ", 0},
            {FormKind::Text, 2, Personal, "", "Title ", 0, -1, "", -1, 1},
            {FormKind::Date, 3, Dates1, "", "Hired ", 0},
            {FormKind::Date, 4, Dates2, "", "Retired ", 0},
            {FormKind::Text, 5, Numbers, "", "TIN ", 0},
            {FormKind::Text, 6, Numbers, "", "SSS # ", 0, -1, "", -1, 1},
        };
        QWidget w;
        w.resize(900, 500);
        auto* extra = new QPushButton("Other Rates");
        FormBuilder form(&w);
        form.setHost(Page, &w);
        form.setOwn(Extra, extra);
        form.addGroups(groups);
        auto* own = new QLineEdit;
        form.addOwnRow(Personal, 0, own, FormBuilder::CaptionLabel("Age ", own));
        form.build(controls);
        auto* first = new QLineEdit;
        form.addOwnRow(Personal, 0, first, nullptr, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        auto* frame = qobject_cast<QGroupBox*>(form.group(DatesFrame));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral(" Employment Dates "));
        QCOMPARE(frame->objectName(), QStringLiteral("fraEmploymentDates"));
        QTabWidget* tabs = form.tabs(DatesTabs);
        QCOMPARE(tabs->objectName(), QStringLiteral("SSTab1"));
        QVERIFY(frame->isAncestorOf(tabs));
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Dates 2"));
        QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("SSTab1_page0"));
        QVERIFY(tabs->widget(0)->isAncestorOf(form.date(3)));
        QVERIFY(tabs->widget(1)->isAncestorOf(form.date(4)));
        // The first page: heading, rows, then the window's button, one under another.
        QLayout* page = tabs->widget(0)->layout();
        QCOMPARE(page->itemAt(0)->widget(), form.group(Heading));
        QCOMPARE(qobject_cast<QLabel*>(form.group(Heading))->text(), QStringLiteral("D A T E S"));
        QCOMPARE(page->indexOf(extra), 2);
        // Rows beside the frame, in two columns; rows of the window's own where it put them.
        QVERIFY(!frame->isAncestorOf(form.text(1)));
        QVERIFY(form.text(1)->geometry().right() < form.text(2)->x());
        QVERIFY(frame->x() > form.text(2)->x());
        // The row added before build() came first; the one added after, at 0, above it.
        QCOMPARE(form.text(2)->y(), first->y());
        QVERIFY(first->y() < own->y());
        QVERIFY(own->y() < form.text(1)->y());
        QCOMPARE(form.labelOf(form.text(1))->y(), form.text(1)->y());
        // The frame of rows under them, its boxes named in messages with its caption.
        auto* numbers = qobject_cast<QGroupBox*>(form.group(Numbers));
        QVERIFY(numbers && numbers->isAncestorOf(form.text(6)));
        QVERIFY(numbers->y() > frame->geometry().bottom());
        QCOMPARE(form.captionOf(form.text(5)), QStringLiteral("TIN (Personal/Employment Numbers)"));
        QCOMPARE(form.captionOf(form.text(1)), QStringLiteral("Name"));
        // The stack is the window's own layout (its host), the frame of rows its last item.
        QVERIFY(w.layout());
        QCOMPARE(w.layout()->indexOf(numbers), w.layout()->count() - 1);
    }

    // A plain frame of rows keeps a form layout's own spacing, as a window that made the frame
    // itself had it; the compact one packs its rows.
    void rowsTakeTheirGroupsLook()
    {
        enum { Page = 100, Plain, Compact };
        using G = FormGroupKind;
        const FormGroup groups[] = {
            {G::Stack, Page},
            {G::FramedRows, Plain, Page, " Scope ", "", 1, 0, FormRowsLook::Plain},
            {G::FramedRows, Compact, Page, " Dates ", "", 1, 0, FormRowsLook::Compact},
        };
        const FormControl controls[] = {
            {FormKind::Text, 1, Plain, "", "Title ", 0},
            {FormKind::Text, 2, Compact, "", "From ", 0},
        };
        QWidget w;
        FormBuilder form(&w);
        form.setHost(Page, &w);
        form.addGroups(groups);
        form.build(controls);

        auto* plain = qobject_cast<QFormLayout*>(form.group(Plain)->layout());
        QVERIFY2(plain, "a plain group's rows are the frame's own layout");
        QGroupBox frame(&w);
        const auto* reference = new QFormLayout(&frame);
        QCOMPARE(plain->verticalSpacing(), reference->verticalSpacing());
        QCOMPARE(plain->contentsMargins(), reference->contentsMargins());
        QCOMPARE(plain->itemAt(0, QFormLayout::FieldRole)->widget(), form.text(1));
        auto* compact = qobject_cast<QHBoxLayout*>(form.group(Compact)->layout());
        QVERIFY(compact);
        QCOMPARE(compact->contentsMargins(), QMargins(4, 4, 4, 4));
    }

    // Each look spaces its group as the window it was made for laid it out by hand: flush rows
    // and stacks lie straight in the window's layout, tight rows one pixel apart (4 across and 2
    // down from a frame's edge), a plain page keeps a page's margins; a coloured caption takes
    // the frames' colour.
    void groupsTakeTheirLook_data()
    {
        QTest::addColumn<FormGroupKind>("kind");
        QTest::addColumn<FormRowsLook>("look");
        QTest::addColumn<bool>("onPage");
        QTest::addColumn<bool>("coloured");
        QTest::addColumn<QMargins>("margins");    // (-1, -1, -1, -1): the style's own
        QTest::addColumn<int>("rowSpacing");      // -1: the style's own; 0: no rows
        QTest::addColumn<int>("captionSpacing");  // -1: the style's own

        const QMargins styles(-1, -1, -1, -1);
        using G = FormGroupKind;
        using L = FormRowsLook;
        QTest::newRow("flush rows") << G::Rows << L::Flush << false << false << QMargins() << -1 << -1;
        QTest::newRow("flush stack on the window") << G::Stack << L::Flush << false << false << QMargins() << 0 << -1;
        QTest::newRow("tight rows") << G::Rows << L::Tight << false << false << QMargins() << 1 << 2;
        QTest::newRow("tight frame, coloured") << G::FramedRows << L::Tight << false << true << QMargins(4, 2, 4, 2) << 1 << -1;
        QTest::newRow("plain frame, coloured") << G::FramedRows << L::Plain << false << true << styles << -1 << -1;
        QTest::newRow("plain page") << G::Stack << L::Plain << true << false << styles << 0 << -1;
        QTest::newRow("compact page") << G::Stack << L::Compact << true << false << QMargins() << 0 << -1;
    }

    void groupsTakeTheirLook()
    {
        QFETCH(FormGroupKind, kind);
        QFETCH(FormRowsLook, look);
        QFETCH(bool, onPage);
        QFETCH(bool, coloured);
        QFETCH(QMargins, margins);
        QFETCH(int, rowSpacing);
        QFETCH(int, captionSpacing);
        enum { Tabs = 100, Tested };
        QWidget w;
        auto* host = new QWidget(&w);
        std::vector<FormGroup> groups;
        if (onPage)
            groups.push_back({FormGroupKind::Tabs, Tabs});
        groups.push_back({kind, Tested, onPage ? int(Tabs) : FormGroup::None, " Rates ", "", 2, 0, look, coloured});
        const FormControl rows[] = {{FormKind::Text, 1, Tested, "", "Rate ", 0}};
        FormBuilder form(&w);
        if (!onPage)
            form.setHost(Tested, host);
        form.addGroups(groups);
        form.group(groups.front().id)->setParent(&w);
        if (rowSpacing != 0)
            form.build(rows);

        QWidget* group = form.group(Tested);
        QVERIFY(group && group->layout());
        QGroupBox reference(&w);
        const auto* styled = new QFormLayout(&reference);
        QCOMPARE(group->layout()->contentsMargins(), margins == QMargins(-1, -1, -1, -1) ? styled->contentsMargins() : margins);
        if (rowSpacing != 0) {
            auto* column = qobject_cast<QFormLayout*>(form.text(1)->parentWidget()->layout()->itemAt(0)->layout());
            QVERIFY(column);
            QCOMPARE(column->verticalSpacing(), rowSpacing < 0 ? styled->verticalSpacing() : rowSpacing);
            QCOMPARE(column->horizontalSpacing(), captionSpacing < 0 ? styled->horizontalSpacing() : captionSpacing);
            QCOMPARE(column->itemAt(0, QFormLayout::FieldRole)->widget(), form.text(1));
        }
        QCOMPARE(group->styleSheet(), coloured ? WindowColours::frameStyle() : QString());
    }

    // Widgets of the window's own join the rows after build(): one at the end of a code box's
    // row, after its description; one in the boxes' column with nothing at its left.
    void ownWidgetsJoinBuiltRows()
    {
        enum { Rows = 100 };
        const FormGroup groups[] = {{FormGroupKind::Rows, Rows, FormGroup::None, "", "", 1, 0, FormRowsLook::Plain}};
        const FormControl rows[] = {{FormKind::Text, 1, Rows, "", "Remarks ", 0}, {FormKind::Text, 2, Rows, "", "Count ", 0}};
        const FormCodeBox code[] = {{1, 1, 1}};
        QWidget w;
        FormBuilder form(&w);
        form.setHost(Rows, &w);
        form.addGroups(groups);
        form.build(rows, code);
        auto* other = new QLineEdit(&w);
        auto* bar = new QWidget(&w);
        form.addToRow(1, other, 2);
        form.addOwnField(Rows, 0, bar);

        auto* line = qobject_cast<QHBoxLayout*>(form.description(1)->parentWidget()->layout());
        QVERIFY(line);
        QCOMPARE(line->indexOf(other), line->indexOf(form.description(1)) + 1);
        QCOMPARE(line->stretch(line->indexOf(other)), 2);
        auto* column = qobject_cast<QFormLayout*>(w.layout());
        QCOMPARE(column->rowCount(), 3);
        QCOMPARE(column->itemAt(2, QFormLayout::FieldRole)->widget(), bar);
        QVERIFY(!column->itemAt(2, QFormLayout::LabelRole));
    }

    // Room in a Stack takes what is left of its height: the rows above it keep to their own.
    void roomTakesWhatIsLeft()
    {
        enum { Page = 100, Top, Room, Button };
        using G = FormGroupKind;
        const FormGroup groups[] = {
            {G::Stack, Page},
            {G::Rows, Top, Page, "", "", 1, 0, FormRowsLook::Flush},
            {G::Stretch, Room, Page},
            {G::Own, Button, Page},
        };
        const FormControl controls[] = {{FormKind::Text, 1, Top, "", "Title ", 0}};
        QWidget w;
        auto* button = new QPushButton("Save");
        FormBuilder form(&w);
        form.setHost(Page, &w);
        form.setOwn(Button, button);
        form.addGroups(groups);
        form.build(controls);
        w.resize(300, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(form.group(Top)->height(), form.group(Top)->sizeHint().height());
        QVERIFY(w.layout()->itemAt(1)->spacerItem());
        QCOMPARE(button->geometry().bottom(), w.height() - 1 - w.layout()->contentsMargins().bottom());
    }
};

QTEST_MAIN(tst_formbuilder)
#include "tst_formbuilder.moc"
