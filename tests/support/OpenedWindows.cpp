#include "support/OpenedWindows.h"

#include "database/Database.h"
#include "platform/lookup/LookupList.h"
#include "platform/lookup/LookupPicker.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/lookup/frmLookupEntry.h"
#include "platform/lookup/frmLookupList.h"
#include "platform/report/frmReportViewer.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/PopupListWindow.h"
#include "positions/frmNOSI_Selection.h"
#include "positions/frmPositionItemManager.h"
#include "reports/frmReportOption.h"
#include "startup/modPersonnel.h"
#include "startup/frmEmployeeList.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

namespace {

// The first pick list asked for takes its first row, as a clerk picking a code; every later one
// goes to the picker it stood in for.
class FirstRowPicker final : public LookupPicker {
public:
    FirstRowPicker() : was_(SetLookupPicker(this)) {}
    ~FirstRowPicker() override { SetLookupPicker(was_); }
    std::optional<QString> pick(const LookupPickRequest& request) override
    {
        if (picked_ || !request.list)
            return was_->pick(request);
        picked_ = true;
        const QVector<LookupItem> items = request.list->items();
        if (items.isEmpty())
            return std::nullopt;
        return items.first().code;
    }

private:
    LookupPicker* was_;
    bool picked_ = false;
};

// In a list window of an employee's rows: Return on its first row opens it; an item of its pop-up
// menu ("keyAdd", "keyDelete"), as chosen there, opens the rest.
std::function<void(QWidget*)> inList(const char* item, bool needsRow, bool picksCode = false)
{
    return [item, needsRow, picksCode](QWidget* from) {
        auto* list = qobject_cast<PopupListWindow*>(from);
        QVERIFY2(list, qPrintable(from->metaObject()->className() + QStringLiteral(" is no list of rows")));
        QVERIFY2(!needsRow || list->grid()->Rows() > 1, "the sample's employee has no row in the list");
        if (needsRow)
            list->grid()->setRow(1);
        list->grid()->setFocus(Qt::OtherFocusReason);
        std::unique_ptr<FirstRowPicker> picker;
        if (picksCode)
            picker = std::make_unique<FirstRowPicker>();
        if (item)
            list->RunPopupItem(QString::fromLatin1(item));
        else
            QTest::keyClick(list->grid(), Qt::Key_Return);
    };
}

const char* const Add = "keyAdd";
const char* const OpenRow = nullptr;
const char* const Delete = "keyDelete";

QList<OpenedWindow> table()
{
    return {
        {"frmServiceRecordFile new", "frmServiceRecord", inList(Add, false)},
        {"frmServiceRecordFile from a row", "frmServiceRecord", inList(OpenRow, true)},
        {"frmTrainingFile new", "frmTraining", inList(Add, false)},
        {"frmTrainingFile from a row", "frmTraining", inList(OpenRow, true)},
        {"frmExaminationFile new", "frmExamination", inList(Add, false)},
        {"frmExaminationFile from a row", "frmExamination", inList(OpenRow, true)},
        {"frmOvertimeFile new", "frmOvertime", inList(Add, false)},
        {"frmOvertimeFile from a row", "frmOvertime", inList(OpenRow, true)},
        {"frmAllowanceFile new", "frmAllowance", inList(Add, false, true)},
        {"frmAllowanceFile from a row", "frmAllowance", inList(OpenRow, true)},
        {"frmDeleteAllowance", "frmAllowance", inList(Delete, true)},
        {"frmNOSI new", "frmNOSI_Selection",
         [](QWidget* from) {
             auto* selection = qobject_cast<frmNOSI_Selection*>(from);
             QVERIFY(selection);
             selection->cmdAddNew()->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(selection->cmdAddNew(), Qt::Key_Space);
         }},
        {"frmNOSI from a row", "frmNOSI_Selection",
         [](QWidget* from) {
             auto* selection = qobject_cast<frmNOSI_Selection*>(from);
             QVERIFY(selection);
             // The notices of the sample's first effectivity date, listed.
             const Recordset first = PayrollConnection().query(QStringLiteral("test"), QStringLiteral("SELECT MIN(Effectivity) FROM tbpStepIncrement"));
             QVERIFY2(first.rowCount() == 1 && first.date(0, 0).isValid(), "the sample has no notice");
             selection->dtpEffectivityDate()->setDate(first.date(0, 0));
             selection->LoadListNOSI();
             QVERIFY2(selection->grdEmployees()->Rows() > 1 && !selection->grdEmployees()->TextMatrix(1, 0).isEmpty(), "no notice listed");
             selection->grdEmployees()->setRow(1);
             selection->grdEmployees()->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(selection->grdEmployees(), Qt::Key_Return);
         }},
        // The report viewer, as Print/View opens it on the catalogue's first report.
        {"frmReportViewer", "frmReportOption",
         [](QWidget* from) {
             auto* options = qobject_cast<frmReportOption*>(from);
             QVERIFY(options);
             // The tests run in the program's folder, where the build puts REPORTS.
             SetAppPath(QDir::currentPath());
             options->printButton()->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(options->printButton(), Qt::Key_Return);
             // It opens maximised: on the clerk's 1024x768 screen, under the window manager's
             // title bar (the test's own screen is another size).
             frmReportViewer* viewer = nullptr;
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (auto* v = qobject_cast<frmReportViewer*>(w); v && v->isVisible())
                     viewer = v;
             QVERIFY2(viewer, "no viewer opened");
             const int titleBar = viewer->style()->pixelMetric(QStyle::PM_TitleBarHeight);
             viewer->showNormal();
             const QRect inside = viewer->geometry(), frame = viewer->frameGeometry();
             const QMargins borders(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                                    frame.bottom() - inside.bottom());
             viewer->setGeometry(QRect(0, titleBar, 1024, 768 - titleBar) - borders);
             QTRY_VERIFY(viewer->isLoaded());
         }},
        // The plantilla manager's item frame, on the first item of its list.
        {"fmePositionFile", "frmPositionItemManager",
         [](QWidget* from) {
             auto* manager = qobject_cast<frmPositionItemManager*>(from);
             QVERIFY(manager);
             QVERIFY(manager->grdPositionList()->Rows() > 1);
             manager->grdPositionList()->setRow(1);
             manager->edit();
             QVERIFY(!manager->findChild<QLineEdit*>(QStringLiteral("txtItem"))->text().isEmpty());
         },
         true},
        // A code list as its box's F3 or the Setup menu shows it, with its upkeep, and the entry
        // of a code that its Add opens.
        {"frmLookupList", "",
         [](QWidget* from) {
             LookupPickRequest request;
             request.list = &objTabulon->objdepartment();
             request.allowUpkeep = true;
             frmLookupList list(request, from);
             list.exec();
         }},
        {"frmLookupEntry", "",
         [](QWidget* from) {
             frmLookupEntry entry(objTabulon->objdepartment().caption(), QString(), QString(), [](const QString&, const QString&) {}, from);
             entry.exec();
         }},
        // The employee selection list: picking (the entries' Multiple Save) and its upkeep (the menu).
        {"frmEmployeeList picking", "", [](QWidget*) { frmEmployeeList::PickEmployees(nullptr); }},
        {"frmEmployeeList upkeep", "", [](QWidget* from) { frmEmployeeList::OpenMaintenance(from); }},
    };
}

} // namespace

const QList<OpenedWindow>& OpenedWindows()
{
    static const QList<OpenedWindow> windows = table();
    return windows;
}

const OpenedWindow* FindOpenedWindow(const QString& name)
{
    for (const OpenedWindow& w : OpenedWindows())
        if (w.name == name)
            return &w;
    return nullptr;
}
