#include "EmployeeListForm.h"

#include "EntryKeys.h"
#include "MainWindowArea.h"
#include "MenuKeyRunner.h"
#include "ShowMessage.h"
#include "TextFit.h"
#include "Twips.h"
#include "WindowColours.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>

namespace {

// The registered members; a deque keeps every row where it is, so windows may hold on to theirs.
std::deque<EmployeeListFormTable>& members()
{
    static std::deque<EmployeeListFormTable> all;
    return all;
}

// Without the employee record's source nothing is walked and the header stays blank.
class NoEmployees final : public EmployeeListData {
public:
    QStringList DepartmentEmployees(const QString&) override { return {}; }
    QStringList AllEmployees() override { return {}; }
    EmployeeProfileInfo LoadProfile(const QString&) override { return {}; }
};

NoEmployees noEmployees;
EmployeeListData* currentData = nullptr;

EmployeeListData& data()
{
    return currentData ? *currentData : noEmployees;
}

} // namespace

void RegisterEmployeeListForm(const EmployeeListFormTable& row)
{
    for (EmployeeListFormTable& member : members())
        if (qstrcmp(member.window, row.window) == 0) {
            member = row;
            return;
        }
    members().push_back(row);
}

const EmployeeListFormTable* EmployeeListFormOf(const QString& window)
{
    for (const EmployeeListFormTable& member : members())
        if (window == QLatin1String(member.window))
            return &member;
    return nullptr;
}

EmployeeListData* SetEmployeeListData(EmployeeListData* source)
{
    EmployeeListData* previous = currentData;
    currentData = source;
    return previous;
}

// ---------------------------------------------------------------- the logic

EmployeeListFormLogic::EmployeeListFormLogic(const EmployeeListFormTable& table, EmployeeListProperties& properties,
                                             EmployeeListView& view)
    : table_(table), properties_(properties), view_(view)
{
}

void EmployeeListFormLogic::showPointer(bool visible)
{
    pointerVisible_ = visible;
    view_.ShowPointer(visible);
}

void EmployeeListFormLogic::Load()
{
    showPointer(false);
    KeepWindow = true;
    WalkEmpnums.clear();
    WalkCount = 0;
    WalkIndex = 0;
    const QString& mode = properties_.ViewModeText;
    const QString& key = properties_.ModeKey;
    if (mode == QLatin1String("0")) {
        showPointer(false);
        if (!key.isEmpty())
            view_.ShowEmployee(key);
    } else if (mode == QLatin1String("1") && !key.isEmpty()) {
        walk(data().DepartmentEmployees(key));
    } else if (mode == QLatin1String("2") && table_.walksAll && !key.isEmpty()) {
        walk(data().AllEmployees());
    }
    // Anything else (a ViewMode never set, a department walk without a department): the
    // window opens with its empty controls.
}

QString EmployeeListFormLogic::ShownEmpnum() const
{
    return WalkCount > 0 ? CurrentEmpnum() : properties_.ModeKey;
}

void EmployeeListFormLogic::walk(const QStringList& employees)
{
    if (employees.isEmpty()) {
        KeepWindow = false;
        view_.HideWindow();
        if (table_.emptyWalkText)
            ShowMessage(QString::fromLatin1(table_.emptyWalkText), MessageFlags::OKOnly,
                        QString::fromLatin1(table_.messageTitle));
        return;
    }
    WalkEmpnums = employees;
    WalkCount = int(employees.size());
    showPointer(true);
    // A walk of one employee has nowhere to go: no pointer.
    showPointer(WalkCount >= 2);
    WalkIndex = 0;
    view_.ShowEmployee(WalkEmpnums.at(WalkIndex));
}

bool EmployeeListFormLogic::Activate()
{
    if (table_.readyFlag)
        ready_ = true;
    if (!KeepWindow) {
        view_.UnloadWindow();
        return false;
    }
    return true;
}

void EmployeeListFormLogic::Move(int direction)
{
    if (!pointerVisible_ || WalkCount < 1)
        return;
    if (table_.readyFlag) {
        if (!ready_)
            return;
        ready_ = false;
    }
    const QString title = QString::fromLatin1(table_.messageTitle);
    if (direction == 0) {
        if (WalkIndex < WalkCount - 1)
            ++WalkIndex;
        else
            ShowMessage(EmployeeListMessages::AtLast, MessageFlags::Information, title);
    } else {
        if (WalkIndex <= 0)
            ShowMessage(EmployeeListMessages::AtFirst, MessageFlags::Information, title);
        else
            --WalkIndex;
    }
    // Also after an edge message: the same employee is read and shown again.
    view_.ShowEmployee(WalkEmpnums.at(WalkIndex));
    if (table_.readyFlag)
        ready_ = true;
}

