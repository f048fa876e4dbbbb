// The report parameters window and the master report picker on screen: the reset that comes
// only with an arrival from another window, Print/View handing the slots to the report with
// the export preset, the refusals, the authorization remarks, and the picker's hand-over.
#include "app/ProgramWiring.h"
#include "database/Statement.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/frmReportViewer.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/WindowCatalogue.h"
#include "reports/frmMasterReport.h"
#include "reports/frmReportOption.h"
#include "reports/ReportOptionTables.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"
#include "support/ScriptedLookup.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace T = ReportOptionTables;

namespace {

// A definition that reads a few of the window's slots.
const char* const Trainings = R"([parameters]
ReportTitle
Period
Employee
TrainingTitle
TrainingCategory
CompanyCode
[query]
SELECT Empnum FROM tbpMaster WHERE :Employee = '' OR Empnum = :Employee
[columns]
Empnum | No.
)";

// A pick list and a message box that are real windows: they take the focus while they are
// up and give it back when they close, as the program's own do.
class WindowedPicker final : public LookupPicker {
public:
    WindowedPicker() { previous_ = SetLookupPicker(this); }
    ~WindowedPicker() override { SetLookupPicker(previous_); }
    QString code;
    std::optional<QString> pick(const LookupPickRequest&) override
    {
        showDialog();
        return code;
    }
    static void showDialog()
    {
        QDialog d;
        d.setWindowTitle(QStringLiteral("pick"));
        QTimer::singleShot(0, &d, [&d] {
            (void)QTest::qWaitForWindowActive(&d);
            d.accept();
        });
        d.exec();
    }

private:
    LookupPicker* previous_ = nullptr;
};

class WindowedMessages final : public MessageService {
public:
    WindowedMessages() { previous_ = SetMessageService(this); }
    ~WindowedMessages() override { SetMessageService(previous_); }
    QStringList shown;
    int show(const QString& prompt, int, const QString&) override
    {
        shown << prompt;
        WindowedPicker::showDialog();
        return MessageResult::OK;
    }

private:
    MessageService* previous_ = nullptr;
};

bool activate(QWidget* w)
{
    QWidget* frame = Windows::frameOf(w);
    frame->activateWindow();
    return QTest::qWaitForWindowActive(frame);
}

} // namespace

class tst_ReportWindows : public QObject {
    Q_OBJECT

    QTemporaryDir program_;
    std::unique_ptr<TestDatabase> t_;

