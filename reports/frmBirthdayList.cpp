/*
 * Builds the birthday celebrants window as a vertical layout: a bold, boxed caption strip sits at
 * the top, and a stretch below it keeps the strip there as the window grows.
 */
#include "frmBirthdayList.h"

#include "platform/ui/WindowColours.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

frmBirthdayList::frmBirthdayList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBirthdayList"));
    setWindowTitle(QStringLiteral("BirthDay Celebrants"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral(" Celebrants of the Day"));
    label->setObjectName(QStringLiteral("Label1(0)"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(15.75);
    font.setBold(true);
    label->setFont(font);
    label->setFrameShape(QFrame::Box);
    label->setStyleSheet(WindowColours::celebrantsStripStyle());
    layout->addWidget(label);
    layout->addStretch();
}
