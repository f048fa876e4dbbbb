/*
 * Builds a window's entry controls, and the frames, stacks, lines and tab pages around them, from
 * two tables. The window calls `addTabs`, `setRows`, `setOwn` and `setHost` first. Then
 * `addGroups` makes the groups in table order, recording each widget in `groups_`, each box layout
 * in `groupLayouts_` and each Rows group's columns in `groupRows_`. `build` then walks the control
 * table and asks `rowsFor` which form layout each control joins: a group's column, the window's
 * own rows, or a page layout or frame made on first use. Each box is stored in a per-kind map
 * keyed by its array index, which `onChange`, `onListButton` and the accessors read afterwards.
 */
#include "FormBuilder.h"

#include "DatabaseGuard.h"
#include "DateBox.h"
#include "EntryKeys.h"
#include "FigureBox.h"
#include "FocusColours.h"
#include "TextFit.h"
#include "WindowColours.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Keys `placements_` by tab and exact frame caption, so tab 2 with frame "Address" gives
// "2|Address" and NoTab gives "-1|Address"; the caption is not trimmed here.
QString placementKey(int tab, const QString& frame)
{
    return QString::number(tab) + QLatin1Char('|') + frame;
}

// "fra" and the caption's letters and digits: " Company Address " -> "fraCompanyAddress".
QString frameName(const QString& caption)
{
    QString name = QStringLiteral("fra");
    for (const QChar c : caption)
        if (c.isLetterOrNumber())
            name += c;
    return name;
}

QLabel* captionLabel(const QString& caption, QWidget* buddy)
{
    // The label names its box (a screen reader reads it with the box), so '&' would mark a
    // shortcut letter; a caption's own '&' is doubled to show as it is.
    auto* l = new QLabel(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // The label's name comes from its buddy, so the box must already be named, e.g.
    // "txtFileValue_40" gives "txtFileValue_40_caption".
    l->setObjectName(buddy->objectName() + QStringLiteral("_caption"));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
    // Every caption column starts 110 pixels wide; captions placed inside a row (a joining box, a
    // date range's second date) set this back to 0.
    l->setMinimumWidth(110);
    l->setStyleSheet(WindowColours::captionLabelStyle());
    // A narrow window squeezes the box beside it, never its caption ("nplishment Code").
    TextFit::reserveFor(l, {l->text()});
    // The buddy ties the label to its box, so the label's focus and accessible naming go to the
    // box.
    l->setBuddy(buddy);
    return l;
}

} // namespace

QLabel* FormBuilder::CaptionLabel(const QString& caption, QWidget* box)
{
    return captionLabel(caption, box);
}

// `names` is moved in; every object name `build` makes goes through `names_.of`.
FormBuilder::FormBuilder(QWidget* window, FormArrayNames names) : window_(window), names_(std::move(names)) {}

void FormBuilder::addTabs(QTabWidget* tabs, const QStringList& captions)
{
    // Page numbers continue from the pages already made, so a second call with two captions after
    // one with two gives pages 2 and 3.
    tabs_ = tabs;
    for (const QString& caption : captions) {
        auto* page = new QWidget;
        page->setObjectName(tabs->objectName() + QStringLiteral("_page") + QString::number(pages_.size()));
        pageLayouts_ << new QVBoxLayout(page);
        pages_ << page;
        tabs->addTab(page, caption);
    }
}

void FormBuilder::setRows(int tab, const QString& frame, QFormLayout* rows, QWidget* container)
{
    // A later call for the same tab and frame replaces the earlier placement. The `window` flag
    // keeps `addBoxRow` from adding the frame caption to the caption used in messages.
    placements_.insert(placementKey(tab, frame), {rows, container, true});
}

