/*
 * Runs the master report picker as a modal tool dialog over the main window. Open loads the fields
 * into clsMasterReport, and ShowFields copies them into five grids, one per tab. A click in the
 * mark column or Space ticks a field in the record; DrawCheckColumns then redraws every grid's
 * marks, so only one mark shows across all tabs. Print/View accepts the dialog only while a field
 * is ticked. Open then passes the report code and the ticked value by name to the report
 * parameters window and shows it.
 */
#include "frmMasterReport.h"

#include "database/DatabaseError.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowColours.h"
#include "startup/modPersonnel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString MessageTitle = QStringLiteral("Velmor Program");
// The ballot box characters drawn in the mark column stand for ticked and unticked rows.
const QString Ticked = QStringLiteral("\u2611");
const QString Unticked = QStringLiteral("\u2610");
constexpr int MarkColumn = 0;

} // namespace

frmMasterReport::frmMasterReport(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), tabs_(new QTabWidget),
      alphabetical_(new QRadioButton(QStringLiteral("Alphabetical"))), byDepartment_(new QRadioButton(QStringLiteral("By Dept"))),
      print_(new QPushButton(QStringLiteral("Print/View"))), close_(new QPushButton(QStringLiteral("Close")))
{
    setObjectName(QStringLiteral("frmMasterReport"));
    setWindowTitle(QStringLiteral("Master Report"));
    auto* layout = new QVBoxLayout(this);
    auto* statement =
        new QLabel(QStringLiteral("Check the desired report only. This report will accept only 1 selected data only.      "));
    statement->setObjectName(QStringLiteral("lblLabel(0)"));
    statement->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statement->setFrameShape(QFrame::Box);
    layout->addWidget(statement);

    tabs_->setObjectName(QStringLiteral("SSTab1"));
    const QStringList captions = {QStringLiteral("Identification"), QStringLiteral("Employement"),
                                  QStringLiteral("Other Info"), QStringLiteral("Dates"), QStringLiteral("Other Rates")};
    for (int c = 0; c < clsMasterReport::CategoryCount; ++c) {
        auto* grid = new FlexGrid;
        grid->setObjectName(QStringLiteral("mshList(%1)").arg(c));
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        // Clicks outside the mark column only select the row and do not change the tick.
        connect(grid, &QAbstractItemView::clicked, this, [this, c](const QModelIndex& index) {
            if (index.column() != MarkColumn)
                return;
            record_.Tick(c, index.row());
            DrawCheckColumns();
        });
        EntryKeys::onKey(grid, Qt::Key_Space, [this, c, grid] {
            // The grid counts its header as text row 0, so Row() - 1 is the field's index; Space
            // on the header gives -1, which Tick ignores.
            record_.Tick(c, grid->Row() - 1);
            DrawCheckColumns();
        });
        lists_ << grid;
        tabs_->addTab(grid, captions[c]);
    }
    layout->addWidget(tabs_);

    auto* bottom = new QHBoxLayout;
    alphabetical_->setObjectName(QStringLiteral("Option1"));
    byDepartment_->setObjectName(QStringLiteral("Option(1)"));
    alphabetical_->setChecked(true);
    print_->setObjectName(QStringLiteral("cmdFileValue(0)"));
    close_->setObjectName(QStringLiteral("cmdFileValue(1)"));
    bottom->addWidget(alphabetical_);
    bottom->addWidget(byDepartment_);
    bottom->addStretch();
    bottom->addWidget(print_);
    bottom->addWidget(close_);
    layout->addLayout(bottom);
    setStyleSheet(WindowColours::hoverButtonStyle(QStringLiteral("cmdFileValue\\(0\\)"))
                  + WindowColours::hoverButtonStyle(QStringLiteral("cmdFileValue\\(1\\)")));
    connect(print_, &QPushButton::clicked, this, [this] { printView(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    EntryKeys::install(this, [this] { reject(); });
    resize(Twips::size(6000, 5200));
}

void frmMasterReport::ShowFields()
{
    for (int c = 0; c < clsMasterReport::CategoryCount; ++c) {
        QVector<QStringList> rows;
        for (const ReportField& f : record_.Fields(c))
            rows.push_back({QString(), f.label, QString(), f.preTicked ? QStringLiteral("1") : QStringLiteral("0"), f.value});
        // setTable replaces the grid's contents, so the marks are drawn afresh afterwards.
        lists_[c]->gridModel()->setTable({QString(), QStringLiteral("Report Field"), QString(), QString(), QString()}, rows);
        lists_[c]->setColAlignment(MarkColumn, Qt::AlignCenter);
    }
    DrawCheckColumns();
    // The picker opens on the list of its first tab, where the arrows and Space tick a field.
    lists_[tabs_->currentIndex()]->setFocus();
}

void frmMasterReport::DrawCheckColumns()
{
    // The widths are set again on every draw, keeping the three data columns hidden after each
    // refill.
    static const long long widths[] = {800, 4600, 0, 0, 0};
    for (int c = 0; c < clsMasterReport::CategoryCount; ++c) {
        FlexGrid* grid = lists_[c];
        for (int col = 0; col < 5; ++col)
            grid->setColWidth(col, widths[col]);
        for (int r = 0; r < record_.Fields(c).size(); ++r)
            grid->setTextMatrix(r + 1, MarkColumn, record_.IsTicked(c, r) ? Ticked : Unticked);
    }
}

int frmMasterReport::ChosenReportCode() const
{
    return clsMasterReport::ReportCode(alphabetical_->isChecked());
}

void frmMasterReport::printView()
{
    // accept() is reached only with a ticked field, and accept() is what lets Open pass the choice
    // on.
    if (!record_.HasSelection()) {
        ShowMessage(QStringLiteral("There is no report field to choose."), MessageFlags::Exclamation, MessageTitle);
        return;
    }
    accept();
}

void frmMasterReport::Open()
{
    // The picker lives on the stack and exec() runs it modally. A DatabaseError while loading
    // shows its message, and the picker is never shown.
    frmMasterReport picker(MainWindowArea::Window());
    try {
        picker.record().Load(PayrollConnection());
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Exclamation, MessageTitle);
        return;
    }
    picker.ShowFields();
    // Centres the picker over the main window; for example, a 900-wide main window and a 400-wide
    // picker give x = 450 - 200 = 250.
    if (const QWidget* main = MainWindowArea::Window())
        picker.move(main->width() / 2 - picker.width() / 2, main->height() / 2 - picker.height() / 2);
    if (picker.exec() != QDialog::Accepted)
        return;
    MenuWindow* options = WindowCatalogue::Find(QStringLiteral("frmReportOption"));
    // Without a report parameters window in the catalogue, the choice is dropped and nothing
    // further happens.
    if (!options)
        return;
    // Both properties are set before Show, so the window has the code and the value by the time it
    // appears.
    options->SetProperty(QStringLiteral("ReportCode"), picker.ChosenReportCode());
    options->SetProperty(QStringLiteral("txtRemarks"), picker.record().SelectedValue());
    options->Show(false);
}
