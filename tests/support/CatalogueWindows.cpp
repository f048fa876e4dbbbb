/*
 * Drives the program's windows unattended for tests. start builds a sample database, installs
 * Unattended to answer every message and lookup, and shows the main window sized to a 1024 by 768
 * screen; finish undoes this in reverse. whileShown opens a named window, either from the menu
 * catalogue or by an opened window's step from its parent, and hands it to a callback once.
 * whileOpen does the opening: a 20 ms poll catches a modal window that blocks the open call,
 * windows left up afterwards are handed too, and while a window is handed a watch closes any other
 * modal that appears.
 */
#include "support/CatalogueWindows.h"

#include "app/ProgramWiring.h"
#include "database/DateText.h"
#include "employee/EmployeeListData.h"
#include "employee/clsEmployeeProfile.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"
#include "support/FullLengthTexts.h"
#include "support/OpenedWindows.h"
#include "support/TestDatabase.h"
#include "tools/SampleData.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QtTest>

const QRect CatalogueWindows::Screen(0, 0, 1024, 768);
const QString CatalogueWindows::Empnum = QStringLiteral("000003");

// Takes over the message service and lookup picker, keeping the ones it replaced; the destructor
// puts them back, so nested Unattended objects must end in reverse order.
Unattended::Unattended() : messages_(SetMessageService(this)), picker_(SetLookupPicker(this)) {}

Unattended::~Unattended()
{
    SetMessageService(messages_);
    SetLookupPicker(picker_);
}

int Unattended::show(const QString& prompt, int flags, const QString&)
{
    prompts_ << prompt;
    flags_ << flags;
    // The low three bits of flags pick the buttons. Without yesToAll a YesNo box answers No and a
    // YesNoCancel box Cancel, so prompts are declined; with it they answer Yes. Any other button
    // set answers Cancel, or OK with yesToAll.
    const int buttons = flags & 0x7;
    if (buttons == MessageFlags::OKOnly)
        return MessageResult::OK;
    if (buttons == MessageFlags::YesNo || buttons == MessageFlags::YesNoCancel)
        return yesToAll ? MessageResult::Yes : buttons == MessageFlags::YesNo ? MessageResult::No : MessageResult::Cancel;
    return yesToAll ? MessageResult::OK : MessageResult::Cancel;
}

namespace {

// A modal window other than those handed over (and a message box) is closed as soon as it is up.
bool closeModal(const QList<QPointer<QWidget>>& keep)
{
    // Message boxes and windows in keep are left up; the result tells callers whether a window was
    // closed, which they count.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || keep.contains(modal) || qobject_cast<QMessageBox*>(modal))
        return false;
    // A dialog is rejected so its exec call returns Rejected.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    return true;
}

} // namespace

CatalogueWindows::CatalogueWindows() = default;
CatalogueWindows::~CatalogueWindows() = default;

void CatalogueWindows::start(bool fullLengthTexts)
{
    ProgramStyle::install();
    UseEmployeeRecordForListForms();
    RegisterProgramWindows();
    // The database comes before the sample data, tabulon and rights row that use it, and
    // Unattended before the main window, so any prompt while it is built is answered.
    t_ = std::make_unique<TestDatabase>();
    SampleDataOptions options;
    options.employees = 12;
    GenerateSampleData(t_->db(), options);
    // QVERIFY returns from start on failure, leaving the rest unbuilt; the fill must report more
    // than 20.
    if (fullLengthTexts)
        QVERIFY(FullLengthTexts::fill(t_->db()) > 20);
    objTabulon = std::make_unique<clsTabulon>(t_->db());
    LoggedEmployeeCode = QStringLiteral("HR0001");
    t_->db().run(Statement(QStringLiteral("sp_Personnel_SaveUserRights")).text(LoggedEmployeeCode).text("*").text("*").text("1"));
    // An overtime entry of the sample's current payroll date, which its list shows and opens.
    const QString payDate = QStringLiteral("06/15/2024");
    // With payDate 06/15/2024, the overtime day is three days earlier, 06/12/2024, from 17:00 to
    // 21:00.
    t_->db().run(Statement(QStringLiteral("sp_SaveEmployeeOvertime")).text(Empnum).text("NSD")
                     .text(DateText::fromDate(DateText::toDate(payDate).addDays(-3))).text("17:00").text("21:00").text("S")
                     .text(payDate).text("4").text("0"));
    unattended_ = std::make_unique<Unattended>();
    main_ = std::make_unique<frmMainMDIPersonnel>();
    main_->BuildPersonnelMenu();
    // The screen less the window manager's title bar over the main window.
    const int titleBar = main_->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // First placement: full screen width, and the screen height less the title bar, starting below
    // the title bar.
    main_->setGeometry(0, titleBar, Screen.width(), Screen.height() - titleBar);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    // Its frame, borders included, on the screen.
    const QMargins frame(main_->geometry().left() - main_->frameGeometry().left(),
                         main_->geometry().top() - main_->frameGeometry().top(),
                         main_->frameGeometry().right() - main_->geometry().right(),
                         main_->frameGeometry().bottom() - main_->geometry().bottom());
    // The frame is known only once shown. Its margins are each side of the frame less the client
    // area, and taking them off the rectangle shrinks the client so the whole frame fits below the
    // title bar.
    main_->setGeometry(QRect(0, titleBar, Screen.width(), Screen.height() - titleBar) - frame);
    QCoreApplication::processEvents();
}