void FormBuilder::makeRows(const FormGroup& group, QWidget* host)
{
    // Columns of rows side by side; one column is the rows themselves.
    const bool compact = group.look == FormRowsLook::Compact;
    const bool tight = group.look == FormRowsLook::Tight;
    // A `columns` of 0 or less still makes one column.
    const int count = qMax(1, group.columns);
    QHBoxLayout* columns = nullptr;
    // The outer box layout exists only for several columns or the Compact look, whose margins go
    // on it; otherwise the single form layout is set straight on `host` and becomes its layout.
    if (count > 1 || compact) {
        columns = new QHBoxLayout(host);
        if (compact) {
            columns->setContentsMargins(4, 4, 4, 4);
            columns->setSpacing(8);
        }
    }
    // `operator[]` creates the group's entry; each column appended here is the one a control's
    // `column` picks by position.
    QList<QFormLayout*>& list = groupRows_[group.id];
    for (int column = 0; column < count; ++column) {
        // With an outer box layout the form layouts are made unparented and added to it below;
        // otherwise the one form layout is installed on `host`.
        auto* rows = columns ? new QFormLayout : new QFormLayout(host);
        if (compact) {
            rows->setVerticalSpacing(2);
            rows->setHorizontalSpacing(4);
            rows->setLabelAlignment(Qt::AlignLeft);
        }
        if (tight) {
            rows->setVerticalSpacing(1);
            // Only plain Rows get 2-pixel caption spacing; a Tight FramedRows keeps its form
            // layout's default horizontal spacing.
            if (group.kind == FormGroupKind::Rows)
                rows->setHorizontalSpacing(2);
        }
        if (columns)
            columns->addLayout(rows, 1);
        list << rows;
    }
    // `outer` is whichever layout was set on `host` above: the box of columns or the single form
    // layout.
    QLayout* outer = host->layout();
    // Tight in a frame gives 4 across and 2 down; Tight elsewhere or Flush gives none; Compact
    // keeps the 4s set above and Plain keeps the style's.
    if (tight && group.kind == FormGroupKind::FramedRows)
        outer->setContentsMargins(4, 2, 4, 2);
    else if (tight || group.look == FormRowsLook::Flush)
        outer->setContentsMargins(0, 0, 0, 0);
}

