/*
 * Maps each button picture to one of the style's standard pixmaps and sets it as the button's
 * icon. DressKeyButton then adds the key's name as the caption and, when one is given, the tool
 * tip.
 */
#include "ButtonPictures.h"

#include <QAbstractButton>
#include <QStyle>

namespace {

QStyle::StandardPixmap standardPixmap(ButtonPicture picture)
{
    switch (picture) {
    case ButtonPicture::EmployeeList: return QStyle::SP_FileDialogListView;
    case ButtonPicture::DepartmentList: return QStyle::SP_DirIcon;
    case ButtonPicture::AllEmployees: return QStyle::SP_FileDialogDetailedView;
    case ButtonPicture::PickInWalk: return QStyle::SP_FileDialogContentsView;
    case ButtonPicture::Back: return QStyle::SP_ArrowBack;
    case ButtonPicture::Next: return QStyle::SP_ArrowForward;
    }
    // Reached only by a value outside the enumeration.
    return QStyle::SP_CustomBase;
}

} // namespace

void SetButtonPicture(QAbstractButton* button, ButtonPicture picture)
{
    // The button is passed as the widget so the style can choose the icon for that button.
    button->setIcon(button->style()->standardIcon(standardPixmap(picture), nullptr, button));
    // A button's picture stands before its caption; Next has it after, pointing on.
    if (picture == ButtonPicture::Next)
        button->setLayoutDirection(Qt::RightToLeft);
}

void DressKeyButton(QAbstractButton* button, ButtonPicture picture, const QString& key, const QString& tip)
{
    SetButtonPicture(button, picture);
    button->setText(key);
    if (!tip.isEmpty())
        button->setToolTip(tip);
}
