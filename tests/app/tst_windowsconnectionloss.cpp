// Every window of the catalogue when the connection to the database goes, as a clerk meets it
// (the server restarted, or the program's sessions ended; on SQLite the file's drive gone):
// - a window open at the time: a code typed into each box, then Enter, F3 (its pick list
//   given a row) and Tab, each list's row taken by Enter, a code typed into each cell of a grid
//   edited in place, and each button pressed but those that close it. No database failure leaves
//   an event handler: each one is told in words (why it failed, never the program's step or
//   procedure name, the driver's text or a file's path), and the window stays up with what was
//   typed into it, the main window with it;
// - the window opened while the connection is gone: told the same way;
// - once the connection is back, the window opens and reads again without a word about it.
// The report parameters window so under every report code, each code filter on every page
// chosen and driven (reportParametersUnderEveryCode).
#include "database/DatabaseError.h"
#include "database/ProcedureCatalogue.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "platform/lookup/LookupList.h"
#include "platform/lookup/LookupPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ReportParameterWindow.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/ReportCatalogue.h"
#include "reports/clsReportOption.h"
#include "support/CatalogueWindows.h"
#include "support/ConnectionOutage.h"
#include "support/DriverText.h"
#include "support/TestDatabase.h"
#include "support/WindowControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

using namespace WindowControls;

// What reached the application object out of an event handler: the program would have ended.
QStringList& escaped()
{
    static QStringList list;
    return list;
}

class WatchingApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const DatabaseError& e) {
            escaped() << e.message();
            return true;
        }
    }
};

// The words a failure of the lost connection is told in.
const QString LostConnection = QStringLiteral("connection to the database");

// A pick list as the clerk leaves it: a row of the list taken (the one shown before the
// connection went), without reading it again.
class PickingClerk final : public LookupPicker {
public:
    PickingClerk() : previous_(SetLookupPicker(this)) {}
    ~PickingClerk() override { SetLookupPicker(previous_); }
    std::optional<QString> pick(const LookupPickRequest& request) override
    {
        if (request.list->source() == LookupList::Source::Employees)
            return CatalogueWindows::Empnum;
        return QStringLiteral("01");
    }

private:
    LookupPicker* previous_;
};

// The program's procedure and step names: none may show in a message.
const QSet<QString>& programNames()
{
    static const QSet<QString> names = [] {
        QSet<QString> set;
        for (const QString& name : ProcedureCatalogue::instance().names())
            set.insert(name.toUpper());
        for (const char* step : {"BEGIN TRANSACTION", "OPEN DATABASE", "COMMIT", "ROLLBACK"})
            set.insert(QString::fromLatin1(step));
        return set;
    }();
    return names;
}

QString programNameIn(const QString& prompt)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    for (auto it = word.globalMatch(prompt); it.hasNext();) {
        const QString w = it.next().captured(0);
        if (programNames().contains(w.toUpper()) && (w.contains(QLatin1Char('_')) || w.size() > 12 || w.startsWith(QLatin1String("sp"), Qt::CaseInsensitive)))
            return w;
    }
    if (prompt.contains(QStringLiteral("begin transaction"), Qt::CaseInsensitive)
        || prompt.contains(QStringLiteral("open database:"), Qt::CaseInsensitive))
        return QStringLiteral("a step's name");
    return QString();
}

// A button that closes its window (or gives it up): not pressed while the window is driven.
bool closes(const QAbstractButton* b)
{
    static const QRegularExpression closer(QStringLiteral("^(close|exit|cancel|quit|x)\\b"), QRegularExpression::CaseInsensitiveOption);
    QString caption = b->text();
    caption.remove(QLatin1Char('&'));
    caption.remove(QRegularExpression(QStringLiteral("\\[[^\\]]*\\]")));
    return closer.match(caption.trimmed()).hasMatch() || closer.match(b->toolTip().trimmed()).hasMatch()
        || b->objectName().contains(QStringLiteral("Close"), Qt::CaseInsensitive)
        || b->objectName().contains(QStringLiteral("Exit"), Qt::CaseInsensitive)
        || b->objectName().contains(QStringLiteral("Cancel"), Qt::CaseInsensitive);
}

