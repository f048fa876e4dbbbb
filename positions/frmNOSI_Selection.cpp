/*
 * Lists the step increment notices for the effectivity date box and the selected company, and lets
 * the user open, remove or print them. Search fills the grid from clsStepIncrementList, and each
 * keystroke in the search box moves to a matching name. New Employee... and Edit... hand off to
 * frmNOSI by setting its Properties before ShowModal, which the notice window reads in its
 * constructor. A grid whose only data row has an empty first cell counts as holding no notices;
 * that is its state before the first search and after a search that finds nothing.
 */
#include "frmNOSI_Selection.h"

#include "clsStepIncrement.h"
#include "clsStepIncrementList.h"
#include "frmNOSI.h"

#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridColumnsFit.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TitleBand.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypedTextGuard.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/modGridFunctions.h"
#include "startup/clsCompanySetup.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The caption of this window's messages.
const QString title = QStringLiteral("Velmor Program");

// Shows what failed, a blank line and the database's own failure text in a critical message.
void saidFailure(const QString& what, const DatabaseError& e)
{
    ShowMessage(what + QStringLiteral("\n\n") + DatabaseFailureText(e), MessageFlags::Critical, title);
}

} // namespace

frmNOSI_Selection::frmNOSI_Selection(QWidget* parent)
    : QWidget(parent), txtLastname_(new QLineEdit(this)), dtpEffectivityDate_(new DateBox(this)),
      cmdSearch_(new QPushButton(QStringLiteral("Search"), this)), grdEmployees_(new FlexGrid(this)),
      mnuPopup_(new QMenu(QStringLiteral("Popup Menu"), this)), cmdAddNew_(new QPushButton(QStringLiteral("New Employee..."), this)),
      cmdMultiplePrint_(new QPushButton(QStringLiteral("Multiple Print"), this)), cmdExit_(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("frmNOSI_Selection"));
    setWindowTitle(QStringLiteral("Personnel Reports"));
    txtLastname_->setObjectName(QStringLiteral("txtLastname"));
    dtpEffectivityDate_->setObjectName(QStringLiteral("dtpEffectivityDate"));
    cmdSearch_->setObjectName(QStringLiteral("cmdSearch(0)"));
    grdEmployees_->setObjectName(QStringLiteral("grdEmployees"));
    mnuPopup_->setObjectName(QStringLiteral("mnuPopup"));
    cmdAddNew_->setObjectName(QStringLiteral("cmdAddNew"));
    cmdMultiplePrint_->setObjectName(QStringLiteral("cmdMultiplePrint"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    // Keeps the search text upper case as it is typed.
    TypedTextGuard::set(txtLastname_, TypedTextGuard::UpperCase);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeTitleBand(
        this, QStringLiteral("Employees with N.O.S.I."),
        QStringLiteral("The list below are the employees who have acquired NOSI's. If you are granting a new NOSI to an employee "
                       "then click the \"New N.O.S.I.\" button. If you want to edit an existing NOSI record then search the "
                       "employee by typing the lastname or the firstname.")));
    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(QStringLiteral("Search Text"), this);
    searchLabel->setObjectName(QStringLiteral("lblLabel(1)"));
    searchLabel->setBuddy(txtLastname_);
    auto* dateLabel = new QLabel(QStringLiteral("Effectivty Date"), this);
    dateLabel->setObjectName(QStringLiteral("lblLabel(0)"));
    dateLabel->setBuddy(dtpEffectivityDate_);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(txtLastname_, 1);
    searchRow->addWidget(dateLabel);
    searchRow->addWidget(dtpEffectivityDate_);
    searchRow->addWidget(cmdSearch_);
    layout->addLayout(searchRow);
    grdEmployees_->setMinimumSize(Twips::size(7200, 4170));
    layout->addWidget(grdEmployees_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAddNew_);
    buttons->addWidget(cmdMultiplePrint_);
    buttons->addStretch();
    buttons->addWidget(cmdExit_);
    layout->addLayout(buttons);

    // The design header above one empty row, until the first search.
    grdEmployees_->gridModel()->setTable({QStringLiteral("Effectivity Date   "), QStringLiteral(" Employee Name") + QString(42, QLatin1Char(' ')),
                                          QStringLiteral(" Department") + QString(44, QLatin1Char(' '))},
                                         {QStringList{QString(), QString(), QString()}});
    // Widths are in twips.
    grdEmployees_->setColWidth(0, 1400);   // its heading whole at the font in use
    grdEmployees_->setColWidth(1, 2760);
    grdEmployees_->setColWidth(2, 2145);
    grdEmployees_->setRow(1);

    QAction* edit = mnuPopup_->addAction(QStringLiteral("Edit..."), this, [this] { mnuEdit(); });
    edit->setObjectName(QStringLiteral("mnuEdit"));
    mnuPopup_->addSeparator();
    QAction* remove = mnuPopup_->addAction(QStringLiteral("Remove this item"), this, [this] { mnuRemove(); });
    remove->setObjectName(QStringLiteral("mnuRemove"));
    grdEmployees_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The popup appears only while the grid is enabled, the same condition hasNotices() checks.
    connect(grdEmployees_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (grdEmployees_->isEnabled())
            mnuPopup_->popup(grdEmployees_->viewport()->mapToGlobal(at));
    });

    // Return on a notice opens it, as Edit... of the popup does.
    EntryKeys::onKey(grdEmployees_, Qt::Key_Return, [this] { mnuEdit(); });
    connect(cmdSearch_, &QPushButton::clicked, this, [this] { LoadListNOSI(); });
    // Marks the notice window for a new notice before opening it modally.
    connect(cmdAddNew_, &QPushButton::clicked, this, [this] {
        Windows::PropertiesOf<frmNOSI>().Mode = QStringLiteral("ADD");
        frmNOSI::ShowModal(this);
    });
    connect(cmdMultiplePrint_, &QPushButton::clicked, this, [this] { multiplePrint(); });
    // Closes through the window registry, which shows this window inside a frame.
    connect(cmdExit_, &QPushButton::clicked, this, [this] { Windows::closeWindow(this); });
    // Searches again on every change of the text.
    connect(txtLastname_, &QLineEdit::textChanged, this, [this](const QString& text) { search(text); });
    EntryKeys::install(this);
    // Both dimensions are fixed, so the grid's minimum size above fits inside this size.
    setFixedSize(Twips::size(7185, 6645));
}

