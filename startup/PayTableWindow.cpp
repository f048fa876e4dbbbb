#include "PayTableWindow.h"

#include "database/DatabaseError.h"
#include "modPayTables.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/GridColumnsFit.h"
#include "platform/ui/GridTabKeys.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShadowTitleStrip.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowColours.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {


QPushButton* makeButton(const QString& caption, const QString& toolTip, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(toolTip);
    // Enter belongs to the grid (a pick), never to a default button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

// Typing on a cell starts the cell over, as a spreadsheet does: its editor opens holding what
// was typed alone, never the typed key in front of the old amount (F2 and a double click edit
// the text the cell holds). The editor is given the text itself rather than the key, so where
// the key would land in the old text does not depend on the window system.
class PayTableWindow::TypingStartsCellOver final : public QObject {
public:
    explicit TypingStartsCellOver(QTableView* grid) : QObject(grid), grid_(grid) { grid->installEventFilter(this); }

    bool on = false;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Keys reach the grid itself only while no cell editor has the focus.
        if (!on || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint()
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const QModelIndex cell = grid_->currentIndex();
        if (!cell.isValid() || !(cell.flags() & Qt::ItemIsEditable))
            return false;
        grid_->edit(cell);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!box || !grid_->viewport()->isAncestorOf(box))
            return false;
        box->setText(typed);
        return true;
    }

private:
    QTableView* grid_;
};

PayTableWindow::PayTableWindow(PayTableKind kind, PayTableState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), kind_(std::move(kind)), state_(state)
{
    setObjectName(kind_.windowName);
    setWindowTitle(kind_.title);
    setFixedSize(Twips::size(11055, 7545));
    buildControls();
}

PayTableWindow::~PayTableWindow() = default;

void PayTableWindow::buildControls()
{
    QFrame* border = MakeWindowBorder(this);
    auto* layout = new QVBoxLayout(border);

    ShadowTitleStripOptions stripOptions;
    stripOptions.titleName = QStringLiteral("lblTitle0");
    stripOptions.shadowName = QStringLiteral("lblTitle1");
    stripOptions.boldTitle = true;
    stripOptions.closeToolTip = QStringLiteral("Close");
    const ShadowTitleStrip strip = MakeShadowTitleStrip(this, border, kind_.title, stripOptions);
    lblTitle0 = strip.title;
    lblTitle1 = strip.shadow;
    sbtClose = strip.close;
    layout->addWidget(strip.strip);

    model = new QStandardItemModel(this);
    grid = new QTableView(border);
    grid->setObjectName(kind_.gridName);
    grid->setModel(model);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->verticalHeader()->setVisible(false);
    EntryKeys::onKey(grid, Qt::Key_Return, [this] { CellPicked(); });
    typing_ = new TypingStartsCellOver(grid);
    // One stop of the tab order: the arrows move from cell to cell, Tab goes on.
    GridTabKeys::install(grid);
    layout->addWidget(grid, 1);

    auto* bottom = new QHBoxLayout;
    auto* dateLabel = new QLabel(QStringLiteral("Date of TABLE "), border);
    cmbSchedDate = new QComboBox(border);
    cmbSchedDate->setObjectName(QStringLiteral("cmbSchedDate"));
    // The list shows any text (the date in force, "N-O-N-E") but takes no typing: dates are chosen.
    cmbSchedDate->setEditable(true);
    cmbSchedDate->lineEdit()->setReadOnly(true);
    cmbSchedDate->setInsertPolicy(QComboBox::NoInsert);
    cmbSchedDate->setMinimumContentsLength(10);
    dateLabel->setBuddy(cmbSchedDate);
    cmdReload = makeButton(QStringLiteral("Reload"), QStringLiteral("Refresh table"), QStringLiteral("cmdReload"), border);
    fmeButton0 = new QFrame(border);
    fmeButton0->setObjectName(QStringLiteral("fmeButton0"));
    auto* saveLayout = new QHBoxLayout(fmeButton0);
    saveLayout->setContentsMargins(0, 0, 0, 0);
    cmdSave = makeButton(QStringLiteral("Save"), QStringLiteral("Save changes to table"), QStringLiteral("cmdSave"), fmeButton0);
    saveLayout->addWidget(cmdSave);
    cmdExit = makeButton(QStringLiteral("Close"), QStringLiteral("Exit this window"), QStringLiteral("cmdExit"), border);
    bottom->addWidget(dateLabel);
    bottom->addWidget(cmbSchedDate);
    bottom->addWidget(cmdReload);
    bottom->addStretch(1);
    bottom->addWidget(fmeButton0);
    bottom->addWidget(cmdExit);
    layout->addLayout(bottom);

    connect(sbtClose, &QToolButton::clicked, this, &PayTableWindow::CloseWindow);
    connect(cmdExit, &QPushButton::clicked, this, &PayTableWindow::CloseWindow);
    connect(cmdReload, &QPushButton::clicked, this, &PayTableWindow::onReload);
    connect(cmdSave, &QPushButton::clicked, this, &PayTableWindow::onSave);
    connect(grid, &QTableView::doubleClicked, this, [this] { CellPicked(); });
    connect(model, &QStandardItemModel::itemChanged, this, [this] {
        if (!filling_)
            cmdSave->setEnabled(true);
    });
    // Esc closes from anywhere, a cell being typed in too (asking first in mode 2); Return on
    // a focused button clicks it.
    EntryKeys::install(this, [this] { CloseWindow(); });
}

void PayTableWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        onLoad();
    }
}

void PayTableWindow::onLoad()
{
    cmdSave->setEnabled(false);
    placeOverParent();
    if (state_.mode == 1) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        fmeButton0->setVisible(false);
    } else if (state_.mode == 2) {
        grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        typing_->on = true;
        fmeButton0->setVisible(true);
    }
    try {
        // The date list first, so the grid opens on the schedule the list names.
        FillDateList();
        LoadTable(cmbSchedDate->currentText());
    } catch (const std::exception& e) {
        report(e);
    }
    grid->setFocus();
}

void PayTableWindow::placeOverParent()
{
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    if (over && over != this && !qobject_cast<const QMdiSubWindow*>(parentWidget())) {
        const QRect r = over->geometry();
        move(r.left() + r.width() / 2 - width() / 2, r.top() + r.height() / 2 - height() / 2);
    }
}

void PayTableWindow::FillDateList()
{
    const QStringList dates = PayTables::ScheduleDates(kind_.datesKind);
    cmbSchedDate->clear();
    cmbSchedDate->addItems(dates);
    if (dates.isEmpty())
        cmbSchedDate->setEditText(PayTables::NoDate);
    cmbSchedDate->setEditText(PayTables::CurrentTableDate(kind_.datesKind));
}

void PayTableWindow::LoadTable(const QString& dateText)
{
    const Recordset rs = PayTables::LoadSchedule(kind_.tableProcedure, dateText);
    filling_ = true;
    model->clear();
    model->setColumnCount(rs.columnCount());
    model->setHorizontalHeaderLabels(rs.columnNames());
    for (int r = 0; r < rs.rowCount(); ++r) {
        QList<QStandardItem*> items;
        for (int c = 0; c < rs.columnCount(); ++c) {
            const bool amount = rs.columnKind(c) == ColumnKind::Amount;
            auto* item = new QStandardItem(amount && !rs.isNull(r, c) ? PayTables::AmountCellText(rs.amount(r, c))
                                                                      : rs.text(r, c));
            if (amount || rs.columnKind(c) == ColumnKind::Number)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        model->appendRow(items);
    }
    filling_ = false;
    SizeColumnsSharingRoom(*grid);
    if (model->rowCount() > 0)
        grid->setCurrentIndex(model->index(0, model->columnCount() > 1 ? 1 : 0));
}

void PayTableWindow::onReload()
{
    try {
        LoadTable(cmbSchedDate->currentText());
        cmdSave->setEnabled(false);
    } catch (const std::exception& e) {
        report(e);
    }
}

void PayTableWindow::onSave()
{
    // No statement writes these tables: say so rather than look as if the changes were kept.
    // The changed cells stay in the grid, and Save stays on, until the next load.
    ShowMessage(QStringLiteral("Changes to this table are not stored. Reload shows the table as it is on file."),
                MessageFlags::Information, kind_.title);
}

bool PayTableWindow::takePick()
{
    const QModelIndex current = grid->currentIndex();
    const QString cell = current.isValid() ? current.data().toString() : QString();
    if (kind_.pickAmountCellsOnly && (!current.isValid() || current.column() == 0 || cell.trimmed().isEmpty()))
        return false;
    state_.value = cell;
    state_.grade = current.isValid() ? PayTables::FormatWholeNumber(model->index(current.row(), 0).data().toString())
                                     : QString();
    state_.step = current.isValid() ? QString::number(current.column()) : QString();
    state_.salStepDate = cmbSchedDate->currentText();
    return true;
}

void PayTableWindow::CellPicked()
{
    if (state_.mode != 1)
        return;
    if (kind_.closeHandsBackCell) {
        CloseWindow();
        return;
    }
    if (takePick())
        unload();
}

bool PayTableWindow::HoldsUnsavedEdits() const
{
    if (state_.mode != 2)
        return false;
    if (cmdSave->isEnabled())
        return true;
    // A cell's editor open with typed text (Enter not yet pressed).
    const auto* typing = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    return typing && grid->viewport()->isAncestorOf(typing) && typing->text() != grid->currentIndex().data().toString();
}

void PayTableWindow::CloseWindow()
{
    if (!MayDropEdits(HoldsUnsavedEdits(), DropEditsQuestion, MessageFlags::YesNo, kind_.title))
        return;
    if (state_.mode == 1) {
        if (kind_.closeHandsBackCell) {
            takePick();
        } else {
            state_.value.clear();
            state_.grade.clear();
            state_.step.clear();
            state_.salStepDate.clear();
        }
    }
    unload();
}

void PayTableWindow::unload()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    QDialog::done(state_.mode == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void PayTableWindow::report(const std::exception& e)
{
    const auto* db = dynamic_cast<const DatabaseError*>(&e);
    ShowMessage(db ? DatabaseFailureText(*db) : QString::fromLocal8Bit(e.what()), MessageFlags::Critical, kind_.title);
}