QString EmployeeListFormLogic::ClickByKey(int index)
{
    QString key;
    if (index == 0)
        key = QString::fromLatin1(table_.individualKey);
    else if (index == 1)
        key = QString::fromLatin1(table_.departmentKey);
    if (!key.isEmpty())
        RunMenuKeyByKey(key);
    return key;
}

QString EmployeeListFormLogic::PointerText() const
{
    return QString::number(WalkIndex + 1) + QStringLiteral(" of ") + QString::number(WalkCount);
}

// ---------------------------------------------------------------- the controls

const std::array<const char*, 7>& EmployeeListForm::HeaderLabels()
{
    static const std::array<const char*, 7> labels = {"Employee # ", "Civil Status ", "Date Hired ", "Name ",
                                                      "Department ", "Position ", "Gender "};
    return labels;
}

EmployeeListForm::EmployeeListForm(const EmployeeListFormTable& table, EmployeeListProperties& properties,
                                   QWidget* window, Hooks hooks)
    : QObject(window), window_(window), hooks_(std::move(hooks)), logic_(table, properties, *this)
{
    build();
    // The window itself may hold the focus, so its keys work when none of its controls can
    // (holdFocus).
    window_->setFocusPolicy(Qt::ClickFocus);
    // A window of its own reports its activation here; one in a frame of the main window
    // through its frame (ShowListWindow).
    EntryKeys::onActivated(window_, [this] { Activated(); });
}

void EmployeeListForm::build()
{
    auto named = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };
    if (table().header != EmployeeListFormTable::Header::None) {
        fmeProfileInfo = new QGroupBox(QStringLiteral(" Profile Info "), window_);
        named(fmeProfileInfo, QStringLiteral("fmeProfileInfo"));
        fmeProfileInfo->setStyleSheet(WindowColours::profileFrameStyle());
        const bool full = table().header == EmployeeListFormTable::Header::Full;
        for (int i = 0; i < 7; ++i) {
            if (!full && i != 0 && i != 3)
                continue;
            std::tie(txtFileValue[i], lblProfile[i]) = makeHeaderBox(i, QString::fromLatin1(HeaderLabels()[i]));
        }
    }
    if (table().pointer != EmployeeListFormTable::Pointer::None) {
        const bool frames = table().pointer == EmployeeListFormTable::Pointer::Frames;
        if (frames)
            for (int i = 0; i < 3; ++i)
                fmePointer[i] = static_cast<QFrame*>(named(new QFrame(window_), QStringLiteral("fmePointer(%1)").arg(i)));
        // In the frame layout previous sits in frame 0, next in frame 1, the pointer in frame 2.
        QWidget* prevParent = frames ? fmePointer[0] : window_;
        QWidget* nextParent = frames ? fmePointer[1] : window_;
        QWidget* pointerParent = frames ? fmePointer[2] : window_;
        cmdPosition[0] = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral(">"), nextParent),
                                                         QStringLiteral("cmdPosition(0)")));
        cmdPosition[1] = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("<"), prevParent),
                                                         QStringLiteral("cmdPosition(1)")));
        if (frames) {
            cmdPosition[1]->setToolTip(QStringLiteral("Previous (Ctrl-PgUp)"));
            cmdPosition[0]->setToolTip(QStringLiteral("Next (Ctrl-PgDn)"));
        }
        txtPointer = static_cast<QLineEdit*>(named(new QLineEdit(QStringLiteral("<EMPTY>"), pointerParent),
                                                   QStringLiteral("txtPointer")));
        txtPointer->setReadOnly(true);
        txtPointer->setAlignment(Qt::AlignCenter);
        txtPointer->setFocusPolicy(Qt::NoFocus);
        if (!frames) {
            lblF3 = static_cast<QLabel*>(named(new QLabel(QStringLiteral("F3"), window_), QStringLiteral("lblF3")));
            lblF4 = static_cast<QLabel*>(named(new QLabel(QStringLiteral("F4"), window_), QStringLiteral("lblF4")));
            for (QLabel* l : {lblF3, lblF4})
                l->setStyleSheet(WindowColours::keyLabelStyle());
        }
        for (int i = 0; i < 2; ++i) {
            cmdPosition[i]->setFocusPolicy(Qt::NoFocus);
            QObject::connect(cmdPosition[i], &QPushButton::clicked, this, [this, i] { Move(i); });
        }
    }
    for (int i = 0; i < 2; ++i) {
        cmdDepartment[i] = static_cast<QPushButton*>(named(new QPushButton(window_),
                                                           QStringLiteral("cmdDepartment(%1)").arg(i)));
        cmdDepartment[i]->setFocusPolicy(Qt::NoFocus);
        QObject::connect(cmdDepartment[i], &QPushButton::clicked, this, [this, i] { ClickByKey(i); });
    }
}

