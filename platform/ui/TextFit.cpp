#include "TextFit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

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

void reserveFor(QWidget* widget, const QStringList& texts)
{
    const QFontMetrics metrics = widget->fontMetrics();
    int widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    if (widest == 0)
        return;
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

bool fits(const QLabel* label)
{
    if (label->wordWrap() || label->textFormat() == Qt::RichText || label->text().isEmpty())
        return true;
    const int room = label->contentsRect().width() - 2 * label->margin() - label->indent() * (label->indent() > 0);
    return label->fontMetrics().horizontalAdvance(label->text()) <= room;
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
    // Text the window puts into a box the user is not in shows from its start.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->hasFocus())
            box->setCursorPosition(0);
    });
    if (!box->hasFocus())
        box->setCursorPosition(0);
}

} // namespace TextFit
