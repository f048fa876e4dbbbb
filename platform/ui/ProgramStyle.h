#pragma once
// The program's style: the platform's own, but the menu bar's overflow button takes its icon
// when the button is first drawn, not when a menu bar is made. Reading that icon's file starts
// every image format plugin there is (over a millisecond at each start of the program), and
// the button shows only when the menu does not fit across the window. Window frames show the
// program's icon (ProgramIcon), which install() makes the application's; every line edit and
// label fits its text or shows it whole (TextFit).

#include <QProxyStyle>

class ProgramStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Makes it the application's style, once for each application object.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    // Every line edit and label shows its text from the start, and whole in a tooltip when cut (TextFit).
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
};
