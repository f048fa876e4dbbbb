/*
 * A shared appraisal window that frmAppraisalManager and frmAppraisalStaff open with their own
 * AppraisalWindowSettings. The constructor builds the identifying boxes through FormBuilder, plus
 * five part pages, a button bar and a hidden details strip. The clsAppraisal record appraisal_
 * holds the rows of the four grids and the box texts. Each action asks the record first and then
 * redraws the affected grid from its rows with showGrid. pos_ keeps each grid's current cell, with
 * rows counted from 1 under the header. filling_ marks text set by code, so that change handlers
 * do not write it back. Edits enable Save through edited(); Save runs a SaveCycle that checks,
 * writes and reports, and closing asks before unsaved changes are dropped.
 */
#include "AppraisalWindow.h"

#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/SaveCycle.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowColours.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modEmployeeSelection.h"
#include "startup/modPersonnel.h"
#include "startup/modPersonnelMiscs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using S = QString;

// Indexes grids_, pos_ and layoutOf's table, and gives the order in which showAll redraws them.
enum Grid { Job = 0, Skills = 1, Placement = 2, Training = 3 };

// Heights in twips; setHeightTwips shows the details strip only when it is given exactly
// detailsHeight.
constexpr int normalHeight = 9150;
constexpr int detailsHeight = 11050;

// Column headers and twip widths of one grid. The two column indexes count only when levelColumn
// is 0 or more: showGrid then widens the level column at the cost of givingColumn.
struct GridLayout {
    QStringList header;
    QVector<int> widths;
    int levelColumn = -1;    // the level a rating gives
    int givingColumn = 1;    // the long text that narrows where the level needs the room
};

// grid must be a Grid value from 0 to 3. The placement and training layouts keep levelColumn at
// -1, so showGrid does no level widening for them.
const GridLayout& layoutOf(int grid)
{
    static const GridLayout layouts[] = {
        {{S(" "), S("ACCOUNTABILITY or WORK (Job Description)"), S("RATING"), S("LEVEL"), S("END RESULT and COMMENTS")},
         {500, 5150, 1000, 1700, 4500}, 3, 1},
        {{S(" "), S("TECHNICAL SKILL"), S("DESCRIPTION"), S("RATING"), S("LEVEL"), S("COMMENTS and SUGGESTION")},
         {350, 2000, 4550, 900, 1500, 3550}, 4, 2},
        {{S(" "), S("POSITION"), S("RATING /DEFINITION"), S("RECOMMENDED DATE")}, {525, 5000, 2700, 2705}},
        {{S("Priority"), S("RECOMMENDED TRAINING AND DEVELOPMENT PLAN")}, {1000, 9600}},
    };
    return layouts[grid];
}

// The review period's frame at the right, over the identifying frame: the boxes in two columns
// over the basic purpose's row (its long caption takes the row across both), the rater's frame
// beside them.
enum Group {
    // Ids by which FormBuilder nests the groups below; setOwn and setHost attach the window's own
    // widgets to them by these ids.
    Top, PeriodLine, PeriodRoom, Period, Identifying, IdLine, IdBoxes, Columns, Purpose, RaterFrame,
    Parts, JobPart, SkillsPart, PotentialPart, PlacementPart, TrainingPart
};
// Each entry's third field is its parent's id, and parents are listed before their children: Top
// hosts the period line and the identifying frame.
constexpr FormGroup identifyingGroups[] = {
    {FormGroupKind::Stack, Top, FormGroup::None, "", "", 1, 0, FormRowsLook::Flush},
    {FormGroupKind::Line, PeriodLine, Top},
    {FormGroupKind::Stretch, PeriodRoom, PeriodLine, "", "", 1, 1},
    {FormGroupKind::Own, Period, PeriodLine},
    {FormGroupKind::Frame, Identifying, Top, "Identifying Information", "fraIdentifying", 1, 0, FormRowsLook::Compact, true},
    {FormGroupKind::Line, IdLine, Identifying},
    {FormGroupKind::Stack, IdBoxes, IdLine, "", "", 1, 1},
    {FormGroupKind::Rows, Columns, IdBoxes, "", "", 2, 0, FormRowsLook::Flush},
    {FormGroupKind::Rows, Purpose, IdBoxes, "", "", 1, 0, FormRowsLook::Flush},
    {FormGroupKind::Own, RaterFrame, IdLine},
};

// The five parts of the appraisal, a page each of the window's own.
constexpr FormGroup partGroups[] = {
    {FormGroupKind::Tabs, Parts, FormGroup::None, "", "SSTab1"},
    {FormGroupKind::Own, JobPart, Parts, "Part I"},
    {FormGroupKind::Own, SkillsPart, Parts, "Part II"},
    {FormGroupKind::Own, PotentialPart, Parts, "Part III"},
    {FormGroupKind::Own, PlacementPart, Parts, "Part IV"},
    {FormGroupKind::Own, TrainingPart, Parts, "Part V"},
};

// The identifying boxes, by their number in the box array.
const FormControl identifying[] = {
    {FormKind::Text, AppraisalBox::EmployeeName, Columns, "", "Employee Name", AppraisalBox::EmployeeName},
    {FormKind::Text, AppraisalBox::IdNumber, Columns, "", "I.D Number", AppraisalBox::IdNumber},
    {FormKind::Text, AppraisalBox::Position, Columns, "", "Position", AppraisalBox::Position},
    {FormKind::Text, AppraisalBox::Unit, Columns, "", "Unit", AppraisalBox::Unit},
    {FormKind::Text, AppraisalBox::ManagerName, Columns, "", "Immediate Manager's Name", AppraisalBox::ManagerName},
    {FormKind::Text, AppraisalBox::ManagerTitle, Columns, "", "Immediate Manager's title", AppraisalBox::ManagerTitle, -1, "", -1, 1},
    {FormKind::Text, AppraisalBox::Department, Columns, "", "Department", AppraisalBox::Department, -1, "", -1, 1},
    {FormKind::Text, AppraisalBox::BasicPurpose, Purpose, "", "Position's Basic Purpose (General Function of the Position)",
     AppraisalBox::BasicPurpose},
    {FormKind::Text, AppraisalBox::EvaluatedBy, Columns, "", "Evaluated by", AppraisalBox::EvaluatedBy, -1, "", -1, 1},
};

// Typing in the job and skills cell editors: no apostrophe, and no second colon.
std::function<bool(const QString&)> cellTyping(GridCellEditor** editor)
{
    // editor points at the window's editor field and is read on each call. The check works even
    // though the editor is created after the column table holding it; until then only the
    // apostrophe rule applies.
    return [editor](const QString& typed) {
        if (typed.contains(QLatin1Char('\'')))
            return false;
        // A colon is refused only when the box already holds one. For example, with "A:B" in the
        // box a typed ":" is refused, while with "AB" it is accepted.
        return !(typed.contains(QLatin1Char(':')) && *editor && (*editor)->box()->text().contains(QLatin1Char(':')));
    };
}

