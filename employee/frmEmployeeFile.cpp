#include "frmEmployeeFile.h"

#include "EmployeeFileControls.h"
#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FigureBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/GridPanel.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypedTextGuard.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowColours.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/modGridFunctions.h"
#include "startup/ProgramLists.h"
#include "startup/frmSalaryTable.h"
#include "startup/modPersonnel.h"

#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <set>

namespace {

using K = FileControlKind;
namespace P = EmployeeFilePage;

const QString NotYetAvailable = QStringLiteral("Not yet available.");

const char* const TabCaptions[] = {"Identification", "Other Details", "Employment", "Wage && Tax", "Contacts",
                                   "Dependents",     "Leaves",        "Special Skills", "Offenses", "Photo"};
// Each record button, out of the Tab order, carries its key (Alt and the letter marked): none
// takes a letter of the main window's menus (F, S, R, M), whose Alt keys then still open them.
const char* const RecordCaptions[] = {"Ser&vice Record", "Me&dical Record", "&Trainings",       "E&xaminations",
                                      "&Education",      "A&llowance",      "Mem&berships",     "A&ccomplishments",
                                      "Atte&ndance",     "&Overtime"};

// Boxes whose F3 opens their list (the lookup button's action).
const std::set<int> F3Boxes = {6, 7, 8, 9, 10, 11, 24, 25, 26, 27, 28, 29, 35, 37, 38, 39, 42, 50, 62, 65, 66, 74};
const std::set<int> RightAligned = {5,  32, 33, 34, 35, 45, 46, 47, 48, 49, 51, 52, 63, 68, 75, 76,
                                    77, 78, 79, 80, 81, 82, 85, 86, 87, 89, 90, 92};
// The remarks box is several lines; the stored remarks hold at most 500 characters.
constexpr int RemarksBox = 88;
constexpr int RemarksMaxLength = 500;
// The add button's caption puts a run of blanks between its key and its words so that, on a
// button that wraps its caption, the words go under the key; a push button does not wrap,
// so the run becomes the line break.
QString buttonCaption(const QString& caption)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    QString text = caption;
    return text.replace(blanks, QStringLiteral("\n"));
}

const std::set<int> AlwaysLocked = {89, 90};

// The groups around the rows: the frames and inner strips of the tabs, and the entry panels of
// the tab editors. The rows' groups are the control table's pages; the others are numbered here.
enum LayoutGroup : int {
    EmploymentLine = 100, DatesFrame, DatesTabs, WageStack, WageLine, RateTabs, BasicPage, LecturePage, LabPage,
    BasicHeading, LectureHeading, LabHeading, OtherRates, ContactsStack,
};
using G = FormGroupKind;
constexpr int Window = FormGroup::None;
const FormGroup PageGroups[] = {
    {G::Rows, P::Identification, Window, "", "", 2},
    {G::Rows, P::OtherDetails, Window, "", "", 2},
    // Employment: its rows beside the dates' frame, whose strip holds two pages of dates.
    {G::Line, EmploymentLine},
    {G::Rows, P::Employment, EmploymentLine, "", "", 1, 3},
    {G::Frame, DatesFrame, EmploymentLine, " Employment Dates ", "", 1, 2},
    {G::Tabs, DatesTabs, DatesFrame, "", "SSTab1"},
    {G::Rows, P::Dates1, DatesTabs, "Dates 1"},
    {G::Rows, P::Dates2, DatesTabs, "Dates 2"},
    // Wage and tax: its rows beside the rates' strip, the numbers' frame under both.
    {G::Stack, WageStack},
    {G::Line, WageLine, WageStack},
    {G::Rows, P::WageAndTax, WageLine, "", "", 1, 2},
    {G::Tabs, RateTabs, WageLine, "", "sstFileValue", 1, 3},
    {G::Stack, BasicPage, RateTabs, "Basic Rate"},
    {G::Heading, BasicHeading, BasicPage, "B A S I C"},
    {G::Rows, P::BasicRate, BasicPage},
    {G::Own, OtherRates, BasicPage},
    {G::Stack, LecturePage, RateTabs, "Lecture"},
    {G::Heading, LectureHeading, LecturePage, "L E C"},
    {G::Rows, P::Lecture, LecturePage},
    {G::Stack, LabPage, RateTabs, "Laboratory"},
    {G::Heading, LabHeading, LabPage, "L A B"},
    {G::Rows, P::Laboratory, LabPage},
    {G::FramedRows, P::Numbers, WageStack, " Personal/Employment Numbers ", "", 2},
    // Contacts: two frames of rows.
    {G::Stack, ContactsStack},
    {G::FramedRows, P::Address, ContactsStack, " Address Information (City)"},
    {G::FramedRows, P::ContactNumbers, ContactsStack, " Contact Numbers / Persons", "", 2},
};
// The rows of the tab editors' entry panels.
const FormGroup PanelGroups[] = {
    {G::Rows, P::DependentInfo},
    {G::Rows, P::LeaveLedger, Window, "", "", 2},
    {G::Rows, P::SkillInfo},
    {G::Rows, P::OffenseInfo},
};

QLabel* captionLabel(const QString& caption, QWidget* parent)
{
    // Every caption: left-aligned, one blank before the trimmed text.
    auto* label = new QLabel(QLatin1Char(' ') + caption.trimmed(), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    label->setStyleSheet(WindowColours::captionLabelStyle());
    return label;
}

QPushButton* smallButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFixedWidth(22);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void setDescription(QWidget* box, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(box)) {
        if (label->text() != text)
            label->setText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        if (line->text() != text)
            line->setText(text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        if (lines->toPlainText() != text)
            lines->setPlainText(text);
    }
}

} // namespace

QString frmEmployeeFile::ModeKey()
{
    return Windows::PropertiesOf<frmEmployeeFile>().ModeKey;
}
void frmEmployeeFile::setModeKey(const QString& key)
{
    Windows::PropertiesOf<frmEmployeeFile>().ModeKey = key;
}
long frmEmployeeFile::ViewMode()
{
    return Windows::PropertiesOf<frmEmployeeFile>().ViewMode();
}
void frmEmployeeFile::setViewMode(long mode)
{
    Windows::PropertiesOf<frmEmployeeFile>().setViewMode(mode);
}

