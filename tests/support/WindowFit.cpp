#include "support/WindowFit.h"

#include "platform/ui/TextFit.h"
#include "platform/ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

QString nameOf(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

QString plain(QString text)
{
    // A mnemonic's mark takes no room; a doubled one shows as one.
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0x1), QLatin1Char('&'));
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The widget's rectangle as each widget holding it up to `frame` sees it lies inside that one.
bool unclipped(const QWidget* w, const QWidget* frame)
{
    for (const QWidget* holder = w->parentWidget(); holder; holder = holder->parentWidget()) {
        const QRect inHolder(w->mapTo(holder, QPoint()), w->size());
        if (!holder->rect().contains(inHolder))
            return false;
        if (holder == frame)
            break;
    }
    return true;
}

bool shown(const QWidget* w)
{
    return w->isVisible() && w->width() > 0 && w->height() > 0;
}

void checkButton(const QAbstractButton* b, QStringList& problems)
{
    const QString text = plain(b->text());
    if (text.trimmed().isEmpty())
        return;
    const QFontMetrics fm = b->fontMetrics();
    // A caption of two lines (a toolbar's caption over its key) needs its longer line across.
    int need = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        need = qMax(need, fm.horizontalAdvance(line));
    if (!b->icon().isNull())
        need += b->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
        need += b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b)
                + b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    else
        need += 4;
    if (need > b->width())
        problems << QStringLiteral("button %1 \"%2\" is cut: %3 of %4 pixels").arg(nameOf(b), text).arg(b->width()).arg(need);
}

// The pixels a heading needs across: its longest line in the header's font (bold where the
// header marks the selection) with the header's margins.
int headingNeed(const QHeaderView* header, const QString& text)
{
    QFont font = header->font();
    if (header->highlightSections())
        font.setBold(true);
    const QFontMetrics fm(font);
    int need = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Blanks after the words take no room that shows.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        if (!line.isEmpty())
            need = qMax(need, fm.horizontalAdvance(line) + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header));
    }
    return need;
}

void checkHeadings(const QHeaderView* header, QStringList& problems)
{
    const QAbstractItemModel* model = header->model();
    if (!model || header->orientation() != Qt::Horizontal)
        return;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
            continue;
        const QString text = model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        // A heading broken onto lines needs its longest line across and every line down.
        const int need = headingNeed(header, text);
        const QStringList lines = text.split(QLatin1Char('\n'));
        const QFontMetrics fm(header->font());
        if (need > header->sectionSize(section))
            problems << QStringLiteral("heading \"%1\" of %2 is cut: %3 of %4 pixels")
                            .arg(text, nameOf(header->parentWidget()))
                            .arg(header->sectionSize(section))
                            .arg(need);
        if (lines.size() > 1 && fm.lineSpacing() * lines.size() > header->height())
            problems << QStringLiteral("heading \"%1\" of %2 is cut: %3 of %4 pixels high")
                            .arg(text, nameOf(header->parentWidget()))
                            .arg(header->height())
                            .arg(fm.lineSpacing() * lines.size());
    }
}

// The least a heading needs across: on two lines, broken where the longer is shortest.
int brokenHeadingNeed(const QHeaderView* header, const QString& text)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int least = headingNeed(header, text);
    for (int at = 1; at < words.size(); ++at)
        least = qMin(least, headingNeed(header, words.mid(0, at).join(QLatin1Char(' ')) + QLatin1Char('\n')
                                                    + words.mid(at).join(QLatin1Char(' '))));
    return least;
}

// Every cell of a shown column shows its text whole (a longer one is cut with "..."), the rows
// as they are, up to the first few hundred; and where the columns could show side by side,
// each as wide as its texts and its heading on two lines need, they do: no column is left
// partly out of view.
void checkCells(const QAbstractItemView* view, const QHeaderView* header, QStringList& problems)
{
    const QAbstractItemModel* model = view->model();
    if (!model || model->rowCount() == 0 || !view->isEnabled())
        return;
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int rows = qMin(model->rowCount(), 300);
    int used = 0, needed = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column) || header->sectionSize(column) == 0)
            continue;
        used += header->sectionSize(column);
        const QString heading = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        int need = brokenHeadingNeed(header, heading);
        bool told = false;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex cell = model->index(row, column);
            const QString text = cell.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant font = cell.data(Qt::FontRole);
            const QFontMetrics fm(font.isValid() ? font.value<QFont>() : view->font());
            const int cellNeed = fm.horizontalAdvance(text) + margins;
            need = qMax(need, cellNeed);
            if (cellNeed > header->sectionSize(column) && !told) {
                problems << QStringLiteral("cell \"%1\" under \"%2\" of %3 is cut: %4 of %5 pixels")
                                .arg(text, heading.simplified(), nameOf(view))
                                .arg(header->sectionSize(column))
                                .arg(cellNeed);
                told = true;
            }
        }
        needed += need;
    }
    if (used > view->viewport()->width() && needed <= view->viewport()->width())
        problems << QStringLiteral("the columns of %1 take %2 pixels, %3 show, where they need %4")
                        .arg(nameOf(view))
                        .arg(used)
                        .arg(view->viewport()->width())
                        .arg(needed);
}

