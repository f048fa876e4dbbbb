/*
 * Builds the window from its table and wires each filter's controls. Tab strips go on the window
 * or on a page of an earlier strip, then FormBuilder makes the table's controls, then come
 * Print/View and Close. Each non-Choice filter's option pair drives optionClicked, which locks or
 * unlocks its boxes, and its kind adds a list button with F3, a description on leave, digit
 * filtering or end pairing. lookUp chooses, then runs pickCode inside runOwn. ownDepth_,
 * ownWindows_ and backFromOwn_ together decide whether an activation is a real arrival, told
 * through activated(), or a return from one of the window's own dialogs or viewers.
 */
#include "ReportParameterWindow.h"

#include "DatabaseGuard.h"
#include "DateBox.h"
#include "EntryKeys.h"
#include "TypedTextGuard.h"
#include "WindowColours.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

ReportParameterWindow::ReportParameterWindow(const ReportParameterTable& table, QWidget* parent)
    : QWidget(parent), table_(table), form_(this, table.names)
{
    setWindowTitle(table.caption);
    auto* layout = new QVBoxLayout(this);
    // A strip's page is found through pageLayout before its own captions are added, so onPage can
    // only name a page of a strip that comes earlier in the table.
    for (const ReportTabStrip& s : table.strips) {
        auto* tabs = new QTabWidget;
        tabs->setObjectName(QString::fromLatin1(s.name));
        if (s.onPage == ReportTabStrip::OnWindow)
            layout->addWidget(tabs);
        else
            form_.pageLayout(s.onPage)->addWidget(tabs);
        form_.addTabs(tabs, s.captions);
        strips_ << tabs;
    }
    // The guard is set before build, so every text box build makes types capitals; the text range
    // boxes are set back to None further down.
    form_.setTextGuards(TypedTextGuard::UpperCase);
    form_.build(table.controls, table.codeBoxes);
    form_.finishPages();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    print_ = new QPushButton(QStringLiteral("Print/View"));
    print_->setObjectName(QStringLiteral("cmdOK"));
    close_ = new QPushButton(QStringLiteral("Close"));
    close_->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(print_);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    // The hover styles are keyed by object name, so the names have to be set before this.
    setStyleSheet(WindowColours::hoverButtonStyle(print_->objectName())
                  + WindowColours::hoverButtonStyle(close_->objectName()));
    connect(print_, &QPushButton::clicked, this, [this] { printView(); });
    connect(close_, &QPushButton::clicked, this, [this] { closeWindow(); });

    // A Choice filter gets no wiring here: its two options are plain radio buttons, read later
    // through chosen().
    for (const ReportFilter& f : table.filters) {
        if (f.kind == ReportFilter::Kind::Choice)
            continue;
        // The first option is passed as 1 ("all") and the second as 2 ("choose"); the lambdas keep
        // a reference to the filter in the table's filter storage.
        connect(form_.option(f.option), &QRadioButton::clicked, this, [this, &f] { optionClicked(f, 1); });
        connect(form_.option(f.option + 1), &QRadioButton::clicked, this, [this, &f] { optionClicked(f, 2); });
        switch (f.kind) {
        case ReportFilter::Kind::Code: {
            QLineEdit* box = form_.text(f.box);
            QPushButton* list = form_.listButton(f.box);
            connect(list, &QPushButton::clicked, this, [this, &f] { lookUp(f.box); });
            // The list button is a stop of its own after its box, with the window's keys on it.
            list->setFocusPolicy(Qt::StrongFocus);
            EntryKeys::onKey(list, Qt::Key_F3, [this, &f] {
                if (f.f3)
                    lookUp(f.box);
            });
            // Return on the list button prints, handling pending events first.
            EntryKeys::onKey(list, Qt::Key_Return, [this] {
                QCoreApplication::processEvents();
                printView();
            });
            if (f.describesOnLeave)
                EntryKeys::onFocusLeft(box, [this, &f, box] {
                    DatabaseGuard::run([&] { form_.description(f.box)->setText(describeCode(f, box->text())); }, QString(),
                                       windowTitle());
                });
            break;
        }
        case ReportFilter::Kind::DateRange:
            // Both ends run the same pairing step, so leaving either one fills whichever end is
            // empty.
            if (f.paired)
                for (int end = 0; end < 2; ++end)
                    EntryKeys::onFocusLeft(form_.date(f.box + end), [this, &f] { pairEnds(f); });
            break;
        case ReportFilter::Kind::TextRange:
            for (int end = 0; end < 2; ++end) {
                QLineEdit* box = form_.text(f.box + end);
                // This overrides the upper-case guard the form gave the box.
                TypedTextGuard::set(box, TypedTextGuard::None);
                if (f.digitsOnly)
                    EntryKeys::filterTyping(box, [](const QString& typed) {
                        // Control keys (Backspace) pass; a point, comma or sign would make
                        // the report refuse the range.
                        for (const QChar c : typed) {
                            // A typed chunk such as "12a" is refused as a whole, because one
                            // printable non-digit is enough to reject it.
                            if (c.isPrint() && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
                                return false;
                        }
                        return true;
                    });
                if (f.paired)
                    EntryKeys::onFocusLeft(box, [this, &f] { pairEnds(f); });
            }
            break;
        case ReportFilter::Kind::Choice:
            break;
        }
    }

    EntryKeys::install(this, [this] { closeWindow(); });
    EntryKeys::onActivated(this, [this] { windowActivated(); });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ReportParameterWindow::focusWindowChanged);
}

