#pragma once
// Every window of the catalogue opened as the menu opens it, and every window those open
// (OpenedWindows.h) as the clerk opens it from them, one at a time, on the sample data, in a main
// window that fills a 1024x768 screen (the window manager's title bar above it): the fixture of
// the tests that look at every window (tst_windowsfit, tst_windowskeys).
//
// Nobody sits at the screen: every message is answered as Esc would answer it (OK, No or
// Cancel), or Yes to everything while the windows are being closed, and every pick list is
// given up. The prompts asked are kept, so a test can tell whether a window asked.

#include "platform/lookup/LookupPicker.h"
#include "platform/ui/ShowMessage.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class MenuWindow;
class QWidget;
class TestDatabase;
class frmMainMDIPersonnel;

class Unattended final : public MessageService, public LookupPicker {
public:
    Unattended();
    ~Unattended() override;
    int show(const QString& prompt, int flags, const QString& title) override;
    std::optional<QString> pick(const LookupPickRequest&) override
    {
        ++picks_;
        return std::nullopt;
    }

    // Every prompt shown (and its flags), and how many pick lists were asked for, since the last clear.
    const QStringList& prompts() const { return prompts_; }
    const QList<int>& flags() const { return flags_; }
    int picks() const { return picks_; }
    void clear()
    {
        prompts_.clear();
        flags_.clear();
        picks_ = 0;
    }
    // Yes to every question (closing windows that hold typed input), instead of No.
    bool yesToAll = false;

private:
    MessageService* messages_;
    LookupPicker* picker_;
    QStringList prompts_;
    QList<int> flags_;
    int picks_ = 0;
};

class CatalogueWindows {
public:
    CatalogueWindows();
    ~CatalogueWindows();

    static const QRect Screen;
    // The employee the record windows open on.
    static const QString Empnum;

    // From initTestCase: the program's windows, a sample of twelve employees (the employee the
    // windows open on with an overtime entry of the current payroll date), the signed-on
    // administrator with every right, the main window on the screen. With `fullLengthTexts`,
    // every name, title, remark and description as long as a site's longest (FullLengthTexts.h).
    void start(bool fullLengthTexts = false);
    // From cleanupTestCase.
    void finish();

    frmMainMDIPersonnel* mainWindow() const { return main_.get(); }
    Unattended& unattended() const { return *unattended_; }
    TestDatabase& database() const { return *t_; }

    // The windows on the screen other than the main window: windows of their own, and the
    // windows in the main window's area.
    QList<QWidget*> shownWindows() const;
    // Closes every window on the screen, answering Yes to their questions.
    void closeAll();

    // The catalogue's window by name, unloaded, with the properties the menu and the employee
    // file set before they show one: the employee, one employee's view, the first report code.
    MenuWindow* prepare(const QString& name) const;

    // Every window the tests look at, by name: the catalogue's, then the windows they open.
    static QStringList allNames();
    // Opens the window of that name (a catalogue window as the menu opens it, another as the
    // clerk opens it from its window) and hands it to `whileUp` as whileOpen does; false when it
    // never showed. The window it was opened from is closed again after it.
    bool whileShown(const QString& name, const std::function<void(QWidget* window)>& whileUp);

    // Runs `open`; a modal window it shows (a message box aside) is handed to `whileUp` while it
    // is up, then closed; each window it leaves on the screen is handed to `whileUp` after it.
    // Returns how many windows were handed over. While `whileUp` runs, any other modal window
    // that comes up (a pick list, a picker the window opens) is closed at once, or first handed
    // to `modalWhileUp` when it is set (one at a time: one that comes up meanwhile is closed).
    int whileOpen(const std::function<void()>& open, const std::function<void(QWidget* window)>& whileUp);
    std::function<void(QWidget* modal)> modalWhileUp;
    // How many modal windows whileOpen closed so far while a window was handed over.
    int modalsClosed() const { return modalsClosed_; }

private:
    std::unique_ptr<TestDatabase> t_;
    std::unique_ptr<frmMainMDIPersonnel> main_;
    std::unique_ptr<Unattended> unattended_;
    int modalsClosed_ = 0;
    bool handingModal_ = false;
    // The windows being handed over, which no watch closes.
    QList<QPointer<QWidget>> handed_;
    // How many `open` steps of whileOpen are under way, one within another.
    int opening_ = 0;
};
