// Every window of the catalogue, and every window those open (an entry, a dialog, a pick list,
// the report viewer: OpenedWindows.h), by keyboard alone, at 1024x768 on the sample data, as a
// clerk meets it:
// - it opens with the focus inside it, on a box or a list (on Add when its list is empty), so
//   the first key does something;
// - Tab and Shift+Tab from there (and from the first control of each page of its tab controls,
//   turned to) reach every button it shows, or the button carries its own key, shown on it (a
//   mnemonic, a key in its caption) or on a label beside it, and that key really clicks it (or
//   runs the window's key of that name, or opens what the button opens);
// - a key typed into its first entry box is not dropped by Esc without the question "File has
//   not been saved. Do you wish to exit?": the window asks (No its default button, so Enter
//   keeps the input), or keeps the input;
// - nor by any other command that may clear, replace or leave the entry (a window key such as
//   Ctrl+A or F9, a button but those that store it, another row of a list): the typed input
//   stays, or the window asks first with No as its default and keeps it on No;
// - Esc in the editor open over a grid's cell ends that edit only: the cell keeps its text, the
//   editor closes, the grid keeps the focus, and the window neither asks nor closes;
// - Return on each push or tool button it shows enabled (on each page of its tab controls) does
//   what a click does;
// - Ctrl+Tab and Ctrl+Shift+Tab from each kind of control on a page of its tab controls turn a
//   page (of the control's own tab control, or of the one around it past the edge);
// - Shift+F10 and the Menu key on a list with a right-click menu open that menu;
// - every option it shows enabled (on each page of its tab controls) can be chosen by keyboard:
//   Tab reaches its group, at the group's chosen option, and the arrows go from option to
//   option within the group, choosing each, without leaving it; with a stored choice shown as a
//   record's load shows it (quietly, no option told), Tab and Shift+Tab enter the group there;
// - after its save, saved or refused, and the message box over it answered by Return, the keyboard
//   is still in the window: on Save itself when the clerk pressed Return there, else on a box, list
//   or option, never on Close, Cancel or another button, where the next Return or Space would end
//   the window or do what the clerk did not ask.
#include "platform/ui/EntryKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/UnsavedEdits.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "support/CatalogueWindows.h"
#include "support/WindowControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using namespace WindowControls;

const QString ExitQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");

// The checks a window fails today only because its fix lies in another branch not merged yet:
// window, check ("focus", "buttons", "escape"), why.
struct Awaited {
    const char* window;
    const char* check;
    const char* why;
};
const Awaited AwaitedFixes[] = {
    {"", "", ""},   // none: every window's fix is merged
};

// Boxes that hold no record: what is typed there searches, filters or chooses what a window
// lists or prints, and Esc gives it up with the window, as closing it does. The probe types into
// the window's first other box. A window without a box named: every box of it.
struct NoRecord {
    const char* window;
    const char* box;
};
const NoRecord NoRecordBoxes[] = {
    {"frmReportOption", ""},                   // a report's filters
    {"frmMenuSettings", "txtFileValue(0)"},   // the search through the users
    {"frmOvertime", "dtpPayrollDate"},        // the payroll date whose rows the list shows
    {"frmNOSI_Selection", ""},                // the search for notices by name and effectivity date
    {"frmAppointment", "txtReport(0)"},       // the employee whose appointment the window reads and shows
    {"frmLookupList", ""},                    // the search through a code list
    {"frmEmployeeList picking", "txtSearch"}, // the search through the employees
    {"frmEmployeeList upkeep", "txtSearch"},
};

// Buttons whose Return is a key of their own, not their click: window, the start of the button's name.
struct OwnReturn {
    const char* window;
    const char* button;
};
const OwnReturn OwnReturns[] = {
    {"frmReportOption", "cmdShowList"},   // Return on a filter's list button prints, as Print/View does
};

// Windows whose Shift+F10 is a key of their own, kept: the history lists' F10 with whatever is
// held picks a department.
const char* const OwnShiftF10[] = {"frmTraining", "frmServiceRecord"};

bool ownShiftF10(const QString& window)
{
    for (const char* w : OwnShiftF10)
        if (window == QLatin1String(w))
            return true;
    return false;
}

bool returnOfItsOwn(const QString& window, const QWidget* button)
{
    for (const OwnReturn& o : OwnReturns)
        if (window == QLatin1String(o.window) && button->objectName().startsWith(QLatin1String(o.button)))
            return true;
    return false;
}

bool holdsNoRecord(const QString& window, const QWidget* box)
{
    for (const NoRecord& n : NoRecordBoxes)
        if (window == QLatin1String(n.window) && (!*n.box || box->objectName() == QLatin1String(n.box)))
            return true;
    return false;
}

// Where a control lies in its window, as a path of names and places: the same control of the
// window opened again.
QString pathOf(const QWidget* w, const QWidget* window)
{
    QStringList steps;
    for (; w && w != window; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        int place = 0;
        if (parent)
            for (const QObject* sibling : parent->children()) {
                if (sibling == w)
                    break;
                if (sibling->metaObject() == w->metaObject())
                    ++place;
            }
        steps.prepend(QStringLiteral("%1#%2:%3").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName()).arg(place));
    }
    return steps.join(QLatin1Char('/'));
}

QWidget* findByPath(QWidget* window, const QString& path)
{
    for (QWidget* w : window->findChildren<QWidget*>())
        if (pathOf(w, window) == path)
            return w;
    return nullptr;
}

bool inside(const QWidget* w, const QWidget* window)
{
    return w && w != window && window->isAncestorOf(w);
}

// A window whose list is empty (its grid disabled) may open on its Add button: Enter adds.
bool addsToEmptyList(const QWidget* focus, const QWidget* window)
{
    const auto* button = qobject_cast<const QPushButton*>(focus);
    if (!button)
        return false;
    const QString caption = button->text().remove(QLatin1Char('&')).trimmed();
    if (!caption.startsWith(QLatin1String("Add")) && !caption.startsWith(QLatin1String("New")))
        return false;
    for (const QAbstractItemView* list : window->findChildren<QAbstractItemView*>())
        if (list->isVisible() && !list->isEnabled())
            return true;
    return false;
}

// The window's controls in its focus chain, from the window on.
QList<QWidget*> focusChainOf(QWidget* window)
{
    QList<QWidget*> chain;
    int guard = 0;
    for (QWidget* w = window->nextInFocusChain(); w && w != window && guard < 20000; w = w->nextInFocusChain(), ++guard)
        if (window->isAncestorOf(w) && !chain.contains(w))
            chain << w;
    return chain;
}

// Option buttons are reached as one: Tab goes to the group's chosen one, the arrows to the rest.
bool reachedAsGroup(const QAbstractButton* b, const QSet<const QWidget*>& reached)
{
    if (!qobject_cast<const QRadioButton*>(b))
        return false;
    for (const QObject* sibling : b->parentWidget()->children())
        if (qobject_cast<const QRadioButton*>(sibling) && reached.contains(static_cast<const QWidget*>(sibling)))
            return true;
    return false;
}