// The controls a clerk reads or uses; a control's own parts (a list's header, a drop-down's box)
// are the control.
bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QLabel*>(w)
           || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w);
}

// The part of the widget that shows, in the frame's coordinates: its rectangle (a label's: its
// text's) cut by every widget holding it.
QRect shownPart(const QWidget* w, const QWidget* frame)
{
    QRect own = w->rect();
    if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->wordWrap() && label->pixmap().isNull()) {
        const QRect room = label->contentsRect();
        const QSize text(qMin(room.width(), label->fontMetrics().horizontalAdvance(plain(label->text()))),
                         qMin(room.height(), label->fontMetrics().height()));
        own = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, room);
    }
    QRect part = own.translated(w->mapTo(frame, QPoint()));
    for (const QWidget* holder = w->parentWidget(); holder && holder != frame; holder = holder->parentWidget())
        part &= QRect(holder->mapTo(frame, QPoint()), holder->size());
    return part;
}

// Whether one of the two stands in a panel that paints its own ground, laid over the other on
// purpose (an entry frame over the upper part of a list while it is open).
bool laidOver(const QWidget* a, const QWidget* b)
{
    const auto opaqueBelow = [](const QWidget* w, const QWidget* other) {
        for (const QWidget* holder = w->parentWidget(); holder && !holder->isAncestorOf(other); holder = holder->parentWidget())
            if (holder->autoFillBackground())
                return true;
        return false;
    };
    return opaqueBelow(a, b) || opaqueBelow(b, a);
}

// No two controls of the frame lie one over the other (a button over a box, a box over a list's
// rows); a label counts by its text, so a title's shadow and the buttons on a title strip do not.
void checkOverlaps(const QWidget* frame, QStringList& problems)
{
    QList<const QWidget*> controls;
    for (const QWidget* w : frame->findChildren<QWidget*>()) {
        if (!shown(w) || !isControl(w) || w->isWindow() || w->parentWidget()->inherits("QMdiSubWindow"))
            continue;
        bool part = false;
        for (const QWidget* holder = w->parentWidget(); holder && holder != frame && !part; holder = holder->parentWidget())
            part = isControl(holder) || holder->inherits("QMdiSubWindow");
        if (!part)
            controls << w;
    }
    for (int i = 0; i < controls.size(); ++i) {
        const QRect a = shownPart(controls[i], frame);
        if (a.isEmpty())
            continue;
        for (int j = i + 1; j < controls.size(); ++j) {
            if (qobject_cast<const QLabel*>(controls[i]) && qobject_cast<const QLabel*>(controls[j]))
                continue;
            const QRect both = a & shownPart(controls[j], frame);
            if (both.width() > 1 && both.height() > 1 && !laidOver(controls[i], controls[j]))
                problems << QStringLiteral("%1 and %2 lie one over the other at %3")
                                .arg(nameOf(controls[i]), nameOf(controls[j]), rectText(both));
        }
    }
}

} // namespace

