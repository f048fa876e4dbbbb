#include "frmSelectCompany.h"

#include "clsCompanySetup.h"
#include "platform/ui/CompanySwitch.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "modPersonnel.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/WindowColours.h"
#include "platform/ui/WindowRegistry.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The chooser's colours are set on palettes, not style sheets: it is on the way to the main
// window at every start, and a style sheet costs its parse and a styled repaint of each widget.
// Both roles, as a style sheet's background sets them: the button's face and its rim.
QPushButton* chooserButton(const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setFixedSize(86, 42);   // 1290 x 630 twips
    QPalette face = b->palette();
    face.setColor(QPalette::Button, WindowColours::ButtonFace);
    face.setColor(QPalette::Window, WindowColours::ButtonFace);
    b->setPalette(face);
    return b;
}

} // namespace

frmSelectCompany::frmSelectCompany(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mshList_(new QTableWidget(this)), cmdSave_(chooserButton(QStringLiteral("Select"), this)),
      cmdExit_(chooserButton(QStringLiteral("Cancel"), this))
{
    // The chooser's title is empty by design; a blank, since with an empty one the window system
    // would caption it with the program's file name.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(378, 307);   // 5670 x 4605 twips

    auto* lblCompanyList = new QLabel(QStringLiteral("COMPANY LIST"), this);
    // Spelt as the main window's menu spells it: the face is not installed on most machines,
    // and the font database looks up a stand-in once per spelling.
    QFont bold(QStringLiteral("Ms Sans Serif"), 12);
    bold.setBold(true);
    lblCompanyList->setFont(bold);
    // White on the title strip's blue, 4 pixels inside it, the text indented half an "x" as a
    // framed label indents it.
    QPalette strip = lblCompanyList->palette();
    strip.setColor(QPalette::Window, WindowColours::TitleStripBackground);
    strip.setColor(QPalette::WindowText, WindowColours::TitleStripText);
    lblCompanyList->setPalette(strip);
    lblCompanyList->setAutoFillBackground(true);
    lblCompanyList->setMargin(4);
    lblCompanyList->setIndent(QFontMetrics(bold).horizontalAdvance(QLatin1Char('x')) / 2);

    mshList_->setColumnCount(2);
    mshList_->setHorizontalHeaderLabels({QStringLiteral("CODE"), QStringLiteral("COMPANY NAME")});
    mshList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshList_->setSelectionMode(QAbstractItemView::SingleSelection);
    mshList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshList_->verticalHeader()->hide();
    EntryKeys::onKey(mshList_, Qt::Key_Return, [this] { PickCurrentRow(); });

    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("CompanyList")));
    if (!rs.isEmpty()) {
        mshList_->setRowCount(rs.rowCount());
        for (int r = 0; r < rs.rowCount(); ++r) {
            mshList_->setItem(r, 0, new QTableWidgetItem(rs.text(r, 0)));
            mshList_->setItem(r, 1, new QTableWidgetItem(rs.text(r, 1)));
        }
        // The code travels with the row but is not shown.
        mshList_->setColumnHidden(0, true);
        mshList_->setColumnWidth(1, 358);   // 5370 twips
        mshList_->setCurrentCell(0, 1);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave_);
    buttons->addWidget(cmdExit_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addWidget(lblCompanyList);
    layout->addWidget(mshList_, 1);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(cmdSave_, &QPushButton::clicked, this, &frmSelectCompany::PickCurrentRow);
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::reject);
    connect(mshList_, &QTableWidget::cellDoubleClicked, this, &frmSelectCompany::PickCurrentRow);
}

void frmSelectCompany::PickCurrentRow()
{
    const int row = mshList_->currentRow();
    if (row < 0 || !mshList_->item(row, 0))
        return;
    // The open windows that show company data follow the switch; with unsaved edits they ask first.
    const QString code = mshList_->item(row, 0)->text();
    const QString name = mshList_->item(row, 1)->text();
    const bool switched = CompanySwitch::Run([&] {
        const QString previousCode = SelectedCompanyCode;
        const QString previousName = SelectedCompanyName;
        SelectedCompanyCode = code;
        SelectedCompanyName = name;
        try {
            objCompanySetup().RefreshCompany();
        } catch (const DatabaseError& e) {
            SelectedCompanyCode = previousCode;
            SelectedCompanyName = previousName;
            ShowMessage(QStringLiteral("The company's profile could not be loaded.\n\n") + DatabaseFailureText(e),
                        MessageFlags::Critical, QStringLiteral("Company List"));
            return false;
        }
        return true;
    });
    if (!switched)
        return;
    accept();
}

void frmSelectCompany::Open()
{
    try {
        MainWindowArea::ShowOver(&Windows::ShownOrFresh<frmSelectCompany>());
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The company list could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical,
                    QStringLiteral("Company List"));
    }
}