// A bold, centred title label; it has no parent until the caller adds it to a layout.
QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* wrapped(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// Switches every option of a group off.
void clearOptions(QButtonGroup* group)
{
    // An exclusive group will not let its checked button go off, so exclusivity is lifted for the
    // loop and then restored, leaving no option checked.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

QGroupBox* frame(const QString& caption, const QString& name)
{
    auto* box = new QGroupBox(caption);
    box->setObjectName(name);
    return box;
}

} // namespace

// The window flags give a separate window with only a title and a close button.
AppraisalWindow::AppraisalWindow(const AppraisalSettings& settings, const QString& appraisalType, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      settings_(settings)
{
    setObjectName(settings.windowName);
    setWindowTitle(settings.caption);
    // Closing unloads the window: the next opening loads a fresh appraisal.
    setAttribute(Qt::WA_DeleteOnClose);
    // Names are bracketed, in the same form as the hand-named controls below (txtFileValue(12),
    // Rater(0)).
    FormArrayNames names;
    names.bracketed = true;
    form_ = new FormBuilder(this, names);

    // Top to bottom: the period, identifying boxes and rater; the part tabs; the button bar; then
    // the details strip. The pages are handed to the builder before addGroups(partGroups) builds
    // the tab widget that tabs() returns.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTop());
    form_->setOwn(JobPart, buildJobTab());
    form_->setOwn(SkillsPart, buildSkillsTab());
    form_->setOwn(PotentialPart, buildPotentialTab());
    form_->setOwn(PlacementPart, buildPlacementTab());
    form_->setOwn(TrainingPart, buildTrainingTab());
    form_->addGroups(partGroups);
    tabs_ = form_->tabs(Parts);
    layout->addWidget(tabs_, 1);
    layout->addWidget(buildButtons());
    layout->addWidget(buildDetails());

    // Skills are read once the widgets exist and before Initialize_Grid. A read failure is told,
    // and the window still opens with whatever the record then holds.
    try {
        const bool markLast = appraisal_.LoadTechnicalSkills(clsAppraisal::SkillsCode(settings, appraisalType));
        if (markLast) {
            // The 21st skill is drawn as the list always drew it: its number (or skill) unseen.
            pos_[Skills] = settings.hideSkillNumber ? GridPos{1, 3} : GridPos{21, 1};
        }
    } catch (const DatabaseError& e) {
        ShowMessage(S("The technical skills could not be read: ") + DatabaseFailureText(e, false), MessageFlags::Critical,
                    S("Information"));
    }
    // Initialize_Grid fills the record's grids and showAll draws all four. wireKeys comes after
    // because it needs every box, grid and cell editor already built.
    appraisal_.Initialize_Grid();
    showAll();
    wireKeys();
    // The window opens on "Part II" with its buttons as they stand, and the details strip
    // holding the performance scale that part rates by: the two frames of the strip lie one
    // under the other here, and both together would make the window taller than the screen.
    tabs_->setCurrentIndex(1);
    frame7_->hide();
    // This is connected after setCurrentIndex(1), so that first change does not run tabChanged;
    // Frame7 is hidden by hand instead.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { tabChanged(tab); });

    // The height is fixed first. The window is then centred across the main window by its designed
    // width, and its top is put below the main window's top by the height left over divided by
    // topDivisor. For example, with the main window at y 0 and 900 px high, a designed 700 px and
    // a divisor of 2, the top is at 100.
    setHeightTwips(normalHeight);
    if (const QWidget* main = MainWindowArea::Window()) {
        const int width = Twips::toPixels(settings.designedWidth);
        const int height = Twips::toPixels(settings.designedHeight);
        move(main->x() + main->width() / 2 - width / 2, main->y() + (main->height() - height) / settings.topDivisor);
        keepOnScreen();
    }
}

void AppraisalWindow::keepOnScreen()
{
    // Placed by its designed size, which is taller than a screen of 768 pixels: the frame, the
    // window manager's title bar above the window included, is kept on the screen.
    const QScreen* screen = MainWindowArea::Window() ? MainWindowArea::Window()->screen() : this->screen();
    // With no screen known, the window stays where it is.
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // Before the window manager has framed it, its title bar is reckoned above the window.
    const bool framed = frameGeometry() != geometry();
    const int above = framed ? 0 : style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // The top is kept low enough for the frame's bottom to stay on the screen, and never above the
    // room's top plus the title bar; the lower bound wins when the frame is taller than the room.
    // For example, with room 0–767, a frame 800 high, y 50 and a 25 px title bar: qMin gives -32,
    // and qMax makes it 25.
    const int top = qMax(room.top() + above, qMin(y(), room.bottom() + 1 - frameGeometry().height()));
    // The left edge is bounded the same way, with no title bar allowance.
    const int left = qMax(room.left(), qMin(x(), room.right() + 1 - frameGeometry().width()));
    // The window moves only when a bound changed its position.
    if (top != y() || left != x())
        move(left, top);
}

AppraisalWindow::~AppraisalWindow()
{
    delete form_;
}

// Three boxes are built by hand outside the builder and are answered here; every other number is
// the builder's box.
QLineEdit* AppraisalWindow::txtFileValue(int index) const
{
    switch (index) {
    case AppraisalBox::PlacementPosition: return box2_;
    case AppraisalBox::Rater: return box12_;
    case AppraisalBox::TrainingEntry: return box13_;
    default: return form_->text(index);
    }
}

// ---- layout ----

QWidget* AppraisalWindow::buildTop()
{
    auto* top = new QWidget;
    auto* period = frame(S("PERFORMANCE REVIEW PERIOD"), S("fraPeriod"));
    QFont bold = period->font();
    bold.setBold(true);
    // Bold is meant for the frame's caption; the date boxes below are given the application font
    // back.
    period->setFont(bold);
    auto* periodRow = new QHBoxLayout(period);
    for (int i = 0; i < 2; ++i) {
        period_[i] = new DateBox;
        period_[i]->setObjectName(S("dtpFileValue(%1)").arg(i));
        period_[i]->setFont(QApplication::font());
        auto* caption = new QLabel(i == 0 ? S("FR") : S("TO"));
        caption->setBuddy(period_[i]);
        periodRow->addWidget(caption);
        periodRow->addWidget(period_[i]);
    }
    // The period frame fills the Period group, at the right of its line after the stretch.
    form_->setOwn(Period, period);

    auto* raterFrame = frame(S("Rater"), S("fraRater"));
    auto* raterRows = new QVBoxLayout(raterFrame);
    // The own widgets and the host are set before the groups and controls are built into them.
    form_->setOwn(RaterFrame, raterFrame);
    form_->setHost(Top, top);
    form_->addGroups(identifyingGroups);
    form_->build(identifying);
    // The rater's options after the boxes, in the order Tab takes.
    for (int i = 0; i < 4; ++i) {
        // Raters() supplies the four captions in option order, and ChooseRater is given the same
        // index.
        rater_[i] = new QRadioButton(clsAppraisal::Raters().at(i));
        rater_[i]->setObjectName(S("Rater(%1)").arg(i));
        raterRows->addWidget(rater_[i]);
    }
    box12_ = new QLineEdit;
    box12_->setObjectName(S("txtFileValue(12)"));
    // The typed rater's box stays disabled until a rater choice that is typed, or a loaded typed
    // rater, enables it.
    box12_->setEnabled(false);
    raterRows->addWidget(box12_);
    return top;
}

// A rated grid's page: its heading over the grid, and the cell editor of its text columns and
// its rating column (a drop-down list of the ratings); Enter goes to the window's step.
QWidget* AppraisalWindow::ratedGridPage(int which, const QString& title, const QString& gridName, const QString& tip,
                                         const QString& editorName, int ratingColumn, const QList<int>& textColumns,
                                         GridCellEditor** editor, const std::function<void(int, const QString&)>& enter)
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(heading(title));
    grids_[which] = new FlexGrid(page);
    grids_[which]->setObjectName(gridName);
    grids_[which]->setToolTip(tip);
    v->addWidget(grids_[which], 1);

    // The editor and list names take the page's suffix: txtEntry1 and CboType1 for skills, none
    // for the job grid.
    GridCellEditorTable table;
    table.name = S("txtEntry") + editorName;
    table.listName = S("CboType") + editorName;
    table.listNarrower = 10;
    // The rating column joins the text columns and all are sorted. For the job grid, {1, 4} plus 2
    // gives editor columns 1, 2, 4.
    QList<int> columns = textColumns;
    columns << ratingColumn;
    std::sort(columns.begin(), columns.end());
    for (int column : columns) {
        GridCellColumn c;
        c.column = column;
        // Only the rating column offers the ratings list; text columns take typing, filtered by
        // cellTyping.
        if (column == ratingColumn)
            c.choices = clsAppraisal::Ratings();
        else
            c.accepts = cellTyping(editor);
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        // Enter in any column goes to the page's handler with that column, and the editor stays
        // open; the handler decides which cell opens next.
        c.onEnter = [enter, column](int, QString& text) {
            enter(column, text);
            return GridCellEnter::Stay;
        };
        table.columns << c;
    }
    // The job grid opens a clicked cell by its own rules, not merely by its column.
    table.openOnClick = which != Job;
    *editor = new GridCellEditor(grids_[which], table);
    // pos_ keeps grid rows, which start at 1 below the header, so the model's row is shifted up by
    // one.
    connect(grids_[which], &QAbstractItemView::clicked, this, [this, which](const QModelIndex& index) {
        pos_[which] = {index.row() + 1, index.column()};
        if (which == Job)
            openJobCell();
    });
    return page;
}

QWidget* AppraisalWindow::buildJobTab()
{
    // The job page: the rating is in column 2, typed text in columns 1 and 4, and its editors have
    // no name suffix.
    return ratedGridPage(Job, S("APPRAISING PERFORMANCE - AGAINST - ACCOUNTABILITIES OR WORK INSTRUCTION (JOB DESCRIPTION)"),
                         S("mshList"), S("Job Description are changeable. User can set number of job description as possible."),
                         QString(), 2, {1, 4}, &jobEditor_, [this](int column, const QString& text) { jobEnter(column, text); });
}

QWidget* AppraisalWindow::buildSkillsTab()
{
    // The skills page: the rating is in column 3 and only column 5 takes typing.
    return ratedGridPage(Skills, S("APPRAISING OF LEVEL OF COMPETENCY (POTENTIAL TECHNICAL SKILLS)"), S("mshlist1"),
                         S("Potential Technical Skills are predefined and cannot be edit without authorization "), S("1"), 3,
                         {5}, &skillEditor_, [this](int column, const QString& text) { skillEnter(column, text); });
}

QWidget* AppraisalWindow::buildPotentialTab()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(heading(S("PROMOTION POTENTIAL")));
    v->addWidget(wrapped(S("Considering all your appraisal of your Staff Accountability Performance Level and Managerial "
                           "Skill Level; indicate your general judgment of his/her potential.")));
    v->addWidget(wrapped(S("Choose the appropriate scale value below.")));
    auto* scale = new QWidget;
    scale->setObjectName(S("fraScale"));
    scale->setAutoFillBackground(true);
    QPalette p = scale->palette();
    p.setColor(QPalette::Window, WindowColours::ScalePanelBackground);
    scale->setPalette(p);
    auto* rows = new QGridLayout(scale);
    rows->addWidget(new QLabel(S("Scale Value           Advancement Potential          Definition")), 0, 0, 1, 2);
    static const char* captions[] = {"   5                        Very High Potential     ",
                                     "   4                        High Potential ",
                                     "   3                        Good Potential",
                                     "   2                        Limited Potential",
                                     "  1                         Better Utilization Indicated"};
    static const char* shown[] = {
        "Demonstrates exceptional capability; will probably be in top management.",
        "Demonstrates greater capability for advancement compared to peers: promotable at least two levels",
        "Demonstrates capacity for advancement: promotable at least one level",
        "Demonstrates capacity for advancement; performs present assignment but maybe at ceiling of growth",
        "Demonstrates questionable capacity for advancement; capabilities may be better utilized in another position"};
    // Each scale option passes its index to the record: 0 for scale value 5 down to 4 for value 1,
    // in caption order.
    for (int i = 0; i < 5; ++i) {
        potential_[i] = new QRadioButton(S(captions[i]));
        potential_[i]->setObjectName(S("RateP3(%1)").arg(i));
        rows->addWidget(potential_[i], i + 1, 0);
        rows->addWidget(wrapped(S(shown[i])), i + 1, 1);
        connect(potential_[i], &QRadioButton::clicked, this, [this, i] {
            appraisal_.ChoosePotential(i);
            edited();
        });
    }
    rows->setColumnStretch(1, 1);
    // Rows close together: at 96 dots an inch three definitions take two lines each, which the
    // part's designed height holds only so.
    v->setSpacing(2);
    rows->setVerticalSpacing(2);
    v->addWidget(scale);
    v->addStretch();
    return page;
}

