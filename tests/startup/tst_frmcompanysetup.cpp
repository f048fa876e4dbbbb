// The company profile window: what it shows on opening, its keys, its save with question
// and checks, leaving with unsaved changes, its two actions, its size and focus inside the
// main window, and a company switch while it is open.
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowColours.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/frmCompanySetup.h"
#include "startup/frmSelectCompany.h"
#include "startup/modPersonnel.h"
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WhenModal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <QWindow>

namespace {

// The window's title and the exact texts of its save and exit messages, which the scripted message
// boxes compare against.
const QString Title = QStringLiteral("Company Setup");
const QString SaveQuestion = QStringLiteral("Are you sure you want to save?");
const QString Saved = QStringLiteral("Company Profile File(s) has been successfully saved.");
const QString ExitQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");

// A stored profile the window opens on.
void storeProfile()
{
    // The values are written through the shared profile object, and each one feeds an assertion in
    // the opening test: the bank "XX" and the year days "365" among them.
    clsCompanySetup& profile = objCompanySetup();
    profile.setCompanyName(QStringLiteral("ORVANE GENERAL"));
    profile.setDataEntryStatus(QStringLiteral("1"));
    profile.setIsFirstHalf(QStringLiteral("True"));
    profile.setPayrollDate(QStringLiteral("01/15/2024"));
    profile.setYearDays(QStringLiteral("365"));
    profile.setZIPCode(QStringLiteral("1200"));
    profile.setTaxCycle(QStringLiteral("SM"));
    profile.setBankCode(QStringLiteral("XX"));
    // The profile is stored in this test's database so that the window reads it back when it
    // opens.
    profile.SaveCompanyProfile();
}

// The window, shown and active, as a user has it in front of them.
frmCompanySetup* openWindow()
{
    // This returns the single loaded instance of the window and creates it if needed.
    auto* w = &Windows::Default<frmCompanySetup>();
    w->show();
    // Focus behaviour depends on the window being active, so activation is requested and waited
    // for, with only a warning if it does not happen.
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        qWarning("window not active");
    // This lets the focus changes driven by activation finish before the caller asserts anything.
    QApplication::processEvents();
    return w;
}

// The int is cast to Qt::Key so that callers can pass key constants directly.
void type(QWidget* w, int key) { QTest::keyClick(w, Qt::Key(key)); }

} // namespace

class tst_frmcompanysetup : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> t_;