    void writeReport(const QString& name, const QString& text)
    {
        QFile f(program_.filePath(QStringLiteral("REPORTS/") + name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }

    frmReportOption& open(int code)
    {
        MenuWindow* w = WindowCatalogue::Find(QStringLiteral("frmReportOption"));
        w->SetProperty(QStringLiteral("ReportCode"), code);
        w->Show(false);
        frmReportOption& window = *Windows::IfLoaded<frmReportOption>();
        activate(&window);
        return window;
    }

    static QList<frmReportViewer*> viewers()
    {
        QList<frmReportViewer*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<frmReportViewer*>(w); v && v->isVisible())
                out << v;
        return out;
    }

private slots:
    void initTestCase()
    {
        QDir(program_.path()).mkpath(QStringLiteral("REPORTS"));
        SetAppPath(program_.path());
        writeReport(QStringLiteral("Trainings.rpt"), QString::fromUtf8(Trainings));
        RegisterProgramWindows();
    }

    void cleanupTestCase() { SetAppPath(QString()); }

    void init()
    {
        t_ = std::make_unique<TestDatabase>();
        objTabulon = std::make_unique<clsTabulon>(t_->db());
        objTabulon->objEmployeeStatus().addItem("1", "ACTIVE");
        objTabulon->objdepartment().addItem("ER", "EMERGENCY ROOM");
        objTabulon->objTrainingTitle().addItem("T1", "FIRST AID");
        objTabulon->objGender().addItem("F", "Female");
        for (const char* empnum : {"000101", "000102"})
            t_->db().run(Statement(QStringLiteral("EmployeeNameSave"))
                             .text(QString::fromLatin1(empnum)).text(QStringLiteral("CRUZ")).text(QStringLiteral("ANA"))
                             .text(QString()).text(QStringLiteral("ER")));
        LoggedEmployeeCode = QStringLiteral("HR1");
        t_->db().run(Statement(QStringLiteral("sp_Personnel_SaveUserRights")).text(LoggedEmployeeCode).text("*").text("*").text("1"));
    }

    void cleanup()
    {
        for (frmReportViewer* v : viewers())
            v->close();
        Windows::Unload<frmReportOption>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        objTabulon.reset();
        t_.reset();
    }

    // The age boxes take digits only: a letter, point, comma, sign or blank typed is dropped;
    // Backspace still works.
    void ageBoxesTakeDigitsOnly()
    {
        frmReportOption& w = open(3);
        const FormBuilder& f = w.form();
        f.option(T::AgeOption + 1)->click();
        for (int end = 0; end < 2; ++end) {
            QLineEdit* box = f.text(T::AgeFrom + end);
            QVERIFY(box->isEnabled());
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("2a5.5,-3 "));
            QCOMPARE(box->text(), QStringLiteral("2553"));
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->text(), QStringLiteral("255"));
        }
    }

    // Alt with a letter no button of the window carries types nothing: Alt+P leaves the status
    // code as it was (it had read "P" while its description still said ACTIVE).
    void altKeysTypeNothing()
    {
        frmReportOption& w = open(3);
        QLineEdit* status = w.form().text(1);
        QVERIFY(status->isEnabled());
        const QString before = status->text();
        status->setFocus();
        status->setCursorPosition(status->text().size());
        QTest::keyClick(status, Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(status, Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(status->text(), before);
        QTest::keyClick(status, Qt::Key_2);   // typing still types
        QCOMPARE(status->text(), before + QStringLiteral("2"));
    }

    // Lists, message boxes and the viewer the window opened give the focus back without a
    // reset; coming back from another window resets the general filters and applies the entry.
    void resetsOnlyWhenComingFromAnotherWindow()
    {
        frmReportOption& w = open(3);   // its file is not written yet
        if (!QApplication::activeWindow())
            QSKIP("this platform activates no window");
        const FormBuilder& f = w.form();
        QCOMPARE(w.windowTitle(), QStringLiteral("REPORT OF EMPLOYEE DEPENDENTS"));
        QCOMPARE(f.text(1)->text(), QStringLiteral("1"));
        QCOMPARE(f.description(1)->text(), QStringLiteral("ACTIVE"));
        QVERIFY(!f.text(0)->isEnabled());

        WindowedPicker picker;
        picker.code = QStringLiteral("ER");
        f.listButton(2)->click();
        QCOMPARE(f.text(2)->text(), QStringLiteral("ER"));
        QCOMPARE(f.description(2)->text(), QStringLiteral("EMERGENCY ROOM"));
        f.option(T::optionOf(0) + 1)->click();
        QTest::keyClicks(f.text(0), QStringLiteral("000101"));
        f.text(6)->setText(QStringLiteral("F"));
        activate(&w);
        QCOMPARE(f.text(2)->text(), QStringLiteral("ER"));

        WindowedMessages messages;
        w.printButton()->click();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].contains(QStringLiteral("DEPENDENTS.RPT")));
        activate(&w);
        QCOMPARE(f.text(0)->text(), QStringLiteral("000101"));
        QCOMPARE(f.text(2)->text(), QStringLiteral("ER"));

        writeReport(QStringLiteral("DEPENDENTS.RPT"), QString::fromUtf8(Trainings));
        w.printButton()->click();
        QCOMPARE(viewers().size(), 1);
        (void)QTest::qWaitForWindowActive(viewers().first());
        viewers().first()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        activate(&w);
        QCOMPARE(f.text(0)->text(), QStringLiteral("000101"));
        QCOMPARE(f.text(2)->text(), QStringLiteral("ER"));

        QWidget other;
        other.show();
        QVERIFY(activate(&other));
        QVERIFY(activate(&w));
        QCOMPARE(f.text(0)->text(), QString());
        QVERIFY(!f.text(0)->isEnabled());
        QVERIFY(f.option(T::optionOf(0))->isChecked());
        QCOMPARE(f.text(2)->text(), QString());
        QCOMPARE(f.description(2)->text(), QString());
        QCOMPARE(f.text(1)->text(), QStringLiteral("1"));
        QVERIFY(f.option(T::optionOf(1) + 1)->isChecked());
        QCOMPARE(f.text(6)->text(), QStringLiteral("F"));   // the other tabs keep theirs
    }

    // Inside the main window the frame tells of the activation: the first showing applies the
    // entry, a list the window opened keeps the filters, another window of the area resets them.
    void framedInTheMainWindow()
    {
        QMainWindow main;
        auto* area = new QMdiArea;
        main.setCentralWidget(area);
        main.resize(1000, 700);
        main.show();
        if (!QTest::qWaitForWindowActive(&main))
            QSKIP("this platform activates no window");
        MainWindowArea::Set(&main, area);
        QMdiSubWindow* other = area->addSubWindow(new QLabel(QStringLiteral("another window")));
        other->show();
        frmReportOption& w = open(2);
        QCOMPARE(w.windowTitle(), QStringLiteral("REPORT OF EMPLOYEE ACCOMPLISHMENTS"));
        QVERIFY(qobject_cast<QMdiSubWindow*>(w.parentWidget()));
        const FormBuilder& f = w.form();
        QCOMPARE(f.text(1)->text(), QStringLiteral("1"));
        WindowedPicker picker;
        picker.code = QStringLiteral("ER");
        f.listButton(2)->click();
        QCoreApplication::processEvents();
        QCOMPARE(f.text(2)->text(), QStringLiteral("ER"));
        area->setActiveSubWindow(other);
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w.parentWidget()));
        QCOMPARE(f.text(2)->text(), QString());
        MainWindowArea::Set(nullptr, nullptr);
    }

    // Print/View hands the report the values it names, opens the viewer under the catalogue's
    // title and presets the export.
    void printViewRunsTheCataloguesFile()
    {
        ScriptedMessages messages;   // an unexpected box fails instead of waiting
        SelectedCompanyCode = QStringLiteral("B");
        frmReportOption& w = open(1);
        const FormBuilder& f = w.form();
        ScriptedLookup lookup;
        lookup.pick(QStringLiteral("objTrainingTitle"), QStringLiteral("T1"));
        f.listButton(11)->click();
        f.option(T::InternalCategory + 1)->click();
        f.option(T::DateOption + 1)->click();
        f.date(T::RangeFrom)->setDate(QDate(2024, 1, 1));
        f.date(T::RangeFrom + 1)->setDate(QDate(2024, 6, 30));
        w.PrintView();
        SelectedCompanyCode.clear();
        QCOMPARE(viewers().size(), 1);
        QCOMPARE(viewers().first()->windowTitle(), QStringLiteral("REPORT OF EMPLOYEE TRAININGS"));
        const auto report = objReport();
        const auto value = [&](const char* name) { return report->parameterValue(QLatin1String(name)).toString(); };
        QCOMPARE(value("ReportTitle"), QStringLiteral("REPORT OF EMPLOYEE TRAININGS"));
        QCOMPARE(value("Period"), QStringLiteral("FROM 01/01/2024 TO 06/30/2024"));
        QCOMPARE(value("TrainingTitle"), QStringLiteral("T1"));
        QCOMPARE(value("TrainingCategory"), QStringLiteral("1"));
        QCOMPARE(value("CompanyCode"), QStringLiteral("B"));
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
    }

    // The list buttons by keys: Tab reaches a box's button; F3 on the buttons of the employee,
    // status, department and report group filters opens their list, on another button and in
    // a code box nothing; Enter on any list button runs Print/View; Esc there closes.
    void listButtonKeys()
    {
        ScriptedMessages messages;
        frmReportOption& w = open(1);
        if (!QApplication::activeWindow())
            QSKIP("this platform activates no window");
        const FormBuilder& f = w.form();
        ScriptedLookup lookup;
        lookup.pick(QStringLiteral("objEmployee"), QStringLiteral("000102"))
            .pick(QStringLiteral("objdepartment"), QStringLiteral("ER"));
        f.option(T::optionOf(0) + 1)->click();
        f.text(0)->setFocus();
        QTest::keyClick(f.text(0), Qt::Key_F3);   // no F3 of the box's own
        QCOMPARE(f.text(0)->text(), QString());
        QTest::keyClick(f.text(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.listButton(0)));
        const struct { int box; QString code; } presses[] = {{0, QStringLiteral("000102")}, {2, QStringLiteral("ER")}, {11, QString()}};
        for (const auto& press : presses) {
            f.listButton(press.box)->setFocus();
            QTest::keyClick(f.listButton(press.box), Qt::Key_F3);
            QCOMPARE(f.text(press.box)->text(), press.code);
        }
        QCOMPARE(lookup.shown().size(), 2);
        QVERIFY2(lookup.problems().isEmpty(), qPrintable(lookup.problems().join(QLatin1Char('\n'))));

        QTest::keyClick(f.listButton(11), Qt::Key_Return);
        QCOMPARE(viewers().size(), 1);
        viewers().first()->close();
        QVERIFY(activate(&w));
        f.listButton(2)->setFocus();
        QTest::keyClick(f.listButton(2), Qt::Key_Escape);
        QTRY_VERIFY(!Windows::IfLoaded<frmReportOption>() || !Windows::frameOf(&w)->isVisible());
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
    }

    void codesWithoutAReportAreRefused()
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("There is no report under this menu entry."), MessageFlags::Exclamation,
                        QStringLiteral("Velmor Program"));
        open(5);
        frmReportOption& w = open(67);   // a second key while the window is open applies at once
        QCOMPARE(w.windowTitle(), QStringLiteral("SERVICE RECORDS"));
        w.PrintView();
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QVERIFY(viewers().isEmpty());
    }

    // Under the authorization, a pick of the employee opens and reads the remarks; leaving
    // the box keeps what changed. A typed number reads nothing.
    void authorizationRemarksOfThePickedEmployee()
    {
        ScriptedMessages messages;
        t_->db().run(Statement(QStringLiteral("sp_SaveEmployeeAuthorization")).text(QStringLiteral("000102")).text(QStringLiteral("On leave")));
        frmReportOption& w = open(101);
        const FormBuilder& f = w.form();
        QPlainTextEdit* remarks = w.remarksBox();
        QVERIFY(!remarks->parentWidget()->isEnabled());
        f.option(T::optionOf(0) + 1)->click();
        f.text(0)->setText(QStringLiteral("000102"));
        QVERIFY(!remarks->parentWidget()->isEnabled());
        ScriptedLookup lookup;
        lookup.pick(QStringLiteral("objEmployee"), QStringLiteral("000102"));
        f.listButton(0)->click();
        QVERIFY(remarks->parentWidget()->isEnabled());
        QCOMPARE(remarks->toPlainText(), QStringLiteral("On leave"));

        w.strip(0)->setCurrentIndex(T::OthersPage);
        remarks->setFocus();
        remarks->setPlainText(QStringLiteral("Back at work"));
        f.text(0)->setFocus();   // leaves the box
        w.strip(0)->setCurrentIndex(0);
        f.text(0)->setFocus();
        QCoreApplication::processEvents();
        const Recordset rs = t_->db().run(Statement(QStringLiteral("EmployeeAuthorizationRemarks")).text(QStringLiteral("000102")));
        QCOMPARE(rs.text(0, QStringLiteral("Remarks")), QStringLiteral("Back at work"));
        QVERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
    }

    // The picker opens with the keyboard on its first list (not on the tab bar); a list with one
    // field can be ticked; Print/View hands 145 or 146 and the ticked value to the report
    // parameters window, which opens on that code.
    void masterReportHandsOnItsChoice()
    {
        ScriptedMessages messages;
        {
            frmMasterReport picker;
            picker.record().SetFields(2, {{QStringLiteral("Gender"), QStringLiteral("GenderCode"), false}});
            picker.record().SetFields(0, {{QStringLiteral("TIN"), QStringLiteral("TIN"), true},
                                          {QStringLiteral("PRC"), QStringLiteral("PRCNumber"), false}});
            picker.ShowFields();
            picker.show();
            QVERIFY(QTest::qWaitForWindowExposed(&picker));
            QCOMPARE(picker.focusWidget(), static_cast<QWidget*>(picker.list(0)));
            QCOMPARE(picker.record().SelectedValue(), QStringLiteral("TIN"));   // the row marked ticked
            picker.tabs()->setCurrentIndex(2);
            FlexGrid* grid = picker.list(2);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
            QCOMPARE(picker.record().SelectedValue(), QStringLiteral("GenderCode"));
            QCOMPARE(grid->TextMatrix(1, 0), QStringLiteral("\u2611"));
            QCOMPARE(picker.list(0)->TextMatrix(1, 0), QStringLiteral("\u2610"));   // one tick, in every list
        }
        for (const bool byDepartment : {false, true}) {
            Windows::Unload<frmReportOption>();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            whenModal<frmMasterReport>([byDepartment](frmMasterReport& picker) {
                if (byDepartment)
                    picker.findChild<QRadioButton*>(QStringLiteral("Option(1)"))->click();
                picker.record().Tick(3, 0);   // "Dates": Birth Date
                picker.printButton()->click();
            });
            WindowCatalogue::Find(QStringLiteral("frmMasterReport"))->Show(true);
            frmReportOption* w = Windows::IfLoaded<frmReportOption>();
            QVERIFY(w);
            activate(w);
            QCOMPARE(Windows::PropertiesOf<frmReportOption>().ReportCode, byDepartment ? 146 : 145);
            QCOMPARE(w->remarksBox()->toPlainText(), QStringLiteral("BirthDate"));
            QCOMPARE(objReportOption().ReportTitle(),
                     byDepartment ? QStringLiteral("LIST OF EMPLOYEE BY DEPARTMENT") : QStringLiteral("LIST OF EMPLOYEE"));
        }
    }
};

QTEST_MAIN(tst_ReportWindows)
#include "tst_reportwindows.moc"
