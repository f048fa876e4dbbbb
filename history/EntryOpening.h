#pragma once
// How a history list window hands a row (or a new entry) to its entry window, and how it shows
// a modeless entry window. The entry window's Properties hold `values`, `OriginalKey`,
// `Loaded` (the row as the list gave it) and `ActionMade`.

#include "platform/ui/PopupListLogic.h"
#include "platform/ui/WindowRegistry.h"

#include <optional>

// The entry window's properties from the opening; ActionMade only when the list gives one.
template <class Entry>
void SetEntryProperties(const EntryOpening& opening, std::optional<long> actionMade)
{
    typename Entry::Properties& p = Windows::PropertiesOf<Entry>();
    if (actionMade)
        p.ActionMade = *actionMade;
    p.values = opening.properties;
    p.OriginalKey = opening.originalKey;
    p.Loaded = opening.loaded;
}

// Hides the list and shows the entry window loaded afresh from its properties. An entry window
// still open closes first (asking when it holds unsaved changes); when the user keeps it, it
// comes forward instead and the list stays as it is.
template <class Entry>
void ShowModelessEntry(QWidget* list)
{
    if (!Windows::Unload<Entry>()) {
        Windows::bringForward(Windows::IfLoaded<Entry>());
        return;
    }
    Windows::frameOf(list)->hide();
    Entry& entry = Windows::Default<Entry>();
    entry.show();
    entry.raise();
    entry.activateWindow();
}
