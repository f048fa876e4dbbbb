#include "ProgramMenuActions.h"

#include "frmMainMDIPersonnel.h"
#include "frmMenuSettings.h"
#include "platform/login/clsCurrentUser.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/frmEmployeeList.h"
#include "startup/modReports.h"
#include "startup/modPersonnel.h"
#include "startup/frmSalaryTable.h"
#include "startup/frmTaxTable.h"

#include <functional>

namespace {

// A window as the dispatch reaches it: how it is shown and which of its public properties
// the dispatch sets, each a small function over the window class.
class WindowByName final : public MenuWindow {
public:
    std::function<void(bool modal)> show;
    QHash<QString, std::function<void(const QVariant&)>> setters;
    QHash<QString, std::function<QVariant()>> getters;

    void Hide() override {}
    void Unload() override {}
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

    auto tax = std::make_unique<WindowByName>();
    tax->setters.insert(QStringLiteral("Mode"), [](const QVariant& v) { frmTaxTable::setMode(v); });
    tax->getters.insert(QStringLiteral("Mode"), [] { return frmTaxTable::Mode(); });
    tax->show = [main](bool) { frmTaxTable::ShowModeless(main->mdiArea()); };
    windows_.emplace(QStringLiteral("frmTaxTable"), std::move(tax));

    auto salary = std::make_unique<WindowByName>();
    salary->setters.insert(QStringLiteral("Mode"), [](const QVariant& v) { frmSalaryTable::setMode(v); });
    salary->getters.insert(QStringLiteral("Mode"), [] { return frmSalaryTable::Mode(); });
    salary->show = [main](bool) { frmSalaryTable::ShowModeless(main); };
    windows_.emplace(QStringLiteral("frmSalaryTable"), std::move(salary));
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
    return QString();
}

QString ProgramMenuActions::CompanyAddress() const
{
    return QString();
}

void ProgramMenuActions::ExitProgram()
{
    main_.UnloadFromProgram();
}
