/*
 * Builds the please-wait panel, sized in twips and coloured from WindowColours. Its label text is
 * read once, at construction, from the class's stored Properties, so setDisplayText takes effect
 * only on the next load.
 */
#include "frmProgressWait.h"

#include "BusyIndicator.h"
#include "Twips.h"
#include "WindowColours.h"
#include "WindowRegistry.h"

#include <QLabel>

frmProgressWait::frmProgressWait(QWidget* parent)
    : QFrame(parent), lblDisplay_(new QLabel(this)), busy_(new BusyIndicator(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setFixedSize(Twips::size(5085, 750));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, WindowColours::PleaseWaitBackground);
    setPalette(p);

    Twips::place(lblDisplay_, 120, 240, 4875, 210);
    lblDisplay_->setText(Windows::PropertiesOf<frmProgressWait>().DisplayText + QStringLiteral("..."));
    // Where the busy cursor has always turned: 300, 10 pixels.
    busy_->move(300, 10);
}

void frmProgressWait::setDisplayText(const QString& text)
{
    Windows::PropertiesOf<frmProgressWait>().DisplayText = text;
}

void frmProgressWait::placeOver(QWidget* host)
{
    if (!host)
        return;
    // A child panel is placed from its parent's origin; a top-level one starts from the host's
    // top-left. For a host 900 by 600 and a panel 340 by 50, the offset is (450 - 170, 200 - 16) =
    // (280, 184).
    const QPoint origin = parentWidget() ? QPoint(0, 0) : host->geometry().topLeft();
    move(origin + QPoint(host->width() / 2 - width() / 2, host->height() / 3 - height() / 3));
}