// A key named in a text: "F2", "[Esc]  Close", "Ctrl+M", "Ctrl-PgDn", "Ctrl++" and "Ctrl+-" (a zoom's).
QList<QKeyCombination> keysNamedIn(const QString& text)
{
    static const QRegularExpression token(
        QStringLiteral("\\b((?:(?:Ctrl|Alt|Shift)[+-])+(?:(?:F\\d{1,2}|PgUp|PgDn|PgDown|Home|End|Del|Ins|Enter|[A-Z0-9])\\b|[+-](?![\\w+-]))"
                       "|(?:F\\d{1,2}|Esc)\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QList<QKeyCombination> keys;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        QString name = it.next().captured(1);
        name.replace(QRegularExpression(QStringLiteral("(Ctrl|Alt|Shift)-"), QRegularExpression::CaseInsensitiveOption),
                     QStringLiteral("\\1+"));
        name.replace(QStringLiteral("PgDn"), QStringLiteral("PgDown"), Qt::CaseInsensitive);
        const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
        if (sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown)
            keys << sequence[0];
    }
    return keys;
}

// A key a button shows, and the control it is pressed in (none: wherever the focus opens).
struct ShownKey {
    QKeyCombination key;
    QPointer<QWidget> in;
};

bool sameRow(const QRect& a, const QRect& b)
{
    return a.top() < b.bottom() && a.bottom() > b.top();
}

// The keys a button shows: its mnemonic, a key in its caption, a key on a label right beside
// it; a list button ("...", or one showing F3) beside a box is the box's F3, the key of every code box's list.
QList<ShownKey> shownKeysOf(QAbstractButton* b, QWidget* window)
{
    QList<ShownKey> keys;
    const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
    if (!mnemonic.isEmpty())
        keys << ShownKey{mnemonic[0], {}};
    for (const QKeyCombination key : keysNamedIn(b->text()))
        keys << ShownKey{key, {}};
    const QRect at(b->mapTo(window, QPoint()), b->size());
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!shown(label))
            continue;
        const QList<QKeyCombination> named = keysNamedIn(label->text());
        if (named.size() != 1 || label->text().trimmed().size() > 12)
            continue;
        const QRect beside(label->mapTo(window, QPoint()), label->size());
        if (sameRow(at, beside) && beside.left() - at.right() <= 12 && at.left() - beside.right() <= 12)
            keys << ShownKey{named.first(), {}};
    }
    // A list button ("...", or one showing F3 on it) beside a box: F3 in that box.
    if (b->text() == QLatin1String("...") || keysNamedIn(b->text()).contains(QKeyCombination(Qt::Key_F3))) {
        QWidget* box = nullptr;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!isEntryBox(w))
                continue;
            const QRect r(w->mapTo(window, QPoint()), w->size());
            if (sameRow(at, r) && r.right() <= at.left() && at.left() - r.right() <= 12)
                box = w;
        }
        if (box)
            keys << ShownKey{QKeyCombination(Qt::Key_F3), box};
    }
    return keys;
}

void press(QWidget* window, QKeyCombination key, QWidget* in = nullptr)
{
    if (in) {
        in->setFocus(Qt::OtherFocusReason);
        QTest::qWait(20);
    }
    QWidget* target = QApplication::focusWidget();
    if (!target || (target != window && !window->isAncestorOf(target)))
        target = window;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    QTest::qWait(5);
}

// The innermost tab page holding `w`, else the window.
QWidget* pageOf(QWidget* w, QWidget* window)
{
    for (QWidget* c = w; c && c != window && c->parentWidget(); c = c->parentWidget())
        if (qobject_cast<QStackedWidget*>(c->parentWidget()) && qobject_cast<QTabWidget*>(c->parentWidget()->parentWidget()))
            return c;
    return window;
}

// The first control of `page` the focus may take by Tab, in the focus chain.
QWidget* firstControlOf(QWidget* page)
{
    int guard = 0;
    for (QWidget* w = page->nextInFocusChain(); w && w != page && guard < 20000; w = w->nextInFocusChain(), ++guard)
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

// Tab, then Shift+Tab, from `start`, each until the focus comes round to it or leaves the window;
// every control the focus lands on is reached. A control other than a list that keeps the focus
// on Tab (more presses than a date box has parts to walk) is a trap: named in `traps`.
void walkTabs(QWidget* window, QWidget* start, QSet<const QWidget*>& reached, QStringList& traps)
{
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        start->setFocus(Qt::OtherFocusReason);
        QTest::qWait(20);
        QWidget* was = start;
        int stayed = 0;
        for (int presses = 0; presses < 120; ++presses) {
            press(window, QKeyCombination(key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier, key));
            QWidget* now = QApplication::focusWidget();
            if (!now || (now != window && !window->isAncestorOf(now)))
                break;   // the focus left the window
            reached.insert(now);
            // A list, and the editor over a grid's cell, walk their cells on Tab.
            bool walksCells = false;
            for (const QWidget* w = now; w && w != window && !walksCells; w = w->parentWidget())
                walksCells = qobject_cast<const QAbstractItemView*>(w);
            stayed = now == was ? stayed + 1 : 0;
            if (stayed >= 4 && !walksCells) {
                const QString trap = QStringLiteral("%1 keeps the focus on %2").arg(nameOf(now), key == Qt::Key_Tab ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"));
                if (!traps.contains(trap))
                    traps << trap;
                break;
            }
            if (now == start && was != start)
                break;   // round once
            was = now;
        }
    }
}

// The options chosen one of a kind with `option`, as Qt groups them: a button group that keeps one
// chosen, else the auto-exclusive options of one parent; a lone option is a group of its own.
QList<QAbstractButton*> optionsWith(QAbstractButton* option)
{
    if (const QButtonGroup* group = option->group(); group && group->exclusive())
        return group->buttons();
    QList<QAbstractButton*> options;
    if (option->autoExclusive())
        for (QObject* sibling : option->parentWidget()->children())
            if (auto* other = qobject_cast<QRadioButton*>(sibling); other && other->autoExclusive() && !other->group())
                options << other;
    return options.isEmpty() ? QList<QAbstractButton*>{option} : options;
}

// Tab (or Shift+Tab) from `start` until the focus lands on one of `options`; that option, or null.
QAbstractButton* tabInto(QWidget* window, QWidget* start, const QList<QAbstractButton*>& options,
                         const QList<Qt::Key>& keys = {Qt::Key_Tab, Qt::Key_Backtab})
{
    for (const Qt::Key key : keys) {
        start->setFocus(Qt::OtherFocusReason);
        QTest::qWait(20);
        for (int presses = 0; presses < 200; ++presses) {
            press(window, QKeyCombination(key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier, key));
            QWidget* now = QApplication::focusWidget();
            if (!now || !inside(now, window))
                break;
            for (QAbstractButton* option : options)
                if (option == now)
                    return option;
        }
    }
    return nullptr;
}

// Chooses `chosen` as a window shows a stored choice: with the options' signals blocked and their
// grouping set aside for the moment, so no option hears of it.
void chooseQuietly(const QList<QAbstractButton*>& options, QAbstractButton* chosen)
{
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QAbstractButton* o : options)
        quiet.push_back(std::make_unique<QSignalBlocker>(o));
    QButtonGroup* group = chosen->group();
    const bool exclusive = group && group->exclusive();
    if (group)
        group->setExclusive(false);
    for (QAbstractButton* o : options) {
        const bool autoExclusive = o->autoExclusive();
        o->setAutoExclusive(false);
        o->setChecked(o == chosen);
        o->setAutoExclusive(autoExclusive);
    }
    if (group)
        group->setExclusive(exclusive);
}

