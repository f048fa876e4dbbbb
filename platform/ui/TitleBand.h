#pragma once
// The dark blue band across the top of a window: a bold heading and, under it, a note in
// white that says what to do in the window.

#include <QString>

class QWidget;

// The band, made for `parent` (to be put in its layout); an empty note leaves the note out.
QWidget* MakeTitleBand(QWidget* parent, const QString& heading, const QString& note);