QWidget* FormBuilder::makeGroup(const FormGroup& group)
{
    const QString caption = QString::fromLatin1(group.caption);
    QString name = QString::fromLatin1(group.name);
    const bool nested = group.parent != FormGroup::None;
    // An unknown parent, including None, counts as a Stack, so `page` holds only when the parent
    // was made earlier as a Tabs group.
    const FormGroupKind parentKind = groupKinds_.value(group.parent, FormGroupKind::Stack);
    const bool page = nested && parentKind == FormGroupKind::Tabs;
    if (name.isEmpty() && page) {
        const auto* tabs = static_cast<QTabWidget*>(groups_.value(group.parent));
        // The tab control's current count is the index this page takes when it is added below,
        // e.g. "SSTab1_page0" for the first page.
        name = tabs->objectName() + QStringLiteral("_page") + QString::number(tabs->count());
    }
    // A host from `setHost` is used only by the Rows, Stack and Line kinds; the other kinds ignore
    // it.
    QWidget* host = hosts_.value(group.id);
    QWidget* widget = nullptr;
    QBoxLayout* layout = nullptr;   // a Stack or Line nested in another group's layout
    switch (group.kind) {
    case FormGroupKind::Rows:
        widget = host ? host : new QWidget;
        makeRows(group, widget);
        break;
    case FormGroupKind::FramedRows:
    case FormGroupKind::Frame: {
        // A frame that is a page gets no title, because its caption becomes the tab's text
        // instead.
        auto* frame = new QGroupBox(page ? QString() : caption);
        if (name.isEmpty())
            name = frameName(caption);
        if (group.colouredCaption)
            frame->setStyleSheet(WindowColours::frameStyle());
        if (group.kind == FormGroupKind::FramedRows)
            makeRows(group, frame);
        else
            groupLayouts_.insert(group.id, new QVBoxLayout(frame));
        widget = frame;
        break;
    }
    case FormGroupKind::Stack:
    case FormGroupKind::Line: {
        const auto direction =
            group.kind == FormGroupKind::Line ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // The layout is set on a widget when there is a host, when the group is a page, or when it
        // stands in no other group; otherwise it stays bare and is added as a layout below, with
        // `widget` left null.
        if (host || page || !nested) {
            // A page or the window's widget: the group's layout is the widget's own (a page's
            // frame gives it its margins; the window's widget keeps a window's).
            widget = host ? host : new QWidget;
            layout = new QBoxLayout(direction, widget);
            const bool flush = group.look == FormRowsLook::Flush || group.look == FormRowsLook::Tight;
            // For example, a Compact page gets zero margins while a Plain page keeps the style's;
            // a hosted or top-level group loses its margins only in the Flush and Tight looks.
            if ((page && group.look != FormRowsLook::Plain) || (!page && flush))
                layout->setContentsMargins(0, 0, 0, 0);
        } else {
            layout = new QBoxLayout(direction);
        }
        groupLayouts_.insert(group.id, layout);
        break;
    }
    case FormGroupKind::Tabs:
        // A Tabs group gets no entry in `groupLayouts_`; the groups whose parent it is become its
        // pages.
        widget = new QTabWidget;
        break;
    case FormGroupKind::Heading: {
        auto* heading = new QLabel(caption);
        heading->setAlignment(Qt::AlignCenter);
        heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        widget = heading;
        break;
    }
    case FormGroupKind::Own:
        // The widget must have been given by `setOwn` before `addGroups`.
        widget = own_.value(group.id);
        Q_ASSERT_X(widget, "FormBuilder", "an Own group the window gave no widget for");
        break;
    case FormGroupKind::Stretch: {
        // The stretch goes into the parent's box layout, and the early return leaves the Stretch
        // group out of `groupKinds_` and `groups_`.
        QBoxLayout* parent = groupLayouts_.value(group.parent);
        Q_ASSERT_X(parent, "FormBuilder", "room in no Stack or Line (or listed before it)");
        parent->addStretch(group.stretch);
        return nullptr;
    }
    }
    // An empty name leaves Qt's default object name, e.g. on a Heading or an unnamed Tabs group.
    if (widget && !name.isEmpty())
        widget->setObjectName(name);
    groupKinds_.insert(group.id, group.kind);
    if (widget)
        groups_.insert(group.id, widget);
    // Groups in no other group are returned for the window to place; `group(id)` returns them
    // later too.
    if (!nested)
        return widget;
    // The page is appended to the parent's tab control with its caption as the tab text.
    if (page) {
        static_cast<QTabWidget*>(groups_.value(group.parent))->addTab(widget, caption);
        return widget;
    }
    // A parent with no box layout (a Rows, Tabs or Heading group) gives null here and trips the
    // assertion.
    QBoxLayout* parent = groupLayouts_.value(group.parent);
    Q_ASSERT_X(parent, "FormBuilder", "a group inside one that holds no groups (or listed before it)");
    // A nested Stack or Line without host has no widget, so its bare layout is added instead, with
    // the same stretch.
    if (widget)
        parent->addWidget(widget, group.stretch);
    else
        parent->addLayout(layout, group.stretch);
    return widget;
}

void FormBuilder::addGroups(std::span<const FormGroup> groups)
{
    // Table order matters: a parent must come before the groups in it, and a Stretch after its
    // Stack or Line.
    for (const FormGroup& group : groups)
        makeGroup(group);
}

void FormBuilder::addOwnRow(int group, int column, QWidget* field, QLabel* caption, int position)
{
    // An unknown group or a column out of range gives nullptr through both `value` calls, which
    // the assertion catches.
    QFormLayout* rows = groupRows_.value(group).value(column);
    Q_ASSERT_X(rows, "FormBuilder", "a row of the window's own in no Rows group's column");
    // A box of the window's own (a drop-down list) looks as the table's boxes do.
    if (FocusColours::isEntryBox(field))
        FocusColours::attach(field);
    // QFormLayout appends a row whose position is out of range, so the default -1 places the row
    // after all others.
    if (caption)
        rows->insertRow(position, caption, field);
    else
        rows->insertRow(position, field);
}

void FormBuilder::addOwnRow(int group, int column, QLayout* field, QLabel* caption, int position)
{
    QFormLayout* rows = groupRows_.value(group).value(column);
    Q_ASSERT_X(rows, "FormBuilder", "a row of the window's own in no Rows group's column");
    rows->insertRow(position, caption, field);
}