frmEmployeeFile::frmEmployeeFile(QWidget* parent)
    : QWidget(parent), logic_(std::make_unique<clsEmployeeFile>(objEmployeeProfile()))
{
    setObjectName(QStringLiteral("frmEmployeeFile"));
    setWindowTitle(QStringLiteral(" Employee File"));
    EmployeeListForm::Hooks hooks;
    hooks.display = [this](const QString& empnum) { display(empnum); };
    hooks.activated = [this] {
        logic_->Activated();
        refresh();
    };
    hooks.pointerShown = [this](bool visible) { fmePointer[1]->setVisible(visible); };
    hooks.leaveCompany = [this] { return logic_->MayLeaveCompany(); };
    hooks.followCompany = [this] { followCompany(); };
    // A walk step (F3 and F4 walk only while the pointer shows) and a key button's pick (F9,
    // F10: another employee picked unloads the file) ask first when they would drop what was
    // typed or picked; a pick given up shows the file again as it was.
    hooks.mayLeave = [this](ListLeaving why) {
        if (why == ListLeaving::Step && !form_->logic().PointerVisible())
            return false;
        return why == ListLeaving::Close || logic_->MayLeaveEmployee();
    };
    hooks.beforePick = [this](int) { Windows::frameOf(this)->hide(); };
    // The first box of the tab in view that takes typing (the number, or the last name while
    // the number is locked); a tab without one, its grid.
    hooks.home = [this]() -> QWidget* {
        for (QWidget* w : std::as_const(focusOrder_))
            if (w->isVisible() && w->isEnabled())
                if (auto* box = qobject_cast<QLineEdit*>(w); !box || !box->isReadOnly())
                    return w;
        for (FlexGrid* grid : {mshDependents, mshLeaves, mshSkills, mshOffenses})
            if (grid->isVisible() && grid->isEnabled())
                return grid;
        return nullptr;
    };
    form_ = new EmployeeListForm(*EmployeeListFormOf(QStringLiteral("frmEmployeeFile")),
                                 Windows::PropertiesOf<frmEmployeeFile>(), this, std::move(hooks));
    build();
    Form_Load();
}

frmEmployeeFile::~frmEmployeeFile()
{
    // The employee file, unlike the record windows, forgets its employee when it closes. A file
    // replaced by another (another employee taken by F9 or the menu unloads it, and it goes only
    // later) leaves the employee alone: it is the new file's.
    if (Windows::IfLoaded<frmEmployeeFile>() == this || !Windows::IsLoaded<frmEmployeeFile>())
        setModeKey(QString());
}

void frmEmployeeFile::Open()
{
    frmEmployeeFile& window = Windows::Default<frmEmployeeFile>();
    ShowListWindow(&window, window.listForm(), [] { Windows::Unload<frmEmployeeFile>(); });
}

// ---------------------------------------------------------------- building

void frmEmployeeFile::collectControls()
{
    using namespace FileControlFlag;
    for (const FileControl& c : EmployeeFileControls()) {
        switch (c.kind) {
        case K::Date:
            dtpFileValue[c.index] = builder_->date(c.index);
            dtpFileValue[c.index]->setFixedWidth(Twips::toPixels(1350));
            lblLabel[100 + c.index] = builder_->labelOf(dtpFileValue[c.index]);
            break;
        case K::Check:
            chkFileValue[c.index] = builder_->check(c.index);
            break;
        case K::Text:
            if (QPlainTextEdit* lines = builder_->multiLine(c.index)) {
                txtLines[c.index] = lines;
                if (c.index == RemarksBox)
                    TypedTextGuard::limitLength(lines, RemarksMaxLength);
                lblLabel[c.index] = builder_->labelOf(lines);
                break;
            }
            [[fallthrough]];
        default: {
            QLineEdit* box = builder_->text(c.index);
            txtFileValue[c.index] = box;
            lblLabel[c.index] = builder_->labelOf(box);
            if (RightAligned.count(c.index))
                box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (clsEmployeeFile::AmountBoxLabel(c.index))
                FigureBox::mark(box);
            if (c.flags & Narrow)
                box->setMaximumWidth(Twips::toPixels(1400));
            if (c.flags & Locked || AlwaysLocked.count(c.index)) {
                box->setReadOnly(true);
                box->setFocusPolicy(Qt::NoFocus);
            }
            if (c.kind == K::Code) {
                box->setMaximumWidth(Twips::toPixels(900));
                cmdShowList[c.index] = builder_->listButton(c.index);
                QLabel* description = builder_->description(c.index);
                description->setWordWrap(c.flags & MultiLine);
                lblDescription[c.index] = description;
            }
            break;
        }
        }
    }
    // The age stands under the birth date: three locked boxes, years, months and days.
    auto* age = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtAge(%1)").arg(i));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMaximumWidth(Twips::toPixels(600));
        txtAge[i] = box;
        age->addWidget(box);
    }
    age->addStretch(1);
    // The age boxes' caption looks like the page's other captions.
    QLabel* ageCaption = FormBuilder::CaptionLabel(QStringLiteral("Age (Yr/Mn/Dy)"), txtAge[0]);
    builder_->addOwnRow(P::Identification, 0, age, ageCaption, 2);
    // Every caption left-aligned after one blank, as wide as its text needs.
    const auto alignCaption = [](QLabel* label) {
        label->setText(QLatin1Char(' ') + label->text().trimmed());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // No narrower than it asks to be either: the rows' caption column takes that, and the
        // window's width is worked out from the least its pages need.
        label->setMinimumWidth(qMax(label->fontMetrics().horizontalAdvance(label->text()) + 6, label->sizeHint().width()));
    };
    for (QLabel* label : std::as_const(lblLabel))
        if (label)
            alignCaption(label);
    alignCaption(ageCaption);
    for (int n : {72, 73, 52, 51, 68, 63})
        txtFileValue[n]->setMaximumWidth(Twips::toPixels(1400));
}

void frmEmployeeFile::fitCodeLists()
{
    // Every code box and description is wide enough for each code and description of its list
    // in the font in use, up to the most TextFit reserves: the window is made as wide as they
    // need, and a longer description ends in "..." with its whole text as the tooltip (a list
    // that cannot be read leaves its boxes as they are).
    if (!objTabulon)
        return;
    for (auto it = lblDescription.cbegin(); it != lblDescription.cend(); ++it) {
        const std::optional<CodeList> list = clsEmployeeFile::CodeListOfBox(it.key());
        if (!list)
            continue;
        QStringList codes, descriptions;
        try {
            for (const LookupItem& item : objTabulon->lists()[std::size_t(*list)]->items()) {
                codes << item.code;
                descriptions << item.description;
            }
        } catch (const DatabaseError&) {
            continue;
        }
        TextFit::reserveFor(txtFileValue[std::size_t(it.key())], codes);
        if (auto* label = qobject_cast<QLabel*>(it.value()); !label || !label->wordWrap())
            TextFit::reserveFor(it.value(), descriptions);
    }
}