// Chooses every option of the group by keyboard from the one Tab reached: Down to the last, Up to
// the first, then Right and Left. An option's own action may take the focus elsewhere (a box of
// its own): the clerk comes back by Shift+Tab to the chosen option. What went wrong, if anything.
QStringList chooseEveryOption(QWidget* window, QAbstractButton* reached, const QList<QAbstractButton*>& options)
{
    QStringList problems;
    QSet<const QAbstractButton*> chosen;
    const auto noteChosen = [&] {
        for (QAbstractButton* o : options)
            if (o->isChecked())
                chosen.insert(o);
    };
    const auto checkedOne = [&]() -> QAbstractButton* {
        for (QAbstractButton* o : options)
            if (o->isChecked())
                return o;
        return nullptr;
    };
    noteChosen();
    // A lone option, or one whose group chose nothing yet: Space chooses it.
    if (!reached->isChecked()) {
        press(window, QKeyCombination(Qt::Key_Space));
        noteChosen();
    }
    const int steps = int(options.size()) - 1;
    const Qt::Key sweep[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left};
    for (const Qt::Key key : sweep) {
        const int presses = key == Qt::Key_Down || key == Qt::Key_Up ? steps : qMin(steps, 1);
        for (int i = 0; i < presses; ++i) {
            QAbstractButton* before = checkedOne();
            auto* from = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            if (!from || !options.contains(from))
                return problems;
            press(window, QKeyCombination(key));
            noteChosen();
            QWidget* now = QApplication::focusWidget();
            if (now && options.contains(static_cast<QAbstractButton*>(now)))
                continue;
            if (checkedOne() != before && checkedOne()) {
                checkedOne()->setFocus(Qt::BacktabFocusReason);   // back from the option's own box
                QTest::qWait(20);
                continue;
            }
            problems << QStringLiteral("%1 from %2 leaves its group for %3")
                            .arg(QKeySequence(key).toString(), nameOf(from), now ? nameOf(now) : QStringLiteral("nothing"));
            return problems;
        }
    }
    for (QAbstractButton* o : options)
        if (shown(o) && o->isEnabled() && !chosen.contains(o))
            problems << QStringLiteral("%1 cannot be chosen by keyboard").arg(nameOf(o));
    return problems;
}

// The real message boxes, each answered by Return as a clerk answers it, while it lives; the
// prompts are kept for the problem's text.
class AnsweredByReturn {
public:
    explicit AnsweredByReturn(MessageService* restore) : restore_(restore)
    {
        SetMessageService(nullptr);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || answered_.contains(box))
                return;
            answered_ << box;
            prompts << box->text();
            QWidget* key = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(key, Qt::Key_Return);
        });
        poll_.start(30);
    }
    ~AnsweredByReturn() { SetMessageService(restore_); }
    QStringList prompts;

private:
    MessageService* restore_;
    QTimer poll_;
    QList<QPointer<QMessageBox>> answered_;
};

// A page the clerk can turn to: its tab, and the tab of every page around it, shown and enabled.
bool turnable(QWidget* page, const QWidget* window)
{
    for (QWidget* w = page; w && w != window && w->parentWidget(); w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget());
            tabs && qobject_cast<QStackedWidget*>(w->parentWidget())) {
            const int index = tabs->indexOf(w);
            if (!tabs->isTabEnabled(index) || !tabs->isTabVisible(index))
                return false;
        }
    return true;
}

// The window as it opens, then each other page of its tab controls: null for the opening.
QList<QWidget*> pagesOf(QWidget* window)
{
    QList<QWidget*> pages{nullptr};
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        for (int page = 0; page < tabs->count(); ++page)
            if (turnable(tabs->widget(page), window))
                pages << tabs->widget(page);
    return pages;
}

// The tab controls that hold `w`, innermost first.
QList<QTabWidget*> tabsHolding(const QWidget* w, const QWidget* window)
{
    QList<QTabWidget*> holding;
    for (const QWidget* c = w; c && c != window; c = c->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(c->parentWidget() ? c->parentWidget()->parentWidget() : nullptr);
            tabs && qobject_cast<QStackedWidget*>(c->parentWidget()))
            holding << tabs;
    return holding;
}

QList<int> pagesShown(const QList<QTabWidget*>& tabs)
{
    QList<int> shown;
    for (const QTabWidget* t : tabs)
        shown << t->currentIndex();
    return shown;
}

// A key typed into the window's first box that holds its record (a box that only searches or
// filters aside): the box and what it shows then; no box when nothing takes a key.
struct TypedInput {
    QPointer<QWidget> box;
    QString typed;
};

TypedInput typeIntoFirstBox(QWidget* window, const QString& name)
{
    for (QWidget* candidate : focusChainOf(window)) {
        if (!isEntryBox(candidate) || holdsNoRecord(name, candidate))
            continue;
        EntryKeys::showTabOf(candidate);
        candidate->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        const QString before = textOf(candidate);
        for (const char* key : {"7", "A"}) {
            QTest::keyClicks(candidate, QString::fromLatin1(key));
            QTest::qWait(20);
            if (textOf(candidate) != before)
                return {candidate, textOf(candidate)};
        }
    }
    return {};
}

// A command of the window that may clear, replace or leave its entry: a window key (Ctrl+A adds,
// F9 takes another employee), a push or tool button (Add, New, Clear, Close) but those that store
// what was typed, or another row of a list chosen by Down (Up on its last row).
struct Command {
    QString what;                       // the command in a problem, and its identity across openings
    QKeyCombination key{};              // a window key
    QString path;                       // a button's or a list's place in the window
    bool row = false;                   // the path is a list's: choose another row
};

// The window's buttons that store what was typed: its saves, and an OK that takes the entry.
QList<QAbstractButton*> storingButtonsOf(QWidget* window)
{
    QList<QAbstractButton*> storing = saveButtonsOf(window);
    for (QAbstractButton* b : buttonsOf(window))
        if (qobject_cast<QPushButton*>(b) && b->text().remove(QLatin1Char('&')).trimmed() == QLatin1String("OK"))
            storing << b;
    return storing;
}

// The keys of those buttons (shown on them), which keep what was typed by storing it.
QList<QKeyCombination> saveKeysOf(QWidget* window)
{
    QList<QKeyCombination> keys;
    for (QAbstractButton* save : storingButtonsOf(window)) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(save->text());
        if (!mnemonic.isEmpty())
            keys << mnemonic[0];
        keys << keysNamedIn(save->text());
    }
    return keys;
}