QWidget* AppraisalWindow::buildPlacementTab()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(heading(S("PLACEMENT / MOVEMENT READINESS")));
    v->addWidget(wrapped(S("       Enter, in order of preference, as many as three positions for which the Staff can be "
                           "considered. For each placement listed, choose whether the move would be developmental and also "
                           "indicate whether it would be a promotion, lateral or demotion. Finally, indicate when the Staff "
                           "will be ready by choosing the appropriate location on the scale(s) below.")));
    auto* entry = new QHBoxLayout;
    auto* caption = new QLabel(S("Position"));
    // The placement position box is named txtFileValue(2); wireKeys filters its typing, so only
    // the position list fills it.
    box2_ = new QLineEdit;
    box2_->setObjectName(S("txtFileValue(2)"));
    box2_->setToolTip(S("Press Enter to choose the position"));
    caption->setBuddy(box2_);
    entry->addWidget(caption);
    entry->addWidget(box2_, 1);
    // Movement options follow MovementTypes() order, and ChooseMovement gets that index.
    for (int i = 0; i < 4; ++i) {
        movement_[i] = new QRadioButton(clsAppraisal::MovementTypes().at(i));
        movement_[i]->setObjectName(S("RType(%1)").arg(i));
        entry->addWidget(movement_[i]);
        connect(movement_[i], &QRadioButton::clicked, this, [this, i] { appraisal_.ChooseMovement(i); });
    }
    v->addLayout(entry);
    auto* ready = new QHBoxLayout;
    static const char* readyCaptions[] = {"Now", "Within 6 months", "Between 6-12 months", "Between 1-2 years",
                                          "More than 2 years"};
    for (int i = 0; i < 5; ++i) {
        readiness_[i] = new QRadioButton(S(readyCaptions[i]));
        readiness_[i]->setObjectName(S("date(%1)").arg(i));
        ready->addWidget(readiness_[i]);
        connect(readiness_[i], &QRadioButton::clicked, this, [this, i] { appraisal_.ChooseReadiness(i); });
    }
    // Each option row is a group of its own.
    movementGroup_ = new QButtonGroup(this);
    for (QRadioButton* o : movement_)
        movementGroup_->addButton(o);
    readinessGroup_ = new QButtonGroup(this);
    for (QRadioButton* o : readiness_)
        readinessGroup_->addButton(o);
    cmdSubmit_ = new QPushButton(S("Add Position"));
    cmdSubmit_->setObjectName(S("cmdSubmit"));
    ready->addStretch();
    ready->addWidget(cmdSubmit_);
    v->addLayout(ready);
    grids_[Placement] = new FlexGrid(page);
    grids_[Placement]->setObjectName(S("mshlist2"));
    grids_[Placement]->setToolTip(S("You can recommend 3 position only. You can edit a position by choosing it."));
    v->addWidget(grids_[Placement], 1);
    connect(cmdSubmit_, &QPushButton::clicked, this, [this] { AddPosition(); });
    // The clicked row's options are loaded: both groups are cleared, then set from the returned
    // indexes, where -1 leaves a group empty.
    connect(grids_[Placement], &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        pos_[Placement] = {index.row() + 1, index.column()};
        const clsAppraisal::PlacementOptions o = appraisal_.PickPlacementRow(pos_[Placement].row);
        clearOptions(movementGroup_);
        clearOptions(readinessGroup_);
        if (o.movement >= 0)
            movement_[o.movement]->setChecked(true);
        if (o.readiness >= 0)
            readiness_[o.readiness]->setChecked(true);
        // filling_ marks the position text as set by code, not typed.
        filling_ = true;
        box2_->setText(appraisal_.box(AppraisalBox::PlacementPosition));
        filling_ = false;
        box2_->setFocus();
    });
    return page;
}