void CatalogueWindows::finish()
{
    closeAll();
    // Reverse of start: windows close while Unattended still answers their prompts, then the main
    // window, profile and tabulon go before the database they read.
    main_->UnloadFromProgram();
    main_.reset();
    unattended_.reset();
    ReleaseEmployeeProfile();
    objTabulon.reset();
    t_.reset();
}

QList<QWidget*> CatalogueWindows::shownWindows() const
{
    QList<QWidget*> windows;
    // Menus and tooltip labels are top-level widgets but not windows; MDI children are listed by
    // their inner widget, not their subwindow.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main_.get() && w->isVisible() && !qobject_cast<QMenu*>(w) && !w->inherits("QTipLabel"))
            windows << w;
    if (QMdiArea* area = main_->findChild<QMdiArea*>())
        for (QMdiSubWindow* sub : area->subWindowList())
            if (sub->isVisible() && sub->widget())
                windows << sub->widget();
    return windows;
}

void CatalogueWindows::closeAll()
{
    // Any closing prompt is answered Yes or OK so no window stays open.
    unattended_->yesToAll = true;
    for (QWidget* w : shownWindows())
        Windows::frameOf(w)->close();
    // Windows scheduled for deletion are gone before returning, so a later shownWindows does not
    // list them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    unattended_->yesToAll = false;
}

MenuWindow* CatalogueWindows::prepare(const QString& name) const
{
    MenuWindow* window = WindowCatalogue::Find(name);
    if (!window)
        return nullptr;
    // Unloaded, then given the test employee for each employee property, view mode 0 and report
    // code 1, before it is shown.
    window->Unload();
    // The menu is chosen in the main window, the active window (a modal window closed before
    // gives the activation back to it only a moment later).
    main_->activateWindow();
    if (!QTest::qWaitForWindowActive(main_.get()))
        qWarning("the main window is not the active window");
    for (const char* property : {"ModeKey", "Empnum", "GetEmpnum"})
        window->SetProperty(QString::fromLatin1(property), Empnum);
    window->SetProperty(QStringLiteral("ViewMode"), 0);
    window->SetProperty(QStringLiteral("ReportCode"), 1);
    return window;
}

QStringList CatalogueWindows::allNames()
{
    QStringList names = WindowCatalogue::Names();
    // Names are appended without removing duplicates.
    for (const OpenedWindow& w : OpenedWindows())
        names << w.name;
    return names;
}

