// The salary grade and tax table windows: schedule dates, the grid of a date, the grade and
// step pick, and what viewing and closing leave behind.
#include "database/Database.h"
#include "database/DateText.h"
#include "startup/frmSalaryTable.h"
#include "startup/frmTaxTable.h"
#include "startup/modPayTables.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

// kOld and kNew are the two schedule dates. The date list shows them as MM/dd/yyyy, newest first,
// so index 0 is kNew and index 1 is kOld.
const QDate kOld(2023, 1, 1);
const QDate kNew(2024, 1, 1);

// Binds date, grade, step and amount in that order. Currency::parse is dereferenced straight away,
// so every amount passed here must parse.
void addStep(Database& db, const QDate& date, int grade, int step, const char* amount)
{
    db.run(Statement(QStringLiteral("SalaryTableStepSave")).date(date).number(grade).number(step)
               .amount(*Currency::parse(QString::fromLatin1(amount))));
}

// Binds date, row number, status, exemption and the first amount, then seven more amounts,
// Currency::fromUnits(2000) through fromUnits(8000). That gives nine amounts per row, and the
// loaded tax table has ten columns. In the grid, column 0 is the status and column 2 holds the
// "first" amount.
void addTaxRow(Database& db, const QDate& date, int row, const QString& status, const char* exemption, const char* first)
{
    Statement s(QStringLiteral("TaxTableRowSave"));
    s.date(date).number(row).text(status).amount(*Currency::parse(QString::fromLatin1(exemption)))
        .amount(*Currency::parse(QString::fromLatin1(first)));
    for (int i = 2; i <= 8; ++i)
        s.amount(Currency::fromUnits(1000 * i));
    db.run(s);
}

// Two salary schedules; in the newer one grade 11 has steps 1 to 3 and grade 12 only step 1.
void seedSalary(Database& db)
{
    // The old schedule holds only grade 11 step 3, so choosing it in the date list shows one row
    // whose step 3 is 20000.00.
    addStep(db, kOld, 11, 3, "20000");
    addStep(db, kNew, 12, 1, "30000.50");
    addStep(db, kNew, 11, 1, "25000");
    addStep(db, kNew, 11, 2, "25500");
    addStep(db, kNew, 11, 3, "26012.75");
}

// The table in force, as the company profile would give it.
struct TableDateInForce {
    explicit TableDateInForce(const QString& date)
    {
        // The source returns the same date text whatever table letter it is asked for. The
        // destructor installs an empty function so later tests do not inherit it. Each test
        // declares this object after its TestDatabase.
        PayTables::SetTableDateSource([date](QChar) { return date; });
    }
    ~TableDateInForce() { PayTables::SetTableDateSource({}); }
};

void resetSalaryState(int mode)
{
    // The salary window's state is static and outlives each window. Clearing it first keeps a pick
    // from an earlier test from showing up as this test's result. In these tests, mode 1 picks a
    // cell and mode 2 views and edits.
    frmSalaryTable::state() = PayTableState();
    frmSalaryTable::setMode(mode);
}


// Returns the cell in the given column of the first row whose column 0 text equals firstCell. It
// returns an invalid index when no row matches, and callers that need a real cell check that with
// isValid.
QModelIndex cellOf(const PayTableWindow& w, const QString& firstCell, int column)
{
    for (int r = 0; r < w.model->rowCount(); ++r)
        if (w.model->index(r, 0).data().toString() == firstCell)
            return w.model->index(r, column);
    return {};
}

void pressEnterOn(PayTableWindow& w, const QModelIndex& cell)
{
    // The cell must be current before Return, because the window acts on the grid's current index.
    w.grid->setCurrentIndex(cell);
    QTest::keyClick(w.grid, Qt::Key_Return);
}

} // namespace