void FormBuilder::addOwnField(int group, int column, QWidget* field, int position)
{
    QFormLayout* rows = groupRows_.value(group).value(column);
    Q_ASSERT_X(rows, "FormBuilder", "a field of the window's own in no Rows group's column");
    // The cast picks the overload taking a label widget rather than label text; the null label
    // leaves the caption cell empty.
    rows->insertRow(position, static_cast<QWidget*>(nullptr), field);
}

void FormBuilder::addToRow(int textIndex, QWidget* widget, int stretch)
{
    // A line exists only for boxes that `inLine` put in a row (code boxes, boxes with extras or
    // joiners), so this works only after `build`.
    QHBoxLayout* line = lines_.value(textIndex);
    Q_ASSERT_X(line, "FormBuilder", "a widget added to the row of a box that has no line of its own");
    line->addWidget(widget, stretch);
}

QTabWidget* FormBuilder::tabs(int id) const
{
    // Returns nullptr when the id is not a group made as a tab control.
    return qobject_cast<QTabWidget*>(groups_.value(id));
}

QFormLayout* FormBuilder::rowsFor(const FormControl& control)
{
    const QString frame = QString::fromLatin1(control.frame);
    // With no frame, a tab number that is also a Rows group's id goes to that group's column.
    if (frame.isEmpty() && groupRows_.contains(control.tab)) {
        QFormLayout* rows = groupRows_.value(control.tab).value(control.column);
        Q_ASSERT_X(rows, "FormBuilder", "a row in a column its group does not have");
        return rows;
    }
    const QString key = placementKey(control.tab, frame);
    const auto found = placements_.constFind(key);
    if (found != placements_.constEnd()) {
        // `placedContainers_` lets a container shared by several frames go onto the page once,
        // where the first control of any of them comes.
        if (found->container && !placedContainers_.contains(found->container)) {
            placedContainers_.insert(found->container);
            pageLayouts_.value(control.tab)->addWidget(found->container);
        }
        return found->rows;
    }
    // With no placement yet, the rows are made on the tab's page at the point the first control
    // comes, and are recorded below so later controls of the same tab and frame join them.
    QWidget* page = pages_.value(control.tab);
    Q_ASSERT_X(page, "FormBuilder", "a control on a tab the builder has no page for");
    QFormLayout* rows = nullptr;
    if (frame.isEmpty()) {
        rows = new QFormLayout;
        pageLayouts_.value(control.tab)->addLayout(rows);
    } else {
        // The frame's title is the caption exactly as given; its object name keeps only the
        // caption's letters and digits.
        auto* box = new QGroupBox(frame, page);
        box->setObjectName(frameName(frame));
        box->setStyleSheet(WindowColours::frameStyle());
        rows = new QFormLayout(box);
        pageLayouts_.value(control.tab)->addWidget(box);
    }
    // Recorded with `window` false, so the message captions of its boxes get the frame caption in
    // brackets.
    placements_.insert(key, {rows, nullptr, false});
    return rows;
}

QWidget* FormBuilder::inLine(QWidget* box, int index)
{
    auto* line = new QWidget;
    line->setObjectName(box->objectName() + QStringLiteral("_line"));
    auto* h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 0, 0);
    // A box that others join keeps its own width, as they do; the row ends with room to spare.
    const bool joined = joined_.contains(index);
    h->setSpacing(joined ? 4 : 2);
    h->addWidget(box, joined ? 0 : 1);
    for (QWidget* extra : extras_.value(index))
        h->addWidget(extra);
    // Recording the line lets joining boxes, `withCodeParts` and `addToRow` add to the same row
    // later.
    lines_.insert(index, h);
    return line;
}