void frmEmployeeFile::build()
{
    setStyleSheet(WindowColours::hoverButtonStyle(QStringLiteral("bought")));
    builder_ = std::make_unique<FormBuilder>(this);
    builder_->setTextGuards(TypedTextGuard::Both);
    auto bought = [](QPushButton* b) {
        b->setObjectName(QStringLiteral("bought"));
        b->setProperty("controlName", b->text());
        return b;
    };

    // Left column: add/cancel and the ten record buttons.
    auto* left = new QFrame(this);
    left->setFrameShape(QFrame::StyledPanel);
    Twips::place(left, 60, 15, 2295, 6600);
    cmdAddCancel = bought(new QPushButton(buttonCaption(EmployeeFileText::AddCaption), left));
    cmdAddCancel->setProperty("controlName", QStringLiteral("cmdAddCancel"));
    cmdAddCancel->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    Twips::place(cmdAddCancel, 105, 225, 2085, 555);
    connect(cmdAddCancel, &QPushButton::clicked, this, &frmEmployeeFile::AddOrCancel);
    const int tops[] = {1050, 1590, 2130, 2670, 3210, 3750, 4290, 4830, 5370, 5910};
    for (int i = 0; i < clsEmployeeFile::RecordButtons; ++i) {
        cmdFile[i] = bought(new QPushButton(QString::fromLatin1(RecordCaptions[i]), left));
        cmdFile[i]->setProperty("controlName", QStringLiteral("cmdFile(%1)").arg(i));
        // A little lower than the steps between them, so no button lies over the next.
        Twips::place(cmdFile[i], 105, tops[i], 2085, 525);
        connect(cmdFile[i], &QPushButton::clicked, this, [this, i] { OpenRecordWindow(i); });
    }

    // Header row: number, machine and link numbers, the pointer, the names.
    const auto headerBox = [this](int index, int l, int t, int w, int h) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtFileValue(%1)").arg(index));
        Twips::place(box, l, t, w, h);
        txtFileValue[index] = box;
        return box;
    };
    const auto headerLabel = [this](int labelIndex, const char* caption, int l, int t, int w, int h) {
        QLabel* label = captionLabel(QString::fromLatin1(caption), this);
        Twips::place(label, l, t, w, h);
        lblLabel[labelIndex] = label;
        return label;
    };
    headerLabel(0, "Employee #", 2385, 120, 1155, 315);
    QLineEdit* number = headerBox(0, 3555, 120, 1320, 315);
    number->setMaxLength(10);
    number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), number));
    number->setStyleSheet(WindowColours::numberBoxStyle());
    headerLabel(95, "Machine #", 2460, 480, 1080, 300)->hide();
    headerBox(91, 3540, 480, 1320, 300)->hide();
    headerLabel(91, "Link #", 2460, 480, 1080, 300)->hide();
    headerBox(83, 3540, 480, 1320, 300)->hide();
    cmdShowList[83] = smallButton(QStringLiteral("..."), QStringLiteral("cmdShowList(83)"), this);
    Twips::place(cmdShowList[83], 4890, 480, 330, 300);
    cmdShowList[83]->hide();
    Twips::place(form_->cmdPosition[1], 2745, 855, 330, 315);
    Twips::place(form_->txtPointer, 3075, 855, 1455, 315);
    Twips::place(form_->cmdPosition[0], 4545, 855, 330, 315);
    Twips::place(form_->lblF3, 2460, 855, 285, 315);
    Twips::place(form_->lblF4, 4890, 855, 285, 315);
    for (QPushButton* b : form_->cmdPosition)
        bought(b)->setProperty("controlName", b->objectName());
    headerLabel(1, "Lastname", 5100, 120, 1260, 315);
    headerBox(1, 6390, 120, 2460, 315);
    headerLabel(2, "Firstname", 5100, 450, 1260, 315);
    headerBox(2, 6390, 450, 2460, 315);
    headerLabel(3, "Middlename", 5100, 780, 1260, 315);
    headerBox(3, 6390, 780, 2460, 315);
    headerLabel(93, "Name Title", 8940, 120, 1320, 315);
    headerBox(93, 10290, 120, 540, 315);
    headerLabel(94, "Title", 8940, 450, 1320, 315);
    headerBox(94, 10290, 450, 1050, 315)->setMaxLength(30);
    headerLabel(84, "MI", 8940, 780, 1320, 315);
    headerBox(84, 10290, 780, 480, 315)->setAlignment(Qt::AlignCenter);

    // The ten tabs, two rows of five: the captions would not fit on one row at this width.
    sstEmployeeFile = new TabStrip(5, this);
    sstEmployeeFile->setObjectName(QStringLiteral("sstEmployeeFile"));
    for (int tab = 0; tab < clsEmployeeFile::Tabs; ++tab)
        sstEmployeeFile->addPage(new QWidget, QString::fromLatin1(TabCaptions[tab]));
    connect(sstEmployeeFile, &TabStrip::currentChanged, this, &frmEmployeeFile::tabShown);

    // The pages' frames and inner strips, from the layout table, on the strip's pages.
    const std::pair<int, int> groupOnPage[] = {{P::Identification, P::Identification},
                                               {P::OtherDetails, P::OtherDetails},
                                               {EmploymentLine, P::Employment},
                                               {WageStack, P::WageAndTax},
                                               {ContactsStack, P::Contacts}};
    for (const auto& [group, page] : groupOnPage)
        builder_->setHost(group, sstEmployeeFile->page(page));
    // The window's own buttons join the frames' focus chain where the builder puts them.
    cmdDepartmentalRates = new QPushButton(QStringLiteral("Ot&her Rates"));
    cmdDepartmentalRates->setObjectName(QStringLiteral("cmdDepartmentalRates"));
    cmdDepartmentalRates->hide();
    connect(cmdDepartmentalRates, &QPushButton::clicked, this, [this] { OpenForShownEmployee("frmDepartmentalRates"); });
    builder_->setOwn(OtherRates, cmdDepartmentalRates);
    builder_->addGroups(PageGroups);
    SSTab1 = builder_->tabs(DatesTabs);
    sstFileValue = builder_->tabs(RateTabs);
    cmdProvAddress = bought(new QPushButton(QStringLiteral("&Provincial Address")));
    builder_->addOwnRow(P::Address, 0, cmdProvAddress);
    connect(cmdProvAddress, &QPushButton::clicked, this, [this] { OpenForShownEmployee("frmProvAddress"); });
    // The tab editors: each a grid with its entry panel (GridPanel); the buttons named for their
    // editor ("cmdAddDependent") are bound to it by bindTabEditors().
    using A = GridPanelTable::Arrangement;
    const auto editor = [this](int tab, int fields, GridPanelTable table) {
        QWidget* page = sstEmployeeFile->page(tab);
        auto* panel = new GridPanel(table, page);
        (new QVBoxLayout(page))->addWidget(panel);
        builder_->setHost(fields, panel->fields());
        tabPanels_[std::size_t(tab - P::Dependents)] = panel;
        return panel->grid();
    };
    mshDependents = editor(P::Dependents, P::DependentInfo,
                           {QStringLiteral("mshList(5)"), QStringLiteral("Dependent"),
                            QStringLiteral(" Dependent's Information "), A::PanelBeside});
    mshDependents->setFlagColumns({5, 6});   // qualified, tax dependent
    mshLeaves = editor(P::Leaves, P::LeaveLedger,
                       {QStringLiteral("mshLeaves"), QStringLiteral("Leave"), QStringLiteral(" Leaves Usage Ledger "),
                        A::LedgerAbove});
    {
        // Advance leaves are kept in a window of their own (Alt+A); the ledger is read again after it.
        cmdFileAdvanceLeave = new QPushButton(QStringLiteral("File &Advance Leave"), sstEmployeeFile->page(P::Leaves));
        cmdFileAdvanceLeave->setObjectName(QStringLiteral("cmdFileAdvanceLeave"));
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(cmdFileAdvanceLeave);
        static_cast<QVBoxLayout*>(sstEmployeeFile->page(P::Leaves)->layout())->addLayout(row);
        connect(cmdFileAdvanceLeave, &QPushButton::clicked, this, &frmEmployeeFile::FileAdvanceLeave);
    }
    mshSkills = editor(P::SpecialSkills, P::SkillInfo,
                       {QStringLiteral("mshList(7)"), QStringLiteral("Skill"), QStringLiteral(" Skill's Information "),
                        A::PanelBeside});
    mshOffenses = editor(P::Offenses, P::OffenseInfo,
                         {QStringLiteral("mshList(8)"), QStringLiteral("Offense"),
                          QStringLiteral(" Offense's Information "), A::PanelAbove});
    builder_->addGroups(PanelGroups);

    {
        QWidget* tab = sstEmployeeFile->page(P::Photo);
        auto* v = new QVBoxLayout(tab);
        auto* viewport = new QScrollArea(tab);
        viewport->setObjectName(QStringLiteral("vptPhoto"));
        viewport->setFixedSize(Twips::size(3525, 3525));
        imgPhoto = new QLabel;
        imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
        viewport->setWidget(imgPhoto);
        v->addWidget(viewport, 0, Qt::AlignHCenter);
        cmdAddPicture = new QPushButton(QStringLiteral("Add Pict&ure..."), tab);
        cmdAddPicture->setObjectName(QStringLiteral("cmdAddPicture"));
        connect(cmdAddPicture, &QPushButton::clicked, this, &frmEmployeeFile::AddPicture);
        v->addWidget(cmdAddPicture, 0, Qt::AlignHCenter);
    }

    // Every box of the control table, through the form builder, into the rows above: a rate
    // with its convert button, a box with its lookup button, a short box in the row of the box
    // it pairs with.
    std::vector<FormControl> controls;
    std::vector<FormCodeBox> codeBoxes;
    int rowBox = -1;
    for (const FileControl& c : EmployeeFileControls()) {
        const bool lines = c.kind == K::Text && (c.flags & FileControlFlag::MultiLine);
        const FormKind kind = c.kind == K::Date    ? FormKind::Date
                              : c.kind == K::Check ? FormKind::Check
                              : lines              ? FormKind::MultiLine
                                                   : FormKind::Text;
        const bool pairs = c.flags & FileControlFlag::PairRight;
        if (kind == FormKind::Text && !pairs)
            rowBox = c.index;
        controls.push_back({kind, c.index, c.page, "", c.caption, c.index, -1, "", pairs ? rowBox : -1, c.column});
        if (c.kind == K::Code)
            codeBoxes.push_back({c.index, c.index, c.index});
        QList<QWidget*> extras;
        if (c.kind == K::Rate) {
            cmdCompute[c.index] = smallButton(QStringLiteral("="), QStringLiteral("cmdCompute(%1)").arg(c.index), this);
            cmdCompute[c.index]->setToolTip(QStringLiteral("Convert from this rate"));
            extras << cmdCompute[c.index];
        }
        if (c.flags & FileControlFlag::Lookup) {
            cmdShowList[c.index] = smallButton(QStringLiteral("..."), QStringLiteral("cmdShowList(%1)").arg(c.index), this);
            extras << cmdShowList[c.index];
        }
        if (!extras.isEmpty())
            builder_->setExtras(c.index, extras);
    }
    builder_->build(controls, codeBoxes);
    collectControls();
    fitCodeLists();

    // The tab strip takes the height its pages need, at least the layout's.
    const QSize need = sstEmployeeFile->minimumSizeHint();
    const int stripHeight = qMax(Twips::toPixels(4680), need.height());
    const int stripWidth = qMax(Twips::toPixels(7920), need.width());
    sstEmployeeFile->setGeometry(Twips::toPixels(2460), Twips::toPixels(1260), stripWidth, stripHeight);
    const int extra = stripHeight - Twips::toPixels(4680);

    // Bottom row: the key buttons F9..F12, Save, Close.
    const char* keys[] = {"F9", "F10", "F11", "F12"};
    const int frameOfButton[] = {3, 4, 0, 1};
    const int lefts[] = {2430, 3510, 4590, 5670};
    for (int i = 0; i < 4; ++i) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("fmePointer(%1)").arg(frameOfButton[i]));
        frame->setGeometry(Twips::toPixels(lefts[i]), Twips::toPixels(5940) + extra, Twips::toPixels(1050),
                           Twips::toPixels(690));
        fmePointer[frameOfButton[i]] = frame;
        QPushButton* button = i < 2 ? form_->cmdDepartment[i] : new QPushButton(this);
        if (i >= 2)
            button->setProperty("controlName", QStringLiteral("cmdDepartment(%1)").arg(i));
        else
            button->setProperty("controlName", button->objectName());
        button->setParent(frame);
        bought(button);
        button->setFocusPolicy(Qt::NoFocus);   // the key buttons are skipped by Tab
        button->setIcon(style()->standardIcon(i == 0 ? QStyle::SP_FileDialogContentsView : QStyle::SP_DirIcon));
        button->setGeometry(Twips::toPixels(60), Twips::toPixels(90), Twips::toPixels(570), Twips::toPixels(510));
        cmdDepartment[i] = button;
        auto* label = new QLabel(QString::fromLatin1(keys[i]), frame);
        label->setStyleSheet(WindowColours::keyLabelStyle());
        label->setGeometry(Twips::toPixels(660), Twips::toPixels(210), Twips::toPixels(390), Twips::toPixels(300));
        // Buttons 0 and 1 are the list form's (its click by key); buttons 2 and 3 run nothing.
    }
    fmePointer[0]->hide();
    fmePointer[1]->hide();
    fmeSaveButton = new QFrame(this);
    fmeSaveButton->setObjectName(QStringLiteral("fmeButton(2)"));
    fmeSaveButton->setGeometry(Twips::toPixels(7665), Twips::toPixels(5925) + extra, Twips::toPixels(1320),
                               Twips::toPixels(690));
    cmdSaveAll = bought(new QPushButton(QStringLiteral("[F2]   Save"), fmeSaveButton));
    cmdSaveAll->setProperty("controlName", QStringLiteral("cmdSaveAll"));
    cmdSaveAll->setGeometry(0, Twips::toPixels(60), Twips::toPixels(1320), Twips::toPixels(570));
    connect(cmdSaveAll, &QPushButton::clicked, this, &frmEmployeeFile::SaveAll);
    auto* exitFrame = new QFrame(this);
    exitFrame->setGeometry(Twips::toPixels(9030), Twips::toPixels(5925) + extra, Twips::toPixels(1320),
                           Twips::toPixels(690));
    cmdExit = bought(new QPushButton(QStringLiteral("[Esc]  Close"), exitFrame));
    cmdExit->setProperty("controlName", QStringLiteral("cmdExit"));
    cmdExit->setGeometry(0, Twips::toPixels(60), Twips::toPixels(1320), Twips::toPixels(570));
    connect(cmdExit, &QPushButton::clicked, this, [this] {
        if (ExitEmployeeFile())
            Windows::closeWindow(this);
    });
    for (QPushButton* b : {cmdAddCancel, cmdSaveAll, cmdExit})
        b->setFocusPolicy(Qt::NoFocus);
    for (QPushButton* b : cmdFile)
        b->setFocusPolicy(Qt::NoFocus);

    // The Title box, last of the header row, takes the room up to the window's edge: a title of
    // some twenty capitals ("HEAD NURSE", "SUPERVISING ADMINISTRATIVE OFFICER") shows whole.
    QLineEdit* title = txtFileValue[94];
    const int titleRoom = title->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('N'))) + 10;
    const int width = std::max({Twips::toPixels(10455), Twips::toPixels(2460) + stripWidth + 6, title->x() + titleRoom + 6});
    setFixedSize(width, Twips::toPixels(6735) + extra);
    title->resize(width - title->x() - 6, title->height());

    // Boxes: typed text upper-cased, apostrophes as backquotes; focus colours; keys.
    for (int n = 0; n < clsEmployeeFile::TextBoxes; ++n) {
        QWidget* control = textControl(n);
        if (!control)
            continue;
        EntryKeys::onFocusLeft(control, [this, n] {
            if (isVisible())
                textLeft(n);
        });
        if (QLineEdit* box = txtFileValue[n]) {
            TypedTextGuard::set(box, TypedTextGuard::Both);
            connect(box, &QLineEdit::textEdited, this, [this, n](const QString& text) {
                logic_->TextEdited(n, text);
                refresh();
            });
            continue;
        }
        // Only what the user typed counts: the window's own refresh writes the same text.
        QPlainTextEdit* lines = txtLines.value(n);
        connect(lines, &QPlainTextEdit::textChanged, this, [this, n, lines] {
            if (lines->toPlainText() == logic_->Text[n])
                return;
            logic_->TextEdited(n, lines->toPlainText());
            refresh();
        });
    }
    for (int n = 0; n < clsEmployeeFile::DateBoxes; ++n) {
        DateBox* box = dtpFileValue[n];
        EntryKeys::onFocusLeft(box, [this, n] {
            if (isVisible())
                dateLeft(n);
        });
        EntryKeys::onKeyReleased(box, [this, n] {
            logic_->DateKeyReleased(n);
            refresh();
        });
        connect(box, &QLineEdit::textEdited, this, [this, n, box] {
            logic_->DateEdited(n, box->Text());
            refresh();
        });
    }
    for (int n = 0; n < clsEmployeeFile::CheckBoxes; ++n) {
        if (QCheckBox* box = chkFileValue[n])
            connect(box, &QCheckBox::clicked, this, [this, n](bool checked) {
                logic_->Checked[n] = checked;
                if (n == 1)
                    ComputeMasteral(checked ? 1 : 0);
            });
    }
    chkFileValue[1]->setEnabled(false);
    chkFileValue[2]->setEnabled(false);
    chkFileValue[3]->setEnabled(false);
    for (auto it = cmdShowList.cbegin(); it != cmdShowList.cend(); ++it) {
        const int box = it.key();
        bought(it.value())->setProperty("controlName", QStringLiteral("cmdShowList(%1)").arg(box));
        connect(it.value(), &QPushButton::clicked, this, [this, box] { ShowList(box); });
    }
    for (auto it = cmdCompute.cbegin(); it != cmdCompute.cend(); ++it) {
        const int box = it.key();
        connect(it.value(), &QPushButton::clicked, this, [this, box] { Convert(box); });
    }
    FocusColours::attachAll(this);
    const auto exit = [this] {
        if (ExitEmployeeFile())
            Windows::closeWindow(this);
    };
    EntryKeys::install(this, exit);
    for (int box : F3Boxes)
        EntryKeys::onKey(txtFileValue[box], Qt::Key_F3, [this, box] { ShowList(box); });
    // Enter in an empty department, position or section box opens its list first.
    for (int box : {24, 25, 74})
        EntryKeys::onKey(txtFileValue[box], Qt::Key_Return, [this, box] {
            if (txtFileValue[box]->text().isEmpty())
                ShowList(box);
            EntryKeys::next(txtFileValue[box]);
        });
    // The window's keys, whatever Shift, Ctrl or Alt are held with them.
    const std::pair<int, std::function<void()>> windowKeys[] = {
        {Qt::Key_PageDown, [this] { stepTab(1); }}, {Qt::Key_PageUp, [this] { stepTab(-1); }},
        {Qt::Key_F2, [this] { saveAllIfEnabled(); }}, {Qt::Key_F5, [this] { AddOrCancel(); }},
        {Qt::Key_F9, [this] { PickByMenu(0); }},    {Qt::Key_F10, [this] { PickByMenu(1); }},
        {Qt::Key_F3, [this] { walk(1); }},          {Qt::Key_F4, [this] { walk(0); }},
        {Qt::Key_Escape, exit}};
    for (const auto& [key, action] : windowKeys)
        for (int modifier = 0; modifier < 8; ++modifier)   // every mix of Shift, Ctrl and Alt
            EntryKeys::onWindowKey(this, key | (modifier & 1 ? int(Qt::ShiftModifier) : 0)
                                             | (modifier & 2 ? int(Qt::ControlModifier) : 0)
                                             | (modifier & 4 ? int(Qt::AltModifier) : 0),
                                   action);
    bindTabEditors();
}

