#pragma once
// The pictures of the buttons that show what they do by a picture (the pick buttons along a
// list window's foot, the walk buttons), taken from the style's standard icons so that no
// image file is read. A key button shows its picture beside the name of its key ("F9"), so a
// clerk sees both what it does and how to reach it without the mouse.

#include <QString>

class QAbstractButton;

enum class ButtonPicture {
    EmployeeList,     // pick another employee
    DepartmentList,   // pick a department
    AllEmployees,     // every employee from A to Z
    PickInWalk,       // pick an employee of the walk
    Back,             // the previous employee of the walk (picture before the caption)
    Next,             // the next one (picture after the caption)
};

void SetButtonPicture(QAbstractButton* button, ButtonPicture picture);

// The picture, the key's name as the caption, and the tool tip (none when empty).
void DressKeyButton(QAbstractButton* button, ButtonPicture picture, const QString& key, const QString& tip = {});