QStringList WindowFitProblems(const QWidget* window, const QRect& screen, WindowData data)
{
    const bool fullLength = data == WindowData::FullLength;
    QStringList problems;
    const QWidget* frame = Windows::frameOf(const_cast<QWidget*>(window));
    const QRect frameRect(frame->mapToGlobal(QPoint()), frame->size());
    // A window of its own gets the window manager's title bar above it, where none is drawn here.
    int titleBar = 0;
    if (frame->isWindow() && frame->frameGeometry() == frame->geometry() && !(frame->windowFlags() & Qt::FramelessWindowHint))
        titleBar = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    if (!screen.contains(frameRect.adjusted(0, -titleBar, 0, 0)))
        problems << QStringLiteral("the frame %1 (%2 of title bar) is off the screen %3")
                        .arg(rectText(frameRect)).arg(titleBar).arg(rectText(screen));
    // A window framed in the main window's area shows only what lies inside the area.
    if (const QWidget* viewport = frame->parentWidget(); viewport && qobject_cast<const QMdiArea*>(viewport->parentWidget())) {
        const QRect area(viewport->mapToGlobal(QPoint()), viewport->size());
        if (!area.contains(frameRect))
            problems << QStringLiteral("the frame %1 reaches past the main window's area %2").arg(rectText(frameRect), rectText(area));
    }

    for (const QAbstractButton* b : frame->findChildren<QAbstractButton*>()) {
        if (!shown(b) || qobject_cast<const QTabBar*>(b->parentWidget()) || b->parentWidget()->inherits("QAbstractSpinBox"))
            continue;
        if (b->inherits("QMdiSubWindow") || b->parentWidget()->inherits("QMdiSubWindow"))
            continue;
        const QRect r(b->mapToGlobal(QPoint()), b->size());
        if (!frameRect.contains(r) || !screen.contains(r) || !unclipped(b, frame))
            problems << QStringLiteral("button %1 \"%2\" at %3 lies outside its window %4")
                            .arg(nameOf(b), plain(b->text()), rectText(r), rectText(frameRect));
        checkButton(b, problems);
    }
    // A toolbar too narrow for its buttons hides the last behind an arrow.
    for (const QToolBar* bar : frame->findChildren<QToolBar*>())
        if (const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")); shown(bar) && more && shown(more))
            problems << QStringLiteral("toolbar %1 hides buttons behind its arrow: %2 pixels across").arg(nameOf(bar)).arg(bar->width());
    for (const QLabel* label : frame->findChildren<QLabel*>()) {
        if (!shown(label) || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        if (fullLength && TextFit::endsInDots(label)) {
            // Cut with "...", its whole text as its tooltip.
        } else if (label->wordWrap()) {
            const QRect room = label->contentsRect();
            const int need = label->heightForWidth(room.width());
            if (need > room.height() + 1)
                problems << QStringLiteral("label %1 \"%2\" is cut: %3 of %4 pixels high")
                                .arg(nameOf(label), label->text().left(40)).arg(room.height()).arg(need);
        } else if (!TextFit::fits(label)) {
            problems << QStringLiteral("label %1 \"%2\" is cut").arg(nameOf(label), label->text());
        }
        if (!unclipped(label, frame))
            problems << QStringLiteral("label %1 \"%2\" lies outside what holds it (%3 in %4)")
                            .arg(nameOf(label), label->text().left(40), rectText(QRect(label->mapTo(frame, QPoint()), label->size())),
                                 rectText(QRect(label->parentWidget()->mapTo(frame, QPoint()), label->parentWidget()->size())));
    }
    for (const QLineEdit* box : frame->findChildren<QLineEdit*>()) {
        if (!shown(box) || box->echoMode() != QLineEdit::Normal)
            continue;
        // A box too narrow for a site's longest text shows its start, the whole as its tooltip.
        const bool showsStart = box->property("textFitAttached").toBool() && (box->hasFocus() || box->cursorPosition() == 0);
        if (!TextFit::fits(box) && !(fullLength && showsStart))
            problems << QStringLiteral("box %1 \"%2\" is cut").arg(nameOf(box), box->text());
        // A big font in a box of the usual height shows only the middle of its figures.
        const QMargins text = box->textMargins();
        const int high = box->contentsRect().height() - text.top() - text.bottom();
        if (!box->text().isEmpty() && box->fontMetrics().ascent() + box->fontMetrics().descent() > high + 2)
            problems << QStringLiteral("box %1 \"%2\" is cut: %3 of %4 pixels high")
                            .arg(nameOf(box), box->text()).arg(high).arg(box->fontMetrics().ascent() + box->fontMetrics().descent());
    }
    for (const QGroupBox* group : frame->findChildren<QGroupBox*>()) {
        if (!shown(group) || group->title().trimmed().isEmpty())
            continue;
        const int need = group->fontMetrics().horizontalAdvance(plain(group->title())) + 16;
        if (need > group->width())
            problems << QStringLiteral("frame %1 \"%2\" is cut").arg(nameOf(group), group->title());
    }
    for (const QTabBar* tabs : frame->findChildren<QTabBar*>()) {
        if (!shown(tabs))
            continue;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i) && !tabs->rect().contains(tabs->tabRect(i)))
                problems << QStringLiteral("tab \"%1\" lies outside its bar").arg(plain(tabs->tabText(i)));
    }
    for (const QHeaderView* header : frame->findChildren<QHeaderView*>())
        if (shown(header)) {
            checkHeadings(header, problems);
            if (const auto* view = qobject_cast<const QAbstractItemView*>(header->parentWidget());
                view && header->orientation() == Qt::Horizontal && !fullLength)
                checkCells(view, header, problems);
        }
    checkOverlaps(frame, problems);
    return problems;
}