QList<QAbstractButton*> pressableButtons(QWidget* window)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QWidget* parent = b->parentWidget();
        if (!shown(b) || !b->isEnabled() || closes(b) || parent->inherits("QTabBar") || parent->inherits("QAbstractSpinBox")
            || qobject_cast<const QAbstractItemView*>(parent) || parent->inherits("QMdiSubWindow") || b->inherits("QMdiSubWindow"))
            continue;
        buttons << b;
    }
    return buttons;
}

} // namespace

class tst_windowsconnectionloss : public QObject {
    Q_OBJECT

    CatalogueWindows windows_;
    std::unique_ptr<ConnectionOutage> outage_;
    QStringList failed_;   // the statements run while the connection was gone
    QStringList problems_;
    int steps_ = 0;        // of the window's row: what the clerk did, and the failures told
    int toldSteps_ = 0;
    int depth_ = 0;        // 1 while the window is driven, 2 while a window one of its steps brought up is
    QSet<QString> setsDriven_;   // the sets of filters the report parameters window was driven over whole

    // A code list read whole only to make a box or its description as wide as the list needs:
    // a window that cannot read it keeps its width, and nothing the clerk asked for failed.
    static bool onlySizes(const QString& procedure)
    {
        static const QRegularExpression wholeList(QStringLiteral("^Lookup[A-Za-z]+List$"));
        return wholeList.match(procedure).hasMatch();
    }

    // One thing the clerk does: nothing may leave its event handler, no message may name the
    // program's steps, and a statement that failed is said in words. True when one failed.
    bool step(const QString& what, const std::function<void()>& action)
    {
        const int failedBefore = failed_.size();
        const int promptsBefore = windows_.unattended().prompts().size();
        const int escapedBefore = escaped().size();
        ++steps_;
        action();
        QTest::qWait(10);
        for (int i = escapedBefore; i < escaped().size(); ++i)
            problems_ << QStringLiteral("%1: a database failure left the event handler: %2").arg(what, escaped().at(i));
        const QStringList said = windows_.unattended().prompts().mid(promptsBefore);
        bool told = false;
        for (const QString& prompt : said) {
            if (const QString name = programNameIn(prompt); !name.isEmpty())
                problems_ << QStringLiteral("%1: the message names %2: \"%3\"").arg(what, name, prompt);
            if (const QString driver = DriverTextOrPathIn(prompt); !driver.isEmpty())
                problems_ << QStringLiteral("%1: the message tells the driver's text or a path (%2): \"%3\"")
                                 .arg(what, driver, prompt);
            told = told || prompt.contains(LostConnection, Qt::CaseInsensitive);
        }
        bool failed = false;
        for (int i = failedBefore; i < failed_.size(); ++i)
            failed = failed || !onlySizes(failed_.at(i));
        if (told)
            ++toldSteps_;
        if (failed && !told && escaped().size() == escapedBefore)
            problems_ << QStringLiteral("%1: %2 failed and nothing said so%3")
                             .arg(what, failed_.mid(failedBefore).join(QStringLiteral(", ")),
                                  said.isEmpty() ? QString() : QStringLiteral(" (said: \"%1\")").arg(said.join(QStringLiteral("\", \""))));
        if (!windows_.mainWindow()->isVisible())
            problems_ << QStringLiteral("%1: the main window went").arg(what);
        return failed;
    }

