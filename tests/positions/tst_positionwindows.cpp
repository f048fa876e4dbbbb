// The position windows by keyboard and mouse, offscreen: the notice filled from a picked
// employee and saved, the notice list removing the notice of the row it shows after the date
// box moved on, the level grid saving the text typed in the rows changed, the plantilla item
// manager's assignment of an employee (asking before it takes an item from its holder); the
// letter of appointment's save. By keys alone: where each window opens, Tab from the grids on
// to the buttons, Esc asking over what was typed.
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/ConnectionOutage.h"
#include "support/DropEditsOnClose.h"
#include "support/TestDatabase.h"
#include "support/WhenModal.h"

#include "database/Statement.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/report/frmReportViewer.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/WindowRegistry.h"
#include "positions/PositionGridWindow.h"
#include "positions/clsAppointment.h"
#include "positions/clsBuildPosition.h"
#include "positions/clsPlantillaItems.h"
#include "positions/clsStepIncrement.h"
#include "positions/frmAppointment.h"
#include "positions/frmBuildPosition.h"
#include "positions/frmNOSI.h"
#include "positions/frmNOSI_Selection.h"
#include "positions/frmPositionItemManager.h"
#include "startup/modEmployeeSelection.h"
#include "startup/modPersonnel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QGroupBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QDir>
#include <QtTest>

namespace {

void addEmployee(Database& db, const char* empnum, const char* last)
{
    db.run(Statement(QStringLiteral("EmployeeNameSave")).text(QLatin1String(empnum)).text(QLatin1String(last))
               .text(QStringLiteral("ANA")).text(QStringLiteral("BAUTISTA")).text(QStringLiteral("ER")));
}

// Two employees of two companies: 000182 CRUZ of C1 and 000999 REYES of C2.
void addCruzOfC1AndReyesOfC2(Database& db)
{
    addEmployee(db, "000182", "CRUZ");
    addEmployee(db, "000999", "REYES");
    db.run(Statement(QStringLiteral("EmployeeCompanySave")).text("000182").text("C1"));
    db.run(Statement(QStringLiteral("EmployeeCompanySave")).text("000999").text("C2"));
}

const QString ExitQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");

QWidget* focused()
{
    return QApplication::focusWidget();
}

bool activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Esc from where the focus is: first No (the window and what was typed stay), then Yes.
void escapeAsksTwice(const QWidget& window, const QString& title, int flags = MessageFlags::YesNo)
{
    ScriptedMessages messages;
    messages.expect(ExitQuestion, flags | MessageFlags::DefaultButton2, title, MessageResult::No).expect(ExitQuestion, flags | MessageFlags::DefaultButton2, title, MessageResult::Yes);
    QTest::keyClick(focused(), Qt::Key_Escape);
    QVERIFY(window.isVisible());
    QTest::keyClick(focused(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
}

// Item 12 of the page, a nurse's, vacant.
bool saveNurseItem(const QString& page)
{
    PlantillaItemSave item;
    item.after = {QStringLiteral("12"), page, QStringLiteral("V"), QStringLiteral("1")};
    item.Description = QStringLiteral("NURSE I");
    return clsPlantillaItems::SaveItem(item).has_value();
}

// The lists over the test database, ADMIN signed on with every right, and the employees of
// addCruzOfC1AndReyesOfC2.
void signOnWithTwoCompanies(TestDatabase& t)
{
    objTabulon = std::make_unique<clsTabulon>(t.db());
    LoggedEmployeeCode = QStringLiteral("ADMIN");
    t->run(Statement(QStringLiteral("sp_Personnel_SaveUserRights")).text("ADMIN").text("*").text("*").text("1"));
    addCruzOfC1AndReyesOfC2(t.db());
}

// signOnWithTwoCompanies, one plantilla item (12, a NURSE I), the employee lists scoped to C1;
// the guard lets go of the scope and the lists.
auto oneNurseItemOfC1(TestDatabase& t)
{
    signOnWithTwoCompanies(t);
    PlantillaItemSave item;
    item.after = {QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("V"), QStringLiteral("1")};
    item.Description = QStringLiteral("NURSE I");
    if (!clsPlantillaItems::SaveItem(item))
        qFatal("the plantilla item could not be saved");
    EmployeeSelection::SetCompanyScopeSource([] { return EmployeeSelection::CompanyScope{QStringLiteral("1"), QStringLiteral("C1")}; });
    return qScopeGuard([] {
        EmployeeSelection::SetCompanyScopeSource({});
        objTabulon.reset();
    });
}

StepIncrementNotice noticeOf(const char* empnum, const QDate& effectivity)
{
    StepIncrementNotice n;
    n.Empnum = QLatin1String(empnum);
    n.Effectivity = effectivity;
    n.NoticeDate = effectivity;
    return n;
}

// A new notice's window, for employee 000123 on file, signed on as an administrator.
frmNOSI& newNoticeOf000123(TestDatabase& t)
{
    addEmployee(t.db(), "000123", "CRUZ");
    LoggedEmployeeCode = QStringLiteral("ADMIN");
    t->run(Statement(QStringLiteral("sp_Personnel_SaveUserRights")).text("ADMIN").text("*").text("*").text("1"));
    Windows::PropertiesOf<frmNOSI>().Mode = QStringLiteral("ADD");
    Windows::Unload<frmNOSI>();
    return Windows::Default<frmNOSI>();
}

} // namespace

class tst_positionwindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetAppPath(QString()); }

