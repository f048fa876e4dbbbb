// The history windows as a clerk uses them, keyboard only, inside the main window on an empty
// database whose code lists were just given their first codes: each window saves a row, picks,
// edits and deletes one by keys, refuses a code its list lacks, keeps its count with its rows,
// and asks before typed input is dropped by Esc, Close or the main window's Exit. The window's
// own Alt keys and F2 act, ahead of the main window's menu.
#include "app/ProgramWiring.h"
#include "employee/EmployeeListData.h"
#include "employee/clsEmployeeProfile.h"
#include "startup/ProgramLists.h"
#include "history/frmExamination.h"
#include "history/frmExaminationFile.h"
#include "history/frmTraining.h"
#include "history/frmTrainingFile.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/InlineListWindow.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"
#include "support/ProgramConnection.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WindowFit.h"
#include "support/WindowTestCase.h"
#include "support/WhenModal.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace {

const QString NotSaved = QStringLiteral("File has not been saved. Do you wish to exit?");

QWidget* focused()
{
    return QApplication::focusWidget();
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
}

// Types into a box as a clerk would after moving to it: the whole text replaced.
void type(QWidget* window, const QString& name, const QString& value)
{
    auto* box = window->findChild<QLineEdit*>(name);
    QVERIFY2(box, qPrintable(name));
    box->setFocus();
    box->selectAll();
    if (auto* date = qobject_cast<DateBox*>(box)) {
        date->setCursorPosition(0);
        QTest::keyClicks(box, QString(value).remove(QLatin1Char('/')));
    } else {
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, value);
    }
}

QString text(QWidget* window, const QString& name)
{
    auto* box = window->findChild<QLineEdit*>(name);
    return box ? box->text() : QStringLiteral("<no %1>").arg(name);
}

QString description(QWidget* window, const QString& codeBox)
{
    QString label = codeBox;
    label.replace(QLatin1String("txtFileValue"), QLatin1String("lblDescription"));
    auto* l = window->findChild<QLabel*>(label);
    return l ? l->text() : QStringLiteral("<no %1>").arg(label);
}

// A window of the main window's area by its name, opened for one employee from the catalogue.
QWidget* openFor(const QString& name, const QString& empnum)
{
    MenuWindow* window = WindowCatalogue::Find(name);
    if (!window)
        return nullptr;
    window->SetProperty(QStringLiteral("ViewMode"), 0);
    window->SetProperty(QStringLiteral("ModeKey"), empnum);
    window->Show(false);
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name && w->isVisible()) {
            w->activateWindow();
            return w;
        }
    return nullptr;
}

} // namespace

class tst_historykeyboard : public WindowTestCase {
    Q_OBJECT

