#include "TextFit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace TextFit {

namespace {

// The room a line edit gives its text: its contents less the frame and the text margins.
int roomOf(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    // A line edit keeps two pixels on each side of its text inside the contents.
    return contents.width() - margins.left() - margins.right() - 4;
}

QString shownText(const QLineEdit* box)
{
    return box->echoMode() == QLineEdit::Normal ? box->displayText() : QString();
}

// A plain text the label draws itself (no picture, no rich text), as it shows: a caption's
// doubled "&&" shows as one.
bool plainText(const QLabel* label, QString* shown = nullptr)
{
    if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return false;
    if (shown) {
        *shown = label->text();
        if (label->buddy())
            shown->replace(QLatin1String("&&"), QLatin1String("&"));
    }
    return true;
}

// The room a label gives its text: its contents less its margin and indent.
QRect textRoomOf(const QLabel* label)
{
    const int m = label->margin();
    QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    if (label->indent() > 0)
        room.setLeft(room.left() + label->indent());
    return room;
}

// The lines of a label that does not wrap, as it shows them: its text broken at each line's end
// (a carriage return before it shows nothing), the empty lines after the last left out.
QStringList linesOf(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    while (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// What a label shows of a text longer than its room: as many lines as it has room for, the
// last ending in "..."; a label that does not wrap cuts each of its own lines that is too long.
QString cutToRoom(const QLabel* label, const QString& text, const QRect& room)
{
    const QFontMetrics metrics = label->fontMetrics();
    if (!label->wordWrap()) {
        const Qt::TextElideMode mode = label->property("textFitMiddle").toBool() ? Qt::ElideMiddle : Qt::ElideRight;
        const QStringList lines = linesOf(text);
        const qsizetype roomLines = qMax(1, room.height() / metrics.lineSpacing());
        QStringList shown;
        for (qsizetype i = 0; i < lines.size() && i < roomLines; ++i) {
            const bool moreBelow = i == roomLines - 1 && i + 1 < lines.size();
            shown << (moreBelow ? metrics.elidedText(lines.at(i) + QStringLiteral(" ..."), Qt::ElideRight, room.width())
                                : metrics.elidedText(lines.at(i), mode, room.width()));
        }
        return shown.join(QLatin1Char('\n'));
    }
    const int lines = qMax(1, room.height() / metrics.lineSpacing());
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList shown;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        if (shown.size() == lines - 1) {
            shown << metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, room.width());
            break;
        }
        shown << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return shown.join(QLatin1Char('\n'));
}

// Paints the label as QLabel would, its text cut to its room.
void paintCut(QLabel* label, const QString& text)
{
    QPainter painter(label);
    QStyleOptionFrame frame;
    frame.initFrom(label);
    frame.rect = label->frameRect();
    frame.lineWidth = label->lineWidth();
    frame.midLineWidth = label->midLineWidth();
    frame.frameShape = label->frameShape();
    if (label->frameShadow() == QFrame::Sunken)
        frame.state |= QStyle::State_Sunken;
    else if (label->frameShadow() == QFrame::Raised)
        frame.state |= QStyle::State_Raised;
    label->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, label);
    const QRect room = textRoomOf(label);
    const int align = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    label->style()->drawItemText(&painter, room, align, label->palette(), label->isEnabled(), cutToRoom(label, text, room),
                                 label->foregroundRole());
}

class Watcher final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut: {
            // Left for another box; a message box or a popup over it keeps the place it typed at.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (auto* box = qobject_cast<QLineEdit*>(watched);
                box && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                box->setCursorPosition(0);
            break;
        }
        case QEvent::Paint: {
            // A label too small for its text ends what it shows with "...", whole letters and lines.
            auto* label = qobject_cast<QLabel*>(watched);
            QString text;
            if (!label || !plainText(label, &text) || fits(label))
                break;
            paintCut(label, text);
            return true;
        }
        case QEvent::ToolTip: {
            // A tooltip of the window's own wins; else the whole text when it is cut.
            auto* widget = static_cast<QWidget*>(watched);
            if (!widget->toolTip().isEmpty())
                break;
            QString whole;
            if (auto* box = qobject_cast<QLineEdit*>(watched); box && !fits(box))
                whole = shownText(box);
            else if (auto* label = qobject_cast<QLabel*>(watched); label && !fits(label))
                whole = label->text().trimmed();
            if (whole.isEmpty())
                break;
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole, widget);
            return true;
        }
        default:
            break;
        }
        return false;
    }
};

