/*
 * Builds the title strip and the outer border for windows that draw their own title bar.
 * MakeShadowTitleStrip puts the shadow label, the dragging title label and the button row into one
 * cell of a margin-free grid, so the buttons lie over the right end of the title. The strip's
 * fields are returned for the caller to connect and place. MakeWindowBorder gives the window its
 * only layout, so that window must not have a layout already.
 */
#include "platform/ui/ShadowTitleStrip.h"

#include "platform/ui/DragTitleLabel.h"
#include "platform/ui/WindowColours.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Creates a tool button owned by `parent` with the given object name, text and tooltip. No click
// handler is connected here; the caller connects one through the returned strip.
QToolButton* stripButton(const QString& name, const QString& text, const QString& toolTip, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(toolTip);
    return b;
}

} // namespace

ShadowTitleStrip MakeShadowTitleStrip(QWidget* window, QWidget* parent, const QString& text,
                                      const ShadowTitleStripOptions& options)
{
    ShadowTitleStrip s;
    s.strip = new QWidget(parent);
    // A default QColor is invalid and keeps the window's palette. Auto-fill is needed because a
    // plain child QWidget does not paint its Window colour otherwise.
    if (options.background.isValid()) {
        QPalette palette = s.strip->palette();
        palette.setColor(QPalette::Window, options.background);
        s.strip->setPalette(palette);
        s.strip->setAutoFillBackground(true);
    }
    auto* layout = new QGridLayout(s.strip);
    layout->setContentsMargins(0, 0, 0, 0);
    // The shadow and the title share one font so their glyphs match, and the shadow's padding
    // offsets it by exactly two pixels.
    QFont titleFont(QStringLiteral("Arial Black"), 12);
    titleFont.setBold(options.boldTitle);

    // The shadow sits under the title, moved by its padding down and to the right.
    s.shadow = new QLabel(text, s.strip);
    s.shadow->setObjectName(options.shadowName);
    s.shadow->setFont(titleFont);
    s.shadow->setAlignment(Qt::AlignCenter);
    s.shadow->setStyleSheet(QStringLiteral("color: %1; padding-left: 2px; padding-top: 2px;")
                                .arg(WindowColours::rgb(options.shadowColour)));
    // The title drags `window`, which need not be the strip's parent.
    s.title = new DragTitleLabel(text, window, s.strip);
    s.title->setObjectName(options.titleName);
    s.title->setFont(titleFont);
    s.title->setAlignment(Qt::AlignCenter);
    // The title's background is left unpainted so the shadow label beneath it stays visible.
    s.title->setAttribute(Qt::WA_TranslucentBackground);
    // Both labels go in the same cell. The title, created after the shadow, is drawn on top of it.
    layout->addWidget(s.shadow, 0, 0);
    layout->addWidget(s.title, 0, 0);

    auto* buttons = new QHBoxLayout;
    // The stretch pushes the buttons to the right end of the strip.
    buttons->addStretch();
    if (options.withHelp) {
        s.help = stripButton(QStringLiteral("sbtHelp"), QStringLiteral("?"), QStringLiteral("Help"), s.strip);
        buttons->addWidget(s.help, 0, Qt::AlignTop);
    }
    // Close is always made. Help is made only with withHelp, so otherwise s.help stays null.
    s.close = stripButton(QStringLiteral("sbtClose"), QStringLiteral("X"), options.closeToolTip, s.strip);
    buttons->addWidget(s.close, 0, Qt::AlignTop);
    layout->addLayout(buttons, 0, 0);
    return s;
}

QFrame* MakeWindowBorder(QWidget* window)
{
    auto* border = new QFrame(window);
    border->setFrameShape(QFrame::Box);
    // With zero margins the frame fills the window with no gap.
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(border);
    return border;
}