ReportParameterWindow::~ReportParameterWindow() = default;

const ReportFilter* ReportParameterWindow::filterOfBox(int box) const
{
    // Code and text range boxes share the text array; date boxes have their own.
    for (const ReportFilter& f : table_.filters) {
        if (f.kind == ReportFilter::Kind::Code && f.box == box)
            return &f;
        if (f.kind == ReportFilter::Kind::TextRange && (box == f.box || box == f.box + 1))
            return &f;
    }
    return nullptr;
}

const ReportFilter* ReportParameterWindow::filterOfOption(int option) const
{
    // Every kind matches here, Choice included, and the first filter in table order wins.
    for (const ReportFilter& f : table_.filters)
        if (option == f.option || option == f.option + 1)
            return &f;
    return nullptr;
}

void ReportParameterWindow::selectOption(const ReportFilter& filter, int which)
{
    // setChecked does not emit clicked, so the option's step is run by hand to act as a click
    // would.
    form_.option(which == 1 ? filter.option : filter.option + 1)->setChecked(true);
    optionClicked(filter, which);
}

bool ReportParameterWindow::chosen(const ReportFilter& filter) const
{
    // Only the second ("choose") button is read; when neither button is checked, this gives false,
    // the same as "all".
    return form_.option(filter.option + 1)->isChecked();
}

void ReportParameterWindow::optionClicked(const ReportFilter& f, int which)
{
    const bool choose = which == 2;
    switch (f.kind) {
    case ReportFilter::Kind::Code: {
        QLineEdit* box = form_.text(f.box);
        // On "all", the box and its description are emptied before the box is disabled.
        if (!choose) {
            box->clear();
            form_.description(f.box)->clear();
        }
        box->setEnabled(choose);
        // A disabled widget cannot take the focus, so the box is enabled before the focus is set.
        if (choose)
            box->setFocus();
        break;
    }
    case ReportFilter::Kind::DateRange: {
        DateBox* from = form_.date(f.box);
        DateBox* to = form_.date(f.box + 1);
        // With keepsValues, "all" only disables the ends, and their dates come back as they were
        // on "choose".
        if (!choose && !f.keepsValues) {
            from->setDate(QDate());
            to->setDate(QDate());
        }
        from->setEnabled(choose);
        to->setEnabled(choose);
        if (choose) {
            // A valid default overwrites both ends on every "choose", even dates that were kept.
            if (const QDate d = rangeDefault(f); d.isValid()) {
                from->setDate(d);
                to->setDate(d);
            }
            from->setFocus();
        }
        break;
    }
    case ReportFilter::Kind::TextRange: {
        QLineEdit* from = form_.text(f.box);
        QLineEdit* to = form_.text(f.box + 1);
        if (!choose && !f.keepsValues) {
            from->clear();
            to->clear();
        }
        from->setEnabled(choose);
        to->setEnabled(choose);
        if (choose)
            from->setFocus();
        break;
    }
    case ReportFilter::Kind::Choice:
        break;
    }
}

