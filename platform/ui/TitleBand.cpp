/*
 * Builds a band widget filled with the title strip colours. It holds a vertical layout with a bold
 * ten-point heading label and, when a note is given, a wrapping note label beneath it.
 */
#include "TitleBand.h"

#include "WindowColours.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

QWidget* MakeTitleBand(QWidget* parent, const QString& heading, const QString& note)
{
    auto* band = new QWidget(parent);
    band->setObjectName(QStringLiteral("TitleBand"));
    // Without auto-fill, the palette's Window colour set below would never paint the band's
    // background.
    band->setAutoFillBackground(true);
    QPalette colours = band->palette();
    colours.setColor(QPalette::Window, WindowColours::TitleStripBackground);
    colours.setColor(QPalette::WindowText, WindowColours::TitleStripText);
    band->setPalette(colours);
    auto* rows = new QVBoxLayout(band);
    rows->setContentsMargins(8, 6, 8, 6);
    auto* title = new QLabel(heading, band);
    title->setObjectName(QStringLiteral("TitleBandHeading"));
    QFont bold(QStringLiteral("Arial"), 10);
    bold.setBold(true);
    title->setFont(bold);
    rows->addWidget(title);
    // An empty note adds no label, so the band holds the heading alone.
    if (!note.isEmpty()) {
        auto* text = new QLabel(note, band);
        text->setObjectName(QStringLiteral("TitleBandNote"));
        text->setWordWrap(true);
        rows->addWidget(text);
    }
    return band;
}