QList<Command> clearingCommandsOf(QWidget* window)
{
    QList<Command> commands;
    const QList<QKeyCombination> saving = saveKeysOf(window);
    QSet<int> keys;
    for (const QShortcut* s : window->findChildren<QShortcut*>()) {
        if (!s->isEnabled() || s->key().isEmpty() || s->parent() != window)
            continue;
        const QKeyCombination key = s->key()[0];
        const Qt::KeyboardModifiers held = key.keyboardModifiers();
        // Esc has a check of its own; the page keys turn pages; the same key with Shift or
        // Alt held runs what it runs alone.
        if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab
            || (held != Qt::NoModifier && held != Qt::ControlModifier) || saving.contains(key) || keys.contains(key.toCombined()))
            continue;
        keys.insert(key.toCombined());
        commands << Command{QKeySequence(key).toString(), key, {}, false};
    }
    const QList<QAbstractButton*> saves = storingButtonsOf(window);
    for (QAbstractButton* b : buttonsOf(window))
        if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b) && !saves.contains(b))
            commands << Command{nameOf(b), {}, pathOf(b, window), false};
    for (QAbstractItemView* list : window->findChildren<QAbstractItemView*>())
        if (!qobject_cast<QHeaderView*>(list) && shown(list) && list->isEnabled() && list->model() && list->model()->rowCount() > 1)
            commands << Command{QStringLiteral("another row of %1").arg(nameOf(list)), {}, pathOf(list, window), true};
    return commands;
}

} // namespace

class tst_windowskeys : public QObject {
    Q_OBJECT

    CatalogueWindows windows_;

    // Opens the window (of the catalogue, or one a window of it opens) and runs `check` on it
    // while it is up; false when it never showed.
    bool probe(const QString& name, const std::function<void(QWidget* window)>& check)
    {
        windows_.unattended().clear();
        return windows_.whileShown(name, check);
    }

    static void expectAwaited(const char* check)
    {
        for (const Awaited& a : AwaitedFixes)
            if (*a.window && qstrcmp(a.check, check) == 0 && qstrcmp(a.window, QTest::currentDataTag()) == 0)
                QEXPECT_FAIL(a.window, a.why, Continue);
    }

    static void everyWindow()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : CatalogueWindows::allNames())
            QTest::newRow(qPrintable(name)) << name;
    }