class tst_paytables : public QObject {
    Q_OBJECT

private slots:
    void pickGradeAndStep()
    {
        TestDatabase t;
        seedSalary(t.db());
        TableDateInForce inForce(QStringLiteral("01/01/2024"));
        resetSalaryState(1);
        // This is a reference to the recorded list, so it keeps growing as the window runs and is
        // read only after ShowModal returns.
        const QStringList& ran = t.recordStatements();

        bool stillOpenAfterNonPicks = false;
        // whenModal runs the lambda once a PayTableWindow appears. ShowModal below blocks until
        // that window closes, so the checks inside run while it is open.
        whenModal<PayTableWindow>([&](PayTableWindow& w) {
            // The list offers every schedule date, newest first, and names the table in force.
            QCOMPARE(w.cmbSchedDate->count(), 2);
            QCOMPARE(w.cmbSchedDate->itemText(0), QStringLiteral("01/01/2024"));
            QCOMPARE(w.cmbSchedDate->currentText(), QStringLiteral("01/01/2024"));
            QVERIFY(w.grid->editTriggers() == QAbstractItemView::NoEditTriggers);
            // In mode 1 the button frame is hidden, while in mode 2 viewingAndEditing finds it
            // visible.
            QVERIFY(!w.fmeButton0->isVisibleTo(&w));
            // The grade column and a step the grade does not have are no pick.
            pressEnterOn(w, cellOf(w, QStringLiteral("11"), 0));
            // Grade 12 has only step 1, so column 2 of its row is the empty step 2 and picks
            // nothing.
            pressEnterOn(w, cellOf(w, QStringLiteral("12"), 2));
            stillOpenAfterNonPicks = w.isVisible();
            // Grade 11, column 3 is step 3 at 26012.75 on the in-force schedule. This pick closes
            // the window and sets all four results.
            pressEnterOn(w, cellOf(w, QStringLiteral("11"), 3));
        });
        frmSalaryTable::ShowModal();

        QVERIFY(stillOpenAfterNonPicks);
        QCOMPARE(frmSalaryTable::Value().toString(), QStringLiteral("26012.75"));
        QCOMPARE(frmSalaryTable::Grade().toString(), QStringLiteral("11"));
        QCOMPARE(frmSalaryTable::Step().toString(), QStringLiteral("3"));
        QCOMPARE(frmSalaryTable::SalStepDate().toString(), QStringLiteral("01/01/2024"));
        // The grid opened on the schedule the date list shows.
        QCOMPARE(ran, QStringList({"sp_GetTableDates 'S'", "sp_GetSalaryTable '01/01/2024'"}));
    }

    void closingAPicker()
    {
        TestDatabase t;
        seedSalary(t.db());
        TableDateInForce inForce(QStringLiteral("01/01/2024"));

        // Salary, mode 1: Close (or Esc) gives up the pick: all four are empty.
        resetSalaryState(1);
        // The comma operator runs both setters. Presetting Value and Grade shows that Esc in mode
        // 1 clears them rather than leaving them as they were.
        frmSalaryTable::setValue(QStringLiteral("1")), frmSalaryTable::setGrade(QStringLiteral("2"));
        whenModal<PayTableWindow>([](PayTableWindow& w) { QTest::keyClick(w.grid, Qt::Key_Escape); });
        frmSalaryTable::ShowModal();
        QCOMPARE(frmSalaryTable::Value().toString(), QString());
        QCOMPARE(frmSalaryTable::Grade().toString(), QString());
        QCOMPARE(frmSalaryTable::SalStepDate().toString(), QString());

        // Salary, mode 2: closing leaves the last pick alone.
        frmSalaryTable::setValue(QStringLiteral("26012.75"));
        frmSalaryTable::setMode(2);
        whenModal<PayTableWindow>([](PayTableWindow& w) { w.sbtClose->click(); });
        frmSalaryTable::ShowModal();
        QCOMPARE(frmSalaryTable::Value().toString(), QStringLiteral("26012.75"));

        // Tax, mode 1: closing hands back the current cell.
        addTaxRow(t.db(), kNew, 1, QStringLiteral("S/ME"), "50", "4167");
        // The tax window keeps its own static state and mode, apart from the salary window's.
        frmTaxTable::state() = PayTableState();
        frmTaxTable::setMode(1);
        frmTaxTable tax;
        tax.show();
        QCOMPARE(tax.model->rowCount(), 1);
        // Column 2 of the one tax row holds 4167. Exit in mode 1 hands back that cell: Value is
        // "4167.00", Grade is the status text, and Step is the column number, 2.
        tax.grid->setCurrentIndex(tax.model->index(0, 2));
        tax.cmdExit->click();
        QVERIFY(!tax.isVisible());
        QCOMPARE(frmTaxTable::Value().toString(), QStringLiteral("4167.00"));
        QCOMPARE(frmTaxTable::Grade().toString(), QStringLiteral("S/ME"));
        QCOMPARE(frmTaxTable::Step().toString(), QStringLiteral("2"));
    }