    std::unique_ptr<frmMainMDIPersonnel> main_;

private slots:
    void initTestCase()
    {
        registerProgramWindows();
    }
    void init()
    {
        startWindowTest();
        run("EmployeeNameSave", {"000101", "CRUZ", "ANA", "MARIA", "ER"});
        // A clerk with the File and Setup menus, whose Setup menu has the Alt+S of "&Setup".
        LoggedEmployeeCode = QStringLiteral("CLERK");
        for (const char* code : {"KEYFILE", "KEYSETUP", "KEYPERSONNELBUILDFILE"})
            run("sp_Personnel_SaveUserSettings", {"CLERK", code, "1"});
        main_ = std::make_unique<frmMainMDIPersonnel>();
        main_->BuildPersonnelMenu();
        main_->resize(1024, 768);
        main_->show();
        QApplication::setActiveWindow(main_.get());
        QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    }
    void cleanup()
    {
        Windows::Unload<frmTrainingFile>();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main_.get() && w->isVisible() && w->parentWidget() == main_.get())
                w->close();
        main_->UnloadFromProgram();
        main_.reset();
        const QString problems = endWindowTest<>();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // The four inline lists: Add, a refused code, two saves, arrows pick, an edit kept through
    // Esc, Close and Exit, then saved; Ctrl+D removes the picked row.
    void inlineListsByKeyboard_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("saveKey");   // with Alt: "&Save"; else the button's F2
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("savedMessage");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("editBox");
        QTest::addColumn<QString>("editValue");
        QTest::newRow("medical record")
            << "frmMedicalRecord" << int(CodeList::objMedType) << (Qt::ALT | Qt::Key_S).toCombined()
            << "Invalid Record Code. Please check." << "MedicalRecord" << "MedicalRecord entry has been successfully saved."
            << " List of MedRec (%1)" << "dtpFileValue(1)" << "05/06/2024";
        QTest::newRow("education")
            << "frmEducation" << int(CodeList::objEducCode) << (Qt::ALT | Qt::Key_S).toCombined() << "Invalid Level Code. Please check."
            << "Education" << "Education entry has been successfully saved." << " List of Educ (%1)" << "dtpFileValue(1)"
            << "2020";
        QTest::newRow("membership")
            << "frmMembership" << int(CodeList::objClubs) << (Qt::ALT | Qt::Key_S).toCombined()
            << "Invalid Association Code. Please check." << "Membership" << "Membership entry has been successfully saved."
            << " List of Mem (%1)" << "dtpFileValue(1)" << "05/06/2024";
        QTest::newRow("accomplishment")
            << "frmAccomp" << int(CodeList::objAccomp) << int(Qt::Key_F2)
            << "Please enter the NAME and valid DATE of the Accomplishment." << "Accomplishment"
            << "Accomplishment has been successfully saved." << " List of Accomplishments " << "dtpFileValue(0)"
            << "05/06/2024";
    }
    void inlineListsByKeyboard()
    {
        QFETCH(QString, window);
        QFETCH(int, list);
        QFETCH(int, saveKey);
        QFETCH(QString, refused);
        QFETCH(QString, subject);
        QFETCH(QString, savedMessage);
        QFETCH(QString, count);
        QFETCH(QString, editBox);
        QFETCH(QString, editValue);
        LookupList& codes = ProgramLists()(CodeList(list));
        codes.addItem("C1", "FIRST");
        codes.addItem("C2", "SECOND");
        auto* w = qobject_cast<InlineListWindow*>(openFor(window, "000101"));
        QVERIFY(w);
        // The window fits the main window's screen, every text of it shows whole, and a code
        // box shows a code whole.
        const QStringList unfit = WindowFitProblems(w, QRect(main_->mapToGlobal(QPoint()), main_->size()));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
        auto* shownCode = w->findChild<QLineEdit*>(QStringLiteral("txtFileValue(7)"));
        QVERIFY(shownCode);
        shownCode->setText(QStringLiteral("AWD15"));
        QVERIFY(TextFit::fits(shownCode));
        shownCode->clear();
        const QString title = w->logic().table().messageTitle;
        const QString codeBox = QStringLiteral("txtFileValue(7)");
        auto counted = [&](int n) { return count.contains("%1") ? count.arg(n) : count; };
        auto frameTitle = [&] { return w->findChild<QGroupBox*>("fmeList")->title(); };
        auto rows = [&] { return w->logic().listRows().rowCount(); };
        auto save = [&] { press(saveKey & ~Qt::KeyboardModifierMask, Qt::KeyboardModifiers(saveKey & Qt::KeyboardModifierMask)); };
        QCOMPARE(frameTitle(), counted(0));

        // A typed code shows its description on leaving the box; one its list lacks is refused.
        w->findChild<QWidget*>(codeBox)->setFocus();
        press(Qt::Key_A, Qt::ControlModifier);
        type(w, codeBox, "FLU");
        press(Qt::Key_Tab);
        QCOMPARE(description(w, codeBox), QStringLiteral("UNKNOWN"));
        messages_->expect(refused, 0, title);
        save();
        QVERIFY(!QApplication::activePopupWidget());   // the window's key, not the main menu's
        QCOMPARE(focused()->objectName(), codeBox);
        QCOMPARE(run(w->logic().table().listProcedure, {"000101"}).rowCount(), 0);

        for (const char* code : {"C1", "C2"}) {
            if (QLatin1String(code) == QLatin1String("C2"))
                press(Qt::Key_A, Qt::ControlModifier);
            type(w, codeBox, code);
            press(Qt::Key_Tab);
            QCOMPARE(description(w, codeBox), QLatin1String(code) == QLatin1String("C1") ? "FIRST" : "SECOND");
            messages_->expect(savedMessage, 0, title);
            save();
        }
        QCOMPARE(rows(), 2);
        QCOMPARE(frameTitle(), counted(2));

        // The save left the focus in the grid: the arrows pick, as a click does.
        QCOMPARE(focused(), static_cast<QWidget*>(w->grid()));
        const QString codeColumn = w->logic().table().fields[0].codeColumn;
        auto removeButton = w->findChild<QPushButton*>(w->logic().table().removeButton.name);
        QVERIFY(!removeButton->isEnabled());
        press(Qt::Key_Down);
        QCOMPARE(text(w, codeBox), w->logic().listRows().text(1, codeColumn));
        QVERIFY(removeButton->isEnabled());
        press(Qt::Key_Up);
        QCOMPARE(text(w, codeBox), w->logic().listRows().text(0, codeColumn));
        const QString picked = text(w, codeBox);

        // Typed input is kept through Esc, Close and the main window's Exit answered No.
        type(w, editBox, editValue);
        QVERIFY(w->HoldsUnsavedEdits());
        messages_->expect(NotSaved, 4 | MessageFlags::DefaultButton2, title, MessageResult::No);
        press(Qt::Key_Escape);
        messages_->expect(NotSaved, 4 | MessageFlags::DefaultButton2, title, MessageResult::No);
        w->findChild<QPushButton*>("cmdExit")->click();
        messages_->expect("Are you sure you want to exit?", 4 | MessageFlags::DefaultButton2, "Velmor Program", MessageResult::Yes)
            .expect(NotSaved, 4 | MessageFlags::DefaultButton2, title, MessageResult::No);
        QVERIFY(!main_->close());
        QVERIFY(w->isVisible() && main_->isVisible());
        QCOMPARE(text(w, editBox), editValue);

        // Saved by its key, then removed by Ctrl+D: the count follows both.
        w->findChild<QWidget*>(editBox)->setFocus();
        messages_->expect(savedMessage, 0, title);
        save();
        QVERIFY(!w->HoldsUnsavedEdits());
        QCOMPARE(rows(), 2);
        QCOMPARE(text(w, codeBox), picked);
        messages_->expect("Are you sure you want to remove this " + subject + "?", 4 | MessageFlags::DefaultButton2, title, MessageResult::Yes)
            .expect(subject + " has been successfully removed.", 0, title);
        press(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(rows(), 1);
        QCOMPARE(frameTitle(), counted(1));
        QVERIFY(w->logic().listRows().text(0, codeColumn) != picked);
    }

    // Trainings: the venue list the entry checks against; Ctrl+N, a refused venue, F2 saves;
    // the entry asks on Esc and on the main window's Exit; Return in the grid opens the row;
    // Ctrl+D deletes it.
    void trainingByKeyboard()
    {
        objTabulon->objTrainingTitle().addItem("T1", "FIRST AID");
        objTabulon->objTrainingVenue().addItem("V1", "MAIN HALL");
        objTabulon->objTrainingCon().addItem("C1", "RED CROSS");
        auto* list = qobject_cast<frmTraining*>(openFor("frmTraining", "000101"));
        QVERIFY(list);
        // The empty list's grid is disabled: the window's keys reach it all the same.
        QTest::keyClick(list->grid(), Qt::Key_N, Qt::ControlModifier);
        frmTrainingFile* entry = Windows::IfLoaded<frmTrainingFile>();
        QVERIFY(entry);
        QApplication::setActiveWindow(entry);
        const QString t = QStringLiteral("Employee Training File");
        type(entry, "dtpFileValue(0)", "03/01/2024");
        type(entry, "txtFileValue(1)", "T1");
        type(entry, "txtFileValue(2)", "ZZ");
        type(entry, "txtFileValue(3)", "C1");
        messages_->expect("Invalid Venue Code. Please check.", 64, t);
        press(Qt::Key_F2);
        QCOMPARE(focused()->objectName(), QStringLiteral("txtFileValue(2)"));
        type(entry, "txtFileValue(2)", "V1");
        press(Qt::Key_Tab);
        QCOMPARE(description(entry, "txtFileValue(2)"), QStringLiteral("MAIN HALL"));
        messages_->expect("Are you sure you want to save?", 4, t, MessageResult::Yes)
            .expect("Training File has been successfully saved.", 64, t);
        press(Qt::Key_F2);
        QCOMPARE(list->logic().rows().rowCount(), 1);

        type(entry, "txtFileValue(6)", "8");
        messages_->expect(NotSaved, 4 | MessageFlags::DefaultButton2, t, MessageResult::No);
        press(Qt::Key_Escape);
        QVERIFY(entry->isVisible());
        messages_->expect("Are you sure you want to exit?", 4 | MessageFlags::DefaultButton2, "Velmor Program", MessageResult::Yes)
            .expect(NotSaved, 4 | MessageFlags::DefaultButton2, t, MessageResult::No);
        QVERIFY(!main_->close());
        QVERIFY(entry->isVisible());
        QCOMPARE(text(entry, "txtFileValue(6)"), QStringLiteral("8"));
        messages_->expect(NotSaved, 4 | MessageFlags::DefaultButton2, t, MessageResult::Yes);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!Windows::IsLoaded<frmTrainingFile>());

        QTRY_VERIFY(list->isVisible());
        QApplication::setActiveWindow(main_.get());
        list->grid()->setFocus();
        press(Qt::Key_Return);
        entry = Windows::IfLoaded<frmTrainingFile>();
        QVERIFY(entry);
        QApplication::setActiveWindow(entry);
        QCOMPARE(text(entry, "txtFileValue(2)"), QStringLiteral("V1"));
        press(Qt::Key_Escape);   // nothing typed: no question
        QTRY_VERIFY(!Windows::IsLoaded<frmTrainingFile>());
        QTRY_VERIFY(list->isVisible());
        QApplication::setActiveWindow(main_.get());
        list->grid()->setFocus();
        messages_->expect("Are you sure you want to ERASE this file?", 4 | MessageFlags::DefaultButton2, "Employee Training", MessageResult::Yes)
            .expect("File has been successfully deleted.", 64, "Employee Training");
        press(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(run("sp_GetEmployeeTraining", {"000101"}).rowCount(), 0);
    }

    // Examinations: the venue list the entry checks against; the modal entry saves with Enter
    // on Save once its venue is listed, asks on Esc; the list's count follows the save and the
    // delete.
    void examinationByKeyboard()
    {
        objTabulon->objExamTitle().addItem("E1", "BOARD EXAM");
        objTabulon->objExamVenue().addItem("V1", "MANILA");
        auto* list = qobject_cast<frmExamination*>(openFor("frmExamination", "000101"));
        QVERIFY(list);
        auto frameTitle = [&] { return list->findChild<QGroupBox*>("fmeList")->title(); };
        QCOMPARE(frameTitle(), QStringLiteral(" List of Examination (0)"));
        const QString t = QStringLiteral("Employee Examination File");
        whenModal<frmExaminationFile>([&](frmExaminationFile& entry) {
            QApplication::setActiveWindow(&entry);
            type(&entry, "dtpFileValue(0)", "07/04/2024");
            type(&entry, "txtFileValue(1)", "E1");
            type(&entry, "txtFileValue(2)", "ZZ");
            messages_->expect("Invalid Venue Code. Please check.", 64, t);
            entry.saveButton()->setFocus();
            press(Qt::Key_Return);
            type(&entry, "txtFileValue(2)", "V1");
            entry.saveButton()->setFocus();
            messages_->expect("Are you sure you want to save?", 4, t, MessageResult::Yes)
                .expect("Examination File has been successfully saved.", 64, t);
            press(Qt::Key_Return);
            type(&entry, "txtFileValue(3)", "85");
            messages_->expect(NotSaved, 4 | MessageFlags::DefaultButton2, t, MessageResult::No);
            press(Qt::Key_Escape);
            QVERIFY(entry.isVisible());
            messages_->expect(NotSaved, 4 | MessageFlags::DefaultButton2, t, MessageResult::Yes);
            press(Qt::Key_Escape);
        });
        QTest::keyClick(list->grid(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(run("sp_GetEmployeeExamination", {"000101"}).rowCount(), 1);
        QCOMPARE(frameTitle(), QStringLiteral(" List of Examination (1)"));
        QApplication::setActiveWindow(main_.get());
        list->grid()->setFocus();
        messages_->expect("Are you sure you want to ERASE this file?", 4 | MessageFlags::DefaultButton2, "Employee Examination", MessageResult::Yes)
            .expect("File has been successfully deleted.", 64, "Employee Examination");
        press(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(run("sp_GetEmployeeExamination", {"000101"}).rowCount(), 0);
        QCOMPARE(frameTitle(), QStringLiteral(" List of Examination (0)"));
    }
};

QTEST_MAIN(tst_historykeyboard)
#include "tst_historykeyboard.moc"
