#include "ProgramMenuActions.h"

#include "frmMainMDIPersonnel.h"
#include "frmMenuSettings.h"

namespace {

// The user settings window: a modal dialog over the main window, made afresh at every
// opening and gone when it closes.
class MenuSettingsWindow final : public MenuWindow {
public:
    explicit MenuSettingsWindow(frmMainMDIPersonnel& main) : main_(main) {}
    void Hide() override {}
    void Unload() override {}
    void Show(bool /*modal*/) override
    {
        frmMenuSettings dialog(&main_);
        dialog.exec();
    }
    void SetCaption(const QString&) override {}
    QVariant Property(const QString&) const override { return {}; }
    void SetProperty(const QString&, const QVariant&) override {}

private:
    frmMainMDIPersonnel& main_;
};

} // namespace

ProgramMenuActions::ProgramMenuActions(frmMainMDIPersonnel& mainWindow)
    : main_(mainWindow), menuSettings_(std::make_unique<MenuSettingsWindow>(mainWindow))
{
}

ProgramMenuActions::~ProgramMenuActions() = default;

MenuWindow* ProgramMenuActions::Window(const QString& name)
{
    if (name == QLatin1String("frmMenuSettings"))
        return menuSettings_.get();
    return nullptr;
}

bool ProgramMenuActions::LookupAvailable() const
{
    return false;
}

bool ProgramMenuActions::PickEmployee(QString&)
{
    return false;
}

bool ProgramMenuActions::PickDepartment(QString&)
{
    return false;
}

bool ProgramMenuActions::ShowCodeList(const QString&)
{
    return false;
}

QString ProgramMenuActions::UserRights() const
{
    return QString();
}

bool ProgramMenuActions::OpenEmployeeSelection()
{
    return false;
}

bool ProgramMenuActions::ReportRunnerAvailable() const
{
    return false;
}

void ProgramMenuActions::RunReportModal(const QString&, const QStringList&, const QString&) {}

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
