/*
 * Shows an employee's rows for one payroll date in a grid and puts one picked row into an entry
 * panel. PayDateListLogic holds the rows, the panel's record and the picked index, while
 * PayDateList owns the date picker, Refresh button, grid and panel widget and routes clicks and
 * keys to the logic. fill() reads through logic_.refresh and hands the result to FillGrid.
 * pickCurrentRow() turns the grid's current row into the logic's 0-based row. The window builds
 * the panel's boxes into panel() and then calls bind(); until then, fill and pick only emit
 * panelShown.
 */
#include "PayDateList.h"

#include "EntryKeys.h"
#include "FlexGrid.h"
#include "RecordBoxes.h"
#include "SaveCycle.h"
#include "ShowMessage.h"
#include "modGridFunctions.h"
#include "database/DatabaseError.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

PayDateListLogic::PayDateListLogic(const PayDateListTable& table, Database& db)
    : table_(table), db_(db), panel_(table.fields)
{
}

const Recordset& PayDateListLogic::refresh(const QString& empnum, const QDate& payDate)
{
    // The read runs before any member changes, so a DatabaseError thrown here leaves the rows,
    // employee, date and panel as they were; with no read function the list is simply empty.
    Recordset rows = table_.read ? table_.read(db_, empnum, payDate) : Recordset();
    rows_ = std::move(rows);
    empnum_ = empnum;
    payDate_ = payDate;
    // The panel is emptied and nothing is picked, so after a refresh even the row picked before
    // loads again.
    panel_.load({});
    picked_ = -1;
    return rows_;
}

bool PayDateListLogic::pickRow(int row)
{
    if (row < 0 || row >= rows_.rowCount())
        return false;
    // Picking the row already shown, with no edits, does nothing; with unsaved edits on that same
    // row it asks, and reloads the row if the user agrees.
    if (row == picked_ && !panel_.unsaved())
        return true;
    if (!mayLeave())
        return false;
    panel_.loadRow(rows_, row);
    // picked_ moves only after the row has loaded, so a refused pick keeps the old one.
    picked_ = row;
    return true;
}

bool PayDateListLogic::mayLeave() const
{
    return MayDropEdits(panel_.unsaved(), table_.leaveQuestion, MessageFlags::YesNo | MessageFlags::Question,
                        table_.messageTitle);
}

PayDateList::PayDateList(const PayDateListTable& table, Database& db, QWidget* parent)
    : QWidget(parent), logic_(table, db), dtpPayrollDate_(new QDateEdit(this)),
      cmdLoadNewDate_(new QPushButton(QStringLiteral("Refresh"), this)), mshList_(new FlexGrid(this)),
      panel_(new QWidget(this))
{
    dtpPayrollDate_->setObjectName(QStringLiteral("dtpPayrollDate"));
    dtpPayrollDate_->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpPayrollDate_->setCalendarPopup(true);
    dtpPayrollDate_->setDate(QDate::currentDate());
    cmdLoadNewDate_->setObjectName(QStringLiteral("cmdLoadNewDate"));
    cmdLoadNewDate_->setAutoDefault(false);
    mshList_->setObjectName(QStringLiteral("mshList"));
    panel_->setObjectName(QStringLiteral("fmePanel"));
    new QVBoxLayout(panel_);

    auto* list = new QWidget(this);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(dtpPayrollDate_);
    dateRow->addWidget(cmdLoadNewDate_);
    dateRow->addStretch();
    listLayout->addLayout(dateRow);
    listLayout->addWidget(mshList_, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (table.panel == PayDateListTable::Panel::OnTab) {
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName(QStringLiteral("sstFileValue"));
        tabs_->addTab(list, table.listCaption);
        tabs_->addTab(panel_, table.panelCaption);
        layout->addWidget(tabs_);
    } else {
        layout->addWidget(list, 1);
        layout->addWidget(panel_, 1);
    }

    connect(cmdLoadNewDate_, &QPushButton::clicked, this, &PayDateList::Refresh);
    // Enter on the date goes to Refresh; it does not read.
    EntryKeys::onKey(dtpPayrollDate_, Qt::Key_Return, [this] { cmdLoadNewDate_->setFocus(); });
    connect(mshList_, &QAbstractItemView::clicked, this, &PayDateList::pickCurrentRow);
    EntryKeys::onKey(mshList_, Qt::Key_Return, [this] { pickCurrentRow(); });
}

void PayDateList::bind()
{
    boxes_ = new RecordBoxes(panel_, logic_.panel());
    boxes_->show();
}

void PayDateList::ShowEmployee(const QString& empnum)
{
    empnum_ = empnum;
    fill();
}

void PayDateList::Refresh()
{
    // ShowEmployee does not ask here; asking for another employee goes through the list form's
    // mayLeave hook.
    if (logic_.mayLeave())
        fill();
}

void PayDateList::fill()
{
    const PayDateListTable& t = logic_.table();
    try {
        // On failure the message is shown and the grid and panel stay as they were, with no
        // panelShown.
        FillGrid(*mshList_, logic_.refresh(empnum_, dtpPayrollDate_->date()), t.visibleColumns, t.formatColumns);
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, t.messageTitle);
        return;
    }
    if (boxes_)
        boxes_->show();
    emit panelShown();
}

void PayDateList::pickCurrentRow()
{
    // Row() counts from 1 and the logic from 0, so grid row 1 is row 0; a disabled grid picks
    // nothing.
    if (!mshList_->isEnabled() || !logic_.pickRow(mshList_->Row() - 1))
        return;
    if (boxes_)
        boxes_->show();
    emit panelShown();
}