void ReportParameterWindow::pairEnds(const ReportFilter& f)
{
    // Every kind other than DateRange is handled as a text range; only paired date and text ranges
    // call this.
    if (f.kind == ReportFilter::Kind::DateRange) {
        DateBox* from = form_.date(f.box);
        DateBox* to = form_.date(f.box + 1);
        // "To" is filled first and "From" second. For example, From 01/05/2024 with To empty gives
        // To 01/05/2024, while two empty ends both stay empty.
        if (!to->date().isValid())
            to->setDate(from->date());
        if (!from->date().isValid())
            from->setDate(to->date());
    } else {
        QLineEdit* from = form_.text(f.box);
        QLineEdit* to = form_.text(f.box + 1);
        if (to->text().isEmpty())
            to->setText(from->text());
        if (from->text().isEmpty())
            from->setText(to->text());
    }
}

void ReportParameterWindow::lookUp(int box)
{
    const ReportFilter* f = filterOfBox(box);
    // filterOfBox can also return a text range, so only a code filter goes on.
    if (!f || f->kind != ReportFilter::Kind::Code)
        return;
    // Choosing comes first and enables the box; a cancelled pick leaves the filter on "choose".
    selectOption(*f, 2);
    QString code;
    QString description;
    bool picked = false;
    // The pick runs as the window's own, so the focus coming back when its dialog closes is not
    // taken as an arrival.
    runOwn([&] { DatabaseGuard::run([&] { picked = pickCode(*f, &code, &description); }, QString(), windowTitle()); });
    if (!picked)
        return;
    form_.text(box)->setText(code);
    form_.description(box)->setText(description);
    codePicked(*f);
}

void ReportParameterWindow::runOwn(const std::function<void()>& action)
{
    // The depth counts nested own actions, and Leave's destructor lowers it even when action
    // throws.
    ++ownDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{ownDepth_};
    action();
}

void ReportParameterWindow::ownWindow(QWidget* window)
{
    // Own windows that have since been destroyed show up as null QPointers and are pruned on each
    // add.
    ownWindows_.removeAll(nullptr);
    ownWindows_ << window;
}

bool ReportParameterWindow::isOwn(QWindow* window) const
{
    // The comparison is between top-level window handles, so a dialog or viewer owned by the
    // window matches through its own top-level window.
    for (const QPointer<QWidget>& w : ownWindows_)
        if (w && window && w->window()->windowHandle() == window)
            return true;
    return false;
}

void ReportParameterWindow::focusWindowChanged(QWindow* window)
{
    // A null focus window, or this window itself, leaves the mark as it is. Any other window sets
    // the mark to true if it is the window's own (or an own action is running) and false
    // otherwise.
    if (!window || window == this->window()->windowHandle())
        return;
    backFromOwn_ = ownDepth_ > 0 || isOwn(window);
}

void ReportParameterWindow::arrive()
{
    // Arriving clears the mark and tells the owner without any checks.
    backFromOwn_ = false;
    DatabaseGuard::run([this] { activated(); }, QString(), windowTitle());
}

void ReportParameterWindow::frameActivation(bool active)
{
    if (active) {
        windowActivated();
        return;
    }
    // Another window of the same main window took over (not a dialog or viewer of the
    // window's own): coming back from it is an arrival.
    if (ownDepth_ == 0 && !isOwn(QGuiApplication::focusWindow()))
        backFromOwn_ = false;
}

void ReportParameterWindow::windowActivated()
{
    // The mark stays until the focus goes elsewhere: the window system may tell of the return
    // more than once (the window and its frame).
    if (!backFromOwn_ && ownDepth_ == 0)
        DatabaseGuard::run([this] { activated(); }, QString(), windowTitle());
}
