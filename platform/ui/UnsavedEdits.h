#pragma once
// A window that can hold edits not yet saved says so through this interface. When the main
// window closes, it closes such windows first (those in its area and top-level windows
// alike) through CloseAsking, so that a refusal ("File has not been saved. Do you wish to
// exit?" answered No) comes before any other window has closed.

class UnsavedEditsHolder {
public:
    virtual ~UnsavedEditsHolder() = default;
    virtual bool HoldsUnsavedEdits() const = 0;
    // Closes the window (its frame in the main window included) as the user's own Close
    // would: asking first while it holds edits. False when the user kept them; the window
    // then stays as it was. By default the window is closed (Windows::closeWindow), which
    // suits a window whose closeEvent asks whoever closes it; a window that asks only on the
    // user's own close overrides it.
    virtual bool CloseAsking();
};
