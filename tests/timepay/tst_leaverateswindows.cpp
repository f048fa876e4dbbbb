// The advance leaves, custom calendar status, departmental rates and batch salary update
// windows driven by their keys, offscreen: the grids' Enter walks with their lookups, the
// refusals, the key filters, and what each window's Save or Update leaves on file; Tab out of
// the grids to their buttons, the focus where the work is, and Esc asking over typed input.

#include "database/Statement.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"
#include "support/DropEditsOnClose.h"
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WhenModal.h"
#include "timepay/clsCustomCalendarStatus.h"
#include "timepay/clsDepartmentalRates.h"
#include "timepay/TimePayWindows.h"
#include "timepay/clsLeavesAdvance.h"
#include "timepay/frmBatchUpdateSalary.h"
#include "timepay/frmCustomCalendarStatus.h"
#include "timepay/frmDepartmentalRates.h"
#include "timepay/frmLeavesAdvance.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

namespace {

const QString Message = QStringLiteral("Message");
const QString Program = QStringLiteral("Kestrin XP");

void storeEmployee(const QString& empnum, const QString& last, const QString& department)
{
    clsEmployeeProfile p;
    p.SaveIdentification(empnum, last, "ANA", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "1");
    p.SaveEmployment(empnum, department, "", "", "", "", "", "N", "01/15/2020", "", "", "", "", "", "", "", "", "", "1",
                     "", "", "", "");
    p.SaveWageTax(empnum, "0", "0", "500", "10000", "", "", "", "", "", "", "", "", "", "", "", "", "", "0", "0", "0",
                  "0", "0", "0", "0", "0", "0", "0", 0, "", "1");
}

// The monthly rate on file, as its figure.
QString monthRate(const char* empnum)
{
    return PayrollConnection()
        .run(Statement("sp_GetEmployeeAllFields").text(QString::fromLatin1(empnum)).text("0").text(""))
        .amount(0, QStringLiteral("MonthRate"))
        .toString();
}

template <class W>
W& shown()
{
    W& w = Windows::Default<W>();
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        qWarning("the window was not exposed");
    return w;
}

// The departmental rates of employee 000123, shown and loaded.
frmDepartmentalRates& shownRates()
{
    Windows::PropertiesOf<frmDepartmentalRates>().Empnum = QStringLiteral("000123");
    frmDepartmentalRates& w = shown<frmDepartmentalRates>();
    w.LoadRates();
    return w;
}

// The window shown and active, so the keys go where the focus is.
template <class W>
W& active()
{
    W& w = shown<W>();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        qWarning("the window was not activated");
    return w;
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

const QString ExitQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");

// Esc from where the focus is: first No (the window and what was typed stay), then Yes.
void escapeAsksTwice(QWidget& window, const QString& title)
{
    ScriptedMessages messages;
    messages.expect(ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, title, MessageResult::No)
        .expect(ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, title, MessageResult::Yes);
    QTest::keyClick(focused(), Qt::Key_Escape);
    QVERIFY(window.isVisible());
    QTest::keyClick(focused(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
}

// A grid window's Save, Yes to its question: the rows are stored and it says so.
void saveAnsweringYes(QPushButton* save, const QString& question = QStringLiteral("Are you sure you want to save?"),
                      const QString& questionTitle = Message)
{
    ScriptedMessages messages;
    messages.expect(question, MessageFlags::YesNo + MessageFlags::Question, questionTitle, MessageResult::Yes)
        .expect("Data has been successfully saved.", MessageFlags::Information, Message);
    save->click();
    QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
}

} // namespace

class tst_leaverateswindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void init()
    {
        db_ = std::make_unique<TestDatabase>();
        objTabulon = std::make_unique<clsTabulon>(db_->db());
        objTabulon->objdepartment().addItem("ER", "EMERGENCY ROOM");
        objTabulon->objdepartment().addItem("OR", "OPERATING ROOM");
        objTabulon->objLeaveCode().addItem("801", "VACATION");
        LoggedEmployeeCode = QStringLiteral("HR0001");
        SelectedCompanyCode.clear();
        storeEmployee("000123", "CRUZ", "ER");
        storeEmployee("000124", "DIAZ", "OR");
    }
    void cleanup()
    {
        const DropEditsOnClose dropping;
        Windows::Unload<frmCustomCalendarStatus>();
        Windows::Unload<frmDepartmentalRates>();
        Windows::Unload<frmBatchUpdateSalary>();
        Windows::Unload<frmLeavesAdvance>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        objTabulon.reset();
        ReleaseEmployeeProfile();
        db_.reset();
    }

    // On an empty table the grid has its columns and a row to type in; Enter walks 2, 4, 5, 6,
    // a known number fills the name and department, letters never reach a number cell, and a
    // row is added after the last only when it names an employee.
    void calendarGridWalkAndSave()
    {
        frmCustomCalendarStatus& w = shown<frmCustomCalendarStatus>();
        w.LoadCustomCalendarStatus();
        FlexGrid& grid = *w.mshList();
        QCOMPARE(grid.Cols(), 7);
        QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral("Employee #"));
        // Every heading shows whole, the last one in view without scrolling.
        int used = 0;
        for (int c = 0; c < grid.Cols(); ++c) {
            QVERIFY2(grid.columnWidth(c) >= grid.horizontalHeader()->sectionSizeHint(c) || c == 0, qPrintable(grid.TextMatrix(0, c)));
            used += grid.isColumnHidden(c) ? 0 : grid.columnWidth(c);
        }
        QVERIFY(used <= grid.fillWidth());
        QCOMPARE(grid.Rows(), 2);
        GridCellEditor& editor = *w.editor();
        editor.open(1, 2);
        QLineEdit* box = editor.box();
        QTest::keyClicks(box, "000123");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("CRUZ, ANA"));
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("EMERGENCY ROOM"));
        QCOMPARE(editor.column(), 4);
        for (const char* typed : {"5a'", "2", "0"}) {
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
        }
        QCOMPARE(grid.TextMatrix(1, 4), QStringLiteral("5"));
        QCOMPARE((QPair<int, int>{editor.row(), editor.column()}), (QPair<int, int>{2, 2}));
        // The new last row has no employee: Enter through its numbers refuses another row.
        {
            ScriptedMessages messages;
            messages.expect("Please select employee.", MessageFlags::Exclamation, Message);
            editor.open(2, 6);
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QCOMPARE(grid.Rows(), 3);
        QVERIFY(!editor.isOpen());

        saveAnsweringYes(w.cmdSave(), "Are you sure you want to save changes?", Program);
        QCOMPARE(clsCustomCalendarStatus::Load().rowCount(), 1);
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.TextMatrix(1, 6), QStringLiteral("0"));
    }

    // An incomplete row is named and nothing is saved; deleting the only row empties it.
    void calendarIncompleteRowRefused()
    {
        clsCustomCalendarStatus::SaveAll({{"000124", "1", "1", "1"}}, {});
        frmCustomCalendarStatus& w = shown<frmCustomCalendarStatus>();
        w.LoadCustomCalendarStatus();
        w.mshList()->setTextMatrix(1, 5, QString());
        ScriptedMessages messages;
        messages.expect("Are you sure you want to save changes?", MessageFlags::YesNo + MessageFlags::Question, Program,
                        MessageResult::Yes)
            .expectStartingWith("Nothing was saved: row 1 lacks", MessageFlags::Exclamation, Message)
            .expect("Are you sure you want to delete the selected row?", (MessageFlags::YesNo + MessageFlags::Question) | MessageFlags::DefaultButton2,
                    Program, MessageResult::Yes);
        w.cmdSave()->click();
        QCOMPARE(clsCustomCalendarStatus::Load().text(0, 4), QStringLiteral("1"));
        w.cmdDelete()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(w.mshList()->Rows(), 2);
        QCOMPARE(w.mshList()->TextMatrix(1, 2), QString());
    }

    // A department goes through the pick list, never twice; rates are formatted as Enter ends
    // them; Enter past the last rate of the last row adds a row; Save keeps what qualifies.
    void departmentalRatesEntry()
    {
        frmDepartmentalRates& w = shownRates();
        FlexGrid& grid = *w.mshList();
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.TextMatrix(0, 5), QStringLiteral("MINUTELY RATE"));
        GridCellEditor& editor = *w.editor();
        QLineEdit* box = editor.box();
        ScriptedLookup lookup;
        lookup.pick("objdepartment", "ER").pick("objdepartment", "ER").cancel("objdepartment");
        editor.open(1, 0);
        QTest::keyClicks(box, "em'");
        QCOMPARE(box->text(), QStringLiteral("em"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("EMERGENCY ROOM"));
        QCOMPARE(editor.column(), 2);
        for (const char* typed : {"1234.5", "abc", "", "0.5"}) {
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
        }
        QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("1,234.50"));
        QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("abc"));   // no amount: kept for the save to refuse
        QCOMPARE(grid.TextMatrix(1, 4), QStringLiteral(".00"));
        QCOMPARE(grid.TextMatrix(1, 5), QStringLiteral(".50"));
        QCOMPARE((QPair<int, int>{editor.row(), editor.column()}), (QPair<int, int>{2, 0}));
        {
            // ER again: refused, the list opens once more and is given up; the row stays empty.
            ScriptedMessages messages;
            messages.expect("Department already exists. Please select another department", MessageFlags::Exclamation,
                            Message);
            QTest::keyClicks(box, "x");
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QCOMPARE(grid.TextMatrix(2, 0), QString());
        QVERIFY(lookup.problems().isEmpty());
        editor.hide();   // the code given up: the row stays empty
        editor.open(1, 3);
        box->clear();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral(".00"));
        editor.hide();

        saveAnsweringYes(w.cmdSave());
        const Recordset saved = clsDepartmentalRates::Load("000123");
        QCOMPARE(saved.rowCount(), 1);
        QCOMPARE(saved.amount(0, 2).toString(), QStringLiteral("1234.5"));
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("1,234.50"));
    }

    // A known department code typed into the code cell is taken as the pick list takes it (its
    // name beside it, no list opened), never one a row holds already; a row that lacks what it
    // needs is refused naming the row, nothing saved, and the editor opens on what it lacks; a
    // rate typed and not ended with Enter is saved with the rest: "saved" is said only when every
    // row shown was stored. An emptied code empties its row, which a save then leaves out.
    void departmentalRatesSaveEveryRowShown()
    {
        frmDepartmentalRates& w = shownRates();
        FlexGrid& grid = *w.mshList();
        GridCellEditor& editor = *w.editor();
        QLineEdit* box = editor.box();
        ScriptedLookup lookup;
        const auto enter = [&](int row, int column, const char* typed) {
            editor.open(row, column);
            box->clear();
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
        };
        // Typed on the grid, as a clerk types a code into the cell: the first key opens the editor.
        grid.setCurrentCell(1, 0);
        editor.hide();
        QTest::keyClick(&grid, Qt::Key_E);
        QTest::keyClicks(box, "r");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("ER"));
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("EMERGENCY ROOM"));
        QCOMPARE((QPair<int, int>{editor.row(), editor.column()}), (QPair<int, int>{1, 2}));
        QTest::keyClicks(box, "1000");
        QTest::keyClick(box, Qt::Key_Return);
        enter(1, 5, "2");   // past the last rate of the last row: a new row
        QCOMPARE(grid.Rows(), 3);
        enter(2, 2, "500");
        {
            // ER again on the new row: refused, the editor stays on the cell.
            ScriptedMessages messages;
            messages.expect("Department already exists. Please select another department", MessageFlags::Exclamation,
                            Message);
            enter(2, 0, "ER");
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
            QCOMPARE(grid.TextMatrix(2, 0), QString());
            QCOMPARE((QPair<int, int>{editor.row(), editor.column()}), (QPair<int, int>{2, 0}));
        }
        {
            ScriptedMessages messages;
            messages.expect("Nothing was saved: row 2 lacks its department code. Complete it, or empty its department code "
                            "to leave the row out, then save again.",
                            MessageFlags::Exclamation, Message);
            editor.hide();
            w.cmdSave()->click();
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QCOMPARE(clsDepartmentalRates::Load("000123").rowCount(), 0);
        QCOMPARE((QPair<int, int>{editor.row(), editor.column()}), (QPair<int, int>{2, 0}));
        QTest::keyClicks(box, "or");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("OPERATING ROOM"));
        box->clear();
        QTest::keyClicks(box, "750");   // no Enter
        saveAnsweringYes(w.cmdSave());
        const Recordset saved = clsDepartmentalRates::Load("000123");
        QCOMPARE(saved.rowCount(), 2);
        QCOMPARE(saved.text(0, 0), QStringLiteral("ER"));
        QCOMPARE(saved.amount(0, 2).toString(), QStringLiteral("1000"));
        QCOMPARE(saved.amount(0, 5).toString(), QStringLiteral("2"));
        QCOMPARE(saved.text(1, 0), QStringLiteral("OR"));
        QCOMPARE(saved.amount(1, 2).toString(), QStringLiteral("750"));
        QCOMPARE(lookup.shown(), QStringList());

        // The operating room's code emptied: its row goes, and the save leaves it out.
        enter(2, 0, "");
        QCOMPARE(grid.TextMatrix(2, 2), QString());
        saveAnsweringYes(w.cmdSave());
        QCOMPARE(clsDepartmentalRates::Load("000123").rowCount(), 1);
    }

    // A rate that is no amount, beyond the largest amount or below 0 is kept in its cell as
    // typed and refused by its row and cell, nothing stored; the editor opens on that cell.
    void departmentalRatesRefuseARateThatIsNoAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fault");
        QTest::newRow("misplaced commas") << "1,2,3" << "holds \"1,2,3\", which is no amount";
        QTest::newRow("exponent") << "9e14" << "holds \"9e14\", which is no amount";
        QTest::newRow("not a number") << "NaN" << "holds \"NaN\", which is no amount";
        QTest::newRow("beyond a double") << "1e309" << "holds \"1e309\", which is no amount";
        QTest::newRow("twenty digits") << "12345678901234567890" << "holds a number beyond the largest amount";
        QTest::newRow("negative") << "-5" << "is below 0";
    }
    void departmentalRatesRefuseARateThatIsNoAmount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, fault);
        frmDepartmentalRates& w = shownRates();
        FlexGrid& grid = *w.mshList();
        GridCellEditor& editor = *w.editor();
        QLineEdit* box = editor.box();
        ScriptedLookup lookup;
        editor.open(1, 0);
        QTest::keyClicks(box, "ER");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "1000");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, typed);   // the daily rate
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(1, 3), typed == "-5" ? QStringLiteral("-5.00") : typed);
        {
            ScriptedMessages messages;
            messages.expect("Nothing was saved: row 1, DAILY RATE, " + fault
                                + ". Type a rate of 0 or more (digits, commas between thousands, a point), then save again.",
                            MessageFlags::Exclamation, Message);
            w.cmdSave()->click();
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QCOMPARE(clsDepartmentalRates::Load("000123").rowCount(), 0);
        QCOMPARE((QPair<int, int>{editor.row(), editor.column()}), (QPair<int, int>{1, 3}));
        QCOMPARE(box->text(), grid.TextMatrix(1, 3));
        QVERIFY(w.isVisible());
        // The keyboard given back to the editor after the message (by way of the grid, as the
        // window system hands it back): the refused text is chosen whole, so the rate typed next
        // replaces it instead of going in before it.
        grid.setFocus(Qt::OtherFocusReason);
        box->setFocus(Qt::OtherFocusReason);
        QCOMPARE(box->selectedText(), box->text());
        QTest::keyClicks(box, "75");
        QCOMPARE(box->text(), QStringLiteral("75"));
    }

    // What a calendar status cell holds when Save is pressed is saved, Enter pressed or not.
    void calendarSaveTakesTheTypedCell()
    {
        clsCustomCalendarStatus::SaveAll({{"000124", "1", "1", "1"}}, {});
        frmCustomCalendarStatus& w = shown<frmCustomCalendarStatus>();
        w.LoadCustomCalendarStatus();
        w.editor()->open(1, 5);
        w.editor()->box()->clear();
        QTest::keyClicks(w.editor()->box(), "8");
        saveAnsweringYes(w.cmdSave(), "Are you sure you want to save changes?", Program);
        QCOMPARE(clsCustomCalendarStatus::Load().text(0, 4), QStringLiteral("8"));
    }

    // Opened, the grid has the focus, so keys act at once. Esc in the cell's editor gives up that
    // cell's edit alone; Esc on the grid with a rate written asks before dropping it (No its
    // default); the window has a caption of its own.
    void departmentalRatesKeysAndClose()
    {
        frmDepartmentalRates& w = shownRates();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Departmental Rates"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.mshList()));
        w.editor()->open(1, 2);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.editor()->box()));
        QTest::keyClicks(w.editor()->box(), "75");
        QVERIFY(w.HoldsUnsavedEdits());
        const QString stored = w.mshList()->TextMatrix(1, 2);
        ScriptedMessages messages;
        QTest::keyClick(w.editor()->box(), Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(!w.editor()->isOpen());
        QCOMPARE(w.mshList()->TextMatrix(1, 2), stored);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.mshList()));
        QVERIFY(!w.HoldsUnsavedEdits());

        w.editor()->open(1, 2);
        QTest::keyClicks(w.editor()->box(), "75");
        QTest::keyClick(w.editor()->box(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);   // the next cell's editor, open after Enter
        QVERIFY(!w.editor()->isOpen());
        messages.expect("File has not been saved. Do you wish to exit?", MessageFlags::YesNo | MessageFlags::DefaultButton2, Message, MessageResult::No)
            .expect("File has not been saved. Do you wish to exit?", MessageFlags::YesNo | MessageFlags::DefaultButton2, Message, MessageResult::Yes);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
    }

    // Tab walks the rates and, past the last of the row, goes on to Save, which Alt+S also
    // presses; Shift+Tab comes back to the grid, Ctrl+Tab leaves it at once. The calendar
    // grid's Ctrl+Tab reaches Delete, then Save.
    void gridsLetTabLeaveForTheirButtons()
    {
        Windows::PropertiesOf<frmDepartmentalRates>().Empnum = QStringLiteral("000123");
        frmDepartmentalRates& rates = active<frmDepartmentalRates>();
        rates.LoadRates();
        GridCellEditor& editor = *rates.editor();
        editor.open(1, 2);
        QTest::keyClicks(editor.box(), "5");
        for (int column = 3; column <= 5; ++column) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(editor.column(), column);
        }
        QCOMPARE(rates.mshList()->TextMatrix(1, 2), QStringLiteral("5.00"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget*>(rates.cmdSave()));
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), static_cast<QWidget*>(rates.mshList()));
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(focused(), static_cast<QWidget*>(rates.cmdSave()));
        {
            // Alt+S saves: the row's rate has no department, which the save refuses by row.
            ScriptedMessages messages;
            messages.expectStartingWith("Nothing was saved: row 1 lacks its department code.", MessageFlags::Exclamation,
                                        Message);
            rates.mshList()->setFocus();
            QTest::keyClick(focused(), Qt::Key_S, Qt::AltModifier);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }

        frmCustomCalendarStatus& calendar = active<frmCustomCalendarStatus>();
        calendar.LoadCustomCalendarStatus();
        QCOMPARE(focused(), static_cast<QWidget*>(calendar.mshList()));
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(focused(), static_cast<QWidget*>(calendar.cmdDelete()));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget*>(calendar.cmdSave()));
    }

    // A row added by Enter is no longer dropped by Esc without the question.
    void calendarAsksBeforeDroppingARowAdded()
    {
        frmCustomCalendarStatus& w = active<frmCustomCalendarStatus>();
        w.LoadCustomCalendarStatus();
        GridCellEditor& editor = *w.editor();
        editor.open(1, 2);
        QTest::keyClicks(editor.box(), "000123");
        for (int enter = 0; enter < 4; ++enter)
            QTest::keyClick(editor.box(), Qt::Key_Return);
        QCOMPARE(w.mshList()->Rows(), 3);
        // The editor open on the row added: Esc ends that cell's edit alone, the row stays.
        QTest::keyClick(editor.box(), Qt::Key_Escape);
        QVERIFY(!editor.isOpen());
        QCOMPARE(w.mshList()->Rows(), 3);
        escapeAsksTwice(w, Message);
    }

    // The window opens on its lists (Add when both are empty); a typed leave not saved is
    // asked about; after a save the keyboard is on the advance list, not on the arrow that
    // would move the leave into the ledger.
    void advanceLeaveFocusAndClose()
    {
        Windows::PropertiesOf<frmLeavesAdvance>().GetEmpnum = QStringLiteral("000123");
        whenModal<frmLeavesAdvance>([](frmLeavesAdvance& w) {
            QApplication::setActiveWindow(&w);
            QTRY_COMPARE(w.focusWidget(), static_cast<QWidget*>(w.cmdAdd()));
            QTest::keyClick(w.cmdAdd(), Qt::Key_Return);
            QCOMPARE(focused(), static_cast<QWidget*>(w.txtCode()));
            QTest::keyClicks(w.txtCode(), "801");
            {
                ScriptedMessages messages;
                messages.expect(ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, Program, MessageResult::No);
                QTest::keyClick(w.txtCode(), Qt::Key_Escape);
                QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
            }
            QVERIFY(w.isVisible());
            w.lblDescription()->setText(QStringLiteral("VACATION"));
            w.dtpStart()->setDate(QDate(2026, 4, 1));
            w.dtpEnd()->setDate(QDate(2026, 4, 2));
            w.cmdSave()->setFocus();
            ScriptedMessages messages;
            messages.expect("Leave has been successfully saved.", MessageFlags::Information, Program);
            QTest::keyClick(w.cmdSave(), Qt::Key_Return);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
            QCOMPARE(w.mshLeavesAdvance()->TextMatrix(1, 0), QStringLiteral("801"));
            QCOMPARE(focused(), static_cast<QWidget*>(w.mshLeavesAdvance()));
        });
        frmLeavesAdvance::Open();
        QCOMPARE(clsLeavesAdvance::GetLeavesAdvance("000123").rowCount(), 1);
    }

    // Amounts typed and not run are asked about; after an update nothing is.
    void batchUpdateAsksBeforeDroppingTypedAmounts()
    {
        frmBatchUpdateSalary& w = active<frmBatchUpdateSalary>();
        w.txtAmount(0)->setFocus();
        QTest::keyClicks(w.txtAmount(0), "10");
        escapeAsksTwice(w, Message);
    }

    // The four windows are reached by name; the batch update opens modeless.
    void windowsReachedByName()
    {
        RegisterTimePayWindows();
        for (const char* name : {"frmLeavesAdvance", "frmCustomCalendarStatus", "frmDepartmentalRates", "frmBatchUpdateSalary"})
            QVERIFY2(WindowCatalogue::Find(QString::fromLatin1(name)), name);
        WindowCatalogue::Find(QStringLiteral("frmBatchUpdateSalary"))->Show(false);
        QVERIFY(Windows::IfLoaded<frmBatchUpdateSalary>());
        QVERIFY(Windows::IfLoaded<frmBatchUpdateSalary>()->isVisible());
    }

    // F2 checks first; the amounts take digits and one point; F10 picks the department, which
    // chooses it; Update raises that department only.
    void batchUpdateKeys()
    {
        frmBatchUpdateSalary& w = shown<frmBatchUpdateSalary>();
        QVERIFY(w.OptDepartment(1)->isChecked());
        {
            ScriptedMessages messages;
            messages.expect("Amount must be numeric value.", MessageFlags::Information, Message);
            QTest::keyClick(&w, Qt::Key_F2);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QTest::keyClicks(w.txtAmount(0), "1,2.5.0x-");
        QCOMPARE(w.txtAmount(0)->text(), QStringLiteral("12.50"));
        // Tab leaves an amount for the next one as the window orders them; the first keeps its figure.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txtAmount(0)->setFocus();
        QTest::keyClick(w.txtAmount(0), Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txtAmount(1)));
        QTest::keyClicks(w.txtAmount(1), "1000");
        QCOMPARE(w.txtAmount(0)->text(), QStringLiteral("12.50"));
        QTest::keyClick(w.txtAmount(1), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txtAmount(0)));
        ScriptedLookup lookup;
        lookup.pick("objdepartment", "OR");
        QTest::keyClick(w.txtAmount(1), Qt::Key_F10);
        QVERIFY(w.OptDepartment(2)->isChecked());
        QCOMPARE(w.lblDescription(2)->text(), QStringLiteral("OPERATING ROOM"));

        ScriptedMessages messages;
        messages
            .expect("Are you sure you want to update salaries?\n\nThe monthly rate of 1 employee paid by the month is "
                    "raised by 1,000.00; the other rates of each are worked out again from the raised one.",
                    MessageFlags::YesNo, Message, MessageResult::Yes)
            .expect("Salaries has been successfully updated.\n\n1 employee was updated.", MessageFlags::Information, Message);
        QTest::keyClick(w.txtAmount(1), Qt::Key_F2);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(monthRate("000124"), QStringLiteral("11000"));
        QCOMPARE(monthRate("000123"), QStringLiteral("10000"));

        // All departments again empties the department.
        w.OptDepartment(1)->click();
        QCOMPARE(w.txtFileValue(2)->text(), QString());
        QCOMPARE(w.lblDescription(2)->text(), QString());
    }

    // Tab and Shift+Tab pass through a code box without choosing its frame's second option, so a
    // clerk leaves a frame by keyboard on "All departments" or "All Groups"; typing in the box, or a
    // click in it, still chooses it.
    void batchUpdateTabKeepsTheFirstOption()
    {
        frmBatchUpdateSalary& w = shown<frmBatchUpdateSalary>();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.OptDepartment(1)->setFocus();
        QTest::keyClick(w.OptDepartment(1), Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txtFileValue(2)));
        QTest::keyClick(w.txtFileValue(2), Qt::Key_Tab);
        QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txtFileValue(3)));
        QVERIFY(w.OptDepartment(1)->isChecked());
        w.txtAmount(0)->setFocus();
        QTest::keyClick(w.txtAmount(0), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txtFileValue(3)));
        QVERIFY(w.optGroup(1)->isChecked());
        QTest::keyClicks(w.txtFileValue(3), "A");
        QVERIFY(w.optGroup(2)->isChecked());
        QTest::mouseClick(w.txtFileValue(2), Qt::LeftButton);
        QVERIFY(w.OptDepartment(2)->isChecked());
    }

    // One press raises once: Return typed twice ahead of the window (the second meant for the
    // question), and Update pressed again while the question is up, ask once and raise once.
    void batchUpdateRunsOncePerPress()
    {
        frmBatchUpdateSalary& w = shown<frmBatchUpdateSalary>();
        QTest::keyClicks(w.txtAmount(0), "10");
        QTest::keyClicks(w.txtAmount(1), "1000");
        w.cmdUpdate()->setFocus();
        ScriptedMessages messages;
        messages
            .expect("Are you sure you want to update salaries?\n\nThe monthly rate of 2 employees paid by the month is "
                    "raised by 1,000.00; the other rates of each are worked out again from the raised one.",
                    MessageFlags::YesNo, Message, MessageResult::Yes)
            .expect("Salaries has been successfully updated.\n\n2 employees were updated.", MessageFlags::Information, Message);
        // The question's own event loop delivers a press on Update while it waits (once).
        struct PressAgain final : MessageService {
            QPushButton* button;
            MessageService* next = nullptr;
            bool pressed = false;
            int show(const QString& prompt, int flags, const QString& title) override
            {
                if (flags == MessageFlags::YesNo && !std::exchange(pressed, true))
                    button->click();
                return next->show(prompt, flags, title);
            }
        } pressAgain;
        pressAgain.button = w.cmdUpdate();
        pressAgain.next = SetMessageService(&pressAgain);
        for (int press = 0; press < 2; ++press)
            QCoreApplication::postEvent(w.cmdUpdate(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        QCoreApplication::sendPostedEvents();
        SetMessageService(pressAgain.next);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(monthRate("000123"), QStringLiteral("11000"));
        QCOMPARE(monthRate("000124"), QStringLiteral("11000"));
        // A press after the run is a new press; it says both were raised today already, and
        // No raises nobody again.
        messages.expect("Are you sure you want to update salaries?\n\nThe monthly rate of 2 employees paid by the month is "
                        "raised by 1,000.00; the other rates of each are worked out again from the raised one.\n\n2 of these were already raised today by "
                        "a batch salary update, and would be raised again.",
                        MessageFlags::YesNo, Message, MessageResult::No);
        QTest::keyClick(w.cmdUpdate(), Qt::Key_Return);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(monthRate("000123"), QStringLiteral("11000"));
    }

    // F2 while a code box still holds what was typed checks that code, not the one before;
    // a scope without employees is told before any question and changes nothing.
    void batchUpdateChecksTheCodeAsTyped()
    {
        objTabulon->objdepartment().addItem("PH", "PHARMACY");
        frmBatchUpdateSalary& w = shown<frmBatchUpdateSalary>();
        QTest::keyClicks(w.txtAmount(0), "10");
        QTest::keyClicks(w.txtAmount(1), "100");
        ScriptedLookup lookup;
        lookup.pick("objdepartment", "ER");
        QTest::keyClick(w.txtAmount(1), Qt::Key_F10);
        QCOMPARE(w.lblDescription(2)->text(), QStringLiteral("EMERGENCY ROOM"));
        QLineEdit* department = w.txtFileValue(2);
        department->setFocus();
        department->selectAll();
        QTest::keyClicks(department, "XX");
        {
            ScriptedMessages messages;
            messages.expect("Invalid Department Code. Please check.", MessageFlags::Information, Message);
            QTest::keyClick(department, Qt::Key_F2);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        department->selectAll();
        QTest::keyClicks(department, "PH");
        {
            ScriptedMessages messages;
            messages.expect("No salary was updated: no employee who has not resigned is in the chosen department and "
                            "report group.",
                            MessageFlags::Information, Message);
            QTest::keyClick(department, Qt::Key_F2);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        }
        QCOMPARE(monthRate("000123"), QStringLiteral("10000"));
    }

    // Add, a picked code, Save; the row saved again is no clash with itself; Move down takes
    // it into the ledger.
    void advanceLeaveSaveAndMove()
    {
        Windows::PropertiesOf<frmLeavesAdvance>().GetEmpnum = QStringLiteral("000123");
        frmLeavesAdvance& w = shown<frmLeavesAdvance>();
        w.Refresh();
        w.EnableLeaveDetails(false);
        QVERIFY(!w.mshLeavesAdvance()->isEnabled());
        w.cmdAdd()->click();
        ScriptedLookup lookup;
        lookup.pick("objLeaveCode", "801");
        QTest::keyClick(w.txtCode(), Qt::Key_Return);
        QCOMPARE(w.lblDescription()->text(), QStringLiteral("VACATION"));
        QVERIFY(w.chkHalfDay()->isEnabled());
        w.dtpStart()->setDate(QDate(2026, 3, 1));
        w.dtpEnd()->setDate(QDate(2026, 3, 3));
        ScriptedMessages messages;
        messages.expect("Leave has been successfully saved.", MessageFlags::Information, Program)
            .expect("Leave has been successfully saved.", MessageFlags::Information, Program)
            .expect("Are you sure you want to copy the advance leave?", MessageFlags::YesNo + MessageFlags::Question,
                    Program, MessageResult::Yes);
        w.cmdSave()->click();
        QVERIFY(!w.cmdSave()->isEnabled());
        QCOMPARE(w.mshLeavesAdvance()->TextMatrix(1, 0), QStringLiteral("801"));
        w.mshLeavesAdvance()->setRow(1);
        w.ShowAdvanceRow();
        w.txtRemarks()->setPlainText(QStringLiteral("moved to March"));
        w.cmdSave()->click();
        QCOMPARE(clsLeavesAdvance::GetLeavesAdvance("000123").text(0, 5), QStringLiteral("moved to March"));
        w.cmdDown()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QVERIFY(!w.mshLeavesAdvance()->isEnabled());
        QCOMPARE(w.mshLeaves()->TextMatrix(1, 2), QStringLiteral("03/01/2026"));
    }

    // A code typed and left by Tab is looked up as Enter looks it up, without the list: a code
    // or description of the list takes its code and description, anything else reads "UNKNOWN";
    // the check boxes follow, and Save goes by what the boxes show.
    void advanceLeaveCodeTypedAndLeft()
    {
        Windows::PropertiesOf<frmLeavesAdvance>().GetEmpnum = QStringLiteral("000123");
        frmLeavesAdvance& w = shown<frmLeavesAdvance>();
        w.Refresh();
        w.cmdAdd()->click();
        const struct {
            const char* typed;
            const char* code;
            const char* description;
        } cases[] = {{"801", "801", "VACATION"}, {"999", "999", "UNKNOWN"}, {"vacation", "801", "VACATION"}, {"", "", ""}};
        for (const auto& c : cases) {
            w.txtCode()->setFocus();
            w.txtCode()->selectAll();
            QTest::keyClick(w.txtCode(), Qt::Key_Backspace);
            QTest::keyClicks(w.txtCode(), QString::fromLatin1(c.typed));
            QTest::keyClick(w.txtCode(), Qt::Key_Tab);
            QCOMPARE(w.txtCode()->text(), QString::fromLatin1(c.code));
            QCOMPARE(w.lblDescription()->text(), QString::fromLatin1(c.description));
            QCOMPARE(w.chkHalfDay()->isEnabled(), QByteArray(c.description) == "VACATION");
        }
        w.txtCode()->setFocus();
        QTest::keyClicks(w.txtCode(), "801");
        QTest::keyClick(w.txtCode(), Qt::Key_Tab);
        w.dtpStart()->setDate(QDate(2026, 4, 6));
        w.dtpEnd()->setDate(QDate(2026, 4, 7));
        ScriptedMessages messages;
        messages.expect("Leave has been successfully saved.", MessageFlags::Information, Program);
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QCOMPARE(clsLeavesAdvance::GetLeavesAdvance("000123").text(0, 0), QStringLiteral("801"));
    }

    // Remove says the leave went only when it did; a row another user removed meanwhile is
    // told as such, and the lists are read again.
    void advanceLeaveRemoveSaysWhatHappened_data()
    {
        QTest::addColumn<bool>("goneMeanwhile");
        QTest::newRow("on file") << false;
        QTest::newRow("removed meanwhile") << true;
    }
    void advanceLeaveRemoveSaysWhatHappened()
    {
        QFETCH(bool, goneMeanwhile);
        clsLeavesAdvance::Leave leave;
        leave.code = QStringLiteral("801");
        leave.description = QStringLiteral("VACATION");
        leave.start = leave.end = QDate(2026, 3, 2);
        QVERIFY(!clsLeavesAdvance::Save(QStringLiteral("000123"), leave));
        Windows::PropertiesOf<frmLeavesAdvance>().GetEmpnum = QStringLiteral("000123");
        frmLeavesAdvance& w = shown<frmLeavesAdvance>();
        w.Refresh();
        w.mshLeavesAdvance()->setRow(1);
        w.ShowAdvanceRow();
        if (goneMeanwhile)
            QVERIFY(clsLeavesAdvance::Remove(QStringLiteral("000123"), leave));
        ScriptedMessages messages;
        messages.expect("Are you sure you want to remove this leave?", MessageFlags::YesNo | MessageFlags::DefaultButton2, Program, MessageResult::Yes);
        if (goneMeanwhile)
            messages.expect("The leave was not removed: it is no longer on file (another user removed or moved it). "
                            "The lists are shown again as they are now.",
                            MessageFlags::Exclamation, Message);
        else
            messages.expect("Leave has been successfully removed.", MessageFlags::OKOnly, Program);
        w.cmdRemove()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join('\n')));
        QVERIFY(!w.mshLeavesAdvance()->isEnabled());
        QCOMPARE(clsLeavesAdvance::GetLeavesAdvance("000123").rowCount(), 0);
    }

private:
    std::unique_ptr<TestDatabase> db_;
};

QTEST_MAIN(tst_leaverateswindows)
#include "tst_leaverateswindows.moc"