void frmNOSI_Selection::Open()
{
    // ShownOrFresh reuses an open list window. Only a fresh one is framed, shown and given the
    // focus in the search box; either way it is brought forward.
    bool fresh = false;
    frmNOSI_Selection& window = Windows::ShownOrFresh<frmNOSI_Selection>(&fresh);
    if (fresh) {
        MainWindowArea::Frame(&window, {MainWindowArea::FrameKind::Dialog, MainWindowArea::CentredDown(3)});
        Windows::frameOf(&window)->show();
        window.txtLastname_->setFocus();
    }
    Windows::bringForward(&window);
}

bool frmNOSI_Selection::hasNotices() const
{
    // False for a disabled grid or for the placeholder layout of a heading plus one row with an
    // empty first cell.
    return grdEmployees_->isEnabled() && !(grdEmployees_->Rows() == 2 && grdEmployees_->TextMatrix(1, 0).isEmpty());
}

// On a read error the grid keeps its previous contents.
void frmNOSI_Selection::LoadListNOSI()
{
    BusyCursor busy;
    Recordset rows;
    try {
        rows = clsStepIncrementList::List(dtpEffectivityDate_->date(), SelectedCompanyCode);
    } catch (const DatabaseError& e) {
        saidFailure(QStringLiteral("The list of notices could not be read."), e);
        return;
    }
    // The column list names the recordset's fields 0 through 23 for FillGrid.
    FillGrid(*grdEmployees_, rows, QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)(13)(14)(15)(16)(17)(18)(19)(20)(21)(22)(23)"),
             QString());
    // An empty result leaves the placeholder row and skips the widths below.
    if (grdEmployees_->Rows() == 2 && grdEmployees_->TextMatrix(1, 0).isEmpty())
        return;
    // Sets at most four widths and never more than the grid has columns; WidenColumnsToText then
    // widens any column its text overflows.
    const int widths[] = {930, 2760, 2145, 7200};
    for (int c = 0; c < 4 && c < grdEmployees_->Cols(); ++c)
        grdEmployees_->setColWidth(c, widths[c]);
    // The widths were made for a smaller font: the dates show whole.
    WidenColumnsToText(*grdEmployees_);
}