    // A step that may bring up another window (an entry over its list, a viewer): that window
    // is driven too, once, then closed; the window is up again after it.
    void stepOn(const QString& what, const QPointer<QWidget>& window, const std::function<void()>& action)
    {
        const QList<QWidget*> before = windows_.shownWindows();
        const bool failed = step(what, action);
        QList<QPointer<QWidget>> brought;
        for (QWidget* w : windows_.shownWindows())
            if (!before.contains(w) && w != window && !(window && w->isAncestorOf(window)))
                brought << w;
        if (depth_ <= 1)
            for (const QPointer<QWidget>& w : brought)
                if (w)
                    drive(what + QStringLiteral(" > ") + QString::fromLatin1(w->metaObject()->className()), w);
        windows_.unattended().yesToAll = true;
        for (const QPointer<QWidget>& w : brought)
            if (w && w->isVisible())
                Windows::frameOf(w)->close();
        windows_.unattended().yesToAll = false;
        QTest::qWait(10);
        if (window && failed && !stillUp(window))
            problems_ << QStringLiteral("%1: the window closed on the failure").arg(what);
    }

    void drive(const QString& name, const QPointer<QWidget>& window)
    {
        ++depth_;
        driveBoxes(name, window);
        driveLists(name, window);
        driveCells(name, window);
        driveButtons(name, window);
        --depth_;
    }

    void driveBoxes(const QString& name, const QPointer<QWidget>& up)
    {
        if (!up)
            return;
        QList<QPointer<QWidget>> boxes;
        for (QWidget* w : up->findChildren<QWidget*>())
            if (isEntryBox(w))
                boxes << w;
        for (const QPointer<QWidget>& box : boxes)
            if (stillUp(up) && box && isEntryBox(box))
                driveBox(name + QStringLiteral(" ") + nameOf(box), up, box);
    }

    // A code typed into the box, then Enter, F3 and Tab: what was typed stays (an amount box
    // shows it as an amount once left; a pick puts its code). Returns what was typed.
    QString driveBox(const QString& where, const QPointer<QWidget>& up, const QPointer<QWidget>& box)
    {
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(5);
        step(where + QStringLiteral(" typing"), [&] { QTest::keyClicks(box, QStringLiteral("01")); });
        if (!box)
            return {};
        const QString typed = textOf(box);
        for (const auto& [key, keyName] : {std::pair{Qt::Key_Return, "Enter"}, {Qt::Key_F3, "F3"}, {Qt::Key_Tab, "Tab"}}) {
            if (!stillUp(up) || !box || !shown(box))
                break;
            box->setFocus(Qt::TabFocusReason);
            QTest::qWait(5);
            stepOn(where + QStringLiteral(" ") + QString::fromLatin1(keyName), up, [&] { QTest::keyClick(box, key); });
        }
        keptTyped(where, up, box, typed);
        return typed;
    }

    void keptTyped(const QString& where, const QPointer<QWidget>& up, const QPointer<QWidget>& box, const QString& typed)
    {
        const QString now = box ? textOf(box) : QString();
        bool number = false;
        if (stillUp(up) && box && shown(box) && now != typed && !now.contains(QStringLiteral("01"))
            && now != CatalogueWindows::Empnum && !(QString(now).remove(QLatin1Char(',')).toDouble(&number) == 1 && number))
            problems_ << QStringLiteral("%1: the typed \"%2\" became \"%3\"").arg(where, typed, now);
    }

    void driveLists(const QString& name, const QPointer<QWidget>& up)
    {
        if (!up)
            return;
        QList<QPointer<QAbstractItemView>> lists;
        for (QAbstractItemView* view : up->findChildren<QAbstractItemView*>())
            if (shown(view) && view->isEnabled() && !qobject_cast<QComboBox*>(view->parentWidget()))
                lists << view;
        for (const QPointer<QAbstractItemView>& list : lists) {
            if (!stillUp(up) || !list || !shown(list) || !list->isEnabled())
                continue;
            list->setFocus(Qt::TabFocusReason);
            stepOn(name + QStringLiteral(" ") + nameOf(list) + QStringLiteral(" Down, Enter"), up, [&] {
                QTest::keyClick(list, Qt::Key_Down);
                if (list)
                    QTest::keyClick(list, Qt::Key_Return);
            });
        }
    }