Watcher& watcher()
{
    static Watcher filter;
    return filter;
}

} // namespace

int mostReserved(const QWidget* widget)
{
    return widget->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('N')));
}

void reserveFor(QWidget* widget, const QStringList& texts)
{
    const QFontMetrics metrics = widget->fontMetrics();
    int widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    if (widest == 0)
        return;
    // A site's data never widens its window past the screen: past the most, the text is cut
    // with "..." and its whole shows as the tooltip.
    widest = qMin(widest, mostReserved(widget));
    // The frame, margins and indent around the text.
    int around = 4;
    if (auto* label = qobject_cast<QLabel*>(widget))
        around += 2 * label->margin() + 2 * label->frameWidth() + qMax(0, label->indent());
    else if (qobject_cast<QLineEdit*>(widget))
        around += 10;
    const int need = widest + around;
    if (widget->maximumWidth() < need)
        widget->setMaximumWidth(need);
    widget->setMinimumWidth(qMax(widget->minimumWidth(), need));
}

bool fits(const QLineEdit* box)
{
    const QString text = shownText(box);
    return text.isEmpty() || box->fontMetrics().horizontalAdvance(text) <= roomOf(box);
}

void reserveLines(QLabel* label, int lines)
{
    label->ensurePolished();
    const QMargins around = label->contentsMargins();
    const int need = lines * label->fontMetrics().lineSpacing() + 2 * label->frameWidth() + around.top() + around.bottom()
                     + 2 * label->margin();
    label->setFixedHeight(need);
}

bool fits(const QLabel* label)
{
    QString text;
    if (!plainText(label, &text))
        return true;
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height() + 1;
    const QRect room = textRoomOf(label);
    const QStringList lines = linesOf(text);
    if (lines.size() > 1 && lines.size() * label->fontMetrics().lineSpacing() > room.height() + 1)
        return false;
    return std::all_of(lines.cbegin(), lines.cend(),
                       [&](const QString& line) { return label->fontMetrics().horizontalAdvance(line) <= room.width(); });
}

void cutInMiddle(QLabel* label)
{
    label->setProperty("textFitMiddle", true);
    label->update();
}

QString shownText(const QLabel* label)
{
    QString text;
    if (!plainText(label, &text) || fits(label))
        return text;
    return cutToRoom(label, text, textRoomOf(label));
}

bool endsInDots(const QLabel* label)
{
    return label->property("textFitAttached").toBool() && !fits(label);
}

void attach(QWidget* widget)
{
    auto* box = qobject_cast<QLineEdit*>(widget);
    if (!box && !qobject_cast<QLabel*>(widget))
        return;
    if (widget->property("textFitAttached").toBool())
        return;
    widget->setProperty("textFitAttached", true);
    widget->installEventFilter(&watcher());
    if (!box)
        return;
    // Text the window puts into a box the user is not in shows from its start: a new text, and
    // the same text put in again (the record shown again), which moves the cursor to its end
    // without changing it. A mouse selecting in the box keeps its place.
    const auto fromStart = [box] {
        if (!box->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton)
            box->setCursorPosition(0);
    };
    QObject::connect(box, &QLineEdit::textChanged, box, fromStart);
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, fromStart);
    if (!box->hasFocus())
        box->setCursorPosition(0);
}

} // namespace TextFit