void EmployeeListForm::Load()
{
    logic_.Load();
}

void EmployeeListForm::Initialized_Form()
{
    const int shift = Twips::toPixels(380);
    for (QObject* child : window_->children()) {
        auto* frame = qobject_cast<QFrame*>(child);
        if (frame && !qobject_cast<QLineEdit*>(child))
            frame->move(frame->x(), frame->y() - shift);
    }
    window_->resize(window_->width(), window_->height() - shift);
}

void EmployeeListForm::ShowPointer(bool visible)
{
    if (table().pointer == EmployeeListFormTable::Pointer::Frames) {
        for (QFrame* f : fmePointer)
            f->setVisible(visible);
    } else if (table().pointer == EmployeeListFormTable::Pointer::Labels) {
        for (QWidget* w : {static_cast<QWidget*>(cmdPosition[0]), static_cast<QWidget*>(cmdPosition[1]),
                           static_cast<QWidget*>(lblF3), static_cast<QWidget*>(lblF4),
                           static_cast<QWidget*>(txtPointer)})
            w->setVisible(visible);
    }
    if (hooks_.pointerShown)
        hooks_.pointerShown(visible);
}

void EmployeeListForm::ShowEmployee(const QString& empnum)
{
    if (hooks_.display)
        hooks_.display(empnum);
    else
        LoadEmployee(empnum);
}

void EmployeeListForm::LoadEmployee(const QString& empnum)
{
    if (hooks_.fillGrid)
        hooks_.fillGrid(empnum);
    const EmployeeProfileInfo info = data().LoadProfile(empnum);
    lastShownFound_ = !info.Empnum.isEmpty();
    const std::array<const QString*, 7> values = {&info.Empnum,     &info.CivilStatus, &info.DateHired, &info.Name,
                                                  &info.Department, &info.Position,    &info.Gender};
    for (int i = 0; i < 7; ++i)
        if (txtFileValue[i])
            txtFileValue[i]->setText(*values[i]);
    if (txtPointer)
        txtPointer->setText(logic_.PointerText());
    if (hooks_.finish)
        hooks_.finish(empnum);
    holdFocus();
}

bool EmployeeListForm::LeaveCompany()
{
    // Without a question of its own the window asks as before any other leaving.
    return hooks_.leaveCompany ? hooks_.leaveCompany() : MayLeave();
}

void EmployeeListForm::FollowCompany()
{
    if (hooks_.followCompany) {
        hooks_.followCompany();
        return;
    }
    const QString empnum = logic_.ShownEmpnum();
    if (empnum.isEmpty())
        return;
    ShowEmployee(empnum);
    // An employee of another company is no one the window may show now.
    if (!lastShownFound_)
        UnloadWindow();
}

void EmployeeListForm::Move(int direction)
{
    if (MayLeave(ListLeaving::Step))
        logic_.Move(direction);
}

void EmployeeListForm::ClickByKey(int index)
{
    if (!MayLeave(ListLeaving::Pick))
        return;
    if (QWidget* focus = QApplication::focusWidget(); focus && window_->isAncestorOf(focus))
        focusBeforePick_ = focus;
    if (hooks_.beforePick)
        hooks_.beforePick(index);
    logic_.ClickByKey(index);
}

void EmployeeListForm::HideWindow()
{
    Windows::frameOf(window_)->hide();
    window_->hide();
}

void EmployeeListForm::UnloadWindow()
{
    Windows::closeWindow(window_);
}

void EmployeeListForm::Place()
{
    QWidget* frame = Windows::frameOf(window_);
    QWidget* host = frame->parentWidget();
    if (!host)
        return;
    const EmployeeListFormTable& t = table();
    const int left = (host->width() - frame->width()) / 2;
    const int top = (host->height() - frame->height()) * t.topNumerator / t.topDenominator;
    frame->move(qMax(0, left), qMax(0, top));
}

void EmployeeListForm::Activated()
{
    if (hooks_.activated)
        hooks_.activated();
    logic_.Activate();
    holdFocus();
}