bool CatalogueWindows::whileShown(const QString& name, const std::function<void(QWidget*)>& whileUp)
{
    // whileOpen may hand several windows (a modal and windows left up); once passes only the first
    // to whileUp.
    bool ran = false;
    const auto once = [&ran, &whileUp](QWidget* w) {
        if (ran)
            return;
        ran = true;
        // The window's own steps after its showing (a focus set once the events ran).
        QTest::qWait(100);
        whileUp(w);
    };
    const OpenedWindow* opened = FindOpenedWindow(name);
    if (!opened) {
        MenuWindow* window = prepare(name);
        if (!window)
            return false;
        whileOpen([window] { window->Show(false); }, once);
        closeAll();
        window->Unload();
        return ran;
    }
    // Waits 100 ms for the parent's own events, then runs the step only while the parent still
    // exists. An in-place frame shows no new window, so the parent itself is handed if nothing
    // else was.
    const auto openFrom = [this, opened, &once](QWidget* from) {
        QTest::qWait(100);
        const QPointer<QWidget> up(from);
        whileOpen([opened, up] {
            if (up)
                opened->open(up);
        }, once);
        // A frame shown within the window the step was taken in.
        if (opened->inPlace && up && up->isVisible())
            once(up);
    };
    // A step with no parent window is taken from the main window, made active first.
    if (opened->from.isEmpty()) {
        main_->activateWindow();
        QTest::qWait(20);
        openFrom(main_.get());
        closeAll();
        return ran;
    }
    MenuWindow* window = prepare(opened->from);
    if (!window)
        return false;
    // The parent is handed by whileOpen too; only its first handing takes the step, inside that
    // callback, so the parent is still up meanwhile.
    bool fromShown = false;
    whileOpen([window] { window->Show(false); },
              [&](QWidget* from) {
                  if (fromShown)
                      return;
                  fromShown = true;
                  openFrom(from);
              });
    closeAll();
    window->Unload();
    if (!ran)
        qWarning("%s did not show; messages: %s", qPrintable(name), qPrintable(unattended_->prompts().join(QStringLiteral(" / "))));
    return ran;
}

int CatalogueWindows::whileOpen(const std::function<void()>& open, const std::function<void(QWidget*)>& whileUp)
{
    int handed = 0;
    const auto watched = [this, &handed, &whileUp](QWidget* window) {
        ++handed;
        handed_ << window;
        // A window it opens itself meanwhile (whileOpen again, from `whileUp`) is that one's to watch.
        const int depth = opening_;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [this, window, depth] {
            if (opening_ > depth)
                return;
            QWidget* modal = QApplication::activeModalWidget();
            // With modalWhileUp set, an unhanded modal other than a message box goes to it once
            // (handingModal_ blocks re-entry while the callback waits), then is rejected or closed
            // with yesToAll if still up; otherwise any unhanded modal is closed.
            if (modalWhileUp && !handingModal_ && modal && !handed_.contains(modal) && !qobject_cast<QMessageBox*>(modal)) {
                handingModal_ = true;
                const QPointer<QWidget> up(modal);
                modalWhileUp(modal);
                handingModal_ = false;
                if (up && up->isVisible()) {
                    unattended_->yesToAll = true;
                    if (auto* dialog = qobject_cast<QDialog*>(up.data()))
                        dialog->reject();
                    else
                        up->close();
                    unattended_->yesToAll = false;
                }
                ++modalsClosed_;
                return;
            }
            if (closeModal(handed_))
                ++modalsClosed_;
        });
        watch.start();
        // The watch fires only while whileUp lets events run, and stops when it leaves scope at
        // the end of this lambda.
        whileUp(window);
        handed_.removeAll(window);
        // Windows deleted meanwhile are dropped from handed_.
        handed_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    };
    const QList<QWidget*> before = shownWindows();
    // A modal window's open call runs its own event loop until it closes, so this poll fires
    // inside that loop, hands the modal over and then closes it so open returns.
    QPointer<QTimer> poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, watched] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || qobject_cast<QMessageBox*>(modal) || handed_.contains(modal))
            return;
        poll->stop();
        // Gives the modal 50 ms to finish showing before it is handed.
        QTest::qWait(50);
        QPointer<QWidget> up(modal);
        watched(modal);
        // The handler may already have closed and deleted it.
        if (!up)
            return;
        unattended_->yesToAll = true;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
        unattended_->yesToAll = false;
    });
    poll->start();
    ++opening_;
    open();
    --opening_;
    // After a 50 ms wait, windows new since before and still visible are those opened without
    // blocking; each is handed in turn, and the count of handed windows is returned.
    delete poll;
    QTest::qWait(50);
    QList<QPointer<QWidget>> left;
    for (QWidget* w : shownWindows())
        if (!before.contains(w))
            left << w;
    for (const QPointer<QWidget>& w : left)
        if (w && w->isVisible())
            watched(w);
    return handed;
}