QLineEdit* FormBuilder::makeTextBox(const FormControl& control)
{
    auto* box = new QLineEdit;
    box->setObjectName(names_.of(names_.text, control.index));
    text_.insert(control.index, box);
    switch (control.kind) {
    case FormKind::Amount:
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FigureBox::mark(box);
        // The filter refuses any typed string with a character other than a digit, '.', ',', '-'
        // or backspace.
        EntryKeys::filterTyping(box, [](const QString& typed) {
            for (const QChar c : typed)
                if (!c.isDigit() && !QStringLiteral(".,-\b").contains(c))
                    return false;
            return true;
        });
        break;
    case FormKind::Computed:
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setReadOnly(true);
        // Read-only and without focus, the box is skipped by Tab and is filled only by the window.
        box->setFocusPolicy(Qt::NoFocus);
        break;
    case FormKind::Time:
        // Five characters fit "HH:MM".
        box->setMaxLength(5);
        EntryKeys::filterTyping(box, [](const QString& typed) {
            for (const QChar c : typed)
                if (!c.isDigit() && c != QLatin1Char(':') && c != QLatin1Char('\b'))
                    return false;
            return true;
        });
        // The colon comes by itself after the hours, as in a masked box: "1700" is 17:00.
        QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
            // The pattern is compiled once for all Time boxes. Typing "173" becomes "17:3", and
            // "17:30" no longer matches because of its colon. `textEdited` fires only on user
            // edits, so the `setText` here does not run this again.
            static const QRegularExpression hoursThenMinutes(QStringLiteral("^(\\d\\d)(\\d{1,2})$"));
            const QRegularExpressionMatch m = hoursThenMinutes.match(text);
            if (m.hasMatch())
                box->setText(m.captured(1) + QLatin1Char(':') + m.captured(2));
        });
        break;
    default:
        // Text boxes get the guards from `setTextGuards`, so that must be called before `build`.
        TypedTextGuard::set(box, textGuards_);
        break;
    }
    return box;
}

QWidget* FormBuilder::withCodeParts(QLineEdit* box, const FormCodeBox& code)
{
    QWidget* line = inLine(box, code.box);
    // `inLine` has just recorded this row under the box's index; the button and description are
    // added after the box and any extras.
    auto* h = lines_.value(code.box);
    auto* button = new QPushButton(QStringLiteral("..."), line);
    // The button is named and stored by its own index, which `onListButton` passes back to the
    // window.
    button->setObjectName(names_.of(names_.listButton, code.button));
    button->setFixedWidth(24);
    button->setFocusPolicy(Qt::NoFocus);   // F3 in the box opens the list from the keyboard
    // A code box shows a code of five wide letters whole, however narrow its window.
    TextFit::reserveFor(box, {QStringLiteral("WWWWW")});
    auto* label = new QLabel(line);
    label->setObjectName(names_.of(names_.description, code.label));
    label->setStyleSheet(WindowColours::descriptionStyle());
    label->setMinimumWidth(120);
    h->addWidget(button);
    // The description takes twice the spare width that the box takes (stretch 2 against 1) unless
    // the box is joined.
    h->addWidget(label, 2);
    listButton_.insert(code.button, button);
    description_.insert(code.label, label);
    return line;
}

void FormBuilder::addBoxRow(QFormLayout* rows, const FormControl& control, QWidget* box, QWidget* field)
{
    const QString caption = QString::fromLatin1(control.caption);
    box->setAccessibleName(caption.trimmed());
    if (boxFont_)
        box->setFont(*boxFont_);
    FocusColours::attach(box);
    QString forMessages = caption.trimmed();
    const QString frame = QString::fromLatin1(control.frame).trimmed();
    // The placement is looked up with the untrimmed frame caption, as `rowsFor` stored it, but
    // shown trimmed: "Start Date" in frame " 13th Month Pay Dates " gives "Start Date (13th Month
    // Pay Dates)".
    if (!frame.isEmpty() && !placements_.value(placementKey(control.tab, QString::fromLatin1(control.frame))).window)
        forMessages += QStringLiteral(" (") + frame + QLatin1Char(')');
    else if (frame.isEmpty() && groupRows_.contains(control.tab) && groupKinds_.value(control.tab) == FormGroupKind::FramedRows)
        forMessages += QStringLiteral(" (") + static_cast<QGroupBox*>(groups_.value(control.tab))->title().trimmed() + QLatin1Char(')');
    captions_.insert(box, forMessages);
    QLabel* label = captionLabel(caption, box);
    labels_.insert(box, label);
    // `field` may be the line holding the box and its code parts, while `box` alone gets the
    // label, caption and focus colours.
    rows->addRow(label, field);
}

