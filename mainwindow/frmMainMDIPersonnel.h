#pragma once
// The frame of the whole program: a multiple-document window that holds every other
// window, with the menu bar (xpPersonnelMenu), the status bar (text, time, date) and the
// shared icon store (imlFileValue). Its load builds the menu from the signed-on user's
// rights and the payroll switches; a menu click runs the menu dispatch.

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>
#include <functional>
#include <memory>

class MenuActions;
class MenuControl;
class QLabel;
class QMdiArea;
class QTimer;

class frmMainMDIPersonnel : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMainMDIPersonnel(QWidget* parent = nullptr);
    ~frmMainMDIPersonnel() override;

    // The program's one main window, while there is one.
    static frmMainMDIPersonnel* instance();

    QMdiArea* mdiArea() const { return mdi_; }
    MenuControl& xpPersonnelMenu() const { return *menu_; }

    // The first panel of the status bar.
    void setStatusText(const QString& text);
    QString statusText() const;

    // The icon store (IconStore, read by GetImageFromList): 41 images under text keys,
    // filled when the window is made; a key it lacks gives a null picture.
    QPixmap image(const QString& key) const;
    const QStringList& imageKeys() const { return imageKeys_; }

    // The load: builds the menu, then shows the splash window (when start-up has set one).
    void Form_Load();
    static void SetSplashScreen(std::function<void()> show);

    // Reloads the payroll switches and the signed-on user's rights, then rebuilds the whole
    // menu. Errors (DatabaseError) go to the caller; when the reloads fail the menu stays
    // as it was.
    void BuildPersonnelMenu();

    // The menu dispatch for an item ID of the menu control (a click, or a click by key).
    void xpPersonnelMenu_Click(int itemId);
    // Runs the menu function of a key as a click on its entry would.
    void OpenMenuEntryByKey(const QString& key);

    // The due lists: the category, then the caption, then the window shown modeless.
    void ShowRegularizationList();
    void ShowContractRenewalList();
    void ShowPRCRenewalList();

    // Closes the window from the program (the menu's Exit, start-up without a company):
    // no question is asked.
    void UnloadFromProgram();

    // What the dispatch acts on; the program's own unless a test sets another (not owned).
    MenuActions& menuActions();
    void setMenuActions(MenuActions* actions);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshClock();
    void fillIconStore();
    void showDueList(const QString& category, const QString& caption);
    // Closes every child window; false when one refused (it, and those not reached, stay).
    bool closeChildWindows();

    QMdiArea* mdi_;
    MenuControl* menu_;
    QLabel* panelText_;
    QLabel* panelTime_;
    QLabel* panelDate_;
    QTimer* clock_;
    QStringList imageKeys_;
    std::unique_ptr<MenuActions> ownActions_;
    MenuActions* actions_ = nullptr;
    bool closingFromProgram_ = false;
    bool released_ = false;
};

// Releases, in this order, the lookup component, the shared employee record, the company
// profile and the login component. The main window's unload calls it; releasing what is
// already released is harmless.
void ReleaseProgramComponents();
