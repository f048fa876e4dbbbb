#pragma once
// The title strip of a window without a title bar of its own: the title in a heavy face over
// its grey shadow (the title drags the window), and at the right an optional help button and
// the close button. One strip for every such window, so they look and move alike.

#include "platform/ui/DragTitleLabel.h"
#include "platform/ui/WindowColours.h"

#include <QColor>
#include <QString>

class QFrame;
class QToolButton;
class QWidget;

struct ShadowTitleStripOptions {
    QString titleName = QStringLiteral("lblTitle(0)");    // object names, as each window's tests know them
    QString shadowName = QStringLiteral("lblTitle(1)");
    bool boldTitle = false;
    QColor shadowColour = WindowColours::TitleShadowText;
    QColor background;                                     // invalid: the window's own
    bool withHelp = false;                                 // the "?" button, before the close button
    QString closeToolTip = QStringLiteral("Exit (Esc)");
};

struct ShadowTitleStrip {
    QWidget* strip = nullptr;          // to be put at the top of the window's layout
    DragTitleLabel* title = nullptr;
    QLabel* shadow = nullptr;
    QToolButton* help = nullptr;       // null without withHelp
    QToolButton* close = nullptr;
};

// The strip for `window` (what a drag of the title moves), made inside `parent`.
ShadowTitleStrip MakeShadowTitleStrip(QWidget* window, QWidget* parent, const QString& text,
                                      const ShadowTitleStripOptions& options = {});

// The box such a window is drawn in: a frame filling `window` edge to edge, for its strip and
// controls to go inside.
QFrame* MakeWindowBorder(QWidget* window);