    // Before a pick only the name, its pick and Close are usable; a pick fills the employee's
    // department, designation and dates and opens every box; Save and Print stores the notice.
    // By keys: the window opens on the name, F3 picks, Esc asks over what was typed since.
    void noticeFromAPickedEmployee()
    {
        TestDatabase t;
        clsTabulon lists(t.db());
        objTabulon = std::make_unique<clsTabulon>(t.db());
        lists.objdepartment().addItem(QStringLiteral("ER"), QStringLiteral("EMERGENCY ROOM"));
        frmNOSI& w = newNoticeOf000123(t);
        QVERIFY(w.txtField(37)->isEnabled());
        QVERIFY(!w.txtField(38)->isEnabled());
        QVERIFY(!w.cmdOK()->isEnabled());
        QCOMPARE(w.dtpField(36)->date(), QDate::currentDate());
        // Before an employee is picked the boxes are locked, their captions still readable.
        for (const QLabel* caption : w.findChildren<QLabel*>())
            if (caption->objectName().endsWith(QLatin1String("_caption")))
                QVERIFY2(caption->isEnabled(), qPrintable(caption->text()));

        // It opens on the employee, not on Close: F3 there picks one, as its picker shows.
        QVERIFY(w.cmdShowList(0)->text().contains(QStringLiteral("F3")));
        QVERIFY(activate(w));
        QCOMPARE(focused(), static_cast<QWidget*>(w.txtField(37)));
        ScriptedLookup picks;
        picks.pick(QStringLiteral("objEmployee"), QStringLiteral("000123"));
        QTest::keyClick(focused(), Qt::Key_F3);
        QCOMPARE(w.txtField(37)->text(), QStringLiteral("ANA B. CRUZ"));
        QCOMPARE(w.txtField(38)->text(), QStringLiteral("EMERGENCY ROOM"));
        QCOMPARE(w.dtpField(40)->date(), QDate::currentDate());
        QVERIFY(w.cmdOK()->isEnabled());
        QVERIFY(picks.problems().isEmpty());

        ScriptedMessages messages;
        whenModal<frmReportViewer>([](frmReportViewer&) {});
        w.cmdOK()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QVERIFY(clsStepIncrement::Load(QDate::currentDate(), QStringLiteral("000123")));
        // Saved, nothing is asked; what is typed since is.
        QVERIFY(activate(w));
        w.txtField(39)->setFocus();
        QTest::keyClicks(w.txtField(39), "NURSE");
        escapeAsksTwice(w, QStringLiteral("Velmor Program"));
        Windows::Unload<frmNOSI>();
        objTabulon.reset();
    }