// ---------------------------------------------------------------- load, display, refresh

void frmEmployeeFile::Form_Load()
{
    logic_->ApplyPayrollSetupSwitches();
    bool displayed = false;
    // The list form's load: pointer hidden, KeepWindow, then by ViewMode one employee or
    // the first of a department (through display()).
    const int before = logic_->GridsVersion;
    form_->Load();
    displayed = logic_->GridsVersion != before;
    setFocusOrder();
    logic_->ShownEmpnum = logic_->Text[0];
    logic_->SetEntryMode(clsEmployeeFile::View, !displayed);
    logic_->WindowReady = false;
    logic_->ApplyLoadMasks();
    logic_->ApplyTabRights();   // the window never opens on a tab the rights withhold
    refresh();
}

void frmEmployeeFile::display(const QString& empnum)
{
    try {
        logic_->DisplayEmployee(empnum);
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The employee could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical,
                    EmployeeFileText::Title);
    }
    // A walk step shows the employee in view mode, and Cancel comes back to it.
    if (form_->logic().WalkCount > 0)
        logic_->WalkShown(empnum);
    form_->txtPointer->setText(form_->logic().PointerText());
    refresh();
}

void frmEmployeeFile::followCompany()
{
    // The employee is read again under the new company, in view mode; one the new company
    // does not have leaves nothing to show (the edits were given up before the switch).
    try {
        logic_->SetEntryMode(clsEmployeeFile::View, true);
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The employee could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical,
                    EmployeeFileText::Title);
    }
    if (!logic_->Loaded.OnFile) {
        closingAsked_ = true;
        Windows::closeWindow(this);
        return;
    }
    refresh();
}