void FormBuilder::build(std::span<const FormControl> controls, std::span<const FormCodeBox> codeBoxes)
{
    // The code boxes are copied, and `codeBoxOfButton` and `codeBoxOfBox` return pointers into
    // this copy.
    for (const FormCodeBox& code : codeBoxes)
        codeBoxes_ << code;
    // Joined boxes are collected before any box is made, so `inLine` knows a box is joined when
    // its row is built, before the boxes that join it come.
    for (const FormControl& control : controls)
        if (control.beside >= 0)
            joined_.insert(control.beside);
    const auto makeDate = [this](int index) {
        auto* box = new DateBox;
        box->setObjectName(names_.of(names_.date, index));
        date_.insert(index, box);
        return box;
    };
    for (const FormControl& control : controls) {
        QFormLayout* rows = rowsFor(control);
        const QString caption = QString::fromLatin1(control.caption);
        switch (control.kind) {
        case FormKind::Text:
        case FormKind::Amount:
        case FormKind::Computed:
        case FormKind::Time:
        case FormKind::Year:
        case FormKind::Date:
        case FormKind::DateRange: {
            QLineEdit* box = nullptr;
            QWidget* field = nullptr;
            if (control.kind == FormKind::Date || control.kind == FormKind::DateRange) {
                box = makeDate(control.index);
            } else if (control.kind == FormKind::Year) {
                box = new QLineEdit;
                box->setObjectName(names_.of(names_.date, control.index));
                // Each mask position takes a digit but does not require one, so the box holds up
                // to four digits.
                box->setInputMask(QStringLiteral("0000"));
                year_.insert(control.index, box);
            } else {
                box = makeTextBox(control);
                // A code box's check comes first; `inLine`, called by `withCodeParts`, still adds
                // any extras for that index.
                if (const FormCodeBox* code = codeBoxOfBox(control.index))
                    field = withCodeParts(box, *code);
                else if (extras_.contains(control.index) || joined_.contains(control.index)) {
                    field = inLine(box, control.index);
                    // No wider than its parts can grow: a box the window keeps short keeps its
                    // extras right beside it.
                    field->layout()->setSizeConstraint(QLayout::SetMaximumSize);
                }
            }
            if (control.kind == FormKind::DateRange) {
                // The second date after its caption, in the same row.
                field = inLine(box, -1 - control.index);
                DateBox* second = makeDate(control.secondIndex);
                auto* to = captionLabel(QString::fromLatin1(control.secondCaption), second);
                to->setMinimumWidth(0);
                lines_.value(-1 - control.index)->addWidget(to);
                lines_.value(-1 - control.index)->addWidget(second, 1);
                FocusColours::attach(second);
                second->setAccessibleName(QString::fromLatin1(control.secondCaption).trimmed());
                captions_.insert(second, QString::fromLatin1(control.secondCaption).trimmed());
            }
            // When the joined box has no row, the box falls through and gets a row of its own.
            if (QHBoxLayout* line = control.beside >= 0 ? lines_.value(control.beside) : nullptr) {
                // In the row of the box it joins, after its own caption.
                box->setAccessibleName(caption.trimmed());
                FocusColours::attach(box);
                captions_.insert(box, caption.trimmed());
                auto* label = captionLabel(caption, box);
                // A caption inside a row takes only its text's width, not the 110-pixel minimum.
                label->setMinimumWidth(0);
                labels_.insert(box, label);
                line->addWidget(label);
                // This path skips `addBoxRow`, so the message caption never gets a frame caption.
                line->addWidget(field ? field : box);
                break;
            }
            addBoxRow(rows, control, box, field ? field : box);
            break;
        }
        case FormKind::MultiLine: {
            // Three lines high; Tab leaves it, as in every other box.
            auto* box = new QPlainTextEdit;
            box->setObjectName(names_.of(names_.text, control.index));
            box->setTabChangesFocus(true);
            // The box is as high as three line spacings plus 10 pixels.
            box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 10);
            TypedTextGuard::set(box, textGuards_);
            multiLine_.insert(control.index, box);
            addBoxRow(rows, control, box, box);
            break;
        }
        case FormKind::Check: {
            auto* check = new QCheckBox(caption);
            check->setObjectName(names_.of(names_.check, control.index));
            check_.insert(control.index, check);
            // A check box holds its caption itself and spans the row; it gets no caption label and
            // no entry in `captions_`.
            rows->addRow(check);
            break;
        }
        case FormKind::Options: {
            // A pair of options keeps to itself: a row of its own holds it.
            auto* pair = new QWidget;
            pair->setObjectName(names_.of(names_.option, control.index) + QStringLiteral("_pair"));
            auto* h = new QHBoxLayout(pair);
            h->setContentsMargins(0, 0, 0, 0);
            // Both buttons are children of `pair`, so Qt's auto-exclusive radio buttons make them
            // a group of their own.
            auto* first = new QRadioButton(caption, pair);
            auto* second = new QRadioButton(QString::fromLatin1(control.secondCaption), pair);
            first->setObjectName(names_.of(names_.option, control.index));
            second->setObjectName(names_.of(names_.option, control.secondIndex));
            h->addWidget(first);
            h->addWidget(second);
            option_.insert(control.index, first);
            option_.insert(control.secondIndex, second);
            rows->addRow(pair);
            break;
        }
        }
    }
    // After all controls are placed, each joined row ends with a stretch, so the spare width stays
    // empty at its right.
    for (const int index : std::as_const(joined_))
        if (QHBoxLayout* line = lines_.value(index))
            line->addStretch(1);
}

