#include "ProgramMenuActions.h"

#include "frmMainMDIPersonnel.h"
#include "frmMenuSettings.h"
#include "platform/login/clsCurrentUser.h"
#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/clsCompanySetup.h"
#include "startup/frmCompanySetup.h"
#include "startup/frmEmployeeList.h"
#include "startup/frmSelectCompany.h"
#include "startup/modReports.h"
#include "startup/modPersonnel.h"
#include "startup/frmSalaryTable.h"
#include "startup/frmTaxTable.h"

#include <functional>

namespace {

// A window as the dispatch reaches it: how it is shown, hidden and unloaded, and which of
// its public properties the dispatch sets, each a small function over the window class.
class WindowByName final : public MenuWindow {
public:
    std::function<void(bool modal)> show;
    std::function<void()> hide = [] {};
    std::function<void()> unload = [] {};
    QHash<QString, std::function<void(const QVariant&)>> setters;
    QHash<QString, std::function<QVariant()>> getters;

    void Hide() override { hide(); }
    void Unload() override { unload(); }
    void Show(bool modal) override { show(modal); }
    void SetCaption(const QString&) override {}
    QVariant Property(const QString& name) const override
    {
        const auto it = getters.constFind(name);
        return it == getters.constEnd() ? QVariant() : it.value()();
    }
    void SetProperty(const QString& name, const QVariant& value) override
    {
        if (const auto it = setters.constFind(name); it != setters.constEnd())
            it.value()(value);
    }
};

// A window kept by the window registry: Hide takes its frame off the screen and Unload
// closes it (its public properties stay). A window that is not loaded shows nothing
// either way, so Hide does not load one: the next Show loads it afresh.
template <class W>
std::unique_ptr<WindowByName> registryWindow(std::function<void(bool modal)> show)
{
    auto w = std::make_unique<WindowByName>();
    w->show = std::move(show);
    w->hide = [] {
        if (W* open = Windows::IfLoaded<W>())
            Windows::frameOf(open)->hide();
    };
    w->unload = [] { Windows::Unload<W>(); };
    return w;
}

// Mode, the one property the dispatch sets on the tax and salary tables.
template <class W>
std::unique_ptr<WindowByName> payTableWindow(std::function<void(bool modal)> show)
{
    auto w = registryWindow<W>(std::move(show));
    w->setters.insert(QStringLiteral("Mode"), [](const QVariant& v) { W::setMode(v); });
    w->getters.insert(QStringLiteral("Mode"), [] { return W::Mode(); });
    return w;
}

} // namespace

ProgramMenuActions::ProgramMenuActions(frmMainMDIPersonnel& mainWindow) : main_(mainWindow)
{
    frmMainMDIPersonnel* main = &mainWindow;

    // A modal dialog over the main window, made afresh at every opening.
    auto settings = std::make_unique<WindowByName>();
    settings->show = [main](bool) {
        frmMenuSettings dialog(main);
        dialog.exec();
    };
    windows_.emplace(QStringLiteral("frmMenuSettings"), std::move(settings));

    windows_.emplace(QStringLiteral("frmTaxTable"),
                     payTableWindow<frmTaxTable>([main](bool) { frmTaxTable::ShowModeless(main->mdiArea()); }));
    windows_.emplace(QStringLiteral("frmSalaryTable"),
                     payTableWindow<frmSalaryTable>([main](bool) { frmSalaryTable::ShowModeless(main); }));

    // The company profile inside the main window; it says itself when the profile cannot be read.
    windows_.emplace(QStringLiteral("frmCompanySetup"),
                     registryWindow<frmCompanySetup>([main](bool) { frmCompanySetup::Open(main->mdiArea()); }));

    // The company chooser, modeless over the main window (start-up shows it modally itself).
    windows_.emplace(QStringLiteral("frmSelectCompany"), registryWindow<frmSelectCompany>([main](bool) {
                         try {
                             bool fresh = false;
                             frmSelectCompany& chooser = Windows::ShownOrFresh<frmSelectCompany>(&fresh);
                             if (fresh)
                                 chooser.setParent(main, chooser.windowFlags());
                             Windows::bringForward(&chooser);
                         } catch (const DatabaseError& e) {
                             ShowMessage(QStringLiteral("The company list could not be read.\n\n") + e.message(),
                                         MessageFlags::Critical, QStringLiteral("Company List"));
                         }
                     }));
}

ProgramMenuActions::~ProgramMenuActions() = default;

MenuWindow* ProgramMenuActions::Window(const QString& name)
{
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second.get();
}

bool ProgramMenuActions::LookupAvailable() const
{
    return objTabulon != nullptr;
}

bool ProgramMenuActions::PickEmployee(QString& code)
{
    // The signed-on user's employees, of the selected company when there are several.
    QString user = LoggedEmployeeCode;
    QString company = SelectedCompanyCode;
    LookupList& list = objTabulon->objEmployee();
    if (!list.ShowList(QString(), true, QString(), QStringLiteral("1"), user, true, company))
        return false;
    code = list.Code();
    return true;
}

bool ProgramMenuActions::PickDepartment(QString& code)
{
    LookupList& list = objTabulon->objdepartment();
    if (!list.ShowList())
        return false;
    code = list.Code();
    return true;
}

bool ProgramMenuActions::ShowCodeList(const QString& listName)
{
    LookupList* list = objTabulon ? objTabulon->list(listName) : nullptr;
    if (!list)
        return false;
    list->ShowList();
    return true;
}

QString ProgramMenuActions::UserRights() const
{
    return objCurrentUser ? objCurrentUser->UserRights() : QString();
}

bool ProgramMenuActions::OpenEmployeeSelection()
{
    frmEmployeeList::OpenMaintenance(&main_);
    return true;
}

bool ProgramMenuActions::ReportRunnerAvailable() const
{
    return true;
}

void ProgramMenuActions::RunReportModal(const QString& reportPath, const QStringList& parameters, const QString& caption)
{
    QVariantList values;
    for (const QString& p : parameters)
        values << p;
    // The runner says itself when the file cannot be opened; the viewer then shows nothing.
    OpenReportWithParameters(reportPath, values);
    ShowReportViewer(false, caption, false, true);
    main_.unsetCursor();
}

QString ProgramMenuActions::CompanyName() const
{
    return objCompanySetup().CompanyName();
}

QString ProgramMenuActions::CompanyAddress() const
{
    return objCompanySetup().GetCompanyAddress();
}

QString ProgramMenuActions::DueCompanyCode() const
{
    return DueCompanyScope();
}

void ProgramMenuActions::ExitProgram()
{
    main_.UnloadFromProgram();
}
