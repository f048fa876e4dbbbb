// Every window of the catalogue, and the dialogs its windows open, at 1024x768 with the
// program's style on the sample data: its frame fits the screen, every button lies inside it,
// and every caption, heading, frame title, tab, button and box shows its text whole.
#include "app/ProgramWiring.h"
#include "employee/EmployeeListData.h"
#include "employee/clsEmployeeProfile.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "platform/lookup/LookupPicker.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "positions/frmBuildPosition.h"
#include "positions/frmNOSI.h"
#include "positions/frmPositionItemManager.h"
#include "platform/ui/FlexGrid.h"
#include "startup/modPersonnel.h"
#include "support/TestDatabase.h"
#include "support/WindowFit.h"
#include "timepay/clsAllowanceEntry.h"
#include "timepay/frmAllowanceFile.h"
#include "timepay/frmDeleteAllowance.h"
#include "tools/SampleData.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

const QRect Screen(0, 0, 1024, 768);
const QString Empnum = QStringLiteral("000001");

// Every question answered as Esc would, every list given up: the windows open as they can.
class Unattended final : public MessageService, public LookupPicker {
public:
    Unattended() : messages_(SetMessageService(this)), picker_(SetLookupPicker(this)) {}
    ~Unattended() override
    {
        SetMessageService(messages_);
        SetLookupPicker(picker_);
    }
    int show(const QString&, int flags, const QString&) override
    {
        return (flags & 0x7) == 0 ? MessageResult::OK : (flags & 0x7) == 4 ? MessageResult::No : MessageResult::Cancel;
    }
    std::optional<QString> pick(const LookupPickRequest&) override { return std::nullopt; }

private:
    MessageService* messages_;
    LookupPicker* picker_;
};

QList<QWidget*> shownWindows(const QWidget* main)
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && !qobject_cast<QMenu*>(w) && !w->inherits("QTipLabel"))
            windows << w;
    if (QMdiArea* area = main->findChild<QMdiArea*>())
        for (QMdiSubWindow* sub : area->subWindowList())
            if (sub->isVisible() && sub->widget())
                windows << sub->widget();
    return windows;
}

} // namespace

