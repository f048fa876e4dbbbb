#include "frmSalaryList.h"

#include "database/DatabaseError.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridColumnsFit.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/ShadowTitleStrip.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowColours.h"
#include "platform/ui/modGridFunctions.h"

#include <QFrame>
#include <QHeaderView>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

const QString Title = QStringLiteral("Salary History");

// Inside the border: the title strip, the list's frame, then the date covered beside the buttons.
enum Group { Border = 100, Strip, ListFrame, List, Bottom, DateFrame, DateCovered, OK, Close };
using G = FormGroupKind;
constexpr FormGroup Groups[] = {
    {G::Stack, Border},
    {G::Own, Strip, Border},
    {G::Frame, ListFrame, Border, "", "fraList", 1, 1},
    {G::Own, List, ListFrame},
    {G::Line, Bottom, Border},
    {G::Frame, DateFrame, Bottom, " Date Covered ", "", 1, 1},
    {G::Own, DateCovered, DateFrame},
    {G::Own, OK, Bottom},
    {G::Own, Close, Bottom},
};

} // namespace

frmSalaryList::frmSalaryList() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSalaryList"));
    setWindowTitle(QString());
    setModal(true);
    setFixedSize(Twips::size(5490, 5115));

    QFrame* border = MakeWindowBorder(this);
    ShadowTitleStripOptions stripOptions;
    stripOptions.withHelp = true;
    stripOptions.shadowColour = WindowColours::LightTitleShadowText;
    const ShadowTitleStrip strip = MakeShadowTitleStrip(this, border, Title, stripOptions);
    sbtHelp = strip.help;
    sbtClose = strip.close;

    mshList = new FlexGrid(border);
    mshList->setObjectName(QStringLiteral("mshList"));
    txtDateCovered = new QLineEdit(border);
    txtDateCovered->setObjectName(QStringLiteral("txtFileValue(0)"));
    txtDateCovered->setReadOnly(true);
    txtDateCovered->setFocusPolicy(Qt::NoFocus);
    txtDateCovered->setAlignment(Qt::AlignCenter);
    txtDateCovered->setFont(QFont(QStringLiteral("Tahoma"), 11));
    // Room for a whole period, "04/09/2021 - 04/08/2024".
    txtDateCovered->setMinimumWidth(txtDateCovered->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 - 00/00/0000")) + 16);
    cmdOK = new QPushButton(QStringLiteral("OK"), border);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdExit = new QPushButton(QStringLiteral("Close"), border);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    for (QPushButton* b : {cmdOK, cmdExit}) {
        b->setToolTip(QStringLiteral("Exit this window (Esc)"));
        b->setAutoDefault(false);
    }
    FormBuilder form(this);
    form.setHost(Border, border);
    form.setOwn(Strip, strip.strip);
    form.setOwn(List, mshList);
    form.setOwn(DateCovered, txtDateCovered);
    form.setOwn(OK, cmdOK);
    form.setOwn(Close, cmdExit);
    form.addGroups(Groups);
    // Wider than its design when a whole period in the box's font and the two buttons need it.
    setFixedSize(Twips::size(5490, 5115).expandedTo(layout()->minimumSize()));

    connect(cmdOK, &QPushButton::clicked, this, &frmSalaryList::TakeCurrentRow);
    connect(cmdExit, &QPushButton::clicked, this, &frmSalaryList::CloseWithoutPick);
    connect(sbtClose, &QToolButton::clicked, this, &frmSalaryList::CloseWithoutPick);
    connect(mshList, &QAbstractItemView::doubleClicked, this, &frmSalaryList::TakeCurrentRow);
    // Return on a row takes it, as a double click does; Tab goes on to OK and Close.
    EntryKeys::onKey(mshList, Qt::Key_Return, [this] { TakeCurrentRow(); });
    EntryKeys::install(this, [this] { CloseWithoutPick(); });
    connect(mshList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        txtDateCovered->setText(mshList->isEnabled() && mshList->Row() > 0 ? mshList->TextMatrix(mshList->Row(), 0)
                                                                           : QString());
    });

    // The history is read once per display.
    try {
        FillGrid(*mshList, clsEmployeeProfile().GetRateHistory(Windows::PropertiesOf<frmSalaryList>().Empnum),
                 QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)"), QString());
        // The headings are words, longer than the figures under them: each column as wide as
        // its heading and its texts need, no wider.
        for (int c = 0; c < mshList->Cols(); ++c)
            if (!mshList->isColumnHidden(c))
                mshList->setColumnWidth(c, qMax(mshList->horizontalHeader()->sectionSizeHint(c),
                                                static_cast<QAbstractItemView*>(mshList)->sizeHintForColumn(c)));
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, Title);
    }
    if (mshList->isEnabled() && mshList->Row() > 0)
        txtDateCovered->setText(mshList->TextMatrix(mshList->Row(), 0));
}

void frmSalaryList::fitToColumns()
{
    // Wider than its design when the grid needs it to show every rate whole without scrolling
    // sideways; where the screen has not the room (a batch raise's long period), the headings
    // take two lines; never wider than the screen, where the grid scrolls again.
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const int room = shownOn ? shownOn->availableGeometry().width() : width();
    const int around = width() - mshList->width();
    BreakHeadingsToFit(*mshList, room - around - GridOverhead(*mshList));
    const int wanted = around + WidthShowingEveryColumn(*mshList);
    setFixedWidth(qBound(width(), wanted, qMax(width(), room)));
}

void frmSalaryList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitToColumns();
    // Centred on the screen; the grid takes the focus when it has rows.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    if (mshList->isEnabled())
        mshList->setFocus();
}

void frmSalaryList::TakeCurrentRow()
{
    // An empty history has no row to take: the pick stays empty and the window open.
    if (!mshList->isEnabled() || mshList->Row() < 1)
        return;
    const int row = mshList->Row();
    Properties& p = Windows::PropertiesOf<frmSalaryList>();
    p.MonthRate = mshList->TextMatrix(row, 1);
    p.Longevity = mshList->TextMatrix(row, 2);
    p.HazardPay = mshList->TextMatrix(row, 3);
    p.PERA = mshList->TextMatrix(row, 4);
    p.AddCom = mshList->TextMatrix(row, 5);
    p.Laundry = mshList->TextMatrix(row, 6);
    p.Subsistence = mshList->TextMatrix(row, 7);
    accept();
}

void frmSalaryList::CloseWithoutPick()
{
    Windows::PropertiesOf<frmSalaryList>() = Properties{};
    QDialog::reject();
}

void frmSalaryList::Open()
{
    frmSalaryList& w = Windows::Default<frmSalaryList>();
    w.exec();
}