    // Each grid edited in place: a code typed into every editable cell of its first row, ended
    // by Enter, and again by Tab.
    void driveCells(const QString& name, const QPointer<QWidget>& up)
    {
        if (!up)
            return;
        QList<QPointer<GridCellEditor>> editors;
        for (GridCellEditor* editor : up->findChildren<GridCellEditor*>())
            editors << editor;
        for (const QPointer<GridCellEditor>& editor : editors) {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
                for (int column = 0; editor && stillUp(up) && column < editor->grid()->Cols(); ++column) {
                    if (!shown(editor->grid()) || editor->grid()->Rows() < 2)
                        break;
                    editor->open(1, column);
                    if (!editor->isOpen() || QApplication::focusWidget() != editor->box())
                        continue;
                    QTest::keyClicks(editor->box(), QStringLiteral("01"));
                    stepOn(QStringLiteral("%1 %2 cell %3 %4").arg(name, nameOf(editor->grid())).arg(column)
                               .arg(key == Qt::Key_Tab ? QStringLiteral("Tab") : QStringLiteral("Enter")),
                           up, [&] { QTest::keyClick(editor->box(), key); });
                    if (editor)
                        editor->hide();
                }
            }
        }
    }

    void driveButtons(const QString& name, const QPointer<QWidget>& up)
    {
        if (!up)
            return;
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : pressableButtons(up))
            buttons << b;
        for (const QPointer<QAbstractButton>& b : buttons) {
            if (!stillUp(up) || !b || !shown(b) || !b->isEnabled())
                continue;
            stepOn(name + QStringLiteral(" ") + nameOf(b), up, [&] { QTest::mouseClick(b, Qt::LeftButton); });
        }
    }

    // The catalogue's window `name` opened as the menu opens it (`setUp` then sets on it what its
    // caller sets), `beforeCut` run on it while the connection is there, then the connection cut
    // and the window driven by `driveIt` and closed; then opened and closed while the connection
    // is gone. `row` names the run in the problems.
    void underOutage(const QString& name, const QString& row, const std::function<void(MenuWindow*)>& setUp,
                     const std::function<void(QWidget*)>& beforeCut, const std::function<void(const QPointer<QWidget>&)>& driveIt)
    {
        problems_.clear();
        steps_ = toldSteps_ = 0;
        const QPointer<QWidget> main(windows_.mainWindow());
        const auto prepare = [&] {
            MenuWindow* window = windows_.prepare(name);
            if (window && setUp)
                setUp(window);
            return window;
        };

        // Open while the connection is there, then lost under it.
        MenuWindow* window = prepare();
        QVERIFY(window);
        windows_.unattended().clear();
        bool drove = false;
        windows_.whileOpen([window] { window->Show(false); },
                           [&](QWidget* w) {
                               if (drove)
                                   return;
                               drove = true;
                               QTest::qWait(50);
                               for (const QString& prompt : windows_.unattended().prompts())
                                   if (prompt.contains(LostConnection, Qt::CaseInsensitive))
                                       problems_ << QStringLiteral("%1 opened with the connection back: \"%2\"").arg(row, prompt);
                               const QPointer<QWidget> up(w);
                               if (beforeCut)
                                   beforeCut(w);
                               outage_->cut();
                               // A dialog a button opens (an entry, a pick of the window's own) is driven too.
                               windows_.modalWhileUp = [this, &row](QWidget* modal) {
                                   if (depth_ > 1)
                                       return;
                                   const QPointer<QWidget> dialog(modal);
                                   QTest::qWait(20);
                                   drive(QStringLiteral("%1 > %2").arg(row, QString::fromLatin1(modal->metaObject()->className())), dialog);
                               };
                               driveIt(up);
                               windows_.modalWhileUp = {};
                               // Closing it while the connection is gone asks no more of it than to say so.
                               if (stillUp(up))
                                   step(row + QStringLiteral(" closing"), [&] {
                                       windows_.unattended().yesToAll = true;
                                       Windows::frameOf(up)->close();
                                       windows_.unattended().yesToAll = false;
                                   });
                               outage_->restore();
                           });
        QVERIFY2(drove, "the window did not show");
        windows_.closeAll();
        window->Unload();

        // Opened while the connection is gone.
        window = prepare();
        outage_->cut();
        step(row + QStringLiteral(" opened while the connection is gone"), [&] {
            windows_.whileOpen([window] { window->Show(false); }, [](QWidget*) {});
        });
        windows_.unattended().yesToAll = true;
        step(row + QStringLiteral(" closed while the connection is gone"), [&] { windows_.closeAll(); });
        outage_->restore();
        window->Unload();
        QVERIFY(main && main->isVisible());
        qInfo("%s: %d steps with the connection gone, %d of them told of it", qPrintable(row), steps_, toldSteps_);
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    }

    // What the report parameters window shows under its code, every page at once: each box,
    // option, button and tab, hidden or not, enabled or not, and what it holds.
    static QString shownSet(ReportParameterWindow* window)
    {
        QStringList set;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            QString state = nameOf(w) + (w->isHidden() ? QStringLiteral(" hidden") : QString())
                + (w->isEnabled() ? QString() : QStringLiteral(" disabled"));
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                for (int i = 0; i < tabs->count(); ++i)
                    state += QStringLiteral(" %1%2%3").arg(tabs->tabText(i), tabs->isTabVisible(i) ? QString() : QStringLiteral(" hidden"),
                                                           tabs->isTabEnabled(i) ? QString() : QStringLiteral(" disabled"));
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                state += b->isChecked() ? QStringLiteral(" checked") : QString();
            } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
                state += QStringLiteral(" \"%1\"").arg(textOf(w));
            } else {
                continue;
            }
            set << state;
        }
        return set.join(QLatin1Char('\n'));
    }

    // The report parameters window with the connection gone (see reportParametersUnderEveryCode):
    // with `wholeSet`, every code filter on every page and the remarks, then Print/View.
    void driveReportParameters(const QString& name, const QPointer<ReportParameterWindow>& window, bool wholeSet)
    {
        QVERIFY2(window, qPrintable(name));
        const QPointer<QWidget> up(window.data());
        PickingClerk clerk;
        QList<std::pair<QPointer<QWidget>, QString>> typed;
        for (int k = 0; wholeSet && k < ReportBoxCount && stillUp(up); ++k) {
            const ReportFilter* filter = window->filterOfBox(k);
            if (!filter || filter->kind != ReportFilter::Kind::Code)
                continue;
            const QPointer<QWidget> box = window->form().text(k);
            const QString where = name + QStringLiteral(" ") + nameOf(box);
            bringForward(box);
            const QPointer<QRadioButton> choose = window->form().option(filter->option + 1);
            if (shown(choose) && choose->isEnabled())
                step(where + QStringLiteral(" chosen"), [&] { QTest::mouseClick(choose, Qt::LeftButton); });
            if (!stillUp(up) || !box || !isEntryBox(box))
                continue;
            typed.append(std::pair(box, driveBox(where, up, box)));
            const QPointer<QPushButton> list = window->form().listButton(k);
            if (!stillUp(up) || !list || !shown(list) || !list->isEnabled())
                continue;
            stepOn(where + QStringLiteral(" list button"), up, [&] { QTest::mouseClick(list, Qt::LeftButton); });
            if (stillUp(up) && list) {
                list->setFocus(Qt::TabFocusReason);
                stepOn(where + QStringLiteral(" F3 on its list button"), up, [&] { QTest::keyClick(list, Qt::Key_F3); });
            }
        }
        if (wholeSet && stillUp(up))
            for (QPlainTextEdit* remarks : window->findChildren<QPlainTextEdit*>()) {
                const QPointer<QWidget> lines(remarks);
                bringForward(lines);
                if (stillUp(up) && lines && isEntryBox(lines))
                    typed.append(std::pair(lines, driveBox(name + QStringLiteral(" ") + nameOf(lines), up, lines)));
            }
        if (stillUp(up))
            stepOn(name + QStringLiteral(" Print/View"), up, [&] { QTest::mouseClick(window->printButton(), Qt::LeftButton); });
        for (const auto& [box, text] : typed) {
            bringForward(box);
            keptTyped(name + QStringLiteral(" ") + (box ? nameOf(box) : QString()) + QStringLiteral(" after Print/View"), up, box, text);
        }
    }

