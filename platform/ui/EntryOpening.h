#pragma once
// How a list window hands a row (or a new entry) to its entry window, and how it shows a
// modeless entry window. An entry window keeps `EntryProperties` as its registry-kept
// Properties: the values by property name (codes as codes), the key of the row it was opened
// on, whether it was opened to add (0) or to edit (1), the row as the list gave it (which a
// save checks is still on file as it was) and the descriptions beside the code boxes.

#include "DatabaseGuard.h"
#include "PopupListLogic.h"
#include "WindowRegistry.h"
#include "database/DatabaseError.h"

#include <QApplication>
#include <QPointer>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

struct EntryProperties {
    QHash<QString, QString> values;   // a code as the code
    QStringList OriginalKey;
    long ActionMade = 0;
    LoadedRow Loaded = {};   // the row as the list gave it; empty for a new entry
    QHash<QString, QString> descriptions = {};   // beside the code boxes, by property
};

// The entry window's properties from the opening; ActionMade only when the list gives one.
template <class Entry>
void SetEntryProperties(const EntryOpening& opening, std::optional<long> actionMade)
{
    EntryProperties& p = Windows::PropertiesOf<Entry>();
    if (actionMade)
        p.ActionMade = *actionMade;
    p.values = opening.properties;
    p.OriginalKey = opening.originalKey;
    p.Loaded = opening.loaded;
    p.descriptions = opening.descriptions;
}

// Hides the list and shows the entry window loaded afresh from its properties. An entry window
// still open closes first (asking when it holds unsaved changes); when the user keeps it, it
// comes forward instead and the list stays as it is. An entry whose reads fail is told, and the
// list stays on the screen as it was.
template <class Entry>
void ShowModelessEntry(QWidget* list)
{
    if (!Windows::Unload<Entry>()) {
        Windows::bringForward(Windows::IfLoaded<Entry>());
        return;
    }
    Windows::frameOf(list)->hide();
    Entry* made = nullptr;
    if (!DatabaseGuard::run([&made] { made = &Windows::Default<Entry>(); }, QStringLiteral("The entry could not be opened"))) {
        Windows::bringForward(list);
        return;
    }
    Entry& entry = *made;
    entry.show();
    entry.raise();
    entry.activateWindow();
}

// Hides the list, runs a modal entry window and shows the list again (the company profile steps
// aside so for its calendar), also when the entry's reads fail (told). `run` is given the window
// the entry sits over: the main window when the list is framed in it, none otherwise (a list on
// its own is hidden while the entry runs, so the entry is not tied to it).
inline void RunModalEntry(QWidget* list, const std::function<void(QWidget* over)>& run)
{
    QWidget* frame = Windows::frameOf(list);
    // Where the focus stood (the button that opened the entry): hiding the list moves it on.
    QPointer<QWidget> was = QApplication::focusWidget();
    if (!list->isAncestorOf(was))
        was = nullptr;
    frame->hide();
    DatabaseGuard::run([&] { run(frame->parentWidget() ? frame->window() : nullptr); },
                       QStringLiteral("The entry could not be opened"));
    // Back to the list with the keyboard's focus where it was (Esc, Alt keys and typing act
    // at once): the entry's closing handed the focus to a window the list was hidden in.
    Windows::bringForward(list);
    if (!list->isAncestorOf(QApplication::focusWidget()) || (was && QApplication::focusWidget() != was)) {
        QWidget* last = was ? was.data() : list->focusWidget();
        if (last && last->isEnabled() && last->isVisible())
            last->setFocus(Qt::OtherFocusReason);
        else
            list->setFocus(Qt::OtherFocusReason);
    }
}