QWidget* AppraisalWindow::buildTrainingTab()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(heading(S("TRAINING AND DEVELOPMENT NEEDS AND PLANS")));
    v->addWidget(wrapped(S("Based on your appraisal of the Staff concerned (especially Staff strengths and weaknesses). "
                           "List, in priority order, the emplooyee's specific training and development needs and plans.")));
    auto* entry = new QHBoxLayout;
    box13_ = new QLineEdit;
    box13_->setObjectName(S("txtFileValue(13)"));
    box13_->setToolTip(S("Input training and press enter"));
    entry->addWidget(box13_, 1);
    static const char* captions[] = {"Add / Edit", "Delete"};
    for (int i = 0; i < 2; ++i) {
        training_[i] = new QPushButton(S(captions[i]));
        training_[i]->setObjectName(S("cmdFileValue(%1)").arg(i));
        entry->addWidget(training_[i]);
    }
    v->addLayout(entry);
    v->addWidget(wrapped(S("Type in the box the recommended training and  development needs and plans and press Enter Key "
                           "or Click Add")));
    grids_[Training] = new FlexGrid(page);
    grids_[Training]->setObjectName(S("mshlist3"));
    grids_[Training]->setToolTip(S("Recommend necessary trainings and development process for the employee. You can edit "
                                   "or delete certain training by choosing it and pressing the button."));
    v->addWidget(grids_[Training], 1);
    connect(training_[0], &QPushButton::clicked, this, [this] { AddTraining(); });
    connect(training_[1], &QPushButton::clicked, this, [this] { DeleteTraining(); });
    // A clicked training row is loaded into the entry box for editing; Add / Edit or Delete then
    // acts on that row.
    connect(grids_[Training], &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        pos_[Training] = {index.row() + 1, index.column()};
        appraisal_.PickTrainingRow(pos_[Training].row);
        // filling_ stops the box's textChanged handler from writing this text back over the entry
        // PickTrainingRow has just set.
        filling_ = true;
        box13_->setText(appraisal_.box(AppraisalBox::TrainingEntry));
        filling_ = false;
        box13_->setFocus();
    });
    return page;
}

QWidget* AppraisalWindow::buildButtons()
{
    auto* bar = new QWidget;
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    auto* hint = new QLabel(S("Click the \"Show Details Button\" to display Scale Values and Ratings."));
    hint->setObjectName(S("lblHint"));
    hint->setWordWrap(true);
    h->addWidget(hint, 1);
    // ShowDetails compares the caption with settings_.showDetails, so this text is what marks the
    // strip as hidden.
    cmdShowDetails_ = new QPushButton(settings_.showDetails);
    cmdShowDetails_->setObjectName(S("cmdShowDetails"));
    cmdShowDetails_->setIcon(GetImageFromList(S("ico_Down")));
    cmdDelete_ = new QPushButton(S("Delete"));
    cmdDelete_->setObjectName(S("cmdDelete"));
    cmdAdd_ = new QPushButton(S("Add"));
    cmdAdd_->setObjectName(S("cmdAdd"));
    cmdSave_ = new QPushButton(S("Save"));
    cmdSave_->setObjectName(S("cmdSave"));
    cmdExit_ = new QPushButton(S(" ESC - Close"));
    cmdExit_->setObjectName(S("cmdExit"));
    for (QPushButton* b : {cmdShowDetails_, cmdDelete_, cmdAdd_, cmdSave_, cmdExit_})
        h->addWidget(b);
    connect(cmdShowDetails_, &QPushButton::clicked, this, [this] { ShowDetails(); });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] { deleteJobs(); });
    connect(cmdAdd_, &QPushButton::clicked, this, [this] { addJob(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { Save(); });
    // The button closes through ConfirmClose, which asks before unsaved work is dropped.
    connect(cmdExit_, &QPushButton::clicked, this, [this] { ConfirmClose(); });
    return bar;
}

QWidget* AppraisalWindow::buildDetails()
{
    details_ = new QWidget;
    auto* stack = new QVBoxLayout(details_);
    stack->setContentsMargins(0, 0, 0, 0);
    if (settings_.separatorLine) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        stack->addWidget(line);
    }
    frame9_ = new QWidget;
    frame9_->setObjectName(S("Frame9"));
    auto* scale = new QVBoxLayout(frame9_);
    // The scale's rows close together, as a table, so the window with its details shown fits
    // a screen of 768 pixels.
    const QMargins margins = scale->contentsMargins();
    scale->setContentsMargins(margins.left(), 2, margins.right(), 2);
    scale->setSpacing(2);
    auto* header = new QLabel(S(" Scale Value            Performance Level                       Performance Level Definition"));
    header->setFrameShape(QFrame::Box);
    header->setAutoFillBackground(true);
    QPalette p = header->palette();
    p.setColor(QPalette::Window, WindowColours::RatingScaleHeaderBackground);
    header->setPalette(p);
    scale->addWidget(header);
    for (const char* row :
         {"          5                     Exceptional Performance              Results achieved far exceed the expectations of the job",
          "          4                     Above Standard Performance       Results exceed the expectations",
          "          3                    Standard Performance                    Fully met exceed the expectations in all key areas of the job",
          "          2                    Below Standard Performance         Did not fully meet expectations",
          "          1                    Marginal Performance                     Far below expectations"})
        scale->addWidget(new QLabel(S(row)));
    stack->addWidget(frame9_);

    auto* definitions = frame(S("Definition"), S("Frame7"));
    frame7_ = definitions;
    auto* rows = new QGridLayout(definitions);
    const QStringList texts = {
        S("Involves progressive training and timeframe as pre-requisite for future movement."),
        S("Involves increase in level, significant responsibility and authority bearing higher rank and category."),
        S("Is personnel movement from one organizational unit to another in the same rank and category."),
        S("Involves decrease in level, significant responsibility and authority.")};
    for (int i = 0; i < 4; ++i) {
        auto* name = new QLabel(clsAppraisal::MovementTypes().at(i));
        name->setStyleSheet(WindowColours::textColourStyle(WindowColours::MovementNameText));
        rows->addWidget(name, i, 0);
        rows->addWidget(new QLabel(texts.at(i)), i, 1);
    }
    rows->setColumnStretch(1, 1);
    stack->addWidget(frame7_);
    // The strip starts hidden; setHeightTwips shows it only at detailsHeight.
    details_->hide();
    return details_;
}