void frmEmployeeFile::setFocusOrder()
{
    const int order[] = {0,  1,  2,  3,  93, 94, 84, 4,  -100, 6,  7,  8,  9,    10,   11,   12,   13,   43,  44,
                         14, 71, 15, 16, 17, 18, 19, 20, 21,   22, 23, 24, 25,   26,   27,   28,   29,   50,  -101,
                         -102, -107, -108, -103, 30, 31, 72, -109, 73, 38, 52, 63, 68, 39, 5,    45,   46,   47,   48,  49,
                         40, 41, 42, 53, 54, 55, 56, 57, 58, 59, 60, 61, 36, -104, 62, 37, 64, 85, 86, 87, -112, -113,
                         88, 65, -105, -106, 67, 35, 34, 33, 32};
    QList<QWidget*> places;
    for (int entry : order) {
        QWidget* w = entry <= -100 ? static_cast<QWidget*>(dtpFileValue[-entry - 100]) : textControl(entry);
        if (w && w->focusPolicy() != Qt::NoFocus)
            places << w;
    }
    // The boxes the order does not name follow in the order they were made.
    for (QWidget* w : findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w)) && w->focusPolicy() != Qt::NoFocus
            && !places.contains(w) && w->objectName().startsWith(QLatin1String("txtFileValue")))
            places << w;
    for (QCheckBox* box : chkFileValue)
        if (box)
            places << box;
    // Up does nothing in the number and last name boxes; a move into another tab's box
    // brings that tab forward.
    EntryKeys::setOrder(this, places, txtFileValue[1]);
    focusOrder_ = places;
    for (GridPanel* panel : tabPanels_)
        panel->saveFollowsBoxes(places);
}