void frmNOSI_Selection::search(const QString& text)
{
    // With the heading and at most one row there is nothing to move among.
    if (grdEmployees_->Rows() <= 2)
        return;
    QStringList names;
    // Collects the employee names from grid row 1 downward, so FindRow's index 0 means grid row 1.
    for (int r = 1; r < grdEmployees_->Rows(); ++r)
        names << grdEmployees_->TextMatrix(r, 1);
    const int found = clsStepIncrementList::FindRow(names, text);
    if (found < 0)
        return;
    // The grid row is found + 1, past the heading, while the model index uses found as it is.
    grdEmployees_->setRow(found + 1);
    grdEmployees_->scrollTo(grdEmployees_->model()->index(found, 0), QAbstractItemView::PositionAtTop);
}

void frmNOSI_Selection::mnuEdit()
{
    // Does nothing on the placeholder list or when no data row is current.
    const int row = grdEmployees_->Row();
    if (!hasNotices() || row < 1)
        return;
    frmNOSI::Properties& p = Windows::PropertiesOf<frmNOSI>();
    p.Mode = QStringLiteral("EDIT");
    // The row's own date: the date box may have changed since the list was read.
    p.EffectivityDate = grdEmployees_->TextMatrix(row, 0);
    // The employee number is derived from the row's name cell.
    p.Empnum = clsStepIncrementList::EmpnumOfRow(grdEmployees_->TextMatrix(row, 1));
    frmNOSI::ShowModal(this);
}

void frmNOSI_Selection::mnuRemove()
{
    const int row = grdEmployees_->Row();
    if (!hasNotices() || row < 1)
        return;
    // Reads the date and employee number before asking, so the row's values are fixed while the
    // question is open.
    const QDate date = DateText::toDate(grdEmployees_->TextMatrix(row, 0));
    const QString empnum = clsStepIncrementList::EmpnumOfRow(grdEmployees_->TextMatrix(row, 1));
    if (!AskBeforeLosingWork(QStringLiteral("Are you sure you want to remove this record?"), MessageFlags::YesNo,
                             QStringLiteral("Velmor")))
        return;
    int removed = 0;
    try {
        BusyCursor busy;
        // Returns how many notices were removed.
        removed = clsStepIncrementList::Remove(date, empnum);
    } catch (const DatabaseError& e) {
        saidFailure(QStringLiteral("The notice could not be removed."), e);
        return;
    }
    // Zero means the notice was already gone; the user is told so instead of being told it was
    // removed.
    if (removed > 0)
        ShowMessage(QStringLiteral("Record has been successfully removed."), MessageFlags::Information, title);
    else
        ShowMessage(QStringLiteral("The notice is no longer on file; nothing was removed."), MessageFlags::Exclamation, title);
    // Reloads after any removal that did not fail, so the grid matches what is on file.
    LoadListNOSI();
}

void frmNOSI_Selection::multiplePrint()
{
    // Refuses with a message when only the placeholder row is shown.
    if (!hasNotices()) {
        ShowMessage(QStringLiteral("No employees to print..."), MessageFlags::OKOnly, title);
        return;
    }
    clsCompanySetup& company = objCompanySetup();
    // The report covers the date box's date and the selected company, with the company details for
    // the page.
    const ReportValues values = clsStepIncrement::MultipleReportParameters(
        dtpEffectivityDate_->date(),
        {company.CompanyName(), company.GetCompanyAddress(), company.PayrollMaster(), company.OICPersonnel()},
        SelectedCompanyCode);
    // The viewer opens only when the report opened.
    if (OpenReportWithParameters(clsStepIncrement::MultipleReportFile, values))
        ShowReportViewer(false, clsStepIncrement::ViewerCaption, false, true);
}