// ---- keys ----

void AppraisalWindow::wireKeys()
{
    // The window-wide entry keys get ConfirmClose as their close action.
    EntryKeys::install(this, [this] { ConfirmClose(); });
    // Covers each box numbered from EmployeeName to EvaluatedBy.
    for (int i = AppraisalBox::EmployeeName; i <= AppraisalBox::EvaluatedBy; ++i) {
        QLineEdit* box = txtFileValue(i);
        // textEdited fires on the clerk's edits only, so texts set by setText do not go back into
        // the record.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            appraisal_.setBox(i, text);
            edited();
        });
        // Enter runs the box's own step (a lookup list, an employee pick or a saved appraisal) and
        // then moves on; the Right arrow just moves on.
        EntryKeys::onKey(box, Qt::Key_Return, [this, i] { boxEnter(i); });
        EntryKeys::onKey(box, Qt::Key_Right, [box] { EntryKeys::next(box); });
    }
    connect(box12_, &QLineEdit::textEdited, this, [this](const QString& text) {
        appraisal_.setBox(AppraisalBox::Rater, text);
        edited();
    });
    // The three hand-built boxes get the focus colouring here.
    FocusColours::attach(box2_);
    FocusColours::attach(box12_);
    FocusColours::attach(box13_);
    // The placement's position comes from the position list only: the box takes no typed
    // key, and a typed letter or figure opens the list on it.
    EntryKeys::filterTyping(box2_, [this](const QString& typed) {
        if (typed.size() == 1 && typed.at(0).isPrint() && !typed.at(0).isSpace())
            QTimer::singleShot(0, this, [this, typed] { boxEnter(AppraisalBox::PlacementPosition, typed); });
        return false;
    });
    EntryKeys::onKey(box2_, Qt::Key_Return, [this] { boxEnter(AppraisalBox::PlacementPosition); });
    // The training box writes to the record on any change, typed or set, except while filling_ is
    // on.
    connect(box13_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!filling_)
            appraisal_.setBox(AppraisalBox::TrainingEntry, text);
    });
    EntryKeys::onKey(box13_, Qt::Key_Return, [this] { AddTraining(); });
    for (int i = 0; i < 2; ++i) {
        DateBox* box = period_[i];
        connect(box, &QLineEdit::textEdited, this, [this, i, box] {
            appraisal_.setPeriod(i, box->Text());
            edited();
        });
        // Enter checks the date, and for the end date its order, before the focus moves on.
        EntryKeys::onKey(box, Qt::Key_Return, [this, i] { periodEnter(i); });
        EntryKeys::onKey(box, Qt::Key_Right, [box] { EntryKeys::next(box); });
    }
    for (int i = 0; i < 4; ++i)
        connect(rater_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            const bool typed = appraisal_.ChooseRater(i);
            box12_->setText(appraisal_.box(AppraisalBox::Rater));
            box12_->setEnabled(typed);
            if (typed)
                box12_->setFocus();
            edited();
        });
    // Tab leaves a grid for the next control (the arrows move between its cells), so every
    // button of the window is within Tab's reach.
    for (FlexGrid* grid : grids_)
        grid->setTabKeyNavigation(false);
    // Delete on the job grid removes or clears its current row through the record.
    EntryKeys::onKey(grids_[Job], Qt::Key_Delete, [this] { deleteKey(); });
    // Enter on a rated grid opens its current cell, as a click does.
    EntryKeys::onKey(grids_[Job], Qt::Key_Return, [this] {
        // When the grid reports no current cell, its row is raised to at least 1 and its column to
        // at least 0.
        pos_[Job] = {qMax(1, grids_[Job]->Row()), qMax(0, grids_[Job]->Col())};
        openJobCell();
    });
    EntryKeys::onKey(grids_[Skills], Qt::Key_Return, [this] {
        pos_[Skills] = {qMax(1, grids_[Skills]->Row()), qMax(0, grids_[Skills]->Col())};
        openSkillCell();
    });
    // The identifying boxes take the focus in the order of their numbers.
    for (int i = AppraisalBox::EmployeeName; i < AppraisalBox::EvaluatedBy; ++i)
        setTabOrder(txtFileValue(i), txtFileValue(i + 1));
    // After the last identifying box, Tab goes to the first rater option.
    setTabOrder(txtFileValue(AppraisalBox::EvaluatedBy), rater_[0]);
    // F2 saves from anywhere in the window.
    EntryKeys::onWindowKey(this, Qt::Key_F2, [this] { Save(); });
}

// ---- grids ----

void AppraisalWindow::showGrid(int which)
{
    // In Grid order, so which picks the record's rows for this grid.
    const clsAppraisal::Grid* rows[] = {&appraisal_.job(), &appraisal_.skills(), &appraisal_.placement(),
                                        &appraisal_.training()};
    FlexGrid* grid = grids_[which];
    const GridLayout& l = layoutOf(which);
    // The grid's text is replaced from the record on every call; what the record holds is what the
    // grid shows afterwards.
    grid->gridModel()->setTable(l.header, *rows[which]);
    for (int c = 0; c < l.widths.size(); ++c)
        grid->setColWidth(c, l.widths.at(c));
    // The widths were drawn for another font: the level column is as wide as the longest level
    // a rating gives (or a stored one of other words) needs in this one, the long text beside
    // it giving way so the grid keeps its width.
    if (l.levelColumn >= 0) {
        // The margins are twice (focus frame margin + 1) plus 2; a margin of 1 gives 6 px. If the
        // level column is 100 px and the longest level needs 130, taken is 30 and the giving
        // column shrinks by 30, but never below its header's size hint.
        const QFontMetrics fm(grid->font());
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 2;
        int need = qMax(grid->columnWidth(l.levelColumn), static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(l.levelColumn));
        for (const QString& rating : clsAppraisal::Ratings())
            need = qMax(need, fm.horizontalAdvance(clsAppraisal::RatingLevel(rating)) + margins);
        const int taken = need - grid->columnWidth(l.levelColumn);
        grid->setColumnWidth(l.levelColumn, need);
        grid->setColumnWidth(l.givingColumn, qMax(grid->horizontalHeader()->sectionSizeHint(l.givingColumn),
                                                  grid->columnWidth(l.givingColumn) - taken));
    }
    // A skills list ending at number 21 has that row's number (or, in the staff window, its
    // skill) drawn in white, unseen.
    if (which == Skills && grid->Rows() > 21 && grid->TextMatrix(grid->Rows() - 1, 0).trimmed() == QLatin1String("21"))
        grid->setCellForeColor(21, settings_.hideSkillNumber ? 0 : 1, WindowColours::UnseenCellText);
    GridPos& pos = pos_[which];
    // The stored row is clamped into 1 to the last row and kept in pos_; the column is clamped
    // only for the cell shown.
    pos.row = qBound(1, pos.row, grid->Rows() - 1);
    grid->setCurrentCell(pos.row, qBound(0, pos.col, grid->Cols() - 1));
}

