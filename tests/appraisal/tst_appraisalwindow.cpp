// The appraisal windows offscreen: each name opens its own settings (caption, skills list),
// an appraisal typed in by keyboard is saved, every kind of edit afterwards enables Save again
// and makes Close (and Esc) ask, and a refused save keeps Save enabled with one message.
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/StoredAppraisal.h"
#include "support/TechnicalSkills.h"
#include "support/TestDatabase.h"
#include "support/WindowFit.h"

#include "appraisal/AppraisalWindow.h"
#include "appraisal/AppraisalWindows.h"
#include "database/Statement.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modEmployeeSelection.h"
#include "startup/modPersonnel.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QtTest>

namespace {

using S = QString;

template <class W>
W& open(const QString& name, const QString& type)
{
    Windows::Unload<W>();
    MenuWindow* w = WindowCatalogue::Find(name);
    if (!w)
        qFatal("appraisal window not registered");
    w->SetProperty(S("AppraisalType"), type);
    w->SetProperty(S("AppraisalSave"), S("Now"));
    w->Show(false);
    return Windows::Default<W>();
}

// Types into a cell editor's box or list and presses Enter.
void enterCell(GridCellEditor* editor, const QString& text)
{
    QVERIFY(editor->isOpen());
    if (editor->list() && editor->list()->isVisible()) {
        editor->list()->setCurrentIndex(editor->list()->findText(text));
        QTest::keyClick(editor->list(), Qt::Key_Return);
        return;
    }
    editor->box()->selectAll();
    QTest::keyClicks(editor->box(), text);
    QTest::keyClick(editor->box(), Qt::Key_Return);
}

// Fills the window by keyboard as a rater would: the boxes, the period, one job with its
// rating and the overall row.
void fillIn(AppraisalWindow& w, ScriptedMessages& messages)
{
    for (const auto& [box, text] : {std::pair{int(AppraisalBox::EmployeeName), S("SANTOS, ANA")},
                                    std::pair{int(AppraisalBox::Position), S("NURSE I")},
                                    std::pair{int(AppraisalBox::EvaluatedBy), S("REYES")}}) {
        w.txtFileValue(box)->setFocus();
        QTest::keyClicks(w.txtFileValue(box), text);
    }
    QTest::keyClicks(w.dtpFileValue(0), S("01012024"));
    QTest::keyClicks(w.dtpFileValue(1), S("12312024"));
    w.SSTab1()->setCurrentIndex(0);
    QTest::mouseClick(w.mshList()->viewport(), Qt::LeftButton, {},
                      w.mshList()->visualRect(w.mshList()->gridModel()->index(0, 1)).center());
    enterCell(w.jobEditor(), S("Keeps the records"));
    enterCell(w.jobEditor(), S("4"));
    messages.expect(S("Enter another job description?"), MessageFlags::YesNo, S("Information"), MessageResult::No);
    enterCell(w.jobEditor(), S("On time"));
    QCOMPARE(w.mshList()->Rows(), 3);
    w.jobEditor()->open(2, 2);
    enterCell(w.jobEditor(), S("3"));
    QCOMPARE(w.mshList()->TextMatrix(2, 3), S("Standard"));
}

// The keyboard as a clerk without a mouse finds it in the window's current state: the focus is
// in the window (on a box or a list when it opens); Tab and Shift+Tab from there reach every shown, enabled push
// button, or the button shows its own key (a mnemonic, or the key named on it). One line per
// problem.
QStringList keyboardReach(QWidget* window, bool opening)
{
    QStringList problems;
    QWidget* start = QApplication::focusWidget();
    const auto isInput = [](const QWidget* w) {
        return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w)
            || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
    };
    // On opening the focus is on an input; later the walk starts wherever it is in the window.
    if (!start || !window->isAncestorOf(start) || (opening && !isInput(start)))
        return {S("the focus is on %1, not on a box or list of the window")
                    .arg(start ? start->metaObject()->className() + S(" ") + start->objectName() : S("nothing"))};
    QSet<QWidget*> reached;
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        start->setFocus();
        for (int press = 0; press < 120; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            if (QWidget* now = QApplication::focusWidget(); now && window->isAncestorOf(now))
                reached << now;
        }
    }
    start->setFocus();
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || reached.contains(b))
            continue;
        const bool ownKey = !QKeySequence::mnemonic(b->text()).isEmpty()
            || b->text().contains(QRegularExpression(S("\\b(ESC|F\\d+)\\b")));
        if (!ownKey)
            problems << S("button %1 \"%2\" is out of reach").arg(b->objectName(), b->text());
    }
    return problems;
}

} // namespace

