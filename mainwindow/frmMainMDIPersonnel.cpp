#include "frmMainMDIPersonnel.h"

#include "MenuActions.h"
#include "MenuSwitchSource.h"
#include "ProgramMenuActions.h"
#include "clsUserSettings.h"
#include "database/DatabaseError.h"
#include "employee/clsEmployeeProfile.h"
#include "modMenuCatalogue.h"
#include "modMenuDispatch.h"
#include "platform/ui/ArrowIcon.h"
#include "platform/ui/IconStore.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/MenuControl.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/UnsavedEdits.h"
#include "platform/ui/WindowColours.h"
#include "platform/login/clsCurrentUser.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace {

frmMainMDIPersonnel* current = nullptr;

std::function<void()>& splashScreen()
{
    static std::function<void()> show;
    return show;
}

// The icon store's keys, in the order of its images.
const char* const iconKeys[] = {
    "ico_RedCheck", "keyAddEmployee", "keyCancelButton", "ico_Down", "ico_Up", "keyEmployeeRecords",
    "keyViewProcessedIndividual", "keyProjected13thMonth", "keyJournalSummary", "keyJournal", "keyCloseYear",
    "keyPayslip", "keyEmployeesServiceRecordIndividual", "keyTabulonFile", "keyCompanyProfile", "keyTaxTable",
    "keyViewNegativeNetPays", "keyEmployeeSelection", "keySetPayrollDate", "keyTimeForm",
    "keyEmployeesOtherDeductionsIndividual", "keyEmployeesOtherEarningsIndividual", "keyEmployeesInsurancesIndividual",
    "keyEmployeesLoansIndividual", "keyAnnualTaxTable", "keySSSTable", "keyMedicareTable", "keyAccumulateData",
    "keyEmployeesAllowanceIndividual", "keyProcessPayroll", "keyDataEntryIndividual", "ico_OrangeCheck",
    "ico_GreenCheck", "keyAddNew", "keyEmployees", "keyDelete", "keyHelp", "keyEdit", "ico_RedCross",
    "ico_OrangeCross", "ico_GreenCross",
};

} // namespace

frmMainMDIPersonnel::frmMainMDIPersonnel(QWidget* parent)
    : QMainWindow(parent), mdi_(new QMdiArea(this)), menu_(new MenuControl(menuBar(), this)),
      panelText_(new QLabel(this)), panelTime_(new QLabel(this)), panelDate_(new QLabel(this)),
      clock_(new QTimer(this)), ownActions_(std::make_unique<ProgramMenuActions>(*this))
{
    current = this;
    MainWindowArea::Set(this, mdi_);
    actions_ = ownActions_.get();
    setWindowTitle(QStringLiteral("Orvane - Kestrin"));
    mdi_->setBackground(WindowColours::MainAreaBackground);
    setCentralWidget(mdi_);
    menuBar()->setNativeMenuBar(false);
    connect(menu_, &MenuControl::itemClicked, this, &frmMainMDIPersonnel::xpPersonnelMenu_Click);

    // Time and date panels are 1440 twips (96 px) wide; the text panel takes the rest.
    panelTime_->setFixedWidth(96);
    panelDate_->setFixedWidth(96);
    panelTime_->setAlignment(Qt::AlignCenter);
    panelDate_->setAlignment(Qt::AlignCenter);
    // A site's long company name cuts the status line in its middle: the user signed on stays in view.
    TextFit::cutInMiddle(panelText_);
    statusBar()->addWidget(panelText_, 1);
    statusBar()->addPermanentWidget(panelTime_);
    statusBar()->addPermanentWidget(panelDate_);
    connect(clock_, &QTimer::timeout, this, &frmMainMDIPersonnel::refreshClock);
    clock_->start(1000);
    refreshClock();
    fillIconStore();
    resize(881, 559);   // 13215 x 8385 twips
}

frmMainMDIPersonnel::~frmMainMDIPersonnel()
{
    if (current == this) {
        current = nullptr;
        MainWindowArea::Set(nullptr, nullptr);
    }
}

frmMainMDIPersonnel* frmMainMDIPersonnel::instance()
{
    return current;
}

void frmMainMDIPersonnel::setStatusText(const QString& text)
{
    panelText_->setText(text);
}

QString frmMainMDIPersonnel::statusText() const
{
    return panelText_->text();
}

void frmMainMDIPersonnel::refreshClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    panelTime_->setText(now.time().toString(QStringLiteral("h:mm AP")));
    panelDate_->setText(now.date().toString(QStringLiteral("M/d/yyyy")));
}

// The store exists for its keys, which the menu and the windows ask for: its images are a
// single black pixel on a two-colour palette, but for the arrows of the details buttons.
void frmMainMDIPersonnel::fillIconStore()
{
    QBitmap pixel(1, 1);
    pixel.fill(Qt::color1);
    for (const char* key : iconKeys) {
        const QString name = QString::fromLatin1(key);
        imageKeys_ << name;
        if (name == QLatin1String("ico_Up"))
            IconStore::add(name, ArrowIcon(Qt::UpArrow));
        else if (name == QLatin1String("ico_Down"))
            IconStore::add(name, ArrowIcon(Qt::DownArrow));
        else
            IconStore::add(name, pixel);
    }
}

