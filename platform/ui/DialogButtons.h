#pragma once
// The row of buttons at the foot of a small modal window: OK and Close at the right, neither
// a default button (Enter belongs to the boxes and to the button that has the focus).

#include <QString>

class QBoxLayout;
class QPushButton;
class QWidget;

struct OkCloseButtons {
    QPushButton* ok = nullptr;      // "cmdOK"
    QPushButton* close = nullptr;   // "cmdExit"
};
OkCloseButtons AddOkCloseButtons(QWidget* parent, QBoxLayout* layout, const QString& okCaption = QStringLiteral("OK"),
                                 const QString& closeCaption = QStringLiteral("Close"));