void EmployeeListForm::holdFocus()
{
    // The window's keys (Ctrl+N, Esc, F3, ...) act while the focus is in the window, and Enter
    // and Down on the list the clerk came to: on opening, after an activation, after a step to
    // an employee without rows (an empty list's grid is disabled), or shown again after a pick
    // was given up, when nothing of the window holds the focus, it goes back where the clerk
    // left it, else to the window's home, else to the window itself. Looked at once the events
    // of the activation have run. A window not active yet (the main window still behind the
    // pick list that just closed) keeps it for when it comes back; the focus is never taken
    // from another window of the main window's area.
    QTimer::singleShot(0, window_, [this, window = QPointer<QWidget>(window_)] {
        if (!window || !window->isVisible())
            return;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(Windows::frameOf(window)))
            if (frame->mdiArea() && frame->mdiArea()->currentSubWindow() != frame)
                return;
        QWidget* focus = window->isActiveWindow() ? QApplication::focusWidget() : window->focusWidget();
        const auto takes = [&window](QWidget* w) {
            return w && w != window && window->isAncestorOf(w) && w->isEnabled() && w->isVisible();
        };
        if (takes(focus) && (!focusBeforePick_ || focus == focusBeforePick_)) {
            focusBeforePick_.clear();
            return;
        }
        QWidget* last = focusBeforePick_ ? focusBeforePick_.data() : window->focusWidget();
        focusBeforePick_.clear();
        QWidget* home = hooks_.home ? hooks_.home() : nullptr;
        if (takes(last))
            last->setFocus(Qt::OtherFocusReason);
        else if (takes(home))
            home->setFocus(Qt::OtherFocusReason);
        else
            window->setFocus(Qt::OtherFocusReason);
    });
}

void ShowListWindow(QWidget* window, EmployeeListForm& form, const std::function<void()>& unload)
{
    // The walk found nobody: the message was given, the window never shows.
    if (!form.logic().KeepWindow) {
        unload();
        return;
    }
    QMdiArea* area = MainWindowArea::Area();
    QWidget* frame = MainWindowArea::Frame(window, {MainWindowArea::FrameKind::Dialog,
                                                    [&form](QWidget*, const QMdiArea&) { form.Place(); },
                                                    [&form](bool active) {
                                                        if (active)
                                                            form.Activated();
                                                    }});
    frame->show();
    window->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && area)
        area->setActiveSubWindow(sub);
    window->raise();
    window->activateWindow();
    // A window already active (shown again after a pick it hid for was given up) hears of no
    // activation: the focus goes back into it all the same.
    form.holdFocus();
}

std::pair<QLineEdit*, QLabel*> EmployeeListForm::makeHeaderBox(int index, const QString& label)
{
    auto* box = new QLineEdit(fmeProfileInfo);
    box->setObjectName(QStringLiteral("txtFileValue(%1)").arg(index));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(WindowColours::profileBoxStyle());
    // Room for a name, department or position of some twenty capitals ("INTENSIVE CARE UNIT",
    // "MEDICAL TECHNOLOGIST"); a longer one shows whole in the box's tooltip.
    if (index != 0)
        TextFit::reserveFor(box, {QString(21, QLatin1Char('N'))});
    auto* caption = new QLabel(label, fmeProfileInfo);
    caption->setObjectName(QStringLiteral("lblProfile(%1)").arg(index));
    caption->setStyleSheet(WindowColours::captionLabelStyle());
    caption->setBuddy(box);
    return {box, caption};
}

QLineEdit* EmployeeListForm::addHeaderBox(int index, const QString& label)
{
    if (!fmeProfileInfo)
        return nullptr;
    const auto made = makeHeaderBox(index, label);
    ownHeaderBoxes_.insert(index, made);
    return made.first;
}

QLineEdit* EmployeeListForm::headerBox(int index) const
{
    if (index >= 0 && index < int(txtFileValue.size()))
        return txtFileValue[size_t(index)];
    return ownHeaderBoxes_.value(index).first;
}

void EmployeeListForm::layOutProfileHeader(const QList<int>& order)
{
    if (!fmeProfileInfo)
        return;
    auto labelOf = [this](int i) {
        return i < int(lblProfile.size()) ? lblProfile[size_t(i)] : ownHeaderBoxes_.value(i).second;
    };
    auto* header = new QGridLayout(fmeProfileInfo);
    int n = 0;
    for (const int i : order) {
        QLineEdit* box = headerBox(i);
        if (!box)
            continue;
        header->addWidget(labelOf(i), n % 4, (n / 4) * 2);
        header->addWidget(box, n % 4, (n / 4) * 2 + 1);
        ++n;
    }
    QList<int> all = ownHeaderBoxes_.keys();
    for (int i = 0; i < int(txtFileValue.size()); ++i)
        all << i;
    for (const int i : all)
        if (headerBox(i) && !order.contains(i)) {
            headerBox(i)->hide();
            labelOf(i)->hide();
        }
}
