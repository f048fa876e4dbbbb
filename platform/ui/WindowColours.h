#pragma once
// The colours every window shares, in one place: the entry boxes' looks with and without
// the focus (FocusColours applies them), the caption labels beside the boxes, the frame
// captions, the code descriptions and the dialog buttons. A window takes its looks from
// here and never spells a colour of its own.

#include <QColor>
#include <QString>

namespace WindowColours {

// Entry boxes (FocusColours).
inline const QColor EntryBackground(242, 240, 255);
inline const QColor EntryText(0, 0, 0);
inline const QColor FocusBackground(174, 220, 242);
inline const QColor FocusText(0, 0, 128);

// The bordered, right-aligned caption label at the left of a box.
inline const QColor CaptionBackground(164, 191, 242);
// Frame captions (dark red).
inline const QColor FrameCaption(192, 0, 0);
// The red-brown caption of a list form's " Profile Info " frame.
inline const QColor ProfileFrameCaption(192, 64, 0);
// The read-only boxes of that frame: dark blue text on the entry background.
inline const QColor ProfileBoxText(0, 0, 128);
// The red key labels beside buttons and pointers ("F3", "F9").
inline const QColor KeyLabelText(192, 0, 0);
// The description shown beside a code box.
inline const QColor DescriptionBackground(226, 208, 160);
inline const QColor DescriptionText(128, 0, 0);
// The tan buttons of the small dialogs (the company chooser).
inline const QColor ButtonFace(198, 167, 136);
// A list's title strip, with white text.
inline const QColor TitleStripBackground(0, 0, 128);
inline const QColor TitleStripText(255, 255, 255);
// The grey shadow under the title of a window without a title bar (the pay tables).
inline const QColor TitleShadowText(128, 128, 128);
// The lighter shadow of the small windows' titles (salary history, provincial address).
inline const QColor LightTitleShadowText(212, 212, 212);
// The light title strip of the small modal windows (the provincial address).
inline const QColor LightTitleStripBackground(125, 173, 225);
// The birthday celebrants window's caption strip.
inline const QColor CelebrantsStripBackground(55, 105, 159);
// The notice line of the small form dialogs (why a sign-on was refused).
inline const QColor NoticeText(160, 0, 0);
// The please-wait panel.
inline const QColor PleaseWaitBackground(125, 173, 225);
// The drawn arrow icons (show and hide details).
inline const QColor IconArrow(0, 0, 128);
// A list grid's selected row while the grid does not hold the focus (with the entry text);
// with the focus it takes the style's highlight, so the clerk sees where Return goes.
inline const QColor GridSelectionWithoutFocus(212, 208, 200);
// The text box laid over a grid cell that is being edited (GridCellEditor).
inline const QColor CellEditorBackground(164, 191, 242);
// The departmental rates' cell editor: a lighter blue that sets the rate being typed apart.
inline const QColor RateCellEditorBackground(105, 214, 250);
// The appraisal's rating scale header (cyan), the white panel of its potential scale, and
// the red names of the movement types.
inline const QColor RatingScaleHeaderBackground(128, 255, 255);
inline const QColor ScalePanelBackground(255, 255, 255);
inline const QColor MovementNameText(255, 0, 0);
// A grid cell's text drawn in the grid's own white, so the cell reads as empty.
inline const QColor UnseenCellText(255, 255, 255);
// The dark red notice under the position build grid ("taken" positions).
inline const QColor TakenNoticeText(128, 0, 0);
// The main window's area behind its windows; the splash runs from it down to the title
// strip's blue, the program's name in the title strip's text colour.
inline const QColor MainAreaBackground(27, 80, 143);

// The employee file's buttons: tan with black captions; under the mouse pointer light tan
// with a red caption (ButtonFace, DescriptionBackground, FrameCaption).
inline const QColor ButtonBorder(120, 100, 80);
inline const QColor DisabledButtonText(120, 110, 100);
// The employee number box of the employee file: dark red on pale yellow.
inline const QColor NumberBoxBackground(255, 255, 192);
inline const QColor NumberBoxText(128, 0, 0);

// Style sheets for the looks above.
inline QString rgb(const QColor& c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}
inline QString textColourStyle(const QColor& c) { return QStringLiteral("color: %1;").arg(rgb(c)); }
inline QString captionLabelStyle() { return QStringLiteral("background-color: %1;").arg(rgb(CaptionBackground)); }
inline QString frameStyle() { return QStringLiteral("QGroupBox { color: %1; }").arg(rgb(FrameCaption)); }
inline QString entryStyle() { return QStringLiteral("background-color: %1;").arg(rgb(EntryBackground)); }
inline QString descriptionStyle()
{
    return QStringLiteral("background-color: %1; color: %2;").arg(rgb(DescriptionBackground), rgb(DescriptionText));
}
inline QString profileFrameStyle() { return QStringLiteral("QGroupBox { color: %1; }").arg(rgb(ProfileFrameCaption)); }
inline QString profileBoxStyle()
{
    return QStringLiteral("QLineEdit { background-color: %1; color: %2; }").arg(rgb(EntryBackground), rgb(ProfileBoxText));
}
inline QString cellEditorStyle(const QColor& background)
{
    return QStringLiteral("QLineEdit { background-color: %1; border: none; }").arg(rgb(background));
}
inline QString keyLabelStyle() { return QStringLiteral("QLabel { color: %1; }").arg(rgb(KeyLabelText)); }
inline QString numberBoxStyle()
{
    return QStringLiteral("QLineEdit { background: %1; color: %2; }").arg(rgb(NumberBoxBackground), rgb(NumberBoxText));
}
inline QString celebrantsStripStyle()
{
    return QStringLiteral("QLabel { background: %1; color: palette(highlighted-text); }").arg(rgb(CelebrantsStripBackground));
}
// The looks of the push buttons named `name` under the window the sheet is set on; the one with
// the focus in the focused boxes' colours, so the clerk sees where Return goes.
inline QString hoverButtonStyle(const QString& name)
{
    return QStringLiteral("QPushButton#%1 { background: %2; color: black; border: 1px solid %3; padding: 2px; }"
                          "QPushButton#%1:hover { background: %4; color: %5; }"
                          "QPushButton#%1:disabled { color: %6; }"
                          "QPushButton#%1:focus { background: %7; color: %8; border: 1px solid %8; }")
        .arg(name, rgb(ButtonFace), rgb(ButtonBorder), rgb(DescriptionBackground), rgb(FrameCaption),
             rgb(DisabledButtonText), rgb(FocusBackground), rgb(FocusText));
}

} // namespace WindowColours