void frmEmployeeFile::refresh()
{
    const clsEmployeeFile& l = *logic_;
    for (int n = 0; n < clsEmployeeFile::TextBoxes; ++n) {
        QLineEdit* box = txtFileValue[n];
        if (!box)
            continue;
        if (box->text() != l.Text[n])
            box->setText(l.Text[n]);
        const QLineEdit::EchoMode echo = l.IsMasked(n) ? QLineEdit::Password : QLineEdit::Normal;
        if (box->echoMode() != echo)
            box->setEchoMode(echo);
    }
    for (auto it = txtLines.cbegin(); it != txtLines.cend(); ++it)
        if (it.value()->toPlainText() != l.Text[it.key()])
            it.value()->setPlainText(l.Text[it.key()]);
    txtFileValue[0]->setReadOnly(l.EmpnumLocked);
    for (int n : {32, 33, 34, 35})
        txtFileValue[n]->setReadOnly(l.BasicRatesHidden);
    for (auto it = lblDescription.cbegin(); it != lblDescription.cend(); ++it)
        setDescription(it.value(), l.Description[it.key()]);
    for (int n = 0; n < clsEmployeeFile::DateBoxes; ++n) {
        DateBox* box = dtpFileValue[n];
        const QString& want = l.Date[n];
        const bool same = box->Text() == want || (box->isEmpty() && (want.isEmpty() || want == DateBox::EmptyText));
        if (!same)
            box->setDateText(want);
    }
    for (int i = 0; i < 3; ++i)
        if (txtAge[i]->text() != l.Age[i])
            txtAge[i]->setText(l.Age[i]);
    for (int n = 0; n < clsEmployeeFile::CheckBoxes; ++n)
        if (QCheckBox* box = chkFileValue[n])
            box->setChecked(l.Checked[n]);
    chkFileValue[1]->setEnabled(l.MasteralCheckEnabled);

    if (const QString caption = buttonCaption(l.AddCancelCaption); cmdAddCancel->text() != caption) {
        cmdAddCancel->setText(caption);
        cmdAddCancel->setIcon(style()->standardIcon(l.EntryMode == clsEmployeeFile::View ? QStyle::SP_FileIcon
                                                                                          : QStyle::SP_DialogCancelButton));
    }
    cmdSaveAll->setEnabled(l.SaveAllEnabled);
    for (int i = 0; i < clsEmployeeFile::RecordButtons; ++i)
        cmdFile[i]->setEnabled(l.RecordButtonEnabled[i]);
    if (sstEmployeeFile->currentIndex() != l.CurrentTab)
        sstEmployeeFile->setCurrentIndex(l.CurrentTab);
    for (int tab = 0; tab < clsEmployeeFile::Tabs; ++tab)
        sstEmployeeFile->setTabEnabled(tab, l.TabEnabled[tab]);
    sstEmployeeFile->setEnabled(l.TabStripEnabled);
    if (sstFileValue->currentIndex() != l.RatePage && l.EntryMode == clsEmployeeFile::View)
        sstFileValue->setCurrentIndex(l.RatePage);
    if (sstFileValue->isTabVisible(1) != l.LecturePageVisible)
        sstFileValue->setTabVisible(1, l.LecturePageVisible);
    if (sstFileValue->isTabVisible(2) != l.LabPageVisible)
        sstFileValue->setTabVisible(2, l.LabPageVisible);
    fmeSaveButton->setVisible(l.SaveFrameVisible);
    if (l.MachineNumberVisible) {
        txtFileValue[91]->show();
        lblLabel[95]->show();
        cmdShowList[83]->show();
    }
    cmdDepartmentalRates->setVisible(l.DepartmentalRatesVisible);
    for (int n : {32, 33, 34, 35})
        cmdCompute[n]->setEnabled(!l.BasicRatesHidden && !(l.ClientTypeEight && n != 35));
    cmdShowList[35]->setEnabled(!l.BasicRatesHidden && !l.ClientTypeEight);
    if (l.ClientTypeEight)
        for (int n : {15, 16, 17}) {
            dtpFileValue[n]->parentWidget()->hide();
            lblLabel[100 + n]->hide();
        }

    showCurrentTab();
    refreshTabEditors();
}

