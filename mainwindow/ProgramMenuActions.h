#pragma once
// The menu dispatch's view of the program as it stands: windows are those registered in the
// window catalogue, components those that are part of it; what is still to come answers
// nullptr or false, so the dispatch says "Not yet available." for it.

#include "MenuActions.h"

class frmMainMDIPersonnel;

class ProgramMenuActions final : public MenuActions {
public:
    explicit ProgramMenuActions(frmMainMDIPersonnel& mainWindow);
    ~ProgramMenuActions() override;

    MenuWindow* Window(const QString& name) override;
    bool LookupAvailable() const override;
    bool PickEmployee(QString& code) override;
    bool PickDepartment(QString& code) override;
    bool ShowCodeList(const QString& list) override;
    QString UserRights() const override;
    bool OpenEmployeeSelection() override;
    bool ReportRunnerAvailable() const override;
    void RunReportModal(const QString& reportPath, const ReportValues& values, const QString& caption) override;
    QString CompanyName() const override;
    QString CompanyAddress() const override;
    QString DueCompanyCode() const override;
    void ExitProgram() override;

private:
    frmMainMDIPersonnel& main_;
};
