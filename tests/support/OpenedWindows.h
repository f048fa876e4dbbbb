#pragma once
// The windows the menu's catalogue does not open: the entry windows, dialogs, pick lists and
// viewers that a catalogue window (or the menu itself) opens, each named with the way it was
// opened and the clerk's step that opens it on the sample (CatalogueWindows). The tests that
// look at every window (tst_windowsfit, tst_windowskeys) run their checks on these too.

#include <QList>
#include <QString>

#include <functional>

class QWidget;

struct OpenedWindow {
    QString name;   // the window's class, and how it was opened
    QString from;   // the catalogue window it opens from; empty: the main window (a menu command)
    // The clerk's step in `from` (the main window when `from` is empty).
    std::function<void(QWidget* from)> open;
    // The step shows a frame within `from`, no window of its own: `from` is looked at after it.
    bool inPlace = false;
};

const QList<OpenedWindow>& OpenedWindows();
// The opened window of that name, else null.
const OpenedWindow* FindOpenedWindow(const QString& name);