private slots:
    void initTestCase()
    {
        windows_.start();
        outage_ = std::make_unique<ConnectionOutage>(windows_.database());
        windows_.database()->setStatementObserver([this](const Statement& statement) {
            if (outage_ && outage_->isCut())
                failed_ << statement.procedure();
        });
    }
    void cleanupTestCase()
    {
        windows_.database()->setStatementObserver({});
        outage_.reset();
        windows_.finish();
    }
    void cleanup()
    {
        outage_->restore();
        windows_.closeAll();
    }

    void everyWindowStaysUpAndSaysSo_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : WindowCatalogue::Names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowStaysUpAndSaysSo()
    {
        QFETCH(QString, name);
        underOutage(name, name, {}, {}, [this, &name](const QPointer<QWidget>& up) { drive(name, up); });
    }

    // The report parameters window under every report code of the catalogue (the row above
    // opens it under the first): an employee picked while the connection is there (under 101
    // that opens the authorization remarks), then the connection cut and, on every page, each
    // code filter chosen, its box typed into then Enter, F3 and Tab, its list button pressed and
    // given F3 (the list given a row), the remarks typed into and left when they are open, and
    // Print/View; each box keeps what was typed to the end. Every code shows the same filters
    // today, so the whole set is driven under each distinct set a code shows (the boxes, options,
    // buttons and remarks, shown or hidden, enabled or not, and what they hold once the code is
    // applied: code 91's section "0", 101's open remarks), worked out for each code as it opens,
    // never assumed; under every other code, whose set was driven already, Print/View is. Each
    // code is also applied (its report prepared) with the connection gone, and opened again once
    // it is back.
    void reportParametersUnderEveryCode_data()
    {
        QTest::addColumn<int>("code");
        for (int code = ReportCatalogue::FirstCode; code <= ReportCatalogue::LastCode; ++code)
            if (ReportCatalogue::entry(code))
                QTest::newRow(qPrintable(QString::number(code))) << code;
    }
    void reportParametersUnderEveryCode()
    {
        QFETCH(int, code);
        const QString name = QStringLiteral("frmReportOption");
        const QString row = QStringLiteral("%1 under code %2").arg(name).arg(code);
        bool wholeSet = false;
        underOutage(
            name, row,
            [code](MenuWindow* window) {
                window->SetProperty(QStringLiteral("ReportCode"), code);
                window->SetProperty(QStringLiteral("LeaveCode"), 1);
            },
            [this, &wholeSet, &row](QWidget* w) {
                auto* window = qobject_cast<ReportParameterWindow*>(w);
                QVERIFY2(window, qPrintable(row));
                PickingClerk clerk;
                QTest::mouseClick(window->form().listButton(0), Qt::LeftButton);
                QCOMPARE(window->form().text(0)->text(), CatalogueWindows::Empnum);
                const QString set = shownSet(window);
                wholeSet = !setsDriven_.contains(set);
                setsDriven_.insert(set);
            },
            [this, &wholeSet, &row](const QPointer<QWidget>& up) {
                driveReportParameters(row, qobject_cast<ReportParameterWindow*>(up.data()), wholeSet);
            });
    }
};

QTEST_MAIN_WRAPPER(tst_windowsconnectionloss, QTEST_QAPP_SETUP(WatchingApplication))
#include "tst_windowsconnectionloss.moc"