void AppraisalWindow::showAll()
{
    for (int g = Job; g <= Training; ++g)
        showGrid(g);
}

void AppraisalWindow::openJobCell()
{
    GridPos& pos = pos_[Job];
    // The record decides, from the cell and the settings, which editor the cell gets. The grid is
    // redrawn before the editor opens, so the editor sits on current rows.
    const clsAppraisal::CellEditor e = appraisal_.OpenJobCell(pos, settings_);
    showGrid(Job);
    if (e == clsAppraisal::CellEditor::None)
        jobEditor_->hide();
    else
        jobEditor_->open(pos.row, pos.col);
}

void AppraisalWindow::openSkillCell()
{
    // The grid is redrawn first; the record then says whether the skills cell gets an editor.
    const GridPos& pos = pos_[Skills];
    showGrid(Skills);
    if (appraisal_.OpenSkillCell(pos) == clsAppraisal::CellEditor::None)
        skillEditor_->hide();
    else
        skillEditor_->open(pos.row, pos.col);
}

void AppraisalWindow::jobEnter(int column, const QString& text)
{
    GridPos& pos = pos_[Job];
    // The editor's row and the column whose Enter fired become the current job cell.
    pos = {jobEditor_->row(), column};
    // Column 2 is the rating; a false return is told as an empty type.
    if (column == 2) {
        if (!appraisal_.JobRatingEnter(pos, text))
            ShowMessage(S("Type is empty!"), MessageFlags::OKOnly, S("Information"));
    } else if (appraisal_.JobTextEnter(pos, text)) {
        const bool yes = ShowMessage(S("Enter another job description?"), MessageFlags::YesNo, S("Information"))
            == MessageResult::Yes;
        appraisal_.AnotherJob(pos, yes);
    }
    edited();
    // The next cell opens as a click would open it; after Enter the staff window's last
    // accountability cell opens too.
    appraisal_.OpenJobCell(pos, AppraisalWindowSettings::Manager());
    showGrid(Job);
    jobEditor_->open(pos.row, pos.col);
    // Columns 0 and 3 take no typing, so the editor opened there is hidden again.
    if (pos.col == 0 || pos.col == 3)
        jobEditor_->hide();
}

void AppraisalWindow::skillEnter(int column, const QString& text)
{
    GridPos& pos = pos_[Skills];
    pos = {skillEditor_->row(), column};
    // Column 3 is the rating; any other column is typed text.
    if (column == 3) {
        if (!appraisal_.SkillRatingEnter(pos, text))
            ShowMessage(S("Type is empty!"), MessageFlags::OKOnly, S("Information"));
    } else {
        appraisal_.SkillTextEnter(pos, text);
    }
    edited();
    // After the record has taken the Enter, the cell at pos_ reopens, as a click would open it.
    openSkillCell();
}

void AppraisalWindow::deleteKey()
{
    GridPos& pos = pos_[Job];
    // The grid's own row wins when it has one; otherwise the last stored row stays.
    pos.row = grids_[Job]->Row() > 0 ? grids_[Job]->Row() : pos.row;
    // DeleteKeyJob says whether an editor should open on the cell afterwards.
    const bool open = appraisal_.DeleteKeyJob(pos);
    edited();
    showGrid(Job);
    if (open)
        openJobCell();
    else
        jobEditor_->hide();
}

void AppraisalWindow::addJob()
{
    GridPos& pos = pos_[Job];
    if (grids_[Job]->Row() > 0)
        pos.row = grids_[Job]->Row();
    appraisal_.AddJobRow(pos);
    edited();
    openJobCell();
}

void AppraisalWindow::deleteJobs()
{
    // DeleteAsksAll decides both the question asked and, after the deletion, whether the editor is
    // hidden before the cell reopens.
    const bool all = appraisal_.DeleteAsksAll();
    const QString question = all ? S("Are you sure you want to delete all the records?")
                                 : S("Are you sure you want to delete this schedule?");
    // A refusal ends here with nothing deleted.
    if (!AskBeforeLosingWork(question, MessageFlags::YesNo, S("Information")))
        return;
    GridPos& pos = pos_[Job];
    if (grids_[Job]->Row() > 0)
        pos.row = grids_[Job]->Row();
    appraisal_.DeleteJobRows(pos);
    edited();
    if (all)
        jobEditor_->hide();
    openJobCell();
}

// ---- boxes and the review period ----

void AppraisalWindow::periodEnter(int which)
{
    DateBox* box = period_[which];
    // A refusal shows the message, returns the focus to the date box and, if the settings ask for
    // it, selects its text.
    const auto refuse = [this, box](const QString& text, int flags, const QString& title) {
        ShowMessage(text, flags, title);
        box->setFocus();
        if (settings_.selectPeriodText)
            box->selectAll();
    };
    // Either box must hold a valid date before Enter moves on.
    if (!box->date().isValid()) {
        refuse(S("Invalid Date!"), MessageFlags::Critical, S("Warning!"));
        return;
    }
    if (which == 1) {
        // Two valid dates are compared; a start that is no date is the save's to refuse.
        if (period_[0]->date().isValid() && box->date() <= period_[0]->date()) {
            refuse(S("End Date must be greater than Start Date"), MessageFlags::Information, S("Information"));
            return;
        }
        // A valid end date sends the focus to the employee name box.
        txtFileValue(AppraisalBox::EmployeeName)->setFocus();
        return;
    }
    // A valid start date moves on to the next control.
    EntryKeys::next(box);
}

void AppraisalWindow::boxEnter(int index, const QString& startText)
{
    // objTabulon may be absent; the lookups are then skipped and Enter only moves on.
    clsTabulon* lists = objTabulon.get();
    // The list opens at startText. Only a chosen item is written, by its description, to both the
    // record and the box.
    const auto pick = [&](LookupList& list, int target) {
        if (list.ShowList(startText, true)) {
            const QString description = list.GetItem(list.Code());
            appraisal_.setBox(target, description);
            txtFileValue(target)->setText(description);
            edited();
        }
    };
    switch (index) {
    case AppraisalBox::PlacementPosition:
        if (lists)
            pick(lists->objPosition(), index);
        return;   // the entry stays on its box
    // An employee is picked, and the record is loaded from the choice.
    case AppraisalBox::EmployeeName:
        pickEmployee();
        break;
    case AppraisalBox::Position:
        if (lists)
            pick(lists->objPosition(), index);
        break;
    case AppraisalBox::Unit:
        if (lists)
            pick(lists->objSectionCode(), index);
        break;
    case AppraisalBox::Department:
        if (lists)
            pick(lists->objdepartment(), index);
        break;
    // Enter on "Evaluated by" tries to load a saved appraisal.
    case AppraisalBox::EvaluatedBy:
        loadSaved();
        break;
    default:
        break;
    }
    // Every case but the placement position moves on to the next control, whatever the lookup
    // gave.
    EntryKeys::next(txtFileValue(index));
}