    // Tax, mode 1: Enter in the grid and a double-click each pick the cell, whatever column.
    void taxPicks()
    {
        TestDatabase t;
        TableDateInForce inForce(QStringLiteral("01/01/2024"));
        addTaxRow(t.db(), kNew, 1, QStringLiteral("S/ME"), "50", "4167");
        addTaxRow(t.db(), kNew, 2, QStringLiteral("ME1"), "75", "6250");
        // The first pass picks by Enter on ME1, column 2. The second double-clicks S/ME, column 0,
        // where Value is the status text itself and Step is "0".
        for (const bool byEnter : {true, false}) {
            frmTaxTable::state() = PayTableState();
            frmTaxTable::setMode(1);
            frmTaxTable tax;
            tax.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tax));
            const QModelIndex cell = cellOf(tax, byEnter ? QStringLiteral("ME1") : QStringLiteral("S/ME"), byEnter ? 2 : 0);
            QVERIFY(cell.isValid());
            if (byEnter) {
                pressEnterOn(tax, cell);
            } else {
                const QPoint at = tax.grid->visualRect(cell).center();
                // The single click makes the cell current before the double-click picks it.
                QTest::mouseClick(tax.grid->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(tax.grid->viewport(), Qt::LeftButton, {}, at);
            }
            QVERIFY(!tax.isVisible());
            QCOMPARE(frmTaxTable::Value().toString(), byEnter ? QStringLiteral("6250.00") : QStringLiteral("S/ME"));
            QCOMPARE(frmTaxTable::Grade().toString(), byEnter ? QStringLiteral("ME1") : QStringLiteral("S/ME"));
            QCOMPARE(frmTaxTable::Step().toString(), byEnter ? QStringLiteral("2") : QStringLiteral("0"));
        }
    }

    void taxWindowInsideTheMainWindow()
    {
        TestDatabase t;
        addTaxRow(t.db(), kNew, 1, QStringLiteral("Z"), "0", "1");
        TableDateInForce inForce(QStringLiteral("01/01/2024"));
        // Mode 2 opens the window inside the MDI area for viewing, with editing allowed.
        frmTaxTable::setMode(2);
        QMdiArea area;
        area.show();
        QPointer<frmTaxTable> w = frmTaxTable::Open(&area);
        // A second opening brings the same window forward.
        QCOMPARE(frmTaxTable::Open(&area), w.data());
        QCOMPARE(area.subWindowList().size(), 1);
        QCOMPARE(w->model->rowCount(), 1);
        QVERIFY(w->grid->editTriggers() != QAbstractItemView::NoEditTriggers);
        // Close leaves no empty frame behind in the main window.
        w->cmdExit->click();
        // QTRY polls because the window and its frame go away after the click has returned, not
        // during it.
        QTRY_VERIFY(w.isNull());
        QTRY_COMPARE(area.subWindowList().size(), 0);
    }

    // One salary window: opening it again brings it forward, and a pick asked for while it
    // is open for viewing takes its place.
    void oneSalaryWindow()
    {
        TestDatabase t;
        seedSalary(t.db());
        TableDateInForce inForce(QStringLiteral("01/01/2024"));
        resetSalaryState(2);
        // Opens the viewer without a parent. A second Open returns the same window instead of
        // making another.
        QPointer<frmSalaryTable> viewer = frmSalaryTable::Open(nullptr);
        QCOMPARE(frmSalaryTable::Open(nullptr), viewer.data());

        frmSalaryTable::setMode(1);
        whenModal<PayTableWindow>([&](PayTableWindow& w) {
            // The pick comes in a new window, not the open viewer.
            QVERIFY(&w != viewer.data());
            QVERIFY(w.grid->editTriggers() == QAbstractItemView::NoEditTriggers);
            pressEnterOn(w, cellOf(w, QStringLiteral("11"), 2));
        });
        frmSalaryTable::ShowModal();
        // The viewer is destroyed once the pick window has taken its place.
        QTRY_VERIFY(viewer.isNull());
        QCOMPARE(frmSalaryTable::Value().toString(), QStringLiteral("25500.00"));
        QCOMPARE(frmSalaryTable::Step().toString(), QStringLiteral("2"));
    }

    void viewingAndEditing()
    {
        TestDatabase t;
        seedSalary(t.db());
        TableDateInForce inForce(QStringLiteral("01/01/2024"));
        resetSalaryState(2);
        frmSalaryTable w;
        w.show();
        // In mode 2 the button frame shows, and Save stays disabled until a cell changes.
        QVERIFY(w.fmeButton0->isVisible());
        QVERIFY(!w.cmdSave->isEnabled());

        const QModelIndex cell = cellOf(w, QStringLiteral("11"), 1);
        QCOMPARE(cell.data().toString(), QStringLiteral("25000.00"));
        // Changing the model directly is enough to enable Save. No editor is involved.
        w.model->setData(cell, QStringLiteral("99999.00"));
        QVERIFY(w.cmdSave->isEnabled());

        // Save stores nothing and says so; the change stays in the grid until the next load.
        {
            ScriptedMessages box;
            box.expect(QStringLiteral("Changes to this table are not stored. Reload shows the table as it is on file."),
                       MessageFlags::Information, QStringLiteral("SALARY GRADE TABLE"));
            w.cmdSave->click();
            QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));
        }
        QCOMPARE(cellOf(w, QStringLiteral("11"), 1).data().toString(), QStringLiteral("99999.00"));

        // Reload shows the table as the database has it; another date shows its own schedule.
        w.cmdReload->click();
        QCOMPARE(cellOf(w, QStringLiteral("11"), 1).data().toString(), QStringLiteral("25000.00"));
        QVERIFY(!w.cmdSave->isEnabled());
        // Index 1 is the older schedule. It is loaded only once Reload is clicked.
        w.cmbSchedDate->setCurrentIndex(1);
        w.cmdReload->click();
        QCOMPARE(w.model->rowCount(), 1);
        QCOMPARE(cellOf(w, QStringLiteral("11"), 3).data().toString(), QStringLiteral("20000.00"));

        // A pick in mode 2 does nothing.
        pressEnterOn(w, cellOf(w, QStringLiteral("11"), 3));
        QVERIFY(w.isVisible());
        // The state was reset at the start of this test, so the empty Value shows the mode-2 Enter
        // picked nothing.
        QCOMPARE(frmSalaryTable::Value().toString(), QString());

        // By keys: Tab leaves the grid for the date list and the buttons; Esc asks over a
        // changed cell (in mode 1 it gives up the pick without a question, closingAPicker).
        w.cmbSchedDate->setCurrentIndex(0);
        w.cmdReload->click();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.grid->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.grid));
        // Tab leaves the grid instead of moving between cells, so it reaches the date list.
        // Shift+Backtab returns to the grid.
        QTest::keyClick(w.grid, Qt::Key_Tab);
        QVERIFY(w.cmbSchedDate->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.grid));

        // Esc in a cell's editor gives up that cell's typing, as in a spreadsheet; the window stays.
        const QModelIndex typed = cellOf(w, QStringLiteral("11"), 1);
        w.grid->setCurrentIndex(typed);
        w.grid->edit(typed);
        // Typing goes to the open cell editor, which has the focus. Esc there drops the "7" and
        // leaves the cell at 25000.00 without asking anything.
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(typed.data().toString(), QStringLiteral("25000.00"));

        const QString question = QStringLiteral("File has not been saved. Do you wish to exit?");
        const QString title = QStringLiteral("SALARY GRADE TABLE");
        ScriptedMessages box;
        // The answers are used in order: No keeps the window open after the first Esc, and Yes
        // lets the second Esc close it.
        box.expect(question, MessageFlags::YesNo | MessageFlags::DefaultButton2, title, MessageResult::No)
            .expect(question, MessageFlags::YesNo | MessageFlags::DefaultButton2, title, MessageResult::Yes);
        w.grid->edit(typed);
        QTest::keyClicks(QApplication::focusWidget(), "9");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The question appears only after Save is enabled by the committed "9". Without that
        // change, Esc would not ask.
        QTRY_VERIFY(w.cmdSave->isEnabled());   // the cell takes what was typed once the key is done
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));
    }

    // Typing on a cell starts the cell over, as a spreadsheet does: the cell takes what was
    // typed, never the typed figures in front of the amount it held; F2 edits the amount as it is.
    void typingOnACellReplacesIt()
    {
        TestDatabase t;
        seedSalary(t.db());
        TableDateInForce inForce(QStringLiteral("01/01/2024"));
        resetSalaryState(2);
        frmSalaryTable w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        const QModelIndex cell = cellOf(w, QStringLiteral("11"), 1);
        w.grid->setCurrentIndex(cell);
        w.grid->setFocus();
        // A key typed on a cell with no editor open starts one that holds just "2". The following
        // "6000" makes "26000", stored as typed with no decimals added.
        QTest::keyClicks(w.grid, QStringLiteral("2"));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && w.grid->isAncestorOf(editor));
        QTest::keyClicks(editor, QStringLiteral("6000"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(cellOf(w, QStringLiteral("11"), 1).data().toString(), QStringLiteral("26000"));

        const QModelIndex next = cellOf(w, QStringLiteral("11"), 2);
        w.grid->setCurrentIndex(next);
        w.grid->setFocus();
        // F2 opens the editor on the cell's text, "25500.00". End then "1" appends, giving
        // "25500.001".
        QTest::keyClick(w.grid, Qt::Key_F2);
        editor = QApplication::focusWidget();
        QVERIFY(editor && w.grid->isAncestorOf(editor));
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, QStringLiteral("1"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(cellOf(w, QStringLiteral("11"), 2).data().toString(), QStringLiteral("25500.001"));
    }

    void emptyDatabase_data()
    {
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QString>("listText");
        // The in-force text is shown in the date list as given, whether or not it reads as a date.
        QTest::newRow("no date anywhere") << QStringLiteral("N-O-N-E") << QStringLiteral("N-O-N-E");
        QTest::newRow("profile names a date") << QStringLiteral("06/30/2024") << QStringLiteral("06/30/2024");
    }

    void emptyDatabase()
    {
        QFETCH(QString, inForce);
        QFETCH(QString, listText);
        TestDatabase t;
        TableDateInForce source(inForce);
        resetSalaryState(1);
        whenModal<PayTableWindow>([&](PayTableWindow& w) {
            // With no schedule dates the list has no items, yet its text still shows the in-force
            // text.
            QCOMPARE(w.cmbSchedDate->count(), 0);
            QCOMPARE(w.cmbSchedDate->currentText(), listText);
            QCOMPARE(w.model->rowCount(), 0);
            // The grid keeps its column headers even with no rows.
            QVERIFY(w.model->columnCount() > 1);
            QTest::keyClick(w.grid, Qt::Key_Return);   // nothing to pick: the window stays
            QVERIFY(w.isVisible());
            w.cmdReload->click();
            QCOMPARE(w.model->rowCount(), 0);
        });
        frmSalaryTable::ShowModal();
        QCOMPARE(frmSalaryTable::Value().toString(), QString());
    }

    void scheduleProcedures()
    {
        TestDatabase t;
        seedSalary(t.db());
        addTaxRow(t.db(), kNew, 2, QStringLiteral("ME1"), "75", "6250");
        addTaxRow(t.db(), kNew, 1, QStringLiteral("S/ME"), "50", "4166.6667");
        // Only the tax rows carry a date for the Tax list, and an unknown table letter gives an
        // empty list.
        QCOMPARE(PayTables::ScheduleDates(PayTables::Tax), QStringList({"01/01/2024"}));
        QCOMPARE(PayTables::ScheduleDates(u'X'), QStringList());

        // The one-digit form "1/1/2024" finds the same schedule as "01/01/2024". Row 1 (S/ME)
        // comes first although it was added after row 2.
        const Recordset tax = PayTables::LoadSchedule(QStringLiteral("sp_GetTaxTable"), QStringLiteral("1/1/2024"));
        QCOMPARE(tax.rowCount(), 2);
        QCOMPARE(tax.columnCount(), 10);
        QCOMPARE(tax.text(0, 0), QStringLiteral("S/ME"));
        QCOMPARE(tax.amount(0, 2), *Currency::parse(QStringLiteral("4166.6667")));
        // The cell text keeps all four stored decimals instead of rounding to two.
        QCOMPARE(PayTables::AmountCellText(tax.amount(0, 2)), QStringLiteral("4166.6667"));

        const Recordset salary = PayTables::LoadSchedule(QStringLiteral("sp_GetSalaryTable"), QStringLiteral("01/01/2024"));
        QCOMPARE(salary.columnCount(), 9);
        QCOMPARE(salary.rowCount(), 2);
        // Row 1 is grade 12. Its step 2 was never stored, so that cell is NULL.
        QVERIFY(salary.isNull(1, 2));   // grade 12 has no step 2
        // Texts that name no date are schedules nobody has.
        for (const QString& text : {QString(), PayTables::NoDate, QStringLiteral("01/01/2024' OR '1'='1")})
            QCOMPARE(PayTables::LoadSchedule(QStringLiteral("sp_GetSalaryTable"), text).rowCount(), 0);
    }

    void wholeNumberFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("whole") << "12" << "12";
        QTest::newRow("decimals") << "12.00" << "12";
        // Halves round up: 11.5 becomes 12. Text that is not a number, and empty text, come back
        // unchanged.
        QTest::newRow("half up") << "11.5" << "12";
        QTest::newRow("not a number") << "IV" << "IV";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("largest whole") << "922337203685477.4" << "922337203685477";
        // 922337203685477.4 rounds down to the largest result shown. One tenth more rounds past
        // it, and so does its negative, both giving "Out of range".
        QTest::newRow("rounds out of range") << "922337203685477.5" << "Out of range";
        QTest::newRow("negative out of range") << "-922337203685477.5" << "Out of range";
    }

    void wholeNumberFormat()
    {
        QFETCH(QString, text);
        QFETCH(QString, formatted);
        QCOMPARE(PayTables::FormatWholeNumber(text), formatted);
    }

    void modeIsAByte()
    {
        frmSalaryTable::setMode(QVariant::fromValue<qint16>(1));
        QCOMPARE(frmSalaryTable::Mode().toInt(), 1);
        frmSalaryTable::setMode(QVariant::fromValue<qint16>(2));
        QCOMPARE(frmSalaryTable::Mode().toInt(), 2);
        // 300 is outside the range a byte holds. The mode stays at the 2 set before.
        frmSalaryTable::setMode(300);
        QCOMPARE(frmSalaryTable::Mode().toInt(), 2);
    }
};

QTEST_MAIN(tst_paytables)
#include "tst_paytables.moc"