    // Save and Print stores the notice and then cannot print it (its report gone from the
    // folder): the clerk reads that the notice was saved before what failed, and it is on file.
    void noticeSavedThoughItsPrintFails()
    {
        TestDatabase t;
        objTabulon = std::make_unique<clsTabulon>(t.db());
        frmNOSI& w = newNoticeOf000123(t);
        ScriptedLookup picks;
        picks.pick(QStringLiteral("objEmployee"), QStringLiteral("000123"));
        w.cmdShowList(0)->click();
        QVERIFY(w.cmdOK()->isEnabled());

        // No REPORTS folder where the program looks for it.
        QTemporaryDir empty;
        const QString wasCurrent = QDir::currentPath();
        QDir::setCurrent(empty.path());
        SetAppPath(empty.path());
        const auto back = qScopeGuard([&] {
            QDir::setCurrent(wasCurrent);
            SetAppPath(QString());
            Windows::Unload<frmNOSI>();
            objTabulon.reset();
        });
        ScriptedMessages messages;
        messages.expectStartingWith(QStringLiteral("The notice was saved, but it could not be printed.\n\nThe report cannot "
                                                   "be printed"),
                                    MessageFlags::Exclamation, QStringLiteral("Velmor Program"));
        w.cmdOK()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QVERIFY(clsStepIncrement::Load(QDate::currentDate(), QStringLiteral("000123")));
    }

