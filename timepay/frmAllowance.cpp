#include "frmAllowance.h"

#include "frmAllowanceFile.h"
#include "frmDeleteAllowance.h"
#include "platform/lookup/LookupList.h"
#include "platform/ui/EntryOpening.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/ProgramLists.h"
#include "startup/modPersonnel.h"

#include <QDate>
#include <QLineEdit>

const PopupListTable& frmAllowance::Table()
{
    static const PopupListTable table = [] {
        PopupListTable t;
        t.caption = QStringLiteral(" Allowance List");
        t.addButton = {QStringLiteral("cmdAddNew"), QStringLiteral("New")};
        t.exitButton = {QStringLiteral("cmdExit"), QStringLiteral("Close")};
        // F11 and F12 are buttons that do nothing, as the window always had them.
        t.keyButtonCaptions = {QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")};
        // Ctrl+E and Ctrl+D pick another employee and a department here, whatever the popup shows;
        // F9 and F10 too, as their buttons say.
        t.keys = {{Qt::Key_A, Qt::ControlModifier, ListAction::Add},
                  {Qt::Key_F9, Qt::NoModifier, ListAction::Individual},
                  {Qt::Key_F10, Qt::NoModifier, ListAction::Department},
                  {Qt::Key_E, Qt::ControlModifier, ListAction::Individual},
                  {Qt::Key_D, Qt::ControlModifier, ListAction::Department},
                  {Qt::Key_PageUp, Qt::ControlModifier, ListAction::Previous},
                  {Qt::Key_PageDown, Qt::ControlModifier, ListAction::Next},
                  {Qt::Key_Escape, Qt::NoModifier, ListAction::Close},
                  {Qt::Key_Escape, Qt::ShiftModifier, ListAction::Close},
                  {Qt::Key_Escape, Qt::AltModifier, ListAction::Close}};
        t.listProcedure = QStringLiteral("sp_GetEmployeeAllowance");
        t.byPayDate = true;
        t.visibleOnLoad = QStringLiteral("(0)(1)(2)(3)(4)(5)");
        t.visibleOnRefill = t.visibleOnLoad;
        t.formatColumns = QStringLiteral("(2)");   // the amounts as "#,##0.00"
        t.flagColumns = {5};                       // the percentage flag as Yes or No
        t.messageTitle = Allowance::MessageTitle;
        t.empnumProperty = QStringLiteral("Empnum");
        // The code travels as its own value, the calculation kind with it.
        t.properties = {Property::value("Code", "Code"),
                        Property::value("Description", "Allowance"),
                        Property::value("Amount", "Amount", "0"),
                        Property::value("DateGranted", "Date Granted"),
                        Property::value("Status", "Status", "1 - ACTIVE"),
                        Property::value("Percentage", "Percentage", "0")};
        // The employee's grant of a code: the row the list goes back to after the entry.
        t.keyColumns = {QStringLiteral("Code")};
        return t;
    }();
    return table;
}

frmAllowance::frmAllowance()
    : PopupListWindow(*EmployeeListFormOf(QStringLiteral("frmAllowance")), Windows::PropertiesOf<frmAllowance>(), Table(),
                      PayrollConnection(),
                      [this](const EntryOpening& opening, std::optional<long>) {
                          const AllowanceGrant grant = GrantOf(opening);
                          ShowDialog([grant](QWidget* over) { return frmAllowanceFile::Run(grant, over); });
                      })
{
    Hooks hooks;
    hooks.beforeAdd = [this]() -> std::optional<QHash<QString, QString>> {
        // Nobody shown (a department without employees): nothing to grant to.
        if (shownEmpnum().isEmpty())
            return std::nullopt;
        LookupList& codes = ProgramLists()(CodeList::objAllowCode);
        if (!codes.ShowList())
            return std::nullopt;
        return QHash<QString, QString>{{QStringLiteral("Code"), codes.Code()},
                                       {QStringLiteral("Description"), codes.Name()}};
    };
    hooks.deleteRow = [this](const EntryOpening& row) {
        const AllowanceGrant grant = GrantOf(row);
        ShowDialog([grant](QWidget* over) {
            frmDeleteAllowance::Run(grant, over);
            return QStringList();
        });
    };
    setHooks(std::move(hooks));
    // Wide enough for the six columns; a long allowance name gives way, so the amount and the
    // date granted are read without scrolling.
    grid()->setMinimumWidth(Twips::toPixels(9600));
    grid()->setGivingColumn(1);
    Load();
}

void frmAllowance::Open()
{
    frmAllowance& w = Windows::Default<frmAllowance>();
    ShowListWindow(&w, w.listForm(), [] { Windows::Unload<frmAllowance>(); });
}

AllowanceGrant frmAllowance::GrantOf(const EntryOpening& opening) const
{
    const QHash<QString, QString>& v = opening.properties;
    AllowanceGrant g;
    g.code = v.value(QStringLiteral("Code"));
    g.description = v.value(QStringLiteral("Description"));
    g.empnum = v.value(QStringLiteral("Empnum"));
    if (QLineEdit* name = const_cast<frmAllowance*>(this)->listForm().headerBox(3))
        g.empName = name->text();
    g.amount = v.value(QStringLiteral("Amount"));
    g.dateGranted = v.value(QStringLiteral("DateGranted"));
    if (opening.originalKey.isEmpty() && opening.loaded.isEmpty() && g.dateGranted.isEmpty())
        g.dateGranted = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    g.status = v.value(QStringLiteral("Status"));
    g.percentage = v.value(QStringLiteral("Percentage")).trimmed() == QLatin1String("1");
    g.loaded = opening.loaded;
    return g;
}

void frmAllowance::ShowDialog(const std::function<QStringList(QWidget* over)>& show)
{
    RunModalEntry(this, [&](QWidget* over) { Refill(show(over)); });
}