private slots:
    // This runs before every test, which therefore gets a fresh database, cleared payroll flags
    // and a newly stored profile.
    void init()
    {
        t_ = std::make_unique<TestDatabase>();
        // Empty flags turn off multiple companies and hide the custom calendar status button.
        objPayrollSetup().setIsMultipleCompany(QString());
        objPayrollSetup().setWithCustomCalendarStatus(QString());
        ReleaseCompanySetup();
        // The code lists are bound to this test's database and given one entry each; the stored
        // bank code "XX" is left out of the list on purpose.
        objTabulon = std::make_unique<clsTabulon>(t_->db());
        objTabulon->objbank().addItem("BPI", "BANK OF THE PHILIPPINE ISLANDS");
        objTabulon->objPayCycle().addItem("SM", "SEMI-MONTHLY");
        objTabulon->objZIPCode().addItem("1200", "MAKATI");
        storeProfile();
    }

    // This runs after every test and leaves no window, code list or database behind.
    void cleanup()
    {
        if (auto* w = Windows::IfLoaded<frmCompanySetup>()) {
            // With Save disabled, the window has no unsaved changes, so unloading it does not stop
            // to ask the exit question, which no test has scripted here.
            w->cmdSave()->setEnabled(false);
            Windows::Unload<frmCompanySetup>();
        }
        // Pending events are processed before the code lists and the database go away, and the
        // code lists are released first because they hold the database.
        QApplication::processEvents();
        objTabulon.reset();
        t_.reset();
    }

    void opensOnGeneralWithSaveDisabled()
    {
        frmCompanySetup* w = openWindow();
        QCOMPARE(w->sstFileValue()->currentIndex(), 0);
        QVERIFY(!w->cmdSave()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->txtFileValue(1));
        QCOMPARE(w->txtFileValue(1)->text(), QStringLiteral("ORVANE GENERAL"));
        QVERIFY(w->chkFileValue(0)->isChecked());
        QVERIFY(!w->chkFileValue(7)->isChecked());
        QVERIFY(w->optFileValue(6)->isChecked());
        QVERIFY(w->optFileValue(1)->isChecked());   // an empty flag reads as no
        QCOMPARE(w->dtpFileValue(3)->Text(), QStringLiteral("01/15/2024"));
        QCOMPARE(w->dtpFileValue(2)->Text(), DateBox::EmptyText);
        // The stored "365" is shown with two decimals.
        QCOMPARE(w->txtFileValue(14)->text(), QStringLiteral("365.00"));
        QVERIFY(w->cmdCustomCalendarStatus()->isHidden());
        QCOMPARE(w->lblDescription(10)->text(), QStringLiteral("SEMI-MONTHLY"));
        QCOMPARE(w->lblDescription(11)->text(), QString());   // a pay cycle the list lacks shows nothing
        QCOMPARE(w->lblDescription(0)->text(), QStringLiteral("UNKNOWN"));   // a bank it lacks says so
        QCOMPARE(w->lblDescription(42)->text(), QStringLiteral("MAKATI"));
    }

    // The scripted lookups answer in order: the first bank list is cancelled, the second picks
    // BPI, and the pay-cycle list picks SM.
    void codeListsPickIntoTheirBoxes()
    {
        frmCompanySetup* w = openWindow();
        ScriptedLookup lists;
        lists.cancel("objbank").pick("objbank", "BPI").pick("objPayCycle", "SM");
        QLineEdit* bank = w->txtFileValue(19);
        // The bank box sits on the first tab, which must be current for the box to take focus.
        w->sstFileValue()->setCurrentIndex(0);
        bank->setFocus();
        type(bank, Qt::Key_F3);   // given up: nothing changes
        QCOMPARE(bank->text(), QStringLiteral("XX"));
        QVERIFY(!w->cmdSave()->isEnabled());
        type(bank, Qt::Key_F3);
        QCOMPARE(bank->text(), QStringLiteral("BPI"));
        QCOMPARE(w->lblDescription(0)->text(), QStringLiteral("BANK OF THE PHILIPPINE ISLANDS"));
        QVERIFY(w->cmdSave()->isEnabled());
        // The box's list button opens the same pay-cycle list as F3 would.
        QTest::mouseClick(w->cmdShowList(12), Qt::LeftButton);
        QCOMPARE(w->txtFileValue(12)->text(), QStringLiteral("SM"));
        QCOMPARE(w->lblDescription(12)->text(), QStringLiteral("SEMI-MONTHLY"));
        QVERIFY2(lists.problems().isEmpty(), qPrintable(lists.problems().join('\n')));
        // Three lists were shown: the bank list twice and the pay-cycle list once.
        QCOMPARE(lists.shown().size(), 3);
    }

    // Typed keys are upper-cased and an apostrophe becomes a backquote, and typing enables Save.
    void typedTextIsGuarded()
    {
        frmCompanySetup* w = openWindow();
        QLineEdit* street = w->txtFileValue(40);
        street->clear();
        QTest::keyClicks(street, "st. jude's");
        QCOMPARE(street->text(), QStringLiteral("ST. JUDE`S"));
        QVERIFY(w->cmdSave()->isEnabled());
    }

    // Text set by the program is not guarded, so the apostrophe in the name survives the round
    // trip to the database.
    void saveWritesEveryKindOfControl()
    {
        frmCompanySetup* w = openWindow();
        w->txtFileValue(1)->setText(QStringLiteral("ST. JUDE'S HOSPITAL"));
        w->dtpFileValue(2)->setDateText(QStringLiteral("01/31/2024"));
        // An empty date is stored as an empty string, not as a date.
        w->dtpFileValue(3)->setDateText(QString());
        w->chkFileValue(0)->setChecked(false);
        w->chkFileValue(4)->setChecked(true);
        w->optFileValue(0)->setChecked(true);
        // Option 7 shares a group with option 6, so checking it unchecks the stored first-half
        // choice, which then reloads as "False".
        w->optFileValue(7)->setChecked(true);
        w->txtFileValue(15)->setText(QStringLiteral("8.5"));
        // A cleared figure is stored as "0.00", and "8.5" as "8.50".
        w->txtFileValue(14)->clear();
        {
            ScriptedMessages box;
            box.expect(SaveQuestion, 4, Title, MessageResult::Yes).expect(Saved, 64, Title);
            // F2 in any box starts the save, which asks first and then confirms.
            type(w->txtFileValue(40), Qt::Key_F2);
            QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));
        }
        QVERIFY(!w->cmdSave()->isEnabled());

        // A separate profile object reads straight from the database, so this checks what was
        // stored and not what the shared object holds.
        clsCompanySetup reloaded;
        reloaded.RefreshCompany();
        QCOMPARE(reloaded.CompanyName(), QStringLiteral("ST. JUDE'S HOSPITAL"));
        QCOMPARE(reloaded.PayrollDate2(), QStringLiteral("01/31/2024"));
        QCOMPARE(reloaded.PayrollDate(), QString());
        QCOMPARE(reloaded.DataEntryStatus(), QStringLiteral("0"));
        QCOMPARE(reloaded.ProcessBonus(), QStringLiteral("1"));
        QCOMPARE(reloaded.IsSameHalf(), QStringLiteral("True"));
        QCOMPARE(reloaded.IsFirstHalf(), QStringLiteral("False"));
        QCOMPARE(reloaded.DayHours(), QStringLiteral("8.50"));
        QCOMPARE(reloaded.YearDays(), QStringLiteral("0.00"));
    }

    // Answering No to the save question writes nothing and leaves Save enabled.
    void noToTheQuestionChangesNothing()
    {
        frmCompanySetup* w = openWindow();
        w->txtFileValue(1)->setText(QStringLiteral("RENAMED"));
        ScriptedMessages box;
        box.expect(SaveQuestion, 4, Title, MessageResult::No);
        QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
        QVERIFY(box.done());
        QVERIFY(w->cmdSave()->isEnabled());
        QCOMPARE(objCompanySetup().CompanyName(), QStringLiteral("ORVANE GENERAL"));
    }

    // Each row fills either a figure box or a date box; -1 marks the one that is not used. The
    // expected message names the field and its tab.
    void badFiguresAndDatesAreRefused_data()
    {
        QTest::addColumn<int>("figureBox");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<int>("dateBox");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::newRow("figure")
            << 46 << "EIGHT" << -1 << ""
            << "Hrs Per Day (Calendar Status - Probationary Employee) must be a number.";
        QTest::newRow("no such day") << -1 << "" << 8 << "02/30/2024"
                                     << "Salary Table (Table Dates) is not a valid date (MM/DD/YYYY).";
        QTest::newRow("partly typed") << -1 << "" << 5 << "12/3"
                                      << "End Date (13th Month Pay Dates) is not a valid date (MM/DD/YYYY).";
    }

    void badFiguresAndDatesAreRefused()
    {
        QFETCH(int, figureBox);
        QFETCH(QString, figure);
        QFETCH(int, dateBox);
        QFETCH(QString, date);
        QFETCH(QString, message);
        frmCompanySetup* w = openWindow();
        QWidget* bad = nullptr;
        if (figureBox >= 0) {
            w->txtFileValue(figureBox)->setText(figure);
            bad = w->txtFileValue(figureBox);
        } else {
            // The digits are typed at the start of the emptied box, and the slashes are removed
            // because the date box supplies its own separators; "12/3" is left partly typed.
            DateBox* box = w->dtpFileValue(dateBox);
            box->clear();
            box->setCursorPosition(0);
            QTest::keyClicks(box, date.remove('/'));
            bad = box;
        }
        ScriptedMessages box;
        // Only the warning is expected: the checks fail before the save question is asked.
        box.expect(message, 48, Title);
        w->Save();
        QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));
        // The failed check puts the focus on the offending box and makes its tab current.
        QCOMPARE(QApplication::focusWidget(), bad);
        QVERIFY(w->sstFileValue()->currentWidget()->isAncestorOf(bad));
        // The stored profile keeps its earlier year days, so nothing was written.
        QCOMPARE(objCompanySetup().YearDays(), QStringLiteral("365.00"));
    }

    void leavingWithUnsavedChanges()
    {
        // Without changes Esc closes at once.
        frmCompanySetup* w = openWindow();
        type(w->txtFileValue(1), Qt::Key_Escape);
        QApplication::processEvents();
        // Without changes, Esc unloads the window straight away.
        QVERIFY(!Windows::IsLoaded<frmCompanySetup>());

        // With changes Esc, Close and the title bar's close all ask; No keeps window and changes.
        w = openWindow();
        w->txtFileValue(0)->setText(QStringLiteral("PHILIPPINES"));
        ScriptedMessages box;
        // Four answers are scripted: No for Esc, No for the Close button, No for the window's own
        // close, and Yes for the last close.
        box.expect(ExitQuestion, 4 | MessageFlags::DefaultButton2, Title, MessageResult::No)
            .expect(ExitQuestion, 4 | MessageFlags::DefaultButton2, Title, MessageResult::No)
            .expect(ExitQuestion, 4 | MessageFlags::DefaultButton2, Title, MessageResult::No)
            .expect(ExitQuestion, 4 | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
        type(w->txtFileValue(0), Qt::Key_Escape);
        QTest::mouseClick(w->cmdExit(), Qt::LeftButton);
        // A refused close returns false and leaves the window loaded.
        QVERIFY(!w->close());
        QApplication::processEvents();
        QVERIFY(Windows::IsLoaded<frmCompanySetup>());
        QCOMPARE(w->txtFileValue(0)->text(), QStringLiteral("PHILIPPINES"));
        QVERIFY(w->close());
        QVERIFY(box.done());
    }

    void keysMoveWithinTheFocusOrder()
    {
        frmCompanySetup* w = openWindow();
        QLineEdit* name = w->txtFileValue(1);
        // Up and Down move along the window's focus order, crossing tabs and making the target's
        // tab current.
        type(name, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), name);   // nothing before the first place
        type(name, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), w->dtpFileValue(8));   // the salary table date, on its own tab
        QCOMPARE(w->sstFileValue()->currentIndex(), 3);
        type(w->dtpFileValue(8), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), name);

        // Down on Save does nothing; Up goes back; a box after Save in the order moves on only with Enter.
        w->txtFileValue(0)->setText(QStringLiteral("PHILIPPINES"));
        w->cmdSave()->setFocus();
        type(w->cmdSave(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), w->cmdSave());
        type(w->cmdSave(), Qt::Key_Up);
        // Up from Save lands on the end-date box that comes before it in the order.
        QCOMPARE(QApplication::focusWidget(), w->dtpFileValue(5));
        // The bank box comes after Save in the focus order.
        QLineEdit* afterSave = w->txtFileValue(19);
        w->sstFileValue()->setCurrentIndex(0);
        afterSave->setFocus();
        type(afterSave, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), afterSave);
        type(afterSave, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != afterSave);

        // F3 in a box without a code list does nothing.
        w->txtFileValue(0)->setFocus();
        type(w->txtFileValue(0), Qt::Key_F3);
        QCOMPARE(QApplication::focusWidget(), w->txtFileValue(0));

        // Enter on Save saves.
        ScriptedMessages box;
        // Enter on the focused Save button runs the same question-then-confirmation save.
        box.expect(SaveQuestion, 4, Title, MessageResult::Yes).expect(Saved, 64, Title);
        w->cmdSave()->setFocus();
        type(w->cmdSave(), Qt::Key_Return);
        QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));
    }

    // F2 saves even without changes; a save the database refuses is told and keeps what was typed.
    void saveWithoutChangesAndAFailedSave()
    {
        // Save is disabled here, yet F2 still asks and saves.
        frmCompanySetup* w = openWindow();
        const QStringList& ran = t_->recordStatements();
        {
            ScriptedMessages box;
            box.expect(SaveQuestion, 4, Title, MessageResult::Yes).expect(Saved, 64, Title);
            type(w->txtFileValue(1), Qt::Key_F2);
            QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));
        }
        // The statement log proves that the save procedure actually ran.
        QVERIFY(ran.join('\n').contains(QStringLiteral("sp_SaveCompanyProfile")));

        w->txtFileValue(40)->setText(QStringLiteral("NEW STREET"));
        // The observer throws only for the save procedure, so the profile read and other
        // statements still work.
        t_->db().setStatementObserver([](const Statement& st) {
            if (st.procedure() == QLatin1String("sp_SaveCompanyProfile"))
                throw DatabaseError(st.procedure(), QStringLiteral("disk full"));
        });
        ScriptedMessages box;
        box.expect(SaveQuestion, 4, Title, MessageResult::Yes);
        QTest::mouseClick(w->cmdSave(), Qt::LeftButton);
        // The observer is cleared before the checks, so the reload below can run.
        t_->db().setStatementObserver({});
        // Two messages appear: the save question and the error box.
        QCOMPARE(box.shown().size(), 2);
        // Each shown message is recorded as title, flags and text joined by bars.
        QVERIFY(box.shown().last().startsWith(Title + QStringLiteral("|16|The company profile could not be saved.")));
        QCOMPARE(w->txtFileValue(40)->text(), QStringLiteral("NEW STREET"));
        QVERIFY(w->cmdSave()->isEnabled());
        clsCompanySetup stored;
        stored.RefreshCompany();
        // The typed street never reached the database; the stored profile had no street.
        QCOMPARE(stored.Street(), QString());
    }

    // A profile that cannot be read is told, and no window opens.
    void profileThatCannotBeReadOpensNothing()
    {
        QMdiArea area;
        t_->db().setStatementObserver([](const Statement& st) {
            if (st.procedure() == QLatin1String("sp_GetCompanyProfile"))
                throw DatabaseError(st.procedure(), QStringLiteral("server closed the connection unexpectedly"));
        });
        ScriptedMessages box;
        // Open returns null when the profile cannot be read.
        QVERIFY(!frmCompanySetup::Open(&area));
        t_->db().setStatementObserver({});
        QCOMPARE(box.shown().size(), 1);
        QVERIFY(box.shown().first().startsWith(Title + QStringLiteral("|16|The company profile could not be read.")));
        QVERIFY(!Windows::IsLoaded<frmCompanySetup>());
        // No subwindow is added to the area.
        QVERIFY(area.subWindowList().isEmpty());
    }

    // In a main window of 1024 x 768 the window takes the height it has, the tabs scroll, and
    // Save and Close are in sight; where there is room, nothing scrolls.
    void fitsTheMainWindow()
    {
        // The first size is short enough that the tabs must scroll, and the second has room to
        // spare.
        for (const QSize size : {QSize(1024, 640), QSize(1600, 1200)}) {
            QMdiArea area;
            area.resize(size);
            area.show();
            QVERIFY(QTest::qWaitForWindowExposed(&area));
            frmCompanySetup* w = frmCompanySetup::Open(&area);
            QVERIFY(w);
            QApplication::processEvents();
            // The parent is the MDI frame, which must lie inside the area.
            QWidget* frame = w->parentWidget();
            QVERIFY(area.rect().contains(frame->geometry()));
            for (QWidget* button : {static_cast<QWidget*>(w->cmdSave()), static_cast<QWidget*>(w->cmdExit())}) {
                // Each button's rectangle is mapped into the area's coordinates to check that it
                // is in sight.
                const QRect at(button->mapTo(&area, QPoint(0, 0)), button->size());
                QVERIFY2(area.rect().contains(at), qPrintable(button->objectName()));
            }
            auto* scroll = w->findChild<QScrollArea*>();
            QVERIFY(scroll);
            // A height of 1000 only separates the two sizes tried here.
            const bool small = size.height() < 1000;
            QCOMPARE(scroll->verticalScrollBar()->isVisible(), small);
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());
            if (small)
                QCOMPARE(frame->height(), size.height());
            Windows::Unload<frmCompanySetup>();
        }
    }

    // Becoming the active window puts the focus in the Name box; coming back from its own
    // message box leaves it where the user was.
    void focusOnActivation()
    {
        // On its own: a real message box of its own (the restore's question, answered No)
        // takes the activation and gives it back.
        frmCompanySetup* w = openWindow();
        QLineEdit* street = w->txtFileValue(40);
        street->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() == street);
        // When the restore question goes modal, the callback activates it and answers it with Esc.
        whenModal<QMessageBox>([](QMessageBox& m) {
            QApplication::setActiveWindow(&m);
            QTest::keyClick(&m, Qt::Key_Escape);
        });
        w->cmdRestoreTaxLocation()->click();
        QApplication::setActiveWindow(w);
        QTRY_VERIFY(w->isActiveWindow());
        // Coming back from its own message box leaves the focus in the street box, not the Name
        // box.
        QTRY_VERIFY(QApplication::focusWidget() == street);
        // Any other window, and back: the Name box.
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QTRY_VERIFY(elsewhere.isActiveWindow());
        QApplication::setActiveWindow(w);
        QTRY_VERIFY(QApplication::focusWidget() == w->txtFileValue(1));
        Windows::Unload<frmCompanySetup>();

        // Inside the main window: another of its windows, and back.
        QMdiArea area;
        area.resize(1024, 700);
        area.show();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        w = frmCompanySetup::Open(&area);
        QTRY_VERIFY(QApplication::focusWidget() == w->txtFileValue(1));
        w->txtFileValue(40)->setFocus();
        // Another MDI subwindow holding a line edit takes the focus away from the profile.
        auto* other = area.addSubWindow(new QLineEdit);
        other->show();
        area.setActiveSubWindow(other);
        QTRY_VERIFY(!w->isAncestorOf(QApplication::focusWidget()));
        // Reactivating the profile's frame inside the area puts the focus back in the Name box.
        area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        QTRY_VERIFY(QApplication::focusWidget() == w->txtFileValue(1));
    }

    // A company switch: the open profile shows the new company; with unsaved edits it asks
    // first, and No keeps the company and the edits. The chooser picks by Enter and by double-click.
    void followsACompanySwitch()
    {
        // With multiple companies on, each profile is stored under the company code current at the
        // time, so the two saves below land under A and B.
        objPayrollSetup().setIsMultipleCompany(QStringLiteral("1"));
        for (const auto& [code, name] : {std::pair{"A", "ALPHA CLINIC"}, std::pair{"B", "BETA HOSPITAL"}}) {
            SelectedCompanyCode = QString::fromLatin1(code);
            clsCompanySetup profile;
            profile.setCompanyName(QString::fromLatin1(name));
            profile.SaveCompanyProfile();
        }
        SelectedCompanyCode = QStringLiteral("A");
        frmCompanySetup* w = openWindow();
        QCOMPARE(w->txtFileValue(1)->text(), QStringLiteral("ALPHA CLINIC"));

        frmSelectCompany chooser;
        // This finds a company's row by the code in column 0 and returns -1 if the code is absent.
        auto rowOf = [&](const QString& code) {
            for (int r = 0; r < chooser.mshList()->rowCount(); ++r)
                if (chooser.mshList()->item(r, 0)->text() == code)
                    return r;
            return -1;
        };
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        chooser.mshList()->setCurrentCell(rowOf("B"), 1);
        // Enter on the current row switches to B, and the open window reloads, with Save disabled
        // because loaded values are not edits.
        QTest::keyClick(chooser.mshList(), Qt::Key_Return);
        QCOMPARE(SelectedCompanyCode, QStringLiteral("B"));
        QCOMPARE(w->txtFileValue(1)->text(), QStringLiteral("BETA HOSPITAL"));
        QVERIFY(!w->cmdSave()->isEnabled());

        w->txtFileValue(40)->setText(QStringLiteral("TYPED FOR BETA"));
        ScriptedMessages box;
        // The first switch back is answered No and the second Yes.
        box.expect(ExitQuestion, 4 | MessageFlags::DefaultButton2, Title, MessageResult::No).expect(ExitQuestion, 4 | MessageFlags::DefaultButton2, Title, MessageResult::Yes);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        const int alpha = rowOf("A");
        // This is the centre of company A's name cell, where the click and double-click go.
        const QPoint at = chooser.mshList()->visualItemRect(chooser.mshList()->item(alpha, 1)).center();
        chooser.mshList()->setCurrentCell(alpha, 1);
        // The double-click tries to pick A, and the No answer keeps company B and the typed
        // street.
        QTest::mouseClick(chooser.mshList()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(chooser.mshList()->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(SelectedCompanyCode, QStringLiteral("B"));
        QCOMPARE(w->txtFileValue(40)->text(), QStringLiteral("TYPED FOR BETA"));
        // Picking again gets Yes: the company becomes A and the window unloads, which may happen
        // later, hence the waiting check.
        chooser.PickCurrentRow();
        QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));
        QCOMPARE(SelectedCompanyCode, QStringLiteral("A"));
        QTRY_VERIFY(!Windows::IsLoaded<frmCompanySetup>());
        // Neither company took the other's values.
        QCOMPARE(objCompanySetup().CompanyName(), QStringLiteral("ALPHA CLINIC"));
        SelectedCompanyCode = QStringLiteral("B");
        clsCompanySetup beta;
        beta.RefreshCompany();
        QCOMPARE(beta.CompanyName(), QStringLiteral("BETA HOSPITAL"));
        // Beta's street is still empty, so the discarded edit was never saved under B.
        QCOMPARE(beta.Street(), QString());
        // The global is cleared so that later tests start with no company chosen.
        SelectedCompanyCode.clear();
    }

    // The chooser's title is empty by design, but never empty to the window system, which
    // would caption it with the program's file name.
    void chooserTitleShowsNoProgramName()
    {
        frmSelectCompany chooser;
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        // The title is made of whitespace only: it is blank to read but not empty.
        QVERIFY(!chooser.windowHandle()->title().isEmpty());
        QVERIFY(chooser.windowHandle()->title().trimmed().isEmpty());
    }

    // The chooser's colours come from palettes: it paints pixel for pixel as it did with the
    // style sheets it had (the title strip's blue with its padding, the buttons' face and rim).
    void chooserLooksAsWithStyleSheets()
    {
        frmSelectCompany chooser;
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        // The chooser as painted with its palettes, to be compared with the same chooser restyled
        // by style sheets.
        const QImage painted = chooser.grab().toImage();

        QLabel* strip = nullptr;
        for (QLabel* l : chooser.findChildren<QLabel*>())
            if (l->text() == QLatin1String("COMPANY LIST"))
                strip = l;
        QVERIFY(strip);
        // The strip's palette, fill, margin and indent are reset, so the style sheet alone gives
        // its colour and its 4px padding.
        strip->setPalette(QPalette());
        strip->setAutoFillBackground(false);
        strip->setMargin(0);
        strip->setIndent(-1);
        strip->setStyleSheet(QStringLiteral("background-color: %1; color: white; padding: 4px;")
                                 .arg(WindowColours::rgb(WindowColours::TitleStripBackground)));
        for (QPushButton* b : {chooser.cmdSave(), chooser.cmdExit()}) {
            // The buttons are likewise reset to the default palette and given the face colour by a
            // style sheet.
            b->setPalette(QPalette());
            b->setStyleSheet(QStringLiteral("background-color: %1;").arg(WindowColours::rgb(WindowColours::ButtonFace)));
        }
        // The images must match pixel for pixel.
        QCOMPARE(chooser.grab().toImage(), painted);
    }

    void restoreAndCustomCalendarStatus()
    {
        // A non-empty flag shows the custom calendar status button.
        objPayrollSetup().setWithCustomCalendarStatus(QStringLiteral("1"));
        frmCompanySetup* w = openWindow();
        QVERIFY(!w->cmdCustomCalendarStatus()->isHidden());
        const QString restoreQuestion = QStringLiteral(
            "Make sure you're done with all the Annual Tax Reports of the previous year before doing this option. "
            "Are you sure you want to restore the Tax Location now?");
        const QStringList& ran = t_->recordStatements();
        ScriptedMessages box;
        // The restore question is answered No and then Yes; the Yes is followed by the restore's
        // message, and a later message comes from the calendar button when no calendar window is
        // registered.
        box.expect(restoreQuestion, 4 | MessageFlags::DefaultButton2, Title, MessageResult::No)
            .expect(restoreQuestion, 4 | MessageFlags::DefaultButton2, Title, MessageResult::Yes)
            .expect(QStringLiteral("Cuurent Tax data has been succesfully restored. View Alphalist to check and confirm."),
                    0, QStringLiteral("Velmor Program"))
            .expect(QStringLiteral("Not yet available."), 0, QStringLiteral("Kestrin"));
        QTest::mouseClick(w->cmdRestoreTaxLocation(), Qt::LeftButton);
        // The No answer runs no statement.
        QVERIFY(ran.isEmpty());
        QTest::mouseClick(w->cmdRestoreTaxLocation(), Qt::LeftButton);
        // The Yes answer runs the restore procedure as its first statement.
        QCOMPARE(ran.value(0), QStringLiteral("sp_RestoreCurrentTaxData"));
        // The restore sets date box 9 to December 31 of the current year.
        const QString yearEnd = QStringLiteral("12/31/%1").arg(QDate::currentDate().year());
        QCOMPARE(w->dtpFileValue(9)->Text(), yearEnd);
        // The date set by the restore does not count as an edit, so Save stays disabled.
        QVERIFY(!w->cmdSave()->isEnabled());
        QTest::mouseClick(w->cmdCustomCalendarStatus(), Qt::LeftButton);
        QVERIFY2(box.done(), qPrintable(box.problems().join('\n')));

        // With the window in the catalogue, the button shows it modally, the profile hidden meanwhile.
        struct CalendarWindow final : MenuWindow {
            // The profile window whose frame visibility is checked, and the list that records each
            // Show call.
            QWidget* profile;
            QStringList* trace;
            CalendarWindow(QWidget* p, QStringList* t) : profile(p), trace(t) {}
            void Hide() override {}
            void Unload() override {}
            // Each Show records whether it was modal and whether the profile's frame was visible
            // at that moment.
            void Show(bool modal) override
            {
                *trace << QStringLiteral("Show modal=%1 profile shown=%2").arg(modal).arg(Windows::frameOf(profile)->isVisible());
            }
            void SetCaption(const QString&) override {}
            QVariant Property(const QString&) const override { return {}; }
            void SetProperty(const QString&, const QVariant&) override {}
        };
        QStringList trace;
        // The window is registered under the name the calendar button looks up, so the button now
        // shows it instead of saying it is not yet available.
        WindowCatalogue::Register(QStringLiteral("frmCustomCalendarStatus"), std::make_unique<CalendarWindow>(w, &trace));
        QTest::mouseClick(w->cmdCustomCalendarStatus(), Qt::LeftButton);
        // Exactly one modal Show happened, and the profile was hidden while it ran.
        QCOMPARE(trace, QStringList{QStringLiteral("Show modal=1 profile shown=0")});
        // The profile's frame is visible again once the modal window returns.
        QVERIFY(Windows::frameOf(w)->isVisible());
    }
};

// These tests show widgets, so they run under a full GUI application.
QTEST_MAIN(tst_frmcompanysetup)
#include "tst_frmcompanysetup.moc"
