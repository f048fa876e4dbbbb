#pragma once
// What the menu dispatch does to the rest of the program, reached by name as the menu
// has always reached its windows. The program's own implementation (ProgramMenuActions)
// finds windows in the window catalogue and knows the components that exist; a window or
// component that is not part of the program yet is answered with nullptr or false, and the
// dispatch says so. Tests put a recording double in its place.

#include "platform/report/ReportValues.h"
#include "platform/ui/WindowCatalogue.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class MenuActions {
public:
    virtual ~MenuActions() = default;

    // The window registered under that name; nullptr while nobody registered it.
    virtual MenuWindow* Window(const QString& name) = 0;

    // The lookup component's pickers: true when the user picked a row, whose code is then
    // in code. The employee list is asked for the signed-on user's employees of the
    // selected company.
    virtual bool LookupAvailable() const = 0;
    virtual bool PickEmployee(QString& code) = 0;
    virtual bool PickDepartment(QString& code) = 0;
    // Shows one code list of the lookup component for upkeep; false when there is no such list.
    virtual bool ShowCodeList(const QString& list) = 0;

    // The login component's rights text of the signed-on user.
    virtual QString UserRights() const = 0;

    // The employee picker for upkeep: Mode 1, the list refreshed under the please-wait
    // window, "Show selected items only" cleared, shown modeless. False while the picker
    // is not part of the program.
    virtual bool OpenEmployeeSelection() = 0;

    // The report runner: opens the report file with the values by name and shows it in a
    // modal viewer under the caption. False while there is no runner.
    virtual bool ReportRunnerAvailable() const = 0;
    virtual void RunReportModal(const QString& reportPath, const ReportValues& values, const QString& caption) = 0;
    virtual QString CompanyName() const = 0;
    virtual QString CompanyAddress() const = 0;
    // The company whose employees the expiring-dates lists print, as the due reminder counts
    // them: the selected company's code with several companies, else empty (everybody).
    // Empty unless a program's actions say otherwise.
    virtual QString DueCompanyCode() const { return QString(); }

    // Unloads the main window, without a question.
    virtual void ExitProgram() = 0;
};