void FormBuilder::finishPages()
{
    // Call after `build` so the stretch follows the rows.
    for (QVBoxLayout* layout : pageLayouts_)
        layout->addStretch();
}

void FormBuilder::onChange(const std::function<void()>& changed) const
{
    // `window_` is the connection's context, so the connections end when the window is destroyed.
    // `textChanged` also fires on `setText`, so a window loading its boxes runs `changed` too.
    for (QLineEdit* box : text_)
        QObject::connect(box, &QLineEdit::textChanged, window_, changed);
    for (QPlainTextEdit* box : multiLine_)
        QObject::connect(box, &QPlainTextEdit::textChanged, window_, changed);
    for (QLineEdit* box : year_)
        QObject::connect(box, &QLineEdit::textChanged, window_, changed);
    for (DateBox* box : date_)
        QObject::connect(box, &QLineEdit::textChanged, window_, changed);
    // Check boxes and options use `clicked`, which a `setChecked` call does not emit.
    for (QCheckBox* check : check_)
        QObject::connect(check, &QCheckBox::clicked, window_, changed);
    for (QRadioButton* option : option_)
        QObject::connect(option, &QRadioButton::clicked, window_, changed);
}

void FormBuilder::onListButton(const std::function<void(int button)>& pick) const
{
    for (auto it = listButton_.cbegin(); it != listButton_.cend(); ++it) {
        const int button = it.key();
        // The button index is captured by value for each button, and every click runs `pick`
        // inside `DatabaseGuard::run`.
        QObject::connect(it.value(), &QPushButton::clicked, window_, [pick, button] { DatabaseGuard::run([&] { pick(button); }); });
    }
}

QList<QWidget*> FormBuilder::controls(const FormControl& control) const
{
    switch (control.kind) {
    case FormKind::Text:
    case FormKind::Amount:
    case FormKind::Computed:
    case FormKind::Time:
        // Amount, Computed and Time boxes live in the text map with plain Text boxes; an index not
        // built gives a null entry.
        return {text(control.index)};
    case FormKind::DateRange:
        return {date(control.index), date(control.secondIndex)};
    case FormKind::MultiLine:
        return {multiLine(control.index)};
    case FormKind::Year:
        return {year(control.index)};
    case FormKind::Date:
        return {date(control.index)};
    case FormKind::Check:
        return {check(control.index)};
    case FormKind::Options:
        return {option(control.index), option(control.secondIndex)};
    }
    // Returned only for a kind that none of the cases name.
    return {};
}

const FormCodeBox* FormBuilder::codeBoxOfButton(int button) const
{
    // A linear search; the first code box listed with that button wins.
    for (const FormCodeBox& code : codeBoxes_)
        if (code.button == button)
            return &code;
    return nullptr;
}

const FormCodeBox* FormBuilder::codeBoxOfBox(int box) const
{
    for (const FormCodeBox& code : codeBoxes_)
        if (code.box == box)
            return &code;
    return nullptr;
}