// ---------------------------------------------------------------- handlers

void frmEmployeeFile::showCurrentTab()
{
    // Only the tab in view is filled: a display or a walk step costs no grid and no picture
    // decoding for the tabs nobody looks at; a tab brought forward is filled then.
    const clsEmployeeFile& l = *logic_;
    const int tab = sstEmployeeFile->currentIndex();
    if (tab == P::Photo && shownPhotoVersion_ != l.PhotoVersion) {
        shownPhotoVersion_ = l.PhotoVersion;
        imgPhoto->setPixmap(QPixmap::fromImage(logic_->Picture()));
        imgPhoto->adjustSize();
    }
    const std::array<const Recordset*, 4> rows = {&l.Dependents, &l.Leaves, &l.Skills, &l.Offenses};
    const int grid = tab - P::Dependents;
    if (grid < 0 || grid >= 4 || shownGridsVersion_[std::size_t(grid)] == l.GridsVersion)
        return;
    shownGridsVersion_[std::size_t(grid)] = l.GridsVersion;
    fillTabGrid(grid, *rows[std::size_t(grid)]);
}

void frmEmployeeFile::fillTabGrid(int grid, const Recordset& rows)
{
    // The leave ledger shows its first six columns, the dependents their first seven (their
    // codes stay out of sight), the other lists all of theirs.
    const std::array<FlexGrid*, 4> grids = {mshDependents, mshLeaves, mshSkills, mshOffenses};
    const QString columns = grid == 1   ? QStringLiteral("(0)(1)(2)(3)(4)(5)")
                            : grid == 0 ? QStringLiteral("(0)(1)(2)(3)(4)(5)(6)")
                                        : QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)");
    FillGrid(*grids[std::size_t(grid)], rows, columns, QString());
}

void frmEmployeeFile::tabShown(int tab)
{
    showCurrentTab();
    const std::optional<int> focus = logic_->TabClicked(tab);
    if (!focus)
        return;
    refresh();
    if (*focus == clsEmployeeFile::DependentsGrid) {
        if (mshDependents->isEnabled())
            mshDependents->setFocus();
    } else if (*focus >= 0 && txtFileValue[*focus]) {
        txtFileValue[*focus]->setFocus();
    }
}

void frmEmployeeFile::stepTab(int step)
{
    // Tabs the user's rights withhold are stepped over, never shown.
    for (int tab = sstEmployeeFile->currentIndex() + step; tab >= 0 && tab < sstEmployeeFile->count(); tab += step) {
        if (sstEmployeeFile->isTabEnabled(tab) && sstEmployeeFile->isEnabled()) {
            sstEmployeeFile->setCurrentIndex(tab);
            return;
        }
    }
}

void frmEmployeeFile::ComputeMasteral(int mode)
{
    logic_->ComputeMasteral(mode);
    refresh();
}

void frmEmployeeFile::FormatNumerics()
{
    logic_->FormatNumerics();
    refresh();
}

void frmEmployeeFile::Convert(int box)
{
    logic_->Convert(box);
    refresh();
}

void frmEmployeeFile::ShowList(int box)
{
    try {
        if (box == 35 || box == 72) {
            frmSalaryTable::setMode(1);
            frmSalaryTable::ShowModal(this);
            const SalaryTablePick pick{frmSalaryTable::Value().toString(), frmSalaryTable::Grade().toString(),
                                       frmSalaryTable::Step().toString(), frmSalaryTable::SalStepDate().toString()};
            const bool picked = box == 35 ? logic_->SalaryPickIntoMonthly(pick) : logic_->SalaryPickIntoNextRate(pick);
            refresh();
            if (picked || box == 72)
                txtFileValue[box]->setFocus();
            return;
        }
        if (box == 75 || box == 79) {
            txtFileValue[box]->setFocus();
            return;
        }
        if (!objTabulon)
            return;
        if (box == 83) {
            LookupList& employees = objTabulon->objEmployee();
            if (employees.ShowList(QString(), true, QString(), QStringLiteral("1"), LoggedEmployeeCode)) {
                logic_->TextEdited(91, employees.Code());
                refresh();
            }
            txtFileValue[91]->setFocus();
            return;
        }
        const std::optional<CodeList> list = clsEmployeeFile::CodeListOfBox(box);
        if (!list)
            return;
        LookupList& codes = ProgramLists()(*list);
        if (codes.ShowList(QString(), true)) {
            logic_->CodePicked(box, codes.Code());
            refresh();
        }
        txtFileValue[box]->setFocus();
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, EmployeeFileText::Title);
    }
}

