#include "support/OpenedWindows.h"

#include "platform/lookup/LookupList.h"
#include "platform/lookup/LookupPicker.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/lookup/frmLookupEntry.h"
#include "platform/lookup/frmLookupList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/PopupListWindow.h"
#include "positions/frmNOSI_Selection.h"
#include "positions/frmPositionItemManager.h"
#include "startup/frmEmployeeList.h"

#include <QLineEdit>
#include <QPushButton>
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

// A key pressed in a list window's grid: Ctrl+A adds, Return opens the current row, Ctrl+D deletes.
std::function<void(QWidget*)> inGrid(QKeyCombination key, bool needsRow, bool picksCode = false)
{
    return [key, needsRow, picksCode](QWidget* from) {
        auto* list = qobject_cast<PopupListWindow*>(from);
        QVERIFY2(list, qPrintable(from->metaObject()->className() + QStringLiteral(" is no list of rows")));
        QVERIFY2(!needsRow || list->grid()->Rows() > 1, "the sample's employee has no row in the list");
        if (needsRow)
            list->grid()->setRow(1);
        list->grid()->setFocus(Qt::OtherFocusReason);
        std::unique_ptr<FirstRowPicker> picker;
        if (picksCode)
            picker = std::make_unique<FirstRowPicker>();
        QTest::keyClick(list->grid(), key.key(), key.keyboardModifiers());
    };
}

const QKeyCombination Add(Qt::ControlModifier, Qt::Key_A);
const QKeyCombination OpenRow(Qt::Key_Return);
const QKeyCombination Delete(Qt::ControlModifier, Qt::Key_D);

QList<OpenedWindow> table()
{
    return {
        {"frmServiceRecordFile new", "frmServiceRecord", inGrid(Add, false)},
        {"frmServiceRecordFile from a row", "frmServiceRecord", inGrid(OpenRow, true)},
        {"frmTrainingFile new", "frmTraining", inGrid(Add, false)},
        {"frmTrainingFile from a row", "frmTraining", inGrid(OpenRow, true)},
        {"frmExaminationFile new", "frmExamination", inGrid(Add, false)},
        {"frmExaminationFile from a row", "frmExamination", inGrid(OpenRow, true)},
        {"frmOvertimeFile new", "frmOvertime", inGrid(Add, false)},
        {"frmOvertimeFile from a row", "frmOvertime", inGrid(OpenRow, true)},
        {"frmAllowanceFile new", "frmAllowance", inGrid(Add, false, true)},
        {"frmAllowanceFile from a row", "frmAllowance", inGrid(OpenRow, true)},
        {"frmDeleteAllowance", "frmAllowance", inGrid(Delete, true)},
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
             QVERIFY2(selection->grdEmployees()->Rows() > 1, "the sample has no notice");
             selection->grdEmployees()->setRow(1);
             selection->grdEmployees()->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(selection->grdEmployees(), Qt::Key_Return);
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
        // The report a report window prints, in the viewer.
        {"frmReportViewer", "frmReportOption",
         [](QWidget* from) {
             for (QPushButton* b : from->findChildren<QPushButton*>())
                 if (b->text().remove(QLatin1Char('&')) == QLatin1String("Print/View")) {
                     b->setFocus(Qt::OtherFocusReason);
                     QTest::keyClick(b, Qt::Key_Return);
                     return;
                 }
             QFAIL("no Print/View");
         }},
        // A code list as its box's F3 or the Setup menu shows it, with its upkeep, and the entry
        // of a code that its Add opens.
        {"frmLookupList", "",
         [](QWidget* from) {
             frmLookupList list(LookupPickRequest{&objTabulon->objdepartment(), QString(), true}, from);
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