void AppraisalWindow::pickEmployee()
{
    QLineEdit* name = txtFileValue(AppraisalBox::EmployeeName);
    // Without a pick, the name box's text is used as the employee number.
    QString empnum = name->text();
    // The selected company's employees only: the profile is read within that company, so an
    // employee of another could be picked but never loaded.
    if (objTabulon && EmployeeSelection::PickEmployee(objTabulon->objEmployee(), LoggedEmployeeCode, name->text()))
        empnum = objTabulon->objEmployee().Code();
    bool found = false;
    try {
        // A read failure is told, and the boxes keep what they showed.
        found = appraisal_.LoadEmployee(empnum);
    } catch (const DatabaseError& e) {
        ShowMessage(S("The employee could not be read: ") + DatabaseFailureText(e, false), MessageFlags::Critical,
                    S("Velmor Program"));
        return;
    }
    // The four boxes are refreshed from the record even when no employee was found, so they show
    // what the record now holds.
    filling_ = true;
    for (int b : {int(AppraisalBox::EmployeeName), int(AppraisalBox::IdNumber), int(AppraisalBox::Position),
                  int(AppraisalBox::Unit)})
        txtFileValue(b)->setText(appraisal_.box(b));
    filling_ = false;
    edited();
    if (!found)
        ShowMessage(S("Employee does not exist. Please check."), MessageFlags::Information, S("Velmor Program"));
}

void AppraisalWindow::loadSaved()
{
    try {
        // False means nothing was loaded, and the window is left as it is.
        if (!appraisal_.LoadSaved())
            return;
    } catch (const DatabaseError& e) {
        ShowMessage(S("The appraisal could not be read: ") + DatabaseFailureText(e, false), MessageFlags::Critical,
                    S("Information"));
        return;
    }
    // Every grid goes back to its first row and column, and the open editors close, before the
    // loaded rows are drawn.
    for (GridPos& pos : pos_)
        pos = {1, 0};
    jobEditor_->hide();
    skillEditor_->hide();
    showAll();
    showPotential();
    showIdentifying();
    edited();
}

void AppraisalWindow::showIdentifying()
{
    filling_ = true;
    period_[0]->setDateText(appraisal_.periodStart());
    period_[1]->setDateText(appraisal_.periodEnd());
    // Each box from EmployeeName to Rater is filled from the record with filling_ on.
    for (int b = AppraisalBox::EmployeeName; b <= AppraisalBox::Rater; ++b)
        txtFileValue(b)->setText(appraisal_.box(b));
    filling_ = false;
    // The rater's option: a listed rater's own, "Others" for a typed one (its box open to
    // change it), none for no rater. Shown without running the options' choice, which would
    // empty a typed rater.
    const QString rater = appraisal_.box(AppraisalBox::Rater);
    const qsizetype listed = clsAppraisal::Raters().indexOf(rater);
    // The first three listed raters pick their own option; any other non-empty rater picks option
    // 3. For example, Raters()[1] picks 1, while Raters()[3] or a typed name picks 3.
    const int option = rater.isEmpty() ? -1 : listed >= 0 && listed < 3 ? int(listed) : 3;
    for (int i = 0; i < 4; ++i) {
        // Signals are blocked so the toggled handler does not run. Exclusivity is lifted for each
        // button so it can be unchecked, then restored as it was.
        const QSignalBlocker quiet(rater_[i]);
        QButtonGroup* group = rater_[i]->group();
        const bool groupExclusive = group && group->exclusive();
        const bool autoExclusive = rater_[i]->autoExclusive();
        if (group)
            group->setExclusive(false);
        rater_[i]->setAutoExclusive(false);
        rater_[i]->setChecked(i == option);
        rater_[i]->setAutoExclusive(autoExclusive);
        if (group)
            group->setExclusive(groupExclusive);
    }
    box12_->setEnabled(option == 3);
}

void AppraisalWindow::showPotential()
{
    const int option = appraisal_.PotentialOption();
    // -1 means no option, and the buttons are then left as they are.
    if (option >= 0)
        potential_[option]->setChecked(true);
}

// ---- potential, placement, training ----

void AppraisalWindow::AddPosition()
{
    GridPos& pos = pos_[Placement];
    if (grids_[Placement]->Row() > 0)
        pos.row = grids_[Placement]->Row();
    // The callback asks before an existing record's position is replaced; the record calls it with
    // the row number.
    const clsAppraisal::AddPositionResult r = appraisal_.AddPosition(pos, [](int row) {
        return AskBeforeLosingWork(S("Are you sure you want to change the position on record %1?").arg(row),
                                   MessageFlags::YesNo, S("Warning"));
    });
    // Incomplete leaves the entry as it is so the clerk can finish it.
    if (r == clsAppraisal::AddPositionResult::Incomplete)
        return;
    // A position already recommended is told, and the entry is still cleared.
    if (r == clsAppraisal::AddPositionResult::AlreadyRecommended)
        ShowMessage(S("Position is already recommended!"), MessageFlags::OKOnly, S("Velmor Program"));
    clearOptions(movementGroup_);
    clearOptions(readinessGroup_);
    box2_->clear();
    showGrid(Placement);
    edited();
    box2_->setFocus();
}

void AppraisalWindow::AddTraining()
{
    GridPos& pos = pos_[Training];
    if (grids_[Training]->Row() > 0)
        pos.row = grids_[Training]->Row();
    // False means nothing was added, and the box keeps its text.
    if (!appraisal_.AddTraining(pos))
        return;
    // filling_ stops the emptied box from clearing the record's entry.
    filling_ = true;
    box13_->clear();
    filling_ = false;
    showGrid(Training);
    edited();
    box13_->setFocus();
}

void AppraisalWindow::DeleteTraining()
{
    GridPos& pos = pos_[Training];
    if (grids_[Training]->Row() > 0)
        pos.row = grids_[Training]->Row();
    appraisal_.DeleteTraining(pos);
    showGrid(Training);
    edited();
}

// ---- tabs, details, save, close ----

void AppraisalWindow::setHeightTwips(int twips)
{
    // The strip is visible only at detailsHeight; any other height hides it.
    details_->setVisible(twips == detailsHeight);
    const int width = Twips::toPixels(settings_.designedWidth);
    // The layout is activated so that minimumSize reflects the strip just shown or hidden.
    layout()->activate();
    int height = Twips::toPixels(twips);
    // The details make the designed height taller than a screen of 768 pixels: the window
    // then takes the screen's height (its title bar's room left), the parts giving up theirs.
    const QScreen* screen = MainWindowArea::Window() ? MainWindowArea::Window()->screen() : this->screen();
    if (screen) {
        // Once the window is framed, the title bar is the frame's extra height; before that, the
        // style's title bar metric is used.
        const int titleBar = frameGeometry() != geometry() ? frameGeometry().height() - geometry().height()
                                                           : style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        // For example, 11050 twips at 96 dots an inch (15 twips a pixel) is about 736 px; with 740
        // px available and a 25 px title bar, the window gets 715.
        height = qMin(height, screen->availableGeometry().height() - titleBar);
    }
    // The height never falls below what the layout needs, even if that is taller than the screen.
    height = qMax(height, layout()->minimumSize().height());
    setFixedSize(width, height);
    // Only a shown window is pulled back here; the constructor calls keepOnScreen itself after
    // placing the window.
    if (isVisible())
        keepOnScreen();
}