void frmEmployeeFile::OpenRecordWindow(int button)
{
    const char* window = logic_->RecordWindowToOpen(button);
    if (!window)
        return;
    if (!WindowCatalogue::OpenForEmployee(QString::fromLatin1(window), txtFileValue[0]->text()))
        ShowMessage(NotYetAvailable, MessageFlags::OKOnly, EmployeeFileText::Title);
}

void frmEmployeeFile::OpenForShownEmployee(const char* name)
{
    MenuWindow* window = WindowCatalogue::Find(QString::fromLatin1(name));
    if (!window) {
        ShowMessage(NotYetAvailable, MessageFlags::OKOnly, EmployeeFileText::Title);
        return;
    }
    window->SetProperty(QStringLiteral("Empnum"), txtFileValue[0]->text());
    window->Show(true);
}

void frmEmployeeFile::FileAdvanceLeave()
{
    const QString empnum = logic_->DisplayedEmpnum;
    if (empnum.isEmpty())
        return;
    MenuWindow* window = WindowCatalogue::Find(QStringLiteral("frmLeavesAdvance"));
    if (!window) {
        ShowMessage(NotYetAvailable, MessageFlags::OKOnly, EmployeeFileText::Title);
        return;
    }
    window->SetProperty(QStringLiteral("GetEmpnum"), empnum);
    window->Show(true);
    Refresh_LeaveList();
}

void frmEmployeeFile::Refresh_LeaveList()
{
    runTabEditor([this] { logic_->Refresh_LeaveList(); });
}

void frmEmployeeFile::walk(int direction)
{
    // F3 and F4 walk as their labels beside the buttons say (a code box keeps its F3 for its
    // list); the list form's mayLeave hook asks first.
    form_->Move(direction);
}

void frmEmployeeFile::PickByMenu(int button)
{
    if (button == 0 || button == 1)
        form_->ClickByKey(button);
}

void frmEmployeeFile::AddOrCancel()
{
    try {
        logic_->AddOrCancel();
    } catch (const DatabaseError& e) {
        ShowMessage(QStringLiteral("The employee could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical,
                    EmployeeFileText::Title);
    }
    refresh();
    if (logic_->EntryMode == clsEmployeeFile::Add) {
        form_->txtPointer->clear();   // a new employee empties every box, the pointer too
        txtFileValue[logic_->EmpnumLocked ? 1 : 0]->setFocus();
    } else {
        form_->txtPointer->setText(form_->logic().PointerText());
    }
}

void frmEmployeeFile::AddPicture()
{
    logic_->AddPicture();
    refresh();
}

void frmEmployeeFile::saveAllIfEnabled()
{
    // F2 is Save All's key: it does what the button would, and nothing while the button is off.
    if (logic_->SaveAllEnabled)
        SaveAll();
}

void frmEmployeeFile::SaveAll()
{
    clsEmployeeFile::SaveAllResult result = clsEmployeeFile::SaveAllResult::NotSaved;
    try {
        result = logic_->SaveAll();
    } catch (const DatabaseError& e) {
        // Only the re-display after a save reaches here: the save itself tells its own failure.
        ShowMessage(QStringLiteral("The employee could not be read.\n\n") + DatabaseFailureText(e), MessageFlags::Critical,
                    EmployeeFileText::Title);
    }
    refresh();
    // The service record opens on the saved employee whatever its record button's state
    // (the buttons are off while adding or editing).
    if (result == clsEmployeeFile::SaveAllResult::SavedWithServiceRecord) {
        const QString window = QString::fromLatin1(clsEmployeeFile::RecordWindow(0));
        if (!WindowCatalogue::OpenForEmployee(window, txtFileValue[0]->text()))
            ShowMessage(NotYetAvailable, MessageFlags::OKOnly, EmployeeFileText::Title);
    } else {
        focusNamedBox();
    }
}

void frmEmployeeFile::focusNamedBox()
{
    // The box a refused check names takes the focus, on whatever tab it stands.
    QWidget* box = textControl(logic_->FocusBox);
    if (!box && logic_->FocusDate >= 0 && logic_->FocusDate < clsEmployeeFile::DateBoxes)
        box = dtpFileValue[std::size_t(logic_->FocusDate)];
    if (!box)
        return;
    EntryKeys::showTabOf(box);
    box->setFocus();
}

bool frmEmployeeFile::ExitEmployeeFile()
{
    if (!logic_->ExitEmployeeFile())
        return false;
    closingAsked_ = true;
    setModeKey(QString());
    return true;
}

QWidget* frmEmployeeFile::textControl(int box) const
{
    if (box < 0 || box >= clsEmployeeFile::TextBoxes)
        return nullptr;
    return txtFileValue[box] ? static_cast<QWidget*>(txtFileValue[box]) : txtLines.value(box);
}

void frmEmployeeFile::textLeft(int box)
{
    bool keep = true;
    try {
        keep = logic_->TextLostFocus(box);
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Critical, EmployeeFileText::Title);
    }
    refresh();
    if (!keep)
        QTimer::singleShot(0, textControl(box), [b = textControl(box)] { b->setFocus(); });
}

void frmEmployeeFile::dateLeft(int box)
{
    logic_->Date[box] = dtpFileValue[box]->Text();
    const bool keep = logic_->DateLostFocus(box);
    refresh();
    if (!keep)
        QTimer::singleShot(0, dtpFileValue[box], [b = dtpFileValue[box]] {
            b->setFocus();
            b->selectAll();
        });
}

bool frmEmployeeFile::HoldsUnsavedEdits() const
{
    return !closingAsked_ && logic_->HoldsUnsavedEdits();
}

bool frmEmployeeFile::CloseAsking()
{
    return (closingAsked_ || ExitEmployeeFile()) && Windows::closeWindow(this);
}

void frmEmployeeFile::closeEvent(QCloseEvent* event)
{
    // The title bar's close asks like Esc and Close; an unload by the program does not (the
    // main window's Exit asks through CloseAsking).
    if (event->spontaneous() && !closingAsked_ && !ExitEmployeeFile()) {
        event->ignore();
        return;
    }
    setModeKey(QString());
    logic_->PendingPhoto.clear();   // a picked picture is never kept past the window
    QWidget::closeEvent(event);
}
