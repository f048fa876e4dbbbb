/*
 * Builds the overtime list window from one static table of captions, keys, procedures and property
 * names, and passes its Add and View/Edit requests to the entry window. The base list window gets
 * the table and a callback. The callback turns the picked row's properties into an OvertimeOpening
 * through OpeningOf, filling in proposals for a new entry. ShowFileWindow then runs
 * frmOvertimeFile modally and passes the row key it returns to Refill. Open shows the registered
 * instance and unloads it when the list window is done with it.
 */
#include "frmOvertime.h"

#include "frmOvertimeFile.h"
#include "database/DateText.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryOpening.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/clsCompanySetup.h"
#include "startup/modPersonnel.h"

#include <QDateTime>

const PopupListTable& frmOvertime::Table()
{
    // The lambda runs once, on the first call. Every later call returns the same object, so the
    // constructor and any other caller of Table share one table.
    static const PopupListTable table = [] {
        PopupListTable t;
        t.caption = QStringLiteral(" Overtimes");
        t.listFrameCaption = QStringLiteral(" List of Overtime ");
        t.exitButton = {QStringLiteral("cmdExit"), QStringLiteral("        Close")};
        t.keyButtonCaptions = {QStringLiteral("Ctrl+M"), QStringLiteral("Ctrl+R")};
        t.walkCaptions = {QStringLiteral("Back"), QStringLiteral("Next")};
        t.frameDoubleClickAdds = true;
        // Each entry maps a key and modifier to a list action. Escape closes with no modifier,
        // with Shift and with Alt, so each of the three is listed on its own.
        t.keys = {{Qt::Key_M, Qt::ControlModifier, ListAction::Individual},
                  {Qt::Key_R, Qt::ControlModifier, ListAction::Department},
                  {Qt::Key_A, Qt::ControlModifier, ListAction::Add},
                  {Qt::Key_E, Qt::ControlModifier, ListAction::Edit},
                  {Qt::Key_D, Qt::ControlModifier, ListAction::Delete},
                  {Qt::Key_PageUp, Qt::ControlModifier, ListAction::Previous},
                  {Qt::Key_PageDown, Qt::ControlModifier, ListAction::Next},
                  {Qt::Key_Escape, Qt::NoModifier, ListAction::Close},
                  {Qt::Key_Escape, Qt::ShiftModifier, ListAction::Close},
                  {Qt::Key_Escape, Qt::AltModifier, ListAction::Close}};
        t.listProcedure = QStringLiteral("sp_GetEmployeeOvertime");
        t.byPayDate = true;
        // Columns 0 to 8 are visible both on first load and on every refill, because
        // visibleOnRefill copies this same string.
        t.visibleOnLoad = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)");
        t.visibleOnRefill = t.visibleOnLoad;
        t.payDateButton = QStringLiteral("Payroll Date");
        t.countCaption = QStringLiteral(" List of Overtime (%1)");
        t.messageTitle = Overtime::ListTitle;
        t.empnumProperty = QStringLiteral("Empnum");
        // Each property name here must match the key OpeningOf looks up in
        // EntryOpening::properties. A name that does not match makes QHash::value return an empty
        // string for that field.
        t.properties = {Property::value("Code", "Attendance Code"),
                        Property::value("DateRendered", "Date Rendered"),
                        Property::value("Amount", "Hours", "0"),
                        Property::value("StartTime", "Start"),
                        Property::value("EndTime", "Stop"),
                        Property::value("TypeOFOT", "Type", "S"),
                        Property::value("PayrollDate", "Payroll Date"),
                        Property::value("Status", "Status", "1")};
        // The row by its own values: employee, overtime code, date rendered, hours.
        t.deleteProcedure = QStringLiteral("sp_DeleteEmployeeOvertime");
        t.keyColumns = {QStringLiteral("Employee #"), QStringLiteral("Attendance Code"), QStringLiteral("Date Rendered"),
                        QStringLiteral("Hours")};
        // Ctrl+D acts from anywhere in the window: the question names the entry it erases.
        t.deleteNames = {QStringLiteral("Attendance Code"), QStringLiteral("Date Rendered"), QStringLiteral("Start"),
                         QStringLiteral("Stop"), QStringLiteral("Hours")};
        return t;
    }();
    return table;
}

frmOvertime::frmOvertime()
    : PopupListWindow(*EmployeeListFormOf(QStringLiteral("frmOvertime")), Windows::PropertiesOf<frmOvertime>(), Table(),
                      PayrollConnection(),
                      [this](const EntryOpening& opening, std::optional<long>) {
                          // The second argument is ignored. The company payroll date is read again
                          // on each call, so every opening gets the date company setup holds at
                          // that moment.
                          ShowFileWindow(OpeningOf(opening, objCompanySetup().PayrollDate()));
                      })
{
    Load();
    // Set after Load, so the box starts on the company's payroll date once the window is built.
    payDateBox()->setDateText(objCompanySetup().PayrollDate());
}

void frmOvertime::Open()
{
    frmOvertime& w = Windows::Default<frmOvertime>();
    // The callback given to ShowListWindow unloads the registered instance when the list window
    // finishes.
    ShowListWindow(&w, w.listForm(), [] { Windows::Unload<frmOvertime>(); });
}

OvertimeOpening frmOvertime::OpeningOf(const EntryOpening& opening, const QString& companyPayrollDate)
{
    const QHash<QString, QString>& v = opening.properties;
    OvertimeOpening o;
    o.empnum = v.value(QStringLiteral("Empnum"));
    o.code = v.value(QStringLiteral("Code"));
    o.dateRendered = v.value(QStringLiteral("DateRendered"));
    o.startTime = v.value(QStringLiteral("StartTime"));
    o.endTime = v.value(QStringLiteral("EndTime"));
    o.type = v.value(QStringLiteral("TypeOFOT"));
    o.payrollDate = v.value(QStringLiteral("PayrollDate"));
    o.status = v.value(QStringLiteral("Status"));
    o.hours = v.value(QStringLiteral("Amount"));
    o.originalKey = opening.originalKey;
    o.loaded = opening.loaded;
    // An empty original key marks a new entry. The row values read above are replaced by
    // proposals: today's date, and the current time for both start and stop (opened at 14:05, both
    // read 14:05).
    if (opening.originalKey.isEmpty()) {
        const QDateTime now = QDateTime::currentDateTime();
        o.dateRendered = now.date().toString(QStringLiteral("MM/dd/yyyy"));
        o.startTime = o.endTime = now.time().toString(QStringLiteral("HH:mm"));
        const QDate payroll = DateText::toDate(companyPayrollDate);
        // A company payroll date that DateText cannot parse leaves the payroll date empty rather
        // than an invalid text. A valid one is always rewritten as MM/dd/yyyy.
        o.payrollDate = payroll.isValid() ? payroll.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    }
    return o;
}

void frmOvertime::ShowFileWindow(const OvertimeOpening& opening)
{
    // Run blocks in exec until the entry window closes. Only then is its row key handed to Refill.
    RunModalEntry(this, [&](QWidget* over) { Refill(frmOvertimeFile::Run(opening, over)); });
}