void AppraisalWindow::tabChanged(int tab)
{
    // Every tab change returns to the normal height and the show caption; the strip's frames then
    // follow the new tab.
    setHeightTwips(normalHeight);
    cmdShowDetails_->setText(settings_.showDetails);
    cmdShowDetails_->setIcon(GetImageFromList(S("ico_Down")));
    frame9_->setVisible(tab == 0 || tab == 1);
    frame7_->setVisible(tab == 3);
    cmdAdd_->setEnabled(tab == 0);
    // The details button works on Parts I, II and IV, the parts that have a strip frame.
    cmdShowDetails_->setEnabled(tab == 0 || tab == 1 || tab == 3);
}

void AppraisalWindow::ShowDetails()
{
    // A caption equal to the show text means the details are hidden now.
    const bool show = cmdShowDetails_->text() == settings_.showDetails;
    cmdShowDetails_->setText(show ? settings_.hideDetails : settings_.showDetails);
    cmdShowDetails_->setIcon(GetImageFromList(show ? S("ico_Up") : S("ico_Down")));
    setHeightTwips(show ? detailsHeight : normalHeight);
}

void AppraisalWindow::edited()
{
    // Save is only enabled here; afterSave disables it again.
    if (appraisal_.changed())
        cmdSave_->setEnabled(true);
}

void AppraisalWindow::takeOpenEditors()
{
    for (GridCellEditor* editor : {jobEditor_, skillEditor_}) {
        if (!editor->isOpen())
            continue;
        const bool job = editor == jobEditor_;
        // A visible list means the rating list is open, so its current choice is taken; otherwise
        // the box's text is.
        const bool list = editor->list() && editor->list()->isVisible();
        const int row = editor->row();
        appraisal_.TakeShownCell(job, {row, editor->column()}, list ? editor->list()->currentText() : editor->box()->text());
        // The row as the record now holds it, the grid's current cell left where it is.
        const QStringList& cells = (job ? appraisal_.job() : appraisal_.skills()).at(row - 1);
        for (int c = 0; c < cells.size(); ++c)
            editor->grid()->setTextMatrix(row, c, cells.at(c));
    }
}

void AppraisalWindow::Save()
{
    // What an open cell editor shows is saved with the rest, as if Enter had taken it.
    takeOpenEditors();
    // A current job row without an accountability goes first, as its Delete key would take it.
    GridPos& job = pos_[Job];
    if (grids_[Job]->Row() > 0)
        job.row = grids_[Job]->Row();
    // value() gives an empty row for a missing index, so a row past the end also counts as having
    // no accountability.
    if (appraisal_.job().value(job.row - 1).value(1).isEmpty()) {
        appraisal_.DeleteKeyJob(job);
        showGrid(Job);
    }
    SaveCycle cycle;
    cycle.title = S("Information");
    // A refusal stops the cycle before writing; nullopt lets it go on.
    cycle.check = [this]() -> std::optional<SaveRefusal> {
        const clsAppraisal::CheckResult check = appraisal_.ValidateAppraisal();
        switch (check.outcome) {
        case clsAppraisal::Check::OverallRow:
            return SaveRefusal{check.message, MessageFlags::Information, settings_.overallReminderTitle};
        case clsAppraisal::Check::MissingFields:
            // Back to the first missing field.
            return SaveRefusal{check.message, MessageFlags::Critical, S("Warning"),
                               check.periodBox >= 0 ? static_cast<QWidget*>(period_[check.periodBox])
                                                    : txtFileValue(check.box)};
        case clsAppraisal::Check::Period: {
            // The order message begins with "End" and is shown as information; any other period
            // message is shown as critical.
            const bool order = check.message.startsWith(S("End"));
            DateBox* box = period_[check.periodBox];
            return SaveRefusal{check.message, order ? MessageFlags::Information : MessageFlags::Critical,
                               order ? S("Information") : S("Warning!"), box, [this, box] {
                                   if (settings_.selectPeriodText)
                                       box->selectAll();
                               }};
        }
        case clsAppraisal::Check::Passed:
            break;
        }
        return std::nullopt;
    };
    cycle.write = [this] {
        try {
            BusyCursor busy;
            appraisal_.Save();
        } catch (const DatabaseError& e) {
            // An appraisal on file, or the opened one saved or removed by another user since:
            // told in the clerk's words, with the focus in "Evaluated by", whose Enter opens it.
            if (!e.procedure().isEmpty())
                throw;
            throw SaveRefusal{e.reason(), MessageFlags::Exclamation, S("Information"),
                              txtFileValue(AppraisalBox::EvaluatedBy)};
        }
    };
    cycle.failure = [](const DatabaseError& e) {
        return S("The appraisal could not be saved: ") + DatabaseFailureText(e, false);
    };
    cycle.saved = S("Data files are successfully updated!");
    cycle.savedFlags = MessageFlags::OKOnly;
    // After a successful save the editors close and Save is disabled until the next edit.
    cycle.afterSave = [this] {
        jobEditor_->hide();
        skillEditor_->hide();
        cmdSave_->setEnabled(false);
    };
    RunSaveCycle(cycle);
}

bool AppraisalWindow::ConfirmClose()
{
    if (!MayDropEdits(appraisal_.changed(), S("File has not been saved. Do you wish to exit?"), MessageFlags::YesNo,
                      settings_.caption))
        return false;
    // closing_ tells closeEvent that the question was already asked, so it is not asked twice.
    closing_ = true;
    close();
    closing_ = false;
    return true;
}

void AppraisalWindow::closeEvent(QCloseEvent* event)
{
    // A close from the title bar asks the same question, and a refusal keeps the window open.
    if (!closing_
        && !MayDropEdits(appraisal_.changed(), S("File has not been saved. Do you wish to exit?"), MessageFlags::YesNo,
                         settings_.caption)) {
        event->ignore();
        return;
    }
    event->accept();
}

// Each window type takes its settings and the AppraisalType kept in its window properties.
frmAppraisalManager::frmAppraisalManager(QWidget* parent)
    : AppraisalWindow(AppraisalWindowSettings::Manager(), Windows::PropertiesOf<frmAppraisalManager>().AppraisalType, parent)
{
}

frmAppraisalStaff::frmAppraisalStaff(QWidget* parent)
    : AppraisalWindow(AppraisalWindowSettings::Staff(), Windows::PropertiesOf<frmAppraisalStaff>().AppraisalType, parent)
{
}

// An appraisal window stands beside the main window, above it; one default instance.
void frmAppraisalManager::Open()
{
    MainWindowArea::ShowOver(&Windows::Default<frmAppraisalManager>());
}

void frmAppraisalStaff::Open()
{
    MainWindowArea::ShowOver(&Windows::Default<frmAppraisalStaff>());
}