    // Remove names the notice by the row's own date, whatever the date box says by then, and
    // says success only when a notice went.
    void listRemovesTheNoticeOfItsRow()
    {
        TestDatabase t;
        addEmployee(t.db(), "000123", "CRUZ");
        clsStepIncrement::Save(noticeOf("000123", QDate(2024, 8, 1)), QStringLiteral("ADMIN"));
        clsStepIncrement::Save(noticeOf("000123", QDate(2024, 9, 1)), QStringLiteral("ADMIN"));
        frmNOSI_Selection w;
        w.dtpEffectivityDate()->setDate(QDate(2024, 8, 1));
        w.cmdSearch()->click();
        QCOMPARE(w.grdEmployees()->Rows(), 2);
        QCOMPARE(w.grdEmployees()->TextMatrix(1, 0), QStringLiteral("08/01/2024"));
        w.dtpEffectivityDate()->setDate(QDate(2024, 9, 1));
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Are you sure you want to remove this record?"), MessageFlags::YesNo | MessageFlags::DefaultButton2, QStringLiteral("Velmor"),
                        MessageResult::Yes)
            .expect(QStringLiteral("Record has been successfully removed."), MessageFlags::Information, QStringLiteral("Velmor Program"));
        w.grdEmployees()->setRow(1);
        w.mnuRemove();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QVERIFY(!clsStepIncrement::Load(QDate(2024, 8, 1), QStringLiteral("000123")));
        QVERIFY(clsStepIncrement::Load(QDate(2024, 9, 1), QStringLiteral("000123")));
        // The list now shows the date in the box: the other notice.
        QCOMPARE(w.grdEmployees()->TextMatrix(1, 0), QStringLiteral("09/01/2024"));
    }

    // A level is the text typed, upper-cased, the apostrophe kept. Save writes the rows the
    // clerk changed (another user's level on a row left alone stays); a row another user changed
    // since it was loaded refuses the save, naming the position, and the typed entry stays.
    void levelGridSavesTheTypedTextOfChangedRows()
    {
        TestDatabase t;
        PositionRecord r;
        r.Description = QStringLiteral("NURSE I");
        clsBuildPosition::Save(r, true);
        r.Description = QStringLiteral("NURSE II");
        clsBuildPosition::Save(r, true);
        frmPositionLevel w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        t->run(Statement(QStringLiteral("sp_SavePositionLevel")).text("2").text("B").text(""));
        const auto levels = [&] {
            const Recordset rs = t->run(Statement(QStringLiteral("sp_GetPositionLevel")));
            return QStringList{rs.text(0, 2), rs.text(1, 2)};
        };
        const auto type = [&](int row, const QString& text) {
            w.editor()->open(row, 2);
            QVERIFY(w.editor()->isOpen());
            w.editor()->box()->clear();
            QTest::keyClicks(w.editor()->box(), text);
            QTest::keyClick(w.editor()->box(), Qt::Key_Return);
        };
        const QString question = QStringLiteral("Are you sure you want to save changes?");
        const int yesNo = MessageFlags::YesNo + MessageFlags::Question;
        const QString title = QStringLiteral("Position Level");

        type(1, QStringLiteral("o'neil"));
        QCOMPARE(w.mshList()->TextMatrix(1, 2), QStringLiteral("O'NEIL"));
        ScriptedMessages messages;
        messages.expect(question, yesNo, title, MessageResult::Yes)
            .expect(QStringLiteral("Position level has been successfully saved."), MessageFlags::Information, title);
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QCOMPARE(levels(), (QStringList{"O'NEIL", "B"}));

        type(2, QStringLiteral("1st"));
        messages.expect(question, yesNo, title, MessageResult::Yes)
            .expect(clsPositionGrid::ChangedByOther(clsPositionGrid::LevelSettings(), QStringLiteral("2")),
                    MessageFlags::Exclamation, title);
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QCOMPARE(w.mshList()->TextMatrix(2, 2), QStringLiteral("1ST"));
        QCOMPARE(levels(), (QStringList{"O'NEIL", "B"}));

        // A level typed and not ended with Enter is saved with the rest, as the cell shows it.
        w.load();
        w.editor()->open(1, 2);
        w.editor()->box()->clear();
        QTest::keyClicks(w.editor()->box(), QStringLiteral("c"));
        messages.expect(question, yesNo, title, MessageResult::Yes)
            .expect(QStringLiteral("Position level has been successfully saved."), MessageFlags::Information, title);
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QCOMPARE(levels(), (QStringList{"C", "B"}));
        QVERIFY(!w.HoldsUnsavedEdits());
    }

    // "Add New Item..." reads the page above as its leading number. The employee list offers
    // the selected company's employees only; assigning one to an item keeps the grade and
    // step the employee file holds, as the clerk picked none.
    void plantillaAssignmentKeepsTheEmployeesGrade()
    {
        TestDatabase t;
        signOnWithTwoCompanies(t);
        t->query(QStringLiteral("test"), QStringLiteral("UPDATE tbpMaster SET SalaryGrade = '29', SalGradeStep = '22'"));
        PlantillaItemSave item;
        item.after = {QStringLiteral("12"), QStringLiteral("12A"), QStringLiteral("V"), QStringLiteral("1")};
        item.Description = QStringLiteral("NURSE I");
        QVERIFY(clsPlantillaItems::SaveItem(item));
        item.after = {QStringLiteral("13"), QStringLiteral("1"), QStringLiteral("V"), QStringLiteral("1")};
        QVERIFY(clsPlantillaItems::SaveItem(item));
        EmployeeSelection::SetCompanyScopeSource([] { return EmployeeSelection::CompanyScope{QStringLiteral("1"), QStringLiteral("C1")}; });

        frmPositionItemManager w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grdPositionList()->setRow(2);
        w.addNew();
        QCOMPARE(w.box("txtSlot")->text(), QStringLiteral("13"));
        w.button("cmdCancel")->click();

        w.grdPositionList()->setRow(1);
        ScriptedLookup picks;
        picks.pick(QStringLiteral("objEmployee"), QStringLiteral("000182"));
        w.button("cmdChangeEmployee")->click();
        QCOMPARE(picks.lastOffered(), QStringList{QStringLiteral("000182")});
        QVERIFY(picks.problems().isEmpty());
        QCOMPARE(w.box("txtSalaryGradeCurrent")->text(), QStringLiteral("29"));
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Employee details has been successfully saved."), MessageFlags::OKOnly,
                        QStringLiteral("Velmor Program"));
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        const Recordset m = t->query(QStringLiteral("test"), QStringLiteral("SELECT SalaryGrade, SalGradeStep, Item, Page FROM tbpMaster "
                                                                           "WHERE Empnum = '000182'"));
        QCOMPARE((QStringList{m.text(0, 0), m.text(0, 1), m.text(0, 2), m.text(0, 3)}), (QStringList{"29", "22", "12", "12A"}));
        EmployeeSelection::SetCompanyScopeSource({});
        objTabulon.reset();
    }

    // The item list that could not be read when the connection was gone is read again by Refresh
    // List once it is back, the window kept open all along; the failure is told in words.
    void plantillaListReadAgainOnceTheConnectionIsBack()
    {
        TestDatabase t;
        signOnWithTwoCompanies(t);
        QVERIFY(saveNurseItem(QStringLiteral("12A")));
        ConnectionOutage outage(t);
        outage.cut();
        ScriptedMessages messages;
        messages.expectStartingWith(QStringLiteral("The plantilla items could not be read.\n\nThe connection to the database"),
                                    MessageFlags::Critical, QStringLiteral("Velmor Program"));
        frmPositionItemManager w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QVERIFY(!w.grdPositionList()->isEnabled());

        outage.restore();
        w.button("cmdRefresh")->click();
        QVERIFY(w.isVisible());
        QVERIFY(w.grdPositionList()->isEnabled());
        QCOMPARE(w.grdPositionList()->TextMatrix(1, 0), QStringLiteral("12"));
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        objTabulon.reset();
    }

    // Giving an item its holder holds to another employee asks first, naming the holder and
    // saying the holder is left with no item: No leaves both as they were (the pick stays on
    // screen), Yes gives the item and clears it from the holder's record.
    void replacingAnItemsHolderAsksFirst()
    {
        TestDatabase t;
        signOnWithTwoCompanies(t);
        addEmployee(t.db(), "000279", "SANTOS");
        t->run(Statement(QStringLiteral("EmployeeCompanySave")).text("000279").text("C1"));
        PlantillaItemSave item;
        item.after = {QStringLiteral("9001"), QStringLiteral("1"), QStringLiteral("V"), QStringLiteral("1")};
        item.Description = QStringLiteral("NURSE I");
        QVERIFY(clsPlantillaItems::SaveItem(item));
        PlantillaOccupantSave held;
        held.Empnum = QStringLiteral("000182");
        held.entered = item.after;
        held.RowVersion = clsPlantillaItems::PayData(item.after)->RowVersion;
        held.ItemType = item.after.ItemType;
        held.DupCount = item.after.DupCount;
        QVERIFY(clsPlantillaItems::SaveOccupant(held));
        EmployeeSelection::SetCompanyScopeSource([] { return EmployeeSelection::CompanyScope{QStringLiteral("1"), QStringLiteral("C1")}; });
        const auto itemOf = [&](const char* empnum) {
            return t->query(QStringLiteral("test"), QStringLiteral("SELECT Item FROM tbpMaster WHERE Empnum = :Empnum"),
                            {{QStringLiteral("Empnum"), QString::fromLatin1(empnum)}})
                .text(0, 0);
        };

        frmPositionItemManager w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grdPositionList()->setRow(1);
        QCOMPARE(w.box("txtEmpnum")->text(), QStringLiteral("000182"));
        const QString holderName = w.box("txtEmpName")->text();
        ScriptedLookup picks;
        picks.pick(QStringLiteral("objEmployee"), QStringLiteral("000279"));
        w.button("cmdChangeEmployee")->click();
        QVERIFY(picks.problems().isEmpty());
        const QString question = QStringLiteral("Item 9001 page 1 is held by %1 (000182). Saving gives it to %2 (000279), and "
                                                "%1 (000182) will be left with no item.\n\nDo you want to give the item to %2?")
                                     .arg(holderName, w.box("txtEmpName")->text());
        // Yes leaves the holder with no item: No is the default button.
        const int yesNo = MessageFlags::YesNo | MessageFlags::Question | MessageFlags::DefaultButton2;
        const QString title = QStringLiteral("Velmor Program");
        ScriptedMessages messages;
        messages.expect(question, yesNo, title, MessageResult::No);
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QCOMPARE(clsPlantillaItems::Occupant(item.after)->Empnum, QStringLiteral("000182"));
        QCOMPARE(itemOf("000182"), QStringLiteral("9001"));
        QCOMPARE(itemOf("000279"), QString());
        QCOMPARE(w.box("txtEmpnum")->text(), QStringLiteral("000279"));

        messages.expect(question, yesNo, title, MessageResult::Yes)
            .expect(QStringLiteral("Employee details has been successfully saved."), MessageFlags::OKOnly, title);
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QCOMPARE(clsPlantillaItems::Occupant(item.after)->Empnum, QStringLiteral("000279"));
        QCOMPARE(itemOf("000182"), QString());
        QCOMPARE(itemOf("000279"), QStringLiteral("9001"));
        // Saved again over the new holder: nobody is left without an item, nothing is asked.
        w.box("txtPage")->setText(QStringLiteral("7"));
        messages.expect(QStringLiteral("Employee details has been successfully saved."), MessageFlags::OKOnly, title);
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        EmployeeSelection::SetCompanyScopeSource({});
        objTabulon.reset();
    }

    // Tab walks the level column and Ctrl+Tab leaves for Refresh, then Save; Esc over a typed
    // level asks before dropping it.
    void levelGridTabAndEscape()
    {
        TestDatabase t;
        PositionRecord r;
        for (const char* title : {"NURSE I", "NURSE II"}) {
            r.Description = QLatin1String(title);
            clsBuildPosition::Save(r, true);
        }
        frmPositionLevel w;
        QVERIFY(activate(w));
        w.editor()->open(1, 2);
        QTest::keyClicks(w.editor()->box(), "a");
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(w.mshList()->TextMatrix(1, 2), QStringLiteral("A"));
        QCOMPARE(w.editor()->row(), 2);
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(focused(), static_cast<QWidget*>(w.cmdRefresh()));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget*>(w.cmdSave()));
        escapeAsksTwice(w, QStringLiteral("Position Level"));
    }

    // Tab leaves the list for its buttons, then the details with their pickers; F3 in a locked
    // box opens its picker; a picked occupant not saved, and an item typed in the item frame,
    // are asked about (Esc closes the frame first).
    void plantillaByKeys()
    {
        TestDatabase t;
        const auto restore = oneNurseItemOfC1(t);
        frmPositionItemManager w;
        QVERIFY(activate(w));
        w.grdPositionList()->setFocus();
        for (const char* next : {"cmdAddNew", "cmdEdit", "cmdRefresh", "txtEmpnum", "cmdChangeEmployee"}) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused()->objectName(), QLatin1String(next));
        }
        ScriptedLookup picks;
        picks.pick(QStringLiteral("objEmployee"), QStringLiteral("000182"));
        QTest::keyClick(w.box("txtEmpnum"), Qt::Key_F3);
        QCOMPARE(w.box("txtEmpnum")->text(), QStringLiteral("000182"));

        w.grdPositionList()->setFocus();
        w.button("cmdAddNew")->click();
        QCOMPARE(focused(), static_cast<QWidget*>(w.box("txtItem")));
        QTest::keyClicks(w.box("txtItem"), "99");
        {
            ScriptedMessages messages;
            messages.expect(ExitQuestion, MessageFlags::YesNo | MessageFlags::DefaultButton2, QStringLiteral("Velmor Program"), MessageResult::Yes);
            QTest::keyClick(focused(), Qt::Key_Escape);
            QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        }
        QVERIFY(!w.fmePositionFile()->isVisible());
        QVERIFY(w.isVisible());
        QCOMPARE(focused(), static_cast<QWidget*>(w.grdPositionList()));
        escapeAsksTwice(w, QStringLiteral("Velmor Program"));
    }

    // An occupant saved by Return on Save, which then turns itself off: the focus goes back to the
    // entry's box the clerk was in, not on to Close, so the next key is no Close.
    void occupantSaveKeepsTheFocusInTheEntry()
    {
        TestDatabase t;
        const auto restore = oneNurseItemOfC1(t);
        frmPositionItemManager w;
        QVERIFY(activate(w));
        ScriptedLookup picks;
        picks.pick(QStringLiteral("objEmployee"), QStringLiteral("000182"));
        w.box("txtEmpnum")->setFocus();
        QTest::keyClick(w.box("txtEmpnum"), Qt::Key_F3);
        QCOMPARE(w.box("txtEmpnum")->text(), QStringLiteral("000182"));
        w.cmdSave()->setFocus();
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Employee details has been successfully saved."), MessageFlags::OKOnly,
                        QStringLiteral("Velmor Program"));
        QTest::keyClick(w.cmdSave(), Qt::Key_Return);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QVERIFY(!w.cmdSave()->isEnabled());
        QTRY_COMPARE(focused(), static_cast<QWidget*>(w.box("txtEmpnum")));
    }

    // The position build file opens on its code box, so F3 and typing act at once; a code
    // typed is asked about.
    void buildPositionOpensOnItsCode()
    {
        TestDatabase t;
        frmBuildPosition::Open();
        QPointer<frmBuildPosition> w = Windows::IfLoaded<frmBuildPosition>();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_COMPARE(focused(), static_cast<QWidget*>(w->txtFileValue(0)));
        QTest::keyClicks(focused(), "77");
        escapeAsksTwice(*w, QStringLiteral("Velmor Program"));
        Windows::Unload<frmBuildPosition>();
    }

    // With several companies, the notice's and the letter's employee lists offer the selected
    // company's employees only: both windows read the picked employee within that company.
    void employeeListsOfferTheSelectedCompanysEmployees()
    {
        TestDatabase t;
        objTabulon = std::make_unique<clsTabulon>(t.db());
        LoggedEmployeeCode = QStringLiteral("ADMIN");
        const QString companyBefore = SelectedCompanyCode;
        SelectedCompanyCode = QStringLiteral("C1");
        t->run(Statement(QStringLiteral("sp_Personnel_SaveUserRights")).text("ADMIN").text("*").text("*").text("1"));
        addCruzOfC1AndReyesOfC2(t.db());
        EmployeeSelection::SetCompanyScopeSource([] { return EmployeeSelection::CompanyScope{QStringLiteral("1"), QStringLiteral("C1")}; });
        Windows::PropertiesOf<frmNOSI>().Mode = QStringLiteral("ADD");
        Windows::Unload<frmNOSI>();
        frmNOSI& notice = Windows::Default<frmNOSI>();
        frmAppointment letter;
        const struct {
            const char* window;
            QPushButton* pick;
            std::function<QString()> picked;
        } cases[] = {{"notice", notice.cmdShowList(0), [&] { return notice.txtField(37)->text(); }},
                     {"appointment", letter.cmdShowList(0), [&] { return letter.txtReport(0)->text(); }}};
        for (const auto& c : cases) {
            ScriptedLookup picks;
            picks.pick(QStringLiteral("objEmployee"), QStringLiteral("000182"));
            c.pick->click();
            QVERIFY2(picks.problems().isEmpty(), c.window);
            QCOMPARE(picks.lastOffered(), QStringList{QStringLiteral("000182")});
            QVERIFY2(!c.picked().isEmpty(), c.window);
        }
        QCOMPARE(notice.txtField(37)->text(), QStringLiteral("ANA B. CRUZ"));
        Windows::Unload<frmNOSI>();
        EmployeeSelection::SetCompanyScopeSource({});
        SelectedCompanyCode = companyBefore;
        objTabulon.reset();
    }

    // Save goes back to the box a check names, with what was typed kept; No writes nothing;
    // Yes replaces the employee's appointment.
    void appointmentSaveChecksAsksAndStores()
    {
        TestDatabase t;
        addEmployee(t.db(), "000123", "CRUZ");
        PositionRecord r;
        r.Description = QStringLiteral("NURSE I");
        const QString nurse = clsBuildPosition::Save(r, true);
        frmAppointment w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.txtReport(0)->setText(QStringLiteral("000123"));
        w.txtReport(19)->setText(nurse);
        w.txtReport(1)->setText(QStringLiteral("25,000.50"));
        w.dtpRange0()->setDate(QDate(2024, 1, 2));
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Please select department."), MessageFlags::Exclamation, QStringLiteral("Message"));
        w.cmdSave()->click();
        QCOMPARE(w.focusWidget(), w.txtReport(2));
        QCOMPARE(w.txtReport(1)->text(), QStringLiteral("25,000.50"));

        w.txtReport(2)->setText(QStringLiteral("ER"));
        const QString question = QStringLiteral("Are you sure you want to save?");
        const int yesNo = MessageFlags::YesNo + MessageFlags::Question;
        messages.expect(question, yesNo, QStringLiteral("Message"), MessageResult::No);
        w.cmdSave()->click();
        QVERIFY(!clsAppointment::Load(QStringLiteral("000123")));
        messages.expect(question, yesNo, QStringLiteral("Message"), MessageResult::Yes)
            .expect(QStringLiteral("Data has been successfully saved."), MessageFlags::Information, QStringLiteral("Message"));
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        const std::optional<Appointment> stored = clsAppointment::Load(QStringLiteral("000123"));
        QVERIFY(stored);
        QCOMPARE(stored->Salary, QStringLiteral("25000.50"));
        QCOMPARE(stored->PositionCode, nurse);

        // Saved, Esc closes at once; a salary typed since is asked about.
        QVERIFY(activate(w));
        w.txtReport(1)->setFocus();
        QTest::keyClicks(w.txtReport(1), "1");
        escapeAsksTwice(w, QStringLiteral("Message"), MessageFlags::YesNo | MessageFlags::Question);
        QVERIFY(activate(w));
        w.txtReport(1)->setText(QStringLiteral("25,000.50"));
        QTest::keyClick(w.txtReport(1), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // A code typed into a code box the window keeps itself and left by Tab is described as Return
    // (which leaves the box for the next) describes it, and as a pick shows it: the letter of
    // appointment's employee, department and position, the notice's reason; "UNKNOWN" for a code
    // no row has; nothing once the box is emptied and left. (The advance leave's and the employee
    // file's leave code, whose Return opens their list, are held in their windows' own tests.)
    void typedCodeLeftByTabIsDescribedAsByReturn_data()
    {
        QTest::addColumn<bool>("notice");   // the notice's reason, else the letter's box
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");   // "nurse": the NURSE I position's code
        QTest::addColumn<QString>("description");
        QTest::newRow("letter, employee") << false << 0 << QStringLiteral("000123") << QStringLiteral("CRUZ, ANA BAUTISTA");
        QTest::newRow("letter, department") << false << 2 << QStringLiteral("er") << QStringLiteral("EMERGENCY ROOM");
        QTest::newRow("letter, position") << false << 19 << QStringLiteral("nurse") << QStringLiteral("NURSE I");
        QTest::newRow("letter, unknown department") << false << 2 << QStringLiteral("zz") << QStringLiteral("UNKNOWN");
        QTest::newRow("notice, reason") << true << 50 << QStringLiteral("01") << QStringLiteral("ORIGINAL APPOINTMENT");
        QTest::newRow("notice, unknown reason") << true << 50 << QStringLiteral("ZZ") << QStringLiteral("UNKNOWN");
    }
    void typedCodeLeftByTabIsDescribedAsByReturn()
    {
        QFETCH(bool, notice);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, description);
        TestDatabase t;
        signOnWithTwoCompanies(t);
        const auto lists = qScopeGuard([] { objTabulon.reset(); });
        addEmployee(t.db(), "000123", "CRUZ");
        objTabulon->objdepartment().addItem(QStringLiteral("ER"), QStringLiteral("EMERGENCY ROOM"));
        objTabulon->objSerRemarks().addItem(QStringLiteral("01"), QStringLiteral("ORIGINAL APPOINTMENT"));
        PositionRecord nurse;
        nurse.Description = QStringLiteral("NURSE I");
        if (typed == QLatin1String("nurse"))
            typed = clsBuildPosition::Save(nurse, true);

        std::unique_ptr<frmAppointment> letter;
        QWidget* window = nullptr;
        if (notice) {
            Windows::PropertiesOf<frmNOSI>().Mode = QStringLiteral("ADD");
            Windows::Unload<frmNOSI>();
            frmNOSI& n = Windows::Default<frmNOSI>();
            QVERIFY(activate(n));
            ScriptedLookup picks;   // the reason opens once an employee is picked
            picks.pick(QStringLiteral("objEmployee"), QStringLiteral("000123"));
            QTest::keyClick(n.txtField(37), Qt::Key_F3);
            window = &n;
        } else {
            letter = std::make_unique<frmAppointment>();
            QVERIFY(activate(*letter));
            window = letter.get();
        }
        const auto unload = qScopeGuard([] {
            DropEditsOnClose dropping;
            Windows::Unload<frmNOSI>();
        });
        auto* code = window->findChild<QLineEdit*>(notice ? QStringLiteral("txtFileValue(%1)").arg(box) : QStringLiteral("txtReport(%1)").arg(box));
        const QLabel* described = window->findChild<QLabel*>(QStringLiteral("lblDescription(%1)").arg(box));
        QVERIFY(code && described && code->isEnabled());
        ScriptedMessages none;
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
            code->setFocus();
            code->selectAll();
            QTest::keyClick(code, Qt::Key_Backspace);
            QTest::keyClick(code, key);
            QCOMPARE(described->text(), QString());
            code->setFocus();
            QTest::keyClicks(code, typed);
            QTest::keyClick(code, key);
            QVERIFY(!code->hasFocus());
            QCOMPARE(code->text(), typed.toUpper());
            QCOMPARE(described->text(), description);
        }
        QVERIFY2(none.shown().isEmpty(), qPrintable(none.shown().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_positionwindows)
#include "tst_positionwindows.moc"