QPixmap frmMainMDIPersonnel::image(const QString& key) const
{
    return IconStore::image(key);
}

void frmMainMDIPersonnel::Form_Load()
{
    BuildPersonnelMenu();
    if (splashScreen())
        splashScreen()();
}

void frmMainMDIPersonnel::SetSplashScreen(std::function<void()> show)
{
    splashScreen() = std::move(show);
}

void frmMainMDIPersonnel::BuildPersonnelMenu()
{
    // Both reloads come before the menu is touched: if either fails, the old menu stays.
    const MenuSwitchValues switches = ReloadMenuSwitches();
    clsUserSettings& rights = objUserSettings();
    rights.Refresh_UserSettings();

    menu_->clear();
    // The font comes first, so that each menu is made with it and its text is measured once.
    menu_->setFontName(QStringLiteral("Ms Sans Serif"));
    menu_->setFontSize(9);
    for (const MenuItemValues& v : PersonnelMenuItems(rights, switches))
        menu_->add(v.parent, v.key, v.style, v.caption, v.picture.isEmpty() ? QPixmap() : image(v.picture), v.shift,
                   v.keyCode, v.further, v.enabled, v.visible);
    for (const QString& key : MenuKeysWithoutEntry())
        menu_->reserveKey(key);
}

void frmMainMDIPersonnel::xpPersonnelMenu_Click(int itemId)
{
    const QString key = menu_->key(itemId);
    try {
        RunMenuKey(key, *actions_, objUserSettings());
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, QStringLiteral("Kestrin"));
    }
}

void frmMainMDIPersonnel::OpenMenuEntryByKey(const QString& key)
{
    xpPersonnelMenu_Click(menu_->itemId(key));
}

void frmMainMDIPersonnel::showDueList(const QString& category, const QString& caption)
{
    ShowDueList(*actions_, category, caption);
}

void frmMainMDIPersonnel::ShowRegularizationList()
{
    showDueList(QStringLiteral("EVALUATION"), QStringLiteral("LIST OF EMPLOYEES FOR REGULARIZATION"));
}

void frmMainMDIPersonnel::ShowContractRenewalList()
{
    showDueList(QStringLiteral("CONTRACT"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF CONTRACT"));
}

void frmMainMDIPersonnel::ShowPRCRenewalList()
{
    showDueList(QStringLiteral("PRC"), QStringLiteral("LIST OF EMPLOYEES FOR RENEWAL OF PRC"));
}

void frmMainMDIPersonnel::UnloadFromProgram()
{
    closingFromProgram_ = true;
    close();
    closingFromProgram_ = false;
}

MenuActions& frmMainMDIPersonnel::menuActions()
{
    return *actions_;
}

void frmMainMDIPersonnel::setMenuActions(MenuActions* actions)
{
    actions_ = actions ? actions : ownActions_.get();
}

bool frmMainMDIPersonnel::closeChildWindows()
{
    // Windows that hold edits are closed first, asking as their own Close does: top-level
    // ones (entry windows of their own), then those of the area; a refusal finds every other
    // window as it was.
    const auto holderOf = [](QWidget* w) {
        auto* holder = dynamic_cast<UnsavedEditsHolder*>(w);
        return holder && holder->HoldsUnsavedEdits() ? holder : nullptr;
    };
    QList<QPointer<QWidget>> holders;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && holderOf(w))
            holders << w;
    for (QMdiSubWindow* child : mdi_->subWindowList())
        if (holderOf(child->widget()))
            holders << child->widget();
    for (const QPointer<QWidget>& w : holders)
        if (w && holderOf(w) && !holderOf(w)->CloseAsking())
            return false;
    for (const QPointer<QMdiSubWindow> child : mdi_->subWindowList())
        if (child && !child->close())
            return false;
    return true;
}

void frmMainMDIPersonnel::closeEvent(QCloseEvent* event)
{
    // Only a close the user asks for from the window itself needs a confirmation.
    if (!closingFromProgram_
        && !AskBeforeLosingWork(QStringLiteral("Are you sure you want to exit?"), MessageFlags::YesNo,
                                QStringLiteral("Velmor Program"))) {
        event->ignore();
        return;
    }
    // Every child window closes first; one that keeps its unsaved edits keeps the program.
    if (!closeChildWindows()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!released_) {
        released_ = true;
        ReleaseProgramComponents();
        IconStore::clear();
    }
}

void ReleaseProgramComponents()
{
    objTabulon.reset();
    ReleaseEmployeeProfile();
    ReleaseCompanySetup();
    objCurrentUser.reset();
}