private slots:
    void initTestCase() { windows_.start(); }
    void cleanupTestCase() { windows_.finish(); }
    void cleanup() { windows_.closeAll(); }

    void focusOpensOnInput_data() { everyWindow(); }
    void focusOpensOnInput()
    {
        QFETCH(QString, name);
        QString problem;
        QVERIFY2(probe(name,
                       [&problem](QWidget* window) {
                           QWidget* focus = QApplication::focusWidget();
                           if (!focus)
                               problem = QStringLiteral("nothing holds the focus");
                           else if (!inside(focus, window))
                               problem = QStringLiteral("the focus is on %1, %2").arg(nameOf(focus),
                                   focus == window ? QStringLiteral("the window itself") : QStringLiteral("outside the window"));
                           else if (!isInput(focus) && !isInput(focus->parentWidget()) && !addsToEmptyList(focus, window))
                               problem = QStringLiteral("the focus is on %1, no box or list").arg(nameOf(focus));
                       }),
                 "the window did not show");
        expectAwaited("focus");
        QVERIFY2(problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + problem));
    }

    void everyButtonWithinReach_data() { everyWindow(); }
    void everyButtonWithinReach()
    {
        QFETCH(QString, name);
        QStringList problems;
        // The buttons Tab and Shift+Tab do not reach, by their place in the window; their keys
        // are tried next, the window opened again when a key closed it.
        QStringList unreached;
        QVERIFY2(probe(name,
                       [&unreached, &problems](QWidget* window) {
                           // A window that opens without the focus is clicked into first (the
                           // opening itself is the focus check's).
                           QWidget* start = QApplication::focusWidget();
                           if (!inside(start, window))
                               start = window;
                           QSet<const QWidget*> reached;
                           QStringList seen;
                           const auto walkFrom = [&](QWidget* from) {
                               walkTabs(window, from, reached, problems);
                               for (QAbstractButton* b : buttonsOf(window))
                                   if (!seen.contains(pathOf(b, window)))
                                       seen << pathOf(b, window);
                           };
                           walkFrom(start);
                           // Every other page of the window's tab controls, turned to, and walked
                           // from its first control.
                           for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
                               for (int page = 0; page < tabs->count(); ++page) {
                                   if (!tabs->isTabEnabled(page) || !tabs->isTabVisible(page))
                                       continue;
                                   EntryKeys::showTabOf(tabs->widget(page));
                                   QTest::qWait(20);
                                   if (QWidget* first = firstControlOf(tabs->widget(page)))
                                       walkFrom(first);
                               }
                           }
                           for (const QString& path : std::as_const(seen)) {
                               auto* b = qobject_cast<QAbstractButton*>(findByPath(window, path));
                               if (b && !reached.contains(b) && !reachedAsGroup(b, reached))
                                   unreached << path;
                           }
                       }),
                 "the window did not show");
        // Each button out of Tab's reach: its key, shown on it or beside it, pressed from where the
        // focus opens.
        while (!unreached.isEmpty()) {
            const bool opened = probe(name, [this, &unreached, &problems](QWidget* window) {
                QPointer<QWidget> up(window);
                while (!unreached.isEmpty() && stillUp(up)) {
                    const QString path = unreached.takeFirst();
                    auto* button = qobject_cast<QAbstractButton*>(findByPath(window, path));
                    if (button) {
                        EntryKeys::showTabOf(button);
                        QTest::qWait(20);
                    }
                    if (!button || !shown(button) || !button->isEnabled())
                        continue;
                    // The key is pressed where the clerk would be: on the button's page.
                    if (QWidget* first = firstControlOf(pageOf(button, window)); first && !inside(QApplication::focusWidget(), pageOf(button, window)))
                        first->setFocus(Qt::OtherFocusReason);
                    const QString what = nameOf(button);
                    const QList<ShownKey> keys = shownKeysOf(button, window);
                    if (keys.isEmpty()) {
                        problems << QStringLiteral("%1: out of Tab's reach and shows no key").arg(what);
                        continue;
                    }
                    // The key works when it clicks the button, runs the window's key or action
                    // of that name, or opens what the button opens (a pick list, a window).
                    QSignalSpy clicked(button, &QAbstractButton::clicked);
                    QWidget* opening = QApplication::focusWidget();
                    bool works = false;
                    for (const ShownKey& key : keys) {
                        QList<std::shared_ptr<QSignalSpy>> shortcuts;
                        for (QShortcut* s : window->findChildren<QShortcut*>())
                            if (s->key() == QKeySequence(key.key) && s->isEnabled())
                                shortcuts << std::make_shared<QSignalSpy>(s, &QShortcut::activated);
                        // A toolbar's button runs its action, whose key it shows.
                        for (QAction* a : window->findChildren<QAction*>())
                            if (a->shortcuts().contains(QKeySequence(key.key)) && a->isEnabled())
                                shortcuts << std::make_shared<QSignalSpy>(a, &QAction::triggered);
                        windows_.unattended().clear();
                        const int modals = windows_.modalsClosed();
                        press(window, key.key, key.in);
                        works = clicked.count() > 0 || windows_.unattended().picks() > 0 || windows_.modalsClosed() > modals;
                        for (const auto& spy : shortcuts)
                            works = works || spy->count() > 0;
                        if (works || !stillUp(up))
                            break;
                        if (opening && inside(opening, window))
                            opening->setFocus(Qt::OtherFocusReason);
                    }
                    if (!works)
                        problems << QStringLiteral("%1: out of Tab's reach, and its key %2 does nothing%3")
                                        .arg(what, QKeySequence(keys.first().key).toString(QKeySequence::NativeText),
                                             keys.first().in ? QStringLiteral(" in %1").arg(nameOf(keys.first().in)) : QString());
                }
            });
            QVERIFY2(opened, "the window did not show again");
        }
        expectAwaited("buttons");
        QVERIFY2(problems.isEmpty(), qPrintable(name + QStringLiteral(":\n") + problems.join(QLatin1Char('\n'))));
    }

    void everyOptionByKeys_data() { everyWindow(); }
    void everyOptionByKeys()
    {
        QFETCH(QString, name);
        QStringList problems;
        QVERIFY2(probe(name,
                       [&problems](QWidget* window) {
                           QWidget* opening = QApplication::focusWidget();
                           if (!inside(opening, window))
                               opening = window;
                           // The window as it opens, then each other page of its tab controls.
                           QList<QWidget*> pages{nullptr};
                           for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
                               for (int page = 0; page < tabs->count(); ++page)
                                   if (tabs->isTabEnabled(page) && tabs->isTabVisible(page))
                                       pages << tabs->widget(page);
                           QSet<const QAbstractButton*> tried;
                           for (QWidget* page : std::as_const(pages)) {
                               QWidget* start = opening;
                               if (page) {
                                   EntryKeys::showTabOf(page);
                                   QTest::qWait(20);
                                   start = firstControlOf(page);
                                   if (!start)
                                       continue;
                               }
                               for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
                                   if (tried.contains(option) || !shown(option) || !option->isEnabled())
                                       continue;
                                   const QList<QAbstractButton*> options = optionsWith(option);
                                   for (QAbstractButton* o : options)
                                       tried.insert(o);
                                   QAbstractButton* chosenBefore = nullptr;
                                   for (QAbstractButton* o : options)
                                       if (o->isChecked() && shown(o) && o->isEnabled())
                                           chosenBefore = o;
                                   QAbstractButton* reached = tabInto(window, start, options);
                                   if (!reached) {
                                       problems << QStringLiteral("Tab never reaches %1 or its group").arg(nameOf(option));
                                       continue;
                                   }
                                   if (chosenBefore && reached != chosenBefore)
                                       problems << QStringLiteral("Tab enters the group at %1, not at its chosen %2")
                                                       .arg(nameOf(reached), nameOf(chosenBefore));
                                   qInfo("options of %s's group from %s", qPrintable(nameOf(option)), qPrintable(nameOf(reached)));
                                   problems << chooseEveryOption(window, reached, options);
                                   // A record loaded: its stored choice shown as the window shows it,
                                   // quietly; Tab and Shift+Tab enter the group there.
                                   QAbstractButton* stored = nullptr;
                                   for (QAbstractButton* o : options)
                                       if (shown(o) && o->isEnabled() && !o->isChecked())
                                           stored = o;
                                   if (!stored || !stillUp(QPointer<QWidget>(window)))
                                       continue;
                                   chooseQuietly(options, stored);
                                   for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                                       QAbstractButton* entered = tabInto(window, start, options, {key});
                                       if (entered != stored)
                                           problems << QStringLiteral("%1 enters the group at %2, not at %3 shown chosen by a load")
                                                           .arg(QKeySequence(key == Qt::Key_Tab ? QKeyCombination(key) : QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab)).toString(),
                                                                entered ? nameOf(entered) : QStringLiteral("nowhere"), nameOf(stored));
                                   }
                               }
                           }
                       }),
                 "the window did not show");
        QVERIFY2(problems.isEmpty(), qPrintable(name + QStringLiteral(":\n") + problems.join(QLatin1Char('\n'))));
    }

    // Every push and tool button a clerk may reach, on every page: the focus put on it, Return.
    // The click's own work runs as a click's would (questions answered No, pick lists given up,
    // windows it opens closed again); a button that closed the window is tried again on a window
    // opened again, and so are those after it.
    void returnClicksEveryButton_data() { everyWindow(); }
    void returnClicksEveryButton()
    {
        QFETCH(QString, name);
        QStringList problems;
        QStringList tried;
        int clicks = 0;
        for (bool again = true; again;) {
            again = false;
            QVERIFY2(probe(name,
                           [&](QWidget* window) {
                               const QPointer<QWidget> up(window);
                               const QList<QWidget*> before = windows_.shownWindows();
                               for (QWidget* page : pagesOf(window)) {
                                   if (!stillUp(up))
                                       return;
                                   if (page)
                                       EntryKeys::showTabOf(page);
                                   for (QAbstractButton* b : buttonsOf(window)) {
                                       const QString path = pathOf(b, window);
                                       // A button an earlier one hid or turned off (the item frame's Cancel once its
                                       // Save closed the frame) is not there to press.
                                       if (!shown(b) || !b->isEnabled())
                                           continue;
                                       if (tried.contains(path) || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)
                                           || !(b->focusPolicy() & Qt::TabFocus) || (page && !page->isAncestorOf(b)) || returnOfItsOwn(name, b))
                                           continue;
                                       tried << path;
                                       b->setFocus(Qt::TabFocusReason);
                                       QTest::qWait(20);
                                       if (QApplication::focusWidget() != b)
                                           continue;   // the focus cannot rest on it
                                       const QString what = nameOf(b);
                                       QSignalSpy clicked(b, &QAbstractButton::clicked);
                                       windows_.unattended().clear();
                                       const int modals = windows_.modalsClosed();
                                       QTest::keyClick(b, Qt::Key_Return);
                                       QTest::qWait(50);
                                       if (clicked.count() == 0 && windows_.modalsClosed() == modals)
                                           problems << QStringLiteral("Return on %1 does not click it").arg(what);
                                       else
                                           ++clicks;
                                       windows_.unattended().yesToAll = true;
                                       for (QWidget* w : windows_.shownWindows())
                                           if (!before.contains(w))
                                               Windows::frameOf(w)->close();
                                       windows_.unattended().yesToAll = false;
                                       QTest::qWait(20);
                                       if (!stillUp(up)) {
                                           again = true;
                                           return;
                                       }
                                       if (page)
                                           EntryKeys::showTabOf(page);
                                   }
                               }
                           }),
                     "the window did not show");
        }
        qInfo("%d buttons clicked by Return", clicks);
        QVERIFY2(problems.isEmpty(), qPrintable(name + QStringLiteral(":\n") + problems.join(QLatin1Char('\n'))));
    }

    // On every page of the window's tab controls, from one control of each kind there (a box, a
    // list, a button, a check box ...): Ctrl+Tab turns a page of a tab control that holds it, and so
    // does Ctrl+Shift+Tab.
    void ctrlTabTurnsPages_data() { everyWindow(); }
    void ctrlTabTurnsPages()
    {
        QFETCH(QString, name);
        QStringList problems;
        int turned = 0;
        QVERIFY2(probe(name,
                       [&](QWidget* window) {
                           const QPointer<QWidget> up(window);
                           for (QWidget* page : pagesOf(window)) {
                               if (!page)
                                   continue;
                               QSet<const QMetaObject*> kinds;
                               EntryKeys::showTabOf(page);
                               QTest::qWait(20);
                               QList<QPointer<QWidget>> controls;
                               for (QWidget* w : page->findChildren<QWidget*>())
                                   controls << w;
                               for (const QPointer<QWidget>& control : controls) {
                                   if (!stillUp(up))
                                       return;
                                   EntryKeys::showTabOf(page);
                                   if (!control || !shown(control) || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)
                                       || control->focusProxy() || qobject_cast<QTabBar*>(control) || qobject_cast<QTabWidget*>(control)
                                       || kinds.contains(control->metaObject()) || tabsHolding(control, window).value(0) != page->parentWidget()->parentWidget())
                                       continue;
                                   kinds.insert(control->metaObject());
                                   control->setFocus(Qt::TabFocusReason);
                                   QTest::qWait(20);
                                   if (QApplication::focusWidget() != control)
                                       continue;
                                   const QList<QTabWidget*> holding = tabsHolding(control, window);
                                   bool turns = false;
                                   for (const QTabWidget* tabs : holding)
                                       for (int other = 0; other < tabs->count(); ++other)
                                           turns = turns || (other != tabs->currentIndex() && tabs->isTabEnabled(other) && tabs->isTabVisible(other));
                                   if (!turns)
                                       continue;   // no other page to turn to
                                   const QList<int> shownBefore = pagesShown(holding);
                                   const QString what = nameOf(control);
                                   // Each way from the control, its pages shown again between.
                                   for (const Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                                            Qt::ControlModifier | Qt::ShiftModifier}) {
                                       for (int i = 0; i < holding.size(); ++i)
                                           holding[i]->setCurrentIndex(shownBefore[i]);
                                       control->setFocus(Qt::TabFocusReason);
                                       QTest::qWait(20);
                                       const QString keys = held & Qt::ShiftModifier ? QStringLiteral("Ctrl+Shift+Tab") : QStringLiteral("Ctrl+Tab");
                                       press(window, QKeyCombination(held, Qt::Key_Tab));
                                       if (!stillUp(up)) {
                                           problems << QStringLiteral("%1 in %2 closed the window").arg(keys, what);
                                           return;
                                       }
                                       if (pagesShown(holding) == shownBefore) {
                                           const QWidget* now = QApplication::focusWidget();
                                           problems << QStringLiteral("%1 in %2 turns no page (the focus goes to %3)")
                                                           .arg(keys, what, now ? nameOf(now) : QStringLiteral("nothing"));
                                       } else {
                                           ++turned;
                                       }
                                   }
                               }
                           }
                       }),
                 "the window did not show");
        qInfo("pages turned %d times", turned);
        QVERIFY2(problems.isEmpty(), qPrintable(name + QStringLiteral(":\n") + problems.join(QLatin1Char('\n'))));
    }

    // In `window`: the clerk Tabs to Save and presses Return there, or presses Save's key (its
    // mnemonic or the key on it, else F2) in the window's first box; the save runs (refused, on a
    // window just opened, or saved) and every message box it shows is answered by Return. Then the
    // keyboard is still in the window, on Save itself or on a box, list or option, never on another
    // button. What went wrong, else empty; `skipped` says why nothing was tried.
    QString saveAndLook(QWidget* window, bool fromBox, QString& skipped)
    {
        QList<QAbstractButton*> saves = saveButtonsOf(window);
        // A Save that waits for an edit: a key typed into the first box that takes it.
        for (QWidget* box : focusChainOf(window)) {
            if (!saves.isEmpty())
                break;
            if (!isEntryBox(box))
                continue;
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(box, QStringLiteral("7"));
            QTest::qWait(20);
            saves = saveButtonsOf(window);
        }
        if (saves.isEmpty()) {
            QStringList captions;
            for (QAbstractButton* b : buttonsOf(window))
                captions << nameOf(b);
            skipped = QStringLiteral("no Save button in %1 (%2)").arg(nameOf(window), captions.join(QStringLiteral(", ")));
            return {};
        }
        QAbstractButton* save = saves.first();
        QWidget* from = save;
        QKeyCombination key(Qt::Key_Return);
        if (fromBox) {
            key = QKeyCombination(Qt::Key_F2);
            for (const ShownKey& k : shownKeysOf(save, window))
                if (!k.in)
                    key = k.key;
            from = nullptr;
            for (QWidget* candidate : focusChainOf(window))
                if (isEntryBox(candidate) && candidate->isVisibleTo(window)) {
                    from = candidate;
                    break;
                }
            if (!from) {
                skipped = QStringLiteral("no box");
                return {};
            }
        }
        EntryKeys::showTabOf(from);
        from->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        const QPointer<QWidget> up(window);
        const QString what = QStringLiteral("%1 in %2").arg(QKeySequence(key).toString(), nameOf(from));
        {
            AnsweredByReturn answering(&windows_.unattended());
            QTest::keyClick(from, key.key(), key.keyboardModifiers());
            QTest::qWait(300);
            qInfo("%s: %s", qPrintable(what), qPrintable(answering.prompts.join(QStringLiteral(" / "))));
        }
        if (!stillUp(up))
            return {};   // a dialog its save closes: the clerk is back where it was opened
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !inside(focus, window))
            return QStringLiteral("after %1 the focus is %2").arg(what,
                focus ? QStringLiteral("on %1, outside the window").arg(nameOf(focus))
                      : QStringLiteral("nowhere (the active window: %1)").arg(QApplication::activeWindow() ? nameOf(QApplication::activeWindow()) : QStringLiteral("none")));
        if (focus != from && qobject_cast<QAbstractButton*>(focus) && !isInput(focus))
            return QStringLiteral("after %1 the focus is on %2").arg(what, nameOf(focus));
        return {};
    }

    // The catalogue's windows without a Save of their own are lists: their Add opens the entry that
    // saves (in the list's window, over it as a modal window, or as a window of its own).
    void focusStaysAfterSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fromBox");
        for (const QString& name : CatalogueWindows::allNames()) {
            QTest::newRow(qPrintable(name + QStringLiteral(" Return on Save"))) << name << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" Save's key in a box"))) << name << true;
        }
    }
    void focusStaysAfterSave()
    {
        QFETCH(QString, name);
        QFETCH(bool, fromBox);
        QString problem;
        QString skipped;
        QVERIFY2(probe(name,
                       [&](QWidget* window) {
                           QAbstractButton* add = nullptr;
                           for (QAbstractButton* b : buttonsOf(window)) {
                               const QString caption = b->text().remove(QLatin1Char('&')).simplified();
                               if (!add && qobject_cast<QPushButton*>(b)
                                   && (caption.startsWith(QLatin1String("Add")) || caption.startsWith(QLatin1String("New"))
                                       || caption.endsWith(QLatin1String("- Add"))))
                                   add = b;
                           }
                           if (!saveButtonsOf(window).isEmpty() || !add) {
                               problem = saveAndLook(window, fromBox, skipped);
                               return;
                           }
                           const QList<QWidget*> before = windows_.shownWindows();
                           bool overIt = false;
                           windows_.modalWhileUp = [&](QWidget* entry) {
                               overIt = true;
                               QTest::qWait(100);
                               const QString p = saveAndLook(entry, fromBox, skipped);
                               problem = p.isEmpty() ? p : QStringLiteral("the entry %1: %2").arg(nameOf(entry), p);
                           };
                           add->setFocus(Qt::TabFocusReason);
                           QTest::keyClick(add, Qt::Key_Space);
                           QTest::qWait(200);
                           windows_.modalWhileUp = {};
                           if (overIt)
                               return;
                           for (QWidget* w : windows_.shownWindows())
                               if (!before.contains(w)) {
                                   const QString p = saveAndLook(w, fromBox, skipped);
                                   problem = p.isEmpty() ? p : QStringLiteral("the entry %1: %2").arg(nameOf(w), p);
                                   return;
                               }
                           problem = saveAndLook(window, fromBox, skipped);
                       }),
                 "the window did not show");
        if (!skipped.isEmpty())
            QSKIP(qPrintable(skipped));
        QVERIFY2(problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + problem));
    }

    void escapeKeepsTypedInput_data() { everyWindow(); }
    void escapeKeepsTypedInput()
    {
        QFETCH(QString, name);
        QString problem;
        QVERIFY2(probe(name,
                       [this, &name, &problem](QWidget* window) {
                           QPointer<QWidget> up(window);
                           const TypedInput input = typeIntoFirstBox(window, name);
                           QWidget* box = input.box;
                           const QString typed = input.typed;
                           if (!box)
                               return;   // nothing to type into
                           qInfo("typed \"%s\" into %s", qPrintable(typed), qPrintable(nameOf(box)));
                           windows_.unattended().clear();
                           QPointer<QWidget> guardedBox(box);
                           const QString boxName = nameOf(box);
                           QTest::keyClick(box, Qt::Key_Escape);
                           QTest::qWait(50);
                           const qsizetype question = windows_.unattended().prompts().indexOf(ExitQuestion);
                           const bool asked = question >= 0;
                           if (asked && !(windows_.unattended().flags().at(question) & MessageFlags::DefaultButton2))
                               problem = QStringLiteral("the question over \"%1\" typed into %2 has Yes as its default button")
                                             .arg(typed, boxName);
                           else if (!stillUp(up) || !guardedBox)
                               problem = QStringLiteral("Esc over \"%1\" typed into %2 closed the window%3")
                                             .arg(typed, boxName, asked ? QStringLiteral(" though the question was answered No")
                                                                            : QStringLiteral(" without asking"));
                           else if (textOf(box) != typed)
                               problem = QStringLiteral("Esc dropped \"%1\" typed into %2 (it shows \"%3\")").arg(typed, boxName, textOf(box));
                       }),
                 "the window did not show");
        expectAwaited("escape");
        QVERIFY2(problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + problem));
    }

    // A letter typed over the chosen text of a box that takes digits alone (a date, a year)
    // leaves the text as it was, on every page of every window: it is no key that empties it.
    void lettersKeepDigitBoxes_data() { everyWindow(); }
    void lettersKeepDigitBoxes()
    {
        QFETCH(QString, name);
        QStringList problems;
        QVERIFY2(probe(name,
                       [&problems](QWidget* window) {
                           const QPointer<QWidget> up(window);
                           for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
                               if (!stillUp(up))
                                   return;
                               if (box->inputMask().isEmpty() || box->isReadOnly())
                                   continue;
                               EntryKeys::showTabOf(box);
                               if (!shown(box) || !box->isEnabled())
                                   continue;
                               box->setFocus(Qt::OtherFocusReason);
                               QTest::qWait(20);
                               const QString before = box->displayText();
                               box->selectAll();
                               QTest::keyClick(box, Qt::Key_X);
                               if (box->displayText() != before)
                                   problems << QStringLiteral("X typed over \"%1\" in %2 left \"%3\"")
                                                   .arg(before, nameOf(box), box->displayText());
                           }
                       }),
                 "the window did not show");
        QVERIFY2(problems.isEmpty(), qPrintable(name + QStringLiteral(":\n") + problems.join(QLatin1Char('\n'))));
    }

    // Every command that may clear, replace or leave the entry (a window key, a button but Save,
    // another row of a list), each over a key typed into the window's first box: the typed input
    // stays, or the window asked first with No as its default (answered No, as Esc answers) and
    // then kept it. The window is opened again, and the key typed again, after a command that
    // closed it, took the typed box away, or stored what was typed.
    void clearingCommandsKeepTypedInput_data() { everyWindow(); }
    void clearingCommandsKeepTypedInput()
    {
        QFETCH(QString, name);
        QStringList problems;
        QStringList tried;
        for (bool again = true; again;) {
            again = false;
            QVERIFY2(probe(name,
                           [&](QWidget* window) {
                               const QPointer<QWidget> up(window);
                               TypedInput input = typeIntoFirstBox(window, name);
                               if (!input.box)
                                   return;   // nothing to type into
                               const QString boxName = nameOf(input.box);
                               auto* holder = dynamic_cast<UnsavedEditsHolder*>(window);
                               for (const Command& command : clearingCommandsOf(window)) {
                                   if (tried.contains(command.what + command.path))
                                       continue;
                                   tried << command.what + command.path;
                                   QWidget* target = command.path.isEmpty() ? nullptr : findByPath(window, command.path);
                                   if (!command.path.isEmpty() && (!target || !shown(target) || !target->isEnabled()))
                                       continue;
                                   windows_.unattended().clear();
                                   const QList<QWidget*> before = windows_.shownWindows();
                                   QPointer<QAbstractItemView> movedList;
                                   int rowBefore = -1;
                                   if (command.row) {
                                       auto* list = static_cast<QAbstractItemView*>(target);
                                       list->setFocus(Qt::OtherFocusReason);
                                       QTest::qWait(20);
                                       movedList = list;
                                       rowBefore = list->currentIndex().row();
                                       const bool last = list->currentIndex().row() >= list->model()->rowCount() - 1;
                                       QTest::keyClick(list, last ? Qt::Key_Up : Qt::Key_Down);
                                   } else if (target) {
                                       target->setFocus(Qt::TabFocusReason);
                                       QTest::qWait(20);
                                       QTest::keyClick(target, Qt::Key_Space);
                                   } else {
                                       input.box->setFocus(Qt::OtherFocusReason);
                                       QTest::qWait(20);
                                       QTest::keyClick(input.box, command.key.key(), command.key.keyboardModifiers());
                                   }
                                   QTest::qWait(50);
                                   // What the command opened (an entry, a viewer) is closed again.
                                   windows_.unattended().yesToAll = true;
                                   for (QWidget* w : windows_.shownWindows())
                                       if (!before.contains(w) && w != window)
                                           Windows::frameOf(w)->close();
                                   windows_.unattended().yesToAll = false;
                                   QTest::qWait(20);
                                   const QStringList& prompts = windows_.unattended().prompts();
                                   bool asked = false;
                                   for (qsizetype p = 0; p < prompts.size(); ++p) {
                                       if (!prompts.at(p).contains(QLatin1String("not been saved")))
                                           continue;
                                       asked = true;
                                       if (!(windows_.unattended().flags().at(p) & MessageFlags::DefaultButton2))
                                           problems << QStringLiteral("%1 over \"%2\" typed into %3 asks \"%4\" with Yes as its default")
                                                           .arg(command.what, input.typed, boxName, prompts.at(p));
                                   }
                                   // The box may show the typed figure in its own style when left ("7" as "7.00").
                                   const bool kept = stillUp(up) && input.box && shown(input.box) && textOf(input.box).startsWith(input.typed);
                                   // A row given up for the entry leaves the list on the row it was on,
                                   // that row alone chosen: the list shows no row the entry does not hold.
                                   if (kept && asked && movedList) {
                                       const QModelIndexList chosen = movedList->selectionModel()->selectedRows();
                                       const int now = movedList->currentIndex().row();
                                       if (now != rowBefore || (rowBefore >= 0 && (chosen.size() != 1 || chosen.first().row() != rowBefore)))
                                           problems << QStringLiteral("%1 answered No leaves the list on row %2, row %3 chosen, instead of row %4")
                                                           .arg(command.what).arg(now + 1)
                                                           .arg(chosen.isEmpty() ? QStringLiteral("none") : QString::number(chosen.first().row() + 1))
                                                           .arg(rowBefore + 1);
                                   }
                                   if (!kept) {
                                       const QString now = !stillUp(up) ? QStringLiteral("closed the window")
                                           : !input.box || !shown(input.box) ? QStringLiteral("took the box away")
                                                                             : QStringLiteral("left \"%1\" in the box").arg(textOf(input.box));
                                       problems << QStringLiteral("%1 over \"%2\" typed into %3 %4 %5")
                                                       .arg(command.what, input.typed, boxName, now,
                                                            asked ? QStringLiteral("though the question was answered No") : QStringLiteral("without asking"));
                                   }
                                   if (!kept || (holder && !holder->HoldsUnsavedEdits())) {
                                       again = true;   // closed, cleared, or stored: the rest on the window opened again
                                       return;
                                   }
                               }
                           }),
                     "the window did not show");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(name + QStringLiteral(":\n") + problems.join(QLatin1Char('\n'))));
    }

    // Every list with a right-click menu of the program's own, on every page of whatever window
    // holds one: Shift+F10 and the Menu key there open that menu, as the desktop's keys do (the
    // Menu key alone in a window with a Shift+F10 of its own, which it keeps: OwnShiftF10).
    void menuKeysOpenRightClickMenus()
    {
        QStringList problems;
        QStringList opened;
        for (const QString& name : CatalogueWindows::allNames()) {
            QVERIFY2(probe(name,
                           [&](QWidget* window) {
                               const QPointer<QWidget> up(window);
                               for (QWidget* page : pagesOf(window)) {
                                   if (page)
                                       EntryKeys::showTabOf(page);
                                   for (QWidget* w : window->findChildren<QWidget*>()) {
                                       const bool ownMenu = w->contextMenuPolicy() == Qt::CustomContextMenu
                                                            || (w->contextMenuPolicy() == Qt::ActionsContextMenu && !w->actions().isEmpty());
                                       if (!ownMenu || !shown(w) || !w->isEnabled() || (page && !page->isAncestorOf(w)))
                                           continue;
                                       for (const QKeyCombination key : {QKeyCombination(Qt::ShiftModifier, Qt::Key_F10), QKeyCombination(Qt::Key_Menu)}) {
                                           if (!stillUp(up))
                                               return;
                                           if (key.key() == Qt::Key_F10 && ownShiftF10(name))
                                               continue;
                                           w->setFocus(Qt::OtherFocusReason);
                                           QTest::qWait(20);
                                           const QString where = QStringLiteral("%1 %2 %3").arg(name, nameOf(w), QKeySequence(key).toString());
                                           QTest::keyClick(w, key.key(), key.keyboardModifiers());
                                           QTest::qWait(50);
                                           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                                           if (!menu) {
                                               problems << QStringLiteral("%1 opens no menu").arg(where);
                                               continue;
                                           }
                                           opened << where;
                                           QTest::keyClick(menu, Qt::Key_Escape);
                                           QTest::qWait(20);
                                           if (QApplication::activePopupWidget())
                                               problems << QStringLiteral("%1: Esc leaves the menu open").arg(where);
                                       }
                                   }
                               }
                           }),
                     qPrintable(name + QStringLiteral(" did not show")));
        }
        qInfo("menus opened: %s", qPrintable(opened.join(QStringLiteral("; "))));
        QVERIFY2(!opened.isEmpty(), "no window has a list with a right-click menu");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every grid edited in place, in whatever window of the catalogue holds one: the editor
    // opened on the first row's first editable cell, a key typed, Esc.
    void escapeInACellEndsThatEditOnly()
    {
        QStringList problems;
        QStringList edited;
        for (const QString& name : CatalogueWindows::allNames()) {
            QVERIFY2(probe(name,
                           [&](QWidget* window) {
                               const QPointer<QWidget> up(window);
                               for (GridCellEditor* editor : window->findChildren<GridCellEditor*>()) {
                                   FlexGrid* grid = editor->grid();
                                   EntryKeys::showTabOf(grid);
                                   QTest::qWait(20);
                                   if (!stillUp(up) || !shown(grid) || !grid->isEnabled() || grid->Rows() < 2)
                                       continue;
                                   for (int column = 0; column < grid->Cols() && !editor->isOpen(); ++column)
                                       editor->open(1, column);
                                   if (!editor->isOpen())
                                       continue;
                                   const QString where = QStringLiteral("%1 %2").arg(name, nameOf(grid));
                                   edited << where;
                                   const int column = editor->column();
                                   const QString before = grid->TextMatrix(1, column);
                                   QWidget* cell = QApplication::focusWidget();
                                   if (cell == editor->box())
                                       QTest::keyClicks(cell, QStringLiteral("7"));
                                   else if (cell == editor->list())
                                       QTest::keyClick(cell, Qt::Key_Down);
                                   windows_.unattended().clear();
                                   QTest::keyClick(cell, Qt::Key_Escape);
                                   QTest::qWait(50);
                                   if (!windows_.unattended().prompts().isEmpty())
                                       problems << QStringLiteral("%1: Esc in a cell asked \"%2\"").arg(where, windows_.unattended().prompts().join(QStringLiteral("\", \"")));
                                   if (!stillUp(up)) {
                                       problems << QStringLiteral("%1: Esc in a cell closed the window").arg(where);
                                       return;
                                   }
                                   if (editor->isOpen())
                                       problems << QStringLiteral("%1: the cell's editor is still open").arg(where);
                                   else if (grid->TextMatrix(1, column) != before)
                                       problems << QStringLiteral("%1: the cell took what Esc gave up").arg(where);
                                   else if (QApplication::focusWidget() != grid)
                                       problems << QStringLiteral("%1: the keyboard left the grid").arg(where);
                               }
                           }),
                     qPrintable(name + QStringLiteral(" did not show")));
        }
        qInfo("cells edited: %s", qPrintable(edited.join(QStringLiteral("; "))));
        QVERIFY2(!edited.isEmpty(), "no window of the catalogue has a grid edited in place");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_windowskeys)
#include "tst_windowskeys.moc"