class tst_appraisalwindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterAppraisalWindows(); }
    // A test that failed half-way leaves no window (nor question) to the next.
    void cleanup()
    {
        if (AppraisalWindow* w = Windows::IfLoaded<frmAppraisalManager>())
            w->appraisal().setChanged(false);
        if (AppraisalWindow* w = Windows::IfLoaded<frmAppraisalStaff>())
            w->appraisal().setChanged(false);
        Windows::Unload<frmAppraisalManager>();
        Windows::Unload<frmAppraisalStaff>();
        MainWindowArea::Set(nullptr, nullptr);
    }

    // Each name opens its own settings; a list ending at skill 21 hides that row's number in
    // the manager window, its skill in the staff window.
    void eachNameOpensItsSettings()
    {
        TestDatabase t;
        addTechnicalSkills(t.db(), S("1"), 21);
        addTechnicalSkills(t.db(), S("2"), 21);
        const auto foreground = [](FlexGrid* grid, int row, int column) {
            return grid->gridModel()->index(row - 1, column).data(Qt::ForegroundRole);
        };
        frmAppraisalManager& manager = open<frmAppraisalManager>(S("frmAppraisalManager"), S("Manager"));
        QCOMPARE(manager.windowTitle(), S("Manager Appraisal"));
        QCOMPARE(manager.mshlist1()->TextMatrix(1, 1), S("SKILL 2-1"));
        QCOMPARE(manager.SSTab1()->currentIndex(), 1);
        QCOMPARE(foreground(manager.mshlist1(), 21, 0).value<QColor>(), QColor(Qt::white));
        QVERIFY(!foreground(manager.mshlist1(), 21, 1).isValid());
        QCOMPARE(manager.mshlist1()->Row(), 1);
        QCOMPARE(manager.mshlist1()->Col(), 3);
        frmAppraisalStaff& staff = open<frmAppraisalStaff>(S("frmAppraisalStaff"), S("Manager"));
        QCOMPARE(staff.windowTitle(), S("Workforce / Staff Appraisal"));
        QCOMPARE(staff.mshlist1()->TextMatrix(1, 1), S("SKILL 1-1"));
        QCOMPARE(foreground(staff.mshlist1(), 21, 1).value<QColor>(), QColor(Qt::white));
        QVERIFY(!foreground(staff.mshlist1(), 21, 0).isValid());
        QCOMPARE(staff.mshlist1()->Row(), 21);
        QCOMPARE(staff.mshlist1()->Col(), 1);
        QCOMPARE(staff.cmdShowDetails()->text(), S("Show Details"));
        staff.SSTab1()->setCurrentIndex(2);
        QVERIFY(!staff.cmdShowDetails()->isEnabled());
        QVERIFY(!staff.cmdAdd()->isEnabled());
        staff.SSTab1()->setCurrentIndex(0);
        QVERIFY(staff.cmdAdd()->isEnabled());
        Windows::Unload<frmAppraisalManager>();
        Windows::Unload<frmAppraisalStaff>();
    }

    // A refusal is one message and keeps Save enabled; a passed save stores and disables it, the
    // keyboard left in the window.
    void keyboardAppraisalIsSaved()
    {
        TestDatabase t;
        t.fileEmployees({S("000101"), S("000102"), S("000112")});
        ScriptedMessages messages;
        frmAppraisalManager& w = open<frmAppraisalManager>(S("frmAppraisalManager"), S("Staff"));
        fillIn(w, messages);
        w.dtpFileValue(1)->selectAll();
        QTest::keyClicks(w.dtpFileValue(1), S("01012023"));
        messages.expect(S("End Date must be greater than Start Date"), MessageFlags::Information, S("Information"));
        w.cmdSave()->click();
        QVERIFY(w.cmdSave()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w.dtpFileValue(1));
        w.dtpFileValue(1)->selectAll();
        QTest::keyClicks(w.dtpFileValue(1), S("12312024"));
        messages.expect(S("Data files are successfully updated!"), MessageFlags::OKOnly, S("Information"));
        // Return on Save, which turns itself off once the appraisal is stored: the keyboard goes
        // back to the box the clerk was in, not on to Close, where the next Return would close.
        w.cmdSave()->setFocus();
        QTest::keyClick(w.cmdSave(), Qt::Key_Return);
        QVERIFY(messages.done());
        QVERIFY(!w.cmdSave()->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), w.dtpFileValue(1));
        QCOMPARE(t->query(S("test"), S("SELECT COUNT(*) AS n FROM tbStaffAppraisal WHERE Evaluator = 'REYES'")).number(0, 0),
                 2 + 1 + 1 + 3 + 1);
        Windows::Unload<frmAppraisalManager>();
    }

    // Enter in "Evaluated by" reopens the stored appraisal whole: the period, every
    // identifying box and the rater (a listed one by its option, a typed one under "Others"
    // with its box open); saving it untouched stores the same values again.
    void reopenedAppraisalShowsWhatItHeld_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rater");
        QTest::addColumn<int>("option");
        QTest::newRow("manager, a listed rater") << S("frmAppraisalManager") << S("Unit Head Appraisal") << 0;
        QTest::newRow("staff, a listed rater") << S("frmAppraisalStaff") << S("Peer Appraisal") << 1;
        QTest::newRow("staff, a typed rater") << S("frmAppraisalStaff") << S("Division Chief") << 3;
        QTest::newRow("staff, no rater") << S("frmAppraisalStaff") << S("") << -1;
    }
    void reopenedAppraisalShowsWhatItHeld()
    {
        QFETCH(QString, name);
        QFETCH(QString, rater);
        QFETCH(int, option);
        TestDatabase t;
        t.fileEmployees({S("000112")});
        addTechnicalSkills(t.db(), S("1"), 3);
        clsAppraisal stored;
        stored.LoadTechnicalSkills(S("1"));
        const QList<std::pair<int, QString>> values = {
            {AppraisalBox::EmployeeName, S("SANTOS, ANA")}, {AppraisalBox::IdNumber, S("000112")},
            {AppraisalBox::Position, S("NURSE I")}, {AppraisalBox::Unit, S("WARD 3")},
            {AppraisalBox::ManagerName, S("LIM, ROSA")}, {AppraisalBox::ManagerTitle, S("HEAD NURSE")},
            {AppraisalBox::Department, S("NURSING")}, {AppraisalBox::BasicPurpose, S("Cares for the ward's patients")},
            {AppraisalBox::EvaluatedBy, S("REYES")}, {AppraisalBox::Rater, rater}};
        for (const auto& [box, text] : values)
            stored.setBox(box, text);
        stored.setPeriod(0, S("01/01/2024"));
        stored.setPeriod(1, S("12/31/2024"));
        stored.Save();
        const QStringList before = storedAppraisalSharedValues(t.db());

        ScriptedMessages messages;
        AppraisalWindow& w = name == S("frmAppraisalManager")
            ? static_cast<AppraisalWindow&>(open<frmAppraisalManager>(name, S("Staff")))
            : static_cast<AppraisalWindow&>(open<frmAppraisalStaff>(name, S("Staff")));
        for (const auto& [box, text] : {std::pair{int(AppraisalBox::EmployeeName), S("SANTOS")},
                                        std::pair{int(AppraisalBox::IdNumber), S("000112")},
                                        std::pair{int(AppraisalBox::EvaluatedBy), S("REYES")}}) {
            w.txtFileValue(box)->setFocus();
            QTest::keyClicks(w.txtFileValue(box), text);
        }
        QTest::keyClick(w.txtFileValue(AppraisalBox::EvaluatedBy), Qt::Key_Return);
        QCOMPARE(w.dtpFileValue(0)->Text(), S("01/01/2024"));
        QCOMPARE(w.dtpFileValue(1)->Text(), S("12/31/2024"));
        for (const auto& [box, text] : values)
            QCOMPARE(w.txtFileValue(box)->text(), text);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.Rater(i)->isChecked(), i == option);
        QCOMPARE(w.txtFileValue(AppraisalBox::Rater)->isEnabled(), option == 3);
        QVERIFY(!w.HoldsUnsavedEdits());
        // The keyboard enters the rater's options at the one shown: where Return left it, by Tab
        // from "Evaluated by", and by Shift+Tab back from past the options.
        if (option >= 0) {
            const auto isRater = [&w](const QWidget* focus) {
                for (int i = 0; i < 4; ++i)
                    if (focus == w.Rater(i))
                        return true;
                return false;
            };
            if (isRater(QApplication::focusWidget()))
                QCOMPARE(QApplication::focusWidget(), w.Rater(option));
            QWidget* evaluatedBy = w.txtFileValue(AppraisalBox::EvaluatedBy);
            evaluatedBy->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), evaluatedBy);
            QTest::keyClick(evaluatedBy, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w.Rater(option));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(!isRater(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), w.Rater(option));
            for (int i = 0; i < 4; ++i)
                QCOMPARE(w.Rater(i)->isChecked(), i == option);
            QVERIFY(!w.HoldsUnsavedEdits());
        }

        messages.expect(S("Data files are successfully updated!"), MessageFlags::OKOnly, S("Information"));
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QCOMPARE(storedAppraisalSharedValues(t.db()), before);
    }

    // A save refused for a missing field goes back to that field (the first missing one in the
    // window's order when several are).
    void missingFieldTakesTheFocus_data()
    {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("focus");
        QTest::newRow("period start") << QStringList{S("dtpFileValue(0)")} << S("dtpFileValue(0)");
        QTest::newRow("period end") << QStringList{S("dtpFileValue(1)")} << S("dtpFileValue(1)");
        QTest::newRow("employee name") << QStringList{S("txtFileValue(3)")} << S("txtFileValue(3)");
        QTest::newRow("position") << QStringList{S("txtFileValue(5)")} << S("txtFileValue(5)");
        QTest::newRow("evaluated by") << QStringList{S("txtFileValue(11)")} << S("txtFileValue(11)");
        QTest::newRow("several") << QStringList{S("txtFileValue(11)"), S("txtFileValue(5)"), S("dtpFileValue(1)")}
                                 << S("dtpFileValue(1)");
    }
    void missingFieldTakesTheFocus()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, focus);
        TestDatabase t;
        ScriptedMessages messages;
        frmAppraisalManager& w = open<frmAppraisalManager>(S("frmAppraisalManager"), S("Staff"));
        fillIn(w, messages);
        for (const QString& field : emptied) {
            auto* box = w.findChild<QLineEdit*>(field);
            QVERIFY(box);
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        w.mshList()->setFocus();
        messages.expect(S("Please complete the neccesary fields before saving"), MessageFlags::Critical, S("Warning"));
        w.cmdSave()->click();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QVERIFY(w.cmdSave()->isEnabled());
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    // A staff appraisal by keys alone on a database of two companies: the employee list offers
    // the selected company's employees only (another's could not be loaded), Part II is rated in
    // its grid by Enter, a figure and Enter, F2 saves, and the appraisal reopens with its ratings.
    void partTwoRatedByKeysIsSavedAndReopened()
    {
        TestDatabase t;
        addTechnicalSkills(t.db(), S("1"), 3);
        for (const auto& [empnum, last, company] : {std::tuple{"000101", "CRUZ", "1"}, std::tuple{"000102", "DIAZ", "2"}}) {
            t->query(S("test"), S("INSERT INTO tbpMaster (Empnum, Lastname, Firstname, Middlename, CompanyCode) "
                                  "VALUES (:e, :l, 'ANA', 'MARIA', :c)"),
                     {{S("e"), S(empnum)}, {S("l"), S(last)}, {S("c"), S(company)}});
        }
        // The clerk sees every department's employees.
        t->query(S("test"), S("INSERT INTO tbpPersonnelUserRights (UserID, DeptCode, RepGroup) VALUES ('HR0001', '*', '*')"));
        const QString companyBefore = SelectedCompanyCode, userBefore = LoggedEmployeeCode;
        SelectedCompanyCode = S("1");
        // The payroll keeps several companies, company 1 chosen, as start-up leaves them.
        EmployeeSelection::SetCompanyScopeSource([] { return EmployeeSelection::CompanyScope{S("1"), S("1")}; });
        LoggedEmployeeCode = S("HR0001");
        objTabulon = std::make_unique<clsTabulon>(t.db());
        ScriptedLookup picks;
        ScriptedMessages messages;
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        const auto type = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
        // The period, Enter after each date, and the employee picked from the list by Enter.
        const auto identify = [&](frmAppraisalStaff& w) {
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            w.dtpFileValue(0)->setFocus();
            type(S("01012024"));
            press(Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), w.dtpFileValue(1));
            type(S("12312024"));
            press(Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w.txtFileValue(AppraisalBox::EmployeeName));
            picks.pick(S("objEmployee"), S("000101"));
            press(Qt::Key_Return);
            QCOMPARE(picks.lastOffered(), QStringList{S("000101")});
            QCOMPARE(w.txtFileValue(AppraisalBox::EmployeeName)->text(), S("CRUZ, ANA"));
            QCOMPARE(w.txtFileValue(AppraisalBox::IdNumber)->text(), S("000101"));
        };

        frmAppraisalStaff& w = open<frmAppraisalStaff>(S("frmAppraisalStaff"), S("Staff"));
        identify(w);
        w.txtFileValue(AppraisalBox::Position)->setFocus();
        type(S("NURSE I"));
        w.txtFileValue(AppraisalBox::EvaluatedBy)->setFocus();
        type(S("REYES"));
        press(Qt::Key_Return);
        // Into the skills grid, its first rating: Enter opens the list, a figure and Enter rate,
        // the comment follows, and Enter after it goes on to the next skill's rating.
        FlexGrid* skills = w.mshlist1();
        skills->setFocus();
        QTest::keyClick(skills, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(skills, Qt::Key_Right);
        press(Qt::Key_Return);
        QVERIFY(w.skillEditor()->isOpen());
        type(S("4"));
        press(Qt::Key_Return);
        QCOMPARE(skills->TextMatrix(1, 4), S("Above Standard"));
        type(S("GOOD WITH PATIENTS"));
        press(Qt::Key_Return);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);   // a new search in the list, not "43"
        type(S("3"));
        press(Qt::Key_Return);
        QCOMPARE(skills->TextMatrix(2, 4), S("Standard"));
        messages.expect(S("Data files are successfully updated!"), MessageFlags::OKOnly, S("Information"));
        press(Qt::Key_F2);
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        Windows::Unload<frmAppraisalStaff>();

        frmAppraisalStaff& again = open<frmAppraisalStaff>(S("frmAppraisalStaff"), S("Staff"));
        identify(again);
        again.txtFileValue(AppraisalBox::EvaluatedBy)->setFocus();
        type(S("REYES"));
        press(Qt::Key_Return);
        const QStringList first{again.mshlist1()->TextMatrix(1, 3), again.mshlist1()->TextMatrix(1, 4),
                                again.mshlist1()->TextMatrix(1, 5)};
        QCOMPARE(first, (QStringList{S("4"), S("Above Standard"), S("GOOD WITH PATIENTS")}));
        QCOMPARE(again.mshlist1()->TextMatrix(2, 3), S("3"));
        QVERIFY2(picks.problems().isEmpty(), qPrintable(picks.problems().join(QLatin1Char('\n'))));
        Windows::Unload<frmAppraisalStaff>();
        objTabulon.reset();
        EmployeeSelection::SetCompanyScopeSource({});
        SelectedCompanyCode = companyBefore;
        LoggedEmployeeCode = userBefore;
    }

    // After a comment and Enter the next skill's rating list opens empty, never on the rating
    // of the row above; F2 stores what the screen shows: the row unrated, then a rating picked
    // but not yet entered, with its level; after the save the list is gone.
    void ratingListShowsItsOwnRow()
    {
        TestDatabase t;
        addTechnicalSkills(t.db(), S("1"), 3);
        ScriptedMessages messages;
        frmAppraisalManager& w = open<frmAppraisalManager>(S("frmAppraisalManager"), S("Staff"));
        fillIn(w, messages);
        w.SSTab1()->setCurrentIndex(1);
        GridCellEditor* editor = w.skillEditor();
        editor->open(1, 3);
        QCOMPARE(editor->list()->currentText(), S(""));
        enterCell(editor, S("5"));
        enterCell(editor, S("QUICK"));
        QCOMPARE(editor->row(), 2);
        QCOMPARE(editor->column(), 3);
        QCOMPARE(editor->list()->currentText(), S(""));
        const auto stored = [&t] {
            QStringList rows;
            const Recordset rs = t->query(S("test"), S("SELECT SkillRating, SkillLevel FROM tbStaffAppraisal "
                                                       "WHERE RowType = '2' AND Evaluator = 'REYES' ORDER BY RowID"));
            for (int r = 0; r < rs.rowCount(); ++r)
                rows << rs.text(r, 0).trimmed() + S("|") + rs.text(r, 1);
            return rows;
        };
        const auto shown = [&w] {
            QStringList rows;
            for (int r = 1; r < w.mshlist1()->Rows(); ++r)
                rows << w.mshlist1()->TextMatrix(r, 3).trimmed() + S("|") + w.mshlist1()->TextMatrix(r, 4);
            return rows;
        };
        // F2 from the open list: saved, the list gone, the grid showing what is stored.
        const auto saveShows = [&](const QStringList& expected) {
            messages.expect(S("Data files are successfully updated!"), MessageFlags::OKOnly, S("Information"));
            QTest::keyClick(editor->list(), Qt::Key_F2);
            QVERIFY(messages.done());
            QVERIFY(!editor->isOpen());
            QCOMPARE(stored(), expected);
            QCOMPARE(shown(), expected);
        };
        saveShows({S("5|Exceptional"), S("|"), S("|")});

        editor->open(3, 3);
        QCOMPARE(editor->list()->currentText(), S(""));
        QTest::keyClick(editor->list(), Qt::Key_4);
        QCOMPARE(editor->list()->currentText(), S("4"));
        saveShows({S("5|Exceptional"), S("|"), S("4|Above Standard")});
        // A rated row's list opens on its own rating.
        editor->open(1, 3);
        QCOMPARE(editor->list()->currentText(), S("5"));
        Windows::Unload<frmAppraisalManager>();
    }

    // By keyboard alone, in each window and on each of its five parts: the focus opens in a
    // box; every button is reached by Tab or Shift+Tab or shows its key, and every text shows
    // whole, with the details shown too; after typing into the
    // first box Esc asks, and No keeps what was typed. The manager window's frame, title bar
    // included, is on the screen.
    void keyboardReachesEverything_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("manager") << S("frmAppraisalManager");
        QTest::newRow("staff") << S("frmAppraisalStaff");
    }
    void keyboardReachesEverything()
    {
        QFETCH(QString, name);
        TestDatabase t;
        addTechnicalSkills(t.db(), S("1"), 3);
        ScriptedMessages messages;
        AppraisalWindow& w = name == S("frmAppraisalManager")
            ? static_cast<AppraisalWindow&>(open<frmAppraisalManager>(name, S("Staff")))
            : static_cast<AppraisalWindow&>(open<frmAppraisalStaff>(name, S("Staff")));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.dtpFileValue(0)));
        QStringList problems = keyboardReach(&w, true);
        for (int part = 0; part < w.SSTab1()->count(); ++part) {
            // Each part as Ctrl+Tab brings it, the focus on its first control.
            w.SSTab1()->setCurrentIndex(part);
            QWidget* page = w.SSTab1()->currentWidget();
            QWidget* first = page->nextInFocusChain();
            while (first != page && !(page->isAncestorOf(first) && first->isVisible() && first->isEnabled()
                                      && (first->focusPolicy() & Qt::TabFocus)))
                first = first->nextInFocusChain();
            if (first == page)
                continue;
            first->setFocus();
            for (const QString& p : keyboardReach(&w, false))
                problems << S("Part %1: ").arg(part + 1) + p;
            // Every text of the part shows whole, its details too (the frame's place is another test's).
            const QRect anywhere(-5000, -5000, 10000, 10000);
            for (const bool details : {false, true}) {
                if (details && !w.cmdShowDetails()->isEnabled())
                    continue;
                if (details)
                    w.ShowDetails();
                QCoreApplication::processEvents();
                for (const QString& p : WindowFitProblems(&w, anywhere))
                    problems << S("Part %1%2: ").arg(part + 1).arg(details ? S(" with details") : S("")) + p;
                if (details)
                    w.ShowDetails();
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        QLineEdit* box = w.txtFileValue(AppraisalBox::EmployeeName);
        box->setFocus();
        QTest::keyClicks(box, S("SANTOS"));
        messages.expect(S("File has not been saved. Do you wish to exit?"), MessageFlags::YesNo | MessageFlags::DefaultButton2, w.settings().caption,
                        MessageResult::No);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(messages.done());
        QVERIFY(w.isVisible());
        QCOMPARE(box->text(), S("SANTOS"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        messages.expect(S("File has not been saved. Do you wish to exit?"), MessageFlags::YesNo | MessageFlags::DefaultButton2, w.settings().caption,
                        MessageResult::Yes);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(messages.done());
        QTRY_VERIFY(!Windows::IsLoaded<frmAppraisalManager>() && !Windows::IsLoaded<frmAppraisalStaff>());
    }

    // Placed by its designed size over a main window at the top of the screen and lower than
    // that size (as at 1024x768), each window keeps its frame on the screen, the title bar above
    // it included; showing the details too.
    void framesStayOnTheScreen()
    {
        TestDatabase t;
        QWidget main;
        const QRect room = main.screen()->availableGeometry();
        main.setGeometry(room.left(), room.top(), room.width(),
                         qMin(room.height(), Twips::toPixels(AppraisalWindowSettings::Manager().designedHeight) - 10));
        MainWindowArea::Set(&main, nullptr);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStringList problems;
        for (const QString& name : {S("frmAppraisalManager"), S("frmAppraisalStaff")}) {
            AppraisalWindow& w = name == S("frmAppraisalManager")
                ? static_cast<AppraisalWindow&>(open<frmAppraisalManager>(name, S("Staff")))
                : static_cast<AppraisalWindow&>(open<frmAppraisalStaff>(name, S("Staff")));
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const int titleBar = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
            for (const bool details : {false, true}) {
                if (details)
                    w.cmdShowDetails()->click();
                const QRect frame = w.frameGeometry().adjusted(0, -titleBar, 0, 0);
                if (frame.top() < room.top() || frame.left() < room.left())
                    problems << S("%1%2: %3,%4 on %5,%6").arg(name, details ? S(" with details") : S(""))
                                    .arg(frame.left()).arg(frame.top()).arg(room.left()).arg(room.top());
                if (frame.height() <= room.height() && frame.bottom() > room.bottom())
                    problems << S("%1%2: bottom %3 past %4").arg(name, details ? S(" with details") : S(""))
                                    .arg(frame.bottom()).arg(room.bottom());
            }
            QVERIFY(Windows::closeWindow(&w));
        }
        MainWindowArea::Set(nullptr, nullptr);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void everyEditAsksBeforeClosing_data()
    {
        QTest::addColumn<QString>("edit");
        for (const char* e : {"box", "period", "job", "potential", "placement", "training", "rater"})
            QTest::newRow(e) << S(e);
    }
    void everyEditAsksBeforeClosing()
    {
        QFETCH(QString, edit);
        TestDatabase t;
        ScriptedMessages messages;
        frmAppraisalManager& w = open<frmAppraisalManager>(S("frmAppraisalManager"), S("Staff"));
        fillIn(w, messages);
        messages.expect(S("Data files are successfully updated!"), MessageFlags::OKOnly, S("Information"));
        w.cmdSave()->click();
        QVERIFY(!w.cmdSave()->isEnabled());
        QVERIFY(!w.HoldsUnsavedEdits());

        if (edit == S("box")) {
            w.txtFileValue(AppraisalBox::ManagerName)->setFocus();
            QTest::keyClicks(w.txtFileValue(AppraisalBox::ManagerName), S("X"));
        } else if (edit == S("period")) {
            w.dtpFileValue(0)->selectAll();
            QTest::keyClicks(w.dtpFileValue(0), S("02012024"));
        } else if (edit == S("job")) {
            w.jobEditor()->open(1, 4);
            messages.expect(S("Enter another job description?"), MessageFlags::YesNo, S("Information"), MessageResult::No);
            enterCell(w.jobEditor(), S("Late twice"));
        } else if (edit == S("potential")) {
            w.SSTab1()->setCurrentIndex(2);
            w.RateP3(1)->click();
            QCOMPARE(w.appraisal().box(AppraisalBox::Level3), S("High Potential"));
        } else if (edit == S("placement")) {
            ScriptedLookup picks;
            picks.pick(S("objPosition"), S("N2"));
            clsTabulon lists(t.db());
            lists.objPosition().addItem(S("N2"), S("NURSE II"));
            objTabulon = std::make_unique<clsTabulon>(t.db());
            w.SSTab1()->setCurrentIndex(3);
            // A typed letter opens the position list on it; the box takes only the pick.
            w.txtFileValue(AppraisalBox::PlacementPosition)->setFocus();
            QTest::keyClick(w.txtFileValue(AppraisalBox::PlacementPosition), Qt::Key_N);
            QTRY_COMPARE(w.txtFileValue(AppraisalBox::PlacementPosition)->text(), S("NURSE II"));
            QCOMPARE(picks.shown(), QStringList{S("objPosition|n")});
            w.RType(0)->click();
            w.date(2)->click();
            w.cmdSubmit()->click();
            QCOMPARE(w.mshlist2()->TextMatrix(1, 3), S("Betweeen 6-12 months"));
            QVERIFY(!w.RType(0)->isChecked());
            objTabulon.reset();
        } else if (edit == S("training")) {
            w.SSTab1()->setCurrentIndex(4);
            w.txtFileValue(AppraisalBox::TrainingEntry)->setFocus();
            QTest::keyClicks(w.txtFileValue(AppraisalBox::TrainingEntry), S("Triage"));
            QTest::keyClick(w.txtFileValue(AppraisalBox::TrainingEntry), Qt::Key_Return);
            QCOMPARE(w.mshlist3()->Rows(), 3);
        } else if (edit == S("rater")) {
            w.Rater(2)->click();
            QCOMPARE(w.txtFileValue(AppraisalBox::Rater)->text(), S("Self Appraisal"));
        }
        QVERIFY(w.cmdSave()->isEnabled());
        messages.expect(S("File has not been saved. Do you wish to exit?"), MessageFlags::YesNo | MessageFlags::DefaultButton2, S("Manager Appraisal"),
                        MessageResult::No);
        QVERIFY(!w.CloseAsking());
        QVERIFY(Windows::IsLoaded<frmAppraisalManager>());
        messages.expect(S("File has not been saved. Do you wish to exit?"), MessageFlags::YesNo | MessageFlags::DefaultButton2, S("Manager Appraisal"),
                        MessageResult::Yes);
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(messages.done());
        QTRY_VERIFY(!Windows::IsLoaded<frmAppraisalManager>());
    }
};

QTEST_MAIN(tst_appraisalwindow)
#include "tst_appraisalwindow.moc"