class tst_windowsfit : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> t_;
    std::unique_ptr<frmMainMDIPersonnel> main_;
    std::unique_ptr<Unattended> unattended_;
    QStringList problems_;

    // Runs `open`; a modal window it shows is checked while it is up, then closed; a window
    // it leaves on the screen is checked after it, then closed.
    void checkWhileOpen(const QString& name, const std::function<void()>& open)
    {
        const QList<QWidget*> before = shownWindows(main_.get());
        QPointer<QTimer> poll = new QTimer;
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, poll, [this, name, poll] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<QMessageBox*>(modal))
                return;
            poll->stop();
            QTest::qWait(50);
            for (const QString& p : WindowFitProblems(modal, Screen))
                problems_ << name + QStringLiteral(": ") + p;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        });
        poll->start();
        open();
        delete poll;
        QTest::qWait(50);
        for (QWidget* w : shownWindows(main_.get())) {
            if (before.contains(w))
                continue;
            for (const QString& p : WindowFitProblems(w, Screen))
                problems_ << name + QStringLiteral(": ") + p;
        }
    }

    void closeAll()
    {
        for (QWidget* w : shownWindows(main_.get()))
            Windows::frameOf(w)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        ProgramStyle::install();
        UseEmployeeRecordForListForms();
        RegisterProgramWindows();
        t_ = std::make_unique<TestDatabase>();
        SampleDataOptions options;
        options.employees = 12;
        GenerateSampleData(t_->db(), options);
        objTabulon = std::make_unique<clsTabulon>(t_->db());
        LoggedEmployeeCode = QStringLiteral("HR0001");
        t_->db().run(Statement(QStringLiteral("sp_Personnel_SaveUserRights")).text(LoggedEmployeeCode).text("*").text("*").text("1"));
        unattended_ = std::make_unique<Unattended>();
        main_ = std::make_unique<frmMainMDIPersonnel>();
        main_->BuildPersonnelMenu();
        // The screen less the window manager's title bar over the main window.
        const int titleBar = main_->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        main_->setGeometry(0, titleBar, Screen.width(), Screen.height() - titleBar);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
        // Its frame, borders included, on the screen.
        const QMargins frame(main_->geometry().left() - main_->frameGeometry().left(),
                             main_->geometry().top() - main_->frameGeometry().top(),
                             main_->frameGeometry().right() - main_->geometry().right(),
                             main_->frameGeometry().bottom() - main_->geometry().bottom());
        main_->setGeometry(QRect(0, titleBar, Screen.width(), Screen.height() - titleBar) - frame);
        QCoreApplication::processEvents();
    }
    void cleanupTestCase()
    {
        closeAll();
        main_->UnloadFromProgram();
        main_.reset();
        unattended_.reset();
        ReleaseEmployeeProfile();
        objTabulon.reset();
        t_.reset();
    }
    void cleanup() { closeAll(); }

    void everyWindowFits_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : WindowCatalogue::Names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowFits()
    {
        QFETCH(QString, name);
        MenuWindow* window = WindowCatalogue::Find(name);
        QVERIFY(window);
        window->Unload();
        for (const char* property : {"ModeKey", "Empnum", "GetEmpnum"})
            window->SetProperty(QString::fromLatin1(property), Empnum);
        window->SetProperty(QStringLiteral("ViewMode"), 0);
        window->SetProperty(QStringLiteral("ReportCode"), 1);
        problems_.clear();
        checkWhileOpen(name, [window] { window->Show(false); });
        window->Unload();
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    }

    // The dialogs the list windows open, which the catalogue does not name.
    void dialogsFit_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::newRow("frmNOSI") << 0;
        QTest::newRow("frmAllowanceFile") << 1;
        QTest::newRow("frmDeleteAllowance") << 2;
        QTest::newRow("fmePositionFile") << 3;
        QTest::newRow("frmBuildPosition with holders") << 4;
    }
    void dialogsFit()
    {
        QFETCH(int, dialog);
        AllowanceGrant grant;
        grant.empnum = Empnum;
        grant.empName = QStringLiteral("DELA CRUZ, MARIA C.");
        grant.code = QStringLiteral("001");
        grant.description = QStringLiteral("SUBSISTENCE ALLOWANCE");
        grant.amount = QStringLiteral("1,500.00");
        grant.dateGranted = QStringLiteral("01/15/2024");
        grant.status = QStringLiteral("1 - ACTIVE");
        problems_.clear();
        const std::function<void()> open[] = {
            [] {
                Windows::PropertiesOf<frmNOSI>().Mode = QStringLiteral("ADD");
                frmNOSI::ShowModal(nullptr);
            },
            [this, grant] { frmAllowanceFile::Run(grant, main_.get()); },
            [this, grant] { frmDeleteAllowance::Run(grant, main_.get()); },
            // The plantilla manager's item frame, opened on the first item of the list.
            [] {
                frmPositionItemManager::Open();
                auto& w = Windows::Default<frmPositionItemManager>();
                QVERIFY(w.grdPositionList()->Rows() > 1);
                w.grdPositionList()->setRow(1);
                w.edit();
                QVERIFY(!w.findChild<QLineEdit*>(QStringLiteral("txtItem"))->text().isEmpty());
            },
            // The position build file showing the holders of the position that has the most.
            [this] {
                const Recordset positions = t_->db().run(Statement(QStringLiteral("sp_GetPositionSlot")));
                int most = -1;
                for (int r = 0; r < positions.rowCount(); ++r)
                    if (most < 0 || positions.text(r, 3).toInt() > positions.text(most, 3).toInt())
                        most = r;
                QVERIFY(most >= 0 && positions.text(most, 3).toInt() > 0);
                frmBuildPosition::Open();
                auto& w = Windows::Default<frmBuildPosition>();
                w.txtFileValue(0)->setText(positions.text(most, 0));
                w.LoadPositionByCode();
                QVERIFY(w.grdMain()->Rows() > 1);
                // Every column lies within the grid, the last (Date Employed) too.
                int used = 0;
                for (int c = 0; c < w.grdMain()->Cols(); ++c)
                    used += w.grdMain()->isColumnHidden(c) ? 0 : w.grdMain()->columnWidth(c);
                QVERIFY2(used <= w.grdMain()->fillWidth(), qPrintable(QStringLiteral("%1 of %2").arg(used).arg(w.grdMain()->fillWidth())));
            },
        };
        checkWhileOpen(QString::fromLatin1(QTest::currentDataTag()), open[dialog]);
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_windowsfit)
#include "tst_windowsfit.moc"
